// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The folder a set of files is saved into, as the both-or-neither writer handles it: opened
// once and reached only through its descriptor, so that nothing the writer opens for writing
// follows a link it did not choose, even in a folder other users can write into.
//
// The writer's own files in it are hidden, named ".schede-" + 16 random hex digits + a suffix,
// created with O_EXCL|O_NOFOLLOW (nobody can guess them, nor plant a link at one beforehand)
// and held with flock for as long as their writer lives. The folder itself is the writers'
// lock (flock on its descriptor): there is no lock file anyone could plant or leave behind.
// A writer makes its files only while it holds that lock, so whoever holds it finds every
// file of a living writer locked, and may take any unlocked file of the writer's it finds,
// owned by this user, for a leftover of a writer that was killed: a marker (".pronti") lists
// the renames it had begun, finished before anything else; the rest is removed.

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace schede {

/// One folder a writer saves into, open for the writer's life.
class CartellaPropria {
  public:
    CartellaPropria() = default;
    ~CartellaPropria();
    CartellaPropria(CartellaPropria&& altra) noexcept;
    CartellaPropria& operator=(CartellaPropria&&) = delete;
    CartellaPropria(const CartellaPropria&) = delete;
    CartellaPropria& operator=(const CartellaPropria&) = delete;

    /// Opens the folder `percorso` (absolute, no link at its end); false with errno.
    bool Apri(const std::string& percorso);
    int Fd() const { return m_fd; }
    const std::string& Percorso() const { return m_percorso; }
    dev_t Disco() const { return m_disco; }
    ino_t Nodo() const { return m_nodo; }

    /// Takes the writers' lock on the folder, waiting at most `attesa`; false with errno
    /// (EWOULDBLOCK: another writer kept it). A file system without locks counts as taken.
    bool Blocca(std::chrono::milliseconds attesa);
    /// Lets the lock go (closing the folder does too).
    void Sblocca() const;
    /// Creates a new file of the writer's with `suffisso` (".nuovo"), open for writing, mode
    /// 0600 and locked; its name in `nome`. -1 with errno.
    int CreaProprio(const char* suffisso, std::string& nome) const;

    /// Finishes or removes what killed writers left here (the lock must be held).
    void RiprendiAvanzi() const;
    /// The names of the writer's files here ending in `suffisso`.
    std::vector<std::string> NomiPropri(const char* suffisso) const;
    /// A leftover named `nome` open for reading and locked: a plain file of this user's that no
    /// living writer holds. -1 otherwise.
    int ApriAvanzo(const std::string& nome) const;

  private:
    int m_fd = -1;
    std::string m_percorso;
    dev_t m_disco = 0;
    ino_t m_nodo = 0;
};

/// The record of a marker: each file's folder, its new file's name and its final name.
struct RinominaSegnata {
    std::string cartella, nuovo, finale;
    bool operator==(const RinominaSegnata&) const = default;
};
std::string ScriviSegno(const std::vector<RinominaSegnata>& rinomine);
/// The renames of a marker, or none when it is not one.
std::vector<RinominaSegnata> LeggiSegno(const std::string& segno);

/// Whether `percorso`'s reader can trust the file open on `fd`: a plain file owned by this
/// user, with no other name.
bool FileProprio(int fd);

/// The content of a small file of the writer's (up to a megabyte).
std::string LeggiTutto(int fd);

/// A name for a file of the writer's: the prefix, 16 random hex digits, `suffisso`.
std::string NomeACaso(const char* suffisso);

/// The prefix of every file of the writer's.
inline constexpr char kPrefissoProprio[] = ".schede-";

}  // namespace schede
