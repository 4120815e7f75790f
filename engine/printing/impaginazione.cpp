#include "engine/printing/impaginazione.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <algorithm>

#include "engine/window/caratteri.h"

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

bool SoloVuote(const QStringList& righe, qsizetype da) {
    return std::all_of(righe.begin() + da, righe.end(),
                       [](const QString& r) { return r.isEmpty(); });
}

}  // namespace

void DisegnaPagine(QPagedPaintDevice& dispositivo, const std::vector<std::string>& testi,
                   int punti) {
    QPainter pittore;
    if (!pittore.begin(&dispositivo)) return;
    pittore.setFont(CarattereDiStampa(punti));
    pittore.setPen(Qt::black);

    const QFontMetricsF metriche(pittore.font(), &dispositivo);
    const qreal interlinea = metriche.lineSpacing();
    const qreal salita = metriche.ascent();
    const qreal altezza = dispositivo.height();

    bool primaPagina = true;
    for (const std::string& testo : testi) {
        if (!primaPagina) dispositivo.newPage();
        primaPagina = false;
        const QStringList righe = Righe(testo);
        qreal y = 0;
        for (qsizetype i = 0; i < righe.size(); ++i) {
            if (y > 0 && y + interlinea > altezza) {
                // Blank lines left over at the end would only waste a sheet of paper.
                if (SoloVuote(righe, i)) break;
                dispositivo.newPage();
                y = 0;
            }
            if (!righe[i].isEmpty()) pittore.drawText(QPointF(0, y + salita), righe[i]);
            y += interlinea;
        }
    }
    pittore.end();
}

QByteArray PdfDi(const std::vector<std::string>& testi, int punti) {
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly)) return {};
    {
        QPdfWriter scrittore(&buffer);
        scrittore.setCreator(QStringLiteral("Calimoro di matematica - numeri decimali"));
        scrittore.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                            QMarginsF(10, 15, 10, 15), QPageLayout::Millimeter));
        DisegnaPagine(scrittore, testi, punti);
    }
    buffer.close();
    return pdf;
}

}  // namespace schede
