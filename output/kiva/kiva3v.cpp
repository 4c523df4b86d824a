// The KIVA-3V grid file: see kiva3v.h.
#include "output/deckcheck.h"
#include "output/kiva/kiva3v.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/blockgrid.h"
#include "output/cfd/plot3d.h"
#include "output/outfiles.h"
#include "output/writers.h"

namespace hx {

namespace {

// The axes of x, y and z of each permutation.
constexpr int perms[6][3] = {{0, 1, 2}, {1, 0, 2}, {2, 1, 0}, {0, 2, 1}, {1, 2, 0}, {2, 0, 1}};

// The global side of each brick face (1 lower k, 2 lower j, 3 upper i, 4
// upper j, 5 lower i, 6 upper k) for each permutation, all signs positive:
// l left, r right, f front, d back, b bottom, t top.
constexpr char sides[6][7] = {"bblffl", "flfblb", "rdtrtd", "drdtrt", "lfblbf", "ttrddr"};
constexpr int faceaxis[7] = {0, 2, 1, 0, 1, 0, 2};
constexpr int opposite[7] = {0, 6, 4, 5, 2, 3, 1};

// A block part in the index order of its nodes and cells.
struct Kvpart {
  hxint n[3];        // node counts along i, j, k
  hxint first;       // nodes before its first
  hxint firstcell;   // brick records before its first
  hxint node(const hxint at[3]) const { return first + at[0] + n[0] * (at[1] + n[1] * at[2]) + 1; }
  hxint cells() const { return (n[0] - 1) * (n[1] - 1) * (n[2] - 1); }
};

// A quadrilateral of a part's block face: the part, the face's axis and
// end (0 low, 1 high), its first corner's indices and its two tangent axes.
struct Kvquad {
  hxint part;
  int axis, end;
  hxint at[3];
  int u, w;
  // Corner c (0 at, 1 along u, 2 along both, 3 along w).
  void corner(int c, hxint out[3]) const {
    for (int a = 0; a < 3; ++a) out[a] = at[a];
    if (c == 1 || c == 2) ++out[u];
    if (c == 2 || c == 3) ++out[w];
  }
};

struct Quadkey {
  hxint v[4];
  auto operator<=>(const Quadkey&) const = default;
};

std::string i22(hxint v) { return fmti(v, 22); }

// Values that records set on a few vertices, each in one of a few slots:
// the last set of a vertex and slot holds, 0 where none was set.
class Vertexvalues {
 public:
  void set(hxint v, int slot, hxint value) { sets_.push_back({v, slot, value}); }
  // No value is set after.
  void seal() {
    std::stable_sort(sets_.begin(), sets_.end(),
                     [](const Set& a, const Set& b) { return a.v != b.v ? a.v < b.v : a.slot < b.slot; });
  }
  hxint get(hxint v, int slot) const {
    const auto it = std::upper_bound(sets_.begin(), sets_.end(), Set{v, slot, 0}, [](const Set& a, const Set& b) {
      return a.v != b.v ? a.v < b.v : a.slot < b.slot;
    });
    if (it == sets_.begin()) return 0;
    const Set& s = *(it - 1);
    return s.v == v && s.slot == slot ? s.value : 0;
  }

 private:
  struct Set {
    hxint v;
    int slot;
    hxint value;
  };
  std::vector<Set> sets_;
};

}  // namespace

hxint kvcode(const Kvorient& o) {
  int q = 1;
  for (int p = 0; p < 6; ++p)
    if (perms[p][0] == o.axis[0] && perms[p][1] == o.axis[1]) q = p + 1;
  return 8 * (q - 1) + 1 + (o.sign[0] < 0 ? 1 : 0) + (o.sign[1] < 0 ? 2 : 0) + (o.sign[2] < 0 ? 4 : 0);
}

Kvorient kvdecode(hxint code) {
  if (code < 1 || code > 48) code = 1;
  Kvorient o;
  const hxint q = (code - 1) / 8, bits = (code - 1) % 8;
  for (int d = 0; d < 3; ++d) {
    o.axis[static_cast<std::size_t>(d)] = perms[q][d];
    o.sign[static_cast<std::size_t>(d)] = ((bits >> d) & 1) != 0 ? -1 : 1;
  }
  return o;
}

void wrtkiva3v(const Mergedmesh& mesh, Deck& deck) {
  const Mergednodes& nd = mesh.nodes;
  const hxint nm = nd.nmerged;
  // The block parts: every stored node and brick one of a part's, part
  // after part in index order.
  std::vector<Kvpart> parts;
  {
    hxint nodes = 0, cells = 0;
    for (const auto& b : blocklines()) {
      Kvpart p{{b[1] - b[0] + 1, b[3] - b[2] + 1, b[5] - b[4] + 1}, nodes, cells};
      if (!gridbricks("KIVA-3V", static_cast<hxint>(parts.size()) + 1, p.n[0], p.n[1], p.n[2])) return;
      nodes += p.n[0] * p.n[1] * p.n[2];
      cells += p.cells();
      parts.push_back(p);
      if (nodes > nd.n) break;
    }
    // What the mesh holds beside its parts' blocks, named: the grid is of
    // the blocks' nodes and cells alone.
    std::string why;
    if (parts.empty()) why = "the mesh has no block part";
    else if (nodes < nd.n)
      why = "the mesh holds " + std::to_string(nd.n - nodes) + (nd.n - nodes == 1 ? " node" : " nodes") +
            " of no part's block (beams, point elements or parts of another kind)";
    else if (nodes > nd.n) why = "its parts' blocks hold more nodes than the mesh";
    else if (cells != mesh.counts.brick8recs)
      why = "the mesh holds " + std::to_string(mesh.counts.brick8recs) + " brick records where its parts' blocks have " +
            std::to_string(cells) + " cells";
    if (!why.empty()) {
      putmsgtext(" error - KIVA-3V takes blocks of bricks: " + why);
      setdeckfailed(1);
      return;
    }
  }
  const auto np = static_cast<hxint>(parts.size());
  auto merged = [&](const Kvpart& p, const hxint at[3]) { return nd.merged(p.node(at)); };
  auto refuse = [&] {
    putmsgtext(" error - parts are incompatible");
    setdeckfailed(1);
  };

  // The quadrilaterals of every part's block faces by their vertices,
  // sorted by them (in the order made among equal ones).
  struct Keyedquad {
    Quadkey key;
    Kvquad quad;
  };
  std::vector<Keyedquad> quads;
  auto eachquad = [&](hxint p, auto&& fn) {
    const Kvpart& pt = parts[static_cast<std::size_t>(p)];
    for (int a = 0; a < 3; ++a)
      for (int end = 0; end < 2; ++end) {
        const int u = a == 0 ? 1 : 0, w = a == 2 ? 1 : 2;
        Kvquad q{p, a, end, {0, 0, 0}, u, w};
        q.at[a] = end == 0 ? 0 : pt.n[a] - 1;
        for (hxint t = 0; t < pt.n[w] - 1; ++t)
          for (hxint s = 0; s < pt.n[u] - 1; ++s) {
            q.at[u] = s;
            q.at[w] = t;
            fn(q);
          }
      }
  };
  auto keyof = [&](const Kvquad& q) {
    Quadkey k{};
    for (int c = 0; c < 4; ++c) {
      hxint at[3];
      q.corner(c, at);
      k.v[c] = merged(parts[static_cast<std::size_t>(q.part)], at);
    }
    std::sort(k.v, k.v + 4);
    return k;
  };
  for (hxint p = 0; p < np; ++p) eachquad(p, [&](const Kvquad& q) { quads.push_back({keyof(q), q}); });
  std::stable_sort(quads.begin(), quads.end(), [](const Keyedquad& a, const Keyedquad& b) { return a.key < b.key; });

  // The orientation of each part, from part 1 across the faces shared.
  // The parts are taken in turn, the first of a known orientation not yet
  // taken each time; a vertex's neighbours are those of the last part
  // taken that holds it with a neighbour that way (rank).
  std::vector<hxint> code(static_cast<std::size_t>(np), 0), rank(static_cast<std::size_t>(np), 0);
  code[0] = 1;
  hxint taken = 0;
  bool clash = false;
  hxint clashed = 0;
  for (;;) {
    hxint p = 0;
    while (p < np && code[static_cast<std::size_t>(p)] <= 0) ++p;
    if (p == np) break;
    rank[static_cast<std::size_t>(p)] = taken++;
    const Kvpart& pt = parts[static_cast<std::size_t>(p)];
    const Kvorient o = kvdecode(code[static_cast<std::size_t>(p)]);
    eachquad(p, [&](const Kvquad& q) {
      if (clash) return;
      const Quadkey key = keyof(q);
      auto it = std::lower_bound(quads.begin(), quads.end(), key,
                                 [](const Keyedquad& a, const Quadkey& k) { return a.key < k; });
      const Kvquad* other = nullptr;
      for (; it != quads.end() && it->key == key; ++it)
        if (it->quad.part != p) {
          other = &it->quad;
          break;
        }
      if (other == nullptr) return;
      const Kvpart& gt = parts[static_cast<std::size_t>(other->part)];
      // The other part's corners on this quad's corners 0, 1 and 3.
      hxint mine[4], theirs[4][3];
      for (int c = 0; c < 4; ++c) {
        hxint a[3];
        q.corner(c, a);
        mine[c] = merged(pt, a);
        other->corner(c, theirs[c]);
      }
      auto on = [&](int c) -> const hxint* {
        for (int e = 0; e < 4; ++e)
          if (merged(gt, theirs[e]) == mine[c]) return theirs[e];
        return nullptr;
      };
      const hxint *r0 = on(0), *r1 = on(1), *r3 = on(3);
      if (r0 == nullptr || r1 == nullptr || r3 == nullptr) return;
      // This part's axes as the other part's: the two tangents by the
      // steps between the corners, the normal out of this part into it.
      int to[3], sg[3];
      auto along = [&](const hxint* a, const hxint* b, int& axis, int& sign) {
        for (int x = 0; x < 3; ++x)
          if (a[x] != b[x]) {
            axis = x;
            sign = b[x] > a[x] ? 1 : -1;
            return true;
          }
        return false;
      };
      if (!along(r0, r1, to[q.u], sg[q.u]) || !along(r0, r3, to[q.w], sg[q.w])) return;
      to[q.axis] = 3 - to[q.u] - to[q.w];
      sg[q.axis] = (q.end == 1 ? 1 : -1) * (other->end == 0 ? 1 : -1);
      Kvorient og;
      for (int d = 0; d < 3; ++d) {
        const int a = o.axis[static_cast<std::size_t>(d)];
        og.axis[static_cast<std::size_t>(d)] = to[a];
        og.sign[static_cast<std::size_t>(d)] = o.sign[static_cast<std::size_t>(d)] * sg[a];
      }
      const hxint c = kvcode(og);
      hxint& cg = code[static_cast<std::size_t>(other->part)];
      if (cg == 0) cg = c;
      else if (cg > 0 && cg != c) {
        clash = true;
        clashed = other->part;
      }
    });
    if (clash) break;
    code[static_cast<std::size_t>(p)] = -code[static_cast<std::size_t>(p)];
  }
  // KIVA-3V's file is one grid: every block is joined to the first across
  // faces of merged nodes, each in one orientation.
  const auto apart = std::find(code.begin(), code.end(), 0);
  if (clash || apart != code.end()) {
    const hxint b = clash ? clashed : apart - code.begin();
    const Kvpart& pt = parts[static_cast<std::size_t>(b)];
    const std::string block = "block " + std::to_string(b + 1) + " of " + std::to_string(np) + " (" +
                              std::to_string(pt.n[0]) + " x " + std::to_string(pt.n[1]) + " x " +
                              std::to_string(pt.n[2]) + " nodes)";
    putmsgtext(clash ? " error - parts are incompatible: " + block +
                           " meets the blocks joined to block 1 turned two ways, which KIVA-3V's one grid cannot"
                           " hold: no file is written"
                     : " error - KIVA-3V takes one grid of blocks joined face to face: " + block +
                           " shares no face of merged nodes with block 1 and those joined to it (the merge"
                           " tolerance, t, joins them): no file is written");
    setdeckfailed(1);
    return;
  }

  // The cell of a brick record: its part and its indices; false for a
  // record of no part.
  auto cellof = [&](hxint brick, hxint& p, hxint at[3]) {
    p = 0;
    while (p < np && parts[static_cast<std::size_t>(p)].firstcell + parts[static_cast<std::size_t>(p)].cells() < brick) ++p;
    if (brick < 1 || p == np) return false;
    const Kvpart& pt = parts[static_cast<std::size_t>(p)];
    const hxint l = brick - 1 - pt.firstcell, a = pt.n[0] - 1, b = pt.n[1] - 1;
    at[0] = l % a;
    at[1] = (l / a) % b;
    at[2] = l / (a * b);
    return true;
  };
  // The base vertex of a cell: its corner of the least global indices.
  auto basecorner = [&](const Kvorient& o, hxint at[3]) {
    for (int d = 0; d < 3; ++d)
      if (o.sign[static_cast<std::size_t>(d)] < 0) ++at[o.axis[static_cast<std::size_t>(d)]];
  };

  // The values that records set on some vertices (the last set holds):
  // the boundary flags of the KIVA faces, left, front and bottom (their
  // bits), the values of nodal conditions 66 and 67 of a node's vertex and
  // 68 ("kiva3bc" "f") of a brick's cell at its base vertex, and a
  // material beyond 32 bits.
  enum Slot : int { left, front, bottom, cond66, cond67, cond68, widemat };
  Vertexvalues values;
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    hxint rec[17];
    mesh.face4(r, rec);
    if (rec[Fc4w::mat] != -40) continue;
    hxint p = 0, at[3];
    hxint f = rec[Fc4w::brick + 1];
    if (!cellof(rec[Fc4w::brick], p, at) || f < 1 || f > 6) {
      refuse();
      return;
    }
    const hxint pc = std::abs(code[static_cast<std::size_t>(p)]);
    const Kvorient o = kvdecode(pc);
    basecorner(o, at);
    for (int d = 0; d < 3; ++d)
      if (o.axis[static_cast<std::size_t>(d)] == faceaxis[f] && o.sign[static_cast<std::size_t>(d)] < 0) {
        f = opposite[f];
        break;
      }
    const char side = sides[f - 1][(pc - 1) / 8];
    int d = side == 'l' || side == 'r' ? 0 : side == 'f' || side == 'd' ? 1 : 2;
    if (side == 'r' || side == 'd' || side == 't') at[o.axis[static_cast<std::size_t>(d)]] += o.sign[static_cast<std::size_t>(d)];
    const hxint v = merged(parts[static_cast<std::size_t>(p)], at);
    if (v >= 1 && v <= nm) values.set(v, d, std::bit_cast<hxint>(static_cast<double>(rec[5])));
  }
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    hxint rec[10];
    mesh.nodecond(r, rec);
    const hxint kind = rec[Ncw::kind];
    if (kind == 66 || kind == 67) {
      const hxint v = nd.merged(rec[0]);
      if (v >= 1 && v <= nm) values.set(v, kind == 66 ? cond66 : cond67, rec[1]);
    } else if (kind == nckind::kivavalue) {
      hxint p = 0, at[3];
      if (!cellof(rec[0], p, at)) continue;
      basecorner(kvdecode(std::abs(code[static_cast<std::size_t>(p)])), at);
      const hxint v = merged(parts[static_cast<std::size_t>(p)], at);
      if (v >= 1 && v <= nm) values.set(v, cond68, rec[1]);
    }
  }
  // The materials at the base vertices of the cells.
  constexpr std::int32_t wide = std::numeric_limits<std::int32_t>::min();
  std::vector<std::int32_t> mat(static_cast<std::size_t>(nm + 1), 0);
  mesh.forbricks8([&](hxint r, const Brick8& b) {
    hxint p = 0, at[3];
    if (!cellof(r, p, at)) return;
    basecorner(kvdecode(std::abs(code[static_cast<std::size_t>(p)])), at);
    const hxint v = merged(parts[static_cast<std::size_t>(p)], at);
    if (v < 1 || v > nm) return;
    const bool fits = b.mat > wide && b.mat <= std::numeric_limits<std::int32_t>::max();
    mat[static_cast<std::size_t>(v)] = fits ? static_cast<std::int32_t>(b.mat) : wide;
    if (!fits) values.set(v, widemat, b.mat);
  });
  values.seal();

  // Each vertex met first in node order, one after another.
  {
    hxint seen = 0;
    for (hxint n = 1; n <= nd.n; ++n)
      if (nd.merged(n) > seen) {
        if (nd.merged(n) != seen + 1) break;
        ++seen;
      }
    if (seen != nm) {
      putmsgtext(" error - KIVA-3V takes blocks of bricks merged in the order of their nodes: the mesh's merged nodes are numbered in another");
      setdeckfailed(1);
      return;
    }
  }

  // The neighbours of a vertex along +x, +y, +z, -x, -y, -z: of each of
  // its nodes (the first, then those merged into it) in its part's frame,
  // those of the last part taken, and of the last node in it, that has a
  // node that way.
  std::vector<std::array<hxint, 2>> others;  // vertex and node, the nodes after a vertex's first
  for (hxint n = 1; n <= nd.n; ++n) {
    const hxint v = nd.merged(n);
    if (v >= 1 && v <= nm && nd.first(v) != n) others.push_back({v, n});
  }
  std::sort(others.begin(), others.end());
  std::vector<hxint> firsts(static_cast<std::size_t>(np));
  for (hxint p = 0; p < np; ++p) firsts[static_cast<std::size_t>(p)] = parts[static_cast<std::size_t>(p)].first;
  struct Held {
    hxint rank, node, part, at[3];
  };
  std::vector<Held> held;
  auto neighbours = [&](hxint v, hxint out[6]) {
    held.clear();
    auto hold = [&](hxint n) {
      const auto p = static_cast<hxint>(std::upper_bound(firsts.begin(), firsts.end(), n - 1) - firsts.begin()) - 1;
      const Kvpart& pt = parts[static_cast<std::size_t>(p)];
      const hxint l = n - 1 - pt.first;
      held.push_back({rank[static_cast<std::size_t>(p)], n, p, {l % pt.n[0], (l / pt.n[0]) % pt.n[1], l / (pt.n[0] * pt.n[1])}});
    };
    hold(nd.first(v));
    for (auto it = std::lower_bound(others.begin(), others.end(), std::array<hxint, 2>{v, 0});
         it != others.end() && (*it)[0] == v; ++it)
      hold((*it)[1]);
    std::sort(held.begin(), held.end(),
              [](const Held& a, const Held& b) { return a.rank != b.rank ? a.rank < b.rank : a.node < b.node; });
    for (int d = 0; d < 6; ++d) {
      out[d] = 0;
      for (auto h = held.rbegin(); h != held.rend(); ++h) {
        const Kvpart& pt = parts[static_cast<std::size_t>(h->part)];
        const Kvorient o = kvdecode(std::abs(code[static_cast<std::size_t>(h->part)]));
        const int a = o.axis[static_cast<std::size_t>(d % 3)];
        const hxint step = d < 3 ? o.sign[static_cast<std::size_t>(d % 3)] : -o.sign[static_cast<std::size_t>(d % 3)];
        hxint b[3] = {h->at[0], h->at[1], h->at[2]};
        b[a] += step;
        if (b[a] < 0 || b[a] >= pt.n[a]) continue;
        out[d] = merged(pt, b);
        break;
      }
    }
  };

  putmsgtext(" creating KIVA-3V grid file");
  deckfigures(15, nullptr, "the 15 significant figures of the vertex lines change by more than a tenth: the model lies too far from the origin for its size");
  deck.line(std::string(titles.output, 80));
  deck.line(" " + i22(mesh.counts.brick8recs) + i22(nm) + i22(1));
  hxint c = 0;
  for (hxint n = 1; n <= nd.n; ++n) {
    if (nd.merged(n) <= c) continue;
    ++c;
    deck.line(" " + i22(c) + freereal(nd.x(n)) + freereal(nd.y(n)) + freereal(nd.z(n)) + i22(values.get(c, cond67)) +
              i22(values.get(c, cond66)));
  }
  hxint nbr[6];
  for (hxint v = 1; v <= nm; ++v) {
    neighbours(v, nbr);
    std::string line = " " + i22(nbr[0]) + i22(nbr[1]) + i22(v) + i22(nbr[2]) + i22(values.get(v, cond68));
    for (const int f : {left, front, bottom}) {
      const double flag = std::bit_cast<double>(values.get(v, f));
      line += freereal(flag == 0.0 ? 4.0 : flag);
    }
    const std::int32_t m = mat[static_cast<std::size_t>(v)];
    deck.line(line + i22(m == wide ? values.get(v, widemat) : m));
  }
  deck.line(" " + i22(1));
  for (hxint v = 1; v <= nm; ++v) {
    neighbours(v, nbr);
    deck.line(" " + i22(v) + i22(nbr[3]) + i22(nbr[4]) + i22(nbr[5]));
  }
}

}  // namespace hx
