// SPDX-License-Identifier: GPL-3.0-or-later

// A class set, 40 sheets of 25 x 6 with their corrections, as PDF files: the whole tool in each
// of its layouts against a teacher's own script with a common PDF library (the peer), run in
// turn on one core and on all, with their peak memory and the files' sizes; then the parts of
// our time, and the other way of drawing (Qt's PDF writer).
//
// The peer's script: SCHEDE_PEER_REPORTLAB, or the path given at build time. The pairs only:
//     schede_bench_classe --benchmark_filter=ControPeer

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QBuffer>
#include <QGuiApplication>
#include <QPdfWriter>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/painting/pittore.h"
#include "engine/core/nuova_scheda.h"
#include "engine/drawing/misura_cairo.h"
#include "engine/drawing/pdf_cairo.h"
#include "engine/exercises/finestre.h"
#include "engine/layout/impaginazioni.h"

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

// One finished child: its wall time and its peak memory, as the kernel counted them.
struct Processo {
    bool riuscito = false;
    double secondi = 0;
    double mib = 0;
};

// Runs `argomenti` (the program first, looked up on PATH) with its output thrown away; on one
// processor only when `cpu` is not negative, as `taskset -c cpu` does.
Processo Lancia(std::vector<std::string> argomenti, int cpu) {
    if (cpu >= 0) argomenti.insert(argomenti.begin(), {"taskset", "-c", std::to_string(cpu)});
    std::vector<char*> argv;
    for (std::string& a : argomenti) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, 1, "/dev/null", O_WRONLY, 0);
    const auto inizio = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int errore = posix_spawnp(&pid, argv[0], &azioni, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&azioni);
    if (errore != 0) return {};
    int stato = 0;
    rusage uso{};
    if (wait4(pid, &stato, 0, &uso) != pid) return {};
    const std::chrono::duration<double> durata = std::chrono::steady_clock::now() - inizio;
    return {WIFEXITED(stato) && WEXITSTATUS(stato) == 0, durata.count(),
            static_cast<double>(uso.ru_maxrss) / 1024.0};
}

int Esegui(const std::string& comando) { return std::system(comando.c_str()); }

double Mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

double KiB(const fs::path& file) {
    std::error_code errore;
    const auto byte = fs::file_size(file, errore);
    return errore ? 0.0 : static_cast<double>(byte) / 1024.0;
}

// The processor a pinned pair runs on: the last one this process may use.
int UltimoProcessore() {
    cpu_set_t insieme;
    CPU_ZERO(&insieme);
    if (sched_getaffinity(0, sizeof insieme, &insieme) != 0) return 0;
    std::size_t ultimo = 0;
    for (std::size_t c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &insieme)) ultimo = c;
    return static_cast<int>(ultimo);
}

// The whole tool writing the class set's two files in one layout, and the peer writing the same
// sheets from their texts, in turn (tool, peer, tool, peer ...), so that a drift of the
// machine's speed moves both. Each iteration is one pair; the iteration's time is the tool's.
// Counters, medians over the pairs: the tool's time over the peer's, pair by pair
// (tempo_vs_peer), each one's time and peak memory and their ratio, and the four files' sizes.
// `cpu` -1: the machine's cores; otherwise both on that processor alone.
void BM_ClasseControPeer(benchmark::State& stato, const std::string& impaginazione, int cpu) {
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
    const fs::path nostro = c / ("classe-" + impaginazione + ".pdf");
    std::vector<std::string> tool = {cli};
    std::istringstream parole(kArgomenti);
    for (std::string parola; parole >> parola;) tool.push_back(parola);
    tool.insert(tool.end(), {"--pdf", nostro.string(), "--impaginazione", impaginazione});
    const std::vector<std::string> confronto = {
        "/usr/bin/python3", peer, (c / "schede.txt").string(), (c / "correzioni.txt").string(),
        (c / "peer.pdf").string()};
    std::vector<double> rapporti, nostri, suoi, memoria, suaMemoria;
    for (auto _ : stato) {
        const Processo a = Lancia(tool, cpu);
        const Processo b = Lancia(confronto, cpu);
        if (!a.riuscito || !b.riuscito) {
            stato.SkipWithError(a.riuscito ? "lo script di confronto non è riuscito"
                                           : "schede-cli non è riuscito");
            return;
        }
        stato.SetIterationTime(a.secondi);
        rapporti.push_back(a.secondi / b.secondi);
        nostri.push_back(a.secondi * 1000);
        suoi.push_back(b.secondi * 1000);
        memoria.push_back(a.mib);
        suaMemoria.push_back(b.mib);
    }
    stato.counters["tempo_vs_peer"] = Mediana(rapporti);
    stato.counters["ms"] = Mediana(nostri);
    stato.counters["ms_peer"] = Mediana(suoi);
    stato.counters["MiB"] = Mediana(memoria);
    stato.counters["MiB_peer"] = Mediana(suaMemoria);
    stato.counters["memoria_vs_peer"] = Mediana(memoria) / Mediana(suaMemoria);
    stato.counters["KiB_schede"] = KiB(nostro);
    stato.counters["KiB_correzioni"] = KiB(c / ("classe-" + impaginazione + "-correzione.pdf"));
    stato.counters["KiB_peer"] = KiB(c / "peer.pdf");
    stato.counters["KiB_peer_correzioni"] = KiB(c / "peer-correzione.pdf");
    stato.SetLabel(impaginazione + (cpu < 0 ? ", tutti i core" : ", un core"));
}

// Every value of the tool's --impaginazione, each on one core and on all.
constexpr const char* kImpaginazioni[] = {"stampa", "tabella", "colonna"};
constexpr int kCoppie = 9;

void RegistraControPeer() {
    const int uno = UltimoProcessore();
    for (const char* impaginazione : kImpaginazioni) {
        for (const int cpu : {uno, -1}) {
            const std::string nome = std::string("BM_ClasseControPeer/") + impaginazione +
                                     (cpu < 0 ? "/tutti_i_core" : "/un_core");
            benchmark::RegisterBenchmark(nome.c_str(), BM_ClasseControPeer,
                                         std::string(impaginazione), cpu)
                ->Iterations(kCoppie)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
}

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
    RegistraControPeer();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignorato;
    fs::remove_all(Cartella(), ignorato);
    return 0;
}
