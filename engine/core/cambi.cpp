// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/cambi.h"

#include <algorithm>
#include <array>
#include <vector>

namespace schede {

namespace {

// The digits of a place, from the thousandths leftwards, of a value in thousandths.
std::vector<int> Cifre(std::int64_t millesimi) {
    std::vector<int> cifre;
    for (std::int64_t resto = millesimi < 0 ? -millesimi : millesimi; resto > 0; resto /= 10)
        cifre.push_back(static_cast<int>(resto % 10));
    return cifre;
}

int Cifra(const std::vector<int>& cifre, std::size_t posto) {
    return posto < cifre.size() ? cifre[posto] : 0;
}

// Up to the first place that carries there is no carry to bring, so a place carries as soon
// as its own digits reach 10 (a sum) or the first term's digit is the smaller (a difference).
bool SommaConRiporto(const Esercizio& e) {
    std::vector<std::vector<int>> termini;
    std::size_t posti = 0;
    for (const Termine& t : e.termini) {
        termini.push_back(Cifre(t.valore.millesimi()));
        posti = std::max(posti, termini.back().size());
    }
    for (std::size_t posto = 0; posto < posti; ++posto) {
        int somma = 0;
        for (const auto& cifre : termini) somma += Cifra(cifre, posto);
        if (somma >= 10) return true;
    }
    return false;
}

bool DifferenzaConPrestito(const Esercizio& e) {
    if (e.termini.empty()) return false;
    std::int64_t resto = e.termini.front().valore.millesimi();
    for (std::size_t t = 1; t < e.termini.size(); ++t) {
        const std::vector<int> da = Cifre(resto);
        const std::int64_t togli = e.termini[t].valore.millesimi();
        const std::vector<int> cifre = Cifre(togli);
        for (std::size_t posto = 0; posto < std::max(da.size(), cifre.size()); ++posto) {
            if (Cifra(da, posto) < Cifra(cifre, posto)) return true;
        }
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
