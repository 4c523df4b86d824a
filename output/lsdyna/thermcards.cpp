// The thermal cards of the keyword deck: see thermcards.h.
#include "output/lsdyna/thermcards.h"

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/lsdyna/bodyloads.h"
#include "output/lsdyna/loadcards.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// Nodal-condition kinds.
constexpr hxint bndtemp = 3, inittemp = 4, heatgen = 21, tempprofile = 48;

double real(const hxint* rec, int w) { return std::bit_cast<double>(rec[w]); }

}  // namespace

Inittemps inittemps(const Mergedmesh& mesh) {
  Inittemps out;
  const hxint n = mesh.nodes.n;
  if (n <= 0) return out;
  // The node's own temperatures, and whether any temperature is not 0: a
  // mesh without one needs no table by node.
  std::vector<std::pair<hxint, double>> own;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != inittemp) continue;
    const hxint j = rec[Ncw::node];
    if (j >= 1 && j <= n) own.emplace_back(j, real(rec, 5));
  }
  bool any = std::any_of(own.begin(), own.end(), [](const auto& e) { return e.second != 0.0; });
  for (const Mergedpart& p : mesh.parts) any = any || p.temperature != 0.0;
  if (!any) return out;
  // By node index: the part's temperature, then the node's own.
  std::vector<double> t(static_cast<std::size_t>(n), 0.0);
  for (const Mergedpart& p : mesh.parts)
    for (hxint j = std::max<hxint>(p.firstnode, 1); j <= std::min(p.lastnode, n); ++j)
      t[static_cast<std::size_t>(j - 1)] = p.temperature;
  for (const auto& [j, v] : own) t[static_cast<std::size_t>(j - 1)] = v;
  // A merged number takes its first node's temperature, or, when that is 0,
  // the first nonzero one of its later nodes.
  std::vector<double>& tm = out.t;
  tm.assign(static_cast<std::size_t>(std::max<hxint>(mesh.nodes.nmerged, 0)), 0.0);
  std::vector<char> seen(tm.size(), 0);
  for (hxint j = 1; j <= n; ++j) {
    const hxint m = mesh.nodes.merged(j);
    if (m <= 0 || m > static_cast<hxint>(tm.size())) continue;
    const auto q = static_cast<std::size_t>(m - 1);
    if (seen[q] == 0) {
      seen[q] = 1;
      out.order.push_back(m);
      tm[q] = t[static_cast<std::size_t>(j - 1)];
    } else if (tm[q] == 0.0) {
      tm[q] = t[static_cast<std::size_t>(j - 1)];
    }
  }
  return out;
}

void inittempcards() {
  const Mergedmesh& mesh = deckmesh();
  const Inittemps it = inittemps(mesh);
  bool first = true;
  for (const hxint m : it.order) {
    const double v = it.t[static_cast<std::size_t>(m - 1)];
    if (v == 0.0) continue;
    if (first) {
      kwheading("INITIAL TEMPERATURES");
      deckput("*INITIAL_TEMPERATURE_NODE");
      first = false;
    }
    Cardline().i(deckid(Idkind::node, m)).r(v).put();
  }
}

std::vector<Bndtemp> bndtemps(const Mergedmesh& mesh) {
  std::vector<Bndtemp> recs, out;
  hxint rec[10], lost = 0;
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != bndtemp) continue;
    recs.push_back({mesh.nodes.merged(rec[Ncw::node]), rec[1], real(rec, 5)});
  }
  if (recs.empty()) return out;
  // The curves above the load curves are warned of once each record, and
  // still written, after those of the defined curves.
  Warnlimit invalid, twice;
  for (const Bndtemp& b : recs)
    if (b.curve > mesh.curves.count)
      invalid.warn(b.curve, "boundary temperature curves", " warning - boundary temperature curve " + msgi(b.curve, 10) + " not defined");
  std::vector<hxint> curves;
  for (const Bndtemp& b : recs)
    if (b.curve >= 1) curves.push_back(b.curve);
  std::sort(curves.begin(), curves.end());
  curves.erase(std::unique(curves.begin(), curves.end()), curves.end());
  std::vector<char> marks(static_cast<std::size_t>(std::max<hxint>(mesh.nodes.nmerged, 0) + 1), 0);
  std::vector<hxint> marked;
  for (const hxint c : curves) {
    for (const hxint m : marked) marks[static_cast<std::size_t>(m)] = 0;
    marked.clear();
    for (const Bndtemp& b : recs) {
      if (b.curve != c) continue;
      if (b.node <= 0 || b.node >= static_cast<hxint>(marks.size())) {
        ++lost;
        continue;
      }
      if (marks[static_cast<std::size_t>(b.node)] != 0) {
        twice.warn(" warning - node " + msgi(b.node, 6) + " appears more than once in bndry temperature curve " +
                   msgi(c, 6));
        continue;
      }
      marks[static_cast<std::size_t>(b.node)] = 1;
      marked.push_back(b.node);
      out.push_back(b);
    }
  }
  if (invalid.count() > 0) invalid.closeline(" warning - " + msgi(invalid.count(), 6) + " invalid boundary temperature curves");
  if (twice.count() > 0)
    twice.say(" warning - " + msgi(twice.count(), 6) + " duplicate nodes in boundary temperatures" + twice.notprinted());
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " boundary temperatures on nodes not in the deck are not written");
  return out;
}

void bndtempcards() {
  const Mergedmesh& mesh = deckmesh();
  bool first = true;
  for (const Bndtemp& b : bndtemps(mesh)) {
    if (first) {
      kwheading("BOUNDARY TEMPERATURE CONDITIONS");
      deckput("*BOUNDARY_TEMPERATURE_NODE");
      first = false;
    }
    Cardline().i(deckid(Idkind::node, b.node)).i(b.curve).r(b.value).put();
  }
}

void heatgencards() {
  const Mergedmesh& mesh = deckmesh();
  bool first = true;
  Warnlimit warned;
  hxint shells = 0;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != heatgen) continue;
    // A shell's record carries minus its number in word 9: it is no solid.
    if (rec[8] < 0) {
      ++shells;
      continue;
    }
    if (first) {
      kwheading("ELEMENT HEAT GENERATION");
      deckput("*LOAD_HEAT_GENERATION_SOLID");
      first = false;
    }
    Cardline().i(deckid(Idkind::solid, rec[Ncw::node])).i(rec[1]).r(real(rec, 2)).put();
    if (rec[1] > 0) lcdcheck("Heat Gen. ", rec[1], warned);
    else warned.warn(" warning - heat generation load curve definition required");
  }
  lcdclose(warned);
  if (shells > 0) putmsgtext(" warning - " + msgi(shells, 8) + " heat generations on shells are not written");
}

void thermconstcards() {
  const Mergedmesh& mesh = deckmesh();
  if (mesh.nodes.n <= 0) return;
  kwheading("CONSTANT-TEMPERATURE LOADING");
  std::vector<double> t;
  nodetemps(t);
  for (hxint m = 1; m <= static_cast<hxint>(t.size()); ++m) {
    const double v = t[static_cast<std::size_t>(m - 1)];
    if (v == 0.0) continue;
    deckput("*LOAD_THERMAL_CONSTANT_NODE");
    Cardline().i(deckid(Idkind::node, m)).r(v).put();
  }
  // The failure nodes would take their base nodes' temperatures here: no
  // failure node is defined.
}

Tempprofiles tempprofiles(const Mergedmesh& mesh) {
  Tempprofiles p;
  const auto n = static_cast<std::size_t>(std::max<hxint>(mesh.nodes.nmerged, 0));
  p.ts.assign(n, 0.0);
  p.tb.assign(n, 0.0);
  p.curve.assign(n, 0);
  std::vector<char> given(n, 0);
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != tempprofile) continue;
    const hxint m = mesh.nodes.merged(rec[Ncw::node]);
    if (m <= 0 || m > static_cast<hxint>(n)) continue;
    const auto q = static_cast<std::size_t>(m - 1);
    const hxint c = rec[1];
    if (c < 0 || c > mesh.curves.count || (c > 0 && !mesh.curves.defined(c))) p.events.push_back({0, m, c, c});
    if (given[q] != 0 && p.curve[q] != c) p.events.push_back({1, m, p.curve[q], c});
    given[q] = 1;
    p.ts[q] = real(rec, 2);
    p.tb[q] = real(rec, 3);
    p.curve[q] = c;
  }
  return p;
}

void thermvarcards() {
  const Mergedmesh& mesh = deckmesh();
  Tempprofiles p = tempprofiles(mesh);
  const std::size_t n = p.ts.size();
  // A profile of no curve holds at every time: the deck's constant curve,
  // never the model's curve 1, defined before the group.
  hxint constant = 0;
  for (std::size_t q = 0; q < n && constant == 0; ++q)
    if (p.curve[q] == 0 && (p.ts[q] != 0.0 || p.tb[q] != 0.0)) constant = kwconstantcurve();
  kwheading("VARIABLE-TEMPERATURE LOADING");
  Warnlimit warned;
  auto warn = [&](const std::string& text) { warned.warn(text); };
  auto missing = [&](hxint c) {
    warned.warn(c, "temperature load curves", " warning - temperature load curve " + msgi(c, 8) + " does not exist");
  };
  for (const Tempprofiles::Event& e : p.events) {
    if (e.reset) warn(" warning - node " + msgi(e.node, 6) + " temp. load curve reset from " + msgi(e.from, 6) + " to " +
                      msgi(e.to, 6));
    else if (e.to < 0 || e.to > mesh.curves.count) missing(e.to);
  }
  for (std::size_t q = 0; q < n; ++q) {
    if (p.ts[q] == 0.0 && p.tb[q] == 0.0) continue;
    if (p.curve[q] == 0) p.curve[q] = constant;
    else if (!mesh.curves.defined(p.curve[q])) missing(p.curve[q]);
    deckput("*LOAD_THERMAL_VARIABLE_NODE");
    Cardline().i(deckid(Idkind::node, static_cast<hxint>(q) + 1)).r(p.ts[q]).r(p.tb[q]).i(p.curve[q]).put();
  }
  if (warned.count() > 0)
    warned.closeline(" warning - there were " + msgi(warned.count(), 6) + " warnings for *LOAD_THERMAL_VARIABLE_NODE");
}

namespace {

// The face conditions of the thermal boundaries (face record kinds).
constexpr hxint fluxface = -3, fluxcounted = -7, fluxnodal = -23, convface = -4, radface = -5;

// One thermal boundary group: its face kinds, heading, keyword and texts.
struct Facebc {
  hxint kinds[3];
  const char* heading;
  const char* keyword;
  const char* degenerate;  // degenfacewarn's text
  const char* total;       // the closing count's text
  const char* curve;       // lcdcheck's 10-character text
  const char* required;    // the warning of a curve not given (convection, radiation)
};

// The faces of one group in record order, those of the quadratic parts
// after the others, each on its corners (the card has four nodes): corners
// as merged numbers, collapsed faces turned or reported; card 2 holds the
// flux curve and the four multipliers (flux), or the curves and multipliers
// of the coefficient and of the temperature far off (convection,
// radiation). A face whose orientation was not given runs round the
// outward normal of its brick. The faces of 8-node shells are left out
// with them.
void facebccards(const Facebc& b) {
  const Mergedmesh& mesh = deckmesh();
  if (!faceconds(mesh)) return;
  const bool flux = b.kinds[0] == fluxface;
  hxint written = 0, lost = 0;
  Warnlimit degenerate, curves;
  forfaceconds(mesh, [&](const Facecond& fc) {
    const hxint* f = fc.w;
    const hxint kind = f[Fc4w::mat];
    if (std::find(std::begin(b.kinds), std::end(b.kinds), kind) == std::end(b.kinds) || kwfaceleft(fc)) return;
    hxint c[4];
    if (!facecorners(mesh, f, c)) {
      ++lost;
      return;
    }
    outwardface(mesh, f, c, fc.quadratic);
    degenfacewarn(c, degenerate, b.degenerate);
    if (written++ == 0) {
      kwheading(b.heading);
      deckput(b.keyword);
    }
    Cardline card1;
    for (const hxint m : c) card1.i(deckid(Idkind::node, m));
    card1.put();
    if (flux) {
      double mult[4];
      for (int q = 0; q < 4; ++q) mult[q] = real(f, kind == fluxnodal ? 6 + q : 6);
      Cardline().i(f[5]).r(mult[0]).r(mult[1]).r(mult[2]).r(mult[3]).put();
      lcdcheck(b.curve, f[5], curves);
      return;
    }
    Cardline().i(f[5]).r(real(f, 6)).i(f[7]).r(real(f, 8)).put();
    for (const hxint lc : {f[5], f[7]}) {
      if (lc > 0) lcdcheck(b.curve, lc, curves);
      else curves.warn(b.required);
    }
  });
  degenerate.close(" There were " + msgi(degenerate.count(), 9) + b.total);
  lcdclose(curves);
  if (lost > 0) putmsgtext(" warning - " + msgi(lost, 8) + " thermal boundary faces on nodes not in the deck are not written");
}

}  // namespace

void fluxbccards() {
  facebccards({{fluxface, fluxcounted, fluxnodal}, "FLUX BOUNDARY CONDITIONS", "*BOUNDARY_FLUX_SEGMENT",
               "degenerate flux boundary on face with nodes", " flux warning conditions", "   Flux   ", ""});
}
void convbccards() {
  facebccards({{convface, convface, convface}, "CONVECTION BOUNDARY CONDITIONS", "*BOUNDARY_CONVECTION_SEGMENT",
               "degenerate convection boundary", " convection boundary warning conditions", "Convection",
               " warning - convection load curve required"});
}
void radbccards() {
  facebccards({{radface, radface, radface}, "RADIATION BOUNDARY CONDITIONS", "*BOUNDARY_RADIATION_SEGMENT",
               "degenerate radiation boundary", " radiation boundary warning conditions", "Radiation ",
               " warning - radiation load curve definition required"});
}

}  // namespace hx
