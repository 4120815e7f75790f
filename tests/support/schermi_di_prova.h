// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the tests that drive screens share: a printing service that records what it is asked,
// ways to find and press controls of the open screen, and the catalogue's areas by name.

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "desktop/qt/servizio_stampa.h"
#include "desktop/window/schermo.h"
#include "engine/exercises/finestre.h"
#include "tests/support/messaggi_finti.h"
#include "tests/support/scelte_di_prova.h"

namespace schede::test {

/// A printing service that keeps every job.
class StampaFinta final : public ServizioStampa {
  public:
    struct Lavoro {
        std::string testo;
        int larghezza;
        int punti;
        QWidget* finestra;
    };
    void Stampa(const std::string& testo, int larghezza, int punti, QWidget* finestra) override {
        lavori.push_back({testo, larghezza, punti, finestra});
    }
    struct Salvataggio {
        std::string scheda;
        std::string correzione;
        int punti;
        QWidget* finestra;
    };
    void SalvaPdf(const std::string& scheda, const std::string& correzione, int punti,
                  QWidget* finestra) override {
        salvataggi.push_back({scheda, correzione, punti, finestra});
    }
    std::vector<Salvataggio> salvataggi;
    std::vector<Lavoro> lavori;
};

/// Runs what is pending, the deletion of closed screens included.
void Smaltisci();

/// The top-level screens that are visible now.
std::vector<Schermo*> SchermiVisibili();

/// The one screen open, or nullptr when there is not exactly one.
Schermo* Aperto();

/// Twips to pixels at `dpi` logical dots per inch.
inline int Px(int twips, double dpi) { return qRound(twips * dpi / 1440.0); }

/// Every top-level screen that still exists, visible or not.
int SchermiEsistenti();

/// Closes and destroys every screen, so each test starts with none.
void ChiudiTutto();

/// A click with the mouse on the button named `nome` in `schermo`: near its left edge, where
/// an option button has its circle, halfway down.
bool Premi(QWidget* schermo, const QString& nome);

inline QString Q(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

/// The area of the catalogue whose menu is named `menu`, or whose worksheet window is named
/// `finestra`; nullptr for none.
const FinestraStampa* AreaDelMenu(const QString& menu);
const FinestraStampa* AreaDellaFinestra(const QString& finestra);

}  // namespace schede::test
