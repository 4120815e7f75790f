// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/spezza_righe.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "engine/core/utf8.h"

namespace schede {

namespace {

constexpr std::size_t kNessuno = std::string_view::npos;

// Finds the next occurrence of one ASCII byte at or after a position, with its character
// index. Its cursor only moves forward, so all searches together scan the text once.
class Cercatore {
  public:
    Cercatore(std::string_view testo, char cercato, bool ascii)
        : m_testo(testo), m_cercato(cercato), m_ascii(ascii) {}

    struct Trovato {
        std::size_t byte = kNessuno;
        std::size_t carattere = 0;
    };

    Trovato Prossimo(std::size_t byte, std::size_t carattere) {
        if (m_finito) return {};
        if (m_byte >= byte && m_byte < m_testo.size() && m_testo[m_byte] == m_cercato) {
            return {m_byte, m_carattere};
        }
        if (m_byte < byte) {
            m_byte = byte;
            m_carattere = carattere;
        }
        const void* trovato =
            m_byte < m_testo.size()
                ? std::memchr(m_testo.data() + m_byte, m_cercato, m_testo.size() - m_byte)
                : nullptr;
        if (trovato == nullptr) {
            m_finito = true;
            return {};
        }
        const auto fino =
            static_cast<std::size_t>(static_cast<const char*>(trovato) - m_testo.data());
        if (m_ascii) {
            m_carattere += fino - m_byte;
            m_byte = fino;
        }
        for (; m_byte < fino; ++m_byte) m_carattere += InizioCarattere(m_testo, m_byte) ? 1u : 0u;
        return {m_byte, m_carattere};
    }

  private:
    std::string_view m_testo;
    char m_cercato;
    bool m_ascii;  // then characters are bytes
    std::size_t m_byte = 0;
    std::size_t m_carattere = 0;
    bool m_finito = false;
};

}  // namespace

std::string SpezzaRighe(std::string_view testo, int larghezza) {
    const std::size_t limite = static_cast<std::size_t>(larghezza < 0 ? 0 : larghezza) + 1;

    const std::size_t inizio = testo.find_first_not_of(' ');
    testo = inizio == kNessuno ? std::string_view{}
                               : testo.substr(inizio, testo.find_last_not_of(' ') - inizio + 1);

    std::string risultato;
    risultato.reserve(testo.size() + testo.size() / 16 + 2);
    // The pending line is always the text just before the remaining text: [riga, pos).
    std::size_t riga = 0;
    std::size_t n = 0;       // its length in characters
    std::size_t pos = 0;     // start of the remaining text, in bytes
    std::size_t posCar = 0;  // and in characters
    const bool ascii = std::all_of(testo.begin(), testo.end(), [](char byte) {
        return static_cast<unsigned char>(byte) < 0x80;
    });
    const std::size_t totaleCar = ascii ? testo.size() : ContaCaratteri(testo);
    Cercatore spazi(testo, ' ', ascii);
    Cercatore ritorni(testo, '\r', ascii);

    // Appends the pending line and the text up to `fine`, then starts a new pending line there.
    auto emetti = [&](std::size_t fine, std::string_view acapo) {
        risultato.append(testo.substr(riga, fine - riga));
        risultato.append(acapo);
        riga = fine;
        n = 0;
    };
    // A word longer than a line, met on an empty line: its first `limite` characters make a
    // line of their own.
    auto taglia = [&] {
        std::size_t fine = pos;
        for (std::size_t presi = 0; presi < limite && fine < testo.size(); ++presi) {
            ++fine;
            while (fine < testo.size() && !InizioCarattere(testo, fine)) ++fine;
        }
        posCar += limite;
        pos = fine;
        emetti(fine, "\r\n");
    };

    while (true) {
        const auto spazio = spazi.Prossimo(pos, posCar);
        const auto ritorno = ritorni.Prossimo(pos, posCar);
        const std::size_t s = spazio.byte == kNessuno ? 0 : spazio.carattere - posCar + 1;
        const std::size_t c = ritorno.byte == kNessuno ? 0 : ritorno.carattere - posCar + 1;

        if (c != 0 && n + c <= limite) {  // hard break: everything up to and including the CR
            pos = ritorno.byte + 1;
            posCar = ritorno.carattere + 1;
            emetti(pos, {});
        } else if (s != 0) {
            if (n + s <= limite) {  // the next word with its space joins the line
                n += s;
                pos = spazio.byte + 1;
                posCar = spazio.carattere + 1;
            } else if (n > 0) {
                emetti(pos, "\r\n");  // the same word is tried again on an empty line
            } else {
                taglia();
            }
        } else {
            const std::size_t resto = totaleCar - posCar;
            if (c == 0 && n + resto <= limite) {
                emetti(testo.size(), "\r\n");
                return risultato;
            }
            if (n > 0) {
                emetti(pos, "\r\n");
            } else {
                taglia();
            }
        }
    }
}

std::string SchedaDi(int k, int n) {
    return "Scheda " + std::to_string(k) + " di " + std::to_string(n);
}

std::string InSerie(std::string_view testo, int larghezza, int k, int n) {
    std::string testa = n > 1 ? SchedaDi(k, n) + "\r\n" : "";
    return testa + SpezzaRighe(testo, larghezza);
}

std::string Compatto(std::string_view testo) {
    std::string uscita;
    for (char c : testo) {
        if (c == ' ' && (uscita.empty() || uscita.back() == ' ')) continue;
        uscita += c;
    }
    if (!uscita.empty() && uscita.back() == ' ') uscita.pop_back();
    return uscita;
}

}  // namespace schede
