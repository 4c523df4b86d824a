// Picking along the viewing ray: see picknode.h.
#include "gui/tools/picknode.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/realarr.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/projection/placeline.h"
#include "graphics/devices/winsvc.h"
#include "graphics/display/redraw.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/view/partwalk.h"
#include "graphics/view/projpart.h"
#include "graphics/view/scenebox.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/partwire.h"
#include "gui/dialogues/envstatus.h"
#include "gui/dialogues/panelact.h"
#include "gui/dialogues/menudata.h"
#include "gui/listtools/slicewin.h"
#include "gui/pictures/physwin.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/envselect.h"
#include "gui/tools/meshdrag.h"
#include "gui/tools/picking.h"
#include "gui/tools/raysearch.h"
#include "gui/tools/selbitmap.h"
#include "gui/tools/toolstate.h"
#include "gui/windows/guiloop.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/bitfield.h"
#include "part/partopts.h"

namespace hx {

namespace {

constexpr hxint movepts = 39;  // the Edit choice "Move Pts."

// The cylindrical flag of the projections: 1 for a cylindrical part in the
// part phases.
hxint cylflag() {
  const hxint phase = guiphasecode();
  return (phase == 3 || phase == 5) && partcoordkind() == 2 ? 1 : 0;
}

}  // namespace

double raydist2(const Ray& r, double a, double b, double c, hxint flag) {
  double q[3] = {a, b, c};
  if (flag == 2) {
    pol2cart(a, b, q[0], q[1]);
    lcstoglobal(q[0], q[1], q[2]);
  } else if (flag != 0) {
    return 0.0;
  }
  double t = 0.0;
  return raymeasure(r, q, t);
}

double raymeasure(const Ray& r, const double q[3], double& t) {
  t = 0.0;
  for (int e = 0; e < 3; ++e) t += (q[e] - r.p[e]) * r.d[e];
  double s = 0.0;
  for (int e = 0; e < 3; ++e) {
    const double v = q[e] - r.p[e] - t * r.d[e];
    s += v * v;
  }
  return s;
}

Ray raythrough(const double a[3], const double b[3], double& length) {
  Ray r;
  double l2 = 0.0;
  for (int e = 0; e < 3; ++e) {
    r.p[e] = a[e];
    r.d[e] = b[e] - a[e];
    l2 += r.d[e] * r.d[e];
  }
  length = std::sqrt(l2);
  const double n = length > 0.0 ? length : 3.16e-18;
  for (double& c : r.d) c /= n;
  return r;
}

bool rasterseen(double x, double y, double z, hxint convert, const Depthraster& r) {
  const Rastermap& m = r.map;
  if (!m.valid) return true;
  double sx = 0.0, sy = 0.0, depth = 0.0;
  hxint clipped = 0;
  worldtoscreen(x, y, z, convert, sx, sy, depth, clipped);
  if (clipped != 0) return false;
  hxint column = 0, row = 0;
  if (!rastercell(m, sx, sy, column, row)) return false;
  // Compared in double: a far value never wraps into the 16-bit range.
  const double e = (depth - m.z0) * m.zscale;
  if (!(e >= 0.0 && e <= rastermax && e <= m.largest)) return false;
  const auto at = static_cast<std::size_t>(row * m.w + column);
  if (at >= r.cells.size()) return false;
  return std::fabs(std::trunc(e) - static_cast<double>(r.cells[at])) <= 1.0;
}

bool pointerfractions(hxint x, hxint y, double& u, double& v) {
  const hxint win = winsel(9);
  if (win == 0) return false;
  // The pointer in the window's nominal pixels (picture units).
  const Physgeom& g = physgeomnow();
  hxint px = x, py = y;
  winlocal(win, px, py);
  const Picarea& a = winareas.phys;
  const double wx = a.right - a.left, wy = a.top - a.bottom;
  if (!(wx > 0.0) || !(wy > 0.0) || viewstate.scale == 0.0) return false;
  u = (static_cast<double>(px) * g.rx - a.left) / wx;
  v = (static_cast<double>(py) * g.ry - a.bottom) / wy;
  return true;
}

void fractionpixel(double u, double v, hxint& px, hxint& py) {
  const Physgeom& g = physgeomnow();
  const Picarea& a = winareas.phys;
  // Compared in double first: a point far off the window stays far off.
  auto pixel = [](double p) {
    const double r = std::round(p);
    if (!(r <= 1e6)) return hxint{1000000};
    if (!(r >= -1e6)) return hxint{-1000000};
    return static_cast<hxint>(r);
  };
  px = pixel((a.left + u * (a.right - a.left)) / g.rx);
  py = pixel((a.bottom + v * (a.top - a.bottom)) / g.ry);
}

bool screenray(double u, double v, double d, Ray& r) {
  double a[3], b[3];
  screentoworld(u, v, 0.0, r.p[0], r.p[1], r.p[2]);
  screentoworld(u, v, -d, a[0], a[1], a[2]);
  screentoworld(u, v, d, b[0], b[1], b[2]);
  double n2 = 0.0;
  for (int e = 0; e < 3; ++e) n2 += (b[e] - a[e]) * (b[e] - a[e]);
  if (!(n2 > 0.0) || !std::isfinite(n2)) return false;
  const double n = std::sqrt(n2);
  for (int e = 0; e < 3; ++e) r.d[e] = (b[e] - a[e]) / n;
  return true;
}

double segraynear(const Ray& r, const double p1[3], const double p2[3], double q[3]) {
  double a[3], b[3];
  for (int e = 0; e < 3; ++e) {
    a[e] = p2[e] - p1[e];
    b[e] = p1[e] - r.p[e];
  }
  double ad = 0.0, bd = 0.0;
  for (int e = 0; e < 3; ++e) {
    ad += a[e] * r.d[e];
    bd += b[e] * r.d[e];
  }
  // Both across the ray.
  double aa = 0.0, ab = 0.0;
  for (int e = 0; e < 3; ++e) {
    a[e] -= ad * r.d[e];
    b[e] -= bd * r.d[e];
    aa += a[e] * a[e];
    ab += a[e] * b[e];
  }
  double t = aa > 0.0 ? -ab / aa : 0.0;
  t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
  double s = 0.0;
  for (int e = 0; e < 3; ++e) {
    q[e] = p1[e] + t * (p2[e] - p1[e]);
    const double w = a[e] * t + b[e];
    s += w * w;
  }
  return s;
}

namespace {

// The pick cursor shown while a pick runs.
struct Pickcursor {
  Pickcursor() { pickcursor(1); }
  ~Pickcursor() { pickcursor(0); }
  Pickcursor(const Pickcursor&) = delete;
  Pickcursor& operator=(const Pickcursor&) = delete;
};

}  // namespace

void pickhlpoint(hxint px, hxint py) {
  const Depthraster raster = pickraster();
  if (!raster.map.valid) {
    putmsgtext(" Error : Only applies to Hidden Line Picture");
    xbell();
    return;
  }
  unhilitelabel();
  selclear();
  const hxint win = winsel(9);
  if (win == 0 || !xdisplayopen()) return;
  winset(win);
  const Pickcursor cursor;
  double u = 0.0, v = 0.0;
  if (!pointerfractions(px, py, u, v) || u < 0.0 || u > 1.0 || v < 0.0 || v > 1.0) {
    putmsgtext(" Error : Coordinates out of range");
    xbell();
    return;
  }
  // The point the raster shows under the pointer.
  const double depth = rasterdepth(u, v, raster);
  double x = 0.0, y = 0.0, z = 0.0;
  screentoworld(u, v, depth, x, y, z);
  pickcoordkeep(x, y, z, false);
  if (raster.merge) slicepickfill(x, y, z);
  double mx = x, my = y, mz = z;
  hxint mode = 1;
  markpoint(mode, mx, my, mz);
  if (winsel(9) == 0) return;
  double cx = x, cy = y, cz = z, su = 0.0, sv = 0.0, sd = 0.0;
  hxint clipped = 0;
  worldtoscreen(cx, cy, cz, 0, su, sv, sd, clipped);
  if (clipped == 0) {
    const Picarea& a = winareas.phys;
    picknodeshow(a.left + su * (a.right - a.left) + 2.0, a.bottom + sv * (a.top - a.bottom) + 2.0, "", x, y, z);
  }
  addpickpoint(x, y, z, 0);
}

void pickonsurf(hxint px, hxint py) {
  const hxint win = winsel(9);
  if (win == 0 || !xdisplayopen()) return;
  hxint number = 0, patch = 0, kind = 0;
  projtarget(number, patch, kind, -1);
  if (kind != 1 && kind != 3 && kind != 4) {
    putmsgtext(" Choose surface, curve, or edge first");
    xbell();
    return;
  }
  winset(win);
  unhilitelabel();
  selclear();
  const Pickcursor cursor;
  double u = 0.0, v = 0.0;
  if (!pointerfractions(px, py, u, v)) {
    putmsgtext(" Warning : Draw the picture first");
    xbell();
    return;
  }
  const double d = 0.9;
  double q0[3], a[3], b[3], f[3], g[3];
  screentoworld(u, v, 0.0, q0[0], q0[1], q0[2]);
  screentoworld(u, v, -d, a[0], a[1], a[2]);
  screentoworld(u, v, d, b[0], b[1], b[2]);
  screentoworld(u + 0.1, v + 0.1, d, f[0], f[1], f[2]);
  screentoworld(u - 0.1, v + 0.1, d, g[0], g[1], g[2]);
  const Vec3 A{a[0], a[1], a[2]}, B{b[0], b[1], b[2]}, F{f[0], f[1], f[2]}, G{g[0], g[1], g[2]};
  const Vec3 D = B - A;
  Vec3 point = B;
  if (kind == 1) {
    if (dot(D, D) <= 0.0) {
      putmsgtext(" Internal error");
      xbell();
      return;
    }
    // The two planes through B that hold the ray.
    const auto unit = [](Vec3 w) {
      const double l = std::sqrt(dot(w, w));
      return l > 0.0 ? (1.0 / l) * w : w;
    };
    const Vec3 n1 = unit(cross(D, F - B)), n2 = unit(cross(D, G - B));
    const hxint status = projsurftol(point, -unit(D), number, B, n1, B, n2, 25);
    if (status == 1) {
      envstatus(" Projection failed", 18);
      return;
    }
    if (status == 2) {
      envstatus(" Bad surface number", 19);
      putmsgtext(" Bad surface number");
      xbell();
      return;
    }
    if (status != 0) {
      envstatus(" Internal error", 15);
      putmsgtext(" Internal error");
      xbell();
      return;
    }
  } else {
    Ray ray;
    const double l = std::sqrt(dot(D, D));
    if (l <= 0.0) {
      envstatus(" Internal error", 15);
      return;
    }
    for (int c = 0; c < 3; ++c) ray.p[c] = q0[c], ray.d[c] = (b[c] - a[c]) / l;
    std::vector<double> pts;  // x, y, z triples along the target
    if (kind == 4) {
      if (number >= 1 && number <= crv3dtab.crv3dcount) pts = crv3dpoints(number);
    } else {
      std::vector<Vec3> e;
      if (srfedgepoints(number, patch, e))
        for (const Vec3& w : e) pts.insert(pts.end(), {w.x, w.y, w.z});
    }
    double best = raynone;
    for (std::size_t k = 0; k + 5 < pts.size(); k += 3) {
      double q[3];
      const double dist = segraynear(ray, pts.data() + k, pts.data() + k + 3, q);
      if (dist < best) {
        best = dist;
        point = Vec3{q[0], q[1], q[2]};
      }
    }
    if (!(best < raynone)) {
      envstatus(" Projection failed", 18);
      return;
    }
  }
  double cx = point.x, cy = point.y, cz = point.z, su = 0.0, sv = 0.0, sd = 0.0;
  hxint clipped = 0;
  worldtoscreen(cx, cy, cz, 0, su, sv, sd, clipped);
  if (clipped == 0) {
    picksurfpoint(point.x, point.y, point.z);
  } else if (kind != 1) {
    envstatus(" Projection failed", 18);
  }
  pickcoordkeep(point.x, point.y, point.z, false);
  addpickpoint(point.x, point.y, point.z, 0);
  if (guiphasecode() == 4) slicepickfill(point.x, point.y, point.z);
  double mx = point.x, my = point.y, mz = point.z;
  hxint mode = 1;
  markpoint(mode, mx, my, mz);
}

namespace {

// The node words of the picture's special polygons (work array 86): the
// 4-node entries, then the 8-node ones, then the first 9 words of each
// 12-word 9-node entry; f(node) for each in turn. Nothing when the array
// does not hold the counts' words.
template <class F>
void forspecialnodes(F&& f) {
  const hxint* fl = redrawstate.facelists;
  if (fl[0] < 0 || fl[1] < 0 || fl[2] < 0) return;
  const hxint need = 4 * fl[0] + 8 * fl[1] + 12 * fl[2];
  if (need <= 0 || walen(wa::specpoly) < need) return;
  const std::int64_t* e = wordptr(wabase(wa::specpoly));
  for (hxint w = 0; w < 4 * fl[0] + 8 * fl[1]; ++w) f(e[w]);
  e += 4 * fl[0] + 8 * fl[1];
  for (hxint q = 0; q < fl[2]; ++q, e += 12)
    for (int w = 0; w < 9; ++w) f(e[w]);
}

}  // namespace

Rayhit raypartnode(const Ray& r, double& best, const Depthraster& raster) {
  Rayhit hit;
  if (redrawstate.meshflag == 0) return hit;
  Partwire w;
  if (!partwiregather(w, false)) return hit;
  const Partgrid g = openpartgrid();
  if (g.n1 < 1 || g.n2 < 1 || g.n3 < 1) return hit;
  const hxint flag = g.coordsys == 2 ? 2 : 0, convert = g.coordsys == 2 ? 1 : 0;
  auto node = [&](hxint i, hxint j, hxint k) {
    if (i < 1 || j < 1 || k < 1 || i > g.n1 || j > g.n2 || k > g.n3) return;
    const hxint q = i + g.n1 * ((j - 1) + g.n2 * (k - 1));
    double x = g.x(q), y = g.y(q), z = g.z(q);
    // Spherical nodes are measured as the picture shows them.
    double cx = x, cy = y, cz = z;
    hxint f = flag;
    if (g.coordsys == 3) {
      partnodexyz(g, i, j, k, cx, cy, cz);
      f = 0;
    }
    const double s = raydist2(r, cx, cy, cz, f);
    if (!(s < best)) return;
    double vx = x, vy = y, vz = z;
    if (!rasterseen(vx, vy, vz, convert, raster)) return;
    best = s;
    hit = Rayhit{q, i, j, k, x, y, z};
  };
  auto patch = [&](const hxint lo[3], const hxint hi[3]) {
    for (hxint k = lo[2]; k <= hi[2]; ++k)
      for (hxint j = lo[1]; j <= hi[1]; ++j)
        for (hxint i = lo[0]; i <= hi[0]; ++i) node(i, j, k);
  };
  // The faces the picture draws (their bit clear in the face map), then
  // the edges it shows (their bit set in the edge map).
  presentfaces([&](int d, const hxint* red, const hxint* lo, const hxint* hi) {
    if (w.facemaps != nullptr && bfget1(w.facemaps + d * w.wf, facebit(d, red[0], red[1], red[2])) != 0) return;
    patch(lo, hi);
  });
  presentedges([&](int d, const hxint* red, const hxint* lo, const hxint* hi) {
    if (w.edgemaps == nullptr || bfget1(w.edgemaps + d * w.we, edgebit(d, red[0], red[1], red[2])) == 0) return;
    patch(lo, hi);
  });
  // Then the nodes of the special polygons, linear indices of the part's
  // full index space.
  const std::int64_t nn = static_cast<std::int64_t>(g.n1) * g.n2 * g.n3;
  forspecialnodes([&](std::int64_t q) {
    if (q < 1 || q > nn) return;
    const hxint i = (q - 1) % g.n1 + 1, j = ((q - 1) / g.n1) % g.n2 + 1, k = ((q - 1) / g.n1) / g.n2 + 1;
    node(i, j, k);
  });
  return hit;
}

namespace {

// The special polygons' nodes of the merge picture (rows of the node
// table): one nearer to the ray than best that shows replaces hit,
// reported by its merged number as the screen-nearest node is.
void raypolynode(const Ray& r, double& best, const Depthraster& raster, Rayhit& hit) {
  const hxint n = parmget(parm::nodesize);
  if (n < 1 || walen(wa::work7) < nodecols * n) return;
  const std::int64_t* t = wordptr(wabase(wa::work7));
  const Realarr tx(t + nodecolpos(n, Nodecol::x, 1) - 1), ty(t + nodecolpos(n, Nodecol::y, 1) - 1),
      tz(t + nodecolpos(n, Nodecol::z, 1) - 1);
  const std::int64_t* merged = t + nodecolpos(n, Nodecol::merged, 1) - 1;
  forspecialnodes([&](std::int64_t node) {
    if (node < 1 || node > n) return;
    const hxint q = node;
    double x = tx(q), y = ty(q), z = tz(q);
    const double s2 = raydist2(r, x, y, z, 0);
    if (!(s2 < best) || !rasterseen(x, y, z, 0, raster)) return;
    best = s2;
    hit = Rayhit{};
    hit.n = merged[q - 1], hit.x = tx(q), hit.y = ty(q), hit.z = tz(q);
  });
}

}  // namespace

Rayhit raymrgnode(double u, double v, const Ray& r, double& best, const Depthraster& raster) {
  Rayhit hit;
  const hxint n = parmget(parm::nodesize);
  if (n < 1 || walen(wa::work7) < nodecols * n || walen(wa::work8) < 3 * n) return hit;
  const std::int64_t* shown = walen(wa::bitarrays) >= (n - 1) / 64 + 1 ? wordptr(wabase(wa::bitarrays)) : nullptr;
  if (shown == nullptr) return hit;
  const Realarr wx(wordptr(wabase(wa::work8))), wy(wordptr(wabase(wa::work8)) + n),
      wd(wordptr(wabase(wa::work8)) + 2 * n);
  const Rastermap& m = raster.map;
  const bool shaded = m.valid && raster.view != nullptr;
  // A node's cell and depth value, compared in double: false outside the
  // raster.
  const auto cellat = [&](hxint q, std::size_t& at, double& e) {
    hxint column = 0, row = 0;
    if (!rastercell(m, wx(q), wy(q), column, row)) return false;
    at = static_cast<std::size_t>(row * m.w + column);
    e = (wd(q) - m.z0) * m.zscale;
    return at < raster.cells.size();
  };
  // On a hidden-line picture a node counts when nothing of the raster lies
  // in front of it: its depth value at least the cell's, and within the
  // picture's depth limit. On a shaded picture likewise, after the nodes
  // the slicing plane cuts away; each index of its cell is bounded by its
  // own side of the raster (the pixel column by the width, the row by the
  // height), whatever the picture's shape.
  const auto visible = [&](hxint q) {
    if (!m.valid) return true;
    std::size_t at = 0;
    double e = 0.0;
    if (!cellat(q, at, e)) return false;
    if (shaded && raster.clip) {
      const double i = m.a1 * wx(q) + m.a2 * wy(q) + m.c1 + m.c2, j = m.b1 * wx(q) + m.b2 * wy(q) + m.d1 + m.d2;
      if (vwslicecut(*raster.view, &i, &j, &e, 1) != 0) return false;
    }
    const double t = std::trunc(e);
    return t <= m.largest && t >= static_cast<double>(raster.cells[at]);
  };
  // Where a node lies for the screen distance: the window fractions; on a
  // shaded picture its raster position (pixel column, pixel row from the
  // top), as the pointer's.
  const auto place = [&](double x, double y, double& a, double& b) {
    if (shaded) {
      a = m.b1 * x + m.b2 * y + m.d1 + m.d2;
      b = m.a1 * x + m.a2 * y + m.c1 + m.c2;
    } else {
      a = x;
      b = y;
    }
  };
  double pu = 0.0, pv = 0.0;
  place(u, v, pu, pv);
  // The screen-nearest shown entry, within the tolerance each way: 0.6 of
  // the window, on a shaded picture the raster's half diagonal.
  const double half = 0.5 * static_cast<double>(m.w), halfh = 0.5 * static_cast<double>(m.h);
  double screen2 = shaded ? half * half + halfh * halfh : 0.6;
  double screen = std::sqrt(screen2);
  hxint row = 0;
  for (hxint q = 1; q <= n; ++q) {
    if (bfget1(shown, q - 1) == 0) continue;
    double a = 0.0, b = 0.0;
    place(wx(q), wy(q), a, b);
    const double dx = std::fabs(pu - a), dy = std::fabs(pv - b);
    if (!(dx < screen) || !(dy < screen)) continue;
    const double d2 = dx * dx + dy * dy;
    if (!(d2 < screen2) || !visible(q)) continue;
    screen2 = d2;
    screen = std::sqrt(d2);
    row = q;
  }
  const std::int64_t* t = wordptr(wabase(wa::work7));
  auto col = [&](Nodecol c) { return Realarr(t + nodecolpos(n, c, 1) - 1); };
  const Realarr tx = col(Nodecol::x), ty = col(Nodecol::y), tz = col(Nodecol::z);
  const std::int64_t* merged = t + nodecolpos(n, Nodecol::merged, 1) - 1;
  if (row != 0) {
    hit.n = merged[row - 1];
    hit.x = tx(row);
    hit.y = ty(row);
    hit.z = tz(row);
    best = raydist2(r, hit.x, hit.y, hit.z, 0);
  }
  raypolynode(r, best, raster, hit);
  return hit;
}

std::string partnodelabel(hxint i, hxint j, hxint k) {
  return std::to_string(i) + "," + std::to_string(j) + "," + std::to_string(k);
}

hxint picknode(hxint x, hxint y, double& d) {
  const hxint win = winsel(9);
  if (win == 0 || !xdisplayopen()) return 0;
  winset(win);
  unhilitelabel();
  selclear();
  const Pickcursor cursor;
  double u = 0.0, v = 0.0;
  if (!pointerfractions(x, y, u, v)) {
    putmsgtext(" Warning : Draw the picture first");
    xbell();
    picklabelnew();
    return 0;
  }
  const hxint phase = guiphasecode();
  const bool merge = phase == 4;
  if (!merge && phase != 3 && phase != 5) return 0;
  Ray ray;
  if (!screenray(u, v, d, ray)) {
    putmsgtext(" Internal error");
    return 0;
  }
  double best = raynone;
  const Depthraster raster = pickraster();
  // Each search finds only a point strictly nearer to the ray than the
  // ones before it: the last that found one wins.
  enum class Found { none, node, bbpoint, partpoint } found = Found::none;
  Rayhit hit;
  const auto take = [&](const Rayhit& h, Found kind) {
    if (h.n == 0) return;
    hit = h;
    found = kind;
  };
  if (merge) {
    take(raymrgnode(u, v, ray, best, raster), Found::node);
  } else {
    take(raypartnode(ray, best, raster), Found::node);
    take(rayprevpart(ray, best, raster), Found::partpoint);
  }
  take(raybbnode(ray, best, raster), Found::bbpoint);
  if (found == Found::none) {
    putmsgtext(" No Node Found");
    return 0;
  }
  d = best;
  double sx = 0.0, sy = 0.0, depth = 0.0, cx = hit.x, cy = hit.y, cz = hit.z;
  hxint clipped = 0;
  worldtoscreen(cx, cy, cz, cylflag(), sx, sy, depth, clipped);
  // A merged node offered to the slicing-plane tool when it is open.
  if (merge) slicepickfill(hit.x, hit.y, hit.z);
  // The tools take the point where it lies: a cylindrical part's own r,
  // theta, z turned into global Cartesian coordinates.
  double g[3];
  const double own[3] = {hit.x, hit.y, hit.z};
  storedcart(own, !merge && partcoordkind() == 2, g);
  double mx = g[0], my = g[1], mz = g[2];
  hxint mode = 1;
  markpoint(mode, mx, my, mz);
  if (panelopt(movepts) == movepts) {
    mode = 1;
    markpoint(mode, mx, my, mz);
  } else {
    addpickpoint(g[0], g[1], g[2], 0);
  }
  if (winsel(9) == 0) return 0;
  if (clipped != 0) {
    putmsgtext(" No Node Found");
  } else {
    // The label two picture units up and right of the node.
    const Picarea& a = winareas.phys;
    const std::string label = found == Found::bbpoint     ? bbpointlabel(hit.i, hit.n)
                              : found == Found::partpoint ? partpointlabel(hit.i, hit.n)
                              : merge                     ? std::to_string(hit.n)
                                                          : partnodelabel(hit.i, hit.j, hit.k);
    picknodeshow(a.left + sx * (a.right - a.left) + 2.0, a.bottom + sy * (a.top - a.bottom) + 2.0, label, g[0], g[1],
                 g[2]);
  }
  if (found == Found::bbpoint) {
    pickinfo(pickfield::node, hit.i, hit.n, -1);
  } else if (found == Found::partpoint) {
    pickinfo(pickfield::node, hit.i, hit.n, 0);
  } else if (merge) {
    pickinfo(pickfield::node, hit.n, 0, 0);
    parmset(parm::pickednode, hit.n);
  } else {
    pickinfo(pickfield::node, hit.i, hit.j, hit.k);
  }
  // A part's point as the part holds it (a cylindrical part's r, theta, z).
  pickcoordkeep(hit.x, hit.y, hit.z, !merge);
  return hit.n;
}

}  // namespace hx
