// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// "Salva PDF" of the worksheet window: the worksheet and its correction as two PDF files,
// NAME.pdf and NAME-correzione.pdf, each as the printer would print it.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/files/file_insieme.h"

class QFileDialog;
class QWidget;

namespace schede {

/// Where to save, behind an interface so that tests answer without a person.
class SceltaFilePdf {
  public:
    virtual ~SceltaFilePdf() = default;
    /// The worksheet's file the teacher chose, or "" when the choice was cancelled. The chooser
    /// has already asked before replacing that file if it exists.
    virtual QString NomeScheda(QWidget* padre) = 0;
};

/// The chooser in use: the standard save dialog, unless a test has put another.
SceltaFilePdf& SceltaFilePdfInUso();
/// Puts `scelta` in use (nullptr: back to the standard dialog). The caller keeps ownership.
void ImpostaSceltaFilePdf(SceltaFilePdf* scelta);

/// The standard save dialog as "Salva PDF" opens it.
std::unique_ptr<QFileDialog> DialogoSalvaPdf(QWidget* padre);

/// The two files a save wrote: the worksheets and their corrections.
struct PdfSalvati {
    QString scheda;
    QString correzione;
};

/// Writes one file's content into `uscita`; returns "" or, when it cannot make it, why
/// (Italian, lower case).
using ScriviPdf = std::function<QString(UscitaFile& uscita)>;

/// Asks where to save, then writes NAME.pdf and NAME-correzione.pdf with `scheda` and
/// `correzione`, called only once the names are settled, through the both-or-neither writer.
/// A correction file that already exists is replaced only if the teacher says so. Gives the
/// two files written; nothing when the teacher cancelled or a file could not be written (the
/// teacher has been told why, and neither file was written or changed).
std::optional<PdfSalvati> SalvaDuePdf(QWidget* finestra, const ScriviPdf& scheda,
                                      const ScriviPdf& correzione);

/// Asks where to save, then writes the worksheet (CR LF text, wrapped at 100) and the
/// correction (wrapped at 90) at `punti` points. A correction file that already exists is
/// replaced only if the teacher says so. When a file cannot be written the teacher is told,
/// and neither file is written or changed.
void SalvaPdf(QWidget* finestra, const std::string& scheda, const std::string& correzione,
              int punti);

}  // namespace schede
