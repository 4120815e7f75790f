// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's printing: the sheet goes to the system's default printer through CUPS, with
// no dialog. What went wrong is told to the teacher, so that a sheet that was not printed is
// never taken for printed.

#include <QByteArray>
#include <QString>
#include <string>

#include "desktop/qt/servizio_stampa.h"

namespace schede {

/// How handing a document to the default printer ended.
enum class EsitoStampa {
    Stampata,                 ///< the printer took the job
    InCoda,                   ///< the printer took it but is paused: it waits in the queue
    NessunaStampante,         ///< there is no default printer
    StampanteAssente,         ///< the printer asked for by name is not there
    ServizioIrraggiungibile,  ///< the print server cannot be reached
    Rifiutata,                ///< the printer refused the job
    NonPreparata,             ///< the pages could not be made (no file for them)
};

/// The Italian text shown for `esito` on printer `stampante`; empty for a printed sheet.
QString MessaggioDiStampa(EsitoStampa esito, const QString& stampante);

/// Prints on the default CUPS destination. The pages are the PDF cairo writes (PdfDellaStampa);
/// that file is submitted with libcups, whose answer is checked: Qt's own printer reports neither
/// a missing printer nor a refused job. libcups is loaded on the first print (modulo_cups.h).
class StampanteDiSistema final : public ServizioStampa {
  public:
    /// Wraps, prints and, unless the job was taken, shows an information message over
    /// `finestra`. Runs on the interface thread; the texts of the window are not touched.
    void Stampa(const std::string& testo, int larghezza, int punti, QWidget* finestra) override;
    /// The sheet's two PDF files, through schede::SalvaPdf.
    void SalvaPdf(const std::string& scheda, const std::string& correzione, int punti,
                  QWidget* finestra) override;

    /// What Stampa does without the message: the outcome and the printer's name.
    struct Risultato {
        EsitoStampa esito;
        QString stampante;
    };
    static Risultato Invia(const std::string& testo, int larghezza, int punti);

    /// Hands a finished PDF to the CUPS destination `stampante` (empty: the default one) for
    /// `copie` copies, checked as Invia checks its own.
    static Risultato InviaPdf(const QByteArray& pdf, const QString& stampante, int copie);
    /// The same for the PDF file `percorso`, with the program's job title, each copy whole.
    /// Every call to the print server ends within 8 s whatever it does; called on the window's
    /// thread, the wait runs on another and the windows keep painting under a busy cursor.
    static Risultato InviaFilePdf(const QString& percorso, const QString& stampante, int copie);
};

}  // namespace schede
