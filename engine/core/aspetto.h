// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Places and colours as plain data, so that the catalogue describes the screens without Qt.

namespace schede {

/// A place and size in twips (1440 to the logical inch): left, top, width, height.
struct Twips {
    int sinistra = 0;
    int alto = 0;
    int larghezza = 0;
    int altezza = 0;
};

/// A colour, 0 to 255 per channel.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
};

}  // namespace schede
