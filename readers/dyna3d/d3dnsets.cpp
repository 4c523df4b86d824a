// The node-set services of the DYNA3D sections: the names of the sliding
// boundary planes' node sets, a node-set name no set bears, the distance that parts a node set from the
// deck's other nodes about an axis or a plane, and the constraints written
// for every member of a set. See d3dread.h.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "part/meshcounts.h"
#include "partphase/sets/namedsets.h"
#include "readers/dyna3d/d3dread.h"

namespace hx {

std::string d3dplaneset(hxint p) {
  char name[16];
  std::snprintf(name, sizeof name, " sypl%03d", static_cast<int>(p % 1000));
  return std::string(name).substr(0, 8);
}

std::string uniqnsetname(std::string_view prefix, hxint& counter) {
  for (;;) {
    ++counter;
    char digits[24];
    std::snprintf(digits, sizeof digits, "%04lld", static_cast<long long>(counter % 10000));
    std::string name = std::string(prefix.substr(0, 4)) + digits;
    name.resize(8, ' ');
    if (setcounts.nnsets < 2 || nsetlookup(name) == 0) return name;
  }
}

double nsetgap(const D3read& r, hxint s, const double d[3], bool axis) {
  const double len2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
  if (!(len2 > 0.0)) return -1.0;
  const double len = std::sqrt(len2);
  const double u[3] = {d[0] / len, d[1] / len, d[2] / len};
  const auto n = static_cast<hxint>(r.nodelist.size());
  std::vector<double> dist(static_cast<std::size_t>(n));
  for (hxint i = 0; i < n; ++i) {
    const Nodeentry& e = r.nodelist[static_cast<std::size_t>(i)];
    const double p[3] = {e.x, e.y, e.z};
    const double along = p[0] * u[0] + p[1] * u[1] + p[2] * u[2];
    if (!axis) {
      dist[static_cast<std::size_t>(i)] = std::fabs(along);
      continue;
    }
    const double q[3] = {p[0] - along * u[0], p[1] - along * u[1], p[2] - along * u[2]};
    dist[static_cast<std::size_t>(i)] = std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]);
  }
  double big = -3.16e18;
  hxint m = 0, st = 0;
  nsetrewind(s);
  for (;;) {
    nsetnext(s, m, st);
    if (st != 0) break;
    if (m < 1 || m > n) continue;
    double& v = dist[static_cast<std::size_t>(m - 1)];
    if (v >= 0.0) big = std::max(big, v);
    v = -1.0;
  }
  if (big < 0.0) return -1.0;
  big *= 1.00001;
  double small = 3.16e18;
  for (const double v : dist)
    if (v >= 0.0) small = std::min(small, v);
  return small > big ? big : -1.0;
}

void nsetconstrain(const D3read& r, hxint s, hxint q, bool axis) {
  const auto n = static_cast<hxint>(r.nodelist.size());
  hxint m = 0, st = 0;
  nsetrewind(s);
  for (;;) {
    nsetnext(s, m, st);
    if (st != 0) break;
    if (m < 1 || m > n) continue;
    const hxint rec[10] = {r.nnode0 + m, q, axis ? 1 : 0, axis ? 1 : 0, axis ? 0 : 1, 1, 26, 1, 0, 0};
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond);
    meshadd(&Meshcounts::nlocalbc);
  }
}

}  // namespace hx
