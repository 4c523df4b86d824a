// The kernel of the dual templates: the corners of a factor's boundary
// ring by their turning angles, the template chosen by their number (four,
// six, eight or ten sides), the ring cut into sides of computed lengths and
// every node's partner across the template written; and the pairing of a
// run of the ring with a run walked the other way.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

struct Ringnode {
  hxint index = 0;
  hxint partner = -1;
  double t1 = 0.0, t2 = 0.0, t3 = 0.0;  // turning angles about the across, normal and along axes
  double cs = 0.0, sn = 0.0;            // of the node's ring position
  Vec3 p{};
  Vec3 across{}, normal{}, along{};
};

struct Ringlayout {
  std::vector<hxint> corners;  // ring indices, in the order found
  std::vector<double> angles;  // their turning angles t1
  hxint sharpest = 0;          // the corner of the smallest t1 (0: none)
  double sharpangle = 180.0;
  hxint q = 0;  // sides of the chosen template: 4, 6, 8 or 10; 0 none fits
  std::vector<hxint> starts, lengths;
  hxint ncorners() const { return static_cast<hxint>(corners.size()); }
};

// The layout of the ring (corners at a turning angle of at least
// threshold degrees); past 12 corners no template, with a message.
Ringlayout ringtemplate(std::vector<Ringnode>& ring, double threshold);
// Ring node a paired with c, a + 1 with c - 1 ... until a has passed b
// (indices modulo the ring's length); later pairings win.
void pairring(std::vector<Ringnode>& ring, hxint a, hxint b, hxint c);

}  // namespace hx
