// The preparation of an accepted volume transition: see trprepare.h.
#include "transition/driver/trprepare.h"

#include <array>

namespace hx {

namespace {

// Rows and columns of each face orientation (constant i, j, k).
constexpr int rowdir[3] = {1, 0, 0};
constexpr int coldir[3] = {2, 2, 1};

hxint count(const hxint b[6], int d) { return b[d + 3] - b[d] + 1; }

// The seven arrays of one group gathered over walk w into packed grid p, each
// array's words from start + offset, arrays len words apart.
void group(Trwords& s, hxint start, hxint len, hxint offset, const Trpacked& p, const Nodegrid& g,
           const Trwalk& w) {
  for (int a = 0; a < 4; ++a) trgather(s, start + a * len + offset, p, g, a, w);
  for (int a = 4; a < 7; ++a) trfillidx(s, start + a * len + offset, p, a - 3, w);
}

// The walk over box b with direction c collapsed to the plane at.
Trwalk plane(const hxint b[6], int c, hxint at, const hxint step[3]) {
  Trwalk w;
  for (int d = 0; d < 6; ++d) w.box[d] = b[d];
  w.box[c] = w.box[c + 3] = at;
  for (int d = 0; d < 3; ++d) w.step[d] = step[d];
  return w;
}

// The markings in the order they are tried: the block's ratio along the
// rows, then the columns, then (triquadratic elements) the master's.
struct Choice {
  int dir;
  hxint ratio;
  bool block;
};
std::array<Choice, 6> choices(const Trstate& st) {
  const int r = rowdir[st.constdir], s = coldir[st.constdir];
  return {{{r, 2, true}, {r, 3, true}, {s, 2, true}, {s, 3, true}, {r, 2, false}, {s, 2, false}}};
}
// The indices a triquadratic cell of the marking spans.
hxint cellwidth(const Choice& t) { return t.block ? (t.ratio == 2 ? 8 : 6) : 4; }

}  // namespace

bool trwholecells(const Trcontext& ctx, const Trstate& st, const hxint box[6]) {
  if (ctx.elemmode != 3) return true;
  for (const Choice& t : choices(st)) {
    if ((t.block ? st.bratio[t.dir] : st.mratio[t.dir]) != t.ratio) continue;
    const hxint w = cellwidth(t);
    return (box[t.dir] - 1) % w == 0 && (box[t.dir + 3] - 1) % w == 0;
  }
  return true;
}

Trprep trprepare(const Trcontext& ctx, const Trstate& st, const hxint box[6]) {
  const Nodegrid& g = ctx.grid;
  const int c = st.constdir, r = rowdir[c], s = coldir[c];
  const hxint ns = ctx.nodestep;
  const hxint m1 = st.mastn1, m2 = st.mastn2, M = m1 * m2;
  const hxint fr = count(st.trblock, r), F = fr * count(st.trblock, s);
  Trprep p;
  p.kind = count(st.trreg, r) > m1 || count(st.trreg, s) > m2 ? 1 : 2;
  p.la = p.kind == 1 ? ns * M : M;
  p.lb = p.kind == 1 ? F : ns * F;
  const hxint facebase = 1, layerbase = 1 + 7 * p.la;
  for (int a = 0; a < 4; ++a) p.facestart[a] = facebase + a * p.la;
  p.scratch.assign(static_cast<std::size_t>(7 * (p.la + p.lb)), 0);
  const hxint p0 = st.faceidx, dir = st.lowside ? 1 : -1;
  const hxint ones[3] = {1, 1, 1};
  // The mid layer of quadratic elements, at the coarser side's resolution.
  if (ns == 2) {
    if (p.kind == 1) {
      hxint step[3] = {1, 1, 1};
      step[r] = st.bratio[r];
      step[s] = st.bratio[s];
      group(p.scratch, facebase, p.la, M, Trpacked{m1, 1, 1}, g, plane(st.trblock, c, p0 + dir, step));
    } else {
      group(p.scratch, layerbase, p.lb, F, Trpacked{fr, 1, 1}, g, plane(st.trblock, c, p0 + dir, ones));
    }
  }
  // The next full layer, then the face on the master grid.
  group(p.scratch, layerbase, p.lb, 0, Trpacked{fr, 1, 1}, g, plane(st.trblock, c, p0 + dir * ns, ones));
  group(p.scratch, facebase, p.la, 0, Trpacked{m1, st.mratio[r], st.mratio[s]}, g,
        plane(st.trreg, c, p0, st.bratio));
  // Marking: the transition direction A and the other running direction B.
  const hxint q = p0 + dir;
  auto mark = [&](hxint cv, int A, hxint a, int B, hxint b) {
    hxint ijk[3];
    ijk[c] = cv;
    ijk[A] = a;
    ijk[B] = b;
    if (ijk[0] < box[0] || ijk[0] > box[3] || ijk[1] < box[1] || ijk[1] > box[4] || ijk[2] < box[2] ||
        ijk[2] > box[5])
      return;
    const hxint pos = g.at(ijk[0], ijk[1], ijk[2]);
    const hxint w = g.code(pos);
    if (w >= 0) return;
    p.marked.emplace_back(pos, w);
    g.setcode(pos, unsetnode);
  };
  const bool tri = ctx.elemmode == 3;
  for (const Choice& t : choices(st)) {
    if (!tri && !t.block) break;
    if ((t.block ? st.bratio[t.dir] : st.mratio[t.dir]) != t.ratio) continue;
    const int A = t.dir, B = A == r ? s : r;
    const hxint tA = st.trreg[A], tB = st.trreg[B];
    const hxint A1 = box[A], A2 = box[A + 3], B1 = box[B], B2 = box[B + 3];
    if (!tri) {
      if (p.kind != 1) break;
      // A face refined both ways keeps only the nodes on the master's grid.
      const hxint rB = st.bratio[B];
      for (hxint b = B1; b <= B2; ++b)
        for (hxint a = A1; a <= A2; ++a) {
          const hxint u = a - tA, v = b - tB;
          if (t.ratio == 2) {
            if (u % 2 != 0 || v % rB != 0) mark(p0, A, a, B, b);
            if (ns == 2 && u % 4 == 2) {
              mark(q, A, a, B, b);
              if (v % 2 != 0) mark(p0, A, a, B, b);
            }
          } else {
            if (u % 3 != 0 || v % rB != 0) mark(p0, A, a, B, b);
            if (ns == 2 && !(u % 6 == 0 && v % 3 == 0)) mark(q, A, a, B, b);
          }
        }
      break;
    }
    // Triquadratic cells of w indices aligned to index 1, every mark kept
    // within the block.
    const hxint w = cellwidth(t);
    static constexpr hxint off2[] = {1, 3, 5, 7}, off3[] = {1, 2, 4, 5}, offm[] = {1, 2, 3};
    const hxint* offs = t.block ? (t.ratio == 2 ? off2 : off3) : offm;
    const int noffs = t.block ? 4 : 3;
    for (hxint a0 = w * ((A1 - 1) / w) + 1; a0 <= A2 - 1; a0 += w)
      for (int o = 0; o < noffs; ++o) {
        const hxint a = a0 + offs[o];
        if (t.block) {
          for (hxint b = B1; b <= B2; ++b) {
            mark(p0, A, a, B, b);
            mark(q, A, a, B, b);
          }
        } else {
          for (hxint b = B1 + 1; b <= B2 - 1; b += 2) mark(q, A, a, B, b);
        }
      }
    // A block face finer by 2: between a cell's coarse ends the middle rows
    // of the mid layer are the transition's own points as well; the block's
    // nodes there, which no element holds, would be numbered as face and
    // body centres.
    if (t.block && t.ratio == 2)
      for (hxint a0 = w * ((A1 - 1) / w) + 1; a0 <= A2 - 1; a0 += w)
        for (const hxint o : {2, 4, 6})
          for (hxint b = B1 + 1; b <= B2 - 1; b += 2) mark(q, A, a0 + o, B, b);
    break;
  }
  return p;
}

void trunmark(const Trcontext& ctx, const Trprep& p) {
  for (auto it = p.marked.rbegin(); it != p.marked.rend(); ++it) ctx.grid.setcode(it->first, it->second);
}

}  // namespace hx
