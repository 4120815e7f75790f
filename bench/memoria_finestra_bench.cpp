// SPDX-License-Identifier: GPL-3.0-or-later

// Memory over a long day in the window: the real program (offscreen) with a worksheet window
// of additions at 25 rows of 6, its preview opened on a new set of 40 sheets and "Salva PDF"
// pressed, again and again, in each layout. Prints the resident memory after the first ten
// saves and after the last, per layout; the goal is at most 5 MB more at the end (bounded by
// work: a number of saves, never by time).
//
//     QT_QPA_PLATFORM=offscreen build/dev/bench/schede_bench_memoria_finestra [saves, 200]
//
// Measured (debug build, busy machine, 200 saves each, one process): "in tabella" 41.2 →
// 41.3 MB, "in colonna" 41.4 → 41.4 MB, "come la stampa" 43.4 → 43.9 MB.
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "desktop/preview/form_anteprima.h"
#include "desktop/printing/salva_pdf.h"
#include "desktop/qt/messaggi.h"
#include "desktop/shell/modulo1.h"
#include "desktop/shell/programma.h"
#include "desktop/shell/schermi.h"
#include "desktop/window/form_stampa.h"
#include "engine/exercises/finestre.h"
#include "engine/layout/elenco_impaginazioni.h"

namespace {

double MegabyteResidenti() {
    std::ifstream statm("/proc/self/statm");
    long pagine = 0, residenti = 0;
    statm >> pagine >> residenti;
    return double(residenti) * double(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Smaltisci() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The save dialog always answers the same file; a replaced file is always agreed to.
class Scelta final : public schede::SceltaFilePdf {
  public:
    explicit Scelta(QString nome) : m_nome(std::move(nome)) {}
    QString NomeScheda(QWidget*) override { return m_nome; }

  private:
    QString m_nome;
};

class Risposte final : public schede::Messaggi {
  public:
    void Informazione(QWidget*, const QString&, const QString& testo) override {
        std::fprintf(stderr, "messaggio: %s\n", qPrintable(testo));
        ++errori;
    }
    bool Domanda(QWidget*, const QString&, const QString&) override { return true; }
    int errori = 0;
};

void Premi(QWidget* dove, const QString& nome) {
    auto* bottone = dove->findChild<QAbstractButton*>(nome);
    if (!bottone || !bottone->isEnabled()) {
        std::fprintf(stderr, "manca o è spento: %s\n", qPrintable(nome));
        std::abort();
    }
    bottone->click();
    Smaltisci();
}

// One save: a new preview of a new set of 40 sheets in `opzione`'s layout, "Salva PDF", closed.
void Salva(schede::FormStampa* finestra, const QString& opzione) {
    Premi(finestra, "BottoneAnteprima");
    QPointer<schede::FormAnteprima> anteprima;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* a = qobject_cast<schede::FormAnteprima*>(w); a && a->isVisible()) anteprima = a;
    }
    if (!anteprima) std::abort();
    anteprima->findChild<QSpinBox*>("SchedeDiverse")->setValue(40);
    Premi(anteprima, opzione);
    Premi(anteprima, "BottoneSalvaPdf");
    // The preview says what it saved: a save that did not happen is no day's work.
    if (!anteprima->findChild<QLabel*>("Esito")->text().startsWith(QStringLiteral("Salvati"))) {
        std::fprintf(stderr, "non salvato in %s\n", qPrintable(opzione));
        std::abort();
    }
    delete anteprima.data();
    Smaltisci();
}

int Giornata(int salvataggi) {
    char cartella[] = "/tmp/schede-memoria-finestra-XXXXXX";
    if (!::mkdtemp(cartella)) return 1;
    const std::string pdf = std::string(cartella) + "/classe.pdf";
    Scelta scelta(QString::fromStdString(pdf));
    Risposte risposte;
    schede::ImpostaSceltaFilePdf(&scelta);
    schede::ImpostaMessaggi(&risposte);

    const schede::FinestraStampa* addizioni = nullptr;
    for (const schede::FinestraStampa& f : schede::FinestreStampa()) {
        if (f.menu.nome == std::string_view("FormMenuAddizioni")) addizioni = &f;
    }
    if (addizioni == nullptr) std::abort();  // the catalogue lost its additions' window
    schede::Modulo1().Tipo = 5;
    QPointer<schede::FormStampa> finestra = schede::CreaFinestraStampa(*addizioni);
    finestra->Mostra();
    Smaltisci();
    Premi(finestra, "OptionRighe5");    // 25 rows
    Premi(finestra, "OptionColonne5");  // 6 columns
    for (const schede::pagine::VoceImpaginazione& voce : schede::pagine::Impaginazioni()) {
        const QString opzione =
            QString::fromUtf8(voce.oggetto.data(), qsizetype(voce.oggetto.size()));
        double dopoDieci = 0;
        for (int i = 0; i < salvataggi; ++i) {
            Salva(finestra, opzione);
            if (i == 9) dopoDieci = MegabyteResidenti();
        }
        const double fine = MegabyteResidenti();
        std::fprintf(stderr,
                     "%-14s %d salvataggi: %.1f MB dopo 10, %.1f MB alla fine (%+.1f MB, "
                     "obiettivo <= +5)\n",
                     qPrintable(opzione), salvataggi, dopoDieci, fine, fine - dopoDieci);
    }
    delete finestra.data();
    Smaltisci();
    schede::ImpostaSceltaFilePdf(nullptr);
    schede::ImpostaMessaggi(nullptr);
    std::remove(pdf.c_str());
    std::remove((std::string(cartella) + "/classe-correzione.pdf").c_str());
    ::rmdir(cartella);
    return risposte.errori == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const int salvataggi = argc > 1 ? std::atoi(argv[1]) : 200;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argcQt = 1;
    // The program as it starts (its malloc settings, fonts and printing service), then the day.
    return schede::EseguiProgramma(argcQt, argv, [salvataggi] { return Giornata(salvataggi); });
}
