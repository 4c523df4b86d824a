// Signed volumes of hexahedra by Gauss integration: see quality.h.
#include "merge/quality/quality.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/nastran/nastmats.h"
#include "core/codetable.h"
#include "core/matrec.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "merge/quality/qualkernels.h"
#include "core/nodetable.h"
#include "part/meshcounts.h"
#include "part/parttable.h"


namespace hx {

namespace {

constexpr double big = 3.16e18;

// The Gauss abscissae on [0, 1] by order (1 or 2) and the weight of each
// point of the n x n x n rule: the weights sum to 1, the unit cube's volume.
constexpr double abscissa[2][2] = {{0.5, 0.0},
                                   {0.5 - 0.28867513459481288225, 0.5 + 0.28867513459481288225}};
constexpr double pointweight[2] = {1.0, 0.125};

inline double det3(const double J[9]) {
  return J[0] * (J[4] * J[8] - J[7] * J[5]) - J[1] * (J[3] * J[8] - J[6] * J[5]) +
         J[2] * (J[3] * J[7] - J[6] * J[4]);
}

// The trilinear interpolant of eight node values at (xi, eta, zeta).
inline double trilinear(const double q[8], double xi, double eta, double zeta) {
  return ((q[0] * (1 - eta) + q[3] * eta) * (1 - xi) + (q[1] * (1 - eta) + q[2] * eta) * xi) * (1 - zeta) +
         ((q[4] * (1 - eta) + q[7] * eta) * (1 - xi) + (q[5] * (1 - eta) + q[6] * eta) * xi) * zeta;
}

// The eight corners of each sub-hexahedron of a 20- or 27-node hexahedron,
// as local points (1..27, see hex20centres), each with the element's
// orientation.
constexpr hxint subhex[8][8] = {{26, 17, 23, 21, 16, 5, 13, 27}, {20, 26, 21, 25, 8, 16, 27, 15},
                                {21, 23, 18, 24, 27, 13, 6, 14}, {25, 21, 24, 19, 15, 27, 14, 7},
                                {12, 1, 9, 22, 26, 17, 23, 21},  {4, 12, 22, 11, 20, 26, 21, 25},
                                {22, 9, 2, 10, 21, 23, 18, 24},  {11, 22, 10, 3, 25, 21, 24, 19}};

// The node entries (from 1) of the stored centre nodes of a triquadratic
// element, in the order of local points 21-27.
constexpr int storedcentres[7] = {29, 27, 25, 24, 26, 23, 28};

}  // namespace

void hexunitderiv(double xi, double eta, double zeta, const double q[8], double& dxi,
                  double& deta, double& dzeta) {
  const double q1 = q[0], q2 = q[1], q3 = q[2], q4 = q[3], q5 = q[4], q6 = q[5], q7 = q[6], q8 = q[7];
  const double twist = q2 - q1 - q3 + q4 - q6 + q5 + q7 - q8;
  dxi = (q2 - q1) + (q3 - q4 - q2 + q1) * eta + (q6 - q5 - q2 + q1) * zeta + twist * eta * zeta;
  deta = (q4 - q1) + (q3 - q4 - q2 + q1) * xi + (q8 - q5 - q4 + q1) * zeta + twist * xi * zeta;
  dzeta = (q5 - q1) + (q6 - q5 - q2 + q1) * xi + (q8 - q5 - q4 + q1) * eta + twist * xi * eta;
}

double quad8centre(double c1, double c2, double c3, double c4, double m1, double m2, double m3,
                   double m4) {
  return (m1 + m2 + m3 + m4) / 2 - (c1 + c2 + c3 + c4) / 4;
}

void hex20centres(double v[27]) {
  const auto f = [&](int a, int b, int c, int d, int e, int g, int h, int k) {
    return quad8centre(v[a - 1], v[b - 1], v[c - 1], v[d - 1], v[e - 1], v[g - 1], v[h - 1], v[k - 1]);
  };
  v[21] = f(1, 2, 3, 4, 9, 10, 11, 12);
  v[22] = f(1, 2, 5, 6, 9, 13, 17, 18);
  v[23] = f(2, 3, 6, 7, 10, 14, 18, 19);
  v[24] = f(3, 4, 7, 8, 11, 15, 19, 20);
  v[25] = f(1, 4, 5, 8, 12, 16, 17, 20);
  v[26] = f(5, 6, 7, 8, 13, 14, 15, 16);
  // The body centre: the mid-section between the layers.
  v[20] = f(9, 11, 13, 15, 22, 23, 25, 27);
}

void hexgauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint nodes[8], double values[8],
              double& res1, double& res2, double& balance, double moments[3], hxint mode) {
  if (mode == 1) res1 = 0.0;
  if (mode == 2) res2 = 0.0;
  if (mode == 4) res1 = 0.0, moments[0] = moments[1] = moments[2] = 0.0;
  if (mode == 18) res1 = big, res2 = -big;
  balance = 0.0;
  if (n < 1) return;
  // The tables have orders 1 and 2; a higher order integrates as 2, which
  // is exact for the trilinear volume and moments.
  const int m = n >= 2 ? 2 : 1;
  double cx[8], cy[8], cz[8];
  for (int a = 0; a < 8; ++a) cx[a] = x(nodes[a]), cy[a] = y(nodes[a]), cz[a] = z(nodes[a]);
  const double w = pointweight[m - 1];
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < m; ++j)
      for (int k = 0; k < m; ++k) {
        const double xi = abscissa[m - 1][k], eta = abscissa[m - 1][j], zeta = abscissa[m - 1][i];
        double J[9];  // by rows: row r the derivatives of coordinate r
        hexunitderiv(xi, eta, zeta, cx, J[0], J[1], J[2]);
        hexunitderiv(xi, eta, zeta, cy, J[3], J[4], J[5]);
        hexunitderiv(xi, eta, zeta, cz, J[6], J[7], J[8]);
        const double det = det3(J);
        double& v = values[k + 2 * j + 4 * i];
        v = det;
        balance += det >= 0.0 ? 1.0 : -1.0;
        switch (mode) {
          case 1: res1 += w * det; break;
          case 2: res2 += std::fabs(det) * w; break;
          case 3:
          case 16: {
            const double q = mode == 3 ? reljac(J) : jacstiff(J);
            v = q == 0.0 || q <= -big ? failedpoint : q;
            break;
          }
          case 4:
            res1 += w * det;
            moments[0] += trilinear(cx, xi, eta, zeta) * det * w;
            moments[1] += trilinear(cy, xi, eta, zeta) * det * w;
            moments[2] += trilinear(cz, xi, eta, zeta) * det * w;
            break;
          case 18:
            res1 = std::min(res1, w * det);
            res2 = std::max(res2, w * det);
            break;
          default: break;
        }
      }
  if (mode == 1 && balance < 0.0) res1 = -res1;
}

void hex20gauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint* nodes, bool triquadratic,
                double values[64], double& res1, double& res2, double& balance, double moments[3],
                hxint mode) {
  if (mode == 18) res1 = big, res2 = -big;
  moments[0] = moments[1] = moments[2] = 0.0;
  double s1 = 0.0, s2 = 0.0;
  balance = 0.0;
  double lx[27], ly[27], lz[27];
  for (int a = 0; a < 20; ++a) lx[a] = x(nodes[a]), ly[a] = y(nodes[a]), lz[a] = z(nodes[a]);
  if (triquadratic) {
    for (int c = 0; c < 7; ++c) {
      const hxint p = nodes[storedcentres[c] - 1];
      lx[20 + c] = x(p), ly[20 + c] = y(p), lz[20 + c] = z(p);
    }
  } else {
    hex20centres(lx);
    hex20centres(ly);
    hex20centres(lz);
  }
  for (int p = 0; p < 64; ++p) values[p] = failedpoint;
  for (int s = 0; s < 8; ++s) {
    double r1 = 0.0, r2 = 0.0, b = 0.0, mom[3] = {};
    hexgauss(n, lx, ly, lz, subhex[s], values + 8 * s, r1, r2, b, mom, mode);
    if (mode == 18) {
      res1 = std::min(res1, r1);
      res2 = std::max(res2, r2);
    } else if (mode == 1) {
      s2 += r2;
      s1 += b >= 0.0 ? r1 : -r1;
    } else {
      s1 += r1;
      s2 += r2;
    }
    balance += b >= 0.0 ? 1.0 : -1.0;
    if (mode == 4)
      for (int c = 0; c < 3; ++c) moments[c] += mom[c];
  }
  if (mode != 18) res1 = s1, res2 = s2;
  if (mode == 1 && balance < 0.0) res1 = -res1;
}

void shell8cellshares(const double values[64], double scale, double slots[20]) {
  // a + 2c = 1: a moved cell keeps its mass.
  constexpr double a = 0.2612038749637414, c = 0.3693980625181293;
  // The cell of sub-hexahedron position n (1-8) in a block of values.
  constexpr int cell[8] = {0, 1, 3, 2, 4, 5, 7, 6};
  // The horizontal edge on each side face (local points 23-26).
  constexpr hxint sideedge[4][2] = {{9, 13}, {10, 14}, {11, 15}, {12, 16}};
  for (int k = 0; k < 20; ++k) slots[k] = 0.0;
  for (int s = 0; s < 8; ++s) {
    double S[8];
    int corner = -1, vertical = -1, hface = -1, body = -1, edge[2] = {-1, -1}, side[2] = {-1, -1};
    int ne = 0, ns = 0;
    for (int n = 0; n < 8; ++n) {
      S[n] = scale * values[8 * s + cell[n]];
      const hxint L = subhex[s][n];
      if (L <= 8) corner = n;
      else if (L <= 16) edge[ne++] = n;
      else if (L <= 20) vertical = n;
      else if (L == 21) body = n;
      else if (L == 22 || L == 27) hface = n;
      else side[ns++] = n;
    }
    // The face-centre cell goes to the corner and the two edges in its
    // plane, the body cell to the vertical edge and the two side-face
    // cells, each side-face cell to the corner, the vertical edge and the
    // edge of its own face.
    S[corner] += a * S[hface], S[edge[0]] += c * S[hface], S[edge[1]] += c * S[hface];
    S[vertical] += a * S[body], S[side[0]] += c * S[body], S[side[1]] += c * S[body];
    for (const int f : side) {
      const hxint* on = sideedge[subhex[s][f] - 23];
      const int e = subhex[s][edge[0]] == on[0] || subhex[s][edge[0]] == on[1] ? edge[0] : edge[1];
      S[corner] += a * S[f], S[vertical] += c * S[f], S[e] += c * S[f];
    }
    for (const int n : {corner, vertical, edge[0], edge[1]}) slots[subhex[s][n] - 1] += S[n];
  }
}

void hexgauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint nodes[8], double& measure,
              hxint& net, hxint mode) {
  double values[8], res2 = 0.0, balance = 0.0, moments[3] = {};
  measure = 0.0;
  hexgauss(n, x, y, z, nodes, values, measure, res2, balance, moments, mode);
  net = static_cast<hxint>(balance);
}

void hex20gauss(hxint n, Realarr x, Realarr y, Realarr z, const hxint nodes[20], double& measure,
                hxint& net, hxint mode) {
  double values[64], res2 = 0.0, balance = 0.0, moments[3] = {};
  measure = 0.0;
  hex20gauss(n, x, y, z, nodes, false, values, measure, res2, balance, moments, mode);
  net = static_cast<hxint>(balance);
}

double hexpointvolumes(Realarr x, Realarr y, Realarr z, const hxint nodes[8], double det[8]) {
  double res2 = 0.0, balance = 0.0, moments[3] = {};
  double v = 0.0;
  hexgauss(2, x, y, z, nodes, det, v, res2, balance, moments, 1);
  return balance < 0.0 ? -v : v;
}

double hexmoments(Realarr x, Realarr y, Realarr z, const hxint nodes[8], double m[3]) {
  double values[8], v = 0.0, res2 = 0.0, balance = 0.0;
  hexgauss(2, x, y, z, nodes, values, v, res2, balance, m, 4);
  return v;
}

namespace {

// The codes whose decks read one another's material records (their
// commands' layouts alike, the density at one word): the DYNA3D, LS-DYNA
// and NIKE3D decks, and the decks of no material command of their own,
// which read their family's; the TOPAZ3D decks.
constexpr Outcode dynafamily[] = {Outcode::dyna3d, Outcode::lsdyna_fixed, Outcode::lsdyna_keyword, Outcode::lsnike3d,
                                  Outcode::nike3d, Outcode::onike3d,      Outcode::enike3d,        Outcode::es3d,
                                  Outcode::ale3d};
constexpr Outcode topazfamily[] = {Outcode::topaz3d, Outcode::topaz3d2};

bool readsmatsof(Outcode code, Outcode def) {
  if (code == def) return true;
  for (const std::span<const Outcode> f : {std::span<const Outcode>(dynafamily), std::span<const Outcode>(topazfamily)})
    if (std::find(f.begin(), f.end(), code) != f.end() && std::find(f.begin(), f.end(), def) != f.end()) return true;
  return false;
}

}  // namespace

Densityslot densityslot(const Mergedmats& mats, Outcode code, hxint m) {
  const Codedesc* d = codedesc(code);
  if (d == nullptr || m < 1) return {};
  // The NASTRAN family places its materials by a search of its own: the
  // identifier among its slots, the density at its type's word.
  if (code == Outcode::nastran || code == Outcode::nenastran) {
    for (hxint s = 1; s <= mats.count; ++s) {
      const hxint type = mats.header(s, Matint::model);
      if (mats.owner(s) == code && mats.header(s, Matint::nastid) == m && type >= 1 && type <= 10)
        return {s, nastdensword(type, code == Outcode::nenastran)};
    }
    return {};
  }
  // Slot m, where a command of the code (or its family) defined it: none of
  // another code's layout, nor a number no command defined, whose cards are
  // zeros.
  if (const Outcode def = mats.definedby(m); def == Outcode::none || !readsmatsof(code, def)) return {};
  if (d->densityword >= 0) return {m, d->densityword};
  // The word depends on the material's type, a word of its header (the
  // first word of its parameters is the type's own: isots's yield rule).
  return {m, mats.has(m) ? densitybymodel(mats.header(m, Matint::marctype)) : 0};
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
      if (rec[Ncw::kind] != nckind::blocknode || rec[1] != b) continue;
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
