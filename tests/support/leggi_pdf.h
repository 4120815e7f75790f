// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reading a PDF back with poppler's tools, for every test that prints or saves one: its words
// and lines with their boxes, its fonts, its text; and the runner that asks those tools (and
// any other program a test needs).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <chrono>
#include <string>
#include <vector>

namespace schede::test {

// ---------------------------------------------------------------- running a program

/// Where the program `nome` is: on PATH, else in the system folders (the CUPS administration
/// commands live in sbin, which a user's PATH may lack); `nome` itself when it is nowhere.
QString Programma(const QString& nome);

/// Runs a program (never through a shell) and gives its exit code and output; throws
/// std::runtime_error when it cannot be started or does not end within `attesa`.
struct Uscita {
    int codice;
    std::string testo;   // standard output
    std::string errori;  // standard error
};
Uscita Esegui(const QString& programma, const QStringList& argomenti,
              std::chrono::milliseconds attesa = std::chrono::seconds(20));

// ---------------------------------------------------------------- reading a PDF back

/// The bytes of a file; throws std::runtime_error when it cannot be read.
QByteArray ContenutoDi(const QString& percorso);

/// A printed word as `pdftotext -bbox` finds it, with its box in points from the page's top
/// left corner.
struct ParolaStampata {
    std::string testo;
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

/// The words of each page of a PDF, in the order `pdftotext -bbox` gives them.
std::vector<std::vector<ParolaStampata>> ParoleDi(const QByteArray& pdf);

/// The words of a page with each fraction set stacked read back as the one word "3/10" or
/// "____/100": a numerator over a denominator on the same middle (within `tolleranza` points),
/// the nearer below it, with a word of its line beside them that reaches into both their
/// boxes. The word takes that line's box top and bottom and both its parts' sides.
std::vector<ParolaStampata> FrazioniRicomposte(const std::vector<ParolaStampata>& parole,
                                               double tolleranza);

/// The ink of one straight stroke of a page: its box in points from the page's top left
/// corner (butt ends, as wide across as the line).
struct TrattoStampato {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
};

/// The horizontal and vertical strokes of each page of a PDF, read from the pages' own
/// drawing instructions (their content streams), a dashed stroke as its dashes. Throws
/// std::runtime_error when a page's drawing cannot be read.
std::vector<std::vector<TrattoStampato>> TrattiDi(const QByteArray& pdf);

/// A printed line as pdftotext finds it: its words joined by one space, and its box.
struct RigaStampata {
    std::string testo;
    double yMin = 0, yMax = 0, xMin = 0, xMax = 0;
};

/// The pages of a PDF, each the lines found on it from top to bottom (`pdftotext -bbox`,
/// words grouped by their top edge and sorted from left to right).
std::vector<std::vector<RigaStampata>> PagineDi(const QByteArray& pdf);

/// The fonts of a PDF as `pdffonts` names them, without the subset prefix ("ABCDEF+").
std::vector<std::string> CaratteriDi(const QByteArray& pdf);

/// What pdftotext should find for a wrapped text: its lines (split at CR LF, a lone CR or LF),
/// each with its runs of spaces squeezed to one and its ends trimmed, with the line's index
/// in the text. Blank lines leave only a gap in the index.
struct RigaAttesa {
    std::string testo;
    int indice;
};
std::vector<RigaAttesa> RigheAttese(const std::string& testoSpezzato);

/// Empty when the lines of `pagine` are `attese`, in order, page after page, each at the
/// height its index asks for (one line spacing per line, blank ones included). Otherwise a
/// description of the first difference.
std::string ConfrontaRighe(const std::vector<std::vector<RigaStampata>>& pagine,
                           const std::vector<RigaAttesa>& attese);

/// The text of a PDF file as `pdftotext -raw` gives it (UTF-8): the lines as they were drawn,
/// each page ended by a form feed. Throws std::runtime_error when pdftotext fails.
std::string TestoDelPdf(const QString& percorso);

/// The lines of a text that are not blank, each with its runs of spaces and tabs made one
/// space and its ends trimmed; CR, LF and form feed all end a line. Of a drawn text, what
/// `pdftotext -raw` gives back of it.
std::vector<std::string> RigheDelTesto(const std::string& testo);

/// The drawn lines of a PDF file: RigheDelTesto(TestoDelPdf(percorso)).
std::vector<std::string> RigheDelPdf(const QString& percorso);

}  // namespace schede::test
