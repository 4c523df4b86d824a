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
#include <string>
#include <vector>

#include "core/brickshape.h"
#include "core/elemgeom.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/flowsvc.h"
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

// The significant figures the deck being written named (deckfigures), how
// its values read back and the warning's words for them.
int namedfigures = 0;
Deckreadback namedreadback = nullptr;
const char* namedsaid = nullptr;
Fixedrows namedrows;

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
// along an axis far out stay on it). A tenth: such an edge turns by at most
// some six degrees and keeps its length within a tenth, which leaves an
// element of fair shape the hand it was; past it a shell's corner turns
// reflex or a brick's Jacobian changes sign in a deck no reader is told of.
struct Figurecheck {
  int figures = 0;
  double unit = 0.0;
  Fixedrows rows;
  const Firstxyz* xyz = nullptr;
  std::uint8_t* moved = nullptr;  // by merged number
  Deckreadback readback = nullptr;  // null: to the figures in exponent form

  static constexpr int brickedges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                            {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  // v as the deck prints it and a reader reads it back.
  double printed(double v) const {
    if (readback != nullptr) return readback(v);
    char text[40];
    std::snprintf(text, sizeof text, "%.*e", figures - 1, v);
    return std::strtod(text, nullptr);
  }
  // The element of n corners, merged numbers m, edges from corner e[k][0]
  // to e[k][1]; edges between one merged number, or of no length, are none.
  void element(const hxint* m, int n, const int (*e)[2], int edges) const {
    double p[8][3], top = 0.0;
    for (int c = 0; c < n; ++c) {
      xyz->at(m[c], p[c]);
      for (int a = 0; a < 3; ++a) top = std::max(top, std::fabs(p[c][a]));
    }
    double shortest = std::numeric_limits<double>::infinity();
    for (int k = 0; k < edges; ++k) {
      const int a = e[k][0], b = e[k][1];
      if (m[a] == m[b]) continue;
      const double dx = p[a][0] - p[b][0], dy = p[a][1] - p[b][1], dz = p[a][2] - p[b][2];
      const double l = dx * dx + dy * dy + dz * dz;
      if (l > 0.0) shortest = std::min(shortest, l);
    }
    if (!(shortest < std::numeric_limits<double>::infinity())) return;
    const double most = top < rows.upto ? rows.half * std::max(top, 1.0) : unit * top;
    if (400.0 * most * most <= shortest) return;
    double q[8][3];  // each corner's move
    for (int c = 0; c < n; ++c)
      for (int a = 0; a < 3; ++a) q[c][a] = printed(p[c][a]) - p[c][a];
    for (int k = 0; k < edges; ++k) {
      const int a = e[k][0], b = e[k][1];
      if (m[a] == m[b]) continue;
      double l = 0.0, d = 0.0;
      for (int x = 0; x < 3; ++x) {
        l += (p[a][x] - p[b][x]) * (p[a][x] - p[b][x]);
        d += (q[a][x] - q[b][x]) * (q[a][x] - q[b][x]);
      }
      if (l > 0.0 && 100.0 * d > l) {
        std::atomic_ref<std::uint8_t>(moved[m[a]]).store(1, std::memory_order_relaxed);
        std::atomic_ref<std::uint8_t>(moved[m[b]]).store(1, std::memory_order_relaxed);
      }
    }
  }
};

// Whether brick record r of merged corners m, eight distinct, is folded at
// a corner: by the measure the view keeps where it holds for the brick's
// nodes, else measured here as the gathering measures it.
bool brickfolded(const Mergedmesh& mesh, const Firstxyz& xyz, hxint r, const Brick8& b, const hxint* m) {
  bool known = false, flat = false;
  (void)mesh.turned(r, b.nodes, false, known, flat);
  if (known) return !flat && mesh.folded(r);
  double x[8], y[8], z[8];
  nodecorners(xyz, m, x, y, z);
  const std::uint8_t o = hexorient(x, y, z);
  return (o & orientflat) == 0 && (o & orientfolded) != 0;
}

// The 4-node shells and the 2-node beams, through the figure check.
void shellsandbeams(const Mergedmesh& mesh, const Figurecheck& fig) {
  static constexpr int quadedges[4][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
  static constexpr int triedges[3][2] = {{0, 1}, {1, 2}, {2, 0}};
  static constexpr int beamedge[1][2] = {{0, 1}};
  // The shells a span of records at a time on the work threads.
  constexpr hxint span = 4096, words = 17;
  const hxint total = mesh.counts.nshell4 > 0 ? mesh.counts.face4recs : 0;
  const hxint spans = (total + span - 1) / span;
  const hxint threads = slotthreads(spans, workthreads());
  if (spans > 0) spanchunks(spans, (spans + threads - 1) / threads, threads, [&](hxint from, hxint to) {
    std::vector<hxint> recs(static_cast<std::size_t>(span * words));
    for (hxint q = from; q < to; ++q) {
      const hxint r0 = q * span + 1, k = std::min(span, total - r0 + 1);
      mesh.faces4(r0, k, recs.data());
      for (hxint i = 0; i < k; ++i) {
        const hxint* rec = recs.data() + words * i;
        if (rec[Fc4w::mat] <= 0 || rec[Fc4w::kind] < 0) continue;
        const int n = rec[Fc4w::nodes + 3] == 0 ? 3 : 4;
        hxint m[4];
        bool all = true;
        for (int c = 0; c < n; ++c) all &= (m[c] = mesh.nodes.merged(rec[Fc4w::nodes + c])) > 0;
        if (all) n == 4 ? fig.element(m, 4, quadedges, 4) : fig.element(m, 3, triedges, 3);
      }
    }
  });
  for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) {
    hxint rec[30] = {};
    mesh.beam2(r, rec);
    if (rec[Bm2w::mat] <= 0) continue;
    const hxint m[2] = {mesh.nodes.merged(rec[Bm2w::nodes]), mesh.nodes.merged(rec[Bm2w::nodes + 1])};
    if (m[0] > 0 && m[1] > 0) fig.element(m, 2, beamedge, 1);
  }
}

// The folded bricks and the faces held by more than two bricks into s, the
// bricks through the figure check on the way.
void solidpasses(const Mergedmesh& mesh, const Figurecheck& fig, Solidfaults& s) {
  const hxint total = mesh.counts.brick8recs;
  const hxint nm = mesh.nodes.nmerged;
  if (total <= 0 || mesh.counts.nbrick8 <= 0 || nm >= static_cast<hxint>(std::numeric_limits<Id>::max())) return;
  // The records of excluded parts are not written: they are not judged.
  std::vector<char> skip;
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    const Mergedpart& part = mesh.part(p);
    if (!part.excluded) continue;
    skip.resize(static_cast<std::size_t>(total), 0);
    for (hxint r = std::max<hxint>(part.firstbrick8, 1); r <= std::min(part.lastbrick8, total); ++r)
      skip[static_cast<std::size_t>(r - 1)] = 1;
  }
  // The faces go to buckets of their least corners, a range of 64 merged
  // numbers each, in three passes on the work threads: each share of the
  // records counts its faces into the buckets (and its folded bricks), the
  // counts place every share's faces of each bucket, and each bucket, a few
  // hundred faces, is sorted on its own and its runs of equal faces counted.
  // The arrays are left unset where every word is written before it is read.
  constexpr hxint span = 4096;
  const hxint spans = (total + span - 1) / span;
  const hxint threads = slotthreads(spans, workthreads());
  const hxint share = (spans + threads - 1) / threads;
  const auto shares = static_cast<std::size_t>((spans + share - 1) / share);
  constexpr int shift = 6;
  const std::size_t buckets = (static_cast<std::size_t>(nm) >> shift) + 1;
  const auto ids = std::make_unique_for_overwrite<Id[]>(static_cast<std::size_t>(8 * total));
  const auto eight = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(total));
  std::vector<std::size_t> place(shares * buckets, 0);
  std::vector<hxint> folded(shares, 0);
  // The merged corners of each brick judged (eight[r] 0 for one that is
  // not, 2 where they are eight distinct numbers, else 1).
  spanchunks(spans, share, threads, [&](hxint from, hxint to) {
    const Firstxyz xyz(mesh.nodes);
    const auto me = static_cast<std::size_t>(from / share);
    std::size_t* count = place.data() + me * buckets;
    std::vector<Brick8> recs(static_cast<std::size_t>(span));
    for (hxint q = from; q < to; ++q) {
      const hxint r0 = q * span + 1, k = std::min(span, total - r0 + 1);
      mesh.bricks8(r0, k, recs.data());
      for (hxint i = 0; i < k; ++i) {
        const hxint r = r0 + i;
        const Brick8& b = recs[static_cast<std::size_t>(i)];
        Id* out = ids.get() + 8 * (r - 1);
        std::uint8_t& e = eight[static_cast<std::size_t>(r - 1)];
        e = 0;
        if (b.mat <= 0 || b.nodes[0] == 0 || (!skip.empty() && skip[static_cast<std::size_t>(r - 1)] != 0)) continue;
        hxint m[8];
        bool all = true;
        for (int c = 0; c < 8; ++c) all &= (m[c] = mesh.nodes.merged(b.nodes[c])) > 0;
        if (!all) continue;
        for (int c = 0; c < 8; ++c) out[c] = static_cast<Id>(m[c]);
        const bool apart = eightapart(out);
        e = apart ? 2 : 1;
        Id keys[6][4];
        const int n = brickfaces(out, apart, keys);
        for (int f = 0; f < n; ++f) ++count[keys[f][0] >> shift];
        if (apart && brickfolded(mesh, xyz, r, b, m)) ++folded[me];
        if (fig.figures > 0) fig.element(m, 8, Figurecheck::brickedges, 12);
      }
    }
  });
  for (const hxint f : folded) s.folded += f;
  // Bucket by bucket, share by share: where each share's faces of each
  // bucket begin.
  std::vector<std::size_t> first(buckets + 1, 0);
  std::size_t faces = 0;
  for (std::size_t u = 0; u < buckets; ++u) {
    first[u] = faces;
    for (std::size_t t = 0; t < shares; ++t) {
      std::size_t& c = place[t * buckets + u];
      const std::size_t n = c;
      c = faces;
      faces += n;
    }
  }
  first[buckets] = faces;
  // A face as one 128-bit number, its corners from the most significant
  // word: equal faces are equal numbers, sorted by their least corner.
  using Key = unsigned __int128;
  const auto keyed = std::make_unique_for_overwrite<Key[]>(faces);
  spanchunks(spans, share, threads, [&](hxint from, hxint to) {
    std::size_t* next = place.data() + static_cast<std::size_t>(from / share) * buckets;
    for (hxint r = from * span; r < std::min(total, to * span); ++r) {
      const std::uint8_t e = eight[static_cast<std::size_t>(r)];
      if (e == 0) continue;
      Id keys[6][4];
      const int n = brickfaces(ids.get() + 8 * r, e == 2, keys);
      for (int f = 0; f < n; ++f) keyed[next[keys[f][0] >> shift]++] = (Key{keys[f][0]} << 96) | (Key{keys[f][1]} << 64) | (Key{keys[f][2]} << 32) | keys[f][3];
    }
  });
  const auto ubuckets = static_cast<hxint>(buckets);
  const hxint bthreads = slotthreads(ubuckets, workthreads());
  const hxint bshare = (ubuckets + bthreads - 1) / bthreads;
  std::vector<hxint> overheld(static_cast<std::size_t>((ubuckets + bshare - 1) / bshare), 0);
  spanchunks(ubuckets, bshare, bthreads, [&](hxint from, hxint to) {
    hxint n = 0;
    for (hxint u = from; u < to; ++u) {
      Key* const a = keyed.get() + first[static_cast<std::size_t>(u)];
      Key* const z = keyed.get() + first[static_cast<std::size_t>(u) + 1];
      if (z - a < 3) continue;
      std::sort(a, z);
      for (Key* i = a; i != z;) {
        Key* j = i;
        while (j != z && *j == *i) ++j;
        if (j - i > 2) ++n;
        i = j;
      }
    }
    overheld[static_cast<std::size_t>(from / bshare)] = n;
  });
  for (const hxint n : overheld) s.overheld += n;
}
}  // namespace

Solidfaults solidfaults(const Mergedmesh& mesh, int figures, Deckreadback readback, Fixedrows rows) {
  Solidfaults s;
  const hxint nm = mesh.nodes.nmerged;
  // The marks of nodes moved by the figures, by merged number.
  std::vector<std::uint8_t> moved;
  const Firstxyz fxyz(mesh.nodes);
  Figurecheck fig;
  if (figures > 0 && nm > 0) {
    moved.assign(static_cast<std::size_t>(nm + 1), 0);
    fig = Figurecheck{figures, 0.5 * std::pow(10.0, 1 - figures), rows, &fxyz, moved.data(), readback};
    shellsandbeams(mesh, fig);
  }
  solidpasses(mesh, fig, s);
  for (const std::uint8_t b : moved) s.moved += b;
  return s;
}

void deckfigures(int significant, Deckreadback readback, const char* said, Fixedrows rows) {
  namedfigures = significant;
  namedreadback = readback;
  namedsaid = said;
  namedrows = rows;
}

void deckcheckreset() { deckfigures(0); }

void deckcheck(const Mergedmesh& mesh) {
  const int figures = namedfigures;
  const Deckreadback readback = namedreadback;
  const char* const said = namedsaid;
  const Fixedrows rows = namedrows;
  deckfigures(0);
  if (deckstate.failed != 0) return;
  const Solidfaults s = solidfaults(mesh, figures, readback, rows);
  // A brick right-handed at its centre but not at some corner: no turning
  // mends it.
  if (s.folded > 0)
    putmsgtext(" warning - " + fmti(s.folded, 8) + " solid elements are folded: a corner's Jacobian is not positive");
  // Bricks that share a face with two others lie across each other.
  if (s.overheld > 0)
    putmsgtext(" warning - " + fmti(s.overheld, 8) + " faces are held by more than two solid elements: elements overlap");
  // The rounding of the deck's reals, not the mesh, moved these.
  if (s.moved > 0)
    putmsgtext(" warning - " + fmti(s.moved, 8) + " nodes end edges that " +
               (said != nullptr ? std::string(said)
                                : "the " + std::to_string(figures) +
                                      " significant figures of the deck change by more than a tenth: give more with ndigits"));
}

}  // namespace hx
