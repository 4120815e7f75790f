// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/printing/salva_pdf.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>
#include <vector>

#include "desktop/qt/messaggi.h"
#include "engine/core/nomi_pdf.h"
#include "engine/core/spezza_righe.h"
#include "engine/drawing/pdf_stampa.h"

namespace schede {

namespace {

// Turns one chosen file name into two PDF files, a worksheet and its correction, that are written
// together or not at all. The name comes from a replaceable chooser, whose default runs the
// standard save dialog. SalvaPdf wraps the texts and supplies writers that make the PDF data on
// demand; SalvaDuePdf settles both names, asks about files in the way, runs the writers and
// reports a failure. Nothing is written until every question has been answered.
class SceltaConDialogo final : public SceltaFilePdf {
  public:
    QString NomeScheda(QWidget* padre) override {
        const std::unique_ptr<QFileDialog> dialogo = DialogoSalvaPdf(padre);
        if (dialogo->exec() != QDialog::Accepted || dialogo->selectedFiles().isEmpty()) return {};
        return dialogo->selectedFiles().constFirst();
    }
};

// Not owned: whoever sets it must keep the chooser alive until another one, or nullptr, takes its
// place.
SceltaFilePdf* g_sceltaInUso = nullptr;

}  // namespace

SceltaFilePdf& SceltaFilePdfInUso() {
    static SceltaConDialogo dialogo;
    return g_sceltaInUso ? *g_sceltaInUso : dialogo;
}

void ImpostaSceltaFilePdf(SceltaFilePdf* scelta) { g_sceltaInUso = scelta; }

std::unique_ptr<QFileDialog> DialogoSalvaPdf(QWidget* padre) {
    // The Documents folder if the desktop has one, else the home folder.
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A folder path can be returned without the folder existing, hence the test on disk.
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

std::optional<PdfSalvati> SalvaDuePdf(QWidget* finestra, const ScriviPdf& scheda,
                                      const ScriviPdf& correzione) {
    const QString scelto = SceltaFilePdfInUso().NomeScheda(finestra);
    // An empty name means the choice was cancelled, so this ends without a message.
    if (scelto.isEmpty()) return std::nullopt;
    const std::string sceltoUtf8 = scelto.toStdString();
    const QString nomeScheda = QString::fromStdString(ConEstensionePdf(sceltoUtf8));
    const QString nomeCorrezione = QString::fromStdString(NomeCorrezionePdf(sceltoUtf8));

    // The chooser asked about the file it was given; any other that exists is asked here.
    for (const QString& nome : {nomeScheda, nomeCorrezione}) {
        // If the chosen name already ends as a PDF, it equals the worksheet's name and only the
        // correction can raise a question. If the extension had to be added, the worksheet's name
        // is one the chooser never asked about, so it is checked here too.
        if (nome == scelto || !QFileInfo(nome).isFile()) continue;
        const QString domanda =
            QStringLiteral("Il file %1 esiste già.\nSostituirlo?").arg(QFileInfo(nome).fileName());
        // Refusing either replacement gives up the whole save, as neither file has been touched
        // yet.
        if (!MessaggiInUso().Domanda(finestra, kTitoloProgramma, domanda)) return std::nullopt;
    }

    // The writer takes the names as the file system has them, and gives its reasons in UTF-8.
    const auto file = [](const QString& nome, const ScriviPdf& scrivi) {
        // The writer is held by reference, which is enough because ScriviInsieme runs within this
        // call, while the caller's two functions still exist.
        return FileDaScrivere{QFile::encodeName(nome).toStdString(), [&scrivi](UscitaFile& uscita) {
                                  return scrivi(uscita).toStdString();
                              }};
    };
    const FileNonScritto mancato =
        ScriviInsieme({file(nomeScheda, scheda), file(nomeCorrezione, correzione)});
    if (!mancato.motivo.empty()) {
        QString motivo = QString::fromStdString(mancato.motivo);
        // The reasons start in lower case but open a sentence in the message. Index 0 exists
        // because the reason was found not empty above.
        motivo[0] = motivo[0].toUpper();
        const QString percorso = QFile::decodeName(QByteArray::fromStdString(mancato.percorso));
        MessaggiInUso().Informazione(
            finestra, kTitoloProgramma,
            QStringLiteral("Non è stato possibile salvare il file %1.\n%2.\nNon è stato salvato "
                           "nessun file.")
                .arg(QDir::toNativeSeparators(percorso), motivo));
        return std::nullopt;
    }
    return PdfSalvati{nomeScheda, nomeCorrezione};
}

void SalvaPdf(QWidget* finestra, const std::string& scheda, const std::string& correzione,
              int punti) {
    const auto pdf = [punti](std::string testo) {
        // The text is moved into the returned function, so each writer owns its copy and can run
        // after this one has returned.
        return [punti, testo = std::move(testo)](UscitaFile& uscita) {
            const std::string dati = pagine::PdfDellaStampa({testo}, punti);
            // Empty data means the PDF could not be made, and the reason returned here reaches the
            // message of SalvaDuePdf.
            if (dati.empty()) return QString::fromStdString(pagine::MotivoPdfMancato());
            uscita.Scrivi(dati);
            return QString();
        };
    };
    // The result can be ignored: a failure has already been shown, and a cancelled save needs no
    // message.
    SalvaDuePdf(finestra, pdf(SpezzaRighe(scheda, kLarghezzaScheda)),
                pdf(SpezzaRighe(correzione, kLarghezzaCorrezione)));
}

}  // namespace schede
