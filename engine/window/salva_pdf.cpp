// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/window/salva_pdf.h"

#include <QByteArray>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <vector>

#include "engine/core/spezza_righe.h"
#include "engine/printing/file_insieme.h"
#include "engine/printing/impaginazione.h"
#include "engine/window/messaggi.h"

namespace schede {

namespace {

const QString kEstensione = QStringLiteral(".pdf");

class SceltaConDialogo final : public SceltaFilePdf {
  public:
    QString NomeScheda(QWidget* padre) override {
        const std::unique_ptr<QFileDialog> dialogo = DialogoSalvaPdf(padre);
        if (dialogo->exec() != QDialog::Accepted || dialogo->selectedFiles().isEmpty()) return {};
        return dialogo->selectedFiles().constFirst();
    }
};

SceltaFilePdf* g_sceltaInUso = nullptr;

QString ConEstensione(const QString& nome) {
    return nome.endsWith(kEstensione, Qt::CaseInsensitive) ? nome : nome + kEstensione;
}

QString Motivo(const QString& percorso) {
    const QFileInfo info(percorso);
    if (!info.absoluteDir().exists()) {
        return QStringLiteral("La cartella %1 non esiste.")
            .arg(QDir::toNativeSeparators(info.absolutePath()));
    }
    if (info.isDir()) return QStringLiteral("Con quel nome c'è già una cartella.");
    return QStringLiteral("La cartella non permette di scrivere, o il disco è pieno.");
}

}  // namespace

QIcon FiguraSalvaPdf() {
    // Drawn rather than bundled: a page with its corner folded and a red "PDF" band.
    QPixmap figura(48, 48);
    figura.fill(Qt::transparent);
    QPainter pittore(&figura);
    pittore.setRenderHint(QPainter::Antialiasing);
    pittore.setPen(QPen(QColor(90, 90, 90), 2));
    pittore.setBrush(Qt::white);
    const QPolygonF foglio{{10, 3}, {31, 3}, {40, 12}, {40, 45}, {10, 45}};
    pittore.drawPolygon(foglio);
    pittore.drawPolyline(QPolygonF{{31, 3}, {31, 12}, {40, 12}});
    pittore.setPen(Qt::NoPen);
    pittore.setBrush(QColor(200, 30, 30));
    pittore.drawRect(QRectF(4, 24, 34, 15));
    QFont carattere(QStringLiteral("Liberation Sans"));
    carattere.setPixelSize(12);
    carattere.setBold(true);
    pittore.setFont(carattere);
    pittore.setPen(Qt::white);
    pittore.drawText(QRectF(4, 24, 34, 15), Qt::AlignCenter, QStringLiteral("PDF"));
    pittore.end();
    return QIcon::fromTheme(QStringLiteral("document-save"), QIcon(figura));
}

SceltaFilePdf& SceltaFilePdfInUso() {
    static SceltaConDialogo dialogo;
    return g_sceltaInUso ? *g_sceltaInUso : dialogo;
}

void ImpostaSceltaFilePdf(SceltaFilePdf* scelta) { g_sceltaInUso = scelta; }

std::unique_ptr<QFileDialog> DialogoSalvaPdf(QWidget* padre) {
    // The Documents folder if the desktop has one, else the home folder.
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(cartella).isDir()) cartella = QDir::homePath();
    auto dialogo =
        std::make_unique<QFileDialog>(padre, QStringLiteral("Salva la scheda in PDF"),
                                      QDir(cartella).filePath(QStringLiteral("scheda.pdf")),
                                      QStringLiteral("Documenti PDF (*.pdf)"));
    dialogo->setAcceptMode(QFileDialog::AcceptSave);
    dialogo->setFileMode(QFileDialog::AnyFile);
    dialogo->setDefaultSuffix(QStringLiteral("pdf"));
    dialogo->setLabelText(QFileDialog::Accept, QStringLiteral("Salva"));
    dialogo->setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
    dialogo->setLabelText(QFileDialog::FileName, QStringLiteral("Nome del file:"));
    dialogo->setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    return dialogo;
}

QString NomeCorrezionePdf(const QString& scheda) {
    const QString nome = ConEstensione(scheda);
    return nome.left(nome.size() - kEstensione.size()) + QStringLiteral("-correzione") +
           nome.right(kEstensione.size());
}

void SalvaPdf(QWidget* finestra, const std::string& scheda, const std::string& correzione,
              int punti) {
    const QString scelto = SceltaFilePdfInUso().NomeScheda(finestra);
    if (scelto.isEmpty()) return;
    const QString nomeScheda = ConEstensione(scelto);
    const QString nomeCorrezione = NomeCorrezionePdf(scelto);

    // The chooser asked about the file it was given; any other that exists is asked here.
    for (const QString& nome : {nomeScheda, nomeCorrezione}) {
        if (nome == scelto || !QFileInfo(nome).isFile()) continue;
        const QString domanda =
            QStringLiteral("Il file %1 esiste già.\nSostituirlo?").arg(QFileInfo(nome).fileName());
        if (!MessaggiInUso().Domanda(finestra, kTitoloProgramma, domanda)) return;
    }

    const QString mancato =
        ScriviInsieme(
            {
                {nomeScheda, PdfDi({SpezzaRighe(scheda, kLarghezzaScheda)}, punti)},
                {nomeCorrezione, PdfDi({SpezzaRighe(correzione, kLarghezzaCorrezione)}, punti)},
            })
            .percorso;
    if (!mancato.isEmpty()) {
        MessaggiInUso().Informazione(
            finestra, kTitoloProgramma,
            QStringLiteral("Non è stato possibile salvare il file %1.\n%2\nNon è stato salvato "
                           "nessun file.")
                .arg(QDir::toNativeSeparators(mancato), Motivo(mancato)));
    }
}

}  // namespace schede
