// The wire frame of the part being defined: see partwire.h.
#include "graphics/wireframe/partwire.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "core/parchunks.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/wireframe/hexmark.h"
#include "graphics/view/partwalk.h"
#include "graphics/devices/picout.h"
#include "graphics/display/redraw.h"
#include "graphics/view/viewstate.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/dispmaps.h"

namespace hx {

namespace {

hxint red(int d) { return idxtab.nred[d]; }

// The position of full node (a, b, c), i fastest.
hxint fullpos(const Partwire& p, hxint a, hxint b, hxint c) { return a + p.n[0] * ((b - 1) + p.n[1] * (c - 1)); }

bool front(const Partwire& p, hxint q) { return p.depth(q) < depthset.cut; }

// One segment between two nodes; with the depth test both ends in front.
template <class Out>
void seg(const Partwire& p, hxint a, hxint b, bool depthtest, Out& out) {
  if (depthtest && (!front(p, a) || !front(p, b))) return;
  out.seg(p.wx(a), p.wy(a), p.wx(b), p.wy(b));
}


constexpr hxint prefetchcells = 8;

[[gnu::always_inline]] inline void prefetchnode(const Partwire& p, hxint q, bool depthtest) {
  p.wx.prefetch(q);
  p.wy.prefetch(q);
  if (depthtest) p.depth.prefetch(q);
}

hxint facebitof(int d, const hxint r[3]) { return facebit(d, r[0], r[1], r[2]); }
hxint edgebitof(int d, const hxint r[3]) { return edgebit(d, r[0], r[1], r[2]); }

// The full node of three full indices ordered by direction.
hxint nodeat(const Partwire& p, const hxint f[3]) { return fullpos(p, f[0], f[1], f[2]); }

// A face of cells to draw: normal to d at full index fd, its cells between
// full indices alo and ahi of the cross direction a and clo and chi of c.
struct Cellface {
  int d = 0, a = 0, c = 0;
  hxint fd = 0, alo = 0, ahi = 0, clo = 0, chi = 0;
};
// The rows of cells cc = from, from + step, ... up to last of a face.
struct Cellrun {
  std::size_t face = 0;
  hxint from = 0, last = 0;
};

// The clipped sides of a run of cells in window units, and in the X
// window's own pixels when they go there. The storage is kept from picture
// to picture (a large part's sides are megabytes of fresh pages otherwise):
// a new one takes that of one ended before it.
struct Sides {
  std::vector<double> xy;
  std::vector<Devseg> dev;
  Sides();
  ~Sides();
  Sides(const Sides&) = delete;
  Sides& operator=(const Sides&) = delete;
  void seg(double x1, double y1, double x2, double y2) {
    if (!drawsegclip(x1, y1, x2, y2)) return;
    xy.insert(xy.end(), {x1, y1, x2, y2});
  }
};
struct Sidestore {
  std::vector<double> xy;
  std::vector<Devseg> dev;
};
std::mutex sidesmu;
std::vector<Sidestore> sidesfree;  // the storage of ended runs
Sides::Sides() {
  const std::lock_guard<std::mutex> lock(sidesmu);
  if (sidesfree.empty()) return;
  xy.swap(sidesfree.back().xy);
  dev.swap(sidesfree.back().dev);
  sidesfree.pop_back();
}
Sides::~Sides() {
  if (xy.capacity() == 0 && dev.capacity() == 0) return;
  xy.clear();
  dev.clear();
  const std::lock_guard<std::mutex> lock(sidesmu);
  sidesfree.push_back({std::move(xy), std::move(dev)});
}

// The cells of rows from to last of a face, in the order of the mesh: the
// cells, k outermost, then j, then i (the slower cross direction is c).
void cells(const Partwire& p, const Cellface& q, hxint from, hxint last, hxint step, bool depthtest, Sides& out) {
  const int a = q.a, c = q.c;
  hxint f[3];
  f[q.d] = q.fd;
  for (hxint cc = from; cc <= last; cc += step)
    for (hxint aa = q.alo; aa <= q.ahi - step; aa += step) {
      auto at = [&](hxint du, hxint dv) {
        f[a] = aa + du;
        f[c] = cc + dv;
        return nodeat(p, f);
      };
      if (step == 1) {
        // The nodes of a cell a few cells on: a face across the rows of the
        // block reads them far apart.
        if (aa + prefetchcells <= q.ahi - 1) {
          f[a] = aa + prefetchcells;
          for (hxint dv = 0; dv <= 1; ++dv) {
            f[c] = cc + dv;
            prefetchnode(p, nodeat(p, f), depthtest);
          }
        }
        const hxint n[5] = {at(0, 0), at(1, 0), at(1, 1), at(0, 1), at(0, 0)};
        for (int s = 0; s < 4; ++s) seg(p, n[s], n[s + 1], depthtest, out);
      } else {
        const hxint n[9] = {at(0, 0), at(1, 0), at(2, 0), at(2, 1), at(2, 2), at(1, 2), at(0, 2), at(0, 1), at(0, 0)};
        for (int s = 0; s < 8; ++s) seg(p, n[s], n[s + 1], depthtest, out);
      }
    }
}

// The mesh of a block-type or plate part: step 1 or 2, with or without the
// depth test, over the directions of dims (3 or 2).
void mesh(const Partwire& p, hxint step, bool depthtest, int dims) {
  const hxint n[3] = {red(0), red(1), dims == 3 ? red(2) : 1};
  hxint v = 0;
  // Faces normal to d: those drawn, in order, then their cells in runs of
  // rows made on the work threads (put in the X window's pixels there when
  // they go to it) and drawn here in order, so that the picture is the same
  // for any count of threads; each run reaches the X layer as it is taken,
  // and the server draws while later ones are made.
  std::vector<Cellface> faces;
  for (int d = (dims == 3 ? 0 : 2); d < 3; ++d) {
    const int a = d == 0 ? 1 : 0, c = d == 2 ? 1 : 2;  // the cross directions, a before c
    hxint r[3];
    for (r[2] = 1; r[2] <= n[2] - (d == 2 ? 0 : 1); ++r[2])
      for (r[1] = 1; r[1] <= n[1] - (d == 1 ? 0 : 1); ++r[1])
        for (r[0] = 1; r[0] <= n[0] - (d == 0 ? 0 : 1); ++r[0]) {
          Cellface q{d, a, c, redfull(d, r[d]), redfull(a, r[a]), redfull(a, r[a] + 1), redfull(c, r[c]),
                     redfull(c, r[c] + 1)};
          if (q.fd == 0 || q.alo == 0 || q.ahi == 0 || q.clo == 0 || q.chi == 0) continue;
          if (!bfgetface(d + 1, r[0], r[1], r[2], v)) continue;
          if (bfget1(p.facemaps + d * p.wf, facebitof(d, r)) != 0) continue;
          faces.push_back(q);
        }
  }
  // About 8192 sides a run.
  std::vector<Cellrun> runs;
  for (std::size_t k = 0; k < faces.size(); ++k) {
    const Cellface& q = faces[k];
    const hxint perrow = std::max<hxint>((q.ahi - step - q.alo) / step + 1, 1) * 4 * step;
    const hxint rows = std::max<hxint>(8192 / perrow, 1);
    for (hxint cc = q.clo; cc <= q.chi - step; cc += rows * step)
      runs.push_back({k, cc, std::min(cc + (rows - 1) * step, q.chi - step)});
  }
  const Devlines dev = devlines();
  orderedchunks<Sides>(
      static_cast<hxint>(runs.size()), workthreads(),
      [&](hxint k, Sides& out) {
        const Cellrun& u = runs[static_cast<std::size_t>(k)];
        out.xy.clear();
        cells(p, faces[u.face], u.from, u.last, step, depthtest, out);
        if (!dev.ok) return;
        out.dev.resize(out.xy.size() / 4);
        dev.convert(out.xy.data(), static_cast<hxint>(out.dev.size()), out.dev.data());
      },
      [&](hxint, Sides& out) {
        if (dev.ok) drawdevsegs(out.dev.data(), static_cast<hxint>(out.dev.size()));
        else drawlines(out.xy.data(), static_cast<hxint>(out.xy.size() / 4));
      });
  Segbatch out;
  // Edges along d.
  for (int d = 0; d < dims; ++d) {
    hxint r[3];
    for (r[2] = 1; r[2] <= n[2] - (d == 2 ? 1 : 0); ++r[2])
      for (r[1] = 1; r[1] <= n[1] - (d == 1 ? 1 : 0); ++r[1])
        for (r[0] = 1; r[0] <= n[0] - (d == 0 ? 1 : 0); ++r[0]) {
          hxint f[3];
          bool ok = true;
          for (int e = 0; e < 3; ++e) {
            f[e] = dims == 2 && e == 2 ? 1 : redfull(e, r[e]);
            ok = ok && f[e] != 0;
          }
          const hxint hi = redfull(d, r[d] + 1);
          if (!ok || hi == 0) continue;
          if (!bfgetedge(d + 1, r[0], r[1], r[2], v)) continue;
          if (bfget1(p.edgemaps + d * p.we, edgebitof(d, r)) == 0) continue;
          const hxint lo = f[d];
          for (hxint u = lo; u <= hi - step; u += step) {
            f[d] = u;
            const hxint q0 = nodeat(p, f);
            f[d] = u + 1;
            const hxint q1 = nodeat(p, f);
            seg(p, q0, q1, depthtest, out);
            if (step == 2) {
              f[d] = u + 2;
              seg(p, q1, nodeat(p, f), depthtest, out);
            }
          }
        }
  }
}

// The reduced lattice: the reduced node (i, j, k) at i + ni((j-1) + nj(k-1)).
void lattice(const Partwire& p, int dims) {
  const hxint n[3] = {red(0), red(1), dims == 3 ? red(2) : 1};
  auto pos = [&](const hxint r[3]) { return r[0] + n[0] * ((r[1] - 1) + n[1] * (r[2] - 1)); };
  auto line = [&](hxint a, hxint b) { drawseg(p.wx(a), p.wy(a), p.wx(b), p.wy(b)); };
  hxint v = 0;
  for (int d = (dims == 3 ? 0 : 2); d < 3; ++d) {
    const int a = d == 0 ? 1 : 0, c = d == 2 ? 1 : 2;
    hxint r[3];
    for (r[2] = 1; r[2] <= n[2] - (d == 2 ? 0 : 1); ++r[2])
      for (r[1] = 1; r[1] <= n[1] - (d == 1 ? 0 : 1); ++r[1])
        for (r[0] = 1; r[0] <= n[0] - (d == 0 ? 0 : 1); ++r[0]) {
          if (redfull(d, r[d]) == 0 || redfull(a, r[a]) == 0 || redfull(a, r[a] + 1) == 0 ||
              redfull(c, r[c]) == 0 || redfull(c, r[c] + 1) == 0)
            continue;
          if (!bfgetface(d + 1, r[0], r[1], r[2], v)) continue;
          if (bfget1(p.facemaps + d * p.wf, facebitof(d, r)) != 0) continue;
          hxint q[5];
          const hxint du[5] = {0, 1, 1, 0, 0}, dv[5] = {0, 0, 1, 1, 0};
          for (int s = 0; s < 5; ++s) {
            hxint t[3] = {r[0], r[1], r[2]};
            t[a] += du[s];
            t[c] += dv[s];
            q[s] = pos(t);
          }
          for (int s = 0; s < 4; ++s) line(q[s], q[s + 1]);
        }
  }
  for (int d = 0; d < dims; ++d) {
    hxint r[3];
    for (r[2] = 1; r[2] <= n[2] - (d == 2 ? 1 : 0); ++r[2])
      for (r[1] = 1; r[1] <= n[1] - (d == 1 ? 1 : 0); ++r[1])
        for (r[0] = 1; r[0] <= n[0] - (d == 0 ? 1 : 0); ++r[0]) {
          bool ok = redfull(d, r[d] + 1) != 0;
          for (int e = 0; e < dims; ++e) ok = ok && redfull(e, r[e]) != 0;
          if (!ok || !bfgetedge(d + 1, r[0], r[1], r[2], v)) continue;
          if (bfget1(p.edgemaps + d * p.we, edgebitof(d, r)) == 0) continue;
          hxint t[3] = {r[0], r[1], r[2]};
          t[d] += 1;
          line(pos(r), pos(t));
        }
  }
  hxint r[3];
  for (r[2] = 1; r[2] <= n[2]; ++r[2])
    for (r[1] = 1; r[1] <= n[1]; ++r[1])
      for (r[0] = 1; r[0] <= n[0]; ++r[0]) {
        bool ok = true;
        for (int e = 0; e < dims; ++e) ok = ok && redfull(e, r[e]) != 0;
        if (!ok || !bfgetnode(r[0], r[1], r[2], v)) continue;
        const hxint bit = ((r[2] - 1) * n[1] + (r[1] - 1)) * n[0] + (r[0] - 1);
        if (p.nodemap == nullptr || bfget1(p.nodemap, bit) == 0) continue;
        double x = p.wx(pos(r)), y = p.wy(pos(r)), s = 1.0;
        drawhexmark(x, y, s);
      }
}

// An entry naming a node outside the part's nodes is passed over.
void facelist(const Partwire& p, const std::int64_t* lists, hxint c1, hxint c2, hxint c3, bool depthtest) {
  const hxint nn = p.n[0] * p.n[1] * p.n[2];
  Segbatch out;
  auto inpart = [&](const std::int64_t* e, int k) {
    for (int i = 0; i < k; ++i)
      if (e[i] < 1 || e[i] > nn) return false;
    return true;
  };
  auto quad = [&](const std::int64_t* e, int corners) {
    if (!inpart(e, corners)) return false;
    if (depthtest)
      for (int k = 0; k < corners; ++k)
        if (!front(p, e[k])) return false;
    for (int k = 0; k < corners; ++k) seg(p, e[k], e[(k + 1) % corners], false, out);
    return true;
  };
  for (hxint q = 0; q < c1; ++q) quad(lists + 4 * q, 4);
  if (!depthtest) return;
  const std::int64_t* s2 = lists + 4 * c1;
  for (hxint q = 0; q < c2; ++q) quad(s2 + 8 * q, 8);
  const std::int64_t* s3 = s2 + 8 * c2;
  for (hxint q = 0; q < c3; ++q) {
    const std::int64_t* e = s3 + 12 * q;
    if (!inpart(e, 9) || !front(p, e[8])) continue;
    if (!quad(e, 8)) continue;
    for (int k = 1; k < 8; k += 2) seg(p, e[8], e[k], false, out);
  }
}

}  // namespace

bool partwiregather(Partwire& p, bool computational) {
  if (!partwireready(computational)) return false;
  const hxint n[3] = {lastfulli(), lastfullj(), redrawstate.plate == 1 ? 1 : lastfullk()};
  for (int d = 0; d < 3; ++d) p.n[d] = std::max<hxint>(n[d], 1);
  p.facemaps = regfacemaps();
  p.wf = bfmaptab.regface;
  p.edgemaps = regdrawnmaps();
  p.we = bfmaptab.regedge;
  p.nodemap = regnodemap();
  if (computational) {
    const hxint r = std::max<hxint>(red(0), 1) * std::max<hxint>(red(1), 1) *
                    (redrawstate.plate == 1 ? 1 : std::max<hxint>(red(2), 1));
    const std::int64_t* b = wordptr(wabase(wa::piccoord));
    p.wy = Realarr(b);
    p.wx = Realarr(b + r);
  } else {
    const hxint off = partnprime();
    p.wx = Realarr(wordptr(wabase(wa::xcoord)) + off);
    p.wy = Realarr(wordptr(wabase(wa::ycoord)) + off);
    if (redrawstate.plate != 1) p.depth = Realarr(wordptr(wabase(wa::zcoord)) + off);
  }
  return true;
}

void drwpartmesh(const Partwire& p) {
  const Picwidth w;
  mesh(p, 1, true, 3);
}

void drwpartmesh2(const Partwire& p) {
  const Picwidth w;
  mesh(p, 2, true, 3);
}

void drwplatemesh(const Partwire& p) { mesh(p, 1, false, 2); }
void drwplatemesh2(const Partwire& p) { mesh(p, 2, false, 2); }

void drwfacelist(const Partwire& p, const std::int64_t* lists, hxint c1, hxint c2, hxint c3) {
  const Picwidth w;
  pencolor(2);
  facelist(p, lists, c1, c2, c3, true);
}

void drwplatelist(const Partwire& p, const std::int64_t* lists, hxint c1) {
  if (c1 <= 0) return;
  const Picwidth w;
  pencolor(6);
  facelist(p, lists, c1, 0, 0, false);
}

void drwpartsel(const Partwire& p) {
  const Picwidth w;
  lattice(p, 3);
}

void drwplatesel(const Partwire& p) {
  const Picwidth w;
  lattice(p, 2);
}

hxint partnprime() {
  const hxint nn = std::max<hxint>(lastfulli(), 1) * std::max<hxint>(lastfullj(), 1) *
                   (redrawstate.plate == 1 ? 1 : std::max<hxint>(lastfullk(), 1));
  return nn + (nn & 1);
}

bool partwireready(bool computational) {
  if (regnodemap() == nullptr) return false;
  if (computational) {
    const hxint r = std::max<hxint>(red(0), 1) * std::max<hxint>(red(1), 1) *
                    (redrawstate.plate == 1 ? 1 : std::max<hxint>(red(2), 1));
    return walen(wa::piccoord) >= 2 * r;
  }
  const hxint need = partnprime() + partnprime();
  if (walen(wa::xcoord) < need || walen(wa::ycoord) < need) return false;
  return redrawstate.plate == 1 || walen(wa::zcoord) >= need;
}

void drwpartmesh() {
  Partwire p;
  if (!partwiregather(p, false)) return;
  if (redrawstate.plate == 1) drwplatemesh(p);
  else drwpartmesh(p);
}

void drwpartmesh2() {
  Partwire p;
  if (!partwiregather(p, false)) return;
  if (redrawstate.plate == 1) drwplatemesh2(p);
  else drwpartmesh2(p);
}

void drwfacelist(hxint c1, hxint c2, hxint c3) {
  Partwire p;
  if (!partwiregather(p, false)) return;
  const hxint need = 4 * std::max<hxint>(c1, 0) + 8 * std::max<hxint>(c2, 0) + 12 * std::max<hxint>(c3, 0);
  if (walen(wa::specpoly) < need) return;
  const std::int64_t* lists = wordptr(wabase(wa::specpoly));
  if (redrawstate.plate == 1) drwplatelist(p, lists, c1);
  else drwfacelist(p, lists, c1, c2, c3);
}

void drwpartsel() {
  Partwire p;
  if (!partwiregather(p, true)) return;
  if (redrawstate.plate == 1) drwplatesel(p);
  else drwpartsel(p);
}

}  // namespace hx
