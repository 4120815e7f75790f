// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/printing/stampante_di_sistema.h"

#include <QApplication>
#include <QByteArray>
#include <QCursor>
#include <QDir>
#include <QEventLoop>
#include <QTemporaryFile>
#include <QThread>
#include <cstdio>
#include <optional>
#include <thread>

#include "desktop/printing/modulo_cups.h"
#include "desktop/printing/salva_pdf.h"
#include "desktop/qt/messaggi.h"
#include "engine/core/spezza_righe.h"
#include "engine/drawing/pdf_stampa.h"

namespace schede {

namespace {

// Sends worksheets to a printer through the schede_cups library and turns the outcome into a
// message. Stampa calls Invia, which wraps the text and makes the PDF; InviaPdf puts the data in a
// temporary file, and InviaFilePdf hands its path to the library. The library call runs on a
// second thread when it starts from the window's thread, yet each step still waits for its result,
// so the file and the local buffers last as long as the job needs them. Numeric codes become
// EsitoStampa values on the way back, paired with the printer's name.
constexpr const char* kTitoloLavoro = "Scheda di matematica";

EsitoStampa EsitoDi(int codice) {
    switch (codice) {
        case SCHEDE_CUPS_STAMPATA:
            return EsitoStampa::Stampata;
        case SCHEDE_CUPS_IN_CODA:
            return EsitoStampa::InCoda;
        case SCHEDE_CUPS_NESSUNA_STAMPANTE:
            return EsitoStampa::NessunaStampante;
        case SCHEDE_CUPS_RIFIUTATA:
            return EsitoStampa::Rifiutata;
        case SCHEDE_CUPS_FILE_ILLEGGIBILE:
            return EsitoStampa::NonPreparata;
        case SCHEDE_CUPS_SCONOSCIUTA:
            return EsitoStampa::StampanteAssente;
    }
    // The unreachable server (code 3) ends here, together with any code not listed above.
    return EsitoStampa::ServizioIrraggiungibile;
}

// Runs `lavoro` (a wait on the print server) off the window's thread when called on it: the
// windows keep painting under a busy cursor, and the clicks of the wait are dropped rather
// than started on top of it.
template <typename Lavoro>
auto SenzaFermareLeFinestre(Lavoro lavoro) {
    auto* applicazione = qobject_cast<QApplication*>(QCoreApplication::instance());
    // Without a QApplication, or on another thread, there is no window to keep painting, so the
    // work runs directly and blocks its caller.
    if (!applicazione || QThread::currentThread() != applicazione->thread()) return lavoro();
    // Optional because the result exists only once the thread has finished; its type need not have
    // a default value.
    std::optional<decltype(lavoro())> esito;
    QEventLoop attesa;
    QApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
    std::thread filo([&] {
        esito.emplace(lavoro());
        // Queued, so the quit runs on the thread that owns the loop. If the work ends before exec
        // starts, the event waits and stops the loop then; a direct quit would be lost and the
        // wait would never end.
        QMetaObject::invokeMethod(&attesa, &QEventLoop::quit, Qt::QueuedConnection);
    });
    attesa.exec(QEventLoop::ExcludeUserInputEvents);
    // The result may be read only after the join, which also ensures the thread no longer uses the
    // locals captured by reference.
    filo.join();
    QApplication::restoreOverrideCursor();
    return *std::move(esito);
}

}  // namespace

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
    // Reached only by a value outside the enumeration, since each case above returns.
    return {};
}

StampanteDiSistema::Risultato StampanteDiSistema::Invia(const std::string& testo, int larghezza,
                                                        int punti) {
    // The empty name asks for the default printer. If the PDF cannot be made its data is empty,
    // and InviaPdf answers NonPreparata.
    return InviaPdf(
        QByteArray::fromStdString(pagine::PdfDellaStampa({SpezzaRighe(testo, larghezza)}, punti)),
        {}, 1);
}

StampanteDiSistema::Risultato StampanteDiSistema::InviaPdf(const QByteArray& pdf,
                                                           const QString& stampante, int copie) {
    if (pdf.isEmpty()) return {EsitoStampa::NonPreparata, stampante};
    // The X's are replaced to give each job a file name of its own, and the file is removed when
    // this object goes out of scope.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/scheda-XXXXXX.pdf"));
    // The flush matters because the library opens the file by its path and would miss bytes still
    // held in the buffer.
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush()) {
        return {EsitoStampa::NonPreparata, stampante};
    }
    return InviaFilePdf(file.fileName(), stampante, copie);
}

StampanteDiSistema::Risultato StampanteDiSistema::InviaFilePdf(const QString& percorso,
                                                               const QString& stampante,
                                                               int copie) {
    QString perche;
    const FunzioniCups* cups = ModuloCups(&perche);
    if (!cups) {
        // The technical reason goes to the error stream only; the caller gets the same result as
        // for a print service that does not answer.
        std::fprintf(stderr, "schede: stampa non disponibile: %s\n", qPrintable(perche));
        return {EsitoStampa::ServizioIrraggiungibile, stampante};
    }
    SchedeCupsDestinazione trovata{};
    const QByteArray nome = stampante.toUtf8();
    const QByteArray file = QFile::encodeName(percorso);
    char server[1024] = {};
    cups->server(server, sizeof server);  // the caller's: libcups keeps it per thread
    // Capturing by reference works because this call returns only after the work is done.
    const int esito = SenzaFermareLeFinestre([&] {
        cups->usa_server(server);
        return cups->stampa(nome.isEmpty() ? nullptr : nome.constData(), file.constData(), copie,
                            kTitoloLavoro, &trovata);
    });
    // The library's name wins when it found a printer: with the default one, `stampante` is empty
    // and the message would name nothing. If the look-up failed, the name asked for is kept.
    return {EsitoDi(esito), trovata.nome[0] ? QString::fromUtf8(trovata.nome) : stampante};
}

void StampanteDiSistema::Stampa(const std::string& testo, int larghezza, int punti,
                                QWidget* finestra) {
    const Risultato risultato = Invia(testo, larghezza, punti);
    // A job waiting in a paused printer's queue still gets a message, though it was accepted.
    if (risultato.esito == EsitoStampa::Stampata) return;
    MessaggiInUso().Informazione(finestra, kTitoloProgramma,
                                 MessaggioDiStampa(risultato.esito, risultato.stampante));
}

void StampanteDiSistema::SalvaPdf(const std::string& scheda, const std::string& correzione,
                                  int punti, QWidget* finestra) {
    schede::SalvaPdf(finestra, scheda, correzione, punti);
}

}  // namespace schede
