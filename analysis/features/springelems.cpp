// Spring and damper elements: see springelems.h.
//
// The entries are sorted whole: an element keeps its own scale factor,
// orientation, print flag and offset with its first node, whatever order
// the first ends were made in.
#include "analysis/features/springelems.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include "analysis/features/featdefs.h"
#include "core/mergedmesh.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

using Entry = std::array<hxint, Spdelemw::words>;
using Ncrec = std::array<hxint, 10>;

hxint& at(Entry& e, hxint w) { return e[static_cast<std::size_t>(w - 1)]; }

// An orientation option whose element carries a vector.
bool vectoroption(hxint a) { return a == 1 || a == 2; }

// The entry of a first end, with its definition.
struct Firstend {
  hxint def = 0;
  Entry e{};
};
Firstend firstentry(const Ncrec& nc) {
  Firstend f{nc[Ncspdw::def], {}};
  Entry& e = f.e;
  at(e, Spdelemw::first) = nc[Ncw::node];
  at(e, Spdelemw::dofs1) = at(e, Spdelemw::dofs1copy) = nc[Ncspdw::dofs];
  at(e, Spdelemw::scale) = at(e, Spdelemw::scalecopy) = nc[Ncspdw::scale];
  const hxint option = nc[Ncspdw::option];
  at(e, Spdelemw::orient) = option % 16;
  at(e, Spdelemw::print) = option / 16;
  at(e, Spdelemw::offset) = nc[Ncspdw::offset];
  if (vectoroption(at(e, Spdelemw::orient))) {
    at(e, Spdelemw::vector) = nc[Ncspdw::xcomp];
    at(e, Spdelemw::vector + 1) = nc[Ncspdw::ycomp];
    at(e, Spdelemw::vector + 2) = nc[Ncspdw::zcomp];
  }
  return f;
}

// A second end's words in its matched entry: those it gives replace the
// first end's.
void takesecond(Entry& e, const Ncrec& nc) {
  at(e, Spdelemw::second) = nc[Ncw::node];
  at(e, Spdelemw::dofs2) = nc[Ncspdw::dofs];
  const hxint option = nc[Ncspdw::option], a = option % 16;
  if (a != 0) at(e, Spdelemw::orient) = a;
  if (option / 16 != 0) at(e, Spdelemw::print) = option / 16;
  if (std::bit_cast<double>(nc[Ncspdw::offset]) != 0.0) at(e, Spdelemw::offset) = nc[Ncspdw::offset];
  if (vectoroption(a)) {
    at(e, Spdelemw::vector) = nc[Ncspdw::xcomp];
    at(e, Spdelemw::vector + 1) = nc[Ncspdw::ycomp];
    at(e, Spdelemw::vector + 2) = nc[Ncspdw::zcomp];
  }
}

}  // namespace

void spdgather(Realarr x, Realarr y, Realarr z, hxint nodes) {
  const hxint k = std::max(mesh.nspdpmaster, mesh.nspdpslave);
  if (k <= 0) return;
  const hxint defs = std::max<hxint>(featcounts.spd, 0);
  std::vector<Firstend> elems;
  std::vector<Ncrec> seconds;
  hxint skipped = 0;
  scrncrew();
  for (hxint r = 1; r <= scrstate.nc.count; ++r) {
    Ncrec nc;
    scrncget(nc.data());
    const hxint kind = nc[Ncw::kind];
    if (kind != nckind::spdfirst && kind != nckind::spdsecond) continue;
    if (nc[Ncspdw::def] < 1 || nc[Ncspdw::def] > defs) {
      ++skipped;
      continue;
    }
    if (kind == nckind::spdfirst) elems.push_back(firstentry(nc));
    else seconds.push_back(nc);
  }

  // Definition order, each definition's elements in file order.
  std::stable_sort(elems.begin(), elems.end(), [](const Firstend& a, const Firstend& b) { return a.def < b.def; });
  std::vector<hxint> count(static_cast<std::size_t>(defs + 1), 0), before(count.size(), 0);
  for (const Firstend& f : elems) ++count[static_cast<std::size_t>(f.def)];
  for (hxint l = 2; l <= defs; ++l)
    before[static_cast<std::size_t>(l)] = before[static_cast<std::size_t>(l - 1)] + count[static_cast<std::size_t>(l - 1)];

  // Each second end takes the nearest first end of its block still
  // unmatched.
  const auto valid = [nodes](hxint v) { return v >= 1 && v <= nodes; };
  for (const Ncrec& nc : seconds) {
    const hxint v = nc[Ncw::node];
    if (!valid(v)) continue;
    const auto l = static_cast<std::size_t>(nc[Ncspdw::def]);
    Entry* best = nullptr;
    double bound = 1e20;
    for (hxint c = before[l]; c < before[l] + count[l]; ++c) {
      Entry& e = elems[static_cast<std::size_t>(c)].e;
      const hxint f = at(e, Spdelemw::first);
      if (at(e, Spdelemw::second) != 0 || !valid(f)) continue;
      const double dx = x(f) - x(v), dy = y(f) - y(v), dz = z(f) - z(v);
      const double d = dx * dx + dy * dy + dz * dz;
      if (d <= bound) {
        bound = d;
        best = &e;
      }
    }
    if (best != nullptr) takesecond(*best, nc);
  }

  // The tables grown together, then written: the definitions' counts and
  // block starts, the entries, and nothing left behind them.
  const hxint j = static_cast<hxint>(elems.size());
  wasetlenmin(wa::springs58, Spdw::words * defs);
  wasetlenmin(wa::springs59, Spdelemw::words * std::max(k, j));
  wacommit();
  for (hxint l = 1; l <= defs; ++l) {
    wasetint(wa::springs58, Spdw::words * (l - 1) + Spdw::count, count[static_cast<std::size_t>(l)]);
    wasetint(wa::springs58, Spdw::words * (l - 1) + Spdw::before, before[static_cast<std::size_t>(l)]);
  }
  const hxint held = walen(wa::springs59) / Spdelemw::words;
  for (hxint c = 1; c <= held; ++c)
    for (hxint w = 1; w <= Spdelemw::words; ++w)
      wasetint(wa::springs59, Spdelemw::words * (c - 1) + w,
               c <= j ? elems[static_cast<std::size_t>(c - 1)].e[static_cast<std::size_t>(w - 1)] : 0);
  if (skipped > 0)
    putmsgtext(" warning - " + fmti(skipped, 8) +
               " spring and damper nodes name no spring and damper definition and are skipped");
}

}  // namespace hx
