// The TOPAZ3D family of thermal decks: the TOPAZ3D deck (output code 12),
// the ES3D electrostatic deck (14), the older TOPAZ3D deck (48, followed by
// the FACET input file "faceti") and the TOPAZ3D2 deck (49). Each driver
// makes its section groups first, then its control cards from their
// counts, and writes the deck; every section is one writer for the decks
// that have it, told apart by the deck it is given.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/outcode.h"
#include "core/types.h"
#include "output/dyna/d3cards.h"
#include "output/facelookup.h"

namespace hx {

enum class Tzkind { topaz3d, es3d, otopaz3d, topaz3d2 };

// The codes whose material commands the TOPAZ-family decks read
// (tz3dmats, otz3dmat and mat are one command, of one record layout):
// another code's material is a number not defined.
inline constexpr Outcode tzmatcodes[] = {Outcode::topaz3d, Outcode::otopaz3d, Outcode::es3d, Outcode::topaz3d2};

// The deck being made, as its sections see it.
struct Tzdeck {
  const Mergedmesh* mesh = nullptr;
  Tzkind kind = Tzkind::topaz3d;
  hxint nodes = 0;  // the deck nodes of the mesh (merged numbers 1..nodes)
  hxint bulk = 0;   // the bulk nodes that count, numbered after them
  // The initial temperature of each mesh node (from 0): the parts', then
  // the nodal conditions' (the ES3D deck: the initial values of its nodes);
  // shared with the node cards, which are made as the deck is written.
  std::shared_ptr<std::vector<double>> temps = std::make_shared<std::vector<double>>();
  // The exterior faces of the bricks, made once a face condition asks for
  // its element's orientation (facetable).
  mutable std::shared_ptr<const Facetable> faces;

  const Mergedmesh& m() const { return *mesh; }
  // The section banners: every deck but the older TOPAZ3D deck.
  bool banners() const { return kind != Tzkind::otopaz3d; }
  bool two() const { return kind == Tzkind::topaz3d2; }
  hxint deck(hxint i) const { return mesh->nodes.merged(i); }
  Outcode code() const;
  hxint first(hxint g) const { return mesh->nodes.first(g); }
  // The temperature of the mesh node that carries deck node g.
  double temp(hxint g) const;
  const Facetable& facetable() const;
};

// The writers of codes 12, 14, 48 and 49, and the FACET file of code 48.
void topaz3ddeck(const Mergedmesh& mesh, Deck& deck);
void es3ddeck(const Mergedmesh& mesh, Deck& deck);
void otopazdeck(const Mergedmesh& mesh, Deck& deck);
void topaz2deck(const Mergedmesh& mesh, Deck& deck);

// The writers attached to their codes (called by output/hooks at start-up).
void tzattach();

// The groups of each deck with the date of its banner as given (a "Www
// Mmm dd hh:mm:ss yyyy" text): what the writers write.
Cardgroup topaz3dlines(const Mergedmesh& mesh, const std::string& now);
Cardgroup es3dlines(const Mergedmesh& mesh, const std::string& now);
Cardgroup otopazlines(const Mergedmesh& mesh, const std::string& now);
Cardgroup topaz2lines(const Mergedmesh& mesh, const std::string& now);

}  // namespace hx
