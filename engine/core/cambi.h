// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Carrying and borrowing: whether a sum or a difference, worked in columns aligned on the
// comma, makes the pupil carry a ten to the next place (a sum) or borrow one from it (a
// difference); and the teacher's choice of exercises with, without or either.

#include <cstdint>
#include <string_view>

#include "engine/core/esercizio.h"

namespace schede {

/// The teacher's choice of carrying: "come capita" (the kind's own draw), "senza", "con".
enum class Cambi : std::uint8_t { Qualsiasi, Senza, Con };

/// Which carrying choices a kind can meet besides "come capita".
struct CambiPossibili {
    bool senza = false;
    bool con = false;
    /// Whether the kind offers a choice at all.
    bool Scelta() const { return senza || con; }
    /// Whether the kind can meet `cambi`; "come capita" always.
    bool Ammette(Cambi cambi) const {
        return cambi == Cambi::Qualsiasi || (cambi == Cambi::Senza ? senza : con);
    }
};

/// Whether some place carries: in a Somma, the digits of that place of every term and the
/// carry from the right add to 10 or more; in a Differenza, the first term's digit is smaller
/// than the others' digits plus the borrow from the right. Every other operation: false.
/// Blanks count with their answers ("0,3 + ___ = 1" carries, as 0,3 + 0,7 does).
bool HaCambi(const Esercizio& esercizio);

/// Whether the exercise meets the choice: always for Qualsiasi.
bool Rispetta(const Esercizio& esercizio, Cambi cambi);

/// The choice's word on the command line: "qualsiasi", "senza", "con".
std::string_view ParolaCambi(Cambi cambi);
/// The choice of a command-line word; false for any other word.
bool CambiDaParola(std::string_view parola, Cambi& cambi);

}  // namespace schede
