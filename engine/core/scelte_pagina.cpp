// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/scelte_pagina.h"

#include <algorithm>
#include <array>

namespace schede::pagine {

namespace {

// "sì" is read without its accent too: a hand-edited file may have lost it.
constexpr std::array<std::string_view, 2> kNoSi{"no", "sì"};
// The same words as kNoSi in the other order: the first word stands for the default, so a choice
// that starts true uses this array and one that starts false uses kNoSi.
constexpr std::array<std::string_view, 2> kSiNo{"sì", "no"};

// Writes `scelta` only for a word it knows; any other word returns false and leaves the earlier
// choice as it was.
bool Si(std::string_view parola, bool& scelta) {
    if (parola == "sì" || parola == "si") {
        scelta = true;
    } else if (parola == "no") {
        scelta = false;
    } else {
        return false;
    }
    return true;
}

constexpr std::string_view Parola(bool scelta) { return scelta ? "sì" : "no"; }

// The readers and writers in kVoci go by index, so here and in the arrays below a change of order
// changes what the words mean.
constexpr std::array<std::string_view, 2> kSegni{"destra", "sinistra"};
constexpr std::array<std::string_view, 3> kQuadretti{"5", "4", "10"};
constexpr std::array<std::string_view, 2> kDivisione{"estesa", "breve"};
constexpr std::array<std::string_view, 2> kCorrezioni{"intere", "compatte"};
constexpr std::array<std::string_view, 2> kLeggibilita{"normale", "alta"};

// Stops the build when the squares in the header change, as a reminder to bring the words of
// kQuadretti into line; it compares the numbers, not the words.
static_assert(kQuadrettoPredefinito == 5 && kQuadrettiScelti[0] == 4 && kQuadrettiScelti[1] == 5 &&
                  kQuadrettiScelti[2] == 10,
              "kQuadretti writes the squares on offer, the default first");

// The index of `parola` among `parole`, or none.
template <std::size_t N>
int Indice(const std::array<std::string_view, N>& parole, std::string_view parola) {
    const auto trovata = std::find(parole.begin(), parole.end(), parola);
    return trovata == parole.end() ? -1 : static_cast<int>(trovata - parole.begin());
}

// One row per choice: name, words, writer, reader. The lambdas capture nothing, because VocePagina
// stores them as plain function pointers.
constexpr std::array<VocePagina, 8> kVoci{{
    {"segni", kSegni,
     [](const SceltePagina& s) { return kSegni[s.segni == LatoSegni::Destra ? 0 : 1]; },
     [](std::string_view p, SceltePagina& s) {
         const int i = Indice(kSegni, p);
         // An unknown word has index -1 and must not reach the assignment, where it would count as
         // the second word.
         if (i >= 0) s.segni = i == 0 ? LatoSegni::Destra : LatoSegni::Sinistra;
         return i >= 0;
     }},
    {"quadretti", kQuadretti,
     [](const SceltePagina& s) -> std::string_view {
         // Returns the view from the array, since a view of the to_string temporary would dangle.
         for (const std::string_view q : kQuadretti)
             if (q == std::to_string(s.quadretto)) return q;
         // A side not on offer, such as 7, is written as the default "5".
         return kQuadretti[0];
     },
     [](std::string_view p, SceltePagina& s) {
         const int i = Indice(kQuadretti, p);
         // stoi cannot throw here: Indice has already limited the word to "5", "4" or "10".
         if (i >= 0) s.quadretto = std::stoi(std::string(p));
         return i >= 0;
     }},
    {"nomi-colonne", kNoSi, [](const SceltePagina& s) { return Parola(s.nomiColonne); },
     [](std::string_view p, SceltePagina& s) { return Si(p, s.nomiColonne); }},
    {"riga-riporti", kSiNo, [](const SceltePagina& s) { return Parola(s.rigaRiporti); },
     [](std::string_view p, SceltePagina& s) { return Si(p, s.rigaRiporti); }},
    {"pareggia", kNoSi, [](const SceltePagina& s) { return Parola(s.pareggia); },
     [](std::string_view p, SceltePagina& s) { return Si(p, s.pareggia); }},
    {"divisione", kDivisione,
     [](const SceltePagina& s) { return kDivisione[s.divisione == ModoDivisione::Estesa ? 0 : 1]; },
     [](std::string_view p, SceltePagina& s) {
         const int i = Indice(kDivisione, p);
         if (i >= 0) s.divisione = i == 0 ? ModoDivisione::Estesa : ModoDivisione::Breve;
         return i >= 0;
     }},
    {"correzioni", kCorrezioni,
     [](const SceltePagina& s) { return kCorrezioni[s.correzioniCompatte ? 1 : 0]; },
     [](std::string_view p, SceltePagina& s) {
         const int i = Indice(kCorrezioni, p);
         if (i >= 0) s.correzioniCompatte = i == 1;
         return i >= 0;
     }},
    {"leggibilita", kLeggibilita,
     [](const SceltePagina& s) { return kLeggibilita[s.altaLeggibilita ? 1 : 0]; },
     [](std::string_view p, SceltePagina& s) {
         const int i = Indice(kLeggibilita, p);
         if (i >= 0) s.altaLeggibilita = i == 1;
         return i >= 0;
     }},
}};

}  // namespace

std::string VocePagina::Elenco() const {
    std::string elenco;
    for (std::size_t i = 0; i < parole.size(); ++i) {
        // With three words the separators are "", ", " and " o ", which gives "5, 4 o 10"; with
        // two, only " o " is used.
        elenco += i == 0 ? "" : i + 1 == parole.size() ? " o " : ", ";
        elenco += parole[i];
    }
    return elenco;
}

std::span<const VocePagina> VociPagina() { return kVoci; }

const VocePagina* VoceDiPagina(std::string_view nome) {
    const auto trovata = std::find_if(kVoci.begin(), kVoci.end(),
                                      [&](const VocePagina& v) { return v.nome == nome; });
    // The pointer leads into the constant table, so it stays valid for the whole run and is not to
    // be freed.
    return trovata == kVoci.end() ? nullptr : &*trovata;
}

}  // namespace schede::pagine
