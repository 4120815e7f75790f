// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/core/motivo_errore.h"

#include <cerrno>

namespace schede {

namespace {

// Turns an errno value into an Italian reason through a constant table that pairs codes with
// texts. MotivoDiErrore walks the table from the top and stops at the first row with the code. A
// code without a row still gives a usable message, since its number is written out instead.
struct Motivo {
    int numero;
    const char* testo;
};

// Codes that mean the same to the reader share a text, as EACCES and EPERM do. The order of the
// rows matters only if two rows had the same code: the upper one would win.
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
    {EXDEV, "il file non si può spostare da un disco a un altro"},
    {EMLINK, "il file ha già troppi nomi"},
    {EOPNOTSUPP, "questo disco non permette l'operazione"},
    {ENOLCK, "questo disco non permette di riservare i file"},
    {EINTR, "l'operazione è stata interrotta"},
    {ENOTEMPTY, "la cartella non è vuota"},
    {EOVERFLOW, "il file è troppo grande"},
    {EFAULT, "errore interno del programma"},
    {ENOTCONN, "il disco di rete non è più collegato"},
    {ECONNRESET, "il disco di rete non è più collegato"},
    {EREMOTEIO, "il disco di rete ha dato un errore"},
    {ENOSYS, "il sistema non sa fare l'operazione"},
};

}  // namespace

std::string MotivoDiErrore(int numeroErrore) {
    for (const Motivo& m : kMotivi) {
        // The literal is copied into the returned string, so the caller owns its text.
        if (m.numero == numeroErrore) return m.testo;
    }
    // For example 9999 gives "errore di sistema numero 9999"; 0 also ends here, as no errno
    // constant is 0.
    return "errore di sistema numero " + std::to_string(numeroErrore);
}

}  // namespace schede
