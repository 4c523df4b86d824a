// The nodal measures of "measure" at " merge>": see nodalmeas.h.
#include "merge/quality/nodalmeas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "partphase/pictures/qualhooks.h"
#include "partphase/pictures/qualwalk.h"

namespace hx {

namespace {

// A relative Jacobian or stiffness that failed: 0 from the solid kernels,
// the failed-point marker from the face kernels (neither is ever a value:
// both measures lie between -1e6 and 1e6 and are never 0 where they hold).
bool failedmeasure(double v) { return v == 0.0 || v <= failedpoint; }

}  // namespace

Nodalsums nodalsums(hxint code, hxint n) {
  Nodalsums s;
  s.code = code;
  const auto size = static_cast<std::size_t>(std::max<hxint>(n, 0)) + 1;
  s.credit.resize(size);
  for (std::size_t k = 0; k < size; ++k) s.credit[k] = static_cast<hxint>(k);
  s.sum.assign(size, 0.0);
  s.cnt.assign(size, 0.0);
  s.failed.assign(size, 0);
  return s;
}

Nodalsums nodalmerged(hxint code, hxint n) {
  Nodalsums s = nodalsums(code, n);
  if (n < 1 || walen(wa::work7) < nodecols * n) return s;
  const hxint nfirst = walen(wa::mergedfirst);
  for (hxint k = 1; k <= n; ++k) {
    const hxint m = waint(wa::work7, nodecolpos(n, Nodecol::merged, k));
    const hxint f = m >= 1 && m <= nfirst ? waint(wa::mergedfirst, m) : k;
    s.credit[static_cast<std::size_t>(k)] = f >= 1 && f <= n ? f : k;
  }
  return s;
}

void nodeacc(Nodalsums& s, const hxint* node, hxint n, const double* a, const double* b,
             const double* c, double w) {
  const hxint last = static_cast<hxint>(s.credit.size()) - 1;
  const double weight = std::fabs(w);
  for (hxint i = 0; i < n; ++i) {
    if (node[i] < 1 || node[i] > last) continue;
    const auto k = static_cast<std::size_t>(s.credit[static_cast<std::size_t>(node[i])]);
    double v = 0.0, add = 1.0;
    switch (s.code) {
      case 19: v = a[i]; break;
      case 20: v = b[i]; break;
      case 21: v = c[i]; break;
      case 22:
        v = b[i];
        add = weight;
        break;
      default: return;
    }
    if (s.code != 19 && failedmeasure(v)) {
      s.failed[k] = 1;
      continue;
    }
    s.sum[k] += s.code == 22 ? v * weight : v;
    s.cnt[k] += add;
  }
}

void nodeavg(Nodalsums& s) {
  for (std::size_t k = 1; k < s.sum.size(); ++k) {
    if (s.cnt[k] > 0.0) s.sum[k] /= s.cnt[k];
    else s.sum[k] = s.failed[k] != 0 ? failedpoint : nodalnone;
  }
}

void nodestat(const Nodalsums& s, hxint skipped, const Qualvisit& visit) {
  Qualelem e;
  qualbegin(e, Qualelem::Kind::line, 0);
  Qualelem none;
  qualbegin(none, Qualelem::Kind::line, 0);
  none.degenerate = true;
  const auto hand = [&] {
    if (e.nvals > 0) visit(e);
    qualbegin(e, Qualelem::Kind::line, 0);
  };
  for (std::size_t k = 1; k < s.sum.size(); ++k) {
    // A node whose every sample failed is a sample of the failed-point
    // marker, as a failed point of "jacobian" is.
    if (s.cnt[k] <= 0.0 && s.failed[k] == 0) continue;
    if (std::isnan(s.sum[k])) {
      visit(none);
      continue;
    }
    qualadd(e, s.sum[k]);
    if (e.nvals == 128) hand();
  }
  hand();
  for (hxint k = 0; k < skipped; ++k) visit(none);
}

void nodalkeep(const Nodalsums& s) {
  const auto n = static_cast<hxint>(s.sum.size()) - 1;
  if (n < 1) return;
  waensuremin(wa::qualnodes, n);
  for (hxint k = 1; k <= n; ++k) wasetreal(wa::qualnodes, k, s.sum[static_cast<std::size_t>(k)]);
}

namespace {

constexpr hxint words[3] = {4, 8, 12};

// The faces of the 20-node brick by record words: its ring from a corner
// round the face (faces 2 and 6 from corner 1), then its centre.
constexpr int ringface[6][9] = {{2, 10, 3, 19, 7, 14, 6, 18, 24}, {1, 17, 5, 16, 8, 20, 4, 12, 23},
                                {3, 11, 4, 20, 8, 15, 7, 19, 26}, {1, 9, 2, 18, 6, 13, 5, 17, 25},
                                {5, 13, 6, 14, 7, 15, 8, 16, 28}, {1, 12, 4, 11, 3, 10, 2, 9, 27}};

class Nodalselect {
 public:
  Nodalselect(double min, double max, hxint pass, const hxint room[3])
      : min(min), max(max), pass(pass), nnode(mesh.nnode) {
    for (int s = 0; s < 3; ++s) this->room[s] = room[s];
    base[0] = 0;
    base[1] = 4 * room[0];
    base[2] = 4 * room[0] + 8 * room[1];
    const bool table = nnode >= 1 && walen(wa::work7) >= nodecols * nnode && walen(wa::qualnodes) >= nnode;
    if (table) credit = nodalmerged(0, nnode).credit;
  }
  hxint count[3] = {};

  void run() {
    if (credit.empty()) return;
    const bool nine = elemorder.kind == 3;
    for (hxint r = 1; r <= scrstate.br8.count; ++r) {
      hxint rec[10];
      scrbr8getn(r, rec);
      if (rec[Br8w::mat] > 0) brick8(rec);
    }
    for (hxint r = 1; r <= scrstate.fc4.count; ++r) {
      hxint rec[17];
      scrfc4getn(r, rec);
      if (rec[Fc4w::mat] > 0) face4(rec);
    }
    for (hxint r = 1; r <= scrstate.br20.count; ++r) {
      hxint rec[29];
      scrbr20getn(r, rec);
      if (rec[Br20w::mat] > 0) brick20(rec, nine);
    }
    for (hxint r = 1; r <= scrstate.fc8.count; ++r) {
      hxint rec[26];
      scrfc8getn(r, rec);
      if (rec[Fc8w::kind] == 0 && rec[Fc8w::mat] > 0) face8(rec, nine);
    }
  }

 private:
  double min, max;
  hxint pass, nnode;
  hxint room[3] = {}, base[3] = {};
  std::vector<hxint> credit;

  hxint merged(hxint r) const {
    return r >= 1 && r <= nnode ? waint(wa::work7, nodecolpos(nnode, Nodecol::merged, r)) : -r - 1;
  }
  bool same(hxint a, hxint b) const { return merged(a) == merged(b); }
  // A node of no measured element has no value, whatever the range.
  bool inrange(hxint r) const {
    if (r < 1 || r > nnode) return false;
    const double v = wareal(wa::qualnodes, credit[static_cast<std::size_t>(r)]);
    return v != nodalnone && v >= min && v <= max;
  }

  // One polygon into section s; the writing pass drops it when the section
  // is full, and both passes count what they keep.
  void put(int s, const hxint* w) {
    if (pass == 2) {
      if (count[s] >= room[s]) return;
      std::int64_t* at = wordptr(wabase(wa::specpoly)) + base[s] + words[s] * count[s];
      for (hxint k = 0; k < words[s]; ++k) at[k] = w[k];
    }
    ++count[s];
  }

  // The collapsed sides of a face of corners c (1-2, 2-3, 3-4, 4-1).
  int collapsed(const hxint c[4]) const {
    int n = 0;
    for (int a = 0; a < 4; ++a) n += same(c[a], c[(a + 1) % 4]) ? 1 : 0;
    return n;
  }

  void brick8(const hxint* rec) {
    for (const auto& f : brickfacecorners) {
      const hxint c[4] = {rec[f[0] - 1], rec[f[1] - 1], rec[f[2] - 1], rec[f[3] - 1]};
      if (!std::any_of(c, c + 4, [&](hxint r) { return inrange(r); }) || collapsed(c) > 1) continue;
      int s = 0;  // the corner the polygon starts at
      if (same(c[0], c[1])) s = 2;
      else if (same(c[0], c[3])) s = 1;
      else if (same(c[1], c[2])) s = 3;
      const hxint w[4] = {c[s], c[(s + 1) % 4], c[(s + 2) % 4], c[(s + 3) % 4]};
      put(0, w);
    }
  }

  void face4(const hxint* rec) {
    hxint c[4] = {rec[0], rec[1], rec[2], rec[3]};
    if (c[3] == 0) c[3] = c[2];  // a triangle
    if (!std::any_of(c, c + 4, [&](hxint r) { return inrange(r); })) return;
    int s = 0;
    if (same(c[0], c[1])) s = 2;
    else if (same(c[1], c[2])) s = 3;
    else if (same(c[0], c[3])) s = 1;
    const hxint w[4] = {c[s], c[(s + 1) % 4], c[(s + 2) % 4], c[(s + 3) % 4]};
    put(0, w);
  }

  // An 8- or 12-word polygon of a face ring: the corners c and mid-nodes m
  // from the corner at s round the face, the collapsed side last as the
  // starting corner twice; the centre in word 9 of the 12-word form.
  void putring(const hxint c[4], const hxint m[4], int s, bool short8, hxint centre, bool nine) {
    hxint w[12] = {};
    for (int a = 0; a < 4; ++a) {
      w[2 * a] = c[(s + a) % 4];
      w[2 * a + 1] = m[(s + a) % 4];
    }
    if (short8) w[6] = w[7] = c[s];
    if (nine) w[8] = centre;
    put(nine ? 2 : 1, w);
  }

  void brick20(const hxint* rec, bool nine) {
    for (const auto& f : ringface) {
      const hxint c[4] = {rec[f[0] - 1], rec[f[2] - 1], rec[f[4] - 1], rec[f[6] - 1]};
      const hxint m[4] = {rec[f[1] - 1], rec[f[3] - 1], rec[f[5] - 1], rec[f[7] - 1]};
      const hxint centre = rec[f[8] - 1];
      const bool hit = std::any_of(c, c + 4, [&](hxint r) { return inrange(r); }) ||
                       std::any_of(m, m + 4, [&](hxint r) { return inrange(r); }) ||
                       (nine && inrange(centre));
      if (!hit || collapsed(c) > 1) continue;
      int s = 0;
      bool short8 = true;
      if (same(c[0], c[1])) s = 1;
      else if (same(c[1], c[2])) s = 2;
      else if (same(c[2], c[3])) s = 3;
      else if (same(c[3], c[0])) s = 0;
      else short8 = false;
      putring(c, m, s, short8, centre, nine);
    }
  }

  void face8(const hxint* rec, bool nine) {
    const hxint c[4] = {rec[0], rec[1], rec[2], rec[3]};
    const hxint m[4] = {rec[4], rec[5], rec[6], rec[7]};
    if (!std::any_of(rec, rec + (nine ? 9 : 8), [&](hxint r) { return inrange(r); })) return;
    hxint w[12] = {};
    const auto ring = [&](int s) {
      for (int a = 0; a < 4; ++a) {
        w[2 * a] = c[(s + a) % 4];
        w[2 * a + 1] = m[(s + a) % 4];
      }
    };
    // The collapsed side's words left out, the gap filled by the mid-node
    // before it.
    if (same(c[0], c[1])) {
      ring(1);
      w[6] = w[7] = m[3];
    } else if (same(c[1], c[2])) {
      ring(0);
      w[2] = w[3] = m[0];
    } else if (same(c[2], c[3])) {
      ring(3);
      w[6] = w[7] = m[1];
    } else if (same(c[3], c[0])) {
      ring(0);
      w[6] = w[7] = m[2];
    } else {
      ring(0);
    }
    if (nine) w[8] = rec[8];
    put(nine ? 2 : 1, w);
  }
};

}  // namespace

void elmnodal(double min, double max, hxint pass, hxint count[3]) {
  const hxint room[3] = {count[0], count[1], count[2]};
  for (int s = 0; s < 3; ++s) count[s] = 0;
  Nodalselect sel(min, max, pass, room);
  sel.run();
  for (int s = 0; s < 3; ++s) count[s] = sel.count[s];
}

}  // namespace hx
