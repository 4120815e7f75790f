// SPDX-License-Identifier: GPL-3.0-or-later

// The preview's choices kept between runs: the layout, the side and the number of sheets come
// back in the next preview and are on disk for the next run; a spoilt settings file gives the
// first start's preview and is left as it was; an edited sheet opens at «come la stampa»
// without forgetting the teacher's layout; a layout the kind cannot take falls back silently
// and stays kept for the kinds that can. Every page choice and each area's carrying come back
// too, in a new process.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QSpinBox>

#include "tests/preview/banco_anteprima.h"

namespace schede::test {
namespace {

QByteArray Letto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ScelteAnteprima : public BancoAnteprima {
  protected:
    bool Scelto(const char* nome) const {
        auto* opzione = In<QRadioButton>(nome);
        return opzione && opzione->isChecked();
    }
    int Quante() const { return In<QSpinBox>("SchedeDiverse")->value(); }
    // The preview closed, and another opened from a new worksheet window of `menu`.
    void Riapri(const char* menu, int tipo) {
        m_anteprima->close();
        delete m_finestra.data();
        Smaltisci();
        ApriFinestra(menu, tipo);
        ApriAnteprima();
    }
    // A choice from a list, as the teacher makes it: the arrow key down.
    void Giu(const char* elenco) {
        auto* scelta = In<QComboBox>(elenco);
        ASSERT_NE(scelta, nullptr) << elenco;
        ASSERT_TRUE(scelta->isEnabled()) << elenco;
        QTest::keyClick(scelta, Qt::Key_Down);
        Smaltisci();
    }
    bool Spuntata(const char* nome) const {
        auto* casella = In<QCheckBox>(nome);
        return casella && casella->isChecked();
    }
    // The preview of a new run of the program, opened over the worksheet window of `area`'s
    // kind `tipo`: its choices, one a line (anteprima_riaperta.cpp).
    static QStringList NuovoAvvio(const char* area, int tipo) {
        QProcess avvio;
        avvio.start(QStringLiteral(ANTEPRIMA_RIAPERTA),
                    {QString::fromUtf8(area), QString::number(tipo)});
        EXPECT_TRUE(avvio.waitForFinished(60000));
        EXPECT_EQ(avvio.exitCode(), 0) << avvio.readAllStandardError().toStdString();
        return QString::fromUtf8(avvio.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }
};

// The choices of a first start, as anteprima_riaperta prints them.
const QStringList kPredefinite{"CasellaNomiColonne=no", "CasellaRigaRiporti=sì",
                               "CasellaPareggia=no",    "CorrezioniCompatte=no",
                               "AltaLeggibilita=no",    "SceltaSegni=a destra",
                               "SceltaQuadretti=5 mm",  "OpzioneDivisioneEstesa"};

TEST_F(ScelteAnteprima, OgniSceltaTornaNellAnteprimaDopoESulDiscoPerIlProssimoAvvio) {
    ApriFinestra("FormMenuAddizioni", 1);
    ApriAnteprima();
    // A first start: the preview as it always opened.
    EXPECT_TRUE(Scelto("OpzioneTabella"));
    EXPECT_TRUE(Scelto("OpzioneSchede"));
    EXPECT_EQ(Quante(), 1);

    ASSERT_TRUE(Premi("OpzioneColonna"));
    ASSERT_TRUE(Premi("OpzioneCorrezioni"));
    SchedeDiverse(3);
    const QByteArray scritto = Letto(FileDelleScelte());
    for (const char* riga : {"impaginazione=colonna", "mostra=correzioni", "schede=3"}) {
        EXPECT_TRUE(scritto.contains(riga)) << riga << "\n" << scritto.toStdString();
    }

    Riapri("FormMenuSottrazioni", 1);
    EXPECT_TRUE(Scelto("OpzioneColonna"));
    EXPECT_TRUE(Scelto("OpzioneCorrezioni"));
    EXPECT_EQ(Quante(), 3);
    EXPECT_EQ(m_anteprima->Schede().size(), 3u);
}

TEST_F(ScelteAnteprima, OgniSceltaDellePagineTornaInUnNuovoAvvio) {
    // A first start's new run: every choice at its default.
    const QStringList primo = NuovoAvvio("divisioni", 2);
    for (const QString& scelta : kPredefinite)
        EXPECT_TRUE(primo.contains(scelta)) << scelta.toStdString();

    ApriFinestra("FormMenuDivisioni", 2);
    ApriAnteprima();
    ASSERT_TRUE(Premi("OpzioneTabella"));
    ASSERT_TRUE(Premi("CorrezioniCompatte"));
    ASSERT_TRUE(Premi("OpzioneColonna"));
    Giu("SceltaSegni");
    Giu("SceltaQuadretti");
    Giu("SceltaQuadretti");
    // The squares first: high legibility greys their choice out.
    ASSERT_TRUE(Premi("AltaLeggibilita"));
    for (const char* casella : {"CasellaNomiColonne", "CasellaRigaRiporti", "CasellaPareggia"})
        ASSERT_TRUE(Premi(casella)) << casella;
    ASSERT_TRUE(Premi("OpzioneDivisioneBreve"));
    const QByteArray scritto = Letto(FileDelleScelte());
    for (const char* riga :
         {"segni=sinistra", "quadretti=10", "nomi-colonne=", "riga-riporti=no",
          "pareggia=", "divisione=breve", "correzioni=compatte", "leggibilita=alta"}) {
        EXPECT_TRUE(scritto.contains(riga)) << riga << "\n" << scritto.toStdString();
    }
    // Carrying, in an area that offers it.
    Riapri("FormMenuAddizioni", 1);
    ASSERT_TRUE(Premi("OpzioneCambiSenza"));
    m_anteprima->close();
    delete m_finestra.data();
    Smaltisci();

    const QStringList scelte{
        "OpzioneColonna",         "CasellaNomiColonne=sì", "CasellaRigaRiporti=no",
        "CasellaPareggia=sì",     "CorrezioniCompatte=sì", "AltaLeggibilita=sì",
        "SceltaSegni=a sinistra", "SceltaQuadretti=10 mm", "OpzioneDivisioneBreve"};
    struct Caso {
        const char* area;
        int tipo;
        const char* cambi;  ///< the carrying option checked; none where not offered
    };
    for (const Caso& caso :
         {Caso{"divisioni", 2, nullptr}, Caso{"addizioni", 1, "OpzioneCambiSenza"},
          Caso{"sottrazioni", 1, "OpzioneCambiQualsiasi"}}) {
        SCOPED_TRACE(std::string(caso.area) + " " + std::to_string(caso.tipo));
        const QStringList aperte = NuovoAvvio(caso.area, caso.tipo);
        for (const QString& scelta : scelte)
            EXPECT_TRUE(aperte.contains(scelta)) << scelta.toStdString();
        if (caso.cambi) {
            EXPECT_TRUE(aperte.contains(QString::fromUtf8(caso.cambi))) << caso.cambi;
        }
    }
}

TEST_F(ScelteAnteprima, UnaSceltaCheIlTipoNonPrendeRestaTenutaPerQuelliCheLaPrendono) {
    ApriFinestra("FormMenuSottrazioni", 1);
    ApriAnteprima();
    ASSERT_TRUE(Premi("OpzioneCambiSenza"));
    const std::string senza = m_anteprima->Schede().front().scheda;
    EXPECT_NE(senza, m_finestra->Testi().scheda) << "a set drawn afresh";

    // A kind that always carries: "come capita", silently.
    Riapri("FormMenuSottrazioni", 10);
    EXPECT_TRUE(Scelto("OpzioneCambiQualsiasi"));
    EXPECT_TRUE(m_messaggi.richieste.empty());
    EXPECT_EQ(m_anteprima->Schede().front().scheda, m_finestra->Testi().scheda);
    // An edited sheet shows the teacher's edits, drawn as the window drew it.
    m_anteprima->close();
    delete m_finestra.data();
    Smaltisci();
    ApriFinestra("FormMenuSottrazioni", 1);
    Modifica("___", "Bravissimo");
    ApriAnteprima();
    EXPECT_TRUE(Scelto("OpzioneCambiQualsiasi"));

    Riapri("FormMenuSottrazioni", 1);
    EXPECT_TRUE(Scelto("OpzioneCambiSenza"));
    EXPECT_TRUE(Letto(FileDelleScelte()).contains("cambi-sottrazioni=senza"));
}

struct FileGuasto {
    const char* nome;
    QByteArray contenuto;
    bool leggibile;  ///< a settings file whose values are only wrong: the next choice replaces it
};

void PrintTo(const FileGuasto& caso, std::ostream* os) { *os << caso.nome; }

class ScelteGuaste : public ScelteAnteprima, public ::testing::WithParamInterface<FileGuasto> {};

TEST_P(ScelteGuaste, DannoLAnteprimaDelPrimoAvvioELasciano) {
    QFile::remove(FileDelleScelte());
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(FileDelleScelte()).absolutePath()));
        QFile file(FileDelleScelte());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << FileDelleScelte().toStdString();
        file.write(GetParam().contenuto);
    }
    ApriFinestra("FormMenuAddizioni", 1);
    ApriAnteprima();
    EXPECT_TRUE(Scelto("OpzioneTabella"));
    EXPECT_TRUE(Scelto("OpzioneSchede"));
    EXPECT_EQ(Quante(), 1);
    EXPECT_EQ(m_anteprima->Schede().size(), 1u);
    EXPECT_TRUE(Scelto("OpzioneCambiQualsiasi"));
    EXPECT_TRUE(Scelto("OpzioneDivisioneEstesa"));
    EXPECT_EQ(In<QComboBox>("SceltaSegni")->currentText(), QStringLiteral("a destra"));
    EXPECT_EQ(In<QComboBox>("SceltaQuadretti")->currentText(), QStringLiteral("5 mm"));
    for (const char* casella :
         {"CasellaNomiColonne", "CasellaPareggia", "CorrezioniCompatte", "AltaLeggibilita"}) {
        EXPECT_FALSE(Spuntata(casella)) << casella;
    }
    EXPECT_TRUE(Spuntata("CasellaRigaRiporti"));
    // A file that cannot be read whole is not written over; one of mere wrong values is.
    ASSERT_TRUE(Premi("OpzioneStampa"));
    ASSERT_TRUE(Premi("CorrezioniCompatte"));
    const QByteArray dopo = Letto(FileDelleScelte());
    if (GetParam().leggibile) {
        EXPECT_TRUE(dopo.contains("impaginazione=stampa")) << dopo.toStdString();
        EXPECT_TRUE(dopo.contains("correzioni=compatte")) << dopo.toStdString();
    } else {
        EXPECT_EQ(dopo, GetParam().contenuto);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casi, ScelteGuaste,
    ::testing::Values(
        FileGuasto{"wrong_values", "[anteprima]\nimpaginazione=a caso\nmostra=tutto\nschede=41\n",
                   true},
        FileGuasto{"negative_and_words", "[anteprima]\nimpaginazione=7\nmostra=0\nschede=-3\n",
                   true},
        FileGuasto{"page_choices_not_on_offer",
                   "[anteprima]\nsegni=sopra\nquadretti=7\nnomi-colonne=forse\nriga-riporti=1\n"
                   "pareggia=\ndivisione=lunga\ncorrezioni=3\nleggibilita=massima\n"
                   "cambi-addizioni=sempre\n",
                   true},
        FileGuasto{"page_choices_miswritten",
                   "[anteprima]\nsegni=Sinistra\nquadretti=5 mm\ncambi-addizioni=Con\n"
                   "cambi-sottrazioni=senza\n",
                   true},
        FileGuasto{"binary", QByteArray("\x00\xff\xfe[anteprima]\x01\x02", 16), false},
        FileGuasto{"not_utf8", "[anteprima]\nimpaginazione=\xe8\xe9\n", false},
        FileGuasto{"a_line_without_equals", "[anteprima]\nimpaginazione colonna\n", false}),
    [](const auto& caso) { return std::string(caso.param.nome); });

TEST_F(ScelteAnteprima, UnaSchedaModificataSiApreComeLaStampaSenzaDimenticareLaScelta) {
    ApriFinestra("FormMenuAddizioni", 1);
    ApriAnteprima();
    ASSERT_TRUE(Premi("OpzioneColonna"));
    m_anteprima->close();
    Smaltisci();

    Modifica("___", "Bravissimo");
    ApriAnteprima();
    EXPECT_TRUE(Scelto("OpzioneStampa"));
    // The note says what shows the sheet unedited.
    const QString nota = In<QLabel>("AvvisoModifiche")->toolTip();
    for (const char* parte :
         {"correzione", "«in tabella»", "«in colonna»", "prima delle modifiche"}) {
        EXPECT_TRUE(nota.contains(QString::fromUtf8(parte))) << parte;
    }
    ASSERT_TRUE(Premi("OpzioneCorrezioni"));  // another choice is kept, the layout stays

    Riapri("FormMenuAddizioni", 1);
    EXPECT_TRUE(Scelto("OpzioneColonna"));
    EXPECT_TRUE(Scelto("OpzioneCorrezioni"));
}

TEST_F(ScelteAnteprima, UnaImpaginazioneCheIlTipoNonPrendeTornaAllaPrimaERestaTenuta) {
    ApriFinestra("FormMenuAddizioni", 1);
    ApriAnteprima();
    ASSERT_TRUE(Premi("OpzioneColonna"));

    Riapri("FormMenuNumeri", 1);
    ASSERT_FALSE(In<QRadioButton>("OpzioneColonna")->isEnabled()) << "numeri in colonna";
    EXPECT_TRUE(Scelto("OpzioneTabella"));
    EXPECT_TRUE(m_messaggi.richieste.empty());  // silently

    Riapri("FormMenuAddizioni", 1);
    EXPECT_TRUE(Scelto("OpzioneColonna"));
}

}  // namespace
}  // namespace schede::test
