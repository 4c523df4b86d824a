// The 1D property cards of the NASTRAN bulk data: one card for every pair
// of a NASTRAN beam section and a material that the beams use (PBEAM,
// PBEAM3, PBCOMP, PBEND, PBAR, PROD or PTUBE by the section's type), and
// the section-material lists by which the element cards find their
// property numbers.
#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "core/mergedmesh.h"
#include "core/types.h"
#include "output/nastran/nascard.h"
#include "output/nastran/nasdeck.h"
#include "output/realint.h"

namespace hx {

// The section types of the NASTRAN kinds (word 57 of a section).
namespace nastype {
inline constexpr hxint beam = 11, offsetrods = 12, curved = 13, pipe = 14, bar = 15, rod = 16, tube = 17, beam3 = 32;
}  // namespace nastype

// The section-material lists: secs the NASTRAN sections in rising order;
// heads[0] = 1 and heads[j] one past the last position of section j's
// materials in mats (from 1), each section's materials in the order the
// beam file first names them; the pair at position m has the property
// number base + m.
struct Nas1dlists {
  std::vector<hxint> secs;
  std::vector<hxint> heads{1};
  std::vector<hxint> mats{0};
  hxint base = 0;
  hxint count() const { return static_cast<hxint>(secs.size()); }
  // The highest property number of the lists.
  hxint top() const { return base + static_cast<hxint>(mats.size()) - 1; }
  // The property number of the beams of section sect and material mat; -1
  // when no card was made for the pair.
  hxint pid(hxint sect, hxint mat) const;
};

// The type of section s: word 57 as a whole number, 0 when it has none.
hxint nassecttype(const Mergedmesh& mesh, hxint s);
// Whether a type is one of the NASTRAN kinds.
bool nastkind(hxint t);

// Builds heads and mats for the sections in l.secs from the beam records:
// the 2-node beams when the mesh has any (both nodes given, material 0 or
// more), else the 3-node beams (all nodes and the material above 0).
void nastbeammats(const Mergedmesh& mesh, Nas1dlists& l);

// The lists of the NASTRAN sections the beams use, their property numbers
// counted on from base (nastbeammats).
Nas1dlists nas1dlists(const Mergedmesh& mesh, hxint base);
// Writes the property cards of the lists through the card assembler;
// d.props, the last property number used, starts at the lists' base and is
// raised by one a card.
void nastprop1d(Nasdeck& d, const Nas1dlists& l);
// The materials of 1D property cards that name no material card of the
// deck, counted and named in one warning of the deck's code (1D property
// cards of both NASTRAN decks).
struct Nasnomat {
  hxint count = 0;
  std::vector<std::pair<hxint, hxint>> mats;
  void add(hxint mid) {
    ++count;
    mats.push_back({mid, mid});
  }
  void warn(std::string_view code) const;
};

// The station cards of section s with PID and MID in fields 2 and 3 of f
// (the writers behind nastprop1d for its beams of stations); a missing end
// station is warned of by the section's number, as "bsd" gave it.
void pbeamcard(const Mergedmesh& mesh, hxint s, Nascard& c, Nasfields& f);
void pbeam3card(const Mergedmesh& mesh, hxint s, Nascard& c, Nasfields& f);

// A real into a field through realfmt8b (the unset real as blanks), kept to
// every figure the field holds (nasreal), a loss noted for card.
void nasrealfield(std::array<char, 8>& f, double v, std::string_view card);
// A real word read as a whole number into a field: blank when unset; blank
// and counted as a bad value when it has no integer or does not fit.
void naswholefield(std::array<char, 8>& f, double v, Badvalues& bad);

}  // namespace hx
