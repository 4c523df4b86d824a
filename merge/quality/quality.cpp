// Signed volumes of hexahedra by Gauss integration: see quality.h.
#include "merge/quality/quality.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/codetable.h"
#include "core/matrec.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "core/nodetable.h"
#include "part/meshcounts.h"
#include "part/parttable.h"


namespace hx {

namespace {

// Natural coordinates of the nodes of the 20-node hexahedron (the first
// eight are those of the 8-node one).
constexpr int nat[20][3] = {
    {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1},
    {-1, 1, 1},   {0, -1, -1}, {1, 0, -1}, {0, 1, -1},  {-1, 0, -1}, {0, -1, 1}, {1, 0, 1},
    {0, 1, 1},    {-1, 0, 1},  {-1, -1, 0}, {1, -1, 0}, {1, 1, 0},   {-1, 1, 0},
};

bool gausspoints(hxint n, double pt[3], double wt[3]) {
  switch (n) {
    case 1:
      pt[0] = 0, wt[0] = 2;
      return true;
    case 2:
      pt[0] = -1 / std::sqrt(3.0), pt[1] = -pt[0], wt[0] = wt[1] = 1;
      return true;
    case 3:
      pt[0] = -std::sqrt(0.6), pt[1] = 0, pt[2] = std::sqrt(0.6);
      wt[0] = wt[2] = 5.0 / 9.0, wt[1] = 8.0 / 9.0;
      return true;
    default:
      return false;
  }
}

// Derivatives of the shape function of node k with respect to xi, eta, zeta.
void dshape8(int k, double r, double s, double t, double d[3]) {
  const double a = nat[k][0], b = nat[k][1], c = nat[k][2];
  d[0] = 0.125 * a * (1 + b * s) * (1 + c * t);
  d[1] = 0.125 * b * (1 + a * r) * (1 + c * t);
  d[2] = 0.125 * c * (1 + a * r) * (1 + b * s);
}

void dshape20(int k, double r, double s, double t, double d[3]) {
  const double a = nat[k][0], b = nat[k][1], c = nat[k][2];
  if (k < 8) {
    const double r0 = a * r, s0 = b * s, t0 = c * t;
    d[0] = 0.125 * a * (1 + s0) * (1 + t0) * (2 * r0 + s0 + t0 - 1);
    d[1] = 0.125 * b * (1 + r0) * (1 + t0) * (r0 + 2 * s0 + t0 - 1);
    d[2] = 0.125 * c * (1 + r0) * (1 + s0) * (r0 + s0 + 2 * t0 - 1);
    return;
  }
  if (a == 0) {
    d[0] = -0.5 * r * (1 + b * s) * (1 + c * t);
    d[1] = 0.25 * (1 - r * r) * b * (1 + c * t);
    d[2] = 0.25 * (1 - r * r) * (1 + b * s) * c;
  } else if (b == 0) {
    d[0] = 0.25 * a * (1 - s * s) * (1 + c * t);
    d[1] = -0.5 * s * (1 + a * r) * (1 + c * t);
    d[2] = 0.25 * (1 + a * r) * (1 - s * s) * c;
  } else {
    d[0] = 0.25 * a * (1 + b * s) * (1 - t * t);
    d[1] = 0.25 * (1 + a * r) * b * (1 - t * t);
    d[2] = -0.5 * t * (1 + a * r) * (1 + b * s);
  }
}

// The Jacobian determinant at (r, s, t) of the natural coordinates.
template <class Dshape>
double jacdet(int nn, Dshape dshape, double r, double s, double t, Realarr x, Realarr y, Realarr z,
              const hxint* nodes) {
  double jac[3][3] = {};
  for (int k = 0; k < nn; ++k) {
    double d[3];
    dshape(k, r, s, t, d);
    const double c[3] = {x(nodes[k]), y(nodes[k]), z(nodes[k])};
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b) jac[a][b] += d[a] * c[b];
  }
  return jac[0][0] * (jac[1][1] * jac[2][2] - jac[1][2] * jac[2][1]) -
         jac[0][1] * (jac[1][0] * jac[2][2] - jac[1][2] * jac[2][0]) +
         jac[0][2] * (jac[1][0] * jac[2][1] - jac[1][1] * jac[2][0]);
}

template <class Dshape>
void gaussvolume(int nn, Dshape dshape, hxint n, Realarr x, Realarr y, Realarr z,
                 const hxint* nodes, double& measure, hxint& net, hxint mode) {
  measure = 0;
  net = 0;
  double pt[3], wt[3];
  if (mode != 1 || !gausspoints(n, pt, wt)) return;
  for (hxint i = 0; i < n; ++i)
    for (hxint j = 0; j < n; ++j)
      for (hxint l = 0; l < n; ++l) {
        const double det = jacdet(nn, dshape, pt[i], pt[j], pt[l], x, y, z, nodes);
        measure += wt[i] * wt[j] * wt[l] * det;
        net += det >= 0 ? 1 : -1;
      }
  if (net < 0) measure = -measure;
}

}  // namespace

void hexgauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint nodes[8], double& measure,
              hxint& net, hxint mode) {
  gaussvolume(8, dshape8, n, x, y, z, nodes, measure, net, mode);
}

void hex20gauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint nodes[20], double& measure,
                hxint& net, hxint mode) {
  gaussvolume(20, dshape20, n, x, y, z, nodes, measure, net, mode);
}

double hexpointvolumes(Realarr x, Realarr y, Realarr z, const hxint nodes[8], double det[8]) {
  double pt[3], wt[3];
  (void)gausspoints(2, pt, wt);
  double v = 0.0;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k) {
        // The natural cube is 8 times the unit cube.
        const double d = 8.0 * jacdet(8, dshape8, pt[k], pt[j], pt[i], x, y, z, nodes);
        det[k + 2 * j + 4 * i] = d;
        v += d / 8.0;
      }
  return v;
}

double hexmoments(Realarr x, Realarr y, Realarr z, const hxint nodes[8], double m[3]) {
  double det[8];
  const double v = hexpointvolumes(x, y, z, nodes, det);
  double pt[3], wt[3];
  (void)gausspoints(2, pt, wt);
  m[0] = m[1] = m[2] = 0.0;
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j)
      for (int k = 0; k < 2; ++k) {
        const double w = det[k + 2 * j + 4 * i] / 8.0;
        for (int q = 0; q < 8; ++q) {
          const double n = 0.125 * (1 + nat[q][0] * pt[k]) * (1 + nat[q][1] * pt[j]) * (1 + nat[q][2] * pt[i]);
          m[0] += w * n * x(nodes[q]);
          m[1] += w * n * y(nodes[q]);
          m[2] += w * n * z(nodes[q]);
        }
      }
  return v;
}

hxint matdensword(Outcode code, hxint mat) {
  const Codedesc* d = codedesc(code);
  if (d == nullptr || d->densityword >= 0) return d == nullptr ? 0 : d->densityword;
  // The word depends on the material model.
  if (mat < 1 || matrealpos(mat, Matreal::density) > walen(wa::matparams)) return 0;
  return densitybymodel(static_cast<hxint>(matreal(mat, Matreal::marcmodel)));
}

void massbymat(hxint mode) {
  const Outcode code = parmget(parm::outcode);
  if (!codehas(code, Cap::totalmass)) return;
  constexpr hxint words = 4;
  const hxint nreq = walen(wa::mattotmass) / words;
  if (nreq <= 0) return;
  auto req = [](hxint r, hxint w) { return words * (r - 1) + w; };
  bool pending = false;
  for (hxint r = 1; r <= nreq; ++r) {
    if (mode == 1) wasetreal(wa::mattotmass, req(r, 4), 1.0);
    if (wareal(wa::mattotmass, req(r, 4)) == 1.0) {
      wasetreal(wa::mattotmass, req(r, 3), 0.0);
      pending = true;
    }
  }
  if (!pending) return;
  const hxint n = mesh.nnode;
  const hxint parts = std::min(parmget(parm::nparts), walen(wa::parttab44) / partintwords);
  for (hxint p = 1; p <= parts; ++p)
    for (hxint b = partint(p, Partint::firstbrick8); b <= partint(p, Partint::lastbrick8); ++b) {
      hxint rec[10] = {};
      scrbr8getn(b, rec);
      const hxint mat = rec[Br8w::mat];
      if (mat < 1) continue;
      for (hxint r = 1; r <= nreq; ++r) {
        if (static_cast<hxint>(wareal(wa::mattotmass, req(r, 1)) + 0.5) != mat) continue;
        if (wareal(wa::mattotmass, req(r, 4)) != 1.0) break;
        double v = 0.0;
        hxint net = 0;
        {
          const Wapin pin;
          const std::int64_t* t = wordptr(wabase(wa::work7));
          hexgauss(2, Realarr(t), Realarr(t + n), Realarr(t + 2 * n), rec, v, net, 1);
          pin.check();
        }
        wasetreal(wa::mattotmass, req(r, 3), wareal(wa::mattotmass, req(r, 3)) + std::fabs(v));
        break;
      }
    }
  for (hxint r = 1; r <= nreq; ++r) {
    if (wareal(wa::mattotmass, req(r, 4)) != 1.0) continue;
    wasetreal(wa::mattotmass, req(r, 4), 0.0);
    const hxint m = static_cast<hxint>(wareal(wa::mattotmass, req(r, 1)) + 0.5);
    const double total = wareal(wa::mattotmass, req(r, 2));
    const double vol = wareal(wa::mattotmass, req(r, 3));
    if (std::fabs(vol) <= std::fabs(total) * 3.16e-18) {
      putmsgtext(" material #" + fmti(m, 4) + "  total volume = " + fmtpe(vol, 13, 5));
      putmsgtext(" Total volume is too small to assign density");
      continue;
    }
    const double rho = total / vol;
    const hxint w = matdensword(code, m);
    if (m >= 1 && m <= matnums.maxmatno && w > 0 && matparamwords * (m - 1) + w <= walen(wa::matparams))
      wasetreal(wa::matparams, matparamwords * (m - 1) + w, rho);
    putmsgtext(" material #" + fmti(m, 4) + " total mass =" + fmtpe(total, 13, 5));
    putmsgtext("  total volume =" + fmtpe(vol, 13, 5) + " assigned density =" + fmtpe(rho, 13, 5));
  }
}

void blknodesave() {
  const hxint blocks = qualstate.numberedblocks;
  if (blocks <= 0 || scrstate.nc.count <= 0) return;
  const hxint n = mesh.nnode;
  for (hxint b = 1; b <= blocks; ++b) {
    std::string line = "c ";
    int inbatch = 0;
    bool begun = false;
    hxint rec[10];
    scrncrew();
    for (hxint k = 0; k < scrstate.nc.count; ++k) {
      scrncget(rec);
      if (rec[Ncw::kind] != 40 || rec[1] != b) continue;
      if (!begun) {
        begun = true;
        const std::string head = "c node numbers in block number " + fmti(b, 4);
        journalecho(head.data(), static_cast<hxint>(head.size()), Echofilter::none);
      }
      const hxint slot = rec[Ncw::node];
      const hxint merged =
          slot >= 1 && slot <= n ? waint(wa::work7, nodecolpos(n, Nodecol::merged, slot)) : 0;
      line += fmti(merged, 9);
      if (++inbatch == 8) {
        journalecho(line.data(), static_cast<hxint>(line.size()), Echofilter::none);
        line = "c ";
        inbatch = 0;
      }
    }
    if (inbatch > 0) journalecho(line.data(), static_cast<hxint>(line.size()), Echofilter::none);
  }
}

void qualityreset() {
  merge::qualstate = Qualstate{};
}

void mrgbbox() {
  double lo[3] = {bigreal, bigreal, bigreal}, hi[3] = {-bigreal, -bigreal, -bigreal};
  const hxint np = parmget(parm::nparts);
  for (hxint p = 1; p <= np; ++p)
    for (hxint a = 0; a < 3; ++a) {
      const auto k = static_cast<std::size_t>(a);
      lo[k] = std::min(lo[k], partreal(p, static_cast<Partreal>(static_cast<hxint>(Partreal::minx) + a)));
      hi[k] = std::max(hi[k], partreal(p, static_cast<Partreal>(static_cast<hxint>(Partreal::maxx) + a)));
    }
  const std::string note = "c problem size";
  journalecho(note.data(), static_cast<hxint>(note.size()), Echofilter::none);
  for (const int a : {0, 1, 2}) {
    const auto k = static_cast<std::size_t>(a);
    putmsgtext("     " + fmtpe(lo[k], 13, 5) + " < " + std::string(1, static_cast<char>('x' + a)) + " < " +
               fmtpe(hi[k], 13, 5));
  }
}

}  // namespace hx
