// Turning a selected region by dragging: see regionrot.h.
#include "gui/tools/regionrot.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "core/textfmt.h"
#include "graphics/display/grafpar.h"
#include "gui/dialogues/menudata.h"
#include "gui/tools/compsel.h"
#include "gui/tools/drawstate.h"
#include "gui/tools/meshdrag.h"
#include "gui/tools/nodemove.h"
#include "gui/tools/picking.h"
#include "gui/tools/polysrf.h"
#include "gui/tools/picknode.h"
#include "gui/tools/toolstate.h"
#include "gui/tools/transforms.h"
#include "gui/windows/builttext.h"
#include "gui/windows/dragloop.h"
#include "gui/windows/events.h"
#include "gui/windows/winslots.h"
#include "gui/x11/xdisplay.h"
#include "gui/x11/xdraw.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "part/partopts.h"

namespace hx {

namespace {

// Turns either the selected region or a single point by dragging about the press point, then
// writes the result as a command or a marked point. Both entry points, regionrotate and
// rotatemove, find a start angle and hand rotdrag a shape callback. For each pointer move rotdrag
// has rotframe turn the offset into an angle and a matrix, and calls the callback to draw. XOR
// drawing ties the order: a shape must be erased with the same frame it was drawn with before that
// frame is replaced.
constexpr double degree = std::numbers::pi / 180.0;

// Pixels across the drawing area of the physical window, per direction.
void areapixels(double& w, double& h) {
  // The differences keep their sign, so a pixel row count that runs against the screen fraction
  // gives a negative h, and lines built from it still point the right way.
  hxint x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  fractionpixel(0.0, 0.0, x0, y0);
  fractionpixel(1.0, 1.0, x1, y1);
  w = static_cast<double>(x1 - x0);
  h = static_cast<double>(y1 - y0);
}

void normalise(double v[3]) {
  // A zero vector is left as it is, which avoids dividing by zero.
  const double n = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
  if (n > 0.0)
    for (int e = 0; e < 3; ++e) v[e] /= n;
}

void cross(const double a[3], const double b[3], double c[3]) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

}  // namespace

// An interval p runs from position p to p + 1, so the last position of a direction has none and
// only its line flag is tested.
bool selempty() {
  const Compsel& s = compsel;
  for (int d = 0; d < 3; ++d)
    for (hxint p = 1; p <= s.n[d] && p <= compselmax; ++p)
      if (s.line[d][p] != 0 || (p < s.n[d] && s.span[d][p] != 0)) return false;
  return true;
}

bool selrotcentre(double pu, double pv, double& a0) {
  const bool cyl = partcoordkind() == 2;
  // Sums of squares and products give the axis, which has no sense of direction; the plain sums sx
  // and sy later choose which way along it to point.
  double sxx = 0.0, syy = 0.0, sxy = 0.0, sx = 0.0, sy = 0.0;
  bool any = false;
  selnodewalk([&](const double p[3]) {
    double q[3], u = 0.0, v = 0.0, depth = 0.0;
    // Stored coordinates of a cylindrical part must become Cartesian before they are projected.
    storedcart(p, cyl, q);
    hxint clipped = 0;
    worldtoscreen(q[0], q[1], q[2], 0, u, v, depth, clipped);
    const double dx = u - pu, dy = v - pv;
    sxx += dx * dx;
    syy += dy * dy;
    sxy += dx * dy;
    sx += dx;
    sy += dy;
    any = true;
  });
  if (!any) return false;
  // The larger eigenvalue's direction of the second moments about the press
  // point: (Sxx - g, Sxy) or (Sxy, Syy - g) with g the smaller eigenvalue,
  // whichever is the longer (the other may vanish).
  const double g = (sxx + syy - std::sqrt((sxx - syy) * (sxx - syy) + 4.0 * sxy * sxy)) / 2.0;
  // Nodes at offsets (0, 1) and (0, 3) give syy = 10 and g = 0. The first candidate is then (0, 0)
  // and the second (0, 10), so the second is taken and the angle is 90.
  double d = sxx - g, e = sxy;
  if ((sxx - g) * (sxx - g) + sxy * sxy < (syy - g) * (syy - g) + sxy * sxy) {
    d = sxy;
    e = syy - g;
  }
  const double n = std::sqrt(d * d + e * e);
  if (n > 0.0) {
    d /= n;
    e /= n;
  } else {
    // Every node on the press point: any direction serves.
    d = 1.0;
    e = 0.0;
  }
  // The nodes' summed offset must lie on the positive side of the axis. With the nodes at (0, -1)
  // and (0, -3) the sum is -4 along it, so the axis is reversed and the angle is -90.
  if (!(sx * d + sy * e > 0.0)) {
    d = -d;
    e = -e;
  }
  a0 = std::atan2(e, d) / degree;
  return true;
}

// v is both input and output: the caller keeps it between calls, because the previous angle
// decides which whole turn the new one belongs to.
void rotframe(double pu, double pv, double dx, double dy, double a0, double& v, Rotframe& f) {
  f = Rotframe{};
  // No direction exists at the press point, so the count of turns also starts again from 0 here.
  if (dx == 0.0 && dy == 0.0) {
    v = 0.0;
    return;
  }
  double t = std::atan2(dy, dx) / degree - a0;
  // Whole turns until within half a turn of the previous angle: a sweep
  // round the press point goes on counting past 180 and 360.
  t -= 360.0 * std::ceil((t - v - 180.0) / 360.0);
  // With v at 170 and a raw angle of -175, the step above gives 185 rather than a jump back.
  // Truncation goes towards zero, so 37.9 becomes 37 and -0.7 becomes 0.
  v = std::trunc(t);
  screentoworld(pu, pv, 0.0, f.a[0], f.a[1], f.a[2]);
  // Two steps of half a screen, across and up, taken back to the model give the picture's own axes
  // there; subtracting the centre leaves pure directions.
  double bx[3], by[3];
  screentoworld(pu + 0.5, pv, 0.0, bx[0], bx[1], bx[2]);
  screentoworld(pu, pv + 0.5, 0.0, by[0], by[1], by[2]);
  for (int c = 0; c < 3; ++c) {
    bx[c] -= f.a[c];
    by[c] -= f.a[c];
  }
  double n[3], e1[3] = {bx[0], bx[1], bx[2]}, e2[3];
  cross(bx, by, n);
  normalise(n);
  normalise(e1);
  // The second axis is rebuilt from the normal and the first, so the three rows are orthonormal
  // even when the two steps are not exactly perpendicular.
  cross(n, e1, e2);
  normalise(e2);
  const double* rows[3] = {e1, e2, n};
  const double c = std::cos(v * degree), s = std::sin(v * degree);
  const double rz[3][3] = {{c, -s, 0.0}, {s, c, 0.0}, {0.0, 0.0, 1.0}};
  // R = E^T Rz E with E the matrix of rows e1, e2, n.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      double sum = 0.0;
      for (int k = 0; k < 3; ++k)
        for (int l = 0; l < 3; ++l) sum += rows[k][i] * rz[k][l] * rows[l][j];
      f.r[i][j] = sum;
    }
}

// The three points after "tf" are the centre and one point along each of the first two turned
// axes. For a quarter turn about z at (2, 0, 0), L is 2 and they are (2, 0, 0), (2, 2, 0) and (0,
// 0, 0), apart from rounding.
std::string rottext(const Rotframe& f) {
  const double* a = f.a;
  const double a2 = a[0] * a[0] + a[1] * a[1] + a[2] * a[2];
  // The offset grows with the distance of the centre from the origin; a unit offset on a very
  // large coordinate would be lost in the six digits written.
  const double l = a2 > 1.0 ? std::sqrt(a2) : 1.0;
  std::string t = "v";
  auto fields = [&](double x, double y, double z) {
    for (const double c : {x, y, z}) t += " " + fmte(c, 13, 6);
  };
  // 0 - a, not -a: a zero centre writes no "-0.000000E+00".
  fields(0.0 - a[0], 0.0 - a[1], 0.0 - a[2]);
  t += " tf rt";
  fields(a[0], a[1], a[2]);
  t += " rt";
  fields(a[0] + l * f.r[0][0], a[1] + l * f.r[1][0], a[2] + l * f.r[2][0]);
  t += " rt";
  fields(a[0] + l * f.r[0][1], a[1] + l * f.r[1][1], a[2] + l * f.r[2][1]);
  const hxint n = squeezeblanks(t.data(), static_cast<hxint>(t.size()));
  t.resize(static_cast<std::size_t>(n));
  while (!t.empty() && t.back() == ' ') t.pop_back();
  return t;
}

void rotoutline(const Rotframe& f, bool cyl) {
  double last[3] = {0.0, 0.0, 0.0}, moved[3] = {0.0, 0.0, 0.0};
  bool any = false;
  seloutline([&](const double p[3], double q[3]) {
    double c[3];
    storedcart(p, cyl, c);
    for (int i = 0; i < 3; ++i) {
      q[i] = f.a[i];
      // The point is taken relative to the centre, turned, and put back, so the centre itself
      // stays fixed.
      for (int j = 0; j < 3; ++j) q[i] += f.r[i][j] * (c[j] - f.a[j]);
      last[i] = c[i];
      moved[i] = q[i];
    }
    any = true;
  });
  if (!any) return;
  // The displacement of the last node drawn: Cartesian differences, for a
  // cylindrical part with "Local" those of its r, theta, z in the local
  // system, the angle's taken within half a turn.
  if (cyl && picklocal()) {
    for (double* p : {last, moved}) {
      globaltolcs(p[0], p[1], p[2]);
      const double x = p[0], y = p[1];
      cart2pol(x, y, p[0], p[1]);
    }
    // An angle going from 179 to -179 differs by -358, which becomes a displacement of 2.
    double t = moved[1] - last[1];
    if (t > 180.0) t -= 360.0;
    else if (t <= -180.0) t += 360.0;
    moved[1] = last[1] + t;
  }
  double dx = moved[0] - last[0], dy = moved[1] - last[1], dz = moved[2] - last[2];
  (void)pickcoordshow(dx, dy, dz, 1, 0);
}

bool rotdrag(hxint x, hxint y, double a0, const std::function<void(const Rotframe&)>& shape, Rotframe& f) {
  const hxint win = winsel(9);
  double pu = 0.0, pv = 0.0;
  // Leaving here draws nothing and does not touch f.
  if (win == 0 || !pointerfractions(x, y, pu, pv)) return false;
  hxint px = x, py = y;
  winlocal(win, px, py);
  double w = 0.0, h = 0.0;
  areapixels(w, h);
  // The protractor's lines: a drawing area's width and height along the
  // angle, measured in screen fractions as the turn is.
  auto endof = [&](double angle, hxint& ex, hxint& ey) {
    ex = px + static_cast<hxint>(std::lround(w * std::cos(angle * degree)));
    ey = py + static_cast<hxint>(std::lround(h * std::sin(angle * degree)));
  };
  // Together v, f and (cx, cy) describe what is on the screen now; the callback below carries them
  // from one move to the next.
  double v = 0.0;
  hxint rx = 0, ry = 0, cx = px, cy = py;
  endof(a0, rx, ry);
  rotframe(pu, pv, 0.0, 0.0, a0, v, f);
  // The current line and the outline, drawn again to erase them.
  auto moving = [&](hxint kind) {
    xormode(2);
    xorcolor(kind, 4);
    // The line is skipped while its end is the press point. Its end does not change between
    // drawing and erasing, so both make the same choice.
    if (cx != px || cy != py) xpixelline({{px, py}, {cx, cy}});
    xormode(0);
    shape(f);
  };
  winset(win);
  xormode(2);
  xorcolor(1, 4);
  xpixelline({{px, py}, {rx, ry}});
  xormode(0);
  moving(1);
  winflush(1);
  hxint lx = px, ly = py;
  const bool ended = dragloop(leftbutton, [&](hxint sx, hxint sy) {
    double u = 0.0, t = 0.0;
    if (!pointerfractions(sx, sy, u, t) || winsel(9) != win) return;
    hxint qx = sx, qy = sy;
    winlocal(win, qx, qy);
    // Outside the drawing area the pointer counts as at the press point.
    if (u < 0.0 || u > 1.0 || t < 0.0 || t > 1.0) {
      qx = px;
      qy = py;
    }
    // Moves within the same pixel, or from one place outside the area to another, redraw nothing.
    if (qx == lx && qy == ly) return;
    lx = qx;
    ly = qy;
    winset(win);
    // Erasing comes before rotframe, which overwrites the frame that the old outline was drawn
    // with.
    moving(-1);
    if (qx == px && qy == py) {
      // The exact press fractions make the offset exactly zero, so rotframe takes its no-turn
      // branch.
      u = pu;
      t = pv;
    }
    rotframe(pu, pv, u - pu, t - pv, a0, v, f);
    if (qx == px && qy == py) {
      cx = px;
      cy = py;
    } else {
      endof(a0 + v, cx, cy);
    }
    moving(1);
    winflush(1);
  });
  // The window may have gone during the drag; the lines are erased only if it is still the one
  // drawn in.
  if (winsel(9) == win && xdisplayopen()) {
    winset(win);
    moving(-1);
    xormode(2);
    xorcolor(1, 4);
    xpixelline({{px, py}, {rx, ry}});
    xormode(0);
    winflush(1);
  }
  // The test is on the pointer's position, not on the angle.
  return ended && (lx != px || ly != py);
}

bool regionrotdrag(hxint x, hxint y, double a0, Rotframe& f) {
  const bool cyl = partcoordkind() == 2;
  return rotdrag(x, y, a0, [&](const Rotframe& g) { rotoutline(g, cyl); }, f);
}

void regionrotate(hxint x, hxint y, hxint slot) {
  const hxint win = winsel(slot);
  if (win == 0 || !xdisplayopen()) return;
  winset(win);
  const Pickcursorguard cursor(slot, -1);
  if (selempty()) {
    putmsgtext(" No Region was selected");
    xbell();
    return;
  }
  double pu = 0.0, pv = 0.0, a0 = 0.0;
  if (!pointerfractions(x, y, pu, pv)) return;
  // The region's text is taken before the drag starts and is used only once the drag has
  // succeeded.
  const std::string region = selregtext(2);
  if (!selrotcentre(pu, pv, a0)) {
    putmsgtext(" Error : Uninitialized coordinates in selection");
    xbell();
    return;
  }
  Rotframe f;
  if (!regionrotdrag(x, y, a0, f)) return;
  // The command goes out in three pieces, and a piece that fails stops the rest and the redraw.
  if (!cmdappend("tri", true, false, false) || !cmdappend(region, false, false, false) ||
      !cmdappend(" " + rottext(f) + ";", false, true, false))
    return;
  if (grafpar.autodraw != 0) cmdredraw(0, 1);
}

void rotatemove(hxint what, hxint x, hxint y, hxint slot, const double* point) {
  const hxint win = winsel(slot);
  if (win == 0 || !xdisplayopen()) return;
  winset(win);
  const Pickcursorguard cursor(slot, 1);
  double pu = 0.0, pv = 0.0;
  if (!pointerfractions(x, y, pu, pv)) return;
  double p[3] = {0.0, 0.0, 0.0};
  // The node number is kept from before the drag, so the command at the end names the node whose
  // coordinates were read here.
  const hxint n = what == 1 ? pickednode(-1) : 0;
  bool have = false;
  if (what == 1) have = nodexyz(n, p);
  hxint vs = -1, vpp = 0, vc = 0;
  if (what == 2) {
    vpnode(vs, vpp, vc);
    if (vs <= 0) {
      putmsgtext(" Use F5KEY to first select viewpoint node.");
      xbell();
      return;
    }
    have = vpnodexyz(vs, vpp, vc, p);
  }
  if (what == 3 && point != nullptr) {
    for (int c = 0; c < 3; ++c) p[c] = point[c];
    have = true;
  }
  if (!have) {
    putmsgtext(" Error : Uninitialized coordinates in selection");
    xbell();
    return;
  }
  // The start angle: from the press point towards the point on the screen.
  double su = 0.0, sv = 0.0, depth = 0.0, q[3] = {p[0], p[1], p[2]};
  hxint clipped = 0;
  worldtoscreen(q[0], q[1], q[2], 0, su, sv, depth, clipped);
  const double dx = su - pu, dy = sv - pv;
  // A point lying on the press point on the screen has no direction, so its turn starts from angle
  // 0.
  const double a0 = dx == 0.0 && dy == 0.0 ? 0.0 : std::atan2(dy, dx) / degree;
  auto turned = [&](const Rotframe& g, double out[3]) {
    for (int i = 0; i < 3; ++i) {
      out[i] = g.a[i];
      for (int j = 0; j < 3; ++j) out[i] += g.r[i][j] * (p[j] - g.a[j]);
    }
  };
  // The turned point's small cross, and its displacement shown.
  auto shape = [&](const Rotframe& g) {
    double m[3], u = 0.0, v = 0.0, dd = 0.0;
    turned(g, m);
    double d[3] = {m[0] - p[0], m[1] - p[1], m[2] - p[2]};
    (void)pickcoordshow(d[0], d[1], d[2], 1, 0);
    hxint c = 0, cx = 0, cy = 0;
    worldtoscreen(m[0], m[1], m[2], 0, u, v, dd, c);
    // A clipped point gets no cross, though its displacement has been shown. The same frame gives
    // the same answer when erasing, so drawing and erasing stay paired.
    if (c != 0) return;
    fractionpixel(u, v, cx, cy);
    xormode(2);
    xorcolor(1, 4);
    pickcross(cx, cy, 2, 2, 0);
    xormode(0);
  };
  Rotframe f;
  if (!rotdrag(x, y, a0, shape, f)) return;
  double m[3];
  // The final position comes from the last frame of the drag and the original p, so no rounding
  // builds up from move to move.
  turned(f, m);
  if (what == 1) {
    (void)pnwrite(n, m);
  } else if (what == 2) {
    (void)pvpncmd(p, m, vs, vpp, vc);
  } else {
    hxint mode = 1;
    markpoint(mode, m[0], m[1], m[2]);
  }
}

}  // namespace hx
