// The tetrahedral subdivision of the bricks: see alltets.h.
#include "merge/alltets.h"

#include <algorithm>
#include <string>

#include "core/nodescratch.h"
#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/gather.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/parttable.h"

namespace hx {

namespace {

// The position (0-11) of the diagonal (g, h), either way round, among a
// brick's twelve; -1 when it is none of them.
int diagat(const std::array<hxint, 8>& c, hxint g, hxint h) {
  for (int k = 0; k < 12; ++k) {
    const hxint a = c[static_cast<std::size_t>(tetdiags[k][0] - 1)];
    const hxint b = c[static_cast<std::size_t>(tetdiags[k][1] - 1)];
    if ((a == g && b == h) || (a == h && b == g)) return k;
  }
  return -1;
}

// Flag bit j (value 2^j) of the shared table of brick faces: face 6 - j.
hxint bit(hxint flags, int j) { return brickfaceflag(flags, 6 - j); }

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

hxint flagcount(hxint flags) {
  hxint n = 0;
  for (int j = 0; j < 6; ++j) n += (flags >> j) & 1;
  return n;
}

// One file subdivided: the records replaced by the tetrahedra of the
// bricks of material 1 or more within the parts' ranges, the ranges and
// the flagged-face count following what was written.
void subdivide(const Filekind& k, hxint count, const hxint* merged, hxint nrows, hxint& conflicts) {
  const Bricks b = readbricks(k, count);
  std::vector<std::array<hxint, 8>> corners(static_cast<std::size_t>(count));
  std::vector<std::uint8_t> skip(static_cast<std::size_t>(count), 0);
  for (hxint r = 0; r < count; ++r) {
    const hxint* rec = b.rec(r);
    skip[static_cast<std::size_t>(r)] = rec[k.mat] < 1 || b.part[static_cast<std::size_t>(r)] == 0;
    for (int q = 0; q < 8; ++q) {
      const hxint row = rec[q];
      corners[static_cast<std::size_t>(r)][static_cast<std::size_t>(q)] =
          row >= 1 && row <= nrows ? merged[row - 1] : 0;
    }
  }
  hxint c = 0;
  const std::vector<std::uint8_t> parity = tetparity(corners, skip, nrows, c);
  conflicts += c;

  if (k.words == 10) scrbr8restart();
  else scrbr20restart();
  const hxint np = parmget(parm::nparts);
  hxint written = 0, oldflags = 0, newflags = 0;
  for (hxint p = 1; p <= np; ++p) {
    const hxint a = partint(p, k.first), e = std::min(partint(p, k.last), count);
    const hxint first = written + 1;
    hxint partold = 0, partnew = 0;
    for (hxint r = std::max<hxint>(a, 1); a > 0 && r <= e; ++r) {
      const hxint* rec = b.rec(r - 1);
      partold += flagcount(rec[k.flags]);
      if (skip[static_cast<std::size_t>(r - 1)] != 0) continue;
      const int par = parity[static_cast<std::size_t>(r - 1)];
      if (k.words == 10) {
        hxint out[5][10];
        tetsplit8(rec, par, out);
        for (auto& t : out) {
          scrbr8put(t);
          partnew += flagcount(t[Br8w::flags]);
        }
      } else {
        hxint out[5][29];
        tetsplit20(rec, par, out);
        for (auto& t : out) {
          scrbr20put(t);
          partnew += flagcount(t[Br20w::flags]);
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
}

// Face conditions keep the numbers of the bricks they were made on.
hxint facecondsonbricks() {
  hxint n = 0;
  scrfc4rew();
  for (hxint r = 1; r <= scrstate.fc4.count; ++r) {
    hxint rec[17];
    scrfc4get(rec);
    if (rec[Fc4w::mat] <= 0 && rec[Fc4w::brick] > 0) ++n;
  }
  return n;
}

}  // namespace

std::vector<std::uint8_t> tetparity(const std::vector<std::array<hxint, 8>>& corners,
                                    const std::vector<std::uint8_t>& skip, hxint nnodes, hxint& conflicts) {
  const auto m = corners.size();
  std::vector<std::uint8_t> parity(m, 0), visited(m, 0);
  // The bricks at each node: offsets over the nodes, then the lists.
  std::vector<hxint> start(static_cast<std::size_t>(nnodes + 2), 0);
  auto valid = [&](hxint v) { return v >= 1 && v <= nnodes; };
  for (std::size_t b = 0; b < m; ++b) {
    if (skip[b] != 0) {
      visited[b] = 1;
      continue;
    }
    for (const hxint v : corners[b])
      if (valid(v)) ++start[static_cast<std::size_t>(v + 1)];
  }
  for (hxint v = 1; v <= nnodes + 1; ++v) start[static_cast<std::size_t>(v)] += start[static_cast<std::size_t>(v - 1)];
  std::vector<hxint> list(static_cast<std::size_t>(start[static_cast<std::size_t>(nnodes + 1)]));
  std::vector<hxint> fill(start.begin(), start.end());
  for (std::size_t b = 0; b < m; ++b) {
    if (skip[b] != 0) continue;
    for (const hxint v : corners[b])
      if (valid(v)) list[static_cast<std::size_t>(fill[static_cast<std::size_t>(v)]++)] = static_cast<hxint>(b);
  }
  auto around = [&](hxint v) {
    const auto a = static_cast<std::size_t>(start[static_cast<std::size_t>(v)]);
    const auto e = static_cast<std::size_t>(start[static_cast<std::size_t>(v + 1)]);
    return std::span<const hxint>(list.data() + a, e - a);
  };
  // Diagonal d of brick x, when both its ends are nodes.
  auto diagof = [&](std::size_t x, int d, hxint& g, hxint& h) {
    g = corners[x][static_cast<std::size_t>(tetdiags[d][0] - 1)];
    h = corners[x][static_cast<std::size_t>(tetdiags[d][1] - 1)];
    return valid(g) && valid(h);
  };
  // The bricks at both g and h, in the order of g's list (both lists run in
  // brick order), until f answers true: only they can have (g, h) as a
  // diagonal.
  auto atboth = [&](hxint g, hxint h, auto&& f) {
    const std::span<const hxint> a = around(g), b = around(h);
    std::size_t j = 0;
    for (const hxint y : a) {
      while (j < b.size() && b[j] < y) ++j;
      if (j == b.size()) return;
      if (b[j] == y && f(static_cast<std::size_t>(y))) return;
    }
  };
  // A shared face is judged once, by the later of its two bricks to be
  // taken from the stack: its neighbour is done then.
  std::vector<std::uint8_t> done(m, 0);
  conflicts = 0;
  std::vector<std::size_t> stack;
  for (std::size_t s = 0; s < m; ++s) {
    if (visited[s] != 0) continue;
    visited[s] = 1;
    stack.push_back(s);
    while (!stack.empty()) {
      const std::size_t x = stack.back();
      stack.pop_back();
      done[x] = 1;
      for (int d = 0; d < 6; ++d) {
        hxint g = 0, h = 0;
        if (!diagof(x, d, g, h)) continue;
        bool given = false;
        atboth(g, h, [&](std::size_t y) {
          if (y == x) return false;
          const int k = diagat(corners[y], g, h);
          if (k < 0) return false;
          const auto want = static_cast<std::uint8_t>(k < 6 ? parity[x] : 1 - parity[x]);
          if (visited[y] == 0) {
            // The first neighbour not reached yet takes its parity from x.
            if (given) return false;
            given = true;
            parity[y] = want;
            visited[y] = 1;
            stack.push_back(y);
          } else if (done[y] != 0 && skip[y] == 0 && parity[y] != want) {
            ++conflicts;
          }
          return false;
        });
      }
    }
  }
  return parity;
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
    if (n8 > 0) subdivide(kind8, n8, merged.data(), nrows, conflicts);
    if (n20 > 0) {
      subdivide(kind20, n20, merged.data(), nrows, conflicts);
      setelemkind(1);
    }
    const hxint np = parmget(parm::nparts);
    if (np > 0) setpartint(np, Partint::lastnode, nrows);
    parmset(parm::facelistparts, 0);
    merge::elemlists = Elemlists{};
  }
  if (conflicts > 0)
    putmsgtext(" warning - " + fmti(conflicts, 8) +
               " faces between bricks are cut along different diagonals");
  if (const hxint f = facecondsonbricks(); f > 0)
    putmsgtext(" warning - " + fmti(f, 8) + " face conditions keep the numbers of the bricks they were made on");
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
