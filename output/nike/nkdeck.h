// The NIKE3D family of decks: the NIKE3D deck (output code 4), the older
// NIKE3D deck (6), the ENIKE3D deck (10) and the LS-NIKE3D deck (3). Each
// driver makes its section groups first, then its control cards from their
// counts, and writes the deck; every section is one writer for the four
// decks, told apart by the deck it is given.
#pragma once

#include <string>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/outcode.h"
#include "core/types.h"
#include "output/dyna/d3cards.h"

namespace hx {

enum class Nkkind { nike3d, onike3d, enike3d, lsnike3d };

// The deck being made, as its sections see it.
struct Nkdeck {
  const Mergedmesh* mesh = nullptr;
  Nkkind kind = Nkkind::nike3d;
  // The section banners and the saved comment cards (every deck but the
  // older NIKE3D deck).
  bool comment = true;
  // The LS-NIKE3D deck's long format: node and element numbers in 8
  // columns (set when a node or element count passes 99999).
  bool wide = false;
  double ztol = 0.0;  // the zero tolerance ("ztol")
  hxint nodes = 0;    // the deck nodes of the mesh (merged numbers 1..nodes)
  hxint extra = 0;    // the beams' orientation nodes, numbered after them

  const Mergedmesh& m() const { return *mesh; }
  bool nike() const { return kind == Nkkind::nike3d || kind == Nkkind::onike3d; }
  bool enike() const { return kind == Nkkind::enike3d; }
  bool ls() const { return kind == Nkkind::lsnike3d; }
  // The deck's output code.
  Outcode code() const {
    static constexpr Outcode codes[] = {Outcode::nike3d, Outcode::onike3d, Outcode::enike3d, Outcode::lsnike3d};
    return codes[static_cast<int>(kind)];
  }
  // The deck's node and element number fields: 8 columns in the NIKE3D
  // decks and the long LS-NIKE3D deck, else 5.
  bool widenumbers() const { return nike() || (ls() && wide); }
  // The node cards' number field: 8 columns in the NIKE3D deck and the
  // long LS-NIKE3D deck, else 5 (the older NIKE3D deck's node cards are
  // those of the ENIKE3D deck).
  bool widenodes() const { return kind == Nkkind::nike3d || (ls() && wide); }
  // The deck node of mesh node i (its merged number; 0 for none).
  hxint deck(hxint i) const { return mesh->nodes.merged(i); }
  // The mesh node that carries deck node g (its first).
  hxint first(hxint g) const { return mesh->nodes.first(g); }
  // A coordinate of mesh node i (axis 0, 1, 2) within the zero tolerance:
  // the deck's own copy, the model's left as it is.
  double coord(hxint i, int a) const;
};

// The writers of codes 4, 6, 10 and 3.
void nikedeck(const Mergedmesh& mesh, Deck& deck);
void onikedeck(const Mergedmesh& mesh, Deck& deck);
void enikedeck(const Mergedmesh& mesh, Deck& deck);
void lsnikedeck(const Mergedmesh& mesh, Deck& deck);

// The writers attached to their codes, and the per-run reset of their
// state (called by output/hooks at start-up).
void nkattach();

// The groups of each deck with the date of its banner as given (a "Www
// Mmm dd hh:mm:ss yyyy" text): what the writers write.
Cardgroup nikedecklines(const Mergedmesh& mesh, const std::string& now);
Cardgroup onikedecklines(const Mergedmesh& mesh, const std::string& now);
Cardgroup enikedecklines(const Mergedmesh& mesh, const std::string& now);
Cardgroup lsnikedecklines(const Mergedmesh& mesh, const std::string& now);

}  // namespace hx
