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
    if (warn && ++undefined <= 10) {
      putmsgtext(" warning - material number " + fmti(g, 6) + " not defined");
      putmsgtext(" warning   used first defined element type");
    }
    return 1;
  }
  void skipped(hxint g) {
    if (++untyped <= 10) putmsgtext(" warning - a solid element of material " + fmti(g, 6) + " has no element type: not written");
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

void flipbit(Ansdeck& d, bool flipped) {
  const hxint k = d.elemcount - 1;
  const std::size_t w = static_cast<std::size_t>(k >> 6);
  if (d.elemflip.size() <= w) d.elemflip.resize(w + 1, 0);
  if (flipped) d.elemflip[w] |= std::uint64_t{1} << (63 - (k & 63));
}

// "    EN," and eight nodes (of the pattern at) of a brick whose number is
// filled in when the brick is written, appended to text.
void encard(std::string& text, const hxint* nodes, std::initializer_list<int> at) {
  char line[128];
  std::memcpy(line, "    EN,", 7);
  std::memset(line + 7, ' ', 8);
  char* p = line + 15;
  for (const int q : at) {
    *p++ = ',';
    p = putiw(p, nodes[q - 1] + idoffsets.nodes, 8);
  }
  *p++ = '\n';
  text.append(line, static_cast<std::size_t>(p - line));
}

// A chunk of 8-node brick records: the records, the EN line of each brick
// (its number left blank) and whether its layers were exchanged.
struct Brickchunk {
  std::vector<Brick8> recs;
  std::string text;
  std::vector<std::size_t> ends;  // the end of each record's line in text
  std::vector<char> swapped;
};

// The shapes and lines of a chunk's bricks, made on a work thread:
// read-only on the deck.
void brickshapes(const Ansdeck& d, const Ansxyz& xyz, Brickchunk& c) {
  c.text.clear();
  c.ends.clear();
  c.swapped.assign(c.recs.size(), 0);
  for (std::size_t q = 0; q < c.recs.size(); ++q) {
    const Brick8& b = c.recs[q];
    if (b.mat < 1) {
      c.ends.push_back(c.text.size());
      continue;
    }
    hxint stored[8], shape[20] = {}, flipped = 0;
    bool distinct = true;
    for (int j = 0; j < 8; ++j) {
      stored[j] = d.index(b.nodes[j]);
      for (int i = 0; i < j; ++i) distinct &= stored[i] != stored[j];
    }
    hxint count = 8;
    if (distinct) {
      bool flat = false;
      const bool swapped = nodejac(xyz, stored, flat) < 0.0 && !flat;
      if (swapped)
        for (int j = 0; j < 4; ++j) std::swap(stored[j], stored[j + 4]);
      c.swapped[q] = swapped ? 1 : 0;
    } else {
      count = brickdegen(xyz, stored, 1, shape, flipped);
    }
    if (count == 6) encard(c.text, shape, {1, 2, 3, 3, 4, 5, 6, 6});
    else if (count == 5) encard(c.text, shape, {1, 2, 3, 4, 5, 5, 5, 5});
    else if (count == 4) encard(c.text, shape, {1, 2, 3, 3, 4, 4, 4, 4});
    else encard(c.text, stored, {1, 2, 3, 4, 5, 6, 7, 8});
    c.ends.push_back(c.text.size());
  }
}

// The 8-node bricks: their shapes and lines made in chunks of records on
// the work threads, then written in record order with their numbers and
// the material and type cards and the warnings between them.
void brick8s(Solidpass& s) {
  Ansdeck& d = s.d;
  const Mergedmesh& mesh = d.mesh;
  const Ansxyz xyz(d);
  constexpr hxint batch = 4096;
  const hxint total = mesh.counts.brick8recs;
  const hxint chunks = (total + batch - 1) / batch;
  orderedchunks<Brickchunk>(
      chunks, slotthreads(chunks, workthreads()),
      [&](hxint q, Brickchunk& c) {
        const hxint r0 = 1 + q * batch, k = std::min(batch, total - r0 + 1);
        c.recs.resize(static_cast<std::size_t>(k));
        mesh.bricks8(r0, k, c.recs.data());
        brickshapes(d, xyz, c);
      },
      [&](hxint q, Brickchunk& c) {
        const hxint r0 = 1 + q * batch;
        // The lines go out in runs between the cards and warnings the
        // records call for; a skipped brick's line is left out.
        std::size_t run = 0;
        auto flush = [&](std::size_t to) {
          if (to > run) decktextput(std::string_view(c.text.data() + run, to - run));
        };
        for (std::size_t j = 0; j < c.recs.size(); ++j) {
          const hxint g = c.recs[j].mat;
          if (g < 1) continue;
          const std::size_t start = j == 0 ? 0 : c.ends[j - 1];
          const hxint t = s.type(g, true);
          if (t == 0) {
            flush(start);
            run = c.ends[j];
            s.skipped(g);
            continue;
          }
          const hxint number = d.addelement(Anskind::brick8, r0 + static_cast<hxint>(j), g);
          if (g != d.lastmat || t != d.lasttype) {
            flush(start);
            run = start;
            s.matcards(g, t);
          }
          (void)putiw(c.text.data() + start + 7, number, 8);
          flipbit(d, c.swapped[j] != 0);
        }
        flush(c.text.size());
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
