// The flow writers' part of the view of the merged mesh: see flowview.h.
#include "merge/mesh/flowview.h"

#include <algorithm>
#include <vector>

#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/wireframe/drawset.h"
#include "merge/mesh/gather.h"
#include "part/parttable.h"

namespace hx {

namespace {

// The parts' display flags and boxes as the view last took them.
std::vector<std::uint8_t> partflags;
// Six values a part: word w of part q sits at 6 * (q - 1) + w - 1, so word 3 of part 2 is at index
// 8.
std::vector<double> partboxes;

// The first n words of a workspace array, all or nothing: an array shorter than n gives an empty
// span. The span points into the workspace itself, so it holds only while the array stays where it
// is.
std::span<const std::int64_t> words(hxint array, hxint n) {
  if (n <= 0 || walen(array) < n) return {};
  return std::span<const std::int64_t>(wordptr(wabase(array)), static_cast<std::size_t>(n));
}

}  // namespace

void flowview(Mergedflow& flow) {
  Mergedpolys& p = flow.polys;
  const Elemlists& l = elemlists;
  p.rec6 = words(wa::extpoly, 6 * l.t1);
  // Too short for all t1 records, the array may still hold the first s1. With t1 = 10, s1 = 8 and
  // 50 words, 60 fail but 48 fit; beams then equals shells, leaving no beam range.
  if (p.rec6.empty()) p.rec6 = words(wa::extpoly, 6 * l.s1);
  p.faces = p.rec6.empty() ? 0 : l.f1;
  p.shells = p.rec6.empty() ? 0 : l.s1;
  p.beams = p.rec6.size() >= static_cast<std::size_t>(6 * l.t1) ? l.t1 : p.shells;
  p.rec11 = words(wa::poly2ord, 11 * l.t2);
  if (p.rec11.empty()) p.rec11 = words(wa::poly2ord, 11 * l.s2);
  p.qfaces = p.rec11.empty() ? 0 : l.f2;
  p.qshells = p.rec11.empty() ? 0 : l.s2;
  p.qbeams = p.rec11.size() >= static_cast<std::size_t>(11 * l.t2) ? l.t2 : p.qshells;
  for (int c = 0; c < 6; ++c) p.classes[c] = drawset.classes[c] != 0;
  // Bounded by the rows the table really holds, so partint stays inside it.
  const hxint parts = std::min(parmget(parm::nparts), walen(wa::parttab44) / partintwords);
  partflags.assign(static_cast<std::size_t>(parts > 0 ? parts : 0), 0);
  for (hxint q = 1; q <= parts; ++q) partflags[static_cast<std::size_t>(q - 1)] = partint(q, Partint::display) != 0 ? 1 : 0;
  p.partshown = partflags;
  partboxes.assign(static_cast<std::size_t>(6 * (parts > 0 ? parts : 0)), 0.0);
  // With a shorter table every box stays zero.
  if (walen(wa::parttab25) >= partrealwords * parts)
    for (hxint q = 1; q <= parts; ++q)
      for (int w = 1; w <= 6; ++w)
        partboxes[static_cast<std::size_t>(6 * (q - 1) + w - 1)] = partreal(q, static_cast<Partreal>(w));
  flow.partboxes = partboxes;
  // The division rounds down to whole records, dropping a partial one at the end.
  flow.blocks.recs = words(wa::blockinfo, walen(wa::blockinfo) / Mergedblocks::words * Mergedblocks::words);
  flow.bbifs.recs = words(wa::bbif106, walen(wa::bbif106) / Mergedbbifs::words * Mergedbbifs::words);
}

}  // namespace hx
