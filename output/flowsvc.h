// What the flow writers share: the coordinates of a merged number (its
// first node's), the corners of an 8-node brick as merged numbers turned so
// that its faces are listed outward, and the faces of a brick in the
// numbering of the face records, the clock's date and time as text.
#pragma once

#include <array>
#include <string>

#include "core/brickshape.h"
#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

struct Firstxyz final : Nodexyz {
  explicit Firstxyz(const Mergednodes& n) : nodes(n) {}
  void at(hxint m, double p[3]) const override {
    const hxint i = nodes.first(m);
    for (int a = 0; a < 3; ++a) p[a] = i > 0 ? nodes.coord(i, a) : 0.0;
  }
  const Mergednodes& nodes;
};

// The six faces of an 8-node brick by its corners (from 0), each listed so
// that its right-hand normal points out of a brick of positive volume:
// the upper i, lower i, upper j, lower j, upper k and lower k faces.
inline constexpr std::array<std::array<int, 4>, 6> brickfacesout = {{
    {1, 2, 6, 5}, {3, 0, 4, 7}, {2, 3, 7, 6}, {0, 1, 5, 4}, {4, 5, 6, 7}, {3, 2, 1, 0}}};

// The corners of brick record r as merged numbers (nd), with its two
// layers exchanged where the brick is inverted: then the faces of
// brickfacesout point out of it. The measure of the gathering where it
// holds, else the centre Jacobian; a brick of repeated corners by the
// volume its faces enclose. True when the layers were exchanged.
bool outwardcorners(const Mergedmesh& mesh, hxint r, const Brick8& b, const Nodexyz& xyz, hxint nd[8]);

// The date and time of the clock in the 24 characters "Www Mmm dd hh:mm:ss
// yyyy"; empty when the clock gives none.
std::string clocktext();
// The maker block of the flow files' comments, each line opening with c
// (its telephone and address lines are left empty).
void makerblock(Deck& deck, char c);
// The program's version and date texts in 8 characters each, blank-padded.
std::string versiontext();
std::string versiondate();

}  // namespace hx
