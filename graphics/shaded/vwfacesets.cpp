// The face-set pass of the shaded pictures: see vwfacesets.h.
#include "graphics/shaded/vwfacesets.h"

#include <algorithm>
#include <string>

#include "graphics/shaded/lighting.h"
#include "graphics/shaded/vwlabels.h"
#include "graphics/shaded/vwpass.h"
#include "graphics/view/viewutil.h"
#include "graphics/wireframe/labelmap.h"
#include "graphics/wireframe/pointitems.h"
#include "input/message.h"

namespace hx {

void vwredfill(Vwraster& r) {
  if (!vwshading()) {
    (void)vwindexcolour(r, 23, r.fillpix);
    return;
  }
  pixelvalue(r, 1.0, 0.0, 0.0, r.fillpix);
}

int vwdistinct(const hxint q[4]) {
  int n = 0;
  for (int a = 0; a < 4; ++a) n += std::find(q, q + a, q[a]) == q + a ? 1 : 0;
  return n;
}

hxint vwtriorder(const hxint q[4], int order[4]) {
  static constexpr int rules[5][4] = {{0, 2, 3, 3}, {0, 1, 2, 3}, {0, 1, 3, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}};
  const int rule = q[0] == q[1] ? 0 : q[0] == q[3] ? 1 : q[1] == q[2] ? 2 : q[2] == q[3] ? 3 : 4;
  for (int a = 0; a < 4; ++a) order[a] = rules[rule][a];
  return rule < 4 ? -1 : 0;
}

bool vwquadlines(Vwraster& r, const double i[4], const double j[4], const double z[4], hxint mode, unsigned edges) {
  double a[4], b[4], c[4];
  std::copy(i, i + 4, a), std::copy(j, j + 4, b), std::copy(z, z + 4, c);
  Vwquadedges e;
  const int cls = vwpassquad(r, a, b, c, mode, e);
  if (cls == 2) return !vwculled(r, i, j, 4);
  for (int s = 0; s < 4; ++s) {
    if ((edges >> s & 1U) == 0) continue;
    const int t = (s + 1) % 4;
    if (cls == 1)
      vwlinecut(r, a[s], b[s], c[s], a[t], b[t], c[t], e.kind[s], e.slope[s], e.intercept[s], e.invslope[s]);
    else
      vwline(r, a[s], b[s], c[s], a[t], b[t], c[t], e.kind[s], e.slope[s], e.intercept[s], e.invslope[s]);
  }
  return true;
}

namespace {

// A member's points in raster units, in outline order (corners of a linear
// face; corner, mid-side, ... of a quadratic one), the centre in slot 8.
struct Member {
  int n = 0;
  hxint nodes[8] = {};
  double i[9] = {}, j[9] = {}, z[9] = {};
  hxint q[9] = {};
  hxint corners[4] = {};  // mapped corners
};

bool memberpoints(const Vwitemctx& x, hxint k, const hxint* w, Member& m) {
  m.n = fsetoutline(k, w, m.nodes);
  std::int64_t nodes[8];
  for (int a = 0; a < m.n; ++a) nodes[a] = m.nodes[a];
  if (!x.pts->at(nodes, m.n, m.i, m.j, m.z, m.q)) return false;
  const int step = m.n == 8 ? 2 : 1;
  for (int a = 0; a < 4; ++a) m.corners[a] = m.q[step * a];
  if (m.n == 8) {
    // The centre: the face's own centre node, else the serendipity centre.
    const hxint centre = fsetcentre(k, w);
    if (centre > 0 && x.pts->at(centre, m.i[8], m.j[8], m.z[8], m.q[8])) return true;
    m.i[8] = m.j[8] = m.z[8] = 0.0;
    for (int a = 0; a < 8; ++a) {
      const double g = a % 2 == 1 ? 0.5 : -0.25;
      m.i[8] += g * m.i[a], m.j[8] += g * m.j[a], m.z[8] += g * m.z[a];
    }
  }
  return true;
}

// The four cells of a quadratic face, slots from 0: (7, 0, 1, 8), ...
constexpr int cells[4][4] = {{7, 0, 1, 8}, {1, 2, 3, 8}, {3, 4, 5, 8}, {5, 6, 7, 8}};

// Draws member m; true when it counts.
bool drawmember(Vwraster& r, Member& m) {
  if (vwdistinct(m.corners) < 3) return false;
  if (m.n == 4) {
    int o[4];
    const hxint flag = vwtriorder(m.corners, o);
    const double i[4] = {m.i[o[0]], m.i[o[1]], m.i[o[2]], m.i[o[3]]};
    const double j[4] = {m.j[o[0]], m.j[o[1]], m.j[o[2]], m.j[o[3]]};
    const double z[4] = {m.z[o[0]], m.z[o[1]], m.z[o[2]], m.z[o[3]]};
    return vwquadlines(r, i, j, z, flag, 0U);
  }
  // Only the centre is raised, so the lines through it stay in front.
  const double zc = m.z[8];
  m.z[8] = zc + 10.0;
  for (const auto& c : cells) {
    const double i[4] = {m.i[c[0]], m.i[c[1]], m.i[c[2]], m.i[c[3]]};
    const double j[4] = {m.j[c[0]], m.j[c[1]], m.j[c[2]], m.j[c[3]]};
    const double z[4] = {m.z[c[0]], m.z[c[1]], m.z[c[2]], m.z[c[3]]};
    if (!vwquadlines(r, i, j, z, 0, 0U)) continue;
    vwpassseg(r, i[2], j[2], z[2], i[3], j[3], z[3]);
    vwpassseg(r, i[3], j[3], z[3], i[0], j[0], z[0]);
  }
  m.z[8] = zc;
  return true;
}

// The anchor and the test corners of a drawn member (slots); false when it
// takes no label.
bool anchor(const Member& m, double& ai, double& aj, double& az, int test[4], int& ntest) {
  if (vwdistinct(m.corners) < 3) return false;
  if (m.n == 4) {
    int o[4];
    const bool tri = vwtriorder(m.corners, o) == -1;
    ntest = tri ? 3 : 4;
    ai = aj = az = 0.0;
    for (int a = 0; a < ntest; ++a) {
      test[a] = o[a];
      ai += m.i[o[a]] / ntest, aj += m.j[o[a]] / ntest, az += m.z[o[a]] / ntest;
    }
    return true;
  }
  ai = m.i[8], aj = m.j[8], az = m.z[8];
  const hxint* c = m.corners;
  static constexpr int rules[5][4] = {{0, 2, 3, -1}, {0, 1, 3, -1}, {0, 1, 2, -1}, {0, 1, 2, -1}, {0, 1, 2, 3}};
  const int rule = c[0] == c[1] ? 0 : c[1] == c[2] ? 1 : c[2] == c[3] ? 2 : c[3] == c[0] ? 3 : 4;
  ntest = rule < 4 ? 3 : 4;
  for (int a = 0; a < ntest; ++a) test[a] = 2 * rules[rule][a];
  return true;
}

// Every test corner inside the raster holds its own depth there.
bool seen(const Vwraster& r, const Member& m, const int* test, int ntest) {
  for (int a = 0; a < ntest; ++a) {
    const int s = test[a];
    const hxint row = vwtrunc(m.i[s]), col = vwtrunc(m.j[s]);
    if (row < 0 || row >= r.nrow || col < 0 || col >= r.ncol) continue;
    const hxint d = vwtrunc(m.z[s]);
    if ((d > r.izlim ? -1 : d) != r.depth[r.at(row, col)]) return false;
  }
  return true;
}

}  // namespace

void vwfaceset(const Vwitemctx& x, std::int64_t w1, std::int64_t w2, hxint labels) {
  if (x.r == nullptr || x.pts == nullptr || x.c == nullptr) return;
  Vwraster& r = *x.r;
  const std::string name = packedname(w1, w2);
  vwlineindex(r, 47);
  vwredfill(r);
  hxint drawn = 0;
  (void)forfsetentries(name, [&](hxint k, const hxint* w) {
    Member m;
    if (memberpoints(x, k, w, m) && drawmember(r, m)) ++drawn;
  });
  if (drawn == 0) {
    putmsgtext(" warning: no faces in face set " + name);
    return;
  }
  // The label map keeps what the picture reserved before (the titles'
  // bands, the triad, other labels): the labels go round them.
  if (labels != 1 || x.labels == nullptr) return;
  (void)forfsetentries(name, [&](hxint k, const hxint* w) {
    Member m;
    double ai = 0.0, aj = 0.0, az = 0.0;
    int test[4], ntest = 0;
    if (!memberpoints(x, k, w, m) || !anchor(m, ai, aj, az, test, ntest) || !seen(r, m, test, ntest)) return;
    hxint merged[4];
    for (int a = 0; a < 4; ++a) merged[a] = x.c->merged(m.nodes[m.n == 8 ? 2 * a : a]);
    const std::string text = fsetlabel(k, w, merged);
    double u = aj, v = ai, d = az;
    unscalept3(u, v, d, x.t.x0, x.t.y0, x.t.z0, x.t.sx, x.t.sy, x.t.sz);
    const hxint col = vwtrunc(u * 512.0 + 1.0) - 1, row = vwtrunc(v * 512.0 + 1.0) + x.ch;
    if (labelclash(col, row, x.labels, x.cw, x.ch, static_cast<hxint>(text.size())) != 0) return;
    vwlineindex(r, 63);
    vwtext(r, ai, aj, text, x.t.rowstep());
  });
}

}  // namespace hx
