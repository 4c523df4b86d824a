// The grid declaration and the packing of TASCLIB: see tasgrid.h.
#include "output/tasclib/tasgrid.h"

#include <algorithm>
#include <cmath>

#include "output/tasclib/tasstate.h"
#include "output/tasclib/tastext.h"

namespace hx {

namespace {

// The local dimensions of table entry n.
std::array<hxint, 3> dimsof(const Tasdb& db, hxint n) {
  // Each global direction owns five words of w: the local dimension, then the map row c0..c3. The
  // three dimensions therefore sit at words 0, 5 and 10.
  const std::array<hxint, 15>& w = db.subs[static_cast<std::size_t>(n)].w;
  return {w[0], w[5], w[10]};
}

// The subgrids packed: the global dimensions and every entry's map.
bool tasgridpack(Tasdb& db, std::array<hxint, 3>& g) {
  // Runs once the last subgrid is given, so entries 1..n all hold dimensions. Here size and order
  // count from 0 while the subgrid numbers they hold count from 1.
  const hxint n = db.ndef;
  std::vector<hxint> size(static_cast<std::size_t>(n)), order(static_cast<std::size_t>(n));
  for (hxint k = 1; k <= n; ++k) {
    const auto d = dimsof(db, k);
    size[static_cast<std::size_t>(k - 1)] = d[0] * d[1] * d[2];
    order[static_cast<std::size_t>(k - 1)] = k;
  }
  if (n > 1) {
    // Subgrid 1 always comes first; the others by size, largest first.
    std::vector<hxint> x(size.begin() + 1, size.end()), c(order.begin() + 1, order.end());
    // Only the companion is copied back: the sorted sizes have done their work once the numbers of
    // subgrids 2..n stand in placing order.
    tassortdesc(x, c);
    std::copy(c.begin(), c.end(), order.begin() + 1);
  }
  const auto d1 = dimsof(db, 1);
  std::array<hxint, 15>& w1 = db.subs[1].w;
  // Subgrid 1 gets the identity map: c0 is 0 and each global direction follows the local axis of
  // the same number, so its local and global indices agree.
  for (int d = 0; d < 3; ++d)
    for (int c = 1; c <= 4; ++c) w1[static_cast<std::size_t>(5 * d + c)] = c == d + 2 ? 1 : 0;
  std::vector<std::array<hxint, 6>> boxes{{1, 1, 1, d1[0], d1[1], d1[2]}};
  g = d1;
  for (hxint p = 2; p <= n; ++p) {
    const hxint s = order[static_cast<std::size_t>(p - 1)];
    // gm reaches one index past the packed box in each direction, so that a start just outside it
    // is tried too. With 4 x 3 x 2 placed, gm is (5, 4, 3); a 2 x 2 x 2 subgrid then starts at (5,
    // 1, 1), which adds 12 cells against 16 along j and 24 along k, and the global box becomes 6 x
    // 3 x 2.
    std::array<hxint, 3> gm = {g[0] + 1, g[1] + 1, g[2] + 1};
    if (!tasplacebox(dimsof(db, s), boxes, gm)) return false;
    // The box just placed is the last of boxes. TRANEQ rewrites all 15 words of the entry, its
    // dimensions included, from that box.
    if (!TRANEQ(dimsof(db, s), boxes.back(), db.subs[static_cast<std::size_t>(s)].w)) return false;
    g = {gm[0] - 1, gm[1] - 1, gm[2] - 1};
  }
  return true;
}

}  // namespace

// Both vectors must have the same length, as each swap moves the same two positions in both. Equal
// values may still change their relative order when a third value jumps over them: 1, 1, 2, 0
// swaps positions 1 and 3 at gap 2, which puts the first 1 behind the second.
void tassortdesc(std::vector<hxint>& x, std::vector<hxint>& companion) {
  const auto n = static_cast<hxint>(x.size());
  if (n <= 1) return;
  // The whole part of log2(n), with 1e-5 added so that an exact power of two is not rounded down.
  // Halving n that many times ends at gap 1, which the sort needs for its last pass: 8 gives gaps
  // 4, 2, 1 and 5 gives 2, 1.
  const auto passes = static_cast<hxint>(std::log(static_cast<double>(n)) / 0.69314718 + 1e-5);
  hxint gap = n;
  for (hxint pass = 0; pass < passes; ++pass) {
    gap /= 2;
    for (hxint j = 1; j <= n - gap; ++j) {
      hxint g = j;
      // A larger value is carried back in steps of gap until its predecessor is no smaller; the
      // break below stops it before an index under 1 is read.
      while (x[static_cast<std::size_t>(g - 1)] < x[static_cast<std::size_t>(g + gap - 1)]) {
        std::swap(x[static_cast<std::size_t>(g - 1)], x[static_cast<std::size_t>(g + gap - 1)]);
        std::swap(companion[static_cast<std::size_t>(g - 1)], companion[static_cast<std::size_t>(g + gap - 1)]);
        if (g - gap < 1) break;
        g -= gap;
      }
    }
  }
}

// The order of the list matters: tasplacebox keeps the first of several orientations with equal
// cost. Repeated dimensions shorten the list so that no orientation is tried twice.
std::vector<std::array<hxint, 3>> ORIENT(hxint d1, hxint d2, hxint d3) {
  for (const hxint d : {d1, d2, d3})
    if (d < 1 || d > 10000) return {};
  if (d1 == d2 && d2 == d3) return {{d1, d1, d1}};
  if (d1 != d2 && d2 != d3 && d1 != d3) return {{d1, d2, d3}, {d2, d1, d3}, {d2, d3, d1}, {d1, d3, d2}, {d3, d1, d2}, {d3, d2, d1}};
  // Just two dimensions are equal here: e is the repeated one and s the single one. For (4, 7, 4)
  // e is 4 and s is 7, which gives (7, 4, 4), (4, 7, 4) and (4, 4, 7).
  const hxint e = d1 == d2 ? d1 : d3, s = d1 == d2 ? d3 : (d1 == d3 ? d2 : d1);
  return {{s, e, e}, {e, s, e}, {e, e, s}};
}

// Tries each free start with each orientation and keeps the one that adds the least volume to the
// global box. On success it appends the new box and raises gm; on failure both stay as they were.
bool tasplacebox(const std::array<hxint, 3>& dims, std::vector<std::array<hxint, 6>>& boxes, std::array<hxint, 3>& gm) {
  const hxint base = (gm[0] - 1) * (gm[1] - 1) * (gm[2] - 1);
  // Also the upper limit of an accepted cost: a placement that adds 100000000 cells or more is not
  // taken.
  hxint best = 100000000;
  bool found = false;
  std::array<hxint, 3> start{}, orient{};
  const auto orients = ORIENT(dims[0], dims[1], dims[2]);
  auto inside = [&](hxint i, hxint j, hxint k) {
    for (const auto& b : boxes)
      if (i >= b[0] && i <= b[3] && j >= b[1] && j <= b[4] && k >= b[2] && k <= b[5]) return true;
    return false;
  };
  bool done = false;
  // k runs slowest and i fastest, and a later candidate must be strictly cheaper, so among equal
  // costs the start with the lowest k, then j, then i wins.
  for (hxint k = 1; k <= gm[2] && !done; ++k)
    for (hxint j = 1; j <= gm[1] && !done; ++j)
      for (hxint i = 1; i <= gm[0] && !done; ++i) {
        if (inside(i, j, k)) continue;
        for (const auto& a : orients) {
          const hxint f[3] = {i + a[0] - 1, j + a[1] - 1, k + a[2] - 1};
          // A start on the outer layer of gm lies beyond every placed box in that direction, and
          // the new box extends only upwards from it, so the overlap test is needed only for
          // starts within all three limits.
          if (i != gm[0] && j != gm[1] && k != gm[2]) {
            bool hit = false;
            for (const auto& b : boxes)
              hit = hit || (b[0] <= f[0] && i <= b[3] && b[1] <= f[1] && j <= b[4] && b[2] <= f[2] && k <= b[5]);
            if (hit) continue;
          }
          const hxint cost = std::max<hxint>(
              0, std::max(f[0], gm[0] - 1) * std::max(f[1], gm[1] - 1) * std::max(f[2], gm[2] - 1) - base);
          if (cost < best) {
            best = cost;
            start = {i, j, k};
            orient = a;
            found = true;
          }
          // A box that fits into a gap costs nothing and cannot be bettered, so the search ends.
          // In a 6 x 3 x 2 box made of 4 x 3 x 2 and 2 x 2 x 2, a 2 x 1 x 2 subgrid goes to (5, 3,
          // 1) at cost 0.
          if (cost == 0) {
            done = true;
            break;
          }
        }
      }
  if (!found) return false;
  const std::array<hxint, 6> b = {start[0], start[1], start[2], start[0] + orient[0] - 1, start[1] + orient[1] - 1,
                                  start[2] + orient[2] - 1};
  boxes.push_back(b);
  for (int d = 0; d < 3; ++d) gm[static_cast<std::size_t>(d)] = std::max(gm[static_cast<std::size_t>(d)], b[static_cast<std::size_t>(d + 3)] + 1);
  return true;
}

// Matches the dimensions with the extents of the box to find which local axis runs along each
// global direction, builds the rows, then checks them. The words are assigned only after the
// check, so a failure leaves them unchanged.
bool TRANEQ(const std::array<hxint, 3>& d, const std::array<hxint, 6>& box, std::array<hxint, 15>& words) {
  const hxint lo[3] = {box[0], box[1], box[2]}, hi[3] = {box[3], box[4], box[5]};
  const hxint e[3] = {hi[0] - lo[0] + 1, hi[1] - lo[1] + 1, hi[2] - lo[2] + 1};
  // For each global direction its local axis (0 i, 1 j, 2 k) and whether
  // it runs backwards; an odd permutation reverses all three.
  int axis[3];
  // Reversing all three directions along with an odd permutation keeps the handedness of the local
  // axes; an even permutation keeps it without reversal.
  bool back = false;
  if (d[0] == e[0]) {
    back = d[1] != e[1];
    axis[0] = 0, axis[1] = back ? 2 : 1, axis[2] = back ? 1 : 2;
  } else if (d[0] == e[1]) {
    back = d[1] != e[2];
    axis[0] = back ? 1 : 2, axis[1] = back ? 0 : 0, axis[2] = back ? 2 : 1;
  } else if (d[0] == e[2]) {
    back = d[1] != e[0];
    axis[0] = back ? 2 : 1, axis[1] = back ? 1 : 2, axis[2] = back ? 0 : 0;
  } else {
    return false;
  }
  std::array<hxint, 15> w{};
  w[0] = d[0];
  w[5] = d[1];
  w[10] = d[2];
  for (int g = 0; g < 3; ++g) {
    hxint* row = &w[static_cast<std::size_t>(5 * g + 1)];
    // Forward, local 1 lands on lo; backward, local 1 lands on hi and the last index on lo. Local
    // 4 x 3 x 2 in the box (5, 1, 1) to (7, 4, 2) is an odd permutation, so global i = 8 - j: j =
    // 1 gives 7 and j = 3 gives 5.
    row[0] = back ? hi[g] + 1 : lo[g] - 1;
    row[1 + axis[g]] = back ? -1 : 1;
  }
  // The images of the local corners (1, 1, 1) and (D1, D2, D3) must span
  // the box exactly.
  for (int g = 0; g < 3; ++g) {
    const hxint* row = &w[static_cast<std::size_t>(5 * g + 1)];
    const hxint a = row[0] + row[1] + row[2] + row[3];
    const hxint b = row[0] + row[1] * d[0] + row[2] * d[1] + row[3] * d[2];
    if (std::min(a, b) != lo[g] || std::max(a, b) != hi[g]) return false;
  }
  words = w;
  return true;
}

// Must come before the first TWGDIM, which otherwise declares a single grid by setting nblk to 0.
// Each refusal leaves the declaration as it was.
hxint TWNGBL(Tasdb& db, hxint nblk) {
  hxint code = 0;
  if (!tasstate(db, "INIT")) {
    code = 30301;
  } else if (db.nblk == 0) {
    code = 30302;
    taspending(db, {"Grid dimensions already initialized."});
  } else if (db.nblk > 0) {
    code = 30303;
    taspending(db, {"Number of subgrid blocks already initialized."});
  } else if (nblk <= 0) {
    code = 30304;
    taspending(db, {"Invalid number of subgrid blocks, must be positive.", "Number given was " + tasitoa(nblk)});
  } else if (nblk > tasregmax) {
    code = 30304;
    taspending(db, {"Invalid number of subgrid blocks, number given was " + tasitoa(nblk),
                    "Maximum number permitted is " + tasitoa(tasregmax)});
  } else {
    // Clearing the entries matters because twgdim takes a first dimension above 0 as the sign that
    // a subgrid was already given.
    db.ndef = 0;
    db.nblk = nblk;
    for (hxint n = 1; n <= nblk; ++n) db.subs[static_cast<std::size_t>(n)] = Tassub{};
  }
  TGPERR(db, code);
  return code;
}

namespace {

// Does the work of TWGDIM and returns at the first failure. The checks come before the entry is
// written, so a call refused by them can be repeated with corrected values.
hxint twgdim(Tasdb& db, hxint id, hxint jd, hxint kd, std::string_view given, hxint nsub) {
  if (!tasstate(db, "INIT")) return 30101;
  // Without a TWNGBL call the first TWGDIM declares a single grid, held in table entry 1.
  if (db.nblk == -1) {
    db.nblk = 0;
    db.ndef = 0;
    db.subs[1] = Tassub{};
  }
  hxint n = nsub;
  std::string name;
  if ((nsub == 0 || nsub == 1) && db.nblk <= 1) {
    n = 1;
  } else if (nsub == 1) {
    // With several blocks the first is named MAIN, whatever name the caller gave.
    name = "MAIN";
  } else if (nsub < 2 || nsub > db.nblk) {
    taspending(db, {"Invalid subgrid block index: " + tasitoa(nsub) + ".", "Must lie between 0 and " + tasitoa(db.nblk)});
    return 30104;
  } else {
    // The name is cut to 40 characters and put in upper case, so names that differ only in case
    // clash below. A blank name for block 5 becomes GRID5.
    name = trimtext(given.substr(0, std::min<std::size_t>(given.size(), 40)));
    name = name.find_first_not_of(' ') == std::string::npos ? "GRID" + tasitoa(nsub) : upcased(name);
  }
  Tassub& s = db.subs[static_cast<std::size_t>(n)];
  if (s.w[0] > 0) {
    taspending(db, {db.nblk > 1 ? "Grid dimensions already initialized for subgrid block #" + tasitoa(n) + "."
                                : std::string("Grid dimensions already initialized."),
                    "Call TGCLOS before calling TWGDIM again."});
    return 30102;
  }
  // A name that another subgrid of the grid has: two entries of the
  // registry may not share it.
  if (!name.empty())
    for (hxint k = 1; k <= std::max<hxint>(db.nblk, 1); ++k)
      if (k != n && db.subs[static_cast<std::size_t>(k)].w[0] > 0 && db.subs[static_cast<std::size_t>(k)].name == name) {
        taspending(db, {"Subgrid block name already exists: \"" + name + "\".", "Call TGCLOS before calling TWGDIM again."});
        return 30105;
      }
  // Only a grid of one block may be a single node deep in k.
  if (id < 2 || jd < 2 || kd < 1 || (db.nblk > 1 && kd < 2)) {
    taspending(db, {db.nblk > 1 && nsub > 0 ? "Invalid grid dimensions for subgrid block #" + tasitoa(nsub) + "."
                                            : std::string("Invalid grid dimensions."),
                    "Dimensions given: " + tasitoa(id) + " x " + tasitoa(jd) + " x " + tasitoa(kd)});
    return 30103;
  }
  s.w = {};
  s.w[0] = id;
  s.w[5] = jd;
  s.w[10] = kd;
  s.name = name;
  ++db.ndef;
  // Blocks may come in any order, since only their number is counted. For a single grid nblk is 0,
  // so the first call goes straight on to the packing.
  if (db.ndef < db.nblk) return 0;
  std::array<hxint, 3> g{};
  if (!tasgridpack(db, g)) {
    taspending(db, {"Internal consistency check error in TWGDIM.", "Could not assemble global grid."});
    return 30100;
  }
  for (hxint k = 1; k <= db.ndef; ++k) {
    Tassub& e = db.subs[static_cast<std::size_t>(k)];
    if (GRDREG(db, e.name, 2, e.w) != 0) {
      taspending(db, {"Internal error in TWGDIM.", "Could not store local grid #" + tasitoa(k)});
      return 30100;
    }
  }
  // With one subgrid its own map is already the identity, so only a grid of two or more needs this
  // further entry, with the packed dimensions and the identity map.
  if (db.ndef > 1) {
    std::array<hxint, 15> global = {g[0], 0, 1, 0, 0, g[1], 0, 0, 1, 0, g[2], 0, 0, 0, 1};
    if (GRDREG(db, "", 2, global) != 0) {
      taspending(db, {"Internal error in TWGDIM.", "Could not store global grid."});
      return 30100;
    }
  }
  db.dimsdone = true;
  return 0;
}

}  // namespace

// Passes every outcome of twgdim, success included, through TGPERR at one place.
hxint TWGDIM(Tasdb& db, hxint id, hxint jd, hxint kd, std::string_view name, hxint nsub) {
  const hxint code = twgdim(db, id, jd, kd, name, nsub);
  TGPERR(db, code);
  return code;
}

}  // namespace hx
