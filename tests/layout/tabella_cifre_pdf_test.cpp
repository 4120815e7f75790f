// SPDX-License-Identifier: GPL-3.0-or-later

// "in tabella delle cifre" read back from the PDF files the cairo writer makes, with
// pdftotext -bbox: the orders' names over the table, each digit of the correction under its
// order, the digits read as the exercise's number, the worksheet's squares empty, the answers
// of the text on the correction; and the refusal of the other kinds on the command line.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/grandezze_scheda.h"
#include "engine/core/maschere.h"
#include "engine/core/scrivi_esercizio.h"
#include "engine/drawing/misura_cairo.h"
#include "engine/drawing/pdf_cairo.h"
#include "engine/exercises/finestre.h"
#include "engine/layout/elenco_impaginazioni.h"
#include "engine/layout/tabella_cifre.h"
#include "tests/support/banco.h"
#include "tests/support/lancia.h"
#include "tests/support/leggi_pdf.h"
#include "tools/cli/riga_di_comando.h"

namespace schede::test {
namespace {

constexpr double kMmPerPunto = 25.4 / 72.0;
constexpr double kMargineCarta = 10.0;  // mm
// The orders from the tens of thousands to the thousandths, and their powers of ten.
const std::vector<std::string> kNomi{"dak", "k", "h", "da", "u", "d", "c", "m"};
constexpr int kPrimoEsponente = 4;

std::vector<std::string> Parole(const std::string& testo) {
    std::istringstream in(testo);
    std::vector<std::string> parole;
    for (std::string p; in >> p;) parole.push_back(p);
    return parole;
}

std::string Unite(const std::vector<std::string>& parole) {
    std::string testo;
    for (const std::string& p : parole) testo += (testo.empty() ? "" : " ") + p;
    return testo;
}

// "1.234,56" in thousandths, by integer arithmetic alone.
std::int64_t Millesimi(const std::string& numero) {
    std::int64_t intera = 0, decimali = 0;
    int quanti = 0;
    bool dopo = false;
    for (const char c : numero) {
        if (c == '.') continue;
        if (c == ',') {
            dopo = true;
            continue;
        }
        EXPECT_TRUE(c >= '0' && c <= '9') << numero;
        if (dopo) {
            decimali = decimali * 10 + (c - '0');
            ++quanti;
        } else {
            intera = intera * 10 + (c - '0');
        }
    }
    EXPECT_LE(quanti, 3) << numero;
    for (; quanti < 3; ++quanti) decimali *= 10;
    return intera * 1000 + decimali;
}

std::int64_t Dieci(int esponente) {
    std::int64_t p = 1;
    for (int i = -3; i < esponente; ++i) p *= 10;
    return p;  // 10^esponente in thousandths
}

// What the texts of an exercise say the table must show.
struct Atteso {
    std::string sinistra;                 // the words before the squares
    std::int64_t numero = 0;              // the number of the squares, in thousandths
    bool date = false;                    // its digits on the worksheet too
    std::vector<std::string> codaScheda;  // the words after the squares
    std::vector<std::string> codaRisposte;
};

Atteso AttesoDi(const Esercizio& e, int tipo) {
    const std::vector<std::string> scheda = Parole(schede::TestoScheda(e));
    const std::vector<std::string> risposte = Parole(TestoCorrezione(e));
    Atteso atteso;
    if (tipo <= 2) {  // "h 3 da 4 u 5 = 345": all but the answer on the left
        atteso.sinistra = Unite({scheda.begin(), scheda.end() - 1});
        atteso.numero = Millesimi(risposte.back());
        return atteso;
    }
    std::string numero = risposte.front();
    if (numero.back() == ':') numero.pop_back();
    atteso.sinistra = numero;
    atteso.numero = Millesimi(numero);
    if (tipo == 8) {  // "34,06 = 30 + 4 + 0,06": the sum after the squares
        atteso.codaScheda.assign(scheda.begin() + 1, scheda.end());
        atteso.codaRisposte.assign(risposte.begin() + 1, risposte.end());
    } else if (tipo == 9) {  // "34,56: la cifra 5 vale 0,5 = 5 d": from "vale" on
        atteso.date = true;
        const auto da = [](const std::vector<std::string>& p) {
            return std::find(p.begin(), p.end(), "vale");
        };
        atteso.codaScheda.assign(da(scheda), scheda.end());
        atteso.codaRisposte.assign(da(risposte), risposte.end());
    }
    return atteso;
}

int Alto(std::int64_t m) {
    int e = 0;
    while (e < kPrimoEsponente && m >= Dieci(e + 1)) ++e;
    return e;
}
int Basso(std::int64_t m) {
    int e = -3;
    while (e < 0 && m / Dieci(e) % 10 == 0) ++e;
    return e;
}

struct Parola {
    std::string testo;
    double x1, x2, y;  // mm; y the bottom of its box
    double Centro() const { return (x1 + x2) / 2; }
};
using Riga = std::vector<Parola>;

// The lines of a page, top to bottom, each its words left to right.
std::vector<Riga> Righe(const std::vector<ParolaStampata>& pagina) {
    std::vector<Riga> righe;
    std::vector<Parola> parole;
    for (const ParolaStampata& w : pagina) {
        EXPECT_GE(w.xMin * kMmPerPunto, kMargineCarta) << w.testo;
        EXPECT_LE(w.xMax * kMmPerPunto, 210.0 - kMargineCarta) << w.testo;
        EXPECT_GE(w.yMin * kMmPerPunto, kMargineCarta) << w.testo;
        EXPECT_LE(w.yMax * kMmPerPunto, 297.0 - kMargineCarta) << w.testo;
        parole.push_back(
            {w.testo, w.xMin * kMmPerPunto, w.xMax * kMmPerPunto, w.yMax * kMmPerPunto});
    }
    std::sort(parole.begin(), parole.end(),
              [](const Parola& a, const Parola& b) { return a.y < b.y; });
    for (const Parola& p : parole) {
        if (righe.empty() || p.y - righe.back().front().y > 0.3) righe.emplace_back();
        righe.back().push_back(p);
    }
    for (Riga& r : righe)
        std::sort(r.begin(), r.end(), [](const Parola& a, const Parola& b) { return a.x1 < b.x1; });
    return righe;
}

// The pages of each sheet of a set of `n`: from the one with "Scheda k di N" alone.
std::vector<std::vector<std::vector<Riga>>> Schede(const QByteArray& pdf, int n) {
    std::vector<std::vector<std::vector<Riga>>> schede;
    for (const auto& pagina : ParoleDi(pdf)) {
        std::vector<Riga> righe = Righe(pagina);
        bool prima = false;
        for (const Riga& r : righe) {
            if (r.size() == 4 && r[0].testo == "Scheda" && r[3].testo == std::to_string(n)) {
                EXPECT_EQ(r[1].testo, std::to_string(schede.size() + 1));
                prima = true;
            }
        }
        if (prima) schede.emplace_back();
        if (schede.empty()) {
            ADD_FAILURE() << "una pagina prima della prima scheda";
            continue;
        }
        schede.back().push_back(std::move(righe));
    }
    return schede;
}

struct Caso {
    int tipo;
    int punti;
    std::uint64_t seme;
};

class TabellaCifrePdf : public ::testing::TestWithParam<Caso> {};

// Every grid of the kind in one set, a seed for each sheet; both sides read back.
TEST_P(TabellaCifrePdf, OgniCifraSottoIlSuoOrdine) {
    const Caso& caso = GetParam();
    std::vector<Scheda> serie;
    for (const int righe : kRigheScelte) {
        for (int colonne = 1; colonne <= kColonneMassime; ++colonne) {
            serie.push_back(
                SchedaDalSeme(kNumeri, caso.tipo, righe, colonne, caso.seme + serie.size()));
        }
    }
    const int n = static_cast<int>(serie.size());
    const pagine::VoceImpaginazione& voce = pagine::VoceDi(pagine::Impaginazione::Cifre);
    ASSERT_TRUE(voce.Adatta(serie));
    const auto [fogli, risposte] =
        pagine::PdfDeiLati([&](pagine::Lato lato, const pagine::MisuraTesto& misura) {
            return pagine::Impagina(voce, serie, lato, caso.punti, misura);
        });
    const auto schedeLette = Schede(QByteArray::fromStdString(fogli), n);
    const auto risposteLette = Schede(QByteArray::fromStdString(risposte), n);
    ASSERT_EQ(schedeLette.size(), serie.size());
    ASSERT_EQ(risposteLette.size(), serie.size());
    // Half the smallest square the layout draws at this size: a digit's centre is within it
    // of its order's name.
    const double mezzo = 7.0 * caso.punti / 12.0 / 2;

    for (std::size_t k = 0; k < serie.size(); ++k) {
        SCOPED_TRACE("scheda " + std::to_string(k + 1) + " di " + std::to_string(n) + ", " +
                     std::to_string(serie[k].esercizi.size()) + " esercizi");
        std::vector<Atteso> attesi;
        int alto = 0, basso = 0;
        for (const Esercizio& e : serie[k].esercizi) {
            attesi.push_back(AttesoDi(e, caso.tipo));
            alto = std::max(alto, Alto(attesi.back().numero));
            basso = std::min(basso, Basso(attesi.back().numero));
        }
        std::vector<std::string> ordini;
        for (int e = alto; e >= basso; --e) {
            ordini.push_back(kNomi[static_cast<std::size_t>(kPrimoEsponente - e)]);
            if (e == 0 && basso < 0) ordini.emplace_back(",");
        }
        const auto& fogliK = schedeLette[k];
        const auto& risposteK = risposteLette[k];
        ASSERT_EQ(fogliK.size(), risposteK.size()) << "le stesse pagine";

        std::size_t i = 0;  // the next exercise
        for (const bool correzione : {false, true}) {
            const auto& pagineK = correzione ? risposteK : fogliK;
            i = 0;
            for (std::size_t p = 0; p < pagineK.size(); ++p) {
                const std::vector<Riga>& righe = pagineK[p];
                // The orders' names, exactly those the sheet uses, on every page.
                const auto testata = std::find_if(righe.begin(), righe.end(), [&](const Riga& r) {
                    return std::all_of(r.begin(), r.end(), [&](const Parola& w) {
                        return w.testo == "," ||
                               std::find(kNomi.begin(), kNomi.end(), w.testo) != kNomi.end();
                    });
                });
                ASSERT_NE(testata, righe.end()) << "pagina " << p + 1;
                std::vector<std::string> letti;
                for (const Parola& w : *testata) letti.push_back(w.testo);
                ASSERT_EQ(letti, ordini) << "pagina " << p + 1;
                if (p > 0) {
                    const auto seguito = std::find_if(righe.begin(), testata, [&](const Riga& r) {
                        return r.size() >= 4 && r[r.size() - 4].testo == "pagina";
                    });
                    ASSERT_NE(seguito, testata) << "pagina " << p + 1 << " senza «pagina p di P»";
                    EXPECT_EQ(seguito->back().testo, std::to_string(pagineK.size()));
                }
                const double sinistra = testata->front().Centro() - mezzo;
                const double destra = testata->back().Centro() + mezzo;
                // Each row: the given text left of the squares, the digits in them, then the
                // tail, on the row's line and on the lines below it until the next row.
                for (auto r = std::next(testata); r != righe.end();) {
                    ASSERT_LT(i, attesi.size()) << "più righe che esercizi";
                    const Atteso& atteso = attesi[i];
                    std::vector<std::string> davanti, coda;
                    std::string cifre;
                    int ultimo = alto + 1;  // the order of the last digit read
                    bool primaCifra = true;
                    for (const Parola& w : *r) {
                        if (w.x2 < sinistra) {
                            davanti.push_back(w.testo);
                        } else if (w.x1 > destra) {
                            coda.push_back(w.testo);
                        } else {
                            const auto colonna =
                                std::min_element(testata->begin(), testata->end(),
                                                 [&](const Parola& a, const Parola& b) {
                                                     return std::abs(a.Centro() - w.Centro()) <
                                                            std::abs(b.Centro() - w.Centro());
                                                 });
                            ASSERT_LT(std::abs(colonna->Centro() - w.Centro()), mezzo) << w.testo;
                            if (w.testo == ",") {
                                ASSERT_EQ(colonna->testo, ",");
                                cifre += ',';
                                continue;
                            }
                            ASSERT_EQ(w.testo.size(), 1u) << w.testo;
                            ASSERT_TRUE(w.testo[0] >= '0' && w.testo[0] <= '9') << w.testo;
                            const int esponente =
                                kPrimoEsponente -
                                static_cast<int>(
                                    std::find(kNomi.begin(), kNomi.end(), colonna->testo) -
                                    kNomi.begin());
                            // From the number's first digit on, no order skipped.
                            EXPECT_EQ(esponente, primaCifra ? Alto(atteso.numero) : ultimo - 1)
                                << w.testo;
                            primaCifra = false;
                            ultimo = esponente;
                            cifre += w.testo;
                        }
                    }
                    EXPECT_EQ(Unite(davanti), atteso.sinistra) << "esercizio " << i + 1;
                    EXPECT_EQ(std::count(cifre.begin(), cifre.end(), ','), basso < 0 ? 1 : 0)
                        << cifre << ": the comma on every row";
                    for (++r; r != righe.end(); ++r) {
                        if (r->front().testo != "=") break;  // a row starts with its given text
                        for (const Parola& w : *r) coda.push_back(w.testo);
                    }
                    std::string digitsOnly = cifre;
                    std::erase(digitsOnly, ',');
                    if (correzione || atteso.date) {
                        // As the number is written: its first digit not 0 but a lone units'
                        // 0, its last decimal not 0; and exactly its value.
                        ASSERT_FALSE(digitsOnly.empty()) << "esercizio " << i + 1;
                        if (cifre.back() == ',') cifre.pop_back();
                        EXPECT_EQ(Millesimi(cifre), atteso.numero) << cifre;
                        EXPECT_TRUE(digitsOnly[0] != '0' || cifre.rfind("0,", 0) == 0 ||
                                    cifre == "0")
                            << cifre;
                        EXPECT_TRUE(cifre.find(',') == std::string::npos || cifre.back() != '0')
                            << cifre;
                        EXPECT_EQ(ultimo, Basso(atteso.numero)) << cifre;
                    } else {
                        EXPECT_TRUE(digitsOnly.empty()) << "worksheet squares empty: " << cifre;
                    }
                    const auto& attesa = correzione ? atteso.codaRisposte : atteso.codaScheda;
                    ASSERT_EQ(coda.size(), attesa.size()) << Unite(coda) << " / " << Unite(attesa);
                    for (std::size_t j = 0; j < coda.size(); ++j) {
                        const bool bianco = attesa[j].find_first_not_of('_') == std::string::npos;
                        if (bianco) {
                            EXPECT_GE(coda[j].size(), 4u) << coda[j];
                            EXPECT_EQ(coda[j].find_first_not_of('_'), std::string::npos) << coda[j];
                        } else {
                            EXPECT_EQ(coda[j], attesa[j]) << Unite(coda);
                        }
                    }
                    ++i;
                }
            }
            EXPECT_EQ(i, attesi.size()) << (correzione ? "correzione" : "scheda");
        }
        // Twins: each page's lines at the same heights, the given texts at the same places.
        for (std::size_t p = 0; p < fogliK.size(); ++p) {
            ASSERT_EQ(fogliK[p].size(), risposteK[p].size()) << "pagina " << p + 1;
            for (std::size_t r = 0; r < fogliK[p].size(); ++r) {
                EXPECT_NEAR(fogliK[p][r].front().y, risposteK[p][r].front().y, 0.05);
                EXPECT_NEAR(fogliK[p][r].front().x1, risposteK[p][r].front().x1, 0.05);
            }
        }
    }
}

std::vector<Caso> Casi() {
    std::vector<Caso> casi;
    std::uint64_t seme = 1000;
    for (const int tipo : {1, 2, 7, 8, 9}) {
        for (const GrandezzaCarattere& g : kGrandezzeCarattere) {
            casi.push_back({tipo, g.punti, seme});
            seme += 100;
        }
    }
    return casi;
}

INSTANTIATE_TEST_SUITE_P(Tipi, TabellaCifrePdf, ::testing::ValuesIn(Casi()),
                         [](const ::testing::TestParamInfo<Caso>& p) {
                             return "numeri" + std::to_string(p.param.tipo) + "_" +
                                    std::to_string(p.param.punti) + "pt";
                         });

// The orders a sheet uses and the digits of each row, zeros inside written, none in front
// but the units' nor after the last decimal; the tens of thousands of a composition with
// carries.
TEST(TabellaCifreOrdini, SoloGliOrdiniCheServonoEOgniCifraAlSuoPosto) {
    struct Ordini {
        const char* nome;
        std::vector<std::int64_t> millesimi;
        const char* testata;
        std::vector<std::string> righe;  // the correction's squares, row by row
    };
    const Ordini casi[] = {
        {"a lone tenth", {500}, "u , d", {"0 , 5"}},
        {"zeros inside", {304'060, 7'000}, "h da u , d c", {"3 0 4 , 0 6", "7 ,"}},
        {"whole numbers only", {7'000, 30'000}, "da u", {"7", "3 0"}},
        {"tens of thousands",
         {10'999'989, 1},
         "dak k h da u , d c m",
         {"1 0 9 9 9 , 9 8 9", "0 , 0 0 1"}},
    };
    const pagine::MisuraCairo misura;
    const pagine::VoceImpaginazione& voce = pagine::VoceDi(pagine::Impaginazione::Cifre);
    constexpr schede::Scrittura kNumero = SoloDecimale(maschera::DecimaleRaggruppata);
    for (const Ordini& caso : casi) {
        Scheda scheda;
        scheda.messaggio = "Scomponi il numero nei suoi ordini";
        scheda.colonne = 1;
        for (const std::int64_t m : caso.millesimi) {
            scheda.esercizi.push_back(
                Esercizio{.operazione = Operazione::Scomposizione,
                          .termini = {Termine{Decimale::daMillesimi(m), kNumero}},
                          .ordinati = {Termine{Decimale::daIntero(1), kNumero, true,
                                               Decimale::daIntero(1)}}});
        }
        const std::vector<Scheda> serie{scheda};
        const pagine::Pagine pagine =
            pagine::Impagina(voce, serie, pagine::Lato::Correzione, 12, misura);
        // The lines of the page, each its texts left to right.
        std::map<double, std::vector<const pagine::Scritta*>> linee;
        for (const pagine::Scritta& s : pagine.scritte) linee[s.y].push_back(&s);
        std::vector<std::string> lette;
        for (auto& [y, scritte] : linee) {
            std::sort(scritte.begin(), scritte.end(),
                      [](const auto* a, const auto* b) { return a->x < b->x; });
            std::vector<std::string> testi;
            for (const pagine::Scritta* s : scritte) testi.push_back(s->testo);
            lette.push_back(Unite(testi));
        }
        const auto testata = std::find(lette.begin(), lette.end(), caso.testata);
        ASSERT_NE(testata, lette.end()) << caso.nome << ": " << Unite(lette);
        ASSERT_EQ(lette.end() - testata, static_cast<std::ptrdiff_t>(caso.righe.size() + 1))
            << caso.nome;
        for (std::size_t i = 0; i < caso.righe.size(); ++i) {
            const std::string numero =
                ScriviNumero(Decimale::daMillesimi(caso.millesimi[i]), kNumero);
            EXPECT_EQ(testata[static_cast<std::ptrdiff_t>(i + 1)], numero + " " + caso.righe[i])
                << caso.nome;
        }
    }
}

// The value of a digit: on both sides the asked digit, and that alone, bold, inside the one
// square framed thick, in its order's column.
TEST(TabellaCifreValore, LaCifraChiestaHaLaSuaCasellaSegnata) {
    const pagine::MisuraCairo misura;
    const pagine::VoceImpaginazione& voce = pagine::VoceDi(pagine::Impaginazione::Cifre);
    for (const int punti : {10, 14}) {
        const std::vector<Scheda> serie{SchedaDalSeme(kNumeri, 9, 25, 6, 31),
                                        SchedaDalSeme(kNumeri, 9, 3, 1, 32)};
        for (const pagine::Lato lato : {pagine::Lato::Scheda, pagine::Lato::Correzione}) {
            const pagine::Pagine pagine = pagine::Impagina(voce, serie, lato, punti, misura);
            std::vector<const pagine::Scritta*> grasse;
            for (const pagine::Scritta& s : pagine.scritte)
                if (s.grassetto && s.testo.size() == 1 && std::isdigit(s.testo[0]))
                    grasse.push_back(&s);
            std::vector<std::string> chieste;
            for (const Scheda& scheda : serie)
                for (const Esercizio& e : scheda.esercizi)
                    chieste.push_back(ScriviNumero(e.termini[1].valore, e.termini[1].scrittura));
            ASSERT_EQ(grasse.size(), chieste.size()) << punti;
            for (std::size_t i = 0; i < grasse.size(); ++i) {
                const pagine::Scritta& s = *grasse[i];
                EXPECT_EQ(s.testo, chieste[i]) << i;
                // Its frame: four thick sides around it, the digit's middle between them.
                const double largo = misura.Larghezza(s.testo, s.punti);
                const double cx = s.x + largo / 2, cy = s.y - 0.36 * s.punti * kMmPerPunto;
                const double vicino = 8.0 * punti / 12;  // within a square of its middle
                std::vector<double> sopra, lati;
                for (const pagine::Linea& l : pagine.linee) {
                    if (l.pagina != s.pagina || l.spessore <= 0.2 + 1e-9) continue;
                    const bool orizzontale = std::abs(l.y1 - l.y2) < 1e-9;
                    if (orizzontale && std::abs(l.y1 - cy) < vicino && l.x1 < cx && l.x2 > cx)
                        sopra.push_back(l.y1 - cy);
                    if (!orizzontale && std::abs(l.x1 - cx) < vicino && l.y1 < cy && l.y2 > cy)
                        lati.push_back(l.x1 - cx);
                }
                // A marked square right above or below shares its side.
                std::sort(sopra.begin(), sopra.end());
                sopra.erase(std::unique(sopra.begin(), sopra.end(),
                                        [](double a, double b) { return std::abs(a - b) < 1e-9; }),
                            sopra.end());
                std::sort(lati.begin(), lati.end());
                ASSERT_EQ(sopra.size(), 2u) << i;
                ASSERT_EQ(lati.size(), 2u) << i;
                EXPECT_NEAR(sopra[0], -sopra[1], 0.5) << i;
                EXPECT_NEAR(lati[0], -lati[1], 0.05) << i;
                EXPECT_GE(lati[1] - lati[0], 7.0 * punti / 12) << i;
            }
        }
    }
}

// The other kinds: refused with the list's words, exit 2, no file written.
TEST(TabellaCifreRifiuto, GliAltriTipiNonVannoNellaTabellaDelleCifre) {
    QTemporaryDir cartella;
    ASSERT_TRUE(cartella.isValid());
    const QString nome = QDir(cartella.path()).filePath("no.pdf");
    const std::pair<const char*, int> altri[] = {
        {"numeri", 3},      {"numeri", 4},          {"numeri", 5},
        {"numeri", 6},      {"numeri", 10},         {"addizioni", 1},
        {"sottrazioni", 9}, {"moltiplicazioni", 3}, {"divisioni", 2}};
    for (const auto& [area, tipo] : altri) {
        const EsitoCli esito =
            LanciaCli({"--area", area, "--tipo", std::to_string(tipo), "--seme", "1", "--pdf",
                       nome.toStdString(), "--impaginazione", "cifre"});
        EXPECT_EQ(esito.codice, cli::kUscitaUsoErrato) << area << tipo;
        EXPECT_EQ(esito.errori, "schede-cli: " + std::string(pagine::kCifreNonAdatta) + "\n");
        EXPECT_TRUE(esito.uscita.empty());
        EXPECT_FALSE(QFile::exists(nome));
        EXPECT_FALSE(QFile::exists(QDir(cartella.path()).filePath("no-correzione.pdf")));
    }
    for (const int tipo : {1, 2, 7, 8, 9}) {
        const EsitoCli esito =
            LanciaCli({"--area", "numeri", "--tipo", std::to_string(tipo), "--seme", "1", "--pdf",
                       nome.toStdString(), "--impaginazione", "cifre"});
        EXPECT_EQ(esito.codice, cli::kUscitaRiuscita) << tipo << esito.errori;
        EXPECT_TRUE(QFile::exists(nome)) << tipo;
        QFile::remove(nome);
    }
}

}  // namespace
}  // namespace schede::test
