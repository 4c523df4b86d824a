// The element passes of the "display" picture: see mrgelems.h.
#include "graphics/hiddenline/mrgelems.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/parchunks.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/display/redraw.h"
#include "graphics/hiddenline/cellfill.h"
#include "graphics/hiddenline/facefill.h"
#include "graphics/hiddenline/hlface.h"
#include "graphics/hiddenline/quadfold.h"
#include "graphics/hiddenline/quadfill.h"
#include "graphics/hiddenline/segscan.h"
#include "graphics/view/projscene.h"

namespace hx::hl {

namespace {

void toraster(const Visraster& r, const Elemscene& s, Pts& c, int k, double x, double y, double d) {
  c.set(r, s.zoff, s.zscale, k, x, y, d);
}

// Any of the first n points beyond the depth limit (one at the limit passes).
bool beyondlimit(const Visraster& r, const Pts& c, int n) {
  for (int k = 0; k < n; ++k)
    if (!(c.Z[k] <= r.limit)) return true;
  return false;
}

// Raster rows run downwards: a face turned towards the viewer runs
// counter-clockwise with y upwards, and then at least two of its corners
// give a - b > 0 (with a tolerance for corners nearly straight).
bool facesviewer(const Pts& c) {
  int pass = 0;
  for (int k = 0; k < 4; ++k) {
    const int p = (k + 3) % 4, n = (k + 1) % 4;
    const double a = (c.X[p] - c.X[k]) * (c.Y[n] - c.Y[k]);
    const double b = (c.X[n] - c.X[k]) * (c.Y[p] - c.Y[k]);
    if (a - b > -0.001 * (std::fabs(a) + std::fabs(b))) ++pass;
  }
  return pass >= 2;
}

bool selected1(const Elemscene& s, const std::int64_t* rec) {
  return s.shown == nullptr || s.shown(rec6mat(rec[4]), rec6part(rec[4]));
}
bool selected2(const Elemscene& s, const std::int64_t* rec) {
  return s.shown == nullptr || s.shown(rec11mat(rec[9]), rec11part(rec[9]));
}

// Points k0.. of a record at the mesh's place from its nodes; false when a
// node has no projected point.
bool placed(const Visraster& r, const Elemscene& s, const Projpts& p, const std::int64_t* nodes, int n, Pts& c,
            int k0 = 0) {
  for (int k = 0; k < n; ++k) {
    double x = 0.0, y = 0.0, d = 0.0;
    if (!p.at(nodes[k], x, y, d)) return false;
    c.id[k0 + k] = p.renumber != nullptr ? p.renumber[nodes[k] - 1] : nodes[k];
    toraster(r, s, c, k0 + k, x, y, d);
  }
  return true;
}

// The points of the first n nodes of records ahead of record k (from 0;
// records before end only) asked for early, the nodes of a large mesh's
// faces lying far apart in the projected arrays: the renumbering of the
// record 16 places on, the projected points of the one 8 places on.
void fetchahead(const Projpts& p, const std::int64_t* rec6, hxint k, hxint end, int n) {
  constexpr hxint near = 8, far = 16;
  if (p.renumber != nullptr && k + far < end)
    for (int c = 0; c < n; ++c) {
      const hxint q = rec6[6 * (k + far) + c];
      if (q >= 1 && q <= p.nrenumber) __builtin_prefetch(p.renumber + (q - 1));
    }
  if (k + near >= end) return;
  for (int c = 0; c < n; ++c) {
    hxint q = rec6[6 * (k + near) + c];
    if (p.renumber != nullptr) {
      if (q < 1 || q > p.nrenumber) continue;
      q = p.renumber[q - 1];
    }
    if (q >= 1) p.x.prefetch(q), p.y.prefetch(q), p.z.prefetch(q);
  }
}

// The same in the exploded display.
void movedpoint(const Visraster& r, const Elemscene& s, const Xplview& p, double mx, double my, double mz, hxint mat,
                hxint part, Pts& c, int k) {
  double x = 0.0, y = 0.0, d = 0.0;
  p.project(mx, my, mz, mat, part, x, y, d);
  toraster(r, s, c, k, x, y, d);
}
bool moved(const Visraster& r, const Elemscene& s, const Xplview& p, const std::int64_t* nodes, int n, hxint mat,
           hxint part, Pts& c, int k0 = 0) {
  for (int k = 0; k < n; ++k) {
    double mx = 0.0, my = 0.0, mz = 0.0;
    p.model(nodes[k], mx, my, mz);
    c.id[k0 + k] = nodes[k];
    movedpoint(r, s, p, mx, my, mz, mat, part, c, k0 + k);
  }
  return true;
}

// Records 1..F (with the back-face test while the flag is 0) and F+1..S of
// the switched-on classes whose corners are found and pass the depth and
// window tests: f(points). ahead(k, end) is told of record k (from 0) of
// the class before record end, for its points to be fetched early. With
// from and to, only the records from + 1 .. to of those.
template <class Get, class F, class Ahead = void (*)(hxint, hxint)>
void forfaces(const Visraster& r, const Elemscene& s, Get&& get, F&& f, Ahead ahead = [](hxint, hxint) {},
              hxint from = 0, hxint to = INT64_MAX) {
  if (s.rec6 == nullptr) return;
  const hxint ends[3] = {0, s.F, s.S};
  const bool on[2] = {s.l3, s.l2};
  for (int cl = 0; cl < 2; ++cl) {
    if (!on[cl]) continue;
    for (hxint k = std::max(ends[cl], from); k < std::min(ends[cl + 1], to); ++k) {
      ahead(k, ends[cl + 1]);
      const std::int64_t* rec = s.rec6 + 6 * k;
      if (!selected1(s, rec)) continue;
      Pts c;
      // The back-face test first: it turns away half a closed surface's
      // faces, and the tests are independent.
      if (!get(rec, 4, c) || (cl == 0 && s.backplane == 0 && !facesviewer(c))) continue;
      if (beyondlimit(r, c, 4) || outside(r, c, 4)) continue;
      f(c);
    }
  }
}

// The 1D elements: corners 1 and 2, no depth test, a two-cell margin.
template <class Get>
void drawbeams(Visraster& r, const Elemscene& s, Get&& get, Hlsink& out) {
  if (!s.l1 || s.rec6 == nullptr || s.B <= s.S) return;
  pencolor(5);
  const double w = static_cast<double>(r.w), h = static_cast<double>(r.h);
  for (hxint k = s.S; k < s.B; ++k) {
    const std::int64_t* rec = s.rec6 + 6 * k;
    if (!selected1(s, rec)) continue;
    Pts c;
    if (!get(rec, 2, c)) continue;
    if (std::max(c.X[0], c.X[1]) < 2.0 || std::min(c.X[0], c.X[1]) > w - 2.0 || std::max(c.Y[0], c.Y[1]) < 2.0 ||
        std::min(c.Y[0], c.Y[1]) > h - 2.0)
      continue;
    Hlend a = c.end(0), b = c.end(1);
    hlsegmark(r, a, b, out);
  }
}

// A special polygon of n points (4, 8 or 9, the ninth its centre), its
// points looked up: written into the raster at its points and drawn with
// hidden pieces dashed, a 9-point one with its spokes first.
void drawspecial(Visraster& r, Pts& c, int n, Hlsink& out) {
  if (beyondlimit(r, c, n) || outside(r, c, n)) return;
  for (int k = 0; k < n; ++k) rastercellwrite(r, c.X[k], c.Y[k], c.Z[k]);
  const hxint t = dashtol(c, n);
  if (n == 9)
    for (int k = 1; k < 8; k += 2) dashseg(r, c, 8, k, t, out);
  const int m = n == 9 ? 8 : n;
  for (int k = 0; k < m; ++k) dashseg(r, c, k, (k + 1) % m, t, out);
}

// Records 1..R of the switched-on classes that are shown: f(record).
template <class F>
void forfaces2(const Elemscene& s, F&& f) {
  if (s.rec11 == nullptr) return;
  for (hxint i = 1; i <= s.R; ++i) {
    if (!(i <= s.Q ? s.q3 : s.q2)) continue;
    const std::int64_t* rec = s.rec11 + 11 * (i - 1);
    if (selected2(s, rec)) f(rec);
  }
}

// A border segment or a half of a 1D element drawn only within the raster
// by one cell and with both ends below the depth limit.
bool drawable(const Visraster& r, const Pts& c, int k, int n) {
  return std::max(c.X[k], c.X[n]) > 1.0 && std::min(c.X[k], c.X[n]) < static_cast<double>(r.w) &&
         std::max(c.Y[k], c.Y[n]) > 1.0 && std::min(c.Y[k], c.Y[n]) < static_cast<double>(r.h) &&
         c.Z[k] < r.limit && c.Z[n] < r.limit;
}

template <class Get>
void drawgrids(const Visraster& r, const Elemscene& s, Get&& get, Hlsink& out) {
  forfaces2(s, [&](const std::int64_t* rec) {
    Pts c;
    if (!get(rec, 8, c)) return;
    for (int k = 0; k < 8; ++k) {
      const int n = (k + 1) % 8;
      if (!drawable(r, c, k, n)) continue;
      Hlend a = c.end(k), b = c.end(n);
      hlsegline(r, a, b, out);
    }
  });
}

template <class Get>
void drawbeams2(Visraster& r, const Elemscene& s, Get&& get, Hlsink& out) {
  if (!s.q1 || s.rec11 == nullptr || s.T <= s.R) return;
  pencolor(5);
  for (hxint i = s.R + 1; i <= s.T; ++i) {
    const std::int64_t* rec = s.rec11 + 11 * (i - 1);
    if (!selected2(s, rec)) continue;
    Pts c;
    if (!get(rec, 3, c)) continue;
    for (int k = 0; k < 2; ++k) {
      if (!drawable(r, c, k, k + 1)) continue;
      Hlend a = c.end(k), b = c.end(k + 1);
      hlsegmark(r, a, b, out);
    }
  }
}

// The records a chunk of the kept faces comes from; a scene of fewer than
// two chunks stays on the calling thread.
constexpr hxint keptchunk = 2048;

// The bands of raster rows the kept faces are filled by on the work
// threads (0: none), and the rows of a band. The faces are filled in two
// rounds: by bands from row 0, then by bands half a band further on.
struct Bands {
  hxint n = 0, rows = 0;
  Bands(const Visraster& r, hxint chunks) {
    if (chunks < 2 || r.w < 32) return;
    n = std::min(workthreads(), r.h / 16);
    if (n < 2) n = 0;
    else rows = (r.h + n - 1) / n;
  }
  // The band whose inner rows (all but its first and last) hold every cell
  // of the face of points c: t (0 .. n - 1) in the first round, n + t in
  // the second, -1 none. Its rows are widened by two, as its sides' cells
  // stray by at most one row; the first band of a round reaches down and
  // its last band up without bound. A face with a corner far outside the
  // raster (or not a number) takes none: the rows of its sides' cells are
  // found from intercepts too large to place them to within a row.
  std::int32_t of(const Pts& c) const {
    constexpr double near = 1.0e6;
    if (n == 0) return -1;
    for (int k = 0; k < 4; ++k)
      if (!(std::fabs(c.X[k]) <= near && std::fabs(c.Y[k]) <= near)) return -1;
    const auto [y0, y1] = std::minmax({c.Y[0], c.Y[1], c.Y[2], c.Y[3]});
    const hxint lo = rastercell(y0) - 2, hi = rastercell(y1) + 2;
    for (hxint round = 0; round < 2; ++round) {
      const hxint o = round * (rows / 2);
      const hxint t = std::clamp<hxint>(lo - o, 0, n * rows - 1) / rows;
      if ((t == 0 || lo >= o + t * rows + 1) && (t == n - 1 || hi <= o + (t + 1) * rows - 2))
        return static_cast<std::int32_t>(round * n + t);
    }
    return -1;
  }
};

// The kept faces filled. A cell's depth and line bit after a sweep do not
// depend on the order of its writes (the greatest depth stays, with the
// line bit when a line wrote it, or when the cell held it with the bit
// before), so a large scene is filled on the work threads by bands of
// raster rows, each face in one band's inner rows by that band's thread,
// round by round, and the others after them on the calling thread. Rows of
// two bands' faces of a round are three apart, and two rows of at least 32
// cells apart share no word of line bits.
void fillkept(Visraster& r, const Keptfaces& kept, const Bands& bands) {
  auto fill = [&](const Keptfaces::Chunk& ch, std::size_t i) {
    fillface(r, ch.faces[i].data(), ch.degenerate[i] != 0, false);
  };
  for (hxint round = 0; round < 2 && bands.n > 0; ++round)
    spanchunks(bands.n, 1, bands.n, [&](hxint from, hxint to) {
      for (hxint t = round * bands.n + from; t < round * bands.n + to; ++t)
        for (const Keptfaces::Chunk& ch : kept.chunks)
          for (std::size_t i = 0; i < ch.band.size(); ++i)
            if (ch.band[i] == t) fill(ch, i);
    });
  for (const Keptfaces::Chunk& ch : kept.chunks)
    for (std::size_t i = 0; i < ch.faces.size(); ++i)
      if (ch.band[i] < 0) fill(ch, i);
}

// The sides of the kept faces drawn: a large scene's walked on the work
// threads a chunk at a time into a record of its pieces, the records sent
// to out in the sweep's order.
void drawkept(const Visraster& r, const Keptfaces& kept, Hlsink& out) {
  const auto chunks = static_cast<hxint>(kept.chunks.size());
  if (chunks < 2 || workthreads() < 2) {
    for (const Keptfaces::Chunk& ch : kept.chunks)
      for (const std::array<Hlend, 4>& f : ch.faces) drawedges(r, f.data(), out);
    return;
  }
  orderedchunks<Recsink>(
      chunks, workthreads(),
      [&](hxint k, Recsink& rec) {
        rec.seg.clear();
        const Keptfaces::Chunk& ch = kept.chunks[static_cast<std::size_t>(k)];
        rec.seg.reserve(24 * ch.faces.size());
        for (const std::array<Hlend, 4>& f : ch.faces) drawedges(r, f.data(), rec);
      },
      [&](hxint, Recsink& rec) {
        for (std::size_t i = 0; i + 3 < rec.seg.size(); i += 4)
          out.line(rec.seg[i], rec.seg[i + 1], rec.seg[i + 2], rec.seg[i + 3]);
      });
}

}  // namespace

std::size_t Keptfaces::size() const {
  std::size_t n = 0;
  for (const Chunk& c : chunks) n += c.faces.size();
  return n;
}

void hlfillelems1(Visraster& r, const Elemscene& s, const Projpts& p, Keptfaces* kept) {
  auto get = [&](const std::int64_t* rec, int n, Pts& c) { return placed(r, s, p, rec, n, c); };
  auto ahead = [&](hxint k, hxint end) { fetchahead(p, s.rec6, k, end, 4); };
  if (kept == nullptr) {
    forfaces(r, s, get, [&](const Pts& c) { fillface(r, c, false); }, ahead);
    return;
  }
  // The faces kept in the sweep's order, chunk k from records k keptchunk
  // on: a large scene's records looked up, placed and tested on the work
  // threads, each face's band found there. The chunks keep their room from
  // picture to picture.
  const hxint n = s.rec6 == nullptr ? 0 : std::max<hxint>({s.F, s.S, 0});
  const hxint chunks = (n + keptchunk - 1) / keptchunk;
  const Bands bands(r, chunks);
  kept->chunks.resize(static_cast<std::size_t>(chunks));
  spanchunks(n, keptchunk, chunks < 2 ? 1 : workthreads(), [&](hxint from, hxint to) {
    Keptfaces::Chunk& ch = kept->chunks[static_cast<std::size_t>(from / keptchunk)];
    ch.faces.clear(), ch.degenerate.clear(), ch.band.clear();
    forfaces(
        r, s, get,
        [&](const Pts& c) {
          ch.faces.push_back({c.end(0), c.end(1), c.end(2), c.end(3)});
          ch.degenerate.push_back(c.degenerate() ? 1 : 0);
          ch.band.push_back(bands.of(c));
        },
        ahead, from, to);
  });
  fillkept(r, *kept, bands);
  kept->valid = true;
}

void hldrawelems1(Visraster& r, const Elemscene& s, const Projpts& p, const std::int64_t* spec4, hxint n4,
                  Hlsink& out, const Keptfaces* kept) {
  auto get = [&](const std::int64_t* rec, int n, Pts& c) { return placed(r, s, p, rec, n, c); };
  {
    const Width width(redrawwidth(s.linewidth));
    if (kept != nullptr && kept->valid)
      drawkept(r, *kept, out);
    else
      forfaces(r, s, get, [&](const Pts& c) { drawedges(r, c, out); });
    drawbeams(r, s, get, out);
  }
  if (spec4 == nullptr || n4 < 1) return;
  pencolor(2);
  const Width width(2 * redrawwidth(s.linewidth));
  for (hxint e = 0; e < n4; ++e) {
    Pts c;
    if (placed(r, s, p, spec4 + 4 * e, 4, c)) drawspecial(r, c, 4, out);
  }
}

void hlfillxpl1(Visraster& r, const Elemscene& s, const Xplview& p) {
  auto get = [&](const std::int64_t* rec, int n, Pts& c) {
    return moved(r, s, p, rec, n, rec6mat(rec[4]), rec6part(rec[4]), c);
  };
  forfaces(r, s, get, [&](const Pts& c) { fillface(r, c, true); });
}

void hldrawxpl1(Visraster& r, const Elemscene& s, const Xplview& p, Hlsink& out) {
  auto get = [&](const std::int64_t* rec, int n, Pts& c) {
    return moved(r, s, p, rec, n, rec6mat(rec[4]), rec6part(rec[4]), c);
  };
  const Width width(redrawwidth(s.linewidth));
  forfaces(r, s, get, [&](const Pts& c) { drawedges(r, c, out); });
  drawbeams(r, s, get, out);
}

void hlfillelems2(Visraster& r, const Elemscene& s, const Projpts& p) {
  forfaces2(s, [&](const std::int64_t* rec) {
    Pts c;
    if (!placed(r, s, p, rec, 8, c)) return;
    // The centre: its node, or computed from the eight; at or beyond the
    // cut depth the face is not filled.
    if (rec[8] != 0) {
      if (!placed(r, s, p, rec + 8, 1, c, 8) || !(c.d[8] < s.cut)) return;
    } else {
      const double d = centreof(c.d);
      if (!(d < s.cut)) return;
      toraster(r, s, c, 8, centreof(c.x), centreof(c.y), d);
    }
    const int nodes = rec[8] != 0 ? 9 : 8;
    for (int k = 0; k < nodes; ++k)
      if (!(c.Z[k] < r.limit)) return;
    fillgrid(r, c);
  });
}

void hldrawelems2(Visraster& r, const Elemscene& s, const Projpts& p, const std::int64_t* spec89, hxint n8, hxint n9,
                  Hlsink& out) {
  const Width width(redrawwidth(s.linewidth));
  auto get = [&](const std::int64_t* rec, int n, Pts& c) { return placed(r, s, p, rec, n, c); };
  drawgrids(r, s, get, out);
  if (spec89 != nullptr && n8 + n9 > 0) {
    pencolor(2);
    for (hxint e = 0; e < n8 + n9; ++e) {
      const int n = e < n8 ? 8 : 9;
      const std::int64_t* w = e < n8 ? spec89 + 8 * e : spec89 + 8 * n8 + 12 * (e - n8);
      Pts c;
      if (placed(r, s, p, w, n, c)) drawspecial(r, c, n, out);
    }
  }
  drawbeams2(r, s, get, out);
}

void hlfillxpl2(Visraster& r, const Elemscene& s, const Xplview& p) {
  forfaces2(s, [&](const std::int64_t* rec) {
    const hxint mat = rec11mat(rec[9]), part = rec11part(rec[9]);
    Pts c;
    double m[3][9];
    for (int k = 0; k < 8; ++k) p.model(rec[k], m[0][k], m[1][k], m[2][k]);
    if (rec[8] != 0) p.model(rec[8], m[0][8], m[1][8], m[2][8]);
    else
      for (int a = 0; a < 3; ++a) m[a][8] = centreof(m[a]);
    for (int k = 0; k < 9; ++k) {
      c.id[k] = k < 8 ? rec[k] : rec[8];
      movedpoint(r, s, p, m[0][k], m[1][k], m[2][k], mat, part, c, k);
      if (!(c.Z[k] < r.limit)) return;
    }
    fillgrid(r, c);
  });
}

void hldrawxpl2(Visraster& r, const Elemscene& s, const Xplview& p, Hlsink& out) {
  const Width width(redrawwidth(s.linewidth));
  auto get = [&](const std::int64_t* rec, int n, Pts& c) {
    return moved(r, s, p, rec, n, rec11mat(rec[9]), rec11part(rec[9]), c);
  };
  drawgrids(r, s, get, out);
  drawbeams2(r, s, get, out);
}

void idxedgepens(hxint code, hxint& first, hxint& second) {
  static constexpr hxint pens[8][2] = {{7, 3}, {7, 2}, {2, 7}, {3, 2}, {2, 3}, {3, 7}, {7, 3}, {7, 3}};
  const auto k = static_cast<std::size_t>(code & 7);
  first = pens[k][0], second = pens[k][1];
}

Idxlabel idxlabel(bool partnumber, hxint part, hxint i, hxint j, hxint k) {
  constexpr std::size_t room = 16;
  Idxlabel l;
  for (std::string& t : l.text) t.assign(room, ' ');
  std::size_t n = 0;
  auto put = [&](int t, hxint v, bool blank) {
    const std::string d = std::to_string(v);
    for (std::size_t q = 0; q < d.size() && n + q < room; ++q) l.text[t][n + q] = d[q];
    n = std::min(room, n + d.size() + (blank ? 1 : 0));
  };
  if (partnumber) put(0, part, true);
  put(1, i, true);
  put(2, j, true);
  put(3, k, false);
  l.n = static_cast<hxint>(n);
  return l;
}

void hlijklabels(const Visraster& r, const Elemscene& s, const Projpts& p, bool partnumber, const Idxnodes& nodes,
                 Labelgrid& lb) {
  if (nodes.ijk == nullptr) return;
  double cw = 0.0, chw = 0.0;
  piccharsize(cw, chw);
  // The character's width and height in grid cells.
  double cwc = 0.0;
  hxint ch = 0;
  gridchars(cw, chw, cwc, ch);
  const double w = static_cast<double>(r.w), h = static_cast<double>(r.h);
  for (hxint e = 0; e < nodes.count; ++e) {
    const std::int64_t* q = nodes.ijk + 5 * e;
    if (nodes.partshown != nullptr && !nodes.partshown(q[0])) continue;
    double x = 0.0, y = 0.0, d = 0.0;
    if (!p.at(q[4], x, y, d)) continue;
    const double X = x * w, Y = (1.0 - y) * h;
    if (!(X > -1.0 && X < w && Y > -1.0 && Y < h)) continue;
    const hxint c = static_cast<hxint>(std::trunc(X + 1.0)) - 1, row = static_cast<hxint>(std::trunc(Y + 1.0)) - 1;
    if (c < 0 || row < 0) continue;
    const double zt = std::trunc((d - s.zoff) * s.zscale + 1.0) - 1.0;
    if (!(zt >= 0.0 && zt <= static_cast<double>(r.ilimit))) continue;
    if (r.at(r.cell(c, row)) != static_cast<hxint>(zt)) continue;
    const Idxlabel l = idxlabel(partnumber, q[0], q[1], q[2], q[3]);
    // The row first, then moved by the down step and twice the up step,
    // the steps growing by 2 until the up step reaches 8; in grid cells.
    const hxint gc = gridcell(x);
    hxint at = gridcell(1.0 - y);
    bool placed = labelfreez(r, gc, at, lb, cwc, ch, l.n) == 0;
    for (hxint down = -2, up = 2; !placed && up <= 8; down -= 2, up += 2) {
      at += down;
      placed = labelfreez(r, gc, at, lb, cwc, ch, l.n) == 0;
      if (placed) break;
      at += 2 * up;
      placed = labelfreez(r, gc, at, lb, cwc, ch, l.n) == 0;
    }
    if (!placed) continue;
    static constexpr hxint pens[4] = {1, 3, 7, 2};
    const double ty = 1.0 - static_cast<double>(at) / static_cast<double>(labelmapcells);
    for (int t = 0; t < 4; ++t) {
      pencolor(pens[t]);
      picdrawtext(x, ty, l.text[t].substr(0, static_cast<std::size_t>(l.n)), 0);
    }
  }
}

void hlelemsfd(Visraster& r, const Elemscene& s, const Projpts& p, double symsize, bool labels, bool partnumber,
               const Idxnodes& nodes, Labelgrid& lb, Hlsink& out) {
  lb.clear();
  if (s.rec6 != nullptr) {
    // The fill sweep: the faces of 3D elements and the 2D elements.
    for (hxint k = 0; k < s.S; ++k) {
      const std::int64_t* rec = s.rec6 + 6 * k;
      Pts c;
      if (!selected1(s, rec) || !placed(r, s, p, rec, 4, c) || beyondlimit(r, c, 4)) continue;
      if (k < s.F && s.backplane != 1 && !facesviewer(c)) continue;
      Quad q;
      for (int a = 0; a < 4; ++a) q.X[a] = c.X[a], q.Y[a] = c.Y[a], q.Z[a] = c.Z[a];
      bool degenerate = false;
      for (int a = 0; a < 4; ++a) degenerate = degenerate || c.id[a] == c.id[(a + 1) % 4];
      const auto [ymin, ymax] = std::minmax({c.Y[0], c.Y[1], c.Y[2], c.Y[3]});
      quadfillidx(r, q, degenerate, ymin, ymax);
      for (int a = 0; a < 4; ++a) writeseg(r, c, a, (a + 1) % 4);
    }
    // The draw sweep: edges 1 and 3 in the first colour of the face code,
    // 2 and 4 in the second; flagged edges solid, the others dashed.
    for (hxint k = 0; k < s.S; ++k) {
      const std::int64_t* rec = s.rec6 + 6 * k;
      Pts c;
      if (!selected1(s, rec) || !placed(r, s, p, rec, 4, c) || outside(r, c, 4)) continue;
      bool far = false;
      for (int a = 0; a < 4; ++a) far = far || !(c.Z[a] < r.limit);
      if (far || (k < s.F && s.backplane != 1 && !facesviewer(c))) continue;
      const std::uint64_t packed = static_cast<std::uint64_t>(rec[4]);
      hxint pen[2];
      idxedgepens(static_cast<hxint>((packed >> 56) & 7), pen[0], pen[1]);
      for (int a : {0, 2, 1, 3}) {
        if (a == 0 || a == 1) pencolor(pen[a]);
        const int n = (a + 1) % 4;
        Hlend e1 = c.end(a), e2 = c.end(n);
        if (((packed >> (59 + a)) & 1U) != 0) hlsegline(r, e1, e2, out);
        else hlseglinedash(r, e1, c.d[a], e2, c.d[n], symsize, out);
      }
    }
    // The 1D elements in pen 1.
    pencolor(1);
    const double w = static_cast<double>(r.w), h = static_cast<double>(r.h);
    for (hxint k = s.S; k < s.B; ++k) {
      const std::int64_t* rec = s.rec6 + 6 * k;
      Pts c;
      if (!selected1(s, rec) || !placed(r, s, p, rec, 2, c)) continue;
      if (std::max(c.X[0], c.X[1]) < 2.0 || std::min(c.X[0], c.X[1]) > w - 2.0 || std::max(c.Y[0], c.Y[1]) < 2.0 ||
          std::min(c.Y[0], c.Y[1]) > h - 2.0 || !(c.Z[0] < r.limit && c.Z[1] < r.limit))
        continue;
      Hlend a = c.end(0), b = c.end(1);
      hlsegmark(r, a, b, out);
    }
  }
  if (!labels) return;
  lb.clear();
  hlijklabels(r, s, p, partnumber, nodes, lb);
}

void stepvec2d(double& dx, double& dy, double x1, double y1, double x2, double y2, double d, hxint& flag) {
  const double ex = x2 - x1, ey = y2 - y1, l2 = ex * ex + ey * ey;
  if (!(l2 > 4.0 * d * d)) {
    flag = 1;
    return;
  }
  const double f = d / std::sqrt(l2);
  dx = ex * f, dy = ey * f;
  flag = 0;
}

hxint paintpen(hxint m) { return 2 + ((m - 1) % 6 + 6) % 6; }

namespace {

// The convex path of the fill, painting instead of writing: each maximal
// run of cells where the face is the nearest thing and no line owns the
// cell, drawn as one line a third of a cell below the row's top.
void paintface(const Visraster& r, const Quad& q, double ymin, double ymax) {
  hxint first = 0, last = 0;
  quadrows(r, ymin, ymax, first, last);
  const double w = static_cast<double>(r.w), h = static_cast<double>(r.h);
  forconvexspans(q, r.w, first, last,
                 [&](hxint row, hxint cl, hxint cr, hxint c0, hxint c1, double xl, double xr, double s, double t,
                     double ds, double dt) {
                   const double ly = 1.0 - (static_cast<double>(row) + 0.33333) / h;
                   hxint run = -1;
                   auto close = [&](hxint n, bool end) {
                     const double a = run == c0 ? xl : static_cast<double>(run);
                     const double b = end ? (cr == c1 ? xr : static_cast<double>(cr)) : static_cast<double>(n);
                     drawline(a / w, ly, b / w, ly);
                     run = -1;
                   };
                   for (hxint n = cl; n <= cr; ++n, s += ds, t += dt) {
                     const double z = std::trunc(bilindepth(q, s, t) + 1.0) - 1.0;
                     const hxint c = r.cell(n, row);
                     const bool paint = z >= 0.0 && z <= static_cast<double>(r.ilimit) &&
                                        static_cast<double>(r.at(c)) == z && !r.bit(c);
                     if (paint && run < 0) run = n;
                     if (!paint && run >= 0) close(n, false);
                   }
                   if (run >= 0) close(cr, true);
                 });
}

}  // namespace

void hlpaintelems(Visraster& r, const Elemscene& s, const Projpts& p, hxint mode, bool titles, Hlsink& out) {
  double cw = 0.0, ch = 0.0;
  piccharsize(cw, ch);
  pencolor(1);
  if (titles) picdrawtext(0.01, 1.0 - 2.0 * ch, mode == 1 ? "Hexmaker display materials" : "Hexmaker display parts", 0);
  if (s.rec6 == nullptr) return;
  const double d = 0.5 / static_cast<double>(r.h);
  hxint pen = -1;
  for (hxint k = 0; k < s.S; ++k) {
    const std::int64_t* rec = s.rec6 + 6 * k;
    Pts c;
    if (!selected1(s, rec) || !placed(r, s, p, rec, 4, c) || beyondlimit(r, c, 4)) continue;
    if (k < s.F && s.backplane != 1 && !facesviewer(c)) continue;
    bool degenerate = false;
    for (int a = 0; a < 4; ++a) degenerate = degenerate || c.id[a] == c.id[(a + 1) % 4];
    // The corners normalised as the fill orders them, the window points with
    // them: the order is read from a face whose depths are the corners'
    // numbers.
    Quad order;
    for (int a = 0; a < 4; ++a) order.X[a] = c.X[a], order.Y[a] = c.Y[a], order.Z[a] = a;
    quadnormalise(order);
    Quad q;
    int at[4];
    for (int a = 0; a < 4; ++a) {
      at[a] = static_cast<int>(order.Z[a]);
      q.X[a] = c.X[at[a]], q.Y[a] = c.Y[at[a]], q.Z[a] = c.Z[at[a]];
    }
    if (outside(r, c, 4)) continue;
    const auto [ymin, ymax] = std::minmax({q.Y[0], q.Y[1], q.Y[2], q.Y[3]});
    if (!degenerate) {
      hxint code = 0;
      hxint first = 0, last = 0;
      quadrows(r, ymin, ymax, first, last);
      const Quadkind kind = quadclass(q, code);
      if (kind == Quadkind::nothing) continue;
      if (kind != Quadkind::convex) {
        if (kind == Quadkind::twist) quadtwistfill(r, q, code, first, last);
        else if (kind == Quadkind::foldlow) quadfoldlow(r, q, first, last);
        else if (kind == Quadkind::foldfill) quadfoldfill(r, q, code, first, last);
        else quadfoldside(r, q, first, last);
        continue;
      }
    }
    const hxint m = mode == 1 ? rec6mat(rec[4]) : rec6part(rec[4]);
    if (paintpen(m) != pen) pencolor(pen = paintpen(m));
    paintface(r, q, ymin, ymax);
    // The edges half a cell inside the face.
    double o[4][2] = {};
    hxint bad[4];
    for (int a = 0; a < 4; ++a) {
      const int b = (a + 1) % 4;
      stepvec2d(o[a][0], o[a][1], c.x[at[a]], c.y[at[a]], c.x[at[b]], c.y[at[b]], d, bad[a]);
    }
    auto edge = [&](int a, int b, double ax, double ay, double bx, double by) {
      Hlend e1{q.X[a], q.Y[a], q.Z[a], ax, ay}, e2{q.X[b], q.Y[b], q.Z[b], bx, by};
      hlsegown(r, e1, e2, out);
    };
    const auto X = [&](int a) { return c.x[at[a]]; };
    const auto Y = [&](int a) { return c.y[at[a]]; };
    if (bad[1] == 0 && bad[3] == 0) {
      edge(0, 1, X(0) - o[3][0], Y(0) - o[3][1], X(1) + o[1][0], Y(1) + o[1][1]);
      edge(2, 3, X(2) - o[1][0], Y(2) - o[1][1], X(3) + o[3][0], Y(3) + o[3][1]);
    }
    if (bad[0] == 0 && bad[2] == 0) {
      edge(1, 2, X(1) - o[0][0], Y(1) - o[0][1], X(2) + o[2][0], Y(2) + o[2][1]);
      edge(3, 0, X(3) - o[2][0], Y(3) - o[2][1], X(0) + o[0][0], Y(0) + o[0][1]);
    }
  }
}

}  // namespace hx::hl
