// The entities of the SAP2000 IGES file: see sapentities.h.
#include "output/deckcheck.h"
#include "output/sap2000/sapentities.h"

#include <algorithm>
#include <cstring>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "geometry/iges/igeswrite.h"
#include "input/coordsys.h"
#include "output/cardtext.h"
#include "output/degen.h"
#include "output/outslots.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// Columns of the parameter text on a P line.
constexpr std::size_t pcols = 64;

// One directory entry of the file's counts: at sequence dcount + 1.
void direntry(Sapsections& s, hxint type, hxint pptr, hxint plines, hxint linefont, hxint form,
              const char* label, hxint subscript) {
  Igeswdirent e;
  e.type = type;
  e.pptr = pptr;
  e.linefont = linefont;
  e.seq = s.dcount + 1;
  e.plines = plines;
  e.form = form;
  e.label = label;
  e.subscript = subscript;
  igesdirlines(s.d, e);
}

// A laid-out line of blank-separated fields packed to its entity's
// parameter text: fields separated by commas, ";" after the last.
std::string packed(std::string line) {
  commapack(line);
  line += ';';
  return line;
}

void putint(std::string& line, std::size_t col, hxint v, int w) {
  const std::string t = fmti(v, w);
  line.replace(col - 1, t.size(), t);
}

// An element entity of the given topology and name on its nodes (written
// numbers).
void element(Sapsections& s, hxint& e, int topology, const hxint* nodes, int count, std::string_view name) {
  std::string text = "136," + std::to_string(topology) + "," + std::to_string(count) + ",";
  for (int k = 0; k < count; ++k) {
    text += std::to_string(s.nodeptr(nodes[k]));
    text += ',';
  }
  text += std::to_string(name.size()) + "H" + std::string(name) + ";";
  const hxint dptr = s.dcount + 1;
  const hxint first = s.pcount + 1;
  const hxint lines = s.param(text, dptr);
  const std::string label(name);
  direntry(s, 136, first, lines, 1, 0, label.c_str(), ++e);
  s.dcount += 2;
}

}  // namespace

hxint Sapsections::param(std::string_view text, hxint dptr) {
  hxint lines = 0;
  while (!text.empty()) {
    std::size_t n = text.size();
    if (n > pcols) {
      // Cut after the last comma of the 64 columns (a parameter is never
      // split); a field of more than 64 columns alone is cut at 64.
      const std::size_t c = text.substr(0, pcols).rfind(',');
      n = c == std::string_view::npos ? pcols : c + 1;
    }
    p.append(text.substr(0, n));
    p.append(pcols - n, ' ');
    p += fmti(dptr, 8);
    p += 'P';
    p += fmti(++pcount, 7);
    p += '\n';
    text.remove_prefix(n);
    ++lines;
  }
  return lines;
}

void sapnodes(const Mergedmesh& mesh, std::span<const hxint> slots, Sapsections& s) {
  // A coordinate's field keeps figures that vary with the value, at least
  // seven.
  deckfigures(7, fieldreadback<realfmt16, 16>,
              "the reals of the node entities change by more than a tenth: the model lies too far from the origin for its size");
  s.firstnode = s.dcount + 1;
  const double tol = coordtol.zerotol;
  std::string line;
  for (std::size_t k = 0; k < slots.size(); ++k) {
    const hxint n = static_cast<hxint>(k) + 1, i = slots[k];
    line.assign(80, ' ');
    line.replace(0, 4, "134,");
    // IGES reals take their exponent's letter, as readers ask.
    for (int a = 0; a < 3; ++a) {
      char* f = line.data() + 4 + 17 * a;
      realfmt16(f, tolcoord(mesh.nodes.coord(i, a), tol));
      (void)freeexponent(f, 16);
      // A real holds a power of ten up to 38, as the file's global section
      // says and its readers take it.
      if (s.beyond.empty() && writtenpower(std::string_view(f, 16)) > readablepower)
        s.beyond = coordnamed(a, std::string_view(f, 16), "node " + std::to_string(n));
    }
    putint(line, 56, 0, 8);
    const hxint dptr = s.dcount + 1;
    const hxint first = s.pcount + 1;
    s.param(packed(std::move(line)), dptr);
    direntry(s, 134, first, 1, 1, 0, "NODE", n);
    s.dcount += 2;
  }
}

void sapconstr(const Mergedmesh& mesh, hxint written, Sapsections& s) {
  hxint p = s.firstnode, k = 0;
  std::string line;
  for (hxint n = 1; n <= written; ++n, p += 2) {
    const hxint code = mesh.nodes.code(n);
    if (code <= 0) continue;
    ++k;
    hxint d[6];
    octunpack6(d, code);
    line.assign(80, ' ');
    line.replace(0, 4, "406,");
    const hxint prop[10] = {9, 12, 6, 0, d[0], d[1], d[2], d[3], d[4], d[5]};
    for (int f = 0; f < 10; ++f) putint(line, static_cast<std::size_t>(5 + 5 * f), prop[f], 4);
    const hxint q = s.dcount + 1;
    s.param(packed(line), q);
    direntry(s, 406, s.pcount, 1, 0, 11, "", k);
    s.dcount += 2;
    const hxint r = s.dcount + 1;
    line.assign(80, ' ');
    line.replace(0, 4, "418,");
    const hxint load[4] = {1, 2, p, q};
    for (int f = 0; f < 4; ++f) putint(line, static_cast<std::size_t>(5 + 9 * f), load[f], 8);
    s.param(packed(line), r);
    direntry(s, 418, s.pcount, 1, 0, 0, "", k);
    s.dcount += 2;
  }
}

int sapshellcorners(const hxint c[4], hxint t[4]) {
  const hxint a = c[0], bb = c[1], cc = c[2], d = c[3];
  if (a <= 0 || bb <= 0 || cc <= 0 || d <= 0 || a == cc || bb == d) return 0;
  if (a == bb) {
    if (cc == d) return 0;
    t[0] = d, t[1] = bb, t[2] = cc;
    return 3;
  }
  if (bb == cc) {
    if (d == a) return 0;
    t[0] = a, t[1] = bb, t[2] = d;
    return 3;
  }
  t[0] = a, t[1] = bb, t[2] = cc;
  if (cc == d || d == a) return 3;
  t[3] = d;
  return 4;
}

bool sapshapeleft(const Leftelem& e) {
  hxint t[4];
  return e.kind == Leftkind::shell4 && sapshellcorners(e.corners, t) == 0;
}

namespace {

// The side of node d of the plane of nodes a, b and c: positive on the side
// of the normal (b - a) x (c - a).
double sideof(const Nodexyz& xyz, hxint na, hxint nb, hxint nc, hxint nd) {
  double a[3], b[3], c[3], d[3];
  xyz.at(na, a);
  xyz.at(nb, b);
  xyz.at(nc, c);
  xyz.at(nd, d);
  const double u[3] = {b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
  const double w[3] = {d[0] - a[0], d[1] - a[1], d[2] - a[2]};
  return w[0] * (u[1] * v[2] - u[2] * v[1]) + w[1] * (u[2] * v[0] - u[0] * v[2]) + w[2] * (u[0] * v[1] - u[1] * v[0]);
}

}  // namespace

int sapbrickshape(const hxint nd[8], const Nodexyz& xyz, int q[8]) {
  for (int k = 0; k < 8; ++k) q[k] = k + 1;
  hxint first[8];
  int pos[8], distinct = 0;
  for (int k = 0; k < 8; ++k)
    if (std::find(first, first + distinct, nd[k]) == first + distinct) {
      pos[distinct] = k + 1;
      first[distinct++] = nd[k];
    }
  if (distinct == 8) return sapshape::hexa;
  if (distinct == 5) {
    // A pyramid, an LSO of its base and its apex four times, turned where
    // it came inside out.
    int slots[8];
    bool turned = false;
    if (!pyramidslots(xyz, nd, slots, turned)) return sapshape::none;
    for (int k = 0; k < 8; ++k) q[k] = slots[k] + 1;
    return sapshape::none;
  }
  const auto& turns = hexrot();
  auto at = [&](const Hexcase& h, int p) { return nd[h[static_cast<std::size_t>(p - 1)] - 1]; };
  auto jac = [&](const Hexcase& h) {
    hxint c[8];
    for (int k = 0; k < 8; ++k) c[k] = at(h, k + 1);
    return nodejac(xyz, c);
  };
  auto take = [&](const Hexcase& h, const int (&order)[8]) {
    for (int k = 0; k < 8; ++k) q[k] = h[static_cast<std::size_t>(order[k] - 1)];
  };
  if (distinct == 7) {
    for (const Hexcase& h : turns) {
      if (at(h, 7) != at(h, 8)) continue;
      static constexpr int up[8] = {1, 2, 3, 4, 5, 6, 7, 8}, over[8] = {2, 1, 4, 3, 6, 5, 8, 7};
      take(h, jac(h) >= 0.0 ? up : over);
      return sapshape::seven;
    }
    return sapshape::none;
  }
  if (distinct == 6) {
    for (const Hexcase& h : turns) {
      if (at(h, 3) != at(h, 7) || at(h, 4) != at(h, 8)) continue;
      static constexpr int up[8] = {2, 1, 5, 6, 3, 3, 4, 4}, over[8] = {1, 2, 6, 5, 4, 4, 3, 3};
      take(h, jac(h) >= 0.0 ? up : over);
      return sapshape::wedge;
    }
    return sapshape::none;
  }
  if (distinct == 4) {
    // Right-handed: the fourth on the side of the normal (b - a) x (c - a).
    q[0] = pos[0], q[1] = pos[1], q[2] = pos[2], q[3] = pos[3];
    if (sideof(xyz, first[0], first[1], first[2], first[3]) < 0.0) std::swap(q[1], q[2]);
    for (int k = 4; k < 8; ++k) q[k] = q[3];
    return sapshape::tetra;
  }
  return sapshape::none;
}

void sapelems(const Mergedmesh& mesh, std::span<const hxint> slots, Sapsections& s) {
  hxint e = 0;
  hxint b[30];
  for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) {
    mesh.beam2(r, b);
    if (b[Bm2w::nodes] <= 0 || b[Bm2w::mat] <= 0) continue;
    const hxint n[2] = {mesh.nodes.merged(b[Bm2w::nodes]), mesh.nodes.merged(b[Bm2w::nodes + 1])};
    if (n[0] <= 0 || n[1] <= 0 || n[0] == n[1]) continue;
    element(s, e, 1, n, 2, "BEAM");
  }
  hxint f[17];
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    mesh.face4(r, f);
    if (f[Fc4w::mat] <= 0) continue;
    const hxint a = mesh.nodes.merged(f[Fc4w::nodes]), bb = mesh.nodes.merged(f[Fc4w::nodes + 1]);
    const hxint c = mesh.nodes.merged(f[Fc4w::nodes + 2]);
    // A triangle's record has no fourth node: its third stands there.
    const hxint d = f[Fc4w::nodes + 3] > 0 ? mesh.nodes.merged(f[Fc4w::nodes + 3]) : c;
    const hxint corners[4] = {a, bb, c, d};
    hxint t[4];
    const int count = sapshellcorners(corners, t);
    if (count == 3) element(s, e, 2, t, 3, "LTRIA");
    else if (count == 4) element(s, e, 5, t, 4, "LQUAD");
  }
  const Outslotxyz xyz(mesh.nodes, slots);
  mesh.forbricks8([&](hxint r, const Brick8& br) {
    if (br.mat <= 0 || br.nodes[0] == 0) return;
    hxint nd[8];
    for (int v = 0; v < 8; ++v) nd[v] = mesh.nodes.merged(br.nodes[v]);
    int q[8];
    const int shape = sapbrickshape(nd, xyz, q);
    hxint m[8];
    if (shape == sapshape::hexa) {
      std::copy(nd, nd + 8, m);
      (void)orientbrick8(mesh, r, br, xyz, m);
    } else {
      for (int j = 0; j < 8; ++j) m[j] = nd[q[j] - 1];
    }
    if (shape == sapshape::tetra) {
      element(s, e, 12, m, 4, "LSOT");
    } else if (shape == sapshape::wedge) {
      hxint w[6] = {m[3], m[0], m[4], m[2], m[1], m[6]};
      // Right-handed as the bricks and the tetrahedra: the second triangle
      // on the side of the first one's normal (w2 - w1) x (w3 - w1), else
      // the triangles the other way round.
      if (sideof(xyz, w[0], w[1], w[2], w[3]) < 0.0) std::rotate(w, w + 3, w + 6);
      element(s, e, 14, w, 6, "LSOW");
    } else {
      element(s, e, 17, m, 8, "LSO");
    }
  });
}

}  // namespace hx
