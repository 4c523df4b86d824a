// Expression curves and B-spline curves turned into polylines: see
// crvsample.h.
#include "geometry/curves/crvsample.h"

#include <memory>

#include "geometry/curves/bspline.h"
#include "geometry/curves/splines.h"
#include "geometry/surfaces/geomset.h"
#include "input/formeval.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

// Turns curves given by formula or by knots and control points into polylines. Both samplers
// supply a list of starting parameters and an eval callback, and adaptsample does the refinement.
// exprcurvecmd reads and compiles the operands, then passes them to exprcurvesample;
// bsplcurvesample takes arrays that its caller has already checked.
hxint exprcurvecmd(std::vector<double>& u, std::vector<double>& xyz) {
  u.clear(), xyz.clear();
  auto e = std::make_unique<Exprcurve>();
  if (!readrealval(" minimum u:", e->umin)) return -1;
  if (!readrealval(" maximum u:", e->umax)) return -1;
  // The one variable name, blank-padded to eight characters.
  static const char names[] = "u       ";
  for (Exprcode* c : {&e->x, &e->y, &e->z}) {
    hxint err = 0, lasttok = 0;
    exprparse(names, 1, c->ops, c->consts, c->nops, err, lasttok);
    if (err != 0) {
      inputerrtext(exprerrtext(err));
      return 1;
    }
  }
  exprcurvesample(*e, 1e-5 * geomset().getol, u, xyz);
  return 0;
}

void exprcurvesample(const Exprcurve& e, double factor, std::vector<double>& u,
                     std::vector<double>& xyz) {
  std::vector<double> par(9);
  // A range of 0 to 2 starts at 0, 0.25, 0.5 and so on up to 2.
  for (int i = 0; i <= 8; ++i) par[static_cast<std::size_t>(i)] = e.umin + i * (e.umax - e.umin) / 8.0;
  Adaptsample a;
  a.spandrop = false;
  a.componentcut = false;
  a.eval = [&](const std::vector<double>& pr, const std::vector<char>& sel, std::vector<double>& q) {
    for (std::size_t i = 0; i < pr.size(); ++i) {
      // Only the selected parameters are evaluated; the other entries of q keep what they held.
      if (!sel[i]) continue;
      exprevalvec(pr[i], 0.0, e.x.ops, e.x.consts, e.x.nops, q[3 * i]);
      exprevalvec(pr[i], 0.0, e.y.ops, e.y.consts, e.y.nops, q[3 * i + 1]);
      exprevalvec(pr[i], 0.0, e.z.ops, e.z.consts, e.z.nops, q[3 * i + 2]);
    }
  };
  adaptsample(a, std::move(par), factor, u, xyz);
}

std::vector<double> bsplcurvesample(const double* t, hxint m, const double* p, const double* w,
                                    hxint n, std::vector<double>& knotpts, double factor,
                                    hxint coordflag) {
  // The order of the curve, its degree plus one.
  const hxint k = m - n;
  std::vector<double> par;
  // Ten knots and six control points give k = 4 and the parameters t(4) to t(7), the range on
  // which the curve is defined.
  for (hxint i = k; i <= n + 1; ++i) par.push_back(t[i - 1]);
  const hxint nk = static_cast<hxint>(par.size());
  // The points at the knots, as they stand.
  std::vector<double> kx(par.size()), ky(par.size()), kz(par.size());
  std::vector<char> none(par.size(), 0);
  bsplevalsel(t, m, p, w, n, none.data(), 0, par.data(), kx.data(), ky.data(), kz.data(), nk);
  // Filled before the extra mean parameter is inserted, so it holds points at knots only. They are
  // not converted when coordflag is 2.
  knotpts.clear();
  for (std::size_t i = 0; i < par.size(); ++i) knotpts.insert(knotpts.end(), {kx[i], ky[i], kz[i]});
  // Knots 0, 0.3, 0.6, 1 become 0, 0.3, 0.6, 0.8, 1, so refinement starts from an odd count, as it
  // does for the nine expression samples.
  if (par.size() % 2 == 0) {
    const double mean = 0.5 * (par[par.size() - 2] + par[par.size() - 1]);
    par.insert(par.end() - 1, mean);
  }
  Adaptsample a;
  std::vector<double> x, y, z;
  a.eval = [&](const std::vector<double>& pr, const std::vector<char>& sel, std::vector<double>& q) {
    const std::size_t c = pr.size();
    x.assign(c, 0.0), y.assign(c, 0.0), z.assign(c, 0.0);
    bsplevalsel(t, m, p, w, n, sel.data(), 1, pr.data(), x.data(), y.data(), z.data(),
                static_cast<hxint>(c));
    for (std::size_t i = 0; i < c; ++i) {
      if (!sel[i]) continue;
      double* o = &q[3 * i];
      o[0] = x[i], o[1] = y[i], o[2] = z[i];
      // Converted here rather than afterwards, so that the refinement works on the global points.
      if (coordflag == 2) cylsampletoglobal(o);
    }
  };
  std::vector<double> outpar, out;
  adaptsample(a, std::move(par), factor, outpar, out);
  return out;
}

}  // namespace hx
