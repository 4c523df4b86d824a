// The trimmed-surface triangle mesher and the quality refinement of its
// mesh: see trimmesh.h.
//
// Points: 1-4 the box corners, 5..nb the loop points (each loop without its
// closing point), then the later points (the seed, the refinement points,
// the points that split loop segments) with a class: 0 interior, free to
// move; -1 discarded (outside the domain, never evaluated); 2 on a loop.
// The work list holds in turn the loop rings (two words a record: point,
// next record; records 0..np - 1 the loops' heads), 1000 words of headroom
// and the class words' place, then the flat boundary list, the
// triangles round each point and the flood fill's stack; its capacity
// checks and the sizes written back follow that layout.
#include "geometry/iges/trimmesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/sortrand.h"
#include "geometry/curves/circ3pt.h"
#include "geometry/iges/loops2d.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/surftable.h"
#include "part/bitfield.h"

namespace hx {

namespace {

// Where an insertion is made: the growth asked for when the table is full.
enum class Stage { boundary, seed, later };

// Holds the state of one meshing attempt, which trimsurfmesh drives through setup, boundary, seed,
// refine, recover, flatlists, relax, removeoutside and compact in that order. The first steps
// build a triangulation in the index plane, where x and y live, while X, Y and Z hold the same
// points on the surface for the measures. A step that returns false has put its reason in status,
// and where a table was too small it has also enlarged caps, so that trimmeshrun can start again
// from nothing. Later steps rely on nb, cstart and the ring records left by earlier ones.
struct Run {
  Trimmeshin& in;
  Trimmeshcaps& caps;
  Trimmeshout& out;
  hxint nu = 0, nv = 0, np = 0, S = 0;
  // n is the last point number handed out. nb stays 0 until boundary has finished and then
  // separates the loop points from the later ones.
  hxint n = 0, nb = 0;
  // a scales the random shifts and is also the length at or below which recover refuses to split a
  // segment. tol is passed to the winding tests.
  double a = 0.0, tol = 0.0, reldist2 = 0.0;
  double bxlo = 0.0, bxhi = 0.0, bylo = 0.0, byhi = 0.0;
  std::vector<hxint> cls;           // class of later point k at k - 1
  std::vector<std::int64_t> cells;  // the two cell arrays, one after the other
  hxint cellwords = 0;
  Dtscratch scratch;
  hxint lastrec = 0;                // the last ring record
  hxint cstart = 0, headroom = 0;   // the class words' first word and headroom
  // Filled by boundary and turned into flat list positions by flatlists. Of the two entries for a
  // marker at most one is above 0.
  std::vector<hxint> markpt, markloop;  // what each marker names: a point, a loop's close
  // The loop starts and markers in the flat list, given back on success.
  std::vector<hxint> flatstart, flatmarks;
  hxint status = trimmeshdone;

  Run(Trimmeshin& i, Trimmeshcaps& c, Trimmeshout& o) : in(i), caps(c), out(o) {}

  // Ring record R has its point at word 2R + 1 and its next record at word 2R + 2, so record 0
  // takes words 1 and 2.
  hxint& W(hxint k) { return out.work[static_cast<std::size_t>(k - 1)]; }  // word k from 1
  hxint ccount() const { return n - nb; }
  hxint nt() const { return out.mesh.nt; }
  // The shift is proportional to a, which is 0 until setup has run.
  double rnd() { return (rndnext() - 0.5) * a; }
  double& X(hxint k) { return out.X[static_cast<std::size_t>(k - 1)]; }
  double& Y(hxint k) { return out.Y[static_cast<std::size_t>(k - 1)]; }
  double& Z(hxint k) { return out.Z[static_cast<std::size_t>(k - 1)]; }
  double& x(hxint k) { return out.x[static_cast<std::size_t>(k - 1)]; }
  double& y(hxint k) { return out.y[static_cast<std::size_t>(k - 1)]; }
  Dtri& T(hxint t) { return out.mesh.tri[static_cast<std::size_t>(t - 1)]; }
  hxint start(hxint l) const { return in.lstart[static_cast<std::size_t>(l - 1)]; }
  Loopref loop(hxint l) const { return {in.bu, in.bv, start(l), start(l + 1) - start(l)}; }
  // The corners count as discarded, so a triangle touching one is treated as lying outside. Loop
  // points are recognised by number alone and their entries in cls are not read; later points need
  // cls set before anything asks for their class.
  hxint classof(hxint k) const {
    if (k <= 4) return -1;
    if (k <= nb) return 2;
    return cls[static_cast<std::size_t>(k - 1)];
  }
  // Strict on each side: a point exactly on the box line is refused.
  bool inbox(double px, double py) const { return px > bxlo && px < bxhi && py > bylo && py < byhi; }

  hxint stop(hxint st) { return status = st; }

  // Point k evaluated on the surface from its index coordinates.
  void evaluate(hxint k) {
    double u = 0.0, v = 0.0;
    idx2par(x(k), y(k), in.U, in.V, u, v);
    // The table parameter is scaled to the surface's own and then clamped, since the random shift
    // can carry a loop point slightly past the end of the range.
    u = std::clamp(u * in.su + in.ou, in.umin, in.umax);
    v = std::clamp(v * in.sv + in.ov, in.vmin, in.vmax);
    Vec3 s, du, dv;
    in.surf->eval(u, v, s, du, dv);
    X(k) = s.x, Y(k) = s.y, Z(k) = s.z;
  }

  // A new point number; false (status 3) when the table is full.
  bool newpoint() {
    // On failure n is left alone, so it still counts the points that exist. With S = 100 and nu =
    // nv = 20 the table grows by 200 + 80 + 80 = 360 points.
    if (n + 1 > caps.ncap) {
      caps.ncap += 2 * S + 4 * nu + 4 * nv;
      caps.wcap += 2 * S + 4 * nu + 4 * nv;
      stop(trimmeshpoints);
      return false;
    }
    ++n;
    return true;
  }

  // Inserts point k; false with the status and the growth when it fails.
  bool insert(hxint k, bool measure, Stage where) {
    // With measure true the point must already have its class and, unless discarded, its place on
    // the surface, because the new triangles are measured from them. With measure false, x and y
    // are enough, which is why boundary may evaluate after inserting.
    const hxint st = dtinsertsurf(measure, out.mesh, out.x, out.y, out.X, out.Y, out.Z, k, scratch, 4, nb, cls);
    if (st == dtdone) return true;
    if (st == dtfull) {
      switch (where) {
        case Stage::boundary:
          caps.ntcap += 4 * S + 2 * nu + 2 * nv;
          caps.wcap += 4 * S;
          break;
        case Stage::seed:
          caps.ntcap += 2 * nu + 2 * nv + 4 * S;
          caps.wcap += 4 * S + 4 * nb + 2 * nu + 2 * nv;
          break;
        case Stage::later:
          caps.ntcap += 2 * S + 2 * nb + 4 * nu + 4 * nv;
          caps.wcap += 2 * S + 4 * nb + 4 * nu + 4 * nv;
          break;
      }
      stop(trimmeshtris);
      return false;
    }
    // Statuses other than a full triangle table end up here: the scratch is doubled and the status
    // goes on to the caller unchanged.
    caps.scap *= 2;
    stop(st);
    return false;
  }

  // Recomputes the sides, area and ratio of triangle t from the present X, Y and Z. It must be
  // called again after a corner has moved, or the stored values go stale.
  void measure(hxint t) {
    const auto k = static_cast<std::size_t>(t - 1);
    Dtmesh& m = out.mesh;
    trimeasure(m.tri[k], out.X, out.Y, out.Z, m.sides[k], m.area[k], m.ratio[k], 4, nb, cls);
  }

  bool setup();
  bool boundary();
  bool seed();
  bool refine();
  bool recover();
  bool flatlists(hxint& F, hxint& b);
  void relax(hxint offs, hxint list);
  bool removeoutside(hxint F, hxint b);
  void compact(hxint F, hxint b, hxint ntbefore);

  // The refinement.
  bool relevant(hxint t) const;
  double sidemeasure(hxint t) const;
  bool stage(int which, double limit, hxint cap, double M, int r, hxint& base);
  bool refinetri(hxint t, bool& added);
  bool addpoint(double px, double py, bool& added);
  bool passes(double px, double py) const;
};

// Steps 2 and 3: the index plane, the holes, the box and the start
// triangles.
bool Run::setup() {
  // Loop 1 closed and mapped; its extent.
  in.bu[static_cast<std::size_t>(start(2) - 2)] = in.bu[static_cast<std::size_t>(start(1) - 1)];
  // Starts count from 1, so start(2) - 2 is the index from 0 of the last point of loop 1. With
  // starts 1 and 6 the fifth point becomes a copy of the first.
  in.bv[static_cast<std::size_t>(start(2) - 2)] = in.bv[static_cast<std::size_t>(start(1) - 1)];
  double xmin = bigreal, xmax = -bigreal, ymin = bigreal, ymax = -bigreal;
  for (hxint k = start(1); k < start(2); ++k) {
    double px = 0.0, py = 0.0;
    par2idx(in.bu[static_cast<std::size_t>(k - 1)], in.bv[static_cast<std::size_t>(k - 1)], in.U, in.V, px, py);
    xmin = std::min(xmin, px), xmax = std::max(xmax, px);
    ymin = std::min(ymin, py), ymax = std::max(ymax, py);
  }
  const double dx = xmax - xmin, dy = ymax - ymin;
  // For an extent of 30 by 10 this gives a = 2.5e-8 * 40 = 1e-6 and tol = 1e-8 * 1000 = 1e-5.
  a = 2.5e-8 * (dx + dy);
  tol = 1e-8 * (dx * dx + dy * dy);
  bxlo = xmin - 2.0, bxhi = xmax + 2.0, bylo = ymin - 2.0, byhi = ymax + 2.0;
  reldist2 = in.reldist * in.reldist;
  // Rounded up to whole 64-bit words: a 20 x 20 grid has 400 bits, and 399 / 64 + 1 = 7 words.
  cellwords = (nu * nv - 1) / 64 + 1;
  cells.assign(static_cast<std::size_t>(2 * cellwords), 0);
  // The holes traced into the second cell array.
  for (hxint l = 2; l <= np; ++l) {
    in.bu[static_cast<std::size_t>(start(l + 1) - 2)] = in.bu[static_cast<std::size_t>(start(l) - 1)];
    in.bv[static_cast<std::size_t>(start(l + 1) - 2)] = in.bv[static_cast<std::size_t>(start(l) - 1)];
    // The work list serves as scratch here, with room for wcap / 2 pairs. That is possible because
    // the rings are not written before boundary.
    const hxint st = loopcellmark(1, in.gu, in.gv, nu, nv, loop(l), cells.data() + cellwords, out.work.data(),
                                  caps.wcap / 2);
    if (st == looppairsfull) {
      caps.wcap = static_cast<hxint>(1.5 * static_cast<double>(caps.wcap));
      stop(trimmeshwork);
      return false;
    }
    if (st != loopmarked) {
      // No capacity grows on this path, so trimmeshrun returns the status instead of trying again.
      stop(st);
      return false;
    }
  }
  // The box corners and the two start triangles.
  const double px[4] = {xmin - 2.0 - 0.01 * dx, xmin - 2.0, xmax + 2.0 + 0.01 * dx, xmax + 2.0};
  const double py[4] = {ymin - 2.0 - 0.01 * dy, ymax + 2.0, ymax + 2.0 + 0.01 * dy, ymin - 2.0};
  for (hxint k = 1; k <= 4; ++k) {
    x(k) = px[k - 1], y(k) = py[k - 1];
    X(k) = Y(k) = Z(k) = 0.0;
  }
  n = 4;
  Dtmesh& m = out.mesh;
  m.nt = 2;
  m.freehead = 0;
  // A positive state marks a live triangle. Both triangles run clockwise, share the diagonal from
  // point 1 to point 3 and name each other as neighbour.
  m.tri[0] = {1, {1, 2, 3}, {2, 0, 0}};
  m.tri[1] = {2, {3, 4, 1}, {1, 0, 0}};
  double c1x = 0.0, c1y = 0.0, c2x = 0.0, c2y = 0.0;
  (void)circ3pt2d(x(1), y(1), x(2), y(2), x(3), y(3), c1x, c1y);
  (void)circ3pt2d(x(3), y(3), x(4), y(4), x(1), y(1), c2x, c2y);
  const double rsq = (x(1) - c1x) * (x(1) - c1x) + (y(1) - c1y) * (y(1) - c1y);
  const double r = std::sqrt(rsq);
  // The half width is at least 2.01 r, so the box encloses the circle with room to spare. With r =
  // 10 and centre (20, 5) it is 10 + 1.01 * 20 = 30.2.
  const double h = r + 1.01 * std::max({std::fabs(c1x), std::fabs(c1y), r});
  m.xc[0] = c1x, m.yc[0] = c1y, m.xc[1] = c2x, m.yc[1] = c2y;
  // One radius serves both: corners 1 and 3 mirror each other through the box centre, as do 2 and
  // 4, so the two triangles are congruent.
  m.rsq[0] = m.rsq[1] = rsq;
  m.box[0] = {c1x - h, c1x + h, c1y - h, c1y + h};
  m.box[1] = {c2x - h, c2x + h, c2y - h, c2y + h};
  // Placeholders only: the loop points are inserted without measuring, and real values come at the
  // end of seed.
  for (std::size_t t = 0; t < 2; ++t) m.sides[t] = {0, 0, 0}, m.area[t] = m.ratio[t] = 0.0;
  return true;
}

// Step 4: the loop points, each loop's ring.
bool Run::boundary() {
  const hxint nmarks = static_cast<hxint>(in.marks.size());
  markpt.assign(in.marks.size(), 0);
  markloop.assign(in.marks.size(), 0);
  hxint mk = 0;
  lastrec = np - 1;
  for (hxint l = 1; l <= np; ++l) {
    const hxint head = l - 1;
    hxint prev = head;
    const hxint first = n + 1;
    // The bound leaves out the closing point: with starts 1 and 6 the positions 1 to 4 are
    // inserted, and the fifth, a copy of the first, is not.
    for (hxint pos = start(l); pos <= start(l + 1) - 2; ++pos) {
      if (!newpoint()) return false;
      par2idx(in.bu[static_cast<std::size_t>(pos - 1)], in.bv[static_cast<std::size_t>(pos - 1)], in.U, in.V, x(n),
              y(n));
      // Loop points often share a grid line. The small shift makes exactly collinear or cocircular
      // points unlikely, which are the degenerate cases for a triangulation built on
      // circumcircles.
      x(n) += rnd();
      y(n) += rnd();
      if (!insert(n, false, Stage::boundary)) return false;
      evaluate(n);
      const hxint R = lastrec + 1;
      // Record R ends at word 2R + 2, so the room is checked before its words are written.
      if (caps.wcap < 2 * R + 2) {
        caps.wcap = static_cast<hxint>(1.5 * static_cast<double>(n + 1) + 4.5 * static_cast<double>(nt()) +
                                       3.0 * static_cast<double>(S) + static_cast<double>(caps.wcap) + 1004.0);
        stop(trimmeshwork);
        return false;
      }
      // The new record points back to the head, so the ring is closed after each append. For a
      // single loop the first point becomes record 1 in words 3 and 4, and word 2 of the head then
      // holds 1.
      W(2 * prev + 2) = R;
      W(2 * R + 1) = n;
      W(2 * R + 2) = head;
      prev = R;
      lastrec = R;
      // A single cursor runs through the markers, so they have to stand in the order of the loop
      // points.
      if (mk < nmarks && in.marks[static_cast<std::size_t>(mk)] == pos) markpt[static_cast<std::size_t>(mk++)] = n;
    }
    if (prev == head) W(2 * head + 2) = head;  // a loop of no points
    // The marker reached after a loop's last point is taken as that loop's close without comparing
    // its value, so the list needs one such entry for each loop.
    if (mk < nmarks) markloop[static_cast<std::size_t>(mk++)] = l;
    // The head carries the loop's first point. A walker that arrives at the head as the next
    // record therefore reads the end of the closing segment there, with no special case.
    W(2 * head + 1) = first;
  }
  nb = n;
  return true;
}

// Step 5: one point inside the domain, then the measures of every
// triangle.
bool Run::seed() {
  // The rings end at word 2 * lastrec + 2, and 1000 free words follow. With lastrec = 10 they end
  // at 22, words 23 to 1022 are free and cstart is 1023.
  cstart = 2 * lastrec + 1003;
  headroom = 1000;
  if (!newpoint()) return false;
  if (caps.wcap <= 2 * lastrec + 1003) {
    caps.wcap = static_cast<hxint>(1.5 * static_cast<double>(nb + 1) + 4.5 * static_cast<double>(nt()) +
                                   3.0 * static_cast<double>(S) + static_cast<double>(caps.wcap));
    stop(trimmeshwork);
    return false;
  }
  double u = 0.0, v = 0.0;
  loopinterior(in.bu, in.bv, in.lstart, np, u, v);
  par2idx(u, v, in.U, in.V, x(n), y(n));
  x(n) += rnd();
  y(n) += rnd();
  // Class 0 must be set before the insertion reads it. Points of this class are also where
  // removeoutside starts its fill, so a mesh without any would come out empty.
  cls[static_cast<std::size_t>(n - 1)] = 0;
  evaluate(n);
  if (!insert(n, true, Stage::seed)) return false;
  // From here on insertions measure what they create, but the triangles left from the loop points
  // have no values yet. Slots with a state of 0 or less are not live and are passed over.
  for (hxint t = 1; t <= nt(); ++t)
    if (T(t).state > 0) measure(t);
  return true;
}

// The refinement (step 6).

bool Run::relevant(hxint t) const {
  const Dtri& r = out.mesh.tri[static_cast<std::size_t>(t - 1)];
  if (r.state <= 0) return false;
  int o = 0, b = 0;
  hxint third = 0;
  for (const hxint k : r.p) {
    const hxint c = classof(k);
    if (c == -1) ++o;
    else if (c == 2) ++b;
    if (c != -1) third = c;
  }
  // A triangle with no discarded corner counts. One with one or two discarded corners counts only
  // if a remaining corner is free to move, and one with three does not.
  switch (o) {
    case 0: return true;
    case 1: return b < 2;
    case 2: return third == 0;
    default: return false;
  }
}

// The longest relevant side; -2 when no side is relevant.
double Run::sidemeasure(hxint t) const {
  const auto k = static_cast<std::size_t>(t - 1);
  const Dtri& r = out.mesh.tri[k];
  double best = -2.0;
  for (int s = 0; s < 3; ++s) {
    const hxint c1 = classof(r.p[static_cast<std::size_t>(s)]), c2 = classof(r.p[static_cast<std::size_t>((s + 1) % 3)]);
    // A side between two loop points or two discarded ones cannot ask for refinement. One between
    // two free points can, as can a side whose ends differ in class.
    if (c1 == c2 && c1 != 0) continue;
    best = std::max(best, out.mesh.sides[k][static_cast<std::size_t>(s)]);
  }
  return best;
}

// Tells whether (u, v) keeps at least reldist times a segment's length away from that segment, for
// all loop segments. With segment (0, 0) to (4, 0), reldist2 = 0.01 and point (1, 0.3), the foot
// is (1, 0) and 16 * 0.01 = 0.16 exceeds 0.09, so the point is refused; at (1, 0.5) it is 0.25 and
// the point passes.
bool bndclearof(const Trimmeshin& in, hxint np, double u, double v, double reldist2) {
  for (hxint l = 1; l <= np; ++l) {
    const hxint s0 = in.lstart[static_cast<std::size_t>(l - 1)], s1 = in.lstart[static_cast<std::size_t>(l)];
    for (hxint i = s0 + 1; i <= s1 - 1; ++i) {
      const double au = in.bu[static_cast<std::size_t>(i - 2)], av = in.bv[static_cast<std::size_t>(i - 2)];
      const double du = in.bu[static_cast<std::size_t>(i - 1)] - au, dv = in.bv[static_cast<std::size_t>(i - 1)] - av;
      const double L2 = du * du + dv * dv;
      const double g = (u - au) * du + (v - av) * dv;
      // Also catches a segment of zero length, where g and L2 are both 0, before the division by
      // L2.
      if (std::fabs(g) * 3.16e-18 >= L2) continue;
      const double t = std::clamp(g / L2, 0.0, 1.0);
      const double fu = au + t * du - u, fv = av + t * dv - v;
      if (L2 * reldist2 > fu * fu + fv * fv) return false;
    }
  }
  return true;
}

// The candidate comes in index coordinates, but its distance to the loops is taken in the
// parameter plane, where bu and bv are given.
bool Run::passes(double px, double py) const {
  if (cellnear(px, py, nu, nv, cells.data(), 0.0) == 0) return false;
  double u = 0.0, v = 0.0;
  idx2par(px, py, in.U, in.V, u, v);
  return bndclearof(in, np, u, v, reldist2);
}

// Adds the accepted point (px, py); added when a point number was used.
bool Run::addpoint(double px, double py, bool& added) {
  if (!newpoint()) return false;
  added = true;
  x(n) = px, y(n) = py;
  // The classes themselves are kept in cls; this checks that their reserved place in the work list
  // still fits, since the later lists are laid out behind it.
  if (cstart + ccount() - 1 >= caps.wcap) {
    caps.wcap += n + S + 4 * nt() + 3;
    stop(trimmeshwork);
    return false;
  }
  double u = 0.0, v = 0.0;
  idx2par(px, py, in.U, in.V, u, v);
  hxint& c = cls[static_cast<std::size_t>(n - 1)];
  X(n) = Y(n) = Z(n) = 0.0;
  // A result of 0 is read as inside, so the test has opposite senses for loop 1 and for the holes.
  // A point outside loop 1 is still inserted, with class -1 and zero coordinates, and relevant
  // then keeps refinement away from most triangles round it.
  if (loopwind(loop(1), u, v, tol) != 0) {
    c = -1;
  } else {
    for (hxint l = 2; l <= np; ++l)
      if (loopwind(loop(l), u, v, tol) == 0) {
        c = -1;
        return true;  // in a hole: the number stays used, nothing inserted
      }
    const hxint ci = static_cast<hxint>(std::trunc(px)), cj = static_cast<hxint>(std::trunc(py));
    const bool blocked = ci >= 1 && ci <= nu - 1 && cj >= 1 && cj <= nv - 1 &&
                         bfget1(cells.data(), (ci - 1) + (cj - 1) * (nu - 1)) != 0;
    c = blocked ? -1 : 0;
    if (c == 0) evaluate(n);
  }
  return insert(n, true, Stage::later);
}

// Tries up to three places for a new point: towards the circumcentre from the middle of the
// shortest side, halfway back to that start, and the centroid. The first that passes is used. If
// none does, the triangle stays as it is, and the result is still true because false is kept for a
// failed insertion.
bool Run::refinetri(hxint t, bool& added) {
  const auto k = static_cast<std::size_t>(t - 1);
  // A copy, because takecentroid reads the corners after this and an insertion may rewrite the
  // slot.
  const Dtri r = T(t);
  const auto& sd = out.mesh.sides[k];
  int shortest = 0;
  if (sd[1] < sd[static_cast<std::size_t>(shortest)]) shortest = 1;
  if (sd[2] < sd[static_cast<std::size_t>(shortest)]) shortest = 2;
  const hxint p1 = r.p[static_cast<std::size_t>(shortest)], p2 = r.p[static_cast<std::size_t>((shortest + 1) % 3)];
  double sx = 0.5 * (x(p1) + x(p2)), sy = 0.5 * (y(p1) + y(p2));
  bool centroid = false;
  auto takecentroid = [&]() {
    sx = (x(r.p[0]) + x(r.p[1]) + x(r.p[2])) / 3.0 + rnd();
    sy = (y(r.p[0]) + y(r.p[1]) + y(r.p[2])) / 3.0 + rnd();
    centroid = true;
  };
  // The box corners lie on or beyond the box limits, so a side touching one can have its middle
  // outside. The walk to the circumcentre has to begin inside the box.
  if (!inbox(sx, sy)) {
    takecentroid();
    if (!inbox(sx, sy)) return true;
  }
  double px = 0.0, py = 0.0;
  segclipbox(sx, sy, out.mesh.xc[k], out.mesh.yc[k], bxlo, bxhi, bylo, byhi, px, py);
  if (passes(px, py)) return addpoint(px, py, added);
  const double qx = 0.5 * (sx + px), qy = 0.5 * (sy + py);
  if (passes(qx, qy)) return addpoint(qx, qy, added);
  if (!centroid) {
    takecentroid();
    if (!inbox(sx, sy)) return true;
  }
  if (passes(sx, sy)) return addpoint(sx, sy, added);
  return true;
}

// One stage: which 0 area, 1 side, 2 aspect (entered with its M).
bool Run::stage(int which, double limit, hxint cap, double M, int r, hxint& base) {
  auto measureof = [&](hxint t) {
    const auto k = static_cast<std::size_t>(t - 1);
    return which == 0 ? out.mesh.area[k] : which == 1 ? sidemeasure(t) : out.mesh.ratio[k];
  };
  if (which != 2) {
    M = 0.0;
    for (hxint t = 1; t <= nt(); ++t)
      if (relevant(t)) M = std::max(M, measureof(t));
  }
  if (limit >= M) return true;
  // The excess over the limit is worked off in tenths, worst triangles first. With M = 10 and
  // limit 2 the step is 0.8; round r = 0 stops after threshold 9.2, while r = 2 goes on to 8.4 and
  // 7.6.
  const double step = 0.1 * (M - limit);
  double thr = M - step;
  // Only an area stage that has work resets base. The side and aspect stages count on from there,
  // so their caps of 1500 and 2000 include the points added before them.
  if (which == 0) base = ccount();
  int sweeps = 0, levels = 0;
  for (;;) {
    const hxint before = n;
    // The count is fixed for the sweep, so triangles appended meanwhile wait for the next one and
    // the sweep is sure to end.
    const hxint T0 = nt();
    for (hxint t = 1; t <= T0; ++t) {
      if (!relevant(t) || !(measureof(t) > thr)) continue;
      // The side and aspect stages leave triangles smaller than amin alone, otherwise a narrow
      // corner could be split again and again.
      if (which != 0 && !(out.mesh.area[static_cast<std::size_t>(t - 1)] >= in.amin)) continue;
      bool added = false;
      if (!refinetri(t, added)) return false;
    }
    ++sweeps;
    const hxint addedall = ccount() - base;
    // The same threshold is swept again while points are still being added. sweeps is not reset
    // between levels, so once 100 is reached each remaining level gets a single sweep.
    if (addedall < cap && n > before && sweeps < 100) continue;
    ++levels;
    if (addedall >= cap || levels > r) return true;
    thr -= step;
  }
}

// Up to eleven rounds, each allowed one more threshold level per stage than the last. The aspect
// ratio is measured afresh after the area and side stages, and it alone decides whether another
// round follows.
bool Run::refine() {
  hxint base = ccount();
  for (int r = 0; r <= 10; ++r) {
    if (!stage(0, in.amax, 1000, 0.0, r, base)) return false;
    if (!stage(1, in.smax, 1500, 0.0, r, base)) return false;
    double M = 0.0;
    for (hxint t = 1; t <= nt(); ++t)
      if (relevant(t)) M = std::max(M, out.mesh.ratio[static_cast<std::size_t>(t - 1)]);
    if (in.rmax >= M) return true;
    if (!stage(2, in.rmax, 2000, M, r, base)) return false;
  }
  return true;
}

// Step 7: every loop segment made an edge of the triangulation, by
// splitting those that are not.
bool Run::recover() {
  auto haveedge = [&](hxint A, hxint B) {
    for (hxint t = 1; t <= nt(); ++t) {
      const Dtri& r = T(t);
      if (r.state <= 0) continue;
      const bool a = r.p[0] == A || r.p[1] == A || r.p[2] == A, b = r.p[0] == B || r.p[1] == B || r.p[2] == B;
      if (a && b) return true;
    }
    return false;
  };
  // An insertion can remove edges found earlier in the same pass, so passes are repeated until one
  // finds every segment present.
  for (bool split = true; split;) {
    split = false;
    for (hxint l = 1; l <= np; ++l) {
      const hxint head = l - 1;
      for (hxint rec = W(2 * head + 2); rec != head;) {
        const hxint next = W(2 * rec + 2);
        const hxint A = W(2 * rec + 1), B = W(2 * next + 1);
        if (haveedge(A, B)) {
          rec = next;
          continue;
        }
        // A split adds one ring record of two words, taken from the free words behind the rings.
        // When they run out, the place of the classes moves up by 1000; nothing is copied, as the
        // classes are in cls.
        headroom -= 2;
        if (headroom < 2) {
          if (caps.wcap < cstart + ccount() + 1000) {
            caps.wcap += n + 4 * nt() + 1002;
            stop(trimmeshwork);
            return false;
          }
          cstart += 1000;
          headroom += 1000;
        }
        if (caps.wcap <= cstart + ccount()) {
          caps.wcap += n + 4 * nt() + 1002;
          stop(trimmeshwork);
          return false;
        }
        if (!newpoint()) return false;
        // Ends this close cannot be told apart reliably from the random shift, which is of the
        // same order. No capacity grows here, so trimmeshrun does not try again.
        if (std::hypot(x(A) - x(B), y(A) - y(B)) <= a) {
          stop(trimmeshshort);
          return false;
        }
        // The point of the parameter segment equally far from both ends in
        // the index plane.
        double au = 0.0, av = 0.0, bu = 0.0, bv = 0.0;
        idx2par(x(A), y(A), in.U, in.V, au, av);
        idx2par(x(B), y(B), in.U, in.V, bu, bv);
        // The map to the index plane need not be uniform along the segment, so its parameter
        // midpoint may lie nearer one end. Bisection moves towards the farther end until the two
        // distances differ by at most 0.1 percent of their sum.
        double lo = 0.0, hi = 1.0, qx = 0.0, qy = 0.0;
        for (int it = 0; it < 200; ++it) {
          const double t = 0.5 * (lo + hi);
          par2idx((1.0 - t) * au + t * bu, (1.0 - t) * av + t * bv, in.U, in.V, qx, qy);
          const double dA = std::hypot(qx - x(A), qy - y(A)), dB = std::hypot(qx - x(B), qy - y(B));
          if (std::fabs(dA - dB) <= 0.001 * (dA + dB)) break;
          if (dA > dB) hi = t;
          else lo = t;
        }
        x(n) = qx + rnd();
        y(n) = qy + rnd();
        cls[static_cast<std::size_t>(n - 1)] = 2;
        const hxint R = ++lastrec;
        W(2 * R + 1) = n;
        W(2 * R + 2) = next;
        // The new record goes between rec and next. The walk then continues at next, and the two
        // halves are tested in the following pass.
        W(2 * rec + 2) = R;
        evaluate(n);
        if (!insert(n, true, Stage::later)) return false;
        split = true;
        rec = next;
      }
    }
  }
  return true;
}

// Step 8: the loops as one flat list behind the class words, moved to the
// front of the work list; F its length, b where the triangle lists begin.
bool Run::flatlists(hxint& F, hxint& b) {
  const hxint f0 = cstart + ccount();
  hxint pos = f0;
  std::vector<hxint> newstart(static_cast<std::size_t>(np + 1), 1);
  std::vector<hxint> entry(static_cast<std::size_t>(n + 1), 0);  // point -> its entry
  std::vector<hxint> closing(static_cast<std::size_t>(np + 1), 0);
  auto put = [&](hxint k) {
    if (pos > caps.wcap) {
      caps.wcap += n + 4 * nt() + 2;
      stop(trimmeshwork);
      return false;
    }
    W(pos++) = k;
    return true;
  };
  // Each loop is written as its points followed by its first point again. Loops 5, 6, 7 and 8, 9
  // give 5 6 7 5 8 9 8, with starts 1, 5, 8 and F = 7.
  for (hxint l = 1; l <= np; ++l) {
    const hxint head = l - 1;
    for (hxint rec = W(2 * head + 2); rec != head; rec = W(2 * rec + 2)) {
      const hxint k = W(2 * rec + 1);
      entry[static_cast<std::size_t>(k)] = pos - f0 + 1;
      if (!put(k)) return false;
    }
    closing[static_cast<std::size_t>(l)] = pos - f0 + 1;
    if (!put(W(2 * head + 1))) return false;
    newstart[static_cast<std::size_t>(l)] = pos - f0 + 1;
  }
  F = pos - f0;
  flatmarks = in.marks;
  for (std::size_t m = 0; m < in.marks.size(); ++m) {
    if (markpt[m] > 0) flatmarks[m] = entry[static_cast<std::size_t>(markpt[m])];
    else if (markloop[m] > 0) flatmarks[m] = closing[static_cast<std::size_t>(markloop[m])];
  }
  flatstart = newstart;
  // This overwrites the rings, so they can no longer be walked. The target lies before the source,
  // which makes the forward copy valid even if the two overlap.
  std::copy(out.work.begin() + (f0 - 1), out.work.begin() + (f0 - 1 + F), out.work.begin());
  // Leaves n + 2 words behind the class words, enough for the n + 1 list starts that relax and
  // removeoutside read.
  b = cstart + ccount() + n + 2;
  return true;
}

// Step 10: the free points moved towards the area-weighted centre of their
// triangles and back onto the surface.
void Run::relax(hxint offs, hxint list) {
  if (in.nrelax < 1) return;
  const Srfentry e = srfentryof(in.srf);
  for (hxint sweep = 1; sweep <= in.nrelax; ++sweep) {
    for (hxint k = nb + 1; k <= n; ++k) {
      // Loop points added by recover have class 2 and must stay on the loop; discarded points have
      // no place on the surface.
      if (cls[static_cast<std::size_t>(k - 1)] != 0) continue;
      double asum = 0.0;
      Vec3 acc;
      // The triangles round point k are entries W(offs + k - 1) up to but not including W(offs +
      // k) of the list.
      for (hxint q = W(offs + k - 1); q < W(offs + k); ++q) {
        const hxint t = W(list + q - 1);
        const Dtri& r = T(t);
        const double A = out.mesh.area[static_cast<std::size_t>(t - 1)];
        Vec3 s;
        for (const hxint p : r.p) s = s + Vec3{X(p), Y(p), Z(p)};
        acc = acc + A * s;
        asum += A;
      }
      // A point whose triangles have no area has no target: it stays.
      if (!(asum > 0.0)) continue;
      const Vec3 old{X(k), Y(k), Z(k)};
      // Each s is the sum of three corners, hence the factor 3: the target is the area-weighted
      // mean of the centroids. relstep 1 goes all the way there, and 0 keeps the old place before
      // projection.
      Vec3 p = in.relstep * ((1.0 / (3.0 * asum)) * acc) + (1.0 - in.relstep) * old, nrm;
      hxint nwarn = 10000;
      (void)projentry(p, nrm, e, Projnode{0, 0, 0}, nwarn);
      // Moved in place, so points later in the sweep already see the new position. The index
      // coordinates x and y are not changed.
      X(k) = p.x, Y(k) = p.y, Z(k) = p.z;
      // The area weights for neighbouring points come from these same triangles, so they are
      // measured again at once.
      for (hxint q = W(offs + k - 1); q < W(offs + k); ++q) measure(W(list + q - 1));
    }
  }
}

// Step 11: the triangles outside the domain and in its holes deleted, those
// inside marked by a flood fill from the interior points that stops at the
// loop segments.
bool Run::removeoutside(hxint F, hxint b) {
  // The triangle lists take three words per triangle from b on, and the stack follows. Passing
  // this test leaves room for the first stack entry, which is pushed without a check of its own.
  if (caps.wcap <= b + 3 * nt()) {
    caps.wcap += nt();
    stop(trimmeshwork);
    return false;
  }
  const hxint offs = cstart + ccount();
  for (hxint t = 1; t <= nt(); ++t) {
    Dtri& r = T(t);
    if (r.state <= 0) continue;
    for (const hxint k : r.p)
      if (classof(k) == -1) r.state = 0;
  }
  // The loop segments, as sorted point pairs.
  std::vector<std::array<hxint, 2>> walls;
  auto fstart = [&](hxint l) { return flatstart[static_cast<std::size_t>(l - 1)]; };
  for (hxint l = 1; l <= np; ++l)
    for (hxint q = fstart(l); q + 1 < fstart(l + 1); ++q) {
      const hxint u = W(q), v = W(q + 1);
      walls.push_back({std::min(u, v), std::max(u, v)});
    }
  std::sort(walls.begin(), walls.end());
  // Two loop points may also be joined by an edge that is no loop segment. Such an edge is not a
  // wall, so the fill can reach triangles whose three corners are all on loops.
  auto wall = [&](hxint u, hxint v) {
    if (classof(u) != 2 || classof(v) != 2) return false;
    return std::binary_search(walls.begin(), walls.end(), std::array<hxint, 2>{std::min(u, v), std::max(u, v)});
  };
  const hxint stack0 = b + 3 * nt();
  hxint top = 0;
  for (hxint s = 1; s <= nt(); ++s) {
    Dtri& r = T(s);
    if (r.state <= 0) continue;
    bool seed = false;
    for (const hxint k : r.p) seed = seed || (k > nb && classof(k) == 0);
    if (!seed) continue;
    // A negative state means reached and to be kept. It also prevents a second push, since only
    // positive states are taken.
    r.state = -r.state;
    W(stack0 + top++) = s;
    while (top > 0) {
      const hxint t = W(stack0 + --top);
      const Dtri cur = T(t);
      for (int e = 0; e < 3; ++e) {
        const hxint u = cur.p[static_cast<std::size_t>(e)], v = cur.p[static_cast<std::size_t>((e + 1) % 3)];
        if (wall(u, v)) continue;
        // The neighbour across the edge is looked up among the triangles round u that also contain
        // v. An edge has at most two triangles, so the search ends at the first other one.
        for (hxint q = W(offs + u - 1); q < W(offs + u); ++q) {
          const hxint o = W(b + q - 1);
          if (o == t) continue;
          Dtri& ro = T(o);
          if (ro.p[0] != v && ro.p[1] != v && ro.p[2] != v) continue;
          if (ro.state > 0) {
            if (stack0 + top > caps.wcap) {
              caps.wcap += nt();
              stop(trimmeshwork);
              return false;
            }
            ro.state = -ro.state;
            W(stack0 + top++) = o;
          }
          break;
        }
      }
    }
  }
  (void)F;
  return true;
}

// Step 12: the points in use and the marked triangles renumbered and
// packed.
void Run::compact(hxint F, hxint b, hxint ntbefore) {
  // First a flag for points in use, then the new number. Box corners belong to no kept triangle
  // and no loop, so loop point 5 becomes point 1.
  std::vector<hxint> num(static_cast<std::size_t>(n + 1), 0);
  for (hxint t = 1; t <= nt(); ++t)
    if (T(t).state < 0)
      for (const hxint k : T(t).p) num[static_cast<std::size_t>(k)] = 1;
  // Loop points are kept even if no remaining triangle uses them, because the flat list refers to
  // them.
  for (hxint q = 1; q <= F; ++q) num[static_cast<std::size_t>(W(q))] = 1;
  hxint m = 0;
  for (hxint k = 1; k <= n; ++k) {
    if (num[static_cast<std::size_t>(k)] == 0) continue;
    // m is never above k, so packing in place does not overwrite a point still to be read.
    num[static_cast<std::size_t>(k)] = ++m;
    X(m) = X(k), Y(m) = Y(k), Z(m) = Z(k), x(m) = x(k), y(m) = y(k);
  }
  hxint kept = 0;
  for (hxint t = 1; t <= nt(); ++t) {
    const Dtri r = T(t);
    if (r.state >= 0) continue;
    Dtri& o = T(++kept);
    o.state = kept;
    for (int c = 0; c < 3; ++c)
      o.p[static_cast<std::size_t>(c)] = num[static_cast<std::size_t>(r.p[static_cast<std::size_t>(c)])];
    // The old neighbour numbers refer to slots before packing and would be wrong now, so they are
    // cleared.
    o.nb = {0, 0, 0};
  }
  for (hxint q = 1; q <= F; ++q) W(q) = num[static_cast<std::size_t>(W(q))];
  n = m;
  out.mesh.nt = kept;
  // Replaces the capacity with the size of the layout just used, counted with the triangles before
  // packing; the lists were built for that number.
  caps.wcap = b + 3 * ntbefore + F;
}

}  // namespace

// Everything is allocated afresh and zeroed, so a retry starts without remains of the previous
// attempt. Negative capacities count as 0.
void Trimmeshout::size(const Trimmeshcaps& c) {
  const auto np = static_cast<std::size_t>(std::max<hxint>(c.ncap, 0));
  X.assign(np, 0.0), Y.assign(np, 0.0), Z.assign(np, 0.0), x.assign(np, 0.0), y.assign(np, 0.0);
  mesh = Dtmesh(std::max<hxint>(c.ntcap, 0));
  work.assign(static_cast<std::size_t>(std::max<hxint>(c.wcap, 0)), 0);
  n = 0;
}

// Covers the closing segment of a loop only if its last point in bu and bv already repeats the
// first.
bool bndclear(const Trimmeshin& in, double u, double v, double reldist2) {
  return bndclearof(in, static_cast<hxint>(in.lstart.size()) - 1, u, v, reldist2);
}

// The early returns leave caps unchanged, so trimmeshrun does not retry them. After a failure in a
// later step, out.n tells how many points had been numbered.
hxint trimsurfmesh(Trimmeshin& in, Trimmeshcaps& caps, Trimmeshout& out) {
  const auto nu = static_cast<hxint>(in.U.size()), nv = static_cast<hxint>(in.V.size());
  if (nu < 1 || nv < 1) return trimmeshgrid;
  if (caps.wcap < 2) return trimmeshwork;
  if (caps.ntcap < 2) return trimmeshtris;
  if (caps.scap < 320) return trimmeshscratch;
  // Loops that can be read: at least one, each a point and its closing
  // point at least, all within the point lists.
  const hxint np = static_cast<hxint>(in.lstart.size()) - 1;
  if (np < 1 || in.lstart[0] != 1) return trimmeshshort;
  for (hxint l = 1; l <= np; ++l)
    if (in.lstart[static_cast<std::size_t>(l)] - in.lstart[static_cast<std::size_t>(l - 1)] < 2) return trimmeshshort;
  if (in.lstart.back() - 1 > static_cast<hxint>(std::min(in.bu.size(), in.bv.size()))) return trimmeshshort;
  // A fixed seed makes the random shifts repeat, so equal input and capacities give the same mesh.
  rndseed(35277);
  Run run(in, caps, out);
  run.nu = nu, run.nv = nv;
  run.np = np;
  run.S = in.lstart.back();
  run.cls.assign(static_cast<std::size_t>(caps.ncap), 0);
  // The scratch is shared out in twelfths: scap = 320 gives m = 26, so 52 entries each for cavity
  // and ring and 104 for edges.
  const hxint m = caps.scap / 12;
  run.scratch.cap = 2 * m;
  run.scratch.cavity.reserve(static_cast<std::size_t>(2 * m));
  run.scratch.ring.reserve(static_cast<std::size_t>(2 * m));
  run.scratch.edges.reserve(static_cast<std::size_t>(4 * m));
  out.n = 0;
  auto finish = [&](bool ok) {
    out.n = run.n;
    return ok ? trimmeshdone : run.status;
  };
  if (!run.setup() || !run.boundary() || !run.seed() || !run.refine() || !run.recover()) return finish(false);
  hxint F = 0, b = 0;
  if (!run.flatlists(F, b)) return finish(false);
  const hxint offs = run.cstart + run.ccount();
  // The lists round the points are written from b on without further checks, so the room is tested
  // first.
  if (caps.wcap < b + 3 * run.nt()) {
    caps.wcap += run.n + 4 * run.nt() + 2;
    return trimmeshwork;
  }
  vtxtrilist(out.mesh.tri, run.nt(), run.n, &run.W(offs), &run.W(b));
  run.relax(offs, b);
  const hxint ntbefore = run.nt();
  if (!run.removeoutside(F, b)) return finish(false);
  run.compact(F, b, ntbefore);
  // Replaced only on success, so a retry still finds the original starts and markers. Afterwards
  // they index the flat list in out.work and no longer bu and bv.
  in.lstart = run.flatstart;
  in.marks = run.flatmarks;
  return finish(true);
}

// Runs the mesher again with larger tables as long as a failure has enlarged at least one of them.
// A failure that changed no capacity would repeat itself, so it is returned at once.
hxint trimmeshrun(Trimmeshin& in, Trimmeshcaps& caps, Trimmeshout& out, int tries) {
  hxint st = trimmeshdone;
  for (int k = 0; k < tries; ++k) {
    const Trimmeshcaps before = caps;
    out.size(caps);
    st = trimsurfmesh(in, caps, out);
    const bool grown = caps.ncap > before.ncap || caps.ntcap > before.ntcap || caps.wcap > before.wcap ||
                       caps.scap > before.scap;
    if (st == trimmeshdone || !grown) return st;
  }
  return st;
}

}  // namespace hx
