// SPDX-License-Identifier: GPL-3.0-or-later

// PDF files of the command line: laid out by the plain-C++ layouts and written by cairo, the
// pages the printer prints; no display and no Qt graphics.
#include "tools/cli/pdf.h"

#include "engine/drawing/misura_cairo.h"
#include "engine/drawing/pdf_cairo.h"
#include "engine/drawing/pdf_stampa.h"
#include "engine/files/file_insieme.h"

namespace schede::cli {

namespace {

std::string NonScritto(const std::string& percorso, const FileNonScritto& mancato) {
    return "non è stato possibile scrivere il file " + percorso + ": " + mancato.motivo;
}

// Writes each of `percorsi` with its `pdf`, both or neither; "" or why not.
std::string ScriviTutti(const std::vector<const std::string*>& percorsi,
                        const std::vector<std::string>& pdf) {
    // The paths keep the bytes they were given: a name in another encoding is still its name.
    std::vector<FileDaScrivere> daScrivere;
    for (std::size_t i = 0; i < percorsi.size(); ++i) {
        if (pdf[i].empty()) {
            return "non è stato possibile scrivere il file " + *percorsi[i] + ": " +
                   pagine::MotivoPdfMancato();
        }
        daScrivere.push_back(FileCon(*percorsi[i], pdf[i]));
    }
    const FileNonScritto mancato = ScriviInsieme(daScrivere);
    return mancato.motivo.empty() ? std::string{} : NonScritto(*percorsi[mancato.indice], mancato);
}

}  // namespace

bool PdfDisponibile() { return true; }

bool CarattereLeggibileInstallato() {
    return pagine::CarattereInstallato(pagine::kAltaLeggibilita);
}

std::string ScriviFileIntero(const std::string& percorso, const std::string& contenuto) {
    const FileNonScritto mancato = ScriviIntero(percorso, contenuto);
    return mancato.motivo.empty() ? std::string{} : NonScritto(percorso, mancato);
}

std::string ScriviPdfUnico(const std::string& percorso, std::span<const Scheda> serie,
                           const pagine::VoceImpaginazione& impaginazione,
                           const pagine::SceltePagina& scelte, int* entrano) {
    using namespace pagine;
    if (!CarattereInstallato()) return ScriviTutti({&percorso}, {{}});
    const MisuraCairo misura(scelte.altaLeggibilita ? kAltaLeggibilita : kCarattereStampa);
    Pagine fogli = Impagina(impaginazione, serie, Lato::Scheda, scelte, misura);
    if (entrano != nullptr) *entrano = fogli.entranoPerRiga;
    const Pagine risposte = Impagina(impaginazione, serie, Lato::Correzione, scelte, misura);
    return ScriviTutti({&percorso}, {PdfDi(InUnDocumento(std::move(fogli), risposte))});
}

std::string ScriviPdfImpaginati(const std::string& scheda, const std::string& correzione,
                                std::span<const Scheda> serie,
                                const pagine::VoceImpaginazione& impaginazione,
                                const pagine::SceltePagina& scelte, int* entrano) {
    using namespace pagine;
    // Text in a makeshift font is no sheet: nothing is written without the printer's font.
    if (!CarattereInstallato()) return ScriviTutti({&scheda, &correzione}, {{}, {}});
    // Each side laid out and written beside the other: the set's two files at once.
    auto [pdfFogli, pdfCorrezione] = PdfDeiLati(
        [&](Lato lato, const MisuraTesto& misura) {
            Pagine pagine = Impagina(impaginazione, serie, lato, scelte, misura);
            // Only the worksheets' side writes it: the two sides may be laid out at once.
            if (entrano != nullptr && lato == Lato::Scheda) *entrano = pagine.entranoPerRiga;
            return pagine;
        },
        {}, scelte.altaLeggibilita ? kAltaLeggibilita : kCarattereStampa);
    return ScriviTutti({&scheda, &correzione}, {std::move(pdfFogli), std::move(pdfCorrezione)});
}

}  // namespace schede::cli
