// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/file_scheda.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

#include "engine/core/grandezze_scheda.h"

namespace schede {

namespace {

// Turns a set of sheets into "key = value" text and back. Writing goes straight through the fields
// in a fixed order and checks none of them. Reading makes two passes: the first splits the text
// into a map from key to value and line number, the second checks each value and fills a
// SchedaSalvata. Problems found while splitting are held back until the version and the closing
// line have been judged. Opening from disk just loads the bytes and hands them to the same parser,
// so both ways in give the same messages.
constexpr std::string_view kFine = "fine";

// Gives the offered name for a size, so 12 becomes "medio"; a size outside the table is written as
// its digits.
std::string NomeGrandezza(int punti) {
    for (const GrandezzaCarattere& g : kGrandezzeCarattere) {
        if (g.punti == punti) return std::string(g.nome);
    }
    return std::to_string(punti);
}

// Keeps a text of several lines on a single line of the file. The backslash is doubled too,
// otherwise a typed "\n" would come back from Deescapa as a line break.
std::string Escapa(std::string_view testo) {
    std::string fuori;
    fuori.reserve(testo.size() + testo.size() / 8);
    for (const char c : testo) {
        switch (c) {
            case '\\':
                fuori += "\\\\";
                break;
            case '\r':
                fuori += "\\r";
                break;
            case '\n':
                fuori += "\\n";
                break;
            case '\t':
                fuori += "\\t";
                break;
            default:
                fuori += c;
        }
    }
    return fuori;
}

// Exact inverse of Escapa. It gives nullopt for any sequence that Escapa never writes, so a
// damaged text is refused rather than half restored.
std::optional<std::string> Deescapa(std::string_view testo) {
    std::string fuori;
    fuori.reserve(testo.size());
    for (std::size_t i = 0; i < testo.size(); ++i) {
        if (testo[i] != '\\') {
            fuori += testo[i];
            continue;
        }
        // Moves on to the character after the backslash; a backslash that ends the text has no
        // partner and spoils it.
        if (++i == testo.size()) return std::nullopt;
        switch (testo[i]) {
            case '\\':
                fuori += '\\';
                break;
            case 'r':
                fuori += '\r';
                break;
            case 'n':
                fuori += '\n';
                break;
            case 't':
                fuori += '\t';
                break;
            default:
                return std::nullopt;
        }
    }
    return fuori;
}

// Whether `testo` is well-formed UTF-8 (no overlong forms, no surrogates).
bool Utf8Valido(std::string_view testo) {
    std::size_t i = 0;
    while (i < testo.size()) {
        const auto b = static_cast<unsigned char>(testo[i]);
        std::size_t seguito = 0;
        // `minimo` is the smallest code point that needs this many bytes; a smaller result means
        // an overlong form, such as C0 80 for 0.
        unsigned minimo = 0;
        unsigned punto = 0;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            seguito = 1, minimo = 0x80, punto = b & 0x1Fu;
        } else if ((b & 0xF0) == 0xE0) {
            seguito = 2, minimo = 0x800, punto = b & 0x0Fu;
        } else if ((b & 0xF8) == 0xF0) {
            seguito = 3, minimo = 0x10000, punto = b & 0x07u;
        } else {
            // Reached by a continuation byte with no lead byte before it, and by F8 and above.
            return false;
        }
        // i + seguito is the index of the sequence's last byte, so it must lie inside the text
        // before the loop below reads that far.
        if (i + seguito >= testo.size()) return false;
        for (std::size_t k = 1; k <= seguito; ++k) {
            const auto c = static_cast<unsigned char>(testo[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            // Each continuation byte adds six bits: E2 82 AC starts from 2, becomes 0x82, then
            // 0x20AC, the euro sign.
            punto = (punto << 6) | (c & 0x3Fu);
        }
        if (punto < minimo || punto > 0x10FFFF || (punto >= 0xD800 && punto <= 0xDFFF)) {
            return false;
        }
        i += seguito + 1;
    }
    return true;
}

// Strips spaces and tabs at both ends. The result is a view into the same characters, so it lives
// no longer than they do.
std::string_view Spunta(std::string_view testo) {
    const auto inizio = testo.find_first_not_of(" \t");
    if (inizio == testo.npos) return {};
    const auto fine = testo.find_last_not_of(" \t");
    return testo.substr(inizio, fine - inizio + 1);
}

// Accepts a number only if it fills the whole text. from_chars skips no spaces and takes no "+",
// reports a value too large for T as an error, and stops early on "5x", which the test on `ptr`
// catches.
template <typename T>
std::optional<T> Intero(std::string_view testo) {
    T valore{};
    const char* fine = testo.data() + testo.size();
    const auto [ptr, errore] = std::from_chars(testo.data(), fine, valore);
    if (testo.empty() || errore != std::errc{} || ptr != fine) return std::nullopt;
    return valore;
}

std::string Citato(std::string_view testo) {
    constexpr std::size_t kMassimo = 40;
    std::string citato(testo.substr(0, kMassimo));
    if (testo.size() > kMassimo) citato += "…";
    return "«" + citato + "»";
}

// A failed reading has no sheet and a message; a successful one has a sheet and an empty message.
LetturaScheda Errore(std::string errore) { return {std::nullopt, std::move(errore)}; }

std::string Riga(std::size_t numero) { return "alla riga " + std::to_string(numero) + " "; }

// Keys outside the page choices, which have their own table in pagine. A key found in neither is
// an error.
constexpr std::array<std::string_view, 10> kChiavi{
    "versione",  "area",          "tipo",  "righe", "colonne",
    "carattere", "impaginazione", "cambi", "semi",  "testo"};
// Keys without which no sheet can be built. The others in kChiavi may be missing, and then the
// defaults of SchedaSalvata stand.
constexpr std::array<std::string_view, 7> kObbligatorie{"versione", "area",      "tipo", "righe",
                                                        "colonne",  "carattere", "semi"};

// A value as it stands in the file, with its line for the messages. The view points into the text
// given to LeggiFileScheda and must not outlive it.
struct Valore {
    std::string_view testo;
    std::size_t riga;
};

}  // namespace

std::string ScriviFileScheda(const SchedaSalvata& scheda, std::string_view descrizione) {
    std::string testo =
        "# Scheda di esercizi sui numeri decimali: si apre con il programma schede\n";
    testo += "# o con schede-cli --apri FILE.scheda --pdf NOME.pdf\n";
    if (!descrizione.empty()) {
        testo += "# ";
        testo += descrizione;
        testo += "\n";
    }
    testo += "versione = " + std::to_string(kVersioneFileScheda) + "\n";
    testo += "area = " + scheda.area + "\n";
    testo += "tipo = " + std::to_string(scheda.tipo) + "\n";
    testo += "righe = " + std::to_string(scheda.righe) + "\n";
    testo += "colonne = " + std::to_string(scheda.colonne) + "\n";
    testo += "carattere = " + NomeGrandezza(scheda.punti) + "\n";
    testo += "impaginazione = " + scheda.impaginazione + "\n";
    // Without the choice the sheets are those of the kind's own draw, as in files made before it.
    if (scheda.cambi != Cambi::Qualsiasi) {
        testo += "cambi = " + std::string(ParolaCambi(scheda.cambi)) + "\n";
    }
    for (const pagine::VocePagina& voce : pagine::VociPagina()) {
        // A choice left out here comes back as its default, because reading starts from a default
        // SceltePagina.
        if (!voce.Predefinita(scheda.scelte)) {
            testo.append(voce.nome).append(" = ").append(voce.parola(scheda.scelte)) += "\n";
        }
    }
    // No space after "=" here: each seed brings its own in front, giving "semi = 48213 48214".
    testo += "semi =";
    for (const std::uint64_t seme : scheda.semi) testo += " " + std::to_string(seme);
    testo += "\n";
    // The one space after "=" is the one that reading takes off; any further leading spaces belong
    // to the edited text.
    if (scheda.testoModificato) testo += "testo = " + Escapa(*scheda.testoModificato) + "\n";
    testo += std::string(kFine) + "\n";
    return testo;
}

// Collects all lines first, then judges in a fixed order: version, closing line, first spoilt
// line, missing keys, and finally the single values. Changing that order changes which message a
// damaged or newer file gets.
LetturaScheda LeggiFileScheda(std::string_view testo, const TipiDellArea& tipi) {
    if (testo.size() > kDimensioneMassimaScheda) {
        return Errore("il file è troppo grande per essere una scheda salvata");
    }
    if (!Utf8Valido(testo)) return Errore("il file non è un testo UTF-8: non è una scheda salvata");

    std::map<std::string_view, Valore, std::less<>> valori;
    bool chiuso = false;
    std::size_t numero = 0;
    std::string errore;
    // Every line is read, even past a spoilt one: only then is a missing «fine» known, and a
    // cut file is told as such rather than by its cut last line.
    const auto segna = [&errore](std::string motivo) {
        if (errore.empty()) errore = std::move(motivo);
    };
    for (std::size_t inizio = 0; inizio < testo.size();) {
        auto fineRiga = testo.find('\n', inizio);
        // A last line without a line break runs to the end of the text; `inizio` then passes the
        // size and ends the loop.
        if (fineRiga == testo.npos) fineRiga = testo.size();
        std::string_view riga = testo.substr(inizio, fineRiga - inizio);
        inizio = fineRiga + 1;
        ++numero;
        // Lets a file with CRLF line ends read the same. The edited text loses nothing, since its
        // own carriage returns are written as escapes.
        if (riga.ends_with('\r')) riga.remove_suffix(1);
        const std::string_view pulita = Spunta(riga);
        if (pulita.empty() || pulita.starts_with('#')) continue;
        // Tested before the other cases, so even a second "fine" counts as text after the end.
        // Comments and blank lines have already been skipped and may still follow.
        if (chiuso) {
            segna(Riga(numero) + "c'è altro testo dopo «fine»: " + Citato(pulita));
        } else if (pulita == kFine) {
            // The first "=" divides key from value, so a value may contain more of them. The split
            // works on `riga`, not on `pulita`, because trimming would eat the spaces that end an
            // edited text.
            chiuso = true;
        } else if (const auto uguale = riga.find('='); uguale == riga.npos) {
            segna(Riga(numero) + "c'è una riga che non si capisce: " + Citato(pulita));
        } else {
            const std::string_view chiave = Spunta(riga.substr(0, uguale));
            const auto nota = std::find(kChiavi.begin(), kChiavi.end(), chiave);
            const pagine::VocePagina* pagina = pagine::VoceDiPagina(chiave);
            std::string_view valore = riga.substr(uguale + 1);
            // The edited text keeps its spaces: only the one after "=" is the file's own.
            if (chiave == "testo") {
                if (valore.starts_with(' ')) valore.remove_prefix(1);
            } else {
                valore = Spunta(valore);
            }
            if (nota == kChiavi.end() && pagina == nullptr) {
                segna(Riga(numero) + "c'è una voce sconosciuta: " + Citato(chiave));
            } else if (!valori.emplace(pagina ? pagina->nome : *nota, Valore{valore, numero})
                            .second) {
                segna(Riga(numero) + "la voce " + Citato(chiave) + " è ripetuta");
            }
        }
    }

    // A newer format is told before anything else: its other lines may well be new to us.
    // Then a cut file: its last line is likely cut too.
    const auto versione = valori.find("versione");
    if (versione == valori.end()) {
        return Errore("non è una scheda salvata: manca la riga «versione = " +
                      std::to_string(kVersioneFileScheda) + "»");
    }
    const auto numeroVersione = Intero<int>(versione->second.testo);
    if (!numeroVersione || *numeroVersione < 1) {
        return Errore(Riga(versione->second.riga) +
                      "la versione non è valida: " + Citato(versione->second.testo));
    }
    if (*numeroVersione > kVersioneFileScheda) {
        return Errore(
            "la scheda è stata salvata da una versione più recente del programma "
            "(formato " +
            std::to_string(*numeroVersione) + "): questa versione sa aprire solo il formato " +
            std::to_string(kVersioneFileScheda) + "; aggiornate il programma");
    }
    if (!chiuso) {
        return Errore(
            "il file è incompleto (manca la riga finale «fine»): forse è stato "
            "troncato o copiato solo in parte");
    }
    // From here the version is known and the file is whole, so a line that could not be understood
    // is a real mistake in it.
    if (!errore.empty()) return Errore(errore);
    for (const std::string_view chiave : kObbligatorie) {
        if (!valori.contains(chiave)) return Errore("manca la voce " + Citato(chiave));
    }

    SchedaSalvata scheda;
    // at() throws for a missing key, so use this only for the keys in kObbligatorie, whose
    // presence has just been checked. Look up optional ones with find().
    const auto leggi = [&](std::string_view chiave) { return valori.at(chiave); };

    const Valore area = leggi("area");
    scheda.area = std::string(area.testo);
    // Calling an empty std::function would throw; without `tipi` every area counts as nonexistent
    // instead.
    const int tipiArea = tipi ? tipi(area.testo) : 0;
    if (tipiArea <= 0) return Errore("l'area " + Citato(area.testo) + " non esiste");

    const Valore tipo = leggi("tipo");
    const auto numeroTipo = Intero<int>(tipo.testo);
    // The upper bound depends on the area, which is why the area is settled first. With 8 kinds, 1
    // to 8 pass and 0 or 9 do not.
    if (!numeroTipo || *numeroTipo < 1 || *numeroTipo > tipiArea) {
        return Errore("l'area " + scheda.area + " non ha il tipo " + Citato(tipo.testo) +
                      ": ha i tipi da 1 a " + std::to_string(tipiArea));
    }
    scheda.tipo = *numeroTipo;

    const Valore righe = leggi("righe");
    const auto numeroRighe = Intero<int>(righe.testo);
    if (!numeroRighe ||
        std::find(kRigheScelte.begin(), kRigheScelte.end(), *numeroRighe) == kRigheScelte.end()) {
        return Errore(Riga(righe.riga) + "le righe non sono valide: " + Citato(righe.testo));
    }
    scheda.righe = *numeroRighe;

    const Valore colonne = leggi("colonne");
    const auto numeroColonne = Intero<int>(colonne.testo);
    if (!numeroColonne || *numeroColonne < 1 || *numeroColonne > kColonneMassime) {
        return Errore(Riga(colonne.riga) + "le colonne non sono valide: " + Citato(colonne.testo));
    }
    scheda.colonne = *numeroColonne;

    const Valore carattere = leggi("carattere");
    // The file holds the name and the sheet the points: "medio" gives 12. Digits are not matched
    // here.
    const auto grandezza =
        std::find_if(kGrandezzeCarattere.begin(), kGrandezzeCarattere.end(),
                     [&](const GrandezzaCarattere& g) { return g.nome == carattere.testo; });
    if (grandezza == kGrandezzeCarattere.end()) {
        return Errore(Riga(carattere.riga) +
                      "il carattere non è valido: " + Citato(carattere.testo));
    }
    scheda.punti = grandezza->punti;

    // When the line is missing, the layout stays "stampa", the member's initial value.
    if (const auto impaginazione = valori.find("impaginazione"); impaginazione != valori.end()) {
        const std::string_view nome = impaginazione->second.testo;
        if (std::find(kImpaginazioni.begin(), kImpaginazioni.end(), nome) == kImpaginazioni.end()) {
            return Errore(Riga(impaginazione->second.riga) +
                          "l'impaginazione non è valida: " + Citato(nome));
        }
        scheda.impaginazione = std::string(nome);
    }

    if (const auto cambi = valori.find("cambi"); cambi != valori.end()) {
        if (!CambiDaParola(cambi->second.testo, scheda.cambi)) {
            return Errore(Riga(cambi->second.riga) +
                          "i cambi non sono validi: " + Citato(cambi->second.testo));
        }
    }

    for (const pagine::VocePagina& voce : pagine::VociPagina()) {
        const auto scelta = valori.find(voce.nome);
        if (scelta == valori.end()) continue;
        // `leggi` stores the choice in `scheda.scelte` and returns false for a word it does not
        // accept; the message then lists the accepted ones.
        if (!voce.leggi(scelta->second.testo, scheda.scelte)) {
            return Errore(Riga(scelta->second.riga) + "la voce " + Citato(voce.nome) +
                          " può essere " + voce.Elenco() + ", non " + Citato(scelta->second.testo));
        }
    }

    const Valore semi = leggi("semi");
    for (std::size_t i = 0; i < semi.testo.size();) {
        // find gives npos, the largest size_t, after the last seed, so min turns it into the end.
        // In "48213 48214" the words end at 5 and 11, and i becomes 12, which stops the loop.
        const auto fine = std::min(semi.testo.find(' ', i), semi.testo.size());
        const std::string_view parola = semi.testo.substr(i, fine - i);
        i = fine + 1;
        // Two spaces in a row give an empty word, which is no seed and no error.
        if (parola.empty()) continue;
        const auto seme = Intero<std::uint64_t>(parola);
        if (!seme) return Errore(Riga(semi.riga) + "c'è un seme non valido: " + Citato(parola));
        scheda.semi.push_back(*seme);
    }
    if (scheda.semi.empty()) return Errore(Riga(semi.riga) + "non c'è nessun seme");
    if (scheda.semi.size() > kSchedeMassimeDelFile) {
        return Errore(Riga(semi.riga) + "ci sono più di " + std::to_string(kSchedeMassimeDelFile) +
                      " schede");
    }

    if (const auto modificato = valori.find("testo"); modificato != valori.end()) {
        // An entry with nothing after "=" gives an empty text that is present, which differs from
        // having no entry at all. An empty optional here can only mean a bad escape.
        scheda.testoModificato = Deescapa(modificato->second.testo);
        if (!scheda.testoModificato) {
            return Errore(Riga(modificato->second.riga) + "il testo della scheda è rovinato");
        }
    }
    return {std::move(scheda), {}};
}

LetturaScheda ApriFileScheda(const std::string& percorso, const TipiDellArea& tipi) {
    // Binary mode keeps the bytes as they are on every platform; line ends are handled by the
    // parser.
    std::ifstream file(percorso, std::ios::binary);
    if (!file) return Errore("il file non si può leggere (non esiste o non è permesso)");
    std::string testo;
    // One byte more than the limit is enough to tell that a file is too large: LeggiFileScheda
    // then refuses it by its size, and the rest is never loaded.
    testo.resize(kDimensioneMassimaScheda + 1);
    file.read(testo.data(), static_cast<std::streamsize>(testo.size()));
    // A file shorter than the buffer sets eofbit and failbit, which is the normal case, so only
    // badbit counts as a failure.
    if (file.bad()) return Errore("il file non si può leggere");
    testo.resize(static_cast<std::size_t>(file.gcount()));
    return LeggiFileScheda(testo, tipi);
}

// The comparison is case sensitive, so "a.SCHEDA" does not match.
bool FinisceConScheda(std::string_view nome) { return nome.ends_with(kEstensioneScheda); }

}  // namespace schede
