// The interfaces of TASCLIB: see tasintf.h.
#include "output/tasclib/tasintf.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "output/tasclib/tasblof.h"
#include "output/tasclib/tasparams.h"
#include "output/tasclib/tasstate.h"
#include "output/tasclib/tastext.h"
#include "output/tasclib/tastopo.h"
#include "output/tasclib/taswork.h"

namespace hx {

namespace {

// Writes a number with about seven significant digits, no trailing zeros and at least one decimal:
// 12.25 gives "12.25" and 3 gives "3.0". The integer part must fit an hxint, which tasftoa ensures
// by its choice of range.
std::string fixedtext(double x) {
  const bool minus = x < 0.0;
  const double a = std::fabs(x);
  double ip = std::floor(a);
  // The number of integer digits, 0 when the integer part is 0; it is taken off the seven digits
  // that are available for the fraction.
  const auto n = ip == 0.0 ? 0 : static_cast<int>(std::to_string(static_cast<long long>(ip)).size());
  double r = a - ip;
  std::vector<int> digits;
  // The threshold grows tenfold with each digit, as the remainder is scaled up too, so digits stop
  // when what is left is negligible or when n + i reaches 7. With seven or more integer digits no
  // decimals are produced.
  for (int i = 0; r > std::pow(10.0, n + i - 7) && i < 7; ++i) {
    r *= 10.0;
    const int d = static_cast<int>(r);
    digits.push_back(d);
    r -= d;
  }
  // Rounds up on what is left after the last digit and carries through the nines. For 9.99999996
  // the six nines all turn to 0 and the carry reaches the integer part, which gives "10.0".
  if (r > 0.5 && !digits.empty()) {
    std::size_t k = digits.size();
    while (k > 0) {
      if (++digits[k - 1] < 10) break;
      digits[k - 1] = 0;
      --k;
    }
    if (k == 0) ip += 1.0;
  }
  while (!digits.empty() && digits.back() == 0) digits.pop_back();
  std::string s = (minus ? "-" : "") + tasitoa(static_cast<hxint>(ip)) + ".";
  if (digits.empty()) return s + "0";
  for (const int d : digits) s += static_cast<char>('0' + d);
  return s;
}

}  // namespace

// Zero and magnitudes from 1 up to 2e9 are written plainly; others are scaled to a mantissa from 1
// to below 10 with an exponent, so 0.00025 becomes "2.5E-4".
std::string tasftoa(double x) {
  const double a = std::fabs(x);
  if (x == 0.0 || (a >= 1.0 && a < 2e9)) return fixedtext(x);
  double m = x;
  hxint e = 0;
  // Magnitudes of 1e-30 or less are not scaled and keep exponent 0, which bounds the upward
  // scaling to some thirty steps.
  if (a > 1e-30) {
    for (int steps = 0; std::fabs(m) >= 10.0 || std::fabs(m) < 1.0; ++steps) {
      // Dividing an infinite value never makes it smaller, so the step count ends the loop. Finite
      // values from about 1e42 upwards end here too.
      if (steps > 40) return x > 0.0 ? "Infinity" : "-Infinity";
      if (std::fabs(m) >= 10.0) {
        m /= 10.0;
        ++e;
      } else {
        m *= 10.0;
        --e;
      }
    }
  }
  return fixedtext(m) + "E" + tasitoa(e);
}

namespace {

// The corner correspondences: candidate p pairs corner c of side 1 with
// corner M(p, c) of side 2.
constexpr int corners[8][4] = {{1, 2, 3, 4}, {3, 4, 1, 2}, {4, 3, 2, 1}, {2, 1, 4, 3},
                               {1, 4, 3, 2}, {3, 2, 1, 4}, {4, 1, 2, 3}, {2, 3, 4, 1}};

// One side of an interface, filled by twint1 in stages: registry data, range, directions, then
// corners. The corners go round the rectangle in (a, b): low-low, low-high, high-high, high-low;
// the corners table relies on this order.
struct Side {
  hxint n = 0;                   // the subgrid
  std::string name;
  std::array<hxint, 15> map{};
  hxint lo[3] = {}, hi[3] = {};  // the range, each pair ascending
  int a = 0, b = 0, c = 0;       // its two varying directions (a < b) and the constant one
  // Nodes along a and b with both ends counted, so a range of 3 to 7 has 5.
  hxint na = 0, nb = 0;
  std::array<hxint, 3> corner[4];  // its corners, local (i, j, k)
};

std::string dimstext(const std::array<hxint, 15>& w) {
  return tasitoa(w[0]) + " x " + tasitoa(w[5]) + " x " + tasitoa(w[10]);
}

}  // namespace

namespace {

// Checks both sides, finds which corner of side 2 meets each corner of side 1, then appends the
// interface to three pairs of work arrays: nodes, faces and block-off pointers. Argument and
// coordinate checks all come before the interface is counted. Poor matches only raise a warning
// through TGPERR, and the interface is still recorded with status 0.
hxint twint1(Tasdb& db, const std::array<hxint, 6>& r1, hxint n1, const std::array<hxint, 6>& r2, hxint n2) {
  if (!tasstate(db, "INIT")) return 30801;
  if (!tasstate(db, "DIMS")) {
    taspending(db, {"Grid dimensions not fully defined.", "TWGDIM must be called for each subgrid first."});
    return 30802;
  }
  const hxint nreg = tasnreg(db);
  Side s[2];
  const std::array<hxint, 6>* ranges[2] = {&r1, &r2};
  const hxint ns[2] = {n1, n2};
  for (int k = 0; k < 2; ++k) {
    if (ns[k] < 1 || ns[k] > nreg) {
      taspending(db, {"Input parameter error.",
                      std::string(k == 0 ? "Illegal first subgrid block index = " : "Illegal second subgrid block index = ") +
                          tasitoa(ns[k]),
                      "Must lie between 1 and " + tasitoa(nreg)});
      return 30803;
    }
  }
  for (int k = 0; k < 2; ++k) {
    s[k].n = ns[k];
    // Subgrid 1 may also be found through registry entry 0, the global grid, when entry 1 gives no
    // name.
    if (tasregname(db, ns[k], s[k].name) != 0 && !(ns[k] == 1 && tasregname(db, 0, s[k].name) == 0)) {
      taspending(db, {"Unable to find subgrid number " + tasitoa(ns[k]) + ".",
                      std::string("Parameter ") + (k == 0 ? "N1" : "N2") + " is probably out of range."});
      return 30800;
    }
    // GRDREG with 1 reads an entry back; TWGDIM stores it with 2.
    if (GRDREG(db, s[k].name, 1, s[k].map) != 0) {
      taspending(db, {"Internal error in TWINT1 for subgrid " + trimtext(s[k].name), "Could not retrieve subgrid information."});
      return 30800;
    }
    for (int d = 0; d < 3; ++d) {
      // The caller may give the two ends of a range in either order. The sorted pair is used for
      // the work, while messages quote the range as it was given.
      s[k].lo[d] = std::min((*ranges[k])[static_cast<std::size_t>(2 * d)], (*ranges[k])[static_cast<std::size_t>(2 * d + 1)]);
      s[k].hi[d] = std::max((*ranges[k])[static_cast<std::size_t>(2 * d)], (*ranges[k])[static_cast<std::size_t>(2 * d + 1)]);
    }
  }
  auto rangetext = [&](int k) {
    const std::array<hxint, 6>& r = *ranges[k];
    return tasrangetext(s[k].name, r[0], r[1], r[2], r[3], r[4], r[5]);
  };
  for (int d = 0; d < 3; ++d)
    for (int k = 0; k < 2; ++k) {
      const hxint dim = s[k].map[static_cast<std::size_t>(5 * d)];
      if (s[k].lo[d] < 1 || s[k].hi[d] > dim) {
        taspending(db, {"Input parameter error.", "Illegal interface subregion: " + rangetext(k),
                        "Subregion limits out of bounds - subgrid block dimensions are: " + dimstext(s[k].map)});
        return 30803;
      }
    }
  // An interface side must be a surface: exactly two directions vary and the third is constant. A
  // line, a point or a volume is refused.
  bool flat[2];
  for (int k = 0; k < 2; ++k) {
    int varying = 0, v[3] = {0, 0, 0};
    for (int d = 0; d < 3; ++d)
      if (s[k].hi[d] > s[k].lo[d]) v[varying++] = d;
    flat[k] = varying == 2;
    if (flat[k]) {
      s[k].a = v[0];
      s[k].b = v[1];
      // The directions 0, 1 and 2 add up to 3, so the constant one is what remains: 0 and 2
      // varying leave 1.
      s[k].c = 3 - v[0] - v[1];
      s[k].na = s[k].hi[v[0]] - s[k].lo[v[0]] + 1;
      s[k].nb = s[k].hi[v[1]] - s[k].lo[v[1]] + 1;
    }
  }
  if (!flat[0] || !flat[1]) {
    taspending(db, {"Input parameter error.", "Illegal interface subregion: " + rangetext(flat[0] ? 1 : 0),
                    "Subregion is not 2-dimensional."});
    return 30803;
  }
  // Candidates 1 to 4 pair direction a with a and b with b; 5 to 8 pair a with b. Node counts must
  // agree along paired directions, so only a square side can try all eight.
  int pfrom = 0, pto = 0;
  if (s[0].na == s[1].na && s[0].nb == s[1].nb) {
    pfrom = 1;
    pto = s[0].na == s[0].nb ? 8 : 4;
  } else if (s[0].na == s[1].nb && s[0].nb == s[1].na) {
    pfrom = 5;
    pto = 8;
  } else {
    taspending(db, {"Mis-matched numbers of nodes at interface.",
                    "First  interface: " + rangetext(0) + "  has dimensions " + tasitoa(s[0].na) + " x " + tasitoa(s[0].nb),
                    "Second interface: " + rangetext(1) + "  has dimensions " + tasitoa(s[1].na) + " x " + tasitoa(s[1].nb)});
    return 30804;
  }
  std::array<hxint, 15> g{};
  if (GRDREG(db, "", 1, g) != 0) {
    taspending(db, {"Internal error in TWINT1 for global grid.", "Could not retrieve grid dimensions."});
    return 30800;
  }
  Tasarray xa, ya, za;
  // The coordinates are needed to compare positions, so they must be in the workspace before an
  // interface is declared.
  if (!tasfind(db, "X", false, xa) || !tasfind(db, "Y", false, ya) || !tasfind(db, "Z", false, za)) {
    taspending(db, {"Grid coordinates not found in workspace.",
                    "TWSSCL must be called to supply coordinates before TWINT1 is called."});
    return 30805;
  }
  for (int k = 0; k < 2; ++k) {
    Side& t = s[k];
    // ca and cb list the corners in the order described at Side; the constant direction takes its
    // single index for all four.
    const hxint ca[4] = {t.lo[t.a], t.lo[t.a], t.hi[t.a], t.hi[t.a]};
    const hxint cb[4] = {t.lo[t.b], t.hi[t.b], t.hi[t.b], t.lo[t.b]};
    for (int c = 0; c < 4; ++c) {
      t.corner[c][static_cast<std::size_t>(t.a)] = ca[c];
      t.corner[c][static_cast<std::size_t>(t.b)] = cb[c];
      t.corner[c][static_cast<std::size_t>(t.c)] = t.lo[t.c];
    }
  }
  auto point = [&](const Side& t, const std::array<hxint, 3>& l, double p[3]) {
    // The map turns local indices into global ones, because the coordinate arrays are laid out
    // over the packed global grid.
    hxint G[3];
    for (int d = 0; d < 3; ++d) {
      const hxint* c = &t.map[static_cast<std::size_t>(5 * d + 1)];
      G[d] = c[0] + c[1] * l[0] + c[2] * l[1] + c[3] * l[2];
    }
    // The offset from the first word of the array, with i fastest. In a global grid of 6 x 3 x 2
    // the node (2, 3, 1) has offset 2 + 6 * 2 - 1 = 13.
    const hxint at = G[0] + g[0] * (G[1] - 1) + g[0] * g[5] * (G[2] - 1) - 1;
    p[0] = db.r(xa.pos + at);
    p[1] = db.r(ya.pos + at);
    p[2] = db.r(za.pos + at);
  };
  auto dist2 = [&](const std::array<hxint, 3>& l1, const std::array<hxint, 3>& l2) {
    double p[3], q[3];
    point(s[0], l1, p);
    point(s[1], l2, q);
    return (p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1]) + (p[2] - q[2]) * (p[2] - q[2]);
  };
  double smin = 0.0, smax = 0.0;
  int chosen = 0;
  // The pairing with the smallest sum of squared corner distances wins, the earlier one on a tie.
  // The largest sum is kept as the measure of scale for the tolerance.
  for (int p = pfrom; p <= pto; ++p) {
    double sum = 0.0;
    for (int c = 0; c < 4; ++c) sum += dist2(s[0].corner[c], s[1].corner[corners[p - 1][c] - 1]);
    if (chosen == 0 || sum < smin) {
      smin = sum;
      chosen = p;
    }
    smax = std::max(smax, sum);
  }
  std::array<hxint, 3> renumbered[4];
  // Side 2's corners are put in the order of side 1. The copy is needed because writing in place
  // would overwrite corners still to be read. From here on, equal corner numbers belong together.
  for (int c = 0; c < 4; ++c) renumbered[c] = s[1].corner[corners[chosen - 1][c] - 1];
  for (int c = 0; c < 4; ++c) s[1].corner[c] = renumbered[c];
  // Relative to the worst pairing, so it does not depend on the unit of length. It is a squared
  // distance, like the sums and node distances compared with it.
  const double tol = 1e-4 * smax;
  if (smin > tol) {
    taspending(db, {"WARNING: Corner nodes at interface do not match precisely.",
                    "  Separation = " + tasftoa(smin) + "  exceeds distance tolerance of  " + tasftoa(tol)});
    TGPERR(db, 30807);
  }
  ++db.nint;
  const hxint ni = db.nint, na = s[0].na, nb = s[0].nb;
  // The pointer arrays and the data arrays with room for this interface.
  auto room = [&](const char* ptrname, hxint rows, const char* dataname, hxint words, const char* pp, const char* dp,
                  hxint& ptr, hxint& data, hxint& start) {
    bool grew = false;
    // One entry more than there are interfaces: the extra one holds the first free data position,
    // where the next interface will start.
    if (tasensure(db, ptrname, rows, ni + 1, ptr, grew) != 0) {
      taspending(db, {tasnospace(pp, grew)});
      return false;
    }
    // Data positions count from 1. Later interfaces find their start in the entry that the
    // previous one left behind.
    if (ni == 1) db.i(ptr) = 1;
    start = db.i(ptr + rows * (ni - 1));
    if (dataname != nullptr && tasensure(db, dataname, 1, start + words - 1, data, grew) != 0) {
      taspending(db, {tasnospace(dp, grew)});
      return false;
    }
    // Room made for the data may have moved the pointer array.
    Tasarray a;
    if (tasfind(db, ptrname, true, a)) ptr = a.pos;
    return true;
  };
  hxint mintrf = 0, intref = 0, start = 0;
  if (!room("MINTRF", 2, "INTREF", 13 * na * nb, "node pointers", "nodes", mintrf, intref, start)) return 30806;
  // The steps of each side along A and B, per index.
  hxint stepa[2][3], stepb[2][3];
  for (int k = 0; k < 2; ++k)
    for (int d = 0; d < 3; ++d) {
      // After the renumbering the steps of side 2 follow side 1's a and b, so they may run along
      // another local direction or backwards: from 7 to 3 over 5 nodes the step is (3 - 7) / 4 =
      // -1.
      stepa[k][d] = na > 1 ? (s[k].corner[2][static_cast<std::size_t>(d)] - s[k].corner[1][static_cast<std::size_t>(d)]) / (na - 1) : 0;
      stepb[k][d] = nb > 1 ? (s[k].corner[1][static_cast<std::size_t>(d)] - s[k].corner[0][static_cast<std::size_t>(d)]) / (nb - 1) : 0;
    }
  // Takes a and b from 1; the same pair gives the matching nodes on both sides.
  auto nodeat = [&](int k, hxint a, hxint b) {
    std::array<hxint, 3> l;
    for (int d = 0; d < 3; ++d)
      l[static_cast<std::size_t>(d)] = s[k].corner[0][static_cast<std::size_t>(d)] + (a - 1) * stepa[k][d] + (b - 1) * stepb[k][d];
    return l;
  };
  hxint w = start, counted = 0;
  double dmax = 0.0;
  for (hxint b = 1; b <= nb; ++b)
    for (hxint a = 1; a <= na; ++a) {
      const auto l1 = nodeat(0, a, b), l2 = nodeat(1, a, b);
      // Each record takes 13 words and names both nodes by subgrid number and local i, j, k.
      const hxint rec[13] = {2, n1, l1[0], l1[1], l1[2], 0, 0, n2, l2[0], l2[1], l2[2], 0, 0};
      for (const hxint v : rec) db.i(intref + (w++) - 1) = v;
      const double d2 = dist2(l1, l2);
      // Corners can agree while nodes between them do not, so each pair is tested; the misses are
      // counted for a single warning.
      if (d2 > tol) {
        ++counted;
        dmax = std::max(dmax, d2);
      }
    }
  const hxint needed = start + 13 * na * nb - 1;
  // w is now the first free position and becomes the next interface's start; the word after this
  // interface's own start holds its node count. A first interface of 3 x 2 nodes fills 6 * 13 = 78
  // words, so the second starts at 79.
  db.i(mintrf + 2 * ni) = w;
  db.i(mintrf + 2 * (ni - 1) + 1) = na * nb;
  if (w != needed + 1) {
    taspending(db, {"INTERNAL ERROR: Consistency check failed.", "MI = " + tasitoa(w), "INTRFS = " + tasitoa(needed)});
    return 30800;
  }
  if (counted > 0) {
    taspending(db, {"WARNING: Interior nodes at interface do not match precisely.",
                    "  " + tasitoa(counted) + " nodes exceed distance tolerance of  " + tasftoa(tol),
                    "Maximum separation = " + tasftoa(dmax)});
    TGPERR(db, 30807);
  }
  // Faces lie between nodes, one fewer in each direction: 3 x 2 nodes make 2 faces, 24 words.
  const hxint faces = (na - 1) * (nb - 1);
  hxint miface = 0, iface = 0;
  if (!room("MIFACE", 2, "IFACE", 12 * faces, "face pointers", "faces", miface, iface, start)) return 30806;
  w = start;
  for (hxint b = 1; b <= nb - 1; ++b)
    for (hxint a = 1; a <= na - 1; ++a) {
      const auto c1 = nodeat(0, a, b);
      auto c2 = nodeat(1, a, b);
      // A face is named by its lowest corner. Where side 2 runs backwards, the face from node 7 to
      // node 6 belongs to index 6, so that index is lowered by one. Side 1 runs upwards in both
      // directions and needs no such step.
      for (int d = 0; d < 3; ++d)
        if (stepa[1][d] < 0 || stepb[1][d] < 0) --c2[static_cast<std::size_t>(d)];
      const hxint rec[12] = {n1, 1, n2, 1, c1[0], c1[1], c1[2], s[0].c + 1, c2[0], c2[1], c2[2], s[1].c + 1};
      for (const hxint v : rec) db.i(iface + (w++) - 1) = v;
    }
  // Closes the face data as was done for the nodes: the next start, then this interface's count.
  db.i(miface + 2 * ni) = w;
  db.i(miface + 2 * (ni - 1) + 1) = faces;
  if (w != start + 12 * faces) {
    taspending(db, {"INTERNAL ERROR: Consistency check failed.", "MI = " + tasitoa(w), "IFACES = " + tasitoa(start + 12 * faces - 1)});
    return 30800;
  }
  hxint mictfe = 0, none = 0;
  // No data array goes with these pointers yet, so only the pointer array is extended.
  if (!room("MICTFE", 4, nullptr, 0, "block-off pointers", "", mictfe, none, start)) return 30806;
  // The entry holds a start, a count of 0 and the two subgrid numbers. The next interface gets the
  // same start, since no data was added.
  db.i(mictfe + 4 * (ni - 1)) = start;
  db.i(mictfe + 4 * (ni - 1) + 1) = 0;
  db.i(mictfe + 4 * (ni - 1) + 2) = n1;
  db.i(mictfe + 4 * (ni - 1) + 3) = n2;
  db.i(mictfe + 4 * ni) = start;
  (void)parsettop(db, "_TOPOL_ICTFFE", "0");
  return 0;
}

}  // namespace

// Each side gives its range as i1, i2, j1, j2, k1, k2 in the local indices of its subgrid. The
// final status goes through TGPERR here; the warnings have already been reported within twint1.
hxint TWINT1(Tasdb& db, const std::array<hxint, 6>& side1, hxint n1, const std::array<hxint, 6>& side2, hxint n2) {
  const hxint code = twint1(db, side1, n1, side2, n2);
  TGPERR(db, code);
  return code;
}

}  // namespace hx
