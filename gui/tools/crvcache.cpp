// The point-list tool's retrieval cache: see crvcache.h.
#include "gui/tools/crvcache.h"

#include <algorithm>
#include <map>

namespace hx {

namespace {
// Holds saved curves by number for the whole run; saving trims an entry to a consistent state,
// which the point lookup then relies on.
std::map<hxint, Crvcached> cache;
}  // namespace

void crvcachesave(hxint curve, const Crvcached& c) {
  Crvcached& e = cache[curve];
  e = c;
  // The count is cut to the whole points present: 5 with 12 coordinates becomes 4, so
  // crvcachepoint can index by count alone.
  e.count = std::max<hxint>(0, std::min<hxint>(c.count, static_cast<hxint>(c.points.size() / 3)));
  e.points.resize(static_cast<std::size_t>(3 * e.count));
  for (int i = 0; i < 3; ++i) {
    if (e.flag1 != 1) e.d1[i] = 0.0;
    if (e.flagn != 1) e.dn[i] = 0.0;
  }
}

void crvcacheinfo(hxint curve, Crvcached& c, hxint& status) {
  const auto it = cache.find(curve);
  if (it == cache.end()) {
    status = 1;
    return;
  }
  // The caller gets a copy; for an unknown number c is left as it was.
  c = it->second;
  status = 0;
}

bool crvcachepoint(hxint curve, hxint k, double& x, double& y, double& z) {
  const auto it = cache.find(curve);
  if (it == cache.end() || k < 0 || k >= it->second.count) return false;
  const double* p = &it->second.points[static_cast<std::size_t>(3 * k)];
  x = p[0];
  y = p[1];
  z = p[2];
  return true;
}

void crvcachereset() { cache.clear(); }

}  // namespace hx
