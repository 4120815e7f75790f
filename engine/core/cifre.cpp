// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/cifre.h"

#include <algorithm>
#include <cstdlib>

namespace schede {

// Splits a Decimale's thousandths into digits and a count of decimals, puts them back together and
// writes them out.
std::int64_t PotenzaDiDieci(int esponente) {
    std::int64_t potenza = 1;
    for (int i = 0; i < esponente; ++i) potenza *= 10;
    return potenza;
}

int CifreDi(std::int64_t intero) {
    int cifre = 1;
    for (intero /= 10; intero != 0; intero /= 10) ++cifre;
    return cifre;
}

NumeroInCifre InCifre(Decimale valore) {
    NumeroInCifre numero{valore.millesimi(), 3};
    // 34,560 starts as 34560 with 3 decimals and sheds one 0; 70 sheds three and stops there, so
    // its own 0 stays.
    while (numero.decimali > 0 && numero.cifre % 10 == 0) {
        numero.cifre /= 10;
        --numero.decimali;
    }
    return numero;
}

Decimale Valore(NumeroInCifre numero) {
    return Decimale::daMillesimi(numero.cifre * PotenzaDiDieci(3 - numero.decimali));
}

int QuanteCifre(NumeroInCifre numero) {
    // 6 with 2 decimals has one digit, but 0,06 takes three squares.
    return std::max(CifreDi(std::llabs(numero.cifre)), numero.decimali + 1);
}

std::string ScriviInCifre(NumeroInCifre numero) {
    std::string cifre = std::to_string(std::llabs(numero.cifre));
    const auto decimali = static_cast<std::size_t>(numero.decimali);
    // Zeros first, comma after: "6" with 2 decimals becomes "006", then "0,06".
    if (cifre.size() <= decimali) cifre.insert(0, decimali + 1 - cifre.size(), '0');
    if (decimali > 0) cifre.insert(cifre.size() - decimali, 1, ',');
    return numero.cifre < 0 ? "-" + cifre : cifre;
}

}  // namespace schede
