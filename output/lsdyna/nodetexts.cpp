// The precision check of the node lines: see nodetexts.h.
//
// A node's short text moves it by its rounding, at most half a unit of its
// seventh digit. An edge that matters is longer than 1e-6 of its element's
// longest edge (shorter, the side has collapsed: no analysis takes such an
// element, and its texts stay short). One pass over the nodes settles the
// meshes whose coordinates have few digits without reading an element: a
// node whose short text lies within 1e-14 of its largest coordinate is
// taken as written as it is (its text is a number of seven digits that
// differs from it in the last bits alone, and two such texts either are one
// number or lie at least a unit of the seventh digit apart). Otherwise the
// element files are read in chunks on several threads, and each edge is
// held first against the bound of any node's relative rounding
// (roundingbound), on a copy of the written positions in
// single precision by node index (the elements step across the node rows:
// one small array keeps that walk in the caches); the few edges it does not
// clear are measured in full against their own ends' roundings.
#include "output/lsdyna/nodetexts.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "core/ossvc.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "output/cardtext.h"
#include "output/writersvc.h"

namespace hx {

namespace {

constexpr double movelimit = 1e-3;    // of the shortest edge at a node
constexpr double collapsed = 1e-6;    // of its element's longest edge
// The relative rounding past which the elements are read, and the largest
// any short text makes: half a unit of the seventh digit, against a value
// of at least one unit of the first.
constexpr double settled = 1e-14;
constexpr double roundingbound = 5.0001e-7;
// What a position in single precision may lie off, relative to its largest
// coordinate, and what an edge measured on two of them may come out long.
constexpr double singleoff = 4e-7;
constexpr hxint chunk = 8192;

struct Written {
  const Mergedmesh& mesh;
  std::span<const hxint> order;
  double zt;
  double (*error)(double);  // how far a coordinate's short text lies from it
  // By node index j (from 1): the position written for its merged number,
  // NaN where none is.
  std::unique_ptr<float[]> near;
  // The node index written for merged number m; 0 when none is.
  hxint index(hxint m) const {
    return m >= 1 && m < static_cast<hxint>(order.size()) ? std::max<hxint>(order[static_cast<std::size_t>(m)], 0) : 0;
  }
  void at(hxint j, double p[3]) const {
    const Mergednodes& n = mesh.nodes;
    p[0] = tolcoord(n.x(j), zt);
    p[1] = tolcoord(n.y(j), zt);
    p[2] = tolcoord(n.z(j), zt);
  }
};

// What putreal's text of a coordinate moves it by, and whether that passes
// settled of the coordinate.
struct Rounding {
  double error;
  bool rough;
};

double largest(const double p[3]) { return std::max({std::fabs(p[0]), std::fabs(p[1]), std::fabs(p[2])}); }
double moved(const Written& w, const double p[3]) {
  return std::max({w.error(p[0]), w.error(p[1]), w.error(p[2])});
}

// The elements tried so far, against rel, a bound of the relative rounding
// of any node.
struct Edgetest {
  const Written& w;
  double rel;
  bool hit = false;
  // The element of nodes node[0 .. corners - 1] (node indices) with the
  // edges ends[0 .. edges - 1].
  template <int corners, int edges>
  void element(const hxint* node, const int (&ends)[edges][2]) {
    const hxint n = w.mesh.nodes.n;
    // No end's rounding comes as far as this factor of its largest coordinate.
    const auto factor = static_cast<float>(rel / movelimit + singleoff);
    float q[corners][3];
    float big[corners];
    // The loops unrolled, so that the corners and edges are named by
    // constants and stay in registers.
#pragma GCC unroll 8
    for (int v = 0; v < corners; ++v) {
      const hxint j = node[v] >= 1 && node[v] <= n ? node[v] : 0;
      const float* c = w.near.get() + 3 * j;
      const float x = c[0], y = c[1], z = c[2];
      q[v][0] = x;
      q[v][1] = y;
      q[v][2] = z;
      big[v] = std::max(std::max(std::max(0.0f, std::fabs(x)), std::fabs(y)), std::fabs(z));
    }
    // An edge whose ends are not both written compares false (NaN); a
    // position past the single range is measured in full. Every edge is
    // tried, without a branch.
    bool close = false;
#pragma GCC unroll 8
    for (int v = 0; v < corners; ++v) close |= std::isinf(big[v]);
#pragma GCC unroll 12
    for (const auto& e : ends) {
      const float* a = q[e[0]];
      const float* b = q[e[1]];
      const float d2 = (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
      const float reach = factor * std::max(big[e[0]], big[e[1]]);
      close |= d2 < reach * reach;
    }
    if (close) measure(node, corners, ends, edges);
  }
  // The element measured in full.
  void measure(const hxint* node, int corners, const int (*ends)[2], int edges) {
    double p[8][3] = {};
    bool ok[8];
    hxint m[8];
    for (int v = 0; v < corners; ++v) {
      m[v] = w.mesh.nodes.merged(node[v]);
      const hxint j = w.index(m[v]);
      ok[v] = j > 0;
      if (ok[v]) w.at(j, p[v]);
    }
    double d2[12];
    double longest = 0.0;
    for (int e = 0; e < edges; ++e) {
      const double* a = p[ends[e][0]];
      const double* b = p[ends[e][1]];
      d2[e] = 0.0;
      for (int c = 0; c < 3; ++c) d2[e] += (a[c] - b[c]) * (a[c] - b[c]);
      if (ok[ends[e][0]] && ok[ends[e][1]]) longest = std::max(longest, d2[e]);
    }
    const double side = collapsed * collapsed * longest;
    for (int e = 0; e < edges && !hit; ++e) {
      const int a = ends[e][0], b = ends[e][1];
      if (!ok[a] || !ok[b] || m[a] == m[b] || d2[e] <= side) continue;
      const double most = std::max(moved(w, p[a]), moved(w, p[b])) / movelimit;
      hit = d2[e] < most * most;
    }
  }
};

constexpr int brickedges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                   {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
constexpr int quadedges[4][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
constexpr int triedges[3][2] = {{0, 1}, {1, 2}, {2, 0}};

struct Scan {
  std::vector<Brick8> bricks;
  std::vector<hxint> faces;
};

// Whether some element of records 1 .. records of one file has an edge too
// short for its ends' texts: read(first, count, slot) fills the slot with
// those records, test(slot, count, t) tries them.
template <class Read, class Test>
bool scanfile(hxint records, double rel, const Written& w, Read read, Test test) {
  std::atomic<bool> found{false};
  orderedchunks<Scan>(
      (records + chunk - 1) / chunk, workthreads(),
      [&](hxint k, Scan& s) {
        if (found.load(std::memory_order_relaxed)) return;
        const hxint first = k * chunk + 1, n = std::min(chunk, records - first + 1);
        read(first, n, s);
        Edgetest t{w, rel};
        test(s, n, t);
        if (t.hit) found.store(true, std::memory_order_relaxed);
      },
      [](hxint, Scan&) {});
  return found.load();
}

}  // namespace

bool longnodetexts(const Mergedmesh& mesh, std::span<const hxint> order, double zt, double (*shorterror)(double)) {
  Written w{mesh, order, zt, shorterror, nullptr};
  const hxint count = static_cast<hxint>(order.size()) - 1;
  if (count < 1) return false;
  // Whether some written node is rounded by more than settled of its
  // largest coordinate: the elements are read only then. The nodes go in
  // one span a thread (a hand-over between threads costs more here than a
  // small chunk of this pass), and a span looks no further once one has
  // found such a node.
  std::atomic<bool> beyond{false};
  const hxint threads = count >= 4 * chunk ? workthreads() : 1;
  spanchunks(count, (count + threads - 1) / threads, threads, [&](hxint from, hxint to) {
    // A node is rounded by more than settled of its largest coordinate only
    // where some coordinate is by more than settled of itself (a larger
    // divisor gives no larger quotient): the nodes whose coordinates all
    // have few digits are settled by one flag a value. The values are
    // looked up as the nodes hold them, their roundings those of the
    // values written.
    Axismemo<Rounding> rounding;
    auto at = [&](int a, double x) -> const Rounding& {
      return rounding.at(a, x, [zt, shorterror](double v, Rounding& r) {
        const double c = tolcoord(v, zt);
        r.error = shorterror(c);
        r.rough = r.error / std::fabs(c) > settled;
      });
    };
    const Mergednodes& nodes = mesh.nodes;
    // By axis, the bits of the value met last and its rounding (at first
    // +0, which has none): along a row of nodes two coordinates stay.
    std::uint64_t last[3] = {0, 0, 0};
    Rounding r[3] = {{0.0, false}, {0.0, false}, {0.0, false}};
    bool found = false;
    for (hxint m = from + 1; m <= to && !found; ++m) {
      if (m % chunk == 0 && beyond.load(std::memory_order_relaxed)) break;
      const hxint j = w.index(m);
      if (j == 0) continue;
      const double c[3] = {nodes.x(j), nodes.y(j), nodes.z(j)};
#pragma GCC unroll 3
      for (int a = 0; a < 3; ++a) {
        const auto bits = std::bit_cast<std::uint64_t>(c[a]);
        if (bits == last[a]) continue;
        last[a] = bits;
        r[a] = at(a, c[a]);
      }
      if (!(r[0].rough || r[1].rough || r[2].rough)) continue;
      const double most = std::max(std::max(std::max(0.0, r[0].error), r[1].error), r[2].error);
      double p[3];
      w.at(j, p);
      const double big = largest(p);
      found = big > 0.0 && most / big > settled;
    }
    if (found) beyond.store(true, std::memory_order_relaxed);
  });
  if (!beyond.load()) return false;
  const double rel = roundingbound;
  // The written positions by node index, in single precision, in chunks
  // of their own on several threads. Large pages where the system gives
  // them: the walk across the rows would miss the page tables at every step
  // otherwise.
  const hxint n = mesh.nodes.n;
  const auto words = static_cast<std::size_t>(3 * (n + 1));
  w.near = std::make_unique_for_overwrite<float[]>(words);
  hugepagehint(w.near.get(), words * sizeof(float));
  float* const near = w.near.get();
  for (int a = 0; a < 3; ++a) near[a] = std::numeric_limits<float>::quiet_NaN();
  orderedchunks<char>(
      (n + chunk - 1) / chunk, workthreads(),
      [&](hxint k, char&) {
        const hxint first = k * chunk + 1, last = std::min(n, first + chunk - 1);
        double p[3] = {std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0};
        for (hxint j = first; j <= last; ++j) {
          const hxint i = w.index(mesh.nodes.merged(j));
          if (i > 0) w.at(i, p);
          else p[0] = p[1] = p[2] = std::numeric_limits<double>::quiet_NaN();
          for (int a = 0; a < 3; ++a) near[3 * j + a] = static_cast<float>(p[a]);
        }
      },
      [](hxint, char&) {});
  const Mergedcounts& c = mesh.counts;
  if (scanfile(
          c.brick8recs, rel, w,
          [&](hxint first, hxint k, Scan& s) {
            s.bricks.resize(static_cast<std::size_t>(chunk));
            mesh.bricks8(first, k, s.bricks.data());
          },
          [&](Scan& s, hxint k, Edgetest& t) {
            // The positions of the corners a few bricks ahead are asked for
            // early: the walk steps across the rows of the node order.
            constexpr hxint ahead = 32;
            for (hxint q = 0; q < k && !t.hit; ++q) {
              if (q + ahead < k)
                for (const hxint v : s.bricks[static_cast<std::size_t>(q + ahead)].nodes)
                  if (v >= 1 && v <= n) __builtin_prefetch(near + 3 * v);
              const Brick8& b = s.bricks[static_cast<std::size_t>(q)];
              if (b.mat > 0) t.element<8>(b.nodes, brickedges);
            }
          }))
    return true;
  if (c.face4recs > 0 &&
      scanfile(
          c.face4recs, rel, w,
          [&](hxint first, hxint k, Scan& s) {
            s.faces.resize(static_cast<std::size_t>(17 * chunk));
            mesh.faces4(first, k, s.faces.data());
          },
          [&](Scan& s, hxint k, Edgetest& t) {
            for (hxint q = 0; q < k && !t.hit; ++q) {
              const hxint* f = s.faces.data() + 17 * q;
              if (f[Fc4w::mat] <= 0) continue;
              if (f[Fc4w::nodes + 3] == 0) t.element<3>(f + Fc4w::nodes, triedges);
              else t.element<4>(f + Fc4w::nodes, quadedges);
            }
          }))
    return true;
  // The 20-node bricks are read one record at a time: their corners only.
  Edgetest t{w, rel};
  hxint rec[29];
  for (hxint r = 1; r <= c.brick20recs && !t.hit; ++r) {
    mesh.brick20(r, rec);
    if (rec[Br20w::mat] > 0) t.element<8>(rec + Br20w::nodes, brickedges);
  }
  return t.hit;
}

}  // namespace hx
