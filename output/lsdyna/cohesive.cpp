// The cohesive zones of the keyword deck: see cohesive.h.
#include "output/lsdyna/cohesive.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/scratchrec.h"
#include "output/cardtext.h"
#include "output/lsdyna/interpcards.h"
#include "output/lsdyna/kwdeck.h"

namespace hx {

namespace {

// The words of a cohesive-zone condition (nodal conditions of kind 300 whose
// node word is 0): the shell ordinal, the material, 0 for the one edge
// between two nodes (node indices) or else every edge.
struct Chzw {
  static constexpr int shell = 1, mat = 2, alledges = 3, node1 = 4, node2 = 5;
};

bool chzcondition(const hxint* rec) { return rec[Ncw::node] == 0 && rec[Ncw::kind] == nckind::onshell; }

// The position of the face of a shell ordinal; -1 for none.
hxint facefind(const std::vector<Chzface>& faces, hxint ordinal) {
  const auto it = std::lower_bound(faces.begin(), faces.end(), ordinal,
                                   [](const Chzface& f, hxint o) { return f.ordinal < o; });
  return it != faces.end() && it->ordinal == ordinal ? static_cast<hxint>(it - faces.begin()) : -1;
}

// The corner (from 0) of face f holding node n: the first of the first
// three, else the fourth.
int cornerof(const Chzface& f, hxint n) {
  for (int c = 0; c < 3; ++c)
    if (f.corner[c] == n) return c;
  return 3;
}

// Face v's edge (from 0) between n1 and n2 and the corner (from 0) holding
// n2: n2 is sought before n1's corner first, then after it; edge -1 when
// neither holds it.
struct Shared {
  int edge = -1, at2 = -1, at1 = -1;
};
Shared sharededge(const Chzface& v, hxint n1, hxint n2) {
  Shared s;
  const int g = v.corners();
  const int i = cornerof(v, n1);
  const int before = (i + g - 1) % g, after = (i + 1) % g;
  s.at1 = i;
  if (v.corner[before] == n2) {
    s.edge = before;
    s.at2 = before;
  } else if (v.corner[after] == n2) {
    s.edge = i;
    s.at2 = after;
  }
  return s;
}

// The listed faces (positions) at node n.
std::span<const hxint> listed(const Chzzone& z, hxint n) {
  if (n < 1 || n + 1 >= static_cast<hxint>(z.start.size())) return {};
  const hxint a = z.start[static_cast<std::size_t>(n)], b = z.start[static_cast<std::size_t>(n + 1)];
  return std::span<const hxint>(z.items).subspan(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - a));
}

// Calls pair(j, edge k, v, shared) for each marked edge of a face j that a
// later listed face v shares and marks too.
template <class Fn>
void eachpair(const Chzzone& z, Fn pair) {
  for (std::size_t j = 0; j < z.faces.size(); ++j) {
    const Chzface& f = z.faces[j];
    const int g = f.corners();
    for (int k = 0; k < g; ++k) {
      if ((f.flags & (hxint{1} << k)) == 0) continue;
      const hxint n1 = f.corner[k], n2 = f.corner[(k + 1) % g];
      for (const hxint v : listed(z, n1)) {
        if (v <= static_cast<hxint>(j)) continue;
        const Chzface& w = z.faces[static_cast<std::size_t>(v)];
        const Shared s = sharededge(w, n1, n2);
        if (s.edge >= 0 && (w.flags & (hxint{1} << s.edge)) != 0) pair(f, k, w, s);
      }
    }
  }
}

// A collapsed quadrilateral becomes a triangle: the corners, edge values
// and marks of the edges that stay, in their order.
void totriangle(Chzface& f) {
  int drop = -1;  // the corner (from 0) that goes: the second of the first pair that coincides
  if (f.corner[0] == f.corner[1]) drop = 0;
  else if (f.corner[1] == f.corner[2]) drop = 1;
  else if (f.corner[2] == f.corner[3]) drop = 2;
  else if (f.corner[3] == f.corner[0]) drop = 3;
  if (drop < 0) return;
  // The edges that stay: every edge but the collapsed one (edge drop).
  hxint corner[3], value[3], flags = 0;
  const int keep[4][3] = {{0, 2, 3}, {0, 1, 3}, {0, 1, 2}, {0, 1, 2}};
  const int edges[4][3] = {{1, 2, 3}, {0, 2, 3}, {0, 1, 3}, {0, 1, 2}};
  for (int c = 0; c < 3; ++c) {
    corner[c] = f.corner[keep[drop][c]];
    value[c] = f.value[edges[drop][c]];
    if ((f.flags & (hxint{1} << edges[drop][c])) != 0) flags |= hxint{1} << c;
  }
  for (int c = 0; c < 3; ++c) {
    f.corner[c] = corner[c];
    f.value[c] = value[c];
  }
  f.corner[3] = -1;
  f.value[3] = 0;
  f.flags = flags;
}

}  // namespace

hxint chzedgebit(const Chzface& f, hxint p, hxint q) {
  auto joins = [&](int a, int b) {
    return (f.corner[a] == p && f.corner[b] == q) || (f.corner[a] == q && f.corner[b] == p);
  };
  if (joins(0, 1)) return 1;
  if (joins(1, 2)) return 2;
  if (joins(2, 3)) return 4;
  if (joins(3, 0)) return 8;
  return 0;
}

Chzzone chzprepass(const Mergedmesh& mesh) {
  Chzzone z;
  hxint rec[10];
  std::vector<char> marked(static_cast<std::size_t>(std::max<hxint>(mesh.counts.nshell4, 0) + 1), 0);
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (!chzcondition(rec)) continue;
    ++z.conditions;
    const hxint o = rec[Chzw::shell];
    if (o >= 1 && o < static_cast<hxint>(marked.size())) marked[static_cast<std::size_t>(o)] = 1;
  }
  if (z.conditions == 0) return z;
  // The marked shells, by ordinal among the shell records.
  hxint f[17], ordinal = 0, top = 0;
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] <= 0 || f[Fc4w::kind] == -1) continue;
    ++ordinal;
    if (ordinal >= static_cast<hxint>(marked.size()) || marked[static_cast<std::size_t>(ordinal)] == 0) continue;
    Chzface face;
    face.ordinal = ordinal;
    for (int c = 0; c < 4; ++c) face.corner[c] = mesh.nodes.merged(f[Fc4w::nodes + c]);
    // A triangle kept with no fourth node repeats its third.
    if (f[Fc4w::nodes + 3] == 0) face.corner[3] = face.corner[2];
    for (const hxint m : face.corner) top = std::max(top, m);
    z.faces.push_back(face);
  }
  // The marked edges and their materials.
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    if (!chzcondition(rec)) continue;
    const hxint at = facefind(z.faces, rec[Chzw::shell]);
    if (at < 0) continue;
    Chzface& face = z.faces[static_cast<std::size_t>(at)];
    const hxint* c = face.corner;
    hxint e = 0;
    if (rec[Chzw::alledges] == 0) {
      const hxint a = mesh.nodes.merged(rec[Chzw::node1]), b = mesh.nodes.merged(rec[Chzw::node2]);
      e = a == b ? 0 : chzedgebit(face, a, b);
    } else {
      e = c[0] == c[1] ? 14 : c[1] == c[2] ? 13 : c[2] == c[3] ? 11 : c[3] == c[0] ? 7 : 15;
    }
    for (int k = 0; k < 4; ++k)
      if ((e & (hxint{1} << k)) != 0) face.value[k] = rec[Chzw::mat];
    face.flags |= e;
  }
  for (Chzface& face : z.faces) totriangle(face);
  // The nodes that a marked edge touches.
  std::vector<char> touched(static_cast<std::size_t>(top + 1), 0);
  for (const Chzface& face : z.faces) {
    const int g = face.corners();
    for (int c = 0; c < g; ++c)
      if ((face.flags & ((hxint{1} << c) | (hxint{1} << ((c + g - 1) % g)))) != 0 && face.corner[c] >= 1)
        touched[static_cast<std::size_t>(face.corner[c])] = 1;
  }
  auto attouched = [&](const Chzface& face, int c) {
    const hxint n = face.corner[c];
    return n >= 1 && n <= top && touched[static_cast<std::size_t>(n)] != 0;
  };
  // The unmarked shells at those nodes join the zone without marks: the
  // faces around a node are grouped by the edges that no cohesive shell
  // cuts, whether marked or not.
  {
    std::vector<Chzface> more;
    hxint o = 0;
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      mesh.face4(r, f);
      if (f[Fc4w::mat] <= 0 || f[Fc4w::kind] == -1) continue;
      ++o;
      if (o < static_cast<hxint>(marked.size()) && marked[static_cast<std::size_t>(o)] != 0) continue;
      Chzface face;
      face.ordinal = o;
      for (int c = 0; c < 4; ++c) face.corner[c] = mesh.nodes.merged(f[Fc4w::nodes + c]);
      if (f[Fc4w::nodes + 3] == 0) face.corner[3] = face.corner[2];
      totriangle(face);
      bool at = false;
      for (int c = 0; c < face.corners() && !at; ++c) at = attouched(face, c);
      if (at) more.push_back(face);
    }
    if (!more.empty()) {
      z.faces.insert(z.faces.end(), more.begin(), more.end());
      std::sort(z.faces.begin(), z.faces.end(), [](const Chzface& a, const Chzface& b) { return a.ordinal < b.ordinal; });
    }
  }
  // The faces at each of those nodes.
  z.start.assign(static_cast<std::size_t>(top + 2), 0);
  for (const Chzface& face : z.faces)
    for (int c = 0; c < face.corners(); ++c)
      if (attouched(face, c)) ++z.start[static_cast<std::size_t>(face.corner[c])];
  hxint next = 1;
  for (hxint n = 1; n <= top + 1; ++n) {
    const hxint count = n <= top ? z.start[static_cast<std::size_t>(n)] : 0;
    z.start[static_cast<std::size_t>(n)] = next;
    next += count;
  }
  z.items.assign(static_cast<std::size_t>(next - 1), 0);
  std::vector<hxint> fill(z.start.begin(), z.start.end());
  for (std::size_t j = 0; j < z.faces.size(); ++j) {
    const Chzface& face = z.faces[j];
    for (int c = 0; c < face.corners(); ++c)
      if (attouched(face, c))
        z.items[static_cast<std::size_t>(fill[static_cast<std::size_t>(face.corner[c])]++ - 1)] = static_cast<hxint>(j);
  }
  eachpair(z, [&](const Chzface&, int, const Chzface&, const Shared&) { ++z.paircount; });
  return z;
}

void chzsegcopy(const Chzzone& z, hxint ordinal, hxint s[4]) {
  const hxint at = facefind(z.faces, ordinal);
  if (at < 0) return;
  const hxint* c = z.faces[static_cast<std::size_t>(at)].decknode;
  // The corners of the segment that take corners 1 to 4 of the face.
  int take[4] = {0, 1, 2, 3};
  if (s[0] == s[1]) take[0] = 0, take[1] = 0, take[2] = 1, take[3] = 2;
  else if (s[1] == s[2]) take[0] = 0, take[1] = 1, take[2] = 1, take[3] = 2;
  else if (s[2] == s[3]) take[0] = 0, take[1] = 1, take[2] = 2, take[3] = 2;
  else if (s[3] == s[0]) take[0] = 0, take[1] = 1, take[2] = 2, take[3] = 0;
  for (int q = 0; q < 4; ++q)
    if (c[take[q]] > 0) s[q] = c[take[q]];
}

void chzcopynodes() {
  Kwdeck& k = output::kwstate;
  Chzzone& z = k.chz;
  if (z.conditions == 0) return;
  // The copies come after the failure nodes and the orientation nodes.
  hxint c = k.nextextra + k.orientnodes;
  Textbuf text;
  const hxint top = static_cast<hxint>(z.start.size()) - 2;
  std::vector<std::size_t> group;
  for (hxint n = 1; n <= std::min(top, k.nmerged); ++n) {
    const std::span<const hxint> at = listed(z, n);
    // The faces at n joined across each edge that no cohesive shell cuts
    // (one not marked in both faces that share it): each group keeps one
    // node, the first listed face's group the node itself, every other
    // group a copy of its own.
    group.resize(at.size());
    for (std::size_t i = 0; i < at.size(); ++i) group[i] = i;
    auto root = [&](std::size_t i) {
      while (group[i] != i) i = group[i] = group[group[i]];
      return i;
    };
    for (std::size_t i = 0; i < at.size(); ++i) {
      const Chzface& a = z.faces[static_cast<std::size_t>(at[i])];
      const int g = a.corners(), ca = cornerof(a, n);
      for (const hxint m : {a.corner[(ca + 1) % g], a.corner[(ca + g - 1) % g]}) {
        const Shared sa = sharededge(a, n, m);
        if (sa.edge < 0) continue;
        for (std::size_t j = i + 1; j < at.size(); ++j) {
          const Chzface& b = z.faces[static_cast<std::size_t>(at[j])];
          const Shared sb = sharededge(b, n, m);
          if (sb.edge < 0) continue;
          const bool cut = (a.flags & (hxint{1} << sa.edge)) != 0 && (b.flags & (hxint{1} << sb.edge)) != 0;
          if (!cut) group[root(j)] = root(i);
        }
      }
    }
    std::vector<hxint> node(at.size(), 0);
    for (std::size_t i = 0; i < at.size(); ++i) {
      Chzface& face = z.faces[static_cast<std::size_t>(at[i])];
      const std::size_t r = root(i);
      if (node[r] == 0) {
        if (r == root(0)) {
          node[r] = n;
        } else {
          node[r] = ++c;
          if (text.len == 0) nodekeyword();
          kwcopynode(text, c, k.order[static_cast<std::size_t>(n)], n);
        }
      }
      face.decknode[cornerof(face, n)] = node[r];
    }
  }
  decktextput(text.text());
  k.chzcopies = c - k.nextextra - k.orientnodes;
  z.pairs.clear();
  z.pairs.reserve(static_cast<std::size_t>(z.paircount));
  eachpair(z, [&](const Chzface& f, int e, const Chzface& w, const Shared& s) {
    z.pairs.push_back({f.decknode[e], w.decknode[s.at1], w.decknode[s.at2], f.decknode[(e + 1) % f.corners()], f.value[e]});
  });
}

void chzshellcards(hxint last) {
  const Chzzone& z = kwstate.chz;
  if (z.conditions == 0 || z.pairs.empty()) return;
  deckput("*ELEMENT_SHELL");
  Textbuf text;
  for (const std::array<hxint, 5>& p : z.pairs) {
    char* q = text.room(6 * 24);
    q = putint(q, deckid(Idkind::shell, ++last));
    *q++ = ',';
    q = putint(q, p[4]);
    for (int w = 0; w < 4; ++w) {
      *q++ = ',';
      q = putint(q, deckid(Idkind::node, p[static_cast<std::size_t>(w)]));
    }
    *q++ = '\n';
    text.done(q);
    kwmatused(p[4]);
  }
  decktextput(text.text());
}

}  // namespace hx
