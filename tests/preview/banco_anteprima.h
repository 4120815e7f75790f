// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the preview tests share: a worksheet window opened as the program opens it (through
// the shell, with a seeded random source), its preview opened with its "Anteprima" button,
// the controls found by objectName, and a save dialog and a print dialog that answer from a
// script.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QSpinBox>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/preview/form_anteprima.h"
#include "desktop/preview/scelta_stampante.h"
#include "desktop/printing/salva_pdf.h"
#include "desktop/shell/modulo1.h"
#include "desktop/shell/schermi.h"
#include "desktop/window/casella_testo.h"
#include "desktop/window/form_stampa.h"
#include "engine/core/scrivi_esercizio.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "tests/support/messaggi_finti.h"
#include "tests/support/scelte_di_prova.h"
#include "tests/support/supporto_stampa.h"

namespace schede::test {

/// The print dialog, answered from a script.
class StampanteFinta final : public SceltaStampante {
  public:
    StampanteFinta() { ImpostaSceltaStampante(this); }
    ~StampanteFinta() override { ImpostaSceltaStampante(nullptr); }
    std::optional<StampanteScelta> Scegli(QWidget* padre, const QString& titolo) override {
        padri.push_back(padre);
        titoli.push_back(titolo);
        return risposta;
    }
    std::optional<StampanteScelta> risposta;
    std::vector<QWidget*> padri;
    std::vector<QString> titoli;
};

/// The save dialog, answered from a script.
class SalvataggioFinto final : public SceltaFilePdf {
  public:
    SalvataggioFinto() { ImpostaSceltaFilePdf(this); }
    ~SalvataggioFinto() override { ImpostaSceltaFilePdf(nullptr); }
    QString NomeScheda(QWidget* padre) override {
        padri.push_back(padre);
        return risposta;
    }
    QString risposta;
    std::vector<QWidget*> padri;
};

/// The words of a text, split at spaces, tabs and line ends.
inline std::vector<std::string> Parole(const std::string& testo) {
    std::vector<std::string> parole;
    std::istringstream flusso(testo);
    for (std::string parola; flusso >> parola;) parole.push_back(parola);
    return parole;
}

/// Whether the words of `frase` stand one after the other among `parole`.
inline bool HaLeParole(const std::vector<std::string>& parole, const std::string& frase) {
    const std::vector<std::string> cercate = Parole(frase);
    return !cercate.empty() && std::search(parole.begin(), parole.end(), cercate.begin(),
                                           cercate.end()) != parole.end();
}

/// The words of each page of a PDF.
inline std::vector<std::vector<std::string>> ParolePerPagina(const QByteArray& pdf) {
    std::vector<std::vector<std::string>> pagine;
    for (const auto& righe : PagineDi(pdf)) {
        std::string testo;
        for (const RigaStampata& riga : righe) testo += riga.testo + "\n";
        pagine.push_back(Parole(testo));
    }
    return pagine;
}

/// A text's words as the typeset pages write them: the minus sign, alone or before a number,
/// is the real one (U+2212), and so is the times sign (U+00D7).
inline std::string Stampato(const std::string& testo) {
    static const std::regex meno(R"((^| )-(\d| |$))");
    static const std::regex per(R"((^| )x( |$))");
    // Twice: "- -1" has two signs sharing a space.
    const std::string conMeno =
        std::regex_replace(std::regex_replace(testo, meno, "$1\u2212$2"), meno, "$1\u2212$2");
    return std::regex_replace(conMeno, per, "$1\u00d7$2");
}

/// Empty when every exercise of `scheda` is on `parole` (of a page "in tabella") in its
/// worksheet form (the fixed text) or, for a correction, with its answers; otherwise the first
/// one missing.
inline std::string EserciziMancanti(const std::vector<std::string>& parole, const Scheda& scheda,
                                    bool correzione) {
    for (const Esercizio& e : scheda.esercizi) {
        for (const Parte& parte : Parti(e)) {
            if (parte.daRiempire && !correzione) continue;
            if (!HaLeParole(parole, Stampato(parte.testo)))
                return parte.testo + " (" + schede::TestoScheda(e) + ")";
        }
    }
    return {};
}

class BancoAnteprima : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ApplicazioneQt(); }

    void SetUp() override {
        // Every test opens its windows as at a first start: no choice kept by an earlier one.
        DimenticaScelte();
        ImpostaCaso(&m_caso);
        ImpostaMessaggi(&m_messaggi);
    }

    void TearDown() override {
        if (HasFailure()) std::cout << "seme delle schede: " << m_seme << "\n";
        delete m_finestra.data();
        Smaltisci();
        ImpostaCaso(nullptr);
        ImpostaMessaggi(nullptr);
    }

    static void Smaltisci() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The worksheet window of kind `tipo` that the area menu `menu` opens.
    void ApriFinestra(const char* menu, int tipo) {
        const FinestraStampa* area = nullptr;
        for (const FinestraStampa& f : FinestreStampa()) {
            if (f.menu.nome == menu) area = &f;
        }
        ASSERT_NE(area, nullptr) << menu;
        Modulo1().Tipo = static_cast<std::int16_t>(tipo);
        m_finestra = CreaFinestraStampa(*area);
        FormStampa* finestra = m_finestra.data();
        ASSERT_NE(finestra, nullptr);
        finestra->Mostra();
        Smaltisci();
        finestra = m_finestra.data();
        ASSERT_NE(finestra, nullptr) << "la finestra si è chiusa da sola";
        ASSERT_FALSE(finestra->Testi().esercizi.empty()) << "la finestra non ha fatto la scheda";
    }

    // Its preview, opened with its "Anteprima" button.
    void ApriAnteprima() {
        ASSERT_TRUE(PremiIn(m_finestra, "BottoneAnteprima"));
        FormAnteprima* anteprima = AnteprimaAperta();
        m_anteprima = anteprima;
        ASSERT_NE(anteprima, nullptr) << "l'anteprima non si è aperta";
        ASSERT_TRUE(anteprima->isVisible());
    }

    static FormAnteprima* AnteprimaAperta() {
        for (QWidget* finestra : QApplication::topLevelWidgets()) {
            if (auto* anteprima = qobject_cast<FormAnteprima*>(finestra);
                anteprima && anteprima->isVisible()) {
                return anteprima;
            }
        }
        return nullptr;
    }

    // A click on the button named `nome`, near its left edge where an option has its circle.
    static bool PremiIn(QWidget* dove, const char* nome) {
        auto* bottone = dove ? dove->findChild<QAbstractButton*>(nome) : nullptr;
        if (!bottone || !bottone->isVisible() || !bottone->isEnabled()) return false;
        QTest::mouseClick(bottone, Qt::LeftButton, {},
                          QPoint(qMin(10, bottone->width() / 2), bottone->height() / 2));
        Smaltisci();
        return true;
    }
    bool Premi(const char* nome) { return PremiIn(m_anteprima, nome); }

    template <class T>
    T* In(const char* nome) const {
        return m_anteprima ? m_anteprima->findChild<T*>(nome) : nullptr;
    }

    void SchedeDiverse(int quante) {
        auto* spin = In<QSpinBox>("SchedeDiverse");
        ASSERT_NE(spin, nullptr);
        spin->setValue(quante);
        Smaltisci();
    }

    // The teacher types `scritto` over the first `cosa` of the worksheet.
    void Modifica(const QString& cosa, const QString& scritto) {
        auto* txtCD = m_finestra->findChild<CasellaTesto*>("txtCD");
        ASSERT_NE(txtCD, nullptr);
        const QTextCursor trovato = txtCD->document()->find(cosa);
        ASSERT_FALSE(trovato.isNull()) << cosa.toStdString();
        txtCD->setTextCursor(trovato);
        QTest::keyClicks(txtCD, scritto);
    }

    std::uint64_t m_seme = SemeDallOrologio();
    SorgentePseudoCasuale m_caso{m_seme};
    QPointer<FormStampa> m_finestra;
    QPointer<FormAnteprima> m_anteprima;
    MessaggiFinti m_messaggi;
};

}  // namespace schede::test
