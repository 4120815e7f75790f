// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/terminale.h"

#include <fcntl.h>
#include <malloc.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <streambuf>
#include <string>
#include <vector>

#include "engine/core/motivo_errore.h"
#include "engine/files/salvataggi_in_corso.h"
#include "tools/cli/riga_di_comando.h"

namespace schede::cli {

namespace {

// Standard output written with write(2), keeping the first error for the message.
class UscitaStandard final : public std::streambuf {
  public:
    UscitaStandard() { setp(m_blocco, m_blocco + sizeof m_blocco); }
    ~UscitaStandard() override { Svuota(); }
    UscitaStandard(const UscitaStandard&) = delete;
    UscitaStandard& operator=(const UscitaStandard&) = delete;

    int Errore() const { return m_errore; }

  protected:
    int_type overflow(int_type c) override {
        if (!Svuota()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return Svuota() ? 0 : -1; }

  private:
    bool Svuota() {
        const char* da = pbase();
        while (m_errore == 0 && da < pptr()) {
            const ssize_t scritti = ::write(STDOUT_FILENO, da, std::size_t(pptr() - da));
            if (scritti > 0) {
                da += scritti;
            } else if (scritti < 0 && errno != EINTR) {
                m_errore = errno;
            }
        }
        setp(m_blocco, m_blocco + sizeof m_blocco);
        return m_errore == 0;
    }

    char m_blocco[1 << 16];
    int m_errore = 0;
};

int OutputFallito(int errore) {
    std::cerr << "schede-cli: non è stato possibile scrivere sullo standard output: "
              << MotivoDiErrore(errore) << "\n";
    return kUscitaErrore;
}

}  // namespace

int EseguiDaTerminale(int argc, char** argv, std::span<const FinestraStampa> finestre) {
    // One malloc arena for every thread, as the window has: the threads that write the parts
    // of a long PDF would otherwise each keep an arena of their own for the whole run.
    mallopt(M_ARENA_MAX, 1);
    // A closed output is refused at once: a file opened later would take its place.
    if (::fcntl(STDOUT_FILENO, F_GETFD) < 0) return OutputFallito(errno);
    // A save killed in an earlier run is finished or cleaned up at the start, whatever this
    // run writes.
    RiprendiSalvataggiInterrotti();
    const std::vector<std::string> argomenti(argv + 1, argv + argc);
    UscitaStandard standard;
    std::ostream uscita(&standard);
    const int codice = Esegui(argomenti, uscita, std::cerr, finestre);
    uscita.flush();
    if (standard.Errore() != 0) return OutputFallito(standard.Errore());
    if (!uscita) return OutputFallito(EIO);
    return codice;
}

}  // namespace schede::cli
