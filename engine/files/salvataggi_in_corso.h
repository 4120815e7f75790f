// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The folders of the saves in progress, kept in the user's state folder
// ($XDG_STATE_HOME/schede, else ~/.local/state/schede): a save killed half way is finished or
// cleaned up at the program's next start, even if nothing is ever saved there again.

#include <string>
#include <vector>

namespace schede {

/// A save's record: made when it starts, removed when it ends (a killed one's stays, unlocked).
/// Best effort: without a state folder the next save in the same folder still cleans up.
class SalvataggioInCorso {
  public:
    explicit SalvataggioInCorso(const std::vector<std::string>& cartelle);
    ~SalvataggioInCorso();
    SalvataggioInCorso(const SalvataggioInCorso&) = delete;
    SalvataggioInCorso& operator=(const SalvataggioInCorso&) = delete;

    /// The record's folder and name, for the signal handler to remove; -1 when there is none.
    int Cartella() const { return m_cartella; }
    const std::string& Nome() const { return m_nome; }

  private:
    int m_cartella = -1;
    int m_fd = -1;
    std::string m_nome;
};

/// Finishes or removes what saves killed in an earlier run left in their folders. Called at
/// the start of the window program and of the command line tool.
void RiprendiSalvataggiInterrotti();

}  // namespace schede
