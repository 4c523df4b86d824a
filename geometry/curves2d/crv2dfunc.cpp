// 2D curve segments of two functions of u: see crv2dfunc.h.
#include "geometry/curves2d/crv2dfunc.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/crv2dfn.h"
#include "geometry/curves/curves2d.h"
#include "geometry/surfaces/geomset.h"
#include "input/cmdline.h"
#include "input/formeval.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Turns two typed functions x(u) and z(u) into a curve segment. crv2dfunc reads and compiles them,
// has crv2dsample choose the values of u, takes the end tangents from derivatives, and stores the
// compiled functions in the expressions array. crv2d2dfunc then appends the samples to the current
// curve with a segment record pointing at those functions. Storing comes last in the dialogue, so
// that input which fails on the way leaves neither expressions nor points behind.
inline constexpr std::size_t samplemax = 5000;

// Sample states during the refinement.
enum : char { kept = 1, refined = 2, dropped = 3, fresh = 4, refine = 5 };

// A vector of length zero stays zero, which avoids a division by zero where both derivatives
// vanish.
void unitpair(double* t) {
  const double l = std::hypot(t[0], t[1]);
  if (l > 0.0) t[0] /= l, t[1] /= l;
}

}  // namespace

Fnsamples2d crv2dsample(double u0, double u1, const Exprcode& fx, const Exprcode& fz, double tol) {
  static constexpr double at[7] = {0.0, 0.04691, 0.23077, 0.5, 0.76923, 0.95308, 1.0};
  std::vector<double> u, x, z;
  std::vector<char> st;
  double xmin = bigreal, xmax = -bigreal, zmin = bigreal, zmax = -bigreal;
  // Failures are told once for the whole sampling, not once a sample.
  hxint failcode = 0, failcount = 0;
  // Fills x and z at index k, so both must already have that element. The box also takes in
  // samples that are dropped later, so it only grows.
  auto eval = [&](std::size_t k) {
    for (const auto& [e, v] : {std::pair{&fx, &x[k]}, std::pair{&fz, &z[k]}}) {
      const hxint code = exprevaluv(u[k], 0.0, e->ops, e->consts, e->nops, *v);
      if (code != 0 && failcount++ == 0) failcode = code;
    }
    xmin = std::min(xmin, x[k]), xmax = std::max(xmax, x[k]);
    zmin = std::min(zmin, z[k]), zmax = std::max(zmax, z[k]);
  };
  for (int k = 0; k < 7; ++k) {
    u.push_back(u0 + at[k] * (u1 - u0));
    // Every second sample starts as one to refine. Samples 1, 3 and 5 touch all six intervals
    // between them, so the first round splits each interval and gives 13 samples.
    st.push_back(k % 2 == 0 ? kept : refine);
  }
  x.assign(7, 0.0), z.assign(7, 0.0);
  for (std::size_t k = 0; k < 7; ++k) eval(k);
  for (;;) {
    // Taken before this round's samples are evaluated. Where all points coincide, 1 stands in for
    // the diagonal and tol acts as an absolute distance.
    double size = std::hypot(xmax - xmin, zmax - zmin);
    if (size == 0.0) size = 1.0;
    const std::size_t n = u.size();
    if (n < 3) break;
    bool any = false;
    for (std::size_t k = 1; k + 1 < n; ++k) any = any || st[k] == refine;
    if (!any) break;
    // A new sample in the middle of each interval next to one to refine;
    // the buffer never passes samplemax.
    std::vector<char> split(n - 1, 0);
    for (std::size_t k = 1; k + 1 < n; ++k)
      if (st[k] == refine) split[k - 1] = split[k] = 1;
    // Once room runs out, the remaining intervals stay whole, in order of u from the start of the
    // range.
    std::size_t room = samplemax > n ? samplemax - n : 0;
    std::vector<double> nu, nx, nz;
    std::vector<char> ns;
    for (std::size_t k = 0; k < n; ++k) {
      // A sample asks for splitting in one round only: refine becomes refined here, then kept.
      // Dropped samples stay in the arrays as neighbours for later rounds.
      char s = st[k];
      if (s == refined) s = kept;
      else if (s == refine) s = refined;
      nu.push_back(u[k]), nx.push_back(x[k]), nz.push_back(z[k]), ns.push_back(s);
      if (k + 1 < n && split[k] != 0 && room > 0) {
        nu.push_back(0.5 * (u[k] + u[k + 1])), nx.push_back(0.0), nz.push_back(0.0);
        ns.push_back(fresh);
        --room;
      }
    }
    u.swap(nu), x.swap(nx), z.swap(nz), st.swap(ns);
    for (std::size_t k = 0; k < u.size(); ++k)
      if (st[k] == fresh) eval(k);
    // New samples are never adjacent, as each was put between two older ones, so both neighbours
    // hold evaluated points.
    for (std::size_t k = 1; k + 1 < u.size(); ++k) {
      if (st[k] != fresh) continue;
      const double mx = 0.5 * (x[k - 1] + x[k + 1]), mz = 0.5 * (z[k - 1] + z[k + 1]);
      const double dv = std::hypot(x[k] - mx, z[k] - mz);
      const double ax = x[k - 1] - x[k], az = z[k - 1] - z[k];
      const double bx = x[k + 1] - x[k], bz = z[k + 1] - z[k];
      const double la = std::hypot(ax, az), lb = std::hypot(bx, bz);
      // The cosine of the angle at the sample between its two neighbours, -1 when the three are in
      // line. A tol of 5e-5 refines above -0.9999, a turn of about 0.8 degrees. A neighbour that
      // coincides counts as no turn.
      const double c = la > 0.0 && lb > 0.0 ? (ax * bx + az * bz) / (la * lb) : -1.0;
      st[k] = dv > size * tol || c > 2.0 * tol - 1.0 ? refine : dropped;
    }
    if (u.size() >= samplemax) break;
  }
  if (failcount > 0) exprevaluvreport(failcode, failcount);
  Fnsamples2d r;
  // Samples still marked refine are returned as well, since the limit can end the loop before
  // their turn comes. The seven starting samples are always among the result.
  for (std::size_t k = 0; k < u.size(); ++k)
    if (st[k] == kept || st[k] == refined || st[k] == refine) {
      r.u.push_back(u[k]);
      r.x.push_back(x[k]);
      r.z.push_back(z[k]);
    }
  return r;
}

hxint crv2dfunc(Fnseg2d& r) {
  hxint iv = 0;
  if (readreal2(" starting u:", r.u0, iv) != Status::ok) return 1;
  if (readreal2(" ending u:", r.u1, iv) != Status::ok) return 1;
  static constexpr char names[] = "u       ";
  auto fx = std::make_unique<Exprcode>(), fz = std::make_unique<Exprcode>();
  for (Exprcode* c : {fx.get(), fz.get()}) {
    hxint err = 0, lasttok = 0;
    exprparse(names, 1, c->ops, c->consts, c->nops, err, lasttok);
    if (err != 0) {
      putmsgtext(exprerrtext(err));
      showcaret(cmdline.tokstart);
      return 1;
    }
  }
  // A larger getol loosens the tolerance and so gives fewer samples.
  r.s = crv2dsample(r.u0, r.u1, *fx, *fz, 5e-5 * geomset().getol);
  const std::vector<double>& u = r.s.u;
  const std::size_t m = u.size();
  if (m < 2) return 1;
  double s0 = r.u0, s1 = r.u1;
  // The difference step is a tenth of the sample spacing at that end. Straight functions over 0 to
  // 1 keep only the seven starting samples, so h0 is 0.1 * 0.04691 = 0.004691.
  const double h0 = 0.1 * std::fabs(u[1] - u[0]), h1 = 0.1 * std::fabs(u[m - 1] - u[m - 2]);
  if (exprderiv(s0, r.u0, r.u1, h0, *fx, r.x0, r.t0[0], 1) != 0) return 2;
  // Set back so that z is differentiated at the same u as x, whatever the call before left in s0.
  s0 = r.u0;
  if (exprderiv(s0, r.u0, r.u1, h0, *fz, r.z0, r.t0[1], 1) != 0) return 2;
  if (exprderiv(s1, r.u0, r.u1, h1, *fx, r.x1, r.t1[0], 1) != 0) return 2;
  s1 = r.u1;
  if (exprderiv(s1, r.u0, r.u1, h1, *fz, r.z1, r.t1[1], 1) != 0) return 2;
  unitpair(r.t0);
  unitpair(r.t1);
  // Kept after the expressions already there: the codes of x(u), its
  // constants, then those of z(u).
  const hxint base = walen(wa::expressions);
  // With base 100, nx 3 and nz 2, x(u) has its codes at 101-103 and constants at 104-106, z(u) its
  // own at 107-108 and 109-110, and the new length is 110.
  r.fx = base + 1, r.nx = fx->nops;
  r.fz = r.fx + 2 * r.nx, r.nz = fz->nops;
  wasetlen(wa::expressions, base + 2 * (r.nx + r.nz));
  wacommit();
  for (hxint k = 0; k < r.nx; ++k) {
    wasetint(wa::expressions, r.fx + k, fx->ops[k]);
    wasetreal(wa::expressions, r.fx + r.nx + k, fx->consts[k]);
  }
  for (hxint k = 0; k < r.nz; ++k) {
    wasetint(wa::expressions, r.fz + k, fz->ops[k]);
    wasetreal(wa::expressions, r.fz + r.nz + k, fz->consts[k]);
  }
  return 0;
}

void crv2d2dfunc() {
  auto r = std::make_unique<Fnseg2d>();
  if (crv2dfunc(*r) != 0) return;
  const hxint m = static_cast<hxint>(r->s.u.size());
  if (m <= 0) return;
  const hxint c = crv2dcur;
  // Read before anything is appended, because it is needed again after the new segment has been
  // made.
  const bool fresh = lddescword(c, lddesc::nseg) == 0;
  if (!fresh) crv2daddline(ldextword(c, ldext::p1x), ldextword(c, ldext::p1z), r->x0, r->z0);
  Ext2d e;
  for (hxint k = 0; k < m; ++k) {
    crv2dputpoint(r->s.x[k], r->s.z[k]);
    e.add(r->s.x[k], r->s.z[k]);
  }
  setlddescword(c, lddesc::npts, crv2dstate.ldnpt);
  const Crv2dnew g = crv2dnewseg(13, 28, m);
  // The positions and lengths of the functions are kept as reals among the form's words, followed
  // by the range.
  const double words[] = {static_cast<double>(r->fx), static_cast<double>(r->nx),
                          static_cast<double>(r->fz), static_cast<double>(r->nz), r->u0, r->u1};
  for (hxint k = 0; k < 6; ++k) wasetreal(wa::seg2dalg, g.form + 13 + k, words[k]);
  for (hxint k = 0; k < m; ++k) wasetreal(wa::c2dptr, g.parm + 1 + k, r->s.u[k]);
  crv2dmergeext(e);
  // Only a segment that opens the curve sets its start point and tangent; the end values are
  // replaced every time.
  if (fresh) {
    setldextpair(c, ldext::t0x, r->t0[0], r->t0[1]);
    setldextpair(c, ldext::p0x, r->x0, r->z0);
  } else {
    crv2dfillstart();
  }
  setldextpair(c, ldext::t1x, r->t1[0], r->t1[1]);
  setldextpair(c, ldext::p1x, r->x1, r->z1);
}

}  // namespace hx
