// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/maschere.h"

#include <stdexcept>

namespace schede {

namespace {

// Writes thousandths as text under a mask: the mask is parsed into this form, the value is rounded
// in unsigned whole arithmetic, and the digits are then laid out with point and comma. The whole
// or decimal mask is chosen before any rounding, on the exact value.
struct FormaMaschera {
    bool raggruppa = false;
    bool haVirgola = false;
    int cifreDecimali = 0;
    int decimaliFissi = 0;  // the 0s after the comma: decimals written even when 0
};

// "#,##0.###" gives grouping, a comma, three decimals and none fixed. The order and number of the
// "#" before the point do not matter.
FormaMaschera Analizza(std::string_view maschera) {
    FormaMaschera forma;
    bool dopoPunto = false;
    bool haZero = false;
    for (char ch : maschera) {
        switch (ch) {
            case '#':
            case '0':
                if (dopoPunto) {
                    ++forma.cifreDecimali;
                    if (ch == '0') ++forma.decimaliFissi;
                } else if (ch == '0') {
                    haZero = true;
                }
                break;
            case ',':
                if (dopoPunto) throw std::invalid_argument("maschera non valida");
                forma.raggruppa = true;
                break;
            case '.':
                if (dopoPunto) throw std::invalid_argument("maschera non valida");
                dopoPunto = true;
                forma.haVirgola = true;
                break;
            default:
                throw std::invalid_argument("maschera non valida");
        }
    }
    // One "0" must stand before the point, and three decimals are the most that thousandths can
    // fill; this also keeps the exponent given to Potenza10 from going negative.
    if (!haZero || forma.cifreDecimali > 3) throw std::invalid_argument("maschera non valida");
    return forma;
}

std::int64_t Potenza10(int esponente) {
    std::int64_t p = 1;
    for (int i = 0; i < esponente; ++i) p *= 10;
    return p;
}

void ScriviIntero(std::string& out, std::uint64_t intero, bool raggruppa) {
    const std::string cifre = std::to_string(intero);
    for (std::size_t i = 0; i < cifre.size(); ++i) {
        // A point goes where the digits left are a multiple of three: 1234567 gets one before the
        // 2 and the 5. i > 0 stops "123" from starting with one.
        if (raggruppa && i > 0 && (cifre.size() - i) % 3 == 0) out += '.';
        out += cifre[i];
    }
}

}  // namespace

std::string ScriviMaschera(Decimale valore, std::string_view maschera) {
    const FormaMaschera forma = Analizza(maschera);
    // Round half away from zero to the mask's decimals, in thousandths.
    const auto passo = static_cast<std::uint64_t>(Potenza10(3 - forma.cifreDecimali));
    const bool negativo = valore.millesimi() < 0;
    // Negating after the cast stays defined even for the smallest int64_t.
    std::uint64_t assoluto = negativo ? -static_cast<std::uint64_t>(valore.millesimi())
                                      : static_cast<std::uint64_t>(valore.millesimi());
    // With "##0.00" the step is 10, so 1235 becomes 1240 and prints as "1,24".
    assoluto = (assoluto + passo / 2) / passo * passo;

    std::string out;
    // A value rounded to zero loses its sign: -4 thousandths with "##0.00" is "0,00".
    if (negativo && assoluto != 0) out += '-';
    ScriviIntero(out, assoluto / 1000, forma.raggruppa);
    if (forma.haVirgola) {
        out += ',';
        const std::uint64_t decimali = assoluto % 1000;
        // Adding 1000 and dropping the first digit keeps leading zeros: 50 gives "050", then "05"
        // under "##0.###".
        std::string tre = std::to_string(decimali + 1000).substr(1);
        while (tre.size() > static_cast<std::size_t>(forma.decimaliFissi) && tre.back() == '0')
            tre.pop_back();
        out += tre;
    }
    return out;
}

std::string Formatta(Decimale valore, std::string_view intera, std::string_view decimale) {
    return ScriviMaschera(valore, valore.eIntero() ? intera : decimale);
}

std::string Formatta(double valore, std::string_view intera, std::string_view decimale) {
    return Formatta(Decimale::daDouble(valore), intera, decimale);
}

std::string Allinea(std::string testo, std::size_t larghezza) {
    const std::size_t lunghezza = ContaCaratteri(testo);
    // The test also protects the unsigned subtraction from wrapping round.
    if (lunghezza < larghezza) testo.insert(0, larghezza - lunghezza, ' ');
    return testo;
}

}  // namespace schede
