// The stored picture of the view pictures and the steps their drivers
// share: see viewpic.h.
#include "graphics/shaded/viewpic.h"

#include <algorithm>
#include <cmath>

#include "core/settings.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/display/grafpar.h"
#include "graphics/display/redraw.h"
#include "graphics/shaded/lighting.h"
#include "graphics/shaded/psimage.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/view/viewstate.h"
#include "graphics/view/viewutil.h"
#include "graphics/wireframe/labelmap.h"
#include "input/message.h"

namespace hx {

namespace {

hxint clampi(hxint v, hxint lo, hxint hi) { return std::clamp(v, lo, hi); }

// A label-grid cell of a picture coordinate scaled by 511, truncated.
hxint gridcell(double v) { return vwtrunc(v * 511.0); }

}  // namespace

bool viewstart(Viewpic& vp) {
  vp.kept = false;
  if (rasterimage() == 0) return false;
  vp.words = rasterwords();
  vp.bpp = rasterdepth();
  vp.width = imagewidth();
  vp.height = imageheight();
  std::uint32_t masks[4];
  rastermasks(masks);
  std::uint32_t field[8] = {};
  for (int k = 0; k < 4; ++k) field[k] = masks[k];
  if (!vwrastermake(vp.r, vp.height, vp.width, vp.bpp, field)) return false;
  // The X layer fills exactly its image's words: the raster must be as big.
  if (vp.words < 1 || static_cast<hxint>(vp.r.pixels.size()) != vp.words) return false;
  rasterbackground(vp.r.pixels.data(), picout.cblind, picout.bgswap);
  vp.background = vp.r.pixels.front();
  double e[4];
  rasterextent(e);
  vp.colscale = e[0];
  vp.rowscale = e[1];
  vp.colorig = e[2];
  vp.roworig = e[3];
  vp.winw = vwtrunc(e[0]) + 1;
  vp.winh = vwtrunc(std::fabs(e[1])) + 1;
  vp.orient = vp.colscale * vp.rowscale > 0.0 ? 1 : -1;
  textmetrics(0);
  piccharsize(vp.cw, vp.ch);
  for (bool& on : vp.rectson) on = false;
  return true;
}

bool viewbegin(Viewpic& vp) {
  if (vpselect(1) == 0) {
    putmsgtext(" error - cannot open physical window for graphics");
    return false;
  }
  picklabelstart();
  if (!viewstart(vp)) return false;
  lightmode(1);
  return true;
}

void viewdepth(Viewpic& vp, double zmin, double zmax) {
  double zlim = 0.0;
  vwdepthunits(zmin, zmax, depthset.cut, vp.zorig, vp.zscale, zlim);
  vwsetzlim(vp.r, zlim);
  std::fill(vp.r.depth.begin(), vp.r.depth.end(), std::int16_t{0});
  // The slicing plane's raster form reads the picture's depth units; the
  // fills' corner normals the factor between depth and pixel units (set by
  // the point mapping) and the rows' sense.
  graphics::grafpar.zscale = vp.zscale;
  graphics::grafpar.zoffset = vp.zorig;
  picnormpts(nullptr, nullptr, nullptr, vp.colorig, vp.roworig, vp.zorig, vp.colscale, vp.rowscale, vp.zscale, 0);
  setnormalframe(grafpar.rasterfactor, static_cast<double>(vp.orient));
}

void viewmap(const Viewpic& vp, double x, double y, double d, double& col, double& row, double& z) {
  col = (x - vp.colorig) * vp.colscale;
  row = (y - vp.roworig) * vp.rowscale;
  z = (d - vp.zorig) * vp.zscale;
}

void viewreserve(Viewpic& vp, bool titles, hxint n, hxint w, bool axes, bool triad) {
  const double cw = vp.cw, ch = vp.ch;
  // Picture areas: horizontal x0..x1, vertical y0..y1 (upwards).
  struct Area {
    bool on;
    double x0, x1, y0, y1;
  };
  const Area areas[4] = {
      {titles, 0.0, static_cast<double>(n) * cw + 0.01, 1.0 - ch, 1.0},
      {titles, 0.0, static_cast<double>(w) * cw + 0.01, 1.0 - 2.0 * ch, 1.0 - ch},
      {axes, 0.0, 23.0 * cw + 0.01, 0.0, 4.0 * ch + 0.01},
      {triad, 0.88 - 2.0 * cw, 1.0, 0.0, 2.0 * ch + 0.12},
  };
  for (int k = 0; k < 4; ++k) {
    const Area& a = areas[k];
    vp.rectson[k] = a.on;
    if (!a.on) continue;
    Viewrect& t = vp.rects[k];
    double ca = 0.0, ra = 0.0, cb = 0.0, rb = 0.0, z = 0.0;
    viewmap(vp, a.x0, a.y0, 0.999, ca, ra, z);
    viewmap(vp, a.x1, a.y1, 0.999, cb, rb, z);
    t.c0 = clampi(vwtrunc(std::min(ca, cb)), 0, vp.r.ncol - 1);
    t.c1 = clampi(vwtrunc(std::max(ca, cb)), 0, vp.r.ncol - 1);
    t.r0 = clampi(vwtrunc(std::min(ra, rb)), 0, vp.r.nrow - 1);
    t.r1 = clampi(vwtrunc(std::max(ra, rb)), 0, vp.r.nrow - 1);
    // The grid counts its rows from the top.
    t.gx0 = gridcell(a.x0);
    t.gx1 = gridcell(a.x1);
    t.gy0 = gridcell(1.0 - a.y1);
    t.gy1 = gridcell(1.0 - a.y0);
    vwrectclear(vp.r, vp.background, viewreserved, t.c0, t.c1, t.r0, t.r1);
  }
}

void viewlabelgrid(Viewpic& vp) {
  vp.labels.fill(0);
  for (int k = 0; k < 4; ++k)
    if (vp.rectson[k]) {
      const Viewrect& t = vp.rects[k];
      labelmark(vp.labels.data(), t.gx0, t.gy0, t.gx1, t.gy1);
    }
}

void viewtitles(const Viewpic& vp, const std::string& user, const std::string& title) {
  pencolor(1);
  if (!user.empty()) picdrawtext(0.01, 1.0 - vp.ch, user.substr(0, 80), 0);
  picdrawtext(0.01, 1.0 - 2.0 * vp.ch, title, 0);
}

void viewshow(Viewpic& vp) {
  std::uint32_t* px = vp.r.pixels.data();
  rasterpack24(px);
  (void)rasterput(px);
  rasterunpack24(px);
  psimagebegin(px, viewimagename);
}

void viewend(Viewpic& vp, bool merge) {
  piclabels();
  picclose();
  psimageend();
  if (imagemode() != 0) vp.winw = vp.winh = 0;
  vp.kept = imagemode() == 0;
  vp.merge = merge;
  if (merge) parmset(parm::mergeadded, 0);
}

void vwrectclear(Vwraster& r, std::uint32_t background, std::int16_t z, hxint c0, hxint c1, hxint r0,
                 hxint r1) {
  c0 = std::max<hxint>(c0, 0);
  r0 = std::max<hxint>(r0, 0);
  c1 = std::min(c1, r.ncol - 1);
  r1 = std::min(r1, r.nrow - 1);
  std::uint32_t t[8] = {};
  for (hxint k = 0; k < r.npw; ++k) t[k] = background & r.fieldmask[k];
  for (hxint j = c0; j <= c1; ++j)
    for (hxint i = r0; i <= r1; ++i) {
      r.setpix(i, j, t);
      r.depth[r.at(i, j)] = z;
    }
}

void viewpolyline(Vwraster& r, const double* t, hxint n) {
  // The line colour by the image output: index 1 in a grey image, 64 in
  // the window and in a colour image.
  if (const hxint m = imagemode(); m == 1) vwlineindex(r, 1);
  else if (m == 0 || m == 2) vwlineindex(r, 64);
  // Drawn 5 depth units nearer, so that a line on a surface shows over it;
  // the slicing plane judges the ends where they are.
  constexpr double bias = 5.0;
  const double H = static_cast<double>(r.nrow), W = static_cast<double>(r.ncol);
  for (hxint k = 0; k + 1 < n; ++k) {
    const double* a = t + 3 * k;
    const double* b = a + 3;
    if ((a[1] < 0.0 && b[1] < 0.0) || (a[1] > H && b[1] > H) || (a[0] < 0.0 && b[0] < 0.0) ||
        (a[0] > W && b[0] > W))
      continue;
    const double i[2] = {a[1], b[1]}, j[2] = {a[0], b[0]}, z[2] = {a[2], b[2]};
    const int cut = grafpar.sliceon == 1 ? vwslicecut(r, i, j, z, 2) : 0;
    if (cut == 2) continue;
    const Vwedge e = vwedgesetup(a[1], a[0], b[1], b[0]);
    if (cut == 1) vwlineovercut(r, a[1], a[0], a[2] + bias, b[1], b[0], b[2] + bias, e.kind, e.p, e.c, e.q);
    else vwlineover(r, a[1], a[0], a[2] + bias, b[1], b[0], b[2] + bias, e.kind, e.p, e.c, e.q);
  }
}

hxint vwquadnorm(hxint idx[4], double row[4], double col[4], double z[4]) {
  // The first of the new order for the equal pair at 1-2, 2-3, 3-4, 4-1.
  static constexpr int first[4] = {2, 3, 0, 1};
  for (int k = 0; k < 4; ++k) {
    if (idx[k] != idx[(k + 1) % 4]) continue;
    const int s = first[k];
    auto turn = [s](auto* a) {
      std::remove_pointer_t<decltype(a)> c[4];
      for (int m = 0; m < 4; ++m) c[m] = a[(s + m) % 4];
      for (int m = 0; m < 4; ++m) a[m] = c[m];
    };
    turn(idx);
    turn(row);
    turn(col);
    turn(z);
    return -1;
  }
  return 0;
}

void viewpicreset() { graphics::viewpic = Viewpic{}; }

}  // namespace hx
