// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/window/scelta_file_scheda.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace schede {

namespace {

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

SceltaFileScheda* g_sceltaInUso = nullptr;

}  // namespace

SceltaFileScheda& SceltaFileSchedaInUso() {
    static SceltaConDialogo dialogo;
    return g_sceltaInUso ? *g_sceltaInUso : dialogo;
}

void ImpostaSceltaFileScheda(SceltaFileScheda* scelta) { g_sceltaInUso = scelta; }

std::unique_ptr<QFileDialog> DialogoFileScheda(QWidget* padre, bool salva) {
    // The Documents folder if the desktop has one, else the home folder.
    QString cartella = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!QFileInfo(cartella).isDir()) cartella = QDir::homePath();
    auto dialogo = std::make_unique<QFileDialog>(
        padre, salva ? QStringLiteral("Salva la scheda") : QStringLiteral("Apri una scheda"),
        salva ? QDir(cartella).filePath(QStringLiteral("scheda.scheda")) : cartella,
        QStringLiteral("Schede salvate (*.scheda)"));
    dialogo->setObjectName(salva ? QStringLiteral("DialogoSalvaScheda")
                                 : QStringLiteral("DialogoApriScheda"));
    dialogo->setAcceptMode(salva ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialogo->setFileMode(salva ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialogo->setDefaultSuffix(QStringLiteral("scheda"));
    dialogo->setLabelText(QFileDialog::Accept,
                          salva ? QStringLiteral("Salva") : QStringLiteral("Apri"));
    dialogo->setLabelText(QFileDialog::Reject, QStringLiteral("Annulla"));
    dialogo->setLabelText(QFileDialog::FileName, QStringLiteral("Nome del file:"));
    dialogo->setLabelText(QFileDialog::FileType, QStringLiteral("Tipo:"));
    return dialogo;
}

}  // namespace schede
