// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/window/schermo.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "engine/window/barra_applicazioni.h"
#include "engine/window/bottone.h"

namespace schede {

// Sets up windows that fill the monitor without a frame, and places labels and buttons on them.
// The constructor leaves a window hidden; Mostra brings it up, and PassaA hands over from one to
// the next. Etichetta and Pulsante take places in twips, which DaTwips converts for the window's
// current screen. A close asked from outside becomes a call to ChiusuraRichiesta, while a close()
// made by the code goes through.
QFont Carattere(const QString& nome, double punti, bool grassetto, bool corsivo) {
    QFont carattere(nome);
    carattere.setPointSizeF(punti);
    carattere.setBold(grassetto);
    carattere.setItalic(corsivo);
    return carattere;
}

Schermo::Schermo(const QString& nome, const QColor& sfondo) : QWidget(nullptr, Qt::Window) {
    setObjectName(nome);
    setWindowFlag(Qt::FramelessWindowHint);
    // An accepted close deletes the object, so a Schermo must be created with new and not used
    // after its close().
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette tavolozza = palette();
    tavolozza.setColor(QPalette::Window, sfondo);
    setPalette(tavolozza);
    setAutoFillBackground(true);
    if (QScreen* monitor = QGuiApplication::primaryScreen()) setGeometry(monitor->geometry());
}

void Schermo::Mostra() {
    // Measured again because the constructor used the primary monitor, and screen() may by now be
    // another one.
    if (QScreen* monitor = screen()) setGeometry(monitor->geometry());
    // Done only before the native window exists, so showing the same window again skips it.
    if (m_fuoriDallaBarra && !testAttribute(Qt::WA_WState_Created)) schede::FuoriDallaBarra(*this);
    // The geometry already covers the monitor where no window manager honours full screen.
    showFullScreen();
    activateWindow();
}

void Schermo::PassaA(Schermo* prossimo) {
    // The next window comes up first: by default Qt quits the program when the last visible window
    // closes.
    prossimo->Mostra();
    close();
}

QRect Schermo::DaTwips(const Twips& posto) const { return RettangoloDaTwips(posto, screen()); }

QLabel* Schermo::Etichetta(const QString& nome, const QString& didascalia, const Twips& posto,
                           const QFont& carattere, QWidget* padre) {
    // The parent owns the label and deletes it; posto counts from the parent's top left corner, so
    // it changes meaning with padre.
    auto* etichetta = new QLabel(didascalia, padre ? padre : this);
    etichetta->setObjectName(nome);
    etichetta->setAccessibleName(didascalia);
    etichetta->setFont(carattere);
    etichetta->setGeometry(DaTwips(posto));
    return etichetta;
}

Bottone* Schermo::Pulsante(const QString& nome, const QString& didascalia, const Twips& posto,
                           const QFont& carattere, const QIcon& figura, QWidget* padre) {
    auto* bottone = new Bottone(nome, didascalia, padre ? padre : this, figura);
    bottone->setFont(carattere);
    bottone->setGeometry(DaTwips(posto));
    return bottone;
}

void Schermo::closeEvent(QCloseEvent* evento) {
    // Spontaneous events come from the window system, such as Alt+F4; ignoring one keeps the
    // window open, and ChiusuraRichiesta decides what follows.
    if (evento->spontaneous()) {
        evento->ignore();
        ChiusuraRichiesta();
        return;
    }
    QWidget::closeEvent(evento);
}

}  // namespace schede
