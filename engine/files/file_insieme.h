// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Writing a worksheet and its correction as files that land together or not at all.
//
// Each file is written whole beside its place under a temporary name nobody can guess or
// redirect (cartella_propria.h), flushed and synced; only then are they renamed into place,
// back to back. If a rename fails the ones already done are undone, so the old files stay as
// they were. Two writers in the same folder take turns on its lock for the renames; a writer
// that cannot have it within 3 s gives up and says so. A writer killed half way leaves its
// marker: the next writer in that folder, or the next start of the program, finishes its
// renames if it had got that far, or else removes what it left. SIGINT, SIGTERM and SIGHUP
// remove the temporaries, or wait for renames under way to end. A link the user made at a
// file's name is followed and kept, its target replaced.
//
// Plain C++ and POSIX: paths are the bytes the file system has (the window passes
// QFile::encodeName of its names), messages are UTF-8.
//
//     ScriviInsieme({FileCon(scheda, pdfScheda),
//                    {correzione, [&](UscitaFile& u) { return Disegna(u); }}});

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace schede {

/// Where a file's content goes: its temporary file, written out in blocks.
class UscitaFile {
  public:
    virtual ~UscitaFile() = default;
    /// Adds `dati` at the end. Its errors (a full disk) are the writer's to see.
    virtual void Scrivi(std::string_view dati) = 0;
};

/// One file of a set.
struct FileDaScrivere {
    /// Its path as the file system has it (the bytes given, in no particular encoding).
    std::string percorso;
    /// Writes the content into `uscita`; returns "" or, when it cannot make it, why (Italian).
    /// Errors of `uscita` itself (a full disk) are seen by the writer: no need to check them.
    std::function<std::string(UscitaFile& uscita)> scrivi;
};

/// A file whose content is ready. Empty content counts as a failure of that file.
FileDaScrivere FileCon(std::string percorso, std::string contenuto);

/// The file that could not be written, and why; `motivo` empty when all were written.
struct FileNonScritto {
    std::size_t indice = 0;  ///< which of the files
    std::string percorso;    ///< its path as given, for a message
    std::string motivo;      ///< in Italian, lower case, no final stop ("il disco è pieno")
    int errore = 0;          ///< the system's error code, when it was one
};

/// Writes every file, or none (see above).
FileNonScritto ScriviInsieme(const std::vector<FileDaScrivere>& file);

/// The same for contents ready in memory.
///
/// **Example**: `ScriviInsieme({{"a.pdf", pdfScheda}, {"a-correzione.pdf", pdfCorrezione}})`.
FileNonScritto ScriviInsieme(const std::vector<std::pair<std::string, std::string>>& file);

/// One file written whole or not at all: a full disk or a kill leaves the old one as it was.
FileNonScritto ScriviIntero(std::string percorso, std::string contenuto);

/// The steps of the writer, for tests that make one of them fail.
enum class PassoScrittura {
    Blocco,       ///< taking a folder's lock
    Crea,         ///< creating a temporary file
    Scrivi,       ///< writing into it (each block)
    Sincronizza,  ///< fsync of it
    Chiudi,       ///< finishing it (its mode set; it stays open, locked, until the end)
    Riserva,      ///< keeping the old file aside until the renames are done
    Segna,        ///< marking the set as ready to be renamed
    Rinomina,     ///< renaming into place
    Rinominato,   ///< just after a rename (a test may kill the process here)
};

/// For tests: called before each step with the file's index; a non-zero errno value makes the
/// step fail with that error. nullptr: no faults.
using GuastoDiProva = std::function<int(PassoScrittura passo, std::size_t file)>;
void ImpostaGuastoDiProva(GuastoDiProva guasto);

}  // namespace schede
