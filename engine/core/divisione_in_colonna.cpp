// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/divisione_in_colonna.h"

#include <stdexcept>
#include <string>

namespace schede {
namespace {

// The digits of a number as its squares show them, the comma left out.
std::string Cifre(NumeroInCifre numero) {
    std::string testo = ScriviInCifre(numero);
    // The 0 before the comma stays, so 0,5 takes two places, "05".
    std::erase(testo, ',');
    return testo;
}

}  // namespace

DivisioneInColonna IncolonnaDivisione(Decimale dividendo, Decimale divisore) {
    if (dividendo.millesimi() <= 0 || divisore.millesimi() <= 0) {
        throw std::invalid_argument("a division in column needs two positive numbers");
    }
    const NumeroInCifre diviso = InCifre(divisore);
    DivisioneInColonna lavoro{InCifre(dividendo), diviso.cifre, diviso.decimali, {}, {}};
    NumeroInCifre& numero = lavoro.dividendo;
    // Moves the comma right by the divisor's decimals. In 3 : 0,25 the count falls to -2, so 3
    // becomes 300, to be divided by 25.
    numero.decimali -= lavoro.scala;
    if (numero.decimali < 0) {
        numero.cifre *= PotenzaDiDieci(-numero.decimali);
        numero.decimali = 0;
    }

    const std::string cifre = Cifre(numero);
    const int tutte = static_cast<int>(cifre.size());
    const int intere = tutte - numero.decimali;
    const auto cifraAl = [&](int posto) {
        return posto < tutte ? cifre[static_cast<std::size_t>(posto)] - '0' : 0;
    };
    // A quotient with at most three decimals ends by then; the bound stops any other division.
    const int ultimoPosto = intere + 2;

    int posto = 0;
    std::int64_t parziale = cifraAl(0);
    // May run past the dividend's digits into added 0s: 1 : 8 starts from 10, at place 1.
    while (parziale < lavoro.divisore && posto < ultimoPosto)
        parziale = parziale * 10 + cifraAl(++posto);

    std::int64_t quoziente = 0;
    for (;;) {
        // The digit stays below 10 because each later partial dividend is a remainder smaller than
        // the divisor, times ten, plus one digit.
        PassoDivisione passo{parziale, static_cast<int>(parziale / lavoro.divisore), 0, 0, posto};
        passo.prodotto = passo.cifra * lavoro.divisore;
        passo.resto = parziale - passo.prodotto;
        quoziente = quoziente * 10 + passo.cifra;
        // A remainder of 0 is not enough: 120 : 3 reaches it after 12, and stopping there would
        // give 4 instead of 40.
        if (passo.resto == 0 && posto >= tutte - 1) {
            lavoro.passi.push_back(passo);
            break;
        }
        // 1 : 3 throws here once its third decimal still leaves 1.
        if (posto >= ultimoPosto) {
            throw std::invalid_argument("the division does not end within three decimals");
        }
        ++posto;
        passo.abbassata = cifraAl(posto);
        passo.zeroAggiunto = posto >= tutte;
        passo.virgola = posto == intere;
        parziale = passo.resto * 10 + passo.abbassata;
        lavoro.passi.push_back(passo);
    }
    // Place `intere` yields the first decimal: 3 : 2 ends at place 1 with `intere` 1, so 15 gets
    // one decimal, 1,5.
    lavoro.quoziente = {quoziente, posto < intere ? 0 : posto - intere + 1};
    return lavoro;
}

std::vector<RigaResti> SoloIResti(const DivisioneInColonna& divisione) {
    std::vector<RigaResti> righe;
    for (const PassoDivisione& passo : divisione.passi) {
        // Only the last step keeps -1, as nothing is brought down after it.
        if (passo.abbassata < 0) {
            righe.push_back({passo.resto, CifreDi(passo.resto), passo.posto});
        } else {
            // In 72 : 3 the first remainder 1 and the 2 brought down make 12, two squares ending
            // at place 1.
            righe.push_back(
                {passo.resto * 10 + passo.abbassata, CifreDi(passo.resto) + 1, passo.posto + 1});
        }
    }
    return righe;
}

}  // namespace schede
