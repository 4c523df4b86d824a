// The merged mesh as the writers read it: see mergedmesh.h.
#include "core/mergedmesh.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/elemgeom.h"
#include "core/scratchrec.h"
#include "core/workspace.h"

namespace hx {

static_assert(sizeof(Brick8) == 10 * sizeof(hxint), "a Brick8 is the record of the element file");

void Mergedmesh::bricks8(hxint first, hxint count, Brick8* out) const {
  scrbr8copy(first, count, reinterpret_cast<hxint*>(out));
}

void Mergedmesh::faces4(hxint first, hxint count, hxint* out) const { scrfc4copy(first, count, out); }
void Mergedmesh::faces8(hxint first, hxint count, hxint* out) const { scrfc8copy(first, count, out); }

void Mergedmesh::brick20(hxint r, hxint out[29]) const {
  bool turned = false;
  brick20(r, out, turned);
}

void Mergedmesh::brick20stored(hxint r, hxint out[29]) const { scrbr20getn(r, out); }
void Mergedmesh::bricks20(hxint first, hxint count, hxint* out) const { scrbr20copy(first, count, out); }

void Mergedmesh::brick20(hxint r, hxint out[29], bool& turned) const {
  turned = false;
  if (r < 1 || r > scrstate.br20.count) return;
  scrbr20getn(r, out);
  if (out[Br20w::mat] <= 0) return;
  // Measured where the deck puts the corners: at the node that stands for
  // each merged number.
  // A collapsed brick too (corners at one merged node): the decks that
  // write it in its brick form (an edge drawn to a point, which no shape
  // takes; a 27-node brick written whole) write it as it comes, and the
  // reduction to a wedge, a pyramid or a tetrahedron finds the same shape
  // either way round.
  double x[8], y[8], z[8];
  hxint m[8];
  for (int c = 0; c < 8; ++c) {
    m[c] = nodes.merged(out[Br20w::nodes + c]);
    if (m[c] <= 0) return;
    const hxint f = nodes.first(m[c]), i = f > 0 ? f : out[Br20w::nodes + c];
    x[c] = nodes.x(i);
    y[c] = nodes.y(i);
    z[c] = nodes.z(i);
  }
  const double j = hexcentrejac(x, y, z);
  if (j >= 0.0 || hexflat(x, y, z, j)) return;
  br20turn(out);
  const hxint f = out[Br20w::flags], low = (f >> 5) & 1, high = (f >> 4) & 1;
  out[Br20w::flags] = (f & ~hxint{48}) | (low << 4) | (high << 5);
  turned = true;
}
void Mergedmesh::face4(hxint r, hxint out[17]) const { scrfc4getn(r, out); }
void Mergedmesh::face8(hxint r, hxint out[26]) const { scrfc8getn(r, out); }
void Mergedmesh::nodecond(hxint r, hxint out[10]) const { scrncgetn(r, out); }
void Mergedmesh::beam2(hxint r, hxint out[30]) const { scrbm2getn(r, out); }
void Mergedmesh::beam3(hxint r, hxint out[31]) const { scrbm3getn(r, out); }

void Mergedfail::facenodesubheld(hxint nodes[4]) const {
  bool failing = false;
  for (hxint g = 1; g <= ngroups() && !failing; ++g)
    failing = std::find(nodes, nodes + 4, word(g, 1)) != nodes + 4;
  if (!failing) return;
  const std::size_t n = std::min({shells.size(), shellnodes.size() / 4, shellsubs.size() / 4});
  for (std::size_t e = 0; e < n; ++e) {
    const hxint* held = shellnodes.data() + 4 * e;
    bool all = true;
    for (int c = 0; c < 4 && all; ++c) all = std::find(held, held + 4, nodes[c]) != held + 4;
    if (!all) continue;
    for (int c = 0; c < 4; ++c) {
      const auto at = static_cast<std::size_t>(std::find(held, held + 4, nodes[c]) - held);
      if (const hxint sub = shellsubs[4 * e + at]; sub != 0) nodes[c] = sub;
    }
    return;
  }
}

void Mergedfail::bricknodesubheld(hxint ordinal, hxint nodes[8]) const {
  const std::size_t n = std::min({solids.size(), solidnodes.size() / 8, solidsubs.size() / 8});
  for (std::size_t e = 0; e < n; ++e) {
    if (solids[e] != ordinal) continue;
    const hxint* held = solidnodes.data() + 8 * e;
    for (int c = 0; c < 8; ++c)
      for (int s = 0; s < 8 && held[s] != 0; ++s)
        if (held[s] == nodes[c]) {
          if (const hxint sub = solidsubs[8 * e + static_cast<std::size_t>(s)]; sub > 0) nodes[c] = sub;
          break;
        }
    return;
  }
}

hxint Mergedmesh::weldnodes(hxint i, std::vector<hxint>& nodes) const {
  nodes.clear();
  if (i < 1 || i > nwelds()) return 0;
  auto weld = [&](hxint w) { return welds[static_cast<std::size_t>(weldwords * (i - 1) + w - 1)]; };
  const hxint links = static_cast<hxint>(weldlinks.size()) / weldlinkwords;
  hxint k = weld(1);
  const hxint count = weld(2);
  // At most as many links as the weld counts: a chain that loops stops.
  while (count > 0 && k >= 1 && k <= links && static_cast<hxint>(nodes.size()) < count) {
    auto link = [&](hxint w) { return weldlinks[static_cast<std::size_t>(weldlinkwords * (k - 1) + w - 1)]; };
    const hxint kind = link(2);
    if (kind != 1 && kind != 2) break;
    nodes.push_back(kind == 1 ? link(1) : -link(1));
    if (link(3) == -1) break;
    k = link(3);
  }
  return weld(3);
}

hxint Mergednodes::nearest(const double p[3]) const {
  hxint node = 0;
  double best = bigreal;
  for (hxint k = 1; k <= n; ++k) {
    if (mergedin(k) < 1) continue;
    const double dx = x(k) - p[0], dy = y(k) - p[1], dz = z(k) - p[2];
    const double d2 = dx * dx + dy * dy + dz * dz;
    if (d2 < best) {
      best = d2;
      node = k;
    }
  }
  return node;
}

void Mergedmesh::rigidends(hxint e, std::vector<hxint>& at) const {
  at.clear();
  const auto size = static_cast<hxint>(rigiddata.size());
  if (e < 1 || 2 * e > static_cast<hxint>(rigidelems.size())) return;
  auto word = [&](hxint k) { return k >= 1 && k <= size ? rigiddata[static_cast<std::size_t>(k - 1)] : 0; };
  auto end = [&](hxint k) {
    if (k >= 1 && k + 4 <= size) at.push_back(k);
  };
  const hxint type = rigidelems[static_cast<std::size_t>(2 * e - 2)], p = rigidelems[static_cast<std::size_t>(2 * e - 1)];
  // RROD: two ends of five words, each with its freedom word; RBAR, RTRPLT:
  // two or three, each with two; RBE2: the independent end after the count,
  // then the dependent ones after the freedoms; RBE3: the reference end,
  // then groups of a count, a weight and freedoms before their ends.
  if (type == 1) {
    end(p + 1);
    end(p + 7);
  } else if (type == 2 || type == 3) {
    for (hxint k = 0; k < (type == 3 ? 3 : 2); ++k) end(p + 1 + 7 * k);
  } else if (type == 4) {
    end(p + 2);
    const hxint n = std::clamp<hxint>(word(p + 1), 0, size / 5);
    for (hxint k = 0; k < n; ++k) end(p + 8 + 5 * k);
  } else if (type == 5) {
    end(p + 2);
    const hxint groups = std::clamp<hxint>(word(p + 1), 0, size);
    hxint w = p + 8;
    for (hxint g = 0; g < groups && w <= size; ++g) {
      const hxint m = std::clamp<hxint>(word(w), 0, size / 5);
      for (hxint k = 0; k < m; ++k) end(w + 3 + 5 * k);
      w += 3 + 5 * m;
    }
  }
}

std::vector<Ruleentry> ruleentries(std::span<const std::int64_t> chain, bool shell) {
  std::vector<Ruleentry> out;
  const auto n = static_cast<hxint>(chain.size());
  auto word = [&](hxint w) { return std::bit_cast<double>(chain[static_cast<std::size_t>(w - 1)]); };
  if (n < 1) return out;
  // The first entry's link word, then each entry before the link word the
  // last one names.
  hxint at = 2;
  for (double link = word(1); link > 0.0 && at + 2 <= n;) {
    Ruleentry e;
    e.number = word(at);
    const double pts = word(at + 1);
    e.points = pts > 0.0 && pts <= static_cast<double>(n) ? static_cast<hxint>(std::lround(pts)) : 0;
    e.third = word(at + 2);
    e.before = at + 2;
    const hxint stored = shell && e.third == 1.0 ? 0 : e.points;
    const hxint linkword = at + 3 + 3 * stored;
    if (linkword > n) break;
    out.push_back(e);
    link = word(linkword);
    at = linkword + 1;
  }
  return out;
}

void Mergedmesh::check() const {
  if constexpr (HX_WACHECK) {
    if (arraydir.moves != waymoves) {
      std::fprintf(stderr, "the view of the merged mesh was used after the work space moved\n");
      std::abort();
    }
  }
}

void rigidvelocity(const double w[9], const double x[3], double v[3]) {
  double d[3];
  for (int a = 0; a < 3; ++a) {
    const double c = w[3 + a] == 3.16e18 ? 0.0 : w[3 + a];
    d[a] = (x[a] == 3.16e18 ? 0.0 : x[a]) - c;
  }
  const double* om = w + 6;
  v[0] = w[0] + om[1] * d[2] - om[2] * d[1];
  v[1] = w[1] + om[2] * d[0] - om[0] * d[2];
  v[2] = w[2] + om[0] * d[1] - om[1] * d[0];
}

}  // namespace hx
