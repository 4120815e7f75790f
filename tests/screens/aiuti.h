// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the screen tests share: message boxes and a printing service that record what they
// are asked, and ways to find and press controls of the open screen.

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "engine/qt/messaggi.h"
#include "engine/qt/servizio_stampa.h"
#include "engine/window/schermo.h"
#include "exercises/finestre.h"

namespace schede::test {

/// Message boxes that answer from a script and remember every box asked for.
class MessaggiFinti final : public Messaggi {
  public:
    struct Richiesta {
        bool domanda;
        QWidget* padre;
        QString titolo;
        QString testo;
    };

    void Informazione(QWidget* padre, const QString& titolo, const QString& testo) override {
        richieste.push_back({false, padre, titolo, testo});
    }
    bool Domanda(QWidget* padre, const QString& titolo, const QString& testo) override {
        richieste.push_back({true, padre, titolo, testo});
        return risposta;
    }

    bool risposta = false;
    std::vector<Richiesta> richieste;
};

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
inline void Smaltisci() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

/// The top-level screens that are visible now.
inline std::vector<Schermo*> SchermiVisibili() {
    std::vector<Schermo*> visibili;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (auto* schermo = qobject_cast<Schermo*>(finestra); schermo && schermo->isVisible()) {
            visibili.push_back(schermo);
        }
    }
    return visibili;
}

/// The one screen open, or nullptr when there is not exactly one.
inline Schermo* Aperto() {
    const auto visibili = SchermiVisibili();
    return visibili.size() == 1 ? visibili.front() : nullptr;
}

/// Twips to pixels at `dpi` logical dots per inch.
inline int Px(int twips, double dpi) { return qRound(twips * dpi / 1440.0); }

/// Every top-level screen that still exists, visible or not.
inline int SchermiEsistenti() {
    int quanti = 0;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (qobject_cast<Schermo*>(finestra)) ++quanti;
    }
    return quanti;
}

/// Closes and destroys every screen, so each test starts with none.
inline void ChiudiTutto() {
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (qobject_cast<Schermo*>(finestra)) finestra->close();
    }
    Smaltisci();
}

/// A click with the mouse on the button named `nome` in `schermo`: near its left edge, where
/// an option button has its circle, halfway down.
inline bool Premi(QWidget* schermo, const QString& nome) {
    auto* bottone = schermo ? schermo->findChild<QAbstractButton*>(nome) : nullptr;
    if (!bottone || !bottone->isVisible()) return false;
    QTest::mouseClick(bottone, Qt::LeftButton, {},
                      QPoint(qMin(10, bottone->width() / 2), bottone->height() / 2));
    Smaltisci();
    return true;
}

inline QString Q(std::string_view testo) {
    return QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
}

/// The area of the catalogue whose menu is named `menu`, or whose worksheet window is named
/// `finestra`; nullptr for none.
inline const FinestraStampa* AreaDelMenu(const QString& menu) {
    for (const FinestraStampa& area : FinestreStampa()) {
        if (Q(area.menu.nome) == menu) return &area;
    }
    return nullptr;
}
inline const FinestraStampa* AreaDellaFinestra(const QString& finestra) {
    for (const FinestraStampa& area : FinestreStampa()) {
        if (Q(area.nome) == finestra) return &area;
    }
    return nullptr;
}

}  // namespace schede::test
