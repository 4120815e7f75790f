// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's one door to libcups, as a small library loaded on the first print (libcups
// and the libraries it brings cost start-up time and memory to every run that never prints).
// A plain C interface, so that whoever loads it needs only these declarations.

#ifdef __cplusplus
extern "C" {
#endif

/// How a lookup or a print ended. The caller turns it into the message for the teacher.
enum SchedeCupsEsito {
    SCHEDE_CUPS_STAMPATA = 0,           ///< the printer took the job (lookup: found, working)
    SCHEDE_CUPS_IN_CODA = 1,            ///< taken, but the printer is paused: it waits in the queue
    SCHEDE_CUPS_NESSUNA_STAMPANTE = 2,  ///< no default destination
    SCHEDE_CUPS_IRRAGGIUNGIBILE = 3,    ///< the print server cannot be reached or does not answer
    SCHEDE_CUPS_RIFIUTATA = 4,          ///< the printer refused the job
    SCHEDE_CUPS_FILE_ILLEGGIBILE = 5,   ///< the document to print cannot be read
    SCHEDE_CUPS_SCONOSCIUTA = 6,        ///< no destination has the name asked for
};

/// What is known of a destination. `nome` is empty until one is found.
struct SchedeCupsDestinazione {
    char nome[256];
    int in_pausa;  ///< the printer is stopped (paused by hand or by an error)
    int lavoro;    ///< the job's number, once the printer took it
};

/// Bumped whenever a declaration below changes; the loader refuses another number.
#define SCHEDE_CUPS_VERSIONE 2
int schede_cups_versione(void);

/// The print server libcups uses on the calling thread ("host:port", or a socket's path) into
/// `server` (`dimensione` bytes with its '\0'). libcups keeps it per thread: a call made on
/// another thread first sets it there with schede_cups_usa_server.
void schede_cups_server(char* server, int dimensione);
/// Points libcups on the calling thread at `server` (as schede_cups_server gave it).
void schede_cups_usa_server(const char* server);

/// Finds destination `nome` (NULL or "": the default one) and its state: SCHEDE_CUPS_STAMPATA
/// for a working printer, SCHEDE_CUPS_IN_CODA for a paused one, else what went wrong.
int schede_cups_cerca(const char* nome, struct SchedeCupsDestinazione* trovata);

/// Sends the PDF file `percorso` to destination `nome` (NULL or "": the default one), `copie`
/// copies, as the job `titolo`. Every exchange with the server is bounded to a few seconds.
int schede_cups_stampa(const char* nome, const char* percorso, int copie, const char* titolo,
                       struct SchedeCupsDestinazione* trovata);

#ifdef __cplusplus
}
#endif
