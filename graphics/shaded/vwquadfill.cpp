// The shaded quadrilateral fill and the span bounds of an edge: see
// vwquadfill.h.
#include "graphics/shaded/vwquadfill.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwpixel.h"

namespace hx {

namespace {

// The row walks of the bounds below stop once outside every raster: a row
// there draws nothing either way, and an edge far outside never hangs.
constexpr hxint rowfar = vwmaxside + 1;

// Steps a first row down past the rows of column j that the edge j = p i + c
// crosses (kind 2).
hxint pastlo(hxint n, hxint j, double p, double c, hxint ib) {
  while (n <= ib && n <= rowfar && vwtrunc(static_cast<double>(n) * p + c) == j) ++n;
  return n;
}
hxint pasthi(hxint m, hxint j, double p, double c, hxint ia) {
  while (m >= ia && m >= -1 && vwtrunc(static_cast<double>(m) * p + c) == j) --m;
  return m;
}

// The lower-edge rule: the first row n of the span in column j next to
// edge e (its first corner in row ie) and the real row o where the edge
// meets the column.
void edgelo(const Vwedge& e, double ie, hxint j, hxint& n, double& o) {
  const double x = static_cast<double>(j);
  if (e.kind == vwkind::alongrow) {
    if (j == e.jb) {
      n = e.ib + 1;
      o = e.rb;
    } else if (j == e.ja) {
      n = e.ia + 1;
      o = e.ra;
    } else {
      o = std::max(e.ra, (x - e.c) * e.q);
      const hxint t = e.p > 0.0 ? vwtrunc((x + 1.0 - e.c) * e.q) : vwtrunc(o);
      n = o > static_cast<double>(t) ? t + 1 : t;
    }
    n = pastlo(std::min(n, e.ib + 1), j, e.p, e.c, e.ib);
  } else if (e.kind == vwkind::alongcol) {
    if (j == e.jb) {
      o = e.rb;
      if (e.p > 0.0) n = e.ib + 1;
      else n = e.q * x + e.c >= static_cast<double>(e.ib + 1) ? e.ib + 2 : e.ib + 1;
    } else if (j == e.ja) {
      o = e.ra;
      n = e.ia + 1;
    } else {
      o = e.q * x + e.c;
      n = vwtrunc(o) + 1;
    }
  } else {
    o = ie;
    n = vwtrunc(o) + 1;
  }
}

// The upper-edge rule: the last row m and the real row p.
void edgehi(const Vwedge& e, double ie, hxint j, hxint& m, double& p) {
  const double x = static_cast<double>(j);
  if (e.kind == vwkind::alongrow) {
    if (j == e.ja) {
      m = e.ia - 1;
      p = e.ra;
      return;
    }
    if (j == e.jb) {
      m = e.ib - 1;
      p = e.rb;
    } else {
      p = std::max(e.ra, (x - e.c) * e.q);
      m = e.p > 0.0 ? vwtrunc(p) : vwtrunc((x + 1.0 - e.c) * e.q);
    }
    m = pasthi(std::max(m, e.ia - 1), j, e.p, e.c, e.ia);
  } else if (e.kind == vwkind::alongcol) {
    if (j == e.jb) {
      p = e.rb;
      if (e.p < 0.0) m = e.ib - 1;
      else m = static_cast<double>(e.ib) > e.q * x + e.c ? e.ib - 2 : e.ib - 1;
    } else if (j == e.ja) {
      p = e.ra;
      m = e.ia - 1;
    } else {
      p = e.q * x + e.c;
      m = vwtrunc(p) - 1;
    }
  } else {
    p = ie;
    m = vwtrunc(p) - 1;
  }
}

Vwedge edgeof(hxint kind, double p, double c, double q, hxint ia, hxint ja, hxint ib, hxint jb) {
  Vwedge e;
  e.kind = kind;
  e.p = p;
  e.c = c;
  e.q = q;
  e.ia = ia;
  e.ja = ja;
  e.ib = ib;
  e.jb = jb;
  e.ra = static_cast<double>(ia);
  e.rb = static_cast<double>(ib);
  return e;
}

double dot3(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// The corner colours: red, green, blue and grey of each corner from the
// corner normals of the quadrilateral in the picture frame; a corner whose
// normal vanishes takes that of the first corner whose normal does not.
void cornercolours(const double i[4], const double j[4], const double z[4], double col[4][4]) {
  const Lighting& l = lighting;
  double P[4][3], N[4][3];
  bool marked[4];
  for (int k = 0; k < 4; ++k) {
    P[k][0] = l.orient * i[k];
    P[k][1] = j[k];
    P[k][2] = l.sizefactor * z[k];
  }
  double n2[4], inv[4];
  for (int k = 0; k < 4; ++k) {
    const int pv = (k + 3) % 4, nx = (k + 1) % 4;
    double a[3], b[3];
    for (int c = 0; c < 3; ++c) a[c] = P[pv][c] - P[k][c], b[c] = P[nx][c] - P[k][c];
    N[k][0] = a[1] * b[2] - a[2] * b[1];
    N[k][1] = a[2] * b[0] - a[0] * b[2];
    N[k][2] = a[0] * b[1] - a[1] * b[0];
    n2[k] = dot3(N[k], N[k]);
    marked[k] = !(n2[k] > 0.0);
  }
  // The four lengths apart from the products, so that their roots overlap.
  for (int k = 0; k < 4; ++k) inv[k] = marked[k] ? 0.0 : 1.0 / std::sqrt(n2[k]);
  for (int k = 0; k < 4; ++k)
    for (double& c : N[k]) c *= inv[k];
  if (marked[0] || marked[1] || marked[2] || marked[3]) {
    int u = 0;
    while (u < 4 && marked[u]) ++u;
    for (int k = 0; k < 4; ++k)
      for (int c = 0; c < 3; ++c) N[k][c] = u < 4 ? N[u][c] : 0.0;
  }
  // x along the columns, y along the rows, z along the depth.
  // A corner whose normal equals an earlier one's (all four of a flat face)
  // takes its levels: the lighting of a normal depends on it alone.
  double n[4][3], lv[4][3];
  int from[4], lit = 0;
  for (int k = 0; k < 4; ++k) {
    const double v[3] = {N[k][1], N[k][0], N[k][2]};
    from[k] = -1;
    for (int m = 0; m < lit && from[k] < 0; ++m)
      if (std::memcmp(n[m], v, sizeof v) == 0) from[k] = m;
    if (from[k] < 0) {
      std::copy(v, v + 3, n[lit]);
      from[k] = lit++;
    }
  }
  double once[4][3];
  lightlevels(&n[0][0], lit, &once[0][0]);
  for (int k = 0; k < 4; ++k) std::copy(once[from[k]], once[from[k]] + 3, lv[k]);
  for (int k = 0; k < 4; ++k) {
    for (int c = 0; c < 3; ++c) col[k][c] = lv[k][c];
    col[k][3] = 0.3 * lv[k][0] + 0.59 * lv[k][1] + 0.11 * lv[k][2];
  }
}

// The corners and their colours in the fill's order.
void reorder(double i[4], double j[4], double z[4], double col[4][4]) {
  int perm[4];
  vwquadorder(i, j, perm);
  vwpermute(i, perm);
  vwpermute(j, perm);
  vwpermute(z, perm);
  double c[4][4];
  for (int k = 0; k < 4; ++k) std::copy(col[perm[k]], col[perm[k]] + 4, c[k]);
  for (int k = 0; k < 4; ++k) std::copy(c[k], c[k] + 4, col[k]);
}

// v(s, t) = a0 + a1 s + t (a2 s + a3) over the unit square of the corners.
struct Bilinear {
  double a0, a1, a2, a3;
  Bilinear() = default;
  Bilinear(double v1, double v2, double v3, double v4) : a0(v1), a1(v2 - v1), a2(v1 - v2 + v3 - v4), a3(v4 - v1) {}
  double at(double s, double t) const { return a0 + a1 * s + t * (a2 * s + a3); }
};

struct Quadscan {
  Quadscan(Vwraster& ras, const double* ii, const double* jj, const Vwedge* ee, const Vwpalette& p)
      : r(ras), i(ii), j(jj), e(ee), pal(p) {}
  Vwraster& r;
  const double* i;
  const double* j;
  const Vwedge* e;
  bool planar = false;
  double ni = 0, nj = 0, nz = 0;  // the plane's normal
  Bilinear depth;
  // Colour: varying (lit, bilinear) through the forms, else the levels lv
  // (or the grey level) of the whole quadrilateral.
  bool varying = false;
  Bilinear form[4];
  double lv[4] = {0, 0, 0, 0};
  Vwpalette pal;
};

// The unit-square position of edge k (0-based) at column x.
void squarepos(const Quadscan& q, int k, double x, double& s, double& t) {
  switch (k) {
    case 0: s = (x - q.j[0]) * q.e[0].h, t = 0.0; break;
    case 1: s = 1.0, t = (x - q.j[1]) * q.e[1].h; break;
    case 2: s = (q.j[3] - x) * q.e[2].h, t = 1.0; break;
    default: s = 0.0, t = (q.j[0] - x) * q.e[3].h; break;
  }
}

template <hxint V, bool Cut>
void scan(Quadscan& q, hxint jfirst, hxint jlast) {
  Vwraster& r = q.r;
  const double* i = q.i;
  const double* j = q.j;
  const Vwedge* e = q.e;
  // The pixel value when it is the same for every pixel.
  std::uint32_t fixed = 0;
  if constexpr (V != vwvisual::none && V != vwvisual::cube) {
    if (!q.varying) {
      if constexpr (vwgreyvisual(V)) fixed = vwgreypix<V>(q.pal, q.lv[3]);
      else fixed = vwcolourpix<V>(q.pal, 0, 0, q.lv[0], q.lv[1], q.lv[2]);
    }
  }
  auto spanlo = [&](int k, hxint col) {
    return vwspanlo(e[k].kind, e[k].p, col, e[k].c, e[k].q, i[k], e[k].ia, e[k].ja, e[k].ib, e[k].jb);
  };
  auto spanhi = [&](int k, hxint col) {
    return vwspanhi(e[k].kind, e[k].p, col, e[k].c, e[k].q, i[k], e[k].ia, e[k].ja, e[k].ib, e[k].jb);
  };
  // The state: the corners passed; G the lower, F the upper edge (1-based).
  int state = 1, G = 1, F = 4;
  const double J0 = static_cast<double>(jfirst);
  if (J0 > j[2]) {
    state = 3;
    G = e[2].q > e[3].q ? 3 : 4;
    F = 7 - G;
  } else if (J0 > j[3]) {
    state = 4;
    G = e[2].q > e[1].q ? 3 : 2;
    F = 5 - G;
  } else if (J0 > j[1]) {
    state = 2;
    G = e[3].q > e[0].q ? 2 : 4;
    F = 6 - G;
  } else {
    G = e[3].q > e[0].q ? 1 : 4;
    F = 5 - G;
  }
  for (hxint col = jfirst; col <= jlast; ++col) {
    const double x = static_cast<double>(col);
    hxint N = 0, M = 0;
    double O = 0.0, P = 0.0;
    edgelo(e[G - 1], i[G - 1], col, N, O);
    edgehi(e[F - 1], i[F - 1], col, M, P);
    if (O > P) {
      std::swap(G, F);
      edgelo(e[G - 1], i[G - 1], col, N, O);
      edgehi(e[F - 1], i[F - 1], col, M, P);
    }
    double sG = 0, tG = 0, sF = 0, tF = 0;
    if (!q.planar) {
      squarepos(q, G - 1, x, sG, tG);
      squarepos(q, F - 1, x, sF, tF);
    }
    // The corners inside this column clip its span; the new edges serve
    // from the next column.
    int nG = G, nF = F;
    const double x1 = x + 1.0;
    if (state == 1) {
      if (x1 > j[3]) {
        state = 4;
        if (G == 1) N = std::max(N, spanlo(1, col)), M = std::min(M, spanhi(2, col)), nG = 2, nF = 3;
        else N = std::max(N, spanlo(2, col)), M = std::min(M, spanhi(1, col)), nG = 3, nF = 2;
      } else if (x1 > j[2]) {
        state = 3;
        if (G == 1) N = std::max(N, vwtrunc(i[2]) + 1), nG = 3, nF = 4;
        else M = std::min(M, vwtrunc(i[2]) - 1), nG = 4, nF = 3;
      } else if (x1 > j[1]) {
        state = 2;
        if (G == 1) N = std::max(N, spanlo(1, col)), nG = 2;
        else M = std::min(M, spanhi(1, col)), nF = 2;
      }
    } else if (state == 2) {
      if (x1 > j[3]) {
        state = 4;
        if (G == 2) M = std::min(M, spanhi(2, col)), nF = 3;
        else N = std::max(N, spanlo(2, col)), nG = 3;
      } else if (x1 > j[2]) {
        state = 3;
        if (G == 2) N = std::max(N, spanlo(2, col)), nG = 3;
        else M = std::min(M, spanhi(2, col)), nF = 3;
      }
    }
    N = std::max<hxint>(N, 0);
    M = std::min(M, r.nrow - 1);
    if (N <= M && P - O > smallreal) {
      // The depth (and the square position) stepped along the rows.
      double z = 0.0, dz = 0.0, s = 0.0, t = 0.0, ds = 0.0, dt = 0.0;
      if (q.planar) {
        z = q.depth.a0 - (q.ni * (static_cast<double>(N) - i[0]) + q.nj * (x - j[0])) / q.nz;
        dz = -q.ni / q.nz;
      } else {
        const double du = 1.0 / (P - O), u = (static_cast<double>(N) - O) * du;
        s = sG + (sF - sG) * u, ds = (sF - sG) * du;
        t = tG + (tF - tG) * u, dt = (tF - tG) * du;
      }
      // Column col's word within each row and its place in the word.
      const auto cw = static_cast<std::size_t>(col / r.npw), ck = static_cast<std::size_t>(col % r.npw);
      const auto nwrow = static_cast<std::size_t>(r.nwrow);
      for (hxint row = N; row <= M; ++row) {
        if (q.planar) z += dz;
        else z = q.depth.at(s, t);
        const double ps = s, pt = t;
        s += ds, t += dt;
        if (Cut && !r.kept(row, col, z)) continue;
        const std::size_t at = r.at(row, col);
        if (!vwdepthok(r, at, z)) continue;
        r.depth[at] = vwdepthval(z);
        std::uint32_t v = fixed;
        if constexpr (V == vwvisual::cube) {
          if (q.varying) v = vwcolourpix<V>(q.pal, row, col, q.form[0].at(ps, pt), q.form[1].at(ps, pt), q.form[2].at(ps, pt));
          else v = vwcolourpix<V>(q.pal, row, col, q.lv[0], q.lv[1], q.lv[2]);
        } else if constexpr (V != vwvisual::none) {
          if (q.varying) {
            if constexpr (vwgreyvisual(V)) v = vwgreypix<V>(q.pal, q.form[3].at(ps, pt));
            else v = vwcolourpix<V>(q.pal, row, col, q.form[0].at(ps, pt), q.form[1].at(ps, pt), q.form[2].at(ps, pt));
          }
        }
        vwstorepixat<V>(r, static_cast<std::size_t>(row) * nwrow + cw, ck, v);
      }
    }
    G = nG;
    F = nF;
  }
}

template <bool Cut>
void quadfill(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax, hxint& mode,
              Vwquadedges& out) {
  const Lighting& l = lighting;
  const hxint V = l.visual;
  const bool lit = l.lighton != 0 && V != vwvisual::none;
  double col[4][4];
  if (lit) cornercolours(i, j, z, col);
  else std::fill(&col[0][0], &col[0][0] + 16, 0.0);
  reorder(i, j, z, col);
  const Vwedge e[4] = {vwedgesetup(i[0], j[0], i[1], j[1]), vwedgesetup(i[1], j[1], i[2], j[2]),
                       vwedgesetup(i[2], j[2], i[3], j[3]), vwedgesetup(i[3], j[3], i[0], j[0])};
  for (int k = 0; k < 4; ++k) {
    out.kind[k] = e[k].kind;
    out.slope[k] = e[k].p;
    out.intercept[k] = e[k].c;
    out.invslope[k] = e[k].q;
  }
  if ((mode & 1) == 0) {
    // A vanishing edge: drawn from a plane.
    double lo = bigreal, hi = 0.0;
    for (int k = 0; k < 4; ++k) {
      const int n = (k + 1) % 4;
      const double len = std::max(std::fabs(i[n] - i[k]), std::fabs(j[n] - j[k]));
      lo = std::min(lo, len), hi = std::max(hi, len);
    }
    if (lo < 0.05 && lo < 0.001 * hi) mode = -1;
  }
  hxint jfirst = vwtrunc(jmin + 1.0), jlast = vwtrunc(jmax - 1.0);
  if (jfirst <= 0) jfirst = 0;
  if (jlast >= r.ncol - 1) jlast = r.ncol - 1;
  if (jfirst > jlast) return;

  Quadscan q(r, i, j, e, vwpalette(l));
  q.planar = (mode & 1) != 0;
  if (q.planar) {
    double len[4];
    for (int k = 0; k < 4; ++k) {
      const int n = (k + 1) % 4;
      const double di = i[n] - i[k], dj = j[n] - j[k], dz = z[n] - z[k];
      len[k] = di * di + dj * dj + dz * dz;
    }
    int k1 = 1, k2 = 2;  // corners 2 and 3
    if (len[0] <= std::min({len[1], len[2], len[3]})) k1 = 2, k2 = 3;
    else if (std::min(len[1], len[2]) <= len[3]) k1 = 1, k2 = 3;
    const double a[3] = {i[k1] - i[0], j[k1] - j[0], z[k1] - z[0]};
    const double b[3] = {i[k2] - i[0], j[k2] - j[0], z[k2] - z[0]};
    q.ni = a[1] * b[2] - a[2] * b[1];
    q.nj = a[2] * b[0] - a[0] * b[2];
    q.nz = a[0] * b[1] - a[1] * b[0];
    // The ratios of the normal's components are all the plane needs: the
    // normal is not scaled, so a plane through exact corners gives exact
    // depths.
    if (!(q.ni * q.ni + q.nj * q.nj + q.nz * q.nz > 0.0)) return;
    if (smallreal * std::fabs(q.ni) >= std::fabs(q.nz) || smallreal * std::fabs(q.nj) >= std::fabs(q.nz)) return;
    q.depth = Bilinear(z[0], z[0], z[0], z[0]);
  } else {
    q.depth = Bilinear(z[0], z[1], z[2], z[3]);
  }
  if (lit) {
    q.varying = !q.planar;
    for (int c = 0; c < 4; ++c) {
      q.form[c] = Bilinear(col[0][c], col[1][c], col[2][c], col[3][c]);
      q.lv[c] = col[0][c];
    }
  } else {
    const double* f = l.scaled;
    const double m = V == vwvisual::cube ? 9.0 : 1.0;
    for (int c = 0; c < 3; ++c) q.lv[c] = m * f[c];
    q.lv[3] = 0.3 * f[0] + 0.59 * f[1] + 0.11 * f[2];
  }
  switch (V) {
    case vwvisual::direct: scan<vwvisual::direct, Cut>(q, jfirst, jlast); break;
    case vwvisual::cube: scan<vwvisual::cube, Cut>(q, jfirst, jlast); break;
    case vwvisual::greyimage: scan<vwvisual::greyimage, Cut>(q, jfirst, jlast); break;
    case vwvisual::colourimage: scan<vwvisual::colourimage, Cut>(q, jfirst, jlast); break;
    case vwvisual::greyramp: scan<vwvisual::greyramp, Cut>(q, jfirst, jlast); break;
    default: scan<vwvisual::none, Cut>(q, jfirst, jlast); break;
  }
}

}  // namespace

void vwquadorder(const double i[4], const double j[4], int perm[4]) {
  int m = 0;
  for (int k = 1; k < 4; ++k)
    if (j[k] < j[m] || (j[k] == j[m] && i[k] < i[m])) m = k;
  for (int k = 0; k < 4; ++k) perm[k] = (m + k) % 4;
  const int b = perm[1], d = perm[3];
  if (j[b] > j[d] || (j[b] == j[d] && i[b] > i[d])) std::swap(perm[1], perm[3]);
}

void vwpermute(double a[4], const int perm[4]) {
  const double t[4] = {a[0], a[1], a[2], a[3]};
  for (int k = 0; k < 4; ++k) a[k] = t[perm[k]];
}

void vwquadfill(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax, hxint& mode,
                Vwquadedges& e) {
  quadfill<false>(r, i, j, z, jmin, jmax, mode, e);
}

void vwquadfillcut(Vwraster& r, double i[4], double j[4], double z[4], double jmin, double jmax,
                   hxint& mode, Vwquadedges& e) {
  quadfill<true>(r, i, j, z, jmin, jmax, mode, e);
}

hxint vwspanhi(hxint kind, double p, hxint j, double c, double q, double cornerrow, hxint ia, hxint ja, hxint ib,
               hxint jb) {
  hxint m = 0;
  double row = 0.0;
  if (kind != vwkind::alongrow) {
    edgehi(edgeof(kind, p, c, q, ia, ja, ib, jb), cornerrow, j, m, row);
    return m;
  }
  const double x = static_cast<double>(j);
  if (j == ja) return ia - 1;
  m = ib - 1;
  if (j != jb) m = p > 0.0 ? vwtrunc((x - c) * q) : vwtrunc((x + 1.0 - c) * q);
  return pasthi(std::max(m, ia - 1), j, p, c, ia);
}

hxint vwspanlo(hxint kind, double p, hxint j, double c, double q, double cornerrow, hxint ia, hxint ja, hxint ib,
               hxint jb) {
  hxint n = 0;
  double row = 0.0;
  if (kind != vwkind::alongrow) {
    edgelo(edgeof(kind, p, c, q, ia, ja, ib, jb), cornerrow, j, n, row);
    return n;
  }
  const double x = static_cast<double>(j);
  if (j == jb) n = ib + 1;
  else if (j == ja) n = ia + 1;
  else n = p > 0.0 ? vwtrunc((x + 1.0 - c) * q) : vwtrunc((x - c) * q);
  return pastlo(std::min(n, ib + 1), j, p, c, ib);
}

}  // namespace hx
