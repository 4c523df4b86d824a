// The load sets of the NE/NASTRAN deck: their case-control selection, the
// FORCE and MOMENT cards (through the NASTRAN deck's writers), the
// temperatures and the pressure loads.
#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "core/faces.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "input/newparts.h"
#include "output/faceconds.h"
#include "output/nastran/nasloads.h"
#include "output/nenastran/nensections.h"
#include "output/pressdir.h"
#include "output/deckints.h"
#include "output/writersvc.h"

namespace hx {

namespace {

constexpr hxint pressureface = -1;

// Whether the deck writes the temperatures (t the nodes' values, marks
// those given one): the default temperature only where the model gives
// one, since "temp" alone sets the parts' temperature, which this deck
// does not hold.
bool tempswritten(const Mergedmesh& mesh, std::vector<double>& t, std::vector<char>* marks = nullptr) {
  if (!mesh.temperatures) return false;
  const bool given = nodetemps(t, marks);
  return given || newparts.gtempgiven;
}

}  // namespace

void nencasectl(Nendeck& d, const Nasselect& selected) {
  if (d.m().counts.nodecondrecs > 0 || selected.spc + selected.mpc + selected.ic + selected.temp + selected.deform > 0 ||
      !selected.subcases.empty())
    nenbanner("NODAL LOAD DATA");
  nasselectcase(selected);
}

std::vector<hxint> nentempsets(const Nendeck& d) {
  std::vector<double> t;
  return tempswritten(d.m(), t) ? std::vector<hxint>{1} : std::vector<hxint>{};
}

void nenforce(Nendeck& d) {
  const Nasdeck t = nennasdeck(d);
  nenbannered("FORCE DISPLACEMENT", [&] { nasforce(t); });
}

void nenmoment(Nendeck& d) {
  if (d.m().counts.nodecondrecs > 0) nenbanner("NODAL MOMENT ");
  nasmoment(nennasdeck(d));
}

void nentemps(Nendeck& d) {
  const double base = newparts.gtemp;
  std::vector<double> t;
  std::vector<char> marks;
  if (!tempswritten(d.m(), t, &marks)) return;
  auto at = [&](hxint s) { return s <= static_cast<hxint>(t.size()) ? t[static_cast<std::size_t>(s - 1)] : 0.0; };
  // The default temperature: the global one where the model gives it,
  // else 0.0 where a grid has no temperature of its own (the value such a
  // grid takes, which the selected set must give every grid); none where
  // every grid has its own, which then each takes from its TEMP card.
  bool every = d.grids <= static_cast<hxint>(marks.size());
  for (hxint s = 1; every && s <= d.grids; ++s) every = marks[static_cast<std::size_t>(s - 1)] != 0;
  const bool tempd = newparts.gtempgiven || !every;
  if (tempd) deckput("TEMPD         1 " + nenreal(base, "TEMPD"));
  bool banner = false;
  for (hxint s = 1; s <= d.grids; ++s) {
    const double v = at(s);
    if (tempd && v == base) continue;
    if (!banner) nenbanner("NODAL TEMPERATURE DATA");
    banner = true;
    Nenline("TEMP").raw("      1 ").i(d.gridof(s)).r(v).put();
  }
}

void nenpload(Nendeck& d) {
  const Mergedmesh& mesh = d.m();
  bool any = false;
  forfaceconds(mesh, [&](const Facecond& c) { any = any || c.kind() == pressureface; });
  if (!any) return;
  Warnlimit warned;
  hxint lost = 0, flat = 0;  // (flat: the faces of shells of no area, whose corners leave no face)
  hxint meaned = 0, plained = 0;  // solid faces' PLOAD4s and PLOADs of corner pressures that differ, their mean
  bool banner = false;
  auto bannerfirst = [&] {
    if (!banner) nenbanner("PRESSURE LOADS");
    banner = true;
  };
  Shellsides shells(mesh);
  forfaceconds(mesh, [&](const Facecond& fc) {
    const hxint* f = fc.w;
    if (f[Fc4w::mat] != pressureface) return;
    // A shell the deck leaves out takes its faces with it, counted where
    // the shells left out are (output/centrenodes).
    if (!fc.quadratic && f[Fc4w::brick] < 0 &&
        std::binary_search(d.shellsleft.begin(), d.shellsleft.end(), -f[Fc4w::brick]))
      return;
    hxint c[4];
    for (int k = 0; k < 4; ++k) c[k] = f[Fc4w::nodes + k] > 0 ? d.seq(f[Fc4w::nodes + k]) : 0;
    // A triangle's fourth corner repeats its third.
    if (f[Fc4w::nodes + 3] <= 0) c[3] = c[2];
    degenfacewarn(c, warned, "pressure load on degenerate face with nodes");
    // The face of a quadratic element: a pressure on the element's face
    // (PLOAD4), which loads its mid-side nodes as the element takes them;
    // a PLOAD of the corners would load the corners alone.
    if (fc.quadratic) {
      const hxint ref = f[Fc4w::brick];
      const auto at = [](const std::vector<hxint>& v, hxint k) {
        return k >= 1 && k < static_cast<hxint>(v.size()) ? v[static_cast<std::size_t>(k)] : 0;
      };
      const hxint eid = ref < 0 ? at(d.shell8, -ref) : at(d.solid20, ref);
      if (eid == 0) {
        // A pyramid's face goes with it, counted where the pyramids left
        // out are (output/centrenodes).
        hxint out[20] = {};
        if (ref > 0 && ref <= mesh.counts.brick20recs && nensolid20(d, ref, out) == 13) return;
        ++lost;
        return;
      }
      double p[4];
      pload4pressures(f + Fc4w::kind + 1, p);
      // A solid's positive PLOAD4 pushes into it: the model's direction by
      // the face's corners.
      if (ref > 0)
        for (double& v : p) v = signedpressure(v, pressuresign(mesh, f + Fc4w::nodes, ref, true));
      // A shell's acts along its normal, the right-hand rule on the grids
      // of its CQUAD8 or CTRIA6 card (the shell's corners in its record's
      // order): negated where the face's corners run round the shell its
      // way.
      if (ref < 0)
        for (double& v : p) v = signedpressure(v, -shells.sign(f + Fc4w::nodes, -ref, true));
      // The corner pressures where they vary; a solid's face after them
      // by its corners G1 and G34.
      hxint g34 = 0;
      if (ref > 0) {
        hxint out[20] = {};
        bool mean = false;
        g34 = pload4g34(nensolid20(d, ref, out), out, c, p, &mean);
        if (mean) ++meaned;
      }
      Nenline l("PLOAD4");
      l.i(f[Fc4w::kind]).i(eid).r(p[0]);
      if (p[1] != unsetreal || ref > 0)
        for (int k = 1; k < 4; ++k) l.ru(p[k]);
      if (ref > 0) {
        l.i(d.gridof(c[0]));
        if (g34 != 0) l.i(d.gridof(g34));
      }
      bannerfirst();
      l.put();
      return;
    }
    // The repeated corners: one makes a triangle of the other three; two,
    // or opposite corners equal, leave no face.
    bool marked[4] = {false, false, false, false}, drop = false;
    int marks = 0;
    for (int j = 0; j < 3 && !drop; ++j) {
      if (marked[j]) continue;
      for (int k = j + 1; k < 4; ++k) {
        if (c[k] != c[j]) continue;
        if (k - j == 2) {
          drop = true;
          break;
        }
        if (!marked[k]) ++marks;
        marked[k] = true;
      }
    }
    // (Those of a shell are said here; those of a collapsed brick go with
    // it where the deck leaves it out, counted there.)
    if (drop || marks >= 2) {
      if (f[Fc4w::brick] < 0) ++flat;
      return;
    }
    bannerfirst();
    // A PLOAD takes one pressure, the face's: the mean of its corners'.
    if (facevaluesvary(f + Fcpressw::value4, c)) ++plained;
    // A positive PLOAD acts along the normal of its grids' order, the
    // model's pressure against its corners': the grids run the other way
    // round from the first.
    Nenline l("PLOAD");
    l.i(f[Fc4w::kind]).r(std::bit_cast<double>(f[Fc4w::thick]));
    l.i(d.gridof(c[0]));
    for (int k = 3; k >= 1; --k)
      if (!marked[k]) l.i(d.gridof(c[k]));
    l.put();
  });
  warned.close(" There were " + msgi(warned.count(), 9) + " pressure warning conditions");
  if (lost > 0)
    putmsgtext(" warning - " + std::to_string(lost) + " pressure face(s) on elements the deck does not write left out");
  if (flat > 0)
    putmsgtext(" warning - " + std::to_string(flat) + " pressure face(s) of no area left out");
  cornermeanwarn(meaned, pload4meanwhy);
  cornermeanwarn(plained, "a PLOAD takes one pressure a face");
}

}  // namespace hx
