// The brick builder and the grid numberings: see brickmake.h.
#include "partphase/brickmake.h"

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
#include "partphase/buildstate.h"
#include "part/regiontests.h"
#include "part/meshcounts.h"
#include "partphase/numbering.h"
#include "partphase/orientremap.h"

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
  if (negative) {
    for (int n = 0; n < 4; ++n) std::swap(node[n], node[n + 4]);
    if (quad)
      for (int n = 8; n < 12; ++n) std::swap(node[n], node[n + 4]);
  }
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

}  // namespace

namespace {

// What the bricks of one row share: the node offsets, the face-flag words
// of a cell at the row's low end, inside and at its high end (all three
// alike when the row is one cell), and whether each brick is measured.
struct Rowform {
  hxint at[8];
  hxint flags[4];
  hxint faces[4];
  bool measure;
};

Rowform rowform(const Nodegrid& g, Cellfaces f) {
  Rowform r{};
  rowoffsets(g, r.at);
  const bool negative = xfstack.handed < 0.0;
  for (int c = 0; c < 4; ++c) {
    f.ilow = (c & 1) != 0 ? 1 : 0;
    f.ihigh = (c & 2) != 0 ? 1 : 0;
    r.flags[c] = brickflags(elemnodeoffs.code, f, negative, genstate.flip, 0);
    r.faces[c] = f.klow + f.khigh + f.jlow + f.jhigh + f.ilow + f.ihigh;
  }
  // The orientation of each brick is measured where its coordinates lie
  // along the row, when its nodes keep them as the arrays hold them.
  r.measure = rowmeasured();
  return r;
}

// The bricks of the cells ia..ib of row (j, k), each handed to
// emit(p, rec, orient, faces) with its cell position p, its record (the
// flag word without the check bit) and its number of faces.
template <class Emit>
void rowcells(const Nodegrid& g, const Rowform& rf, hxint ia, hxint ib, hxint j, hxint k,
              hxint ilow, hxint ihigh, hxint material, std::vector<std::uint8_t>& orients, Emit emit) {
  if (j < 1 || k < 1 || j + 1 > g.nj || k + 1 > g.nk) return;
  const hxint first = ia, last = ib;
  ia = std::max<hxint>(ia, 1);
  ib = std::min(ib, g.ni - 1);
  // The row's orientations at once, where its bricks are measured (those
  // of cells without a brick are not read).
  if (rf.measure && ib >= ia) {
    if (static_cast<hxint>(orients.size()) < ib - ia + 1) orients.resize(static_cast<std::size_t>(ib - ia + 1));
    roworients(g, rf.at, g.at(ia, j, k), ib - ia + 1, orients.data());
  }
  const std::int64_t* words = g.words;
  for (hxint i = ia; i <= ib; ++i) {
    const hxint p = g.at(i, j, k);
    const std::int64_t* w = words + (p - 1);
    hxint rec[10];
    bool ok = true;
    for (int n = 0; n < 8; ++n) {
      rec[n] = w[rf.at[n]];
      ok = ok && rec[n] >= 1 && rec[n] != unsetnode;
    }
    if (!ok) continue;
    const std::uint8_t orient = rf.measure ? orients[static_cast<std::size_t>(i - ia)] : 0;
    const int c = (i == first ? static_cast<int>(ilow) : 0) |
                  (i == last ? 2 * static_cast<int>(ihigh) : 0);
    rec[8] = material;
    rec[9] = rf.flags[c];
    emit(p, rec, orient, rf.faces[c]);
  }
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
  // The records come packed from the threads that made them, so their
  // storing here is a copy, and every thread that makes rows shortens the
  // stage. A small block's chunks are all made on this thread.
  const hxint threads = nrows * rowlen < rowthreadcells ? 1 : workthreads();
  // Each chunk's rows are made on a work thread (or on this one), its
  // records packed there; the chunks are numbered and stored in order on
  // this one, a chunk's records at once, so the records are those of the
  // rows made one after the other for any count of threads.
  const hxint per = std::max<hxint>(rowchunkcells / rowlen, 1);
  // On one thread each chunk is stored as soon as it is made, so its
  // bricks take their numbers at once, without a second pass over them.
  const bool serial = threads == 1;
  orderedchunks<Brickchunk>(
      (nrows + per - 1) / per, threads,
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
          c.n = 0;
          c.faces = 0;
          c.wide = wide;
          if (wide && c.recs.size() < 10 * room) c.recs.resize(10 * room);
          std::uint64_t over = 0;
          for (hxint r = q * per; r < std::min(nrows, (q + 1) * per); ++r) {
            const Brickrowat& at = rows[static_cast<std::size_t>(r)];
            const Rowform rf = rowform(g, at.f);
            rowcells(g, rf, ia, ib, at.j, at.k, ilow, ihigh, material, c.roworient,
                     [&](hxint p, const hxint rec[10], std::uint8_t orient, hxint faces) {
                       const auto b = static_cast<std::size_t>(c.n++);
                       if (wide)
                         std::memcpy(c.recs.data() + 10 * b, rec, 10 * sizeof(hxint));
                       else
                         over |= scrbr8pack(rec, c.recs.data() + 5 * b);
                       c.orients[b] = orient;
                       c.faces += faces;
                       // Numbered within the chunk here, the chunk's first
                       // number added when it is stored (on one thread
                       // the numbers before the chunk are known here).
                       if (serial) {
                         elemnums[p - 1] = mesh.nbrick8 + c.n;
                       } else {
                         c.cells[b] = p;
                         elemnums[p - 1] = c.n;
                       }
                     });
          }
          if (over == 0) break;
        }
      },
      [&](hxint, Brickchunk& c) {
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
          scrbr8putpacked(c.recs.data(), c.orients.data(), n, first);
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
            for (hxint i = box[0]; i <= box[3]; ++i) numbernode(g, g.at(i, j, k));
        gridcomment(box[0], box[3], box[1], box[4], box[2], box[5]);
      }
}

void wholepartnodes(const Nodegrid& g) {
  for (hxint k = 1; k <= g.nk; ++k)
    for (hxint j = 1; j <= g.nj; ++j)
      for (hxint i = 1; i <= g.ni; ++i) numbernode(g, g.at(i, j, k));
  gridcomment(1, g.ni, 1, g.nj, 1, g.nk);
}

}  // namespace hx
