// The tetrahedral subdivision of the bricks: see alltets.h.
#include "merge/mesh/alltets.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <utility>

#include "core/nodescratch.h"
#include "core/nodetable.h"
#include "core/ossvc.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/mesh/deletion.h"
#include "merge/mesh/gather.h"
#include "merge/mesh/tetfaces.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/parttable.h"

namespace hx {

namespace {

// The position (0-11) among the twelve diagonals of the one joining corner
// p + 1 to corner q + 1, either way round; -1 for an edge or a corner.
constexpr std::array<std::array<std::int8_t, 8>, 8> diagtable = [] {
  std::array<std::array<std::int8_t, 8>, 8> t{};
  for (auto& r : t) r.fill(-1);
  for (int k = 12; k-- > 0;) {
    const auto a = static_cast<std::size_t>(tetdiags[k][0] - 1), b = static_cast<std::size_t>(tetdiags[k][1] - 1);
    t[a][b] = t[b][a] = static_cast<std::int8_t>(k);
  }
  return t;
}();

// The position (0-11) of the diagonal (g, h), either way round, among a
// brick's twelve; -1 when it is none of them. The corners holding g and
// those holding h are found first, as bits: with one of each the table
// answers, otherwise (a brick with repeated corners) the first of the
// twelve that joins the two.
int diagat(const std::array<hxint, 8>& c, hxint g, hxint h) {
  unsigned mg = 0, mh = 0;
  for (unsigned q = 0; q < 8; ++q) {
    mg |= static_cast<unsigned>(c[q] == g) << q;
    mh |= static_cast<unsigned>(c[q] == h) << q;
  }
  if (mg == 0 || mh == 0) return -1;
  if ((mg & (mg - 1)) == 0 && (mh & (mh - 1)) == 0)
    return diagtable[static_cast<std::size_t>(std::countr_zero(mg))][static_cast<std::size_t>(std::countr_zero(mh))];
  for (int k = 0; k < 12; ++k) {
    const unsigned a = 1u << (tetdiags[k][0] - 1), b = 1u << (tetdiags[k][1] - 1);
    if (((mg & a) != 0 && (mh & b) != 0) || ((mg & b) != 0 && (mh & a) != 0)) return k;
  }
  return -1;
}

// The class of each corner: 0 for corners 1, 3, 6, 8, which the first six
// diagonals join, 1 for the others, which the last six join.
constexpr hxint cornerclass[8] = {0, 1, 0, 1, 1, 0, 1, 0};
// The corners (from 0) of each class.
constexpr std::size_t classcorners[2][4] = {{0, 2, 5, 7}, {1, 3, 4, 6}};

// A scratch array of n copies of v, on huge pages where the system offers
// them.
template <class T>
std::vector<T> scratch(std::size_t n, T v) {
  std::vector<T> a;
  hugereserve(a, n);
  a.assign(n, v);
  return a;
}

// Flag bit j (value 2^j) of the shared table of brick faces: face j + 1.
hxint bit(hxint flags, int j) { return brickfaceflag(flags, j + 1); }

// The bricks of a file: its records read at once, the part of each record
// (0 outside every part's range).
struct Bricks {
  hxint words = 0;
  std::vector<hxint> recs;
  std::vector<hxint> part;
  hxint count() const { return words > 0 ? static_cast<hxint>(recs.size()) / words : 0; }
  const hxint* rec(hxint b) const { return recs.data() + b * words; }
};

struct Filekind {
  hxint words, nodes, mat, flags;
  Partint first, last;
};
constexpr Filekind kind8{10, 8, Br8w::mat, Br8w::flags, Partint::firstbrick8, Partint::lastbrick8};
constexpr Filekind kind20{29, 20, Br20w::mat, Br20w::flags, Partint::firstbrick20, Partint::lastbrick20};

Bricks readbricks(const Filekind& k, hxint count) {
  Bricks b;
  b.words = k.words;
  b.recs.assign(static_cast<std::size_t>(count * k.words), 0);
  if (k.words == 10) {
    if (count > 0) scrbr8copy(1, count, b.recs.data());
  } else {
    scrbr20rew();
    for (hxint r = 0; r < count; ++r) scrbr20get(b.recs.data() + r * k.words);
  }
  b.part.assign(static_cast<std::size_t>(count), 0);
  const hxint np = parmget(parm::nparts);
  for (hxint p = 1; p <= np; ++p) {
    const hxint a = partint(p, k.first), e = std::min(partint(p, k.last), count);
    for (hxint r = std::max<hxint>(a, 1); a > 0 && r <= e; ++r) b.part[static_cast<std::size_t>(r - 1)] = p;
  }
  return b;
}

// Whether a brick's corners (merged numbers, 0 for none) meet at four
// nodes or fewer: a tetrahedron already, or flatter, which five
// tetrahedra would only repeat with four of them empty.
bool tetalready(const std::array<hxint, 8>& c) {
  std::array<hxint, 8> s = c;
  std::sort(s.begin(), s.end());
  const auto e = std::unique(s.begin(), s.end());
  return e - s.begin() - (s[0] == 0 ? 1 : 0) <= 4;
}

// One file subdivided: the records replaced by the tetrahedra of the
// bricks of material 1 or more within the parts' ranges (a tetrahedron
// already is kept as it is), the ranges and the flagged-face count
// following what was written. False, with the file left as it was, when
// it holds no brick to split.
bool subdivide(const Filekind& k, hxint count, const hxint* merged, hxint nrows, hxint& conflicts, Tetrenum& renum,
               hxint& centreless) {
  const Bricks b = readbricks(k, count);
  std::vector<std::array<hxint, 8>> corners(static_cast<std::size_t>(count));
  // skip: no part in the walk; kept: a tetrahedron written as it is.
  std::vector<std::uint8_t> skip(static_cast<std::size_t>(count), 0), kept(static_cast<std::size_t>(count), 0);
  bool any = false;
  for (hxint r = 0; r < count; ++r) {
    const hxint* rec = b.rec(r);
    auto& cr = corners[static_cast<std::size_t>(r)];
    for (int q = 0; q < 8; ++q) {
      const hxint row = rec[q];
      cr[static_cast<std::size_t>(q)] = row >= 1 && row <= nrows ? merged[row - 1] : 0;
    }
    const bool dropped = rec[k.mat] < 1 || b.part[static_cast<std::size_t>(r)] == 0;
    // A 20-node brick has no face centres, which the tetrahedra's mid-side
    // nodes across its faces take (a 27-node one has): it is kept whole.
    const bool centres = k.words == 10 || std::all_of(rec + 22, rec + 28, [](hxint v) { return v > 0; });
    if (!dropped && !centres && !tetalready(cr)) ++centreless;
    kept[static_cast<std::size_t>(r)] = !dropped && (tetalready(cr) || !centres);
    skip[static_cast<std::size_t>(r)] = dropped || kept[static_cast<std::size_t>(r)] != 0;
    any |= skip[static_cast<std::size_t>(r)] == 0;
  }
  renum.first.assign(static_cast<std::size_t>(count), 0);
  renum.count.assign(static_cast<std::size_t>(count), 0);
  if (!any) return false;
  hxint c = 0;
  const std::vector<std::uint8_t> parity = tetparity(corners, skip, nrows, c);
  conflicts += c;

  if (k.words == 10) scrbr8restart();
  else scrbr20restart();
  const hxint np = parmget(parm::nparts);
  hxint written = 0, oldflags = 0, newflags = 0;
  // The tetrahedra of bricks splitfrom .. splitfrom + splitspan - 1 (8-node
  // bricks), made together.
  constexpr hxint splitspan = 32768;
  std::vector<hxint> split(k.words == 10 ? static_cast<std::size_t>(50 * std::min(splitspan, count)) : 0);
  for (hxint p = 1; p <= np; ++p) {
    hxint splitfrom = -splitspan;
    const hxint a = partint(p, k.first), e = std::min(partint(p, k.last), count);
    const hxint first = written + 1;
    hxint partold = 0, partnew = 0;
    for (hxint r = std::max<hxint>(a, 1); a > 0 && r <= e; ++r) {
      const hxint* rec = b.rec(r - 1);
      partold += brickfacecount(rec[k.flags]);
      if (kept[static_cast<std::size_t>(r - 1)] != 0) {
        if (k.words == 10) scrbr8put(rec);
        else scrbr20put(rec);
        partnew += brickfacecount(rec[k.flags]);
        ++written;
        renum.first[static_cast<std::size_t>(r - 1)] = written;
        renum.count[static_cast<std::size_t>(r - 1)] = 1;
        continue;
      }
      if (skip[static_cast<std::size_t>(r - 1)] != 0) continue;
      renum.first[static_cast<std::size_t>(r - 1)] = written + 1;
      renum.count[static_cast<std::size_t>(r - 1)] = 5;
      const int par = parity[static_cast<std::size_t>(r - 1)];
      if (k.words == 10) {
        // The tetrahedra of a span of bricks made on the work threads, then
        // written in order.
        if (r >= splitfrom + splitspan || r < splitfrom) {
          splitfrom = r;
          const hxint n = std::min(splitspan, e - r + 1);
          tetsplit8all(rec, parity.data() + (r - 1), n, split.data());
        }
        const hxint* out = split.data() + 50 * (r - splitfrom);
        for (int t = 0; t < 5; ++t) {
          scrbr8put(out + 10 * t);
          partnew += brickfacecount(out[10 * t + Br8w::flags]);
        }
      } else {
        hxint out[5][29];
        tetsplit20(rec, par, out);
        for (auto& t : out) {
          scrbr20put(t);
          partnew += brickfacecount(t[Br20w::flags]);
        }
      }
      written += 5;
    }
    setpartint(p, k.first, first);
    setpartint(p, k.last, written);
    // The part's range of flagged faces follows its bricks'.
    if (k.words == 10) {
      const hxint lf = partint(p, Partint::firstlinface) + (newflags - oldflags);
      const hxint ll = partint(p, Partint::lastlinface) + (newflags - oldflags) + (partnew - partold);
      setpartint(p, Partint::firstlinface, lf);
      setpartint(p, Partint::lastlinface, ll);
    }
    oldflags += partold;
    newflags += partnew;
  }
  if (k.words == 10) {
    meshset(&Meshcounts::nbrick8, written);
    meshset(&Meshcounts::nbrick8b, written);
    meshadd(&Meshcounts::nlinface, newflags - oldflags);
  } else {
    meshset(&Meshcounts::nbrick20, written);
    meshadd(&Meshcounts::nquadface, newflags - oldflags);
  }
  return true;
}

// The bricks handed to the work threads at a time.
constexpr hxint brickspan = 8192;

// The parities of the walk, found without it where they cannot depend on
// its order: every face diagonal leads to one brick at most, each such
// brick leads back, and the parities they ask never disagree. Then each
// brick's parity is that of its way from the lowest brick joined to it
// (parity 0, where the walk starts), whatever the way. The bricks are
// joined on the work threads in a union-find whose roots are the lowest
// brick of each group (a root is only ever hung under a lower one), each
// brick holding its parity against the brick it points to; then every
// pair is checked against the parities found. False when a condition
// fails: the walk must decide.
template <class I>
bool pairedparity(const Spreadarray<I>& across, const std::vector<std::uint8_t>& skip, std::vector<std::uint8_t>& parity,
                  hxint threads) {
  const auto mm = static_cast<hxint>(skip.size());
  // brick(x) for every brick taking part, inlined: no call through a
  // function object a brick.
  auto spans = [&](auto brick) {
    std::atomic<bool> failed{false};
    spanchunks(mm, brickspan, threads, [&](hxint from, hxint to) {
      for (auto x = static_cast<std::size_t>(from); x < static_cast<std::size_t>(to); ++x)
        if (skip[x] == 0 && !brick(x)) {
          failed.store(true, std::memory_order_relaxed);
          return;
        }
    });
    return !failed.load();
  };
  // Every brick across a face diagonal leads back across one of its own.
  const bool back = spans([&](std::size_t x) {
    for (std::size_t d = 0; d < 6; ++d) {
      const I code = across[6 * x + d];
      if (code < 0) continue;
      const I way = static_cast<I>(2 * x) + (code & 1);
      const I* ya = across.data() + 6 * static_cast<std::size_t>(code / 2);
      if (std::find(ya, ya + 6, way) == ya + 6) return false;
    }
    return true;
  });
  if (!back) return false;
  // The word of brick b: twice the brick it points to, plus b's parity
  // against that brick; a root points to itself. Any word read is such a
  // pair, whichever thread wrote it last.
  using U = std::make_unsigned_t<I>;
  Spreadarray<U> up(skip.size(), threads, [](std::size_t b) { return static_cast<U>(b << 1); });
  auto word = [&](U b) { return std::atomic_ref<U>(up[static_cast<std::size_t>(b)]); };
  // The root of b, with b's parity against it; each brick on the way is
  // pointed on to the one beyond (its parity against it following).
  auto root = [&](U b, std::uint8_t& p) {
    p = 0;
    for (;;) {
      const U w = word(b).load(std::memory_order_relaxed);
      const U to = w >> 1;
      if (to == b) return b;
      const U beyond = word(to).load(std::memory_order_relaxed);
      // Another thread may have pointed b on first: then it stays so.
      U seen = w;
      if ((beyond >> 1) != to)
        (void)word(b).compare_exchange_weak(seen, static_cast<U>((beyond & ~U{1}) | ((w ^ beyond) & 1)),
                                            std::memory_order_relaxed);
      p = static_cast<std::uint8_t>(p ^ (w & 1));
      b = to;
    }
  };
  (void)spans([&](std::size_t x) {
    for (std::size_t d = 0; d < 6; ++d) {
      const I code = across[6 * x + d];
      if (code < 0 || static_cast<std::size_t>(code / 2) < x) continue;  // joined from the other side
      const auto flip = static_cast<U>(code & 1);
      for (;;) {
        std::uint8_t px = 0, py = 0;
        const U rx = root(static_cast<U>(x), px), ry = root(static_cast<U>(code / 2), py);
        if (rx == ry) break;  // checked below
        const U lo = std::min(rx, ry), hi = std::max(rx, ry);
        U rootword = static_cast<U>(hi << 1);
        if (word(hi).compare_exchange_strong(rootword, static_cast<U>((lo << 1) | (px ^ py ^ flip)),
                                             std::memory_order_relaxed))
          break;
      }
    }
    return true;
  });
  spanchunks(mm, brickspan, threads, [&](hxint from, hxint to) {
    for (auto b = static_cast<std::size_t>(from); b < static_cast<std::size_t>(to); ++b) {
      std::uint8_t p = 0;
      (void)root(static_cast<U>(b), p);
      parity[b] = p;
    }
  });
  return spans([&](std::size_t x) {
    for (std::size_t d = 0; d < 6; ++d) {
      const I code = across[6 * x + d];
      if (code >= 0 && (parity[x] ^ parity[static_cast<std::size_t>(code / 2)]) != (code & 1)) return false;
    }
    return true;
  });
}

// tetparity with brick numbers, node lists and face codes held in words of
// type I (4 bytes where the counts allow: half the memory to fill and read).
template <class I>
std::vector<std::uint8_t> parities(const std::vector<std::array<hxint, 8>>& corners,
                                   const std::vector<std::uint8_t>& skip, hxint nnodes, hxint& conflicts) {
  const auto m = corners.size();
  const auto mm = static_cast<hxint>(m);
  const hxint threads = mm >= 4 * brickspan ? workthreads() : 1;
  auto spans = [&](hxint n, hxint span, const std::function<void(hxint, hxint)>& work) {
    spanchunks(n, span, threads, work);
  };
  // Each brick's parity, whether it was reached and whether it was taken
  // from the stack, in one byte: the walk reads them for every neighbour.
  constexpr std::uint8_t odd = 1, reached = 2, taken = 4;
  std::vector<std::uint8_t> state = scratch<std::uint8_t>(m, 0);
  auto valid = [&](hxint v) { return v >= 1 && v <= nnodes; };
  // The bricks across each face diagonal of each brick, found once in brick
  // order (the incidence lists are read as they lie, not in the order of the
  // walk): across[6 x + d] is 2 y + 1 when brick y has diagonal d of x among
  // its last six (y takes the other parity), 2 y when among its first six,
  // none when no brick does, and many when several do, the list then in
  // `several` in brick order.
  constexpr I none = -1, many = -2;
  // Written for every brick taking part as it is found (those left out are
  // never read).
  Spreadarray<I> across(6 * m);
  std::vector<std::pair<hxint, std::vector<hxint>>> several;
  {
    // The bricks at each node by the class of the corner it is to them:
    // list 2 v at the corners 1, 3, 6, 8, list 2 v + 1 at the others. Any
    // two of one class's corners are a diagonal: the first six join those
    // of the first class. Counts, then running sums (the end of each list),
    // then the lists, filled from the back, each list put in brick order
    // where the search from each brick needs it (the bricks are taken in
    // spans on the work threads, which meet at a list in any order) and its
    // offset left at its beginning.
    const auto nlists = static_cast<std::size_t>(2 * nnodes + 2);
    Spreadarray<I> start(nlists + 1, 0, threads);
    auto lnum = [](hxint v, std::size_t q) { return static_cast<std::size_t>(2 * v + cornerclass[q]); };
    const bool shared = threads > 1;
    // Whether a brick taking part has a corner that is no node or two
    // corners at one node.
    std::atomic<bool> irregular{false};
    spans(mm, brickspan, [&](hxint from, hxint to) {
      bool odd = false;
      for (auto b = static_cast<std::size_t>(from); b < static_cast<std::size_t>(to); ++b) {
        if (skip[b] != 0) {
          state[b] = reached;
          continue;
        }
        const auto& cb = corners[b];
        for (std::size_t q = 0; q < 8; ++q) {
          if (!valid(cb[q])) {
            odd = true;
            continue;
          }
          for (std::size_t r = q + 1; r < 8; ++r) odd |= cb[q] == cb[r];
          I& c = start[lnum(cb[q], q)];
          if (shared) std::atomic_ref<I>(c).fetch_add(1, std::memory_order_relaxed);
          else ++c;
        }
      }
      if (odd) irregular.store(true, std::memory_order_relaxed);
    });
    for (std::size_t l = 1; l <= nlists; ++l) start[l] += start[l - 1];
    Spreadarray<I> list(static_cast<std::size_t>(start[nlists]));  // every word filled
    // One thread fills the lists from the last brick to the first, in one
    // span: they are in brick order at once.
    spans(mm, shared ? brickspan : mm, [&](hxint from, hxint to) {
      for (auto b = static_cast<std::size_t>(to); b-- > static_cast<std::size_t>(from);) {
        if (skip[b] != 0) continue;
        for (std::size_t q = 0; q < 8; ++q) {
          if (!valid(corners[b][q])) continue;
          I& c = start[lnum(corners[b][q], q)];
          const I at = shared ? std::atomic_ref<I>(c).fetch_sub(1, std::memory_order_relaxed) - 1 : --c;
          list[static_cast<std::size_t>(at)] = static_cast<I>(b);
        }
      }
    });
    auto sortlists = [&] {
      spans(static_cast<hxint>(nlists), 65536, [&](hxint from, hxint to) {
        for (auto l = static_cast<std::size_t>(from); l < static_cast<std::size_t>(to); ++l) {
          I* const a = list.data() + start[l];
          I* const e = list.data() + start[l + 1];
          if (e - a > 16) {
            std::sort(a, e);
            continue;
          }
          for (I* p = a + 1; p < e; ++p)
            for (I* q = p; q > a && q[-1] > q[0]; --q) std::swap(q[-1], q[0]);
        }
      });
    };
    auto at = [&](std::size_t l) { return std::span<const I>(list.data() + start[l], list.data() + start[l + 1]); };
    // Each span writes its own bricks' words of across and keeps its list
    // of several in its slot, appended in span order.
    struct Slot {
      std::vector<hxint> hits;
      std::vector<std::pair<hxint, std::vector<hxint>>> several;
    };
    auto findacross = [&](std::size_t x, Slot& slot) {
      std::vector<hxint>& hits = slot.hits;
      const auto& cx = corners[x];
      const auto bx = static_cast<I>(x);
      for (std::size_t d = 0; d < 6; ++d) {
        const hxint g = cx[static_cast<std::size_t>(tetdiags[d][0] - 1)];
        const hxint h = cx[static_cast<std::size_t>(tetdiags[d][1] - 1)];
        across[6 * x + d] = none;
        if (!valid(g) || !valid(h)) continue;
        hits.clear();
        if (g != h) {
          // The bricks that hold g and h at corners of one class; a brick
          // with a repeated corner is listed at it once a corner.
          for (std::size_t c = 0; c < 2; ++c) {
            const auto lg = at(2 * static_cast<std::size_t>(g) + c), lh = at(2 * static_cast<std::size_t>(h) + c);
            // Both lists run in brick order: walked side by side.
            std::size_t j = 0;
            for (std::size_t i = 0; i < lg.size(); ++i) {
              const I y = lg[i];
              if (i > 0 && lg[i - 1] == y) continue;
              while (j < lh.size() && lh[j] < y) ++j;
              if (j == lh.size()) break;
              if (lh[j] == y && y != bx) hits.push_back(2 * static_cast<hxint>(y) + static_cast<hxint>(c));
            }
          }
          // In brick order; a brick holding both ends in both classes has
          // the diagonal first among its first six.
          if (hits.size() > 1) {
            std::sort(hits.begin(), hits.end());
            hits.erase(std::unique(hits.begin(), hits.end(), [](hxint u, hxint w) { return u / 2 == w / 2; }),
                       hits.end());
          }
        } else {
          // A diagonal of x whose ends are one node: the bricks at it that
          // have it as a diagonal between two corners of theirs.
          for (hxint c = 0; c < 2; ++c)
            for (const I y : at(static_cast<std::size_t>(2 * g + c)))
              if (y != bx) hits.push_back(y);
          std::sort(hits.begin(), hits.end());
          hits.erase(std::unique(hits.begin(), hits.end()), hits.end());
          std::size_t n = 0;
          for (const hxint y : hits)
            if (const int k = diagat(corners[static_cast<std::size_t>(y)], g, h); k >= 0) hits[n++] = 2 * y + (k < 6 ? 0 : 1);
          hits.resize(n);
        }
        if (hits.empty()) continue;
        if (hits.size() == 1) {
          across[6 * x + d] = static_cast<I>(hits[0]);
        } else {
          across[6 * x + d] = many;
          slot.several.emplace_back(static_cast<hxint>(6 * x + d), hits);
        }
      }
    };
    // Where every brick has eight corners at eight nodes, each face
    // diagonal is found once, from its lower node: the bricks at that node
    // that have the diagonal, grouped by its other node. With one brick the
    // diagonal leads nowhere, with two each leads to the other. A diagonal
    // that three or more bricks have is left to the search from each brick
    // below, which lists them in brick order. The lists need not be in
    // brick order here.
    auto fromnodes = [&] {
      struct Meet {
        I h, y;
        std::uint8_t d, c;
      };
      std::atomic<bool> crowded{false};
      spans(nnodes, 16384, [&](hxint from, hxint to) {
        std::vector<Meet> meets;
        for (hxint g = from + 1; g <= to; ++g) {
          meets.clear();
          for (std::size_t c = 0; c < 2; ++c)
            for (const I y : at(static_cast<std::size_t>(2 * g) + c)) {
              const auto& cy = corners[static_cast<std::size_t>(y)];
              const std::size_t* cc = classcorners[c];
              std::size_t q = cc[0];
              for (std::size_t k = 1; k < 4; ++k)
                if (cy[cc[k]] == g) q = cc[k];
              for (std::size_t k = 0; k < 4; ++k) {
                const hxint h = cy[cc[k]];
                if (h > g)
                  meets.push_back({static_cast<I>(h), y, static_cast<std::uint8_t>(diagtable[q][cc[k]]),
                                   static_cast<std::uint8_t>(c)});
              }
            }
          std::sort(meets.begin(), meets.end(), [](const Meet& u, const Meet& w) { return u.h < w.h; });
          for (std::size_t i = 0; i < meets.size();) {
            std::size_t e = i + 1;
            while (e < meets.size() && meets[e].h == meets[i].h) ++e;
            if (e - i > 2) {
              crowded.store(true, std::memory_order_relaxed);
              return;
            }
            const Meet& u = meets[i];
            const Meet* w = e - i == 2 ? &meets[i + 1] : nullptr;
            if (u.d < 6) across[6 * static_cast<std::size_t>(u.y) + u.d] = w != nullptr ? static_cast<I>(2 * w->y + w->c) : none;
            if (w != nullptr && w->d < 6) across[6 * static_cast<std::size_t>(w->y) + w->d] = static_cast<I>(2 * u.y + u.c);
            i = e;
          }
        }
      });
      return !crowded.load();
    };
    if (irregular.load() || !fromnodes()) {
      if (shared) sortlists();
      orderedchunks<Slot>(
          (mm + brickspan - 1) / brickspan, threads,
          [&](hxint k, Slot& slot) {
            slot.several.clear();
            for (hxint x = k * brickspan; x < std::min(mm, (k + 1) * brickspan); ++x)
              if (skip[static_cast<std::size_t>(x)] == 0) findacross(static_cast<std::size_t>(x), slot);
          },
          [&](hxint, Slot& slot) {
            for (auto& e : slot.several) several.push_back(std::move(e));
          });
    }
  }
  conflicts = 0;
  if (several.empty()) {
    std::vector<std::uint8_t> parity = scratch<std::uint8_t>(m, 0);
    if (pairedparity(across, skip, parity, threads)) return parity;
  }
  // several is in the order of its keys: it was filled in brick order.
  auto candidates = [&](hxint key) -> const std::vector<hxint>& {
    return std::lower_bound(several.begin(), several.end(), key,
                            [](const auto& s, hxint k) { return s.first < k; })
        ->second;
  };
  // A shared face is judged once, by the later of its two bricks to be
  // taken from the stack: its neighbour is done then.
  std::vector<std::size_t> stack;
  auto reach = [&](std::uint8_t px, hxint code, bool& given) {
    const auto y = static_cast<std::size_t>(code / 2);
    const auto want = static_cast<std::uint8_t>(px ^ static_cast<std::uint8_t>(code & 1));
    const std::uint8_t sy = state[y];
    if ((sy & reached) == 0) {
      // The first neighbour not reached yet takes its parity from x.
      if (given) return;
      given = true;
      state[y] = static_cast<std::uint8_t>(want | reached);
      stack.push_back(y);
    } else if ((sy & taken) != 0 && (sy & odd) != want) {
      ++conflicts;
    }
  };
  for (std::size_t s = 0; s < m; ++s) {
    if ((state[s] & reached) != 0) continue;
    state[s] = reached;
    stack.push_back(s);
    while (!stack.empty()) {
      const std::size_t x = stack.back();
      stack.pop_back();
      state[x] = static_cast<std::uint8_t>(state[x] | taken);
      const auto px = static_cast<std::uint8_t>(state[x] & odd);
      for (std::size_t d = 0; d < 6; ++d) {
        const I slot = across[6 * x + d];
        bool given = false;
        if (slot >= 0) {
          reach(px, slot, given);
        } else if (slot == many) {
          for (const hxint code : candidates(static_cast<hxint>(6 * x + d))) reach(px, code, given);
        }
      }
    }
  }
  std::vector<std::uint8_t> parity(m);
  for (std::size_t b = 0; b < m; ++b) parity[b] = static_cast<std::uint8_t>(state[b] & odd);
  return parity;
}

}  // namespace

std::vector<std::uint8_t> tetparity(const std::vector<std::array<hxint, 8>>& corners,
                                    const std::vector<std::uint8_t>& skip, hxint nnodes, hxint& conflicts) {
  // Four-byte words hold the face codes (up to twice the bricks, plus one)
  // and the list offsets (up to eight a brick).
  constexpr hxint small = std::numeric_limits<std::int32_t>::max() / 8;
  const auto m = static_cast<hxint>(corners.size());
  if (m < small && nnodes < small) return parities<std::int32_t>(corners, skip, nnodes, conflicts);
  return parities<hxint>(corners, skip, nnodes, conflicts);
}

void tetflags(hxint f, int parity, hxint out[5]) {
  hxint e1, e2, e3, e4;
  if (parity == 1) {
    e1 = bit(f, 1), e2 = bit(f, 3), e3 = bit(f, 0), e4 = bit(f, 2);
  } else {
    e1 = bit(f, 3), e2 = bit(f, 0), e3 = bit(f, 2), e4 = bit(f, 1);
  }
  out[0] = 4 * e2 + 8 * e3 + bit(f, 4);
  out[1] = 4 * e1 + 8 * bit(f, 5) + e2;
  out[2] = 4 * bit(f, 5) + 8 * e4 + e3;
  out[3] = 4 * e4 + 8 * e1 + bit(f, 4);
  out[4] = 0;
}

void tetsplit8(const hxint rec[10], int parity, hxint out[5][10]) {
  hxint n[8];
  for (int q = 0; q < 8; ++q) n[q] = parity == 1 ? rec[tetrot[q] - 1] : rec[q];
  hxint fl[5];
  tetflags(rec[Br8w::flags], parity, fl);
  for (int t = 0; t < 5; ++t) {
    const hxint a = n[tetcorners[t][0] - 1], b = n[tetcorners[t][1] - 1], c = n[tetcorners[t][2] - 1],
                d = n[tetcorners[t][3] - 1];
    const hxint nodes[8] = {a, b, c, a, d, d, d, d};
    std::copy(nodes, nodes + 8, out[t]);
    out[t][Br8w::mat] = rec[Br8w::mat];
    out[t][Br8w::flags] = fl[t];
  }
}

void tetsplit8all(const hxint* recs, const std::uint8_t* parity, hxint count, hxint* out) {
  constexpr hxint span = 4096;
  const hxint threads = count >= 4 * span ? workthreads() : 1;
  spanchunks(count, span, threads, [&](hxint from, hxint to) {
    for (hxint b = from; b < to; ++b)
      tetsplit8(recs + 10 * b, parity[b], reinterpret_cast<hxint(*)[10]>(out + 50 * b));
  });
}

void tetsplit20(const hxint rec[29], int parity, hxint out[5][29]) {
  hxint n[29];
  for (int q = 0; q < 29; ++q) n[q] = parity == 1 ? rec[tetrot[q] - 1] : rec[q];
  hxint fl[5];
  tetflags(rec[Br20w::flags], parity, fl);
  for (int t = 0; t < 5; ++t) {
    std::fill(out[t], out[t] + 29, 0);
    for (int q = 0; q < 20; ++q) out[t][q] = n[tet10words[t][q] - 1];
    out[t][Br20w::mat] = rec[Br20w::mat];
    out[t][Br20w::flags] = fl[t];
  }
}

bool alltetscmd() {
  const hxint nrows = mesh.nnode;
  const hxint n8 = scrstate.br8.count, n20 = scrstate.br20.count;
  hxint conflicts = 0;
  if ((n8 > 0 || n20 > 0) && nrows > 0 && walen(wa::work7) >= nodecols * nrows) {
    const hxint* t = wordptr(wabase(wa::work7));
    // The merged numbers, copied: the work space may move while records are
    // read and written.
    const std::vector<hxint> merged(t + nodecolpos(nrows, Nodecol::merged, 1) - 1,
                                    t + nodecolpos(nrows, Nodecol::merged, 1) - 1 + nrows);
    Tetrenum r8, r20;
    hxint centreless = 0;
    const bool split8 = n8 > 0 && subdivide(kind8, n8, merged.data(), nrows, conflicts, r8, centreless);
    const bool split20 = n20 > 0 && subdivide(kind20, n20, merged.data(), nrows, conflicts, r20, centreless);
    if (centreless > 0)
      putmsgtext(" warning - " + fmti(centreless, 8) +
                 " 20-node bricks are kept whole: their faces have no centre nodes, which the mid-side nodes of"
                 " 10-node tetrahedra take (triquadr makes bricks of 27 nodes)");
    if (!split8 && !split20) {
      // Tetrahedra split again would only add empty ones.
      if (centreless == 0) putmsgtext(" warning - no bricks are left to split into tetrahedra");
      return false;
    }
    // The face conditions of the bricks split go onto their tetrahedra.
    const Tetfaces f = tetfaceconds(split8 ? r8 : Tetrenum{}, split20 ? r20 : Tetrenum{}, nrows);
    if (f.left > 0)
      putmsgtext(" warning - " + fmti(f.left, 8) +
                 " face conditions lie on no face of the tetrahedra (their bricks left out, or no face of theirs "
                 "covers the condition's): left out");
    if (const hxint gone = tetsets(split8 ? r8 : Tetrenum{}, split20 ? r20 : Tetrenum{}, nrows); gone > 0)
      putmsgtext(" warning - " + fmti(gone, 8) + " members of element and face sets are bricks left out: dropped");
    // The body centres of 27-node bricks split are nodes of no tetrahedron.
    if (split20) activenodepass();
    merge::alltetsmade = true;
    if (split20) setelemkind(1);
    const hxint np = parmget(parm::nparts);
    if (np > 0) setpartint(np, Partint::lastnode, nrows);
    parmset(parm::facelistparts, 0);
    merge::elemlists = Elemlists{};
  }
  if (conflicts > 0)
    putmsgtext(" warning - " + fmti(conflicts, 8) +
               " faces between bricks are cut along different diagonals");
  // The nodes the merge phase added and still holds go to the node file, and
  // the table counts them as loaded.
  if (scrnodes.page.count > 0) {
    scrndflushraw();
    parmset(parm::nodesize, nrows);
    parmset(parm::nodepages, scrnodes.pages);
  }
  if (elemorder.kind == 3) setelemkind(1);
  return true;
}

}  // namespace hx
