// SPDX-License-Identifier: GPL-3.0-or-later

// Writes pictures of resources/icone, decoded, as a C++ table
// (desktop/window/figure_decodificate.h) that the program shows without decoding a PNG. Run by the
// build:
//   decodifica_icone OUT.cpp NAME=FILE.png...

#include <QImage>
#include <QString>
#include <cstdio>

// Collects the whole generated source in memory before opening the output: each NAME=FILE argument
// adds a pixel array to codice and a row to tabella, and both are joined and written at the end.
// The argument's index i numbers the array, so the row for argument 2 points at kPixel2. An
// argument that can't be read therefore ends the run with 1 and leaves the output file untouched.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: decodifica_icone USCITA.cpp NOME=FILE.png...\n");
        return 2;
    }
    QString codice = QStringLiteral(
        "// Written by decodifica_icone from resources/icone.\n\n"
        "#include \"desktop/window/figure_decodificate.h\"\n\n"
        "namespace schede {\n\nnamespace {\n\n");
    QString tabella;
    for (int i = 2; i < argc; ++i) {
        const QString argomento = QString::fromLocal8Bit(argv[i]);
        const qsizetype uguale = argomento.indexOf(u'=');
        const QString nome = argomento.left(uguale);
        // Without an '=', uguale is -1 and mid(0) tries the whole argument as a file name; the
        // check below rejects that case and an empty name too. The conversion gives one 32-bit
        // value per pixel, which the cast to unsigned int further down relies on.
        const QImage figura =
            QImage(argomento.mid(uguale + 1)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (uguale <= 0 || figura.isNull()) {
            std::fprintf(stderr, "decodifica_icone: non leggo %s\n", argv[i]);
            return 1;
        }
        codice += QStringLiteral("const unsigned int kPixel%1[] = {").arg(i);
        for (int y = 0; y < figura.height(); ++y) {
            const auto* riga = reinterpret_cast<const unsigned int*>(figura.constScanLine(y));
            for (int x = 0; x < figura.width(); ++x) {
                // A new line starts at every eighth pixel, and the value is padded to eight hex
                // digits, so 0xff is written as 0x000000ffu.
                codice += QStringLiteral("%1 0x%2u,")
                              .arg(x % 8 ? "" : "\n   ")
                              .arg(riga[x], 8, 16, QChar(u'0'));
            }
        }
        codice += QStringLiteral("\n};\n\n");
        tabella += QStringLiteral("    {\"%1\", %2, %3, kPixel%4},\n")
                       .arg(nome)
                       .arg(figura.width())
                       .arg(figura.height())
                       .arg(i);
    }
    codice += QStringLiteral(
                  "}  // namespace\n\n"
                  "std::span<const FiguraDecodificata> FigureDecodificate() {\n"
                  "    static const FiguraDecodificata figure[] = {\n%1    };\n"
                  "    return figure;\n}\n\n}  // namespace schede\n")
                  .arg(tabella);
    FILE* uscita = std::fopen(argv[1], "w");
    const QByteArray testo = codice.toUtf8();
    if (!uscita || std::fwrite(testo.constData(), 1, static_cast<std::size_t>(testo.size()),
                               uscita) != static_cast<std::size_t>(testo.size())) {
        std::fprintf(stderr, "decodifica_icone: non scrivo %s\n", argv[1]);
        return 1;
    }
    // Buffered text may reach the disk only on closing, so a failed fclose counts as a failed
    // write.
    return std::fclose(uscita) == 0 ? 0 : 1;
}
