// SPDX-License-Identifier: GPL-3.0-or-later

// The choices for a class's sheets in the worksheet window and in the preview: carrying,
// offered where the kind allows it, disabled where it cannot be met, and reaching every sheet.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

#include "desktop/preview/vista_pagine.h"
#include "engine/core/cambi.h"
#include "tests/preview/banco_anteprima.h"

namespace schede::test {
namespace {

class SceltePerLaClasse : public BancoAnteprima {
  protected:
    QRadioButton* NellaFinestra(const char* nome) const {
        return m_finestra->findChild<QRadioButton*>(nome);
    }
};

bool TutteRispettano(std::span<const Scheda> schede, Cambi cambi) {
    for (const Scheda& scheda : schede) {
        for (const Esercizio& e : scheda.esercizi) {
            if (!Rispetta(e, cambi)) return false;
        }
    }
    return !schede.empty();
}

// The window's frame: which kinds show it, which of its options can be chosen.
TEST_F(SceltePerLaClasse, LaCorniceCambiSoloDoveIlTipoLaOffre) {
    const struct {
        const char* menu;
        int tipo;
        bool cornice, senza, con;
    } casi[] = {
        {"FormMenuAddizioni", 5, true, true, true},
        {"FormMenuSottrazioni", 6, true, true, true},
        {"FormMenuSottrazioni", 9, true, false, true},
        {"FormMenuMoltiplicazioni", 2, false, false, false},
        {"FormMenuNumeri", 1, false, false, false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(c.menu) + " " + std::to_string(c.tipo));
        ApriFinestra(c.menu, c.tipo);
        auto* cornice = m_finestra->findChild<QGroupBox*>("FrameCambi");
        ASSERT_EQ(cornice != nullptr, c.cornice);
        if (cornice) {
            EXPECT_TRUE(cornice->isVisible());
            EXPECT_EQ(cornice->accessibleName(), QStringLiteral("Cambi"));
            // Beside the other choices, clear of them.
            const auto* righe = m_finestra->findChild<QGroupBox*>("Frame1");
            EXPECT_FALSE(cornice->geometry().intersects(righe->geometry()));
            EXPECT_EQ(cornice->geometry().top(), righe->geometry().top());
            EXPECT_TRUE(NellaFinestra("OptionCambi0")->isChecked());
            EXPECT_TRUE(NellaFinestra("OptionCambi0")->isEnabled());
            EXPECT_EQ(NellaFinestra("OptionCambi1")->isEnabled(), c.senza);
            EXPECT_EQ(NellaFinestra("OptionCambi2")->isEnabled(), c.con);
            for (const char* nome : {"OptionCambi0", "OptionCambi1", "OptionCambi2"})
                EXPECT_FALSE(NellaFinestra(nome)->accessibleName().isEmpty()) << nome;
        }
        delete m_finestra.data();
        Smaltisci();
    }
}

// "senza" makes a new sheet at once; the preview opens on it, its choice shown, and draws the
// rest of the set with it; another choice in the preview draws a whole set of its own, and
// going back shows the window's sheet first again.
TEST_F(SceltePerLaClasse, LaSceltaDellaFinestraArrivaAllAnteprimaEQuellaDellAnteprimaATutte) {
    ApriFinestra("FormMenuAddizioni", 5);
    const Scheda prima = m_finestra->Testi();
    ASSERT_TRUE(PremiIn(m_finestra, "OptionCambi1"));
    const Scheda senza = m_finestra->Testi();
    EXPECT_NE(senza.scheda, prima.scheda);
    EXPECT_TRUE(TutteRispettano(std::span(&senza, 1), Cambi::Senza));
    EXPECT_EQ(m_finestra->CambiScelti(), Cambi::Senza);

    ApriAnteprima();
    auto* opzioneSenza = In<QRadioButton>("OpzioneCambiSenza");
    ASSERT_NE(opzioneSenza, nullptr);
    EXPECT_TRUE(opzioneSenza->isChecked());
    EXPECT_FALSE(In<QGroupBox>("CorniceCambi")->accessibleName().isEmpty());
    SchedeDiverse(4);
    ASSERT_EQ(m_anteprima->Schede().size(), 4u);
    EXPECT_EQ(m_anteprima->Schede()[0].scheda, senza.scheda);
    EXPECT_TRUE(TutteRispettano(m_anteprima->Schede(), Cambi::Senza));

    ASSERT_TRUE(Premi("OpzioneCambiCon"));
    ASSERT_EQ(m_anteprima->Schede().size(), 4u);
    EXPECT_TRUE(TutteRispettano(m_anteprima->Schede(), Cambi::Con));
    EXPECT_NE(m_anteprima->Schede()[0].scheda, senza.scheda);

    ASSERT_TRUE(Premi("OpzioneCambiSenza"));
    EXPECT_EQ(m_anteprima->Schede()[0].scheda, senza.scheda);
    EXPECT_EQ(m_finestra->Testi().scheda, senza.scheda) << "the window's sheet stays";
}

// Where the kind always carries, the preview offers "senza" disabled.
TEST_F(SceltePerLaClasse, NellAnteprimaSenzaSpentoDoveIlTipoHaSempreIlCambio) {
    ApriFinestra("FormMenuSottrazioni", 10);
    ApriAnteprima();
    ASSERT_NE(In<QRadioButton>("OpzioneCambiSenza"), nullptr);
    EXPECT_FALSE(In<QRadioButton>("OpzioneCambiSenza")->isEnabled());
    EXPECT_TRUE(In<QRadioButton>("OpzioneCambiCon")->isEnabled());
    EXPECT_TRUE(In<QRadioButton>("OpzioneCambiQualsiasi")->isChecked());
}

TEST_F(SceltePerLaClasse, NellAnteprimaNessunaCorniceCambiPerLeMoltiplicazioni) {
    ApriFinestra("FormMenuMoltiplicazioni", 2);
    ApriAnteprima();
    EXPECT_EQ(In<QGroupBox>("CorniceCambi"), nullptr);
}

// The preview says how many exercises a row holds when fewer than chosen, at once for each
// layout, and how many pages each sheet takes.
TEST_F(SceltePerLaClasse, LAnteprimaDiceQuantiEserciziEntranoEQuantePaginePerScheda) {
    ApriFinestra("FormMenuAddizioni", 8);
    ASSERT_TRUE(PremiIn(m_finestra, "OptionRighe5"));      // 25 rows
    ASSERT_TRUE(PremiIn(m_finestra, "OptionColonne5"));    // 6 per row
    ASSERT_TRUE(PremiIn(m_finestra, "OptionCarattere2"));  // grande
    ApriAnteprima();
    auto* perRiga = In<QLabel>("AvvisoPerRiga");
    auto* perScheda = In<QLabel>("PaginePerScheda");
    ASSERT_NE(perRiga, nullptr);
    ASSERT_NE(perScheda, nullptr);
    const auto numero = [](const QLabel* etichetta) {
        static const QRegularExpression cifre(QStringLiteral("(\\d+)"));
        const auto trovato = cifre.match(etichetta->text());
        return trovato.hasMatch() ? trovato.captured(1).toInt() : 1;
    };
    const auto pagine = [this] { return In<VistaPagine>("Pagine")->Quante(); };

    ASSERT_TRUE(Premi("OpzioneColonna"));
    EXPECT_TRUE(perRiga->isVisible());
    EXPECT_TRUE(
        perRiga->text().startsWith(QStringLiteral("In colonna, a questa grandezza, entrano ")))
        << perRiga->text().toStdString();
    EXPECT_GT(numero(perRiga), 0);
    EXPECT_LT(numero(perRiga), 6);
    EXPECT_EQ(perRiga->accessibleName(), perRiga->text());
    EXPECT_GT(pagine(), 1);
    EXPECT_EQ(numero(perScheda), pagine()) << perScheda->text().toStdString();
    SchedeDiverse(2);
    EXPECT_GE(2 * numero(perScheda), pagine()) << perScheda->text().toStdString();
    EXPECT_LT(numero(perScheda), pagine());

    // Two a row fit every layout: no notice.
    SchedeDiverse(1);
    ASSERT_TRUE(PremiIn(m_finestra, "OptionColonne1"));
    delete m_anteprima.data();
    Smaltisci();
    ApriAnteprima();
    perRiga = In<QLabel>("AvvisoPerRiga");
    ASSERT_TRUE(Premi("OpzioneTabella"));
    EXPECT_FALSE(perRiga->isVisible()) << perRiga->text().toStdString();
    ASSERT_TRUE(Premi("OpzioneColonna"));
    EXPECT_FALSE(perRiga->isVisible()) << perRiga->text().toStdString();
}

// "Correzioni compatte" changes the corrections only: the whole set's key on fewer pages than
// a correction per sheet, the worksheets as they were.
TEST_F(SceltePerLaClasse, CorrezioniCompatteSoloPerLeCorrezioni) {
    ApriFinestra("FormMenuSottrazioni", 5);
    ASSERT_TRUE(PremiIn(m_finestra, "OptionRighe5"));    // 25 rows
    ASSERT_TRUE(PremiIn(m_finestra, "OptionColonne3"));  // 4 per row
    ApriAnteprima();
    auto* compatte = In<QCheckBox>("CorrezioniCompatte");
    ASSERT_NE(compatte, nullptr);
    EXPECT_FALSE(compatte->isChecked());
    EXPECT_EQ(compatte->accessibleName(), QStringLiteral("Correzioni compatte"));
    SchedeDiverse(6);
    const auto pagine = [this] { return In<VistaPagine>("Pagine")->Quante(); };
    const int fogli = pagine();
    ASSERT_TRUE(Premi("OpzioneCorrezioni"));
    const int correzioni = pagine();
    EXPECT_GE(correzioni, 6);
    compatte->setChecked(true);
    Smaltisci();
    EXPECT_LT(pagine(), correzioni);
    EXPECT_GE(pagine(), 1);
    EXPECT_TRUE(
        In<QLabel>("PaginePerScheda")->text().startsWith(QStringLiteral("Correzioni compatte")));
    ASSERT_TRUE(Premi("OpzioneSchede"));
    EXPECT_EQ(pagine(), fogli);
}

// "Alta leggibilità" in the preview: offered for the tidy layout, where it takes at most 3
// exercises a row and more pages, and for the column layout; off and disabled "come la stampa".
TEST_F(SceltePerLaClasse, AltaLeggibilitaSoloInTabella) {
    // A sheet whose rows hold more than 3 at the normal size: a few draws of this kind hold
    // only 3 even so, and would show no change.
    m_seme = 1;
    m_caso = SorgentePseudoCasuale{m_seme};
    ApriFinestra("FormMenuSottrazioni", 2);
    ASSERT_TRUE(PremiIn(m_finestra, "OptionRighe5"));    // 25 rows
    ASSERT_TRUE(PremiIn(m_finestra, "OptionColonne5"));  // 6 per row
    ApriAnteprima();
    auto* leggibile = In<QCheckBox>("AltaLeggibilita");
    ASSERT_NE(leggibile, nullptr);
    EXPECT_FALSE(leggibile->accessibleName().isEmpty());
    EXPECT_EQ(In<QLabel>("MancaAltaLeggibilita"), nullptr) << "the font is installed here";
    const auto pagine = [this] { return In<VistaPagine>("Pagine")->Quante(); };
    ASSERT_TRUE(Premi("OpzioneTabella"));
    auto* perRiga = In<QLabel>("AvvisoPerRiga");
    const auto quanti = [perRiga] {
        static const QRegularExpression cifre(QStringLiteral("entrano (\\d+)"));
        const auto trovato = cifre.match(perRiga->text());
        return perRiga->isVisible() && trovato.hasMatch() ? trovato.captured(1).toInt() : 6;
    };
    EXPECT_GT(quanti(), 3) << perRiga->text().toStdString();
    const int normali = pagine();
    EXPECT_TRUE(leggibile->isEnabled());
    leggibile->setChecked(true);
    Smaltisci();
    EXPECT_LE(quanti(), 3) << perRiga->text().toStdString();
    EXPECT_GE(pagine(), normali) << "larger and fewer a row: no fewer pages";
    ASSERT_TRUE(Premi("OpzioneColonna"));
    EXPECT_TRUE(leggibile->isEnabled());
    Smaltisci();
    const pagine::Pagine* inColonna = In<VistaPagine>("Pagine")->Mostrate();
    ASSERT_NE(inColonna, nullptr);
    EXPECT_EQ(inColonna->carattere, pagine::kAltaLeggibilita);
    auto* quadretti = In<QComboBox>("SceltaQuadretti");
    ASSERT_NE(quadretti, nullptr);
    EXPECT_FALSE(quadretti->isEnabled()) << "high legibility writes on 10 mm squares";
    leggibile->setChecked(false);
    Smaltisci();
    EXPECT_TRUE(quadretti->isEnabled());
    leggibile->setChecked(true);
    Smaltisci();
    ASSERT_TRUE(Premi("OpzioneStampa"));
    EXPECT_FALSE(leggibile->isEnabled());
}

}  // namespace
}  // namespace schede::test
