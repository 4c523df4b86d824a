// The node conditions of the merge phase's "display" picture: see
// hlnodecond.h.
#include "graphics/hiddenline/hlnodecond.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <string_view>

#include "core/textfmt.h"
#include "graphics/devices/picout.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/view/viewstate.h"
#include "graphics/wireframe/nodecond.h"
#include "input/message.h"

namespace hx::hl {

namespace {

// The record words carry doubles bit for bit, so this reinterprets the word; an ordinary
// conversion would turn the bit pattern into a huge meaningless number.
double real(hxint w) { return std::bit_cast<double>(w); }

// Called after the heading, which is written in pen 1.
void markerpen() { pencolor(itemcolor(3)); }

// The routine's heading, first, when it writes its own.
void heading(const Itemctx& x, std::string_view t) { Itemframe(x).heading(t); }

// The directions 1 (dx) to 6 (rz) in the headings.
constexpr const char* what[6] = {"x-displacement", "y-displacement", "z-displacement",
                                 "x-rotation",     "y-rotation",     "z-rotation"};

// The largest magnitude M of a value list, as the arrow displays report it.
std::string atmax(double m) { return " at " + fmtpe(m, 10, 3); }

}  // namespace

// Measures a point in space against the raster, which x must have. At depth 120.7 over a raster
// value of 100, dq is 120, the point is in front and it is ahead by 20.
Armend armend(const Itemctx& x, const double q[3]) {
  const Viewstate& v = viewstate;
  double wx = 0.0, wy = 0.0, z = 0.0;
  projpoint(wx, wy, z, q[0], q[1], q[2], v.angle, v.zoom);
  Armend e;
  e.p = pointat(x, wx, wy, z);
  const double D = x.r->limit;
  e.dq = std::trunc(std::max(0.0, e.p.d));
  // A point past the limit is pulled back to just inside it: with a limit of 1000, depth 1200
  // gives 999. It can then still be compared, where the node's own code would be -1.
  if (!(e.dq <= D)) e.dq = D - 1.0;
  e.front = e.p.inside && static_cast<double>(e.p.value) < e.dq;
  e.ahead = e.dq - static_cast<double>(e.p.value);
  return e;
}

// Tries both ends of an arm, node + g u and node - g u, and returns the better one, with minus
// telling which. The caller must have checked that node is in the table. u need not be a unit
// vector, so the arm is g times its length.
Armend nodearmend(const Itemctx& x, hxint node, const double u[3], double g, bool bydq, bool& minus) {
  const Mrgctx& c = *x.c;
  const double X[3] = {c.mx(node), c.my(node), c.mz(node)};
  const double pp[3] = {X[0] + u[0] * g, X[1] + u[1] * g, X[2] + u[2] * g};
  const double pm[3] = {X[0] - u[0] * g, X[1] - u[1] * g, X[2] - u[2] * g};
  const Armend ep = armend(x, pp), em = armend(x, pm);
  // The minus end wins when it alone is in front, or when both are and it is strictly further:
  // leads of 5 and 12 choose minus. A tie, or neither end in front, keeps the plus end.
  const bool further = bydq ? em.dq > ep.dq : em.ahead > ep.ahead;
  minus = (em.front && !ep.front) || (em.front && ep.front && further);
  return minus ? em : ep;
}

// The head comes first; exchanging the two points turns the arrow round. Both are taken back from
// window to space because hlarrow2 is given the depth mapping and does its own placing in the
// raster.
void viewarrow(const Itemctx& x, const Nodeat& head, const Nodeat& tail, double spread, Hlsink& out) {
  Vpoint h, t;
  unproject(head.x, head.y, head.z, h.x, h.y, h.z);
  unproject(tail.x, tail.y, tail.z, t.x, t.y, t.z);
  hlarrow2(*x.r, h, t, x.zoff, x.zscale, x.tokenscale, spread, out);
}

void dspconstraints(const Itemctx& x, hxint dof) {
  if (dof < 1 || dof > 6) return;
  std::string t = std::string("Hexmaker display ") + what[dof - 1] + " constraint";
  // A displacement title fills the 42 columns exactly; a rotation title has 38 characters and gets
  // four blanks.
  t.resize(42, ' ');
  heading(x, t);
  markerpen();
  Groupwalk g;
  for (hxint i = 1; i <= x.c->n; ++i) {
    if (!consqualifies(*x.c, g, i, dof)) continue;
    const Nodeat p = nodeat(x, i);
    // An exact match is asked for, so a node is left out when the raster holds a lower value at
    // its cell, even though nothing covers it. The symmetry plane's nodes use the looser uncovered
    // test.
    if (p.seen()) drawoctmark(p.x, p.y, x.tokenscale);
  }
}

void dspsymmnodes(const Itemctx& x, hxint plane) {
  const Mrgctx& c = *x.c;
  heading(x, "Hexmaker display nodes of symmetry plane " + fmti(plane, 8));
  markerpen();
  // An unknown plane number ends here, with its heading written and no marks.
  const Featview::Plane* sp = symmplaneof(plane);
  if (sp == nullptr) return;
  Groupwalk g;
  for (hxint i = 1; i <= c.n; ++i) {
    bool opens = false;
    // The walk is asked about every row in rising order, before the distance test can skip one, so
    // it meets the rows without a gap.
    if (!activenode(g.owner(c, i, opens))) continue;
    const double d = (c.rowcoord(i, 0) - sp->p0[0]) * sp->normal[0] + (c.rowcoord(i, 1) - sp->p0[1]) * sp->normal[1] +
                     (c.rowcoord(i, 2) - sp->p0[2]) * sp->normal[2];
    // Nodes on either side of the plane count: with normal (0,0,1) through the origin and a
    // tolerance of 0.01, z = 0.008 and z = -0.008 are kept and 0.02 is not.
    if (!(std::fabs(d) <= sp->tol)) continue;
    const Nodeat p = nodeat(x, i);
    if (p.uncovered()) drawoctmark(p.x, p.y, x.tokenscale);
  }
}

void dspnodeconds(const Itemctx& x, hxint kind, hxint wall) {
  const Mrgctx& c = *x.c;
  bool keyed = false;
  const hxint record = nodecondrecord(kind, keyed);
  if (kind == 13) heading(x, "Hexmaker display initial tempuratures");
  else if (kind == 14) heading(x, "Hexmaker display tempurature boundary");
  else if (kind == 16) heading(x, "Hexmaker display stone wall " + fmti(wall, 8));
  else return;
  markerpen();
  if (kind == 16 && !stonewall(wall)) return;
  noderecords([&](const hxint* rec) {
    if (rec[6] != record || (kind == 16 && rec[1] != wall)) return;
    const hxint i = rec[0];
    // The table test must come first, as lead is asked only about a node that is there.
    if (!c.has(i) || !activenode(c.lead(i))) return;
    const Nodeat p = nodeat(x, i);
    if (p.seen()) drawoctmark(p.x, p.y, x.tokenscale);
  });
}

void dspjoint(const Itemctx& x, hxint n) {
  const Mrgctx& c = *x.c;
  Jointnodes jn;
  if (!jointnodes(n, jn)) return;
  // The frame clears the label grid.
  const Itemframe f(x);
  std::string name = jn.name;
  name.resize(24, ' ');
  f.heading("Hexmaker display " + name + " " + fmti(n, 3));
  markerpen();
  // Indexed from 1 like the joint's node list, so 17 places serve the 16 nodes that count allows.
  Nodeat kept[17];
  bool keep[17] = {};
  const hxint count = std::min<hxint>(jn.count, 16);
  for (hxint j = 1; j <= count; ++j) {
    const hxint m = jn.jt[static_cast<std::size_t>(j)];
    // Only when jt[0] is 10 must the node's group also be active; otherwise being in the table is
    // enough.
    if (!c.has(m) || (jn.jt[0] == 10 && !groupactive(c, m))) continue;
    const Nodeat p = nodeat(x, m);
    if (!p.uncovered()) continue;
    drawoctmark(p.x, p.y, x.tokenscale);
    kept[j] = p, keep[j] = true;
  }
  pencolor(1);
  // A second pass, so that all octagons are drawn before the pen changes. The label is the node's
  // place in the joint, not its node number: with node 2 covered, the labels read 1 and 3. Without
  // room in the grid, the octagon stays unlabelled.
  for (hxint j = 1; j <= count; ++j) {
    if (!keep[j]) continue;
    const Nodeat& p = kept[j];
    const std::string label = std::to_string(j);
    const auto len = static_cast<hxint>(label.size());
    if (labelfreez(*x.r, gridcell(p.x), gridcell(1.0 - p.y), *x.grid, f.w, f.h, len) == 0)
      picdrawtext(p.x, p.y, label, 0);
  }
}

void dspnodeloads(const Itemctx& x, hxint kind, hxint n, Hlsink& out) {
  static const struct {
    hxint kind;
    const char* head;
  } heads[] = {{6, "forces "},
               {7, "displacements "},
               {15, "boundary velocity "},
               {27, "acceleration "},
               {80, "rotational velocity "},
               {81, "rotational acceleration "},
               {82, "rotational displacement "},
               {83, "rotational velocity DOF "},
               {84, "rotational acceleration DOF "},
               {85, "rotational displacement DOF "},
               {86, "follower forces "},
               {87, "follower moments "}};
  const Mrgctx& c = *x.c;
  const bool initial = kind == 56;
  bool keyed = !initial;
  // Kind 56 reads record type 27 whatever n is; this is not kind 27, which goes through
  // nodecondrecord.
  const hxint record = initial ? 27 : nodecondrecord(kind, keyed);
  const char* head = nullptr;
  for (const auto& h : heads)
    if (h.kind == kind) head = h.head;
  if (record < 0 || (!initial && head == nullptr)) return;
  if (n < 0 && !initial) {
    putmsgtext(" warning - load surface " + fmti(n, 8) + " does not exist");
    return;
  }
  const bool follower = record == 50 || record == 51;
  auto taken = [&](const hxint* rec) { return rec[6] == record && (initial || rec[1] == n); };
  auto vec = [](const hxint* rec) { return std::sqrt(real(rec[2]) * real(rec[2]) + real(rec[3]) * real(rec[3]) + real(rec[4]) * real(rec[4])); };
  double lo = 3.16e18, hi = -3.16e18;
  hxint found = 0;
  noderecords([&](const hxint* rec) {
    if (!taken(rec)) return;
    // A signed size: the vector (3, 4, 0) with factor -2 gives -10. A follower load takes its
    // factor alone, since its direction comes from three nodes. Records of hidden nodes are
    // measured too, so the scale does not change with what is visible.
    const double m = follower ? real(rec[5]) : initial ? vec(rec) : vec(rec) * real(rec[5]);
    lo = std::min(lo, m), hi = std::max(hi, m);
    ++found;
  });
  if (found == 0) {
    putmsgtext(initial ? std::string(" warning - no initial velocities found")
                       : " warning - load curve " + fmti(n, 8) + " not used");
    return;
  }
  const double M = std::max(std::fabs(lo), std::fabs(hi));
  // M divides every arrow size below, so a zero amplitude must end here.
  if (M <= 3.16e-18) {
    putmsgtext(" warning - load surface " + fmti(n, 8) + " amplitude zero");
    return;
  }
  heading(x, initial ? "Hexmaker display initial velocities" + atmax(M)
                       : std::string("Hexmaker display ") + head + fmti(n, 8) + atmax(M));
  markerpen();
  const Viewstate& v = viewstate;
  const double norm = v.scale * v.zoom;
  noderecords([&](const hxint* rec) {
    if (!taken(rec)) return;
    const hxint node = rec[0];
    if (!c.has(node) || !groupactive(c, node)) return;
    const Nodeat np = nodeat(x, node);
    // Arrows accept a node within 25 depth units of the raster value, either way, where the
    // octagon markers ask for more exact visibility.
    if (!np.inside || std::abs(np.value - np.code) > 25) return;
    double u[3] = {real(rec[2]), real(rec[3]), real(rec[4])};
    if (follower) {
      // The direction is the normal (e - b) x (a - b): with b at the origin, e at (1,0,0) and a at
      // (0,1,0) it is +z. Exchanging a and e reverses it.
      const hxint a = rec[7], b = rec[8], e = rec[9];
      if (!c.has(a) || !c.has(b) || !c.has(e)) return;
      const double p[3][3] = {{c.mx(a), c.my(a), c.mz(a)}, {c.mx(b), c.my(b), c.mz(b)}, {c.mx(e), c.my(e), c.mz(e)}};
      const double q1[3] = {p[2][0] - p[1][0], p[2][1] - p[1][1], p[2][2] - p[1][2]};
      const double q2[3] = {p[0][0] - p[1][0], p[0][1] - p[1][1], p[0][2] - p[1][2]};
      u[0] = q1[1] * q2[2] - q1[2] * q2[1], u[1] = q1[2] * q2[0] - q1[0] * q2[2], u[2] = q1[0] * q2[1] - q1[1] * q2[0];
      const double l = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
      // Three nodes in one line have no normal; the record is skipped before the division by l.
      if (!(l > 0.0)) return;
      for (double& w : u) w /= l;
    }
    const double f = initial ? 1.0 : real(rec[5]);
    const double lu = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    // The offset takes the factor's size only: P+ lies along +u, and the
    // head rule turns a negative value's arrow to point along -u.
    const double F = f * lu / M, a = 0.02 * std::fabs(f) / M;
    // With M = 200, f = 50 and u = (0,0,3), a is 0.005 and the arm 0.015, which is 0.02 times F =
    // 0.75. The strongest load thus gets 0.02 before the token scale; dividing by norm undoes the
    // view's scale and zoom.
    const double k = norm != 0.0 ? a * x.tokenscale / norm : 0.0;
    bool minus = false;
    const Armend far = nodearmend(x, node, u, k, false, minus);
    // A positive value points along +u: toward P+ from the node, or into
    // the node from P-.
    const bool headfar = minus ? !(F > 0.0) : F > 0.0;
    // One call draws a single record type, so either every arrow sets its pen here or all keep the
    // marker pen.
    if (record >= 60 && record <= 65) pencolor(rec[7] == 0 ? 2 : 7);
    // For F = -0.5 the arrow runs from P+ into the node, or from the node to P-; both point along
    // -u.
    if (headfar) viewarrow(x, far.p, np, std::fabs(F), out);
    else viewarrow(x, np, far.p, std::fabs(F), out);
  });
}

void dsplocalaxes(const Itemctx& x, hxint dof) {
  if (dof < 1 || dof > 6) return;
  const Mrgctx& c = *x.c;
  heading(x, std::string("Hexmaker display local system ") + what[dof - 1] + " constraint");
  noderecords([&](const hxint* rec) {
    if (rec[6] != 46 && rec[6] != 47) return;
    const hxint node = rec[0];
    // Here word 5 is an integer with three bits for each direction: direction 3 reads bits 6 to 8,
    // so a word of 64 gives 1 and counts as constrained.
    if (!c.has(node) || ((rec[5] >> (3 * (dof - 1))) & 7) == 0 || !groupactive(c, node)) return;
    const Nodeat p = nodeat(x, node);
    if (!p.inside || std::abs(p.value - p.code) > 25) return;
    locconarrows(c, rec);
  });
}

}  // namespace hx::hl
