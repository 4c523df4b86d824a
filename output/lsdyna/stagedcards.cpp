// The staged-construction cards: see stagedcards.h. Parts are named by
// their material numbers, as the material cards number them.
#include "output/lsdyna/stagedcards.h"

#include <bit>
#include <cmath>
#include <string>

#include "analysis/options/dynaopts.h"
#include "core/matrec.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/deckints.h"
#include "output/lsdyna/kwcontrol.h"
#include "output/writers.h"

namespace hx {

namespace {

double real(hxint w) { return std::bit_cast<double>(w); }

// A construction stage rounded for its I10 field (name); one that does not
// fit (a stage beyond the integers among them) refuses the deck, never a
// wrapped or starred field.
bool stagefield(double v, const char* name, hxint& field) {
  const double r = std::round(v);
  field = r < 1e10 ? static_cast<hxint>(r) : 0;
  if (r < 1e10) return true;
  deckintrefuse(v, 10, name, "the *DEFINE_STAGED_CONSTRUCTION_PART cards");
  return false;
}

// The control record and the stage records of the "staged" option: the
// record of the control card, then its stages.
void stagetable(std::span<const std::int64_t> block, hxint stages) {
  const hxint w = Mergedmesh::stagewords;
  if (static_cast<hxint>(block.size()) < w * (stages + 1)) return;
  auto at = [&](hxint k) { return block[static_cast<std::size_t>(k)]; };
  deckput("*CONTROL_STAGED_CONSTRUCTION");
  Cardline c;
  // A start time of exactly -1 stands for none.
  if (real(at(0)) == -1.0) c.empty();
  else c.r(real(at(0)));
  c.i(at(1), 10).i(at(2), 10).r(real(at(3))).r(real(at(4))).i(at(5), 10).put();
  deckput("*DEFINE_CONSTRUCTION_STAGES");
  for (hxint s = 1; s <= stages; ++s) {
    Cardline t;
    t.i(at(w * s), 10);
    for (hxint k = 1; k < w; ++k) t.r(real(at(w * s + k)));
    t.put();
  }
}

}  // namespace

void stagedcards() {
  const Mergedmesh& mesh = deckmesh();
  const hxint stages = kwctl().stagecount;
  if (stages >= 1) stagetable(mesh.stages, stages);
  bool first = true;
  for (hxint m = 1; m <= mesh.mats.count; ++m) {
    const double add = mesh.mats.param(m, Matreal::cstageadd), rem = mesh.mats.param(m, Matreal::cstagerem);
    if (mesh.mats.header(m, Matint::model) <= 0 || add <= 0.0 || rem <= 0.0) continue;
    if (first) deckput("*DEFINE_STAGED_CONSTRUCTION_PART");
    first = false;
    Cardline c;
    hxint a = 0, r = 0;
    if (!stagefield(add, "the STGA field", a) || !stagefield(rem, "the STGR field", r)) return;
    c.i(m, 10).i(a, 10).i(r, 10).put();
  }
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    const hxint kind = rec[Ncw::kind];
    using S = Ncstagew;
    // A periodic face of a quadratic part shares the stiffening's kind.
    if (isperiodicrec(rec)) continue;
    Cardline c;
    if (kind == nckind::stageremove) {
      deckput("*LOAD_REMOVE_PART");
      c.i(rec[S::part], 10).r(real(rec[S::remstart])).r(real(rec[S::remdelete])).i(rec[S::remend], 10);
    } else if (kind == nckind::stagegravity) {
      deckput("*LOAD_GRAVITY_PART");
      c.i(rec[S::part], 10).i(rec[S::gravdir], 10).i(rec[S::gravcurve], 10).r(real(rec[S::gravaccel]));
      c.i(rec[S::gravdrcurve], 10).i(rec[S::gravstart], 10).i(rec[S::gravend], 10);
    } else if (kind == nckind::stagestiffen) {
      deckput("*LOAD_STIFFEN_PART");
      c.i(rec[S::part], 10).i(rec[S::stifcurve], 10).empty().i(rec[S::stifstart], 10).i(rec[S::stifend], 10);
    } else {
      continue;
    }
    c.put();
  }
}

}  // namespace hx
