// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The start screen's pictures, bundled decoded (the build writes them from resources/icone):
// decoding a PNG at start-up costs the pages of libpng and zlib, ~270 KB resident. Private to
// figure.cpp.

#include <span>

namespace schede {

struct FiguraDecodificata {
    const char* nome;  ///< as ImmaginePropria names it: "avvio"
    int larghezza;
    int altezza;
    const unsigned int* pixel;  ///< premultiplied ARGB, row after row
};

std::span<const FiguraDecodificata> FigureDecodificate();

}  // namespace schede
