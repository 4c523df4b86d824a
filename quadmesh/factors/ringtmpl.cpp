// The dual template ring kernel and the ring pairing: see ringtmpl.h.
#include "quadmesh/factors/ringtmpl.h"

#include <algorithm>
#include <cmath>

#include "input/message.h"

namespace hx {

namespace {

std::size_t at(hxint k) { return static_cast<std::size_t>(k); }

// In degrees, 0 to 180, for unit a and b; the clamp keeps a dot product rounded just past 1 from
// giving NaN.
double angle(Vec3 a, Vec3 b) { return std::acos(std::clamp(dot(a, b), -1.0, 1.0)) * 57.29577950560105; }

struct Layer {
  std::vector<Ringnode>& ring;
  Ringlayout& out;
  hxint n;
  hxint succ(hxint j) const { return (j + 1) % n; }
  hxint wrap(hxint j) const { return ((j % n) + n) % n; }
  void pair(hxint a, hxint b) {
    ring[at(a)].partner = b;
    ring[at(b)].partner = a;
  }
  // Sides of the given lengths one after another from s, appended.
  void sides(hxint s, std::initializer_list<hxint> len) {
    for (const hxint m : len) {
      out.starts.push_back(wrap(s));
      out.lengths.push_back(m);
      s += m;
    }
  }
  hxint end(hxint i) const { return wrap(out.starts[at(i - 1)] + out.lengths[at(i - 1)] - 1); }
  // Side i with side j from its end (sides counted from 1).
  void pairsides(hxint i, hxint j) { pairring(ring, out.starts[at(i - 1)], end(i), end(j)); }
  // Only q is cleared: partners and sides already written stay, so q must be looked at before they
  // are used.
  void fail() { out.q = 0; }
};

void nocorner(Layer& l) {
  // Opposite sides get one length, as they are paired: 10 nodes give h = 5, G = 2, H = 3 and sides
  // 2, 3, 2, 3.
  const hxint h = l.n / 2, G = h / 2, H = G + (h % 2 == 1 ? 1 : 0);
  l.out.q = 4;
  l.sides(0, {G, H, G, H});
  l.pairsides(1, 3), l.pairsides(2, 4);
}

void onecorner(Layer& l, hxint c0) {
  const hxint n = l.n;
  if (n - 2 < 8) return l.fail();
  l.pair(c0, l.succ(c0));
  // The remainder is handed out two nodes at a time, one to each side of a pair made below, so
  // that paired sides stay equal: n = 14 gives b = 1, r = 4 and sides 2, 2, 1, 1, 2, 1, 1, 2.
  const hxint b = (n - 2) / 8, r = (n - 2) % 8;
  hxint s[8] = {b, b, b, b, b, b, b, b};
  if (r >= 2) ++s[0], ++s[7];
  if (r >= 4) ++s[1], ++s[4];
  if (r >= 6) ++s[2], ++s[5];
  l.out.q = 8;
  l.sides(l.succ(l.succ(c0)), {s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]});
  l.pairsides(1, 8), l.pairsides(2, 5), l.pairsides(3, 6), l.pairsides(4, 7);
}

void twocorners(Layer& l, hxint c0, hxint c1) {
  const hxint O = c1 - (l.succ(c0) + 1), P = (l.n - 4) - O;
  if (O < 3 || P < 3) return l.fail();
  l.pair(c0, l.succ(c1));
  l.pair(l.succ(c0), c1);
  hxint s1, s2, s3, s4, s5, s6;
  // The shorter run is cut near thirds with equal outer sides; the longer one takes over its
  // middle length and halves the rest. For an even n both runs have the same parity, so the
  // halving is exact: O = 7, P = 9 give 2, 3, 2 and 3, 3, 3.
  if (O < P) {
    s1 = s3 = O / 3 + (O % 3 == 2 ? 1 : 0);
    s2 = O / 3 + (O % 3 == 1 ? 1 : 0);
    s5 = s2;
    s4 = s6 = (P - s2) / 2;
  } else {
    s4 = s6 = P / 3 + (P % 3 == 2 ? 1 : 0);
    s5 = P / 3 + (P % 3 == 1 ? 1 : 0);
    s2 = s5;
    s1 = s3 = (O - s5) / 2;
  }
  l.out.q = 6;
  l.sides(l.succ(c0) + 1, {s1, s2, s3});
  l.sides(l.succ(c1) + 1, {s4, s5, s6});
  l.pairsides(1, 3), l.pairsides(2, 5), l.pairsides(4, 6);
}

void threecorners(Layer& l, hxint c0, hxint c1, hxint c2) {
  const hxint L1 = c1 - (l.succ(c0) + 1), L2 = c2 - (l.succ(c1) + 1), L3 = (l.n - 6) - (L1 + L2);
  const int longest = L1 >= L2 && L1 >= L3 ? 1 : (L2 >= L3 ? 2 : 3);
  const hxint a0 = l.succ(c0) + 1, a1 = l.succ(c1) + 1, a2 = l.succ(c2) + 1;
  if (L1 >= 2 && L2 >= 2 && L3 >= 2) {
    // Solves s1 + s2 = L1, s3 + s1 = L2, s2 + s3 = L3, with k the side the two shorter runs share:
    // L1 = 6, L2 = 5, L3 = 3 give 4, 2, 1. When the longest run equals the other two together, k
    // is 0 and six sides do not fit.
    hxint k, s1, s2, s3;
    if (longest == 1) {
      k = (L2 + L3 - L1) / 2, s1 = L2 - k, s2 = L3 - k, s3 = k;
    } else if (longest == 2) {
      k = (L1 + L3 - L2) / 2, s1 = L1 - k, s2 = k, s3 = L3 - k;
    } else {
      k = (L1 + L2 - L3) / 2, s1 = k, s2 = L1 - k, s3 = L2 - k;
    }
    if (k >= 1) {
      l.pair(c0, l.succ(c1)), l.pair(c1, l.succ(c2)), l.pair(c2, l.succ(c0));
      l.out.q = 6;
      l.sides(a0, {s1, s2});
      l.sides(a1, {s3, s1});
      l.sides(a2, {s2, s3});
      l.pairsides(1, 4), l.pairsides(2, 5), l.pairsides(3, 6);
      return;
    }
  } else {
    return l.fail();
  }
  // The ten-sided second choice.
  l.pair(c0, l.succ(c1)), l.pair(c1, l.succ(c2)), l.pair(c2, l.succ(c0));
  l.out.q = 10;
  if (longest == 1) {
    if (!(L1 >= 4 && L2 >= 3 && L3 >= 3)) return l.fail();
    const hxint m = (4 - (L2 + L3 - L1)) / 2;
    l.sides(a0, {m, L2 - 2, L3 - 2, m});
    l.sides(a1, {1, 1, L2 - 2});
    l.sides(a2, {L3 - 2, 1, 1});
    l.pairsides(1, 6), l.pairsides(2, 5), l.pairsides(3, 8), l.pairsides(4, 9), l.pairsides(7, 10);
  } else if (longest == 2) {
    if (!(L1 >= 3 && L2 >= 4 && L3 >= 3)) return l.fail();
    const hxint m = (4 - (L1 + L3 - L2)) / 2;
    l.sides(a0, {L1 - 2, 1, 1});
    l.sides(a1, {m, L3 - 2, L1 - 2, m});
    l.sides(a2, {1, 1, L3 - 2});
    l.pairsides(1, 6), l.pairsides(2, 9), l.pairsides(3, 8), l.pairsides(4, 7), l.pairsides(5, 10);
  } else {
    if (!(L1 >= 3 && L2 >= 3 && L3 >= 4)) return l.fail();
    const hxint m = (4 - (L1 + L2 - L3)) / 2;
    l.sides(a0, {1, 1, L1 - 2});
    l.sides(a1, {L2 - 2, 1, 1});
    l.sides(a2, {m, L1 - 2, L2 - 2, m});
    l.pairsides(1, 6), l.pairsides(2, 5), l.pairsides(3, 8), l.pairsides(4, 9), l.pairsides(7, 10);
  }
}

void manycorners(Layer& l) {
  const std::vector<hxint>& c = l.out.corners;
  const hxint nc = static_cast<hxint>(c.size()), n = l.n;
  // Two corners next to each other would need one node twice below, as a corner and as a
  // successor.
  for (hxint k = 0; k < nc; ++k)
    if (l.succ(c[at(k)]) == c[at((k + 1) % nc)]) return l.fail();
  // An index of -1 marks a node still free; the sweeps pass over those the corners have taken.
  for (Ringnode& r : l.ring) r.index = r.partner = -1;
  if (n < 2 * nc) return l.fail();
  const auto pairidx = [&](hxint a, hxint b) {
    l.pair(a, b);
    l.ring[at(a)].index = a;
    l.ring[at(b)].index = b;
  };
  for (hxint k = 0; k < nc; ++k) pairidx(c[at(k)], l.succ(c[at((k + 1) % nc)]));
  const hxint Q = n / 4, h = Q + (n % 4 == 2 ? 1 : 0);
  const auto sweep = [&](hxint from, hxint to, hxint cursor) {
    for (hxint f = from; f < to; ++f) {
      if (l.ring[at(f)].index != -1) continue;
      while (cursor >= 0 && l.ring[at(cursor)].index != -1) --cursor;
      if (cursor < 0) return;
      pairidx(f, cursor);
    }
  };
  // The first side is paired with the third from its end down, then the second with the fourth: n
  // = 14 gives Q = 3, h = 4, so nodes 0 to 3 start from cursor 10 and nodes 4 to 6 from 13.
  sweep(0, h, std::min(Q + 2 * h - 1, n - 1));
  sweep(h, Q + h, n - 1);
  l.out.q = 4;
  l.out.starts = {0, h, Q + h, Q + 2 * h};
  l.out.lengths = {h, Q, h, Q};
}

}  // namespace

void pairring(std::vector<Ringnode>& ring, hxint a, hxint b, hxint c) {
  const hxint n = static_cast<hxint>(ring.size());
  if (n <= 0) return;
  a = ((a % n) + n) % n, b = ((b % n) + n) % n, c = ((c % n) + n) % n;
  // Tested only after a pair is made, so at least one is written, and b just before a goes round
  // the whole ring. In ten nodes a = 0, b = 1, c = 6 pair 0 with 6 and 1 with 5.
  const hxint stop = (b + 1) % n;
  for (hxint k = 0; k < n; ++k) {
    ring[at(a)].partner = c;
    ring[at(c)].partner = a;
    a = (a + 1) % n;
    c = c - 1 < 0 ? n - 1 : c - 1;
    if (a == stop) break;
  }
}

Ringlayout ringtemplate(std::vector<Ringnode>& ring, double threshold) {
  Ringlayout out;
  const hxint n = static_cast<hxint>(ring.size());
  if (n < 3) return out;
  for (hxint i = 0; i < n; ++i) {
    const hxint j = (i + 1) % n, k = (j + 1) % n;
    Ringnode& r = ring[at(j)];
    const Vec3 din = unit(r.p - ring[at(i)].p), dout = unit(ring[at(k)].p - r.p);
    // How much closer to across the ring heads after the node than before it: 0 when it goes
    // straight on, 90 when it turns from square to across to along it. The corner test below reads
    // t1 alone.
    r.t1 = angle(din, r.across) - angle(dout, r.across);
    r.t2 = angle(din, r.normal) - angle(dout, r.normal);
    r.t3 = angle(din, r.along) - angle(dout, r.along);
    if (r.t1 >= threshold) {
      out.corners.push_back(j);
      out.angles.push_back(r.t1);
      if (r.t1 < out.sharpangle) out.sharpangle = r.t1, out.sharpest = j;
    }
  }
  Layer l{ring, out, n};
  const hxint nc = out.ncorners();
  if (nc > 12) {
    putmsgtext("ringtemplate: more than 12 corners");
    l.fail();
    return out;
  }
  const std::vector<hxint>& c = out.corners;
  if (nc == 0) {
    nocorner(l);
  } else if (nc == 1) {
    onecorner(l, c[0]);
  } else if (nc == 2) {
    twocorners(l, c[0], c[1]);
  } else if (nc == 3) {
    threecorners(l, c[0], c[1], c[2]);
  } else {
    manycorners(l);
  }
  return out;
}

}  // namespace hx
