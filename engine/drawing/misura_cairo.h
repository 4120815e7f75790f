// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Text widths as the PDF writer draws them: the same font through cairo and FreeType, with
// the same unhinted metrics, so that a blank measured here covers its answer on paper.

#include <memory>
#include <string_view>

#include "engine/drawing/carattere.h"
#include "engine/layout/misura.h"

namespace schede::pagine {

class Glifi;

/// Measures in kCarattereStampa (regular). Learns the glyphs as it meets them: use one object
/// per thread.
class MisuraCairo final : public MisuraTesto {
  public:
    /// The measure of `famiglia`'s regular face (the printer's font unless told).
    explicit MisuraCairo(const char* famiglia = kCarattereStampa);
    ~MisuraCairo() override;
    MisuraCairo(const MisuraCairo&) = delete;
    MisuraCairo& operator=(const MisuraCairo&) = delete;

    double Larghezza(std::string_view testo, double punti) const override;
    double Crenatura(std::string_view prima, std::string_view dopo, double punti) const override;
    AltezzeRiga Altezze() const override;

  private:
    std::unique_ptr<Glifi> m_glifi;
};

}  // namespace schede::pagine
