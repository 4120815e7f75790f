// SPDX-License-Identifier: GPL-3.0-or-later

// "Salva scheda…" and "Apri scheda…" of the preview: the set on show kept with its seeds, its
// layout and the teacher's edits, and opened again over a new worksheet window with other
// choices, giving the same PDF files (text and pages); a kept set of another area opens in
// that area's window with its preview; a bad file is told and changes nothing. A set kept
// with page choices away from their defaults opens with them, here and in a new run.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <algorithm>
#include <tuple>

#include "desktop/preview/insieme_schede.h"
#include "desktop/window/scelta_file_scheda.h"
#include "engine/core/file_scheda.h"
#include "engine/core/nomi_pdf.h"
#include "engine/core/serie_di_schede.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "tests/preview/banco_anteprima.h"
#include "tests/support/leggi_pdf.h"
#include "tests/support/sorgente_scriptata.h"

namespace schede::test {
namespace {

// The files the dialogs would give.
class SceltaFinta final : public SceltaFileScheda {
  public:
    SceltaFinta() { ImpostaSceltaFileScheda(this); }
    ~SceltaFinta() override { ImpostaSceltaFileScheda(nullptr); }
    QString DaSalvare(QWidget*) override { return daSalvare; }
    QString DaAprire(QWidget*) override { return daAprire; }
    QString daSalvare;
    QString daAprire;
};

TipiDellArea TipiDelCatalogo() {
    return [](std::string_view area) {
        const FinestraStampa* f = TrovaFinestra(area);
        return f ? f->Tipi() : 0;
    };
}

int Pagine(const std::string& testo) {
    return static_cast<int>(std::count(testo.begin(), testo.end(), '\f'));
}

class SchedeConservate : public BancoAnteprima {
  protected:
    bool Scelto(const char* nome) const {
        auto* opzione = In<QRadioButton>(nome);
        return opzione && opzione->isChecked();
    }
    QString Qui(const char* nome) const { return m_cartella.filePath(QString::fromUtf8(nome)); }
    // Both sides as "Salva PDF" writes them, read back.
    std::pair<std::string, std::string> Pdf(const std::string& nome) {
        SalvataggioFinto salva;
        salva.risposta = Qui(nome.c_str());
        EXPECT_TRUE(Premi("BottoneSalvaPdf"));
        return {
            TestoDelPdf(salva.risposta),
            TestoDelPdf(QString::fromStdString(NomeCorrezionePdf(salva.risposta.toStdString())))};
    }
    // The preview open now, once the queued openings are over.
    void Ritrova() {
        Smaltisci();
        m_anteprima = AnteprimaAperta();
        if (m_anteprima) m_finestra = qobject_cast<FormStampa*>(m_anteprima->parentWidget());
    }

    // A choice from a list, as the teacher makes it: the arrow key down.
    void Giu(const char* elenco) {
        auto* scelta = In<QComboBox>(elenco);
        ASSERT_NE(scelta, nullptr) << elenco;
        QTest::keyClick(scelta, Qt::Key_Down);
        Smaltisci();
    }

    QTemporaryDir m_cartella;
    SceltaFinta m_scelta;
};

TEST_F(SchedeConservate, UnInsiemeSalvatoSiRiapreUgualeSopraUnaNuovaFinestra) {
    struct Caso {
        const char* nome;
        const char* menu;
        int tipo;
        const char* impaginazione;
        const char* lato;
        int schede;
        bool modificata;
    };
    const Caso casi[] = {
        {"addizioni_in_colonna", "FormMenuAddizioni", 1, "OpzioneColonna", "OpzioneCorrezioni", 3,
         false},
        {"numeri_in_tabella", "FormMenuNumeri", 2, "OpzioneTabella", "OpzioneSchede", 2, false},
        {"edited_as_printed", "FormMenuSottrazioni", 1, "OpzioneStampa", "OpzioneSchede", 2, true},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        DimenticaScelte();
        ApriFinestra(caso.menu, caso.tipo);
        ASSERT_TRUE(PremiIn(m_finestra, "OptionRighe1"));  // 5 rows
        if (caso.modificata) Modifica("___", "Bravissimo");
        ApriAnteprima();
        ASSERT_TRUE(Premi(caso.impaginazione));
        SchedeDiverse(caso.schede);
        const std::vector<Scheda> serie(m_anteprima->Schede().begin(), m_anteprima->Schede().end());
        const auto prima = Pdf(std::string(caso.nome) + "-prima.pdf");

        m_scelta.daSalvare = Qui(caso.nome);
        ASSERT_TRUE(Premi("BottoneSalvaScheda"));
        EXPECT_TRUE(m_messaggi.richieste.empty());
        const QString file = Qui(caso.nome) + ".scheda";
        EXPECT_TRUE(In<QLabel>("Esito")->text().contains(QDir::toNativeSeparators(file)));
        const LetturaScheda letta = ApriFileScheda(file.toStdString(), TipiDelCatalogo());
        ASSERT_TRUE(letta.scheda) << letta.errore;
        ASSERT_EQ(letta.scheda->semi.size(), static_cast<std::size_t>(caso.schede));
        EXPECT_EQ(letta.scheda->righe, 5);
        EXPECT_EQ(letta.scheda->testoModificato.has_value(), caso.modificata);
        // Every sheet is the one its seed makes.
        const FinestraStampa* area = TrovaFinestra(letta.scheda->area);
        ASSERT_NE(area, nullptr);
        const SerieDiSchede rifatta = SerieDaiSemi(
            area->generatori, {caso.tipo, 5, letta.scheda->colonne}, letta.scheda->semi);
        for (std::size_t k = 0; k < serie.size(); ++k) {
            EXPECT_EQ(rifatta.schede[k].scheda, serie[k].scheda) << "scheda " << k + 1;
            EXPECT_EQ(rifatta.schede[k].correzione, serie[k].correzione) << "scheda " << k + 1;
        }

        // Another window of another kind and size, other choices: "Apri scheda…" of its
        // preview gives the set back, at its layout, in that area's window.
        m_anteprima->close();
        delete m_finestra.data();
        Smaltisci();
        ApriFinestra("FormMenuDivisioni", 1);
        ASSERT_TRUE(PremiIn(m_finestra, "OptionRighe5"));
        ApriAnteprima();
        ASSERT_TRUE(Premi("OpzioneCorrezioni"));
        m_scelta.daAprire = file;
        ASSERT_TRUE(Premi("BottoneApriScheda"));
        Ritrova();
        ASSERT_NE(m_anteprima.data(), nullptr) << "l'anteprima non si è riaperta";
        EXPECT_TRUE(m_messaggi.richieste.empty());
        EXPECT_TRUE(Scelto(caso.impaginazione));
        EXPECT_EQ(In<QSpinBox>("SchedeDiverse")->value(), caso.schede);
        EXPECT_EQ(m_finestra->Stato().Tipo, caso.tipo);
        const auto dopo = Pdf(std::string(caso.nome) + "-dopo.pdf");
        EXPECT_EQ(dopo.first, prima.first);
        EXPECT_EQ(dopo.second, prima.second);
        EXPECT_EQ(Pagine(dopo.first), Pagine(prima.first));
        EXPECT_EQ(Pagine(dopo.second), Pagine(prima.second));
        EXPECT_EQ(dopo.first.find("Bravissimo") != std::string::npos, caso.modificata);
        m_anteprima->close();
        delete m_finestra.data();
        Smaltisci();
    }
}

TEST_F(SchedeConservate, LeScelteDellePagineTornanoConLInsiemeQuiEInUnNuovoAvvio) {
    struct Caso {
        const char* nome;
        const char* menu;
        int tipo;
        int schede;
        std::vector<const char*> premi;  ///< options and check boxes, in order
        std::vector<const char*> giu;    ///< lists, one step down each
        std::vector<const char*> righe;  ///< of the kept file
    };
    const Caso casi[] = {
        {"divisions_in_column",
         "FormMenuDivisioni",
         2,
         2,
         {"OpzioneColonna", "CasellaNomiColonne", "CasellaRigaRiporti", "CasellaPareggia",
          "OpzioneDivisioneBreve", "CorrezioniCompatte"},
         {"SceltaSegni", "SceltaQuadretti", "SceltaQuadretti"},
         {"\nimpaginazione = colonna\n", "\nsegni = sinistra\n", "\nquadretti = 10\n",
          "\nnomi-colonne = sì\n", "\nriga-riporti = no\n", "\npareggia = sì\n",
          "\ndivisione = breve\n", "\ncorrezioni = compatte\n"}},
        {"additions_tidy_and_legible",
         "FormMenuAddizioni",
         5,
         3,
         {"OpzioneTabella", "AltaLeggibilita", "CorrezioniCompatte"},
         {},
         {"\nimpaginazione = tabella\n", "\nleggibilita = alta\n", "\ncorrezioni = compatte\n"}},
        {"subtractions_as_printed",
         "FormMenuSottrazioni",
         2,
         2,
         {"OpzioneStampa", "CorrezioniCompatte"},
         {},
         {"\nimpaginazione = stampa\n", "\ncorrezioni = compatte\n"}},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        DimenticaScelte();
        ApriFinestra(caso.menu, caso.tipo);
        ApriAnteprima();
        for (const char* nome : caso.premi) ASSERT_TRUE(Premi(nome)) << nome;
        for (const char* nome : caso.giu) Giu(nome);
        SchedeDiverse(caso.schede);
        const auto prima = Pdf(std::string(caso.nome) + "-prima.pdf");
        m_scelta.daSalvare = Qui(caso.nome);
        ASSERT_TRUE(Premi("BottoneSalvaScheda"));
        const QString file = Qui(caso.nome) + ".scheda";
        const QByteArray scritto = ContenutoDi(file);
        for (const char* riga : caso.righe)
            EXPECT_NE(scritto.indexOf(riga), -1) << riga << "\n" << scritto.toStdString();

        // Here: a first start's choices, another window; the file gives them back, and they are
        // no click of the teacher's: nothing is kept.
        m_anteprima->close();
        delete m_finestra.data();
        Smaltisci();
        DimenticaScelte();
        ApriFinestra("FormMenuNumeri", 1);
        ApriAnteprima();
        m_scelta.daAprire = file;
        ASSERT_TRUE(Premi("BottoneApriScheda"));
        Ritrova();
        ASSERT_NE(m_anteprima.data(), nullptr) << "l'anteprima non si è riaperta";
        EXPECT_TRUE(m_messaggi.richieste.empty());
        EXPECT_TRUE(In<QCheckBox>("CorrezioniCompatte")->isChecked());
        const auto dopo = Pdf(std::string(caso.nome) + "-dopo.pdf");
        EXPECT_EQ(dopo.first, prima.first);
        EXPECT_EQ(dopo.second, prima.second);
        QFile scelte(FileDelleScelte());
        EXPECT_FALSE(scelte.open(QIODevice::ReadOnly) && scelte.readAll().contains("correzioni="));

        // A new run: schede-cli makes the same pages from the file.
        QProcess cli;
        cli.start(QStringLiteral(SCHEDE_CLI),
                  {"--apri", file, "--pdf", Qui((std::string(caso.nome) + "-cli.pdf").c_str())});
        ASSERT_TRUE(cli.waitForFinished(60000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        const QString base = Qui((std::string(caso.nome) + "-cli").c_str());
        const std::string scheda = TestoDelPdf(base + ".pdf");
        const std::string correzione = TestoDelPdf(base + "-correzione.pdf");
        EXPECT_EQ(scheda, prima.first);
        EXPECT_EQ(correzione, prima.second);
        EXPECT_EQ(Pagine(scheda), Pagine(prima.first));
        EXPECT_EQ(Pagine(correzione), Pagine(prima.second));
        EXPECT_GT(Pagine(prima.first), 0);
        m_anteprima->close();
        delete m_finestra.data();
        Smaltisci();
    }
}

TEST_F(SchedeConservate, UnFileGuastoSiDiceELAnteprimaRestaComEra) {
    const std::pair<const char*, QByteArray> guasti[] = {
        {"newer", "versione = 2\nfine\n"},
        {"cut", "versione = 1\narea = addizioni\ntipo = 1\nrig"},
        {"no_such_kind",
         "versione = 1\narea = numeri\ntipo = 40\nrighe = 5\ncolonne = 2\ncarattere = medio\n"
         "semi = 3\nfine\n"},
    };
    ApriFinestra("FormMenuAddizioni", 1);
    ApriAnteprima();
    SchedeDiverse(2);
    const std::vector<Scheda> prima(m_anteprima->Schede().begin(), m_anteprima->Schede().end());
    for (const auto& [nome, contenuto] : guasti) {
        SCOPED_TRACE(nome);
        m_messaggi.richieste.clear();
        const QString file = Qui(nome) + ".scheda";
        {
            QFile scritto(file);
            ASSERT_TRUE(scritto.open(QIODevice::WriteOnly));
            scritto.write(contenuto);
        }
        m_scelta.daAprire = file;
        ASSERT_TRUE(Premi("BottoneApriScheda"));
        Smaltisci();
        ASSERT_EQ(m_messaggi.richieste.size(), 1u);
        EXPECT_TRUE(m_messaggi.richieste.front().testo.startsWith(
            QStringLiteral("Non è possibile aprire la scheda ")));
        EXPECT_EQ(m_messaggi.richieste.front().padre, m_anteprima.data());
        ASSERT_EQ(AnteprimaAperta(), m_anteprima.data());
        ASSERT_EQ(m_anteprima->Schede().size(), 2u);
        EXPECT_EQ(m_anteprima->Schede()[1].scheda, prima[1].scheda);
        QFile letto(file);
        ASSERT_TRUE(letto.open(QIODevice::ReadOnly));
        EXPECT_EQ(letto.readAll(), contenuto);
    }
}

// The preview's set drawn 40 sheets at once (side by side) is the set drawn one sheet at a
// time: the same sheets and seeds, the source left where one by one leaves it; also for a
// source that cannot restart, which draws one sheet after the other.
struct InsiemeDiProva {
    const char* nome;
    const char* area;
    int tipo;
    Cambi cambi;
    bool riparte = true;  // a source that restarts each sheet from a seed of its own
};

class InsiemeInUnaVolta : public ::testing::TestWithParam<InsiemeDiProva> {};

TEST_P(InsiemeInUnaVolta, ComeUnaSchedaAllaVolta) {
    const InsiemeDiProva& c = GetParam();
    const auto finestra = std::find_if(FinestreStampa().begin(), FinestreStampa().end(),
                                       [&](const FinestraStampa& f) { return f.area == c.area; });
    ASSERT_NE(finestra, FinestreStampa().end());
    StatoCondiviso stato;
    stato.Tipo = static_cast<std::int16_t>(c.tipo);
    stato.Righe = 10;
    stato.Colonne = 4;
    constexpr int kSchede = 40;
    SorgentePseudoCasuale casoA(91), casoB(91);
    SorgenteContata contataA(91), contataB(91);
    SorgenteCasuale& a = c.riparte ? static_cast<SorgenteCasuale&>(casoA) : contataA;
    SorgenteCasuale& b = c.riparte ? static_cast<SorgenteCasuale&>(casoB) : contataB;
    InsiemeSchede tutte(finestra->generatori, stato, a, c.cambi);
    InsiemeSchede unaAllaVolta(finestra->generatori, stato, b, c.cambi);
    const std::span<const Scheda> insieme = tutte.Prime(kSchede);
    for (int k = 1; k <= kSchede; ++k) unaAllaVolta.Prime(k);
    const std::span<const Scheda> attese = unaAllaVolta.Prime(kSchede);
    ASSERT_EQ(insieme.size(), attese.size());
    for (std::size_t k = 0; k < insieme.size(); ++k) {
        EXPECT_EQ(insieme[k].scheda, attese[k].scheda) << "sheet " << k + 1;
        EXPECT_EQ(insieme[k].correzione, attese[k].correzione) << "sheet " << k + 1;
        EXPECT_EQ(insieme[k].esercizi, attese[k].esercizi) << "sheet " << k + 1;
    }
    EXPECT_EQ(tutte.Semi(kSchede), unaAllaVolta.Semi(kSchede));
    EXPECT_EQ(tutte.Semi(kSchede).has_value(), c.riparte);
    EXPECT_EQ(a.Estrai(), b.Estrai()) << "the source left elsewhere";
    // The next sheet after them, one more at a time on both.
    EXPECT_EQ(tutte.Prime(kSchede + 1).back().scheda,
              unaAllaVolta.Prime(kSchede + 1).back().scheda);
}

INSTANTIATE_TEST_SUITE_P(
    Tipi, InsiemeInUnaVolta,
    ::testing::Values(InsiemeDiProva{"addizioni3_con", "addizioni", 3, Cambi::Con},
                      InsiemeDiProva{"addizioni8_senza", "addizioni", 8, Cambi::Senza},
                      InsiemeDiProva{"sottrazioni5_qualsiasi", "sottrazioni", 5, Cambi::Qualsiasi},
                      InsiemeDiProva{"sottrazioni2_con", "sottrazioni", 2, Cambi::Con},
                      InsiemeDiProva{"moltiplicazioni3", "moltiplicazioni", 3, Cambi::Qualsiasi},
                      InsiemeDiProva{"divisioni4", "divisioni", 4, Cambi::Qualsiasi},
                      InsiemeDiProva{"numeri2", "numeri", 2, Cambi::Qualsiasi},
                      InsiemeDiProva{"senza_semi", "addizioni", 5, Cambi::Con, false}),
    [](const ::testing::TestParamInfo<InsiemeDiProva>& c) { return std::string(c.param.nome); });

// A command line's set, its sheets made ahead side by side: each sheet is its seed's, the
// first from the seed given, each next from the first seed after the last used whose sheet
// differs from every earlier one.
TEST(SerieDaSeme, OgniSchedaDalSuoSemeEDiversaDalleAltre) {
    for (const auto& [nome, tipo, cambi] :
         {std::tuple{"addizioni", 1, Cambi::Con}, std::tuple{"sottrazioni", 8, Cambi::Senza},
          std::tuple{"numeri", 1, Cambi::Qualsiasi}}) {
        const std::string_view area = nome;
        SCOPED_TRACE(std::string(nome) + std::to_string(tipo));
        const auto finestra = std::find_if(FinestreStampa().begin(), FinestreStampa().end(),
                                           [&](const FinestraStampa& f) { return f.area == area; });
        ASSERT_NE(finestra, FinestreStampa().end());
        const Richiesta richiesta{tipo, 3, 1, cambi};
        const SerieDiSchede serie = SerieDaSeme(finestra->generatori, richiesta, 500, 40);
        ASSERT_EQ(serie.schede.size(), 40u);
        ASSERT_EQ(serie.semi.size(), 40u);
        EXPECT_EQ(serie.semi.front(), 500u);
        for (std::size_t k = 0; k < serie.schede.size(); ++k) {
            EXPECT_EQ(serie.schede[k].scheda,
                      SchedaDelSeme(finestra->generatori, richiesta, serie.semi[k]).scheda);
            if (k == 0) continue;
            EXPECT_GT(serie.semi[k], serie.semi[k - 1]);
            // Every seed skipped gave a sheet already in the set.
            for (std::uint64_t s = serie.semi[k - 1] + 1; s < serie.semi[k]; ++s) {
                const std::string saltata =
                    SchedaDelSeme(finestra->generatori, richiesta, s).scheda;
                EXPECT_TRUE(std::any_of(serie.schede.begin(),
                                        serie.schede.begin() + static_cast<std::ptrdiff_t>(k),
                                        [&](const Scheda& x) { return x.scheda == saltata; }))
                    << "seed " << s << " skipped";
            }
            for (std::size_t j = 0; j < k; ++j)
                EXPECT_NE(serie.schede[j].scheda, serie.schede[k].scheda) << j << " and " << k;
        }
    }
}

}  // namespace
}  // namespace schede::test
