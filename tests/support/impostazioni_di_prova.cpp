// SPDX-License-Identifier: GPL-3.0-or-later

// Every test process that links Qt's test support keeps its settings (QSettings, under
// XDG_CONFIG_HOME) in a folder of its own, removed at exit: no test reads the tester's own
// choices or leaves its own behind, and two test processes never share a choice. Compiled into
// each test program (an interface source), so that it is never left out by the linker.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {

class CartellaImpostazioni {
  public:
    CartellaImpostazioni() {
        std::error_code errore;
        std::string modello =
            (std::filesystem::temp_directory_path(errore) / "schede-impostazioni-XXXXXX").string();
        if (!errore && ::mkdtemp(modello.data()) != nullptr) {
            m_cartella = modello;
            ::setenv("XDG_CONFIG_HOME", m_cartella.c_str(), 1);
        }
    }
    ~CartellaImpostazioni() {
        std::error_code errore;
        if (!m_cartella.empty()) std::filesystem::remove_all(m_cartella, errore);
    }
    CartellaImpostazioni(const CartellaImpostazioni&) = delete;
    CartellaImpostazioni& operator=(const CartellaImpostazioni&) = delete;

  private:
    std::string m_cartella;
};

const CartellaImpostazioni g_cartella;

}  // namespace
