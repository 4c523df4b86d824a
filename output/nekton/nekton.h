// The NEKTON 2.85 decks (output codes 33 "nekton3d" and 34 "nekton2d") on
// the deck of unit 13: the parameters and switches of "nekopts", the box of
// the parts, the elements (the 8-node bricks turned outward, or the 4-node
// shells), an empty curved-side section, the fluid boundary conditions
// (nekbc) and the fixed tail of empty sections; and the pieces of them that
// the NEK5000 deck (nek5000) writes as well.
#pragma once

#include <string_view>
#include <vector>

#include "analysis/options/nekopts.h"
#include "core/deck.h"
#include "core/mergedmesh.h"

namespace hx {

void wrtnek3d(const Mergedmesh& mesh, Deck& deck);
void wrtnek2d(const Mergedmesh& mesh, Deck& deck);

// What the NEKTON and NEK5000 decks share.

// A list-directed record: one blank, then the text.
void nekput(Deck& deck, std::string_view text);
// A value in the fields of 14 columns of the decks (G14.6; scaled: after
// 1P), or 1P,E14.6 where the value has more figures than six.
char* nekg(char* p, double v, bool scaled = false);
// A count in w columns followed by a text.
void nekcount(Deck& deck, hxint v, int w, std::string_view text);
// The line of NEL, NDIM and NELV.
void nekcounts(Deck& deck, hxint nel, hxint ndim);
// A parameter line: the value of the slot (0 without one), five blanks,
// the name.
struct Nekparam {
  const char* name;
  double Nekpar::*slot;
};
void nekparam(Deck& deck, const Nekpar& par, const Nekparam& q);
// A switch line: one blank, T or F, the text.
void nekswitch(Deck& deck, hxint flag, std::string_view text);
// The rows of the IFNAV and IFADVC and of the IFTMSH switches.
void nekrows(Deck& deck, const Nekpar& par);

// The box of the parts' nodes (+3.16e18 and -3.16e18 with no part) and the
// line of XFAC, YFAC, XZERO and YZERO made from its x and y extents.
struct Nekbox {
  double lo[3] = {3.16e18, 3.16e18, 3.16e18};
  double hi[3] = {-3.16e18, -3.16e18, -3.16e18};
};
Nekbox nekbox(const Mergedmesh& mesh);
void nekxfac(Deck& deck, const Nekbox& box);

// The levels of the elements: the distinct heights z of the corners, two
// heights within the tolerance (a hundredth of the box's height) taken as
// one, the first met standing for both. Heights are at least the tolerance
// apart, so that the box holds about a hundred levels at most.
class Neklevels {
 public:
  explicit Neklevels(double tol) : tol_(tol) {}
  void add(double z);
  // The level (from 1) of the first height within the tolerance of z;
  // previous where there is none.
  hxint level(double z, hxint previous) const;
  hxint count() const { return static_cast<hxint>(z_.size()); }

 private:
  double tol_;
  std::vector<double> z_;  // ascending
};

// The sections after the fluid boundary conditions, from " ***** NO
// THERMAL BOUNDARY CONDITIONS *****" to the object specification; functions:
// the NEKTON decks' closing section of curved-side functions.
void nektail(Deck& deck, const Nekpar& par, bool functions);

}  // namespace hx
