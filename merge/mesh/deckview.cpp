// The view's tables of the NIKE-family and TOPAZ-family decks: see deckview.h.
#include "merge/mesh/deckview.h"

#include "analysis/features/featdefs.h"
#include "core/wacatalog.h"
#include "core/workspace.h"

namespace hx {

namespace {

// The first words of an array, whole records of words words each.
std::span<const std::int64_t> records(hxint array, hxint words, hxint most = -1) {
  hxint w = walen(array) / words * words;
  if (most >= 0) w = std::min(w, most * words);
  return w > 0 ? std::span<const std::int64_t>(wordptr(wabase(array)), static_cast<std::size_t>(w))
               : std::span<const std::int64_t>();
}

}  // namespace

void deckview(Mergedmesh& m) {
  m.thetacurves = records(wa::shthick60, Mergedmesh::thetawords);
  m.thetapoints = records(wa::shthick61, 1);
  m.bulknodes = records(wa::bulkfluid, Mergedmesh::bulkwords, featcounts.bfd);
  m.buoyancy = records(wa::buoyancy, Mergedmesh::buoywords);
  m.buoylists = records(wa::lists, 1);
  m.lamination = records(wa::matlamin, 1);
}

}  // namespace hx
