// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/drawing/unisci_pdf.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>
#include <utility>

namespace schede::pagine {

namespace {

// Joins PDFs by copying their objects under new numbers, without decoding any page. Leggi checks a
// part and cuts it into views by object number; UnisciPdf then gives out all the new numbers
// before Rinumera copies anything, since an object may refer to one further on. One page tree,
// cross-reference table and trailer are written at the end for the whole. A part that is not laid
// out as Leggi expects, or a reference to a dropped object, makes the whole result empty.
bool Spazio(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool Delimitatore(char c) {
    return Spazio(c) || c == '/' || c == '[' || c == ']' || c == '<' || c == '>' || c == '(' ||
           c == ')' || c == '%' || c == '{' || c == '}';
}

bool Cifra(char c) { return c >= '0' && c <= '9'; }

void SaltaSpazi(std::string_view t, std::size_t& i) {
    while (i < t.size() && Spazio(t[i])) ++i;
}

// A whole number at `i` (spaces before it skipped); `i` moves past it.
std::optional<std::size_t> Numero(std::string_view t, std::size_t& i) {
    SaltaSpazi(t, i);
    if (i >= t.size() || !Cifra(t[i])) return std::nullopt;
    std::size_t n = 0;
    for (; i < t.size() && Cifra(t[i]); ++i) {
        // Tested before the multiplication, so the largest number returned is 1,000,000,009, which
        // fits even 32 bits. Leading zeros cost nothing: the offset "0000012345" reads as 12345.
        if (n > 100'000'000) return std::nullopt;
        n = n * 10 + static_cast<std::size_t>(t[i] - '0');
    }
    return n;
}

// A reference "n g R" at `i`; `i` moves past it when there is one.
std::optional<std::size_t> Riferimento(std::string_view t, std::size_t& i) {
    // Works on a copy, so that after a failed try the caller still stands on the first digit and
    // can copy it as a plain number.
    std::size_t j = i;
    const auto n = Numero(t, j);
    if (!n || !Numero(t, j)) return std::nullopt;
    SaltaSpazi(t, j);
    // The R must stand alone: a longer word that begins with R does not make a reference.
    if (j >= t.size() || t[j] != 'R' || (j + 1 < t.size() && !Delimitatore(t[j + 1])))
        return std::nullopt;
    i = j + 1;
    return n;
}

// The reference after `chiave` ("/Root") in `t`.
std::optional<std::size_t> RiferimentoDopo(std::string_view t, std::string_view chiave) {
    const std::size_t k = t.find(chiave);
    if (k == std::string_view::npos) return std::nullopt;
    std::size_t i = k + chiave.size();
    return Riferimento(t, i);
}

// Where the dictionary of an object ends: at its stream, if it has one.
std::size_t FineDizionario(std::string_view oggetto) {
    for (std::size_t k = oggetto.find("stream"); k != std::string_view::npos;
         k = oggetto.find("stream", k + 1)) {
        // The word counts only after a blank or '>' and before a line end, which rules out
        // "endstream". Past this point the bytes are data, where digits and brackets mean nothing
        // to Rinumera.
        const bool prima = k > 0 && (Spazio(oggetto[k - 1]) || oggetto[k - 1] == '>');
        const bool dopo =
            k + 6 < oggetto.size() && (oggetto[k + 6] == '\n' || oggetto[k + 6] == '\r');
        if (prima && dopo) return k;
    }
    return oggetto.size();
}

// The views point into the string given to Leggi, which must outlive this and stay unchanged. Zero
// in `info` means there is none, as object 0 is refused as a real object.
struct Parte {
    std::string_view intestazione;          // the bytes before the first object
    std::vector<std::string_view> oggetti;  // by number; empty: none
    std::vector<std::size_t> ordine;        // the numbers, as the file has them
    std::size_t radice = 0, info = 0, albero = 0;
    std::vector<std::size_t> figli;  // the pages, in order
};

// Reads from the end, as the format asks: startxref gives the table, the table the objects, the
// trailer the catalogue, and the catalogue the page tree.
std::optional<Parte> Leggi(std::string_view pdf) {
    Parte parte;
    const std::size_t inizio = pdf.rfind("startxref");
    if (inizio == std::string_view::npos) return std::nullopt;
    std::size_t i = inizio + 9;
    const auto xref = Numero(pdf, i);
    if (!xref || *xref >= inizio || pdf.substr(*xref, 4) != "xref") return std::nullopt;
    i = *xref + 4;
    const auto primo = Numero(pdf, i);
    const auto quanti = Numero(pdf, i);
    // A table entry takes 20 bytes, so a count the file has no room for is refused before it sizes
    // a vector. A missing first number also differs from 0 and is refused.
    if (primo != 0u || !quanti || *quanti > pdf.size() / 20) return std::nullopt;
    std::vector<std::pair<std::size_t, std::size_t>> posti;  // offset, number
    for (std::size_t n = 0; n < *quanti; ++n) {
        const auto posto = Numero(pdf, i);
        if (!posto || !Numero(pdf, i)) return std::nullopt;
        SaltaSpazi(pdf, i);
        if (i >= pdf.size()) return std::nullopt;
        if (pdf[i] == 'n') {
            if (n == 0 || *posto >= *xref) return std::nullopt;
            posti.emplace_back(*posto, n);
        }
        ++i;
    }
    const std::string_view coda = pdf.substr(i, inizio - i);
    if (coda.find("trailer") == std::string_view::npos) return std::nullopt;
    const auto radice = RiferimentoDopo(coda, "/Root");
    const auto info = RiferimentoDopo(coda, "/Info");
    if (!radice || posti.empty()) return std::nullopt;

    // The table gives only where objects start, so file order is needed to find where they end.
    // With offsets 15, 200 and 340 and the table at 500, the slices are 15-199, 200-339 and
    // 340-499.
    std::sort(posti.begin(), posti.end());
    parte.intestazione = pdf.substr(0, posti.front().first);
    parte.oggetti.resize(*quanti);
    for (std::size_t k = 0; k < posti.size(); ++k) {
        const auto [posto, numero] = posti[k];
        const std::size_t fine = k + 1 < posti.size() ? posti[k + 1].first : *xref;
        const std::string_view oggetto = pdf.substr(posto, fine - posto);
        std::size_t j = 0;
        // The object must open with the number the table gave it. Two entries with one offset fail
        // here too: the first gets an empty slice, where no number can be read.
        if (Numero(oggetto, j) != numero || !Numero(oggetto, j)) return std::nullopt;
        SaltaSpazi(oggetto, j);
        if (oggetto.substr(j, 3) != "obj") return std::nullopt;
        parte.oggetti[numero] = oggetto;
        parte.ordine.push_back(numero);
    }
    const auto valido = [&parte](std::optional<std::size_t> n) {
        return n && *n < parte.oggetti.size() && !parte.oggetti[*n].empty();
    };
    if (!valido(radice) || (info && !valido(info))) return std::nullopt;
    parte.radice = *radice;
    parte.info = info.value_or(0);
    const auto albero = RiferimentoDopo(parte.oggetti[parte.radice], "/Pages");
    if (!valido(albero)) return std::nullopt;
    parte.albero = *albero;

    // One flat tree: its kids are the pages themselves.
    const std::string_view nodo = parte.oggetti[parte.albero];
    // A failed search passes npos on to the next, which then fails as well, so one test after the
    // three is enough.
    const std::size_t kids = nodo.find("/Kids");
    const std::size_t apre = nodo.find('[', kids);
    const std::size_t chiude = nodo.find(']', apre);
    if (kids == std::string_view::npos || apre == std::string_view::npos ||
        chiude == std::string_view::npos)
        return std::nullopt;
    for (std::size_t k = apre + 1;;) {
        SaltaSpazi(nodo, k);
        if (k >= chiude) break;
        const auto figlio = Riferimento(nodo, k);
        // A kid that is itself a tree node would need its own kids gathered, so it is refused.
        if (!valido(figlio) ||
            parte.oggetti[*figlio].find("/Type /Pages") != std::string_view::npos)
            return std::nullopt;
        parte.figli.push_back(*figlio);
    }
    std::size_t c = nodo.find("/Count");
    if (c == std::string_view::npos) return std::nullopt;
    c += 6;
    if (Numero(nodo, c) != parte.figli.size()) return std::nullopt;
    return parte;
}

// Appends `oggetto` numbered anew: its own number and every reference in its dictionary
// (strings and comments left as they are). False if it refers to an object not kept.
bool Rinumera(std::string_view oggetto, std::size_t nuovo, const std::vector<std::size_t>& nuovi,
              std::string& uscita) {
    const std::size_t fine = FineDizionario(oggetto);
    std::size_t i = 0;
    // Steps over the old number only. The generation and "obj" are copied by the loop: "7 0 obj"
    // becomes "31 0 obj" when `nuovo` is 31.
    Numero(oggetto, i);
    uscita += std::to_string(nuovo);
    while (i < fine) {
        const char c = oggetto[i];
        if (c == '(') {  // a string, with nested brackets and escapes
            const std::size_t da = i;
            int livello = 0;
            for (; i < fine; ++i) {
                // Skips the escaped character, so that "\)" does not close the string.
                if (oggetto[i] == '\\') {
                    ++i;
                } else if (oggetto[i] == '(') {
                    ++livello;
                } else if (oggetto[i] == ')' && --livello == 0) {
                    ++i;
                    break;
                }
            }
            uscita.append(oggetto.substr(da, i - da));
        } else if (c == '%') {  // a comment, to the end of its line
            const std::size_t da = i;
            while (i < fine && oggetto[i] != '\n' && oggetto[i] != '\r') ++i;
            uscita.append(oggetto.substr(da, i - da));
        } else if (Cifra(c) && i > 0 && Delimitatore(oggetto[i - 1])) {
            // Numbers are tried one at a time: in "[0 5 0 R]" the first 0 starts no reference and
            // is copied, then "5 0 R" is recognised. The delimiter before the digit keeps the 1 of
            // "/F1" from being tried.
            std::size_t j = i;
            const auto riferito = Riferimento(oggetto, j);
            if (riferito) {
                // Zero marks an object left out, such as the catalogue of a later part.
                if (*riferito >= nuovi.size() || nuovi[*riferito] == 0) return false;
                uscita += std::to_string(nuovi[*riferito]);
                uscita += " 0 R";
                i = j;
            } else {
                while (i < fine && Cifra(oggetto[i])) uscita += oggetto[i++];
            }
        } else {
            uscita += c;
            ++i;
        }
    }
    uscita.append(oggetto.substr(fine));
    return true;
}

// Entries must be exactly 20 bytes, line end included, because readers find the nth by
// multiplying.
std::string Riga(std::size_t posto) {
    char testo[24];
    std::snprintf(testo, sizeof testo, "%010zu 00000 n \n", posto);
    return testo;
}

}  // namespace

std::string UnisciPdf(const std::vector<std::string>& parti) {
    std::vector<Parte> lette;
    std::size_t lunghezza = 0;
    for (const std::string& pdf : parti) {
        auto parte = Leggi(pdf);
        if (!parte) return {};
        lette.push_back(std::move(*parte));
        lunghezza += pdf.size();
    }
    if (lette.empty()) return {};

    // The new numbers: every object kept in file order, the page trees all become one, and
    // only the first part's catalogue and information stay.
    std::size_t prossimo = 1;
    // By part, then by old number; 0 means not kept.
    std::vector<std::vector<std::size_t>> nuovi(lette.size());
    for (std::size_t p = 0; p < lette.size(); ++p) {
        nuovi[p].assign(lette[p].oggetti.size(), 0);
        for (std::size_t n : lette[p].ordine) {
            const bool tolto =
                n == lette[p].albero || (p > 0 && (n == lette[p].radice || n == lette[p].info));
            if (!tolto) nuovi[p][n] = prossimo++;
        }
    }
    // Two parts of five objects, each with a tree, a catalogue and an information object: the
    // first keeps four (1-4), the second two (5-6), the tree is 7 and `prossimo` ends at 8, the
    // trailer's /Size.
    const std::size_t albero = prossimo++;
    // Pages name their tree as /Parent, so every old tree number must lead to the new one.
    for (std::size_t p = 0; p < lette.size(); ++p) nuovi[p][lette[p].albero] = albero;

    std::string uscita;
    uscita.reserve(lunghezza + 1024);
    uscita.append(lette.front().intestazione);
    std::vector<std::size_t> posti(prossimo, 0);
    std::string figli;
    std::size_t quanti = 0;
    for (std::size_t p = 0; p < lette.size(); ++p) {
        for (std::size_t n : lette[p].ordine) {
            const std::size_t nuovo = nuovi[p][n];
            if (nuovo == 0 || nuovo == albero) continue;
            // Taken just before the object is written: offsets count from the start of the output.
            posti[nuovo] = uscita.size();
            if (!Rinumera(lette[p].oggetti[n], nuovo, nuovi[p], uscita)) return {};
        }
        for (std::size_t figlio : lette[p].figli) {
            figli += ' ' + std::to_string(nuovi[p][figlio]) + " 0 R";
            ++quanti;
        }
    }
    posti[albero] = uscita.size();
    uscita += std::to_string(albero) + " 0 obj\n<< /Type /Pages\n   /Kids [" + figli +
              " ]\n   /Count " + std::to_string(quanti) + "\n>>\nendobj\n";

    const std::size_t xref = uscita.size();
    uscita += "xref\n0 " + std::to_string(prossimo) + "\n0000000000 65535 f \n";
    // The numbers run from 1 without gaps and each was written above, so every entry has its
    // offset.
    for (std::size_t n = 1; n < prossimo; ++n) uscita += Riga(posti[n]);
    uscita += "trailer\n<< /Size " + std::to_string(prossimo) + "\n   /Root " +
              std::to_string(nuovi[0][lette[0].radice]) + " 0 R\n";
    if (lette[0].info != 0)
        uscita += "   /Info " + std::to_string(nuovi[0][lette[0].info]) + " 0 R\n";
    uscita += ">>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return uscita;
}

}  // namespace schede::pagine
