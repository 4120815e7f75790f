// SPDX-License-Identifier: GPL-3.0-or-later

// Records the worksheet and correction texts of every kind of every area, on the grids and
// seeds of virgola_riparata.h, into a folder: tabella.txt (the fingerprints of the mended
// texts, every case) and campioni.txt (the texts of the first seeds as they were, whole).
// It was run on the generators that still wrote text themselves; testi_registrati.tar.xz is
// that folder, with the records of the kinds born as data appended from later runs, the
// older records left as they were: the multiplications and divisions of decimals (kinds 2 to
// 5), then ordering and rounding (kinds 4 to 6 of the numbers):
//     registra_testi DIR
//     cmake -E chdir DIR cmake -E tar cJf testi_registrati.tar.xz tabella.txt campioni.txt
// Given an area and two kinds it records those kinds alone, without the table's first line,
// for appending to the unpacked records:
//     registra_testi NEW numeri 4 6
//     tail -n +2 NEW/tabella.txt >> OLD/tabella.txt; cat NEW/campioni.txt >> OLD/campioni.txt

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/core/nuova_scheda.h"
#include "engine/core/sorgente_casuale.h"
#include "engine/exercises/finestre.h"
#include "tests/texts/virgola_riparata.h"

using namespace schede;

int main(int argc, char** argv) {
    if (argc != 2 && argc != 5) {
        std::cerr << "uso: registra_testi CARTELLA [AREA DAL_TIPO AL_TIPO]\n";
        return 2;
    }
    const std::string cartella = argv[1];
    const std::string soloArea = argc == 5 ? argv[2] : "";
    const int dal = argc == 5 ? std::stoi(argv[3]) : 1;
    const int al = argc == 5 ? std::stoi(argv[4]) : 0;
    std::string tabella = "# area tipo righe colonne seme scheda correzione\n";
    std::string campioni;
    for (const FinestraStampa& finestra : FinestreStampa()) {
        if (!soloArea.empty() && finestra.area != soloArea) continue;
        for (int tipo = 1; tipo <= finestra.Tipi(); ++tipo) {
            if (!soloArea.empty() && (tipo < dal || tipo > al)) continue;
            for (const test::Griglia griglia : test::kGriglie) {
                for (std::uint64_t seme = 1; seme <= test::kSemi; ++seme) {
                    SorgentePseudoCasuale caso(seme);
                    Scheda testi;
                    GeneraScheda(
                        testi, finestra.generatori, caso,
                        {.tipo = tipo, .righe = griglia.righe, .colonne = griglia.colonne});
                    const test::Caso chiave{std::string(finestra.area), tipo, griglia.righe,
                                            griglia.colonne, seme};
                    tabella += test::RigaDiTabella(
                                   {chiave, test::Impronta(test::SenzaVirgolaNuda(testi.scheda)),
                                    test::Impronta(test::SenzaVirgolaNuda(testi.correzione))}) +
                               '\n';
                    if (seme <= test::kSemiCampione)
                        test::ScriviCampione(campioni, {chiave, testi.scheda, testi.correzione});
                }
            }
        }
    }
    for (const auto& [nome, contenuto] :
         {std::pair{"tabella.txt", &tabella}, std::pair{"campioni.txt", &campioni}}) {
        std::ofstream file(cartella + "/" + nome, std::ios::binary);
        file << *contenuto;
        if (!file.flush()) {
            std::cerr << "non riesco a scrivere " << cartella << "/" << nome << "\n";
            return 1;
        }
    }
    return 0;
}
