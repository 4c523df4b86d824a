// The ANSYS solid elements: see anssolids.h.
#include "output/ansys/anssolids.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/parchunks.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"

namespace hx {

namespace {

struct Solidpass {
  Ansdeck& d;
  hxint undefined = 0;  // 8-node bricks of a material without an ANSYS element type
  hxint untyped = 0;    // bricks skipped: their material found no element-type number

  // The element type of material g: its number; 1 for a material that
  // asked for none (counted when warn); 0 when it asked and found none.
  hxint type(hxint g, bool warn) {
    const hxint t = d.typeof(g);
    if (t >= 0) return t;
    if (warn) noteundefined(g, ++undefined);
    return 1;
  }
  void skipped(hxint g) { noteskipped(g, ++untyped); }
  // The warnings of the count-th brick of each kind: the first ten are said.
  static void noteundefined(hxint g, hxint count) {
    if (count > 10) return;
    putmsgtext(" warning - material number " + fmti(g, 6) + " not defined");
    putmsgtext(" warning   used first defined element type");
  }
  static void noteskipped(hxint g, hxint count) {
    if (count <= 10) putmsgtext(" warning - a solid element of material " + fmti(g, 6) + " has no element type: not written");
  }
  void matcards(hxint g, hxint t) { d.matcards(g, t); }
};

// "    EN" or " EMORE" and the numbers, each after a comma in eight columns.
void card(const char* key, std::initializer_list<hxint> lead, const hxint* nodes, std::initializer_list<int> at) {
  char line[128];
  const std::size_t n = std::strlen(key);
  std::memcpy(line, key, n);
  char* p = line + n;
  for (const hxint v : lead) {
    *p++ = ',';
    p = putiw(p, v, 8);
  }
  for (const int q : at) {
    *p++ = ',';
    p = putiw(p, nodes[q - 1] + idoffsets.nodes, 8);
  }
  deckput(std::string_view(line, static_cast<std::size_t>(p - line)));
}

// "    EN," the element number and eight nodes (of the pattern at) of a
// brick, appended to text.
void encard(std::string& text, hxint number, const hxint* nodes, std::initializer_list<int> at) {
  char line[128];
  std::memcpy(line, "    EN,", 7);
  char* p = putiw(line + 7, number, 8);
  for (const int q : at) {
    *p++ = ',';
    p = putiw(p, nodes[q - 1] + idoffsets.nodes, 8);
  }
  *p++ = '\n';
  text.append(line, static_cast<std::size_t>(p - line));
}

// The layer bits of the elements counted so far, those of the elements
// (by count, from 0) in flips set: the layers of each were exchanged.
void flipbits(Ansdeck& d, const std::vector<hxint>& flips) {
  const std::size_t words = static_cast<std::size_t>((d.elemcount + 63) >> 6);
  if (d.elemflip.size() < words) d.elemflip.resize(words, 0);
  for (const hxint k : flips) d.elemflip[static_cast<std::size_t>(k >> 6)] |= std::uint64_t{1} << (63 - (k & 63));
}

// The 8-node brick records of chunk q of a group of total in chunks of
// batch, into recs.
constexpr hxint brickbatch = 4096;
void chunkrecs(const Mergedmesh& mesh, hxint q, hxint total, std::vector<Brick8>& recs) {
  const hxint r0 = 1 + q * brickbatch;
  recs.resize(static_cast<std::size_t>(std::min(brickbatch, total - r0 + 1)));
  mesh.bricks8(r0, static_cast<hxint>(recs.size()), recs.data());
}

// A brick record the deck writes: one of a material whose element type is
// known or was never asked for.
bool brickwritten(const Ansdeck& d, const Brick8& b) { return b.mat >= 1 && d.typeof(b.mat) != 0; }

// What a chunk of 8-node brick records leaves for the deck, made on a work
// thread from the count of elements before it: the EN lines of the bricks
// it writes, already numbered; the runs of one material and type among
// them, where a MAT or TYPE card may come between the lines; the deck
// number of each record (0: not written); the elements (by count, from 0)
// whose layers were exchanged; and the warnings, the first ten of each kind
// in record order with the count of each.
struct Brickchunk {
  struct Run {
    std::size_t at;  // where its lines begin in text
    hxint mat, type, count;
  };
  struct Warning {
    bool skipped;  // no element type (else: a material that asked for none)
    hxint mat;
  };
  std::vector<Brick8> recs;
  std::string text;
  std::vector<Run> runs;
  std::vector<hxint> numbers;
  std::vector<hxint> flips;
  std::vector<Warning> warnings;
  hxint undefined = 0, untyped = 0;
};

// The chunk's lines and what goes with them, its bricks numbered on from
// before (the elements written ahead of it): read-only on the deck.
void brickshapes(const Ansdeck& d, const Ansxyz& xyz, hxint q, hxint total, hxint before, Brickchunk& c) {
  chunkrecs(d.mesh, q, total, c.recs);
  c.text.clear();
  c.runs.clear();
  c.flips.clear();
  c.warnings.clear();
  c.undefined = c.untyped = 0;
  c.numbers.assign(c.recs.size(), 0);
  hxint count = before;
  for (std::size_t j = 0; j < c.recs.size(); ++j) {
    const Brick8& b = c.recs[j];
    if (b.mat < 1) continue;
    hxint t = d.typeof(b.mat);
    if (t <= 0) {
      const bool skipped = t == 0;
      const hxint n = skipped ? ++c.untyped : ++c.undefined;
      if (n <= 10) c.warnings.push_back({skipped, b.mat});
      if (skipped) continue;
      t = 1;
    }
    if (c.runs.empty() || c.runs.back().mat != b.mat || c.runs.back().type != t)
      c.runs.push_back({c.text.size(), b.mat, t, 0});
    ++c.runs.back().count;
    const hxint number = idoffsets.bricks + ++count;
    c.numbers[j] = number;
    hxint stored[8], shape[20] = {}, flipped = 0;
    bool distinct = true;
    for (int i = 0; i < 8; ++i) {
      stored[i] = d.index(b.nodes[i]);
      for (int k = 0; k < i; ++k) distinct &= stored[k] != stored[i];
    }
    hxint corners = 8;
    if (distinct) {
      bool flat = false;
      if (nodejac(xyz, stored, flat) < 0.0 && !flat) {
        for (int i = 0; i < 4; ++i) std::swap(stored[i], stored[i + 4]);
        c.flips.push_back(count - 1);
      }
    } else {
      corners = brickdegen(xyz, stored, 1, shape, flipped);
    }
    if (corners == 6) encard(c.text, number, shape, {1, 2, 3, 3, 4, 5, 6, 6});
    else if (corners == 5) encard(c.text, number, shape, {1, 2, 3, 4, 5, 5, 5, 5});
    else if (corners == 4) encard(c.text, number, shape, {1, 2, 3, 3, 4, 4, 4, 4});
    else encard(c.text, number, stored, {1, 2, 3, 4, 5, 6, 7, 8});
  }
}

// The 8-node bricks: the bricks each chunk of records writes counted
// first, in a sweep on the work threads, so that every chunk knows the
// number its bricks start from; then the chunks' lines made on the work
// threads and written in record order with the material and type cards
// and the warnings between them. The caller's share is a few entries per
// run and chunk: it touches no line that a work thread made.
void brick8s(Solidpass& s) {
  Ansdeck& d = s.d;
  const Mergedmesh& mesh = d.mesh;
  const Ansxyz xyz(d);
  const hxint total = mesh.counts.brick8recs;
  const hxint chunks = (total + brickbatch - 1) / brickbatch;
  std::vector<hxint> before(static_cast<std::size_t>(chunks) + 1, 0);
  const hxint share = std::max<hxint>((chunks + workthreads() - 1) / workthreads(), 1);
  spanchunks(chunks, share, workthreads(), [&](hxint from, hxint to) {
    std::vector<Brick8> recs;
    for (hxint q = from; q < to; ++q) {
      chunkrecs(mesh, q, total, recs);
      before[static_cast<std::size_t>(q) + 1] =
          std::count_if(recs.begin(), recs.end(), [&](const Brick8& b) { return brickwritten(d, b); });
    }
  });
  before[0] = d.elemcount;
  for (std::size_t q = 1; q < before.size(); ++q) before[q] += before[q - 1];
  orderedchunks<Brickchunk>(
      chunks, slotthreads(chunks, workthreads()),
      [&](hxint q, Brickchunk& c) { brickshapes(d, xyz, q, total, before[static_cast<std::size_t>(q)], c); },
      [&](hxint q, Brickchunk& c) {
        hxint undefined = s.undefined, untyped = s.untyped;
        for (const Brickchunk::Warning& w : c.warnings)
          w.skipped ? Solidpass::noteskipped(w.mat, ++untyped) : Solidpass::noteundefined(w.mat, ++undefined);
        s.undefined += c.undefined;
        s.untyped += c.untyped;
        for (std::size_t k = 0; k < c.runs.size(); ++k) {
          const Brickchunk::Run& r = c.runs[k];
          s.matcards(r.mat, r.type);
          const std::size_t to = k + 1 < c.runs.size() ? c.runs[k + 1].at : c.text.size();
          decktextput(std::string_view(c.text.data() + r.at, to - r.at));
          d.addelements(r.mat, r.count);
        }
        d.setwritten(Anskind::brick8, 1 + q * brickbatch, c.numbers);
        flipbits(d, c.flips);
      });
  if (s.undefined > 0) putmsgtext(" There were " + fmti(s.undefined, 8) + " warnings for 3D elements");
}

void brick20s(Solidpass& s) {
  Ansdeck& d = s.d;
  const Mergedmesh& mesh = d.mesh;
  const Ansxyz xyz(d);
  hxint degenerate = 0;
  for (hxint r = 1; r <= mesh.counts.brick20recs; ++r) {
    hxint rec[29] = {};
    mesh.brick20(r, rec);
    const hxint h = rec[20];
    if (h < 1) continue;
    const hxint t = s.type(h, false);
    if (t == 0) {
      s.skipped(h);
      continue;
    }
    hxint stored[20], shape[20] = {}, flipped = 0;
    bool holes = false;
    for (int j = 0; j < 20; ++j) holes |= (stored[j] = d.index(rec[j])) == 0;
    const hxint m = holes ? 0 : brickdegen(xyz, stored, 2, shape, flipped);
    // A node without a deck number would be written as node 0: such an
    // element is left out, counted, and keeps no number.
    if (holes) {
      if (++degenerate <= 10) putmsgtext(" warning - a 20-node solid element with a node missing is not written");
      continue;
    }
    const hxint number = d.addelement(Anskind::brick20, r, h);
    s.matcards(h, t);
    if (m == 15) {
      card("    EN", {number}, shape, {1, 2, 3, 3, 4, 5, 6, 6});
      card(" EMORE", {}, shape, {7, 8, 3, 9, 13, 14, 6, 15});
      card(" EMORE", {}, shape, {10, 11, 12, 12});
    } else if (m == 13) {
      card("    EN", {number}, shape, {1, 2, 3, 4, 5, 5, 5, 5});
      card(" EMORE", {}, shape, {6, 7, 8, 9, 5, 5, 5, 5});
      card(" EMORE", {}, shape, {10, 11, 12, 13});
    } else if (m == 10) {
      card("    EN", {number}, shape, {1, 2, 3, 3, 4, 4, 4, 4});
      card(" EMORE", {}, shape, {5, 6, 3, 7, 4, 4, 4, 4});
      card(" EMORE", {}, shape, {8, 9, 10, 10});
    } else {
      card("    EN", {number}, stored, {1, 2, 3, 4, 5, 6, 7, 8});
      card(" EMORE", {}, stored, {9, 10, 11, 12, 13, 14, 15, 16});
      card(" EMORE", {}, stored, {17, 18, 19, 20});
      if (m == 0) putmsgtext(" warning - 3D element " + fmti(d.elemcount, 8) + " is degenerate");
    }
  }
}

}  // namespace

void anssolids(Ansdeck& d) {
  if (d.mesh.counts.brick8recs <= 0 && d.mesh.counts.brick20recs <= 0) return;
  Solidpass s{d};
  brick8s(s);
  brick20s(s);
  if (s.untyped > 10) putmsgtext(" There were " + fmti(s.untyped, 8) + " solid elements without an element type");
}

}  // namespace hx
