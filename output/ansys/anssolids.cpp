// The ANSYS solid elements: see anssolids.h.
#include "output/ansys/anssolids.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/parchunks.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/ansys/anstypes.h"
#include "output/cardtext.h"
#include "output/degen.h"
#include "output/foreignmats.h"

namespace hx {

namespace {

struct Solidpass {
  Ansdeck& d;
  Warnlimit undefined{};   // bricks of a material without an ANSYS element type
  Warnlimit untyped{};     // bricks skipped: their material found no element-type number
  Warnlimit degenerate{};  // 20-node bricks of no shape
  Warnlimit holes{};       // 20-node bricks with a node missing
  Warnlimit misfits{};     // bricks of a material whose element type is of another kind

  void misfit(hxint g) {
    hxint type = 0;
    (void)ansmisfit(d, g, Ansfamily::solid, type);
    misfits.warn(g, "materials", ansmisfitwarning("the solid elements", g, type));
  }

  void skipped(hxint g) {
    untyped.warn(g, "materials", " warning - a solid element of material " + msgi(g, 6) + " has no element type: not written");
  }
  void noteundefined(hxint g) {
    if (!undefined.take(g, "materials")) return;
    undefined.say(" warning - material number " + msgi(g, 6) + " not defined" + foreignmat(d.mesh.mats, g, Outcode::ansys));
    undefined.say(" warning   used first defined element type");
  }
  void matcards(hxint g, hxint t) { d.matcards(g, t); }
};

// "    EN" or " EMORE" and the numbers, each after a comma in eight columns,
// and the line end, written at p (room for cardroom bytes); the end.
// (Inline: its loops, over lists the callers fix, unrolled.)
constexpr std::size_t cardroom = 6 + 9 * 9 + 1;
[[gnu::always_inline]] inline char* cardat(char* p, std::string_view key, std::initializer_list<hxint> lead, const hxint* nodes,
             std::initializer_list<int> at) {
  std::memcpy(p, key.data(), key.size());
  p += key.size();
  for (const hxint v : lead) {
    *p++ = ',';
    p = putcols(p, v, 8);
  }
  for (const int q : at) {
    *p++ = ',';
    p = putcols(p, nodes[q - 1] + idoffsets.nodes, 8);
  }
  *p++ = '\n';
  return p;
}
// The line appended to text.
void cardto(std::string& text, std::string_view key, std::initializer_list<hxint> lead, const hxint* nodes,
            std::initializer_list<int> at) {
  char line[cardroom];
  text.append(line, static_cast<std::size_t>(cardat(line, key, lead, nodes, at) - line));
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
// Whether the solids of material g have an element type: their own, or
// the fallback of a material not defined.
bool solidtyped(const Ansdeck& d, hxint g) {
  const hxint t = d.typeof(g);
  return t > 0 || (t < 0 && d.fallback > 0);
}
// Whether the solids of material g are left out for an element type of
// another kind (a beam's, a shell's).
bool solidmisfit(const Ansdeck& d, hxint g) {
  hxint type = 0;
  return ansmisfit(d, g, Ansfamily::solid, type);
}

bool brickwritten(const Ansdeck& d, const Brick8& b) {
  return b.mat >= 1 && solidtyped(d, b.mat) && !solidmisfit(d, b.mat);
}

// A run of a chunk's elements of one material and element type: where
// their lines begin in the chunk's text, and how many there are.
struct Typerun {
  std::size_t at;
  hxint mat, type, count;
};

// The element of material g and type t is the next of the runs, its lines
// to begin at the text's end.
void addtorun(std::vector<Typerun>& runs, std::size_t at, hxint g, hxint t) {
  if (runs.empty() || runs.back().mat != g || runs.back().type != t) runs.push_back({at, g, t, 0});
  ++runs.back().count;
}

// A chunk's lines to the deck, each run after the MAT and TYPE cards it
// calls for, and its elements counted.
void putruns(Solidpass& s, std::string_view text, const std::vector<Typerun>& runs) {
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const Typerun& r = runs[k];
    s.matcards(r.mat, r.type);
    const std::size_t to = k + 1 < runs.size() ? runs[k + 1].at : text.size();
    decktextput(std::string_view(text.data() + r.at, to - r.at));
    s.d.addelements(r.count);
  }
}

// The counts of the elements that chunks 0 .. n - 1 write, counted on the
// work threads by count(q, scratch), as the count of elements written
// before each chunk (entry n: before none past the last), from first on;
// scratch is a thread's store for the chunks it counts (a chunk's records
// read into fresh memory each would cost their pages each time).
template <class Scratch, class F>
std::vector<hxint> chunkstarts(hxint n, hxint first, F count) {
  std::vector<hxint> before(static_cast<std::size_t>(n) + 1, 0);
  const hxint share = std::max<hxint>((n + workthreads() - 1) / workthreads(), 1);
  spanchunks(n, share, workthreads(), [&](hxint from, hxint to) {
    Scratch scratch;
    for (hxint q = from; q < to; ++q) before[static_cast<std::size_t>(q) + 1] = count(q, scratch);
  });
  before[0] = first;
  for (std::size_t q = 1; q < before.size(); ++q) before[q] += before[q - 1];
  return before;
}

// What a chunk of 8-node brick records leaves for the deck, made on a work
// thread from the count of elements before it: the EN lines of the bricks
// it writes, already numbered; the runs of one material and type among
// them, where a MAT or TYPE card may come between the lines; the elements
// (by count, from 0) whose layers were exchanged; and the warnings, the
// first ten of each kind in record order with the count of each. (The deck
// number of each record goes straight to the chunk's span of the deck's
// table.)
struct Brickchunk {
  struct Warning {
    // No element type, a material that asked for none, one of another kind.
    enum Kind : char { skipped, undefined, misfit } kind;
    hxint mat;
  };
  std::vector<Brick8> recs;
  Textbuf text;
  std::vector<Typerun> runs;
  std::vector<hxint> flips;
  std::vector<Warning> warnings;
  hxint undefined = 0, untyped = 0, misfits = 0;
};

// The chunk's lines and what goes with them, its bricks numbered on from
// before (the elements written ahead of it), the deck number of each of its
// records (0: not written) to numbers: read-only on the deck.
// Nodes 1 to run stand for their merged numbers (0 where the gathering's
// measures do not hold for the deck): a brick of them needs no look at its
// nodes' bits.
void brickshapes(const Ansdeck& d, const Ansxyz& xyz, hxint q, hxint total, hxint before, hxint run,
                 hxint* numbers, Brickchunk& c) {
  chunkrecs(d.mesh, q, total, c.recs);
  const hxint r0 = 1 + q * brickbatch;
  c.text.clear();
  c.runs.clear();
  c.flips.clear();
  c.warnings.clear();
  c.misfits = 0;
  std::fill(numbers, numbers + c.recs.size(), hxint{0});
  // A line a record at most, written in place.
  char* const start = c.text.room(c.recs.size() * cardroom);
  char* p = start;
  hxint count = before;
  // The element type of the material met last, found again only when the
  // material changes (a part's bricks share one).
  hxint lastmat = 0, lasttype = 0;
  // The counts and the table in words of their own while the loop runs;
  // a warning is kept where its material is not the one of the last kept
  // of its kind (the others repeat it).
  hxint undefined = 0, untyped = 0, keptundefined = 0, keptuntyped = 0, keptmisfit = 0;
  bool lastmisfit = false;
  const std::size_t records = c.recs.size();
  for (std::size_t j = 0; j < records; ++j) {
    const Brick8& b = c.recs[j];
    if (b.mat < 1) continue;
    if (b.mat != lastmat) {
      lastmat = b.mat;
      lasttype = d.typeof(b.mat);
      lastmisfit = solidmisfit(d, b.mat);
    }
    hxint t = lasttype;
    if (lastmisfit) {
      ++c.misfits;
      if (keptmisfit != b.mat) {
        keptmisfit = b.mat;
        c.warnings.push_back({Brickchunk::Warning::misfit, b.mat});
      }
      continue;
    }
    if (t <= 0) {
      const bool skipped = t == 0 || d.fallback == 0;
      ++(skipped ? untyped : undefined);
      if (hxint& kept = skipped ? keptuntyped : keptundefined; kept != b.mat) {
        kept = b.mat;
        c.warnings.push_back({skipped ? Brickchunk::Warning::skipped : Brickchunk::Warning::undefined, b.mat});
      }
      if (skipped) continue;
      t = d.fallback;
    }
    addtorun(c.runs, static_cast<std::size_t>(p - start), b.mat, t);
    const hxint number = idoffsets.bricks + ++count;
    numbers[j] = number;
    hxint stored[8];
    bool distinct = true;
    for (int i = 0; i < 8; ++i) {
      stored[i] = d.index(b.nodes[i]);
      for (int k = 0; k < i; ++k) distinct &= stored[k] != stored[i];
    }
    if (distinct) {
      // Turned over where the centre Jacobian is negative and the brick
      // not flat: the gathering's own measure where it holds for the
      // deck's nodes.
      bool known = false, flat = false, stand = true;
      for (int i = 0; i < 8; ++i) stand &= b.nodes[i] >= 1 && b.nodes[i] <= run;
      const bool turned = d.measured && d.mesh.turned(r0 + static_cast<hxint>(j), b.nodes, false, known, flat, stand);
      if (known ? turned : nodejac(xyz, stored, flat) < 0.0 && !flat) {
        for (int i = 0; i < 4; ++i) std::swap(stored[i], stored[i + 4]);
        c.flips.push_back(count - 1);
      }
      p = cardat(p, "    EN", {number}, stored, {1, 2, 3, 4, 5, 6, 7, 8});
      continue;
    }
    hxint shape[20] = {}, flipped = 0;
    const hxint corners = brickdegen(xyz, stored, 1, shape, flipped);
    if (corners == 6) p = cardat(p, "    EN", {number}, shape, {1, 2, 3, 3, 4, 5, 6, 6});
    else if (corners == 5) p = cardat(p, "    EN", {number}, shape, {1, 2, 3, 4, 5, 5, 5, 5});
    else if (corners == 4) p = cardat(p, "    EN", {number}, shape, {1, 2, 3, 3, 4, 4, 4, 4});
    else {
      // Of no shape (an edge drawn to a point): in its brick form, the
      // right way out.
      (void)brickformturn(xyz, stored);
      p = cardat(p, "    EN", {number}, stored, {1, 2, 3, 4, 5, 6, 7, 8});
    }
  }
  c.undefined = undefined;
  c.untyped = untyped;
  c.text.done(p);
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
  const std::vector<hxint> before = chunkstarts<std::vector<Brick8>>(chunks, d.elemcount, [&](hxint q, std::vector<Brick8>& recs) -> hxint {
    chunkrecs(mesh, q, total, recs);
    // Whether the material met last is written, found again only when the
    // material changes.
    hxint lastmat = 0;
    bool written = false;
    return std::count_if(recs.begin(), recs.end(), [&](const Brick8& b) {
      if (b.mat != lastmat) {
        lastmat = b.mat;
        written = brickwritten(d, b);
      }
      return written;
    });
  });
  const hxint run = d.measured ? mesh.standingrun() : 0;
  // The table of deck numbers: every record's entry is written by its
  // chunk, so it is not cleared first.
  d.written[static_cast<int>(Anskind::brick8)] = Spreadarray<hxint>(static_cast<std::size_t>(std::max<hxint>(total, 0)));
  hxint* const numbers = d.written[static_cast<int>(Anskind::brick8)].data();
  orderedchunks<Brickchunk>(
      chunks, slotthreads(chunks, workthreads()),
      [&](hxint q, Brickchunk& c) {
        brickshapes(d, xyz, q, total, before[static_cast<std::size_t>(q)], run, numbers + q * brickbatch, c);
      },
      [&](hxint, Brickchunk& c) {
        // The chunk kept each change of material of each kind of its own.
        hxint undefined = 0, untyped = 0, misfits = 0;
        for (const Brickchunk::Warning& w : c.warnings) {
          if (w.kind == Brickchunk::Warning::skipped) {
            s.skipped(w.mat);
            ++untyped;
          } else if (w.kind == Brickchunk::Warning::undefined) {
            s.noteundefined(w.mat);
            ++undefined;
          } else {
            s.misfit(w.mat);
            ++misfits;
          }
        }
        s.undefined.countmore(c.undefined - undefined);
        s.untyped.countmore(c.untyped - untyped);
        s.misfits.countmore(c.misfits - misfits);
        putruns(s, c.text.text(), c.runs);
        flipbits(d, c.flips);
      });
}

// The 20-node brick records read ahead by the caller (the work threads
// read no file), in chunks of brick20batch.
constexpr hxint brick20batch = 512;
constexpr hxint brick20reads = 64 * brick20batch;
constexpr int brick20words = 29;

// The deck indices of a 20-node record's nodes; whether one has none (such
// an element would name node 0: it is left out).
bool brick20nodes(const Ansdeck& d, const hxint* rec, hxint stored[20]) {
  bool holes = false;
  for (int j = 0; j < 20; ++j) holes |= (stored[j] = d.index(rec[j])) == 0;
  return holes;
}

// What a chunk of 20-node brick records leaves for the deck, made on a work
// thread from the count of elements before it: the EN and EMORE lines of
// the bricks it writes, numbered; the runs of one material and type; the
// deck number of each record; and its warnings in record order.
struct Brick20chunk {
  struct Event {
    enum Kind : char { skipped, undefined, hole, degenerate, misfit } kind;
    hxint value;  // the material skipped or not defined, or the count of the element found degenerate
  };
  std::string text;
  std::vector<Typerun> runs;
  std::vector<hxint> numbers;
  std::vector<Event> events;
};

// The lines of the records recs (n of them) of a chunk, its bricks
// numbered on from before: read-only on the deck.
void brick20shapes(const Ansdeck& d, const Ansxyz& xyz, const hxint* recs, hxint n, hxint before,
                   Brick20chunk& c) {
  c.text.clear();
  c.runs.clear();
  c.events.clear();
  c.numbers.assign(static_cast<std::size_t>(n), 0);
  hxint count = before;
  for (hxint j = 0; j < n; ++j) {
    const hxint* rec = recs + brick20words * j;
    const hxint h = rec[20];
    if (h < 1) continue;
    if (solidmisfit(d, h)) {
      c.events.push_back({Brick20chunk::Event::misfit, h});
      continue;
    }
    hxint t = d.typeof(h);
    if (t == 0 || (t < 0 && d.fallback == 0)) {
      c.events.push_back({Brick20chunk::Event::skipped, h});
      continue;
    }
    if (t < 0) {
      c.events.push_back({Brick20chunk::Event::undefined, h});
      t = d.fallback;
    }
    hxint stored[20], shape[20] = {}, flipped = 0;
    if (brick20nodes(d, rec, stored)) {
      c.events.push_back({Brick20chunk::Event::hole, 0});
      continue;
    }
    const hxint m = brickdegen(xyz, stored, 2, shape, flipped);
    addtorun(c.runs, c.text.size(), h, t);
    const hxint number = idoffsets.bricks + ++count;
    c.numbers[static_cast<std::size_t>(j)] = number;
    std::string& x = c.text;
    if (m == 15) {
      cardto(x, "    EN", {number}, shape, {1, 2, 3, 3, 4, 5, 6, 6});
      cardto(x, " EMORE", {}, shape, {7, 8, 3, 9, 13, 14, 6, 15});
      cardto(x, " EMORE", {}, shape, {10, 11, 12, 12});
    } else if (m == 13) {
      cardto(x, "    EN", {number}, shape, {1, 2, 3, 4, 5, 5, 5, 5});
      cardto(x, " EMORE", {}, shape, {6, 7, 8, 9, 5, 5, 5, 5});
      cardto(x, " EMORE", {}, shape, {10, 11, 12, 13});
    } else if (m == 10) {
      cardto(x, "    EN", {number}, shape, {1, 2, 3, 3, 4, 4, 4, 4});
      cardto(x, " EMORE", {}, shape, {5, 6, 3, 7, 4, 4, 4, 4});
      cardto(x, " EMORE", {}, shape, {8, 9, 10, 10});
    } else {
      cardto(x, "    EN", {number}, stored, {1, 2, 3, 4, 5, 6, 7, 8});
      cardto(x, " EMORE", {}, stored, {9, 10, 11, 12, 13, 14, 15, 16});
      cardto(x, " EMORE", {}, stored, {17, 18, 19, 20});
      if (m == 0) c.events.push_back({Brick20chunk::Event::degenerate, count});
    }
  }
}

// The 20-node bricks: the records read by the caller a batch at a time;
// each batch's chunks counted on the work threads, so that every chunk
// knows the number its bricks start from, then their lines made on the
// work threads and written in record order with the material and type
// cards and the warnings between them.
void brick20s(Solidpass& s) {
  Ansdeck& d = s.d;
  const Mergedmesh& mesh = d.mesh;
  const Ansxyz xyz(d);
  const hxint total = mesh.counts.brick20recs;
  d.zerowritten(Anskind::brick20, total);
  std::vector<hxint> recs;
  for (hxint r0 = 1; r0 <= total; r0 += brick20reads) {
    const hxint n = std::min(brick20reads, total - r0 + 1);
    recs.assign(static_cast<std::size_t>(n * brick20words), 0);
    for (hxint j = 0; j < n; ++j) mesh.brick20(r0 + j, recs.data() + brick20words * j);
    const hxint chunks = (n + brick20batch - 1) / brick20batch;
    auto span = [&](hxint q, hxint& first) {
      first = q * brick20batch;
      return std::min(brick20batch, n - first);
    };
    const std::vector<hxint> before = chunkstarts<char>(chunks, d.elemcount, [&](hxint q, char&) {
      hxint first = 0, written = 0;
      const hxint k = span(q, first);
      for (hxint j = first; j < first + k; ++j) {
        const hxint* rec = recs.data() + brick20words * j;
        hxint stored[20];
        written += rec[20] >= 1 && solidtyped(d, rec[20]) && !solidmisfit(d, rec[20]) && !brick20nodes(d, rec, stored) ? 1 : 0;
      }
      return written;
    });
    orderedchunks<Brick20chunk>(
        chunks, slotthreads(chunks, workthreads()),
        [&](hxint q, Brick20chunk& c) {
          hxint first = 0;
          const hxint k = span(q, first);
          brick20shapes(d, xyz, recs.data() + brick20words * first, k, before[static_cast<std::size_t>(q)], c);
        },
        [&](hxint q, Brick20chunk& c) {
          for (const Brick20chunk::Event& e : c.events) {
            if (e.kind == Brick20chunk::Event::skipped) s.skipped(e.value);
            else if (e.kind == Brick20chunk::Event::undefined) s.noteundefined(e.value);
            else if (e.kind == Brick20chunk::Event::misfit) s.misfit(e.value);
            else if (e.kind == Brick20chunk::Event::degenerate)
              s.degenerate.warn(" warning - 3D element " + msgi(e.value, 8) + " is degenerate");
            else
              s.holes.warn(" warning - a 20-node solid element with a node missing is not written");
          }
          putruns(s, c.text, c.runs);
          d.setwritten(Anskind::brick20, r0 + q * brick20batch, c.numbers);
        });
  }
}

}  // namespace

void anssolids(Ansdeck& d) {
  if (d.mesh.counts.brick8recs <= 0 && d.mesh.counts.brick20recs <= 0) return;
  Solidpass s{d};
  brick8s(s);
  brick20s(s);
  if (s.undefined.count() > 0) s.undefined.closeline(" There were " + msgi(s.undefined.count(), 8) + " warnings for 3D elements");
  s.untyped.close(" There were " + msgi(s.untyped.count(), 8) + " solid elements without an element type");
  s.degenerate.close(" There were " + msgi(s.degenerate.count(), 8) + " degenerate 3D elements");
  s.holes.close(" There were " + msgi(s.holes.count(), 8) + " 20-node solid elements with a node missing not written");
  s.misfits.close(" warning - " + std::to_string(s.misfits.count()) +
                  " solid elements of materials of element types of other kinds are not written in all");
}

}  // namespace hx
