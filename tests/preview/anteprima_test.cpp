// SPDX-License-Identifier: GPL-3.0-or-later

// The preview window on its own (no printing): its controls and their first states, the
// layouts offered, the sets of sheets it draws and keeps, the line about the teacher's edits,
// "Salva PDF" of a set read back, and "Chiudi" leaving the worksheet window as it was.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <tuple>

#include "desktop/preview/vista_pagine.h"
#include "desktop/qt/messaggi.h"
#include "engine/core/spezza_righe.h"
#include "engine/drawing/pdf_stampa.h"
#include "engine/layout/impaginazioni.h"
#include "engine/layout/intestazione.h"
#include "tests/preview/banco_anteprima.h"

namespace schede::test {
namespace {

using ::testing::HasSubstr;

// Shorthands over the window the bench opens. The three helpers look a widget up by its object
// name and use it unchecked, so they hold only while a preview is open and the name exists in it.
class Anteprima : public BancoAnteprima {
  protected:
    int PagineMostrate() const { return In<VistaPagine>("Pagine")->Quante(); }
    QString Esito() const { return In<QLabel>("Esito")->text(); }
    bool Scelto(const char* nome) const { return In<QRadioButton>(nome)->isChecked(); }
};

// The two buttons are compared with each other and not with fixed numbers, so the look of the row
// can change as long as both change alike. The worksheet window is rebuilt for every area, since
// one window shows one area at a time.
TEST_F(Anteprima, IlBottoneStaAccantoASalvaPdfComeLui) {
    // In every worksheet window.
    for (const FinestraStampa& area : FinestreStampa()) {
        SCOPED_TRACE(area.menu.nome);
        // The previous area's window goes before the next is opened. Deleting a null pointer does
        // nothing, so a round that starts with no window needs no case of its own.
        delete m_finestra.data();
        Smaltisci();
        ApriFinestra(std::string(area.menu.nome).c_str(), 1);
        FormStampa* finestra = m_finestra.data();
        ASSERT_NE(finestra, nullptr);
        auto* anteprima = finestra->findChild<QAbstractButton*>("BottoneAnteprima");
        auto* salva = finestra->findChild<QAbstractButton*>("BottoneSalvaPdf");
        ASSERT_TRUE(anteprima && salva);
        EXPECT_EQ(anteprima->text(), QStringLiteral("Anteprima"));
        EXPECT_EQ(anteprima->accessibleName(), QStringLiteral("Anteprima"));
        EXPECT_EQ(anteprima->size(), salva->size());
        EXPECT_EQ(anteprima->font(), salva->font());
        EXPECT_EQ(anteprima->iconSize(), salva->iconSize());
        EXPECT_FALSE(anteprima->icon().isNull());
        // Same top edge, left edge beyond the right edge of "Salva PDF", and wholly inside the
        // window: together these say "next to it on the same row, and not cut off".
        EXPECT_EQ(anteprima->geometry().top(), salva->geometry().top());
        EXPECT_GT(anteprima->geometry().left(), salva->geometry().right());
        EXPECT_TRUE(finestra->rect().contains(anteprima->geometry()));
        // Direct children only, because geometry() is given in the parent's coordinates:
        // rectangles of deeper widgets could not be compared with the button's. Hidden widgets may
        // lie under it, as nobody sees the overlap.
        for (QWidget* altro :
             finestra->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (altro == anteprima || !altro->isVisible()) continue;
            EXPECT_FALSE(altro->geometry().intersects(anteprima->geometry()))
                << altro->objectName().toStdString();
        }
    }
}

// The window's nature comes first (own frame, child of the worksheet window, resizable), then the
// captions, then the state a first opening must show.
TEST_F(Anteprima, UnaFinestraDelDesktopSopraLaSchedaConISuoiComandi) {
    ApriFinestra("FormMenuAddizioni", 1);
    ApriAnteprima();
    FormAnteprima* anteprima = m_anteprima.data();
    ASSERT_NE(anteprima, nullptr);
    EXPECT_TRUE(anteprima->isWindow());
    EXPECT_EQ(anteprima->parentWidget(), m_finestra.data());
    EXPECT_FALSE(anteprima->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(anteprima->isFullScreen());
    EXPECT_FALSE(anteprima->windowTitle().isEmpty());
    // A window of fixed size has its minimum equal to its maximum, so a difference between the two
    // is enough to say it can be resized.
    EXPECT_NE(anteprima->minimumSize(), anteprima->maximumSize()) << "si ridimensiona";
    const FormStampa* finestra = m_finestra.data();
    EXPECT_TRUE(finestra != nullptr && finestra->isVisible()) << "la scheda resta sotto";

    // Every control answers to its caption.
    const std::pair<const char*, const char*> didascalie[] = {
        {"OpzioneTabella", "in tabella"},
        {"OpzioneColonna", "in colonna"},
        {"OpzioneStampa", "come la stampa"},
        {"OpzioneCifre", "in tabella delle cifre"},
        {"OpzioneSchede", "schede"},
        {"OpzioneCorrezioni", "correzioni"},
        {"BottoneStampaSchede", "Stampa schede"},
        {"BottoneStampaCorrezioni", "Stampa correzioni"},
        {"BottoneSalvaPdf", "Salva PDF"},
        {"BottoneChiudi", "Chiudi"},
        {"BottoneRiduci", "Riduci"},
        {"BottoneIngrandisci", "Ingrandisci"},
        {"BottoneAdattaLarghezza", "Adatta alla larghezza"},
        {"BottonePaginaIntera", "Pagina intera"},
    };
    // The accessible name is compared with the text on the button and not with a second copy of
    // the caption, so a caption changed here has to be changed in one place only.
    for (const auto& [nome, didascalia] : didascalie) {
        auto* bottone = In<QAbstractButton>(nome);
        ASSERT_NE(bottone, nullptr) << nome;
        EXPECT_TRUE(bottone->isVisible()) << nome;
        EXPECT_EQ(bottone->text(), QString::fromUtf8(didascalia)) << nome;
        EXPECT_EQ(bottone->accessibleName(), bottone->text()) << nome;
    }
    for (const auto& [nome, didascalia] : {std::pair{"CorniceImpaginazione", "Impaginazione"},
                                           std::pair{"CorniceMostra", "Mostra"}}) {
        auto* cornice = In<QGroupBox>(nome);
        ASSERT_NE(cornice, nullptr) << nome;
        EXPECT_EQ(cornice->title(), QString::fromUtf8(didascalia));
        EXPECT_EQ(cornice->accessibleName(), cornice->title());
    }
    // The bounds matter as much as the first value: 1 is the worksheet's own sheet alone, and 40
    // is the largest set, which a later test lays out in full.
    auto* quante = In<QSpinBox>("SchedeDiverse");
    ASSERT_NE(quante, nullptr);
    EXPECT_EQ(quante->accessibleName(), QStringLiteral("Schede diverse"));
    EXPECT_EQ(In<QLabel>("EtichettaSchedeDiverse")->text(), QStringLiteral("Schede diverse"));
    EXPECT_EQ(quante->minimum(), 1);
    EXPECT_EQ(quante->maximum(), 40);
    EXPECT_EQ(quante->value(), 1);
    EXPECT_TRUE(Scelto("OpzioneTabella"));
    EXPECT_TRUE(Scelto("OpzioneSchede"));
    // The notice about edits depends on the worksheet having been changed by hand. Nothing was
    // typed in this test, so it must be hidden here; the test on the teacher's edits covers the
    // opposite case.
    EXPECT_FALSE(In<QLabel>("AvvisoModifiche")->isVisible()) << "la scheda non è stata toccata";
    EXPECT_TRUE(Esito().isEmpty());
    EXPECT_EQ(PagineMostrate(), 1);

    // Every widget of the window has a name to be found by.
    for (QWidget* figlio : anteprima->findChildren<QWidget*>()) {
        // The search goes down to all depths and so also meets the inner parts Qt builds for its
        // own widgets, such as the line edit in a spin box. Only these four kinds are held to the
        // rule; a combo box or a plain container without a name passes unnoticed.
        if (qobject_cast<QAbstractButton*>(figlio) || qobject_cast<QLabel*>(figlio) ||
            qobject_cast<QGroupBox*>(figlio) || qobject_cast<QAbstractSpinBox*>(figlio)) {
            EXPECT_FALSE(figlio->objectName().isEmpty()) << figlio->metaObject()->className();
        }
    }
}

// One row of the tables below: a worksheet window, the kind of exercise in it, and whether the
// layout under test can be chosen there. Two suites share it, and each reads "offerta" for its own
// layout.
struct CasoColonna {
    const char* menu;
    int tipo;
    bool offerta;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the same namespace as
// CasoColonna. Without it a failing case would be printed as raw bytes.
void PrintTo(const CasoColonna& caso, std::ostream* os) { *os << caso.menu << " " << caso.tipo; }

// A class of its own, since the parameter belongs to the suite: the plain tests on Anteprima take
// none, and the other table of cases needs a second suite with the same parameter type.
class InColonna : public Anteprima, public ::testing::WithParamInterface<CasoColonna> {};

TEST_P(InColonna, SoloDoveGliEserciziSiScrivonoInColonna) {
    ApriFinestra(GetParam().menu, GetParam().tipo);
    ApriAnteprima();
    auto* colonna = In<QRadioButton>("OpzioneColonna");
    ASSERT_NE(colonna, nullptr);
    EXPECT_TRUE(colonna->isVisible());
    // Where the layout does not apply, the button is still visible but disabled, so the two are
    // checked apart. The rest of the test would have nothing to press there, hence the return.
    EXPECT_EQ(colonna->isEnabled(), GetParam().offerta);
    if (!GetParam().offerta) return;
    // Chosen, it lays the set out on squares: a page for each sheet at least.
    SchedeDiverse(2);
    ASSERT_TRUE(Premi("OpzioneColonna"));
    EXPECT_TRUE(Scelto("OpzioneColonna"));
    // At least two and not exactly two: exercises written on squares take more room, and one sheet
    // may run on to a further page.
    EXPECT_GE(PagineMostrate(), 2);
}

// The kind decides as well as the window: multiplications and divisions have no columns at kind 1
// but do at 2 and 5, while subtractions have them at 1 and 8 and lose them at 9 and 10.
const CasoColonna kColonne[] = {
    {"FormMenuAddizioni", 1, true},        {"FormMenuAddizioni", 8, true},
    {"FormMenuSottrazioni", 1, true},      {"FormMenuSottrazioni", 8, true},
    {"FormMenuSottrazioni", 9, false},     {"FormMenuSottrazioni", 10, false},
    {"FormMenuMoltiplicazioni", 1, false}, {"FormMenuDivisioni", 1, false},
    {"FormMenuNumeri", 1, false},          {"FormMenuMoltiplicazioni", 2, true},
    {"FormMenuMoltiplicazioni", 5, true},  {"FormMenuDivisioni", 2, true},
    {"FormMenuDivisioni", 5, true},
};

INSTANTIATE_TEST_SUITE_P(Finestre, InColonna, ::testing::ValuesIn(kColonne), [](const auto& caso) {
    // Skips the 8 letters of "FormMenu", so {"FormMenuAddizioni", 8} becomes "Addizioni_tipo8".
    // Every menu in the table must start with that prefix, and no pair of menu and kind may appear
    // twice, because GoogleTest wants names that are unique and made of letters, digits and
    // underscores.
    return std::string(caso.param.menu + 8) + "_tipo" + std::to_string(caso.param.tipo);
});

class InTabellaDelleCifre : public Anteprima, public ::testing::WithParamInterface<CasoColonna> {};

// Offered for composing, decomposing and the value of a digit alone; chosen, one table a sheet
// on the worksheets and on the corrections.
TEST_P(InTabellaDelleCifre, SoloPerINumeriCheHannoCifre) {
    ApriFinestra(GetParam().menu, GetParam().tipo);
    ApriAnteprima();
    auto* cifre = In<QRadioButton>("OpzioneCifre");
    ASSERT_NE(cifre, nullptr);
    EXPECT_TRUE(cifre->isVisible());
    EXPECT_EQ(cifre->accessibleName(), QStringLiteral("in tabella delle cifre"));
    EXPECT_EQ(cifre->isEnabled(), GetParam().offerta);
    if (!GetParam().offerta) {
        // A click on it chooses nothing.
        QTest::mouseClick(cifre, Qt::LeftButton, {}, QPoint(5, cifre->height() / 2));
        QCoreApplication::processEvents();
        EXPECT_FALSE(Scelto("OpzioneCifre"));
        EXPECT_TRUE(Scelto("OpzioneTabella")) << "la scelta resta dov'era";
        return;
    }
    SchedeDiverse(2);
    ASSERT_TRUE(Premi("OpzioneCifre"));
    EXPECT_TRUE(Scelto("OpzioneCifre"));
    EXPECT_GE(PagineMostrate(), 2);
    // Changing side must leave the layout alone: the digits' table is still the one chosen, and
    // the two corrections still fill at least a page each.
    ASSERT_TRUE(Premi("OpzioneCorrezioni"));
    EXPECT_TRUE(Scelto("OpzioneCifre"));
    EXPECT_GE(PagineMostrate(), 2);
}

// Within the one window of numbers the answer changes with the kind: 1, 2, 7, 8 and 9 offer the
// table, while 3, 6 and 10 do not. The last two rows are other windows, where it is refused.
const CasoColonna kCifre[] = {
    {"FormMenuNumeri", 1, true},     {"FormMenuNumeri", 2, true},   {"FormMenuNumeri", 7, true},
    {"FormMenuNumeri", 8, true},     {"FormMenuNumeri", 9, true},   {"FormMenuNumeri", 3, false},
    {"FormMenuNumeri", 6, false},    {"FormMenuNumeri", 10, false}, {"FormMenuAddizioni", 1, false},
    {"FormMenuDivisioni", 2, false},
};

INSTANTIATE_TEST_SUITE_P(Finestre, InTabellaDelleCifre, ::testing::ValuesIn(kCifre),
                         [](const auto& caso) {
                             // The same naming rule as for the column cases: {"FormMenuNumeri", 7}
                             // gives "Numeri_tipo7".
                             return std::string(caso.param.menu + 8) + "_tipo" +
                                    std::to_string(caso.param.tipo);
                         });

// Every character as wide: the number of runs of text does not hang on the font.
class MisuraUguale final : public pagine::MisuraTesto {
  public:
    // Half the type size for each byte, turned into millimetres: 10 bytes at 14 points are 70
    // points wide, times kMmPerPunto. An accented letter takes two bytes in UTF-8 and so counts as
    // two characters.
    double Larghezza(std::string_view testo, double punti) const override {
        return static_cast<double>(testo.size()) * 0.5 * punti * pagine::kMmPerPunto;
    }
    pagine::AltezzeRiga Altezze() const override { return {0.9, 0.2, 0.05}; }
};

// The preview and its worksheet window closed, for the next.
void ChiudiTutto(FormAnteprima* anteprima, FormStampa* finestra) {
    // The preview is closed first, while its parent window still exists; deleting that window then
    // takes along any child left. Deferred deletions are sent by hand at the end, because
    // processEvents() alone does not deliver them to objects waiting for an event loop to return.
    anteprima->close();
    delete finestra;
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The frame with the two ways of writing a division needs both conditions at once, a worksheet of
// divisions and the column layout. Two cases meet both and two only the second, so a frame that
// looked at the layout alone would fail.
TEST_F(Anteprima, IlModoDellaDivisioneSoloPerLeDivisioniInColonna) {
    // The members are read when the lambda is called and not when it is made, so it closes the
    // windows of the current round although it is defined before the loop.
    const auto Chiudi = [this] { ChiudiTutto(m_anteprima, m_finestra.data()); };
    struct Caso {
        const char* menu;
        int tipo;
        bool divisioni;
    };
    for (const Caso& c :
         {Caso{"FormMenuDivisioni", 2, true}, Caso{"FormMenuDivisioni", 5, true},
          Caso{"FormMenuMoltiplicazioni", 3, false}, Caso{"FormMenuAddizioni", 1, false}}) {
        SCOPED_TRACE(std::string(c.menu) + " " + std::to_string(c.tipo));
        // Each case from a first start: the way chosen in the last one is kept.
        DimenticaScelte();
        ApriFinestra(c.menu, c.tipo);
        ApriAnteprima();
        auto* cornice = In<QGroupBox>("CorniceDivisione");
        ASSERT_NE(cornice, nullptr);
        EXPECT_EQ(cornice->title(), QStringLiteral("Divisione in colonna"));
        EXPECT_EQ(In<QRadioButton>("OpzioneDivisioneEstesa")->text(), QStringLiteral("estesa"));
        EXPECT_EQ(In<QRadioButton>("OpzioneDivisioneBreve")->text(),
                  QStringLiteral("breve (solo i resti)"));
        EXPECT_TRUE(Scelto("OpzioneDivisioneEstesa"));
        EXPECT_FALSE(cornice->isEnabled()) << "in tabella";
        ASSERT_TRUE(Premi("OpzioneColonna"));
        EXPECT_EQ(cornice->isEnabled(), c.divisioni);
        if (!c.divisioni) {
            Chiudi();
            continue;
        }
        ASSERT_TRUE(Premi("OpzioneCorrezioni"));
        // The expected pages are computed from the very sheets the preview holds. Sheets drawn
        // anew would have other numbers, and with them another count of texts.
        const std::vector<Scheda> schede(m_anteprima->Schede().begin(),
                                         m_anteprima->Schede().end());
        const auto scritte = [&] { return In<VistaPagine>("Pagine")->Mostrate()->scritte.size(); };
        // Lays the same corrections out again without the window, at the worksheet's type size,
        // and counts the runs of text. Only the count is compared: positions follow the measure of
        // the text, and the fixed widths used here are not those of the window's font.
        const auto attese = [&](pagine::ModoDivisione modo) {
            pagine::SceltePagina scelte(m_finestra->Stato().DimensioneCarattere);
            scelte.divisione = modo;
            return pagine::ImpaginaColonna(schede, pagine::Lato::Correzione, scelte, MisuraUguale())
                .scritte.size();
        };
        // Kept as a number before the other way is chosen, since scritte() reads the pages shown
        // at the moment of the call.
        const std::size_t estesa = scritte();
        EXPECT_EQ(estesa, attese(pagine::ModoDivisione::Estesa));
        ASSERT_TRUE(Premi("OpzioneDivisioneBreve"));
        EXPECT_EQ(scritte(), attese(pagine::ModoDivisione::Breve));
        EXPECT_LT(scritte(), estesa) << "only the remainders";
        // Back in tabella the way is not offered, and is kept for when it is.
        ASSERT_TRUE(Premi("OpzioneTabella"));
        EXPECT_FALSE(cornice->isEnabled());
        EXPECT_TRUE(Scelto("OpzioneDivisioneBreve"));
        Chiudi();
    }
}

// The number of sheets goes 1, 3, 1, 4. Going down must only hide sheets and going up must bring
// the same ones back, so a teacher who tries a smaller number does not lose the set already seen.
TEST_F(Anteprima, LeSchedeDiUnInsiemeRestanoQuandoSonoDiMenoEPoiDiPiu) {
    ApriFinestra("FormMenuAddizioni", 2);
    ASSERT_TRUE(PremiIn(m_finestra, "OptionRighe3"));    // 15 rows
    ASSERT_TRUE(PremiIn(m_finestra, "OptionColonne2"));  // 3 columns
    // Taken from the worksheet window before the preview opens, so it is an independent witness
    // that the first sheet of the set is the one on the worksheet.
    const Scheda propria = m_finestra->Testi();
    ApriAnteprima();
    ASSERT_EQ(m_anteprima->Schede().size(), 1u);
    EXPECT_EQ(m_anteprima->Schede()[0].scheda, propria.scheda);

    SchedeDiverse(3);
    // A copy, because the set is about to shrink to one sheet and grow again: the later comparison
    // needs the texts as they were at this moment.
    const std::vector<Scheda> tre(m_anteprima->Schede().begin(), m_anteprima->Schede().end());
    ASSERT_EQ(tre.size(), 3u);
    EXPECT_EQ(PagineMostrate(), 3);
    EXPECT_EQ(tre[0].scheda, propria.scheda);
    EXPECT_EQ(tre[0].correzione, propria.correzione);
    std::set<std::string> diverse;
    for (const Scheda& scheda : tre) {
        diverse.insert(scheda.scheda);
        // The same kind, rows and columns.
        EXPECT_EQ(scheda.messaggio, propria.messaggio);
        EXPECT_EQ(scheda.colonne, 3);
        // 15 rows by 3 columns, so 45 exercises on each sheet: the added sheets must be as full as
        // the worksheet's own.
        EXPECT_EQ(scheda.esercizi.size(), 15u * 3u);
    }
    // A set drops equal texts, so three entries left from three sheets mean that no two of them
    // are alike.
    EXPECT_EQ(diverse.size(), 3u) << "tre schede diverse";

    SchedeDiverse(1);
    EXPECT_EQ(m_anteprima->Schede().size(), 1u);
    EXPECT_EQ(PagineMostrate(), 1);
    SchedeDiverse(4);
    const auto quattro = m_anteprima->Schede();
    ASSERT_EQ(quattro.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(quattro[i].scheda, tre[i].scheda) << "scheda " << i + 1;
        EXPECT_EQ(quattro[i].correzione, tre[i].correzione) << "scheda " << i + 1;
    }
    // Compared with the texts of the first three: the fourth sheet must be really new and not one
    // of those handed out again.
    EXPECT_FALSE(diverse.count(quattro[3].scheda)) << "la quarta è nuova";
    EXPECT_EQ(PagineMostrate(), 4);
}

// The column layout's own choices: offered with it only, each with its name for a screen
// reader, each changing the pages shown at once, and back.
TEST_F(Anteprima, LeScelteInColonnaCambianoSubitoLePagine) {
    ApriFinestra("FormMenuSottrazioni", 5);
    ApriAnteprima();
    auto* cornice = In<QGroupBox>("CorniceInColonna");
    ASSERT_NE(cornice, nullptr);
    EXPECT_EQ(cornice->title(), QStringLiteral("In colonna"));
    EXPECT_EQ(cornice->accessibleName(), cornice->title());
    EXPECT_FALSE(cornice->isEnabled()) << "in tabella the squares have no choices";

    auto* segni = In<QComboBox>("SceltaSegni");
    auto* quadretti = In<QComboBox>("SceltaQuadretti");
    ASSERT_NE(segni, nullptr);
    ASSERT_NE(quadretti, nullptr);
    // Collects the entries in the order they are listed. The order counts, because the cases below
    // choose by index: for the squares 0 is 4 mm, 1 is 5 mm and 2 is 10 mm.
    const auto voci = [](const QComboBox* elenco) {
        QStringList testi;
        for (int i = 0; i < elenco->count(); ++i) testi << elenco->itemText(i);
        return testi;
    };
    EXPECT_EQ(voci(segni), (QStringList{"a destra", "a sinistra"}));
    EXPECT_EQ(segni->currentText(), QStringLiteral("a destra"));
    EXPECT_EQ(segni->accessibleName(), QStringLiteral("Segni"));
    EXPECT_EQ(In<QLabel>("EtichettaSegni")->buddy(), segni);
    EXPECT_EQ(voci(quadretti), (QStringList{"4 mm", "5 mm", "10 mm"}));
    EXPECT_EQ(quadretti->currentText(), QStringLiteral("5 mm"));
    EXPECT_EQ(quadretti->accessibleName(), QStringLiteral("Quadretti"));
    EXPECT_EQ(In<QLabel>("EtichettaQuadretti")->buddy(), quadretti);
    const std::tuple<const char*, const char*, bool> caselle[] = {
        {"CasellaNomiColonne", "Nomi delle colonne", false},
        {"CasellaRigaRiporti", "Riga dei riporti", true},
        {"CasellaPareggia", "Pareggia con gli zeri", false},
    };
    for (const auto& [nome, didascalia, scelta] : caselle) {
        auto* casella = In<QCheckBox>(nome);
        ASSERT_NE(casella, nullptr) << nome;
        EXPECT_EQ(casella->text(), QString::fromUtf8(didascalia));
        EXPECT_EQ(casella->accessibleName(), casella->text());
        EXPECT_EQ(casella->isChecked(), scelta) << nome;
    }

    ASSERT_TRUE(Premi("OpzioneColonna"));
    ASSERT_TRUE(Premi("OpzioneCorrezioni"));
    EXPECT_TRUE(cornice->isEnabled());
    // Returns the pages by value. The copy kept in "prima" must not follow the window when a
    // choice lays the pages out again, or before and after would be the same thing.
    const auto mostrate = [this] { return *In<VistaPagine>("Pagine")->Mostrate(); };
    // Counts runs whose whole text is equal to the one given: "0" finds a zero written alone in
    // its square, not the zero of a "10" written as one run.
    const auto conta = [](const pagine::Pagine& p, const char* testo) {
        return std::count_if(p.scritte.begin(), p.scritte.end(),
                             [testo](const pagine::Scritta& s) { return s.testo == testo; });
    };
    // The first digit's height on the page, and the squares' side.
    const auto primaCifra = [](const pagine::Pagine& p) {
        // Starts far below any page and keeps the smallest y among the single digits of the first
        // page; y grows downwards, so the smallest is the highest on the sheet. With no such digit
        // 1e9 comes back.
        double y = 1e9;
        for (const pagine::Scritta& s : p.scritte)
            if (s.pagina == 0 && s.testo.size() == 1 && std::isdigit(s.testo[0]))
                y = std::min(y, s.y);
        return y;
    };
    const auto lato = [](const pagine::Pagine& p) {
        std::set<double> xs;
        for (const pagine::Linea& l : p.linee)
            if (l.pagina == 0 && l.x1 == l.x2) xs.insert(l.x1);
        // The x of the vertical lines are sorted and without repeats, so the side is the gap
        // between the two leftmost: lines at 10, 15 and 20 give 5. Fewer than two lines give 0,
        // which no case below accepts as a side.
        return xs.size() < 2 ? 0.0 : *std::next(xs.begin()) - *xs.begin();
    };
    const pagine::Pagine prima = mostrate();
    // The starting point each case relies on: signs written on the right, no column names, squares
    // of 5 mm. If one of these did not hold, a case could be true before its choice was made.
    ASSERT_GT(conta(prima, "="), 0) << "the signs on the right by default";
    ASSERT_EQ(conta(prima, "u"), 0);
    ASSERT_NEAR(lato(prima), 5.0, 1e-9);

    // A choice, the way back from it, and a test on the pages that must be true only between the
    // two.
    struct Caso {
        const char* nome;
        std::function<void()> scegli, torna;
        std::function<bool(const pagine::Pagine&)> vale;
    };
    // A click turns a check box over, so the same action serves to choose and to go back. The
    // assertion sits in a lambda that returns nothing, as GoogleTest requires; when it fails it
    // leaves the lambda only and not the whole test.
    const auto casella = [this](const char* nome) {
        return [this, nome] { ASSERT_TRUE(Premi(nome)); };
    };
    const auto voce = [this](QComboBox* elenco, int i) {
        return [this, elenco, i] {
            elenco->setCurrentIndex(i);
            Smaltisci();
        };
    };
    const Caso casi[] = {
        {"segni a sinistra", voce(segni, 1), voce(segni, 0),
         [&](const pagine::Pagine& p) { return conta(p, "=") == 0 && conta(p, "\u2212") > 0; }},
        {"quadretti di 4 mm", voce(quadretti, 0), voce(quadretti, 1),
         [&](const pagine::Pagine& p) { return std::abs(lato(p) - 4) < 1e-9; }},
        {"quadretti di 10 mm", voce(quadretti, 2), voce(quadretti, 1),
         [&](const pagine::Pagine& p) { return std::abs(lato(p) - 10) < 1e-9; }},
        {"nomi delle colonne", casella("CasellaNomiColonne"), casella("CasellaNomiColonne"),
         [&](const pagine::Pagine& p) { return conta(p, "u") > 0; }},
        {"senza riga dei riporti", casella("CasellaRigaRiporti"), casella("CasellaRigaRiporti"),
         [&](const pagine::Pagine& p) {
             // Without the row for the carries everything moves up by one square. The squares are
             // at their default 5 mm in this case, so a first digit at y = 40 would have to be
             // found at 35.
             return std::abs(primaCifra(p) - (primaCifra(prima) - 5)) < 1e-9;
         }},
        {"pareggia con gli zeri", casella("CasellaPareggia"), casella("CasellaPareggia"),
         [&](const pagine::Pagine& p) { return conta(p, "0") > conta(prima, "0"); }},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // Asked before the choice as well: a test already true here could not show that the choice
        // did anything. After the way back the number of texts must be that of the start, so no
        // choice leaks into the next case.
        EXPECT_FALSE(caso.vale(mostrate()));
        caso.scegli();
        EXPECT_TRUE(caso.vale(mostrate()));
        caso.torna();
        EXPECT_EQ(mostrate().scritte.size(), prima.scritte.size());
        EXPECT_FALSE(caso.vale(mostrate()));
    }
    // Another layout leaves the choices aside, and keeps them.
    ASSERT_TRUE(Premi("CasellaNomiColonne"));
    ASSERT_TRUE(Premi("OpzioneTabella"));
    EXPECT_FALSE(cornice->isEnabled());
    // The box is still ticked, but the names belong to the column layout and must not appear here.
    // The next two lines show that the tick was kept: back in column the "u" returns without
    // another click.
    EXPECT_EQ(conta(mostrate(), "u"), 0);
    ASSERT_TRUE(Premi("OpzioneColonna"));
    EXPECT_GT(conta(mostrate(), "u"), 0);
}

TEST_F(Anteprima, MostraEImpaginazioneCambianoLePagine) {
    // 25 rows of 6 at "grande": the direct print breaks the worksheet (100 characters a line)
    // and the correction (90) onto different numbers of pages; the tidy layout makes twins.
    ApriFinestra("FormMenuAddizioni", 2);
    ASSERT_TRUE(PremiIn(m_finestra, "OptionRighe5"));
    ASSERT_TRUE(PremiIn(m_finestra, "OptionColonne5"));
    ASSERT_TRUE(PremiIn(m_finestra, "OptionCarattere2"));
    const Scheda propria = m_finestra->Testi();
    ApriAnteprima();

    // The expected numbers come from the function that lays out the direct print, given the same
    // texts broken at each side's own width. It reports the pages through the last argument; the
    // bytes it returns are only checked for not being empty.
    int stampaScheda = 0;
    ASSERT_TRUE(
        pagine::PdfDellaStampa({SpezzaRighe(propria.scheda, kLarghezzaScheda)}, 14, &stampaScheda)
            .size());
    int stampaCorrezione = 0;
    ASSERT_TRUE(pagine::PdfDellaStampa({SpezzaRighe(propria.correzione, kLarghezzaCorrezione)}, 14,
                                       &stampaCorrezione)
                    .size());
    // A condition for the rest to mean something: if both sides took the same number of pages, the
    // counts below could not tell which one the window is showing.
    ASSERT_NE(stampaScheda, stampaCorrezione);

    const int tabella = PagineMostrate();
    ASSERT_TRUE(Premi("OpzioneCorrezioni"));
    EXPECT_EQ(PagineMostrate(), tabella) << "la correzione è gemella della scheda";
    ASSERT_TRUE(Premi("OpzioneStampa"));
    EXPECT_EQ(PagineMostrate(), stampaCorrezione);
    ASSERT_TRUE(Premi("OpzioneSchede"));
    EXPECT_EQ(PagineMostrate(), stampaScheda);
    SchedeDiverse(2);
    EXPECT_GT(PagineMostrate(), stampaScheda);
}

// Two economies are checked together: a side already laid out is shown again from memory, and out
// of forty sheets only the pages in view are painted.
TEST_F(Anteprima, UnLatoSImpaginaUnaVoltaESiDisegnanoSoloLePagineInVista) {
    ApriFinestra("FormMenuAddizioni", 5);
    ASSERT_TRUE(PremiIn(m_finestra, "OptionRighe5"));    // 25 rows
    ASSERT_TRUE(PremiIn(m_finestra, "OptionColonne5"));  // 6 columns
    ApriAnteprima();
    // The shape matters for the zoom at the end: in a window wider than tall a whole page is
    // limited by the height, so fitting the width must give a larger percentage.
    m_anteprima->resize(1400, 700);  // wider than tall
    SchedeDiverse(40);
    auto* vista = In<VistaPagine>("Pagine");
    ASSERT_NE(vista, nullptr);
    // The grab forces the viewport to paint, so pages are counted as drawn even if the screen has
    // not refreshed. The address returned stands for the layout: the same address means the pages
    // were not laid out again. It is compared and not read through.
    const auto mostra = [&] {
        Smaltisci();
        vista->viewport()->grab();
        return vista->Mostrate();
    };
    const pagine::Pagine* tabella = mostra();
    ASSERT_NE(tabella, nullptr);
    EXPECT_GE(vista->Quante(), 40);
    ASSERT_TRUE(Premi("OpzioneColonna"));
    const pagine::Pagine* colonna = mostra();
    EXPECT_NE(colonna, tabella);
    ASSERT_TRUE(Premi("OpzioneCorrezioni"));
    EXPECT_NE(mostra(), colonna);
    ASSERT_TRUE(Premi("OpzioneSchede"));
    EXPECT_EQ(mostra(), colonna) << "il lato già visto non si impagina di nuovo";
    ASSERT_TRUE(Premi("OpzioneTabella"));
    EXPECT_EQ(mostra(), tabella);
    // Six showings, five of sets of 40 pages and more, each a page in view (and at most a
    // strip of the next).
    EXPECT_LE(vista->Disegnate(), 6 * 2);

    // The zoom's buttons, and the zoom kept from one layout to another.
    auto* ingrandimento = In<QLabel>("Ingrandimento");
    ASSERT_NE(ingrandimento, nullptr);
    // Only %1 is replaced and the last percent sign stays as written, so a zoom of 63 reads "63%".
    EXPECT_EQ(ingrandimento->text(), QStringLiteral("%1%").arg(vista->Percento()));
    const int intera = vista->Percento();
    ASSERT_TRUE(Premi("BottoneIngrandisci"));
    EXPECT_GT(vista->Percento(), intera);
    EXPECT_EQ(ingrandimento->text(), QStringLiteral("%1%").arg(vista->Percento()));
    const int ingrandita = vista->Percento();
    ASSERT_TRUE(Premi("OpzioneCorrezioni"));
    EXPECT_EQ(vista->Percento(), ingrandita);
    // The first press is there to take back the enlargement and the second to go beyond it, so the
    // result must be smaller than the whole page and not merely smaller than before.
    ASSERT_TRUE(Premi("BottoneRiduci"));
    ASSERT_TRUE(Premi("BottoneRiduci"));
    EXPECT_LT(vista->Percento(), intera);
    ASSERT_TRUE(Premi("BottoneAdattaLarghezza"));
    EXPECT_EQ(vista->Modo(), VistaPagine::Adatta::Larghezza);
    EXPECT_GT(vista->Percento(), intera);
    ASSERT_TRUE(Premi("BottonePaginaIntera"));
    EXPECT_EQ(vista->Modo(), VistaPagine::Adatta::Pagina);
    EXPECT_EQ(vista->Percento(), intera);
}

// Edits are typed text, which only the layout that copies the direct print can carry; the others
// are built from the exercises. So the same word has to be missing from one PDF and present in the
// other.
TEST_F(Anteprima, LeModificheDellaMaestraSiVedonoSoloComeLaStampa) {
    ApriFinestra("FormMenuAddizioni", 1);
    // The edit comes before the preview is opened, so that the notice is already there when the
    // window first appears.
    Modifica("___", "Bravissimo");
    ApriAnteprima();
    auto* avviso = In<QLabel>("AvvisoModifiche");
    ASSERT_NE(avviso, nullptr);
    EXPECT_TRUE(avviso->isVisible());
    EXPECT_THAT(avviso->text().toStdString(), HasSubstr("«come la stampa»"));
    EXPECT_THAT(avviso->text().toStdString(), HasSubstr("modific"));
    // It stands beside the spin box it is about.
    const QRect spin = In<QSpinBox>("SchedeDiverse")->geometry();
    // Less than 40 pixels between the bottom of the spin box and the top of the notice. The two
    // positions can be compared only while both widgets have the same parent, because geometry()
    // is relative to it.
    EXPECT_LT(std::abs(avviso->geometry().top() - spin.bottom()), 40);

    QTemporaryDir cartella;
    SalvataggioFinto salva;
    for (const char* scelta : {"OpzioneTabella", "OpzioneStampa"}) {
        ASSERT_TRUE(Premi(scelta));
        salva.risposta = QDir(cartella.path()).filePath(QString::fromUtf8(scelta) + ".pdf");
        ASSERT_TRUE(Premi("BottoneSalvaPdf"));
        const auto parole = Parole(TestoDelPdf(salva.risposta));
        // One line checks both directions: the word must be found when the layout is the direct
        // print's, and must not be found in the table.
        EXPECT_EQ(HaLeParole(parole, "Bravissimo"), std::string(scelta) == "OpzioneStampa")
            << scelta;
    }
}

TEST_F(Anteprima, SalvaPdfScriveLInsiemeELaSuaCorrezione) {
    ApriFinestra("FormMenuSottrazioni", 1);
    ApriAnteprima();
    SchedeDiverse(3);
    const std::vector<Scheda> schede(m_anteprima->Schede().begin(), m_anteprima->Schede().end());
    QTemporaryDir cartella;
    SalvataggioFinto salva;
    // Given without an extension, as a teacher would type it. The window has to add ".pdf" and to
    // derive the second name from the first: "classe.pdf" and "classe-correzione.pdf".
    salva.risposta = QDir(cartella.path()).filePath("classe");
    ASSERT_TRUE(Premi("BottoneSalvaPdf"));
    ASSERT_EQ(salva.padri, std::vector<QWidget*>{m_anteprima.data()});
    EXPECT_TRUE(m_messaggi.richieste.empty());
    // The whole list is compared, so a leftover or temporary file would fail too. It comes sorted
    // by name, and a hyphen sorts before a dot, which puts the corrections first.
    EXPECT_EQ(QDir(cartella.path()).entryList(QDir::Files),
              (QStringList{"classe-correzione.pdf", "classe.pdf"}));
    EXPECT_THAT(Esito().toStdString(), HasSubstr("classe.pdf"));
    EXPECT_THAT(Esito().toStdString(), HasSubstr("classe-correzione.pdf"));
    EXPECT_THAT(Esito().toStdString(), HasSubstr(cartella.path().toStdString()));

    for (const bool correzione : {false, true}) {
        // Read back page by page, so that sheet 2 of the worksheets and sheet 2 of the corrections
        // are both held against schede[1]. Right pages in the wrong order would fail.
        const auto pagine = ParolePerPagina(ContenutoDi(
            QDir(cartella.path()).filePath(correzione ? "classe-correzione.pdf" : "classe.pdf")));
        ASSERT_EQ(pagine.size(), 3u) << correzione;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto& parole = pagine[k];
            EXPECT_TRUE(HaLeParole(parole, "Scheda " + std::to_string(k + 1) + " di 3"));
            EXPECT_EQ(HaLeParole(parole, "CORREZIONE"), correzione);
            EXPECT_EQ(HaLeParole(parole, "Nome"), !correzione);
            // The helper returns the exercises it could not find as text, so an empty answer means
            // they are all on the page, and a failure says which are missing.
            EXPECT_EQ(EserciziMancanti(parole, schede[k], correzione), "")
                << "scheda " << k + 1 << (correzione ? " (correzione)" : "");
        }
    }

    // A folder that is not there: the teacher is told, no file is written, nothing is said saved.
    salva.risposta = QDir(cartella.path()).filePath("manca/classe.pdf");
    ASSERT_TRUE(Premi("BottoneSalvaPdf"));
    ASSERT_EQ(m_messaggi.richieste.size(), 1u);
    EXPECT_EQ(m_messaggi.richieste[0].padre, m_anteprima.data());
    EXPECT_THAT(m_messaggi.richieste[0].testo.toStdString(), HasSubstr("non esiste"));
    // The line still named the two files of the save before. It must be emptied when a save fails,
    // or the teacher would read the old success as the new one.
    EXPECT_TRUE(Esito().isEmpty());
    EXPECT_FALSE(QDir(cartella.path()).exists("manca"));
}

TEST_F(Anteprima, ChiudiTornaAllaSchedaComEra) {
    ApriFinestra("FormMenuAddizioni", 3);
    FormStampa* finestra = m_finestra.data();
    ASSERT_NE(finestra, nullptr);
    // An edit made by hand is the easiest thing to lose on the way, since it cannot be rebuilt
    // from the exercises: the worksheet is changed before its texts are noted down.
    Modifica("___", "12,6");
    auto* txtCD = finestra->findChild<CasellaTesto*>("txtCD");
    auto* textCor = finestra->findChild<CasellaTesto*>("TextCor");
    const std::string scheda = txtCD->TestoScheda();
    const std::string correzione = textCor->TestoScheda();
    const Scheda testi = finestra->Testi();
    // A copy of the state the windows share. The preview makes further sheets of the same kind,
    // and whatever it sets here to do so must be back in place when it closes; the fields are
    // compared one by one below.
    const StatoCondiviso stato = Modulo1();

    ApriAnteprima();
    SchedeDiverse(5);
    ASSERT_TRUE(Premi("OpzioneStampa"));
    ASSERT_TRUE(Premi("OpzioneCorrezioni"));
    ASSERT_TRUE(Premi("BottoneChiudi"));

    // Two different things: no preview is found open, and the object itself is gone. A window that
    // was only hidden would still hold its set of sheets.
    EXPECT_EQ(AnteprimaAperta(), nullptr);
    EXPECT_TRUE(m_anteprima.isNull()) << "chiusa, non solo nascosta";
    ASSERT_TRUE(m_finestra);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(txtCD->TestoScheda(), scheda);
    EXPECT_EQ(textCor->TestoScheda(), correzione);
    EXPECT_EQ(finestra->Testi().scheda, testi.scheda);
    EXPECT_EQ(finestra->Testi().correzione, testi.correzione);
    EXPECT_EQ(Modulo1().Tipo, stato.Tipo);
    EXPECT_EQ(Modulo1().Righe, stato.Righe);
    EXPECT_EQ(Modulo1().Colonne, stato.Colonne);
    EXPECT_EQ(Modulo1().DimensioneCarattere, stato.DimensioneCarattere);
    EXPECT_EQ(Modulo1().Messaggio, stato.Messaggio);
    // The window goes on working, and opens its preview again.
    ASSERT_TRUE(PremiIn(m_finestra, "Command2"));
    // New exercises first, so that the preview opened next must show the present worksheet: one
    // that remembered the sheet of the earlier opening would fail two lines below.
    EXPECT_NE(finestra->Testi().scheda, testi.scheda);
    ApriAnteprima();
    EXPECT_EQ(m_anteprima->Schede()[0].scheda, finestra->Testi().scheda);
    // Esc closes it as "Chiudi" does.
    const std::string nuova = txtCD->TestoScheda();
    QTest::keyClick(m_anteprima, Qt::Key_Escape);
    Smaltisci();
    EXPECT_TRUE(m_anteprima.isNull());
    EXPECT_EQ(txtCD->TestoScheda(), nuova);
}

TEST_F(Anteprima, SenzaIlSuoModuloLoDiceELaSchedaResta) {
    ApriFinestra("FormMenuAddizioni", 2);
    FormStampa* finestra = m_finestra.data();
    ASSERT_NE(finestra, nullptr);
    const Scheda testi = finestra->Testi();
    // A loader that fails as a missing library would: it writes the reason into the string it is
    // handed and returns null.
    ImpostaCaricaAnteprima([](QString* perche) -> const FunzioniAnteprima* {
        *perche = QStringLiteral("libschede_anteprima.so: file non trovato");
        return nullptr;
    });
    // The outcome is kept and the usual loader put back before anything is asserted. A failed
    // assertion leaves the test at once, and the tests after it would go on with the loader that
    // fails.
    const bool premuto = PremiIn(m_finestra, "BottoneAnteprima");
    ImpostaCaricaAnteprima(nullptr);
    ASSERT_TRUE(premuto);

    EXPECT_EQ(AnteprimaAperta(), nullptr);
    ASSERT_EQ(m_messaggi.richieste.size(), 1u);
    EXPECT_FALSE(m_messaggi.richieste[0].domanda);
    EXPECT_EQ(m_messaggi.richieste[0].padre, finestra);
    EXPECT_EQ(m_messaggi.richieste[0].titolo, kTitoloProgramma);
    // The message names the file that is missing but not the rest of the loader's reason: "file
    // non trovato" must not reach the teacher.
    EXPECT_EQ(m_messaggi.richieste[0].testo,
              QStringLiteral("L'anteprima di stampa non si può aprire: manca una parte del "
                             "programma (libschede_anteprima.so)."));
    ASSERT_TRUE(m_finestra);
    EXPECT_TRUE(finestra->isVisible());
    EXPECT_EQ(finestra->Testi().scheda, testi.scheda);
    EXPECT_EQ(finestra->Testi().correzione, testi.correzione);
    // With its module back, the same button opens it.
    ApriAnteprima();
}

// The real Qt dialog is driven here, with no worksheet window: its language, its title, and the
// printer and copies that come back from it.
TEST_F(Anteprima, IlDialogoDiStampaInItalianoDaStampanteECopie) {
    // Qt's own dialogs speak Italian as the program has them do.
    QTranslator traduzioni;
    // Needs Qt's Italian translations on the machine. Without them the test stops here, before a
    // dialog is opened.
    ASSERT_TRUE(traduzioni.load(QStringLiteral("qtbase_it"),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&traduzioni);

    // The teacher picks the test queue and 3 copies, then presses the dialog's print button.
    QString titolo;
    QString stampa;
    bool versoFile = true;
    // Set before the dialog is asked for, because Scegli() returns only once the dialog is closed:
    // the timer fires inside the dialog's own event loop. Capturing by reference is right for the
    // same reason, as the locals outlive the dialog.
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialogo) return;
        titolo = dialogo->windowTitle();
        auto* stampanti = dialogo->findChild<QComboBox*>(QStringLiteral("printers"));
        auto* copie = dialogo->findChild<QSpinBox*>(QStringLiteral("copies"));
        auto* bottoni = dialogo->findChild<QDialogButtonBox*>();
        // The object names belong to Qt's dialog. If one is not found the dialog is rejected, so
        // that the call below can return; the empty choice then fails the test instead of leaving
        // it waiting.
        if (!stampanti || !copie || !bottoni) {
            dialogo->reject();
            return;
        }
        // Looks for a "PDF" entry among the printers. The flag starts as true, so the last check
        // also fails if this point is not reached.
        versoFile = stampanti->findText(QStringLiteral("PDF"), Qt::MatchContains) >= 0;
        stampanti->setCurrentIndex(stampanti->findText(QString(kCodaDiProva)));
        copie->setValue(3);
        // Read before accept(), while the button surely exists. The ampersand only marks the
        // shortcut letter: "&Stampa" is seen as "Stampa".
        stampa = bottoni->button(QDialogButtonBox::Ok)->text().remove(u'&');
        dialogo->accept();
    });
    const std::optional<StampanteScelta> scelta =
        SceltaStampanteInUso().Scegli(nullptr, QStringLiteral("Stampa schede"));
    // Taken out before the first assertion that could leave the test, so that the Italian texts do
    // not stay installed for others.
    QCoreApplication::removeTranslator(&traduzioni);
    ASSERT_TRUE(scelta.has_value()) << "il dialogo non è stato accettato";
    EXPECT_EQ(scelta->nome, QString(kCodaDiProva));
    EXPECT_EQ(scelta->copie, 3);
    EXPECT_EQ(titolo, QStringLiteral("Stampa schede"));
    EXPECT_EQ(stampa, QStringLiteral("Stampa"));
    EXPECT_FALSE(versoFile) << "i PDF si fanno con Salva PDF";
}

}  // namespace
}  // namespace schede::test
