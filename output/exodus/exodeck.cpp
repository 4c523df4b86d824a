// The EXODUS II file: see exodeck.h.
#include "output/exodus/exodeck.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "analysis/features/beamsects.h"
#include "core/faces.h"
#include "core/parchunks.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/vec3.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/picstate.h"
#include "output/curveshapes.h"
#include "output/degen.h"
#include "output/exodus/exofile.h"
#include "output/exodus/exosets.h"
#include "output/outfiles.h"
#include "output/shellthick.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

const std::array<Exokind, exokinds> exokind = {{{"HEX", "HEX", 8, 0, 8},
                                                {"WEDGE", "WEDGE", 6, 0, 8},
                                                {"TETRA", "TETRA", 4, 0, 8},
                                                {"SHELL", "SHELL", 4, 1, 4},
                                                {"TRIANGLE", "TRIANGLE", 3, 1, 4},
                                                {"BEAM", "BEAM", 2, 7, 2},
                                                {"HEX20", "HEX", 20, 0, 20},
                                                {"WEDGE", "WEDGE", 15, 0, 20},
                                                {"TETRA10", "TETRA", 10, 0, 20},
                                                {"SHELL8", "SHELL", 8, 1, 9},
                                                {"TRI6", "TRIANGLE", 6, 1, 9},
                                                {"HEX27", "HEX", 27, 0, 20},
                                                {"SHELL9", "SHELL", 9, 1, 9}}};

namespace {

// The 8-node bricks in batches of this many records.
constexpr hxint batch = 4096;

// The distinct corners of a face in order of first appearance: their count.
int distinct4(const hxint c[4], hxint out[4]) {
  int n = 0;
  for (int q = 0; q < 4; ++q)
    if (std::find(out, out + n, c[q]) == out + n) out[n++] = c[q];
  return n;
}

void setnodes(Exoelem& e, int kind, const hxint* nodes) {
  e.kind = kind;
  e.count = exokind[static_cast<std::size_t>(kind - 1)].nodes;
  std::copy(nodes, nodes + e.count, e.nodes);
}

}  // namespace

Exoelem exobrick8(const Exodeck& d, hxint r, const Brick8& b) {
  Exoelem e;
  if (b.mat <= 0 || b.nodes[0] <= 0) return e;
  e.mat = b.mat;
  hxint nd[8];
  for (int v = 0; v < 8; ++v) nd[v] = d.mesh.nodes.merged(b.nodes[v]);
  if (eightdistinct(nd) && orientbrick8(d.mesh, r, b, d.xyz, nd)) {
    setnodes(e, 1, nd);
    return e;
  }
  hxint flipped = 0, shape = 0, out[20] = {}, n = 0, result = 0;
  elemshape(eshape::hexa, nd, 8, d.xyz, flipped, shape, out, n, result);
  if (n == 6) {
    setnodes(e, 2, out);
  } else if (n == 4) {
    setnodes(e, 3, out);
  } else if (n == 5) {
    // A pyramid as a hexahedron whose top face is its apex.
    const hxint hex[8] = {out[0], out[1], out[2], out[3], out[4], out[4], out[4], out[4]};
    setnodes(e, 1, hex);
  } else {
    setnodes(e, 1, out);
  }
  return e;
}

bool exoshapeleft(const Leftelem& e) { return exoshellleft(e.kind == Leftkind::shell8, e.kind == Leftkind::shell4, e.corners); }

bool exoshellleft(bool eight, bool four, const hxint c[4]) {
  if (!eight && !four) return false;
  hxint u[4];
  const int n = distinct4(c, u);
  return n < 3 || (n == 3 && (c[0] == c[2] || c[1] == c[3]));
}

Exoelem exoshell4(const Exodeck& d, const hxint* f) {
  Exoelem e;
  if (f[Fc4w::mat] <= 0 || f[Fc4w::nodes] <= 0) return e;
  e.mat = f[Fc4w::mat];
  hxint c[4], u[4];
  for (int q = 0; q < 4; ++q) c[q] = d.mesh.nodes.merged(f[Fc4w::nodes + q]);
  if (exoshellleft(false, true, c)) return e;
  const int n = distinct4(c, u);
  if (n == 4) setnodes(e, 4, c);
  else if (n == 3) setnodes(e, 5, u);
  return e;
}

Exoelem exobeam(const Exodeck& d, const hxint* b) {
  Exoelem e;
  // A beam of no material belongs to no material block: it is not written.
  if (b[Bm2w::nodes] <= 0 || b[Bm2w::nodes + 1] == 0 || b[Bm2w::mat] <= 0) return e;
  e.mat = b[Bm2w::mat];
  const hxint n[2] = {d.mesh.nodes.merged(b[Bm2w::nodes]), d.mesh.nodes.merged(b[Bm2w::nodes + 1])};
  setnodes(e, 6, n);
  return e;
}

Exoelem exobrick20(const Exodeck& d, const hxint* rec) {
  Exoelem e;
  if (rec[Br20w::mat] <= 0 || rec[0] <= 0) return e;
  e.mat = rec[Br20w::mat];
  hxint nd[20], out[20] = {}, flipped = 0;
  for (int v = 0; v < 20; ++v) nd[v] = d.mesh.nodes.merged(rec[v]);
  const hxint n = brickdegen(d.xyz, nd, 2, out, flipped);
  if (n == 15) {
    setnodes(e, 8, out);
  } else if (n == 10) {
    setnodes(e, 9, out);
  } else if (n == 13) {
    // A pyramid as a 20-node hexahedron whose top face and edges are its apex.
    const hxint a = out[4];
    const hxint hex[20] = {out[0], out[1], out[2], out[3], a,       a,       a,       a,       out[5], out[6],
                           out[7], out[8], out[9], out[10], out[11], out[12], a,       a,       a,      a};
    setnodes(e, 7, hex);
  } else if (n == 20 && d.mesh.elemkind == 3) {
    // A 27-node brick with its centres: the corners, the mid-sides of the
    // bottom, vertical and top edges, the body's centre, then the centres
    // of the faces 1-2-3-4, 5-6-7-8, 1-4-8-5, 2-3-7-6, 1-2-6-5 and 3-4-8-7,
    // EXODUS's order; the record in its own order, right-handed as the
    // view gives it.
    static constexpr int order[27] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 17, 18,
                                      19, 20, 13, 14, 15, 16, 29, 27, 28, 23, 24, 25, 26};
    hxint hex[27];
    for (int k = 0; k < 27; ++k) hex[k] = d.mesh.nodes.merged(rec[order[k] - 1]);
    setnodes(e, 12, hex);
  } else if (n == 20) {
    setnodes(e, 7, out);
  } else {
    // Not classified: the stored corners, the mid-side nodes in the order
    // of the kind (bottom, vertical, top edges).
    const int order[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 19, 20, 13, 14, 15, 16};
    hxint hex[20];
    for (int k = 0; k < 20; ++k) hex[k] = nd[order[k] - 1];
    setnodes(e, 7, hex);
  }
  return e;
}

Exoelem exoshell8(const Exodeck& d, const hxint* f) {
  Exoelem e;
  if (f[Fc8w::kind] != 0 || f[Fc8w::mat] <= 0 || f[Fc8w::nodes] <= 0) return e;
  e.mat = f[Fc8w::mat];
  hxint nd[8], u[4];
  for (int v = 0; v < 8; ++v) nd[v] = d.mesh.nodes.merged(f[Fc8w::nodes + v]);
  const int n = distinct4(nd, u);
  if (exoshellleft(true, false, nd)) return e;
  if (n == 4 && d.mesh.elemkind == 3 && f[8] != 0) {
    // A 9-node shell: its centre after the mid-sides.
    hxint nine[9];
    std::copy(nd, nd + 8, nine);
    nine[8] = d.mesh.nodes.merged(f[8]);
    setnodes(e, 13, nine);
  } else if (n == 4) {
    setnodes(e, 10, nd);
  } else if (n == 3) {
    // The triangle left when a collapsed edge is dropped, with its mid-side
    // nodes (5 between corners 1 and 2 ... 8 between 4 and 1).
    static constexpr int tri[4][6] = {{1, 3, 4, 6, 7, 8}, {1, 2, 4, 5, 7, 8}, {1, 2, 3, 5, 6, 8}, {1, 2, 3, 5, 6, 7}};
    const int c = nd[0] == nd[1] ? 0 : nd[1] == nd[2] ? 1 : nd[2] == nd[3] ? 2 : 3;
    hxint t[6];
    for (int k = 0; k < 6; ++k) t[k] = nd[tri[c][k] - 1];
    setnodes(e, 11, t);
  }
  return e;
}

hxint exonumber(const Exodeck& d, const Exoelem& e, const std::vector<std::int32_t>& at, hxint index) {
  if (e.kind == 0 || index < 1 || index >= static_cast<hxint>(at.size()) || at[static_cast<std::size_t>(index)] == 0)
    return 0;
  const hxint mb = e.mat >= 1 ? d.mblocks.find(e.mat) : 0;
  if (mb == 0) return 0;
  const hxint id = d.blockid[static_cast<std::size_t>(mb - 1)][static_cast<std::size_t>(e.kind - 1)];
  return id == 0 ? 0 : d.blockstart[static_cast<std::size_t>(id)] + at[static_cast<std::size_t>(index)];
}

Exodeck::Exodeck(const Mergedmesh& m) : mesh(m), slots(outslots(m.nodes, slottable)), xyz(m.nodes, slots) {}

namespace {

// Every element of a kind's file in record order: fn(index, element), the
// index the element's place in its file's numbering (the record, or the
// shell's ordinal among the shells).
template <class Fn>
void eachelem(const Exodeck& d, int file, Fn&& fn) {
  const Mergedmesh& mesh = d.mesh;
  const Mergedcounts& c = mesh.counts;
  if (file == 8) {
    if (c.nbrick8 <= 0) return;
    std::vector<Brick8> recs(static_cast<std::size_t>(batch));
    for (hxint r0 = 1; r0 <= c.brick8recs; r0 += batch) {
      const hxint k = std::min(batch, c.brick8recs - r0 + 1);
      mesh.bricks8(r0, k, recs.data());
      for (hxint j = 0; j < k; ++j) fn(r0 + j, exobrick8(d, r0 + j, recs[static_cast<std::size_t>(j)]));
    }
  } else if (file == 4) {
    if (c.nshell4 <= 0) return;
    hxint f[17], s = 0;
    for (hxint r = 1; r <= c.face4recs; ++r) {
      mesh.face4(r, f);
      if (f[Fc4w::mat] <= 0) continue;
      fn(++s, exoshell4(d, f));
    }
  } else if (file == 2) {
    hxint b[30];
    for (hxint r = 1; r <= c.nbeam2; ++r) {
      mesh.beam2(r, b);
      fn(r, exobeam(d, b));
    }
  } else if (file == 20) {
    if (c.nbrick20 <= 0) return;
    hxint rec[29];
    for (hxint r = 1; r <= c.brick20recs; ++r) {
      mesh.brick20(r, rec);
      fn(r, exobrick20(d, rec));
    }
  } else if (file == 9) {
    if (c.nshell8 <= 0) return;
    hxint f[26], s = 0;
    for (hxint r = 1; r <= c.face8recs; ++r) {
      mesh.face8(r, f);
      if (f[Fc8w::kind] != 0 || f[Fc8w::mat] <= 0) continue;
      fn(++s, exoshell8(d, f));
    }
  }
}

std::vector<std::int32_t>& placetable(Exodeck& d, int file) {
  return file == 8 ? d.at8 : file == 4 ? d.at4 : file == 2 ? d.atbeam : file == 20 ? d.at20 : d.at8s;
}
hxint places(const Mergedcounts& c, int file) {
  return file == 8 ? c.brick8recs : file == 4 ? c.nshell4 : file == 2 ? c.nbeam2 : file == 20 ? c.brick20recs : c.nshell8;
}

// The counting pass: the material blocks in order of first appearance over
// the files (8-node bricks, 4-node faces, beams, 20-node bricks, 8-node
// faces), each element's place in its block, then the block ids,
// kind-major.
void countblocks(Exodeck& d) {
  const Mergedmesh& mesh = d.mesh;
  for (const int file : {8, 4, 2, 20, 9}) {
    std::vector<std::int32_t>& at = placetable(d, file);
    at.assign(static_cast<std::size_t>(std::max<hxint>(places(mesh.counts, file), 0)) + 1, 0);
    eachelem(d, file, [&](hxint index, const Exoelem& e) {
      if (e.mat <= 0) return;
      const hxint mb = d.mblocks.add(e.mat);
      if (mb > static_cast<hxint>(d.counts.size())) d.counts.push_back({});
      if (e.kind == 0 || index >= static_cast<hxint>(at.size())) return;
      at[static_cast<std::size_t>(index)] =
          static_cast<std::int32_t>(++d.counts[static_cast<std::size_t>(mb - 1)][static_cast<std::size_t>(e.kind - 1)]);
    });
  }
  d.blockid.assign(d.counts.size(), {});
  d.blockstart.assign(1, 0);
  hxint id = 0;
  for (int k = 0; k < exokinds; ++k)
    for (std::size_t mb = 0; mb < d.counts.size(); ++mb) {
      const hxint n = d.counts[mb][static_cast<std::size_t>(k)];
      if (n == 0) continue;
      d.blockid[mb][static_cast<std::size_t>(k)] = ++id;
      d.blockstart.push_back(d.elements);
      d.elements += n;
    }
}

// The name of the property of material block mb and kind k: by the
// model's number of the block's material (not the block's own number, the
// order in which the materials were first met).
std::string blockname(const Exodeck& d, hxint mb, int k) {
  return "Material " + std::to_string(d.mblocks.material(mb)) + (k < 6 ? " (1) " : " (2) ") +
         exokind[static_cast<std::size_t>(k)].name;
}

// What the beams' attributes leave out, counted for the file's warnings:
// the beams of no section values at all, those of no area given, those of
// no moments of inertia nor torsional constant (each beam counted once),
// and those of a tapered section, given the first end's.
struct Exobeamsleft {
  hxint nosection = 0, noarea = 0, nomoments = 0, tapered = 0;
};

// The area, the moments of inertia (I1 about the beam's local z axis, I2
// about its y axis, the orientation's) and the torsional constant of
// section definition d: its pairs, the mean of their ends' (words 32-33,
// 24-25, 26-27, 28-29), or the first station of a section of stations (a
// NASTRAN PBEAM's, of the station block word 23 gives: A, I1, I2, I12, J
// from its second item), whose last station (the second end) differs when
// the section is tapered; 0 for a value the section does not give.
void sectionvalues(const Mergedmesh& mesh, hxint d, double v[4], bool& tapered) {
  auto pair = [&](hxint k) { return mesh.beamsection(d, k) > 0.0 ? 0.5 * (mesh.beamsection(d, k) + mesh.beamsection(d, k + 1)) : 0.0; };
  const hxint words[4] = {32, 24, 26, 28};
  for (int q = 0; q < 4; ++q) v[q] = pair(words[q]);
  tapered = false;
  const double stations = mesh.beamsection(d, 22), block = mesh.beamsection(d, 23);
  if (v[0] > 0.0 || !(stations >= 1.0) || !(block >= 0.0) || stations > bsd::maxstations) return;
  const auto o = static_cast<hxint>(block);
  auto sw = [&](hxint st, hxint w) { return mesh.beamsectiondatum(o + bsd::stationitems * st + w); };
  // The items of a station: 1 its place along the beam, 2 A, 3 I1, 4 I2,
  // 6 J.
  const hxint items[4] = {2, 3, 4, 6};
  hxint first = -1, last = -1;
  for (hxint st = 0; st < static_cast<hxint>(stations); ++st) {
    if (sw(st, 1) == 0.0 && first < 0) first = st;
    if (sw(st, 1) == 1.0) last = st;
  }
  if (first < 0) return;
  for (int q = 0; q < 4; ++q) {
    const double x = sw(first, items[q]);
    v[q] = x > 0.0 ? x : 0.0;
    if (last >= 0 && last != first && sw(last, items[q]) > unsetreal && sw(last, items[q]) != x) tapered = true;
  }
}

// The attributes of an element: the shell's thickness, the mean of its
// corners' (the file holds one a shell; varied counts the shells whose
// corners' differ), or the beam's area, two moments of inertia, torsional constant and reference
// direction (the format's reference axis, which with the beam's axis spans
// its local x-y plane: the part normal to the axis of the vector from its
// first end to its orientation point or node; 0 none).
void attributes(const Exodeck& d, int file, const hxint* rec, std::vector<double>& out, Exobeamsleft& left, hxint& varied) {
  const Mergedmesh& mesh = d.mesh;
  auto real = [&](int w) { return std::bit_cast<double>(rec[w]); };
  if (file == 4 || file == 9) {
    const int t0 = file == 4 ? Fc4w::thick : Fc8w::thick;
    double t[4];
    for (int q = 0; q < 4; ++q) t[q] = real(t0 + q);
    hxint c[4];
    for (int q = 0; q < 4; ++q) c[q] = mesh.nodes.merged(rec[q]);
    if (facevaries(c, t)) ++varied;
    out.push_back(facemean(c, t));
    return;
  }
  // A beam: words from 1 as the beam record names them.
  auto w = [&](int k) { return real(k - 1); };
  double sect[4];
  bool tapered = false;
  sectionvalues(mesh, rec[21], sect, tapered);
  // The area: the beam's own, its section's, or the product of its mean
  // thicknesses where all four are given; else none (0, which the file's
  // attributes hold for a value not given, said once for the file).
  double area = w(26);
  if (!(area > 0.0)) {
    if (sect[0] > 0.0) area = sect[0];
    else if (w(5) > unsetreal && w(6) > unsetreal && w(7) > unsetreal && w(8) > unsetreal)
      area = 0.25 * (w(5) + w(6)) * (w(7) + w(8));
    else area = 0.0;
  }
  out.push_back(area);
  bool moments = false;
  for (int m = 0; m < 3; ++m) {
    double v = w(28 + m);
    if (!(v > 0.0)) v = sect[1 + m];
    moments = moments || v > 0.0;
    out.push_back(v);
  }
  if (!(area > 0.0) && !moments) ++left.nosection;
  else if (!(area > 0.0)) ++left.noarea;
  else if (!moments) ++left.nomoments;
  if (tapered && !(w(26) > 0.0)) ++left.tapered;
  Vec3 o{0.0, 0.0, 0.0};
  auto at = [&](hxint i) { return Vec3{mesh.nodes.x(i), mesh.nodes.y(i), mesh.nodes.z(i)}; };
  const Vec3 p1 = at(rec[0]);
  const hxint third = rec[Bm2w::orient];
  const bool point = w(18) > unsetreal && w(19) > unsetreal && w(20) > unsetreal;
  if (third != 0 || point) {
    Vec3 axis = at(rec[1]) - p1;
    const double len = norm(axis);
    if (len > 0.0) axis = {axis.x / len, axis.y / len, axis.z / len};
    const Vec3 v = (third != 0 ? at(third) : Vec3{w(18), w(19), w(20)}) - p1;
    const double along = dot(v, axis);
    o = {v.x - along * axis.x, v.y - along * axis.y, v.z - along * axis.z};
  }
  out.push_back(o.x);
  out.push_back(o.y);
  out.push_back(o.z);
}

// The record words of an element of a file, read again for its attributes.
template <class Fn>
void eachrecord(const Exodeck& d, int file, Fn&& fn) {
  const Mergedmesh& mesh = d.mesh;
  const Mergedcounts& c = mesh.counts;
  if (file == 4) {
    hxint f[17];
    for (hxint r = 1; r <= c.face4recs; ++r) {
      mesh.face4(r, f);
      if (f[Fc4w::mat] > 0) fn(f, exoshell4(d, f));
    }
  } else if (file == 9) {
    hxint f[26];
    for (hxint r = 1; r <= c.face8recs; ++r) {
      mesh.face8(r, f);
      if (f[Fc8w::kind] == 0 && f[Fc8w::mat] > 0) fn(f, exoshell8(d, f));
    }
  } else if (file == 2) {
    hxint b[30];
    for (hxint r = 1; r <= c.nbeam2; ++r) {
      mesh.beam2(r, b);
      fn(b, exobeam(d, b));
    }
  }
}

// The pieces in the file's order; the first that fails names itself and
// ends the file.
class Exowriter {
 public:
  Exowriter(Exodeck& d, Exofile& f) : d_(d), f_(f) {}
  bool ok(bool done, const char* what) {
    if (!done) putmsgtext(std::string(" warning - trouble ") + what);
    return done;
  }

  bool coordinates() {
    const double tol = coordtol.zerotol;
    const std::size_t n = d_.slots.size();
    std::vector<double> x(n), y(n), z(n);
    for (std::size_t k = 0; k < n; ++k) {
      const hxint s = d_.slots[k];
      x[k] = tolcoord(d_.mesh.nodes.x(s), tol);
      y[k] = tolcoord(d_.mesh.nodes.y(s), tol);
      z[k] = tolcoord(d_.mesh.nodes.z(s), tol);
    }
    return ok(f_.coords(x, y, z), "writing the coordinates for ExodusII") &&
           ok(f_.coordnames(), "writing the ExodusII Coordinate names");
  }

  // The kind-major walk over the blocks: fn(kind, material block, id).
  template <class Fn>
  bool eachblock(Fn&& fn) {
    for (int k = 0; k < exokinds; ++k)
      for (std::size_t mb = 0; mb < d_.counts.size(); ++mb) {
        const hxint id = d_.blockid[mb][static_cast<std::size_t>(k)];
        if (id != 0 && !fn(k, static_cast<hxint>(mb) + 1, id)) return false;
      }
    return true;
  }

  bool blocks() {
    if (!eachblock([&](int k, hxint mb, hxint id) {
          const Exokind& kd = exokind[static_cast<std::size_t>(k)];
          return ok(f_.block(id, kd.type, d_.counts[static_cast<std::size_t>(mb - 1)][static_cast<std::size_t>(k)], kd.nodes,
                             kd.attributes),
                    "writing the ExodusII element block parameters");
        }))
      return false;
    // The property names, material block by material block.
    std::vector<std::string> names;
    for (std::size_t mb = 0; mb < d_.counts.size(); ++mb)
      for (int k = 0; k < exokinds; ++k)
        if (d_.counts[mb][static_cast<std::size_t>(k)] != 0) names.push_back(blockname(d_, static_cast<hxint>(mb) + 1, k));
    if (!names.empty() && !ok(f_.propnames(Exoobj::elemblock, names), "writing the ExodusII Element Block names"))
      return false;
    // The same names in block-id order as the blocks' own names.
    std::vector<std::string> byid;
    (void)eachblock([&](int k, hxint mb, hxint) {
      byid.push_back(blockname(d_, mb, k));
      return true;
    });
    if (!ok(f_.names(Exoobj::elemblock, byid), "writing the ExodusII Element Block names")) return false;
    return eachblock([&](int k, hxint mb, hxint id) {
      if (!ok(f_.prop(Exoobj::elemblock, id, blockname(d_, mb, k), 1), "writing the ExodusII Element Block names"))
        return false;
      const Exokind& kd = exokind[static_cast<std::size_t>(k)];
      std::vector<int> conn;
      conn.reserve(static_cast<std::size_t>(d_.counts[static_cast<std::size_t>(mb - 1)][static_cast<std::size_t>(k)] * kd.nodes));
      eachelem(d_, kd.file, [&](hxint, const Exoelem& e) {
        if (e.kind != k + 1 || e.mat != d_.mblocks.material(mb)) return;
        for (int v = 0; v < e.count; ++v) conn.push_back(static_cast<int>(e.nodes[v]));
      });
      return ok(f_.connect(id, conn), "writing the ExodusII element connectivity");
    });
  }

  bool attribs() {
    Exobeamsleft left;
    hxint varied = 0;
    const bool done = eachblock([&](int k, hxint mb, hxint id) {
      const Exokind& kd = exokind[static_cast<std::size_t>(k)];
      if (kd.attributes == 0) return true;
      std::vector<double> values;
      eachrecord(d_, kd.file, [&](const hxint* rec, const Exoelem& e) {
        if (e.kind == k + 1 && e.mat == d_.mblocks.material(mb)) attributes(d_, kd.file, rec, values, left, varied);
      });
      if (!ok(f_.attributes(id, values), "writing the ExodusII element attributes")) return false;
      // The beams' attributes by the names the format's readers give them.
      return kd.file != 2 ||
             ok(f_.attrnames(id, {"area", "i1", "i2", "j", "reference_axis_x", "reference_axis_y", "reference_axis_z"}),
                "writing the ExodusII element attribute names");
    });
    // What the beams' attributes leave out, a warning of each count.
    const std::pair<hxint, std::string> said[] = {
        {left.nosection, "has no section values for % of no section area, thicknesses or moments of inertia: their "
                         "section is left out, their area, i1, i2 and j attributes 0"},
        {left.noarea, "has no area for % of no section area or thicknesses: their area attribute is 0"},
        {left.nomoments, "has no moments of inertia for % whose section gives none (of dimensions alone, or an area "
                         "alone): their i1, i2 and j attributes are 0"},
        {left.tapered, "holds one section a beam: % of a tapered section (stations that differ), each given the section of "
                       "its first end"}};
    for (const auto& [count, text] : said) {
      if (!done || count == 0) continue;
      const std::size_t at = text.find('%');
      putwarnlong(" warning - the EXODUS II file " + text.substr(0, at) + counted(count, "beam", "beams") +
                  text.substr(at + 1));
    }
    if (done) onethickwarn("EXODUS II", varied, Onethick::mean);
    return done;
  }

 private:
  Exodeck& d_;
  Exofile& f_;
};

}  // namespace

void exowrite(const Mergedmesh& mesh, Deck&) {
  putmsgtext(" creating ExodusII input deck");
  Exodeck d(mesh);
  countblocks(d);
  // The sets made first: the file's header counts the sets it holds.
  const Exosets sets = exosetsof(d);
  const hxint nn = static_cast<hxint>(d.slots.size());
  if (nn > std::numeric_limits<int>::max() || d.elements > std::numeric_limits<int>::max()) {
    putmsgtext(" error - " + std::to_string(std::max(nn, d.elements)) +
               " nodes or elements pass the 4-byte numbers of the ExodusII file: no file is written");
    setdeckfailed(1);
    return;
  }
  // The file's node dimension cannot be 0: a file without it is refused by
  // its readers.
  if (nn == 0) {
    putmsgtext(" warning - no ExodusII file is written: the mesh has no nodes");
    setdeckfailed(1);
    return;
  }
  Libfile target(outname());
  Exofile f;
  Exowriter w(d, f);
  const std::string title = std::string(trimmed(titles.output, 80));
  const bool written =
      w.ok(f.create(target.path()), "creating the ExodusII output file") &&
      w.ok(f.init(title, nn, d.elements, static_cast<hxint>(d.blockstart.size()) - 1, sets.nodesets(),
                  sets.sidesets()),
           "initializing the ExodusII output file") &&
      w.coordinates() && w.blocks() && exosidesets(f, sets) && w.attribs() && exonodesets(f, sets) &&
      w.ok(f.close(), "closing the ExodusII output file");
  if (!written) {
    // The file is closed on every path, and a file not finished is removed.
    (void)f.close();
    putmsgtext(" error - the ExodusII file " + outname() + " is not written");
    setdeckfailed(1);
    return;
  }
  // Its loads are values: a load curve's shape is nothing of the file.
  curveshapesleft(mesh, Outcode::exodus, 1.0, [](hxint) { return true; });
  target.commit();
}

}  // namespace hx
