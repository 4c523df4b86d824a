// The thermal sections of the ALE3D deck: see alethermal.h.
#include "output/ale3d/alethermal.h"

#include <bit>
#include <string>
#include <utility>

#include "analysis/features/arrivals.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/deckreals.h"
#include "output/facelookup.h"
#include "output/lsdyna/thermcards.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The word of a face record that gives its orientation: 0 to take it from
// its element.
constexpr int orientword = 10;

double real(const hxint* rec, int w) { return std::bit_cast<double>(rec[w]); }

std::string real10(double v) { return keptreal10(v, "thermal"); }
std::string real9(double v) { return keptreal(realfmt9, 9, v, "thermal"); }

// A card with its runs of blanks made one blank, none before it or after.
std::string squeezed(std::string card) {
  const hxint n = squeezeblanks(card.data(), static_cast<hxint>(card.size()));
  card.resize(static_cast<std::size_t>(n));
  while (!card.empty() && card.back() == ' ') card.pop_back();
  return card;
}

bool fluxkind(hxint k) { return k == fc4flux || k == fc4fluxcounted || k == fc4fluxnodal; }

void heatgens(const Mergedmesh& mesh, const std::vector<std::int32_t>& solidat, Alesection& s) {
  hxint lost = 0;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (rec[Ncw::kind] != nckind::heatgen) continue;
    // A solid by its number in the deck (the deck sorts them by material);
    // a shell's record carries minus its number, kept.
    hxint e = rec[Ncw::node];
    if (e > 0 && rec[8] >= 0) {
      e = e < static_cast<hxint>(solidat.size()) ? solidat[static_cast<std::size_t>(e)] : 0;
      if (e == 0) {
        ++lost;
        continue;
      }
    }
    s.add("(i10,1x,i10,1x,a10)", {e, rec[1], real10(real(rec, 2))});
    ++s.cards;
  }
  if (lost > 0) putmsgtext(" warning - " + msgi(lost, 8) + " heat generations on elements not in the deck are left out");
}

// One face section: the face records of the kinds.
void faces(const Mergedmesh& mesh, const Facetable* table, Alesection& s, bool (*kind)(hxint), std::string_view text,
           std::string_view total, int form) {
  Warnlimit counter;
  hxint lost = 0;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    const hxint k = f[Fc4w::mat];
    if (!kind(k)) continue;
    hxint c[4];
    // The deck writes no copies of failure nodes: a face keeps its nodes.
    if (!facemerged(mesh, f, c)) {
      ++lost;
      continue;
    }
    if (f[orientword] == 0 && table != nullptr) {
      hxint value = 0;
      (void)facelookup(*table, c, 0, value);
    }
    degenfacewarn(c, counter, text);
    const hxint number = ++s.cards;
    if (form == 0) {
      // Flux: turned once more where two neighbouring corners are still
      // equal (the values stay), then scaled by the face's arrival.
      const hxint t[4] = {c[0], c[1], c[2], c[3]};
      int at = 0;
      if (t[0] == t[1]) at = 2;
      else if (t[1] == t[2]) at = 3;
      else if (t[0] == t[3]) at = 1;
      for (int q = 0; q < 4; ++q) c[q] = t[(q + at) % 4];
      double v[4];
      for (int q = 0; q < 4; ++q) v[q] = real(f, k == fc4fluxnodal ? 6 + q : 6);
      double x[5] = {}, y[5] = {}, z[5] = {};
      for (int q = 0; q < 4; ++q) {
        const hxint i = mesh.nodes.first(c[q]);
        if (i > 0) {
          x[q + 1] = mesh.nodes.x(i);
          y[q + 1] = mesh.nodes.y(i);
          z[q + 1] = mesh.nodes.z(i);
        }
      }
      hxint lc = f[5];
      double time = 0.0;
      facearrival(x, y, z, 1, 2, 3, 4, lc, time, v[0], v[1], v[2], v[3], 0);
      s.add("(i10,4(1x,i10),1x,i10,4(1x,a9))",
            {number, c[0], c[1], c[2], c[3], lc, real9(v[0]), real9(v[1]), real9(v[2]), real9(v[3])});
    } else {
      std::vector<std::string> l =
          form == 1 ? fmtlines("(i10,1x,4(i10,1x),i10,1x,a10,1x,i10,1x,a10,1x,a10)",
                               {number, c[0], c[1], c[2], c[3], f[5], real10(real(f, 6)), f[7], real10(real(f, 8)),
                                real10(real(f, 9))})
                    : fmtlines("(i10,1x,4(i10,1x),1x,i10,1x,a10,1x,i10,1x,a10)",
                               {number, c[0], c[1], c[2], c[3], f[5], real10(real(f, 6)), f[7], real10(real(f, 8))});
      for (std::string& line : l) s.lines.push_back(squeezed(std::move(line)));
    }
  }
  counter.close(" There were " + msgi(counter.count(), 9) + std::string(total));
  if (lost > 0) putmsgtext(" warning - " + msgi(lost, 8) + " thermal faces on nodes not in the deck are left out");
}

}  // namespace

Alethermal alethermal(const Mergedmesh& mesh, const std::vector<std::int32_t>& solidat) {
  Alethermal a;
  heatgens(mesh, solidat, a.hgen);
  const Inittemps it = inittemps(mesh);
  for (std::size_t m = 0; m < it.t.size(); ++m) {
    if (it.t[m] == 0.0) continue;  // a NaN is written
    a.temps.add("(i10,1x,a10)", {static_cast<hxint>(m) + 1, real10(it.t[m])});
    ++a.temps.cards;
  }
  for (const Bndtemp& b : bndtemps(mesh)) {
    a.tbc.add("(i10,1x,i10,1x,a10)", {b.node, b.curve, real10(b.value)});
    ++a.tbc.cards;
  }
  // The element face table, made only when a face is to take its
  // orientation from it.
  bool lookups = false;
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs && !lookups; ++r) {
    mesh.face4(r, f);
    const hxint k = f[Fc4w::mat];
    lookups = (fluxkind(k) || k == fc4convect || k == fc4radiate) && f[orientword] == 0;
  }
  Facetable table;
  if (lookups) table = brickfacetable(mesh);
  const Facetable* tp = lookups ? &table : nullptr;
  faces(mesh, tp, a.flux, fluxkind, "flux load on degenerate face with nodes", " flux warning conditions", 0);
  faces(mesh, tp, a.conv, [](hxint k) { return k == fc4convect; }, "convection load on degenerate face with nodes",
        " convection warning conditions", 1);
  faces(mesh, tp, a.rad, [](hxint k) { return k == fc4radiate; }, "radiation load on degenerate face with nodes",
        " radiation warning conditions", 2);
  return a;
}

}  // namespace hx
