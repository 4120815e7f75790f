// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include "engine/core/nuova_scheda.h"
#include "engine/exercises/finestre.h"

namespace {

// The largest sheet, 25 rows of 6 exercises, of every kind.
void BM_SchedaPiuGrande(benchmark::State& stato) {
    const auto finestre = schede::FinestreStampa();
    const auto& finestra = finestre[static_cast<std::size_t>(stato.range(0))];
    const auto tipo = stato.range(1);
    // The source and the Scheda are built once, outside the timed loop, so an iteration measures
    // the filling of an existing Scheda and not the setting up of either.
    schede::SorgentePseudoCasuale caso(1);
    schede::Scheda testi;
    for (auto _ : stato) {
        schede::GeneraScheda(testi, finestra.generatori, caso, {static_cast<int>(tipo), 25, 6});
        benchmark::DoNotOptimize(testi.scheda.data());
    }
    stato.SetLabel(std::string(finestra.area) + " " + std::to_string(tipo));
}

// Registers one run for each type of each window. The pair holds the window's index in
// FinestreStampa() and the type, which BM_SchedaPiuGrande reads back as range(0) and range(1).
// Types count from 1 up to and including Tipi().
void TuttiITipi(benchmark::internal::Benchmark* b) {
    const auto finestre = schede::FinestreStampa();
    for (std::size_t f = 0; f < finestre.size(); ++f) {
        for (int tipo = 1; tipo <= finestre[f].Tipi(); ++tipo) {
            b->Args({static_cast<std::int64_t>(f), tipo});
        }
    }
}
BENCHMARK(BM_SchedaPiuGrande)->Apply(TuttiITipi)->Unit(benchmark::kMicrosecond);

}  // namespace
