// NURBS surface entities for the tests: a 128 with its record and its bulk
// data in the paging files, offset (140) and trimmed (144) surfaces over
// it, numbered as a file's commit numbers them.
#pragma once

#include <algorithm>
#include <vector>

#include "geometry/iges/igesdir.h"
#include "geometry/iges/igespage.h"
#include "geometry/iges/nrbkern.h"

namespace hxtest {

// A surface as the paging files keep it: the u then v knots, the weights,
// the points (x, y, z together).
struct Nrbdata {
  hx::Nrbsize s;
  std::vector<double> knots, wp;
  double range[4] = {0, 1, 0, 1};
  double mat[12] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};  // rows R11 R12 R13 T1 ...
};

// A tensor Bezier patch of orders ku x kv (clamped on [0, 1]) from the
// point and weight of control point (i, j).
template <class F>
Nrbdata nrbpatch(hx::hxint ku, hx::hxint kv, bool poly, F f) {
  Nrbdata d;
  d.s = {ku, kv, ku, kv, poly};
  for (hx::hxint j = 0; j < 2 * ku; ++j) d.knots.push_back(j < ku ? 0.0 : 1.0);
  for (hx::hxint j = 0; j < 2 * kv; ++j) d.knots.push_back(j < kv ? 0.0 : 1.0);
  std::vector<double> pts;
  for (hx::hxint j = 0; j < kv; ++j)
    for (hx::hxint i = 0; i < ku; ++i) {
      double p[4] = {};
      f(i, j, p);
      d.wp.push_back(poly ? 1.0 : p[3]);
      pts.insert(pts.end(), p, p + 3);
    }
  d.wp.insert(d.wp.end(), pts.begin(), pts.end());
  return d;
}

// The evaluation block of a surface, its derivative nets built.
inline std::vector<double> nrbblock(const Nrbdata& d) {
  std::vector<double> b(static_cast<std::size_t>(hx::nrbblockwords(d.s)));
  std::copy(d.knots.begin(), d.knots.end(), b.begin());
  std::copy(d.wp.begin(), d.wp.end(), b.begin() + static_cast<std::ptrdiff_t>(d.knots.size()));
  hx::nrbderivnet(b.data(), d.s);
  return b;
}

inline void nrbset(hx::hxint off, hx::hxint k, double x) { hx::igesparsetreal(off, k, x); }

// A 128 entity of the file being staged (its kind number the next NURBS
// number); its entity number.
inline hx::hxint nrbentity(const Nrbdata& d) {
  using namespace hx;
  if (igesdirstate.scropen == 0) (void)igespageopen();
  const hxint e = igesdirnew();
  igesdirset(e, igesdw::type, 128);
  const hxint off = igesrecnew(e, 34);
  igesdirset(e, igesdw::paroff, off);
  igeskeyassign(e);
  igesparsetint(off, igespw::kindnum, igeskindnext(Igeskind::nurbs));
  for (int j = 0; j < 12; ++j) nrbset(off, igespw::matrix + j, d.mat[j]);
  igesparsetint(off, 14, d.s.nu - 1);
  igesparsetint(off, 15, d.s.nv - 1);
  igesparsetint(off, 16, d.s.ku - 1);
  igesparsetint(off, 17, d.s.kv - 1);
  igesparsetint(off, 20, d.s.poly ? 1 : 0);
  hxint rec[4] = {};
  (void)igespagewrite(d.knots, d.wp, rec);
  for (int j = 0; j < 4; ++j) igesparsetint(off, 23 + j, rec[j]);
  for (int j = 0; j < 4; ++j) nrbset(off, 28 + j, d.range[j]);
  return e;
}

// An offset surface at distance dist over entity base, its indicator n.
inline hx::hxint nrboffset(hx::hxint base, double dist, const double n[3]) {
  using namespace hx;
  const hxint e = igesdirnew();
  igesdirset(e, igesdw::type, 140);
  const hxint off = igesrecnew(e, 28);
  igesdirset(e, igesdw::paroff, off);
  igeskeyassign(e);
  igesparsetint(off, igespw::kindnum, igeskindnext(Igeskind::nurbs));
  // The identity, as the reader gives an offset surface.
  for (int j = 0; j < 12; ++j) nrbset(off, igespw::matrix + j, j % 5 == 0 ? 1.0 : 0.0);
  for (int j = 0; j < 3; ++j) nrbset(off, 14 + j, n[j]);
  nrbset(off, 17, dist);
  igesparsetint(off, 18, base);
  igesparsetint(off, 19, igesdirget(base, igesdw::type));
  const hxint b = igesrecof(base);
  for (int j = 0; j < 4; ++j) nrbset(off, 22 + j, igesparreal(b, 28 + j));
  return e;
}

// A trimmed surface over entity base (its boundaries absent).
inline hx::hxint nrbtrimmed(hx::hxint base) {
  using namespace hx;
  const hxint e = igesdirnew();
  igesdirset(e, igesdw::type, 144);
  const hxint off = igesrecnew(e, 24);
  igesdirset(e, igesdw::paroff, off);
  igeskeyassign(e);
  igesparsetint(off, igespw::kindnum, igeskindnext(Igeskind::nurbs));
  igesparsetint(off, 14, base);
  igesparsetint(off, 17, -1);
  igesparsetint(off, 22, 128);
  return e;
}

inline void nrbcommit() {
  hx::hxint first[hx::igeskinds], last[hx::igeskinds], related[hx::igeskinds];
  hx::igesfilecommit(first, last, related);
}

}  // namespace hxtest
