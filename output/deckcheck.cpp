// The soundness of the solids a deck was written of: see deckcheck.h.
#include "output/deckcheck.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "core/brickshape.h"
#include "core/codetable.h"
#include "core/elemgeom.h"
#include "core/parchunks.h"
#include "core/realarr.h"
#include "core/realguard.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/vec3.h"
#include "input/message.h"
#include "merge/quality/qualkernels.h"
#include "output/cardtext.h"
#include "output/quadfold.h"
#include "output/centrenodes.h"
#include "output/deckints.h"
#include "output/flowsvc.h"
#include "output/quadleft.h"
#include "output/writers.h"

namespace hx {

namespace {

// The corners of the six faces of an 8-node brick (from 0).
constexpr int facecorner[6][4] = {{0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 5, 4},
                                  {1, 2, 6, 5}, {2, 3, 7, 6}, {3, 0, 4, 7}};

// Merged numbers are kept in 32 bits: a mesh of more nodes than that does
// not fit any work space the "len=" option can give.
using Id = std::uint32_t;

// Four merged numbers in ascending order (a network of five exchanges).
inline void sort4(Id k[4]) {
  auto order = [&](int i, int j) {
    const Id lo = std::min(k[i], k[j]), hi = std::max(k[i], k[j]);
    k[i] = lo;
    k[j] = hi;
  };
  order(0, 1);
  order(2, 3);
  order(0, 2);
  order(1, 3);
  order(1, 2);
}

// The faces of the brick of merged corners m that count, each as its
// distinct corners in ascending order, the last repeated up to four; n of
// them. A face of fewer than three distinct corners is no face, and a brick
// whose corners repeat may hold one face twice (a flat brick its top on its
// bottom): it counts once. eight: the corners are eight distinct numbers,
// as nearly always, so that every face is of four and none repeats.
int brickfaces(const Id* m, bool eight, Id keys[6][4]) {
  int n = 0;
  for (int f = 0; f < 6; ++f) {
    Id* key = keys[n];
    for (int q = 0; q < 4; ++q) key[q] = m[facecorner[f][q]];
    sort4(key);
    if (!eight) {
      const int d = static_cast<int>(std::unique(key, key + 4) - key);
      if (d < 3) continue;
      if (d == 3) key[3] = key[2];
      bool again = false;
      for (int e = 0; e < n && !again; ++e) again = std::equal(keys[e], keys[e] + 4, key);
      if (again) continue;
    }
    ++n;
  }
  return n;
}

// Whether the eight merged numbers m are distinct.
bool eightapart(const Id* m) {
  bool apart = true;
  for (int i = 0; i < 8; ++i)
    for (int j = i + 1; j < 8; ++j) apart &= m[i] != m[j];
  return apart;
}

// The orientations the writer measured (deckorient), by record from 1;
// made at its first, kept until the check after the writer.
std::mutex orientlock;
std::atomic<std::uint8_t*> orients{nullptr};
std::vector<std::uint8_t> orienttable;

// Whether the writer said its own count of the bricks of no volume
// (deckflatsaid).
bool flatsaid = false;
// Whether the writer judged its own shells (deckshellsjudged).
bool shellsjudged = false;

// The significant figures the deck being written named (deckfigures), how
// its values read back and the warning's words for them.
int namedfigures = 0;
Deckreadback namedreadback = nullptr;
const char* namedsaid = nullptr;
Fixedrows namedrows;
double namedfloor = 0.0;

// A value as a 4-byte real holds it.
double floatreadback(double v) { return static_cast<float>(v); }

// The marks of a node the deck's figures move: an edge it ends changed by
// more than a tenth, a shell's corner at it turned past straight.
constexpr std::uint8_t movededge = 1, turnedcorner = 2;

// Which corners of a shell the figure check measures: none (a triangle, a
// shell of a corner twice), a 4-node shell's, or an 8- or 9-node shell's.
enum class Shellcorners { none, linear, quadratic };

// The nodes the deck's figures move too far. The rounding of a node's
// coordinates moves it by up to half a unit of their last figure, at most
// unit times its largest coordinate (unit: half of ten to the power one
// less the figures; within the rows of fixed decimals of its field, their
// half unit times the larger of that coordinate and 1), and an edge's ends
// apart by at most twice that. Where
// that stays below a tenth of an element's shortest edge the element is
// passed over at once; else its corners are printed and read back, and the
// ends of each edge that the rounding moves apart by more than a tenth of
// its length are marked (equal coordinates round alike: the ends of an edge
// along an axis far out stay on it). Below its floor a field keeps fewer
// figures, and a value there may move by up to the floor. An edge whose
// squared length falls below the doubles' normal range (one of 1e-160)
// is measured at its own scale. A tenth: such an edge turns by at most
// some six degrees and keeps its length within a tenth, which leaves an
// element of fair shape the hand it was; past it a shell's corner turns
// reflex or a brick's Jacobian changes sign in a deck no reader is told of.
struct Figurecheck {
  int figures = 0;
  double unit = 0.0;
  Fixedrows rows;
  double floor = 0.0;
  const Firstxyz* xyz = nullptr;
  std::uint8_t* moved = nullptr;  // by merged number: movededge, turnedcorner
  Deckreadback readback = nullptr;  // null: to the figures in exponent form

  // Below it the sum of an edge's squares has lost figures to underflow.
  static constexpr double smallsquare = 0x1p-900;
  static constexpr int brickedges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                            {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  // v as the deck prints it and a reader reads it back.
  double printed(double v) const {
    if (readback != nullptr) return readback(v);
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", figures - 1, v);
    return std::strtod(text, nullptr);
  }
  // The element of n nodes, merged numbers m, edges from node e[k][0] to
  // e[k][1]; edges between one merged number, or of no length, are none, and
  // so are those at a node of no merged number (a centre the deck leaves
  // out, writing a 27-node brick or a 9-node shell in its lower form). With
  // corners, a shell of four distinct corners (Shellcorners), its corners
  // too.
  void element(const hxint* m, int n, const int (*e)[2], int edges, Shellcorners corners = Shellcorners::none) const {
    double p[27][3];
    for (int c = 0; c < n; ++c)
      if (m[c] > 0) xyz->at(m[c], p[c]);
    sides(m, p, n, e, edges, corners);
  }
  // The same of the nodes at p (those of merged numbers above 0).
  void sides(const hxint* m, const double (*p)[3], int n, const int (*e)[2], int edges,
             Shellcorners corners = Shellcorners::none) const {
    double top = 0.0;
    for (int c = 0; c < n; ++c)
      if (m[c] > 0)
        for (int a = 0; a < 3; ++a) top = std::max(top, std::fabs(p[c][a]));
    double shortest = std::numeric_limits<double>::infinity();
    bool small = false;  // an edge measured at its own scale
    for (int k = 0; k < edges; ++k) {
      const int a = e[k][0], b = e[k][1];
      if (m[a] == m[b] || m[a] <= 0 || m[b] <= 0) continue;
      const double dx = p[a][0] - p[b][0], dy = p[a][1] - p[b][1], dz = p[a][2] - p[b][2];
      const double l = dx * dx + dy * dy + dz * dz;
      if (l >= smallsquare)
        shortest = std::min(shortest, l);
      else
        small = small || dx != 0.0 || dy != 0.0 || dz != 0.0;
    }
    if (!small && !(shortest < std::numeric_limits<double>::infinity())) return;
    const double most = std::max(top < rows.upto ? rows.half * std::max(top, 1.0) : unit * top, floor);
    if (corners != Shellcorners::none) shellcorners(m, p, most, corners == Shellcorners::quadratic);
    if (!small && 400.0 * most * most <= shortest) return;
    double q[27][3];  // each node's move
    for (int c = 0; c < n; ++c)
      if (m[c] > 0)
        for (int a = 0; a < 3; ++a) q[c][a] = printed(p[c][a]) - p[c][a];
    for (int k = 0; k < edges; ++k) {
      const int a = e[k][0], b = e[k][1];
      if (m[a] == m[b] || m[a] <= 0 || m[b] <= 0) continue;
      double l = 0.0, d = 0.0;
      for (int x = 0; x < 3; ++x) {
        l += (p[a][x] - p[b][x]) * (p[a][x] - p[b][x]);
        d += (q[a][x] - q[b][x]) * (q[a][x] - q[b][x]);
      }
      if (l < smallsquare) {
        double s = 0.0;
        for (int x = 0; x < 3; ++x) s = std::max(s, std::fabs(p[a][x] - p[b][x]));
        if (s == 0.0) continue;
        l = d = 0.0;
        for (int x = 0; x < 3; ++x) {
          const double u = (p[a][x] - p[b][x]) / s, w = (q[a][x] - q[b][x]) / s;
          l += u * u;
          d += w * w;
        }
      }
      if (l > 0.0 && 100.0 * d > l) {
        std::atomic_ref<std::uint8_t>(moved[m[a]]).fetch_or(movededge, std::memory_order_relaxed);
        std::atomic_ref<std::uint8_t>(moved[m[b]]).fetch_or(movededge, std::memory_order_relaxed);
      }
    }
  }
  // A shell's corners p (merged numbers m, its four corners distinct;
  // quadratic: corners 0-3 and the mid-side nodes 4-7 after them, side k
  // from corner k to k + 1), whose nodes the rounding moves by at most most
  // along each axis: a corner that turns one way about the shell's own
  // normal (its corners' diagonals') and that the rounding turns past
  // straight has its node marked. A corner's sides are those to its
  // neighbours, or a quadratic shell's tangents there (4 m - 3 c - the far
  // corner, of its sides' nodes alone: its Jacobian at the corner, which
  // the straight sides of a shell whose mid-side nodes lie midway turn
  // alike). Such a corner moves no edge by a tenth where it is near
  // straight: a corner of 178 degrees turns reflex when its node crosses
  // the line of its sides' ends, a thirtieth of its edges from it. A corner
  // whose node stands farther from that line than the rounding can move
  // them (2 sqrt 3 most between the three nodes, 8 sqrt 3 most for a
  // tangent of four, three and one times its nodes) is passed over at
  // once, by the squares of its sine's measure, its normal and its chord.
  void shellcorners(const hxint* m, const double (*p)[3], double most, bool quadratic) const {
    const auto vec = [](const double (*q)[3], int k) { return Vec3{q[k][0], q[k][1], q[k][2]}; };
    const double span = quadratic ? 16.0 : 4.0;
    const auto sines = [&](const double (*q)[3], double s[4], bool& near) {
      const Vec3 n = cross(vec(q, 2) - vec(q, 0), vec(q, 3) - vec(q, 1));
      const double reach = span * span * most * most * norm2(n);
      for (int k = 0; k < 4; ++k) {
        const Vec3 c = vec(q, k), next = vec(q, (k + 1) % 4), prev = vec(q, (k + 3) % 4);
        const Vec3 a = quadratic ? 4.0 * vec(q, 4 + k) - 3.0 * c - next : next - c;
        const Vec3 b = quadratic ? 4.0 * vec(q, 4 + (k + 3) % 4) - 3.0 * c - prev : prev - c;
        s[k] = dot(cross(a, b), n);
        near = near || (s[k] > 0.0 && !(s[k] * s[k] > reach * norm2(a - b)));
      }
    };
    double s[4];
    bool near = false;
    sines(p, s, near);
    if (!near) return;
    const int nodes = quadratic ? 8 : 4;
    double q[8][3];
    for (int k = 0; k < nodes; ++k)
      for (int a = 0; a < 3; ++a) q[k][a] = printed(p[k][a]);
    double sq[4];
    sines(q, sq, near);
    for (int k = 0; k < 4; ++k)
      if (s[k] > 0.0 && !(sq[k] > 0.0))
        std::atomic_ref<std::uint8_t>(moved[m[k]]).fetch_or(turnedcorner, std::memory_order_relaxed);
  }
};

// Whether a brick of no volume (hexflat, which finds it so to the rounding
// of the size of its coordinates), its corners at x, y, z, is folded
// whichever hand it is written in: its corners' Jacobians are none of them
// positive against its own edges, as where its corners lie in one plane. A
// brick far out, or far longer than it is thick, is not.
bool flatfolded(const double x[8], const double y[8], const double z[8]) {
  return hexcornerfold(x, y, z, 1.0) && hexcornerfold(x, y, z, -1.0);
}
// The same of the brick of merged corners m.
bool flatfolded(const Firstxyz& xyz, const hxint m[8]) {
  double x[8], y[8], z[8];
  nodecorners(xyz, m, x, y, z);
  return flatfolded(x, y, z);
}

// Whether the corners m of a brick that collapsed (some merged into one)
// lie in one plane, to the rounding of the size of its coordinates: a solid
// of no volume, whatever shape its distinct corners make.
bool collapsedflat(const Firstxyz& xyz, const hxint m[8]) {
  double p[8][3], size = 0.0, extent = 0.0;
  for (int k = 0; k < 8; ++k) {
    xyz.at(m[k], p[k]);
    for (int a = 0; a < 3; ++a) {
      size = std::max(size, std::fabs(p[k][a]));
      extent = std::max(extent, std::fabs(p[k][a] - p[0][a]));
    }
  }
  const double tol = 1e-9 * std::max(extent, 1e-6 * size) + 16.0 * std::numeric_limits<double>::epsilon() * size;
  // The plane of corner 0, the corner farthest from it and the one farthest
  // from their line; a brick of corners in one line or at one point has
  // none.
  auto sub = [&](int i, int j, double d[3]) {
    for (int a = 0; a < 3; ++a) d[a] = p[i][a] - p[j][a];
  };
  auto len = [](const double d[3]) { return std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]); };
  int far = 0;
  double best = 0.0, d[3];
  for (int k = 1; k < 8; ++k) {
    sub(k, 0, d);
    if (len(d) > best) best = len(d), far = k;
  }
  if (best <= tol) return true;
  double u[3], n[3] = {};
  sub(far, 0, u);
  best = 0.0;
  for (int k = 1; k < 8; ++k) {
    sub(k, 0, d);
    const double c[3] = {u[1] * d[2] - u[2] * d[1], u[2] * d[0] - u[0] * d[2], u[0] * d[1] - u[1] * d[0]};
    if (len(c) > best) {
      best = len(c);
      std::copy(c, c + 3, n);
    }
  }
  if (best <= tol * len(u)) return true;
  for (int k = 1; k < 8; ++k) {
    sub(k, 0, d);
    if (std::fabs(n[0] * d[0] + n[1] * d[1] + n[2] * d[2]) > tol * best) return false;
  }
  return true;
}

// The bricks whose fold the view does not keep (a corner merged into
// another part's node, one moved by the merge), measured as the gathering
// measures them, a group at a time in the vector lanes (hexorients).
struct Foldgroup {
  static constexpr hxint most = 1024;
  std::vector<double> c[24];  // corner k's x, y, z at c[k], c[8 + k], c[16 + k]
  std::vector<std::uint8_t> orient;
  hxint n = 0;
  hxint folded = 0, flat = 0;
  void add(const Firstxyz& xyz, const hxint m[8]) {
    if (orient.empty()) {
      for (std::vector<double>& v : c) v.resize(static_cast<std::size_t>(most));
      orient.resize(static_cast<std::size_t>(most));
    }
    for (int k = 0; k < 8; ++k) {
      double p[3];
      xyz.at(m[k], p);
      for (int a = 0; a < 3; ++a) c[8 * a + k][static_cast<std::size_t>(n)] = p[a];
    }
    if (++n == most) flush();
  }
  void flush() {
    if (n == 0) return;
    const Realarr x[8] = {c[0].data(), c[1].data(), c[2].data(), c[3].data(), c[4].data(), c[5].data(), c[6].data(), c[7].data()};
    const Realarr y[8] = {c[8].data(), c[9].data(), c[10].data(), c[11].data(), c[12].data(), c[13].data(), c[14].data(), c[15].data()};
    const Realarr z[8] = {c[16].data(), c[17].data(), c[18].data(), c[19].data(), c[20].data(), c[21].data(), c[22].data(), c[23].data()};
    hexorients(x, y, z, n, orient.data());
    for (hxint i = 0; i < n; ++i) {
      const std::uint8_t o = orient[static_cast<std::size_t>(i)];
      folded += (o & orientflat) == 0 && (o & orientfolded) != 0 ? 1 : 0;
      if ((o & orientflat) == 0) continue;
      double bx[8], by[8], bz[8];
      for (int k = 0; k < 8; ++k) {
        bx[k] = c[k][static_cast<std::size_t>(i)];
        by[k] = c[8 + k][static_cast<std::size_t>(i)];
        bz[k] = c[16 + k][static_cast<std::size_t>(i)];
      }
      flat += flatfolded(bx, by, bz) ? 1 : 0;
    }
    n = 0;
  }
};

// The shells of a face file a span of records at a time on the work
// threads: each shell record (of the words given) to take.
template <class Take>
void shellspans(hxint total, hxint words, void (Mergedmesh::*read)(hxint, hxint, hxint*) const, const Mergedmesh& mesh,
                Take take) {
  constexpr hxint span = 4096;
  const hxint spans = (total + span - 1) / span;
  const hxint threads = slotthreads(spans, workthreads());
  if (spans > 0) spanchunks(spans, (spans + threads - 1) / threads, threads, [&](hxint from, hxint to) {
    std::vector<hxint> recs(static_cast<std::size_t>(span * words));
    for (hxint q = from; q < to; ++q) {
      const hxint r0 = q * span + 1, k = std::min(span, total - r0 + 1);
      (mesh.*read)(r0, k, recs.data());
      for (hxint i = 0; i < k; ++i) take(recs.data() + words * i);
    }
  });
}

// The shells and the beams through the figure check: the 4-node shells and
// the 2-node beams, and the 8- and 9-node shells and the 3-node beams that
// the deck holds. The sides of a quadratic element are its edges' halves,
// from a corner to its mid-side node, and a 9-node shell's those to its
// centre too: the rounding that moves a mid-side node by a tenth of its
// half bends its edge so, however little it moves the corners.
void shellsandbeams(const Mergedmesh& mesh, const Figurecheck& fig, Quadheld held) {
  static constexpr int quadedges[4][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
  static constexpr int triedges[3][2] = {{0, 1}, {1, 2}, {2, 0}};
  static constexpr int beamedge[1][2] = {{0, 1}};
  static constexpr int quad8edges[12][2] = {{0, 4}, {4, 1}, {1, 5}, {5, 2}, {2, 6}, {6, 3},
                                            {3, 7}, {7, 0}, {4, 8}, {5, 8}, {6, 8}, {7, 8}};
  static constexpr int beam3edges[2][2] = {{0, 1}, {1, 2}};  // its middle node second
  const auto distinct4 = [](const hxint* m) {
    return m[0] != m[1] && m[0] != m[2] && m[0] != m[3] && m[1] != m[2] && m[1] != m[3] && m[2] != m[3];
  };
  shellspans(mesh.counts.nshell4 > 0 ? mesh.counts.face4recs : 0, 17, &Mergedmesh::faces4, mesh, [&](const hxint* rec) {
    if (rec[Fc4w::mat] <= 0 || rec[Fc4w::kind] < 0) return;
    const int n = rec[Fc4w::nodes + 3] == 0 ? 3 : 4;
    hxint m[4];
    bool all = true;
    for (int c = 0; c < n; ++c) all &= (m[c] = mesh.nodes.merged(rec[Fc4w::nodes + c])) > 0;
    if (!all) return;
    if (n == 4)
      fig.element(m, 4, quadedges, 4, distinct4(m) ? Shellcorners::linear : Shellcorners::none);
    else
      fig.element(m, 3, triedges, 3);
  });
  // An 8-node face record is a shell of kind 0; a triquadratic mesh's
  // carries its centre after the mid-side nodes. A corner or mid-side node
  // of no merged number leaves the shell unjudged, as a 4-node shell's.
  const bool nine = mesh.elemkind == 3;
  if (held.shells)
    shellspans(mesh.counts.nshell8 > 0 ? mesh.counts.face8recs : 0, 26, &Mergedmesh::faces8, mesh, [&](const hxint* rec) {
      if (rec[Fc8w::kind] != 0 || rec[Fc8w::mat] <= 0) return;
      hxint m[9] = {};
      bool all = true;
      for (int c = 0; c < 8; ++c) all &= (m[c] = mesh.nodes.merged(rec[Fc8w::nodes + c])) > 0;
      if (!all) return;
      if (nine) m[8] = mesh.nodes.merged(rec[Fc8w::nodes + 8]);
      fig.element(m, 9, quad8edges, m[8] > 0 ? 12 : 8, distinct4(m) ? Shellcorners::quadratic : Shellcorners::none);
    });
  for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) {
    hxint rec[30] = {};
    mesh.beam2(r, rec);
    if (rec[Bm2w::mat] <= 0) continue;
    const hxint m[2] = {mesh.nodes.merged(rec[Bm2w::nodes]), mesh.nodes.merged(rec[Bm2w::nodes + 1])};
    if (m[0] > 0 && m[1] > 0) fig.element(m, 2, beamedge, 1);
  }
  for (hxint r = 1; held.beams && r <= mesh.counts.nbeam3; ++r) {
    hxint rec[31] = {};
    mesh.beam3(r, rec);
    if (rec[Bm3w::mat] <= 0) continue;
    hxint m[3];
    bool all = true;
    for (int c = 0; c < 3; ++c) all &= (m[c] = mesh.nodes.merged(rec[Bm3w::nodes + c])) > 0;
    if (all) fig.element(m, 3, beam3edges, 2);
  }
}

// A face as one 128-bit number, its corners from the most significant
// word: equal faces are equal numbers, sorted by their least corner.
using Key = unsigned __int128;
inline Key facekey(const Id k[4]) {
  return (Key{k[0]} << 96) | (Key{k[1]} << 64) | (Key{k[2]} << 32) | k[3];
}

// The marks of each merged number: of one node or of more (a node of
// another part, or of the same part, merged into it), of two nodes of one
// part (a block folded onto itself, an edge collapsed), and a corner of a
// brick that is no cell of its part's lattice.
constexpr std::uint8_t onenode = 1, morenodes = 2, loose = 4, onepart = 8;

// A part's bricks as cells of the lattice of its node numbers: the steps
// between a cell's corners along its three directions (0 < lo < mid < hi)
// that the part's first cell takes, and the part's node range. A part's
// cells of those steps within its range hold each face of four of their
// corners at most twice (a face is told by its least corner and the two
// steps along it, and two cells hold it, the one it bounds below and the
// one it bounds above), as long as no two of them are one cell (the same
// least corner): the faces of the bricks inside a block need no count.
struct Lattice {
  hxint first = 1, last = 0;  // the node range
  hxint lo = 0, mid = 0, hi = 0;  // 0: no lattice
};

// Whether the figure check passes every cell of lattice l at once (where
// each corner of a cell is its merged number's one node, and stands where
// its node does): the largest coordinate of the part's nodes bounds how far
// the rounding moves any of them, and the shortest distance between two of
// its nodes a lattice step apart bounds every cell's edges from below. The
// nodes a span at a time on the work threads.
bool cellsclear(const Figurecheck& fig, const Lattice& l) {
  const Mergednodes& nodes = fig.xyz->nodes;
  if (l.lo <= 0 || l.first < 1 || l.last > nodes.n || l.last < l.first) return false;
  constexpr hxint span = 1 << 16;
  const hxint count = l.last - l.first + 1, spans = (count + span - 1) / span;
  std::vector<double> top(static_cast<std::size_t>(spans), 0.0);
  std::vector<double> least(static_cast<std::size_t>(spans), std::numeric_limits<double>::infinity());
  std::vector<char> finite(static_cast<std::size_t>(spans), 1);
  spanchunks(spans, 1, std::clamp<hxint>(spans / 4, 1, std::max<hxint>(workthreads(), 1)), [&](hxint from, hxint to) {
    for (hxint q = from; q < to; ++q) {
      double t = 0.0, m = std::numeric_limits<double>::infinity();
      bool all = true;
      const hxint k1 = l.first + q * span, k2 = std::min(l.last, k1 + span - 1);
      for (hxint k = k1; k <= k2; ++k) {
        const double x = nodes.x(k), y = nodes.y(k), z = nodes.z(k);
        all &= std::isfinite(x) & std::isfinite(y) & std::isfinite(z);
        t = std::max({t, std::fabs(x), std::fabs(y), std::fabs(z)});
        for (const hxint step : {l.lo, l.mid, l.hi}) {
          if (k + step > l.last) continue;
          const double dx = nodes.x(k + step) - x, dy = nodes.y(k + step) - y, dz = nodes.z(k + step) - z;
          m = std::min(m, dx * dx + dy * dy + dz * dz);
        }
      }
      top[static_cast<std::size_t>(q)] = t;
      least[static_cast<std::size_t>(q)] = m;
      finite[static_cast<std::size_t>(q)] = all ? 1 : 0;
    }
  });
  double t = 0.0, m = std::numeric_limits<double>::infinity();
  for (hxint q = 0; q < spans; ++q) {
    if (finite[static_cast<std::size_t>(q)] == 0) return false;
    t = std::max(t, top[static_cast<std::size_t>(q)]);
    m = std::min(m, least[static_cast<std::size_t>(q)]);
  }
  // The most a node of coordinates up to t moves (Figurecheck::element),
  // and no edge so short that it is measured at its own scale.
  const double most = std::max({fig.rows.upto > 0.0 ? fig.rows.half * std::max(std::min(t, fig.rows.upto), 1.0) : 0.0,
                                fig.unit * t, fig.floor});
  return m >= Figurecheck::smallsquare && 400.0 * most * most <= m;
}

// The steps of brick corners o (node numbers) if the brick is a cell of a
// lattice, corner 0 at its origin, sorted; false if not.
[[gnu::always_inline]] inline bool cellsteps(const hxint* o, hxint st[3]) {
  const hxint a = o[1] - o[0], b = o[3] - o[0], d = o[4] - o[0];
  if (o[2] != o[0] + a + b || o[5] != o[0] + a + d || o[6] != o[0] + a + b + d || o[7] != o[0] + b + d) return false;
  hxint u = a < 0 ? -a : a, v = b < 0 ? -b : b, w = d < 0 ? -d : d;
  if (u > v) std::swap(u, v);
  if (v > w) std::swap(v, w);
  if (u > v) std::swap(u, v);
  st[0] = u;
  st[1] = v;
  st[2] = w;
  return u > 0 && u < v && v < w;
}

// The bricks of one order as the passes read them: the count of their
// records, a part's range of them, and a span of them read as Brick8 (its
// corners, material and face flags). The 8-node bricks' folds the writer
// or the gathering may have measured already; a 20- or 27-node brick is
// measured on its whole record.
struct Linearbricks {
  static constexpr bool linear = true;
  static constexpr hxint threadspans = 64;  // spans a work thread
  static hxint total(const Mergedmesh& m) { return m.counts.brick8recs; }
  static hxint count(const Mergedmesh& m) { return m.counts.nbrick8; }
  static hxint first(const Mergedpart& p) { return p.firstbrick8; }
  static hxint last(const Mergedpart& p) { return p.lastbrick8; }
  std::vector<Brick8> recs;
  // Records r0 to r0 + k - 1.
  void read(const Mergedmesh& mesh, hxint r0, hxint k) {
    recs.resize(static_cast<std::size_t>(k));
    mesh.bricks8(r0, k, recs.data());
  }
};
struct Quadbricks {
  static constexpr bool linear = false;
  static constexpr hxint threadspans = 2;
  static hxint total(const Mergedmesh& m) { return m.counts.brick20recs; }
  static hxint count(const Mergedmesh& m) { return m.counts.nbrick20; }
  static hxint first(const Mergedpart& p) { return p.firstbrick20; }
  static hxint last(const Mergedpart& p) { return p.lastbrick20; }
  static constexpr hxint words = 29;
  std::vector<Brick8> recs;
  std::vector<hxint> whole;
  void read(const Mergedmesh& mesh, hxint r0, hxint k) {
    recs.resize(static_cast<std::size_t>(k));
    whole.assign(static_cast<std::size_t>(words * k), 0);
    mesh.bricks20(r0, k, whole.data());
    for (hxint i = 0; i < k; ++i) {
      const hxint* w = record(i);
      Brick8& b = recs[static_cast<std::size_t>(i)];
      std::copy(w + Br20w::nodes, w + Br20w::nodes + 8, b.nodes);
      b.mat = w[Br20w::mat];
      b.flags = w[Br20w::flags];
    }
  }
  // The whole record of brick i of the span (from 0).
  const hxint* record(hxint i) const { return whole.data() + words * i; }
};

// Whether the 20- or 27-node brick of record rec, its corners distinct
// merged numbers, is folded as a deck may hold it: of the hand its corners'
// centre Jacobian gives (a deck turns it where that is negative), in its
// 20-node form and, where the mesh's bricks are of 27 nodes and the deck
// holds their centre nodes, in that form too (a deck that takes them whole
// may still write one in the lower form, as ABAQUS does for a formulation
// without one of 27 nodes). A node of the 20 that is no merged node leaves
// it not judged. alone(i): node i is its merged number's one node, and
// stands where the deck puts it (no look at its numbers).
template <class Alone>
bool quadfolded(const Mergedmesh& mesh, const Firstxyz& xyz, const hxint* rec, Alone alone) {
  bool tri = mesh.elemkind == 3;
  Vec3 c[27];
  double x[8], y[8], z[8];
  for (int a = 0; a < (tri ? 27 : 20); ++a) {
    const hxint i = rec[a < 20 ? Br20w::nodes + a : a + 2];
    double p[3];
    if (alone(i)) {
      p[0] = mesh.nodes.x(i), p[1] = mesh.nodes.y(i), p[2] = mesh.nodes.z(i);
    } else {
      const hxint m = mesh.nodes.merged(i);
      if (m <= 0 && a < 20) return false;
      if (m <= 0) {
        tri = false;  // centres left out of the deck
        break;
      }
      xyz.at(m, p);
    }
    c[a] = {p[0], p[1], p[2]};
    if (a < 8) x[a] = p[0], y[a] = p[1], z[a] = p[2];
  }
  const double sign = hexcentrejac(x, y, z) < 0.0 ? -1.0 : 1.0;
  return qhexfolded(20, c, sign) || (tri && qhexfolded(27, c, sign));
}

// Whether the 20-node brick of record rec, of corners not distinct, is a
// ten-node tetrahedron or a 15-node wedge folded (quadreducedfolded), its
// nodes read as quadfolded reads them; a node that is no merged node
// leaves it not judged.
template <class Alone>
bool reducedfolded(const Mergedmesh& mesh, const Firstxyz& xyz, const hxint* rec, Alone alone) {
  hxint id[20];
  Vec3 c[20];
  for (int a = 0; a < 20; ++a) {
    const hxint i = rec[Br20w::nodes + a];
    const hxint m = mesh.nodes.merged(i);
    if (m <= 0) return false;
    double p[3];
    if (alone(i)) p[0] = mesh.nodes.x(i), p[1] = mesh.nodes.y(i), p[2] = mesh.nodes.z(i);
    else xyz.at(m, p);
    id[a] = m;
    c[a] = {p[0], p[1], p[2]};
  }
  return quadreducedfolded(id, c);
}

// The sides of a 27-node brick, from 0 in the order of its record's nodes
// (the corners, the mid-side nodes of Figurecheck::brickedges in their
// order, the face centres, the centre): the halves of its twelve edges,
// first (those of a 20-node brick), then each face centre's to the
// mid-side nodes of its face and the centre's to the face centres.
struct Quadsides {
  int e[54][2] = {};
};
constexpr Quadsides quadbricksides() {
  Quadsides q;
  int n = 0;
  for (int k = 0; k < 12; ++k) {
    q.e[n][0] = Figurecheck::brickedges[k][0], q.e[n++][1] = 8 + k;
    q.e[n][0] = 8 + k, q.e[n++][1] = Figurecheck::brickedges[k][1];
  }
  for (int f = 0; f < 6; ++f) {
    const int centre = brickfacecentres[f] - 3;  // the record's words 22-27, the nodes' 20-25
    for (int c = 0; c < 4; ++c) {
      const int a = brickfacecorners[f][c] - 1, b = brickfacecorners[f][(c + 1) % 4] - 1;
      for (int k = 0; k < 12; ++k)
        if ((Figurecheck::brickedges[k][0] == a && Figurecheck::brickedges[k][1] == b) ||
            (Figurecheck::brickedges[k][0] == b && Figurecheck::brickedges[k][1] == a))
          q.e[n][0] = centre, q.e[n++][1] = 8 + k;
    }
    q.e[n][0] = 26, q.e[n++][1] = centre;
  }
  return q;
}
constexpr Quadsides quadsides = quadbricksides();

// The 20- or 27-node brick of record rec through the figure check: the
// sides of its nodes (Quadsides), those at a centre the deck leaves out (of
// no merged number) none. alone(i): node i is its merged number's one
// node, read where it stands (as quadfolded reads it, just before).
template <class Alone>
void quadfigures(const Mergedmesh& mesh, const Figurecheck& fig, const hxint* rec, Alone alone) {
  const int n = mesh.elemkind == 3 ? 27 : 20;
  hxint m[27];
  double p[27][3];
  for (int a = 0; a < n; ++a) {
    const hxint i = rec[a < 20 ? Br20w::nodes + a : a + 2];
    if (alone(i)) {
      m[a] = mesh.nodes.mergedin(i);
      for (int x = 0; x < 3; ++x) p[a][x] = mesh.nodes.coord(i, x);
    } else if ((m[a] = mesh.nodes.merged(i)) > 0) {
      fig.xyz->at(m[a], p[a]);
    }
  }
  fig.sides(m, p, n, quadsides.e, n == 27 ? 54 : 24);
}

// The lattice of each part (index p - 1); none for a part whose node range
// meets another's, as a cell's corners must be no other part's nodes.
template <class K>
std::vector<Lattice> partlattices(const Mergedmesh& mesh, hxint total) {
  const hxint np = mesh.nparts();
  std::vector<Lattice> lat(static_cast<std::size_t>(np));
  std::vector<std::pair<hxint, hxint>> ranges;
  for (hxint p = 1; p <= np; ++p) {
    const Mergedpart& part = mesh.part(p);
    Lattice& l = lat[static_cast<std::size_t>(p - 1)];
    l.first = part.firstnode;
    l.last = part.lastnode;
    if (part.lastnode >= part.firstnode) ranges.emplace_back(part.firstnode, p);
    if (part.firstnode < 1 || part.lastnode > mesh.nodes.n) continue;
    // The steps of the part's first cell, looked for among its first bricks.
    const hxint r1 = std::max<hxint>(K::first(part), 1), r2 = std::min({K::last(part), total, r1 + 63});
    K head;
    if (r2 >= r1) head.read(mesh, r1, r2 - r1 + 1);
    for (const Brick8& b : head.recs) {
      hxint st[3];
      if (b.mat <= 0 || !cellsteps(b.nodes, st)) continue;
      l.lo = st[0];
      l.mid = st[1];
      l.hi = st[2];
      break;
    }
  }
  // In the order of their first nodes, a range that begins within one
  // before it (the one that reaches furthest) meets it.
  std::sort(ranges.begin(), ranges.end());
  std::size_t reach = 0;
  for (std::size_t k = 1; k < ranges.size(); ++k) {
    Lattice& a = lat[static_cast<std::size_t>(ranges[reach].second - 1)];
    Lattice& b = lat[static_cast<std::size_t>(ranges[k].second - 1)];
    if (b.first <= a.last) a.lo = b.lo = 0;
    if (b.last > a.last) reach = k;
  }
  return lat;
}

// The least corner of a cell, its corners o.
[[gnu::always_inline]] inline hxint cellleast(const hxint* o) {
  return o[0] + std::min<hxint>(o[1] - o[0], 0) + std::min<hxint>(o[3] - o[0], 0) + std::min<hxint>(o[4] - o[0], 0);
}

// A bit for each node number from 1, zero until set, its pages taken only
// where a bit is set (calloc's fresh pages); the words set lie in lo..hi,
// which the one who sets them widens (widen: a loop keeps its own range in
// registers, where the words' stores would make each call load and store
// lo and hi).
struct Nodebits {
  std::unique_ptr<std::uint64_t[], decltype(&std::free)> words{nullptr, &std::free};
  std::size_t lo = ~std::size_t{0}, hi = 0;
  explicit Nodebits(hxint n)
      : words(static_cast<std::uint64_t*>(std::calloc(static_cast<std::size_t>(n) / 64 + 1, sizeof(std::uint64_t))), &std::free) {
    if (!words) throw std::bad_alloc();
  }
  // Sets the bit of node k; whether it was set.
  [[gnu::always_inline]] bool set(hxint k) {
    const auto b = static_cast<std::size_t>(k - 1), w = b / 64;
    const std::uint64_t one = std::uint64_t{1} << (b % 64), was = words[w];
    words[w] = was | one;
    return (was & one) != 0;
  }
  // The word of node k's bit.
  static std::size_t word(hxint k) { return static_cast<std::size_t>(k - 1) / 64; }
  void widen(std::size_t from, std::size_t to) {
    lo = std::min(lo, from);
    hi = std::max(hi, to);
  }
  bool has(hxint k) const {
    const auto b = static_cast<std::size_t>(k - 1);
    return lo <= hi && b / 64 >= lo && b / 64 <= hi && (words[b / 64] >> (b % 64) & 1) != 0;
  }
};

// The folded bricks and the faces held by more than two bricks into s, the
// bricks through the figure check on the way. The faces counted are those
// that more than two bricks can hold: of a brick that is no cell of its
// part's lattice (a read mesh, a transition, a cell made twice), or with a
// corner where the merge joined nodes (an interface of parts, a block
// folded onto itself) or a corner of such a brick; the faces of four
// corners of one node each between cells of a lattice are held twice at
// most (Lattice) and are not looked at. The bricks of one order K (a face
// of one order and bricks of the other is no sound face anyway).
template <class K>
void solidpasses(const Mergedmesh& mesh, const Figurecheck& fig, Solidfaults& s) {
  const hxint total = K::total(mesh);
  const hxint nm = mesh.nodes.nmerged, nn = mesh.nodes.n;
  if (total <= 0 || K::count(mesh) <= 0 || nm >= static_cast<hxint>(std::numeric_limits<Id>::max())) return;
  // The records of excluded parts are not written: they are not judged.
  // Each record's part, by the parts' ranges of records (0: none).
  std::vector<std::pair<hxint, hxint>> owners;  // (first record, part), ascending
  std::vector<char> skip;
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    const Mergedpart& part = mesh.part(p);
    if (K::last(part) >= K::first(part)) owners.emplace_back(K::first(part), p);
    if (!part.excluded) continue;
    skip.resize(static_cast<std::size_t>(total), 0);
    for (hxint r = std::max<hxint>(K::first(part), 1); r <= std::min(K::last(part), total); ++r)
      skip[static_cast<std::size_t>(r - 1)] = 1;
  }
  std::sort(owners.begin(), owners.end());
  const std::vector<Lattice> lat = partlattices<K>(mesh, total);
  // The parts whose cells the figures pass at once.
  std::vector<char> figclear(static_cast<std::size_t>(mesh.nparts()) + 1, fig.figures == 0 ? 1 : 0);
  if (K::linear && fig.figures > 0)
    for (hxint p = 1; p <= mesh.nparts(); ++p)
      figclear[static_cast<std::size_t>(p)] = cellsclear(fig, lat[static_cast<std::size_t>(p - 1)]) ? 1 : 0;
  auto ownerof = [&](hxint r) -> hxint {
    auto it = std::upper_bound(owners.begin(), owners.end(), std::pair<hxint, hxint>(r, std::numeric_limits<hxint>::max()));
    if (it == owners.begin()) return 0;
    --it;
    return r <= K::last(mesh.part(it->second)) ? it->second : 0;
  };
  // The nodes of each merged number, one or more: with as many merged
  // numbers as nodes every number is of one node.
  const bool allone = nn == nm;
  const hxint standing = mesh.standingrun();
  const std::uint8_t* const given = orients.load();
  std::vector<std::uint8_t> marks(static_cast<std::size_t>(nm) + 1, allone ? onenode : 0);
  if (!allone) {
    // In node order, each node's part known by the parts' node ranges (0:
    // none), the part of the last node of each merged number kept: a part's
    // nodes follow each other, so that a second node of one part finds its
    // part there.
    std::vector<std::pair<hxint, hxint>> parts;  // (first node, part)
    for (hxint p = 1; p <= mesh.nparts(); ++p)
      if (mesh.part(p).lastnode >= mesh.part(p).firstnode) parts.emplace_back(mesh.part(p).firstnode, p);
    std::sort(parts.begin(), parts.end());
    std::vector<std::int32_t> lastpart(static_cast<std::size_t>(nm) + 1, -1);
    std::size_t at = 0;
    for (hxint k = 1; k <= nn; ++k) {
      while (at < parts.size() && parts[at].first <= k) ++at;
      const hxint p = at > 0 && k <= mesh.part(parts[at - 1].second).lastnode ? parts[at - 1].second : 0;
      const hxint m = mesh.nodes.mergedin(k);
      if (m <= 0 || m > nm) continue;
      std::uint8_t& w = marks[static_cast<std::size_t>(m)];
      std::int32_t& last = lastpart[static_cast<std::size_t>(m)];
      if (w != 0) w |= morenodes;
      if (last == static_cast<std::int32_t>(p)) w |= onepart;
      w |= onenode;
      last = static_cast<std::int32_t>(p);
    }
  }
  // The nodes that are each their merged number's one node, a bit each
  // (a byte would cost a cache line for nearly every brick: a cell's
  // corners lie a layer of nodes apart); and the parts whose such nodes
  // all stand (the gathering's measure of a brick of them holds).
  std::vector<std::uint64_t> lonebits, morebits, partbits;  // of more nodes; of two of one part
  std::vector<char> lonestand(static_cast<std::size_t>(mesh.nparts()) + 1, 0);
  if (!allone) {
    lonebits.assign(static_cast<std::size_t>(nn / 64 + 1), 0);
    morebits.assign(lonebits.size(), 0);
    partbits.assign(lonebits.size(), 0);
    spanchunks(static_cast<hxint>(lonebits.size()), 1024, workthreads(), [&](hxint from, hxint to) {
      for (hxint w = from; w < to; ++w) {
        std::uint64_t one = 0, more = 0, part = 0;
        for (hxint k = 64 * w + 1; k <= std::min(nn, 64 * w + 64); ++k) {
          const hxint m = mesh.nodes.mergedin(k);
          if (m <= 0 || m > nm) continue;
          const std::uint8_t mk = marks[static_cast<std::size_t>(m)];
          const std::uint64_t bit = std::uint64_t{1} << ((k - 1) % 64);
          if ((mk & morenodes) == 0) one |= bit;
          else more |= bit;
          if ((mk & onepart) != 0) part |= bit;
        }
        lonebits[static_cast<std::size_t>(w)] = one;
        morebits[static_cast<std::size_t>(w)] = more;
        partbits[static_cast<std::size_t>(w)] = part;
      }
    });
    for (hxint p = 1; p <= mesh.nparts(); ++p) {
      const Mergedpart& part = mesh.part(p);
      bool all = part.firstnode >= 1 && part.lastnode <= nn && mesh.standing.size() >= lonebits.size() - 1;
      // A word at a time, the bits of other nodes at the range's ends left out.
      for (hxint k = part.firstnode; all && k <= part.lastnode;) {
        const auto w = static_cast<std::size_t>((k - 1) / 64);
        const int from = static_cast<int>((k - 1) % 64), upto = static_cast<int>(std::min<hxint>(part.lastnode - 1 - 64 * static_cast<hxint>(w), 63));
        const std::uint64_t in = (~std::uint64_t{0} >> (63 - upto)) & (~std::uint64_t{0} << from);
        const std::uint64_t stand = w < mesh.standing.size() ? mesh.standing[w] : 0;
        all = (lonebits[w] & ~stand & in) == 0;
        k = 64 * static_cast<hxint>(w) + 65;
      }
      lonestand[static_cast<std::size_t>(p)] = all ? 1 : 0;
    }
  }
  auto markloose = [&](const hxint m[8]) {
    for (int c = 0; c < 8; ++c) {
      std::atomic_ref<std::uint8_t> w(marks[static_cast<std::size_t>(m[c])]);
      if ((w.load(std::memory_order_relaxed) & loose) == 0) w.fetch_or(loose, std::memory_order_relaxed);
    }
  };
  // The records that are cells, a bit each (the spans are whole words).
  constexpr hxint span = 4096;
  std::vector<std::uint64_t> cells(static_cast<std::size_t>(total / 64 + 1), 0);
  auto iscell = [&](hxint r) { return (cells[static_cast<std::size_t>((r - 1) / 64)] >> ((r - 1) % 64) & 1) != 0; };
  const hxint spans = (total + span - 1) / span;
  // An 8-node brick takes some ten nanoseconds: a thread for every 64
  // spans (a quarter of a million bricks), as the threads' start and their
  // tables cost more than they save below that; a quadratic one, its nodes
  // gathered and measured, some fifty times as long.
  const hxint threads = std::clamp<hxint>(spans / K::threadspans, 1, std::max<hxint>(workthreads(), 1));
  const hxint share = (spans + threads - 1) / threads;
  const auto shares = static_cast<std::size_t>((spans + share - 1) / share);
  std::vector<std::vector<Key>> keyed(shares);
  std::vector<hxint> folded(shares, 0), flats(shares, 0), collapsed(shares, 0);
  // The least corners of each share's cells: a second cell of one least
  // corner is the same cell made again, no cell.
  std::vector<Nodebits> leasts;
  for (std::size_t t = 0; t < shares; ++t) leasts.emplace_back(nn);
  std::atomic<bool> anyloose{false};
  // Whether brick b, record r, is judged, and its merged corners.
  auto judge = [&](const Brick8& b, hxint r, hxint m[8]) {
    if (b.mat <= 0 || b.nodes[0] == 0 || (!skip.empty() && skip[static_cast<std::size_t>(r - 1)] != 0)) return false;
    bool all = true;
    for (int c = 0; c < 8; ++c) all &= (m[c] = mesh.nodes.merged(b.nodes[c])) > 0;
    return all;
  };
  // The faces of the brick of merged corners m that take says count.
  auto keyfaces = [&](const hxint m[8], std::vector<Key>& to, auto take) {
    Id out[8], keys[6][4];
    for (int c = 0; c < 8; ++c) out[c] = static_cast<Id>(m[c]);
    const int n = brickfaces(out, eightapart(out), keys);
    for (int f = 0; f < n; ++f)
      if (take(keys[f])) to.push_back(facekey(keys[f]));
  };
  // Whether a cell's face of merged corners f is counted at once: unless a
  // corner is its number's one node and no corner is of two nodes of one
  // part, its bricks are those of that node's part, cells that hold the
  // face's nodes, two at most.
  auto counted = [&](const Id* f) {
    std::uint8_t all = morenodes, any = 0;
    for (int c = 0; c < 4; ++c) {
      all &= marks[f[c]];
      any |= marks[f[c]];
    }
    return all != 0 || (any & onepart) != 0;
  };
  // Runs work(record, brick) over the records of each share again.
  auto again = [&](auto work) {
    spanchunks(spans, share, threads, [&](hxint from, hxint to) {
      std::vector<Key>& mine = keyed[static_cast<std::size_t>(from / share)];
      K recs;
      for (hxint q = from; q < to; ++q) {
        const hxint r0 = q * span + 1, k = std::min(span, total - r0 + 1);
        recs.read(mesh, r0, k);
        for (hxint i = 0; i < k; ++i) work(r0 + i, recs.recs[static_cast<std::size_t>(i)], mine);
      }
    });
  };
  // First pass: the folds and the figures of every brick; the cells found,
  // and the faces counted of every brick that is no cell (its corners
  // marked loose) and of a cell's faces at a corner of more nodes than one.
  spanchunks(spans, share, threads, [&](hxint from, hxint to) {
    const Firstxyz xyz(mesh.nodes);
    // A brick of no volume of nodes o, each a merged node: folded
    // whichever hand it is in (flatfolded)?
    auto flatat = [&](const hxint* o) {
      hxint m[8];
      for (int q = 0; q < 8; ++q) m[q] = mesh.nodes.mergedin(o[q]);
      return flatfolded(xyz, m);
    };
    const auto me = static_cast<std::size_t>(from / share);
    std::vector<Key>& mine = keyed[me];
    Nodebits& least = leasts[me];
    std::size_t leastlo = ~std::size_t{0}, leasthi = 0;
    Foldgroup group;
    K recs;
    bool anyl = false;
    for (hxint q = from; q < to; ++q) {
      const hxint r0 = q * span + 1, k = std::min(span, total - r0 + 1);
      recs.read(mesh, r0, k);
      hxint p = 0, pend = 0;
      for (hxint i = 0; i < k; ++i) {
        const hxint r = r0 + i;
        if (r > pend || p == 0) {
          p = ownerof(r);
          pend = p > 0 ? K::last(mesh.part(p)) : r;
        }
        const Brick8& b = recs.recs[static_cast<std::size_t>(i)];
        if (b.mat <= 0 || b.nodes[0] == 0 || (!skip.empty() && skip[static_cast<std::size_t>(r - 1)] != 0)) continue;
        // A cell of its part's lattice, within its nodes, whose corners
        // are each its merged number's one node: judged with no look at
        // the merged numbers (distinct, as the nodes are), unless the
        // figures may move its corners (cellsclear) or its fold is not
        // kept.
        const hxint* o = b.nodes;
        bool cell = false, alone = false;
        const Lattice* l = p > 0 ? &lat[static_cast<std::size_t>(p - 1)] : nullptr;
        hxint st[3];
        if (l != nullptr && l->lo > 0 && cellsteps(o, st) && st[0] == l->lo && st[1] == l->mid && st[2] == l->hi) {
          const hxint c = cellleast(o);
          if (c >= l->first && c + l->lo + l->mid + l->hi <= l->last) {
            cell = true;
            alone = true;
            if (!allone) {
              // (The corners lie in the part's nodes: no test of the word.)
              std::uint64_t all = 1;
              for (int q = 0; q < 8; ++q) all &= lonebits[static_cast<std::size_t>((o[q] - 1) >> 6)] >> ((o[q] - 1) & 63);
              alone = all != 0;
            }
            if (least.set(c)) cell = alone = false;  // made again
            leastlo = std::min(leastlo, Nodebits::word(c));
            leasthi = std::max(leasthi, Nodebits::word(c));
          }
        }
        hxint m[8];
        // A cell at nodes the merge joined to other parts' nodes alone (an
        // interface): its corners' merged numbers are distinct, and only
        // its faces of four such corners are counted, their merged numbers
        // looked up alone. (Of 8 nodes, whose folds may be kept.)
        if (K::linear && cell && !alone && !allone && fig.figures == 0) {
          bool active = true, part = false;
          int more = 0;
          for (int q = 0; q < 8; ++q) {
            const bool mq = Mergedmesh::bit(morebits, o[q] - 1);
            active &= mq || Mergedmesh::bit(lonebits, o[q] - 1);
            part |= Mergedmesh::bit(partbits, o[q] - 1);
            more |= mq ? 1 << q : 0;
          }
          if (!active) continue;  // a node not merged: not judged
          if (!part) {
            bool known = false, flat = false;
            (void)mesh.turned(r, o, false, known, flat);
            const std::uint8_t w = known ? 0 : given != nullptr ? given[r] : 0;
            if (known || w != 0) {
              if (known ? flat : (w & orientflat) != 0) flats[me] += flatat(o) ? 1 : 0;
              else if (known ? mesh.folded(r) : (w & orientfolded) != 0) ++folded[me];
              for (int f = 0; f < 6; ++f) {
                const int* fc = facecorner[f];
                if ((more >> fc[0] & more >> fc[1] & more >> fc[2] & more >> fc[3] & 1) == 0) continue;
                Id key[4];
                for (int q = 0; q < 4; ++q) key[q] = static_cast<Id>(mesh.nodes.mergedin(o[fc[q]]));
                sort4(key);
                mine.push_back(facekey(key));
              }
              cells[static_cast<std::size_t>((r - 1) / 64)] |= std::uint64_t{1} << ((r - 1) % 64);
              continue;
            }
          }
        }
        if (K::linear && alone && figclear[static_cast<std::size_t>(p)] != 0) {
          // The corners of a cell lie between its least and its most.
          bool known = false, flat = false;
          (void)mesh.turned(r, o, false, known, flat,
                            (!allone && lonestand[static_cast<std::size_t>(p)] != 0) ||
                                cellleast(o) + l->lo + l->mid + l->hi <= standing);
          if (known) {
            if (flat) flats[me] += flatat(o) ? 1 : 0;
            else if (mesh.folded(r)) ++folded[me];
            cells[static_cast<std::size_t>((r - 1) / 64)] |= std::uint64_t{1} << ((r - 1) % 64);
            continue;
          }
        }
        if (!judge(b, r, m)) continue;
        Id out[8];
        for (int c = 0; c < 8; ++c) out[c] = static_cast<Id>(m[c]);
        if constexpr (K::linear) {
          if (eightapart(out)) {
            bool known = false, flat = false;
            (void)mesh.turned(r, b.nodes, false, known, flat);
            if (known) {
              if (flat) flats[me] += flatfolded(xyz, m) ? 1 : 0;
              else if (mesh.folded(r)) ++folded[me];
            } else if (const std::uint8_t o = given != nullptr ? given[r] : 0; o != 0) {
              if ((o & orientflat) != 0) flats[me] += flatfolded(xyz, m) ? 1 : 0;
              else if ((o & orientfolded) != 0) ++folded[me];
            } else {
              group.add(xyz, m);
            }
          } else if (collapsedflat(xyz, m)) {
            ++collapsed[me];
          }
          if (fig.figures > 0) fig.element(m, 8, Figurecheck::brickedges, 12);
        } else {
          const auto lone = [&](hxint v) {
            return static_cast<std::uint64_t>(v) - 1 < static_cast<std::uint64_t>(nn) &&
                   (allone || Mergedmesh::bit(lonebits, v - 1));
          };
          if (eightapart(out) && quadfolded(mesh, xyz, recs.record(i), lone)) ++folded[me];
          else if (!eightapart(out) && collapsedflat(xyz, m)) ++collapsed[me];
          else if (!eightapart(out) && reducedfolded(mesh, xyz, recs.record(i), lone)) ++folded[me];
          if (fig.figures > 0) quadfigures(mesh, fig, recs.record(i), lone);
        }
        if (cell) {
          cells[static_cast<std::size_t>((r - 1) / 64)] |= std::uint64_t{1} << ((r - 1) % 64);
          if (!alone) keyfaces(m, mine, counted);
        } else {
          markloose(m);
          anyl = true;
          keyfaces(m, mine, [](const Id*) { return true; });
        }
      }
    }
    least.widen(leastlo, leasthi);
    group.flush();
    folded[me] += group.folded;
    flats[me] += group.flat;
    if (anyl) anyloose.store(true, std::memory_order_relaxed);
  });
  for (const hxint f : folded) (K::linear ? s.folded : s.qfolded) += f;
  for (const hxint f : flats) s.flat += f;
  for (const hxint f : collapsed) s.collapsedflat += f;
  // The least corners met in more than one share: the cells of those are
  // made again, no cells; their corners are marked loose and the faces the
  // first pass left them are counted.
  {
    Nodebits seen(nn), twice(nn);
    bool any = false;
    for (const Nodebits& l : leasts)
      for (std::size_t w = l.lo; w <= l.hi && l.lo <= l.hi; ++w) {
        const std::uint64_t both = seen.words[w] & l.words[w];
        seen.words[w] |= l.words[w];
        if (both == 0) continue;
        twice.words[w] |= both;
        twice.lo = std::min(twice.lo, w);
        twice.hi = std::max(twice.hi, w);
        any = true;
      }
    leasts.clear();
    if (any) {
      again([&](hxint r, const Brick8& b, std::vector<Key>& mine) {
        hxint m[8];
        if (!iscell(r) || !twice.has(cellleast(b.nodes)) || !judge(b, r, m)) return;
        cells[static_cast<std::size_t>((r - 1) / 64)] &= ~(std::uint64_t{1} << ((r - 1) % 64));
        markloose(m);
        keyfaces(m, mine, [&](const Id* f) { return !counted(f); });
      });
      anyloose.store(true);
    }
  }
  // Second pass, where some brick is no cell: the faces of the cells whose
  // corners are each of one node, one of them loose (a brick that is no
  // cell may hold them).
  if (anyloose.load())
    again([&](hxint r, const Brick8& b, std::vector<Key>& mine) {
      hxint m[8];
      if (!iscell(r) || !judge(b, r, m)) return;
      bool some = false;
      for (int c = 0; c < 8; ++c) some |= (marks[static_cast<std::size_t>(m[c])] & loose) != 0;
      if (!some) return;
      keyfaces(m, mine, [&](const Id* f) {
        bool near = false;
        for (int c = 0; c < 4; ++c) near |= (marks[f[c]] & loose) != 0;
        return near && !counted(f);
      });
    });
  // Each share's faces sorted on its own thread; then, range by range of
  // least corners, the shares' faces of the range together and their runs
  // of equal faces counted.
  std::size_t faces = 0;
  for (const std::vector<Key>& v : keyed) faces += v.size();
  if (faces == 0) return;
  spanchunks(static_cast<hxint>(shares), 1, threads, [&](hxint from, hxint to) {
    for (hxint t = from; t < to; ++t) std::sort(keyed[static_cast<std::size_t>(t)].begin(), keyed[static_cast<std::size_t>(t)].end());
  });
  const hxint ranges = std::min<hxint>(4 * threads, nm + 1);
  std::vector<hxint> overheld(static_cast<std::size_t>(ranges), 0);
  spanchunks(ranges, 1, threads, [&](hxint from, hxint to) {
    std::vector<Key> all;
    for (hxint g = from; g < to; ++g) {
      const Key lo = Key{static_cast<Id>((nm + 1) * g / ranges)} << 96;
      const Key hi = Key{static_cast<Id>((nm + 1) * (g + 1) / ranges)} << 96;
      all.clear();
      // Each share's piece is sorted: the pieces are merged as they come,
      // not sorted again.
      for (const std::vector<Key>& v : keyed) {
        const auto a = std::lower_bound(v.begin(), v.end(), lo);
        const auto z = g + 1 == ranges ? v.end() : std::lower_bound(a, v.end(), hi);
        const auto mid = static_cast<std::ptrdiff_t>(all.size());
        all.insert(all.end(), a, z);
        std::inplace_merge(all.begin(), all.begin() + mid, all.end());
      }
      if (all.size() < 3) continue;
      hxint n = 0;
      for (std::size_t i = 0; i < all.size();) {
        std::size_t j = i;
        while (j < all.size() && all[j] == all[i]) ++j;
        if (j - i > 2) ++n;
        i = j;
      }
      overheld[static_cast<std::size_t>(g)] = n;
    }
  });
  for (const hxint n : overheld) s.overheld += n;
}
}  // namespace

Solidfaults solidfaults(const Mergedmesh& mesh, Quadheld held, int figures, Deckreadback readback, Fixedrows rows,
                        double floor) {
  Solidfaults s;
  const hxint nm = mesh.nodes.nmerged;
  // The marks of nodes moved by the figures, by merged number.
  std::vector<std::uint8_t> moved;
  const Firstxyz fxyz(mesh.nodes);
  Figurecheck fig;
  if (figures > 0 && nm > 0) {
    moved.assign(static_cast<std::size_t>(nm + 1), 0);
    fig = Figurecheck{figures, 0.5 * std::pow(10.0, 1 - figures), rows, floor, &fxyz, moved.data(), readback};
    shellsandbeams(mesh, fig, held);
  }
  solidpasses<Linearbricks>(mesh, fig, s);
  if (held.bricks) solidpasses<Quadbricks>(mesh, fig, s);
  for (const std::uint8_t b : moved) {
    s.moved += (b & movededge) != 0 ? 1 : 0;
    s.turned += (b & turnedcorner) != 0 ? 1 : 0;
  }
  return s;
}

void deckfigures(int significant, Deckreadback readback, const char* said, Fixedrows rows, double floor) {
  namedfigures = significant;
  namedreadback = readback;
  namedsaid = said;
  namedrows = rows;
  namedfloor = floor;
}

void deckfloats(const char* said) {
  deckfigures(7, floatreadback, said, {}, std::numeric_limits<float>::min());
}

void deckorient(hxint r, std::uint8_t orient) {
  std::uint8_t* t = orients.load(std::memory_order_acquire);
  if (t == nullptr) {
    const std::lock_guard<std::mutex> hold(orientlock);
    t = orients.load();
    if (t == nullptr) {
      orienttable.assign(static_cast<std::size_t>(std::max<hxint>(deckmesh().counts.brick8recs, 0)) + 1, 0);
      t = orienttable.data();
      orients.store(t, std::memory_order_release);
    }
  }
  if (r >= 1 && static_cast<std::size_t>(r) < orienttable.size()) t[r] = orient;
}

void deckflatsaid() { flatsaid = true; }

void deckshellsjudged() { shellsjudged = true; }

namespace {

// The shells of the deck collapsed across a diagonal: its 4-node shells
// where it holds them, its 8- and 9-node ones where it holds those, but
// those its code's rule leaves out (a shell of a shape it has no element
// for, said by the dispatcher).
hxint diagshells(const Mergedmesh& mesh, const Codedesc& desc, bool shells4, bool shells8) {
  const Mergedcounts& n = mesh.counts;
  // Three distinct corners, two of them across a diagonal (a shell of fewer
  // is a line or a point, which other warnings name).
  auto across = [](const hxint c[4]) {
    return (c[0] == c[2]) != (c[1] == c[3]) && c[0] != c[1] && c[1] != c[2] && c[2] != c[3] && c[3] != c[0];
  };
  Shellrule rule(mesh, desc);
  hxint count = 0;
  hxint f4[17];
  for (hxint r = 1; shells4 && n.nshell4 > 0 && r <= n.face4recs; ++r) {
    mesh.face4(r, f4);
    if (f4[Fc4w::mat] <= 0 || f4[Fc4w::kind] < 0 || f4[Fc4w::nodes] <= 0 || f4[Fc4w::nodes + 3] == 0) continue;
    hxint c[4];
    for (int q = 0; q < 4; ++q) c[q] = mesh.nodes.merged(f4[Fc4w::nodes + q]);
    if (across(c) && !rule.leaves(Leftkind::shell4, r, c)) ++count;
  }
  hxint f8[26];
  for (hxint r = 1; shells8 && n.nshell8 > 0 && r <= n.face8recs; ++r) {
    mesh.face8(r, f8);
    if (f8[Fc8w::kind] != 0 || f8[Fc8w::mat] <= 0 || f8[Fc8w::nodes] <= 0) continue;
    hxint c[4];
    for (int q = 0; q < 4; ++q) c[q] = mesh.nodes.merged(f8[Fc8w::nodes + q]);
    if (across(c) && !rule.leaves(Leftkind::shell8, r, c)) ++count;
  }
  return count;
}

}  // namespace

void deckcheckreset() {
  flatsaid = false;
  shellsjudged = false;
  orients.store(nullptr);
  orienttable = {};
  deckfigures(0);
  deckintsreset();
  (void)realrefusaltake();
}

namespace {

// After the writer: whether a real that is no number reached a field of
// the deck; the refusal said and the deck failed, unless the writer failed
// it itself and said why. The refusal is cleared for the next deck.
bool realsay() {
  const Realrefusal r = realrefusaltake();
  if (!r.any) return false;
  if (deckstate.failed == 0) {
    putmsgtext(" error - a real that is no number (" + r.value + ") reached " + r.field +
               (r.card.empty() ? std::string() : " of the " + r.card + " card") + ": no deck is written");
    setdeckfailed(1);
  }
  return true;
}

}  // namespace

void deckcheck(const Mergedmesh& mesh) {
  const int figures = namedfigures;
  const Deckreadback readback = namedreadback;
  const char* const said = namedsaid;
  const Fixedrows rows = namedrows;
  const double floor = namedfloor;
  const bool flatsgiven = flatsaid, shellsgiven = shellsjudged;
  deckfigures(0);
  flatsaid = false;
  shellsjudged = false;
  // A number too wide for its field refused the deck: nothing more to say.
  // The writer's measures are this deck's only.
  struct Forget {
    ~Forget() {
      orients.store(nullptr);
      orienttable = {};
    }
  } forget;
  const bool intrefused = deckintsay();
  if (realsay() || intrefused || deckstate.failed != 0) return;
  // A deck of 8-node bricks alone leaves the quadratic ones out, and one
  // of linear shells or of bricks alone its quadratic shells or its beams.
  const Codedesc* const desc = codedesc(parmget(parm::outcode));
  const Quadleft left = desc != nullptr ? quadleft(mesh, *desc) : Quadleft{};
  const Quadheld held{desc == nullptr || !desc->caps.has(Cap::linearsolids), left.shells == 0 && left.shells8 == 0,
                      left.beams == 0};
  const Solidfaults s = solidfaults(mesh, held, figures, readback, rows, floor);
  // A shell of two opposite corners at one node has no area, and no
  // triangle of its corners is that shell.
  if (desc != nullptr && !shellsgiven && !left.all)
    if (const hxint diag = diagshells(mesh, *desc, left.shells4 == 0, held.shells); diag > 0)
      putmsgtext(" warning - " + msgi(diag, 8) + (diag == 1 ? " shell is" : " shells are") +
                 " collapsed across a diagonal (two opposite corners at one node): the " + std::string(desc->title) +
                 " deck holds " + (diag == 1 ? "it" : "them") + " of no area");
  // A brick right-handed at its centre but not at some corner, or flat
  // (where its writer did not say so itself): no turning mends it.
  if (const hxint folded = s.folded + (flatsgiven ? 0 : s.flat); folded > 0)
    putmsgtext(" warning - " + msgi(folded, 8) + " solid elements are folded: a corner's Jacobian is not positive");
  // Nor one whose corners collapsed into one plane, whatever shape its
  // writer gives it (the keyword deck counts them with its flat ones).
  if (s.collapsedflat > 0 && !flatsgiven)
    putmsgtext(" warning - " + msgi(s.collapsedflat, 8) +
               " solid elements have zero volume: their corners collapse into one plane");
  // Nor one folded or flat between its nodes, where the analysis measures
  // it.
  if (s.qfolded > 0)
    putmsgtext(" warning - " + msgi(s.qfolded, 8) +
               " quadratic solid elements are folded: a Jacobian at a node or an integration point is not positive");
  // Bricks that share a face with two others lie across each other.
  if (s.overheld > 0)
    putmsgtext(" warning - " + msgi(s.overheld, 8) + " faces are held by more than two solid elements: elements overlap");
  // The rounding of the deck's reals, not the mesh, moved these.
  const std::string rounds = said != nullptr ? std::string(said)
                                             : "the " + std::to_string(figures) +
                                                   " significant figures of the deck change by more than a tenth: give"
                                                   " more with ndigits";
  if (s.moved > 0) putmsgtext(" warning - " + msgi(s.moved, 8) + " nodes end edges that " + rounds);
  // And these turn corners past straight: said in the words of what
  // rounds and what to do ("<what rounds> change by more than a tenth:
  // <what to do>").
  if (s.turned > 0) {
    const std::string change = " change by more than a tenth";
    const std::size_t at = rounds.find(change);
    const std::string what = at == std::string::npos ? rounds : rounds.substr(0, at);
    const std::string todo = at == std::string::npos ? std::string{} : rounds.substr(at + change.size());
    putmsgtext(" warning - " + msgi(s.turned, 8) + " nodes are corners of shells that " + what +
               " turn past straight" + todo);
  }
}

}  // namespace hx
