// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/multiplications_divisions/oracolo.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>

#include "engine/core/cifre.h"

namespace schede::test {
namespace {

// Reworks a multiplication or a division on digit strings and compares every figure with the
// working it is given, through gtest expectations. Both checks start from Scrivi, which turns a
// value into its digits and its count of decimals. The multiplication then adds up one-digit
// products, each moved one place further left, while the division goes along the dividend digit by
// digit and matches each step. Nothing is returned: a failed EXPECT is recorded and the check goes
// on, while a failed ASSERT leaves the division check at once.
std::string SenzaZeriDavanti(std::string cifre) {
    while (cifre.size() > 1 && cifre.front() == '0') cifre.erase(0, 1);
    return cifre;
}

// Column sums and products on digit strings, as on paper.
std::string Somma(const std::string& a, const std::string& b) {
    std::string somma;
    int riporto = 0;
    // The carry keeps the loop going after both strings end: "95" + "7" writes 2, then 0, then the
    // last 1, giving "102".
    for (std::size_t i = 0; i < a.size() || i < b.size() || riporto != 0; ++i) {
        int cifra = riporto;
        if (i < a.size()) cifra += a[a.size() - 1 - i] - '0';
        if (i < b.size()) cifra += b[b.size() - 1 - i] - '0';
        somma.insert(somma.begin(), static_cast<char>('0' + cifra % 10));
        riporto = cifra / 10;
    }
    return SenzaZeriDavanti(somma);
}

// Works from the last digit with a carry: "3456" by 7 writes 2, 9, 1, 4 and then the carry 2,
// giving "24192". The carry is never above 8 (9 x 9 + 8 = 89), so one character holds it. A factor
// of 0 gives a row of 0s, cut down to a single "0".
std::string PerUnaCifra(const std::string& a, int cifra) {
    std::string prodotto;
    int riporto = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        const int parte = (a[i] - '0') * cifra + riporto;
        prodotto.insert(prodotto.begin(), static_cast<char>('0' + parte % 10));
        riporto = parte / 10;
    }
    if (riporto != 0) prodotto.insert(prodotto.begin(), static_cast<char>('0' + riporto));
    return SenzaZeriDavanti(prodotto);
}

std::string Testo(std::int64_t intero) { return std::to_string(intero); }

}  // namespace

Scritto Scrivi(Decimale valore) {
    const std::int64_t m = valore.millesimi();
    // Adding 1000 and dropping the first character keeps the zeros after the comma: 5 thousandths
    // become "1005", then "005". This holds for values from 0 up.
    std::string decimali = std::to_string(1000 + m % 1000).substr(1);
    while (!decimali.empty() && decimali.back() == '0') decimali.pop_back();
    return {std::to_string(m / 1000) + decimali, static_cast<int>(decimali.size())};
}

bool PotenzaDiDieci(Decimale valore) {
    // Values of 0 or less never enter the loop and give false. For 20 thousandths p goes 1, 10,
    // 100 and passes the value without meeting it.
    for (std::int64_t p = 1; p <= valore.millesimi(); p *= 10) {
        if (p == valore.millesimi()) return true;
    }
    return false;
}

void ControllaMoltiplicazione(Decimale primo, Decimale secondo, Decimale prodotto,
                              const MoltiplicazioneInColonna& lavoro) {
    const Scritto a = Scrivi(primo);
    const Scritto b = Scrivi(secondo);
    // The working holds whole numbers, so the 0 before the comma must go: "045" is compared as 45,
    // still with 2 decimals.
    const std::string sopra = SenzaZeriDavanti(a.cifre);
    const std::string sotto = SenzaZeriDavanti(b.cifre);
    EXPECT_EQ(Testo(lavoro.primo.cifre), sopra);
    EXPECT_EQ(lavoro.primo.decimali, a.decimali);
    EXPECT_EQ(Testo(lavoro.secondo.cifre), sotto);
    EXPECT_EQ(lavoro.secondo.decimali, b.decimali);

    // One partial product per digit of a second factor of two or more, each shifted once more.
    std::string totale = "0";
    // The length is taken after the leading zeros are gone, so 0,7 counts as one digit and has no
    // partial products.
    if (sotto.size() < 2) {
        EXPECT_TRUE(lavoro.parziali.empty());
        totale = PerUnaCifra(sopra, sotto.back() - '0');
    } else {
        EXPECT_EQ(lavoro.parziali.size(), sotto.size());
        // The second bound is needed because the EXPECT on the size does not stop the function
        // when it fails.
        for (std::size_t i = 0; i < sotto.size() && i < lavoro.parziali.size(); ++i) {
            const std::string atteso = PerUnaCifra(sopra, sotto[sotto.size() - 1 - i] - '0');
            EXPECT_EQ(Testo(lavoro.parziali[i].cifre), atteso) << "partial " << i;
            EXPECT_EQ(lavoro.parziali[i].spostamento, static_cast<int>(i));
            // The zeros stand for the shift in the sum only; the partial itself is compared
            // without them. For 12 x 34 the partials are 48 and 36, and the total is 48 + 360 =
            // 408.
            totale = Somma(totale, std::string(atteso).append(i, '0'));
        }
    }
    // The product keeps every digit; its comma counts both factors' decimals from the right.
    EXPECT_EQ(Testo(lavoro.prodotto.cifre), totale);
    EXPECT_EQ(lavoro.prodotto.decimali, a.decimali + b.decimali);
    // The row's answer is that number, its decimal zeros dropped.
    std::string colonna = ScriviInCifre(lavoro.prodotto);
    // Only a number with a comma may lose final zeros: "10,0" becomes "10," and then "10", while a
    // whole 10 keeps its 0.
    if (colonna.find(',') != std::string::npos) {
        while (colonna.back() == '0') colonna.pop_back();
        if (colonna.back() == ',') colonna.pop_back();
    }
    const Scritto p = Scrivi(prodotto);
    std::string riga = p.cifre;
    if (p.decimali > 0) riga.insert(riga.size() - static_cast<std::size_t>(p.decimali), ",");
    EXPECT_EQ(colonna, riga) << "the row's answer";
}

// The divisor must be above 0, or the repeated subtraction below would not end.
void ControllaDivisione(Decimale dividendo, Decimale divisore, Decimale quoziente,
                        const DivisioneInColonna& lavoro) {
    // Exact: quotient x divisor gives the dividend back.
    EXPECT_EQ(static_cast<__int128>(quoziente.millesimi()) * divisore.millesimi(),
              static_cast<__int128>(dividendo.millesimi()) * 1000);

    // A decimal divisor loses its comma; the dividend's moves right as many places.
    const Scritto d = Scrivi(divisore);
    Scritto n = Scrivi(dividendo);
    EXPECT_EQ(lavoro.scala, d.decimali);
    n.decimali -= d.decimali;
    // A divisor with more decimals than the dividend adds zeros to the dividend: 3 : 0,25 becomes
    // 300 : 25.
    if (n.decimali < 0) {
        n.cifre.append(static_cast<std::size_t>(-n.decimali), '0');
        n.decimali = 0;
    }
    // One digit always stays before the comma: 0,45 : 0,3 turns "045" into "45", read as 4,5,
    // while 0,45 : 9 keeps "045".
    while (n.cifre.size() > static_cast<std::size_t>(n.decimali) + 1 && n.cifre.front() == '0') {
        n.cifre.erase(0, 1);
    }
    const std::int64_t diviso = std::stoll(d.cifre);
    EXPECT_EQ(lavoro.divisore, diviso);
    EXPECT_EQ(Testo(lavoro.dividendo.cifre), SenzaZeriDavanti(n.cifre));
    EXPECT_EQ(lavoro.dividendo.decimali, n.decimali);

    // Digit by digit: before the first group the quotient gets 0s and nothing is written;
    // from it on every digit is a step.
    const int tutte = static_cast<int>(n.cifre.size());
    const int intere = tutte - n.decimali;
    std::string cifreQuoziente;
    std::int64_t resto = 0;
    std::size_t passo = 0;
    bool iniziata = false;
    for (int posto = 0;; ++posto) {
        // This bounds a loop that otherwise ends only at the remainder 0.
        ASSERT_LT(posto, intere + 3) << "the division goes past three decimals";
        const int cifra = posto < tutte ? n.cifre[static_cast<std::size_t>(posto)] - '0' : 0;
        const std::int64_t parziale = resto * 10 + cifra;
        // After the first group a 0 in the quotient is a full step: 612 : 6 has three steps, with
        // the digits 1, 0 and 2.
        if (!iniziata && parziale < diviso) {
            resto = parziale;
            cifreQuoziente += '0';
            continue;
        }
        iniziata = true;
        ASSERT_LT(passo, lavoro.passi.size()) << "a step is missing at digit " << posto;
        const PassoDivisione& p = lavoro.passi[passo];
        int volte = 0;
        std::int64_t preso = 0;
        // The remainder carried in is below the divisor, so the count never passes 9 and fits one
        // character.
        while (preso + diviso <= parziale) {
            preso += diviso;
            ++volte;
        }
        EXPECT_EQ(p.posto, posto);
        EXPECT_EQ(p.dividendo, parziale);
        EXPECT_EQ(p.cifra, volte);
        EXPECT_EQ(p.prodotto, preso);
        EXPECT_EQ(p.resto, parziale - preso);
        cifreQuoziente += static_cast<char>('0' + volte);
        resto = parziale - preso;
        // A remainder of 0 is not enough while digits are left: 40 : 2 still brings down its 0 and
        // writes a second step.
        if (resto == 0 && posto >= tutte - 1) {  // it stops here, and only here
            EXPECT_EQ(p.abbassata, -1);
            EXPECT_EQ(passo + 1, lavoro.passi.size()) << "steps after the remainder 0";
            break;
        }
        const int prossimo = posto + 1;
        EXPECT_EQ(p.abbassata,
                  prossimo < tutte ? n.cifre[static_cast<std::size_t>(prossimo)] - '0' : 0);
        EXPECT_EQ(p.zeroAggiunto, prossimo >= tutte);
        // The comma belongs to the step that brings down the first decimal. In 3 : 2 that is the
        // first step, which brings down an added 0.
        EXPECT_EQ(p.virgola, prossimo == intere);
        ++passo;
    }
    // There is one quotient digit per place of the dividend, so the first `intere` digits are the
    // whole part: 4,5 : 9 collects "05" and gives "0,5".
    std::string atteso =
        SenzaZeriDavanti(cifreQuoziente.substr(0, static_cast<std::size_t>(intere)));
    if (cifreQuoziente.size() > static_cast<std::size_t>(intere)) {
        atteso += "," + cifreQuoziente.substr(static_cast<std::size_t>(intere));
    }
    EXPECT_EQ(ScriviInCifre(lavoro.quoziente), atteso);
    const Scritto q = Scrivi(quoziente);
    std::string riga = q.cifre;
    if (q.decimali > 0) riga.insert(riga.size() - static_cast<std::size_t>(q.decimali), ",");
    EXPECT_EQ(atteso, riga) << "the row's answer";
}

}  // namespace schede::test
