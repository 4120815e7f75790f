// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/preview/scelta_stampante.h"

#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>

namespace schede {

namespace {

// Lets a caller ask for a printer and copies without knowing who answers: SceltaStampanteInUso()
// gives the chooser put in place, or else a built-in one that runs DialogoStampa() modally.
class SceltaConDialogo final : public SceltaStampante {
  public:
    std::optional<StampanteScelta> Scegli(QWidget* padre, const QString& titolo) override {
        // The dialog writes its answer into this printer, which is declared first so that it
        // outlives the dialog pointing to it.
        QPrinter stampante(QPrinter::HighResolution);
        const std::unique_ptr<QPrintDialog> dialogo = DialogoStampa(stampante, padre, titolo);
        if (dialogo->exec() != QDialog::Accepted) return std::nullopt;
        return StampanteScelta{stampante.printerName(), std::max(1, stampante.copyCount())};
    }
};

SceltaStampante* g_sceltaInUso = nullptr;

}  // namespace

SceltaStampante& SceltaStampanteInUso() {
    static SceltaConDialogo dialogo;
    return g_sceltaInUso ? *g_sceltaInUso : dialogo;
}

void ImpostaSceltaStampante(SceltaStampante* scelta) { g_sceltaInUso = scelta; }

std::unique_ptr<QPrintDialog> DialogoStampa(QPrinter& stampante, QWidget* padre,
                                            const QString& titolo) {
    auto dialogo = std::make_unique<QPrintDialog>(&stampante, padre);
    dialogo->setWindowTitle(titolo);
    // The empty set replaces Qt's defaults, which include page ranges and printing to a file.
    dialogo->setOptions(QAbstractPrintDialog::PrintDialogOptions());
    return dialogo;
}

}  // namespace schede
