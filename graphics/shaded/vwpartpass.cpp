// The part phase's passes of the view picture: see vwpartpass.h.
#include "graphics/shaded/vwpartpass.h"

#include <algorithm>

#include "graphics/shaded/lighting.h"
#include "graphics/shaded/rasterpoly.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/shaded/vwlabels.h"
#include "graphics/shaded/vwquadfill.h"
#include "graphics/shaded/vwsurf.h"
#include "graphics/view/partwalk.h"
#include "graphics/wireframe/drawset.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/partidx.h"

namespace hx {

namespace {

constexpr hxint linecolour = 15, edgecolour = 21, partid = 2;

// The part's window points through vp's mapping, full node q at row q.
Vwpoints partpoints(const Viewpic& vp, const Partwire& p) {
  Vwpoints s;
  s.wx = p.wx, s.wy = p.wy, s.wd = p.depth;
  s.npts = p.n[0] * p.n[1] * p.n[2];
  s.colorig = vp.colorig, s.roworig = vp.roworig, s.zorig = vp.zorig;
  s.colscale = vp.colscale, s.rowscale = vp.rowscale, s.zscale = vp.zscale;
  return s;
}

// A segment culled by its box, drawn with the depth test; the plane is not
// consulted.
void partseg(Vwraster& r, const double* i, const double* j, const double* z, int a, int b) {
  vwpasssegcut(r, i[a], j[a], z[a], i[b], j[b], z[b], false);
}

// The nine points of a quadratic face (row by row, the first tangential
// direction fastest) from the point function pt(k, du, dv); point 5 its
// centre node or the serendipity centre of the other eight.
template <class F>
void ninepoints(bool centrenode, double i[9], double j[9], double z[9], F&& pt) {
  for (int k = 0; k < 9; ++k)
    if (k != 4 || centrenode) pt(k, k % 3, k / 3);
  if (centrenode) return;
  auto centre = [](const double* a) { return (a[1] + a[3] + a[5] + a[7]) / 2.0 - (a[0] + a[2] + a[6] + a[8]) / 4.0; };
  i[4] = centre(i), j[4] = centre(j), z[4] = centre(z);
}

// The four cells of a quadratic face, points as ninepoints numbers them.
constexpr int cells9[4][4] = {{0, 1, 4, 3}, {1, 2, 5, 4}, {3, 4, 7, 6}, {4, 5, 8, 7}};

// Cell c of the nine points into four corners.
void cellof(int c, const double* i, const double* j, const double* z, double ci[4], double cj[4], double cz[4]) {
  for (int k = 0; k < 4; ++k) ci[k] = i[cells9[c][k]], cj[k] = j[cells9[c][k]], cz[k] = z[cells9[c][k]];
}

// The tangential directions (u, v) of a face normal to d.
void tangents(int d, int& a, int& b) {
  a = d == 0 ? 1 : 0;
  b = d == 2 ? 1 : 2;
}

// A region's window point in raster units.
void rasterpt(const Viewpic& vp, const Regionpt& q, double& i, double& j, double& z) {
  viewmap(vp, q.x, q.y, q.z, j, i, z);
}

}  // namespace

Vwpartform vwpartform() { return Vwpartform{elemorder.kind == 3 ? hxint{3} : hxint{0}}; }

void vwpartmesh(Viewpic& vp, const Partwire& p, hxint step, hxint outline, bool mesh, const Vwlists& l,
                const Vwpartform& form) {
  Vwraster& r = vp.r;
  twosided(-1);
  vwlineindex(r, linecolour);
  // The inner lines of quadratic faces take the identity's colour index.
  hxint inner = vwitemid(r, partid);
  if (inner == 0) inner = partid;
  const std::uint32_t fill[8] = {r.fillpix[0], r.fillpix[1], r.fillpix[2], r.fillpix[3],
                                 r.fillpix[4], r.fillpix[5], r.fillpix[6], r.fillpix[7]};
  const Vwpoints pts = partpoints(vp, p);
  if (p.wx.bytes(1) == nullptr || p.wy.bytes(1) == nullptr || p.depth.bytes(1) == nullptr) {
    twosided(0);
    return;
  }
  const hxint s = step == 2 ? 2 : 1;
  const hxint how = outline == 1 ? 1 : 0;
  if (mesh) {
    presentfaces([&](int d, const hxint* red, const hxint* lo, const hxint* hi) {
      if (p.facemaps != nullptr && bfget1(p.facemaps + d * p.wf, facebit(d, red[0], red[1], red[2])) != 0) return;
      int a = 0, b = 0;
      tangents(d, a, b);
      for (hxint v = lo[b]; v + s <= hi[b]; v += s)
        for (hxint u = lo[a]; u + s <= hi[a]; u += s) {
          double i[9], j[9], z[9];
          bool placed = true;
          auto pt = [&](int k, hxint du, hxint dv) {
            hxint at[3];
            at[d] = lo[d], at[a] = u + du, at[b] = v + dv;
            hxint q = 0;
            placed = pts.at(p.at(at[0], at[1], at[2]), i[k], j[k], z[k], q) && placed;
          };
          if (s == 1) {
            const hxint du[4] = {0, 1, 1, 0}, dv[4] = {0, 0, 1, 1};
            for (int k = 0; k < 4; ++k) pt(k, du[k], dv[k]);
            if (placed) vwpartquad(r, i, j, z, how);
            continue;
          }
          ninepoints(form.elemform == 3, i, j, z, pt);
          if (!placed) continue;
          for (int c = 0; c < 4; ++c) {
            double ci[4], cj[4], cz[4];
            cellof(c, i, j, z, ci, cj, cz);
            vwpartquad(r, ci, cj, cz, how == 1 ? 2 : 0);
          }
          if (how != 1) continue;
          vwlineindex(r, inner);
          for (const int k : {1, 5, 7, 3}) partseg(r, i, j, z, k, 4);
          vwlineindex(r, linecolour);
          static constexpr int border[8][2] = {{0, 1}, {1, 2}, {2, 5}, {5, 8}, {8, 7}, {7, 6}, {6, 3}, {3, 0}};
          for (const auto& e : border) partseg(r, i, j, z, e[0], e[1]);
        }
    });
    // The partition edges the edge map selects, one node at a time.
    presentedges([&](int d, const hxint* red, const hxint* lo, const hxint* hi) {
      if (p.edgemaps == nullptr || bfget1(p.edgemaps + d * p.we, edgebit(d, red[0], red[1], red[2])) == 0) return;
      vwlineindex(r, edgecolour);
      hxint at[3] = {lo[0], lo[1], lo[2]};
      for (hxint f = lo[d]; f < hi[d]; ++f) {
        double i[2], j[2], z[2];
        hxint q = 0;
        at[d] = f;
        bool placed = pts.at(p.at(at[0], at[1], at[2]), i[0], j[0], z[0], q);
        at[d] = f + 1;
        placed = pts.at(p.at(at[0], at[1], at[2]), i[1], j[1], z[1], q) && placed;
        if (placed) partseg(r, i, j, z, 0, 1);
      }
    });
  }
  std::copy(fill, fill + 8, r.fillpix);
  Vwswitches sw;
  sw.slicing = false;
  vwspecials(r, pts, l, sw, Vwspecial::part);
  // The part's later passes light their own faces one-sided.
  twosided(0);
}

void vwpartbbpoint(Viewpic& vp, const Partgrid& g, const Bbxform& f, const hxint reg[6], double tokenscale) {
  Regionpt q;
  if (!regionnode(g, f, reg, q)) return;
  double i = 0.0, j = 0.0, z = 0.0;
  rasterpt(vp, q, i, j, z);
  vwhexagon(vp.r, i, j, z, tokenscale);
}

void vwpartbbline(Viewpic& vp, const Partgrid& g, const Bbxform& f, const hxint reg[6]) {
  if (reg[2] != reg[5]) vwlineindex(vp.r, linecolour);
  forregionsegs(g, f, reg, [&](const Regionpt& a, const Regionpt& b) {
    double i[2], j[2], z[2];
    rasterpt(vp, a, i[0], j[0], z[0]);
    rasterpt(vp, b, i[1], j[1], z[1]);
    partseg(vp.r, i, j, z, 0, 1);
  });
}

void vwpartbbface(Viewpic& vp, const Partgrid& g, const Bbxform& f, const hxint reg[6], hxint id, hxint interior) {
  Vwraster& r = vp.r;
  if (!bbregionpresent(reg)) return;
  twosided(0);
  vwlineindex(r, linecolour);
  (void)vwitemid(r, id);
  forregioncells(g, f, reg, [&](const Regionpt q[4], const bool[4]) {
    double i[4], j[4], z[4];
    for (int c = 0; c < 4; ++c) rasterpt(vp, q[c], i[c], j[c], z[c]);
    vwpartquad(r, i, j, z, interior == 0 ? 1 : 0);
  });
}

void vwpartbbregions(Viewpic& vp, const Partgrid& g) {
  forbbregions([&](const hxint* reg, const double* t, const double* m) {
    Bbxform f;
    for (int k = 0; k < 3; ++k) f.t[k] = t[k];
    for (int k = 0; k < 9; ++k) f.m[k] = m[k];
    vwlineindex(vp.r, penimg(5));
    switch (bbregiondim(reg)) {
      case 0: vwpartbbpoint(vp, g, f, reg, drawset.tokenscale); break;
      case 1: vwpartbbline(vp, g, f, reg); break;
      case 2: vwpartbbface(vp, g, f, reg, vwbbid, drawset.bbintoff); break;
      default: break;
    }
  });
}

}  // namespace hx
