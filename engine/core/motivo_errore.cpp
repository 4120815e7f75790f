// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/motivo_errore.h"

#include <cerrno>

namespace schede {

namespace {

struct Motivo {
    int numero;
    const char* testo;
};

constexpr Motivo kMotivi[] = {
    {ENOSPC, "il disco è pieno"},
    {EDQUOT, "lo spazio concesso su questo disco è finito"},
    {EFBIG, "il file è troppo grande per questo disco"},
    {EACCES, "non c'è il permesso di scrivere in quella cartella"},
    {EPERM, "non c'è il permesso di scrivere in quella cartella"},
    {EROFS, "il disco è di sola lettura"},
    {ENAMETOOLONG, "il nome è troppo lungo"},
    {ENOTDIR, "una parte del percorso non è una cartella"},
    {EISDIR, "con quel nome c'è già una cartella"},
    {ENOENT, "la cartella non esiste"},
    {EEXIST, "con quel nome c'è già un altro file"},
    {ELOOP, "il percorso gira in tondo tra collegamenti"},
    {EINVAL, "questo disco non accetta quel nome"},
    {EIO, "il disco ha dato un errore di lettura o scrittura"},
    {EMFILE, "ci sono troppi file aperti"},
    {ENFILE, "ci sono troppi file aperti"},
    {ENOMEM, "la memoria non basta"},
    {EBUSY, "il file è in uso"},
    {ETXTBSY, "il file è in uso"},
    {EBADF, "l'uscita è chiusa"},
    {EPIPE, "chi leggeva l'uscita l'ha chiusa"},
    {ENXIO, "il dispositivo non c'è"},
    {ENODEV, "il dispositivo non c'è"},
    {EAGAIN, "il dispositivo non è pronto"},
    {ETIMEDOUT, "il disco non risponde"},
    {ESTALE, "il disco di rete non è più collegato"},
};

}  // namespace

std::string MotivoDiErrore(int numeroErrore) {
    for (const Motivo& m : kMotivi) {
        if (m.numero == numeroErrore) return m.testo;
    }
    return "errore di sistema numero " + std::to_string(numeroErrore);
}

}  // namespace schede
