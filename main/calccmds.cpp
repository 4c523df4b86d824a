// The geometry calculator of every phase: see calccmds.h.
#include "main/calccmds.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/linsolve.h"
#include "core/numfield.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/vec3.h"
#include "core/vecops.h"
#include "geometry/curves/crvquery.h"
#include "geometry/curves/curves3d.h"
#include "input/cmdline.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/pointinput.h"
#include "meshgen/attach/projcurve.h"

namespace hx {

namespace {

// The buffer holds 12 characters and no closing zero, so the string is built with an explicit
// length.
std::string rtext(double v) {
  char f[12];
  realfmt12(f, v);
  return std::string(f, 12);
}
// The digits in the names s135, s136 and s125 are the width and precision handed to fmtpe, here 13
// and 5.
std::string s135(double v) { return fmtpe(v, 13, 5); }
std::string s136(double v) { return fmtpe(v, 13, 6); }
std::string s125(double v) { return fmtpe(v, 12, 5); }

// Reals for each prompt, in order; false when one was not read.
bool reals(std::initializer_list<std::string_view> prompts, double* v) {
  // The array v must have room for one real per prompt: 6 for distance, 9 for subang, 12 for
  // sp4pt.
  return readrealvals(prompts, v);
}

// The slots must come in x, y, z order. Commands share them: tricent, circent, bulc, pptcd and
// project all write xprj, yprj and zprj, so each replaces the result of the one before.
void setxyz(Realslot a, Realslot b, Realslot c, const double v[3]) {
  parmsetr(a, v[0]);
  parmsetr(b, v[1]);
  parmsetr(c, v[2]);
}

void distance() {
  double v[6];
  if (!reals({" x-coordinate of first point:", " y-coordinate of first point:",
              " z-coordinate of first point:", " x-coordinate of second point:",
              " y-coordinate of second point:", " z-coordinate of second point:"},
             v))
    return;
  const double s = (v[0] - v[3]) * (v[0] - v[3]) + (v[1] - v[4]) * (v[1] - v[4]) +
                   (v[2] - v[5]) * (v[2] - v[5]);
  // Coincident points skip the root and give 0. The points (0, 0, 0) and (3, 4, 0) give s = 25 and
  // d = 5.
  const double d = s > 0.0 ? std::sqrt(s) : s;
  putmsgtext(" distance = " + rtext(d));
  parmsetr(parm::distance, d);
}

void subang() {
  double v[9];
  if (!reals({" x-coordinate of first point:", " y-coordinate of first point:",
              " z-coordinate of first point:", " x-coordinate of second point:",
              " y-coordinate of second point:", " z-coordinate of second point:",
              " x-coordinate of third point:", " y-coordinate of third point:",
              " z-coordinate of third point:"},
             v))
    return;
  double a = 0.0;
  hxint flag = 0;
  vtxangledeg(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], a, flag);
  // When no angle can be measured, the subang setting keeps its earlier value.
  if (flag != 0) return putmsgtext(" warning - cannot measure angle");
  putmsgtext(" angle = " + rtext(a));
  parmsetr(parm::subang, a);
}

// Fills v[0] to v[2] with the first vector and v[3] to v[5] with the second, the layout inprod and
// crprod index by. On false both return before they touch a setting.
bool twovectors(double* v) {
  return reals({" x-component of first vector:", " y-component of first vector:",
                " z-component of first vector:", " x-component of second vector:",
                " y-component of second vector:", " z-component of second vector:"},
               v);
}

void inprod() {
  double v[6];
  if (!twovectors(v)) return;
  // The vectors are not normalized: (1, 2, 3) and (4, 5, 6) give 4 + 10 + 18 = 32.
  const double p = v[0] * v[3] + v[1] * v[4] + v[2] * v[5];
  putmsgtext(" dot product = " + s135(p));
  parmsetr(parm::inprod, p);
}

void crprod() {
  double v[6];
  if (!twovectors(v)) return;
  // The first vector times the second, in that order; swapping them flips the sign. (2, 0, 0) and
  // (0, 3, 0) give (0, 0, 6), which is printed first, and then (0, 0, 1), which is printed and
  // stored.
  double c[3] = {v[1] * v[5] - v[4] * v[2], v[2] * v[3] - v[5] * v[0], v[0] * v[4] - v[3] * v[1]};
  putmsgtext(" (x,y,z)= " + s135(c[0]) + " " + s135(c[1]) + " " + s135(c[2]));
  const double s = c[0] * c[0] + c[1] * c[1] + c[2] * c[2];
  // Parallel or zero vectors have no direction to normalize: the zero product has been printed,
  // and the xcrprod settings keep their earlier values.
  if (!(s > 0.0)) return;
  const double l = std::sqrt(s);
  for (double& w : c) w /= l;
  putmsgtext(" normalized (x,y,z)= " + s135(c[0]) + " " + s135(c[1]) + " " + s135(c[2]));
  setxyz(parm::xcrprod, parm::ycrprod, parm::zcrprod, c);
}

void tricent() {
  double r = 0.0;
  hxint t = 0;
  if (readreal(" type:", r, t) != Status::ok) return;
  // The type is tested before the nine coordinates are asked for, and fermatpt receives only 1 or
  // 2.
  if (t != 1 && t != 2) return inputerrtext(" error - illegal type of triangle center");
  double v[9];
  if (!reals({" x-component of first point:", " y-component of first point:",
              " z-component of first point:", " x-component of second point:",
              " y-component of second point:", " z-component of second point:",
              " x-component of third point:", " y-component of third point:",
              " z-component of third point:"},
             v))
    return;
  double c[3];
  if (fermatpt(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], t, c[0], c[1], c[2]) != 0)
    return putmsgtext(" warning - center cannot be calculated for the triangle");
  // Only the printing depends on primaryinput; the centre is stored below in either case, so
  // expressions can read it.
  if (primaryinput()) {
    putmsgtext(" The Coordinates of the Center of the Triangle are:");
    putmsgtext("  " + s136(c[0]) + "  " + s136(c[1]) + "  " + s136(c[2]));
  }
  setxyz(parm::xprj, parm::yprj, parm::zprj, c);
}

// Takes the centre from arc3pt, then derives the radius and the normal from the lines joining it
// to the first two points. For (1, 0, 0), (0, 1, 0) and (-1, 0, 0) the centre is the origin, the
// radius 1 and the normal lies along z.
void circent() {
  Vec3 p[3];
  for (Vec3& q : p) {
    double v[3];
    if (!reals({" x-coordinate:", " y-coordinate:", " z-coordinate:"}, v)) return;
    q = {v[0], v[1], v[2]};
  }
  Arc3 arc;
  if (arc3pt(p, arc) != 0) return inputerrtext(" error - points are co-linear");
  const Vec3 m = arc.centre;
  putmsgtext(" center = " + s135(m.x) + " " + s135(m.y) + " " + s135(m.z));
  const double c[3] = {m.x, m.y, m.z};
  setxyz(parm::xprj, parm::yprj, parm::zprj, c);
  const Vec3 a = p[0] - m, b = p[1] - m;
  const double s = dot(a, a);
  const double rad = s > 0.0 ? std::sqrt(s) : s;
  // The radius goes into the setting that the distance command and sp4pt also write.
  parmsetr(parm::distance, rad);
  putmsgtext(" radius = " + rtext(rad));
  // Without a positive radius there is no plane normal to compute. The centre and radius are
  // already stored by now, while the normal settings stay as they were.
  if (!(rad > 0.0)) return;
  double n[3];
  crossprod(n[0], n[1], n[2], a.x, a.y, a.z, b.x, b.y, b.z);
  // The squared length is taken before the loop changes n, so all three components are divided by
  // the same length.
  const double l2 = n[0] * n[0] + n[1] * n[1] + n[2] * n[2];
  if (l2 > 0.0)
    for (double& w : n) w /= std::sqrt(l2);
  setxyz(parm::xnrm, parm::ynrm, parm::znrm, n);
  putmsgtext(" normal = " + s135(n[0]) + " " + s135(n[1]) + " " + s135(n[2]));
}

void sp4pt() {
  double v[12];
  if (!reals({" x-coordinate of first point:", " y-coordinate of first point:",
              " z-coordinate of first point:", " x-coordinate of second point:",
              " y-coordinate of second point:", " z-coordinate of second point:",
              " x-coordinate of third point:", " y-coordinate of third point:",
              " z-coordinate of third point:", " x-coordinate of fouth point:",
              " y-coordinate of fouth point:", " z-coordinate of fouth point:"},
             v))
    return;
  double p[4][3], c[3], r = 0.0;
  // Regroups the flat input by point: the y of the third point is v[3 * 2 + 1] = v[7].
  for (int i = 0; i < 4; ++i)
    for (int k = 0; k < 3; ++k) p[i][k] = v[3 * i + k];
  if (!sphere4(p, c, r)) return putmsgtext(" warning - points are co-linear or co-planar");
  putmsgtext(" (x,y,z)= " + s135(c[0]) + " " + s135(c[1]) + " " + s135(c[2]));
  putmsgtext(" radius = " + rtext(r));
  // The centre is kept in xnrm, ynrm and znrm here, whereas circent keeps its centre in xprj, yprj
  // and zprj.
  setxyz(parm::xnrm, parm::ynrm, parm::znrm, c);
  parmsetr(parm::distance, r);
}

// A 3D curve number with its three checks; false (after the message) when
// it fails or the input ended.
bool curvenumber(std::string_view prompt, hxint& c) {
  double r = 0.0;
  if (readreal(prompt, r, c) != Status::ok) return false;
  if (c < 1) return inputerrtext(" error - 3D curve number must be positive"), false;
  // The range is tested before crv3ddefined, which therefore sees only numbers from 1 to
  // crv3dcount.
  if (c > crv3dtab.crv3dcount) return inputerrtext(" error - 3D curve number out of range"), false;
  if (!crv3ddefined(c)) return inputerrtext(" error - 3D curve does not exist"), false;
  return true;
}

// The point a command found, printed and kept in xprj, yprj and zprj.
void pointfound(const Vec3& q) {
  putmsgtext(" The Coordinates are:");
  putmsgtext("  " + s136(q.x) + "  " + s136(q.y) + "  " + s136(q.z));
  const double c[3] = {q.x, q.y, q.z};
  setxyz(parm::xprj, parm::yprj, parm::zprj, c);
}

void bulc() {
  hxint c1 = 0, c2 = 0;
  // A failed first number ends the command without asking for the second.
  if (!curvenumber(" 1st 3D curve number:", c1) || !curvenumber(" 2nd 3D curve number:", c2)) return;
  double v[4];
  if (!reals({" x-coordinate:", " y-coordinate:", " z-coordinate:", " aspect ratio:"}, v)) return;
  if (v[3] <= 0.0) return inputerrtext(" error - aspect ratio must be positive");
  Vec3 q;
  if (bulgepoint(c1, c2, {v[0], v[1], v[2]}, v[3], q) != 0)
    return inputerrtext(" error - 3D curves are not seperate");
  pointfound(q);
}

void pptcd() {
  double r = 0.0, t = 0.0;
  hxint n = 0;
  if (readreal(" 3D curve number:", r, n) != Status::ok) return;
  // Stricter than curvenumber: the curve needs at least two points. The range tests come first, so
  // crv3dnpts is asked only about numbers within the table.
  if (n < 1 || n > crv3dtab.crv3dcount || crv3dnpts(n) < 2)
    return inputerrtext(" error - curve number " + fmti(n, 8) + " is not defined");
  hxint i = 0;
  if (readreal(" parametric coordinate between 0 and 1:", t, i) != Status::ok) return;
  // Both ends, 0 and 1, are accepted.
  if (t < 0.0 || t > 1.0) return inputerrtext(" error - interpolation parameter must be between 0 and 1");
  // Said as bulc says its point: the entry of a command that "prints the
  // points of a 3D curve" printed nothing.
  pointfound(crv3dpointat(n, t));
}

void project() {
  double v[3];
  if (!reals({" x-coordinate:", " y-coordinate:", " z-coordinate:"}, v)) return;
  std::vector<hxint> list(8, 0);
  hxint n = 0, st = 0;
  // The limit of 8 also sizes list, normals and dists, and keeps the one-column position numbers
  // printed below to a single digit; change them together.
  readsurflist("defined surface number", list.data(), 8, n, st);
  if (st == 1) return;
  Vec3 p{v[0], v[1], v[2]};
  Vec3 normals[8];
  double dists[8];
  // The preset marks a surface as not reached: an entry still at 3.16e18 after projsrfmeet is
  // reported below as impossible to project to.
  for (double& d : dists) d = 3.16e18;
  // The typed point goes in and the projected one comes back in p. With an empty list the call is
  // skipped, and the typed point itself is stored and printed.
  if (n >= 1) projsrfmeet(true, p, list.data(), n, normals, dists);
  const double c[3] = {p.x, p.y, p.z};
  setxyz(parm::xprj, parm::yprj, parm::zprj, c);
  // With no surface listed there is no normal: 0.
  const double nr[3] = {n >= 1 ? normals[0].x : 0.0, n >= 1 ? normals[0].y : 0.0,
                        n >= 1 ? normals[0].z : 0.0};
  setxyz(parm::xnrm, parm::ynrm, parm::znrm, nr);
  putmsgtext(" (x,y,z)= " + s135(p.x) + " " + s135(p.y) + " " + s135(p.z));
  putmsgtext(" Table Of Distances To Surfaces");
  for (hxint i = 0; i < n; ++i) {
    if (dists[i] < 3.16e18) {
      // The number shown is the position in the typed list, not the surface number: for surfaces
      // 12 and 7 the lines say 1 and 2.
      putmsgtext(" distance to surface " + fmti(i + 1, 1) + " is " + s135(dists[i]));
      putmsgtext(" normal=" + s125(normals[i].x) + " " + s125(normals[i].y) + " " + s125(normals[i].z));
    } else {
      putmsgtext(" cannot project to surface " + fmti(i + 1, 1));
    }
  }
}

void locate() {
  uptoken();
  double x = 0.0, y = 0.0, z = 0.0;
  hxint st = 0;
  readptid(x, y, z, st);
  if (st != 0) return;
  // The coordinates are only printed; unlike the other commands here, locate itself stores no
  // setting.
  putmsgtext(" coordinate=" + s125(x) + " " + s125(y) + " " + s125(z));
}

constexpr Gcmd commands[] = {
    {"distance", taken<distance>}, {"subang", taken<subang>}, {"inprod", taken<inprod>},
    {"tricent", taken<tricent>},   {"bulc", taken<bulc>},     {"circent", taken<circent>},
    {"crprod", taken<crprod>},     {"sp4pt", taken<sp4pt>},   {"locate", taken<locate>},
    {"project", taken<project>},   {"pptcd", taken<pptcd>},
};

}  // namespace

bool sphere4(const double p[4][3], double centre[3], double& radius) {
  double a[9], b[3];
  const double n1 = p[0][0] * p[0][0] + p[0][1] * p[0][1] + p[0][2] * p[0][2];
  for (int i = 1; i < 4; ++i) {
    // The matrix is stored by columns: row i - 1 belongs to point i, column k to coordinate k.
    // With (0, 0, 0), (2, 0, 0), (0, 2, 0) and (0, 0, 2) the first row is (4, 0, 0) with right
    // side 4, so x = 1; the centre is (1, 1, 1) and the radius about 1.732.
    for (int k = 0; k < 3; ++k) a[(i - 1) + 3 * k] = 2.0 * (p[i][k] - p[0][k]);
    b[i - 1] = p[i][0] * p[i][0] + p[i][1] * p[i][1] + p[i][2] * p[i][2] - n1;
  }
  hxint indx[3];
  double vv[3], parity = 1.0;
  // A singular system returns before centre and radius are written, so the caller must not use
  // them after false.
  if (ludecomp(a, 3, indx, vv, parity) != 0) return false;
  // Needs the factors and the row order that ludecomp left in a and indx; the solution replaces b.
  lubacksub(a, 3, indx, b);
  for (int k = 0; k < 3; ++k) centre[k] = b[k];
  const double s = (p[0][0] - b[0]) * (p[0][0] - b[0]) + (p[0][1] - b[1]) * (p[0][1] - b[1]) +
                   (p[0][2] - b[2]) * (p[0][2] - b[2]);
  radius = s > 0.0 ? std::sqrt(s) : s;
  return true;
}

Gtable calctable() { return commands; }

}  // namespace hx
