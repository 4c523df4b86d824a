// Node merging and tolerances: see tolerance.h.
//
// The pass grids the nodes in cells whose edge is at least 1.0001 times the
// largest tolerance, so that every node within any tolerance of a node lies
// in one of the 27 cells around it; the distance test itself is exact
// (squared distance strictly below the squared tolerance), so the cell size
// changes only the work, never the result. Nodes with a coordinate not
// below 3.16e18 in magnitude are not gridded: they are searched on their own,
// against the other such nodes (a tolerance that reaches across 3.16e18 is
// not met); a node with a coordinate that is not a number never merges.
#include "merge/mesh/tolerance.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/elemgeom.h"
#include "core/nodescratch.h"
#include "core/parchunks.h"
#include "core/realarr.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/projection/bingrid.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"
#include "analysis/features/features.h"
#include "merge/mesh/gather.h"
#include "merge/loop/locwords.h"
#include "partphase/sets/namedsets.h"
#include "core/nodetable.h"
#include "part/exclparts.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/parttable.h"

namespace hx {

namespace {

// The parts whose records exist: never more than the part table holds.
hxint nparts() {
  return std::min({parmget(parm::nparts), walen(wa::parttab44) / partintwords,
                   walen(wa::parttab25) / partrealwords});
}
double ptol(hxint p) { return partreal(p, Partreal::tol); }

void mark(std::vector<char>& on, hxint node) {
  if (node >= 1 && node <= static_cast<hxint>(on.size())) on[node - 1] = 1;
}

// The nodes on the surface of the mesh: the exterior faces of the bricks,
// the shells and the beams.
void surfnodemarks(std::vector<char>& on) {
  hxint rec[30];
  scrbr8rew();
  for (hxint k = 0; k < scrstate.br8.count; ++k) {
    scrbr8getraw(rec);
    for (int f = 1; f <= 6; ++f)
      if (((rec[Br8w::flags] >> (f - 1)) & 1) != 0)
        for (int c : brickfacecorners[f - 1]) mark(on, rec[Br8w::nodes + c - 1]);
  }
  // 20-node bricks: the corners and mid-sides of each exterior face, and
  // the face's centre node where the bricks have 27 nodes.
  const bool centres = elemorder.kind == 3;
  scrbr20rew();
  for (hxint k = 0; k < scrstate.br20.count; ++k) {
    scrbr20get(rec);
    for (int f = 1; f <= 6; ++f) {
      if (((rec[Br20w::flags] >> (f - 1)) & 1) == 0) continue;
      const int* c = brickfacecorners[f - 1];
      for (int q = 0; q < 4; ++q) {
        mark(on, rec[Br20w::nodes + c[q] - 1]);
        mark(on, rec[Br20w::nodes + hexedgemid(c[q], c[(q + 1) % 4]) - 1]);
      }
      if (centres) mark(on, rec[Br20w::nodes + brickfacecentres[f - 1] - 1]);
    }
  }
  scrfc4rew();
  for (hxint k = 0; k < scrstate.fc4.count; ++k) {
    scrfc4get(rec);
    if (rec[Fc4w::mat] > 0)
      for (int q = 0; q < 4; ++q) mark(on, rec[Fc4w::nodes + q]);
  }
  // 8-node shells: corners, mid-sides and the centre node when there is one.
  scrfc8rew();
  for (hxint k = 0; k < scrstate.fc8.count; ++k) {
    scrfc8get(rec);
    if (rec[Fc8w::kind] != 0 || rec[Fc8w::mat] <= 0) continue;
    for (int q = 0; q < 9; ++q) mark(on, rec[Fc8w::nodes + q]);
  }
  hxint grp[3];
  scrbm2rew();
  for (hxint k = 0; k < scrstate.bm2.count; ++k) {
    scrbm2get(rec, grp);
    // The two ends and the orientation node.
    for (int q = 0; q < 3; ++q) mark(on, rec[Bm2w::nodes + q]);
  }
}

// The tolerance group of every part by the pass's rule: the parts of the
// part-pair entries in entry order, then the parts with a tolerance of their own.
hxint groupparts(std::vector<hxint>& group, hxint parts) {
  group.assign(static_cast<std::size_t>(parts + 1), 0);
  hxint g = 0;
  for (hxint e = 1; e <= repopts.npairtol; ++e) {
    const hxint a = waint(wa::bptolint, 3 * e - 2), b = waint(wa::bptolint, 3 * e - 1);
    if (a < 1 || a > parts || b < 1 || b > parts) continue;
    if (group[a] == 0) group[a] = ++g;
    if (group[b] == 0) group[b] = ++g;
  }
  for (hxint p = 1; p <= parts; ++p)
    if (group[p] == 0 && ptol(p) != 0.0) group[p] = ++g;
  return g;
}

double sq(double t) { return t < 0.0 ? -1.0 : t * t; }

// The nodes handed to the work threads at a time.
constexpr hxint nodespan = 65536;

// Whether node i (from 0) is active, by the bits of the active nodes.
bool activebit(const std::int64_t* bits, hxint i) {
  const auto u = static_cast<std::uint64_t>(i);
  return ((static_cast<std::uint64_t>(bits[u / 64]) >> (u % 64)) & 1u) != 0;
}

// The threads that n nodes are spread over: below half a span's worth, one.
hxint nodethreads(hxint n) { return n >= 32768 ? workthreads() : 1; }

// Runs work(from, to) on the nodes from .. to - 1 (from 0) of n, in chunks
// on the work threads when there are enough nodes.
void nodechunks(hxint n, const std::function<void(hxint, hxint)>& work) {
  spanchunks(n, nodespan, nodethreads(n), work);
}

// The wide gaps between the nodes of a pass along each axis, taken out of
// the coordinates the grid is laid by: a coordinate past a gap moves down by
// the gap's width less what is kept of it (keep), one inside a gap is
// squeezed into what is kept. The map keeps the order of coordinates and
// never moves two of them apart, so a node within a distance of a point
// along an axis stays within it: the cells a search walks still hold every
// node it must test, and the distances it tests are the nodes' own.
struct Axisgaps {
  std::vector<double> from[3], to[3];
  std::vector<double> shift[3];  // taken out up to and including each gap
  double keep[3] = {0.0, 0.0, 0.0};
  double map(int a, double v) const {
    const std::vector<double>& f = from[a];
    if (f.empty()) return v;
    const auto j = static_cast<std::size_t>(std::upper_bound(f.begin(), f.end(), v) - f.begin());
    if (j == 0) return v;
    const std::size_t g = j - 1;
    if (v >= to[a][g]) return v - shift[a][g];
    const double before = g == 0 ? 0.0 : shift[a][g - 1];
    // Never past where the gap's end goes, whatever the rounding.
    return std::min(f[g] - before + (v - f[g]) * (keep[a] / (to[a][g] - f[g])), to[a][g] - shift[a][g]);
  }
  // The gaps of the gridded nodes of pass s (kind 1) wider than 64 times
  // the median step between their distinct coordinates and than four
  // times the search reach, each kept that wide; whether there is one.
  template <class P>
  bool find(const P& s, double reach);
};

// The search coordinates and the grid of one pass: a few words, copied
// into the hot loops so that their stores cannot be taken to change them.
struct Grid {
  hxint n = 0;
  const std::int64_t* xyz = nullptr;  // the coordinate columns of the merged node table
  double zt = 0.0;                    // the zero tolerance
  // Search coordinate a of node i (from 1): the zero tolerance applied.
  // Below a zero tolerance not above 0 no magnitude lies (not even a NaN's):
  // the loops that know it has none take the form without its test.
  template <bool tolerance = true>
  double at(int a, hxint i) const {
    const double v = std::bit_cast<double>(xyz[a * n + i - 1]);
    return tolerance && std::fabs(v) < zt ? 0.0 : v;
  }
  hxint nx = 1, ny = 1, nz = 1;
  double top[3] = {0.0, 0.0, 0.0};  // the last cell position along each axis
  double lo[3] = {0.0, 0.0, 0.0};   // the grid's low corner
  double edge = 1.0;                // its cell edge (above 0)
  void setcells(hxint x, hxint y, hxint z) {
    nx = x;
    ny = y;
    nz = z;
    for (int a = 0; a < 3; ++a) top[a] = static_cast<double>((a == 0 ? x : a == 1 ? y : z) - 1);
  }
  // The steps of the cell numbers along x, y and z.
  hxint stride[3] = {1, 1, 1};
  // The positions of node i (from 0) by its coordinates before the zero
  // tolerance.
  void rawcell(hxint i, hxint at[3]) const {
    at[0] = cellpos(std::bit_cast<double>(xyz[i]), 0);
    at[1] = cellpos(std::bit_cast<double>(xyz[n + i]), 1);
    at[2] = cellpos(std::bit_cast<double>(xyz[2 * n + i]), 2);
  }
  const Axisgaps* gaps = nullptr;  // the gaps taken out of the axes, if any
  // The number of the cell at positions cx, cy, cz.
  hxint cell(hxint cx, hxint cy, hxint cz) const { return cx * stride[0] + cy * stride[1] + cz * stride[2]; }
  // The cell position along axis a of coordinate v: the floor of its
  // distance from the low corner in cells, clamped into the grid. The
  // quotient is clamped first (in [0, top] the truncation is the floor); a
  // quotient that is not a number is position 0.
  hxint cellpos(double v, int a) const {
    if (gaps != nullptr) v = gaps->map(a, v);
    const double q = (v - lo[a]) / edge;
    return static_cast<hxint>(q > 0.0 ? std::min(q, top[a]) : 0.0);
  }
};

// The pass's tables of nodes, cells and numbers hold words of type I: 32
// bits where every node number fits (half the memory, taken fresh, and half
// the cache lines of the searches), 64 beyond.
template <class I>
struct Pass : Grid {
  Spreadarray<signed char> kind;   // by node (from 0): 1 gridded, -2 outside the grid, -1 neither
  Spreadarray<I> start, list;  // the nodes of cell c: list[start[c]] .. list[start[c+1]-1]
  std::unique_ptr<I[]> rep;    // representative of each merged number, number k at k
  Spreadarray<I> partof;       // the part of each node
  std::vector<hxint> apart;        // finite nodes outside the grid (cell -2), in order
};

template <class P>
bool Axisgaps::find(const P& s, double reach) {
  bool any = false;
  std::vector<double> v, step;
  for (int a = 0; a < 3; ++a) {
    v.clear();
    step.clear();
    for (hxint i = 0; i < s.n; ++i)
      if (s.kind[static_cast<std::size_t>(i)] == 1) v.push_back(std::bit_cast<double>(s.xyz[a * s.n + i]));
    std::sort(v.begin(), v.end());
    for (std::size_t k = 1; k < v.size(); ++k)
      if (v[k] > v[k - 1]) step.push_back(v[k] - v[k - 1]);
    if (step.empty()) continue;
    const auto mid = step.begin() + static_cast<std::ptrdiff_t>(step.size() / 2);
    std::nth_element(step.begin(), mid, step.end());
    const double wide = std::max(4.0 * reach, 64.0 * *mid);
    if (!(wide > 0.0) || !std::isfinite(wide)) continue;
    keep[a] = wide;
    double out = 0.0;
    for (std::size_t k = 1; k < v.size(); ++k) {
      const double gap = v[k] - v[k - 1];
      if (!(gap > wide) || !std::isfinite(gap)) continue;
      out += gap - wide;
      from[a].push_back(v[k - 1]);
      to[a].push_back(v[k]);
      shift[a].push_back(out);
      any = true;
    }
  }
  return any;
}

// The node-set-pair tolerances of one pass: for each "bnstol" entry the
// members of its two node sets (bit i - 1 for node i), and which nodes are
// in any of them.
struct Nodesetpairs {
  std::vector<std::vector<std::uint64_t>> first, second;
  std::vector<std::uint64_t> any;
  bool empty() const { return first.empty(); }
  static bool has(const std::vector<std::uint64_t>& m, hxint i) {
    return ((m[static_cast<std::size_t>((i - 1) / 64)] >> ((i - 1) % 64)) & 1u) != 0;
  }
};

// The gridded nodes that no other gridded node comes near (by 1): none lies
// closer than the largest tolerance the pass can apply (squared: limit), so
// such a node joins no number and no node joins its number, and its search
// finds nothing (tmax is the largest tolerance, tm the pass's matrix of
// squared ones). When the pass takes the nodes in increasing order (ordered)
// only the nodes before a node count: its search meets no other. Each node
// is looked at on its own, on the work threads.
template <class I>
Spreadarray<char> lonenodes(const Pass<I>& s, const std::vector<double>& tm, const Nodesetpairs& bns,
                            double tmax, double reach, bool ordered) {
  double limit = std::max(sq(tmax), *std::max_element(tm.begin(), tm.end()));
  for (std::size_t e = 0; e < bns.first.size(); ++e) limit = std::max(limit, sq(repopts.bnstol[e]));
  Spreadarray<char> lone(static_cast<std::size_t>(s.n + 1), char{0}, workthreads());
  // Each chunk in the form with the test of the zero tolerance or without.
  const auto chunk = [&, limit](hxint from0, hxint to, auto tolerance) {
    constexpr bool ztest = decltype(tolerance)::value;
    const Grid g = s;
    const signed char* kind = s.kind.data();
    const I* start = s.start.data();
    const I* list = s.list.data();
    char* out = lone.data();
    const bool inorder = ordered;
    const double d = reach;
    for (hxint i = from0 + 1; i <= to; ++i) {
      if (kind[i - 1] != 1) continue;
      const double x = g.at<ztest>(0, i), y = g.at<ztest>(1, i), z = g.at<ztest>(2, i);
      const hxint fx = g.cellpos(x - d, 0), ux = g.cellpos(x + d, 0);
      const hxint fy = g.cellpos(y - d, 1), uy = g.cellpos(y + d, 1);
      const hxint fz = g.cellpos(z - d, 2), uz = g.cellpos(z + d, 2);
      // Whether a node of cell cc other than i (and before it, in order)
      // lies nearer than the limit.
      const auto nearin = [&](hxint cc) {
        for (hxint e = start[cc], end = start[cc + 1]; e < end; ++e) {
          const hxint m = list[e];
          if (inorder && m >= i) break;  // a cell's nodes are in increasing order
          if (m == i) continue;
          const double dx = x - g.at<ztest>(0, m), dy = y - g.at<ztest>(1, m), dz = z - g.at<ztest>(2, m);
          if (dx * dx + dy * dy + dz * dz < limit) return true;
        }
        return false;
      };
      // The same over the cells fx..ux, fy..uy, fz..uz: most often one.
      const auto near = [&] {
        if (fx == ux && fy == uy && fz == uz) return nearin(g.cell(fx, fy, fz));
        for (hxint cz = fz; cz <= uz; ++cz)
          for (hxint cy = fy; cy <= uy; ++cy)
            for (hxint cx = fx, cc = g.cell(fx, cy, cz); cx <= ux; ++cx, cc += g.stride[0])
              if (nearin(cc)) return true;
        return false;
      };
      out[i] = near() ? 0 : 1;
    }
  };
  if (s.zt > 0.0)
    nodechunks(s.n, [&](hxint from0, hxint to) { chunk(from0, to, std::true_type{}); });
  else
    nodechunks(s.n, [&](hxint from0, hxint to) { chunk(from0, to, std::false_type{}); });
  return lone;
}

// The members of a node set, looked up (and made, empty, when unknown) by name.
// A name no set has is said, at the first merge that looks for it (the set
// made then is found by the next): the tolerance joins nothing of it.
std::vector<std::uint64_t> setmembers(const char* name8, hxint n) {
  std::vector<std::uint64_t> m(static_cast<std::size_t>((n + 63) / 64), 0);
  hxint set = 0, st = 0;
  if (nsetlookup(std::string_view(name8, 8)) == 0)
    putmsgtext(" warning - node set " + std::string(trimmed(name8, 8)) +
               " does not exist: the bnstol tolerance of it joins no node");
  nsetfind(std::string_view(name8, 8), set, st);
  nsetrewind(set);
  hxint node = 0;
  for (nsetnext(set, node, st); st == 0; nsetnext(set, node, st))
    if (node >= 1 && node <= n) m[static_cast<std::size_t>((node - 1) / 64)] |= std::uint64_t{1} << ((node - 1) % 64);
  return m;
}

Nodesetpairs nodesetpairs(hxint n) {
  Nodesetpairs b;
  const Repopts& o = repopts;
  if (o.nbnstol <= 0 || n <= 0) return b;
  b.any.assign(static_cast<std::size_t>((n + 63) / 64), 0);
  for (hxint e = 0; e < o.nbnstol; ++e) {
    b.first.push_back(setmembers(o.bnsname1[e], n));
    b.second.push_back(setmembers(o.bnsname2[e], n));
    for (std::size_t w = 0; w < b.any.size(); ++w) b.any[w] |= b.first.back()[w] | b.second.back()[w];
  }
  return b;
}

// The tolerance that applies between node a of part p and node c of part q
// when both are in node sets of "bnstol" entries: the one with the highest
// sequence number among the part's own tolerance (p = q), the part-pair
// tolerances of p and q and the node-set pairs that hold a and c. False
// when none applies.
bool settolerance(const Nodesetpairs& b, hxint a, hxint p, hxint c, hxint q, hxint parts,
                  double& tol) {
  hxint seq = -1;
  if (p == q) {
    if (partint(p, Partint::tolgroup) == 1) {
      seq = partint(p, Partint::tolstamp);
      tol = partreal(p, Partreal::tol);
    }
  } else {
    for (hxint e = 1; e <= repopts.npairtol; ++e) {
      const hxint ea = waint(wa::bptolint, 3 * e - 2), eb = waint(wa::bptolint, 3 * e - 1);
      if (ea < 1 || ea > parts || eb < 1 || eb > parts) continue;
      if (!((ea == p && eb == q) || (ea == q && eb == p))) continue;
      const hxint es = waint(wa::bptolint, 3 * e);
      if (es > seq) {
        seq = es;
        tol = wareal(wa::bptolreal, e);
      }
    }
  }
  for (std::size_t e = 0; e < b.first.size(); ++e) {
    const hxint es = repopts.bnsseq[e];
    if (es <= seq) continue;
    const bool pair = (Nodesetpairs::has(b.first[e], a) && Nodesetpairs::has(b.second[e], c)) ||
                      (Nodesetpairs::has(b.first[e], c) && Nodesetpairs::has(b.second[e], a));
    if (!pair) continue;
    seq = es;
    tol = repopts.bnstol[e];
  }
  return seq >= 0;
}

// The closing count and the summary header flag of one pass.
void summaryline(bool& header, hxint count, hxint a, hxint b) {
  if (!header) {
    putmsgtext("                    MERGED NODES SUMMARY");
    header = true;
  }
  putmsgtext(fmti(count, 10) + " nodes merged between parts " + fmti(a, 8) + " and " + fmti(b, 8));
}

}  // namespace

hxint tolgroups() {
  const hxint parts = nparts();
  for (hxint p = 1; p <= parts; ++p) setpartint(p, Partint::tolgroup, 0);
  for (hxint p = 1; p <= parts; ++p)
    if (partint(p, Partint::tolstamp) > 0) setpartint(p, Partint::tolgroup, 1);
  for (hxint e = 1; e <= repopts.npairtol; ++e)
    for (hxint w : {3 * e - 2, 3 * e - 1}) {
      const hxint q = waint(wa::bptolint, w);
      if (q >= 1 && q <= parts) setpartint(q, Partint::tolgroup, 1);
    }
  hxint c = 0;
  for (hxint p = 1; p <= parts; ++p) c += partint(p, Partint::tolgroup) == 1 ? 1 : 0;
  return c;
}

void unmovenodes() {
  Tolstate& t = merge::tolstate;
  const hxint n = mesh.nnode;
  for (std::size_t k = t.moved.size(); k-- > 0;) {
    const hxint i = t.moved[k];
    if (i < 1 || i > n) continue;
    wasetreal(wa::work7, nodecolpos(n, Nodecol::x, i), t.oldx[k]);
    wasetreal(wa::work7, nodecolpos(n, Nodecol::y, i), t.oldy[k]);
    wasetreal(wa::work7, nodecolpos(n, Nodecol::z, i), t.oldz[k]);
  }
  t.moved.clear();
  t.oldx.clear();
  t.oldy.clear();
  t.oldz.clear();
}

namespace {

// Whether active node nd searches for a number to join: a gridded node or
// one outside the grid, not lone, of a part that is not excluded.
bool searches(const signed char* kind, const char* lone, bool excluded, hxint nd) {
  return !(kind[nd - 1] == -1 || excluded || lone[nd] != 0);
}

// Nodes from .. to (from 1) numbered in turn while none of them searches,
// where no member lists are kept: an active node takes the next number and
// stands for it (its word of merged (node i at i - 1) and rep), an inactive
// one none. Returns the first active node that searches (to + 1 when none).
template <class I>
hxint plainnumbers(hxint from, hxint to, const std::int64_t* act, const signed char* kind,
                   const char* lone, bool excluded, std::int64_t* merged, I* rep, hxint& next,
                   hxint& inactive) {
  hxint k = next, off = 0, nd = from;
  for (; nd <= to; ++nd) {
    if (!activebit(act, nd - 1)) {
      ++off;
      continue;
    }
    if (searches(kind, lone, excluded, nd)) break;
    merged[nd - 1] = k;
    rep[k] = static_cast<I>(nd);
    ++k;
  }
  next = k;
  inactive += off;
  return nd;
}

template <class I>
void mergewith(const char* word, double tol, bool surface) {
  const hxint n = mesh.nnode;
  const hxint parts = nparts();
  Pass<I> s;
  s.n = n;

  std::vector<hxint> group;
  const hxint g = groupparts(group, parts);

  // The largest tolerance; below zero every tolerance says "never".
  double tmax = tol;
  for (hxint e = 1; e <= repopts.npairtol; ++e) tmax = std::max(tmax, wareal(wa::bptolreal, e));
  for (hxint p = 1; p <= parts; ++p) tmax = std::max(tmax, ptol(p));
  for (hxint e = 0; e < std::min(repopts.nbnstol, bnstolmax); ++e) tmax = std::max(tmax, repopts.bnstol[e]);
  if (tmax < 0.0) {
    mrgnumber();
    return;
  }

  // The tolerance matrix: squared tolerance between two groups, -1 never.
  const hxint gs = g + 1;
  std::vector<double> tm(static_cast<std::size_t>(gs * gs), sq(tol));
  auto at = [&](hxint r, hxint c) -> double& { return tm[static_cast<std::size_t>(r * gs + c)]; };
  for (hxint p = 1; p <= parts; ++p) {
    const double t = ptol(p);
    if (t != 0.0 && group[p] > 0) at(group[p], group[p]) = sq(t);
  }
  for (hxint e = 1; e <= repopts.npairtol; ++e) {
    const hxint a = waint(wa::bptolint, 3 * e - 2), b = waint(wa::bptolint, 3 * e - 1);
    if (a < 1 || a > parts || b < 1 || b > parts) continue;
    const hxint ga = group[a], gb = group[b];
    const double t = wareal(wa::bptolreal, e);
    if (ga == gb) {
      // A pair of one part is that part's own tolerance.
      at(ga, ga) = sq(t);
      continue;
    }
    at(gb, ga) = sq(t);
    at(ga, gb) = -1.0;
  }

  std::vector<char> onsurf;
  if (surface) {
    onsurf.assign(static_cast<std::size_t>(n), 0);
    surfnodemarks(onsurf);
  }

  // The search coordinates are the merged node table's with the zero
  // tolerance applied, read where they are needed (the columns are found
  // again before the joining, which grows no array).
  s.xyz = wordptr(wabase(wa::work7));
  s.zt = coordtol.zerotol;
  // The grid box and who is gridded.
  s.kind = Spreadarray<signed char>(static_cast<std::size_t>(n), static_cast<signed char>(-1), workthreads());
  double lo[3] = {bigreal, bigreal, bigreal}, hi[3] = {-bigreal, -bigreal, -bigreal};
  hxint gridded = 0;
  {
    // Each chunk of nodes on the work threads, its box, count and nodes
    // outside the grid gathered in chunk order (the same as node by node).
    struct Boxslot {
      double lo[3], hi[3];
      hxint gridded;
      std::vector<hxint> apart;
    };
    const std::int64_t* t = s.xyz;
    const std::int64_t* bits = wordptr(wabase(wa::activenodes));
    auto make = [&](hxint q, Boxslot& b) {
      double lox = bigreal, loy = bigreal, loz = bigreal, hix = -bigreal, hiy = -bigreal, hiz = -bigreal;
      hxint count = 0;
      b.apart.clear();
      signed char* kind = s.kind.data();
      const char* on = surface ? onsurf.data() : nullptr;
      const std::int64_t *tx = t, *ty = t + n, *tz = t + 2 * n, *act = bits;
      for (hxint i = q * nodespan, to = std::min(n, (q + 1) * nodespan); i < to; ++i) {
        if (!activebit(act, i) || (on != nullptr && on[i] == 0)) continue;
        const double x = std::bit_cast<double>(tx[i]), y = std::bit_cast<double>(ty[i]),
                     z = std::bit_cast<double>(tz[i]);
        // Below bigreal in magnitude is finite (false for NaN too).
        if (std::fabs(x) < bigreal && std::fabs(y) < bigreal && std::fabs(z) < bigreal) {
          kind[i] = 1;
          ++count;
          lox = std::min(lox, x);
          loy = std::min(loy, y);
          loz = std::min(loz, z);
          hix = std::max(hix, x);
          hiy = std::max(hiy, y);
          hiz = std::max(hiz, z);
          continue;
        }
        // Searched on its own, against the other nodes outside the grid; a
        // node with a coordinate that is not a number never merges.
        if (std::isfinite(x) && std::isfinite(y) && std::isfinite(z)) {
          kind[i] = -2;
          b.apart.push_back(i + 1);
        }
      }
      b.lo[0] = lox;
      b.lo[1] = loy;
      b.lo[2] = loz;
      b.hi[0] = hix;
      b.hi[1] = hiy;
      b.hi[2] = hiz;
      b.gridded = count;
    };
    auto take = [&](hxint, Boxslot& b) {
      for (int a = 0; a < 3; ++a) {
        lo[a] = std::min(lo[a], b.lo[a]);
        hi[a] = std::max(hi[a], b.hi[a]);
      }
      gridded += b.gridded;
      s.apart.insert(s.apart.end(), b.apart.begin(), b.apart.end());
    };
    orderedchunks<Boxslot>((n + nodespan - 1) / nodespan, nodethreads(n), make, take);
  }
  // The grid's box along each axis with the wide gaps between its nodes
  // taken out (see Axisgaps): none unless the first grid gathers most nodes
  // in a few cells.
  // (The grid asks the map only once there are gaps: a call for every
  // coordinate of every node and search is no small part of the merge.)
  Axisgaps gaps;
  s.gaps = nullptr;
  const double rawlo[3] = {lo[0], lo[1], lo[2]}, rawhi[3] = {hi[0], hi[1], hi[2]};
  hxint ncell = 0;
  Spreadarray<I> cellno(static_cast<std::size_t>(n + 1));
  auto layout = [&] {
    double lo[3], ext[3] = {0.0, 0.0, 0.0};
    double big = 0.0;
    for (int a = 0; a < 3; ++a) lo[a] = gaps.map(a, rawlo[a]);
    for (int a = 0; a < 3 && gridded > 0; ++a) {
      const double e = gaps.map(a, rawhi[a]) - lo[a];
      lo[a] -= 0.001 * e;
      ext[a] = e * 1.002;
      big = std::max(big, ext[a]);
    }
    // The cell edge: at least 1.0001 times the largest tolerance, and fewer
    // cells than gridded nodes (one cell at least).
    double c = std::max(binsize(std::max<hxint>(gridded, 1), ext[0], ext[1], ext[2]), 1.0001 * tmax);
    auto counts = [&](double edge, double k[3]) {
      for (int a = 0; a < 3; ++a) k[a] = edge > 0.0 ? std::floor(ext[a] / edge) + 1.0 : 1.0;
      return k[0] * k[1] * k[2];
    };
    double k[3];
    if (!(c > 0.0)) c = big > 0.0 ? big : 1.0;
    // Each step lowers the count along the longest axis by one at least, and
    // far too many cells shrink geometrically, so the loop ends quickly.
    const double target = static_cast<double>(std::max<hxint>(gridded, 2));
    for (double cnt = counts(c, k); cnt >= target && c < big; cnt = counts(c, k)) {
      const double next = std::max(c * big / (big - c), c * std::cbrt(cnt / target));
      c = next > c && std::isfinite(next) ? std::min(next, big) : big;
    }
    counts(c, k);
    s.setcells(static_cast<hxint>(k[0]), static_cast<hxint>(k[1]), static_cast<hxint>(k[2]));
    ncell = s.nx * s.ny * s.nz;

    // Counting sort of the gridded nodes by cell, each cell in node order.
    for (int a = 0; a < 3; ++a) s.lo[a] = lo[a];
    s.edge = c;
    // The cells are numbered along the axis that the node order steps along
    // most often first (by the first nodes), so that the counting, the placing
    // and the searches walk the cell table along its rows instead of across
    // it. The searches visit the cells in the same order whatever the
    // numbering, so it changes no result.
    {
      hxint steps[3] = {0, 0, 0}, prev[3] = {0, 0, 0}, at[3];
      for (hxint i = 0, seen = 0; i < n && seen < 4096; ++i) {
        if (s.kind[i] != 1) continue;
        s.rawcell(i, at);
        for (int a = 0; a < 3 && seen > 0; ++a) steps[a] += at[a] != prev[a] ? 1 : 0;
        for (int a = 0; a < 3; ++a) prev[a] = at[a];
        ++seen;
      }
      int axes[3] = {0, 1, 2};
      std::stable_sort(axes, axes + 3, [&](int a, int b) { return steps[a] > steps[b]; });
      const hxint cells[3] = {s.nx, s.ny, s.nz};
      s.stride[axes[0]] = 1;
      s.stride[axes[1]] = cells[axes[0]];
      s.stride[axes[2]] = cells[axes[0]] * cells[axes[1]];
    }
    // The cells are found once, on the work threads (-1: not gridded); the
    // counting and the placing read them, and their words then hold the part
    // of each node (one word more: the nodes are counted from 1 there).
    nodechunks(n, [&](hxint from0, hxint to) {
      const Grid g = s;
      const signed char* kind = s.kind.data();
      I* out = cellno.data();
      for (hxint i = from0; i < to; ++i) {
        hxint at[3] = {0, 0, 0};
        if (kind[i] == 1) g.rawcell(i, at);
        out[i] = static_cast<I>(kind[i] == 1 ? g.cell(at[0], at[1], at[2]) : -1);
      }
    });
    s.start = Spreadarray<I>(static_cast<std::size_t>(ncell + 1), I{0}, workthreads());
    for (hxint i = 0; i < n; ++i)
      if (cellno[i] >= 0) ++s.start[cellno[i] + 1];
    for (hxint q = 0; q < ncell; ++q) s.start[q + 1] += s.start[q];
  };
  layout();
  // A few nodes far from the rest (a part laid a long way off) make the
  // box far larger than where most nodes lie, and its cells, sized by the
  // box, then hold those nodes in a few cells, every search walking them
  // all. The wide gaps are taken out of the axes and the grid is laid again.
  {
    hxint most = 0;
    for (hxint q = 0; q < ncell; ++q) most = std::max<hxint>(most, s.start[q + 1] - s.start[q]);
    const hxint mean = std::max<hxint>(gridded / std::max<hxint>(ncell, 1), 1);
    if (most > std::max<hxint>(4096, 64 * mean) &&
        gaps.find(s, std::max(tmax, 0.0) + coordtol.zerotol)) {
      s.gaps = &gaps;
      layout();
    }
  }
  // Every word of the list is written by the placing below, in the order of
  // the nodes, a word here and there: its fresh pages are faulted in on the
  // work threads first rather than one by one on this thread.
  s.list = Spreadarray<I>(static_cast<std::size_t>(gridded));
  prefault(s.list.data(), static_cast<std::size_t>(gridded) * sizeof(I), workthreads());
  // Each node at its cell's next place; the starts, each moved to its
  // cell's end on the way, are moved back.
  for (hxint i = 0; i < n; ++i)
    if (cellno[i] >= 0) s.list[s.start[cellno[i]]++] = static_cast<I>(i + 1);
  for (hxint q = ncell; q >= 1; --q) s.start[q] = s.start[q - 1];
  s.start[0] = 0;

  // The part of every active node, and the nodes whose merging a feature
  // restricts (sliding interfaces, joints, the restricted-merge classes).
  std::vector<char> featmarks;
  spreadassign(featmarks, static_cast<std::size_t>(n), char{0});
  slidenodemarks(featmarks);
  // The ties of the joints and constraints, made once for the pass.
  const Tiedgroups ties = tiedgroups();
  ties.mark(featmarks);
  const bool classes = classcount() > 0;
  if (classes) classnodemarks(featmarks);
  Spreadarray<char> restricted(static_cast<std::size_t>(n + 1), char{0}, workthreads());
  s.partof = std::move(cellno);
  s.partof.fill(0, workthreads());
  std::atomic<hxint> active{0};
  {
    const Wapin pin;
    const std::int64_t* bits = wordptr(wabase(wa::activenodes));
    // Part after part (a later part's range takes a node from an earlier),
    // each range on the work threads.
    for (hxint p = 1; p <= parts; ++p) {
      const hxint first = std::max<hxint>(partint(p, Partint::firstnode), 1);
      const hxint last = std::min(partint(p, Partint::lastnode), n);
      if (first > last) continue;
      nodechunks(last - first + 1, [&](hxint from0, hxint to) {
        const hxint a = first + from0, b = first + to;  // nodes a .. b - 1
        std::fill(s.partof.data() + a, s.partof.data() + b, static_cast<I>(p));
        std::copy(featmarks.data() + a - 1, featmarks.data() + b - 1, restricted.data() + a);
        active.fetch_add(activecount(bits, a - 1, b - 1), std::memory_order_relaxed);
      });
    }
    pin.check();
  }
  parmset(parm::splitcount, active.load());
  const Nodesetpairs bns = nodesetpairs(n);
  const Wapin xyzpin;
  s.xyz = wordptr(wabase(wa::work7));
  const std::int64_t* act = wordptr(wabase(wa::activenodes));  // kept by xyzpin as well

  // Numbering and joining; each merged number keeps the list of its
  // members (first the representative's group start, links in join order).
  // The member lists serve only the feature checks, which look at nothing
  // unless a node is restricted: without one they are not kept.
  const double reach = std::max(tmax, 0.0) + coordtol.zerotol;
  const bool lists =
      std::any_of(restricted.data(), restricted.data() + restricted.size(), [](char c) { return c != 0; });
  // The merged numbers go straight into column 4 of the table (node i at
  // mergedcol[i]); nothing reads that column while the pass runs.
  struct Column {
    std::int64_t* c;
    std::int64_t& operator[](hxint i) const { return c[i - 1]; }
  };
  const Column mergedcol{wordptr(wabase(wa::work7)) + 3 * n};
  nodechunks(n, [&](hxint from0, hxint to) { std::fill(mergedcol.c + from0, mergedcol.c + to, 0); });
  std::vector<hxint> link(lists ? static_cast<std::size_t>(n + 1) : 0, 0);
  std::vector<hxint> head(1, 0), tail(1, 0);
  // A number at most for each node of each part's range and for the first
  // node: one a node, unless the ranges overlap (ranges taken from a deck's
  // comments may), when a node is numbered once for each range that holds
  // it. Each word is written before it is read: the pages are only brought
  // in (small pages: on one thread the numbering faults them in as it goes,
  // and a large page there may wait for the system to make one).
  const hxint numbers = std::max(2 + rangenodes(n, parts, [](hxint p) {
    return std::pair<hxint, hxint>{partint(p, Partint::firstnode), partint(p, Partint::lastnode)};
  }), n + 1);
  s.rep = std::make_unique_for_overwrite<I[]>(static_cast<std::size_t>(numbers));
  // Only one a node is brought in: the numbers past it, where ranges overlap,
  // fault their pages in as they are given.
  prefault(s.rep.get(), static_cast<std::size_t>(n + 1) * sizeof(I), workthreads());
  s.rep[0] = 0;
  if (lists) {
    head.reserve(static_cast<std::size_t>(n + 1));
    tail.reserve(static_cast<std::size_t>(n + 1));
  }
  hxint f = 0;
  for (hxint i = 1; i <= n && f == 0; ++i)
    if (activebit(act, i - 1)) f = i;
  hxint next = 1;
  if (f > 0) {
    s.rep[static_cast<std::size_t>(next)] = static_cast<I>(f);
    mergedcol[f] = next++;
    if (lists) {
      head.push_back(f);
      tail.push_back(f);
    }
  }
  // Whether the numbering below takes the nodes in increasing order.
  bool ordered = true;
  for (hxint p = 1, before = f; p <= parts; ++p) {
    const hxint first = std::max(partint(p, Partint::firstnode), f + 1);
    const hxint last = std::min(partint(p, Partint::lastnode), n);
    if (first > last) continue;
    ordered = ordered && first > before;
    before = last;
  }
  const Spreadarray<char> lone = lonenodes(s, tm, bns, tmax, reach, ordered);
  bool header = false;
  const bool summary = wordis(word, "tp") || wordis(word, "stp");
  hxint inactive = 0;
  std::vector<hxint> joined(static_cast<std::size_t>(parts + 1), 0);
  // The tolerance test of node nd (part p) and representative q0 (part q).
  auto passes = [&](hxint nd, hxint p, hxint q0, hxint q, double d2) {
    if (!bns.empty() && Nodesetpairs::has(bns.any, nd) && Nodesetpairs::has(bns.any, q0)) {
      double tol = 0.0;
      if (settolerance(bns, nd, p, q0, q, parts, tol)) return tol >= 0.0 && d2 < tol * tol;
    }
    const hxint gp = group[p], gq = group[q];
    return d2 < at(gq, gp) || d2 < at(gp, gq);
  };
  // The feature checks over the members of merged number k: false when one
  // of them must stay apart from nd.
  auto featuresallow = [&](hxint nd, hxint k) {
    for (hxint j = head[static_cast<std::size_t>(k)]; j > 0; j = link[j]) {
      if (mergedcol[j] != k) continue;
      hxint report = 0;
      if (restricted[j] != 0 && restricted[nd] != 0) slidepaircheck(j, nd, report);
      if (ties.ties(j, nd)) report = 1;
      if (report != 0) return false;
      if (classes && !classpaircheck(j, nd)) return false;
    }
    return true;
  };
  // Where the nodes are numbered once each, in order, the merged number of
  // a listed node is final once it is given, and the members of one number
  // that follow each other in a cell are passed over in one step: runs[e]
  // is a place after e up to which the numbered members of the cell's list
  // all have the number of the member at e. Without it a cluster of many
  // coincident nodes is walked member by member for each of its nodes.
  Spreadarray<I> runs;
  if (ordered && gridded > 0) runs = Spreadarray<I>(static_cast<std::size_t>(gridded), I{0}, workthreads());
  auto runend = [&](hxint e, hxint end, hxint nd, hxint km) {
    auto after = [&](hxint q) { return std::max<hxint>(q + 1, runs[q]); };
    hxint g = after(e);
    while (g < end) {
      const hxint m = s.list[g];
      if (m >= nd || mergedcol[m] != km) break;
      g = after(g);
    }
    runs[e] = static_cast<I>(g);
    return g;
  };
  for (hxint p = 1; p <= parts; ++p) {
    std::fill(joined.begin(), joined.end(), 0);
    const hxint gp = group[p];
    // The nodes of an excluded part are numbered but never search.
    const bool excluded = partexcluded(p);
    const hxint first = std::max(partint(p, Partint::firstnode), f + 1);
    const hxint last = std::min(partint(p, Partint::lastnode), n);
    // Whether node nd, if active, searches for a number to join.
    auto seeks = [&](hxint nd) { return searches(s.kind.data(), lone.data(), excluded, nd); };
    // Node nd numbered, and joined to an earlier number within its
    // tolerance where it searches.
    auto number = [&](hxint nd) __attribute__((always_inline)) {
      if (!activebit(act, nd - 1)) {
        ++inactive;
        return;
      }
      const hxint own = next++;
      mergedcol[nd] = own;
      s.rep[static_cast<std::size_t>(own)] = static_cast<I>(nd);
      if (lists) {
        head.push_back(nd);
        tail.push_back(nd);
      }
      if (!seeks(nd)) return;
      const hxint ci = s.kind[nd - 1];
      const double px = s.at(0, nd), py = s.at(1, nd), pz = s.at(2, nd);
      double best = 0.0;
      hxint bestk = 0;
      // The earlier node m as a candidate: its merged number's representative
      // within the tolerance, nearer than the best so far.
      auto consider = [&](hxint m) {
        const hxint km = mergedcol[m];
        if (km <= 0 || km == bestk) return;
        const hxint q0 = s.rep[static_cast<std::size_t>(km)];
        const double dx = px - s.at(0, q0), dy = py - s.at(1, q0), dz = pz - s.at(2, q0);
        const double d2 = dx * dx + dy * dy + dz * dz;
        if (!passes(nd, p, q0, s.partof[q0], d2)) return;
        if ((restricted[q0] != 0 || restricted[nd] != 0) && !featuresallow(nd, km)) return;
        if (bestk == 0 || d2 < best) {
          best = d2;
          bestk = km;
        }
      };
      if (ci == -2) {
        for (const hxint m : s.apart) {
          if (m >= nd) break;
          consider(m);
        }
      } else {
        // The cells that the box of the largest tolerance around the node
        // meets, widened by the zero tolerance (the cells were chosen by the
        // coordinates before it): every representative within a tolerance
        // lies in one of them.
        const double r[3] = {px, py, pz};
        hxint from[3], to[3];
        for (int a = 0; a < 3; ++a) {
          from[a] = s.cellpos(r[a] - reach, a);
          to[a] = s.cellpos(r[a] + reach, a);
        }
        for (hxint cz = from[2]; cz <= to[2]; ++cz)
          for (hxint cy = from[1]; cy <= to[1]; ++cy)
            for (hxint cx = from[0]; cx <= to[0]; ++cx) {
              const hxint cc = s.cell(cx, cy, cz);
              // A run of members of one merged number (a cluster packed
              // closer than the tolerance) is considered once: the test of
              // a number gives what it gave at its first member.
              hxint last = 0;
              const hxint end = s.start[cc + 1];
              for (hxint e = s.start[cc]; e < end;) {
                const hxint m = s.list[e];
                if (m >= nd) break;
                const hxint km = mergedcol[m];
                if (km != last) {
                  last = km;
                  consider(m);
                }
                e = runs.size() == 0 ? e + 1 : runend(e, end, nd, km);
              }
            }
      }
      if (bestk == 0) return;
      // Join: the provisional number is given back, nd joins the member list.
      --next;
      mergedcol[nd] = bestk;
      if (lists) {
        head.pop_back();
        tail.pop_back();
        link[tail[static_cast<std::size_t>(bestk)]] = nd;
        tail[static_cast<std::size_t>(bestk)] = nd;
      }
      const hxint q0 = s.rep[static_cast<std::size_t>(bestk)];
      const hxint q = s.partof[q0];
      ++joined[q];
      if (!(best < at(gp, group[q]))) s.rep[static_cast<std::size_t>(bestk)] = static_cast<I>(nd);
      else if (restricted[nd] != 0) restricted[q0] = 1;
    };
    // The range in spans; a run of spans in which no node searches (a part
    // far from every other, as a block alone) is numbered on the work
    // threads, each span on from the active nodes before it: the same
    // numbers as node by node. On one thread the range is walked once.
    const hxint len = std::max<hxint>(last - first + 1, 0), spans = (len + nodespan - 1) / nodespan;
    const bool spread = !lists && spans >= 1 && nodethreads(len) > 1;
    if (!spread) {
      for (hxint nd = first; nd <= last; ++nd) {
        if (!lists)
          nd = plainnumbers(nd, last, act, s.kind.data(), lone.data(), excluded, mergedcol.c, s.rep.get(),
                            next, inactive);
        if (nd <= last) number(nd);
      }
    } else {
      std::vector<hxint> actives(static_cast<std::size_t>(spans), 0), seekers(actives.size(), 0);
      nodechunks(len, [&](hxint from0, hxint to) {
        hxint a = 0, k = 0;
        for (hxint nd = first + from0; nd < first + to; ++nd) {
          const bool on = activebit(act, nd - 1);
          a += on ? 1 : 0;
          k += on && seeks(nd) ? 1 : 0;
        }
        actives[static_cast<std::size_t>(from0 / nodespan)] = a;
        seekers[static_cast<std::size_t>(from0 / nodespan)] = k;
      });
      for (hxint q = 0; q < spans;) {
        if (seekers[static_cast<std::size_t>(q)] > 0) {
          const hxint to = std::min(last, first + (q + 1) * nodespan - 1);
          for (hxint nd = first + q * nodespan; nd <= to; ++nd) number(nd);
          ++q;
          continue;
        }
        hxint q1 = q;
        std::vector<hxint> at0(1, next);
        while (q1 < spans && seekers[static_cast<std::size_t>(q1)] == 0) {
          at0.push_back(at0.back() + actives[static_cast<std::size_t>(q1)]);
          ++q1;
        }
        const hxint from = first + q * nodespan, to = std::min(last + 1, first + q1 * nodespan);
        nodechunks(to - from, [&](hxint a, hxint b) {
          hxint k = at0[static_cast<std::size_t>(a / nodespan)];
          for (hxint nd = from + a; nd < from + b; ++nd) {
            if (!activebit(act, nd - 1)) continue;
            mergedcol[nd] = k;
            s.rep[static_cast<std::size_t>(k)] = static_cast<I>(nd);
            ++k;
          }
        });
        const hxint given = at0.back() - next;
        inactive += to - from - given;
        next += given;
        q = q1;
      }
    }
    for (hxint r = 1; r <= parts; ++r) setpartint(r, Partint::mergecount, joined[r]);
    if (summary)
      for (hxint r = 1; r <= parts; ++r) {
        if (joined[r] <= 0) continue;
        if (at(gp, group[r]) < 0.0) summaryline(header, joined[r], p, r);
        else summaryline(header, joined[r], r, p);
      }
  }

  xyzpin.check();
  // The nodes below their representative move onto it.
  Tolstate& t = merge::tolstate;
  t.moved.clear();
  t.oldx.clear();
  t.oldy.clear();
  t.oldz.clear();
  {
    // Spans of nodes on the work threads, their moved nodes joined in node
    // order. Where the parts' ranges are disjoint and in order, each node has
    // one number and a representative never moves, so no span reads
    // coordinates that another writes; otherwise the spans go one by one.
    const Wapin pin;
    std::int64_t* tab = wordptr(wabase(wa::work7));
    struct Movedslot {
      std::vector<hxint> moved;
      std::vector<double> x, y, z;
    };
    orderedchunks<Movedslot>(
        (n + nodespan - 1) / nodespan, ordered ? nodethreads(n) : 1,
        [&](hxint q, Movedslot& m) {
          m.moved.clear();
          m.x.clear();
          m.y.clear();
          m.z.clear();
          const std::int64_t* merged = tab + 3 * n;
          const I* rep = s.rep.get();
          for (hxint i = q * nodespan + 1, to = std::min(n, (q + 1) * nodespan); i <= to; ++i) {
            const hxint km = merged[i - 1];
            if (km <= 0) continue;
            const hxint r = rep[km];
            if (r <= i) continue;
            m.moved.push_back(i);
            m.x.push_back(std::bit_cast<double>(tab[i - 1]));
            m.y.push_back(std::bit_cast<double>(tab[n + i - 1]));
            m.z.push_back(std::bit_cast<double>(tab[2 * n + i - 1]));
            tab[i - 1] = tab[r - 1];
            tab[n + i - 1] = tab[n + r - 1];
            tab[2 * n + i - 1] = tab[2 * n + r - 1];
          }
        },
        [&](hxint, Movedslot& m) {
          t.moved.insert(t.moved.end(), m.moved.begin(), m.moved.end());
          t.oldx.insert(t.oldx.end(), m.x.begin(), m.x.end());
          t.oldy.insert(t.oldy.end(), m.y.begin(), m.y.end());
          t.oldz.insert(t.oldz.end(), m.z.begin(), m.z.end());
        });
    pin.check();
  }
  mrgfirstfill();
  const hxint kmax = next - 1;
  parmset(parm::lastnode, kmax);
  if (const hxint deleted = n - kmax - inactive; !t.again || deleted != t.said) {
    putmsgtext(fmti(deleted, 10) + " nodes were deleted by tolerancing");
    t.said = deleted;
  }
}

// The pass's tables of 64-bit words whatever the mesh (tolwidetables).
bool widetables = false;

}  // namespace

void tolwidetables(bool wide) { widetables = wide; }

void mergenodes(const char* word, double tol, bool surface) {
  // Every word of the tables is a node number, a cell number (fewer cells
  // than nodes, or 8), a place in the cells' list or a part number.
  constexpr hxint small = std::numeric_limits<std::int32_t>::max() - 16;
  if (!widetables && mesh.nnode < small && nparts() < small) mergewith<std::int32_t>(word, tol, surface);
  else mergewith<hxint>(word, tol, surface);
}

void tolapply(const char* word, double tol, bool surface, bool again) {
  Tolstate& t = merge::tolstate;
  if (!t.moved.empty()) unmovenodes();
  t.again = again;
  mergenodes(word, tol, surface);
  t.again = false;
  tolsetting(word, tol);
}

void tolsetting(const char* word, double tol) {
  Tolstate& t = merge::tolstate;
  t.val = tol;
  if (wordin(word, {"stoleran", "stol", "st", "stp"})) t.mode = wordis(word, "stp") ? 4 : 3;
  else t.mode = wordis(word, "tp") ? 2 : 1;
}

namespace {

// A tolerance word of either family.
void tolword(const char* word, bool surface) {
  Tolstate& t = merge::tolstate;
  slideindex();
  // The tolerance is read first: a failed read leaves the previous merge as
  // it was, and an empty mesh does not leave the operand to the prompt.
  double tol = t.val;
  if (t.autorun != 0) {
    t.autorun = 0;
  } else if (!readrealval(" tolerance:", tol)) {
    return;
  }
  if (mesh.nnode <= 0) {
    putmsgtext(" warning - no merging because there are no nodes");
    return;
  }
  (void)tolgroups();
  tolapply(word, tol, surface);
}

void journal(const std::string& line) { (void)unitwriteline(journalunit, line); }

void mnlword() {
  const hxint n = mesh.nnode;
  journal("c MERGED NODES TABLE");
  hxint c = 0;
  for (hxint i = 1; i <= n; ++i) {
    const hxint k = waint(wa::work7, nodecolpos(n, Nodecol::merged, i));
    if (k > 0) journal("c" + fmti(++c, 10) + fmti(k, 10));
  }
}

void mrgndsword() {
  const hxint n = mesh.nnode;
  journal("");
  journal(" MERGED NODES TABLE");
  bool any = false;
  hxint h = 0;
  for (hxint i = 1; i <= n; ++i) {
    const hxint k = waint(wa::work7, nodecolpos(n, Nodecol::merged, i));
    if (k <= 0) continue;
    if (k <= h) {
      journal(" " + fmti(i, 10) + " merged to " + fmti(waint(wa::mergedfirst, k), 10));
      any = true;
    } else {
      h = k;
    }
  }
  if (!any) journal(" There are no merged nodes");
}

// The nodes of part p that "pn" or "spw ... locc" placed go with the part:
// the node file holds where the part made them, so the transformation of the
// part put them back there; their records in the moved-node store take the
// transformation (old and new places), and their rows and the part's box the
// new place.
void movedwithpart(hxint p, const double m[9], const double tr[3]) {
  const hxint n = mesh.nnode;
  const hxint first = partint(p, Partint::firstnode), last = partint(p, Partint::lastnode);
  const auto moved = [](hxint r, Moved w, int a) {
    return movedpos(r, static_cast<Moved>(static_cast<hxint>(w) + a));
  };
  for (hxint r = 1; r <= walen(wa::mergemoved) / movedwords; ++r) {
    const hxint row = waint(wa::mergemoved, movedpos(r, Moved::row));
    if (row < first || row > last || row > n) continue;
    double c[3];
    for (const Moved w : {Moved::oldx, Moved::newx}) {
      double q[3];
      for (int a = 0; a < 3; ++a) q[a] = wareal(wa::mergemoved, moved(r, w, a));
      for (int a = 0; a < 3; ++a) {
        c[a] = m[3 * a] * q[0] + m[3 * a + 1] * q[1] + m[3 * a + 2] * q[2] + tr[a];
        wasetreal(wa::mergemoved, moved(r, w, a), c[a]);
      }
    }
    for (int a = 0; a < 3; ++a) wasetreal(wa::work7, nodecolpos(n, coordcol(a), row), c[a]);
    widenpartbox(row, c);
  }
}

// "trprt": the part's nodes are moved as the part made them; the merge is
// undone (the nodes numbered one by one) until the next tolerance word. An
// empty transformation changes nothing.
void trprtword() {
  hxint p = 0;
  if (!readintval(" part number:", p)) return;
  double m[9], tr[3], normrec[5];
  hxint count = 1;
  readxform(m, tr, count, normrec);
  // A transformation of no item (its kept text ";" alone) moves nothing and
  // leaves the merge as it is.
  if (count <= 0 || xftext.len < 2) return;
  if (!merge::tolstate.moved.empty()) unmovenodes();
  const hxint n = mesh.nnode;
  const hxint parts = nparts();
  if (p >= 1 && p <= parts) {
    const Wapin pin;
    std::int64_t* t = wordptr(wabase(wa::work7));
    scrndpartbox(Realout(t), Realout(t + n), Realout(t + 2 * n), partint(p, Partint::firstnode),
                 partint(p, Partint::lastnode), m, tr, partbox(p));
    pin.check();
    movedwithpart(p, m, tr);
  }
  mrgnumber();
}

}  // namespace

bool tolwords(Wordview word) {
  if (wordin(word, {"toleranc", "tole", "t", "tp"})) {
    tolword(word.data(), false);
  } else if (wordin(word, {"stoleran", "stol", "st", "stp"})) {
    tolword(word.data(), true);
  } else if (wordis(word, "ptol")) {
    parttolcmd(" tolerance:");
  } else if (wordin(word, {"bpto", "bptol"})) {
    pairtolcmd();
  } else if (wordis(word, "bnstol")) {
    bnstolcmd();
  } else if (wordis(word, "trprt")) {
    trprtword();
  } else if (wordis(word, "mnl")) {
    mnlword();
  } else if (wordis(word, "mrgnds")) {
    mrgndsword();
  } else {
    return false;
  }
  return true;
}

void renumber() {
  Tolstate& t = merge::tolstate;
  if (t.mode > 0) {
    static constexpr const char* words[] = {"t", "tp", "st", "stp"};
    const char* w = words[std::min<hxint>(t.mode, 4) - 1];
    char word[8];
    std::memset(word, ' ', 8);
    std::memcpy(word, w, std::strlen(w));
    t.autorun = 1;
    tolword(word, t.mode >= 3);
    return;
  }
  t.autorun = 0;
  mrgnumber();
}

void tolerancereset() {
  merge::tolstate = Tolstate{};
}

}  // namespace hx
