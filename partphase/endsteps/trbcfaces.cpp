// The boundary conditions on transition faces: see trbcfaces.h.
#include "partphase/endsteps/trbcfaces.h"

#include <algorithm>
#include <bit>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/orienttri.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/matsegs.h"
#include "partphase/commands/feathooks.h"
#include "partphase/endsteps/bcfaces.h"
#include "partphase/endsteps/exprnodeconds.h"
#include "partphase/endsteps/trnodefile.h"

namespace hx {

namespace {

// Values of the record word Bcw::kind that record() treats specially: codepr takes the pressure
// path with its corner values, codesi the slave-node pass after the faces.
constexpr hxint codepr = -1, codesi = -2;
constexpr hxint prampkind = 7;
// The bits of a real, because a record's value slots hold reals in integer words; a pressure face
// keeps it in its corner slots when no corner pressure is worked out.
const hxint novalue = std::bit_cast<hxint>(-3.16e18);

// Reads word w of the current record as an integer, so that a real stored there is copied on bit
// for bit, without a conversion.
hxint raw(hxint w) { return pb(Iword{w}); }

// The corners c of transition face t turned by a record's "orpt" mode and
// point (Cartesian): "flip" exchanges the second and the fourth, "+" and
// "-" turn the face to (b, a, d, c) when it faces the wrong way; the values
// v, when given, follow their corners. True when the face was turned.
bool orientface(const Trface& t, hxint c[4], hxint* v, double mode, const double point[3]) {
  // A flip does not depend on the point and needs no coordinates, so it is settled before any are
  // converted.
  if (mode == 2.0) {
    std::swap(c[1], c[3]);
    if (v != nullptr) std::swap(v[1], v[3]);
    return true;
  }
  if (mode == 0.0) return false;
  double x[3], y[3], z[3];
  // The first three corners are enough to tell which way the face looks. They are copied out
  // because the conversion to Cartesian works in place.
  for (int q = 0; q < 3; ++q) x[q] = t.xyz[q][0], y[q] = t.xyz[q][1], z[q] = t.xyz[q][2];
  bctocartesian(x, y, z, 3);
  hxint turned = 0;
  orienttri(x, y, z, c, point, static_cast<hxint>(mode), xfstack.handed, turned);
  // orienttri has reordered c only; the values must make the same move, so (1, 2, 3, 4) becomes
  // (2, 1, 4, 3).
  if (turned != 0 && v != nullptr) {
    std::swap(v[0], v[1]);
    std::swap(v[2], v[3]);
  }
  return turned != 0;
}

// The state of one walk over the boundary conditions. It is shared by all the records, so that the
// node map is built at most once.
struct Step {
  const Nodegrid& g;
  const std::int64_t* pramp;
  hxint nfaces, nnodes;
  // Where a node number stands at several grid positions, emplace keeps the first, and the
  // pressure is read there.
  std::unordered_map<hxint, hxint> where;  // node number -> grid position
  bool mapped = false;

  double pressureat(hxint p) const { return std::bit_cast<double>(pramp[p - 1]); }

  // The pressures of the four corners: from the part's nodes, else from
  // the "pramp" expressions at the transition node's position; found marks
  // a corner that has one.
  void corners(const hxint c[4], double p[4], bool found[4]) {
    // Kept apart from found: a corner with a nodal pressure is closed to the expressions, while
    // one filled by an expression may still be overwritten by a later one.
    bool inspace[4] = {};
    for (int q = 0; q < 4; ++q) found[q] = false;
    if (nnodes < 1) return;
    // Built on first need, since only a pressure without magnitude asks for it.
    if (!mapped) {
      for (hxint pos = 1; pos <= g.ni * g.nj * g.nk; ++pos)
        if (isnode(g.code(pos))) where.emplace(g.code(pos), pos);
      mapped = true;
    }
    int known = 0;
    for (int q = 0; q < 4; ++q) {
      // Without nodal pressures every corner counts as unknown here and is left to the
      // expressions.
      const auto it = pramp != nullptr ? where.find(c[q]) : where.end();
      if (it == where.end()) continue;
      p[q] = pressureat(it->second);
      found[q] = inspace[q] = true;
      ++known;
    }
    if (known == 4) return;
    Trnode tn[4] = {};
    bool have[4] = {};
    int got = known;
    trnodes(nnodes, [&](const Trnode& t) {
      if (got >= 4) return;
      // No break after a match: a face that repeats a node in two corners gets both filled from
      // the one record, and got counts both.
      for (int q = 0; q < 4; ++q)
        if (!inspace[q] && !have[q] && t.node == c[q]) {
          tn[q] = t;
          have[q] = true;
          ++got;
        }
    });
    // The walk below loads expression records into the buffer that pb reads, while the caller is
    // still in the middle of its own record.
    const Precbufkeep keep;
    // The walk runs to the end of the list, so where regions overlap the last expression that
    // holds the node wins.
    for ([[maybe_unused]] const Precitem item : precwalk(Plist::exprs)) {
      if (pb(Exprw::what) != prampkind || !curregfull()) continue;
      hxint r[6];
      pbregion(r);
      const Exprvalue e = exprvalue(Exprw::expr);
      for (int q = 0; q < 4; ++q) {
        if (inspace[q] || !have[q] || !trnodein(tn[q], r)) continue;
        p[q] = e.at(tn[q].x, tn[q].y, tn[q].z, tn[q].fi, tn[q].fj, tn[q].fk);
        found[q] = true;
      }
    }
  }

  void record() {
    hxint r[6];
    if (!bcrecordregion(r)) return;
    const hxint code = pb(Bcw::kind);
    if (code == codesi) bcsiface();
    const hxint s = idxtab.nodestep;
    const double mode = pb(Bcw::orptmode);
    double point[3] = {pb(Bcw::orptpoint), pb(Bcw::orptpoint + 1), pb(Bcw::orptpoint + 2)};
    bctocartesian(&point[0], &point[1], &point[2], 1);
    const bool pressure = code == codepr;
    // A magnitude of exactly 0.0 stands for "not given" when part expressions are on.
    const bool pflag = pressure && pb(Bcw::value) == 0.0 && parmget(parm::partexprs) == 1;
    // The record's words, kept: the corner walk reads other records.
    std::vector<hxint> words(static_cast<std::size_t>(Bcw::words + 1));
    // Record words count from 1, hence the extra element: word(9) is word 9 of the record.
    for (hxint w = 1; w <= Bcw::words; ++w) words[static_cast<std::size_t>(w)] = raw(w);
    const auto word = [&](hxint w) { return words[static_cast<std::size_t>(w)]; };
    // The pass over the face file ends before any face is worked on, as corners() starts passes of
    // its own over the nodes and the expressions.
    std::vector<Trface> taken;
    trfaces(nfaces, s, [&](const Trface& t) {
      if (trfacein(r, t.box)) taken.push_back(t);
    });
    for (const Trface& t : taken) {
      bcfamilycount(code, s);
      // Faces of eight nodes and a centre are written as they come: they are not oriented, and a
      // pressure has no corner values, only its magnitude.
      if (s == 2) {
        hxint rec[26] = {t.nodes[0], t.nodes[1], t.nodes[2], t.nodes[3], t.nodes[4],
                         t.nodes[5], t.nodes[6], t.nodes[7], t.centre,   code,
                         word(Bcw::curve.n), word(Bcw::value.n)};
        const hxint others[8] = {word(9), word(10), word(11), word(12), word(18), word(19), 0, 0};
        for (int q = 0; q < 8; ++q) rec[12 + q] = pressure ? novalue : others[q];
        rec[24] = t.elem;
        rec[25] = t.elem > 0 ? t.face : 1;
        scrfc8put(rec);
        meshadd(&Meshcounts::nface8rec);
        continue;
      }
      hxint c[4] = {t.nodes[0], t.nodes[1], t.nodes[2], t.nodes[3]};
      double p[4] = {0.0, 0.0, 0.0, 0.0};
      hxint values[4] = {novalue, novalue, novalue, novalue};
      hxint magnitude = word(Bcw::value.n);
      if (pflag) {
        bool found[4];
        corners(c, p, found);
        // One known corner is enough; the others count as 0. Pressures 4, 2, 2 and one missing
        // give the magnitude 0.25 * 8 = 2.
        if (found[0] || found[1] || found[2] || found[3]) {
          for (int q = 0; q < 4; ++q) {
            if (!found[q]) p[q] = 0.0;
            values[q] = std::bit_cast<hxint>(p[q]);
          }
          magnitude = std::bit_cast<hxint>(0.25 * (p[0] + p[1] + p[2] + p[3]));
        } else {
          magnitude = std::bit_cast<hxint>(0.0);
        }
      }
      // For the other kinds words 9 to 12 are the values of corners 1 to 4.
      if (!pressure)
        for (int q = 0; q < 4; ++q) values[q] = word(9 + q);
      // Must follow the filling of values, which turn together with the corners.
      const bool reversed = orientface(t, c, values, mode, point);
      hxint rec[17] = {c[0], c[1], c[2], c[3], code, word(Bcw::curve.n), magnitude};
      for (int q = 0; q < 4; ++q) rec[7 + q] = values[q];
      rec[11] = word(18);
      rec[12] = word(19);
      rec[15] = t.elem;
      // A shell (negative element number) has no face number of its own: it gets side 1, or 2 when
      // the face was turned.
      rec[16] = t.elem < 0 ? (reversed ? 2 : 1) : t.face;
      scrfc4put(rec);
      meshadd(&Meshcounts::nface4rec);
    }
    // Only a sliding interface whose simaster word is 0, the slave side, goes on to mark nodes.
    if (code != codesi || pb(Bcw::simaster) != 0 || nnodes < 1) return;
    trnodesin(nnodes, r, [&](const Trnode& t) { bcslavenode(t.node, true); });
  }
};

}  // namespace

void trl60faces(hxint n) {
  if (n < 1 || !precany(Plist::matsegs)) return;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::matsegs)) {
    hxint r[6];
    if (!bcrecordregion(r)) continue;
    const hxint side = pb(Matsegw::side), code = pb(Matsegw::code);
    const double mode = pb(Matsegw::orptmode);
    double point[3] = {pb(Matsegw::orptpoint), pb(Matsegw::orptpoint + 1), pb(Matsegw::orptpoint + 2)};
    bctocartesian(&point[0], &point[1], &point[2], 1);
    hxint words[8];
    // Words 7 to 12, 18 and 19 are gathered here because they go side by side into slots 5 to 12
    // of the face record.
    for (int w = 0; w < 6; ++w) words[w] = raw(7 + w);
    words[6] = raw(18);
    words[7] = raw(19);
    hxint written = 0;
    trfaces(n, 1, [&](const Trface& t) {
      if (!trfacein(r, t.box)) return;
      // The face on the bound of the region that its side code names.
      const hxint d = (side < 0 ? -side : side) - 1;
      // Side 2 gives d = 1 and asks for the face's lower j at r[1], side -2 at r[4]. A code of 0
      // or beyond 3 gives no direction and sets no further condition.
      if (d >= 0 && d < 3 && t.box[d] != (side > 0 ? r[d] : r[d + 3])) return;
      hxint c[4] = {t.nodes[0], t.nodes[1], t.nodes[2], t.nodes[3]};
      const bool reversed = orientface(t, c, nullptr, mode, point);
      const hxint fside = t.elem < 0 ? (reversed ? 2 : 1) : t.face;
      // Tests the side after orientation, so a shell, being 1 or 2, is always exchanged here.
      if (fside == 1 || fside == 2 || fside == 5) std::swap(c[1], c[3]);
      hxint rec[17] = {c[0], c[1], c[2], c[3], code};
      for (int w = 0; w < 8; ++w) rec[5 + w] = words[w];
      rec[15] = t.elem;
      rec[16] = fside;
      scrfc4put(rec);
      meshadd(&Meshcounts::nface4rec);
      ++written;
    });
    // Totals go up by record, and maxelems keeps the largest count that a single record wrote.
    Segstats& st = partphase::l60stats.order[0];
    st.elems += written;
    st.perimeter += written;
    st.maxelems = std::max(st.maxelems, written);
  }
}

// Faces and slave nodes are served independently, so the step is skipped only when both files are
// empty.
void trbcfaces(const Nodegrid& g, hxint nfaces, hxint nnodes) {
  if (!precany(Plist::bcs) || (nfaces < 1 && nnodes < 1)) return;
  const std::int64_t* pramp = nullptr;
  // The nodal pressures are the second block of nn words. The pointer goes straight into the
  // workspace, so no work array may grow during the walk, as growth can move it.
  if (parmget(parm::partexprs) == 1 && walen(wa::work71) >= 2 * genstate.nn)
    pramp = wordptr(wabase(wa::work71)) + genstate.nn;
  Step st{g, pramp, nfaces, nnodes, {}, false};
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::bcs)) st.record();
}

}  // namespace hx
