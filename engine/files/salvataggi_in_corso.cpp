// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/files/salvataggi_in_corso.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <utility>

#include "engine/files/cartella_propria.h"

namespace schede {

namespace {

constexpr char kSuffisso[] = ".cartelle";
// A folder another writer holds is left for that writer, which cleans it up itself.
constexpr std::chrono::milliseconds kAttesaCartella{500};

std::string CartellaDiStato() {
    const char* stato = std::getenv("XDG_STATE_HOME");
    if (stato && *stato == '/') return std::string(stato) + "/schede";
    const char* casa = std::getenv("HOME");
    if (!casa || *casa != '/') return {};
    return std::string(casa) + "/.local/state/schede";
}

// The state folder, made if missing (each part, as mkdir -p).
bool ApriStato(CartellaPropria& cartella, bool crea) {
    const std::string percorso = CartellaDiStato();
    if (percorso.empty()) return false;
    if (crea) {
        for (std::size_t barra = percorso.find('/', 1); barra != std::string::npos;
             barra = percorso.find('/', barra + 1)) {
            ::mkdir(percorso.substr(0, barra).c_str(), 0700);
        }
        ::mkdir(percorso.c_str(), 0700);
    }
    return cartella.Apri(percorso);
}

}  // namespace

SalvataggioInCorso::SalvataggioInCorso(const std::vector<std::string>& cartelle) {
    CartellaPropria stato;
    // Made while the state folder is held, as the records are read: none is found made but
    // not yet locked. A folder held too long gets no record.
    if (!ApriStato(stato, true) || !stato.Blocca(kAttesaCartella)) return;
    m_fd = stato.CreaProprio(kSuffisso, m_nome);
    stato.Sblocca();
    if (m_fd < 0) return;
    std::string elenco;
    for (const std::string& c : cartelle) {
        elenco += c;
        elenco += '\0';
    }
    if (::write(m_fd, elenco.data(), elenco.size()) != ssize_t(elenco.size())) {
        ::unlinkat(stato.Fd(), m_nome.c_str(), 0);
        ::close(m_fd);
        m_fd = -1;
        return;
    }
    m_cartella = ::dup(stato.Fd());
}

SalvataggioInCorso::~SalvataggioInCorso() {
    if (m_fd < 0) return;
    if (m_cartella >= 0) {
        ::unlinkat(m_cartella, m_nome.c_str(), 0);
        ::close(m_cartella);
    }
    ::close(m_fd);
}

void RiprendiSalvataggiInterrotti() {
    CartellaPropria stato;
    if (!ApriStato(stato, false) || !stato.Blocca(kAttesaCartella)) return;
    // The killed saves' records, taken (locked) while the folder is held; then let go.
    std::vector<std::pair<std::string, int>> presi;
    for (std::string& nome : stato.NomiPropri(kSuffisso)) {
        const int fd = stato.ApriAvanzo(nome);
        if (fd >= 0) presi.emplace_back(std::move(nome), fd);  // else its save is going on
    }
    stato.Sblocca();
    for (const auto& [nome, fd] : presi) {
        const std::string elenco = LeggiTutto(fd);
        for (std::size_t inizio = 0, fine; inizio < elenco.size(); inizio = fine + 1) {
            fine = elenco.find('\0', inizio);
            if (fine == std::string::npos) fine = elenco.size();
            const std::string percorso = elenco.substr(inizio, fine - inizio);
            if (percorso.empty() || percorso.front() != '/') continue;
            CartellaPropria cartella;
            if (cartella.Apri(percorso) && cartella.Blocca(kAttesaCartella)) {
                cartella.RiprendiAvanzi();
            }
        }
        ::unlinkat(stato.Fd(), nome.c_str(), 0);
        ::close(fd);
    }
}

}  // namespace schede
