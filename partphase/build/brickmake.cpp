// The brick builder and the grid numberings: see brickmake.h.
#include "partphase/build/brickmake.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/elemgeom.h"
#include "core/parchunks.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/comments.h"
#include "part/partidx.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"
#include "part/regiontests.h"
#include "part/meshcounts.h"
#include "partphase/build/numbering.h"
#include "partphase/endsteps/orientremap.h"

namespace hx {

namespace {

// Element face bits: t-low, t-high, s-low, s-high, r-low, r-high.
constexpr hxint bittlow = 32, bitthigh = 16, bitslow = 8, bitshigh = 4, bitrlow = 2,
                bitrhigh = 1;

// Axes r, s, t of each orientation code: direction (0 i, 1 j, 2 k) and sign.
constexpr int axisdir[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
constexpr int axissign[6][3] = {{1, 1, 1}, {1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {1, 1, 1}, {1, 1, -1}};

hxint lowflag(const Cellfaces& f, int d) { return d == 0 ? f.ilow : (d == 1 ? f.jlow : f.klow); }
hxint highflag(const Cellfaces& f, int d) {
  return d == 0 ? f.ihigh : (d == 1 ? f.jhigh : f.khigh);
}

void swapbits(hxint& w, hxint a, hxint b) {
  const bool ha = (w & a) != 0, hb = (w & b) != 0;
  w &= ~(a | b);
  if (ha) w |= b;
  if (hb) w |= a;
}

// Node n of the flip permutation f(n) of 8-node bricks (1-based).
constexpr int flipperm[3][8] = {
    {8, 7, 6, 5, 4, 3, 2, 1}, {6, 5, 8, 7, 2, 1, 4, 3}, {3, 4, 1, 2, 7, 8, 5, 6}};

}  // namespace

void gridcomment(hxint i1, hxint i2, hxint j1, hxint j2, hxint k1, hxint k2) {
  std::string t(10, ' ');
  for (const hxint v : {i1, i2, j1, j2, k1, k2}) t += fmti(v, 10);
  t.resize(80, ' ');
  meshadd(&Meshcounts::ngridcmt);
  commentput(1, mesh.ngridcmt, t.c_str());
}

hxint brickflags(hxint code, const Cellfaces& f, bool negative, hxint flip, hxint check) {
  const int c = static_cast<int>(code < 1 || code > 6 ? 0 : code - 1);
  hxint w = 0;
  const hxint lowbit[3] = {bitrlow, bitslow, bittlow};
  const hxint highbit[3] = {bitrhigh, bitshigh, bitthigh};
  for (int a = 0; a < 3; ++a) {
    const int d = axisdir[c][a];
    const bool plus = axissign[c][a] > 0;
    if ((plus ? lowflag(f, d) : highflag(f, d)) != 0) w |= lowbit[a];
    if ((plus ? highflag(f, d) : lowflag(f, d)) != 0) w |= highbit[a];
  }
  if (negative) swapbits(w, bittlow, bitthigh);
  if (flip == 1) {
    swapbits(w, bittlow, bitthigh);
    swapbits(w, bitslow, bitshigh);
  } else if (flip == 2) {
    swapbits(w, bittlow, bitthigh);
    swapbits(w, bitrlow, bitrhigh);
  } else if (flip == 3) {
    swapbits(w, bitslow, bitshigh);
    swapbits(w, bitrlow, bitrhigh);
  }
  if (check != 0) w |= 64;
  return w;
}

void elemmake(const Nodegrid& g, std::int64_t* elemnums, hxint i, hxint j, hxint k,
              const Cellfaces& f, hxint material, hxint& check) {
  const Elemnodeoffs& o = elemnodeoffs;
  const hxint s = idxtab.nodestep;
  if (s != 1 && s != 2) {
    check = 0;
    return;
  }
  if (i < 1 || j < 1 || k < 1 || i + s > g.ni || j + s > g.nj || k + s > g.nk) return;
  const bool quad = s == 2;
  const int npos = quad ? (uses27nodes() ? 27 : 20) : 8;
  hxint pos[27];
  for (int n = 0; n < npos; ++n) pos[n] = g.at(i + o.di[n], j + o.dj[n], k + o.dk[n]);

  if (genstate.remap != 0) {
    double x[8], y[8], z[8];
    for (int n = 0; n < 8; ++n) {
      x[n] = g.get(0, pos[n]);
      y[n] = g.get(1, pos[n]);
      z[n] = g.get(2, pos[n]);
    }
    matremap(x, y, z, i, j, k, material, 0);
    if (material == 0) return;
    for (int n = 0; n < npos; ++n) {
      const hxint w = g.code(pos[n]);
      if (w >= -99 && w <= -1) numbernode(g, pos[n]);
    }
  }
  hxint node[27];
  for (int n = 0; n < npos; ++n) {
    const hxint w = g.code(pos[n]);
    if (w < 1 || w == unsetnode) return;
    node[n] = w;
  }
  const bool negative = xfstack.handed < 0.0;
  if (negative && !quad)
    for (int n = 0; n < 4; ++n) std::swap(node[n], node[n + 4]);
  const hxint flags = brickflags(o.code, f, negative, genstate.flip, check);
  const hxint faces = f.klow + f.khigh + f.jlow + f.jhigh + f.ilow + f.ihigh;
  const hxint p = g.at(i, j, k);
  if (!quad) {
    meshadd(&Meshcounts::nbrick8);
    meshadd(&Meshcounts::nbrick8b);
    meshadd(&Meshcounts::nlinface, faces);
    elemnums[p - 1] = mesh.nbrick8;
    hxint rec[10];
    const hxint flip = genstate.flip;
    for (int n = 0; n < 8; ++n)
      rec[n] = flip >= 1 && flip <= 3 ? node[flipperm[flip - 1][n] - 1] : node[n];
    rec[8] = material;
    rec[9] = flags;
    scrbr8put(rec);
  } else {
    meshadd(&Meshcounts::nbrick20);
    meshadd(&Meshcounts::nquadface, faces);
    elemnums[p - 1] = mesh.nbrick20;
    hxint rec[29] = {};
    for (int n = 0; n < 20; ++n) rec[n] = node[n];
    rec[20] = material;
    rec[21] = flags;
    if (npos == 27)
      for (int n = 20; n < 27; ++n) rec[n + 2] = node[n];
    // A reflected copy's brick is turned over as a whole: the face centres
    // of its two layers go with them.
    if (negative) br20turn(rec);
    scrbr20put(rec);
  }
  check = 0;
}

namespace {

// The offsets from a cell's position of the words of its brick's nodes in
// the order of the brick record: the handedness exchanges the two layers,
// then the flip option permutes.
void rowoffsets(const Nodegrid& g, hxint at[8]) {
  const Elemnodeoffs& o = elemnodeoffs;
  hxint off[8];
  for (int n = 0; n < 8; ++n) off[n] = o.di[n] + g.ni * (o.dj[n] + g.nj * o.dk[n]);
  const bool negative = xfstack.handed < 0.0;
  int layer[8];
  for (int n = 0; n < 8; ++n) layer[n] = negative ? (n + 4) % 8 : n;
  const hxint flip = genstate.flip;
  for (int n = 0; n < 8; ++n)
    at[n] = off[layer[flip >= 1 && flip <= 3 ? flipperm[flip - 1][n] - 1 : n]];
}

// Whether the bricks of a row are measured where they are made: their nodes
// keep the coordinates as the arrays hold them.
bool rowmeasured() {
  return xfkeepsnodes() && parmget(parm::exch1) == 1 && parmget(parm::exch2) == 2 &&
         parmget(parm::exch3) == 3;
}

// The orientations of the bricks of the n cells of a row from position p
// on, into out[0..n-1]: corner k of each at its cell's position plus at[k].
void roworients(const Nodegrid& g, const hxint at[8], hxint p, hxint n, std::uint8_t* out) {
  Realarr x[8] = {g.c[0], g.c[0], g.c[0], g.c[0], g.c[0], g.c[0], g.c[0], g.c[0]};
  Realarr y[8] = {g.c[1], g.c[1], g.c[1], g.c[1], g.c[1], g.c[1], g.c[1], g.c[1]};
  Realarr z[8] = {g.c[2], g.c[2], g.c[2], g.c[2], g.c[2], g.c[2], g.c[2], g.c[2]};
  for (int k = 0; k < 8; ++k) {
    x[k] = x[k].from(p + at[k]);
    y[k] = y[k].from(p + at[k]);
    z[k] = z[k].from(p + at[k]);
  }
  hexorients(x, y, z, n, out);
}

// What the rows of one call share: the node offsets and whether each brick
// is measured where it is made (its nodes keep the coordinates as the
// arrays hold them).
// The runs of node words that a row's cells read: cell q reads word
// at[m] + q of each corner m, so the corners' words make a run along the
// row from each offset a that does not follow another: n words from a,
// and one more for each of a + 1, a + 2 ... that is a corner's offset.
struct Blockform {
  hxint at[8];
  bool measure;
  int nruns;
  hxint runat[8], runextra[8];
};

Blockform blockform(const Nodegrid& g) {
  Blockform b{};
  rowoffsets(g, b.at);
  b.measure = rowmeasured();
  auto corner = [&](hxint a) { return std::find(b.at, b.at + 8, a) != b.at + 8; };
  for (int m = 0; m < 8; ++m) {
    const hxint a = b.at[m];
    if (corner(a - 1) || std::find(b.at, b.at + m, a) != b.at + m) continue;
    hxint extra = 0;
    while (corner(a + extra + 1)) ++extra;
    b.runat[b.nruns] = a;
    b.runextra[b.nruns++] = extra;
  }
  return b;
}

// What the bricks of one row share besides: the face-flag words of a cell
// at the row's low end, inside and at its high end (all three alike when
// the row is one cell), as the last word of the packed record (with the
// material) and as the flag word, and their counts of faces.
struct Rowform {
  hxint flags[4];
  hxint faces[4];
  hxint packedlast[4];
  std::uint64_t over;  // non-zero when the material or a flag word does not pack
};

Rowform rowform(Cellfaces f, hxint material) {
  Rowform r{};
  const bool negative = xfstack.handed < 0.0;
  r.over = br8over(material);
  for (int c = 0; c < 4; ++c) {
    f.ilow = (c & 1) != 0 ? 1 : 0;
    f.ihigh = (c & 2) != 0 ? 1 : 0;
    r.flags[c] = brickflags(elemnodeoffs.code, f, negative, genstate.flip, 0);
    r.faces[c] = f.klow + f.khigh + f.jlow + f.jhigh + f.ilow + f.ihigh;
    r.packedlast[c] = br8packpair(material, r.flags[c]);
    r.over |= br8over(r.flags[c]);
  }
  return r;
}

// Where the bricks of a chunk go, the next one's room at n: records (ten
// words each wide, five packed), orientations, cell positions (where the
// chunks are made on the work threads; else null) and the brick numbers
// by position (the count in the chunk, plus numbase).
struct Rowsink {
  hxint* recs;
  std::uint8_t* orients;
  hxint* cells;
  std::int64_t* elemnums;
  hxint numbase;
  hxint n = 0, faces = 0;
  std::uint64_t over = 0;  // non-zero when a packed record did not fit
};

// True when every node word is a node number: numbers 1 to 2^31 (low, the
// words less one or'd together, below 2^31) at once; else word by word.
inline bool allnodes(const hxint v[8], std::uint64_t low) {
  if ((low >> 31) == 0) return true;
  bool ok = true;
  for (int n = 0; n < 8; ++n) ok = ok && isnode(v[n]);
  return ok;
}

// Whether every node word that the n cells of a row from words on read is
// a number from 1 to 2^31, checked over the block's runs of words once
// rather than cell by cell (in the wide vector lanes where the processor
// has them); high gets those words or'd together.
__attribute__((target_clones("avx2", "default"))) bool rownumbered(const std::int64_t* words, const Blockform& bf,
                                                                    hxint n, std::uint64_t& high) {
  std::uint64_t low = 0, all = 0;
  for (int m = 0; m < bf.nruns; ++m) {
    const std::int64_t* w = words + bf.runat[m];
    const hxint len = n + bf.runextra[m];
#pragma omp simd reduction(| : low, all)
    for (hxint q = 0; q < len; ++q) {
      low |= static_cast<std::uint64_t>(w[q] - 1);
      all |= static_cast<std::uint64_t>(w[q]);
    }
  }
  high = all;
  return (low >> 31) == 0;
}

// The bricks of the cells ia..ib of row (j, k) into the sink s, wide or
// packed: a cell whose nodes are not all numbered makes none.
template <bool wide>
void rowbricks(const Nodegrid& g, const Blockform& bf, const Rowform& rf, hxint ia, hxint ib, hxint j,
               hxint k, hxint ilow, hxint ihigh, hxint material, std::vector<std::uint8_t>& orients,
               Rowsink& s) {
  if (j < 1 || k < 1 || j + 1 > g.nj || k + 1 > g.nk) return;
  const hxint first = ia, last = ib;
  ia = std::max<hxint>(ia, 1);
  ib = std::min(ib, g.ni - 1);
  if (ib < ia) return;
  // The row's orientations at once, where its bricks are measured (those
  // of cells without a brick are not read).
  const bool measure = bf.measure;
  if (measure) {
    if (static_cast<hxint>(orients.size()) < ib - ia + 1) orients.resize(static_cast<std::size_t>(ib - ia + 1));
    roworients(g, bf.at, g.at(ia, j, k), ib - ia + 1, orients.data());
  }
  // Everything the loop reads is held here, so that its stores (words all)
  // make nothing be read again.
  hxint at[8];
  for (int n = 0; n < 8; ++n) at[n] = bf.at[n];
  const hxint p0 = g.at(ia, j, k);
  const std::int64_t* const words = g.words + (p0 - 1);
  const std::uint8_t* const ro = orients.data();
  hxint* recs = s.recs;
  std::uint8_t* const out = s.orients;
  hxint* const cells = s.cells;
  std::int64_t* const elemnums = s.elemnums;
  const hxint numbase = s.numbase;
  hxint n = s.n, faces = s.faces;
  std::uint64_t over = s.over | (wide ? 0 : rf.over);
  const hxint cellsn = ib - ia + 1;
  std::uint64_t high = 0;
  if (!wide && rownumbered(words, bf, cellsn, high)) {
    // Every cell makes its brick: cell q is brick n + q of the chunk, its
    // flag word that of a cell inside the row but for the two ends.
    const std::int64_t *const c0 = words + at[0], *const c1 = words + at[1], *const c2 = words + at[2],
                              *const c3 = words + at[3], *const c4 = words + at[4], *const c5 = words + at[5],
                              *const c6 = words + at[6], *const c7 = words + at[7];
    const hxint inside = rf.packedlast[0];
    for (hxint q = 0; q < cellsn; ++q) {
      hxint* r = recs + 5 * q;
      r[0] = br8packpair(c0[q], c1[q]);
      r[1] = br8packpair(c2[q], c3[q]);
      r[2] = br8packpair(c4[q], c5[q]);
      r[3] = br8packpair(c6[q], c7[q]);
      r[4] = inside;
    }
    // The flag words of the two end cells (one cell: both the same).
    const auto endform = [&](hxint c) {
      return (c == first ? static_cast<int>(ilow) : 0) | (c == last ? 2 * static_cast<int>(ihigh) : 0);
    };
    const int cfirst = endform(ia), clast = endform(ib);
    recs[4] = rf.packedlast[cfirst];
    recs[5 * (cellsn - 1) + 4] = rf.packedlast[clast];
    faces += cellsn * rf.faces[0] + (rf.faces[cfirst] - rf.faces[0]);
    if (cellsn > 1) faces += rf.faces[clast] - rf.faces[0];
    if (measure)
      std::memcpy(out + n, ro, static_cast<std::size_t>(cellsn));
    else
      std::memset(out + n, 0, static_cast<std::size_t>(cellsn));
    std::int64_t* const num = elemnums + (p0 - 1);
    const hxint from = numbase + n + 1;
#pragma omp simd
    for (hxint q = 0; q < cellsn; ++q) num[q] = from + q;
    if (cells != nullptr) {
      hxint* const at = cells + n;
#pragma omp simd
      for (hxint q = 0; q < cellsn; ++q) at[q] = p0 + q;
    }
    s.recs = recs + 5 * cellsn;
    s.n = n + cellsn;
    s.faces = faces;
    s.over = over | high >> 31;
    return;
  }
  for (hxint q = 0; q <= ib - ia; ++q) {
    const std::int64_t* w = words + q;
    hxint v[8];
    std::uint64_t low = 0, high = 0;
#pragma GCC unroll 8
    for (int m = 0; m < 8; ++m) {
      v[m] = w[at[m]];
      low |= static_cast<std::uint64_t>(v[m] - 1);
      high |= static_cast<std::uint64_t>(v[m]);
    }
    if (!allnodes(v, low)) continue;
    const hxint i = ia + q;
    const int c = (i == first ? static_cast<int>(ilow) : 0) | (i == last ? 2 * static_cast<int>(ihigh) : 0);
    if constexpr (wide) {
#pragma GCC unroll 8
      for (int m = 0; m < 8; ++m) recs[m] = v[m];
      recs[8] = material;
      recs[9] = rf.flags[c];
      recs += 10;
    } else {
      // The narrow form of scrbr8pack: the nodes are positive here, so only
      // their high bits can make a record too wide.
#pragma GCC unroll 4
      for (int m = 0; m < 4; ++m)
        recs[m] = br8packpair(v[2 * m], v[2 * m + 1]);
      recs[4] = rf.packedlast[c];
      over |= high >> 31;
      recs += 5;
    }
    out[n] = measure ? ro[q] : 0;
    faces += rf.faces[c];
    ++n;
    // Numbered within the chunk here, the chunk's first number added when
    // it is stored (on one thread the numbers before the chunk are known
    // here, in numbase).
    const hxint p = p0 + q;
    if (cells != nullptr) cells[n - 1] = p;
    elemnums[p - 1] = numbase + n;
  }
  s.recs = recs;
  s.n = n;
  s.faces = faces;
  s.over = over;
}

// The bricks of a few rows, made on a work thread or on the calling one: n
// records (packed in the brick file's narrow form unless one of them does
// not fit it: then wide, as given), orientations, cell positions (where
// the chunks are made on the work threads) and the sum of their faces.
struct Brickchunk {
  std::vector<hxint> recs;
  std::vector<std::uint8_t> orients;
  std::vector<hxint> cells;
  std::vector<std::uint8_t> roworient;  // a row's orientations
  hxint n = 0, faces = 0;
  bool wide = false;
};

// Cells a chunk of rows: enough that the hand-over of a chunk (its storing
// here and the wake-up of the thread that makes the next one in its slot)
// costs little beside the chunk, few enough that the chunks in flight stay
// small (about 200 KB a chunk packed).
constexpr hxint rowchunkcells = 4096;
// Blocks of fewer cells make their rows on the calling thread; the others
// on every work thread.
constexpr hxint rowthreadcells = 32768;

}  // namespace

void brickrows(const Nodegrid& g, std::int64_t* elemnums, std::span<const Brickrowat> rows, hxint ia,
               hxint ib, hxint ilow, hxint ihigh, hxint material, hxint& check) {
  const hxint rowlen = std::max<hxint>(ib - ia + 1, 1);
  const auto nrows = static_cast<hxint>(rows.size());
  // Each chunk's rows are made on a work thread (or on this one), its
  // records packed there; the chunks are numbered and stored in order on
  // this one, a chunk's records at once, so the records are those of the
  // rows made one after the other for any count of threads.
  const hxint per = std::max<hxint>(rowchunkcells / rowlen, 1);
  const hxint chunks = (nrows + per - 1) / per;
  // The records come packed from the threads that made them, so their
  // storing here is a copy, and every thread that makes rows shortens the
  // stage. A small block's chunks are all made on this thread.
  const hxint threads = nrows * rowlen < rowthreadcells ? 1 : slotthreads(chunks, workthreads());
  // On one thread each chunk is stored as soon as it is made, so its
  // bricks take their numbers at once, without a second pass over them.
  const bool serial = threads == 1;
  const Blockform bf = blockform(g);
  orderedchunks<Brickchunk>(
      chunks, threads,
      [&](hxint q, Brickchunk& c) {
        const auto room = static_cast<std::size_t>(per * rowlen);
        if (c.orients.size() < room) {
          c.recs.resize(5 * room);
          c.orients.resize(room);
          if (!serial) c.cells.resize(room);
        }
        // Packed first; a chunk with a word that does not fit is made
        // again, wide.
        for (const bool wide : {false, true}) {
          if (wide && c.recs.size() < 10 * room) c.recs.resize(10 * room);
          Rowsink s{c.recs.data(), c.orients.data(), serial ? nullptr : c.cells.data(), elemnums,
                    serial ? mesh.nbrick8 : 0};
          for (hxint r = q * per; r < std::min(nrows, (q + 1) * per); ++r) {
            const Brickrowat& at = rows[static_cast<std::size_t>(r)];
            const Rowform rf = rowform(at.f, material);
            if (wide)
              rowbricks<true>(g, bf, rf, ia, ib, at.j, at.k, ilow, ihigh, material, c.roworient, s);
            else
              rowbricks<false>(g, bf, rf, ia, ib, at.j, at.k, ilow, ihigh, material, c.roworient, s);
          }
          c.n = s.n;
          c.faces = s.faces;
          c.wide = wide;
          if (s.over == 0) break;
        }
      },
      [&](hxint q, Brickchunk& c) {
        const hxint n = c.n;
        if (n == 0) return;
        const hxint base = mesh.nbrick8;
        if (!serial)
          for (hxint b = 0; b < n; ++b) elemnums[c.cells[static_cast<std::size_t>(b)] - 1] += base;
        meshadd(&Meshcounts::nbrick8, n);
        meshadd(&Meshcounts::nbrick8b, n);
        meshadd(&Meshcounts::nlinface, c.faces);
        const hxint first = check != 0 ? 64 : 0;
        check = 0;
        if (c.wide) {
          c.recs[9] |= first;
          scrbr8putmany(c.recs.data(), c.orients.data(), n);
        } else {
          // Written from the chunk's own buffer where it can be: the slot
          // may come back with another one. The cells of the rows left
          // bound the bricks still to come.
          scrbr8putpacked(c.recs, c.orients.data(), n, first, (nrows - q * per) * rowlen);
        }
      });
}

void blockinfo(hxint part, const hxint box[6]) {
  const hxint at = walen(wa::blockinfo);
  waensure(wa::blockinfo, at + 8);
  const bool flat = box[0] == box[3] || box[1] == box[4] || box[2] == box[5];
  const hxint rec[8] = {part, box[0], box[1], box[2], box[3], box[4], box[5], flat ? 2 : 1};
  for (int w = 0; w < 8; ++w) wasetint(wa::blockinfo, at + 1 + w, rec[w]);
}

void gridpartnodes(const Nodegrid& g) {
  auto mag = [](hxint v) { return v < 0 ? -v : v; };
  const hxint nr[3] = {idxtab.nred[0], idxtab.nred[1], idxtab.nred[2]};
  // A node of two blocks is numbered once in each, for the grid of each;
  // the part's elements take its first number, so that the later copies,
  // which the merge leaves out, stand for nodes already met.
  std::vector<std::pair<hxint, hxint>> firsts;
  const hxint before = mesh.nnode;
  for (hxint rk = 1; rk < nr[2]; ++rk)
    for (hxint rj = 1; rj < nr[1]; ++rj)
      for (hxint ri = 1; ri < nr[0]; ++ri) {
        const hxint box[6] = {mag(idxtab.red[0][ri - 1]), mag(idxtab.red[1][rj - 1]),
                              mag(idxtab.red[2][rk - 1]), mag(idxtab.red[0][ri]),
                              mag(idxtab.red[1][rj]),     mag(idxtab.red[2][rk])};
        bool null = false;
        for (const hxint b : box) null = null || b == 0;
        if (null || indeleted(box) != 0) continue;
        for (hxint k = box[2]; k <= box[5]; ++k)
          for (hxint j = box[1]; j <= box[4]; ++j)
            for (hxint i = box[0]; i <= box[3]; ++i) {
              const hxint p = g.at(i, j, k);
              if (isnode(g.code(p)) && g.code(p) > before) firsts.emplace_back(p, g.code(p));
              numbernode(g, p);
            }
        gridcomment(box[0], box[3], box[1], box[4], box[2], box[5]);
      }
  // Latest first, so that a node of more blocks keeps its very first number.
  for (auto f = firsts.rbegin(); f != firsts.rend(); ++f) g.setcode(f->first, f->second);
}

void wholepartnodes(const Nodegrid& g) {
  for (hxint k = 1; k <= g.nk; ++k)
    for (hxint j = 1; j <= g.nj; ++j)
      for (hxint i = 1; i <= g.ni; ++i) numbernode(g, g.at(i, j, k));
  gridcomment(1, g.ni, 1, g.nj, 1, g.nk);
}

}  // namespace hx
