// The label occupancy map and the degenerate faces: see labelmap.h.
#include "graphics/wireframe/labelmap.h"

#include <algorithm>
#include <cmath>

#include "core/workspace.h"
#include "graphics/devices/zbufseg.h"

namespace hx {

namespace {

// Turns window positions into grid cells, tests a label's rectangle bit by bit and marks it only
// when all of it is free, so the label placed first wins. The grid sits in the stored picture
// data, which is grown before it is cleared. Separate helpers reorder faces with a collapsed edge.
std::uint64_t bit(hxint f) { return std::uint64_t{1} << (63 - f % 64); }

hxint distinct(const hxint* v, int n) {
  hxint count = 0;
  for (int i = 0; i < n; ++i) {
    bool seen = false;
    for (int j = 0; j < i; ++j) seen = seen || v[j] == v[i];
    if (!seen) ++count;
  }
  return count;
}

}  // namespace

// Both coordinates must already be 0..511: x = 512, y = 0 would read the bit of cell (0, 1).
bool labelcell(const std::int64_t* map, hxint x, hxint y) {
  const hxint f = x + labelmapcells * y;
  return (static_cast<std::uint64_t>(map[f / 64]) & bit(f)) != 0;
}

void labelmark(std::int64_t* map, hxint x1, hxint y1, hxint x2, hxint y2) {
  const hxint xa = std::max<hxint>(std::min(x1, x2), 0), xb = std::min<hxint>(std::max(x1, x2), 511);
  const hxint ya = std::max<hxint>(std::min(y1, y2), 0), yb = std::min<hxint>(std::max(y1, y2), 511);
  for (hxint y = ya; y <= yb; ++y)
    for (hxint x = xa; x <= xb; ++x) {
      const hxint f = x + labelmapcells * y;
      map[f / 64] = static_cast<std::int64_t>(static_cast<std::uint64_t>(map[f / 64]) | bit(f));
    }
}

hxint labelclash(hxint c, hxint r, std::int64_t* map, double w, hxint h, hxint n) {
  const double nw = static_cast<double>(n) * w;
  if (c < 0 || r > 511 || r - h < 3 || c + static_cast<hxint>(nw) > 509) return 1;
  const hxint r0 = std::max<hxint>(r - h - 2, 0), r1 = r - 1;
  // With c = 100, r = 50, w = 7.5, h = 10 and n = 5, nw is 37.5 and the rectangle is columns 101
  // to 139, rows 38 to 49.
  const hxint c0 = c + 1, c1 = std::min<hxint>(c + 1 + static_cast<hxint>(1.0 + nw), 511);
  for (hxint y = r0; y <= r1; ++y)
    for (hxint x = c0; x <= c1; ++x)
      if (labelcell(map, x, y)) return 1;
  labelmark(map, c0, r0, c1, r1);
  return 0;
}

// x = 0.5 gives column 256; x = 1.0 gives 512, off the map, which labelclash refuses.
hxint labelcol(double x) { return static_cast<hxint>(std::floor(512.0 * x + 1.0)) - 1; }
hxint labelrowup(double y) { return static_cast<hxint>(std::floor(512.0 * y + 1.0)) - 1; }
hxint labelrowdown(double y) { return static_cast<hxint>(std::floor(512.0 * (1.0 - y) + 1.0)) - 1; }

void labelmaproom() {
  if (zbufsize() < 2 * labelmapwords) zbufroom(2 * labelmapwords);
}

std::int64_t* labelmaps() {
  constexpr hxint words = 2 * labelmapwords;
  labelmaproom();
  // labelmaproom reports no failure, so the size is read again before anything is cleared.
  if (zbufsize() < words) return nullptr;
  std::int64_t* m = wordptr(zbufbase());
  for (hxint k = 0; k < words; ++k) m[k] = 0;
  return m;
}

void degenface4(hxint face[4], hxint& degenerate, hxint& collapsed) {
  degenerate = 0;
  collapsed = 0;
  int c = 0;
  for (int k = 1; k <= 4 && c == 0; ++k)
    if (face[k - 1] == face[k % 4]) c = k;
  if (c == 0) return;
  degenerate = -1;
  collapsed = distinct(face, 4) < 3 ? 1 : 0;
  const hxint old[4] = {face[0], face[1], face[2], face[3]};
  // Face 5 5 7 9 has c = 1 and becomes 7 9 5 5; the cyclic shift keeps the winding.
  for (int s = 1; s <= 4; ++s) face[s - 1] = old[(c + s) % 4];
}

void degenface8(hxint face[8], hxint& degenerate, hxint& collapsed) {
  degenerate = 0;
  collapsed = 0;
  int e = -1;  // the position (0, 2, 4, 6) of the collapsed edge's first corner
  for (int k = 0; k < 8 && e < 0; k += 2)
    if (face[k] == face[(k + 2) % 8]) e = k;
  if (e < 0) return;
  degenerate = -1;
  const hxint corners[4] = {face[0], face[2], face[4], face[6]};
  collapsed = distinct(corners, 4) < 3 ? 1 : 0;
  hxint t[6];
  int n = 0;
  for (int k = 0; k < 8; k += 2) {
    if (k == e) continue;
    t[n++] = face[k];
    t[n++] = face[k + 1];
  }
  const hxint m = std::min({t[0], t[2], t[4]});
  const int start = m == t[0] ? 0 : m == t[2] ? 2 : 4;
  // Face 4 11 4 12 2 13 3 14 has e = 0, so t is 4 12 2 13 3 14; starting at corner 2 gives 2 13 3
  // 14 4 12, then 2 2.
  for (int s = 0; s < 6; ++s) face[s] = t[(start + s) % 6];
  face[6] = face[7] = face[0];
}

}  // namespace hx
