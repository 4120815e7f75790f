// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/printing/stampante_di_sistema.h"

#include <cups/cups.h>

#include <QByteArray>
#include <QDir>
#include <QTemporaryFile>
#include <cstdlib>
#include <string>

#include "engine/core/spezza_righe.h"
#include "engine/printing/impaginazione.h"
#include "engine/printing/salva_pdf.h"
#include "engine/qt/messaggi.h"

namespace schede {

namespace {

// Sends a worksheet to a printer through CUPS and words the outcome in Italian. Invia wraps the
// text and turns it into a PDF; InviaPdf connects to the server, finds the printer, writes the PDF
// to a temporary file and queues it. Stampa runs that path and shows a message unless the sheet
// was printed. The connection and the printer are held by small owners, so every early return
// releases them.
constexpr const char* kTitoloLavoro = "Scheda di matematica";

// The printer-state attribute of IPP: 3 idle, 4 processing, 5 stopped (paused by hand or by
// an error).
constexpr int kStampanteFerma = 5;

// Waiting longer than this for the print server would freeze the window for nothing.
constexpr int kAttesaConnessioneMs = 3000;

// libcups does not tell an unreachable server from a missing default printer when it looks
// the default up, so the connection is opened first and on its own.
struct Connessione {
    // The 1 asks for a blocking connection. On failure or timeout http is null, which must be
    // tested before use.
    Connessione()
        : http(httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                            kAttesaConnessioneMs, nullptr)) {}
    ~Connessione() {
        if (http) httpClose(http);
    }
    // A copy would close the same connection twice.
    Connessione(const Connessione&) = delete;
    Connessione& operator=(const Connessione&) = delete;
    http_t* http;
};

// Owns the single destination that cupsGetNamedDest allocates, hence the count of 1 when freeing
// it. A null dest means that no printer was found.
struct Destinazione {
    explicit Destinazione(cups_dest_t* d) : dest(d) {}
    ~Destinazione() {
        if (dest) cupsFreeDests(1, dest);
    }
    Destinazione(const Destinazione&) = delete;
    Destinazione& operator=(const Destinazione&) = delete;
    cups_dest_t* dest;
};

bool ServerAssente(ipp_status_t errore) { return errore == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE; }

}  // namespace

// Gives an empty text for Stampata, the one outcome with nothing to tell. The switch has no
// default, so a compiler can warn when a new outcome is left out; the return after it covers
// values outside the enumeration.
QString MessaggioDiStampa(EsitoStampa esito, const QString& stampante) {
    switch (esito) {
        case EsitoStampa::Stampata:
            return {};
        case EsitoStampa::InCoda:
            return QStringLiteral(
                       "La stampante «%1» è in pausa: la scheda attende nella sua coda e sarà "
                       "stampata quando la stampante riprenderà.")
                .arg(stampante);
        case EsitoStampa::NessunaStampante:
            return QStringLiteral(
                "Non c'è una stampante predefinita: la scheda non è stata stampata.");
        case EsitoStampa::StampanteAssente:
            return QStringLiteral("La stampante «%1» non c'è più: la scheda non è stata stampata.")
                .arg(stampante);
        case EsitoStampa::ServizioIrraggiungibile:
            return QStringLiteral(
                "Il servizio di stampa non risponde: la scheda non è stata stampata.");
        case EsitoStampa::Rifiutata:
            return QStringLiteral(
                       "La stampante «%1» ha rifiutato il lavoro: la scheda non è stata stampata.")
                .arg(stampante);
        case EsitoStampa::NonPreparata:
            return QStringLiteral(
                "Non è stato possibile preparare le pagine: la scheda non è stata stampata.");
    }
    return {};
}

StampanteDiSistema::Risultato StampanteDiSistema::Invia(const std::string& testo, int larghezza,
                                                        int punti) {
    // The empty name stands for the default printer. If PdfDi fails it gives empty bytes, which
    // InviaPdf reports as NonPreparata.
    return InviaPdf(PdfDi({SpezzaRighe(testo, larghezza)}, punti), {}, 1);
}

StampanteDiSistema::Risultato StampanteDiSistema::InviaPdf(const QByteArray& pdf,
                                                           const QString& stampante, int copie) {
    if (pdf.isEmpty()) return {EsitoStampa::NonPreparata, stampante};

    Connessione server;
    if (!server.http) return {EsitoStampa::ServizioIrraggiungibile, stampante};
    // Kept in a variable because constData() points into it during the lookup below.
    const QByteArray chiesta = stampante.toUtf8();
    // A null name asks CUPS for the default printer.
    Destinazione destinazione(cupsGetNamedDest(
        server.http, stampante.isEmpty() ? nullptr : chiesta.constData(), nullptr));
    if (!destinazione.dest) {
        // The error belongs to the last CUPS call, so it is read before any other. It separates a
        // server that went away after the connection from a printer that does not exist.
        if (ServerAssente(cupsLastError()))
            return {EsitoStampa::ServizioIrraggiungibile, stampante};
        return {stampante.isEmpty() ? EsitoStampa::NessunaStampante : EsitoStampa::StampanteAssente,
                stampante};
    }
    // The name CUPS found, not the one asked for: when the default was requested, stampante is
    // empty and the message would name no printer.
    const QString nome = QString::fromUtf8(destinazione.dest->name);
    const char* stato =
        cupsGetOption("printer-state", destinazione.dest->num_options, destinazione.dest->options);
    // Read before sending. The option is text, so "5" becomes 5 and means stopped; when it is
    // missing, the printer counts as running.
    const bool ferma = stato && std::atoi(stato) == kStampanteFerma;

    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/scheda-XXXXXX.pdf"));
    // The flush matters because CUPS opens the file by name and would miss bytes still in Qt's
    // buffer. The file must outlive the print call; it is deleted when the function returns.
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush()) {
        return {EsitoStampa::NonPreparata, nome};
    }
    const QByteArray percorso = QFile::encodeName(file.fileName());
    int numeroOpzioni = 0;
    cups_option_t* opzioni = nullptr;
    // For 3 copies the job carries copies=3 and collate=true. For 1 or less no option is added and
    // the printer's own settings apply.
    if (copie > 1) {
        // Each copy whole, one after the other: a set of sheets stays a set.
        numeroOpzioni =
            cupsAddOption("copies", std::to_string(copie).c_str(), numeroOpzioni, &opzioni);
        numeroOpzioni = cupsAddOption("collate", "true", numeroOpzioni, &opzioni);
    }
    const int lavoro = cupsPrintFile2(server.http, destinazione.dest->name, percorso.constData(),
                                      kTitoloLavoro, numeroOpzioni, opzioni);
    // Saved at once, before another CUPS call can replace it.
    const ipp_status_t errore = cupsLastError();
    cupsFreeOptions(numeroOpzioni, opzioni);
    // Job numbers start at 1; CUPS gives 0 when the job was not accepted.
    if (lavoro <= 0) {
        return {
            ServerAssente(errore) ? EsitoStampa::ServizioIrraggiungibile : EsitoStampa::Rifiutata,
            nome};
    }
    // A stopped printer can still accept a job, which then waits in its queue, so this is a
    // success of another kind.
    return {ferma ? EsitoStampa::InCoda : EsitoStampa::Stampata, nome};
}

void StampanteDiSistema::Stampa(const std::string& testo, int larghezza, int punti,
                                QWidget* finestra) {
    const Risultato risultato = Invia(testo, larghezza, punti);
    if (risultato.esito == EsitoStampa::Stampata) return;
    MessaggiInUso().Informazione(finestra, kTitoloProgramma,
                                 MessaggioDiStampa(risultato.esito, risultato.stampante));
}

void StampanteDiSistema::SalvaPdf(const std::string& scheda, const std::string& correzione,
                                  int punti, QWidget* finestra) {
    // The namespace is needed: inside the class the plain name would find this method, not the
    // free function.
    schede::SalvaPdf(finestra, scheda, correzione, punti);
}

}  // namespace schede
