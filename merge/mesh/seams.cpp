// The seams between the halves of a face: see seams.h.
#include "merge/mesh/seams.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/nodetable.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "merge/mesh/tolerance.h"
#include "part/meshcounts.h"
#include "partphase/interfaces/trbbclash.h"

namespace hx {

namespace {

constexpr std::size_t unmoved = std::numeric_limits<std::size_t>::max();

// A node of a seam or of a master face: where the build left it (as the
// merge first met it), its merged number, and where the merge found it.
struct Seamnode {
  double x[3] = {};
  hxint merged = 0;
  double at[3] = {};
};

// The moved-node store by row: the place of a moved node in it. The merge
// stores the nodes it moves in row order; a store in any other is sorted
// by row here.
struct Movedrows {
  const Tolstate& st;
  std::vector<std::pair<hxint, std::size_t>> sorted;
  bool inorder;
  explicit Movedrows(const Tolstate& s) : st(s), inorder(std::is_sorted(s.moved.begin(), s.moved.end())) {
    if (inorder) return;
    for (std::size_t e = 0; e < st.moved.size(); ++e) sorted.emplace_back(st.moved[e], e);
    std::sort(sorted.begin(), sorted.end());
  }
  std::size_t find(hxint row) const {
    if (inorder) {
      const auto at = std::lower_bound(st.moved.begin(), st.moved.end(), row);
      return at != st.moved.end() && *at == row ? static_cast<std::size_t>(at - st.moved.begin()) : unmoved;
    }
    const auto at = std::lower_bound(sorted.begin(), sorted.end(), std::pair<hxint, std::size_t>{row, 0});
    return at != sorted.end() && at->first == row ? at->second : unmoved;
  }
};

// The active nodes of rows, at the places the merge started from (a node
// that it moved at its old place) and where the build left them (built,
// three words a row from word from; the merge's places where there are
// none).
std::vector<Seamnode> placed(const std::vector<hxint>& rows, const Movedrows& moved, const std::vector<double>& built,
                             std::size_t from) {
  const hxint n = mesh.nnode;
  const Tolstate& st = tolstate;
  const bool given = built.size() >= from + 3 * rows.size();
  std::vector<Seamnode> out;
  out.reserve(rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const hxint row = rows[k];
    if (row < 1 || row > n) continue;
    Seamnode s;
    s.merged = waint(wa::work7, nodecolpos(n, Nodecol::merged, row));
    if (s.merged <= 0) continue;
    const std::size_t at = moved.find(row);
    if (at != unmoved) {
      s.at[0] = st.oldx[at];
      s.at[1] = st.oldy[at];
      s.at[2] = st.oldz[at];
    } else {
      for (int a = 0; a < 3; ++a) s.at[a] = wareal(wa::work7, nodecolpos(n, coordcol(a), row));
    }
    for (int a = 0; a < 3; ++a) s.x[a] = given ? built[from + 3 * k + static_cast<std::size_t>(a)] : s.at[a];
    bool finite = true;
    for (int a = 0; a < 3; ++a) finite = finite && std::isfinite(s.x[a]) && std::isfinite(s.at[a]);
    if (finite) out.push_back(s);
  }
  return out;
}

// Cells as wide as the distance asked for, so that every node within it of
// a node lies in one of the 27 cells round the node's own.
using Cell = std::array<hxint, 3>;
struct Cellhash {
  std::size_t operator()(const Cell& c) const {
    std::uint64_t h = 1469598103934665603ULL;
    for (const hxint v : c) h = (h ^ static_cast<std::uint64_t>(v)) * 1099511628211ULL;
    return static_cast<std::size_t>(h);
  }
};
struct Cells {
  double edge;
  std::unordered_multimap<Cell, std::size_t, Cellhash> at;
  Cell of(const double x[3]) const {
    return {static_cast<hxint>(std::floor(x[0] / edge)), static_cast<hxint>(std::floor(x[1] / edge)),
            static_cast<hxint>(std::floor(x[2] / edge))};
  }
  // f(k) for each node k filed in the cells round x, until it returns true.
  template <class F>
  bool near(const double x[3], F f) const {
    const Cell c = of(x);
    for (hxint dz = -1; dz <= 1; ++dz)
      for (hxint dy = -1; dy <= 1; ++dy)
        for (hxint dx = -1; dx <= 1; ++dx) {
          const auto [from, to] = at.equal_range({c[0] + dx, c[1] + dy, c[2] + dz});
          for (auto e = from; e != to; ++e)
            if (f(e->second)) return true;
        }
    return false;
  }
};

double distance(const Seamnode& a, const Seamnode& b) {
  return std::hypot(a.x[0] - b.x[0], a.x[1] - b.x[1], a.x[2] - b.x[2]);
}
// Their distance where the merge found them.
double distanceat(const Seamnode& a, const Seamnode& b) {
  return std::hypot(a.at[0] - b.at[0], a.at[1] - b.at[1], a.at[2] - b.at[2]);
}

// The pairs of merged nodes of gap t that hold nodes lying within the gap
// of each other as the build left them (at one place too: a slave node on
// its master's that a tolerance kept apart, or that a move of the merge
// phase put apart): two of the seam's, or one of the seam's and one of a
// master face within the gap of the seam. The masters' other nodes are
// theirs alone. far: the largest distance between two nodes of a pair left
// apart, where the merge found them.
hxint tornpairs(const Trbbgap& t, const Movedrows& moved, double& far) {
  std::vector<Seamnode> v = placed(t.seam, moved, t.built, 0);
  const std::vector<Seamnode> masters = placed(t.masters, moved, t.built, 3 * t.seam.size());
  double size = 0.0, lo[3], hi[3];
  for (int a = 0; a < 3; ++a) {
    lo[a] = std::numeric_limits<double>::infinity();
    hi[a] = -lo[a];
  }
  for (const Seamnode& s : v)
    for (int a = 0; a < 3; ++a) {
      size = std::max(size, std::fabs(s.x[a]));
      lo[a] = std::min(lo[a], s.x[a]);
      hi[a] = std::max(hi[a], s.x[a]);
    }
  const double round = 1e-9 * t.h + 16.0 * std::numeric_limits<double>::epsilon() * size;
  // The halves' middle nodes lie between the places of the shared nodes
  // they are made from: within the gap of each other as well.
  const double reach = t.gap * (1.0 + 1e-6) + round;
  Cells cells{reach, {}};
  for (std::size_t i = 0; i < v.size(); ++i) cells.at.emplace(cells.of(v[i].x), i);
  const std::size_t seam = v.size();
  for (const Seamnode& m : masters) {
    bool inside = true;
    for (int a = 0; a < 3; ++a) inside = inside && m.x[a] >= lo[a] - reach && m.x[a] <= hi[a] + reach;
    if (inside && cells.near(m.x, [&](std::size_t k) { return k < seam && distance(m, v[k]) <= reach; }))
      v.push_back(m);
  }
  for (std::size_t i = seam; i < v.size(); ++i) cells.at.emplace(cells.of(v[i].x), i);
  std::set<std::pair<hxint, hxint>> apart;
  far = 0.0;
  for (std::size_t i = 0; i < v.size(); ++i)
    cells.near(v[i].x, [&](std::size_t j) {
      if (j > i && v[i].merged != v[j].merged && distance(v[i], v[j]) <= reach) {
        apart.emplace(std::min(v[i].merged, v[j].merged), std::max(v[i].merged, v[j].merged));
        far = std::max(far, distanceat(v[i], v[j]));
      }
      return false;
    });
  return static_cast<hxint>(apart.size());
}

}  // namespace

std::vector<Seamtear> seamtears() {
  std::vector<Seamtear> out;
  const std::vector<Trbbgap>& gaps = trbbgaps();
  if (tolstate.mode == 0 || gaps.empty()) return out;
  const Movedrows moved(tolstate);
  for (const Trbbgap& t : gaps) {
    double far = 0.0;
    const hxint pairs = tornpairs(t, moved, far);
    if (pairs > 0) out.push_back({t.part, t.a, t.b, std::max(t.gap, far), pairs});
  }
  return out;
}

void seamsbuilt() {
  const std::vector<Trbbgap>& gaps = trbbgaps();
  const hxint n = mesh.nnode;
  if (gaps.empty() || n <= 0 || walen(wa::work7) < nodecols * n) return;
  for (std::size_t k = 0; k < gaps.size(); ++k) {
    const Trbbgap& t = gaps[k];
    if (!t.built.empty()) continue;
    std::vector<double> places;
    places.reserve(3 * (t.seam.size() + t.masters.size()));
    for (const std::vector<hxint>* rows : {&t.seam, &t.masters})
      for (const hxint row : *rows)
        for (int a = 0; a < 3; ++a)
          places.push_back(row >= 1 && row <= n ? wareal(wa::work7, nodecolpos(n, coordcol(a), row))
                                                : std::numeric_limits<double>::quiet_NaN());
    trbbgapbuilt(k, std::move(places));
  }
}

}  // namespace hx
