#pragma once
// What the subtraction tests share: building a sheet of one kind from a given source, and a
// table of single cells drawn from scripted draws.

#include <initializer_list>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "engine/core/scheda.h"
#include "engine/core/sorgente_casuale.h"

namespace schede::test {

/// One exercise drawn from exactly `estrazioni`: its worksheet and correction cells, without
/// their separators.
struct CasoCella {
    std::string nome;
    int tipo;
    std::vector<double> estrazioni;
    std::string scheda;
    std::string correzione;
};

inline void PrintTo(const CasoCella& caso, std::ostream* os) { *os << caso.nome; }

/// A sheet of the subtractions window through NuovaScheda, as the window builds it.
Scheda SchedaSottrazioni(SorgenteCasuale& caso, int tipo, int righe, int colonne);

/// The draws of several steps, one after the other.
std::vector<double> Unisci(std::initializer_list<std::vector<double>> parti);

/// The header of a sheet with its instruction line.
std::string Intestazione(const std::string& messaggio);

/// One case alone on a one-cell sheet: its two cells, every scripted draw taken and none more.
void VerificaCella(const CasoCella& caso);

/// All the cases (of one kind) in one sheet of one column, from their draws in a row: no draw
/// leaks from one cell to the next.
void VerificaSequenza(std::span<const CasoCella> casi);

/// The name of a TEST_P row.
std::string NomeCaso(const CasoCella& caso);

/// The whole rows of a one-cell sheet: "    " + cell + separator, then the row end.
std::string Riga(const std::string& cella, int separatore);

}  // namespace schede::test
