// Seam items and junction-vertex records of the face relaxations: see
// faceseams.h.
#include "meshgen/faceseams.h"

#include <algorithm>
#include <unordered_set>

#include "core/wacatalog.h"
#include "core/workspace.h"
#include "part/bitfield.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/precstore.h"

namespace hx {

namespace {

// The constant direction of a face box (0 i, 1 j, 2 k) and its two
// in-plane directions in the order i, j, k; -1 when it is not a face.
int facedirs3(const Box6& b, int& a, int& c) {
  int cd = -1, n = 0;
  for (int d = 0; d < 3; ++d)
    if (b[d] == b[d + 3]) cd = d, ++n;
  if (n != 1) return -1;
  a = cd == 0 ? 1 : 0;
  c = cd == 2 ? 1 : 2;
  return cd;
}

// The four boundary edges of a face in the fixed order of its orientation.
void faceedges(const Box6& f, Box6 e[4]) {
  int a = 0, c = 0;
  const int cd = facedirs3(f, a, c);
  // (direction fixed, at its low (0) or high (1) end) in order.
  int fix[4][2];
  if (cd == 0) {  // k = k1, j = j2, k = k2, j = j1
    const int t[4][2] = {{2, 0}, {1, 1}, {2, 1}, {1, 0}};
    std::copy(&t[0][0], &t[0][0] + 8, &fix[0][0]);
  } else if (cd == 2) {  // j = j1, i = i2, j = j2, i = i1
    const int t[4][2] = {{1, 0}, {0, 1}, {1, 1}, {0, 0}};
    std::copy(&t[0][0], &t[0][0] + 8, &fix[0][0]);
  } else {  // i = i1, k = k2, i = i2, k = k1
    const int t[4][2] = {{0, 0}, {2, 1}, {0, 1}, {2, 0}};
    std::copy(&t[0][0], &t[0][0] + 8, &fix[0][0]);
  }
  for (int q = 0; q < 4; ++q) {
    e[q] = f;
    const int d = fix[q][0];
    const hxint v = fix[q][1] == 0 ? f[d] : f[d + 3];
    e[q][d] = e[q][d + 3] = v;
  }
}

// The direction along which a line box runs; -1 for a point.
int linedir(const Box6& b) {
  for (int d = 0; d < 3; ++d)
    if (b[d] != b[d + 3]) return d;
  return -1;
}

// The step from a side of the face into it across direction d: +1 when
// the side lies at the face's low end, -1 at its high end, 0 when neither.
hxint inward(const Box6& f, int d, hxint at) {
  if (f[d] == f[d + 3]) return 0;
  if (at == f[d]) return 1;
  if (at == f[d + 3]) return -1;
  return 0;
}

bool fixednode(const Nodegrid& g, hxint i, hxint j, hxint k) {
  const hxint w = g.code(g.at(i, j, k));
  return (w == -5 || w == -1005) && bbregionhas(i, j, k) == -1;
}

void setijk(hxint* t, hxint i, hxint j, hxint k) {
  t[0] = i;
  t[1] = j;
  t[2] = k;
}

bool inside(const Nodegrid& g, const hxint* t) {
  return t[0] >= 1 && t[1] >= 1 && t[2] >= 1 && t[0] <= g.ni && t[1] <= g.nj && t[2] <= g.nk;
}

}  // namespace

void seamsfromedges(const std::vector<Box6>& faces, std::vector<Seamitem>& items) {
  const std::size_t n = faces.size();
  std::vector<std::array<Box6, 4>> edges(n);
  for (std::size_t p = 0; p < n; ++p) faceedges(faces[p], edges[p].data());
  for (std::size_t p = 0; p < n; ++p)
    for (std::size_t q = p + 1; q < n; ++q)
      for (const Box6& ep : edges[p])
        for (const Box6& eq : edges[q]) {
          Box6 o;
          hxint ext = 0;
          bool empty = false;
          for (int d = 0; d < 3; ++d) {
            o[d] = std::max(ep[d], eq[d]);
            o[d + 3] = std::min(ep[d + 3], eq[d + 3]);
            if (o[d] > o[d + 3]) empty = true;
            ext += o[d + 3] - o[d];
          }
          if (empty || ext <= 0) continue;
          items.push_back({o, static_cast<hxint>(p + 1), o, static_cast<hxint>(q + 1)});
        }
}

namespace {

constexpr std::size_t maxfaces = 5000;

hxint gridfull(int d, hxint r) {
  const hxint v = idxtab.red[d][r];
  return v < 0 ? -v : v;
}
// The reduced grid points of direction d next above and below full index f
// (f itself when there is none).
hxint gridabove(int d, hxint f) {
  hxint best = -1;
  for (hxint r = 0; r < idxtab.nred[d]; ++r) {
    const hxint v = gridfull(d, r);
    if (v > f && (best < 0 || v < best)) best = v;
  }
  return best < 0 ? f : best;
}
hxint gridbelow(int d, hxint f) {
  hxint best = -1;
  for (hxint r = 0; r < idxtab.nred[d]; ++r) {
    const hxint v = gridfull(d, r);
    if (v < f && v > best) best = v;
  }
  return best < 0 ? f : best;
}

// A region qualifies for a piece from a to b along d lying at lo (ordered
// piece box) when it runs along d from the grid interval holding a to the
// one holding b, the piece lies on one of its sides across its other
// in-plane direction, and it lies inside the entry's face.
bool qualifies(const Box6& r, const Box6& pc, int d, const Box6& face) {
  const hxint a = pc[d], b = pc[d + 3];
  if (r[d] == r[d + 3]) return false;
  if (!(r[d] <= a && a < gridabove(d, r[d]))) return false;
  if (!(gridbelow(d, r[d + 3]) < b && b <= r[d + 3])) return false;
  int cd = -1;
  for (int x = 0; x < 3; ++x)
    if (r[x] == r[x + 3]) cd = x;
  if (cd < 0 || cd == d) return false;
  const int o = 3 - cd - d;  // the other in-plane direction
  if (pc[cd] != r[cd]) return false;
  if (pc[o] != r[o] && pc[o] != r[o + 3]) return false;
  for (int x = 0; x < 3; ++x)
    if (r[x] < face[x] || r[x + 3] > face[x + 3]) return false;
  return true;
}

Box6 ordered(const Box6& b) {
  Box6 o = b;
  for (int d = 0; d < 3; ++d)
    if (o[d] > o[d + 3]) std::swap(o[d], o[d + 3]);
  return o;
}

void renumber(std::vector<Seamitem>& items, hxint from, hxint to) {
  for (Seamitem& t : items) {
    if (t.face1 == from) t.face1 = to;
    if (t.face2 == from) t.face2 = to;
  }
}

bool sameitem(const Seamitem& a, const Seamitem& b) {
  return a.box1 == b.box1 && a.face1 == b.face1 && a.box2 == b.box2 && a.face2 == b.face2;
}

}  // namespace

void relaxregclass(std::vector<Box6>& faces, std::vector<Seamitem>& items) {
  for (;;) {
    const std::size_t nstart = faces.size();
    const std::size_t m = items.size();
    for (std::size_t t = 0; t < m && t < items.size(); ++t)
      for (int e = 0; e < 2; ++e) {
        const Box6 pc = ordered(e == 0 ? items[t].box1 : items[t].box2);
        hxint& fref = e == 0 ? items[t].face1 : items[t].face2;
        const int d = linedir(pc);
        if (d < 0 || fref < 1) continue;  // a single node causes no split
        const Box6 face = faces[static_cast<std::size_t>(fref - 1)];
        if (qualifies(face, pc, d, face)) continue;
        hxint found = 0;
        for (std::size_t q = 0; q < faces.size(); ++q)
          if (qualifies(faces[q], pc, d, face)) found = static_cast<hxint>(q + 1);
        if (found != 0) {
          fref = found;
          continue;
        }
        const hxint plo = pc[d], phi = pc[d + 3], flo = face[d], fhi = face[d + 3];
        hxint at = 0;
        bool low = true;
        if (plo == flo && phi == fhi) continue;
        if (plo == flo && phi < fhi) at = phi;
        else if (plo > flo && phi == fhi) at = plo, low = false;
        else if (flo < plo && phi < fhi) at = phi;
        else continue;  // the piece reaches outside the face
        if (faces.size() + 2 > maxfaces) continue;
        int cd = -1;
        for (int x = 0; x < 3; ++x)
          if (face[x] == face[x + 3]) cd = x;
        if (cd < 0 || cd == d) continue;
        Box6 lowh = face, highh = face, line = face;
        lowh[d + 3] = at;
        highh[d] = at;
        line[d] = line[d + 3] = at;
        const hxint n = static_cast<hxint>(faces.size());
        faces.push_back(low ? lowh : highh);
        faces.push_back(low ? highh : lowh);
        items.push_back({line, n + 2, line, n + 1});
        // The item vector may have moved: take the entry again.
        (e == 0 ? items[t].face1 : items[t].face2) = n + 1;
        // Halves already in the list are not added twice.
        for (hxint p = 1; p <= n; ++p)
          if (faces[static_cast<std::size_t>(p - 1)] == faces[static_cast<std::size_t>(n)]) {
            renumber(items, n + 1, p);
            renumber(items, n + 2, n + 1);
            faces[static_cast<std::size_t>(n)] = faces[static_cast<std::size_t>(n + 1)];
            faces.pop_back();
            break;
          }
        const hxint last = static_cast<hxint>(faces.size());
        for (hxint p = 1; p < last; ++p)
          if (faces[static_cast<std::size_t>(p - 1)] == faces.back()) {
            renumber(items, last, p);
            faces.pop_back();
            break;
          }
        for (std::size_t q = 0; q + 1 < items.size(); ++q)
          if (sameitem(items[q], items.back())) {
            items.pop_back();
            break;
          }
      }
    if (faces.size() == nstart) return;
  }
}

namespace {

// The rectangles of one run of r present cells that ends just before cell
// cut of row row (rows of cells start..end - 1 along direction a; rows run
// along b; c the constant direction at index cv).
void facecutrun(hxint start, hxint end, int a, int b, int c, hxint cv, hxint cut, hxint row,
                hxint r, std::vector<Box6>& out) {
  const hxint w = end - start;
  if (w <= 0) return;
  const hxint rem = r - (cut - start);
  hxint g = rem > 0 ? rem / w : 0;
  hxint l = rem - g * w;
  if (g < 0) g = 0;
  if (l < 0) l = 0;
  auto add = [&](hxint a1, hxint a2, hxint b1, hxint b2) {
    Box6 x;
    x[c] = x[c + 3] = cv;
    x[a] = a1;
    x[a + 3] = a2;
    x[b] = b1;
    x[b + 3] = b2;
    out.push_back(x);
  };
  if (l > 0) add(end - l, end, row - g - 1, row - g);
  if (g > 0) add(start, end, row - g, row);
  if (l + g * w < r) add(cut - (r - l - g * w), cut, row, row + 1);
}

}  // namespace

void facecutdeleted(std::vector<Box6>& reduced) {
  std::vector<Box6> kept, added;
  for (const Box6& f : reduced) {
    int c = -1, n = 0;
    for (int d = 0; d < 3; ++d)
      if (f[d] == f[d + 3]) c = d, ++n;
    if (n != 1) {
      kept.push_back(f);
      continue;
    }
    // Cells along a, rows along b: (j, k) for constant i, (i, k) for j,
    // (i, j) for k.
    const int a = c == 0 ? 1 : 0, b = c == 2 ? 1 : 2;
    hxint run = 0;
    bool absent = false;
    std::vector<Box6> rects;
    for (hxint rb = f[b]; rb < f[b + 3]; ++rb)
      for (hxint ra = f[a]; ra < f[a + 3]; ++ra) {
        hxint at[3];
        at[c] = f[c];
        at[a] = ra;
        at[b] = rb;
        hxint v = 0;
        if (bfgetface(c + 1, at[0], at[1], at[2], v)) {
          ++run;
          continue;
        }
        absent = true;
        if (run >= 1) facecutrun(f[a], f[a + 3], a, b, c, f[c], ra, rb, run, rects);
        run = 0;
      }
    if (!absent) {
      kept.push_back(f);
      continue;
    }
    if (run >= 1) facecutrun(f[a], f[a + 3], a, b, c, f[c], f[a], f[b + 3], run, rects);
    added.insert(added.end(), rects.begin(), rects.end());
  }
  kept.insert(kept.end(), added.begin(), added.end());
  if (kept.size() > maxfaces) kept.resize(maxfaces);
  reduced = kept;
}

void seamnodes(const Nodegrid& g, const std::vector<Box6>& faces,
               const std::vector<Seamitem>& items, hxint s, std::vector<Jvrecord>& recs) {
  for (const Seamitem& t : items) {
    const int d = linedir(t.box1);
    if (d < 0) continue;
    const Box6& fa = faces[static_cast<std::size_t>(t.face1 - 1)];
    const Box6& fb = faces[static_cast<std::size_t>(t.face2 - 1)];
    // The steps into each face across the seam.
    hxint f1[3] = {}, f2[3] = {};
    bool ok1 = false, ok2 = false;
    for (int x = 0; x < 3; ++x) {
      if (x == d) continue;
      const hxint a = inward(fa, x, t.box1[x]), b = inward(fb, x, t.box2[x]);
      if (a != 0) f1[x] = a * s, ok1 = true;
      if (b != 0) f2[x] = b * s, ok2 = true;
    }
    if (!ok1 || !ok2) continue;
    hxint e[3] = {};
    e[d] = s;
    const int ring[8][2] = {{2, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {2, 1}, {2, 0}};
    for (hxint v = t.box1[d] + s; v <= t.box1[d + 3] - s; v += s) {
      hxint nd[3] = {t.box1[0], t.box1[1], t.box1[2]};
      nd[d] = v;
      if (fixednode(g, nd[0], nd[1], nd[2])) continue;
      Jvrecord r;
      setijk(r.node, nd[0], nd[1], nd[2]);
      r.m = 8;
      bool ok = true;
      for (int m = 0; m < 8; ++m) {
        const hxint* f = ring[m][0] == 1 ? f1 : (ring[m][0] == 2 ? f2 : nullptr);
        for (int x = 0; x < 3; ++x) r.ring[m][x] = nd[x] + (f ? f[x] : 0) + ring[m][1] * e[x];
        ok = ok && inside(g, r.ring[m]);
      }
      if (!ok) continue;
      r.face = t.face1;
      r.oface[0] = t.face2;
      recs.push_back(r);
    }
  }
}

void relaxkernel3d(const Nodegrid& g, const std::vector<Box6>& faces,
                   const std::vector<Seamitem>& items, hxint s, std::vector<Jvrecord>& recs) {
  std::unordered_set<hxint> done;
  for (const Jvrecord& r : recs) done.insert(g.at(r.node[0], r.node[1], r.node[2]));
  const hxint nitems = static_cast<hxint>(items.size());
  // The direction away from V of a piece with an end at V: axis and sign;
  // false when V is not one of its ends.
  auto away = [](const Box6& b, const hxint* V, int& ax, hxint& sg) {
    ax = linedir(b);
    if (ax < 0) return false;
    for (int x = 0; x < 3; ++x)
      if (x != ax && b[x] != V[x]) return false;
    if (V[ax] == b[ax]) sg = 1;
    else if (V[ax] == b[ax + 3]) sg = -1;
    else return false;
    return true;
  };
  for (hxint t0 = 0; t0 < nitems; ++t0)
    for (int endv = 0; endv < 2; ++endv) {
      const Box6& b0 = items[static_cast<std::size_t>(t0)].box1;
      const hxint V[3] = {b0[endv * 3], b0[endv * 3 + 1], b0[endv * 3 + 2]};
      if (V[0] < 1 || V[1] < 1 || V[2] < 1 || V[0] > g.ni || V[1] > g.nj || V[2] > g.nk) continue;
      const hxint pv = g.at(V[0], V[1], V[2]);
      if (done.count(pv) != 0) continue;
      // The walk: from the face of entry 1 out through its other seam at V,
      // across it, and on until the start seam brings it back.
      hxint fc[8], seamax[8], seamsg[8];
      int c = 0;
      hxint face = items[static_cast<std::size_t>(t0)].face1, in = t0;
      bool closed = false;
      while (c < 8) {
        hxint next = -1, nface = 0;
        int ax = 0;
        hxint sg = 0;
        int inax = 0;
        hxint insg = 0;
        const Seamitem& ti = items[static_cast<std::size_t>(in)];
        away(ti.box1, V, inax, insg);
        for (hxint u = 0; u < nitems && next < 0; ++u) {
          if (u == in) continue;
          const Seamitem& it = items[static_cast<std::size_t>(u)];
          if (it.face1 != face && it.face2 != face) continue;
          int a = 0;
          hxint sgn = 0;
          if (!away(it.box1, V, a, sgn)) continue;
          if (a == inax && sgn == insg) continue;  // the same way as the seam it came by
          next = u;
          nface = it.face1 == face ? it.face2 : it.face1;
          ax = a;
          sg = sgn;
        }
        if (next < 0) break;
        fc[c] = face;
        seamax[c] = ax;
        seamsg[c] = sg;
        ++c;
        face = nface;
        in = next;
        if (next == t0) {
          closed = face == items[static_cast<std::size_t>(t0)].face1;
          break;
        }
      }
      if (!closed || c < 3 || c > 5) continue;
      if (fixednode(g, V[0], V[1], V[2])) continue;
      Jvrecord r;
      setijk(r.node, V[0], V[1], V[2]);
      r.m = 2 * c;
      bool ok = true;
      for (int f = 0; f < c && ok; ++f) {
        const Box6& fb = faces[static_cast<std::size_t>(fc[f] - 1)];
        int a = 0, b = 0;
        if (facedirs3(fb, a, b) < 0) {
          ok = false;
          break;
        }
        const hxint sa = inward(fb, a, V[a]), sb = inward(fb, b, V[b]);
        if (sa == 0 || sb == 0) {
          ok = false;
          break;
        }
        hxint* dg = r.ring[2 * f];
        for (int x = 0; x < 3; ++x) dg[x] = V[x];
        dg[a] += sa * s;
        dg[b] += sb * s;
        hxint* sn = r.ring[2 * f + 1];
        for (int x = 0; x < 3; ++x) sn[x] = V[x];
        sn[seamax[f]] += seamsg[f] * s;
        ok = inside(g, dg) && inside(g, sn);
      }
      if (!ok) continue;
      r.face = fc[0];
      recs.push_back(r);
      done.insert(pv);
    }
}

void jvmark(const std::vector<Jvrecord>& recs) {
  const hxint ni = idxtab.nred[0], nj = idxtab.nred[1], nk = idxtab.nred[2];
  const hxint need = (ni * nj * nk + 63) / 64;
  if (need < 1 || walen(wa::smoothbits) < need) return;
  std::int64_t* bits = wordptr(wabase(wa::smoothbits));
  auto mark = [&](const hxint* t) {
    hxint ri = 0, rj = 0, rk = 0;
    redindex(t[0], t[1], t[2], ri, rj, rk);
    if (ri < 1 || rj < 1 || rk < 1 || ri > ni || rj > nj || rk > nk) return;
    auto full = [](int d, hxint r) {
      const hxint v = idxtab.red[d][r - 1];
      return v < 0 ? -v : v;
    };
    if (full(0, ri) != t[0] || full(1, rj) != t[1] || full(2, rk) != t[2]) return;
    bfput1(bits, ((rk - 1) * nj + (rj - 1)) * ni + (ri - 1), 1);
  };
  for (const Jvrecord& r : recs) {
    mark(r.node);
    for (const auto& o : r.other)
      if (o[0] > 0) mark(o);
  }
}

hxint bbregionhas(hxint i, hxint j, hxint k) {
  struct L {
    hxint list, word8;
    bool other;  // word 26 must not be 1
  };
  static constexpr L lists[] = {{24, 2, true}, {26, 0, false}, {32, 2, false}};
  // The walks use the record buffer: the caller's record is put back.
  std::int64_t keep[precbufwords];
  for (int w = 0; w < precbufwords; ++w) keep[w] = precbuf[w];
  hxint found = 0;
  for (const L& l : lists) {
    if (found != 0) break;
    precrewind(l.list);
    hxint end = 0;
    for (precnext(l.list, end); end == 0; precnext(l.list, end)) {
      if (l.word8 != 0 && pbi(8) != l.word8) continue;
      if (l.other && pbi(26) == 1) continue;
      if (!curregfull()) continue;
      if (i >= pbi(1) && i <= pbi(4) && j >= pbi(2) && j <= pbi(5) && k >= pbi(3) &&
          k <= pbi(6)) {
        found = -1;
        break;
      }
    }
  }
  precbufset(keep, precbufwords);
  return found;
}

}  // namespace hx
