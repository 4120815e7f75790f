// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/exercises/multiplications/moltiplicazioni.h"

#include <array>
#include <span>
#include <string_view>

#include "engine/core/cifre.h"
#include "engine/core/dadi.h"
#include "engine/core/scheda.h"
#include "engine/exercises/multiplications/esercizio_in_riga.h"
#include "engine/exercises/multiplications/numero_della_forma.h"

namespace schede::moltiplicazioni {
namespace {

constexpr std::string_view kMessaggio = "ESEGUI LE MOLTIPLICAZIONI";

// What a kind draws: the forms its first factor may take (a die picks one) and its second
// factor.
enum class Secondo { UnaCifra, DueCifre, UnDecimale };

struct Tipo {
    std::span<const FormaNumero> primo;
    Secondo secondo;
};

constexpr std::array<FormaNumero, 5> kDecimaliDaDueAQuattroCifre{
    {{2, 1}, {3, 1}, {3, 2}, {4, 1}, {4, 2}}};
constexpr std::array<FormaNumero, 3> kDecimaliDaDueATreCifre{{{2, 1}, {3, 1}, {3, 2}}};
constexpr std::array<FormaNumero, 2> kInteriDaDueATreCifre{{{2, 0}, {3, 0}}};
constexpr FormaNumero kDueCifreUnDecimale{2, 1};

// Indexed by the kind less 2. In kind 5 the first factor has at most 2 decimals and the
// second 1, so the product has at most 3.
constexpr std::array<Tipo, 4> kTipi{{
    {kDecimaliDaDueAQuattroCifre, Secondo::UnaCifra},
    {kDecimaliDaDueATreCifre, Secondo::DueCifre},
    {kInteriDaDueATreCifre, Secondo::UnDecimale},
    {kDecimaliDaDueATreCifre, Secondo::UnDecimale},
}};

Decimale EstraiSecondo(SorgenteCasuale& caso, Secondo secondo) {
    switch (secondo) {
        case Secondo::UnaCifra:
            return Decimale::daIntero(2 + Dado(caso, 8));
        case Secondo::DueCifre: {  // 11 to 99 without 20, 30...: tens 1 to 9, units 1 to 9
            const std::int64_t indice = Dado(caso, 81);
            return Decimale::daIntero(10 * (1 + indice / 9) + indice % 9 + 1);
        }
        case Secondo::UnDecimale:
            break;
    }
    return NumeroDellaForma(caso, kDueCifreUnDecimale);
}

// The exact product: the factors' digits multiplied, the decimals counted.
Decimale Prodotto(Fattori f) {
    const NumeroInCifre a = InCifre(f.primo);
    const NumeroInCifre b = InCifre(f.secondo);
    return Valore({a.cifre * b.cifre, a.decimali + b.decimali});
}

void FaiScheda(Contesto& c, int tipo) {
    Griglia(c, kMessaggio, [&] {
        const Fattori f = EstraiFattori(tipo, c.caso);
        return InRiga(Operazione::Prodotto, f.primo, f.secondo, Prodotto(f));
    });
}

}  // namespace

Fattori EstraiFattori(int tipo, SorgenteCasuale& caso) {
    const Tipo& t = kTipi.at(static_cast<std::size_t>(tipo - 2));
    const auto forme = static_cast<std::int64_t>(t.primo.size());
    const FormaNumero forma = t.primo[static_cast<std::size_t>(forme > 1 ? Dado(caso, forme) : 0)];
    const Decimale primo = NumeroDellaForma(caso, forma);
    return {primo, EstraiSecondo(caso, t.secondo)};
}

void FaiScheda2(Contesto& c) { FaiScheda(c, 2); }
void FaiScheda3(Contesto& c) { FaiScheda(c, 3); }
void FaiScheda4(Contesto& c) { FaiScheda(c, 4); }
void FaiScheda5(Contesto& c) { FaiScheda(c, 5); }

}  // namespace schede::moltiplicazioni
