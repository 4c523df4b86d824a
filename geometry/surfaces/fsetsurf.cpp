// Facet surfaces from named face sets: see fsetsurf.h.
#include "geometry/surfaces/fsetsurf.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/nodetable.h"
#include "core/textfmt.h"
#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/facetrec.h"
#include "geometry/surfaces/sdinput.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

// Null until setfsetnodeshook is called; fsetfaces then answers false for every name.
Fsetnodeshook fsetnodeshook = nullptr;

// A face of the set: its kind (1 four nodes, 3 eight) and nodes.
struct Face {
  hxint kind = 1;
  std::array<hxint, 8> node{};
};

}  // namespace

void setfsetnodeshook(Fsetnodeshook hook) { fsetnodeshook = hook; }
void fsetnodeshookmissing(Hooknames& m) { hookneed(m, "fsetnodeshook", fsetnodeshook); }

// A missing hook and a false answer from it look the same to the caller, and fsetfacets reports
// both as a set that does not exist.
bool fsetfaces(std::string_view name8, std::vector<hxint>& nodes, std::vector<hxint>& sizes) {
  return fsetnodeshook != nullptr && fsetnodeshook(name8, nodes, sizes);
}

// Turns the named set into nodes and facets in four steps: cut the word list into faces, number
// the merged nodes in use, split the faces into facets, store the record. Status 2 means that the
// name could not be read. The entry's type is set even when a later step fails.
hxint fsetfacets(hxint& offset, Srfentry& e) {
  e.type = 24;
  char w[8];
  if (readword(" name of the face set:", w) != Status::ok) return 2;
  std::vector<hxint> words, sizes;
  if (!fsetfaces(std::string_view(w, 8), words, sizes))
    return sdfail(1, " error - face set " + std::string(trimmed(w, 8)) + " does not exist");
  if (sizes.empty()) return sdfail(1, " error - face set " + std::string(w, 8) + " is empty");
  const hxint N = mesh.nnode;
  auto merged = [&](hxint n) { return waint(wa::work7, nodecolpos(N, Nodecol::merged, n)); };
  auto coord = [&](hxint n) {
    return Vec3{wareal(wa::work7, nodecolpos(N, Nodecol::x, n)), wareal(wa::work7, nodecolpos(N, Nodecol::y, n)),
                wareal(wa::work7, nodecolpos(N, Nodecol::z, n))};
  };
  // The faces kind by kind, linear then quadratic; a quadratic face's
  // centre node is not used.
  std::vector<Face> faces;
  std::size_t at = 0;
  for (const hxint size : sizes) {
    Face f;
    f.kind = size == 4 ? 1 : 3;
    for (hxint c = 0; c < std::min<hxint>(size, 8); ++c) f.node[static_cast<std::size_t>(c)] = words[at + static_cast<std::size_t>(c)];
    // Advances by the full size, not by the nodes kept, so a ninth node is skipped and the next
    // face starts at its own first word.
    at += static_cast<std::size_t>(size);
    faces.push_back(f);
  }
  // The merged nodes used, numbered in increasing order; the coordinates
  // of each merged node those of its first mesh node.
  hxint nm = 0;
  for (hxint n = 1; n <= N; ++n) nm = std::max(nm, merged(n));
  std::vector<hxint> local(static_cast<std::size_t>(nm + 1), 0), first(static_cast<std::size_t>(nm + 1), 0);
  // Running downwards lets the lowest mesh node write last. If nodes 4 and 9 share merged number
  // 3, first[3] ends as 4.
  for (hxint n = N; n >= 1; --n) first[static_cast<std::size_t>(merged(n))] = n;
  for (const Face& f : faces)
    for (int c = 0; c < (f.kind <= 2 ? 4 : 8); ++c) local[static_cast<std::size_t>(merged(f.node[static_cast<std::size_t>(c)]))] = 1;
  std::vector<Vec3> nodes;
  for (hxint m = 1; m <= nm; ++m)
    if (local[static_cast<std::size_t>(m)] != 0) {
      nodes.push_back(coord(first[static_cast<std::size_t>(m)]));
      // local changes here from a mark into the node's number in the record: merged nodes 2, 5 and
      // 7 become 1, 2 and 3. num may be used only after this loop.
      local[static_cast<std::size_t>(m)] = static_cast<hxint>(nodes.size());
    }
  auto num = [&](const Face& f, int c) { return local[static_cast<std::size_t>(merged(f.node[static_cast<std::size_t>(c)]))]; };
  std::vector<Facet4> facets;
  for (const Face& f : faces) {
    if (f.kind <= 2) {
      const hxint a = num(f, 0), b = num(f, 1), c = num(f, 2), d = num(f, 3);
      // A collapsed side is rotated into the last two places, where the record expects it for a
      // triangle: 5, 5, 6, 7 becomes 6, 7, 5, 5. The cyclic order is kept, so the facet does not
      // turn over. A face with c equal to d already has this form.
      if (a == b) facets.push_back({c, d, a, b});
      else if (b == c) facets.push_back({d, a, b, c});
      else if (d == a) facets.push_back({b, c, d, a});
      else facets.push_back({a, b, c, d});
      continue;
    }
    // The centre node of an eight-node face, then its four quadrilaterals.
    Vec3 mid{0, 0, 0}, cor{0, 0, 0};
    for (int c = 0; c < 4; ++c) {
      cor = cor + nodes[static_cast<std::size_t>(num(f, c) - 1)];
      mid = mid + nodes[static_cast<std::size_t>(num(f, 4 + c) - 1)];
    }
    // Half the sum of the mid-side nodes less a quarter of the sum of the corners. For a flat
    // square of side 2 from the origin both sums are 4 in x, giving 2 - 1 = 1, the middle. The
    // point is appended after the numbered nodes, so existing numbers stay valid.
    nodes.push_back(0.5 * mid - 0.25 * cor);
    const hxint z = static_cast<hxint>(nodes.size());
    // Each quadrilateral runs centre, previous mid-side, corner, next mid-side. Corner 0 takes
    // face nodes 7, 0 and 4; the + 3 with % 4 steps back one side without going negative.
    for (int c = 0; c < 4; ++c)
      facets.push_back({z, num(f, 4 + (c + 3) % 4), num(f, c), num(f, 4 + c)});
  }
  // e.p is only handed on to be kept in the header; the nodes are not transformed by it here.
  if (facetstore(nodes, facets, e.p, offset) != 0) return 1;
  return 0;
}

}  // namespace hx
