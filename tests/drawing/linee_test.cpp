// SPDX-License-Identifier: GPL-3.0-or-later

// The PDF writer's lines on the paper: a page rendered by pdftoppm has ink on every line the
// layout placed and none between them, for grids of squares (which the writer draws as one
// dashed stroke across them) and for lines on their own.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <sstream>
#include <string>
#include <vector>

#include "engine/drawing/pdf_cairo.h"
#include "engine/layout/pagine.h"
#include "tests/support/leggi_pdf.h"

namespace schede::pagine {
namespace {

constexpr int kPixelPerMm = 10;  // pdftoppm at 254 dpi

// A grey image: its rows of bytes, 0 black, 255 white.
struct Immagine {
    int larghezza = 0, altezza = 0;
    std::string pixel;
    // The pixel at (x, y) in mm from the page's top left corner.
    int A(double x, double y) const {
        const int px = static_cast<int>(x * kPixelPerMm), py = static_cast<int>(y * kPixelPerMm);
        if (px < 0 || py < 0 || px >= larghezza || py >= altezza) return -1;
        return static_cast<unsigned char>(
            pixel[static_cast<std::size_t>(py) * static_cast<std::size_t>(larghezza) +
                  static_cast<std::size_t>(px)]);
    }
};

// The first page of `pagine` written as PDF and rendered in grey; empty when any step fails.
Immagine Disegnata(const Pagine& pagine) {
    QTemporaryDir cartella;
    const QString pdf = cartella.filePath("linee.pdf");
    QFile file(pdf);
    const std::string dati = PdfDi(pagine, "2026-12-31T08:03:34Z");
    if (dati.empty() || !file.open(QIODevice::WriteOnly) ||
        file.write(dati.data(), static_cast<qint64>(dati.size())) !=
            static_cast<qint64>(dati.size())) {
        return {};
    }
    file.close();
    const QString base = cartella.filePath("pagina");
    const test::Uscita uscita =
        test::Esegui(test::Programma("pdftoppm"),
                     {"-r", "254", "-gray", "-singlefile", "-f", "1", "-l", "1", pdf, base});
    if (uscita.codice != 0) return {};
    std::istringstream pgm(test::ContenutoDi(base + ".pgm").toStdString());
    std::string formato;
    int massimo = 0;
    Immagine immagine;
    pgm >> formato >> immagine.larghezza >> immagine.altezza >> massimo;
    pgm.get();
    if (formato != "P5" || massimo != 255) return {};
    immagine.pixel.assign(std::istreambuf_iterator<char>(pgm), {});
    if (immagine.pixel.size() !=
        static_cast<std::size_t>(immagine.larghezza) * static_cast<std::size_t>(immagine.altezza))
        return {};
    return immagine;
}

constexpr double kSpessore = 0.3;  // mm: 3 pixels
constexpr int kInchiostro = 128;   // darker than this: a line is there
constexpr int kBianco = 230;       // lighter than this: nothing is

struct CasoGriglia {
    const char* nome;
    double passo;  // mm
    int colonne, righe;
};

// A grid as the column layout draws one, whole rows and columns of squares, with `passo` mm
// squares from (20, 30).
TEST(Linee, OgniLineaDiUnaGrigliaÈSullaCartaEFraLeLineeNonCÈNulla) {
    const CasoGriglia casi[] = {
        {"quadretti da 5 mm", 5, 30, 40},
        // Finer than cairo's tolerance in points: a dashed stroke would be approximated.
        {"quadretti da 2 mm", 2, 40, 30},
        {"tre colonne sole", 4, 3, 2},
    };
    for (const CasoGriglia& c : casi) {
        SCOPED_TRACE(c.nome);
        const double sinistra = 20, alto = 30;
        const double destra = sinistra + c.colonne * c.passo, basso = alto + c.righe * c.passo;
        Pagine pagine;
        pagine.quante = 1;
        for (int i = 0; i <= c.colonne; ++i) {
            const double x = sinistra + i * c.passo;
            pagine.linee.push_back({0, x, alto, x, basso, kSpessore, 0x000000});
        }
        for (int j = 0; j <= c.righe; ++j) {
            const double y = alto + j * c.passo;
            pagine.linee.push_back({0, sinistra, y, destra, y, kSpessore, 0x000000});
        }
        const Immagine carta = Disegnata(pagine);
        ASSERT_GT(carta.larghezza, 0);
        const double mezzo = c.passo / 2;
        // The places that are wrong, and the first of them.
        int sbagliati = 0;
        std::string primo;
        const auto Inchiostro = [&](double x, double y, bool attesa, const char* cosa) {
            const int p = carta.A(x, y);
            if (attesa ? p < kInchiostro : p > kBianco) return;
            if (sbagliati++ == 0)
                primo = std::string(cosa) + " a " + std::to_string(x) + ", " + std::to_string(y);
        };
        for (int i = 0; i <= c.colonne; ++i) {
            const double x = sinistra + i * c.passo;
            for (int j = 0; j < c.righe; ++j) {
                const double y = alto + j * c.passo + mezzo;
                Inchiostro(x, y, true, "manca una colonna");
                if (i < c.colonne) Inchiostro(x + mezzo, y, false, "un quadretto non è vuoto");
            }
        }
        for (int j = 0; j <= c.righe; ++j) {
            Inchiostro(sinistra + mezzo, alto + j * c.passo, true, "manca una riga");
            Inchiostro(destra - mezzo, alto + j * c.passo, true, "manca una riga");
        }
        EXPECT_EQ(sbagliati, 0) << primo;
        // Nothing past the grid's edges.
        EXPECT_GT(carta.A(sinistra - mezzo, alto + mezzo), kBianco);
        EXPECT_GT(carta.A(destra + mezzo, alto + mezzo), kBianco);
        EXPECT_GT(carta.A(sinistra + mezzo, alto - mezzo), kBianco);
        EXPECT_GT(carta.A(sinistra + mezzo, basso + mezzo), kBianco);
    }
}

// Rules of uneven lengths and places, as under the operations, and a slanted line.
TEST(Linee, LeLineeSoleSonoDoveLImpaginazioneLeMette) {
    const Linea linee[] = {
        {0, 20, 50, 45, 50, kSpessore, 0x000000},  {0, 60, 50, 70, 50, kSpessore, 0x000000},
        {0, 90, 50, 130, 50, kSpessore, 0x000000}, {0, 20, 80, 20, 120, kSpessore, 0x000000},
        {0, 30, 140, 80, 190, 0.5, 0x000000},
    };
    Pagine pagine;
    pagine.quante = 1;
    pagine.linee.assign(std::begin(linee), std::end(linee));
    const Immagine carta = Disegnata(pagine);
    ASSERT_GT(carta.larghezza, 0);
    for (const Linea& l : linee) {
        const double mx = (l.x1 + l.x2) / 2, my = (l.y1 + l.y2) / 2;
        EXPECT_LT(carta.A(mx, my), kInchiostro) << mx << ", " << my;
    }
    // The gaps between the rules of one row, and past their ends.
    EXPECT_GT(carta.A(52, 50), kBianco);
    EXPECT_GT(carta.A(80, 50), kBianco);
    EXPECT_GT(carta.A(135, 50), kBianco);
    EXPECT_GT(carta.A(20, 125), kBianco);
    EXPECT_GT(carta.A(80, 140), kBianco);
}

}  // namespace
}  // namespace schede::pagine
