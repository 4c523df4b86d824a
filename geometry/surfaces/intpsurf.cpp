// Interpolated surfaces between two surfaces: see intpsurf.h.
#include "geometry/surfaces/intpsurf.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/facetcmds.h"
#include "geometry/iges/trimsurf.h"
#include "geometry/projection/placeline.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/geomset.h"
#include "geometry/surfaces/gridrec.h"
#include "geometry/surfaces/sdcommand.h"
#include "geometry/surfaces/sdinput.h"
#include "geometry/surfaces/srfblocks.h"
#include "geometry/surfaces/surfnames.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Builds a surface part of the way from a parent surface to a target by moving the parent's stored
// points and keeping their arrangement. intpsurf asks for both surfaces and the parameter, freezes
// their entries in Snapshots and hands them to carry, which appends one new record. carry has one
// branch for each kind of record: facets, trimmed blocks and point grids. For a composite parent
// the same step runs once per member, and the new numbers are then listed as a composite. All
// checks on the members and the overwrite question come before the first new surface is defined.
constexpr hxint ended = 2, refused = 3, declined = 4;

// The types whose records carry reads as a point grid, from the counts in words 1 and 2 and the
// points from word 41. A type added here must store its points in that layout.
bool gridparent(hxint t) {
  return t == 2 || t == 3 || t == 5 || t == 6 || t == 7 || t == 13 || t == 14 || t == 16 || t == 17 ||
         t == 18 || t == 21 || t == 22 || t == 25 || t == 26 || t == 29 || (t >= 30 && t <= 59) ||
         t == 71 || (t >= 87 && t <= 101);
}
bool facetparent(hxint t) { return t == 24 || t == 61; }
bool trimmedparent(hxint t) { return t == 27 || t == 28 || t == 62; }

// A surface as it stood when the command began.
struct Snapshot {
  hxint number = 0;
  Srfentry e;
  hxint offset = -1;
};
// Copies the entry and the data offset, so that carry does not depend on table entries that
// srfgrow and srfdefine may touch while a composite is being built.
Snapshot snap(hxint n) { return {n, srfentryof(n), srfentryword(n, srfword::offset)}; }

// A surface number at the prompt and its checks; status 0, ended or refused.
hxint surfacein(std::string_view prompt, std::string_view undefined, hxint& n) {
  if (readsurface(prompt, n) != Status::ok) return ended;
  if (n < 1) return sdfail(refused, " error - surface number must be positive");
  // The range tests must come before srftype, which is asked only about numbers from 1 to nsurf.
  if (n > nsurf) return sdfail(refused, " error - surface number too large");
  if (srftype(n) < 1) return sdfail(refused, std::string(undefined));
  return 0;
}

// The type check of a parent or member; status 0 or refused.
hxint parenttype(hxint t) {
  if (!trimmedparent(t) && !gridparent(t) && !facetparent(t)) return sdfail(refused, " error - illegal parent surface type");
  return 0;
}

// The projection accuracy level at 1 / g while the command runs.
struct Accuracy {
  // The member initializer saves the old level before the constructor body changes it. The new
  // level is capped: getol 1e-6 gives 1e6, while 1e-10 gives 1e9 and not 1e10.
  double saved = geomset().acclevel;
  Accuracy() { setacclevel(std::fmin(1e9, 1.0 / geomset().getol)); }
  ~Accuracy() { setacclevel(saved); }
};

// One parent carried towards the target: its record appended; d holds the
// type, the parameters (start: the parent's 20 parameters for a member,
// zeros for a single parent) and the offset.
hxint carry(const Snapshot& P, const Snapshot& T, double t, hxint num, const double start[20], Srfdef& d) {
  hxint nwarn = 10, problems = 0;
  // Projects the point onto the target and takes the weighted mean. With p at height 0, its
  // projection at 10 and t = 0.25 the result is at 2.5. A t outside 0 to 1 is not refused and
  // extrapolates. A projection that reports a problem is counted, but its point is still used.
  auto move = [&](Vec3 p) {
    Vec3 q = p, nrm;
    if (projentry(q, nrm, T.e, projquiet, nwarn) > 0) ++problems;
    return (1.0 - t) * p + t * q;
  };
  // Only parameters 13 to 20 are inherited from start. The first twelve are cleared and then
  // describe the interpolation: the new number, the parent, the target and t.
  for (int k = 0; k < 20; ++k) d.p[k] = k >= 12 ? start[k] : 0.0;
  d.p[3] = static_cast<double>(num);
  d.p[5] = static_cast<double>(P.number);
  d.p[6] = static_cast<double>(T.number);
  d.p[7] = t;
  d.word5 = 0;
  if (facetparent(P.e.type)) {
    std::vector<Vec3> nodes;
    std::vector<Facet4> facets;
    if (!facetread(P.number, nodes, facets)) return sdfail(refused, " error - parent surface is not defined");
    // Only the nodes move; the facets refer to them as before, so the mesh keeps its connections.
    // Both facet types give a type 61 surface.
    for (Vec3& q : nodes) q = move(q);
    const Facettail tail = facettail(P.offset);
    if (facetstore(nodes, facets, start, d.offset, &tail) != 0) return refused;
    d.type = 61;
    return 0;
  }
  if (trimmedparent(P.e.type)) {
    // Each point along the parent's normal there until the line meets the
    // target.
    const hxint o = P.offset;
    const hxint np = masksizesof(o).npt();
    double dg = 0.0;
    for (int a = 0; a < 3; ++a) {
      const double r = blkreal(o, maskw::xmin + 2 * a + 1) - blkreal(o, maskw::xmin + 2 * a);
      dg += r * r;
    }
    const double g = geomset().getol;
    // The tolerance follows the size of the parent: a box diagonal of 100 with getol 1e-6 gives
    // 1e-8. A box without extent would give zero, so getol itself is used.
    const double tol = dg > 0.0 ? g * 0.0001 * std::sqrt(dg) : g;
    std::vector<Vec3> pts(static_cast<std::size_t>(np));
    for (hxint k = 0; k < np; ++k) {
      const Vec3 p{blkreal(o, blockhead + 1 + k), blkreal(o, blockhead + 1 + np + k),
                   blkreal(o, blockhead + 1 + 2 * np + k)};
      Vec3 f = p, nrm, q = p;
      const hxint ps = projentry(f, nrm, P.e, projquiet, nwarn);
      // The projection onto the parent serves to find the normal at p. If it fails, the second
      // call is skipped and q is still p, so the point stays where it was.
      if (ps > 0 || projsurfstart(p, nrm, q, T.e, tol) != 0) ++problems;
      pts[static_cast<std::size_t>(k)] = (1.0 - t) * p + t * q;
    }
    if (problems > 0) putmsgtext(" warning - " + fmti(problems, 6) + " problems in surface construction");
    d.offset = maskblockmoved(o, pts);
    d.type = 62;
    return 0;
  }
  const hxint o = P.offset;
  // The counts are stored as reals; adding 0.5 before the cut guards against a value just below
  // the whole number.
  const hxint ni = static_cast<hxint>(wareal(wa::surfaces, o + gridw::ni) + 0.5);
  const hxint nj = static_cast<hxint>(wareal(wa::surfaces, o + gridw::nj) + 0.5);
  Gridpts g(ni, nj);
  const hxint N = ni * nj;
  // Record and Gridpts both run i fastest, so one running index serves both and the rows and
  // columns need not be told apart.
  for (hxint k = 0; k < N; ++k) {
    const Vec3 p{wareal(wa::surfaces, o + gridw::grid + k), wareal(wa::surfaces, o + gridw::grid + N + k),
                 wareal(wa::surfaces, o + gridw::grid + 2 * N + k)};
    const Vec3 q = move(p);
    g.x[static_cast<std::size_t>(k)] = q.x, g.y[static_cast<std::size_t>(k)] = q.y,
    g.z[static_cast<std::size_t>(k)] = q.z;
  }
  if (problems > 0) putmsgtext(" warning - " + fmti(problems, 6) + " problems in surface construction");
  Gridrec r;
  // The points already stand in their final place, so apply is false and the first twelve words of
  // start are only recorded. A nonzero status means an unfinished record, and returning here keeps
  // it from being defined.
  if (gridstore(g, start, false, 3, false, r) != 0) return refused;
  d.offset = r.off;
  d.type = 21;
  return 0;
}

// The overwrite question of a composite parent at the terminal; false for
// "no" or the end of the input.
bool overwriteall(hxint s, hxint n) {
  // The question is put only when the commands come from the terminal; input from elsewhere
  // overwrites without asking.
  if (cmdline.curunit != termin) return true;
  hxint count = 0;
  for (hxint k = s + 1; k <= s + n; ++k)
    if (k <= nsurf && srftype(k) >= 1) ++count;
  if (count == 0) return true;
  putmsgtext(" warning - " + fmti(count, 6) + " surfaces will be deleted while creating surface " + fmti(s, 6));
  for (;;) {
    char w[8];
    if (readword(" overwrite old surface(s) (YES or NO)?", w) != Status::ok) return false;
    if (wordis(w, "yes")) return true;
    if (wordis(w, "no")) return false;
    putmsgtext(" warning - please answer yes or no");
  }
}

}  // namespace

hxint intpsurf(hxint display, hxint n, hxint& offset, Srfentry& e) {
  hxint pn = 0, tn = 0;
  if (const hxint st = surfacein(" parent surface name/number:", " error - parent surface is not defined", pn); st != 0)
    return st;
  const hxint ptype = srftype(pn);
  // A composite passes here without a type check because its members are checked one by one below.
  if (ptype != stype::composite)
    if (const hxint st = parenttype(ptype); st != 0) return st;
  if (const hxint st = surfacein(" target surface name/number:", " error - second surface is not defined", tn); st != 0)
    return st;
  double t = 0.0;
  if (!sdreal(" interpolating parameter:", t)) return ended;
  const Snapshot P = snap(pn), T = snap(tn);
  // Has to be a named object: it lives to the end of the function and restores the level on every
  // return below, refusals included.
  const Accuracy acc;
  if (ptype != stype::composite) {
    const double start[20] = {};
    Srfdef d;
    if (const hxint st = carry(P, T, t, n, start, d); st != 0) return st;
    e.type = d.type;
    for (int k = 0; k < 20; ++k) e.p[k] = d.p[k];
    offset = d.offset;
    return 0;
  }
  // A composite parent: one new surface per member after n.
  const hxint count = srfmembercount(P.e);
  std::vector<Snapshot> members;
  for (hxint k = 1; k <= count; ++k) {
    const hxint m = srfmember(P.e, k);
    if (m < 1 || m > nsurf || srftype(m) < 1) return sdfail(refused, " error - parent surface is not defined");
    if (const hxint st = parenttype(srftype(m)); st != 0) return st;
    members.push_back(snap(m));
  }
  putmsgtext(" warning - interpolated surface will produce additional component");
  putmsgtext("           surfaces numbering from " + fmti(n + 1, 6) + " to " + fmti(n + count, 6));
  // The numbers about to be defined must not include a surface still to be read. carry reads
  // facets by surface number, so a member replaced in an earlier pass would be read as the new
  // surface.
  for (hxint k = n + 1; k <= n + count; ++k) {
    bool used = k == pn || k == tn;
    for (const Snapshot& m : members) used = used || k == m.number;
    if (used)
      return sdfail(refused, " error - the new surfaces would overwrite the parent, the target or a member");
  }
  if (!overwriteall(n, count)) return declined;
  srfgrow(nsurf + count);
  for (hxint k = 0; k < count; ++k) {
    const Snapshot& m = members[static_cast<std::size_t>(k)];
    Srfdef d;
    // A failure returns at once: members defined in earlier passes remain, and the composite's
    // list is not yet written.
    if (const hxint st = carry(m, T, t, n + 1 + k, m.e.p, d); st != 0) return st;
    d.display = display;
    hxint found = 0;
    srfdefine(n + 1 + k, d, found);
  }
  // The list goes behind the present end of the array, and parameter 4 keeps the position before
  // its first element. With length 12, n = 40 and three members, elements 13 to 15 receive 41 to
  // 43, and the entry holds 12 and 3.
  const hxint d0 = walen(wa::compsurf);
  waensure(wa::compsurf, d0 + count);
  for (hxint k = 1; k <= count; ++k) wasetint(wa::compsurf, d0 + k, n + k);
  e.type = stype::composite;
  for (double& p : e.p) p = 0.0;
  e.p[3] = static_cast<double>(d0);
  e.p[4] = static_cast<double>(count);
  e.p[5] = static_cast<double>(pn);
  e.p[6] = static_cast<double>(tn);
  e.p[7] = t;
  // A composite has no data record of its own, only the list of its members.
  offset = -1;
  return 0;
}

}  // namespace hx
