// SPDX-License-Identifier: GPL-3.0-or-later

// A class set, 40 sheets of 25 x 6 with their corrections, in the tidy layout as PDF files:
// the whole tool against a teacher's own script with a common PDF library (the peer), timed
// side by side, and the parts of our time with the other way of drawing (Qt's PDF writer).
//
// The peer's script: SCHEDE_PEER_REPORTLAB, or the path given at build time.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/nuova_scheda.h"
#include "engine/drawing/misura_cairo.h"
#include "engine/drawing/pdf_cairo.h"
#include "engine/drawing/pittore.h"
#include "engine/layout/impaginazioni.h"
#include "exercises/finestre.h"

namespace {

namespace fs = std::filesystem;
using schede::pagine::Lato;

constexpr int kCopie = 40;
const std::string kArgomenti =
    " --area sottrazioni --tipo 5 --righe 25 --colonne 6 --copie 40 --seme 7";

std::vector<schede::Scheda> Classe() {
    schede::SorgentePseudoCasuale caso(7);
    std::vector<schede::Scheda> classe(kCopie);
    for (schede::Scheda& scheda : classe) {
        schede::GeneraScheda(scheda, schede::Generatori(schede::kSottrazioni), caso, {5, 25, 6});
    }
    return classe;
}

fs::path Cartella() {
    static const fs::path cartella = [] {
        fs::path p = fs::temp_directory_path() / ("schede-bench-" + std::to_string(getpid()));
        fs::create_directories(p);
        return p;
    }();
    return cartella;
}

int Esegui(const std::string& comando) { return std::system(comando.c_str()); }

void BM_ClasseReportlabPeer(benchmark::State& stato) {
    const char* daAmbiente = std::getenv("SCHEDE_PEER_REPORTLAB");
    const std::string peer = daAmbiente ? daAmbiente : SCHEDE_PEER_REPORTLAB;
    if (!fs::exists(peer)) {
        stato.SkipWithError(("manca lo script di confronto " + peer).c_str());
        return;
    }
    const fs::path c = Cartella();
    const std::string cli = SCHEDE_CLI;
    if (Esegui(cli + kArgomenti + " > " + (c / "schede.txt").string()) != 0 ||
        Esegui(cli + kArgomenti + " --correzione > " + (c / "correzioni.txt").string()) != 0) {
        stato.SkipWithError("schede-cli non ha scritto i testi");
        return;
    }
    const std::string comando = "/usr/bin/python3 " + peer + " " + (c / "schede.txt").string() +
                                " " + (c / "correzioni.txt").string() + " " +
                                (c / "peer.pdf").string();
    for (auto _ : stato) {
        if (Esegui(comando) != 0) {
            stato.SkipWithError("lo script di confronto non è riuscito");
            break;
        }
    }
}
BENCHMARK(BM_ClasseReportlabPeer)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// The whole tool: drawing the 40 sheets, laying them out, writing both files.
constexpr const char* kImpaginazioni[] = {"tabella", "stampa", "colonna"};
void BM_ClasseSchedeCli(benchmark::State& stato) {
    const char* impaginazione = kImpaginazioni[stato.range(0)];
    const std::string comando = std::string(SCHEDE_CLI) + kArgomenti + " --pdf " +
                                (Cartella() / "classe.pdf").string() + " --impaginazione " +
                                impaginazione + " > /dev/null";
    for (auto _ : stato) {
        if (Esegui(comando) != 0) {
            stato.SkipWithError("schede-cli non è riuscito");
            break;
        }
    }
    stato.SetLabel(impaginazione);
}
BENCHMARK(BM_ClasseSchedeCli)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2);

// One layout of both sides of the class set, the PDF writing left out.
template <class Impagina>
void BM_Impagina(benchmark::State& stato, Impagina impagina) {
    const auto classe = Classe();
    const schede::pagine::MisuraCairo misura;
    for (auto _ : stato) {
        benchmark::DoNotOptimize(impagina(classe, Lato::Scheda, 12, misura));
        benchmark::DoNotOptimize(impagina(classe, Lato::Correzione, 12, misura));
    }
}
BENCHMARK_CAPTURE(BM_Impagina, Tabella, &schede::pagine::ImpaginaTabella)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Impagina, Colonna, &schede::pagine::ImpaginaColonna)
    ->Unit(benchmark::kMillisecond);

struct Coppia {
    schede::pagine::Pagine fogli, risposte;
};
using Impaginazione = decltype(&schede::pagine::ImpaginaTabella);
Coppia Impaginata(Impaginazione impagina = schede::pagine::ImpaginaTabella) {
    const auto classe = Classe();
    const schede::pagine::MisuraCairo misura;
    return {impagina(classe, Lato::Scheda, 12, misura),
            impagina(classe, Lato::Correzione, 12, misura)};
}

void BM_PdfCairoCoppiaInParallelo(benchmark::State& stato) {
    const Coppia coppia = Impaginata();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(schede::pagine::PdfDellaCoppia(coppia.fogli, coppia.risposte));
    }
}
BENCHMARK(BM_PdfCairoCoppiaInParallelo)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same class in columns on squared paper: a grid and one word per digit.
void BM_PdfCairoColonnaInParallelo(benchmark::State& stato) {
    const Coppia coppia = Impaginata(schede::pagine::ImpaginaColonna);
    for (auto _ : stato) {
        benchmark::DoNotOptimize(schede::pagine::PdfDellaCoppia(coppia.fogli, coppia.risposte));
    }
    stato.counters["pagine"] = coppia.fogli.quante;
    stato.counters["linee"] = static_cast<double>(coppia.fogli.linee.size());
    stato.counters["scritte"] = static_cast<double>(coppia.fogli.scritte.size());
}
BENCHMARK(BM_PdfCairoColonnaInParallelo)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PdfCairoCoppiaInSerie(benchmark::State& stato) {
    const Coppia coppia = Impaginata();
    for (auto _ : stato) {
        benchmark::DoNotOptimize(schede::pagine::PdfDi(coppia.fogli));
        benchmark::DoNotOptimize(schede::pagine::PdfDi(coppia.risposte));
    }
}
BENCHMARK(BM_PdfCairoCoppiaInSerie)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same pages through the preview's drawer into Qt's PDF writer.
void BM_PdfQtCoppiaInSerie(benchmark::State& stato) {
    const Coppia coppia = Impaginata();
    for (auto _ : stato) {
        for (const auto* pagine : {&coppia.fogli, &coppia.risposte}) {
            QByteArray dati;
            QBuffer buffer(&dati);
            buffer.open(QIODevice::WriteOnly);
            QPdfWriter scrittore(&buffer);
            schede::pagine::DisegnaSu(scrittore, *pagine);
            benchmark::DoNotOptimize(dati.data());
        }
    }
}
BENCHMARK(BM_PdfQtCoppiaInSerie)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignorato;
    fs::remove_all(Cartella(), ignorato);
    return 0;
}
