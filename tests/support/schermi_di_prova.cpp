// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/schermi_di_prova.h"

namespace schede::test {

void Smaltisci() {
    QCoreApplication::processEvents();
    // Deletions asked for with deleteLater are sent by hand, because processEvents alone does not
    // carry them out when no event loop is running. The pass before lets pending events ask for
    // deletions; the one after handles what the deletions posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

std::vector<Schermo*> SchermiVisibili() {
    std::vector<Schermo*> visibili;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (auto* schermo = qobject_cast<Schermo*>(finestra); schermo && schermo->isVisible()) {
            visibili.push_back(schermo);
        }
    }
    return visibili;
}

Schermo* Aperto() {
    const auto visibili = SchermiVisibili();
    // Two visible screens give nullptr just as none does.
    return visibili.size() == 1 ? visibili.front() : nullptr;
}

int SchermiEsistenti() {
    int quanti = 0;
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (qobject_cast<Schermo*>(finestra)) ++quanti;
    }
    return quanti;
}

void ChiudiTutto() {
    for (QWidget* finestra : QApplication::topLevelWidgets()) {
        if (qobject_cast<Schermo*>(finestra)) finestra->close();
    }
    Smaltisci();
}

bool Premi(QWidget* schermo, const QString& nome) {
    auto* bottone = schermo ? schermo->findChild<QAbstractButton*>(nome) : nullptr;
    // A button inside a hidden screen counts as not visible too, so it gets no click.
    if (!bottone || !bottone->isVisible()) return false;
    // A button 200 pixels wide is clicked at x = 10, one 12 wide at x = 6, so the point stays
    // inside.
    QTest::mouseClick(bottone, Qt::LeftButton, {},
                      QPoint(qMin(10, bottone->width() / 2), bottone->height() / 2));
    // The click may have closed and destroyed `schermo`: look the screen up again before using it.
    Smaltisci();
    return true;
}

const FinestraStampa* AreaDelMenu(const QString& menu) {
    for (const FinestraStampa& area : FinestreStampa()) {
        if (Q(area.menu.nome) == menu) return &area;
    }
    return nullptr;
}

const FinestraStampa* AreaDellaFinestra(const QString& finestra) {
    for (const FinestraStampa& area : FinestreStampa()) {
        if (Q(area.nome) == finestra) return &area;
    }
    return nullptr;
}

}  // namespace schede::test
