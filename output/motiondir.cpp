// The direction of a prescribed motion: see motiondir.h.
#include "output/motiondir.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/codetable.h"
#include "core/reckinds.h"
#include "core/settings.h"
#include "input/message.h"

namespace hx {

bool motionunit(const double d[3], double u[3]) {
  u[0] = u[1] = u[2] = 0.0;
  if (!std::isfinite(d[0]) || !std::isfinite(d[1]) || !std::isfinite(d[2])) return false;
  const double m = std::max({std::fabs(d[0]), std::fabs(d[1]), std::fabs(d[2])});
  if (m == 0.0) return false;
  // The scaled components lie in [-1, 1], the largest of them 1 exactly:
  // their length lies in [1, 3^0.5], and no square loses a figure. In the
  // wider reals, so that each component is the nearest double of its
  // exact value (0.6 and 0.8 of (3, 4, 0)).
  const long double s[3] = {static_cast<long double>(d[0]) / m, static_cast<long double>(d[1]) / m,
                            static_cast<long double>(d[2]) / m};
  const long double n = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
  for (int a = 0; a < 3; ++a) u[a] = static_cast<double>(s[a] / n);
  return true;
}

bool Motionsleft::add(hxint kind) {
  hxint* n = kind == 1 ? &displacements : kind == 2 ? &velocities : kind == 20 ? &accelerations : nullptr;
  if (n == nullptr) return false;
  ++*n;
  return true;
}

void Motionsleft::warn() const {
  const Codedesc* code = codedesc(parmget(parm::outcode));
  const std::string deck(code != nullptr ? code->title : "output");
  const std::pair<hxint, Rec> kinds[] = {
      {displacements, Rec::displacements}, {velocities, Rec::pvelocities}, {accelerations, Rec::accelerations}};
  for (const auto& [n, r] : kinds)
    if (n > 0)
      putwarnlong(" warning - " + std::to_string(n) + ' ' + std::string(recname(r, n != 1)) + " of no direction " +
                  (n != 1 ? "are" : "is") + " left out: the " + deck + " deck takes a motion along a direction only");
}

}  // namespace hx
