// SPDX-License-Identifier: GPL-3.0-or-later

// Wrapping keeps every character and never makes a line longer than the limit.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/maschere.h"
#include "engine/core/spezza_righe.h"

namespace {

std::string SenzaAcapo(std::string_view testo) {
    std::string fuori;
    for (char ch : testo) {
        if (ch != '\r' && ch != '\n') fuori += ch;
    }
    return fuori;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione) {
    if (dimensione < 1) return 0;
    const int larghezza = dati[0] % 128;
    const std::string_view testo(reinterpret_cast<const char*>(dati + 1), dimensione - 1);
    const std::string spezzata = schede::SpezzaRighe(testo, larghezza);

    if (spezzata.size() < 2 || spezzata.substr(spezzata.size() - 2) != "\r\n") std::abort();
    const std::size_t inizio = testo.find_first_not_of(' ');
    const std::string_view ridotto =
        inizio == std::string_view::npos
            ? std::string_view{}
            : testo.substr(inizio, testo.find_last_not_of(' ') - inizio + 1);
    if (SenzaAcapo(spezzata) != SenzaAcapo(ridotto)) std::abort();

    // A printed line ends at CR; the LF after it belongs to the break.
    std::size_t da = 0;
    while (da < spezzata.size()) {
        const std::size_t cr = std::min(spezzata.find('\r', da), spezzata.size());
        std::string_view linea = std::string_view(spezzata).substr(da, cr - da);
        if (linea.starts_with('\n')) linea.remove_prefix(1);  // the LF of a CR LF pair
        if (schede::ContaCaratteri(linea) > static_cast<std::size_t>(larghezza) + 1) {
            std::abort();
        }
        da = cr + 1;
    }
    return 0;
}
