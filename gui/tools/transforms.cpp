// The screen and model transforms of the picking code: see transforms.h.
#include "gui/tools/transforms.h"

#include <cmath>
#include <numbers>
#include <span>

#include "graphics/display/redraw.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/shaded/viewpic.h"
#include "graphics/view/viewstate.h"
#include "gui/dialogues/menudata.h"
#include "graphics/display/grafpar.h"
#include "gui/tools/drawstate.h"
#include "gui/windows/guiloop.h"
#include "gui/x11/xdraw.h"
#include "input/coordsys.h"
#include "part/partopts.h"

namespace hx {

namespace {

constexpr double degree = std::numbers::pi / 180.0;

// Truncation towards zero of 1 + value, less 1: the cell counted from 0;
// -1 for anything far outside (or not a number), compared in double first.
hxint cellof(double value) {
  const double t = std::trunc(1.0 + value);
  if (!(t >= 0.0 && t < 1e15)) return -1;
  return static_cast<hxint>(t) - 1;
}

}  // namespace

void worldtoscreen(double& x, double& y, double& z, hxint convert, double& sx, double& sy, double& depth,
                   hxint& clipped) {
  clipped = 0;
  if (convert == 1 && partcoordkind() == 2) {
    double cx = 0.0, cy = 0.0;
    pol2cart(x, y, cx, cy);
    x = cx;
    y = cy;
    lcstoglobal(x, y, z);
  }
  const Viewstate& v = viewstate;
  projpoint(sx, sy, depth, x, y, z, v.angle, v.zoom);
  if (v.panflag == 1) {
    sx -= v.pan[0];
    sy -= v.pan[1];
  }
  if (depth == farmark) clipped = 1;
}

void screentoworld(double sx, double sy, double depth, double& x, double& y, double& z) {
  const Viewstate& v = viewstate;
  if (v.panflag != 0) {
    sx += v.pan[0];
    sy += v.pan[1];
  }
  const double a = sx - 0.5, b = sy - 0.5, w = depth;
  double p[3];
  if (v.angle > 0.001) {
    const double f = 0.5 / std::tan(v.angle / 2.0), e = depthset.cut + f;
    const double k = v.zoom * f * (1.0 + w) / e;
    p[0] = v.tx + a / k;
    p[1] = v.ty + b / k;
    p[2] = e * w / (1.0 + w) + v.td;
  } else {
    p[0] = v.tx + a / v.zoom;
    p[1] = v.ty + b / v.zoom;
    p[2] = w + v.td;
  }
  // The columns of the matrix are orthogonal: each model coordinate is the
  // projection on its column over the column's squared length.
  double out[3];
  for (int i = 0; i < 3; ++i) {
    const double c0 = v.m[i], c1 = v.m[3 + i], c2 = v.m[6 + i];
    const double n2 = c0 * c0 + c1 * c1 + c2 * c2;
    out[i] = n2 > 0.0 ? (c0 * p[0] + c1 * p[1] + c2 * p[2]) / n2 : 0.0;
  }
  x = out[0];
  y = out[1];
  z = out[2];
}

void pol2cart(double r, double theta, double& x, double& y) {
  x = r * std::cos(theta * degree);
  y = r * std::sin(theta * degree);
}

void cart2pol(double x, double y, double& r, double& theta) {
  const double r2 = x * x + y * y;
  if (r2 > 0.0) {
    r = std::sqrt(r2);
    theta = std::atan2(y, x) / degree;
  } else {
    r = r2;
    theta = 0.0;
  }
}

hxint constrainmode(hxint flag) {
  if (flag != 1) return 0;
  // By the member's label: the panel's member codes run in another order.
  switch (panelopt(40)) {
    case 42: return 1;   // "X"
    case 43: return 2;   // "Y"
    case 44: return 3;   // "Z"
    case 45: return 4;   // "XY"
    case 47: return 5;   // "YZ"
    case 46: return 6;   // "XZ"
    case 41: return 7;   // "Front View"
    case 91: return 8;   // "Rotate"
    default: return 0;   // "Screen Plane" or none
  }
}

void pickcross(hxint x, hxint y, hxint hw, hxint hh, hxint kind) {
  if (kind == 0) {
    xpixelline({{x - hw, y}, {x + hw, y}});
    xpixelline({{x, y - hh}, {x, y + hh}});
  } else if (kind == 1 || kind == -1) {
    xorcolor(kind, 4);
  }
}

Rastermap hlrastermap(hxint w, hxint h, double z0, double zscale) {
  Rastermap m;
  m.w = w;
  m.h = h;
  m.a1 = static_cast<double>(w);
  m.b2 = -static_cast<double>(h);
  m.d2 = static_cast<double>(h);
  m.z0 = z0;
  m.zscale = zscale;
  m.zstep = zscale != 0.0 ? 1.0 / zscale : 0.0;
  m.p1 = m.a1;
  m.q2 = m.b2;
  m.f2 = m.d2;
  m.z0px = z0;
  m.zscalepx = zscale;
  m.valid = true;
  return m;
}

Depthraster viewdepthraster(const Viewpic& vp) {
  const Vwraster& v = vp.r;
  Depthraster r;
  Rastermap& m = r.map;
  // The raster's depths run down its pixel columns: a row of the map is a
  // column of pixels (from u), its cells the pixels down it (from v).
  m.w = v.nrow;
  m.h = v.ncol;
  m.a2 = vp.rowscale;
  m.c2 = -vp.rowscale * vp.roworig;
  m.b1 = vp.colscale;
  m.d1 = -vp.colscale * vp.colorig;
  m.z0 = vp.zorig;
  m.zscale = vp.zscale;
  m.zstep = vp.zscale != 0.0 ? 1.0 / vp.zscale : vp.zscale;
  // Callers in raster pixels: the row the pixel column, the cell its row.
  m.p2 = 1.0;
  m.q1 = 1.0;
  m.z0px = 0.0;
  m.zscalepx = 1.0;
  m.largest = v.zlim;
  m.valid = v.nrow >= 1 && v.ncol >= 1 &&
            v.depth.size() == static_cast<std::size_t>(v.nrow) * static_cast<std::size_t>(v.ncol);
  if (!m.valid) return Depthraster{};
  r.cells = std::span<const std::int16_t>(v.depth);
  r.merge = vp.merge;
  r.view = &v;
  r.clip = grafpar.sliceon == 1;
  return r;
}

Depthraster pickraster() {
  // The phase whose picture counts: outside a picture phase either.
  const hxint phase = guiphasecode();
  const bool partphase = phase == 3 || phase == 5, mergephase = phase == 4 || phase == 6;
  const auto last = [&](bool merge, hxint kind) {
    if (merge ? partphase : mergephase) return false;
    return (merge ? redrawstate.mrgpicstate : redrawstate.partpicstate) == kind;
  };
  // The "display" picture's raster.
  const Hldisp& hd = hldisp;
  const hl::Visraster& v = hd.raster;
  if (last(hd.merge, 4) && v.w >= 1 && v.h >= 1 && hd.zscale > 0.0 &&
      v.depth.size() == static_cast<std::size_t>(v.w) * static_cast<std::size_t>(v.h)) {
    Depthraster r;
    r.map = hlrastermap(v.w, v.h, hd.zoff, hd.zscale);
    r.map.largest = v.limit;
    r.cells = std::span<const std::int16_t>(v.depth);
    r.merge = hd.merge;
    return r;
  }
  // The "view" picture's, while it is the window's.
  const Viewpic& vp = viewpic;
  if (vp.kept && vp.winw > 0 && last(vp.merge, 6)) return viewdepthraster(vp);
  return Depthraster{};
}

bool rastercell(const Rastermap& m, double u, double v, hxint& column, hxint& row) {
  column = cellof(m.c1 + m.c2 + m.a1 * u + m.a2 * v);
  row = cellof(m.d1 + m.d2 + m.b1 * u + m.b2 * v);
  return column >= 0 && column < m.w && row >= 0 && row < m.h;
}

double rasterdepth(double u, double v, const Depthraster& r) {
  hxint column = 0, row = 0;
  if (!rastercell(r.map, u, v, column, row)) return r.map.z0;
  const std::size_t at = static_cast<std::size_t>(row * r.map.w + column);
  if (at >= r.cells.size()) return r.map.z0;
  return r.map.z0 + static_cast<double>(r.cells[at]) * r.map.zstep;
}

}  // namespace hx
