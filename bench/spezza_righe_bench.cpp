// SPDX-License-Identifier: GPL-3.0-or-later

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/spezza_righe.h"

namespace {

// Sheet-like text: rows of "+ 0,1" cells, as wide as a 6-column sheet.
std::string TestoComeScheda(std::size_t caratteri) {
    std::string testo = "\r\n       AGGIUNGI SEMPRE UN DECIMO\r\n\r\n";
    const std::string cella = "12,5 + 0,1 = ___              ";
    // Grows by whole rows of six cells, so the text can pass the wanted size by part of a row.
    while (testo.size() < caratteri) {
        testo += "    ";
        for (int c = 0; c < 6; ++c) testo += cella;
        testo += "\r\n\r\n";
    }
    // Cuts the surplus, perhaps in the middle of a row: the text is then exactly as many bytes as
    // BM_SpezzaRighe declares for its throughput.
    testo.resize(caratteri);
    return testo;
}

void BM_SpezzaRighe(benchmark::State& stato) {
    const std::string testo = TestoComeScheda(static_cast<std::size_t>(stato.range(0)));
    for (auto _ : stato) benchmark::DoNotOptimize(schede::SpezzaRighe(testo, 100));
    stato.SetBytesProcessed(stato.iterations() * stato.range(0));
}
BENCHMARK(BM_SpezzaRighe)->Arg(64000)->Arg(10'000'000)->Unit(benchmark::kMicrosecond);

// One unbroken run of 'x', with no space or line end to break at, against the same width of 100 as
// the sheet-like text.
void BM_SpezzaRigheSenzaSpazi(benchmark::State& stato) {
    const std::string testo(static_cast<std::size_t>(stato.range(0)), 'x');
    for (auto _ : stato) benchmark::DoNotOptimize(schede::SpezzaRighe(testo, 100));
}
BENCHMARK(BM_SpezzaRigheSenzaSpazi)->Arg(64000)->Unit(benchmark::kMicrosecond);

}  // namespace
