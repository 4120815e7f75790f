// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/cambi.h"

#include <array>
#include <limits>

namespace schede {

namespace {

// Digits are read off the values place by place, from the thousandths leftwards, with no
// list of them: a sheet with a carrying choice may test thousands of draws.
std::int64_t Assoluto(std::int64_t millesimi) { return millesimi < 0 ? -millesimi : millesimi; }

// Up to the first place that carries there is no carry to bring, so a place carries as soon
// as its own digits reach 10 (a sum) or the first term's digit is the smaller (a difference).
bool SommaConRiporto(const Esercizio& e) {
    for (std::int64_t scala = 1;; scala *= 10) {
        int somma = 0;
        bool altre = false;  // digits left of this place
        for (const Termine& t : e.termini) {
            const std::int64_t resto = Assoluto(t.valore.millesimi()) / scala;
            somma += static_cast<int>(resto % 10);
            altre = altre || resto >= 10;
        }
        if (somma >= 10) return true;
        if (!altre || scala > std::numeric_limits<std::int64_t>::max() / 10) return false;
    }
}

// Whether some digit of `togli` is larger than the digit of `da` at its place.
bool Prende(std::int64_t da, std::int64_t togli) {
    for (da = Assoluto(da), togli = Assoluto(togli); togli > 0; da /= 10, togli /= 10) {
        if (da % 10 < togli % 10) return true;
    }
    return false;
}

bool DifferenzaConPrestito(const Esercizio& e) {
    if (e.termini.empty()) return false;
    std::int64_t resto = e.termini.front().valore.millesimi();
    for (std::size_t t = 1; t < e.termini.size(); ++t) {
        const std::int64_t togli = e.termini[t].valore.millesimi();
        if (Prende(resto, togli)) return true;
        resto -= togli;
    }
    return false;
}

constexpr std::array<std::string_view, 3> kParole{"qualsiasi", "senza", "con"};

}  // namespace

bool HaCambi(const Esercizio& esercizio) {
    switch (esercizio.operazione) {
        case Operazione::Somma:
            return SommaConRiporto(esercizio);
        case Operazione::Differenza:
            return DifferenzaConPrestito(esercizio);
        default:
            return false;
    }
}

bool Rispetta(const Esercizio& esercizio, Cambi cambi) {
    if (cambi == Cambi::Qualsiasi) return true;
    return HaCambi(esercizio) == (cambi == Cambi::Con);
}

std::string_view ParolaCambi(Cambi cambi) { return kParole[static_cast<std::size_t>(cambi)]; }

bool CambiDaParola(std::string_view parola, Cambi& cambi) {
    for (std::size_t i = 0; i < kParole.size(); ++i) {
        if (parola == kParole[i]) {
            cambi = static_cast<Cambi>(i);
            return true;
        }
    }
    return false;
}

}  // namespace schede
