// The last DYNA3D sections: the generalized Rayleigh damping of the deck's
// materials, the materials initialized for rotational motion and those
// with body force loads (on the deck's curves by their new numbers), the
// trailing cards (read and not kept), and the deck's analysis controls
// copied into the DYNA3D options once the deck has read this far. See
// d3dread.h.
#include <algorithm>
#include <array>
#include <vector>

#include "analysis/features/intrules.h"
#include "analysis/options/dyna3dopts.h"
#include "analysis/options/dynaopts.h"
#include "readers/dyna3d/d3dread.h"

namespace hx {

namespace {

D3end rayleigh(D3read& r) {
  std::vector<std::array<double, 4>> add;
  for (hxint i = 0; i < r.c(85); ++i) {
    if (!r.next()) return D3end::summary;
    const hxint m0 = r.i(1, 5);
    const double a = r.r(6, 10), b = r.r(16, 10), c = r.r(26, 10);
    if (r.badfield) return D3end::summary;
    const hxint m = r.material(m0);
    if (m == 0) return D3end::stop;
    add.push_back({static_cast<double>(m), a, b, c});
    r.rayleighs = i + 1;
  }
  std::vector<std::array<double, 4>>& to = dynaoptset().rayleigh;
  to.insert(to.end(), add.begin(), add.end());
  return D3end::go;
}

// A list of n of the deck's materials, sixteen a card.
D3end matlist(D3read& r, hxint n, std::vector<hxint>& out) {
  out.clear();
  for (hxint at = 0; at < n; at += 16) {
    if (!r.next()) return D3end::summary;
    const hxint k = std::min<hxint>(n - at, 16);
    hxint v[16];
    for (hxint j = 0; j < k; ++j) v[j] = r.i(1 + 5 * static_cast<std::size_t>(j), 5);
    if (r.badfield) return D3end::summary;
    for (hxint j = 0; j < k; ++j) {
      const hxint m = r.material(v[j]);
      if (m == 0) return D3end::stop;
      out.push_back(m);
    }
  }
  return D3end::go;
}

D3end rotation(D3read& r) {
  const hxint q = r.c(86);
  if (q <= 0) return D3end::go;
  if (!r.next()) return D3end::summary;
  const double p[3] = {r.r(1, 10), r.r(11, 10), r.r(21, 10)};
  if (r.badfield) return D3end::summary;
  std::vector<hxint> mats;
  if (const D3end e = matlist(r, q, mats); e != D3end::go) return e;
  Dynaopt& o = dynaoptset();
  std::copy(p, p + 3, o.rotinit);
  o.rotmats = std::move(mats);
  return D3end::go;
}

D3end bodyforce(D3read& r) {
  const hxint f = r.c(87);
  if (f <= 0) return D3end::go;
  hxint curves[6];
  double scales[6];
  for (int k = 0; k < 6; ++k) {
    if (!r.next()) return D3end::summary;
    const hxint c0 = r.i(1, 5);
    scales[k] = r.r(6, 10);
    if (r.badfield) return D3end::summary;
    if ((curves[k] = r.curve(c0)) < 0) return D3end::stop;
  }
  std::vector<hxint> mats;
  if (const D3end e = matlist(r, f, mats); e != D3end::go) return e;
  Dynaopt& o = dynaoptset();
  std::copy(curves, curves + 6, o.bodycurves);
  std::copy(scales, scales + 6, o.bodyscales);
  o.bodymats = std::move(mats);
  return D3end::go;
}

D3end trailing(D3read& r) {
  for (hxint i = 0; i < r.c(28); ++i) {
    if (!r.next()) return D3end::summary;
    (void)r.i(1, 5);
    (void)r.i(6, 5);
    if (r.badfield) return D3end::summary;
  }
  return D3end::go;
}

// The control values as the DYNA3D options.
void options(D3read& r) {
  Dynaopt& o = dynaoptset();
  auto c = [&](int w) { return r.c(w); };
  auto v = [&](int w) { return r.ctl[w]; };
  o.iif = v(8);
  o.stsm = v(9);
  o.stat = c(15);
  o.rfpf = c(16);
  o.defpf = c(17);
  o.edsdf = c(18);
  o.ticsf = v(26);
  o.term = v(45);
  o.prti = v(46);
  o.plti = v(47);
  o.nrest = c(48);
  o.nrunr = c(49);
  o.itss = v(50);
  o.pnlt = v(51);
  o.teo = c(52);
  o.tssf = v(54);
  o.lcmax = c(60) > 0 ? r.curve0 + c(60) : 0;
  o.ssdm = c(63);
  o.snrs = c(64);
  o.stup = c(65);
  o.sfor = c(66);
  o.tsmin = v(70);
  o.itrx = c(75);
  o.tolrx = v(76);
  o.facrx = v(77);
  o.scftrx = v(78);
  o.stss = c(79);
  o.plas = c(80);
  o.prtflg = c(81);
  o.drdb = c(83);
  o.rayl = v(84);
  Intrulemax most = intrulemax;
  most.beampoints = std::max(most.beampoints, c(72));
  most.shellpoints = std::max(most.shellpoints, c(74));
  intrulemaxrestore(most);
  Cmdstate& h = cmdstateset();
  h.hgflag = c(53);
  if (c(53) == 1) {
    h.ihq = c(88);
    h.qh = v(89);
    h.ibq = c(90);
    h.q1 = v(91);
    h.q2 = v(92);
  }
}

}  // namespace

D3end d3doptions(D3read& r) {
  for (D3end (*section)(D3read&) : {rayleigh, rotation, bodyforce, trailing})
    if (const D3end e = section(r); e != D3end::go) return e;
  options(r);
  return D3end::go;
}

}  // namespace hx
