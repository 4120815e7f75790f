// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/printing/impaginazione.h"

#include <QBuffer>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "engine/qt/caratteri.h"
#include "engine/qt/messaggi.h"

namespace schede {

namespace {

// CR LF ends a line, and so does a CR or an LF on its own. A text that ends with a break has
// no further (empty) line after it; an empty text is one empty line.
QStringList Righe(const std::string& testo) {
    QStringList righe;
    const QString tutto = QString::fromUtf8(testo.data(), static_cast<qsizetype>(testo.size()));
    qsizetype inizio = 0;
    qsizetype i = 0;
    while (i < tutto.size()) {
        const QChar c = tutto.at(i);
        if (c == u'\r' || c == u'\n') {
            righe.append(tutto.mid(inizio, i - inizio));
            i += (c == u'\r' && i + 1 < tutto.size() && tutto.at(i + 1) == u'\n') ? 2 : 1;
            inizio = i;
        } else {
            ++i;
        }
    }
    if (inizio < tutto.size() || righe.isEmpty()) righe.append(tutto.mid(inizio));
    return righe;
}

QFont CarattereDiStampa(int punti) {
    QFont carattere;
    // The Windows name first, as the program asks for it; its pinned substitute when the
    // substitution table has not been set up.
    carattere.setFamilies({kMsSansSerif, SostitutoDi(kMsSansSerif)});
    carattere.setPointSize(std::max(1, punti));
    carattere.setStyleHint(QFont::SansSerif);
    return carattere;
}

// A line wider than the paper (a long word of the teacher's, or a large size) would lose its
// end off the page: it goes on, on the lines below, cut after the last space that fits, or
// inside a word that fills the whole width.
QStringList Piega(const QString& riga, const QFontMetricsF& metriche, qreal larghezza) {
    QStringList pezzi;
    QString resto = riga;
    // The spaces that end a wrapped line take no room on paper.
    const auto ingombro = [&](const QString& r) {
        qsizetype fine = r.size();
        while (fine > 0 && r.at(fine - 1) == u' ') --fine;
        return metriche.horizontalAdvance(r.left(fine));
    };
    while (ingombro(resto) > larghezza) {
        qsizetype entra = 0;  // characters that fit
        while (entra < resto.size()) {
            const qsizetype passo = resto.at(entra).isHighSurrogate() ? 2 : 1;
            if (metriche.horizontalAdvance(resto.left(entra + passo)) > larghezza) break;
            entra += passo;
        }
        if (entra == 0) entra = resto.at(0).isHighSurrogate() ? 2 : 1;  // not even one fits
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

int DisegnaPagine(QPagedPaintDevice& dispositivo, const std::vector<std::string>& testi,
                  int punti) {
    QPainter pittore;
    if (!pittore.begin(&dispositivo)) return 0;
    pittore.setFont(CarattereDiStampa(punti));
    pittore.setPen(Qt::black);

    const QFontMetricsF metriche(pittore.font(), &dispositivo);
    const qreal interlinea = metriche.lineSpacing();
    const qreal salita = metriche.ascent();
    const qreal altezza = dispositivo.height();
    const qreal larghezza = dispositivo.width();

    int pagine = 1;
    bool primaPagina = true;
    for (const std::string& testo : testi) {
        if (!primaPagina) {
            dispositivo.newPage();
            ++pagine;
        }
        primaPagina = false;
        QStringList righe;
        for (const QString& riga : Righe(testo)) righe += Piega(riga, metriche, larghezza);
        qreal y = 0;
        for (qsizetype i = 0; i < righe.size(); ++i) {
            if (y > 0 && y + interlinea > altezza) {
                // Blank lines left over at the end would only waste a sheet of paper.
                if (SoloVuote(righe, i)) break;
                dispositivo.newPage();
                ++pagine;
                y = 0;
            }
            if (!righe[i].isEmpty()) pittore.drawText(QPointF(0, y + salita), righe[i]);
            y += interlinea;
        }
    }
    return pittore.end() ? pagine : 0;
}

QString PdfIn(QIODevice& uscita, const std::vector<std::string>& testi, int punti, int* pagine) {
    // With no font at all Qt still draws, but the PDF holds no text.
    if (QFontInfo(CarattereDiStampa(punti)).family().isEmpty()) {
        return QStringLiteral("non c'è nessun carattere installato con cui scrivere il testo");
    }
    QPdfWriter scrittore(&uscita);
    scrittore.setCreator(kTitoloProgramma);
    scrittore.setPageLayout(PaginaDiStampa());
    const int disegnate = DisegnaPagine(scrittore, testi, punti);
    if (pagine) *pagine = disegnate;
    if (disegnate == 0) return QStringLiteral("il PDF non si è potuto preparare");
    return {};
}

QPageLayout PaginaDiStampa() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 15, 10, 15),
                       QPageLayout::Millimeter);
}

QByteArray PdfDi(const std::vector<std::string>& testi, int punti, int* pagine) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly) || !PdfIn(buffer, testi, punti, pagine).isEmpty())
        return {};
    buffer.close();
    return pdf;
}

}  // namespace schede
