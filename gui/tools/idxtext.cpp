// Index text and point coordinates: see idxtext.h.
#include "gui/tools/idxtext.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/nodetable.h"
#include "core/runmode.h"
#include "core/types.h"
#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "graphics/view/projscene.h"
#include "graphics/view/zrange.h"
#include "graphics/wireframe/srfproj.h"
#include "part/bbstore.h"
#include "part/partidx.h"
#include "part/transnode.h"

namespace hx {

namespace {

constexpr std::size_t maxdigits = 18;  // more would overflow the numbers
constexpr std::size_t namechars = 8;   // the stored length of a surface name

bool isletter(char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'); }
bool isdigit(char ch) { return ch >= '0' && ch <= '9'; }

// Up to room fields of digits separated by "." into out; the count, or 0
// when the text is not such a list.
hxint numfields(std::string_view t, hxint* out[], hxint room) {
  hxint count = 0;
  std::size_t from = 0;
  while (true) {
    const std::size_t dot = t.find('.', from);
    const std::string_view f = t.substr(from, dot == std::string_view::npos ? std::string_view::npos : dot - from);
    hxint v = 0;
    if (count == room || !digitfield(f, v)) return 0;
    *out[count++] = v;
    if (dot == std::string_view::npos) return count;
    from = dot + 1;
  }
}

}  // namespace

bool digitfield(std::string_view f, hxint& v) {
  if (f.empty() || f.size() > maxdigits) return false;
  hxint n = 0;
  for (const char ch : f) {
    if (!isdigit(ch)) return false;
    n = 10 * n + (ch - '0');
  }
  v = n;
  return true;
}

hxint surfacenamed(std::string_view name) {
  if (name.empty() || name.size() > namechars) return 0;
  for (hxint s = 1; s <= nsurf; ++s) {
    if (srfentryword(s, srfword::namestate) < 1) continue;
    const std::string stored = srfkeytext(srfkeyof(s));
    if (stored.compare(0, name.size(), name) == 0 && stored.size() >= name.size()) return s;
  }
  return 0;
}

hxint parseidxtext(std::string_view text, hxint& a, hxint& b, hxint& c, hxint& isname) {
  isname = 0;
  if (text.empty()) {
    a = b = c = 0;
    return 1;
  }
  std::size_t stop = 0;
  bool name = false;
  for (; stop < text.size(); ++stop) {
    const char ch = text[stop];
    if (isdigit(ch)) continue;
    if (isletter(ch) || ch == '-' || ch == '_') {
      name = true;
      continue;
    }
    break;
  }
  if (!name) {
    hxint v[3] = {0, 0, 0};
    hxint* out[3] = {&v[0], &v[1], &v[2]};
    const hxint n = numfields(text, out, 3);
    if (n == 0) return 0;
    a = v[0], b = v[1], c = v[2];
    return n;
  }
  isname = 1;
  const bool dotted = stop < text.size() && text[stop] == '.';
  if (stop < text.size() && !dotted) return 0;
  const hxint s = surfacenamed(text.substr(0, stop));
  if (!dotted) {
    if (s == 0) return 0;
    a = s;
    return 1;
  }
  hxint v[2] = {0, 0};
  hxint* out[2] = {&v[0], &v[1]};
  const hxint n = numfields(text.substr(stop + 1), out, 2);
  if (n == 0) return 0;
  a = s, b = v[0], c = v[1];
  return n + 1;
}

namespace {

bool fullnode(hxint i, hxint j, hxint k, double xyz[3]) {
  if (runmode.partphasecode != 5 && runmode.partphasecode != 12) return false;
  hxint dim[3];
  for (int d = 0; d < 3; ++d) {
    const hxint n = idxtab.nred[d];
    if (n < 1 || n > maxpartitions) return false;
    dim[d] = std::abs(idxtab.red[d][n - 1]);
  }
  if (i < 1 || i > dim[0] || j < 1 || j > dim[1] || k < 1 || k > dim[2]) return false;
  const hxint w = i + dim[0] * (j - 1) + dim[0] * dim[1] * (k - 1);
  if (w > walen(wa::nodenum) || w > walen(wa::xcoord) || w > walen(wa::ycoord) || w > walen(wa::zcoord))
    return false;
  if (waint(wa::nodenum, w) < -99) return false;  // a deleted node
  xyz[0] = wareal(wa::xcoord, w);
  xyz[1] = wareal(wa::ycoord, w);
  xyz[2] = wareal(wa::zcoord, w);
  return true;
}

// Node q of part p: one of the nodes of the part's outline chains (the
// parts already built, in part order), the part shown; its coordinates from
// the merged node table.
bool partnode(hxint p, hxint q, double xyz[3]) {
  const hxint rows = parmget(parm::nodesize);
  if (p < 1 || !partshown(p) || q < 1 || q > rows || walen(wa::wirecoord) < 1) return false;
  // The chains are walked within the array's words only.
  const hxint words = walen(wa::wirecoord);
  const std::int64_t* list = wordptr(wabase(wa::wirecoord));
  hxint at = 0, part = 1;
  bool found = false;
  while (at < words && list[at] != 0 && !found) {
    ++at;
    while (at < words && list[at] != 0) {
      const hxint len = list[at++];
      if (len < 0 || len > words - at) return false;
      if (part == p)
        for (hxint k = 0; k < len && !found; ++k) found = list[at + k] == q;
      at += len;
    }
    ++at;
    if (part++ == p) break;
  }
  hxint merged = 0;
  return found && mergedrow(q, merged, xyz);
}

// Point (j, k) of surface s's mesh: of a faceted surface corner k (1 to 4,
// 0 the fourth) of facet j (0 the last); of the others the grid point, j
// running fastest, 0 the last row or column (a masked grid's points after
// its grid are not reached so).
bool surfpoint(hxint s, hxint j, hxint k, double xyz[3]) {
  if (s < 1 || s > nsurf) return false;
  const hxint t = srftype(s);
  if (t < 1 || t == stype::composite) return false;
  Srfdata d;
  hxint first = 0, count = 0, point = 0;
  if (t == 24 || t == 61) {
    hxint nq = 0;
    if (!srffacets(s, d, nq, count, first)) return false;
    const hxint f = j == 0 ? nq : j, c = k == 0 ? 4 : k;
    if (f < 1 || f > nq || c < 1 || c > 4) return false;
    point = d.w(40 + 4 * (f - 1) + c);
  } else {
    d = srfdata(s);
    const hxint m = d.i(1), n = d.i(2);
    if (d.p < 0 || m < 1 || n < 1) return false;
    count = m * n;
    if (t == 15 || t == 27 || t == 28 || t == 62) count += std::max<hxint>(d.i(21), 0);
    first = d.p + 41;
    const hxint jj = j == 0 ? m : j, kk = k == 0 ? n : k;
    if (jj < 1 || jj > m || kk < 1 || kk > n) return false;
    point = jj + m * (kk - 1);
  }
  if (point < 1 || point > count || first < 1 || first + 3 * count - 1 > walen(wa::surfaces)) return false;
  const double* x = srfreals(first);
  for (int a = 0; a < 3; ++a) xyz[a] = x[a * count + point - 1];
  return true;
}

// Node q among the points of block-boundary interface p of the point-list
// kind: its row of the interface's x, y, z and node-number blocks.
bool bbpoint(hxint p, hxint q, double xyz[3]) {
  if (p < 1 || p > bbstorage.highest || bbrec::words * p > walen(wa::bbifint)) return false;
  if (bbrecword(p, bbrec::form) % 10 != 1) return false;
  const hxint a = bbrecword(p, bbrec::m), b = bbrecword(p, bbrec::n), h = bbrecword(p, bbrec::offset);
  if (a < 1 || b < 1 || h < 0 || h + 4 * a * b > walen(wa::surfaces)) return false;
  const hxint n = a * b;
  for (hxint r = 1; r <= n; ++r) {
    if (waint(wa::surfaces, h + 3 * n + r) != q) continue;
    for (int c = 0; c < 3; ++c) xyz[c] = wareal(wa::surfaces, h + c * n + r);
    return true;
  }
  return false;
}

}  // namespace

hxint nodecoords(hxint a, hxint b, hxint c, hxint kind, double& x, double& y, double& z) {
  double xyz[3] = {0.0, 0.0, 0.0};
  bool found = false;
  switch (kind) {
    case ptkind::reduced: {
      found = true;
      for (int d = 0; d < 3 && found; ++d) {
        hxint status = 0;
        xyz[d] = partnodexyz(d + 1, a, b, c, status);
        found = status == 0;
      }
      break;
    }
    case ptkind::full: found = fullnode(a, b, c, xyz); break;
    case ptkind::merged: {
      hxint merged = 0;
      found = mergedrow(a, merged, xyz);
      break;
    }
    case ptkind::curve: {
      if (!crv3ddefined(a)) break;
      const hxint n = crv3dnpts(a);
      const hxint j = b == 0 ? n : b;
      if (j < 1 || j > n) break;
      const Vec3 p = crv3dpoint(a, j);
      xyz[0] = p.x, xyz[1] = p.y, xyz[2] = p.z;
      found = true;
      break;
    }
    case ptkind::partnode: found = partnode(a, b, xyz); break;
    case ptkind::surface: found = surfpoint(a, b, c, xyz); break;
    case ptkind::interface: found = bbpoint(a, b, xyz); break;
    default: break;  // kind 7 names no point
  }
  if (!found) return 0;
  x = xyz[0], y = xyz[1], z = xyz[2];
  return -1;
}

}  // namespace hx
