// The quadratic volume transitions: see trvol2.h. The ratio check, the
// keyed node numbers, then the layer pass (every transition point whose
// sources lie in their grids), then the single-row faces or the bricks,
// unit by unit, each brick emitted with its nodes in its creation order,
// oriented into the part's element order, its boundary faces and records.
#include "transition/volume/trvol2.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <vector>

#include "core/gensettings.h"
#include "core/keystore.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/vecops.h"
#include "input/message.h"
#include "meshgen/attach/attachpass.h"
#include "meshgen/interp/nodegrid.h"
#include "part/meshcounts.h"
#include "part/xfstack.h"
#include "transition/cells/trcells.h"
#include "transition/facegen/trwrface2.h"
#include "transition/patterns/trcellperm.h"
#include "transition/patterns/trel27.h"
#include "transition/volume/trvol2tab.h"

namespace hx {

namespace {

// The face flag slot of oriented face code w.
constexpr int flagslot[6] = {1, 3, 6, 4, 5, 2};

// A located grid point: its view and word, and its placed flag for the
// points the layer pass makes (nullptr: a point of the caller's).
struct Loc {
  const Trlayer* L = nullptr;
  hxint at = 0;
  char* placed = nullptr;
  double get(int d) const { return d < 3 ? L->c[d](at) : L->f[d - 3](at); }
  void set(int d, double v) const {
    if (d < 3) L->c[d].set(at, v);
    else L->f[d - 3].set(at, v);
  }
  hxint& node() const { return L->node[at - 1]; }
  bool ready() const { return L != nullptr && (placed == nullptr || *placed != 0); }
};

// The keyed entry of one grid for the whole transition face: its rows
// (columns of grid C) row0 + 1 .. row0 + nl of rows.
struct Entry {
  const Trlayer* L;
  hxint key, row0, rows;
  std::vector<hxint> v;
};

class Gen {
 public:
  Gen(const Trcontext& ctx, Trvol2args& a, hxint ratio, bool mirrored, hxint k)
      : ctx_(ctx), a_(a), ratio_(ratio), mirrored_(mirrored), k_(k), tri_(ctx.elemmode == 3),
        range_(trrange2(ratio, a.mf1, a.mf2, ctx.elemmode == 3)), slots_(trslots(ratio, ctx.elemmode == 3)),
        lattice_(trpartlattice(ctx.cornerbits)) {
    placedE_.assign(static_cast<std::size_t>(a.inner.nm * a.inner.nl), 1);
    placedC_.assign(static_cast<std::size_t>(a.mid.nm * a.mid.nl), 0);
  }

  // The layer pass, then the faces or the bricks; false on a fault (said).
  bool run() {
    layers();
    const hxint nl = a_.fine.nl;
    if (nl == 1) return faces();
    return bricks();
  }

 private:
  const Trcontext& ctx_;
  Trvol2args& a_;
  hxint ratio_;
  bool mirrored_;
  hxint k_;
  bool tri_;
  Trrange2 range_;
  hxint slots_;
  Trlattice lattice_;
  std::vector<char> placedE_, placedC_;

  hxint step() const { return ratio_ == 2 ? 4 : 2; }

  Loc locate(const Trpt& p, hxint u, hxint l, hxint q) {
    Loc r;
    const Trlayer* L = nullptr;
    hxint m = 0, row = l + p.r;
    switch (p.g) {
      case 'A': L = &a_.fine, m = (ratio_ == 2 ? 2 * u : 3 * u - 2) + p.s; break;
      case 'B': L = &a_.coarse, m = u + p.s; break;
      case 'E': L = &a_.inner, m = u + p.s; break;
      case 'C': L = &a_.mid, m = q + p.s, row = (l + 1) / 2 + p.r; break;
      default: return r;
    }
    if (m < 1 || m > L->nm || row < 1 || row > L->nl) return r;
    r.L = L;
    r.at = L->at(m, row);
    if (p.g == 'E') r.placed = &placedE_[static_cast<std::size_t>(r.at - 1)];
    if (p.g == 'C') r.placed = &placedC_[static_cast<std::size_t>(r.at - 1)];
    return r;
  }

  void internal(const std::string& what) {
    putmsgtext(" error - internal: transition # " + fmti(k_, 6) + " " + what);
  }

  // Every point of every unit whose sources lie in their grids and were
  // placed; the others stay unplaced, and no element may use them.
  void layers() {
    const double w = gensettings().inttr;
    const Trrule* rules = ratio_ == 2 ? trrules2 : trrules3;
    const int nrules = ratio_ == 2 ? 34 : 22;
    for (hxint l = 1; l <= a_.fine.nl; l += 2) {
      hxint q = range_.q0;
      for (hxint u = range_.first; u <= range_.last; u += step(), q += slots_)
        for (int n = 0; n < nrules; ++n) {
          const Trrule& r = rules[n];
          if ((r.tri && !tri_) || (r.mid && l < 3)) continue;
          const Loc t = locate(r.target, u, l, q);
          if (t.L == nullptr) continue;
          const int ns = trrulesrcs(r.kind);
          Loc s[26];
          bool ok = true;
          for (int i = 0; i < ns && ok; ++i) {
            s[i] = locate(r.src[static_cast<std::size_t>(i)], u, l, q);
            ok = s[i].ready();
          }
          *t.placed = ok ? 1 : 0;
          if (!ok) continue;
          for (int d = 0; d < 6; ++d) t.set(d, combine(r.kind, s, d, w));
        }
    }
  }

  static double combine(Trrulekind k, const Loc* s, int d, double w) {
    const auto sum = [&](int from, int n) {
      double v = 0.0;
      for (int i = from; i < from + n; ++i) v += s[i].get(d);
      return v;
    };
    switch (k) {
      case Trrulekind::blend1: return w * s[0].get(d) + (1.0 - w) * s[1].get(d);
      case Trrulekind::blendhalf: return w * s[0].get(d) + (1.0 - w) * 0.5 * (s[1].get(d) + s[2].get(d));
      case Trrulekind::blend13:
        return w * s[0].get(d) + (1.0 - w) * (2.0 / 3.0 * s[1].get(d) + 1.0 / 3.0 * s[2].get(d));
      case Trrulekind::blend23:
        return w * s[0].get(d) + (1.0 - w) * (1.0 / 3.0 * s[1].get(d) + 2.0 / 3.0 * s[2].get(d));
      case Trrulekind::half: return 0.5 * (s[0].get(d) + s[1].get(d));
      case Trrulekind::quad: return 0.5 * sum(4, 4) - 0.25 * sum(0, 4);
      case Trrulekind::body: return 0.5 * sum(20, 6) - 0.25 * sum(8, 12) + 0.125 * sum(0, 8);
    }
    return 0.0;
  }

  // A point's node, made when it has none yet. A point whose node an
  // earlier call or block made (its place computed afresh, or gathered
  // before the node was moved) is put on its surfaces again, so that the
  // elements carry it where the node file has it.
  void make(const Loc& p) {
    double x = p.get(0), y = p.get(1), z = p.get(2);
    const double f[3] = {p.get(3), p.get(4), p.get(5)};
    if (p.node() > 0) {
      double q[3] = {x, y, z};
      trproject(f, q);
      x = q[0], y = q[1], z = q[2];
    } else {
      hxint made = 0;
      trnewnode(ctx_, a_.blkbox, ctx_.counts[2], p.node(), made, x, y, z, f, a_.poscode, a_.bounds);
    }
    p.set(0, x);
    p.set(1, y);
    p.set(2, z);
  }

  // True when the face of corners p[0..3] turns as the part's shells.
  bool facing(const Loc* p) const {
    double u[3], v[3], a[3], b[3];
    for (int d = 0; d < 3; ++d) {
      u[d] = p[2].get(3 + d) - p[0].get(3 + d);
      v[d] = p[3].get(3 + d) - p[1].get(3 + d);
      const hxint* bits = ctx_.cornerbits[d];
      a[d] = static_cast<double>(bits[2] - bits[0]);
      b[d] = static_cast<double>(bits[3] - bits[1]);
    }
    double nt[3], no[3];
    crossprod(nt[0], nt[1], nt[2], u[0], u[1], u[2], v[0], v[1], v[2]);
    crossprod(no[0], no[1], no[2], a[0], a[1], a[2], b[0], b[1], b[2]);
    return nt[0] * no[0] + nt[1] * no[1] + nt[2] * no[2] >= 0.0;
  }

  // The single-row faces of every unit: 8-node (9-node) faces in the face
  // file.
  bool faces() {
    const Trrowface* fc = ratio_ == 2 ? trfaces2 : trfaces3;
    const int nf = ratio_ == 2 ? 6 : 4;
    const unsigned* skipfirst = ratio_ == 2 ? trskipf2first : trskipf3first;
    const unsigned* skiplast = ratio_ == 2 ? trskipf2last : trskipf3last;
    hxint q = range_.q0;
    for (hxint u = range_.first; u <= range_.last; u += step(), q += slots_) {
      const unsigned skip = (u == range_.first ? skipfirst[range_.s10 / 2] : 0u) |
                            (u == range_.last ? skiplast[range_.s11 / 2] : 0u);
      for (int f = 0; f < nf; ++f) {
        if ((skip >> f & 1u) != 0) continue;
        const int npts = tri_ ? 9 : 8;
        Loc p[9];
        for (int n = 0; n < npts; ++n) {
          p[n] = locate(fc[f][static_cast<std::size_t>(n)], u, 1, q);
          if (!p[n].ready()) {
            internal("has an element on a point that was not placed");
            return false;
          }
        }
        for (int n = 0; n < npts; ++n) make(p[n]);
        // The face turns as the block's own shells do: its normal in index
        // space against that of the part's shell corners 1 to 4; turned
        // over, its ring runs 1, 4, 3, 2 with the mid-side nodes of those
        // edges.
        static constexpr int turned[9] = {0, 3, 2, 1, 7, 6, 5, 4, 8};
        const int* order = facing(p) ? nullptr : turned;
        hxint rec[26] = {};
        for (int n = 0; n < npts; ++n) {
          const Loc& q = p[order != nullptr ? order[n] : n];
          if (!isnode(q.node())) {
            internal("has an element on a position with no node");
            return false;
          }
          rec[n] = q.node();
        }
        rec[Fc8w::mat] = ctx_.mat;
        // The sheet's own thickness at the four corners, as its shells have.
        for (int n = 0; n < 4; ++n) rec[Fc8w::thick + n] = std::bit_cast<hxint>(ctx_.thick);
        scrfc8put(rec);
        meshadd(&Meshcounts::nshell8);
        meshadd(&Meshcounts::nface8rec);
      }
    }
    return true;
  }

  bool bricks() {
    const hxint nl = a_.fine.nl;
    const unsigned* skipfirst = ratio_ == 2 ? trskip2first : trskip3first;
    const unsigned* skiplast = ratio_ == 2 ? trskip2last : trskip3last;
    const int nb = ratio_ == 2 ? 6 : 4;
    for (hxint l = 3; l <= nl; l += 2) {
      hxint q = range_.q0;
      for (hxint u = range_.first; u <= range_.last; u += step(), q += slots_) {
        const unsigned skip = (u == range_.first ? skipfirst[range_.s10 / 2] : 0u) |
                              (u == range_.last ? skiplast[range_.s11 / 2] : 0u);
        for (int b = 0; b < nb; ++b)
          if ((skip >> b & 1u) == 0 && !brick(b, u, l, q)) return false;
      }
    }
    return true;
  }

  bool set(const Trvolface t, hxint u, hxint l) const {
    switch (t) {
      case Trvolface::coarse: return a_.fbcoarse[0] != 0;
      case Trvolface::fine: return a_.fbfine[0] != 0;
      case Trvolface::firstside: return u == range_.first;
      case Trvolface::lastside: return u == range_.last;
      case Trvolface::firstplane: return l == 3;
      case Trvolface::lastplane: return l == a_.fine.nl;
    }
    return false;
  }
  const hxint* boxof(const Trvolface t) const {
    switch (t) {
      case Trvolface::coarse: return a_.fbcoarse;
      case Trvolface::fine: return a_.fbfine;
      case Trvolface::firstside: return a_.fbmlo;
      case Trvolface::lastside: return a_.fbmhi;
      case Trvolface::firstplane: return a_.fbllo;
      case Trvolface::lastplane: return a_.fblhi;
    }
    return a_.fbfine;
  }

  // Brick b of unit u in the slab closed by plane l.
  bool brick(int b, hxint u, hxint l, hxint q) {
    const Trbrick2& T = ratio_ == 2 ? trbricks2[b] : trbricks3[b];
    // The points by the entries of trvol2a's numbering.
    Loc P[29];
    for (int e = 1; e <= 29; ++e) {
      if (e == 21 || e == 22 || (e > 22 && !tri_)) continue;
      P[e - 1] = locate(T[static_cast<std::size_t>(e - 1)], u, l, q);
      if (!P[e - 1].ready()) {
        internal("has an element on a point that was not placed");
        return false;
      }
    }
    // The generator's own entry e is trvol2a's entry src(e).
    const auto src = [&](int e) -> const Loc& { return P[(mirrored_ ? trmirror[e - 1] : e) - 1]; };
    const int* order = !mirrored_ ? trorder2a : (ratio_ == 2 && b == 0 ? trorder2b1 : trorder2b);
    const int npts = tri_ ? 27 : 20;
    for (int n = 0; n < npts; ++n) make(src(order[n]));
    // The lists after the nodes were made: a node moved onto a surface is
    // recorded where it lies.
    Trpointvals v[6] = {};
    Trpointlist N{};
    for (int e = 1; e <= 29; ++e) {
      if (e == 21 || e == 22 || (e > 22 && !tri_)) continue;
      const Loc& p = src(e);
      for (int d = 0; d < 6; ++d) v[d][static_cast<std::size_t>(e - 1)] = p.get(d);
      N[static_cast<std::size_t>(e - 1)] = p.node();
      if (!isnode(p.node())) {
        internal("has an element on a position with no node");
        return false;
      }
    }
    N[20] = ctx_.mat;
    Trpointlist L{};
    std::array<std::int64_t, 27> lat{};
    if (!trcellperm(lattice_, N, L, a_.orient, lat)) return false;
    const hxint number = meshadd(&Meshcounts::nbrick20);
    hxint flags[6] = {};
    const Trfaces& fl = ratio_ == 3 ? trfacelist3[b] : (mirrored_ ? trfacelist2b[b] : trfacelist2a[b]);
    for (int n = 0; n < fl.n; ++n) {
      const Trvolface t = fl.f[static_cast<std::size_t>(n)];
      if (!set(t, u, l)) continue;
      const Trfacetypedef& d = trfacetypes[static_cast<int>(t)];
      hxint nodes[9] = {};
      double p[9][3] = {};
      int ent[9];
      for (int k = 0; k < 4; ++k) {
        ent[k] = d.corners[k];
        ent[4 + k] = d.mids[k];
      }
      ent[8] = d.centre;
      for (int k = 0; k < 9; ++k) {
        if (k == 8 && !tri_) continue;
        // Face types name trvol2a's entries: the points themselves.
        const Loc& x = P[ent[k] - 1];
        nodes[k] = x.node();
        for (int c = 0; c < 3; ++c) p[k][c] = x.get(c);
      }
      hxint code = 0;
      trfaceorient(L.data(), nodes, code);
      if (code < 1 || code > 6) {
        internal("has a brick face that is no face of its brick");
        continue;
      }
      Trface9 f;
      std::copy(nodes, nodes + 9, f.nodes);
      std::copy(&p[0][0], &p[0][0] + 27, &f.pts[0][0]);
      if (trwrface2(boxof(t), f, number, code, lat, ctx_.counts[1])) flags[flagslot[code - 1] - 1] = 1;
    }
    trwrel27(ctx_.counts[0], a_.blkbox, number, ctx_.mat, v[0], v[1], v[2], v[3], v[4], v[5], ctx_.elemmode);
    meshadd(&Meshcounts::nquadface, std::count_if(flags, flags + 6, [](hxint f) { return f != 0; }));
    scrbr20putgen(L.data(), flags, xfstack.handed < 0.0);
    return true;
  }
};

hxint ratiocode(hxint nf, hxint nc) {
  if (nc < 2) return 1;
  const hxint r = (nf - 1) / (nc - 1);
  if (r != 2 && r != 3) return 3;
  if (r * (nc - 1) != nf - 1) return 2;
  if (r == 2 && (nf - 1) % 4 != 0) return 4;
  return 0;
}

hxint generate(const Trcontext& ctx, Trvol2args& a, bool across) {
  const hxint k = parmget(parm::transdriver);
  if (const hxint code = ratiocode(a.fine.nm, a.coarse.nm); code != 0) {
    std::string t = " warning - illegal ratio of elements in transition " + fmti(k, 6);
    t.resize(std::max<std::size_t>(t.size(), 59), ' ');
    putmsgtext(t);
    return code;
  }
  const auto internal = [&](const char* what) {
    putmsgtext(std::string(" error - internal: transition # ") + fmti(k, 6) + " " + what);
    return hxint{7};
  };
  const Trlayer* views[4] = {&a.fine, &a.coarse, &a.inner, &a.mid};
  for (const Trlayer* v : views)
    if (v->across != across || v->node == nullptr) return internal("handed grids of another kind");
  if (a.orient < 1 || a.orient > 6) return internal("handed an orientation outside 1 to 6");
  const hxint ratio = (a.fine.nm - 1) / (a.coarse.nm - 1);
  const bool tri = ctx.elemmode == 3;
  // The range's ends are corners of the quadratic grid; the grids have the
  // same rows, the inner plane the coarse face's shape, the transition grid
  // every slot of the range's units and a column per corner plane.
  const Trrange2 g = trrange2(ratio, std::max<hxint>(a.mf1, 1), std::max<hxint>(a.mf2, 1), tri);
  const hxint units = ratio == 2 ? (g.last + 3) / 4 : (g.last + 1) / 2;
  const bool sized = a.mf1 >= 1 && a.mf1 <= a.mf2 && a.mf2 <= a.fine.nm && a.mf1 % 2 == 1 &&
                     a.mf2 % 2 == 1 && a.fine.nl >= 1 && a.coarse.nl == a.fine.nl &&
                     a.inner.nm == a.coarse.nm && a.inner.nl == a.coarse.nl &&
                     a.mid.nm >= trslots(ratio, tri) * units && a.mid.nl >= (a.fine.nl + 1) / 2 &&
                     a.row0 % 2 == 0;
  if (!sized) return internal("handed ranges outside its grids");
  // The keyed entries: grids A, B (plane 1) and C, each for the whole face.
  const hxint rows = std::max(a.rows, a.row0 + a.fine.nl);
  Entry e[3] = {{&a.fine, 28 * k - 27, a.row0, rows, {}},
                {&a.coarse, 28 * k - 26, a.row0, rows, {}},
                {&a.mid, 28 * k - 25, a.row0 / 2, (rows + 1) / 2, {}}};
  for (Entry& x : e) {
    const hxint n = x.L->nm * x.rows, have = keycount(x.key, a.keytag);
    if (have >= 0 && have != n) {
      putmsgtext(" error - transition # " + fmti(k, 6) + " does not match the nodes stored for it");
      return 5;
    }
    x.v.assign(static_cast<std::size_t>(n), 0);
    hxint st = 1;
    if (have == n) keyfetch(x.key, a.keytag, n, x.v.data(), st);
    for (hxint l = 1; l <= x.L->nl && l + x.row0 <= x.rows; ++l)
      for (hxint m = 1; m <= x.L->nm; ++m) {
        const hxint s = x.v[static_cast<std::size_t>(m - 1 + x.L->nm * (x.row0 + l - 1))];
        if (s > 0) x.L->word(m, l) = s;
      }
  }
  Gen gen(ctx, a, ratio, across, k);
  if (!gen.run()) return 8;
  for (Entry& x : e) {
    for (hxint l = 1; l <= x.L->nl && l + x.row0 <= x.rows; ++l)
      for (hxint m = 1; m <= x.L->nm; ++m) {
        const hxint v = x.L->word(m, l);
        if (isnode(v)) x.v[static_cast<std::size_t>(m - 1 + x.L->nm * (x.row0 + l - 1))] = v;
      }
    keystore(x.key, a.keytag, static_cast<hxint>(x.v.size()), x.v.data());
  }
  return 0;
}

}  // namespace

hxint trvol2a(const Trcontext& ctx, Trvol2args& a) { return generate(ctx, a, false); }

hxint trvol2b(const Trcontext& ctx, Trvol2args& a) { return generate(ctx, a, true); }

}  // namespace hx
