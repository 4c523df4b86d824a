// The KIVA-3V grid file: see kiva3v.h.
#include "output/kiva/kiva3v.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/picstate.h"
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
  bool operator==(const Quadkey&) const = default;
};
struct Quadhash {
  std::size_t operator()(const Quadkey& k) const {
    std::uint64_t h = 0x9e3779b97f4a7c15ull;
    for (const hxint v : k.v) h = (h ^ static_cast<std::uint64_t>(v)) * 0x100000001b3ull;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

std::string i22(hxint v) { return fmti(v, 22); }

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
    bool ok = true;
    for (const auto& b : blocklines()) {
      Kvpart p{{b[1] - b[0] + 1, b[3] - b[2] + 1, b[5] - b[4] + 1}, nodes, cells};
      if (p.n[0] < 2 || p.n[1] < 2 || p.n[2] < 2) {
        ok = false;
        break;
      }
      nodes += p.n[0] * p.n[1] * p.n[2];
      cells += p.cells();
      parts.push_back(p);
      if (nodes > nd.n) break;
    }
    if (!ok || parts.empty() || nodes != nd.n || cells != mesh.counts.brick8recs) {
      putmsgtext(" error - incorrect Hexmaker internal data base for this output");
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

  // The quadrilaterals of every part's block faces by their vertices.
  std::unordered_map<Quadkey, std::vector<Kvquad>, Quadhash> quads;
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
  for (hxint p = 0; p < np; ++p) eachquad(p, [&](const Kvquad& q) { quads[keyof(q)].push_back(q); });

  // The orientation of each part, from part 1 across the faces shared.
  std::vector<hxint> code(static_cast<std::size_t>(np), 0);
  code[0] = 1;
  std::vector<std::int32_t> nbr[6];  // +x, +y, +z, -x, -y, -z by vertex
  for (auto& t : nbr) t.assign(static_cast<std::size_t>(nm + 1), 0);
  bool clash = false;
  for (;;) {
    hxint p = 0;
    while (p < np && code[static_cast<std::size_t>(p)] <= 0) ++p;
    if (p == np) break;
    const Kvpart& pt = parts[static_cast<std::size_t>(p)];
    const Kvorient o = kvdecode(code[static_cast<std::size_t>(p)]);
    hxint at[3];
    for (at[2] = 0; at[2] < pt.n[2]; ++at[2])
      for (at[1] = 0; at[1] < pt.n[1]; ++at[1])
        for (at[0] = 0; at[0] < pt.n[0]; ++at[0]) {
          const hxint v = merged(pt, at);
          if (v < 1 || v > nm) continue;
          for (int d = 0; d < 6; ++d) {
            const int a = o.axis[static_cast<std::size_t>(d % 3)];
            const hxint step = d < 3 ? o.sign[static_cast<std::size_t>(d % 3)] : -o.sign[static_cast<std::size_t>(d % 3)];
            hxint b[3] = {at[0], at[1], at[2]};
            b[a] += step;
            if (b[a] < 0 || b[a] >= pt.n[a]) continue;
            nbr[d][static_cast<std::size_t>(v)] = static_cast<std::int32_t>(merged(pt, b));
          }
        }
    eachquad(p, [&](const Kvquad& q) {
      if (clash) return;
      const auto it = quads.find(keyof(q));
      if (it == quads.end()) return;
      const Kvquad* other = nullptr;
      for (const Kvquad& g : it->second)
        if (g.part != p) {
          other = &g;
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
      else if (cg > 0 && cg != c) clash = true;
    });
    if (clash) break;
    code[static_cast<std::size_t>(p)] = -code[static_cast<std::size_t>(p)];
  }
  if (clash || std::find(code.begin(), code.end(), 0) != code.end()) {
    refuse();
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

  // The boundary flags of the KIVA faces, left, front and bottom.
  std::vector<double> flag[3];
  for (auto& f : flag) f.assign(static_cast<std::size_t>(nm + 1), 0.0);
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
    if (v >= 1 && v <= nm) flag[d][static_cast<std::size_t>(v)] = static_cast<double>(rec[5]);
  }

  // The values of the nodal conditions: 66 and 67 of a node's vertex, 68
  // ("kiva3bc" "f") of a brick's cell at its base vertex.
  std::vector<hxint> val66(static_cast<std::size_t>(nm + 1), 0), val67(static_cast<std::size_t>(nm + 1), 0),
      val68(static_cast<std::size_t>(nm + 1), 0);
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    hxint rec[10];
    mesh.nodecond(r, rec);
    const hxint kind = rec[Ncw::kind];
    if (kind == 66 || kind == 67) {
      const hxint v = nd.merged(rec[0]);
      if (v >= 1 && v <= nm) (kind == 66 ? val66 : val67)[static_cast<std::size_t>(v)] = rec[1];
    } else if (kind == nckind::kivavalue) {
      hxint p = 0, at[3];
      if (!cellof(rec[0], p, at)) continue;
      basecorner(kvdecode(std::abs(code[static_cast<std::size_t>(p)])), at);
      const hxint v = merged(parts[static_cast<std::size_t>(p)], at);
      if (v >= 1 && v <= nm) val68[static_cast<std::size_t>(v)] = rec[1];
    }
  }
  // The materials at the base vertices of the cells.
  std::vector<hxint> mat(static_cast<std::size_t>(nm + 1), 0);
  mesh.forbricks8([&](hxint r, const Brick8& b) {
    hxint p = 0, at[3];
    if (!cellof(r, p, at)) return;
    basecorner(kvdecode(std::abs(code[static_cast<std::size_t>(p)])), at);
    const hxint v = merged(parts[static_cast<std::size_t>(p)], at);
    if (v >= 1 && v <= nm) mat[static_cast<std::size_t>(v)] = b.mat;
  });

  // Each vertex met first in node order, one after another.
  {
    hxint seen = 0;
    for (hxint n = 1; n <= nd.n; ++n)
      if (nd.merged(n) > seen) {
        if (nd.merged(n) != seen + 1) break;
        ++seen;
      }
    if (seen != nm) {
      putmsgtext(" error - incorrect Hexmaker internal data base for this output");
      setdeckfailed(1);
      return;
    }
  }
  putmsgtext(" creating KIVA-3V grid file");
  deck.line(std::string(titles.output, 80));
  deck.line(" " + i22(mesh.counts.brick8recs) + i22(nm) + i22(1));
  hxint c = 0;
  for (hxint n = 1; n <= nd.n; ++n) {
    if (nd.merged(n) <= c) continue;
    ++c;
    deck.line(" " + i22(c) + freereal(nd.x(n)) + freereal(nd.y(n)) + freereal(nd.z(n)) +
              i22(val67[static_cast<std::size_t>(c)]) + i22(val66[static_cast<std::size_t>(c)]));
  }
  for (hxint v = 1; v <= nm; ++v) {
    const auto k = static_cast<std::size_t>(v);
    std::string line = " " + i22(nbr[0][k]) + i22(nbr[1][k]) + i22(v) + i22(nbr[2][k]) + i22(val68[k]);
    for (auto& f : flag) line += freereal(f[k] == 0.0 ? 4.0 : f[k]);
    deck.line(line + i22(mat[k]));
  }
  deck.line(" " + i22(1));
  for (hxint v = 1; v <= nm; ++v) {
    const auto k = static_cast<std::size_t>(v);
    deck.line(" " + i22(v) + i22(nbr[3][k]) + i22(nbr[4][k]) + i22(nbr[5][k]));
  }
}

}  // namespace hx
