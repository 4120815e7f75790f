// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/printing/salvataggi_in_corso.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "engine/printing/cartella_propria.h"

namespace schede {

namespace {

// Keeps a record on disk of the folders a running save works in, so that a later run can tidy up
// after a save that was cut short. The constructor writes the list into a file in the state folder
// and the destructor removes it. RiprendiSalvataggiInterrotti goes through the records left
// behind, cleans the listed folders it can lock, then drops each record.
constexpr char kSuffisso[] = ".cartelle";
// A folder another writer holds is left for that writer, which cleans it up itself.
constexpr std::chrono::milliseconds kAttesaCartella{500};

QByteArray CartellaDiStato() {
    const char* stato = std::getenv("XDG_STATE_HOME");
    // A relative or empty value is ignored and HOME is tried. With /var/s the folder is
    // /var/s/schede.
    if (stato && *stato == '/') return QByteArray(stato) + "/schede";
    const char* casa = std::getenv("HOME");
    if (!casa || *casa != '/') return {};
    return QByteArray(casa) + "/.local/state/schede";
}

// The state folder, made if missing (each part, as mkdir -p).
bool ApriStato(CartellaPropria& cartella, bool crea) {
    const QByteArray percorso = CartellaDiStato();
    if (percorso.isEmpty()) return false;
    if (crea) {
        // The search starts at 1 to skip the root slash. For /home/a/.local/state/schede it makes
        // /home, /home/a and so on; results are ignored, since a folder already there also fails,
        // and Apri decides in the end.
        for (qsizetype barra = percorso.indexOf('/', 1); barra != -1;
             barra = percorso.indexOf('/', barra + 1)) {
            ::mkdir(percorso.left(barra).constData(), 0700);
        }
        ::mkdir(percorso.constData(), 0700);
    }
    return cartella.Apri(percorso);
}

}  // namespace

SalvataggioInCorso::SalvataggioInCorso(const std::vector<QByteArray>& cartelle) {
    CartellaPropria stato;
    if (!ApriStato(stato, true)) return;
    m_fd = stato.CreaProprio(kSuffisso, m_nome);
    if (m_fd < 0) return;
    QByteArray elenco;
    // A zero byte cannot occur in a path, so it separates the folders without ambiguity.
    for (const QByteArray& c : cartelle) elenco += c + '\0';
    if (::write(m_fd, elenco.constData(), std::size_t(elenco.size())) != elenco.size()) {
        ::unlinkat(stato.Fd(), m_nome.constData(), 0);
        ::close(m_fd);
        // Tells the destructor that there is nothing left to remove or close.
        m_fd = -1;
        return;
    }
    // A descriptor of its own, because the destructor needs the folder after the local stato is
    // gone.
    m_cartella = ::dup(stato.Fd());
}

SalvataggioInCorso::~SalvataggioInCorso() {
    if (m_fd < 0) return;
    if (m_cartella >= 0) {
        ::unlinkat(m_cartella, m_nome.constData(), 0);
        ::close(m_cartella);
    }
    ::close(m_fd);
}

void RiprendiSalvataggiInterrotti() {
    CartellaPropria stato;
    if (!ApriStato(stato, false)) return;
    for (const QByteArray& nome : stato.NomiPropri(kSuffisso)) {
        const int fd = stato.ApriAvanzo(nome);
        if (fd < 0) continue;  // its save is still going on
        for (const QByteArray& percorso : LeggiTutto(fd).split('\0')) {
            // Each path is followed by a zero byte, so the split ends with an empty piece, which
            // is skipped here.
            if (!percorso.startsWith('/')) continue;
            CartellaPropria cartella;
            if (cartella.Apri(percorso) && cartella.Blocca(kAttesaCartella)) {
                cartella.RiprendiAvanzi();
            }
        }
        ::unlinkat(stato.Fd(), nome.constData(), 0);
        ::close(fd);
    }
}

}  // namespace schede
