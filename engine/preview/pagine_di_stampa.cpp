// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/preview/pagine_di_stampa.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "engine/printing/impaginazione.h"
#include "engine/qt/caratteri.h"

namespace schede {

namespace {

// The direct print's rules, as DisegnaPagine applies them: a line ends at CR LF, CR or LF;
// a line wider than the paper goes on below, cut after its last space that fits; blank lines
// left at the end of a text take no new page.

QStringList Righe(const std::string& testo) {
    QStringList righe;
    const QString tutto = QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
    qsizetype inizio = 0;
    qsizetype i = 0;
    while (i < tutto.size()) {
        const QChar c = tutto.at(i);
        if (c == u'\r' || c == u'\n') {
            righe.append(tutto.mid(inizio, i - inizio));
            // CR LF counts as one break; taken as two it would add a blank line after every line
            // of such a text.
            i += (c == u'\r' && i + 1 < tutto.size() && tutto.at(i + 1) == u'\n') ? 2 : 1;
            inizio = i;
        } else {
            ++i;
        }
    }
    // "a\nb\n" gives "a" and "b", with no empty line for the final break; an empty text still
    // gives one empty line.
    if (inizio < tutto.size() || righe.isEmpty()) righe.append(tutto.mid(inizio));
    return righe;
}

QStringList Piega(const QString& riga, const QFontMetricsF& metriche, qreal larghezza) {
    QStringList pezzi;
    QString resto = riga;
    // Spaces at the end take no room, so a line that overruns the paper only by them is not
    // folded.
    const auto ingombro = [&](const QString& r) {
        qsizetype fine = r.size();
        while (fine > 0 && r.at(fine - 1) == u' ') --fine;
        return metriche.horizontalAdvance(r.left(fine));
    };
    while (ingombro(resto) > larghezza) {
        qsizetype entra = 0;
        while (entra < resto.size()) {
            // A surrogate pair is stepped over whole, since a cut between its halves would leave
            // two broken characters.
            const qsizetype passo = resto.at(entra).isHighSurrogate() ? 2 : 1;
            if (metriche.horizontalAdvance(resto.left(entra + passo)) > larghezza) break;
            entra += passo;
        }
        // At least one character is taken even when none fits, or the outer loop would never end.
        if (entra == 0) entra = resto.at(0).isHighSurrogate() ? 2 : 1;
        // With "uno due tre" and 9 characters that fit, the last space is at 7 and the cut at 8:
        // "uno due " stays and "tre" goes below. A space at 0 does not count, as it would leave a
        // piece with nothing but that space.
        const qsizetype spazio = resto.lastIndexOf(u' ', entra - 1);
        const qsizetype taglio = spazio > 0 ? spazio + 1 : entra;
        pezzi.append(resto.left(taglio));
        resto = resto.mid(taglio);
    }
    pezzi.append(resto);
    return pezzi;
}

bool SoloVuote(const QStringList& righe, qsizetype da) {
    return std::all_of(righe.begin() + da, righe.end(),
                       [](const QString& r) { return r.isEmpty(); });
}

}  // namespace

pagine::Pagine PagineDiStampa(const std::vector<std::string>& testi, int punti) {
    // Measured on the device the printer's PDF is drawn on, at its resolution.
    QByteArray nulla;
    QBuffer scarto(&nulla);
    scarto.open(QIODevice::WriteOnly);
    QPdfWriter dispositivo(&scarto);
    const QPageLayout carta = PaginaDiStampa();
    dispositivo.setPageLayout(carta);
    QFont carattere;
    carattere.setFamilies({kMsSansSerif, SostitutoDi(kMsSansSerif)});
    carattere.setPointSize(std::max(1, punti));
    carattere.setStyleHint(QFont::SansSerif);
    // Tying the metrics to the device gives widths and heights in its pixels, the unit of width()
    // and height() below.
    const QFontMetricsF metriche(carattere, &dispositivo);
    const qreal interlinea = metriche.lineSpacing();
    const qreal salita = metriche.ascent();
    const qreal altezza = dispositivo.height();
    const qreal larghezza = dispositivo.width();
    // An inch is 25.4 mm, so at 1200 dots per inch a pixel is about 0.021 mm.
    const double mmPerPixel = 25.4 / dispositivo.resolution();
    const QRectF area = carta.paintRect(QPageLayout::Millimeter);

    pagine::Pagine fatte;
    fatte.quante = 1;
    bool primaPagina = true;
    for (const std::string& testo : testi) {
        if (!primaPagina) ++fatte.quante;
        primaPagina = false;
        QStringList righe;
        for (const QString& riga : Righe(testo)) righe += Piega(riga, metriche, larghezza);
        qreal y = 0;
        for (qsizetype i = 0; i < righe.size(); ++i) {
            // With a height of 1000 and lines of 300, three lines fit and the fourth, ending at
            // 1200, opens a page. The y > 0 test puts a line taller than the paper on the page
            // anyway instead of opening pages without end.
            if (y > 0 && y + interlinea > altezza) {
                if (SoloVuote(righe, i)) break;
                ++fatte.quante;
                y = 0;
            }
            // A blank line is not stored but still moves y down, so the gap stays.
            if (!righe[i].isEmpty()) {
                pagine::Scritta scritta;
                scritta.pagina = fatte.quante - 1;
                scritta.x = area.left();
                // Adding the ascent makes this the baseline of the line, in millimetres from the
                // paper's top edge.
                scritta.y = area.top() + (y + salita) * mmPerPixel;
                scritta.punti = std::max(1, punti);
                scritta.testo = righe[i].toStdString();
                fatte.scritte.push_back(std::move(scritta));
            }
            y += interlinea;
        }
    }
    return fatte;
}

}  // namespace schede
