// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/schermo.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <map>
#include <utility>

#include "desktop/window/barra_applicazioni.h"
#include "desktop/window/bottone.h"

namespace schede {

namespace {

// One palette per background for the whole run. The style's pixmap cache names each picture
// after the palette's cache key, and the cache keeps every name it was given: a palette made
// anew for each screen would leave a new set of names behind each one. Every role is set, so
// Qt takes the palette as it is instead of resolving it into a new one for each widget.
const QPalette& TavolozzaDi(const QWidget* schermo, const QColor& sfondo) {
    static std::map<std::pair<qint64, QRgb>, QPalette> tavolozze;
    const QPalette base = QApplication::palette(schermo);
    auto [voce, nuova] = tavolozze.try_emplace({base.cacheKey(), sfondo.rgba()}, base);
    QPalette& tavolozza = voce->second;
    if (nuova) {
        for (int gruppo = 0; gruppo < QPalette::NColorGroups; ++gruppo) {
            for (int ruolo = 0; ruolo < QPalette::NColorRoles; ++ruolo) {
                const auto g = static_cast<QPalette::ColorGroup>(gruppo);
                const auto r = static_cast<QPalette::ColorRole>(ruolo);
                tavolozza.setBrush(g, r, tavolozza.brush(g, r));
            }
        }
        tavolozza.setColor(QPalette::Window, sfondo);
    }
    return tavolozza;
}

}  // namespace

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
    setAttribute(Qt::WA_DeleteOnClose);
    setPalette(TavolozzaDi(this, sfondo));
    setAutoFillBackground(true);
    if (QScreen* monitor = QGuiApplication::primaryScreen()) setGeometry(monitor->geometry());
}

void Schermo::Mostra() {
    // A control left to inherit gets a palette of its own, with a new cache key; it takes the
    // screen's shared one instead (one that set its own colours keeps them).
    for (QWidget* controllo : findChildren<QWidget*>()) {
        if (!controllo->testAttribute(Qt::WA_SetPalette)) controllo->setPalette(palette());
    }
    if (QScreen* monitor = screen()) setGeometry(monitor->geometry());
    if (m_fuoriDallaBarra && !testAttribute(Qt::WA_WState_Created)) schede::FuoriDallaBarra(*this);
    // The geometry already covers the monitor where no window manager honours full screen.
    showFullScreen();
    activateWindow();
}

void Schermo::PassaA(Schermo* prossimo) {
    prossimo->Mostra();
    close();
}

QRect Schermo::DaTwips(const Twips& posto) const { return RettangoloDaTwips(posto, screen()); }

QLabel* Schermo::Etichetta(const QString& nome, const QString& didascalia, const Twips& posto,
                           const QFont& carattere, QWidget* padre) {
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
    if (evento->spontaneous()) {
        evento->ignore();
        ChiusuraRichiesta();
        return;
    }
    QWidget::closeEvent(evento);
}

}  // namespace schede
