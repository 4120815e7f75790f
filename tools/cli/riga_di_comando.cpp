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

#include "engine/core/file_scheda.h"
#include "engine/core/grandezze_scheda.h"
#include "engine/core/nomi_pdf.h"
#include "engine/core/nuova_scheda.h"
#include "engine/core/serie_di_schede.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/core/spezza_righe.h"
#include "engine/layout/colonna.h"
#include "engine/layout/impaginazioni.h"
#include "tools/cli/pdf.h"

namespace schede::cli {

namespace {

constexpr std::string_view kUsoInizio =
    "Uso: schede-cli --area AREA --tipo N [--righe R] [--colonne C] [--seme S] [--correzione]\n"
    "                [--copie N] [--pdf NOME.pdf [--impaginazione I] [--carattere C]]\n"
    "                [--salva FILE.scheda]\n"
    "       schede-cli --apri FILE.scheda [--correzione | --pdf NOME.pdf]\n"
    "\n"
    "Scrive una scheda di esercizi sui numeri decimali sullo standard output,\n"
    "con le righe separate da CR LF, come la mostra il programma.\n"
    "\n";

// "3, 5, 10, 15, 20 o 25".
std::string Elenco(std::span<const std::string> voci) {
    std::string elenco;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        elenco += i == 0 ? "" : i + 1 == voci.size() ? " o " : ", ";
        elenco += voci[i];
    }
    return elenco;
}

std::string ElencoRighe() {
    std::vector<std::string> righe;
    for (const std::int16_t r : kRigheScelte) righe.push_back(std::to_string(r));
    return Elenco(righe);
}

std::string DaUnoA(int massimo) { return "da 1 a " + std::to_string(massimo); }

// `testa`, then each of `voci` after a space, wrapped with the help's indent where the help's
// widest line would be passed; a voce is never broken.
std::string Avvolgi(std::string testa, std::span<const std::string> voci) {
    constexpr std::size_t kLarghezza = 88;
    const std::string rientro(17, ' ');
    std::size_t inizioRiga = 0;
    for (const std::string& voce : voci) {
        if (testa.size() - inizioRiga + 1 + voce.size() > kLarghezza) {
            testa += "\n";
            inizioRiga = testa.size();
            testa += rientro;
        } else {
            testa += " ";
        }
        testa += voce;
    }
    return testa + "\n";
}

// The help's lines on --area and --tipo, read off the areas: their words, and each one's
// kinds ("addizioni 1-8").
std::string UsoDelleAree(std::span<const FinestraStampa> finestre) {
    std::vector<std::string> parole;
    std::vector<std::string> tipi;
    for (std::size_t i = 0; i < finestre.size(); ++i) {
        const FinestraStampa& f = finestre[i];
        parole.emplace_back(f.area);
        // Appends only: GCC 12 at -O3 warns falsely (-Wrestrict) on a short literal + string.
        std::string voce(i == 0 ? "(" : "");
        voce.append(f.area).append(" 1");
        if (f.Tipi() > 1) voce.append("-").append(std::to_string(f.Tipi()));
        voce += i + 1 == finestre.size() ? ")" : ",";
        tipi.push_back(std::move(voce));
    }
    return "  --area AREA    " + Elenco(parole) + "\n" +
           Avvolgi("  --tipo N       il tipo di esercizio dell'area", tipi);
}

// The help's lines on --carattere, read off the sizes on offer: "piccolo (10 punti), medio
// (12 punti, predefinito) o grande (14 punti)".
std::string UsoDeiCaratteri() {
    std::vector<std::string> voci;
    const std::size_t n = kGrandezzeCarattere.size();
    for (std::size_t i = 0; i < n; ++i) {
        const GrandezzaCarattere& g = kGrandezzeCarattere[i];
        std::string voce(i > 0 && i + 1 == n ? "o " : "");
        voce.append(g.nome).append(" (").append(std::to_string(g.punti)).append(" punti");
        if (g.punti == kPuntiPredefiniti) voce.append(", predefinito");
        voce.append(i + 2 < n ? ")," : ")");
        voci.push_back(std::move(voce));
    }
    return Avvolgi("  --carattere C  solo con --pdf: la grandezza del carattere,", voci);
}

std::string Uso(std::span<const FinestraStampa> finestre) {
    const auto n = [](int valore) { return std::to_string(valore); };
    return std::string(kUsoInizio) + UsoDelleAree(finestre) +
           "  --righe R      righe di esercizi: " + ElencoRighe() + " (predefinito " +
           n(kRighePredefinite) +
           ")\n"
           "  --colonne C    esercizi per riga, " +
           DaUnoA(kColonneMassime) + " (predefinito " + n(kColonnePredefinite) +
           ")\n"
           "  --seme S       un numero intero: con lo stesso seme si ottiene la stessa scheda\n"
           "  --correzione   scrive la correzione invece della scheda\n"
           "  --copie N      una serie di N schede diverse, dello stesso tipo e grandezza, " +
           DaUnoA(kCopieMassime) +
           ";\n"
           "                 sullo standard output sono separate dal carattere di salto pagina "
           "(\\f)\n"
           "  --pdf NOME.pdf scrive la scheda (o la serie) in NOME.pdf e le correzioni, nello "
           "stesso\n"
           "                 ordine, in NOME-correzione.pdf, come le stamperebbe la stampante\n"
           "                 (carattere di " +
           n(kPuntiPredefiniti) +
           " punti); ogni scheda comincia su una pagina nuova e, in\n"
           "                 una serie, porta in testa \"Scheda K di N\" in entrambi i file\n"
           "  --impaginazione I  solo con --pdf: come sono disposti gli esercizi sulle pagine;\n"
           "                 stampa (predefinita) come la stampa diretta, tabella in colonne\n"
           "                 allineate con una riga per nome, classe e data, colonna con le\n"
           "                 addizioni e le sottrazioni in colonna su quadretti\n" +
           UsoDeiCaratteri() +
           "  --salva FILE.scheda  conserva la scheda (o la serie) in FILE.scheda, per rifarla\n"
           "                 uguale con --apri o con il programma\n"
           "  --apri FILE.scheda  rifà la scheda (o la serie) conservata in FILE.scheda, con le\n"
           "                 sue righe, colonne, carattere e impaginazione\n"
           "  --help         mostra questo aiuto\n";
}

struct Opzioni {
    std::string area;
    std::optional<int> tipo;
    std::string tipoScritto;  // as given: a number too large for `tipo` is told as it was
    int righe = kRighePredefinite;
    int colonne = kColonnePredefinite;
    std::optional<std::uint64_t> seme;
    bool correzione = false;
    bool aiuto = false;
    int copie = 1;
    std::optional<std::string> pdf;
    std::optional<std::string> impaginazione;  ///< stampa, tabella or colonna
    std::optional<int> punti;                  ///< from --carattere
    std::optional<std::string> salva;          ///< a .scheda file to keep the set in
    std::optional<std::string> apri;           ///< a .scheda file to make the set from
    std::vector<std::string_view> date;        ///< the options given, by name
};

template <typename T>
std::optional<T> LeggiIntero(std::string_view testo, bool* fuoriLimiti = nullptr) {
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
    opzioni.area = std::string(valore);
    return {};
}

std::string LeggiTipo(std::string_view valore, Opzioni& opzioni) {
    bool fuoriLimiti = false;
    opzioni.tipo = LeggiIntero<int>(valore, &fuoriLimiti);
    opzioni.tipoScritto = std::string(valore);
    // Out of range is told with the area's own range, once the area is known.
    if (fuoriLimiti) opzioni.tipo = 0;
    if (!opzioni.tipo) return "il tipo deve essere un numero intero: " + std::string(valore);
    return {};
}

std::string LeggiRighe(std::string_view valore, Opzioni& opzioni) {
    const auto righe = LeggiIntero<int>(valore);
    if (!righe ||
        std::find(kRigheScelte.begin(), kRigheScelte.end(), *righe) == kRigheScelte.end()) {
        return "le righe possono essere " + ElencoRighe() + ", non " + std::string(valore);
    }
    opzioni.righe = *righe;
    return {};
}

// A whole number from 1 to `massimo` into `letto`; `nome` says what it counts.
std::string LeggiDaUnoA(std::string_view valore, int massimo, std::string_view nome, int& letto) {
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
    if (std::find(kImpaginazioni.begin(), kImpaginazioni.end(), valore) == kImpaginazioni.end()) {
        return "l'impaginazione può essere " +
               Elenco(std::vector<std::string>(kImpaginazioni.begin(), kImpaginazioni.end())) +
               ", non " + std::string(valore);
    }
    opzioni.impaginazione = std::string(valore);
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

// A kept sheet's name: a name, not only its extension.
std::optional<std::string> NomeScheda(std::string_view valore, std::string& errore) {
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
    opzioni.salva = NomeScheda(valore, errore);
    return errore;
}

std::string LeggiApri(std::string_view valore, Opzioni& opzioni) {
    if (valore.empty()) return "manca il nome della scheda da aprire";
    opzioni.apri = std::string(valore);
    return {};
}

std::string Correzione(std::string_view, Opzioni& opzioni) {
    opzioni.correzione = true;
    return {};
}

std::string Aiuto(std::string_view, Opzioni& opzioni) {
    opzioni.aiuto = true;
    return {};
}

struct Opzione {
    std::string_view nome;
    bool vuoleValore;
    std::string (*leggi)(std::string_view valore, Opzioni& opzioni);
};

constexpr Opzione kOpzioni[] = {
    {"--area", true, LeggiArea},
    {"--tipo", true, LeggiTipo},
    {"--righe", true, LeggiRighe},
    {"--colonne", true, LeggiColonne},
    {"--seme", true, LeggiSeme},
    {"--copie", true, LeggiCopie},
    {"--pdf", true, LeggiPdf},
    {"--impaginazione", true, LeggiImpaginazione},
    {"--carattere", true, LeggiCarattere},
    {"--salva", true, LeggiSalva},
    {"--apri", true, LeggiApri},
    {"--correzione", false, Correzione},
    {"--help", false, Aiuto},
    {"-h", false, Aiuto},
};

// Returns an Italian message for bad input, or an empty text.
std::string Analizza(std::span<const std::string> argomenti, Opzioni& opzioni) {
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        std::string_view nome = argomenti[i];
        std::optional<std::string_view> valoreUnito;
        if (const auto uguale = nome.find('='); nome.starts_with("--") && uguale != nome.npos) {
            valoreUnito = nome.substr(uguale + 1);
            nome = nome.substr(0, uguale);
        }
        const auto opzione = std::find_if(std::begin(kOpzioni), std::end(kOpzioni),
                                          [&](const Opzione& o) { return o.nome == nome; });
        if (opzione == std::end(kOpzioni)) return "opzione sconosciuta: " + argomenti[i];
        std::string_view valore;
        if (!opzione->vuoleValore) {
            if (valoreUnito) return "l'opzione " + std::string(nome) + " non vuole un valore";
        } else if (valoreUnito) {
            valore = *valoreUnito;
        } else if (i + 1 < argomenti.size()) {
            valore = argomenti[++i];
        } else {
            return "manca il valore dell'opzione " + std::string(nome);
        }
        if (std::string errore = opzione->leggi(valore, opzioni); !errore.empty()) return errore;
        opzioni.date.push_back(opzione->nome);
    }
    if (opzioni.apri) {
        // The kept file says what the sheets are; only how to write them may be given.
        for (const std::string_view nome :
             {"--area", "--tipo", "--righe", "--colonne", "--seme", "--copie", "--salva"}) {
            if (std::find(opzioni.date.begin(), opzioni.date.end(), nome) != opzioni.date.end()) {
                return "con --apri la scheda è quella conservata nel file: " + std::string(nome) +
                       " non serve";
            }
        }
    }
    for (const auto& [usata, opzione] :
         {std::pair{opzioni.impaginazione.has_value(), "--impaginazione"},
          std::pair{opzioni.punti.has_value(), "--carattere"}}) {
        if (usata && !opzioni.pdf) {
            return std::string("l'opzione ") + opzione +
                   " vale solo con --pdf: dice come scrivere i file PDF";
        }
    }
    if (opzioni.pdf && opzioni.correzione) {
        return "con --pdf si scrivono sia la scheda sia la correzione: --correzione non serve";
    }
    return {};
}

// The kind in words for a kept file's reader: "addizioni, tipo 5: Addizioni con ...".
std::string Descrizione(const FinestraStampa& finestra, int tipo) {
    std::string descrizione = std::string(finestra.area) + ", tipo " + std::to_string(tipo);
    for (const VoceCatalogo& voce : finestra.voci) {
        if (voce.tipo != tipo) continue;
        std::string didascalia(voce.didascalia);
        std::replace_if(
            didascalia.begin(), didascalia.end(), [](char c) { return c == '\r' || c == '\n'; },
            ' ');
        descrizione += ": " + didascalia;
    }
    return descrizione;
}

// The pages of the PDF files: each text wrapped as the printer wraps it, headed in a set.
std::vector<FilePdf> FileDellaSerie(const std::string& nome, const std::vector<Scheda>& serie) {
    std::vector<FilePdf> file{{nome, {}}, {NomeCorrezionePdf(nome), {}}};
    const std::size_t n = serie.size();
    const int quante = static_cast<int>(n);
    for (std::size_t k = 0; k < n; ++k) {
        const int numero = static_cast<int>(k) + 1;
        file[0].testi.push_back(InSerie(serie[k].scheda, kLarghezzaScheda, numero, quante));
        file[1].testi.push_back(InSerie(serie[k].correzione, kLarghezzaCorrezione, numero, quante));
    }
    return file;
}

}  // namespace

int Esegui(std::span<const std::string> argomenti, std::ostream& uscita, std::ostream& errori) {
    return Esegui(argomenti, uscita, errori, FinestreStampa());
}

int Esegui(std::span<const std::string> argomenti, std::ostream& uscita, std::ostream& errori,
           std::span<const FinestraStampa> finestre) {
    Opzioni opzioni;
    if (const std::string errore = Analizza(argomenti, opzioni); !errore.empty()) {
        errori << "schede-cli: " << errore << "\nPer l'aiuto: schede-cli --help\n";
        return kUscitaUsoErrato;
    }
    if (opzioni.aiuto) {
        uscita << Uso(finestre);
        return kUscitaRiuscita;
    }
    std::optional<SchedaSalvata> aperta;
    if (opzioni.apri) {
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
        opzioni.area = aperta->area;
        opzioni.tipo = aperta->tipo;
        opzioni.righe = aperta->righe;
        opzioni.colonne = aperta->colonne;
        if (!opzioni.punti) opzioni.punti = aperta->punti;
        if (!opzioni.impaginazione) opzioni.impaginazione = aperta->impaginazione;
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
    if (!opzioni.tipo) {
        errori
            << "schede-cli: manca il tipo di esercizio (--tipo)\nPer l'aiuto: schede-cli --help\n";
        return kUscitaUsoErrato;
    }
    const int tipo = *opzioni.tipo;
    if (tipo < 1 || tipo > finestra->Tipi()) {
        errori << "schede-cli: l'area " << finestra->area << " ha i tipi da 1 a "
               << finestra->Tipi() << ", non " << opzioni.tipoScritto << "\n";
        return kUscitaUsoErrato;
    }

    if (opzioni.pdf && !PdfDisponibile()) {
        errori << "schede-cli: questa versione non sa scrivere file PDF (è stata compilata senza "
                  "Qt)\n";
        return kUscitaUsoErrato;
    }

    const Richiesta richiesta{tipo, opzioni.righe, opzioni.colonne};
    SerieDiSchede fatta =
        aperta ? SerieDaiSemi(finestra->generatori, richiesta, aperta->semi)
               : SerieDaSeme(finestra->generatori, richiesta,
                             opzioni.seme ? *opzioni.seme : SemeDallOrologio(), opzioni.copie);
    std::vector<Scheda>& serie = fatta.schede;
    if (aperta && aperta->testoModificato) {
        // The teacher's edits are in the worksheet's text only: the other layouts are drawn
        // from the exercises as made, and would print the sheet unedited.
        if (opzioni.pdf && opzioni.impaginazione != kImpaginazioni.front()) {
            errori << "schede-cli: la scheda " << *opzioni.apri
                   << " è stata modificata dall'insegnante: si scrive solo con l'impaginazione "
                   << kImpaginazioni.front() << "\n";
            return kUscitaUsoErrato;
        }
        serie.front().scheda = *aperta->testoModificato;
    }

    if (opzioni.salva) {
        SchedaSalvata salvata{
            .area = std::string(finestra->area),
            .tipo = tipo,
            .righe = opzioni.righe,
            .colonne = opzioni.colonne,
            .punti = opzioni.punti.value_or(kPuntiPredefiniti),
            .impaginazione = opzioni.impaginazione.value_or(std::string(kImpaginazioni.front())),
            .semi = fatta.semi,
            .testoModificato = std::nullopt};
        const std::string errore = ScriviFileIntero(
            *opzioni.salva, ScriviFileScheda(salvata, Descrizione(*finestra, tipo)));
        if (!errore.empty()) {
            errori << "schede-cli: " << errore << "\n";
            return kUscitaErrore;
        }
    }

    if (opzioni.pdf) {
        const int punti = opzioni.punti.value_or(kPuntiPredefiniti);
        const std::string impaginazione =
            opzioni.impaginazione.value_or(std::string(kImpaginazioni.front()));
        if (impaginazione == "colonna" &&
            !std::all_of(serie.begin(), serie.end(), pagine::AdattaAllaColonna)) {
            errori << "schede-cli: " << pagine::kColonnaNonAdatta << "\n";
            return kUscitaUsoErrato;
        }
        const std::string correzione = NomeCorrezionePdf(*opzioni.pdf);
        std::string errore;
        if (impaginazione == "stampa") {
            errore = ScriviPdf(FileDellaSerie(*opzioni.pdf, serie), punti);
        } else {
            errore = ScriviPdfImpaginati(
                *opzioni.pdf, correzione, serie,
                impaginazione == "colonna" ? Impaginazione::Colonna : Impaginazione::Tabella,
                punti);
        }
        if (!errore.empty()) {
            errori << "schede-cli: " << errore << "\n";
            return kUscitaErrore;
        }
        uscita << "Scritti " << *opzioni.pdf << " e " << correzione << "\n";
        uscita.flush();
        return kUscitaRiuscita;
    }

    for (std::size_t k = 0; k < serie.size(); ++k) {
        if (k > 0) uscita << '\f';
        uscita << (opzioni.correzione ? serie[k].correzione : serie[k].scheda);
    }
    uscita.flush();
    return kUscitaRiuscita;
}

}  // namespace schede::cli
