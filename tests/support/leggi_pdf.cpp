// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/leggi_pdf.h"

#include <zlib.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/core/spezza_righe.h"

namespace schede::test {

// Reads a printed PDF back so that tests can check what is on the paper. Words, lines and fonts
// come from the poppler tools, run through Esegui; strokes come from TrattiDi, which walks the
// PDF's own objects and interprets the drawing instructions. ParoleDi feeds PagineDi, whose lines
// ConfrontaRighe sets against the ones RigheAttese takes from the source text. Word boxes and
// strokes share one coordinate system, in points with y growing down from the top of the page.
// Tools that fail and PDFs that cannot be read end in a std::runtime_error.
QString Programma(const QString& nome) {
    QString trovato = QStandardPaths::findExecutable(nome);
    if (trovato.isEmpty()) {
        trovato = QStandardPaths::findExecutable(nome, {"/usr/sbin", "/sbin", "/usr/bin"});
    }
    return trovato.isEmpty() ? nome : trovato;
}

// Runs a program to its end and collects both of its streams. A program that does not start, or
// outlasts the wait, throws; one that ends with an error code is returned to the caller, who
// decides.
Uscita Esegui(const QString& programma, const QStringList& argomenti,
              std::chrono::milliseconds attesa) {
    QProcess processo;
    processo.start(Programma(programma), argomenti);
    if (!processo.waitForStarted(5000)) {
        throw std::runtime_error("impossibile avviare " + programma.toStdString() + ": " +
                                 processo.errorString().toStdString());
    }
    if (!processo.waitForFinished(static_cast<int>(attesa.count()))) {
        // After the kill, the second wait lets the process really end before the QProcess object
        // is destroyed.
        processo.kill();
        processo.waitForFinished();
        throw std::runtime_error(programma.toStdString() + " non è terminato entro " +
                                 std::to_string(attesa.count() / 1000) + " s");
    }
    // A crash has no meaningful exit code; -1 makes the callers' test for a non-zero code catch it
    // too.
    const int codice = processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
    return {codice, processo.readAllStandardOutput().toStdString(),
            processo.readAllStandardError().toStdString()};
}

QByteArray ContenutoDi(const QString& percorso) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("impossibile leggere " + percorso.toStdString());
    }
    return file.readAll();
}

namespace {

// A PDF in a temporary file, for the poppler tools.
class FilePdf {
  public:
    // Qt replaces the XXXXXX with a unique part and deletes the file when this object goes, so the
    // object must outlive the tool that reads the path.
    explicit FilePdf(const QByteArray& pdf) : m_file(QDir::tempPath() + "/prova-XXXXXX.pdf") {
        // The flush matters because another process reads the file: bytes still in Qt's buffer
        // would be missing for it. Comparing the count catches a partial write.
        if (!m_file.open() || m_file.write(pdf) != pdf.size() || !m_file.flush()) {
            throw std::runtime_error("impossibile scrivere il PDF in un file temporaneo");
        }
    }
    QString Percorso() const { return m_file.fileName(); }

  private:
    QTemporaryFile m_file;
};

}  // namespace

std::vector<std::vector<ParolaStampata>> ParoleDi(const QByteArray& pdf) {
    const FilePdf file(pdf);
    // With -bbox, pdftotext writes XHTML in which page elements contain word elements with their
    // box as attributes; the final "-" sends it to standard output.
    const Uscita uscita = Esegui("pdftotext", {"-bbox", file.Percorso(), "-"});
    if (uscita.codice != 0) throw std::runtime_error("pdftotext: " + uscita.errori);

    std::vector<std::vector<ParolaStampata>> pagine;
    QXmlStreamReader xml(QByteArray::fromStdString(uscita.testo));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == u"page") {
            // A page is added as soon as its element opens, so a page without words stays in the
            // result as an empty list and positions still match page numbers.
            pagine.emplace_back();
        } else if (xml.name() == u"word" && !pagine.empty()) {
            // The attributes are taken first because readElementText moves the reader on to the
            // closing tag.
            const auto a = xml.attributes();
            ParolaStampata p{{},
                             a.value("xMin").toDouble(),
                             a.value("yMin").toDouble(),
                             a.value("xMax").toDouble(),
                             a.value("yMax").toDouble()};
            p.testo = xml.readElementText().toStdString();
            pagine.back().push_back(std::move(p));
        }
    }
    // Malformed XML also makes atEnd true, so the loop would end as if all were well; this check
    // tells the two endings apart.
    if (xml.hasError()) {
        throw std::runtime_error("uscita di pdftotext illeggibile: " +
                                 xml.errorString().toStdString());
    }
    return pagine;
}

// Joins a numerator and the denominator printed below it into one word such as "3/4". Two words
// one above the other are not enough, since ordinary lines look like that too: a third word must
// overlap both in height. With a numerator from 100 to 108 and a denominator from 110 to 118, a
// word from 104 to 114 proves the fraction. Denominators disappear from the result and the other
// words keep their order.
std::vector<ParolaStampata> FrazioniRicomposte(const std::vector<ParolaStampata>& parole,
                                               double tolleranza) {
    const auto centro = [](const ParolaStampata& p) { return (p.xMin + p.xMax) / 2; };
    // One past the last index, used as the mark for "none found".
    const std::size_t nessuna = parole.size();
    std::vector<std::size_t> sotto(parole.size(), nessuna);  // each numerator's denominator
    std::vector<const ParolaStampata*> riga(parole.size(), nullptr);
    std::vector<bool> presa(parole.size(), false);  // a denominator
    for (std::size_t n = 0; n < parole.size(); ++n) {
        const ParolaStampata& sopra = parole[n];
        std::size_t d = nessuna;
        for (std::size_t k = 0; k < parole.size(); ++k) {
            const ParolaStampata& p = parole[k];
            // A candidate must lie wholly below the numerator and be centred under it within the
            // tolerance.
            if (k == n || p.yMin < sopra.yMax || std::abs(centro(p) - centro(sopra)) > tolleranza)
                continue;
            // Of several candidates the highest on the page wins, which is the one nearest below.
            if (d == nessuna || p.yMin < parole[d].yMin) d = k;
        }
        if (d == nessuna) continue;
        // A word of the line reaches up into the numerator's box and down into the
        // denominator's; no word reaches two lines.
        for (const ParolaStampata& p : parole) {
            if (&p == &sopra || &p == &parole[d] || p.yMin >= sopra.yMax ||
                p.yMax <= parole[d].yMin)
                continue;
            // These three are set together, so a word with a denominator also has a line word, and
            // the pointer read further down is not null.
            riga[n] = &p;
            sotto[n] = d;
            presa[d] = true;
            break;
        }
    }
    std::vector<ParolaStampata> risultato;
    for (std::size_t n = 0; n < parole.size(); ++n) {
        if (presa[n]) continue;
        if (sotto[n] == nessuna) {
            risultato.push_back(parole[n]);
            continue;
        }
        const ParolaStampata& a = parole[n];
        const ParolaStampata& b = parole[sotto[n]];
        // The joined word takes its width from both parts but its height from the line, so that it
        // shares the top edge of its neighbours.
        risultato.push_back({a.testo + "/" + b.testo, std::min(a.xMin, b.xMin), riga[n]->yMin,
                             std::max(a.xMax, b.xMax), riga[n]->yMax});
    }
    return risultato;
}

namespace {

// One object's text, from "N 0 obj" to "endobj".
std::string_view Oggetto(std::string_view pdf, int numero) {
    // The view returned points into the PDF's bytes, so those must stay alive while it is used.
    // Objects are looked up by their plain text with generation 0.
    const std::string inizio = std::to_string(numero) + " 0 obj";
    for (std::size_t dove = pdf.find(inizio); dove != std::string_view::npos;
         dove = pdf.find(inizio, dove + 1)) {
        // A match must start a line: a search for "3 0 obj" also hits the end of "13 0 obj".
        if (dove > 0 && pdf[dove - 1] != '\n' && pdf[dove - 1] != '\r') continue;
        const std::size_t fine = pdf.find("endobj", dove);
        return pdf.substr(dove, fine - dove);
    }
    throw std::runtime_error("PDF senza l'oggetto " + std::to_string(numero));
}

// The numbers of the references "N 0 R" after `chiave` in an object, up to the end of its
// value (one reference, or an array of them).
std::vector<int> Riferimenti(std::string_view oggetto, std::string_view chiave) {
    std::vector<int> numeri;
    const std::size_t dove = oggetto.find(chiave);
    // A missing key gives an empty list, not an error, so a page without contents simply has no
    // strokes.
    if (dove == std::string_view::npos) return numeri;
    std::istringstream in(std::string(oggetto.substr(dove + chiave.size())));
    in >> std::ws;
    const bool elenco = in.peek() == '[';
    if (elenco) in.get();
    // For "[3 0 R 7 0 R]" the loop collects 3 and 7. The closing bracket may cling to the last R,
    // so the third word is tested just for its first letter; reading a number fails at anything
    // else and ends the loop.
    for (int n = 0, g = 0; in >> n >> g;) {
        std::string r;
        in >> r;
        if (r.rfind('R', 0) != 0) break;
        numeri.push_back(n);
        if (!elenco) break;
    }
    return numeri;
}

// The bytes of an object's stream, inflated when it is compressed.
std::string Flusso(std::string_view oggetto) {
    std::size_t inizio = oggetto.find("stream");
    if (inizio == std::string_view::npos) throw std::runtime_error("oggetto senza stream");
    // Skips the six letters of the keyword, then the line end after it, CR LF or LF alone, which
    // is not part of the data.
    inizio += 6;
    if (oggetto[inizio] == '\r') ++inizio;
    if (oggetto[inizio] == '\n') ++inizio;
    const std::string_view dati = oggetto.substr(inizio, oggetto.rfind("endstream") - inizio);
    if (oggetto.find("/FlateDecode") == std::string_view::npos) return std::string(dati);
    std::string uscita;
    // Zeroed fields tell zlib to use its own allocation functions.
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw std::runtime_error("zlib");
    // Without ZLIB_CONST, zlib declares its input pointer non-const, though inflate does not write
    // through it.
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(dati.data()));
    z.avail_in = static_cast<uInt>(dati.size());
    char blocco[1 << 15];
    int stato = Z_OK;
    // Each turn fills at most one block and appends the part actually written. Data cut short
    // makes inflate return something other than Z_OK, so the loop ends there as well.
    while (stato == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(blocco);
        z.avail_out = sizeof blocco;
        stato = inflate(&z, Z_NO_FLUSH);
        uscita.append(blocco, sizeof blocco - z.avail_out);
    }
    // Released before the check, so that the throw does not leak zlib's memory.
    inflateEnd(&z);
    if (stato != Z_STREAM_END) throw std::runtime_error("stream di una pagina illeggibile");
    return uscita;
}

// The strokes a page's drawing instructions lay: the current matrix, its saves and
// restores, the line width and dash, the path's straight segments, and each stroke.
std::vector<TrattoStampato> TrattiDellaPagina(const std::string& disegno, double altezza) {
    // The part of the graphics state that q saves and Q restores. The six numbers are a PDF matrix
    // a b c d e f, at first the identity, so x becomes a*x + c*y + e and y becomes b*x + d*y + f.
    struct Stato {
        std::array<double, 6> m{1, 0, 0, 1, 0, 0};
        double spessore = 1;
        std::vector<double> tratteggio{};
    };
    struct Punto {
        double x, y;
    };
    std::vector<Stato> pila{Stato{}};
    std::vector<std::pair<Punto, Punto>> segmenti;
    Punto penna{0, 0};
    std::vector<double> numeri;
    std::vector<double> elenco;
    bool inElenco = false;
    std::vector<TrattoStampato> tratti;
    // Points are converted when they join the path, not when it is stroked, because in PDF a later
    // change of matrix does not move points already placed.
    const auto applica = [&](double x, double y) {
        const auto& m = pila.back().m;
        return Punto{m[0] * x + m[2] * y + m[4], m[1] * x + m[3] * y + m[5]};
    };
    // The square root of the determinant gives one scale for widths and dashes: a matrix 0.24 0 0
    // -0.24 gives 0.24, so a width of 5 becomes 1.2 points.
    const auto scala = [&] {
        const auto& m = pila.back().m;
        return std::sqrt(std::abs(m[0] * m[3] - m[1] * m[2]));
    };
    // Turns the segments gathered so far into filled boxes, using the width, dash and matrix in
    // force at the moment of the stroke.
    const auto traccia = [&] {
        const double w = pila.back().spessore * scala();
        std::vector<double> trattini = pila.back().tratteggio;
        for (double& t : trattini) t *= scala();
        for (const auto& segmento : segmenti) {
            const Punto a = segmento.first, b = segmento.second;
            const bool orizzontale = std::abs(a.y - b.y) < 1e-6;
            const bool verticale = std::abs(a.x - b.x) < 1e-6;
            // Slanting segments are left out, since a box with upright sides cannot describe them.
            if (!orizzontale && !verticale) continue;
            const double da = orizzontale ? std::min(a.x, b.x) : std::min(a.y, b.y);
            const double a_ = orizzontale ? std::max(a.x, b.x) : std::max(a.y, b.y);
            const auto metti = [&](double s, double e) {
                if (orizzontale) {
                    // PDF measures y up from the bottom, the result down from the top. On a page
                    // 842 high, a line at y 700 with width 2 covers 141 to 143.
                    tratti.push_back({s, altezza - (a.y + w / 2), e, altezza - (a.y - w / 2)});
                } else {
                    // For a vertical segment s and e are heights, and the flip swaps them: the
                    // higher end e gives the top edge.
                    tratti.push_back({a.x - w / 2, altezza - e, a.x + w / 2, altezza - s});
                }
            };
            if (trattini.size() < 2) {
                metti(da, a_);
                continue;
            }
            // Dashes from the segment's start (cairo draws them from its first point).
            const bool crescente = orizzontale ? a.x <= b.x : a.y <= b.y;
            const double periodo = trattini[0] + trattini[1];
            const double lunghezza = a_ - da;
            // Dashes of 3 with gaps of 2 over a length of 7 give 0 to 3 and 5 to 7, the last one
            // cut at the end. The small margin prevents a dash of almost no length when the
            // periods fill the segment exactly.
            for (double s = 0; s < lunghezza - 1e-9; s += periodo) {
                const double e = std::min(s + trattini[0], lunghezza);
                if (crescente) {
                    metti(da + s, da + e);
                } else {
                    // A segment drawn right to left or downwards starts at its larger coordinate,
                    // so its dashes are measured back from there.
                    metti(a_ - e, a_ - s);
                }
            }
        }
        // A stroke uses up the path, so the next one must not lay these segments again.
        segmenti.clear();
    };
    std::size_t i = 0;
    const std::size_t n = disegno.size();
    while (i < n) {
        const char c = disegno[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '%') {
            while (i < n && disegno[i] != '\n') ++i;
        } else if (c == '(') {  // a string, with its nested brackets and escapes
            // Text is skipped whole, because its letters could otherwise be taken for operators
            // such as S or l. Nested brackets are counted and a backslash skips the character
            // after it, so an escaped bracket does not count.
            int livello = 0;
            for (; i < n; ++i) {
                if (disegno[i] == '\\') {
                    ++i;
                } else if (disegno[i] == '(') {
                    ++livello;
                } else if (disegno[i] == ')' && --livello == 0) {
                    ++i;
                    break;
                }
            }
        } else if ((c == '<' || c == '>') && i + 1 < n && disegno[i + 1] == c) {  // << >>
            // Tested before the single bracket, otherwise a dictionary would be skipped as if it
            // were a hexadecimal string.
            i += 2;
        } else if (c == '<') {
            i = disegno.find('>', i) + 1;
        } else if (c == '[') {
            // Numbers inside an array are kept apart from the operands; the dash operator later
            // takes its pattern from here.
            inElenco = true;
            elenco.clear();
            ++i;
        } else if (c == ']') {
            inElenco = false;
            ++i;
        } else if (c == '/') {
            // A name is skipped with its slash, so that a short one is not read as an operator.
            ++i;
            while (i < n && !std::isspace(static_cast<unsigned char>(disegno[i])) &&
                   std::string_view("/[]<>()").find(disegno[i]) == std::string_view::npos)
                ++i;
        } else {
            std::size_t fine = i;
            while (fine < n && !std::isspace(static_cast<unsigned char>(disegno[fine])) &&
                   std::string_view("/[]<>()%").find(disegno[fine]) == std::string_view::npos)
                ++fine;
            const std::string parola = disegno.substr(i, fine - i);
            i = fine;
            char* resto = nullptr;
            // The token is a number just when strtod uses all of it; otherwise it is an operator
            // that acts on the numbers read before it.
            const double valore = std::strtod(parola.c_str(), &resto);
            if (resto != parola.c_str() && *resto == '\0') {
                (inElenco ? elenco : numeri).push_back(valore);
                continue;
            }
            // Gives the last k operands and throws when there are fewer. The pointer stays valid
            // until the list is cleared after the operator.
            const auto ultimi = [&](std::size_t k) {
                if (numeri.size() < k) throw std::runtime_error("operatore " + parola + " monco");
                return numeri.data() + numeri.size() - k;
            };
            if (parola == "q") {
                pila.push_back(pila.back());
            } else if (parola == "Q") {
                // The bottom state is not popped, so reading the top of the stack stays valid even
                // with one Q too many.
                if (pila.size() > 1) pila.pop_back();
            } else if (parola == "cm") {
                const double* v = ultimi(6);
                const auto m = pila.back().m;
                // The new matrix is applied before the current one. With a current scale of 2, "1
                // 0 0 1 10 20 cm" moves the origin by 20 and 40, not by 10 and 20.
                pila.back().m = {
                    v[0] * m[0] + v[1] * m[2],        v[0] * m[1] + v[1] * m[3],
                    v[2] * m[0] + v[3] * m[2],        v[2] * m[1] + v[3] * m[3],
                    v[4] * m[0] + v[5] * m[2] + m[4], v[4] * m[1] + v[5] * m[3] + m[5]};
            } else if (parola == "w") {
                pila.back().spessore = *ultimi(1);
            } else if (parola == "d") {
                pila.back().tratteggio = elenco;
            } else if (parola == "m") {
                const double* v = ultimi(2);
                // Moving the pen adds no segment; it just sets where the next line begins.
                penna = applica(v[0], v[1]);
            } else if (parola == "l") {
                const double* v = ultimi(2);
                const Punto p = applica(v[0], v[1]);
                segmenti.emplace_back(penna, p);
                penna = p;
            } else if (parola == "S") {
                traccia();
            } else if (parola == "n" || parola == "f" || parola == "f*" || parola == "B" ||
                       parola == "b" || parola == "s" || parola == "W" || parola == "W*") {
                // W and W* mark the path for clipping without ending it, so the segments stay
                // until the operator that follows them.
                if (parola != "W" && parola != "W*") segmenti.clear();
            }
            // Operands belong to one operator. Clearing them after unrecognised ones as well keeps
            // their numbers from reaching the next.
            numeri.clear();
        }
    }
    return tratti;
}

}  // namespace

// Goes from the page tree to its kids, and from each kid to its content streams. Each kid is taken
// as a page, so the tree must be flat.
std::vector<std::vector<TrattoStampato>> TrattiDi(const QByteArray& pdf) {
    const std::string_view testo(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    const std::size_t radice = testo.find("/Type /Pages");
    if (radice == std::string_view::npos) throw std::runtime_error("PDF senza pagine");
    // Steps back from the page tree's type entry to its object header, then over the digits before
    // it, to learn the object's number.
    const std::size_t oggetto = testo.rfind(" 0 obj", radice);
    std::size_t cifre = oggetto;
    while (cifre > 0 && std::isdigit(static_cast<unsigned char>(testo[cifre - 1]))) --cifre;
    const std::string_view pagine =
        Oggetto(testo, std::stoi(std::string(testo.substr(cifre, oggetto - cifre))));
    std::vector<std::vector<TrattoStampato>> tratti;
    for (const int numero : Riferimenti(pagine, "/Kids")) {
        const std::string_view pagina = Oggetto(testo, numero);
        // Used when the page object has no MediaBox of its own, which PDF allows a page to
        // inherit. Otherwise the fourth number of the box replaces it.
        double altezza = 841.889764;
        if (const std::size_t box = pagina.find("/MediaBox"); box != std::string_view::npos) {
            std::istringstream in(std::string(pagina.substr(pagina.find('[', box) + 1)));
            double x0 = 0, y0 = 0, x1 = 0;
            in >> x0 >> y0 >> x1 >> altezza;
        }
        std::string disegno;
        // PDF treats several content streams as one, so the graphics state carries over between
        // them; the line break keeps the last token of one from merging with the first of the
        // next.
        for (const int contenuto : Riferimenti(pagina, "/Contents"))
            disegno += Flusso(Oggetto(testo, contenuto)) + "\n";
        tratti.push_back(TrattiDellaPagina(disegno, altezza));
    }
    return tratti;
}

// Groups each page's words into lines, joined by single spaces. A page without words gives an
// empty list of lines.
std::vector<std::vector<RigaStampata>> PagineDi(const QByteArray& pdf) {
    std::vector<std::vector<RigaStampata>> risultato;
    for (auto& parole : ParoleDi(pdf)) {
        // Words of one line share their top edge; within it they go from left to right.
        std::sort(parole.begin(), parole.end(),
                  [](const ParolaStampata& a, const ParolaStampata& b) {
                      if (std::abs(a.yMin - b.yMin) > 0.5) return a.yMin < b.yMin;
                      return a.xMin < b.xMin;
                  });
        std::vector<RigaStampata> righe;
        for (const ParolaStampata& p : parole) {
            // The comparison uses the top of the line's first word, which is not updated, so small
            // differences cannot add up along a line.
            if (righe.empty() || std::abs(righe.back().yMin - p.yMin) > 0.5) {
                // The order of the fields changes here: a printed line has its vertical limits
                // before the horizontal ones, a word's box does not.
                righe.push_back({p.testo, p.yMin, p.yMax, p.xMin, p.xMax});
            } else {
                righe.back().testo += " " + p.testo;
                righe.back().yMax = std::max(righe.back().yMax, p.yMax);
                righe.back().xMax = std::max(righe.back().xMax, p.xMax);
            }
        }
        risultato.push_back(std::move(righe));
    }
    return risultato;
}

std::vector<std::string> CaratteriDi(const QByteArray& pdf) {
    const FilePdf file(pdf);
    const Uscita uscita = Esegui("pdffonts", {file.Percorso()});
    if (uscita.codice != 0) throw std::runtime_error("pdffonts: " + uscita.errori);
    std::vector<std::string> nomi;
    std::istringstream righe(uscita.testo);
    std::string riga;
    for (int n = 0; std::getline(righe, riga); ++n) {
        if (n < 2 || riga.empty()) continue;  // the heading and its rule
        std::string nome = riga.substr(0, riga.find(' '));
        // An embedded subset has six letters and a plus before its name: "ABCDEF+Mono" becomes
        // "Mono". A plus elsewhere belongs to the name and stays.
        if (const auto piu = nome.find('+'); piu == 6) nome = nome.substr(7);
        nomi.push_back(nome);
    }
    return nomi;
}

// Lists the lines that should appear on paper, with their position in the text. Blank lines are
// left out but still counted: "A", an empty line and "B" give A at 0 and B at 2, which is how
// ConfrontaRighe knows the gap to expect.
std::vector<RigaAttesa> RigheAttese(const std::string& testo) {
    std::vector<RigaAttesa> attese;
    int indice = 0;
    std::string riga;
    auto chiudi = [&] {
        if (std::string s = Compatto(riga); !s.empty()) attese.push_back({s, indice});
        riga.clear();
        ++indice;
    };
    for (std::size_t i = 0; i < testo.size(); ++i) {
        const char c = testo[i];
        if (c == '\r' || c == '\n') {
            // CR LF is one line end; counting it twice would double the positions.
            if (c == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;
            chiudi();
        } else {
            riga += c;
        }
    }
    // Closes a last line that has no line end after it.
    if (!riga.empty()) chiudi();
    return attese;
}

// Returns an empty string when text and spacing agree, otherwise a message on the first
// difference. The index k runs on across pages, so the expected lines need not say where a page
// breaks.
std::string ConfrontaRighe(const std::vector<std::vector<RigaStampata>>& pagine,
                           const std::vector<RigaAttesa>& attese) {
    std::ostringstream errore;
    std::size_t k = 0;
    std::optional<double> passoComune;
    for (std::size_t p = 0; p < pagine.size(); ++p) {
        const auto& righe = pagine[p];
        const std::size_t primo = k;
        for (std::size_t r = 0; r < righe.size(); ++r, ++k) {
            if (k >= attese.size()) {
                errore << "pagina " << p + 1 << ": riga in più \"" << righe[r].testo << "\"";
                return errore.str();
            }
            if (righe[r].testo != attese[k].testo) {
                errore << "pagina " << p + 1 << ", riga stampata " << r + 1 << ": \""
                       << righe[r].testo << "\" invece di \"" << attese[k].testo << "\" (riga "
                       << attese[k].indice + 1 << " del testo)";
                return errore.str();
            }
        }
        // A page with a single line has no spacing to measure.
        if (righe.size() < 2) continue;
        // One line spacing per line of the text, blank lines included, the same on every page.
        const int salto = attese[k - 1].indice - attese[primo].indice;
        // Lines at positions 0, 2 and 3 with the first top at 50 and the last at 86 give a spacing
        // of 12, so the middle one must stand at 74.
        const double passo = (righe.back().yMin - righe.front().yMin) / salto;
        // The first page with at least two lines sets the spacing for the pages after it.
        if (!passoComune) passoComune = passo;
        if (std::abs(passo - *passoComune) > 0.05) {
            errore << "pagina " << p + 1 << ": interlinea " << passo << " invece di "
                   << *passoComune;
            return errore.str();
        }
        // First and last line fit by construction; this loop finds a line between them that has
        // moved although the total height is right.
        for (std::size_t r = 0; r < righe.size(); ++r) {
            const double y =
                righe.front().yMin + (attese[primo + r].indice - attese[primo].indice) * passo;
            if (std::abs(righe[r].yMin - y) > 0.3) {
                errore << "pagina " << p + 1 << ": la riga \"" << righe[r].testo << "\" sta a "
                       << righe[r].yMin << " pt invece di " << y << " (righe vuote perse o unite?)";
                return errore.str();
            }
        }
    }
    // Reached when the pages ran out first: line k is missing, and so are the ones counted after
    // it.
    if (k < attese.size()) {
        errore << "manca la riga \"" << attese[k].testo << "\" (riga " << attese[k].indice + 1
               << " del testo) e " << attese.size() - k - 1 << " dopo di essa";
    }
    return errore.str();
}

std::string TestoDelPdf(const QString& percorso) {
    // A long set makes a large file: more time than for one job.
    const Uscita uscita =
        Esegui("pdftotext", {"-raw", "-enc", "UTF-8", percorso, "-"}, std::chrono::seconds(60));
    if (uscita.codice != 0) throw std::runtime_error("pdftotext: " + uscita.errori);
    return uscita.testo;
}

// Splits text into lines without blank ones and reduces runs of blanks to one space. "  5,5  - 1 "
// becomes "5,5 - 1".
std::vector<std::string> RigheDelTesto(const std::string& testo) {
    std::vector<std::string> righe;
    std::string riga;
    bool spazio = false;
    const auto chiudi = [&] {
        if (!riga.empty()) righe.push_back(riga);
        riga.clear();
        spazio = false;
    };
    for (const char c : testo) {
        // pdftotext ends a page with a form feed, so page breaks count as line ends here. The
        // empty line between CR and LF is dropped when it is closed.
        if (c == '\r' || c == '\n' || c == '\f') {
            chiudi();
        } else if (c == ' ' || c == '\t' || c == '\v') {
            // A blank is just remembered and written when more text follows, so those at either
            // end of a line vanish.
            spazio = !riga.empty();
        } else {
            if (spazio) riga += ' ';
            spazio = false;
            riga += c;
        }
    }
    chiudi();
    return righe;
}

// Uses the same splitting that RigheDelTesto offers for plain text, so a PDF and its source can be
// compared line by line.
std::vector<std::string> RigheDelPdf(const QString& percorso) {
    return RigheDelTesto(TestoDelPdf(percorso));
}

}  // namespace schede::test
