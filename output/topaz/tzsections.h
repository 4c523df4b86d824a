// The sections of the TOPAZ-family decks (output/topaz/tzdeck): each makes
// its group for the deck it is given, in that deck's layout, and the
// group's count (Cardgroup::cards) is what the deck's control cards
// announce of it.
#pragma once

#include <vector>

#include "core/types.h"
#include "output/dyna/d3cards.h"
#include "output/topaz/tzdeck.h"

namespace hx {

// The initial temperatures of the mesh nodes: each part's on its nodes,
// then those of the nodal conditions (kind 4), a later one holding.
void tzinittemps(Tzdeck& d);

// The node cards of deck nodes 1 to d.nodes, then a card at the origin for
// each bulk node (cards: all of them).
Cardgroup tznodes(const Tzdeck& d);
// The bricks of solid materials and the shells (cards: the elements).
Cardgroup tzbricks(const Tzdeck& d);
Cardgroup tzshells(const Tzdeck& d);

// The thermal contact interfaces (type 13): a control card for each with
// segments on both sides (cards: those; slaves and masters: the segments
// they announce), then their segments. The ES3D deck counts its interfaces
// its own way (every type but 100) and writes the same cards.
struct Tzslides {
  Cardgroup cards;
  hxint slaves = 0, masters = 0;
};
Tzslides tzslides(const Tzdeck& d);
// The interfaces of the types the deck has no card for (those but type 13,
// in the ES3D deck type 100) named in a warning each.
void tzuncarried(const Tzdeck& d);

// The heat generations, the temperature boundary conditions (the ES3D
// deck: its prescribed values, kind 8), the flux, convection and radiation
// faces (cards: the cards of each).
Cardgroup tzheatgen(const Tzdeck& d);
Cardgroup tztempbc(const Tzdeck& d, hxint kind);
Cardgroup tzfluxbc(const Tzdeck& d);
Cardgroup tzconvbc(const Tzdeck& d);
Cardgroup tzradbc(const Tzdeck& d);
// The enclosure radiation faces: mode 0 the deck's cards, 1 the FACET
// file's (cards: the faces); the FACET list of the faces that do not
// obstruct.
Cardgroup tzenclfaces(const Tzdeck& d, int mode);
Cardgroup facetfacelist(const Tzdeck& d);

// The material numbers (1 to the count, indexed by number) that the
// deck's bricks, shells and bulk nodes name: one pass over the elements.
std::vector<char> tzmatsused(const Tzdeck& d);
// The material cards of every material number 1 to the count, the
// function curves (every curve number, one not defined a placeholder
// ramp) and the emissivity table.
Cardgroup tzmaterials(const Tzdeck& d);
struct Tzcurves {
  Cardgroup cards;
  hxint most = 0;
};
Tzcurves tzcurves(const Tzdeck& d);
Cardgroup tzemissivity(const Tzdeck& d);

// The kinds of the face records of the radiation enclosures (word 6 the
// emissivity curve) and of the bulk nodes' segments (word 6 the bulk node,
// word 7 its curve).
inline constexpr hxint tzenclosure = -6, tzbulkseg = -8;
// The bulk nodes that count (a material or a segment) and their segment
// count; the bulk node cards, each with its segment cards (cards: the bulk
// nodes).
struct Tzbulk {
  hxint nodes = 0, segments = 0;
};
Tzbulk tzbulkcount(const Mergedmesh& mesh);
Cardgroup tzbulknodes(const Tzdeck& d);
// The TOPAZ3D2 deck's nodal initial temperatures: a card for each deck
// node whose temperature is not 0 (cards: those).
Cardgroup tz2inittemps(const Tzdeck& d);

}  // namespace hx
