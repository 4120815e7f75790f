// SPDX-License-Identifier: GPL-3.0-or-later

// The preview's choices kept between runs: the layout, the side and the number of sheets come
// back in the next preview and are on disk for the next run; a spoilt settings file gives the
// first start's preview and is left as it was; an edited sheet opens at «come la stampa»
// without forgetting the teacher's layout; a layout the kind cannot take falls back silently
// and stays kept for the kinds that can.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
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
};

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
    // A file that cannot be read whole is not written over; one of mere wrong values is.
    ASSERT_TRUE(Premi("OpzioneStampa"));
    const QByteArray dopo = Letto(FileDelleScelte());
    if (GetParam().leggibile) {
        EXPECT_TRUE(dopo.contains("impaginazione=stampa")) << dopo.toStdString();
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
