// The element face table and the face lookup: see facelookup.h.
#include "output/facelookup.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "core/scratchrec.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The smallest corner first, the cyclic order kept.
void canonical(hxint c[4]) {
  const int first = static_cast<int>(std::min_element(c, c + 4) - c);
  std::rotate(c, c + first, c + 4);
}

}  // namespace

Facetable brickfacetable(const Mergedmesh& mesh) {
  Facetable t;
  // The first entry of each key and how many faces share it: a face of two
  // bricks lies inside the mesh.
  std::unordered_map<Facetable::Key, std::pair<hxint, int>, Facetable::Keyhash> seen;
  mesh.forbricks8([&](hxint r, const Brick8& b) {
    if (b.mat <= 0 || b.nodes[0] == 0) return;
    for (const auto& corners : brickfacecorners) {
      // A face record of the brick (its nodes, no orientation of its own)
      // that the outward-normal service turns.
      hxint f[17] = {};
      hxint c[4];
      for (int q = 0; q < 4; ++q) {
        f[q] = b.nodes[corners[q] - 1];
        c[q] = mesh.nodes.merged(f[q]);
      }
      if (std::find(c, c + 4, 0) != c + 4) continue;
      f[Fc4w::brick] = r;
      outwardface(mesh, f, c);
      canonical(c);
      auto [at, fresh] = seen.try_emplace(Facetable::key(c[0], c[1], c[2], c[3]), t.count(), 0);
      ++at->second.second;
      if (!fresh) continue;
      t.entries.insert(t.entries.end(), {c[0], c[1], c[2], c[3], b.mat & ((hxint{1} << 28) - 1), r});
    }
  });
  // Only the faces met once stay, in the order of their bricks.
  std::vector<hxint> kept;
  kept.reserve(t.entries.size());
  for (hxint e = 0; e < t.count(); ++e) {
    const hxint* w = t.entries.data() + Facetable::facewords * e;
    const Facetable::Key k = Facetable::key(w[0], w[1], w[2], w[3]);
    if (seen.at(k).second != 1) continue;
    t.index.emplace(k, static_cast<hxint>(kept.size()) / Facetable::facewords);
    kept.insert(kept.end(), w, w + Facetable::facewords);
  }
  t.entries = std::move(kept);
  return t;
}

bool facelookup(const Facetable& table, hxint nodes[4], hxint orientation, hxint& value) {
  canonical(nodes);
  const auto at = table.index.find(Facetable::key(nodes[0], nodes[1], nodes[2], nodes[3]));
  if (at == table.index.end()) return false;
  const hxint* w = table.entries.data() + Facetable::facewords * at->second;
  if (orientation == 0 && nodes[1] != w[1]) std::swap(nodes[1], nodes[3]);
  value = w[4];
  return true;
}

}  // namespace hx
