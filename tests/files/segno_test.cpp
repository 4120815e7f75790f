// SPDX-License-Identifier: GPL-3.0-or-later

// The writer's own pieces, in plain C++: the marker a killed save leaves is read back only
// when it is whole, its file names cannot be guessed, and one file is written whole.
#include <dirent.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "engine/files/cartella_propria.h"
#include "engine/files/file_insieme.h"

namespace schede {
namespace {

// Each entry holds the folder, the temporary name and the final name. The temporary names have the
// shape checked in the NomiPropri test: prefix, 16 hexadecimal digits, ".nuovo".
const std::vector<RinominaSegnata> kCoppia = {
    {"/home/maestra/classe", ".schede-0123456789abcdef.nuovo", "classe.pdf"},
    {"/home/maestra/classe", ".schede-fedcba9876543210.nuovo", "classe-correzione.pdf"},
};

std::string Segno(const std::vector<RinominaSegnata>& r) { return ScriviSegno(r); }

// A text given to LeggiSegno with the list it must return; a damaged marker is expected to give an
// empty list.
struct SegnoLetto {
    const char* nome;
    std::string segno;
    std::vector<RinominaSegnata> rinomine;  // what must be read back
};

TEST(Segno, OnlyAWholeMarkerIsReadBack) {
    // The damaged cases are cut from this one valid text. "schede-pronti 2" has 15 characters, so
    // substr(15) keeps all that follows a header of that length, and substr(16) drops one
    // character more. The explicit length 6 in "altro\0" keeps the final NUL, which a plain C
    // string would lose.
    const std::string intera = Segno(kCoppia);
    const SegnoLetto casi[] = {
        {"a pair", intera, kCoppia},
        {"one file", Segno({kCoppia[0]}), {kCoppia[0]}},
        {"no file", Segno({}), {}},
        {"empty", "", {}},
        {"cut in its last name", intera.substr(0, intera.size() - 3), {}},
        {"without its last end", intera.substr(0, intera.size() - 1), {}},
        {"a part too many", intera + std::string("altro\0", 6), {}},
        {"another header", "schede-pronti 2" + intera.substr(15), {}},
        {"no header", intera.substr(16), {}},
    };
    for (const SegnoLetto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        // A marker written for no file also reads back as an empty list, so the result alone does
        // not tell it from a refused marker.
        EXPECT_EQ(LeggiSegno(caso.segno), caso.rinomine);
    }
}

TEST(NomiPropri, AreHiddenRandomAndEndAsAsked) {
    std::set<std::string> visti;
    for (int i = 0; i < 64; ++i) {
        const std::string nome = NomeACaso(".nuovo");
        // Prefix, 16 digits and the 6 characters of ".nuovo": with ".schede-" that is 8 + 16 + 6 =
        // 30.
        ASSERT_EQ(nome.size(), std::string(kPrefissoProprio).size() + 16 + 6) << nome;
        // Searching backwards from position 0 can match only at the very start, so this is a test
        // of the prefix.
        EXPECT_EQ(nome.rfind(kPrefissoProprio, 0), 0u) << nome;
        EXPECT_EQ(nome.substr(nome.size() - 6), ".nuovo");
        // The offset 8 relies on a prefix of eight characters; a prefix of another length needs
        // another offset here.
        const std::string cifre = nome.substr(8, 16);
        EXPECT_EQ(cifre.find_first_not_of("0123456789abcdef"), std::string::npos) << nome;
        visti.insert(nome);
    }
    // Sixteen hexadecimal digits carry 64 bits, so a repeat among 64 random names is not a matter
    // of bad luck.
    EXPECT_EQ(visti.size(), 64u) << "names repeat";
}

// A file that cannot be opened gives "(manca)", which keeps it distinct from a file that exists
// and is empty.
std::string Leggi(const std::string& percorso) {
    std::ifstream file(percorso, std::ios::binary);
    return file ? std::string(std::istreambuf_iterator<char>(file), {}) : "(manca)";
}

// Skips only "." and "..", so hidden files are listed too: a temporary file left behind under its
// dotted name would show up. A folder that cannot be opened gives an empty list.
std::vector<std::string> Voci(const std::string& cartella) {
    std::vector<std::string> voci;
    if (DIR* elenco = ::opendir(cartella.c_str())) {
        while (const dirent* voce = ::readdir(elenco)) {
            if (std::string(voce->d_name) != "." && std::string(voce->d_name) != "..") {
                voci.emplace_back(voce->d_name);
            }
        }
        ::closedir(elenco);
    }
    return voci;
}

// One file (a kept sheet): written, replaced, and left as it was when its content is missing
// or its folder is not there; each time nothing else is left in the folder.
TEST(ScriviIntero, WritesOneFileWholeOrLeavesTheOldOne) {
    // mkdtemp replaces the X characters in place, which is why this is a writable array and not a
    // pointer to a literal.
    char modello[] = "/tmp/schede-intero-XXXXXX";
    ASSERT_NE(::mkdtemp(modello), nullptr);
    const std::string cartella = modello;
    // Points the state folder inside the temporary one, so the test's own state is kept there and
    // removed with it at the end.
    ASSERT_EQ(::setenv("XDG_STATE_HOME", (cartella + "/stato").c_str(), 1), 0);
    ::mkdir((cartella + "/classe").c_str(), 0700);
    const std::string file = cartella + "/classe/a.scheda";
    struct Caso {
        const char* nome;
        std::string percorso, contenuto;
        const char* motivo;  // "" when written
        const char* atteso;  // the file's content afterwards
    };
    // The order of the cases matters: each starts from the file the previous one left. After
    // "seconda" is written, the two failing cases must both find it still there. In the last one
    // the path is another, but atteso still speaks of a.scheda.
    const Caso casi[] = {
        {"a new file", file, "prima", "", "prima"},
        {"the same file again", file, "seconda", "", "seconda"},
        {"no content", file, "", "il contenuto non è stato preparato", "seconda"},
        {"no folder", cartella + "/manca/a.scheda", "terza", "la cartella non esiste", "seconda"},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const FileNonScritto mancato = ScriviIntero(caso.percorso, caso.contenuto);
        EXPECT_EQ(mancato.motivo, caso.motivo);
        // An empty motivo means the file was written; the path is checked only for a failure.
        if (*caso.motivo) {
            EXPECT_EQ(mancato.percorso, caso.percorso);
        }
        EXPECT_EQ(Leggi(file), caso.atteso);
        EXPECT_EQ(Voci(cartella + "/classe"), std::vector<std::string>{"a.scheda"});
    }
    // rmdir removes only empty folders, so the file goes first and the folders follow from the
    // inside out.
    std::remove(file.c_str());
    ::rmdir((cartella + "/classe").c_str());
    ::rmdir((cartella + "/stato/schede").c_str());
    ::rmdir((cartella + "/stato").c_str());
    ::rmdir(cartella.c_str());
    ::unsetenv("XDG_STATE_HOME");
}

}  // namespace
}  // namespace schede
