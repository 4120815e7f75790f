// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/bottone.h"

#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace schede {

namespace {
// Paints a push button whose picture stands above a wrapped caption: the style draws the bevel,
// then paintEvent centres picture and caption as one block in the contents area. AreaContenuto
// gives the room, AreaTesto the size of the wrapped caption and LatoFigura the side left for the
// picture. All three work from the current size, font and style, so nothing is kept between
// paints.
constexpr int kMargine = 2;
constexpr int kLatoMinimo = 12;
constexpr int kTestoCentrato = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
}  // namespace

Bottone::Bottone(const QString& nome, const QString& didascalia, QWidget* padre,
                 const QIcon& figura)
    : QPushButton(didascalia, padre) {
    setObjectName(nome);
    setAccessibleName(didascalia);
    if (!figura.isNull()) setIcon(figura);
    // In a QDialog an auto-default button can be pressed by Enter while it has the focus; here
    // that is turned off.
    setAutoDefault(false);
}

QRect Bottone::AreaContenuto() const {
    QStyleOptionButton opzione;
    initStyleOption(&opzione);
    return style()
        ->subElementRect(QStyle::SE_PushButtonContents, &opzione, this)
        .adjusted(kMargine, kMargine, -kMargine, -kMargine);
}

QRect Bottone::AreaTesto(const QRect& contenuto) const {
    // The height of 10000 leaves the wrapped caption unbounded, so the result is what it needs,
    // not what the button offers.
    return fontMetrics().boundingRect(QRect(0, 0, contenuto.width(), 10000), kTestoCentrato,
                                      text());
}

int Bottone::LatoFigura() const {
    if (icon().isNull()) return 0;
    const QRect contenuto = AreaContenuto();
    const int testo = AreaTesto(contenuto).height();
    // With contents 80 wide and 50 high and a caption 28 high, 50 - 28 - 2 leaves 20, so a
    // 24-pixel icon is drawn at 20. A caption 44 high leaves 4, and kLatoMinimo raises it to 12.
    const int libero = std::min(contenuto.height() - testo - kMargine, contenuto.width());
    // The picture shrinks rather than push the caption out of the button.
    return std::max(kLatoMinimo, std::min(libero, iconSize().height()));
}

void Bottone::paintEvent(QPaintEvent*) {
    QStylePainter pittore(this);
    QStyleOptionButton opzione;
    initStyleOption(&opzione);
    opzione.text.clear();
    opzione.icon = QIcon();
    pittore.drawControl(QStyle::CE_PushButtonBevel, opzione);

    const QRect contenuto = AreaContenuto();
    const int lato = LatoFigura();
    const QRect testo = AreaTesto(contenuto);
    const int blocco = (lato ? lato + kMargine : 0) + testo.height();
    // A block taller than the contents starts at their top, so the caption's first line stays in
    // view.
    int y = contenuto.top() + std::max(0, (contenuto.height() - blocco) / 2);
    const int spinta = isDown() ? 1 : 0;
    if (lato) {
        const QRect posto(contenuto.left() + (contenuto.width() - lato) / 2 + spinta, y + spinta,
                          lato, lato);
        icon().paint(&pittore, posto, Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
        y += lato + kMargine;
    }
    pittore.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    pittore.drawText(
        QRect(contenuto.left() + spinta, y + spinta, contenuto.width(), contenuto.bottom() - y + 1),
        kTestoCentrato, text());
    if (hasFocus()) {
        QStyleOptionFocusRect fuoco;
        fuoco.initFrom(this);
        fuoco.rect = contenuto.adjusted(-1, -1, 1, 1);
        pittore.drawPrimitive(QStyle::PE_FrameFocusRect, fuoco);
    }
}

}  // namespace schede
