// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/cli/riga_di_comando.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/cambi.h"
#include "engine/core/file_scheda.h"
#include "engine/core/grandezze_scheda.h"
#include "engine/core/nomi_pdf.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/scelte_pagina.h"
#include "engine/core/serie_di_schede.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/core/spezza_righe.h"
#include "engine/layout/elenco_impaginazioni.h"
#include "engine/layout/impaginazioni.h"
#include "tools/cli/pdf.h"
#include "tools/cli/visibile.h"

namespace schede::cli {

namespace {

// The help's first lines; the options follow, one paragraph per row of the option table.
constexpr std::string_view kUsoInizio =
    "Uso: schede-cli --area AREA --tipo N [OPZIONI]\n"
    "  o: schede-cli --apri FILE.scheda [--correzione | --pdf NOME.pdf]\n"
    "  o: schede-cli --tipi | --help | --version\n"
    "\n"
    "Scrive una scheda di esercizi sui numeri decimali sullo standard output,\n"
    "con le righe separate da CR LF, come la mostra il programma.\n"
    "\n";

// In the help texts a no-break space (U+00A0) holds two words on one line; it is written as a
// plain space.
constexpr std::string_view kUnito = "\u00a0";

// "3, 5, 10, 15, 20 o 25".
std::string Elenco(std::span<const std::string> voci) {
    std::string elenco;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        // The first entry is tested before the last, so a single entry stands alone. With three,
        // "3", "5" and "10" become "3, 5 o 10".
        elenco += i == 0 ? "" : i + 1 == voci.size() ? " o " : ", ";
        elenco += voci[i];
    }
    return elenco;
}

// Read from the same array that LeggiRighe checks against, so the help and the error message name
// exactly the values accepted.
std::string ElencoRighe() {
    std::vector<std::string> righe;
    for (const std::int16_t r : kRigheScelte) righe.push_back(std::to_string(r));
    return Elenco(righe);
}

std::string DaUnoA(int massimo) { return "da 1 a " + std::to_string(massimo); }

// Characters, not bytes, of a UTF-8 text.
std::size_t Caratteri(std::string_view testo) {
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx and are not counted: "è"
    // is two bytes and one character. Counting bytes would wrap the accented help texts too early.
    return static_cast<std::size_t>(std::count_if(testo.begin(), testo.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    }));
}

// One option's paragraph of the help: its name and value, then `testo` from the help's column,
// wrapped where the help's widest line would be passed; words held by kUnito stay together.
std::string Paragrafo(std::string_view nome, std::string_view valore, std::string_view testo) {
    constexpr std::size_t kLarghezza = 88;
    constexpr std::size_t kColonna = 17;
    std::string riga = "  " + std::string(nome);
    if (!valore.empty()) riga.append(" ").append(valore);
    // At least two spaces must part the name from the text. "  --tipo N" has 10 characters and
    // gets 7 spaces up to column 17; "  --impaginazione I" has 19, so its text starts two spaces
    // later and only the lines that follow begin at column 17.
    riga += Caratteri(riga) + 2 <= kColonna ? std::string(kColonna - Caratteri(riga), ' ') : "  ";
    std::string paragrafo;
    // The first word goes straight after the padding, with neither a space nor a width check;
    // otherwise a long one would leave the option's name alone on its line.
    bool primaParola = true;
    std::size_t inizio = 0;
    while (inizio < testo.size()) {
        const std::size_t fine = std::min(testo.find(' ', inizio), testo.size());
        const std::string_view scritta = testo.substr(inizio, fine - inizio);
        inizio = fine + 1;
        // Spaces in a row give empty words; skipping them keeps one space between words however
        // the source text is broken up.
        if (scritta.empty()) continue;
        std::string parola;
        // The no-break spaces become plain ones only now, after the split at plain spaces, so
        // "addizioni 1-8" is measured and wrapped as one word. The other bytes are copied one by
        // one, which leaves accented letters whole.
        for (std::size_t i = 0; i < scritta.size();) {
            const bool unito = scritta.substr(i).starts_with(kUnito);
            parola += unito ? ' ' : scritta[i];
            i += unito ? kUnito.size() : 1;
        }
        // A line may be exactly 88 characters long; the 1 is the space that would go before the
        // word. A single word wider than the room left from column 17 is still written whole.
        if (!primaParola && Caratteri(riga) + 1 + Caratteri(parola) > kLarghezza) {
            paragrafo += riga + "\n";
            riga = std::string(kColonna, ' ');
        } else if (!primaParola) {
            riga += " ";
        }
        riga += parola;
        primaParola = false;
    }
    return paragrafo + riga + "\n";
}

// The help's texts on --area and --tipo, read off the areas: their words, and each one's
// kinds ("addizioni 1-8").
std::string AiutoArea(std::span<const FinestraStampa> finestre) {
    std::vector<std::string> parole;
    for (const FinestraStampa& f : finestre) parole.emplace_back(f.area);
    return Elenco(parole);
}

std::string AiutoTipo(std::span<const FinestraStampa> finestre) {
    std::string testo = "il tipo di esercizio dell'area";
    for (std::size_t i = 0; i < finestre.size(); ++i) {
        const FinestraStampa& f = finestre[i];
        // The held space keeps the area beside its range at a line's end. An area with one kind
        // shows just "1", without a range.
        testo.append(i == 0 ? " (" : ", ").append(f.area).append(kUnito).append("1");
        if (f.Tipi() > 1) testo.append("-").append(std::to_string(f.Tipi()));
    }
    return testo + "); i loro nomi: --tipi";
}

// The layouts of --impaginazione, the command line's own first.
std::vector<const pagine::VoceImpaginazione*> ImpaginazioniDelComando() {
    // The list holds pointers to the catalogue's entries, not copies, so LeggiImpaginazione and
    // the help read the same names. The default is put in first and then skipped in the loop, or
    // it would appear twice.
    std::vector<const pagine::VoceImpaginazione*> voci{&pagine::ImpaginazionePredefinita()};
    for (const pagine::VoceImpaginazione& v : pagine::Impaginazioni())
        if (!v.predefinita) voci.push_back(&v);
    return voci;
}

// The catalogue is not used here, but the parameter has to stay: the aiuto column of kOpzioni
// holds functions of this one signature. The same goes for the other help functions with an
// unnamed parameter.
std::string AiutoImpaginazione(std::span<const FinestraStampa>) {
    std::string testo = "solo con --pdf: come sono disposti gli esercizi sulle pagine;";
    const auto voci = ImpaginazioniDelComando();
    for (std::size_t i = 0; i < voci.size(); ++i) {
        testo.append(i == 0 ? " " : ", ").append(voci[i]->valore);
        if (voci[i]->predefinita) testo.append(" (predefinita)");
        testo.append(" ").append(voci[i]->aiuto);
    }
    return testo;
}

// "piccolo (10 punti), medio (12 punti, predefinito) o grande (14 punti)".
std::string AiutoCarattere(std::span<const FinestraStampa>) {
    std::vector<std::string> voci;
    for (const GrandezzaCarattere& g : kGrandezzeCarattere) {
        std::string voce(g.nome);
        voce.append(kUnito).append("(").append(std::to_string(g.punti)).append(kUnito);
        // The default size has a comma after "punti" and one more held word, giving "medio (12
        // punti, predefinito)"; the held spaces keep the whole parenthesis on the line of its
        // name.
        voce.append(g.punti == kPuntiPredefiniti ? "punti," : "punti");
        if (g.punti == kPuntiPredefiniti) voce.append(kUnito).append("predefinito");
        voci.push_back(voce + ")");
    }
    return "solo con --pdf: la grandezza del carattere, " + Elenco(voci);
}

std::string AiutoRighe(std::span<const FinestraStampa>) {
    return "righe di esercizi: " + ElencoRighe() + " (predefinito " +
           std::to_string(kRighePredefinite) + ")";
}

std::string AiutoColonne(std::span<const FinestraStampa>) {
    return "esercizi per riga, " + DaUnoA(kColonneMassime) + " (predefinito " +
           std::to_string(kColonnePredefinite) + ")";
}

std::string AiutoSchede(std::span<const FinestraStampa>) {
    return "una serie di N schede diverse, dello stesso tipo e grandezza, " +
           DaUnoA(kCopieMassime) +
           "; sullo standard output sono separate dal carattere di salto pagina (\\f)";
}

// What the command line asked for. The readers in kOpzioni fill it one option at a time, Analizza
// then checks the combinations, and Esegui completes it from a kept file. An optional or null
// field means the option was not given, which is how a kept file's value can fill the gap without
// covering a value given beside --apri.
struct Opzioni {
    std::string area;
    std::optional<int> tipo;
    std::string tipoScritto;  // as given: a number too large for `tipo` is told as it was
    int righe = kRighePredefinite;
    int colonne = kColonnePredefinite;
    std::optional<std::uint64_t> seme;
    bool correzione = false;
    bool aiuto = false;
    bool versione = false;
    bool tipi = false;
    int copie = 1;
    std::optional<std::string> pdf;
    const pagine::VoceImpaginazione* impaginazione = nullptr;  ///< as asked; nullptr: not asked
    std::optional<int> punti;                                  ///< from --carattere
    std::optional<pagine::ModoDivisione> divisione;            ///< from --divisione
    pagine::SceltePagina colonna;  ///< the column layout's choices, punti aside
    Cambi cambi = Cambi::Qualsiasi;
    std::optional<bool> compatte;        ///< from --correzioni
    std::optional<bool> leggibile;       ///< from --leggibilita
    bool unFile = false;                 ///< --un-file: worksheets and corrections in one PDF
    std::optional<std::string> salva;    ///< a .scheda file to keep the set in
    std::optional<std::string> apri;     ///< a .scheda file to make the set from
    std::vector<std::string_view> date;  ///< the options given, by name
};

// Tells an option that was given from a field still at its default, which the plain fields of
// Opzioni cannot do by themselves. Names are compared in their long form: -h is recorded as
// --help.
bool Data(const Opzioni& opzioni, std::string_view nome) {
    return std::find(opzioni.date.begin(), opzioni.date.end(), nome) != opzioni.date.end();
}

template <typename T>
std::optional<T> LeggiIntero(std::string_view testo, bool* fuoriLimiti = nullptr) {
    // from_chars takes no leading space and no "+", and for an unsigned type no "-", so a value
    // such as " 5" or "+5" is not a number here.
    T valore{};
    const char* fine = testo.data() + testo.size();
    const auto [ptr, errore] = std::from_chars(testo.data(), fine, valore);
    // A whole number too large for the type is still a whole number, only out of range.
    if (fuoriLimiti) *fuoriLimiti = errore == std::errc::result_out_of_range && ptr == fine;
    if (testo.empty() || errore != std::errc{} || ptr != fine) return std::nullopt;
    return valore;
}

// What each option does with its value (a flag gets none). Each returns an Italian message
// for a bad value, or an empty text.

std::string LeggiArea(std::string_view valore, Opzioni& opzioni) {
    // Taken as it is, since the areas are not known here: Esegui looks the name up in its
    // catalogue and lists the valid ones if it is missing.
    opzioni.area = std::string(valore);
    return {};
}

std::string LeggiTipo(std::string_view valore, Opzioni& opzioni) {
    bool fuoriLimiti = false;
    // Three outcomes: "5" gives 5; "cinque" gives nothing and the message below; "99999999999"
    // gives nothing but sets fuoriLimiti, so it becomes 0. No area has a kind 0, so Esegui refuses
    // it with the area's range and quotes tipoScritto, not the 0.
    opzioni.tipo = LeggiIntero<int>(valore, &fuoriLimiti);
    opzioni.tipoScritto = std::string(valore);
    // Out of range is told with the area's own range, once the area is known.
    if (fuoriLimiti) opzioni.tipo = 0;
    if (!opzioni.tipo) return "il tipo deve essere un numero intero: " + std::string(valore);
    return {};
}

std::string LeggiRighe(std::string_view valore, Opzioni& opzioni) {
    const auto righe = LeggiIntero<int>(valore);
    // A whole number that is not among the choices is refused just like a word, with the list of
    // those allowed.
    if (!righe ||
        std::find(kRigheScelte.begin(), kRigheScelte.end(), *righe) == kRigheScelte.end()) {
        return "le righe possono essere " + ElencoRighe() + ", non " + std::string(valore);
    }
    opzioni.righe = *righe;
    return {};
}

// A whole number from 1 to `massimo` into `letto`; `nome` says what it counts.
std::string LeggiDaUnoA(std::string_view valore, int massimo, std::string_view nome, int& letto) {
    // The result is written to letto only once it is within range, so a refused value leaves the
    // field at its default.
    const auto numero = LeggiIntero<int>(valore);
    if (!numero || *numero < 1 || *numero > massimo) {
        return std::string(nome) + " vanno " + DaUnoA(massimo) + ", non " + std::string(valore);
    }
    letto = *numero;
    return {};
}

std::string LeggiColonne(std::string_view valore, Opzioni& opzioni) {
    return LeggiDaUnoA(valore, kColonneMassime, "le colonne", opzioni.colonne);
}

std::string LeggiSeme(std::string_view valore, Opzioni& opzioni) {
    bool fuoriLimiti = false;
    // Zero is a valid seed, and "-1" is not a number for an unsigned type. 18446744073709551615 is
    // the largest accepted; one more sets fuoriLimiti and is told apart from text that is no
    // number.
    opzioni.seme = LeggiIntero<std::uint64_t>(valore, &fuoriLimiti);
    if (fuoriLimiti) {
        return "il seme è troppo grande (al massimo " +
               std::to_string(std::numeric_limits<std::uint64_t>::max()) +
               "): " + std::string(valore);
    }
    if (!opzioni.seme) {
        return "il seme deve essere un numero intero non negativo: " + std::string(valore);
    }
    return {};
}

// Writes the same field as LeggiCopie, so when --schede and --copie are both given the later one
// counts.
std::string LeggiSchede(std::string_view valore, Opzioni& opzioni) {
    return LeggiDaUnoA(valore, kCopieMassime, "le schede", opzioni.copie);
}

// --copie, the old name of --schede, tells its own name in its messages.
std::string LeggiCopie(std::string_view valore, Opzioni& opzioni) {
    return LeggiDaUnoA(valore, kCopieMassime, "le copie", opzioni.copie);
}

std::string LeggiPdf(std::string_view valore, Opzioni& opzioni) {
    // A name, not only its extension, and not a folder's.
    const std::string_view radice =
        valore.substr(0, valore.size() - std::min(valore.size(), kEstensionePdf.size()));
    if (!FinisceConPdf(valore) || radice.empty() || radice.ends_with('/')) {
        return "il nome del file PDF deve finire con .pdf, non " + std::string(valore);
    }
    opzioni.pdf = std::string(valore);
    return {};
}

std::string LeggiImpaginazione(std::string_view valore, Opzioni& opzioni) {
    // The entry found is kept by pointer; nullptr, for an unknown word, ends the reading with the
    // list of valid ones.
    opzioni.impaginazione = pagine::ImpaginazioneDi(valore);
    if (opzioni.impaginazione == nullptr) {
        std::vector<std::string> valori;
        for (const pagine::VoceImpaginazione* v : ImpaginazioniDelComando())
            valori.emplace_back(v->valore);
        return "l'impaginazione può essere " + Elenco(valori) + ", non " + std::string(valore);
    }
    return {};
}

std::string LeggiCarattere(std::string_view valore, Opzioni& opzioni) {
    const auto trovata =
        std::find_if(kGrandezzeCarattere.begin(), kGrandezzeCarattere.end(),
                     [&](const GrandezzaCarattere& g) { return g.nome == valore; });
    if (trovata == kGrandezzeCarattere.end()) {
        std::vector<std::string> nomi;
        for (const GrandezzaCarattere& g : kGrandezzeCarattere) nomi.emplace_back(g.nome);
        return "il carattere può essere " + Elenco(nomi) + ", non " + std::string(valore);
    }
    opzioni.punti = trovata->punti;
    return {};
}

// An option whose value is a word of a page choice, the words a kept file writes: how its
// message names what it chooses, the choice's name, and where the word read goes.
struct ParolaDiPagina {
    std::string_view detto;
    std::string_view voce;
    void (*scegli)(Opzioni& opzioni, const pagine::SceltePagina& letta);
};

// The choice is a template parameter so that each one gets a plain function fitting the leggi
// column, with no state to carry. A reference parameter needs an object with static storage, which
// is why the choices are constants at namespace level.
template <const ParolaDiPagina& kScelta>
std::string LeggiParolaDiPagina(std::string_view valore, Opzioni& opzioni) {
    // The result is dereferenced unchecked, so the voce of each ParolaDiPagina must be a name that
    // VoceDiPagina finds.
    const pagine::VocePagina& voce = *pagine::VoceDiPagina(kScelta.voce);
    // Read into choices of its own, from which scegli takes a single field. Reading straight into
    // opzioni would not fit, because some of the choices must also remember whether they were
    // given.
    pagine::SceltePagina letta;
    if (!voce.leggi(valore, letta)) {
        return std::string(kScelta.detto) + " " + voce.Elenco() + ", non " + std::string(valore);
    }
    kScelta.scegli(opzioni, letta);
    return {};
}

// Goes to an optional of its own, not to colonna: Esegui must know whether it was asked for, both
// to replace a kept file's choice and to refuse it on sheets that are not divisions in columns.
constexpr ParolaDiPagina kDivisione{
    "la divisione può essere", "divisione",
    [](Opzioni& o, const pagine::SceltePagina& letta) { o.divisione = letta.divisione; }};

constexpr ParolaDiPagina kCorrezioni{
    "le correzioni possono essere", "correzioni",
    [](Opzioni& o, const pagine::SceltePagina& letta) { o.compatte = letta.correzioniCompatte; }};

constexpr ParolaDiPagina kLeggibilita{
    "la leggibilità può essere", "leggibilita",
    [](Opzioni& o, const pagine::SceltePagina& letta) { o.leggibile = letta.altaLeggibilita; }};

// The choices of "in colonna".

// Their options, which only "in colonna" takes.
constexpr std::array<std::string_view, 5> kPerLaColonna{"--segni", "--quadretti", "--nomi-colonne",
                                                        "--senza-riporti", "--pareggia"};

// Goes straight into colonna, which has no mark for "not given"; Esegui asks Data for the option's
// name before using it.
constexpr ParolaDiPagina kSegni{
    "i segni possono essere", "segni",
    [](Opzioni& o, const pagine::SceltePagina& letta) { o.colonna.segni = letta.segni; }};

std::string ElencoQuadretti() {
    std::vector<std::string> lati;
    for (const int q : pagine::kQuadrettiScelti) lati.push_back(std::to_string(q));
    return Elenco(lati);
}

std::string LeggiQuadretti(std::string_view valore, Opzioni& opzioni) {
    const auto lato = LeggiIntero<int>(valore);
    if (!lato || std::find(std::begin(pagine::kQuadrettiScelti), std::end(pagine::kQuadrettiScelti),
                           *lato) == std::end(pagine::kQuadrettiScelti)) {
        return "i quadretti possono essere di " + ElencoQuadretti() + " mm, non " +
               std::string(valore);
    }
    // As with the other fields of colonna, this has an effect only through the Data check in
    // Esegui.
    opzioni.colonna.quadretto = *lato;
    return {};
}

std::string NomiColonne(std::string_view, Opzioni& opzioni) {
    opzioni.colonna.nomiColonne = true;
    return {};
}

std::string SenzaRiporti(std::string_view, Opzioni& opzioni) {
    // The option is named for leaving the row out and the field for having it, hence the false.
    opzioni.colonna.rigaRiporti = false;
    return {};
}

std::string Pareggia(std::string_view, Opzioni& opzioni) {
    opzioni.colonna.pareggia = true;
    return {};
}

std::string AiutoQuadretti(std::span<const FinestraStampa>) {
    return "solo con --impaginazione colonna: il lato dei quadretti in millimetri, " +
           ElencoQuadretti() + " (predefinito " + std::to_string(pagine::kQuadrettoPredefinito) +
           "); le cifre sono grandi quanto i quadretti";
}

std::string LeggiCambi(std::string_view valore, Opzioni& opzioni) {
    // The word is turned into opzioni.cambi here; whether the kind chosen can meet it is decided
    // in Esegui by AmmetteCambi, once area and kind are known.
    if (!CambiDaParola(valore, opzioni.cambi)) {
        return "i cambi possono essere qualsiasi, senza o con, non " + std::string(valore);
    }
    return {};
}

// A kept sheet's name: a name, not only its extension.
std::optional<std::string> NomeScheda(std::string_view valore, std::string& errore) {
    // The ending is tested first, so the subtraction that follows is done only on a name at least
    // as long as the extension. "serie.scheda" is accepted; ".scheda" and "prove/.scheda" are
    // refused.
    if (!FinisceConScheda(valore) || valore.size() == kEstensioneScheda.size() ||
        valore.substr(0, valore.size() - kEstensioneScheda.size()).ends_with('/')) {
        errore = "il nome della scheda da conservare deve finire con .scheda, non " +
                 std::string(valore);
        return std::nullopt;
    }
    return std::string(valore);
}

std::string LeggiSalva(std::string_view valore, Opzioni& opzioni) {
    std::string errore;
    // On success errore is still empty, which is the readers' sign that all went well; on failure
    // the optional is empty and the message is returned.
    opzioni.salva = NomeScheda(valore, errore);
    return errore;
}

std::string LeggiApri(std::string_view valore, Opzioni& opzioni) {
    // Unlike --salva, the ending is not asked for here: an existing file may have whatever name it
    // has. An empty name, as from --apri= with nothing after it, is stopped before it reaches the
    // file reader.
    if (valore.empty()) return "manca il nome della scheda da aprire";
    opzioni.apri = std::string(valore);
    return {};
}

std::string UnFile(std::string_view, Opzioni& opzioni) {
    opzioni.unFile = true;
    return {};
}

std::string Correzione(std::string_view, Opzioni& opzioni) {
    opzioni.correzione = true;
    return {};
}

std::string Aiuto(std::string_view, Opzioni& opzioni) {
    // The request is only noted. Esegui answers it after Analizza has accepted the whole line, so
    // an unknown option beside --help is still reported as an error.
    opzioni.aiuto = true;
    return {};
}

std::string Versione(std::string_view, Opzioni& opzioni) {
    opzioni.versione = true;
    return {};
}

std::string ChiediTipi(std::string_view, Opzioni& opzioni) {
    opzioni.tipi = true;
    return {};
}

// A help text that is the same for every catalogue.
template <const char* kTesto>
std::string Fisso(std::span<const FinestraStampa>) {
    // A string literal cannot be a template argument, so each fixed text is a named constexpr
    // array below, and each gets its own function for the aiuto column.
    return kTesto;
}
constexpr char kAiutoSeme[] = "un numero intero: con lo stesso seme si ottiene la stessa scheda";
constexpr char kAiutoCorrezione[] = "scrive la correzione invece della scheda";
constexpr char kAiutoCopie[] = "come --schede, il suo nome di prima";
constexpr char kAiutoPdf[] =
    "scrive la scheda (o la serie) in NOME.pdf e le correzioni, nello stesso ordine, in "
    "NOME-correzione.pdf; ogni scheda comincia su una pagina nuova e, in una serie, porta in "
    "testa \"Scheda K di N\" in entrambi i file";
constexpr char kAiutoCambi[] =
    "per le addizioni e le sottrazioni: qualsiasi (predefinito: come capita), senza o con il "
    "cambio (riporto o prestito) in ogni esercizio; un tipo che ha sempre il cambio non si può "
    "avere senza";
constexpr char kAiutoCorrezioni[] =
    "solo con --pdf: intere (predefinite), una correzione per scheda, o compatte, le risposte "
    "di tutta la serie scheda per scheda (\"Scheda 7: 1) 12,5 2) 3,08 ...\"), più schede per "
    "pagina, nel file delle correzioni";
std::string AiutoLeggibilita(std::span<const FinestraStampa>) {
    return std::string(
               "solo con --pdf e --impaginazione tabella o colonna: normale (predefinita) o "
               "alta, per chi ha bisogno di pagine più chiare: il carattere ") +
           pagine::kAltaLeggibilita + " (pacchetto " + pagine::kPacchettoAltaLeggibilita +
           ") di almeno " + std::to_string(pagine::kPuntiAltaLeggibilita) +
           " punti, più spazio fra le colonne e al più " +
           std::to_string(pagine::kColonneAltaLeggibilita) +
           " esercizi per riga; in colonna i quadretti sono di " +
           std::to_string(pagine::kQuadrettoAltaLeggibilita) +
           " mm (con altri --quadretti la "
           "scheda non si scrive)";
}
constexpr char kAiutoUnFile[] =
    "solo con --pdf: le schede e le correzioni in un solo file, NOME.pdf: prima tutte le schede, "
    "poi tutte le correzioni (con --correzioni compatte, la chiave compatta in fondo); ogni "
    "scheda comincia su una pagina nuova e NOME-correzione.pdf non si scrive";
constexpr char kAiutoSalva[] =
    "conserva la scheda (o la serie) in FILE.scheda, per rifarla uguale con --apri o con il "
    "programma";
constexpr char kAiutoApri[] =
    "rifà la scheda (o la serie) conservata in FILE.scheda, con le sue righe, colonne, "
    "carattere, impaginazione e scelte delle pagine (quelle date accanto a --apri valgono al "
    "loro posto)";
constexpr char kAiutoTipi[] = "elenca i tipi di esercizio di ogni area con i loro nomi";
constexpr char kAiutoHelp[] = "mostra questo aiuto";
constexpr char kAiutoVersione[] = "mostra la versione";
constexpr char kAiutoDivisione[] =
    "solo con --impaginazione colonna, per le divisioni dal tipo\u00a02: come si scrive la "
    "divisione sulla correzione, estesa (predefinita) con ogni prodotto sotto le sue cifre o "
    "breve con solo i resti";
constexpr char kAiutoSegni[] =
    "solo con --impaginazione colonna: dove vanno i segni, destra (predefinito: il segno a "
    "destra del primo numero e \"=\" a destra dell'ultimo, come si scrive nella scuola "
    "italiana) o sinistra (il segno a sinistra dell'ultimo numero)";
constexpr char kAiutoNomiColonne[] =
    "solo con --impaginazione colonna: sopra ogni operazione i nomi delle colonne (k h da u , "
    "d "
    "c m), solo quelli che servono";
constexpr char kAiutoSenzaRiporti[] =
    "solo con --impaginazione colonna: senza la riga di quadretti vuoti per i riporti sopra il "
    "primo numero";
constexpr char kAiutoPareggia[] =
    "solo con --impaginazione colonna: sulla correzione scrive gli zeri che pareggiano le "
    "cifre "
    "dopo la virgola (671,0 - 2,8)";

/// One option of the command line: its name, its value's name in the help ("" for a flag),
/// its help text and what it does with its value. The help, the manual page and the
/// README's list of options are written from this table, row by row.
struct Opzione {
    std::string_view nome;
    // Also decides the parsing: an empty text makes Analizza refuse a value, anything else makes
    // it require one.
    std::string_view valore;
    // Called each time the help is written, with the catalogue passed to Esegui, so ranges and
    // area names follow that catalogue.
    std::string (*aiuto)(std::span<const FinestraStampa> finestre);
    // Called once for each time the option appears; a text returned stops the parsing and is shown
    // to the user.
    std::string (*leggi)(std::string_view valore, Opzioni& opzioni);
};

// The rows' order is the order of the help. A new option needs its row here and, if it depends on
// another option, its name in the checks of Analizza too: those that only suit columns are in
// kPerLaColonna, the ones that need --pdf in a list of pairs.
constexpr Opzione kOpzioni[] = {
    {"--area", "AREA", AiutoArea, LeggiArea},
    {"--tipo", "N", AiutoTipo, LeggiTipo},
    {"--righe", "R", AiutoRighe, LeggiRighe},
    {"--colonne", "C", AiutoColonne, LeggiColonne},
    {"--seme", "S", Fisso<kAiutoSeme>, LeggiSeme},
    {"--correzione", "", Fisso<kAiutoCorrezione>, Correzione},
    {"--schede", "N", AiutoSchede, LeggiSchede},
    {"--copie", "N", Fisso<kAiutoCopie>, LeggiCopie},
    {"--pdf", "NOME.pdf", Fisso<kAiutoPdf>, LeggiPdf},
    {"--un-file", "", Fisso<kAiutoUnFile>, UnFile},
    {"--impaginazione", "I", AiutoImpaginazione, LeggiImpaginazione},
    {"--carattere", "C", AiutoCarattere, LeggiCarattere},
    {"--segni", "S", Fisso<kAiutoSegni>, LeggiParolaDiPagina<kSegni>},
    {"--quadretti", "Q", AiutoQuadretti, LeggiQuadretti},
    {"--nomi-colonne", "", Fisso<kAiutoNomiColonne>, NomiColonne},
    {"--senza-riporti", "", Fisso<kAiutoSenzaRiporti>, SenzaRiporti},
    {"--pareggia", "", Fisso<kAiutoPareggia>, Pareggia},
    {"--cambi", "K", Fisso<kAiutoCambi>, LeggiCambi},
    {"--correzioni", "C", Fisso<kAiutoCorrezioni>, LeggiParolaDiPagina<kCorrezioni>},
    {"--leggibilita", "L", AiutoLeggibilita, LeggiParolaDiPagina<kLeggibilita>},
    {"--divisione", "D", Fisso<kAiutoDivisione>, LeggiParolaDiPagina<kDivisione>},
    {"--salva", "FILE.scheda", Fisso<kAiutoSalva>, LeggiSalva},
    {"--apri", "FILE.scheda", Fisso<kAiutoApri>, LeggiApri},
    {"--tipi", "", Fisso<kAiutoTipi>, ChiediTipi},
    {"--help", "", Fisso<kAiutoHelp>, Aiuto},
    {"--version", "", Fisso<kAiutoVersione>, Versione},
};

// -h, the short name of --help (not in the help: one line per option).
constexpr std::string_view kAiutoBreve = "-h";

std::string Uso(std::span<const FinestraStampa> finestre) {
    std::string uso(kUsoInizio);
    for (const Opzione& o : kOpzioni) uso += Paragrafo(o.nome, o.valore, o.aiuto(finestre));
    return uso;
}

// Every area's kinds with their buttons' captions, as the menus show them.
std::string ElencoTipi(std::span<const FinestraStampa> finestre) {
    std::string elenco;
    for (const FinestraStampa& f : finestre) {
        elenco.append(f.area).append(" (--area ").append(f.area).append(")\n");
        for (int tipo = 1; tipo <= f.Tipi(); ++tipo) {
            // The caption is looked up by the kind's number, not by position, so the entries may
            // be in another order. A kind without an entry still gets its line, with no caption.
            const auto voce = std::find_if(f.voci.begin(), f.voci.end(),
                                           [&](const VoceCatalogo& v) { return v.tipo == tipo; });
            const std::string numero = std::to_string(tipo);
            // Three spaces after one digit and two after two digits keep the captions in one
            // column.
            elenco.append("  --tipo ").append(numero).append(numero.size() < 2 ? "   " : "  ");
            if (voce != f.voci.end()) elenco.append(voce->didascalia);
            elenco += "\n";
        }
    }
    return elenco;
}

// Returns an Italian message for bad input, or an empty text.
std::string Analizza(std::span<const std::string> argomenti, Opzioni& opzioni) {
    // First each option is read alone, then the combinations are checked: options may come in any
    // order, so --correzioni before --pdf must not be refused halfway through. The first problem
    // found is the one reported.
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        std::string_view nome = argomenti[i];
        std::optional<std::string_view> valoreUnito;
        // Only the first "=" splits, so --pdf=a=b.pdf asks for the file a=b.pdf. An argument
        // without the two leading dashes is never split.
        if (const auto uguale = nome.find('='); nome.starts_with("--") && uguale != nome.npos) {
            valoreUnito = nome.substr(uguale + 1);
            nome = nome.substr(0, uguale);
        }
        // Done before the search, so the short name needs no row of its own and is recorded in
        // date as --help.
        if (nome == kAiutoBreve) nome = "--help";
        const auto opzione = std::find_if(std::begin(kOpzioni), std::end(kOpzioni),
                                          [&](const Opzione& o) { return o.nome == nome; });
        // Quotes the whole argument, with any value joined to it, as the user wrote it.
        if (opzione == std::end(kOpzioni)) return "opzione sconosciuta: " + argomenti[i];
        std::string_view valore;
        if (opzione->valore.empty()) {
            // Tests whether a value was joined, not whether it has any text, so --correzione= is
            // refused as well.
            if (valoreUnito) return "l'opzione " + std::string(nome) + " non vuole un valore";
        } else if (valoreUnito) {
            valore = *valoreUnito;
        } else if (i + 1 < argomenti.size()) {
            // The next argument is taken whatever it looks like, and the loop moves past it: in
            // "--area --tipo 3" the area becomes "--tipo" and "3" is then an unknown option.
            valore = argomenti[++i];
        } else {
            return "manca il valore dell'opzione " + std::string(nome);
        }
        if (std::string errore = opzione->leggi(valore, opzioni); !errore.empty()) return errore;
        // The name recorded is the table's, not a view of the argument, so it stays valid for as
        // long as the program runs. A refused option never gets here.
        opzioni.date.push_back(opzione->nome);
    }
    if (opzioni.apri) {
        // The kept file says what the sheets are; only how to write them may be given.
        for (const std::string_view nome : {"--area", "--tipo", "--righe", "--colonne", "--seme",
                                            "--schede", "--copie", "--salva"}) {
            if (Data(opzioni, nome)) {
                return "con --apri la scheda è quella conservata nel file: " + std::string(nome) +
                       " non serve";
            }
        }
    }
    // Each pair says whether an option was used and how to name it in the message. These options
    // shape the PDF files alone; without --pdf they would do nothing, so they are refused and not
    // ignored.
    for (const auto& [usata, opzione] :
         {std::pair{opzioni.impaginazione != nullptr, "--impaginazione"},
          std::pair{opzioni.punti.has_value(), "--carattere"},
          std::pair{opzioni.compatte.has_value(), "--correzioni"},
          std::pair{opzioni.leggibile.has_value(), "--leggibilita"},
          std::pair{opzioni.divisione.has_value(), "--divisione"},
          std::pair{opzioni.unFile, "--un-file"}}) {
        if (usata && !opzioni.pdf) {
            return std::string("l'opzione ") + opzione +
                   " vale solo con --pdf: dice come scrivere i file PDF";
        }
    }
    // The comparison is by address, which works because both sides point at the catalogue's entry.
    // With no --impaginazione the pointer is null and differs too. A kept file has not been opened
    // yet, so its layout does not count in these checks.
    if (opzioni.divisione &&
        opzioni.impaginazione != &pagine::VoceDi(pagine::Impaginazione::Colonna)) {
        return "l'opzione --divisione vale solo con --impaginazione colonna: dice come scrivere "
               "le divisioni in colonna";
    }
    // Finds the first such option in the order given, so the message names the one the user wrote
    // first. Asking for the column layout is enough to ensure --pdf as well: the loop above has
    // already refused --impaginazione without it.
    const auto perLaColonna = std::find_first_of(opzioni.date.begin(), opzioni.date.end(),
                                                 kPerLaColonna.begin(), kPerLaColonna.end());
    if (perLaColonna != opzioni.date.end() &&
        (opzioni.impaginazione == nullptr ||
         opzioni.impaginazione->quale != pagine::Impaginazione::Colonna)) {
        return "l'opzione " + std::string(*perLaColonna) +
               " vale solo con --pdf e --impaginazione colonna: dice come scrivere le "
               "operazioni "
               "in colonna";
    }
    if (opzioni.pdf && opzioni.correzione) {
        return "con --pdf si scrivono sia la scheda sia la correzione: --correzione non serve";
    }
    return {};
}

// Why a kind cannot meet a carrying choice.
std::string NonAmmessi(const FinestraStampa& finestra, int tipo, Cambi cambi) {
    const std::string detto = "--cambi " + std::string(ParolaCambi(cambi));
    // Called once AmmetteCambi has said no, which leaves two reasons: the kind offers no choice of
    // carrying, or it offers one but carries in each exercise, so "senza" cannot be met.
    if (!CambiDi(finestra, tipo).Scelta()) {
        return detto + " vale solo per le addizioni e le sottrazioni";
    }
    return "il tipo " + std::to_string(tipo) + " dell'area " + std::string(finestra.area) +
           " ha sempre il cambio: " + detto + " non si può";
}

}  // namespace

int Esegui(std::span<const std::string> argomenti, std::ostream& uscita, std::ostream& errori) {
    // The program's own catalogue; the other overload does the work with whichever catalogue it is
    // given.
    return Esegui(argomenti, uscita, errori, FinestreStampa());
}

int Esegui(std::span<const std::string> argomenti, std::ostream& uscita, std::ostream& grezzi,
           std::span<const FinestraStampa> finestre) {
    // The messages echo the values given: their control characters are shown as codes.
    SoloVisibili visibili(grezzi);
    // Messages must go through this stream and not to grezzi, or the filter is bypassed. The
    // filter is declared first, so it is still there when the stream that uses it is destroyed.
    std::ostream errori(&visibili);
    Opzioni opzioni;
    // Two exit codes for failure are used from here on: kUscitaUsoErrato when the request cannot
    // be met as it was made, kUscitaErrore when a file cannot be read or written or a font is
    // missing.
    if (const std::string errore = Analizza(argomenti, opzioni); !errore.empty()) {
        errori << "schede-cli: " << errore << "\nPer l'aiuto: schede-cli --help\n";
        return kUscitaUsoErrato;
    }
    // Answered before an area is asked for, since none of the three needs one. Given together they
    // are all written, in this order.
    if (opzioni.aiuto || opzioni.versione || opzioni.tipi) {
        if (opzioni.aiuto) uscita << Uso(finestre);
        // The three literals are joined by the compiler, so SCHEDE_VERSIONE has to be defined as a
        // quoted string.
        if (opzioni.versione) uscita << "schede-cli " SCHEDE_VERSIONE "\n";
        if (opzioni.tipi) uscita << ElencoTipi(finestre);
        uscita.flush();
        return kUscitaRiuscita;
    }
    std::optional<SchedaSalvata> aperta;
    if (opzioni.apri) {
        // The file's reader does not know the catalogue in use, so it is handed a function that
        // gives an area's number of kinds, 0 meaning that there is no such area here.
        LetturaScheda letta = ApriFileScheda(*opzioni.apri, [&](std::string_view area) {
            const auto f = std::find_if(finestre.begin(), finestre.end(),
                                        [&](const auto& x) { return x.area == area; });
            return f == finestre.end() ? 0 : f->Tipi();
        });
        if (!letta.scheda) {
            errori << "schede-cli: la scheda " << *opzioni.apri
                   << " non si può aprire: " << letta.errore << "\n";
            return kUscitaErrore;
        }
        aperta = std::move(letta.scheda);
        // These four are overwritten without a check: Analizza has already refused --area, --tipo,
        // --righe and --colonne beside --apri. From here on a kept sheet takes the same path as a
        // new one.
        opzioni.area = aperta->area;
        opzioni.tipo = aperta->tipo;
        opzioni.righe = aperta->righe;
        opzioni.colonne = aperta->colonne;
        // Size and layout may be given beside --apri, so the file's values fill them only when
        // they were not.
        if (!opzioni.punti) opzioni.punti = aperta->punti;
        if (!opzioni.impaginazione) {
            opzioni.impaginazione = pagine::ImpaginazioneDi(aperta->impaginazione);
        }
        if (opzioni.cambi == Cambi::Qualsiasi) opzioni.cambi = aperta->cambi;
    }
    if (opzioni.area.empty()) {
        errori << "schede-cli: manca l'area (--area)\nPer l'aiuto: schede-cli --help\n";
        return kUscitaUsoErrato;
    }
    const auto trovata = std::find_if(finestre.begin(), finestre.end(),
                                      [&](const auto& f) { return f.area == opzioni.area; });
    if (trovata == finestre.end()) {
        errori << "schede-cli: area sconosciuta: " << opzioni.area << " (sono:";
        for (std::size_t i = 0; i < finestre.size(); ++i) {
            errori << (i == 0 ? " " : ", ") << finestre[i].area;
        }
        errori << ")\n";
        return kUscitaUsoErrato;
    }
    const FinestraStampa* finestra = &*trovata;
    // Asked after the area, so that whoever leaves out both is told of the area first.
    if (!opzioni.tipo) {
        errori
            << "schede-cli: manca il tipo di esercizio (--tipo)\nPer l'aiuto: schede-cli --help\n";
        return kUscitaUsoErrato;
    }
    const int tipo = *opzioni.tipo;
    // Also catches the 0 that LeggiTipo stores for a number too large for an int, which is why the
    // message quotes tipoScritto and not tipo.
    if (tipo < 1 || tipo > finestra->Tipi()) {
        errori << "schede-cli: l'area " << finestra->area << " ha i tipi da 1 a "
               << finestra->Tipi() << ", non " << opzioni.tipoScritto << "\n";
        return kUscitaUsoErrato;
    }

    // Checked before any exercise is made, because the generators are then given the choice as
    // part of richiesta.
    if (!AmmetteCambi(*finestra, tipo, opzioni.cambi)) {
        errori << "schede-cli: " << NonAmmessi(*finestra, tipo, opzioni.cambi) << "\n";
        return kUscitaUsoErrato;
    }

    if (opzioni.pdf && !PdfDisponibile()) {
        errori << "schede-cli: questa versione non sa scrivere file PDF (è stata compilata senza "
                  "Qt)\n";
        return kUscitaUsoErrato;
    }

    const Richiesta richiesta{tipo, opzioni.righe, opzioni.colonne, opzioni.cambi};
    // A kept file holds the seeds of its sheets, and each sheet is made again from them; the
    // number of sheets comes from the file as well, not from copie. A new set starts from one
    // seed, the one given or the clock's, and the seeds it used come back in fatta.semi.
    SerieDiSchede fatta =
        aperta ? SerieDaiSemi(finestra->generatori, richiesta, aperta->semi)
               : SerieDaSeme(finestra->generatori, richiesta,
                             opzioni.seme ? *opzioni.seme : SemeDallOrologio(), opzioni.copie);
    std::vector<Scheda>& serie = fatta.schede;
    // No layout asked for, and none found through the kept file, leaves the pointer null: the
    // default entry is used then.
    const pagine::VoceImpaginazione& impaginazione =
        opzioni.impaginazione ? *opzioni.impaginazione : pagine::ImpaginazionePredefinita();
    if (aperta && aperta->testoModificato) {
        // The teacher's edits are in the worksheet's text only: the other layouts are drawn
        // from the exercises as made, and would print the sheet unedited.
        const pagine::VoceImpaginazione& stampa = pagine::VoceDi(pagine::Impaginazione::Stampa);
        // Without --pdf there is nothing to refuse, as standard output carries the text itself,
        // with the edits in it.
        if (opzioni.pdf && &impaginazione != &stampa) {
            errori << "schede-cli: la scheda " << *opzioni.apri
                   << " è stata modificata dall'insegnante: si scrive solo con l'impaginazione "
                   << stampa.valore << "\n";
            return kUscitaUsoErrato;
        }
        // Replaces the worksheet of the first sheet; its correction stays as it was made from the
        // seed.
        serie.front().scheda = *aperta->testoModificato;
    }

    // The page choices: a kept file's, each but those given beside --apri.
    pagine::SceltePagina scelte = aperta ? aperta->scelte : pagine::SceltePagina{};
    // Data is asked, and not the value: colonna holds defaults for whatever was not given, and
    // copying those would undo the choices of the kept file. For a new sheet both start from the
    // same defaults.
    if (Data(opzioni, "--segni")) scelte.segni = opzioni.colonna.segni;
    if (Data(opzioni, "--quadretti")) scelte.quadretto = opzioni.colonna.quadretto;
    // A flag can only turn its choice on, so without it a kept file's names of the columns stay as
    // they were; the same holds for the two flags below.
    if (Data(opzioni, "--nomi-colonne")) scelte.nomiColonne = true;
    if (Data(opzioni, "--senza-riporti")) scelte.rigaRiporti = false;
    if (Data(opzioni, "--pareggia")) scelte.pareggia = true;
    if (opzioni.divisione) scelte.divisione = *opzioni.divisione;
    if (opzioni.compatte) scelte.correzioniCompatte = *opzioni.compatte;
    // The file's high legibility goes with a layout that has it, and no further.
    if (opzioni.leggibile) {
        // A choice given on the command line is kept even where the layout has no such form, so
        // that the PDF step can refuse it with a message. One that merely came from the file is
        // dropped without a word below.
        scelte.altaLeggibilita = *opzioni.leggibile;
    } else if (impaginazione.quale != pagine::Impaginazione::Tabella &&
               impaginazione.quale != pagine::Impaginazione::Colonna) {
        scelte.altaLeggibilita = false;
    }
    // scelte may come from the file with a size of its own; punti already holds the command line's
    // size or the file's, so it decides.
    scelte.punti = opzioni.punti.value_or(kPuntiPredefiniti);

    // The set is saved before the PDF checks and the output, so a request refused further down has
    // already left its .scheda file.
    if (opzioni.salva) {
        // The sheets are kept as the seeds and the request that made them, not as text. There is
        // never an edited text to store: --salva is refused beside --apri, and edits come only
        // from an opened file.
        const SchedaSalvata salvata{.area = std::string(finestra->area),
                                    .tipo = tipo,
                                    .righe = opzioni.righe,
                                    .colonne = opzioni.colonne,
                                    .punti = opzioni.punti.value_or(kPuntiPredefiniti),
                                    .impaginazione = std::string(impaginazione.valore),
                                    .cambi = opzioni.cambi,
                                    .semi = fatta.semi,
                                    .testoModificato = std::nullopt,
                                    .scelte = scelte};
        const std::string errore = ScriviFileIntero(
            *opzioni.salva, ScriviFileScheda(salvata, finestra->Descrizione(tipo)));
        if (!errore.empty()) {
            errori << "schede-cli: " << errore << "\n";
            return kUscitaErrore;
        }
    }

    if (opzioni.pdf) {
        // Reached with high legibility still on only when --leggibilita alta was given, since a
        // kept file's choice has been cleared for these layouts.
        if (scelte.altaLeggibilita && impaginazione.quale != pagine::Impaginazione::Tabella &&
            impaginazione.quale != pagine::Impaginazione::Colonna) {
            errori << "schede-cli: l'alta leggibilità vale solo con --impaginazione tabella o "
                      "colonna\n";
            return kUscitaUsoErrato;
        }
        // The size is an error only if --quadretti was written on the command line; a default or a
        // kept file's size that differs is let through here.
        if (scelte.altaLeggibilita && scelte.quadretto != pagine::kQuadrettoAltaLeggibilita &&
            Data(opzioni, "--quadretti")) {
            errori << "schede-cli: con l'alta leggibilità i quadretti sono di "
                   << pagine::kQuadrettoAltaLeggibilita << " mm, non di " << scelte.quadretto
                   << " (--quadretti)\n";
            return kUscitaUsoErrato;
        }
        if (scelte.altaLeggibilita && !CarattereLeggibileInstallato()) {
            errori << "schede-cli: manca il carattere ad alta leggibilità "
                   << pagine::kAltaLeggibilita << ": si installa con il pacchetto "
                   << pagine::kPacchettoAltaLeggibilita << " (sudo apt-get install "
                   << pagine::kPacchettoAltaLeggibilita << "); non si usa un altro carattere al "
                   << "suo posto\n";
            return kUscitaErrore;
        }
        // Asked of the sheets themselves, since whether a layout suits them depends on the
        // exercises. The message comes from the layout's own entry.
        if (!impaginazione.Adatta(serie)) {
            errori << "schede-cli: " << impaginazione.nonAdatta << "\n";
            return kUscitaUsoErrato;
        }
        // Looks at the option, not at scelte.divisione, so a way of dividing that came with a kept
        // file raises no error. One sheet that is not made of divisions in columns is enough to
        // refuse.
        if (opzioni.divisione &&
            !std::all_of(serie.begin(), serie.end(), pagine::DivisioniInColonna)) {
            errori << "schede-cli: l'opzione --divisione vale solo per le divisioni dal tipo 2 "
                      "al 5: gli esercizi di questa scheda non sono divisioni in colonna\n";
            return kUscitaUsoErrato;
        }
        // Starts at 0, which means that there is nothing to tell; the writers may replace it with
        // the number of exercises that fit in a row.
        int entrano = 0;
        // Worked out in either case, but with --un-file no such file is written and the name goes
        // unused.
        const std::string correzione = NomeCorrezionePdf(*opzioni.pdf);
        const std::string errore =
            opzioni.unFile ? ScriviPdfUnico(*opzioni.pdf, serie, impaginazione, scelte, &entrano)
                           : ScriviPdfImpaginati(*opzioni.pdf, correzione, serie, impaginazione,
                                                 scelte, &entrano);
        if (!errore.empty()) {
            errori << "schede-cli: " << errore << "\n";
            return kUscitaErrore;
        }
        // A notice and not a failure: the files are written already, and the exit code below is
        // still the one for success.
        if (entrano > 0) {
            errori << "schede-cli: " << pagine::AvvisoPerRiga(impaginazione, entrano)
                   << " (ne sono stati chiesti " << opzioni.colonne << ")\n";
            errori.flush();  // before the line on standard output
        }
        if (opzioni.unFile) {
            // uscita has no filter like the one on errori, so the names given by the user go
            // through Visibile here.
            uscita << "Scritto " << Visibile(*opzioni.pdf) << "\n";
        } else {
            uscita << "Scritti " << Visibile(*opzioni.pdf) << " e " << Visibile(correzione) << "\n";
        }
        uscita.flush();
        return kUscitaRiuscita;
    }

    for (std::size_t k = 0; k < serie.size(); ++k) {
        // The form feed goes between sheets and not after the last: 3 sheets have 2, and a single
        // sheet is written exactly as it is.
        if (k > 0) uscita << '\f';
        uscita << (opzioni.correzione ? serie[k].correzione : serie[k].scheda);
    }
    uscita.flush();
    return kUscitaRiuscita;
}

}  // namespace schede::cli
