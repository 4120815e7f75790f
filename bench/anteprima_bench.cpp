// SPDX-License-Identifier: GPL-3.0-or-later

// The preview window as the teacher drives it, offscreen: a worksheet window of additions
// (kind 5) at 25 rows of 6, its "Anteprima" button, then each change of the preview on a set
// of 40 sheets, timed from the click to the pages painted (the view grabbed). Goals: the
// first opening within 200 ms, every change within 100 ms, a scroll step well within a
// frame. Beside them, the floor: laying the set out and painting one page, no window.
//
// Each "primo" case is timed on a preview that has never shown what it switches to; the
// "di nuovo" cases switch back and forth in one preview.
//
// The preview this one replaced recorded every page of the set on each change
// (QPrintPreviewWidget); on the same machine, busy, its means were (ms): opening 29, first
// "in colonna" 193, first "come la stampa" 48, first corrections 67, 1 → 40 sheets 72,
// 40 → 1 9, a new size 5; back and forth: tabella/colonna 124, schede/correzioni 60,
// 40/1 sheets 32, size 5; a scroll step 13.5.
//
// A carrying choice on 40 sheets of a kind that seldom meets it drew the sheets one after the
// other, each carry test making lists of digits; on the same machine (Release) the first
// "con" of additions 1, 3 and 4 took 73, 81 and 74 ms, the first "senza" of additions 8 170
// ms; their floors 43, 50, 45 and 132 ms.

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>

#include "desktop/painting/pittore.h"
#include "desktop/preview/form_anteprima.h"
#include "desktop/preview/insieme_schede.h"
#include "desktop/qt/caratteri.h"
#include "desktop/shell/modulo1.h"
#include "desktop/shell/schermi.h"
#include "desktop/window/form_stampa.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/core/stato_condiviso.h"
#include "engine/drawing/misura_cairo.h"
#include "engine/exercises/finestre.h"
#include "engine/layout/impaginazioni.h"

namespace {

using Orologio = std::chrono::steady_clock;

// Most of a 1920 × 1080 screen, as the window takes it.
const QSize kFinestra(1728, 972);
constexpr int kSchede = 40;

void Smaltisci() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

class Banco {
  public:
    /// The additions' window at kind `tipo`.
    explicit Banco(int tipo = 5) : m_caso(20) {
        schede::ImpostaCaso(&m_caso);
        const schede::FinestraStampa* addizioni = nullptr;
        for (const schede::FinestraStampa& f : schede::FinestreStampa()) {
            if (f.menu.nome == std::string_view("FormMenuAddizioni")) addizioni = &f;
        }
        if (addizioni == nullptr) std::abort();  // the catalogue lost its additions' window
        schede::Modulo1().Tipo = static_cast<std::int16_t>(tipo);
        m_finestra = schede::CreaFinestraStampa(*addizioni);
        m_finestra->Mostra();
        Smaltisci();
        Premi(m_finestra, "OptionRighe5");    // 25 rows
        Premi(m_finestra, "OptionColonne5");  // 6 columns
    }
    ~Banco() {
        Chiudi();
        delete m_finestra.data();
        Smaltisci();
        schede::ImpostaCaso(nullptr);
    }
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    /// Opens the preview and waits for its pages on screen.
    void Apri() {
        Premi(m_finestra, "BottoneAnteprima");
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* a = qobject_cast<schede::FormAnteprima*>(w); a && a->isVisible()) {
                m_anteprima = a;
            }
        }
        m_anteprima->resize(kFinestra);
        Dipinta();
    }
    void Chiudi() {
        delete m_anteprima.data();
        Smaltisci();
    }

    void Premi(const char* nome) { Premi(m_anteprima, nome); }
    void Schede(int quante) {
        m_anteprima->findChild<QSpinBox*>("SchedeDiverse")->setValue(quante);
        Dipinta();
    }
    void Dimensione(QSize dimensione) {
        m_anteprima->resize(dimensione);
        Dipinta();
    }
    void Scorri(int passi) {
        QWidget* pagine = m_anteprima->findChild<QWidget*>("Pagine");
        for (QScrollBar* barra : pagine->findChildren<QScrollBar*>()) {
            if (barra->orientation() != Qt::Vertical || barra->maximum() == 0) continue;
            barra->setValue(barra->value() + passi * barra->singleStep());
        }
        Dipinta();
    }
    std::span<const schede::Scheda> Insieme() { return m_anteprima->Schede(); }

    /// Everything the change asked for painted: the events handled, then the pages' widget
    /// painted as the screen would show it.
    void Dipinta() {
        QCoreApplication::processEvents();
        if (!m_anteprima) return;
        QWidget* pagine = m_anteprima->findChild<QWidget*>("Pagine");
        benchmark::DoNotOptimize(pagine->grab());
    }

  private:
    void Premi(QWidget* dove, const char* nome) {
        dove->findChild<QAbstractButton*>(nome)->click();
        if (m_anteprima) Dipinta();
    }

    schede::SorgentePseudoCasuale m_caso;
    QPointer<schede::FormStampa> m_finestra;
    QPointer<schede::FormAnteprima> m_anteprima;
};

// One timed change: its time for the benchmark, and the slowest so far as a counter (the goals
// are for every change, not for the mean).
void Tempo(benchmark::State& stato, Orologio::time_point inizio) {
    const double ms = std::chrono::duration<double, std::milli>(Orologio::now() - inizio).count();
    stato.SetIterationTime(ms / 1000.0);
    const auto peggiore = stato.counters.find("peggiore_ms");
    if (peggiore == stato.counters.end() || peggiore->second.value < ms) {
        stato.counters["peggiore_ms"] = ms;
    }
}

// Times `cambio` on a preview made ready by `prepara`, a new preview each iteration.
void Cambio(benchmark::State& stato, const std::function<void(Banco&)>& prepara,
            const std::function<void(Banco&)>& cambio) {
    Banco banco;
    for (auto _ : stato) {
        banco.Apri();
        prepara(banco);
        const auto inizio = Orologio::now();
        cambio(banco);
        Tempo(stato, inizio);
        banco.Chiudi();
    }
}

void Quaranta(Banco& b) { b.Schede(kSchede); }
void Niente(Banco&) {}

void BM_Apertura(benchmark::State& stato) {
    Banco banco;
    for (auto _ : stato) {
        const auto inizio = Orologio::now();
        banco.Apri();
        Tempo(stato, inizio);
        banco.Chiudi();
    }
}

void BM_PrimoInColonna(benchmark::State& s) {
    Cambio(s, Quaranta, [](Banco& b) { b.Premi("OpzioneColonna"); });
}
// The column layout's own choices, each the first time: the names over the columns, the
// zeros that even the decimals on the corrections.
void InColonnaQuaranta(Banco& b) {
    Quaranta(b);
    b.Premi("OpzioneColonna");
}
void BM_PrimiNomiDelleColonne(benchmark::State& s) {
    Cambio(s, InColonnaQuaranta, [](Banco& b) { b.Premi("CasellaNomiColonne"); });
}
void BM_PrimoPareggiaLeCorrezioni(benchmark::State& s) {
    Cambio(
        s,
        [](Banco& b) {
            InColonnaQuaranta(b);
            b.Premi("OpzioneCorrezioni");
        },
        [](Banco& b) { b.Premi("CasellaPareggia"); });
}
void BM_PrimoComeLaStampa(benchmark::State& s) {
    Cambio(s, Quaranta, [](Banco& b) { b.Premi("OpzioneStampa"); });
}
void BM_PrimeCorrezioni(benchmark::State& s) {
    Cambio(s, Quaranta, [](Banco& b) { b.Premi("OpzioneCorrezioni"); });
}
void BM_PrimoDa1A40(benchmark::State& s) { Cambio(s, Niente, Quaranta); }
// The preview's carrying choice, the first time, on 40 sheets of a kind that seldom meets it
// by chance: every exercise drawn again until it does, 6000 of them. The arguments: the
// additions' kind, and 1 "senza" or 2 "con".
void BM_PrimiCambi(benchmark::State& stato) {
    const char* scelta = stato.range(1) == 1 ? "OpzioneCambiSenza" : "OpzioneCambiCon";
    Banco banco(static_cast<int>(stato.range(0)));
    for (auto _ : stato) {
        banco.Apri();
        Quaranta(banco);
        const auto inizio = Orologio::now();
        banco.Premi(scelta);
        Tempo(stato, inizio);
        banco.Chiudi();
    }
}
void BM_PrimoDa40A1(benchmark::State& s) {
    Cambio(s, Quaranta, [](Banco& b) { b.Schede(1); });
}
void BM_PrimaDimensione(benchmark::State& s) {
    Cambio(s, Quaranta, [](Banco& b) { b.Dimensione(QSize(1200, 800)); });
}

// Back and forth in one preview: every switch after the first two.
void Avanti(benchmark::State& stato, const std::function<void(Banco&, bool)>& cambio) {
    Banco banco;
    banco.Apri();
    banco.Schede(kSchede);
    bool verso = false;
    for (auto _ : stato) {
        verso = !verso;
        const auto inizio = Orologio::now();
        cambio(banco, verso);
        Tempo(stato, inizio);
    }
    banco.Chiudi();
}

void BM_DiNuovoTabellaColonna(benchmark::State& s) {
    Avanti(s, [](Banco& b, bool v) { b.Premi(v ? "OpzioneColonna" : "OpzioneTabella"); });
}
void BM_DiNuovoSchedeCorrezioni(benchmark::State& s) {
    Avanti(s, [](Banco& b, bool v) { b.Premi(v ? "OpzioneCorrezioni" : "OpzioneSchede"); });
}
void BM_DiNuovo40E1(benchmark::State& s) {
    Avanti(s, [](Banco& b, bool v) { b.Schede(v ? 1 : kSchede); });
}
void BM_DiNuovoDimensione(benchmark::State& s) {
    Avanti(s, [](Banco& b, bool v) { b.Dimensione(v ? QSize(1200, 800) : kFinestra); });
}

// One wheel notch's worth of scrolling (three steps) through the 40 sheets in columns.
void BM_ScorriInColonna(benchmark::State& stato) {
    Banco banco;
    banco.Apri();
    banco.Schede(kSchede);
    banco.Premi("OpzioneColonna");
    int passi = 0;
    for (auto _ : stato) {
        // Down through the first pages, then up again.
        const int verso = (passi++ / 40) % 2 == 0 ? 3 : -3;
        const auto inizio = Orologio::now();
        banco.Scorri(verso);
        Tempo(stato, inizio);
    }
    banco.Chiudi();
}

// The floor: the 40 sheets laid out in columns and one page painted at the window's scale,
// with no window around them.
void BM_PavimentoColonna(benchmark::State& stato) {
    Banco banco;
    banco.Apri();
    banco.Schede(kSchede);
    const std::vector<schede::Scheda> insieme(banco.Insieme().begin(), banco.Insieme().end());
    banco.Chiudi();
    const schede::pagine::MisuraCairo misura;
    QImage foglio(660, 934, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : stato) {
        const auto inizio = Orologio::now();
        const schede::pagine::Pagine pagine = schede::pagine::ImpaginaColonna(
            insieme, schede::pagine::Lato::Scheda, schede::Modulo1().DimensioneCarattere, misura);
        foglio.fill(Qt::white);
        QPainter pittore(&foglio);
        schede::pagine::DisegnaPagina(pittore, pagine, 0, QRectF(foglio.rect()));
        pittore.end();
        Tempo(stato, inizio);
    }
}

// Its floor: the 40 sheets of the additions' kind with the carrying choice (the arguments:
// kind, and 1 senza or 2 con), drawn as the preview draws them, no window.
void BM_PavimentoCambi(benchmark::State& stato) {
    const schede::FinestraStampa* addizioni = nullptr;
    for (const schede::FinestraStampa& f : schede::FinestreStampa()) {
        if (f.area == std::string_view("addizioni")) addizioni = &f;
    }
    if (addizioni == nullptr) std::abort();
    schede::StatoCondiviso variabili;
    variabili.Tipo = static_cast<std::int16_t>(stato.range(0));
    variabili.Righe = 25;
    variabili.Colonne = 6;
    const auto cambi = static_cast<schede::Cambi>(stato.range(1));
    std::uint64_t seme = 1;
    for (auto _ : stato) {
        schede::SorgentePseudoCasuale caso(seme++);
        const auto inizio = Orologio::now();
        schede::InsiemeSchede insieme(addizioni->generatori, variabili, caso, cambi);
        benchmark::DoNotOptimize(insieme.Prime(kSchede).size());
        Tempo(stato, inizio);
    }
}

constexpr benchmark::IterationCount kVolte = 5;
#define CASO(nome, volte) \
    BENCHMARK(nome)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(volte)

CASO(BM_Apertura, kVolte);
CASO(BM_PrimoInColonna, kVolte);
CASO(BM_PrimiNomiDelleColonne, kVolte);
CASO(BM_PrimoPareggiaLeCorrezioni, kVolte);
CASO(BM_PrimoComeLaStampa, kVolte);
CASO(BM_PrimeCorrezioni, kVolte);
CASO(BM_PrimoDa1A40, kVolte);
CASO(BM_PrimoDa40A1, kVolte);
CASO(BM_PrimaDimensione, kVolte);
// Kinds 1, 3 and 4 seldom carry; kind 8 (three addends) seldom does not.
CASO(BM_PrimiCambi, kVolte)->Args({1, 2})->Args({3, 2})->Args({4, 2})->Args({8, 1});
CASO(BM_DiNuovoTabellaColonna, 4 * kVolte);
CASO(BM_DiNuovoSchedeCorrezioni, 4 * kVolte);
CASO(BM_DiNuovo40E1, 4 * kVolte);
CASO(BM_DiNuovoDimensione, 4 * kVolte);
CASO(BM_ScorriInColonna, 80);
CASO(BM_PavimentoColonna, 4 * kVolte);
CASO(BM_PavimentoCambi, 4 * kVolte)->Args({1, 2})->Args({3, 2})->Args({4, 2})->Args({8, 1});

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Settings of the run's own: every preview opens as at a first start, and the user's
    // kept choices are neither read nor changed.
    const QTemporaryDir impostazioni;
    if (impostazioni.isValid()) qputenv("XDG_CONFIG_HOME", impostazioni.path().toLocal8Bit());
    QApplication applicazione(argc, argv);
    schede::FissaSostituzioniCaratteri();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
