#include "tools/cli/riga_di_comando.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/nuova_scheda.h"
#include "engine/core/sorgente_casuale.h"
#include "exercises/finestre.h"

namespace schede::cli {

namespace {

constexpr std::string_view kUso =
    "Uso: schede-cli --area AREA --tipo N [--righe R] [--colonne C] [--seme S] [--correzione]\n"
    "\n"
    "Scrive una scheda di esercizi sui numeri decimali sullo standard output,\n"
    "con le righe separate da CR LF, come la mostra il programma.\n"
    "\n"
    "  --area AREA    addizioni, sottrazioni, moltiplicazioni, divisioni o numeri\n"
    "  --tipo N       il tipo di esercizio dell'area (addizioni 1-8, sottrazioni 1-10,\n"
    "                 moltiplicazioni 1, divisioni 1, numeri 1-3)\n"
    "  --righe R      righe di esercizi: 3, 5, 10, 15, 20 o 25 (predefinito 5)\n"
    "  --colonne C    esercizi per riga, da 1 a 6 (predefinito 2)\n"
    "  --seme S       un numero intero: con lo stesso seme si ottiene la stessa scheda\n"
    "  --correzione   scrive la correzione invece della scheda\n"
    "  --help         mostra questo aiuto\n";

struct Opzioni {
    std::string area;
    std::optional<int> tipo;
    int righe = 5;
    int colonne = 2;
    std::optional<std::uint64_t> seme;
    bool correzione = false;
    bool aiuto = false;
};

template <typename T>
std::optional<T> LeggiIntero(std::string_view testo) {
    T valore{};
    const char* fine = testo.data() + testo.size();
    const auto [ptr, errore] = std::from_chars(testo.data(), fine, valore);
    if (testo.empty() || errore != std::errc{} || ptr != fine) return std::nullopt;
    return valore;
}

// Returns an Italian message for bad input, or an empty text.
std::string Analizza(std::span<const std::string> argomenti, Opzioni& opzioni) {
    for (std::size_t i = 0; i < argomenti.size(); ++i) {
        std::string_view nome = argomenti[i];
        std::optional<std::string_view> valoreUnito;
        if (const auto uguale = nome.find('='); nome.starts_with("--") && uguale != nome.npos) {
            valoreUnito = nome.substr(uguale + 1);
            nome = nome.substr(0, uguale);
        }
        const bool senzaValore = nome == "--help" || nome == "-h" || nome == "--correzione";
        if (senzaValore) {
            if (valoreUnito) return "l'opzione " + std::string(nome) + " non vuole un valore";
            if (nome == "--correzione") {
                opzioni.correzione = true;
            } else {
                opzioni.aiuto = true;
            }
            continue;
        }
        const bool conValore = nome == "--area" || nome == "--tipo" || nome == "--righe" ||
                               nome == "--colonne" || nome == "--seme";
        if (!conValore) return "opzione sconosciuta: " + std::string(argomenti[i]);
        std::string_view valore;
        if (valoreUnito) {
            valore = *valoreUnito;
        } else if (i + 1 < argomenti.size()) {
            valore = argomenti[++i];
        } else {
            return "manca il valore dell'opzione " + std::string(nome);
        }

        if (nome == "--area") {
            opzioni.area = std::string(valore);
        } else if (nome == "--tipo") {
            opzioni.tipo = LeggiIntero<int>(valore);
            if (!opzioni.tipo)
                return "il tipo deve essere un numero intero: " + std::string(valore);
        } else if (nome == "--righe") {
            const auto righe = LeggiIntero<int>(valore);
            if (!righe || (*righe != 3 && *righe != 5 && *righe != 10 && *righe != 15 &&
                           *righe != 20 && *righe != 25)) {
                return "le righe possono essere 3, 5, 10, 15, 20 o 25, non " + std::string(valore);
            }
            opzioni.righe = *righe;
        } else if (nome == "--colonne") {
            const auto colonne = LeggiIntero<int>(valore);
            if (!colonne || *colonne < 1 || *colonne > 6) {
                return "le colonne vanno da 1 a 6, non " + std::string(valore);
            }
            opzioni.colonne = *colonne;
        } else {
            opzioni.seme = LeggiIntero<std::uint64_t>(valore);
            if (!opzioni.seme) {
                return "il seme deve essere un numero intero non negativo: " + std::string(valore);
            }
        }
    }
    return {};
}

}  // namespace

int Esegui(std::span<const std::string> argomenti, std::ostream& uscita, std::ostream& errori) {
    Opzioni opzioni;
    if (const std::string errore = Analizza(argomenti, opzioni); !errore.empty()) {
        errori << "schede-cli: " << errore << "\nPer l'aiuto: schede-cli --help\n";
        return kUscitaUsoErrato;
    }
    if (opzioni.aiuto) {
        uscita << kUso;
        return kUscitaRiuscita;
    }
    if (opzioni.area.empty()) {
        errori << "schede-cli: manca l'area (--area)\nPer l'aiuto: schede-cli --help\n";
        return kUscitaUsoErrato;
    }
    const FinestraStampa* finestra = TrovaFinestra(opzioni.area);
    if (finestra == nullptr) {
        errori << "schede-cli: area sconosciuta: " << opzioni.area
               << " (sono: addizioni, sottrazioni, moltiplicazioni, divisioni, numeri)\n";
        return kUscitaUsoErrato;
    }
    if (!opzioni.tipo) {
        errori
            << "schede-cli: manca il tipo di esercizio (--tipo)\nPer l'aiuto: schede-cli --help\n";
        return kUscitaUsoErrato;
    }
    const int tipo = *opzioni.tipo;
    if (tipo < 1 || tipo > finestra->tipiPrevisti) {
        errori << "schede-cli: l'area " << finestra->area << " ha i tipi da 1 a "
               << finestra->tipiPrevisti << ", non " << tipo << "\n";
        return kUscitaUsoErrato;
    }
    if (static_cast<std::size_t>(tipo) > finestra->generatori.size() ||
        finestra->generatori[static_cast<std::size_t>(tipo) - 1] == nullptr) {
        errori << "schede-cli: il tipo " << tipo << " dell'area " << finestra->area
               << " non è ancora disponibile\n";
        return kUscitaUsoErrato;
    }

    SorgentePseudoCasuale caso(opzioni.seme ? *opzioni.seme : SemeDallOrologio());
    StatoCondiviso stato;
    stato.Tipo = static_cast<std::int16_t>(tipo);
    stato.Righe = static_cast<std::int16_t>(opzioni.righe);
    stato.Colonne = static_cast<std::int16_t>(opzioni.colonne);
    Scheda testi;
    Contesto contesto{caso, stato, testi};
    NuovaScheda(contesto, finestra->generatori);

    uscita << (opzioni.correzione ? testi.correzione : testi.scheda);
    uscita.flush();
    return kUscitaRiuscita;
}

}  // namespace schede::cli
