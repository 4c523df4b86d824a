// The frame that the drivers of the TOPAZ-family decks share: the deck of
// a mesh, its section groups made in the order the deck holds them (so that
// their warnings print in that order, and the control cards can announce
// their counts before them), and the parts of the TOPAZ3D deck that its
// variants take as they stand.
#pragma once

#include "analysis/options/dynaopts.h"
#include "output/dyna/d3cards.h"
#include "output/topaz/tzdeck.h"
#include "output/topaz/tzsections.h"

namespace hx {

// The deck of kind for the mesh, its bulk nodes counted (its temperatures
// are left for its driver to fill).
Tzdeck tzdeckof(const Mergedmesh& mesh, Tzkind kind);
// Whether the deck's node and element numbers fit width columns (not: the
// error that leaves no deck is noted).
bool tzfits(const Tzdeck& d, int width);
// The driver's warnings of the sliding interfaces: one without segments on
// a side ignored, one of type 0 not defined.
void tzslidewarnings(const Tzdeck& d);

// The start of a TOPAZ3D, older TOPAZ3D or TOPAZ3D2 deck: false (no deck)
// when its numbers do not fit width columns; else the deck said, its
// initial temperatures filled and the sliding interfaces' warnings given.
bool tzstart(Tzdeck& d, int width);

// The groups of a deck, each absent where the deck has no such section.
struct Tzframe {
  Cardgroup mats, nodes, bricks, shells;
  Tzslides slides;
  Cardgroup heatgen, inittemps, tempbc, flux, conv, rad, encl, emis, bulknodes;
  hxint bulksegments = 0;
  Tzcurves curves;
};
Tzframe tzframe(const Tzdeck& d);

// Control cards 3 to 5 of the TOPAZ3D deck with their comment blocks: the
// analysis type, the time steps and the problem type.
void tzstepcards(Cardgroup& g, const Dynaopt& o);
// The sections after the node cards in the TOPAZ3D deck's order, with its
// banners, its enclosure card and (the TOPAZ3D2 deck's) its initial
// temperatures.
void tzsectioncards(Cardgroup& deck, const Tzdeck& d, Tzframe& f);
// The TOPAZ3D deck's groups after its control cards: the materials and
// the node cards under their banners, then tzsectioncards.
void tzputsections(Cardgroup& deck, const Tzdeck& d, Tzframe& f);

}  // namespace hx
