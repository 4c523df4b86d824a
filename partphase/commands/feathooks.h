// What the part-phase parsers ask of the analysis features and the named
// sets, whose tables the analysis definitions keep above them
// (analysis/hooks registers the answers at start-up): the load curves, the
// local coordinate systems, the sliding interfaces, the boundary planes, the stone walls,
// the spring-and-damper definitions, the joints, the volume definitions,
// the beam sections,
// and the node, face and element sets found by name (created empty when
// missing).
#pragma once

#include <string_view>

#include "core/hookcheck.h"
#include "core/realarr.h"
#include "core/types.h"

namespace hx {

struct Feathooks {
  hxint (*lccount)() = nullptr;            // the run's count of load curves
  bool (*lcdefined)(hxint n) = nullptr;    // load curve n has points
  hxint (*lsyscount)() = nullptr;          // local coordinate systems ("lsys")
  hxint (*sidhighest)() = nullptr;         // the highest sliding interface referenced
  // The highest referenced raised to n, with the definitions' room (95 words
  // an interface in their work array) made exactly that long.
  void (*sidraise)(hxint n) = nullptr;
  double (*sidfirst)(hxint n) = nullptr;   // word 1 of interface n's definition (0.0 none)
  bool (*syfplane)(hxint n) = nullptr;     // plane n is a symmetry plane with failure
  bool (*stonewall)(hxint n) = nullptr;    // plane n is a stone wall
  hxint (*spdpcount)() = nullptr;          // spring-and-damper definitions counted
  void (*spdpraise)(hxint n) = nullptr;    // ... raised to n, their room grown with it
  bool (*spdpdefined)(hxint n) = nullptr;  // definition n is given
  bool (*jointdefined)(hxint n) = nullptr;  // joint definition n (1..300) is given
  void (*jointnodeput)(hxint n, hxint m, hxint node) = nullptr;  // node slot m of joint n
  hxint (*vdcount)() = nullptr;            // volume definitions ("vd")
  // Whether the point (x, y, z) lies in the volume of revolution of the m
  // (radial, axial) points pts about the unit axis a through q: 1 inside, 0
  // outside.
  int (*vdrevolve)(double x, double y, double z, const double q[3], const double a[3], Realarr pts,
                   hxint m) = nullptr;
  hxint (*bsdcount)() = nullptr;           // beam section definitions ("bsd")
  void (*nsetfind)(std::string_view name, hxint& n, hxint& status) = nullptr;
  void (*fsetfind)(std::string_view name, hxint& n) = nullptr;
  void (*esetfind)(std::string_view name, hxint& n) = nullptr;
};
extern const Feathooks& feathooks;
void setfeathooks(const Feathooks& h);
void feathooksmissing(Hooknames& missing);

}  // namespace hx
