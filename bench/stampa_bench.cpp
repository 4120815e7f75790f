// SPDX-License-Identifier: GPL-3.0-or-later

// Printing runs on the interface thread: laying out the largest sheet and handing it to the
// print server must stay well under a second.

#include <benchmark/benchmark.h>
#include <cups/cups.h>

#include <QApplication>
#include <string>

#include "desktop/printing/stampante_di_sistema.h"
#include "desktop/qt/caratteri.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/spezza_righe.h"
#include "engine/drawing/pdf_stampa.h"
#include "engine/exercises/finestre.h"

namespace {

// The widest sheet: 25 rows of 6 exercises of "+ 0,1".
std::string SchedaPiuGrande() {
    schede::SorgentePseudoCasuale caso(1);
    schede::Scheda testi;
    schede::GeneraScheda(testi, schede::Generatori(schede::kAddizioni), caso, {2, 25, 6});
    return testi.scheda;
}

void BM_PdfSchedaPiuGrande(benchmark::State& stato) {
    const std::string scheda = SchedaPiuGrande();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(
            schede::pagine::PdfDellaStampa({schede::SpezzaRighe(scheda, 100)}, 12));
    }
}
BENCHMARK(BM_PdfSchedaPiuGrande)->Unit(benchmark::kMillisecond);

// The whole print, up to the server's answer. Runs only when the default printer (or LPDEST) is the
// test queue of tests/printing (its backend keeps the jobs instead of printing them).
void BM_StampaSchedaPiuGrande(benchmark::State& stato) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    const char* uri =
        dest ? cupsGetOption("device-uri", dest->num_options, dest->options) : nullptr;
    const bool diProva = uri && std::string(uri).rfind("schede-cattura:", 0) == 0;
    if (dest) cupsFreeDests(1, dest);
    if (!diProva) {
        stato.SkipWithError(
            "la stampante predefinita non è la coda di prova: nessun lavoro inviato");
        return;
    }
    const std::string scheda = SchedaPiuGrande();
    for (auto _ : stato) {
        const auto risultato = schede::StampanteDiSistema::Invia(scheda, 100, 12);
        if (risultato.esito != schede::EsitoStampa::Stampata) {
            stato.SkipWithError("la stampa non è riuscita");
            break;
        }
    }
}
BENCHMARK(BM_StampaSchedaPiuGrande)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    schede::FissaSostituzioniCaratteri();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
