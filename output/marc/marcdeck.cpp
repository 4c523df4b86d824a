// The MARC deck driver: see marcdeck.h.
#include "output/deckcheck.h"
#include "output/marc/marcdeck.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "analysis/options/marcopts.h"
#include "core/elemgeom.h"
#include "core/numfield.h"
#include "core/ossvc.h"
#include "core/parchunks.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "input/picstate.h"
#include "core/scratchrec.h"
#include "output/cardtext.h"
#include "output/deckints.h"
#include "output/figurekeep.h"
#include "output/degen.h"
#include "output/lsdyna/nodetexts.h"
#include "output/marc/marcbeams.h"
#include "output/marc/marcdiscrete.h"
#include "output/marc/marcmatwrite.h"
#include "output/marc/marcsets.h"
#include "output/marc/marcshells.h"
#include "output/shellthick.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace marcdeckimpl {

// The deck's own coordinates (by node index from 0) and its running state.
struct Marcdeck {
  std::vector<double> x, y, z;
  // The orientations the gathering measured hold for the deck's bricks:
  // its coordinates are the model's, every one finite (the measure and the
  // deck's own rule then turn the same bricks).
  bool measured = false;
  std::vector<hxint> types;   // the ELEMENTS list
  std::vector<hxint> elemmats;  // the material of each element, in the order of its deck number
  Marcnumbers numbers;          // the deck number of each written element
};

std::string bannerversion;
void keepversion(const char* version, hxint vlen, const char*, hxint, const char*, hxint) {
  const std::string_view v = trimmed(version, static_cast<std::size_t>(std::max<hxint>(vlen, 0)));
  bannerversion = std::string(v.substr(std::min(v.find_first_not_of(' '), v.size())));
}

// The mesh title's first 68 characters, control characters as blanks.
std::string titletext() {
  std::string t(titles.output, 68);
  for (char& c : t)
    if (static_cast<unsigned char>(c) < 32 || c == 127) c = ' ';
  return t;
}

std::string ints5(const hxint* v, std::size_t n) { return marcints5(v, n); }

// The n numbers at p in fields of five columns (each taking room for 8
// characters: see putcols); the end is returned.
char* put5s(char* p, const hxint* v, hxint n) {
  for (hxint k = 0; k < n; ++k) p = putcols(p, v[k], 5);
  return p;
}
// An element's line or lines at p: sixteen numbers and " c" on the first,
// the rest on the second; the end is returned. A line of n numbers takes at
// most lineroom bytes.
constexpr std::size_t lineroom = 22 * 5 + 2 + 2 + 8;
char* putelement(char* p, const hxint* line, hxint n) {
  if (n <= 16) {
    p = put5s(p, line, n);
    *p++ = '\n';
    return p;
  }
  p = put5s(p, line, 16);
  std::memcpy(p, " c\n", 3);
  p = put5s(p + 3, line + 16, n - 16);
  *p++ = '\n';
  return p;
}

// The distinct corners of a brick (final numbers) in corner order, and the
// multiplicity of each.
hxint distinct(const hxint nd[8], hxint d[8], hxint mult[8]) {
  hxint k = 0;
  for (int c = 0; c < 8; ++c) {
    int j = 0;
    while (j < k && d[j] != nd[c]) ++j;
    if (j == k) {
      d[k] = nd[c];
      mult[k++] = 1;
    } else {
      ++mult[j];
    }
  }
  return k;
}

// A brick of either kind as its writers read it: the final numbers of its
// corners, those of its twelve mid-side nodes (20-node bricks) on the edges
// 1-2, 2-3, 3-4, 4-1, 5-6, 6-7, 7-8, 8-5, 1-5, 2-6, 3-7, 4-8, and its material.
struct Marcbrick {
  hxint nd[20];
  hxint mat;
};

// The two brick kinds: their record files, their MARC types and texts.
struct Brickkind {
  bool quadratic;
  hxint type, tettype;
  const char* total;  // the kind's word in the warnings' total
};
constexpr Brickkind linear{false, 7, 134, "linear"};
constexpr Brickkind quadratic{true, 21, 127, "quadratic"};

// Text of a long list to the deck in pieces through one buffer, used
// again for each piece.
class Deckpieces {
 public:
  void put(const char* t, std::size_t n) {
    std::memcpy(room(), t, n);
    len_ += n;
  }
  void put5(hxint v) { len_ = static_cast<std::size_t>(putcols(room(), v, 5) - buf_); }
  void put8(hxint v) { len_ = static_cast<std::size_t>(putcols(room(), v, 8) - buf_); }
  void flush() {
    if (len_ > 0 && deckstate.failed == 0) decktextput(std::string_view(buf_, len_));
    len_ = 0;
  }

 private:
  // Room for one field or line end (of at most 8 characters, written as
  // a word) after the piece so far; a full piece goes out first.
  char* room() {
    if (len_ > sizeof buf_ - 16) flush();
    return buf_ + len_;
  }
  char buf_[1 << 16];
  std::size_t len_ = 0;
};

// Whether an 8-node record is a written brick: a positive material and a
// first node.
bool writes(const Brick8& b) { return b.mat > 0 && b.nodes[0] > 0; }

// Calls f(brick, record) for each written 20-node brick (a positive
// material and a first node), its nodes as final numbers, as stored: the
// deck turns an inside-out brick in its own order (brickline).
template <class F>
void eachbrick20(const Mergedmesh& mesh, F&& f) {
  Marcbrick b{};
  const hxint recs = mesh.counts.brick20recs;
  for (hxint r = 1; r <= recs && deckstate.failed == 0; ++r) {
    hxint rec[29] = {};
    mesh.brick20stored(r, rec);
    b.mat = rec[Br20w::mat];
    if (b.mat <= 0 || rec[0] <= 0) continue;
    for (hxint c = 0; c < 20; ++c) b.nd[c] = mesh.nodes.merged(rec[c]);
    f(b, r);
  }
}

// The 8-node records read in chunks of brick8batch on the work threads.
constexpr hxint brick8batch = 1024;
hxint brick8chunks(const Mergedmesh& mesh) { return (mesh.counts.brick8recs + brick8batch - 1) / brick8batch; }
// The records of chunk q into recs; its first record is returned.
hxint chunkrecs(const Mergedmesh& mesh, hxint q, std::vector<Brick8>& recs) {
  const hxint r0 = q * brick8batch + 1;
  recs.resize(static_cast<std::size_t>(std::min(brick8batch, mesh.counts.brick8recs - r0 + 1)));
  mesh.bricks8(r0, static_cast<hxint>(recs.size()), recs.data());
  return r0;
}

// What the sweep over the 8-node records finds before the first line: the
// bricks written before each chunk, their count, and the first record of a
// brick of four distinct corners (the tetrahedron) and of any other (0:
// none), which order their types.
struct Brick8scan {
  std::vector<hxint> before;
  hxint count = 0;
  hxint firsttet = 0, firsthex = 0;
};
Brick8scan scanbricks8(const Mergedmesh& mesh) {
  const hxint chunks = brick8chunks(mesh);
  Brick8scan scan;
  scan.before.assign(static_cast<std::size_t>(chunks) + 1, 0);
  std::vector<hxint> tets(static_cast<std::size_t>(chunks), 0), hexes(static_cast<std::size_t>(chunks), 0);
  const hxint threads = workthreads();
  spanchunks(chunks, std::max<hxint>((chunks + threads - 1) / threads, 1), threads, [&](hxint from, hxint to) {
    std::vector<Brick8> recs;
    for (hxint q = from; q < to; ++q) {
      const hxint r0 = chunkrecs(mesh, q, recs);
      hxint k = 0, tet = 0, hex = 0;
      for (std::size_t j = 0; j < recs.size(); ++j) {
        const Brick8& b = recs[j];
        if (!writes(b)) continue;
        ++k;
        if (tet != 0 && hex != 0) continue;
        hxint nd[8], dd[8], mult[8];
        for (int c = 0; c < 8; ++c) nd[c] = mesh.nodes.merged(b.nodes[c]);
        hxint& first = !eightdistinct(nd) && distinct(nd, dd, mult) == 4 ? tet : hex;
        if (first == 0) first = r0 + static_cast<hxint>(j);
      }
      const auto at = static_cast<std::size_t>(q);
      scan.before[at + 1] = k;
      tets[at] = tet;
      hexes[at] = hex;
    }
  });
  for (std::size_t q = 1; q < scan.before.size(); ++q) scan.before[q] += scan.before[q - 1];
  scan.count = scan.before.back();
  auto firstof = [](const std::vector<hxint>& v) {
    const auto f = std::find_if(v.begin(), v.end(), [](hxint r) { return r != 0; });
    return f == v.end() ? hxint{0} : *f;
  };
  scan.firsttet = firstof(tets);
  scan.firsthex = firstof(hexes);
  return scan;
}

void point(const Mergedmesh& mesh, const Marcdeck& d, hxint f, double p[3]) {
  const auto i = static_cast<std::size_t>(std::max<hxint>(mesh.nodes.first(f) - 1, 0));
  p[0] = i < d.x.size() ? d.x[i] : 0.0;
  p[1] = i < d.y.size() ? d.y[i] : 0.0;
  p[2] = i < d.z.size() ? d.z[i] : 0.0;
}

// The nodes of the tetrahedron of a brick collapsed to the four distinct
// corners dd: the corners, then (20-node bricks) the mid-side nodes of its
// edges D1-D2, D2-D3, D1-D3, D1-D4, D2-D4, D3-D4, each taken from the last
// brick edge that joins the same two corners. False when an edge of the
// tetrahedron has no such brick edge (no mid-side node to write).
bool tetnodes(const Brickkind& kind, const Marcbrick& b, const hxint dd[4], hxint t[10]) {
  std::fill(t, t + 10, 0);
  std::copy(dd, dd + 4, t);
  if (!kind.quadratic) return true;
  static constexpr int edges[12][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 6},
                                       {6, 7}, {7, 4}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
  static constexpr int tetedges[6][2] = {{0, 1}, {1, 2}, {0, 2}, {0, 3}, {1, 3}, {2, 3}};
  for (int k = 0; k < 12; ++k) {
    const hxint u = b.nd[edges[k][0]], w = b.nd[edges[k][1]];
    if (u == w) continue;
    for (int q = 0; q < 6; ++q) {
      const hxint du = dd[tetedges[q][0]], dw = dd[tetedges[q][1]];
      if ((u == du && w == dw) || (u == dw && w == du)) t[4 + q] = b.nd[8 + k];
    }
  }
  return std::find(t + 4, t + 10, 0) == t + 10;
}

// The line of the tetrahedron (of type tettype, n nodes t) with the corners
// turned so that the fourth lies on the positive side of the first three;
// the count of its numbers.
hxint tetline(const Mergedmesh& mesh, const Marcdeck& d, hxint tettype, hxint n, const hxint t[10], hxint e,
              hxint line[12]) {
  double p[4][3];
  for (int j = 0; j < 4; ++j) point(mesh, d, t[j], p[j]);
  double a[3], c[3], v[3];
  for (int q = 0; q < 3; ++q) {
    a[q] = p[2][q] - p[1][q];
    c[q] = p[0][q] - p[1][q];
  }
  v[0] = a[1] * c[2] - a[2] * c[1];
  v[1] = a[2] * c[0] - a[0] * c[2];
  v[2] = a[0] * c[1] - a[1] * c[0];
  double s = 0.0;
  for (int q = 0; q < 3; ++q) s += (p[3][q] - p[1][q]) * v[q];
  static constexpr int turned[10] = {0, 2, 1, 3, 6, 5, 4, 7, 9, 8};
  line[0] = e;
  line[1] = tettype;
  for (hxint k = 0; k < n; ++k) line[2 + k] = idoffsets.nodes + t[s >= 0 ? k : turned[k]];
  return 2 + n;
}

// The types of the 8-node bricks in the order of their first appearance:
// the tetrahedron for a brick of four distinct corners, else the brick.
void bricktypes8(const Brick8scan& scan, Marcdeck& d) {
  const bool tetfirst = scan.firsttet != 0 && (scan.firsthex == 0 || scan.firsttet < scan.firsthex);
  if (tetfirst) d.types.push_back(linear.tettype);
  if (scan.firsthex != 0) d.types.push_back(linear.type);
  if (scan.firsttet != 0 && !tetfirst) d.types.push_back(linear.tettype);
}

// The types of the 20-node bricks in the order of their first appearance:
// the 10-node tetrahedron for a brick of four distinct corners (the 4-node
// one where an edge has no mid-side node), else the brick.
void bricktypes20(const Mergedmesh& mesh, Marcdeck& d) {
  const Brickkind& kind = quadratic;
  bool tet = false, hex = false;
  eachbrick20(mesh, [&](const Marcbrick& b, hxint) {
    hxint dd[8], mult[8], t10[10];
    const bool t = distinct(b.nd, dd, mult) == 4;
    if (t && !tetnodes(kind, b, dd, t10)) {
      if (std::find(d.types.begin(), d.types.end(), linear.tettype) == d.types.end()) d.types.push_back(linear.tettype);
      return;
    }
    if (t && !tet) d.types.push_back(kind.tettype);
    if (!t && !hex) d.types.push_back(kind.type);
    (t ? tet : hex) = true;
  });
}

// A brick's warning: degenerate (once or more for one brick), or a 20-node
// brick written as the 4-node tetrahedron (linearised).
struct Brickwarn {
  hxint e;
  bool linearised;
};

// The warnings of a kind's bricks said in deck order, the first ten of
// each and then the totals.
struct Brickwarnings {
  Warnlimit degenerate, linearised;
  void say(const Brickkind& kind, const std::vector<Brickwarn>& warns) {
    for (const Brickwarn& w : warns) {
      if (!w.linearised)
        degenerate.warn(" warning -  element type " + msgi(kind.type, 3) + " number " + msgi(w.e, 8) + " is degenerate");
      else
        linearised.warn(" warning - 20-node brick " + msgi(w.e, 8) + " of four corners is written as a 4-node tetrahedron");
    }
  }
  void totals(const Brickkind& kind) const {
    degenerate.close(" There were a total of " + msgi(degenerate.count(), 8) + " " + kind.total + " brick element warnings");
    linearised.close(" There were a total of " + msgi(linearised.count(), 8) + " 20-node bricks written as 4-node tetrahedra");
  }
};

// The CONNECTIVITY numbers of brick b of the kind, numbered e, into line
// (their count returned), its warnings appended to warns: a brick of four
// distinct corners as its tetrahedron, any other in the orientation of its
// centre Jacobian (turned over where that is negative). turned: that
// orientation where the caller knows it (1 turned over, 0 not), -1 where
// the deck's coordinates tell it. Read-only on the deck: the work threads
// make the lines of the 8-node bricks.
hxint brickline(const Mergedmesh& mesh, const Brickkind& kind, const Marcdeck& d, const Marcbrick& b, hxint e,
                int turned, hxint line[22], std::vector<Brickwarn>& warns) {
  static constexpr int faces[6][4] = {{0, 1, 2, 3}, {0, 3, 7, 4}, {4, 7, 6, 5}, {1, 5, 6, 2}, {7, 3, 2, 6}, {0, 4, 5, 1}};
  static constexpr int flip[20] = {0, 3, 2, 1, 4, 7, 6, 5, 11, 10, 9, 8, 15, 14, 13, 12, 16, 19, 18, 17};
  const hxint off = idoffsets.nodes;
  hxint dd[8], mult[8];
  // Eight distinct corners, as nearly always: no warning and no search.
  const hxint k = eightdistinct(b.nd) ? 8 : distinct(b.nd, dd, mult);
  auto warn = [&] { warns.push_back({e, false}); };
  if (k == 4) {
    hxint t[10];
    if (tetnodes(kind, b, dd, t)) return tetline(mesh, d, kind.tettype, kind.quadratic ? 10 : 4, t, e, line);
    // A mid-side node without a source: the corners alone, as the linear
    // tetrahedron, rather than a node 0.
    warns.push_back({e, true});
    return tetline(mesh, d, linear.tettype, 4, t, e, line);
  }
  if (turned < 0) {
    double x[8], y[8], z[8];
    for (int c = 0; c < 8; ++c) {
      double p[3];
      point(mesh, d, b.nd[c], p);
      x[c] = p[0];
      y[c] = p[1];
      z[c] = p[2];
    }
    turned = hexcentrejac(x, y, z) >= 0 ? 0 : 1;
  }
  if (k != 8) {
    bool decided = false;
    for (const auto& f : faces) {
      const hxint a = b.nd[f[0]], bb = b.nd[f[1]], c = b.nd[f[2]], g = b.nd[f[3]];
      if (a == bb || a == c || a == g || bb == c || bb == g || c == g) continue;
      decided = true;
      if (k == 6) {
        for (hxint j = 0; j < k; ++j)
          if (mult[j] == 3) warn();
      } else {
        warn();
      }
      break;
    }
    if (!decided) warn();
  }
  const hxint n = kind.quadratic ? 20 : 8;
  line[0] = e;
  line[1] = kind.type;
  for (hxint c = 0; c < n; ++c) line[2 + c] = off + b.nd[turned == 0 ? c : flip[c]];
  return 2 + n;
}

// The CONNECTIVITY lines of the 8-node bricks, with their degenerate
// warnings; each written brick's deck number kept by record. The lines are
// made in chunks of records on the work threads, each numbering its bricks
// on from the count the sweep found before it, and written in record order
// with their warnings. A brick of eight distinct corners is turned over by
// the gathering's measure where it holds for the deck and its nodes.
void marcbricks8(const Mergedmesh& mesh, const Brick8scan& scan, Marcdeck& d, hxint& elemcount) {
  std::vector<hxint>& numbers = d.numbers.brick8;
  spreadassign(numbers, static_cast<std::size_t>(std::max<hxint>(mesh.counts.brick8recs, 0)), hxint{0});
  const hxint start = elemcount;
  const std::size_t firstmat = d.elemmats.size();
  if (d.elemmats.capacity() < firstmat + static_cast<std::size_t>(scan.count)) {
    // The table's pages brought in on the work threads.
    std::vector<hxint> mats;
    spreadassign(mats, firstmat + static_cast<std::size_t>(scan.count), hxint{0});
    std::copy(d.elemmats.begin(), d.elemmats.end(), mats.begin());
    d.elemmats.swap(mats);
  } else {
    d.elemmats.resize(firstmat + static_cast<std::size_t>(scan.count), 0);
  }
  // Nodes 1 to run stand for their merged numbers: a brick of them needs
  // no look at its nodes' bits.
  const hxint run = d.measured ? mesh.standingrun() : 0;
  struct Chunk {
    std::vector<Brick8> recs;
    Textbuf text;
    std::vector<Brickwarn> warns;
  };
  Brickwarnings said;
  const hxint chunks = brick8chunks(mesh);
  const Marcdeck& deck = d;
  orderedchunks<Chunk>(
      chunks, slotthreads(chunks, workthreads()),
      [&](hxint q, Chunk& c) {
        c.text.clear();
        c.warns.clear();
        const hxint r0 = chunkrecs(mesh, q, c.recs);
        hxint count = start + scan.before[static_cast<std::size_t>(q)];
        char* p = c.text.room(c.recs.size() * lineroom);
        for (std::size_t j = 0; j < c.recs.size(); ++j) {
          const Brick8& b8 = c.recs[j];
          if (!writes(b8)) continue;
          const hxint e = idoffsets.bricks + ++count;
          numbers[static_cast<std::size_t>(r0 - 1) + j] = e;
          d.elemmats[firstmat + static_cast<std::size_t>(count - start - 1)] = b8.mat;
          Marcbrick b;
          b.mat = b8.mat;
          for (int v = 0; v < 8; ++v) b.nd[v] = mesh.nodes.merged(b8.nodes[v]);
          int turned = -1;
          if (deck.measured) {
            bool known = false, flat = false, stand = true;
            for (int v = 0; v < 8; ++v) stand &= b8.nodes[v] >= 1 && b8.nodes[v] <= run;
            const bool t = mesh.turned(r0 + static_cast<hxint>(j), b8.nodes, false, known, flat, stand);
            // A flat brick's Jacobian is 0 to rounding: its sign is the
            // deck's rule to find.
            if (known && !flat) turned = t ? 1 : 0;
          }
          hxint line[22];
          p = putelement(p, line, brickline(mesh, linear, deck, b, e, turned, line, c.warns));
        }
        c.text.done(p);
      },
      [&](hxint, Chunk& c) {
        if (deckstate.failed != 0) return;
        decktextput(c.text.text());
        said.say(linear, c.warns);
      });
  elemcount = start + scan.count;
  said.totals(linear);
}

// The CONNECTIVITY lines of the 20-node bricks, with their degenerate
// warnings; each written brick's deck number kept by record.
void marcbricks20(const Mergedmesh& mesh, Marcdeck& d, hxint& elemcount) {
  std::vector<hxint>& numbers = d.numbers.brick20;
  numbers.assign(static_cast<std::size_t>(std::max<hxint>(mesh.counts.brick20recs, 0)), 0);
  Brickwarnings said;
  std::vector<Brickwarn> warns;
  Textbuf text;
  auto flush = [&] {
    if (deckstate.failed == 0) decktextput(text.text());
    text.clear();
  };
  eachbrick20(mesh, [&](const Marcbrick& b, hxint r) {
    const hxint e = idoffsets.bricks + ++elemcount;
    numbers[static_cast<std::size_t>(r - 1)] = e;
    d.elemmats.push_back(b.mat);
    hxint line[22];
    warns.clear();
    const hxint n = brickline(mesh, quadratic, d, b, e, -1, line, warns);
    text.done(putelement(text.room(lineroom), line, n));
    said.say(quadratic, warns);
    if (text.len >= (std::size_t{1} << 20)) flush();
  });
  flush();
  said.totals(quadratic);
}

// The material element lists: for each material number that an element
// uses, the material's description, then the deck numbers of its elements
// in deck order over all element groups, sixteen to a line (" c" where the
// list goes on).
void materials(const Mergedmesh& mesh, const Marcdeck& d) {
  // The materials used, in rising order (the elements of a part share one:
  // each change is noted).
  std::vector<hxint> used;
  hxint last = 0;
  for (const hxint m : d.elemmats)
    if (m >= 1 && m != last) {
      used.push_back(m);
      last = m;
    }
  std::sort(used.begin(), used.end());
  used.erase(std::unique(used.begin(), used.end()), used.end());
  // The numbers of a list go out through a piece of text used again, so
  // that a large list takes no fresh memory of its size. With many
  // materials the elements are sorted by material once (in deck order
  // within each), else each material's are found in a sweep.
  Deckpieces text;
  std::vector<std::pair<hxint, hxint>> bymat;  // (material, deck number)
  constexpr std::size_t sweeps = 16;
  if (used.size() > sweeps) {
    for (std::size_t i = 0; i < d.elemmats.size(); ++i)
      if (d.elemmats[i] >= 1) bymat.emplace_back(d.elemmats[i], idoffsets.bricks + static_cast<hxint>(i) + 1);
    std::stable_sort(bymat.begin(), bymat.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  }
  Marcmatwarn warn;
  std::size_t at = 0;  // in bymat
  for (const hxint m : used) {
    if (deckstate.failed != 0) break;
    marcmatwrite(mesh, m, warn);
    hxint held = 0;
    auto put = [&](hxint e) {
      if (held == 16) {
        text.put(" c\n", 3);
        held = 0;
      }
      text.put5(e);
      ++held;
    };
    if (bymat.empty()) {
      for (std::size_t i = 0; i < d.elemmats.size(); ++i)
        if (d.elemmats[i] == m) put(idoffsets.bricks + static_cast<hxint>(i) + 1);
    } else {
      for (; at < bymat.size() && bymat[at].first == m; ++at) put(bymat[at].second);
    }
    text.put("\n", 1);
    text.flush();
  }
  warn.report();
}

// The COORDINATES block: every merged number with the deck's coordinates of
// its node. The lines are made in chunks of nodes on the work threads and
// written in node order; the fields met lately on each axis are kept (the
// nodes of a block row share two coordinates, and its rows take the values
// of the row before on the third), so that a field is made once for many
// lines.
// A coordinate's ten columns: realfmt10's text where it holds as many
// figures as they can ("1234.567" stays), else the best form (".000123457"
// for realfmt10's "0.0001235"). Made once for each value an axis meets.
static void coordfield(char* text, double v) {
  realfmt10(text, v);
  static_cast<void>(keepfinest(text, 10, v, Realform::letter));
}
// A coordinate as its field reads back, for the check after the writer.
static double coordreadback(double v) {
  char text[10];
  coordfield(text, v);
  return writtenreal(std::string_view(text, 10));
}

void coordinates(const Mergedmesh& mesh, const Marcdeck& d) {
  const hxint nn = mesh.nodes.nmerged;
  deckput("COORDINATES");
  deckput(fmti(3, 5) + fmti(nn, 5));
  struct Field {
    char text[10];
  };
  using Fields = Axismemo<Field, 1024>;
  struct Chunk {
    Textbuf text;
    std::unique_ptr<Fields> fields = std::make_unique<Fields>();
  };
  constexpr hxint chunknodes = 2048;
  constexpr std::size_t lineroom = 5 + 3 * 10 + 1 + 8;
  const hxint chunks = (nn + chunknodes - 1) / chunknodes;
  orderedchunks<Chunk>(
      chunks, slotthreads(chunks, workthreads()),
      [&](hxint q, Chunk& c) {
        const hxint from = q * chunknodes + 1, to = std::min(nn, from + chunknodes - 1);
        c.text.clear();
        char* p = c.text.room(static_cast<std::size_t>(to - from + 1) * lineroom);
        for (hxint k = from; k <= to; ++k) {
          double xyz[3];
          point(mesh, d, k, xyz);
          p = putcols(p, idoffsets.nodes + k, 5);
          for (int a = 0; a < 3; ++a) {
            const Field& f = c.fields->at(a, xyz[a], [](double v, Field& t) { coordfield(t.text, v); });
            std::memcpy(p, f.text, 10);
            p += 10;
          }
          *p++ = '\n';
        }
        c.text.done(p);
      },
      [&](hxint, Chunk& c) {
        if (deckstate.failed == 0) decktextput(c.text.text());
      });
}

// The FIXED DISP block of each freedom some node fixes: its nodes ten to a
// line in eight columns (" c" where the list goes on).
void fixeddisp(const Mergedmesh& mesh) {
  const hxint nn = mesh.nodes.nmerged;
  // The freedoms fixed anywhere: the digits of all codes at once.
  hxint all = 0;
  for (hxint k = 1; k <= nn; ++k) all |= mesh.nodes.code(k);
  hxint fixed[6];
  octunpack6(fixed, all);
  Deckpieces text;
  for (hxint dof = 1; dof <= 6 && deckstate.failed == 0; ++dof) {
    if (fixed[dof - 1] == 0) continue;
    deckput("FIXED DISP");
    deckput(" ");
    deckput("0.0       ");
    deckput(fmti(dof, 5));
    int held = 0;
    for (hxint k = 1; k <= nn; ++k) {
      hxint digits[6];
      octunpack6(digits, mesh.nodes.code(k));
      if (digits[dof - 1] == 0) continue;
      if (held == 10) {
        text.put(" c\n", 3);
        held = 0;
      }
      text.put8(idoffsets.nodes + k);
      ++held;
    }
    text.put("\n", 1);
    text.flush();
  }
}

// The option cards after "END": each card's word and its values, in five
// columns each, for the cards the options ask for.
struct Optcard {
  const char* word;
  std::vector<hxint> values;
};
std::vector<Optcard> optioncards(const Marcopt& o) {
  std::vector<Optcard> c;
  auto card = [&](bool on, const char* word, std::initializer_list<hxint> v) {
    if (on) c.push_back({word, v});
  };
  card(o.elastic == 1, "ELASTIC   ", {});
  card(o.linear != -1, "LINEAR    ", {o.linear});
  card(o.fourier == 1, "FOURIER   ", {o.nfexp, o.mxharm, o.nldff, o.frsy, o.mxst, o.imfss});
  card(o.dyop == 1, "DYNAMIC   ", {o.dyoptype, o.mxmo, o.lancz, o.msrec});
  card(o.harm == 1, "HARMONIC  ", {o.cxdp, o.xcit, o.xdll, o.nelx, o.inrt});
  card(o.spra == 1, "RESPONSE  ", {o.sdpf});
  card(o.rpfl == 1, "R-P FLOW  ", {});
  card(o.ldisp == 1, "LARGE DISP", {});
  card(o.uplgr == 1, "UPDATE    ", {});
  card(o.fspl == 1, "FINITE    ", {});
  card(o.folf == 1, "FOLLOW FOR", {});
  card(o.buck == 1, "BUCKLE    ", {o.buckmax, o.buckpos, o.buckrec});
  card(o.creep == 1, "CREEP     ", {o.creeptype, o.kelvin, o.maxwell});
  card(o.visco == 1, "VISCO ELAS", {});
  card(o.couple == 1, "COUPLE    ", {});
  card(o.pore == 1, "PORE      ", {o.soiltype, o.soilstress});
  return c;
}

// Whether every value of the option cards fits its five columns (and the
// "SIZING" word count its ten); the first that does not refuses the deck
// before the first line.
bool optionsfit() {
  const Marcopt& o = marcopt();
  if (!deckint(o.maxall, 10, "field 1", "the SIZING card")) return false;
  std::vector<Optcard> cards = optioncards(o);
  cards.push_back({"PROCESSOR ", {o.ncpu, o.vlength, o.bmpar}});
  for (const Optcard& c : cards)
    for (std::size_t k = 0; k < c.values.size(); ++k)
      if (!intfits(c.values[k], 5))
        return deckint(c.values[k], 5, "field " + std::to_string(k + 1),
                       "the " + std::string(trimmed(c.word, 10)) + " card");
  return true;
}

void parametercards(const Mergedmesh& mesh, hxint elements, hxint nnodes, const Marcdeck& d, std::vector<hxint>& sectnums) {
  const Marcopt& o = marcopt();
  deckput("SIZING    " + fmti(o.maxall, 10) + fmti(elements, 5) + fmti(nnodes, 5) + fmti(0, 5) + fmti(0, 5));
  decktext();
  deckput(d.types.empty() ? std::string("ELEMENTS  ") : "ELEMENTS  " + ints5(d.types.data(), d.types.size()));
  sectnums = marcbeamsect(mesh);
  deckput("PROCESSOR " + fmti(o.ncpu, 5) + fmti(o.vlength, 5) + fmti(o.bmpar, 5));
  if (o.nolist == 1) deckput("$NO LIST");
  deckput("END       ");
  for (const Optcard& c : optioncards(o)) {
    std::string s(c.word);
    for (const hxint x : c.values) s += fmti(x, 5);
    deckput(s);
  }
}

// The shells of a group in the deck: their connectivity, their numbers for
// the sets and their materials in deck order.
void shellgroup(const std::vector<Marcshell>& shells, bool eightnode, Marcdeck& d, hxint& elemcount) {
  std::vector<hxint>& nums = eightnode ? d.numbers.shell8 : d.numbers.shell4;
  for (std::size_t i = 0; i < shells.size(); ++i) {
    nums.push_back(idoffsets.bricks + elemcount + static_cast<hxint>(i) + 1);
    d.elemmats.push_back(shells[i].mat);
  }
  marcshellconn(shells, eightnode, elemcount);
}

// The final nodes that have rotations in the deck, those of a written beam
// or shell, marked by their number; none where the model has no point
// masses, whose inertias alone ask.
std::vector<char> rotationnodes(const Mergedmesh& mesh, const std::vector<Marcbeam>& beams,
                                const std::vector<Marcshell>& shells4, const std::vector<Marcshell>& shells8) {
  std::vector<char> r;
  if (mesh.masses.empty() && mesh.masspoints.empty()) return r;
  r.assign(static_cast<std::size_t>(mesh.nodes.nmerged + 1), 0);
  auto mark = [&](hxint f) {
    if (f > 0 && f <= mesh.nodes.nmerged) r[static_cast<std::size_t>(f)] = 1;
  };
  for (const Marcbeam& b : beams) mark(b.a), mark(b.b);
  for (const std::vector<Marcshell>* s : {&shells4, &shells8})
    for (const Marcshell& e : *s)
      for (const hxint f : e.nodes) mark(f);
  return r;
}

}  // namespace marcdeckimpl

void marcdeck(const Mergedmesh& given, Deck& deck) {
  using namespace marcdeckimpl;
  // The records of "marcmats" only: another code's material is a number not
  // defined, which the material cards say.
  static constexpr Outcode owncode[] = {Outcode::marc};
  const Ownmaterials own(given, owncode, Outcode::none);
  const Mergedmesh& mesh = own.mesh();
  const Deckscope scope(deck, mesh);
  Marcdeck d;
  const Brick8scan scan8 = scanbricks8(mesh);
  hxint bricks = scan8.count;
  eachbrick20(mesh, [&](const Marcbrick&, hxint) { ++bricks; });
  const std::vector<Marcbeam> beams = marcbeamsof(mesh);
  const std::vector<Marcshell> shells4 = marcshellsof(mesh, false), shells8 = marcshellsof(mesh, true);
  const hxint elements = bricks + static_cast<hxint>(beams.size() + shells4.size() + shells8.size());
  const hxint topnode = idoffsets.nodes + mesh.nodes.nmerged, topelem = idoffsets.bricks + elements;
  if (!deckint(topnode, 5, "the node number field", "the COORDINATES cards") ||
      !deckint(topelem, 5, "the element number field", "the CONNECTIVITY cards") || !optionsfit())
    return;
  putmsgtext(" creating MARC input deck");
  // A coordinate's 10 columns keep at least four figures, and below 1e8
  // fixed decimals: seven below 10, six below 100, and so on.
  deckfigures(4, coordreadback,
              "the 10 columns of the COORDINATES cards change by more than a tenth: the model lies too far from the origin for its size",
              Fixedrows{5e-8, 1e8});
  bannerversion.clear();
  verstrings(keepversion);
  hxint yy = 0, mo = 0, da = 0, h = 0, mi = 0, s = 0;
  std::string date = "unknown date";
  if (datetime(yy, mo, da, h, mi, s) != 0) date = fmtiz(yy, 4) + "-" + fmtiz(mo, 2) + "-" + fmtiz(da, 2);
  const std::string title = titletext();
  deckput("TITLE     " + title);
  deckput("TITLE     ");
  deckput("TITLE     MARC input deck written by Hexmaker");
  deckput("TITLE     version " + bannerversion + " on " + date);
  deckput("TITLE     ");
  deckput("TITLE     ");
  deckput("TITLE     " + title);
  const bool moved = tolcoords(mesh.nodes, coordtol.zerotol, d.x, d.y, d.z);
  d.measured = !moved && std::all_of(d.x.begin(), d.x.end(), [](double v) { return std::isfinite(v); }) &&
               std::all_of(d.y.begin(), d.y.end(), [](double v) { return std::isfinite(v); }) &&
               std::all_of(d.z.begin(), d.z.end(), [](double v) { return std::isfinite(v); });
  if (!shells4.empty()) d.types.push_back(75);
  if (!shells8.empty()) d.types.push_back(22);
  if (mesh.counts.nbrick8 > 0) bricktypes8(scan8, d);
  if (mesh.counts.nbrick20 > 0) bricktypes20(mesh, d);
  for (hxint i = 1; mesh.counts.nbeam2 > 0 && i <= mesh.nbeamsections; ++i) {
    const hxint t = marcbeamtype(marcsectcode(mesh, i));
    if (t > 0 && std::find(d.types.begin(), d.types.end(), t) == d.types.end()) d.types.push_back(t);
  }
  std::vector<hxint> sectnums;
  parametercards(mesh, elements, mesh.nodes.nmerged, d, sectnums);
  deckput("CONNECTIVITY");
  deckput(fmti(elements, 5));
  hxint elemcount = 0;
  d.numbers.beam2.assign(static_cast<std::size_t>(std::max<hxint>(mesh.counts.nbeam2, 0)), 0);
  for (std::size_t i = 0; i < beams.size(); ++i) {
    d.numbers.beam2[static_cast<std::size_t>(beams[i].rec - 1)] = idoffsets.bricks + static_cast<hxint>(i) + 1;
    d.elemmats.push_back(beams[i].mat);
  }
  marcbeamconn(mesh, beams, sectnums, elemcount);
  const hxint start4 = elemcount;
  shellgroup(shells4, false, d, elemcount);
  if (mesh.counts.nbrick8 > 0) marcbricks8(mesh, scan8, d, elemcount);
  const hxint start8 = elemcount;
  shellgroup(shells8, true, d, elemcount);
  if (mesh.counts.nbrick20 > 0) marcbricks20(mesh, d, elemcount);
  const hxint sets = marcshellsets(shells4) + marcshellsets(shells8);
  if (sets > 0 && deckstate.failed == 0) {
    deckput("GEOMETRY");
    deckput(fmti(sets, 5));
    marcshellgeom(shells4, start4);
    marcshellgeom(shells8, start8);
    onethickwarn("MARC", marcshellsvaried(shells4) + marcshellsvaried(shells8), Onethick::firstcorner);
  }
  materials(mesh, d);
  if (deckstate.failed == 0) marcmasses(mesh, rotationnodes(mesh, beams, shells4, shells8));
  coordinates(mesh, d);
  if (deckstate.failed == 0) marcbeamgeom(mesh, beams, sectnums, d.x, d.y, d.z, 0);
  if (deckstate.failed == 0) marcnodesets(mesh);
  if (deckstate.failed == 0) marcelemsets(d.numbers);
  fixeddisp(mesh);
  if (deckstate.failed == 0) marcsprings(mesh);
  deckput("END POSITION");
}

std::string marcints5(const hxint* v, std::size_t n) {
  std::string s(5 * n + 8, ' ');
  s.resize(static_cast<std::size_t>(marcdeckimpl::put5s(s.data(), v, static_cast<hxint>(n)) - s.data()));
  return s;
}

std::string marcreal(double v, std::string_view card, int w, int d) {
  std::string f(static_cast<std::size_t>(w), ' ');
  if (w == 5) realfmt5(f.data(), v);
  else if (w == 15) f = fmte(v, 15, d);
  else realfmt10(f.data(), v);
  if (v != unsetreal && static_cast<int>(f.size()) == w) keepfield(f.data(), w, v, Realform::letter, card);
  return f;
}

}  // namespace hx
