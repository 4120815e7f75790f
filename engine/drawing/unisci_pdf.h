// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Joins PDF files written by our cairo writer into one, page after page: long documents are
// written in parts, side by side in threads, then joined. Each part keeps its own objects
// (its font subsets too), renumbered; the pages hang from one page tree; the document's
// information is the first part's. Plain C++. Private to this room.
//
// Use:
//     std::string uno = UnisciPdf({PdfDi(prime), PdfDi(altre)});  // prime's pages, then altre's
//     if (uno.empty()) ...  // a part was not as our writer makes them

#include <string>
#include <vector>

namespace schede::pagine {

/// One PDF with the pages of every part in order; empty if a part cannot be read (not a
/// single cross-reference section with one flat page tree, as cairo writes them).
std::string UnisciPdf(const std::vector<std::string>& parti);

}  // namespace schede::pagine
