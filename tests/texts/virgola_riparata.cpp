// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/texts/virgola_riparata.h"

#include <charconv>
#include <stdexcept>

namespace schede::test {

namespace {

// ASCII digits alone, whatever the locale; a signed char with its high bit set is simply not a
// digit.
bool Cifra(char c) { return c >= '0' && c <= '9'; }

// The whole text must be the number: an empty text, a sign, a space or a letter outside the base
// throws, and so does a value past 64 bits.
std::uint64_t Numero(std::string_view testo, int base = 10) {
    std::uint64_t valore = 0;
    const auto [fine, errore] =
        std::from_chars(testo.data(), testo.data() + testo.size(), valore, base);
    if (errore != std::errc{} || fine != testo.data() + testo.size())
        throw std::runtime_error("numero non valido: " + std::string(testo));
    return valore;
}

// Splits at each single space, so two spaces in a row give an empty word and the callers' count of
// 7 words catches them. The words are views into the line, which must outlive them.
std::vector<std::string_view> Parole(std::string_view linea) {
    std::vector<std::string_view> parole;
    std::size_t i = 0;
    // With <= a trailing space still gives a last, empty word: "a " yields "a" and "".
    while (i <= linea.size()) {
        const std::size_t fine = std::min(linea.find(' ', i), linea.size());
        parole.push_back(linea.substr(i, fine - i));
        i = fine + 1;
    }
    return parole;
}

// Padded with zeros to 16 digits, so 255 is written as 00000000000000ff; to_chars adds no
// terminator, hence the explicit end.
std::string Esadecimale(std::uint64_t valore) {
    char testo[17];
    const auto fine = std::to_chars(testo, testo + 16, valore, 16).ptr;
    return std::string(static_cast<std::size_t>(16 - (fine - testo)), '0') +
           std::string(testo, fine);
}

std::string Chiave(const Caso& c) {
    return c.area + ' ' + std::to_string(c.tipo) + ' ' + std::to_string(c.righe) + ' ' +
           std::to_string(c.colonne) + ' ' + std::to_string(c.seme);
}

// Uses words 0 to 4; the callers check the count first, as nothing is checked here.
Caso LeggiChiave(const std::vector<std::string_view>& parole) {
    return Caso{std::string(parole[0]), static_cast<int>(Numero(parole[1])),
                static_cast<int>(Numero(parole[2])), static_cast<int>(Numero(parole[3])),
                Numero(parole[4])};
}

}  // namespace

std::string SenzaVirgolaNuda(std::string_view testo) {
    std::string uscita;
    uscita.reserve(testo.size());
    std::size_t i = 0;
    while (i < testo.size()) {
        // A number starts at the text's start or after a space: the digits of "x100" and those
        // after a comma are copied one by one.
        if (!Cifra(testo[i]) || (i > 0 && testo[i - 1] != ' ')) {
            uscita += testo[i++];
            continue;
        }
        // A word that starts with a digit: a number if it is digits and points up to a comma.
        std::size_t fine = i;
        while (fine < testo.size() && (Cifra(testo[fine]) || testo[fine] == '.')) ++fine;
        // In "6,541" the comma is followed by a digit, so it is a decimal comma and stays.
        const bool nuda =
            fine < testo.size() && testo[fine] == ',' &&
            (fine + 1 == testo.size() || testo[fine + 1] == ' ' || testo[fine + 1] == '\r');
        if (nuda) {
            const bool risposta = uscita.ends_with("= ");
            // The width is measured without the comma: " 100," has 3 characters and gains a space,
            // "1000," has 4 and gains none.
            if (!risposta && fine - i < 4) uscita += ' ';
            uscita.append(testo.substr(i, fine - i));
            i = fine + 1;
        } else {
            uscita.append(testo.substr(i, fine - i));
            i = fine;
        }
    }
    return uscita;
}

std::uint64_t Impronta(std::string_view testo) {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (const char c : testo) {
        // Without the cast, a negative char would be sign-extended and change the high bits too.
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string RigaDiTabella(const RigaTabella& riga) {
    return Chiave(riga.caso) + ' ' + Esadecimale(riga.scheda) + ' ' + Esadecimale(riga.correzione);
}

RigaTabella LeggiRigaTabella(std::string_view linea) {
    const std::vector<std::string_view> parole = Parole(linea);
    if (parole.size() != 7) throw std::runtime_error("riga non valida: " + std::string(linea));
    return RigaTabella{LeggiChiave(parole), Numero(parole[5], 16), Numero(parole[6], 16)};
}

void ScriviCampione(std::string& uscita, const Campione& campione) {
    // The sizes are in bytes and let the reader skip over the texts, which may hold line breaks or
    // "@@ " themselves.
    uscita += "@@ " + Chiave(campione.caso) + ' ' + std::to_string(campione.scheda.size()) + ' ' +
              std::to_string(campione.correzione.size()) + '\n';
    uscita += campione.scheda;
    uscita += campione.correzione;
    uscita += '\n';
}

std::vector<Campione> LeggiCampioni(std::string_view contenuto) {
    std::vector<Campione> campioni;
    std::size_t i = 0;
    while (i < contenuto.size()) {
        const std::size_t a_capo = contenuto.find('\n', i);
        if (a_capo == contenuto.npos || !contenuto.substr(i).starts_with("@@ "))
            throw std::runtime_error("campione non valido");
        const std::vector<std::string_view> parole =
            Parole(contenuto.substr(i + 3, a_capo - i - 3));
        if (parole.size() != 7) throw std::runtime_error("campione non valido");
        const std::size_t scheda = Numero(parole[5]), correzione = Numero(parole[6]);
        i = a_capo + 1;
        // The 1 is the line break closing the sample, so a sample without it counts as cut short.
        if (i + scheda + correzione + 1 > contenuto.size())
            throw std::runtime_error("campione troncato");
        campioni.push_back(Campione{LeggiChiave(parole), std::string(contenuto.substr(i, scheda)),
                                    std::string(contenuto.substr(i + scheda, correzione))});
        i += scheda + correzione + 1;
    }
    return campioni;
}

}  // namespace schede::test
