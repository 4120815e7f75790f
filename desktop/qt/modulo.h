// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program's modules: small libraries of its own, loaded when first needed, so that what
// only they use (libcups, Qt's printing, cairo) costs nothing to a run that never needs it.
// Installed in lib/schede/moduli beside the program, and loaded only from there: no path of the
// build is compiled in, so an installed program never loads code from the builder's folder.
// Tests point the loader at the build's modules with the environment variable
// SCHEDE_MODULI_DI_PROVA (a folder), which the test presets set.

#include <QLibrary>
#include <QString>
#include <functional>

namespace schede {

/// Which module and which interface it must have.
struct Modulo {
    const char* file;      ///< its file's name in the modules' folder: "libschede_cups.so"
    const char* versione;  ///< its `int f(void)` that gives its interface's version
    int versioneAttesa;    ///< the version this program was built with
};

/// The folder the modules are loaded from: SCHEDE_MODULI_DI_PROVA when set, else
/// lib/schede/moduli beside the program's bin folder.
QString CartellaDeiModuli();

/// Takes functions out of a loaded module, noting the first it does not find.
class FunzioniDa {
  public:
    explicit FunzioniDa(QLibrary& libreria) : m_libreria(libreria) {}

    /// `funzione` set to the module's function `nome`; false if it has none.
    template <class F>
    bool Prendi(const char* nome, F& funzione) {
        funzione = reinterpret_cast<F>(m_libreria.resolve(nome));
        if (!funzione && !m_mancante) m_mancante = nome;
        return funzione != nullptr;
    }
    /// The first function not found, or nullptr.
    const char* Mancante() const { return m_mancante; }

  private:
    QLibrary& m_libreria;
    const char* m_mancante = nullptr;
};

/// Loads `modulo` for the rest of the run (a module taken is never unloaded: libcups and Qt
/// keep threads and handlers of theirs) and hands it to `prendi`, which takes the module's
/// functions and says whether it found them all. "" once loaded, else why not; a module
/// refused is unloaded again.
QString CaricaModulo(const Modulo& modulo, const std::function<bool(FunzioniDa&)>& prendi);

/// The functions of `modulo`, taken by `prendi` on the first call, which loads it; the answer,
/// good or bad, holds for the rest of the run. nullptr when the module cannot be loaded;
/// `perche`, if given, then says why.
template <class Funzioni>
const Funzioni* FunzioniDelModulo(const Modulo& modulo, bool (*prendi)(FunzioniDa&, Funzioni&),
                                  QString* perche) {
    struct Caricato {
        Funzioni funzioni{};
        QString perche;
    };
    static const Caricato caricato = [&] {
        Caricato c;
        c.perche =
            CaricaModulo(modulo, [&c, prendi](FunzioniDa& da) { return prendi(da, c.funzioni); });
        return c;
    }();
    if (perche) *perche = caricato.perche;
    return caricato.perche.isEmpty() ? &caricato.funzioni : nullptr;
}

}  // namespace schede
