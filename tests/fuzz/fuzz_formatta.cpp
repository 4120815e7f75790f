// SPDX-License-Identifier: GPL-3.0-or-later

// Formatta writes what it was given: reading its text back gives the value rounded to the
// mask, and a whole value never gets a decimal comma from it.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/core/maschere.h"

namespace {

// Reads back an Italian number written by the masks; returns thousandths.
bool Rileggi(const std::string& testo, bool raggruppa, std::int64_t& millesimi, bool& virgola) {
    std::size_t i = 0;
    bool negativo = false;
    if (i < testo.size() && testo[i] == '-') {
        negativo = true;
        ++i;
    }
    std::int64_t intera = 0;
    int cifre = 0;
    // Digits seen since the last dot, or -1 while there has been none. It must be 3 at the next
    // dot and at the end, so "1.23" is refused.
    int cifreDalPunto = -1;
    for (; i < testo.size() && testo[i] != ','; ++i) {
        if (testo[i] == '.') {
            if (!raggruppa || cifre == 0 || (cifreDalPunto != -1 && cifreDalPunto != 3))
                return false;
            cifreDalPunto = 0;
            continue;
        }
        if (testo[i] < '0' || testo[i] > '9') return false;
        intera = intera * 10 + (testo[i] - '0');
        ++cifre;
        if (cifreDalPunto >= 0) ++cifreDalPunto;
    }
    if (cifre == 0 || (cifreDalPunto != -1 && cifreDalPunto != 3)) return false;
    // With grouping on, more than three digits need a dot: "1234" is refused, "1.234" is read.
    if (raggruppa && cifreDalPunto == -1 && cifre > 3) return false;
    // The loop above stops at a comma or at the end of the text, so anything left means a comma.
    virgola = i < testo.size();
    std::int64_t decimali = 0;
    int cifreDecimali = 0;
    // The first step skips the comma. Without one, i is already past the end and the loop does not
    // run.
    for (++i; i < testo.size(); ++i) {
        if (testo[i] < '0' || testo[i] > '9' || ++cifreDecimali > 3) return false;
        decimali = decimali * 10 + (testo[i] - '0');
    }
    if (cifreDecimali > 0 && decimali % 10 == 0) return false;  // no trailing zero
    while (cifreDecimali++ < 3) decimali *= 10;
    // For "-1.234,5", intera is 1234 and decimali grows from 5 to 500, which gives -1234500.
    millesimi = (intera * 1000 + decimali) * (negativo ? -1 : 1);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    // Eight bytes for the value and one for the choice of masks; shorter inputs are passed over.
    if (dimensione < sizeof(double) + 1) return 0;
    double valore;
    std::memcpy(&valore, dati, sizeof valore);
    // Up to 1e12 the thousandths reach 1e15, well inside 64 bits. NaN and the infinities are
    // dropped before the comparison.
    if (!std::isfinite(valore) || std::fabs(valore) > 1e12) return 0;
    static constexpr std::string_view kIntere[] = {schede::maschera::Intera,
                                                   schede::maschera::InteraRaggruppata};
    static constexpr std::string_view kDecimali[] = {schede::maschera::DecimaleSemplice,
                                                     schede::maschera::DecimaleRaggruppata,
                                                     schede::maschera::DecimaleRaggruppataLarga};
    const std::uint8_t scelta = dati[sizeof valore];
    // One byte picks both masks: 5 gives index 1 here and 5 / 2 % 3 = 2 for the decimal one, so
    // the values 0 to 5 cover all six pairs.
    const std::string_view intera = kIntere[scelta % 2];
    const std::string_view decimale = kDecimali[(scelta / 2) % 3];

    const schede::Decimale esatto = schede::Decimale::daDouble(valore);
    const std::string testo = schede::Formatta(valore, intera, decimale);
    // Decided on esatto and not on the raw double, so it agrees with the thousandths compared
    // below.
    const bool intero = esatto.eIntero();
    // In a mask the comma asks for grouping; in the Italian text the groups are parted by dots.
    const bool raggruppa = (intero ? intera : decimale).find(',') != std::string_view::npos;
    std::int64_t riletto = 0;
    bool virgola = false;
    if (!Rileggi(testo, raggruppa, riletto, virgola)) std::abort();
    if (riletto != esatto.millesimi()) std::abort();
    if (virgola == intero) std::abort();  // whole: whole mask, no comma; otherwise a comma
    if (schede::Allinea(testo, 4).size() < 4) std::abort();
    return 0;
}
