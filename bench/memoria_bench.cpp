// SPDX-License-Identifier: GPL-3.0-or-later

// Memory over a long day: class sets of each layout written as PDF pairs in one process, the
// way a session that saves all day does. Prints the resident memory after the first ten sets
// and after the last, per layout; the goal is at most 5 MB more at the end (bounded by work:
// a number of sets, never by time).
//
//     build/dev/bench/schede_bench_memoria [sets per layout, 500 by default]
//
// Measured (debug build, busy machine, 500 sets each, one process, no Qt): "stampa" 9.9 →
// 10.7 MB, "tabella" 10.7 → 10.7 MB, "colonna" 10.9 → 10.9 MB. Before the writer kept one
// malloc arena, 2,000 sets took the tool, then with Qt, from 22 to 206 MB.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/exercises/finestre.h"
#include "tools/cli/terminale.h"

namespace {

double MegabyteResidenti() {
    std::ifstream statm("/proc/self/statm");
    long pagine = 0, residenti = 0;
    statm >> pagine >> residenti;
    return double(residenti) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int Scrivi(const std::string& pdf, const char* impaginazione, int seme) {
    std::vector<std::string> argomenti = {
        "schede-cli", "--area", "addizioni",          "--tipo",          "1",           "--copie",
        "40",         "--seme", std::to_string(seme), "--impaginazione", impaginazione, "--pdf",
        pdf};
    std::vector<char*> argv;
    for (std::string& a : argomenti) argv.push_back(a.data());
    argv.push_back(nullptr);
    return schede::cli::EseguiDaTerminale(int(argomenti.size()), argv.data(),
                                          schede::FinestreStampa());
}

}  // namespace

int main(int argc, char** argv) {
    // The tool as it runs, with no Qt at all.
    const int serie = argc > 1 ? std::atoi(argv[1]) : 500;
    char cartella[] = "/tmp/schede-memoria-XXXXXX";
    if (!::mkdtemp(cartella)) return 1;
    const std::string pdf = std::string(cartella) + "/classe.pdf";
    // The "Scritti …" lines are not the point here.
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    int esito = 0;
    for (const char* impaginazione : {"stampa", "tabella", "colonna"}) {
        double dopoDieci = 0;
        for (int i = 0; i < serie; ++i) {
            if (Scrivi(pdf, impaginazione, i) != 0) esito = 1;
            if (i == 9) dopoDieci = MegabyteResidenti();
        }
        const double fine = MegabyteResidenti();
        std::fprintf(stderr,
                     "%-8s %d serie: %.1f MB dopo 10, %.1f MB alla fine (%+.1f MB, "
                     "obiettivo <= +5)\n",
                     impaginazione, serie, dopoDieci, fine, fine - dopoDieci);
    }
    std::remove(pdf.c_str());
    std::remove((std::string(cartella) + "/classe-correzione.pdf").c_str());
    ::rmdir(cartella);
    return esito;
}
