// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/window/scelta_file_scheda.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include "desktop/qt/messaggi.h"
#include "engine/files/file_insieme.h"

namespace schede {

namespace {

// Runs the two file dialogs for kept sheets and the saving and reading behind them. Saving and
// opening both ask the chooser in use for a path, where an empty path means cancelled and ends the
// call quietly. The path then goes to the engine's writer or reader, and a failure is shown over
// the parent widget. The chooser is one process-wide pointer, so a replacement serves every later
// call until it is reset.
class SceltaConDialogo final : public SceltaFileScheda {
  public:
    QString DaSalvare(QWidget* padre) override { return Scelto(padre, true); }
    QString DaAprire(QWidget* padre) override { return Scelto(padre, false); }

  private:
    static QString Scelto(QWidget* padre, bool salva) {
        const std::unique_ptr<QFileDialog> dialogo = DialogoFileScheda(padre, salva);
        if (dialogo->exec() != QDialog::Accepted || dialogo->selectedFiles().isEmpty()) return {};
        return dialogo->selectedFiles().constFirst();
    }
};

// Not owned: a chooser put here must outlive its use, or be taken out with nullptr before it is
// destroyed.
SceltaFileScheda* g_sceltaInUso = nullptr;

QString Testo(const std::string& testo) { return QString::fromStdString(testo); }

// "Il file è incompleto." from the reader's "il file è incompleto".
QString Frase(const QString& motivo) {
    // The full stop is added only when missing, so an empty reason becomes just ".".
    QString frase = motivo;
    if (!frase.isEmpty()) frase[0] = frase[0].toUpper();
    if (!frase.endsWith(u'.')) frase += u'.';
    return frase;
}

}  // namespace

SceltaFileScheda& SceltaFileSchedaInUso() {
    static SceltaConDialogo dialogo;
    return g_sceltaInUso ? *g_sceltaInUso : dialogo;
}

void ImpostaSceltaFileScheda(SceltaFileScheda* scelta) { g_sceltaInUso = scelta; }

QString SalvaSchedaInUnFile(QWidget* padre, const SchedaSalvata& scheda,
                            const std::string& descrizione) {
    QString nome = SceltaFileSchedaInUso().DaSalvare(padre);
    if (nome.isEmpty()) return {};
    // Covers choosers that add no suffix themselves: "somma" becomes "somma.scheda". The name is
    // changed before writing, so the message and the returned path both give the real file.
    if (!FinisceConScheda(nome.toStdString())) nome += Testo(std::string(kEstensioneScheda));
    const FileNonScritto mancato =
        ScriviIntero(QFile::encodeName(nome).toStdString(), ScriviFileScheda(scheda, descrizione));
    // An empty reason means the file was written. Both texts go into one arg() call, so a "%2"
    // inside a file name is not taken for a placeholder.
    if (!mancato.motivo.empty()) {
        MessaggiInUso().Informazione(
            padre, kTitoloProgramma,
            QStringLiteral("Non è stato possibile salvare la scheda nel file %1.\n%2\nLa scheda "
                           "non è stata salvata.")
                .arg(QDir::toNativeSeparators(nome), Frase(Testo(mancato.motivo))));
        return {};
    }
    return nome;
}

std::optional<SchedaSalvata> ApriSchedaDaUnFile(QWidget* padre, const TipiDellArea& tipi) {
    const QString nome = SceltaFileSchedaInUso().DaAprire(padre);
    if (nome.isEmpty()) return std::nullopt;
    LetturaScheda letta = ApriFileScheda(QFile::encodeName(nome).toStdString(), tipi);
    if (!letta.scheda) {
        MessaggiInUso().Informazione(
            padre, kTitoloProgramma,
            QStringLiteral("Non è possibile aprire la scheda %1.\n%2")
                .arg(QDir::toNativeSeparators(nome), Frase(Testo(letta.errore))));
    }
    // After a failure this is already empty, so one return serves both outcomes.
    return std::move(letta.scheda);
}

std::unique_ptr<QFileDialog> DialogoFileScheda(QWidget* padre, bool salva) {
    // The Documents folder if the desktop has one, else the home folder.
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The reported location may be empty or not exist on disk; isDir() is false for both.
    if (!QFileInfo(cartella).isDir()) cartella = QDir::homePath();
    auto dialogo = std::make_unique<QFileDialog>(
        padre, salva ? QStringLiteral("Salva la scheda") : QStringLiteral("Apri una scheda"),
        salva ? QDir(cartella).filePath(QStringLiteral("scheda.scheda")) : cartella,
        QStringLiteral("Schede salvate (*.scheda)"));
    dialogo->setObjectName(salva ? QStringLiteral("DialogoSalvaScheda")
                                 : QStringLiteral("DialogoApriScheda"));
    dialogo->setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo->setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The dialog completes the name before asking about replacing, so the question concerns the
    // file that will be written.
    dialogo->setDefaultSuffix(QStringLiteral("scheda"));
    dialogo->setLabelText(QFileDialog::Accept,
                          salva ? QStringLiteral("Salva") : QStringLiteral("Apri"));
    dialogo->setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
    dialogo->setLabelText(QFileDialog::FileName, QStringLiteral("Nome del file:"));
    dialogo->setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    return dialogo;
}

}  // namespace schede
