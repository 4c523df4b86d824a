// The thermal groups of the fixed-format LS-DYNA deck: see lsftherm.h.
#include "output/dyna/lsftherm.h"

#include <algorithm>
#include <bit>
#include <string>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/dyna/lsfmats.h"
#include "output/facelookup.h"
#include "output/lsdyna/thermcards.h"
#include "output/writersvc.h"

namespace hx {

namespace {

double real(const hxint* rec, int w) { return std::bit_cast<double>(rec[w]); }

constexpr hxint fluxface = fc4flux, fluxcounted = fc4fluxcounted, fluxnodal = fc4fluxnodal, convface = fc4convect,
                radface = fc4radiate;
// The word of a face record that gives its orientation: 0 to be taken from
// its element.
constexpr int orientword = 10;

// The section heading of a group: "$", the line, "$"; a line longer than
// the deck's 80 columns loses dashes from its ends (the right one first),
// its title kept whole.
void heading(Cardgroup& g, std::string line) {
  for (bool right = true; line.size() > 80; right = !right) {
    const std::size_t at = right ? line.size() - 2 : 1;
    if (line[at] != '-') break;
    line.erase(at, 1);
  }
  g.lines.insert(g.lines.end(), {"$", line, "$"});
}

// A group's cards put after its heading; its count, 0 (and nothing put)
// without a card.
hxint putgroup(Cardgroup& deck, Cardgroup&& g, const std::string& line) {
  if (g.cards == 0) return 0;
  heading(deck, line);
  const hxint n = g.cards;
  deck.add(std::move(g));
  return n;
}

void inittempgroup(Lsftherm& out, const Mergedmesh& mesh, const Decknodes& num) {
  const Inittemps it = inittemps(mesh);
  if (it.t.empty()) return;
  Lsfreals t;
  auto temp = [&](hxint m) { return m >= 1 && m <= static_cast<hxint>(it.t.size()) ? it.t[static_cast<std::size_t>(m - 1)] : 0.0; };
  Cardgroup g;
  // The deck numbers of the distinct nodes are their merged numbers; the
  // failure copies follow them.
  auto card = [&](hxint n, double v) {
    if (v == 0.0) return;
    g.add("(i8,a10)", {n, t(v)});
    ++g.cards;
  };
  for (hxint m = 1; m <= num.distinct; ++m) card(m, temp(m));
  for (const auto& [deckno, parent] : num.copies) card(deckno, temp(parent));
  out.inittemps = putgroup(out.cards, std::move(g), "$-------------------------- INITIAL TEMPERATURES --------------------------$");
}

void heatgengroup(Lsftherm& out, const Mergedmesh& mesh, const std::vector<hxint>& solids) {
  Lsfreals t;
  Cardgroup g;
  hxint shells = 0, lost = 0;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nckind::heatgen) continue;
    // A shell's record carries minus its number: the deck has heat
    // generation cards for solids only.
    const hxint e = rec[Ncw::node];
    if (e < 0 || rec[8] < 0) {
      ++shells;
      continue;
    }
    const hxint s = e >= 1 && e <= static_cast<hxint>(solids.size()) ? solids[static_cast<std::size_t>(e - 1)] : 0;
    if (s == 0) {
      ++lost;
      continue;
    }
    g.add("(i8,i5,a10)", {s, rec[1], t(real(rec, 2))});
    ++g.cards;
  }
  if (shells > 0) putmsgtext(" warning - " + msgi(shells, 8) + " heat generations on shells are not written");
  if (lost > 0) putmsgtext(" warning - " + msgi(lost, 8) + " heat generations on elements not in the deck are not written");
  out.heatgens = putgroup(out.cards, std::move(g), "$-------------------------- ELEMENT HEAT GENERATION --------------------------$");
}

void bndtempgroup(Lsftherm& out, const Mergedmesh& mesh) {
  Lsfreals t;
  Cardgroup g;
  for (const Bndtemp& b : bndtemps(mesh)) {
    g.add("(i8,i5,a10)", {b.node, b.curve, t(b.value)});
    ++g.cards;
  }
  out.bndtemps =
      putgroup(out.cards, std::move(g), "$-------------------------- TEMPERATURE BOUNDARY CONDITIONS --------------------------$");
}

// One face group: its kinds, heading and the texts of its warnings.
struct Facegroup {
  hxint kinds[3];
  const char* heading;
  const char* degenerate;  // degenfacewarn's text
  const char* total;       // the closing count's text
};

// The faces of a group in record order, on deck numbers: a face without an
// orientation of its own aligned with the brick face it lies on, the
// failure copies in their place, a collapsed face turned so that its
// repeated node is last (or reported).
hxint facegroup(Cardgroup& deck, const Mergedmesh& mesh, const Facegroup& fg, const Facetable* table) {
  const bool flux = fg.kinds[0] == fluxface;
  Lsfreals t;
  Cardgroup g;
  Warnlimit degenerate;
  hxint lost = 0;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    const hxint kind = f[Fc4w::mat];
    if (std::find(std::begin(fg.kinds), std::end(fg.kinds), kind) == std::end(fg.kinds)) continue;
    hxint c[4];
    if (!facemerged(mesh, f, c)) {
      ++lost;
      continue;
    }
    if (f[orientword] == 0 && table != nullptr) {
      hxint value = 0;
      (void)facelookup(*table, c, 0, value);
    }
    mesh.fail.facenodesub(c);
    degenfacewarn(c, degenerate, fg.degenerate);
    if (flux) {
      double mult[4];
      for (int q = 0; q < 4; ++q) mult[q] = real(f, kind == fluxnodal ? 6 + q : 6);
      g.add("(4i8,i5,4a10)", {c[0], c[1], c[2], c[3], f[5], t(mult[0]), t(mult[1]), t(mult[2]), t(mult[3])});
    } else {
      g.add("(4i8,i5,a10,i5,a10)", {c[0], c[1], c[2], c[3], f[5], t(real(f, 6)), f[7], t(real(f, 8))});
    }
    ++g.cards;
  }
  degenerate.close(" There were " + msgi(degenerate.count(), 9) + fg.total);
  if (lost > 0) putmsgtext(" warning - " + msgi(lost, 8) + " thermal boundary faces on nodes not in the deck are not written");
  return putgroup(deck, std::move(g), fg.heading);
}

}  // namespace

Lsftherm lsfthermal(const Mergedmesh& mesh, const Decknodes& num, const std::vector<hxint>& solids) {
  Lsftherm out;
  inittempgroup(out, mesh, num);
  heatgengroup(out, mesh, solids);
  bndtempgroup(out, mesh);
  // The element face table, made only when a face is to take its
  // orientation from it.
  Facetable table;
  bool lookups = false;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs && !lookups; ++r) {
    mesh.face4(r, f);
    const hxint k = f[Fc4w::mat];
    lookups = (k == fluxface || k == fluxcounted || k == fluxnodal || k == convface || k == radface) && f[orientword] == 0;
  }
  if (lookups) table = brickfacetable(mesh);
  const Facetable* tp = lookups ? &table : nullptr;
  out.fluxes = facegroup(out.cards, mesh,
                         {{fluxface, fluxcounted, fluxnodal},
                          "$-------------------------- FLUX BOUNDARY CONDITIONS --------------------------$",
                          "degenerate flux boundary on face with nodes", " flux warning conditions"},
                         tp);
  out.convections = facegroup(out.cards, mesh,
                              {{convface, convface, convface},
                               "$-------------------------- CONVECTION BOUNDARY CONDITION --------------------------$",
                               "degenerate convection boundary", " convection boundary warning conditions"},
                              tp);
  out.radiations = facegroup(out.cards, mesh,
                             {{radface, radface, radface},
                              "$-------------------------- RADIATION BOUNDARY CONDITIONS --------------------------$",
                              "degenerate radiation boundary", " radiation boundary warning conditions"},
                             tp);
  return out;
}

}  // namespace hx
