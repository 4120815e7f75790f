// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up of the program against its floor (bench/avvio/pavimento.cpp, an empty frameless
// window), side by side in one run under a private Xvfb at 1280 × 1024: both are stopped at
// their first paint by the same preloaded library (bench/avvio/prima_pittura.cpp). Each
// iteration starts one of each, in turn first; the medians and their ratios are printed at
// the end and kept as counters.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long Ora() {
    timespec ora{};
    clock_gettime(CLOCK_MONOTONIC, &ora);
    return ora.tv_sec * 1000000000LL + ora.tv_nsec;
}

pid_t Lancia(const std::vector<std::string>& argomenti, const std::vector<std::string>& extra) {
    std::vector<std::string> ambiente = extra;
    for (char** v = environ; *v; ++v) ambiente.emplace_back(*v);
    std::vector<char*> argv, envp;
    for (const auto& a : argomenti) argv.push_back(const_cast<char*>(a.c_str()));
    for (const auto& e : ambiente) envp.push_back(const_cast<char*>(e.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    posix_spawn_file_actions_t azioni;
    posix_spawn_file_actions_init(&azioni);
    posix_spawn_file_actions_addopen(&azioni, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&azioni, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int errore = posix_spawn(&pid, argv[0], &azioni, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&azioni);
    if (errore) throw std::runtime_error("impossibile avviare " + argomenti[0]);
    return pid;
}

// A private X server, so that the screen is the same on every run.
class Xvfb {
  public:
    Xvfb() {
        int tubo[2];
        if (pipe(tubo) != 0) throw std::runtime_error("pipe");
        m_pid = Lancia({"/usr/bin/Xvfb", "-displayfd", std::to_string(tubo[1]), "-screen", "0",
                        "1280x1024x24", "-nolisten", "tcp"},
                       {});
        close(tubo[1]);
        char numero[16] = {};
        const ssize_t letti = read(tubo[0], numero, sizeof numero - 1);
        close(tubo[0]);
        if (letti <= 0) throw std::runtime_error("Xvfb non parte (serve il pacchetto xvfb)");
        m_display.assign(1, ':');
        m_display.append(numero, std::strcspn(numero, "\n"));
    }
    ~Xvfb() {
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    const std::string& Display() const { return m_display; }

  private:
    pid_t m_pid;
    std::string m_display;
};

struct Misura {
    double processoMs;  // from the start of the process to its end
    double pitturaMs;   // from the start of the process to its first paint done
    double rssMiB;      // resident memory at the first paint
};

Misura Avvia(const std::string& programma, const std::string& display) {
    const std::string file = "/tmp/schede-prima-pittura-" + std::to_string(getpid());
    std::remove(file.c_str());
    const long long inizio = Ora();
    const pid_t pid =
        Lancia({programma}, {"DISPLAY=" + display, "QT_QPA_PLATFORM=xcb",
                             "LD_PRELOAD=" SCHEDE_PRIMA_PITTURA, "SCHEDE_PRIMA_PITTURA=" + file});
    int stato = 0;
    waitpid(pid, &stato, 0);
    const long long fine = Ora();
    long long pittura = 0, rss = 0;
    std::ifstream letto(file);
    if (!(letto >> pittura >> rss) || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0) {
        throw std::runtime_error(programma + " non è arrivato alla prima pittura");
    }
    std::remove(file.c_str());
    return {static_cast<double>(fine - inizio) / 1e6, static_cast<double>(pittura - inizio) / 1e6,
            static_cast<double>(rss) / 1024.0};
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// SCHEDE_BENCH_PROGRAMMA names another build of the program to time, an older one for instance.
const std::string& Programma() {
    static const std::string programma = [] {
        const char* altro = std::getenv("SCHEDE_BENCH_PROGRAMMA");
        return std::string(altro && *altro ? altro : SCHEDE_PROGRAMMA);
    }();
    return programma;
}

void BM_AvvioControPavimento(benchmark::State& stato) {
    const Xvfb x;
    // The first runs fill the disk and font caches for both.
    for (int i = 0; i < 3; ++i) {
        Avvia(SCHEDE_PAVIMENTO, x.Display());
        Avvia(Programma(), x.Display());
    }
    std::vector<Misura> pavimento, schede;
    for (auto _ : stato) {
        const bool primoIlPavimento = pavimento.size() % 2 == 0;
        if (primoIlPavimento) pavimento.push_back(Avvia(SCHEDE_PAVIMENTO, x.Display()));
        schede.push_back(Avvia(Programma(), x.Display()));
        if (!primoIlPavimento) pavimento.push_back(Avvia(SCHEDE_PAVIMENTO, x.Display()));
        stato.SetIterationTime(schede.back().processoMs / 1000);
    }
    const auto mediana = [](const std::vector<Misura>& v, double Misura::*campo) {
        std::vector<double> valori;
        for (const Misura& m : v) valori.push_back(m.*campo);
        return Mediana(valori);
    };
    const struct {
        const char* nome;
        double Misura::*campo;
        const char* unita;
        double obiettivo;
    } righe[] = {{"processo", &Misura::processoMs, "ms", 1.10},
                 {"prima_pittura", &Misura::pitturaMs, "ms", 1.40},
                 {"memoria", &Misura::rssMiB, "MiB", 1.15}};
    std::printf("\n%-14s %10s %10s %8s %10s\n", "mediane", "schede", "pavimento", "rapporto",
                "obiettivo");
    for (const auto& r : righe) {
        const double s = mediana(schede, r.campo), p = mediana(pavimento, r.campo);
        std::printf("%-14s %7.1f %-3s%7.1f %-3s%7.2f  %s %.2f\n", r.nome, s, r.unita, p, r.unita,
                    s / p, s / p <= r.obiettivo ? "<=" : "> ", r.obiettivo);
        stato.counters[std::string(r.nome) + "_schede"] = s;
        stato.counters[std::string(r.nome) + "_pavimento"] = p;
        stato.counters[std::string(r.nome) + "_rapporto"] = s / p;
    }
    std::printf("(%zu avvii di ciascuno)\n\n", schede.size());
}
BENCHMARK(BM_AvvioControPavimento)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
