// The analysis features as the draw pictures read them: the symmetry
// planes, the sliding interfaces with their slave and master nodes, the
// joints, and the counters of the point items. The feature commands fill it
// through the setters when they define features; the springs, point
// masses, detonation points and spot welds are read from their work arrays.
#pragma once

#include <array>
#include <vector>

#include "core/types.h"

namespace hx {

struct Featview {
  struct Plane {
    char type[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
    double p0[3] = {0.0, 0.0, 0.0};
    double normal[3] = {0.0, 0.0, 0.0};
    double tol = 0.0;
  };
  struct Slide {
    bool defined = false;
    hxint type = 0;                      // the interface's type code (0: not defined)
    std::vector<hxint> slaves, masters;  // generated node numbers
  };
  std::vector<Plane> planes;                // plane n at n - 1
  std::vector<Slide> slides;                // interface n at n - 1
  std::vector<std::array<hxint, 20>> joints;  // joint n at n - 1: word 1 the type, 2-17 nodes, 20 a count
  hxint detonations = 0, tracers = 0;       // entries of work array 35
  hxint alecount = 0;                       // ALE smoothing constraints
};
namespace graphics {
inline Featview featview;  // the mutable instance: graphics/ only
}
inline const Featview& featview = graphics::featview;
void setfeatview(const Featview& f);
// Joint n (1..300) as the joint table holds it, the list grown to hold it.
void setfeatjoint(hxint n, const std::array<hxint, 20>& rec);
// The per-run reset (registered at start-up by graphics/hooks).
inline void featviewreset() { graphics::featview = Featview{}; }

}  // namespace hx
