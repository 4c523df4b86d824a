// The face transitions of the second group over one piece: see trfg2.h.
#include "transition/facegen/trfg2.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "core/keystore.h"
#include "core/settings.h"
#include "input/comments.h"
#include "input/message.h"
#include "transition/facegen/trblend2.h"
#include "transition/facegen/trfglay.h"
#include "transition/facegen/trfgsides.h"

namespace hx {

namespace {

// The second group's entries in the keyed store: (4T-3, 2) F, (4T-2, 2) K,
// (4T-1, 2) A, (4T, 2) B. The first group keeps its own under family 1, as
// its layers place their points elsewhere.
constexpr hxint keyfamily = 2;

void internal(const std::string& what, hxint trnum) {
  putmsgtext(" internal error - face transition " + std::to_string(trnum) + ": " + what);
}

// The inner layer points a direction of ratio r holds over m coarse points.
hxint inner(int r, hxint m) { return r == 3 ? 2 * (m - 1) : 3 * (m - 1) / 2; }

bool sized(const Trptset& p, hxint a, hxint b) {
  if (a < 1 || b < 1 || p.n != a || p.m != b) return false;
  const auto n = static_cast<std::size_t>(a * b);
  if (p.node.size() != n || p.created.size() != n) return false;
  return std::all_of(std::begin(p.val), std::end(p.val), [n](const std::vector<double>& v) { return v.size() == n; });
}

// A face direction of the piece: its cells first .. last, the bounds the
// blend and the node layers take, and the face's first and last cell.
struct Axis {
  int ratio;
  hxint first, last, lo, hi, F, L;
};

Axis axis(int ratio, hxint p1, hxint p2, hxint f1, hxint f2) {
  if (ratio == 3) {
    const hxint lo = (p1 - 1) / 3 + 1, hi = (p2 + 1) / 3 + 1;
    return {3, lo, hi - 1, lo, hi, (f1 - 1) / 3 + 1, (f2 + 1) / 3};
  }
  const hxint r1 = 2 * ((p1 - 1) / 4) + 1, r2 = 2 * ((p2 + 2) / 4) + 1;
  return {2, (r1 - 1) / 2 + 1, (r2 - 1) / 2, r1, r2, (f1 - 1) / 4 + 1, (f2 + 2) / 4};
}

Trgrid comp(Trptset& p, int k) { return Trgrid{p.val[k], p.n, p.m}; }

// Whether the keys 4T - 3 .. 4T of transition T are numbers.
bool keyable(hxint trnum) { return trnum >= 1 && trnum <= std::numeric_limits<hxint>::max() / 4; }

// One call: the piece's state lives here and nowhere else.
class Piece {
 public:
  Piece(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc, Trfg2kind k)
      : s_(s), a_(a), svc_(svc), k_(k), shape_(trfg2shape(k)),
        ax1_(axis(shape_.r1, a.fi1, a.fi2, a.bounds[0], a.bounds[1])),
        ax2_(axis(shape_.r2, a.fj1, a.fj2, a.bounds[2], a.bounds[3])) {}

  Trstatus run();

 private:
  Trstatus refuse() const { return trratiowarn(Trstatus::wrongratio, a_.trnum); }
  bool fits() const;
  bool blend();
  bool laylayers();
  void block(const Trtemplate& t, const std::array<int, 8>& make, hxint J, hxint I);
  // Whether index position f lies on the piece's edge.
  Trfgsets& s_;
  const Trfg1args& a_;
  const Trfgservices& svc_;
  Trfg2kind k_;
  Trfg2shape shape_;
  Axis ax1_, ax2_;
  Trwinbox box_, cellbox_;
  int local_[8] = {};
};

bool Piece::fits() const {
  const hxint nf1 = s_.F.n, nf2 = s_.F.m, nk1 = s_.K.n, nk2 = s_.K.m;
  if (!sized(s_.F, nf1, nf2) || !sized(s_.K, nk1, nk2) || !sized(s_.A, nf1, inner(shape_.r2, nk2)) ||
      !sized(s_.B, inner(shape_.r1, nk1), nk2))
    return false;
  const Trfg1args& a = a_;
  if (a.fi1 < 1 || a.fi1 >= a.fi2 || a.fi2 > nf1 || a.fj1 < 1 || a.fj1 >= a.fj2 || a.fj2 > nf2) return false;
  const hxint* b = a.bounds;
  return b[0] >= 1 && b[0] <= b[1] && b[1] <= nf1 && b[2] >= 1 && b[2] <= b[3] && b[3] <= nf2;
}

bool Piece::blend() {
  const double t = a_.t, u = (1 + a_.t) / 2;
  for (int c = 0; c < 6; ++c) {
    const Trgrid F = comp(s_.F, c), K = comp(s_.K, c), A = comp(s_.A, c), B = comp(s_.B, c);
    bool ok = false;
    switch (k_) {
      case Trfg2kind::a: ok = trblend2a(F, K, A, B, ax1_.lo, ax1_.hi, ax2_.lo, ax2_.hi, t, u); break;
      case Trfg2kind::b: ok = trblend2b(F, K, A, B, ax1_.lo, ax1_.hi, ax2_.lo, ax2_.hi, t, u); break;
      case Trfg2kind::c: ok = trblend2c(F, K, A, B, ax1_.lo, ax1_.hi, ax2_.lo, ax2_.hi, t, u); break;
      case Trfg2kind::d: ok = trblend2d(F, K, A, B, ax1_.lo, ax1_.hi, ax2_.lo, ax2_.hi, t, u); break;
    }
    if (!ok) return false;
  }
  return true;
}

// The AUTODYN output of the piece over its blend range. The layers make a
// structured block: each cell lays its own copies of coarse points and
// placeholders where a layer has none, which the block's deck needs.
bool Piece::laylayers() {
  Trlaybox b;
  b.lo1 = ax1_.lo, b.hi1 = ax1_.hi, b.lo2 = ax2_.lo, b.hi2 = ax2_.hi;
  b.ratio1 = shape_.r1, b.ratio2 = shape_.r2;
  return trfglaywindow(b, s_, a_, svc_, trfg2lay2, trfg2lay3);
}

void Piece::block(const Trtemplate& t, const std::array<int, 8>& make, hxint J, hxint I) {
  Trfgcorner cn[8];
  double centre[3] = {}, frac[24], x[3][8];
  for (int n = 0; n < 8; ++n) {
    const auto base = trcellbase2(k_, t.c[n].set, J, I);
    Trptset& p = trfgset(s_, t.c[n].set);
    cn[n] = {&p, p.at(base[0] + t.c[n].da, base[1] + t.c[n].db)};
    for (int d = 0; d < 3; ++d) {
      frac[8 * d + n] = p.val[d][cn[n].at];
      x[d][n] = p.val[3 + d][cn[n].at];
      centre[d] += 0.125 * frac[8 * d + n];
    }
  }
  if (!box_.inside(centre)) return;
  hxint mat = a_.mat;
  if (svc_.remap) svc_.remap(x[0], x[1], x[2], mat);
  if (a_.nobricks) return;
  hxint nodes[8];
  // In the brick's creation order.
  for (const int n : make) {
    trfgcornernode(cn[n], box_, cellbox_, a_.trnum, svc_);
    nodes[n] = cn[n].p->node[cn[n].at];
  }
  hxint flags[6] = {};
  double centroid[3];
  svc_.centroid(x[0], x[1], x[2], centroid);
  hxint elem[8];
  for (int e = 0; e < 8; ++e) elem[e] = nodes[local_[e] - 1];
  Trfgsidebox sides;
  sides.box[static_cast<int>(Trfacetype::fine)] = a_.finebox[0] != 0 ? a_.finebox : nullptr;
  sides.box[static_cast<int>(Trfacetype::coarse)] = a_.coarsebox[0] != 0 ? a_.coarsebox : nullptr;
  sides.box[static_cast<int>(Trfacetype::firstcol)] = J == ax1_.F ? a_.colbox[0] : nullptr;
  sides.box[static_cast<int>(Trfacetype::lastcol)] = J == ax1_.L ? a_.colbox[1] : nullptr;
  sides.box[static_cast<int>(Trfacetype::firstrow)] = I == ax2_.F ? a_.rowbox[0] : nullptr;
  sides.box[static_cast<int>(Trfacetype::lastrow)] = I == ax2_.L ? a_.rowbox[1] : nullptr;
  sides.fitrows = true;
  sides.code = a_.code;
  sides.trnum = a_.trnum;
  trfgsides(t, sides, cn, nodes, elem, frac, svc_, flags);
  svc_.wrbrick(elem, mat, centre, frac, centroid, flags);
}

Trstatus Piece::run() {
  Trstatus ratio = Trstatus::done;
  switch (k_) {
    case Trfg2kind::a: ratio = trratio1a(s_.F.n, s_.F.m, s_.K.n, s_.K.m, a_.trnum); break;
    case Trfg2kind::b: ratio = trratio1b(s_.F.n, s_.F.m, s_.K.n, s_.K.m, a_.trnum); break;
    case Trfg2kind::c: ratio = trratio1c(s_.F.n, s_.F.m, s_.K.n, s_.K.m, a_.trnum); break;
    case Trfg2kind::d: ratio = trratio1d(s_.F.n, s_.F.m, s_.K.n, s_.K.m, a_.trnum); break;
  }
  if (ratio != Trstatus::done) return ratio;
  if (!keyable(a_.trnum) || !fits() ||
      !trelemcorners(a_.lattice, a_.code, local_))
    return refuse();
  // The piece's box and its strip cell's.
  const hxint window[4] = {a_.fi1, a_.fi2, a_.fj1, a_.fj2};
  bool cellout = false;
  if (!trwindowboxes(s_.F, window, a_.cell, a_.trnum, box_, cellbox_, cellout)) {
    if (cellout) internal("strip cell outside the face", a_.trnum);
    return Trstatus::wrongratio;
  }
  if (!a_.held) trfg2take(s_, a_.trnum);
  if (!blend()) {
    internal("blend range outside its sets", a_.trnum);
    return Trstatus::wrongratio;
  }
  if (a_.nobricks && !laylayers()) return Trstatus::wrongratio;
  const auto bricks = trtemplates2(k_);
  const auto make = trmakeorder2(k_);
  for (hxint I = ax2_.first; I <= ax2_.last; ++I)
    for (hxint J = ax1_.first; J <= ax1_.last; ++J)
      for (std::size_t b = 0; b < bricks.size(); ++b) block(bricks[b], make[b], J, I);
  if (!a_.held) trfg2keep(s_, a_.trnum);
  return Trstatus::done;
}

}  // namespace

// A call takes the kept numbers only when all four entries hold as many as
// its sets; a stored number never replaces one the caller passed. Any
// other call is a transition's first: its layers start without nodes.
void trfg2take(Trfgsets& s, hxint trnum) {
  Trptset* sets[4] = {&s.F, &s.K, &s.A, &s.B};
  std::vector<hxint> kept[4];
  bool all = keyable(trnum);
  for (int q = 0; all && q < 4; ++q) {
    kept[q].resize(static_cast<std::size_t>(sets[q]->size()));
    hxint st = 1;
    keyfetch(4 * trnum - 3 + q, keyfamily, sets[q]->size(), kept[q].data(), st);
    all = st == 0;
  }
  for (Trptset* p : {&s.A, &s.B}) {
    std::fill(p->created.begin(), p->created.end(), 0);
    if (!all) std::fill(p->node.begin(), p->node.end(), 0);
  }
  if (!all) return;
  for (int q = 0; q < 4; ++q)
    for (std::size_t w = 0; w < kept[q].size(); ++w)
      if (q >= 2 || sets[q]->node[w] <= 0) sets[q]->node[w] = kept[q][w];
}

void trfg2keep(const Trfgsets& s, hxint trnum) {
  if (!keyable(trnum)) return;
  const Trptset* sets[4] = {&s.F, &s.K, &s.A, &s.B};
  for (int q = 0; q < 4; ++q) keyreplace(4 * trnum - 3 + q, keyfamily, sets[q]->size(), sets[q]->node.data());
}

void trfg2size(Trfgsets& s, Trfg2kind k) {
  const Trfg2shape r = trfg2shape(k);
  s.A.resize(s.F.n, inner(r.r2, s.K.m));
  s.B.resize(inner(r.r1, s.K.n), s.K.m);
}

Trstatus trfg2a(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc) {
  return Piece(s, a, svc, Trfg2kind::a).run();
}
Trstatus trfg2b(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc) {
  return Piece(s, a, svc, Trfg2kind::b).run();
}
Trstatus trfg2c(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc) {
  return Piece(s, a, svc, Trfg2kind::c).run();
}
Trstatus trfg2d(Trfgsets& s, const Trfg1args& a, const Trfgservices& svc) {
  return Piece(s, a, svc, Trfg2kind::d).run();
}

}  // namespace hx
