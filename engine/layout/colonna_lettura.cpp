// SPDX-License-Identifier: GPL-3.0-or-later

#include <algorithm>
#include <cstdint>

#include "engine/layout/colonna.h"
#include "engine/layout/esercizio.h"

namespace schede::pagine {

namespace {

bool Cifra(char c) { return c >= '0' && c <= '9'; }

// Beyond this many whole digits a value in thousandths no longer fits 64 bits.
constexpr std::size_t kMassimoIntere = 15;
// Values are counted in thousandths, so a fourth digit after the comma could not be kept exactly.
constexpr std::size_t kMassimoDecimali = 3;

// The whole part as the sheet writes it, points taken out; empty when it is not one.
std::string Intere(std::string_view testo) {
    std::string cifre;
    std::size_t gruppo = 0;  // digits since the last point
    // Before the first point a group has one to three digits, after it exactly three: "1.234.567"
    // passes, while "1234.567" and ".567" are refused at the point.
    bool conPunti = false;
    for (const char c : testo) {
        if (Cifra(c)) {
            cifre += c;
            ++gruppo;
        } else if (c == '.' && gruppo > 0 && (conPunti ? gruppo == 3 : gruppo <= 3)) {
            conPunti = true;
            gruppo = 0;
        } else {
            return {};
        }
    }
    // The loop checks a group only when a point closes it, so the last one is checked here:
    // "12.34" and "1." are refused.
    if (conPunti && gruppo != 3) return {};
    return cifre;
}

// Splits on spaces; a run of them gives no empty words. The words are views into `testo`, whose
// characters must outlive them.
std::vector<std::string_view> Parole(std::string_view testo) {
    std::vector<std::string_view> parole;
    parole.reserve(static_cast<std::size_t>(std::count(testo.begin(), testo.end(), ' ')) + 1);
    std::size_t i = 0;
    while (i < testo.size()) {
        const std::size_t fine = testo.find(' ', i);
        const std::size_t fino = fine == testo.npos ? testo.size() : fine;
        if (fino > i) parole.push_back(testo.substr(i, fino - i));
        i = fino + 1;
    }
    return parole;
}

// The answer of a difference written by the grid may be below zero.
std::optional<Decimale> Risposta(std::string_view testo) {
    // LeggiNumero takes no sign, so one minus is removed here and a second one makes the reading
    // fail.
    const bool meno = testo.starts_with('-');
    const std::optional<Numero> numero = LeggiNumero(meno ? testo.substr(1) : testo);
    if (!numero) return std::nullopt;
    return meno ? Decimale{} - numero->valore : numero->valore;
}

}  // namespace

// Keeps the decimals as written, so "2,50" gives "50" where NumeroDi would give "5": the two can
// differ under == though their values are equal.
std::optional<Numero> LeggiNumero(std::string_view testo) {
    const std::size_t virgola = testo.find(',');
    Numero numero;
    numero.intere = Intere(testo.substr(0, virgola));
    // Refuses ",5", and bounds the digits before the multiplications below can overflow.
    if (numero.intere.empty() || numero.intere.size() > kMassimoIntere) return std::nullopt;
    if (virgola != testo.npos) {
        numero.decimali = std::string(testo.substr(virgola + 1));
        if (numero.decimali.size() > kMassimoDecimali) return std::nullopt;
        for (const char c : numero.decimali)
            if (!Cifra(c)) return std::nullopt;
    }
    std::int64_t millesimi = 0;
    for (const char c : numero.intere) millesimi = millesimi * 10 + (c - '0');
    // Missing decimals count as zeros, so the total is always in thousandths: "2,5" goes 2, 25,
    // 250, 2500.
    for (std::size_t i = 0; i < kMassimoDecimali; ++i) {
        millesimi = millesimi * 10 + (i < numero.decimali.size() ? numero.decimali[i] - '0' : 0);
    }
    numero.valore = Decimale::daMillesimi(millesimi);
    return numero;
}

Numero NumeroDi(Decimale valore) {
    Numero numero;
    numero.valore = valore;
    numero.intere = std::to_string(valore.millesimi() / 1000);
    // Adding 1000 keeps the zeros right after the comma: 2050 leaves 50, then "1050", "050" and
    // finally "05".
    std::string decimali = std::to_string(1000 + valore.millesimi() % 1000).substr(1);
    while (!decimali.empty() && decimali.back() == '0') decimali.pop_back();
    numero.decimali = std::move(decimali);
    return numero;
}

std::optional<Operazione> LeggiOperazione(const Cella& cella) {
    const std::vector<Parte> parti = Scomponi(cella);
    if (parti.size() != 2 || parti[0].daRiempire || !parti[1].daRiempire) return std::nullopt;
    const std::vector<std::string_view> parole = Parole(parti[0].testo);
    // number (sign number)+ "="
    if (parole.size() < 4 || parole.size() % 2 != 0 || parole.back() != "=") return std::nullopt;

    Operazione operazione;
    operazione.operandi.reserve(parole.size() / 2);
    // Any word but "-" is taken as a sum for now; the loop then refuses "2 x 3 =" because "x" is
    // not '+'.
    operazione.segno = parole[1] == "-" ? '-' : '+';
    for (std::size_t i = 0; i + 1 < parole.size(); ++i) {
        if (i % 2 == 1) {
            if (parole[i].size() != 1 || parole[i][0] != operazione.segno) return std::nullopt;
            continue;
        }
        std::optional<Numero> numero = LeggiNumero(parole[i]);
        if (!numero) return std::nullopt;
        operazione.operandi.push_back(std::move(*numero));
    }
    const std::optional<Decimale> risposta = Risposta(parti[1].testo);
    if (!risposta) return std::nullopt;
    // Kept as the cell gives it, without comparing it with the result computed below.
    operazione.risposta = *risposta;

    Decimale risultato = operazione.operandi.front().valore;
    for (std::size_t i = 1; i < operazione.operandi.size(); ++i) {
        const Decimale valore = operazione.operandi[i].valore;
        risultato = operazione.segno == '+' ? risultato + valore : risultato - valore;
    }
    // A column subtraction takes one number from another, never a larger one.
    if (operazione.segno == '-' && (operazione.operandi.size() != 2 || risultato < Decimale{}))
        return std::nullopt;
    // NumeroDi needs a value not below zero: the terms carry no sign, and a negative difference
    // has just been refused.
    operazione.risultato = NumeroDi(risultato);
    return operazione;
}

}  // namespace schede::pagine
