// The nodal temperature groups of the fixed-column decks: option I (two
// values and a load curve a node, from the temperature profiles) or option
// II (a temperature a node, from the nodal temperatures); a card for every
// deck node in number order, the failure copies with their parents'
// values, the orientation nodes with none; the reals of the DYNA3D deck in
// E10.3, those of the fixed LS-DYNA deck as realfmt10 texts.
#include <algorithm>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/dyna/d3cards.h"
#include "output/dyna/lsfmats.h"
#include "output/lsdyna/thermcards.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// Whether a node of the deck holds a condition of kind k: the view gives a
// node the deck leaves out (with the elements it leaves out) no merged
// number.
bool ondeck(const Mergedmesh& mesh, hxint k) {
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] == k && mesh.nodes.merged(rec[Ncw::node]) >= 1) return true;
  }
  return false;
}

// Whether a part's temperature ("temp") reaches a node of the deck.
bool parttempondeck(const Mergedmesh& mesh) {
  for (const Mergedpart& p : mesh.parts) {
    if (p.temperature == 0.0) continue;
    for (hxint j = std::max<hxint>(p.firstnode, 1); j <= std::min(p.lastnode, mesh.nodes.n); ++j)
      if (mesh.nodes.merged(j) >= 1) return true;
  }
  return false;
}

}  // namespace

hxint d3thermaloption(const Mergedmesh& mesh, hxint given) {
  if (given != 0) return given;
  // The temperatures of nodes the deck leaves out (counted where they are
  // left out) announce nothing: the option's section would hold zeros only.
  if (mesh.tempprofiles && ondeck(mesh, nckind::tempprofile)) return -9999;
  if (mesh.temperatures && (ondeck(mesh, nckind::tempnode) || parttempondeck(mesh))) return -2;
  return 0;
}

Cardgroup d3temperatures(const Mergedmesh& mesh, const Decknodes& num, hxint option, hxint constant, Deckkind kind) {
  Cardgroup g;
  const bool d3 = kind == Deckkind::dyna3d;
  Lsfreals t;
  auto one = [&](hxint n, double a) {
    if (d3) g.add("(1p,i8,e10.3)", {n, a});
    else g.add("(i8,a10)", {n, t(a)});
    ++g.cards;
  };
  auto two = [&](hxint n, double a, double b, hxint c) {
    if (d3) g.add("(1p,i8,2e10.3,i8)", {n, a, b, c});
    else g.add("(i8,2a10,i8)", {n, t(a), t(b), c});
    ++g.cards;
  };
  if (option != -9999 && option != -2) return g;
  const hxint orientbase = num.distinct + static_cast<hxint>(num.copies.size());
  // The parent (merged number) of every deck node: itself, or a copy's.
  auto parent = [&](hxint n) { return n <= num.distinct ? n : num.copies[static_cast<std::size_t>(n - num.distinct - 1)].second; };
  const hxint written = orientbase;
  if (option == -9999) {
    g.add(headingfor(kind, "('*',/,'*---------------------',' TEMPERATURE INPUT OPTION I ','---------------------*',/,'*')"), {});
    Tempprofiles p = tempprofiles(mesh);
    Warnlimit invalid, resets;
    for (const Tempprofiles::Event& e : p.events) {
      if (e.reset)
        resets.warn(" warning - node " + msgi(e.node, 6) + " temp. load curve reset from " + msgi(e.from, 6) + " to " +
                    msgi(e.to, 6));
      else
        invalid.warn(e.to, "temperature load curves", " warning - temperature load curve " + msgi(e.to, 8) + " does not exist");
    }
    for (hxint n = 1; n <= written; ++n) {
      const hxint m = parent(n);
      const bool in = m >= 1 && m <= static_cast<hxint>(p.ts.size());
      const auto q = static_cast<std::size_t>(in ? m - 1 : 0);
      const double a = in ? p.ts[q] : 0.0, b = in ? p.tb[q] : 0.0;
      hxint c = in ? p.curve[q] : 0;
      // A profile of no curve holds at every time: the deck's own constant
      // curve (deckcurves), never the model's curve 1.
      if (c == 0 && (a != 0.0 || b != 0.0)) c = constant;
      two(n, a, b, c);
    }
    for (hxint k = 1; k <= num.orient; ++k) two(orientbase + k, 0.0, 0.0, 0);
    if (invalid.count() > 0)
      invalid.closeline(" warning - there were " + msgi(invalid.count(), 6) + " nodes with invalid load curve IDs");
    if (resets.count() > 0) resets.closeline(" warning - " + msgi(resets.count(), 6) + " nodes with reset load curves");
    return g;
  }
  g.add(headingfor(kind, "('*',/,'*-------------------',' TEMPERATURE DATA OPTION II ','--------------------*',/,'*')"), {});
  std::vector<double> temps;
  std::vector<char> given;
  nodetemps(temps, &given);
  // A node given no temperature of its own takes its part's ("temp"), the
  // first part's of a merged node that holds one.
  for (const Mergedpart& p : mesh.parts) {
    if (p.temperature == 0.0) continue;
    for (hxint j = std::max<hxint>(p.firstnode, 1); j <= std::min(p.lastnode, mesh.nodes.n); ++j) {
      const hxint m = mesh.nodes.merged(j);
      if (m < 1 || m > static_cast<hxint>(temps.size())) continue;
      const auto q = static_cast<std::size_t>(m - 1);
      if (given[q] == 0 && temps[q] == 0.0) temps[q] = p.temperature;
    }
  }
  for (hxint n = 1; n <= written; ++n) {
    const hxint m = parent(n);
    one(n, m >= 1 && m <= static_cast<hxint>(temps.size()) ? temps[static_cast<std::size_t>(m - 1)] : 0.0);
  }
  for (hxint k = 1; k <= num.orient; ++k) one(orientbase + k, 0.0);
  return g;
}

}  // namespace hx
