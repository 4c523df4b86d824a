// Mass properties of the merged mesh: see massprops.h.
#include "merge/quality/massprops.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "core/codetable.h"
#include "core/gensettings.h"
#include "core/elemgeom.h"
#include "core/matrec.h"
#include "core/mergedmesh.h"
#include "core/nodetable.h"
#include "core/realarr.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "merge/loop/locwords.h"
#include "merge/mesh/gather.h"
#include "merge/quality/quality.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/parttable.h"

namespace hx {

namespace {

double realword(hxint w) { return std::bit_cast<double>(w); }
double sectword(hxint m, hxint k) {
  const hxint pos = matrealpos(m, Matreal::sect1) + k;
  return m >= 1 && pos <= walen(wa::matparams) ? wareal(wa::matparams, pos) : 0.0;
}

// The merged node table's coordinate columns, read where they lie.
struct Columns {
  const std::int64_t* t = nullptr;
  hxint n = 0;
  Columns() : n(mesh.nnode) {
    if (n > 0 && walen(wa::work7) >= nodecols * n) t = wordptr(wabase(wa::work7));
  }
  Realarr x() const { return Realarr(t + nodecolpos(n, coordcol(0), 1) - 1); }
  Realarr y() const { return Realarr(t + nodecolpos(n, coordcol(1), 1) - 1); }
  Realarr z() const { return Realarr(t + nodecolpos(n, coordcol(2), 1) - 1); }
  void at(hxint r, double p[3]) const {
    if (r < 1 || r > n) {
      p[0] = p[1] = p[2] = 0.0;
      return;
    }
    p[0] = x()(r), p[1] = y()(r), p[2] = z()(r);
  }
  // Every node of a record within the table.
  bool holds(const hxint* nodes, int count) const {
    for (int k = 0; k < count; ++k)
      if (nodes[k] < 1 || nodes[k] > n) return false;
    return true;
  }
};

// The operation that asks for a shell's or a beam's sections: the codes
// whose elements without section values take their material's section
// words differ between the nodal masses, the mass table and the
// densities from total masses.
enum class Sectuse { lump, table, bymat };
bool takessect(Outcode code, Sectuse use, bool shell) {
  if (codehas(code, Cap::sectthick)) return true;
  if (use == Sectuse::table) return shell && codehas(code, Cap::tablesectthick);
  if (use == Sectuse::bymat) return code == Outcode::otopaz3d || code == Outcode::topaz3d2;
  return false;
}

// A shell's corner thicknesses (thick: its four thickness words): its own,
// else the material's section words where the code takes them, else 1.
void shellthick(const hxint* thick, hxint mat, bool fromsect, double t[4]) {
  double sum = 0.0;
  for (int k = 0; k < 4; ++k) {
    t[k] = realword(thick[k]);
    sum += std::fabs(t[k]);
  }
  if (sum <= 0.0 && fromsect) {
    sum = 0.0;
    for (int k = 0; k < 4; ++k) {
      t[k] = sectword(mat, k);
      sum += std::fabs(t[k]);
    }
  }
  if (sum == 0.0) t[0] = t[1] = t[2] = t[3] = 1.0;
}

// Where the solid that stands for a shell lies: its lower points at
// f times the thickness along the normal.
double refsurface(hxint mat, Outcode code) {
  if (codehas(code, Cap::shellrefword)) {
    const double w = sectword(mat, 4);
    if (w == 1.0) return -1.0;
    if (w == -1.0) return 0.0;
  }
  return -0.5;
}

// p + f t n.
void offset(const double p[3], double f, double t, const double n[3], double& x, double& y, double& z) {
  x = p[0] + f * t * n[0], y = p[1] + f * t * n[1], z = p[2] + f * t * n[2];
}

// The solid that stands for a 4-node shell: its corners 1-4 the lower
// points of the shell's corners, 5-8 the upper ones (a triangle's missing
// fourth corner stands on its third); nodes the shell's corners.
struct Shellsolid {
  hxint nodes[4];
  double x[8], y[8], z[8];
};
Shellsolid shellsolid(const Columns& c, const hxint* rec, hxint mat, Outcode code, Sectuse use) {
  Shellsolid s{{rec[0], rec[1], rec[2], rec[3] != 0 ? rec[3] : rec[2]}, {}, {}, {}};
  double t[4];
  shellthick(rec + Fc4w::thick, mat, takessect(code, use, true), t);
  const double f = refsurface(mat, code);
  double nrm[4][3];
  facecornorm(c.x(), c.y(), c.z(), s.nodes, nrm);
  for (int k = 0; k < 4; ++k) {
    double q[3];
    c.at(s.nodes[k], q);
    offset(q, f, t[k], nrm[k], s.x[k], s.y[k], s.z[k]);
    offset(q, 1.0 + f, t[k], nrm[k], s.x[k + 4], s.y[k + 4], s.z[k + 4]);
  }
  return s;
}
constexpr hxint solidcorners[8] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr hxint solidnodes20[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};

// The 20-node solid that stands for an 8-node shell, in the node order of
// hex20gauss: corners 1-4 and 5-8 the lower and upper points of the
// shell's corners. Curved (the nodal masses): edge nodes 9-12 and 13-16
// the lower and upper points of the mid-side nodes (their thickness the
// mean of their edge's corners), normals from the four quarters of the
// face about its centre; straight (the mass table): the mid-side nodes
// not used, edge nodes at the midpoints of the solid's edges, normals of
// the four corners. Edge nodes 17-20 lie half-way across the thickness.
struct Shell8solid {
  double x[20], y[20], z[20];
};
Shell8solid shell8solid(const Columns& c, const hxint* rec, hxint mat, Outcode code, Sectuse use, bool curved) {
  Shell8solid s{};
  double t[4];
  shellthick(rec + Fc8w::thick, mat, takessect(code, use, true), t);
  const double f = refsurface(mat, code);
  // Corners 1-4, mid-side nodes 5-8, the centre 9.
  double lx[9], ly[9], lz[9];
  for (int k = 0; k < 8; ++k) {
    double q[3];
    c.at(rec[k], q);
    lx[k] = q[0], ly[k] = q[1], lz[k] = q[2];
  }
  lx[8] = quad8centre(lx[0], lx[1], lx[2], lx[3], lx[4], lx[5], lx[6], lx[7]);
  ly[8] = quad8centre(ly[0], ly[1], ly[2], ly[3], ly[4], ly[5], ly[6], ly[7]);
  lz[8] = quad8centre(lz[0], lz[1], lz[2], lz[3], lz[4], lz[5], lz[6], lz[7]);
  double nrm[8][3];
  if (curved) {
    // The quarters (corner 1, mid 1-2, centre, mid 4-1) and so on round.
    static constexpr hxint quarter[4][4] = {{1, 5, 9, 8}, {5, 2, 6, 9}, {9, 6, 3, 7}, {8, 9, 7, 4}};
    double qn[4][4][3];
    for (int q = 0; q < 4; ++q) facecornorm(lx, ly, lz, quarter[q], qn[q]);
    // Mid-side node k + 4 lies on quarters k and k + 1: its positions there.
    static constexpr int mid[4][4] = {{0, 1, 1, 0}, {1, 2, 2, 1}, {2, 3, 3, 2}, {3, 0, 0, 3}};
    for (int k = 0; k < 4; ++k) {
      for (int a = 0; a < 3; ++a) {
        nrm[k][a] = qn[k][k][a];
        nrm[4 + k][a] = 0.5 * (qn[mid[k][0]][mid[k][1]][a] + qn[mid[k][2]][mid[k][3]][a]);
      }
    }
  } else {
    static constexpr hxint corners[4] = {1, 2, 3, 4};
    facecornorm(lx, ly, lz, corners, nrm);
  }
  auto put = [&](int node, const double p[3], double g, double th, const double n[3]) {
    offset(p, g, th, n, s.x[node - 1], s.y[node - 1], s.z[node - 1]);
  };
  for (int k = 0; k < 4; ++k) {
    const double p[3] = {lx[k], ly[k], lz[k]};
    put(1 + k, p, f, t[k], nrm[k]);
    put(5 + k, p, 1.0 + f, t[k], nrm[k]);
    put(17 + k, p, 0.5 + f, t[k], nrm[k]);
  }
  for (int k = 0; k < 4; ++k) {
    if (curved) {
      const double p[3] = {lx[4 + k], ly[4 + k], lz[4 + k]};
      const double tm = 0.5 * (t[k] + t[(k + 1) % 4]);
      put(9 + k, p, f, tm, nrm[4 + k]);
      put(13 + k, p, 1.0 + f, tm, nrm[4 + k]);
    } else {
      const int b = (k + 1) % 4;
      for (const int layer : {0, 4}) {
        const auto e = static_cast<std::size_t>(8 + layer + k);
        s.x[e] = 0.5 * (s.x[layer + k] + s.x[layer + b]);
        s.y[e] = 0.5 * (s.y[layer + k] + s.y[layer + b]);
        s.z[e] = 0.5 * (s.z[layer + k] + s.z[layer + b]);
      }
    }
  }
  return s;
}

// A beam's section values s5-s8 (sect: its four section words), the
// material's where all four are 0 and the code takes them; false when a
// value that counts (all four, or s5 and s6 alone) is not given.
bool beamsections(const hxint* sect, hxint mat, bool fromsect, bool allfour, double s[4]) {
  bool zero = true;
  for (int k = 0; k < 4; ++k) {
    s[k] = realword(sect[k]);
    zero = zero && s[k] == 0.0;
  }
  if (zero && fromsect)
    for (int k = 0; k < 4; ++k) s[k] = sectword(mat, k);
  for (int k = 0; k < (allfour ? 4 : 2); ++k)
    if (!(s[k] > -3.16e18)) return false;
  return true;
}

// A beam of a material above 0 as the mass operations see it: its nodes'
// points, segment lengths and areas at its ends (and at its middle node
// for a 3-node beam, area[1]); false when it is left out.
struct Beamseen {
  hxint mat = 0;
  double p[3][3] = {};
  double len[2] = {};
  double area[3] = {};
};
bool beamseen(const Columns& c, const hxint* rec, int nodes, hxint mat, const hxint* sect, Outcode code, Sectuse use,
              Beamseen& b) {
  if (mat < 1 || !c.holds(rec, nodes)) return false;
  b.mat = mat;
  for (int k = 0; k < nodes; ++k) c.at(rec[k], b.p[k]);
  double l2[2] = {};
  for (int g = 0; g + 1 < nodes; ++g)
    for (int a = 0; a < 3; ++a) l2[g] += (b.p[g][a] - b.p[g + 1][a]) * (b.p[g][a] - b.p[g + 1][a]);
  double s[4];
  if (!(l2[0] + l2[1] > 0.0) || !beamsections(sect, mat, takessect(code, use, false), use != Sectuse::bymat, s))
    return false;
  b.len[0] = std::sqrt(l2[0]), b.len[1] = std::sqrt(l2[1]);
  const double a1 = s[0] * s[2], a2 = s[1] * s[3];
  if (nodes == 2) {
    b.area[0] = a1, b.area[1] = a2;
    if (a1 == 0.0 && a2 == 0.0) b.area[0] = b.area[1] = 1.0;
    return true;
  }
  // The middle area interpolates the end dimensions by length.
  const double w = b.len[1] / (b.len[0] + b.len[1]);
  const double am = (s[0] * w + s[1] * (1.0 - w)) * (s[2] * w + s[3] * (1.0 - w));
  b.area[0] = a1, b.area[1] = am, b.area[2] = a2;
  if (a1 == 0.0 && am == 0.0) b.area[0] = b.area[1] = b.area[2] = 1.0;
  return true;
}

// The beams of 2 (words 27 and a group of 3) or 3 nodes (28 and 3) part
// by part that count: visit(part, the beam).
template <class Visit>
void eachbeam(const Columns& c, Outcode code, Sectuse use, int nodes, Visit visit) {
  const bool two = nodes == 2;
  const hxint count = two ? scrstate.bm2.count : scrstate.bm3.count;
  const std::size_t words = two ? 30 : 31;
  std::vector<hxint> beams(words * static_cast<std::size_t>(std::max<hxint>(count, 0)));
  two ? scrbm2rew() : scrbm3rew();
  for (hxint r = 0; r < count; ++r) {
    hxint* at = beams.data() + words * static_cast<std::size_t>(r);
    two ? scrbm2get(at, at + 27) : scrbm3get(at, at + 28);
  }
  byparts(two ? Partint::firstbeam2 : Partint::firstbeam3, two ? Partint::lastbeam2 : Partint::lastbeam3, count,
          [&](hxint p, hxint r) {
            const hxint* rec = beams.data() + words * static_cast<std::size_t>(r - 1);
            Beamseen b;
            if (beamseen(c, rec, nodes, rec[two ? Bm2w::mat : Bm3w::mat], rec + (two ? Bm2w::sect : Bm3w::sect), code,
                         use, b))
              visit(p, rec, b);
          });
}

// Whether the 20-node brick records are triquadratic (27 nodes).
bool triquad() { return elemorder.kind == 3; }

// The records of each solid and shell kind that the mass operations use,
// part by part: those of a material above 0 whose nodes are in the table
// (a face record only where it is a shell); visit(part, record).
template <class Visit>
void eachshell4(const Columns& c, Visit visit) {
  byparts(Partint::firstface4, Partint::lastface4, scrstate.fc4.count, [&](hxint p, hxint r) {
    hxint rec[17];
    scrfc4getn(r, rec);
    if (rec[Fc4w::mat] >= 1 && c.holds(rec, rec[3] != 0 ? 4 : 3)) visit(p, rec);
  });
}
template <class Visit>
void eachbrick8(const Columns& c, Visit visit) {
  byparts(Partint::firstbrick8, Partint::lastbrick8, scrstate.br8.count, [&](hxint p, hxint r) {
    hxint rec[10];
    scrbr8getn(r, rec);
    if (rec[Br8w::mat] >= 1 && c.holds(rec, 8)) visit(p, rec);
  });
}
template <class Visit>
void eachshell8(const Columns& c, Visit visit) {
  byparts(Partint::firstface8, Partint::lastface8, scrstate.fc8.count, [&](hxint p, hxint r) {
    hxint rec[26];
    scrfc8getn(r, rec);
    if (rec[Fc8w::kind] == 0 && rec[Fc8w::mat] >= 1 && c.holds(rec, 8)) visit(p, rec);
  });
}
// The 20-node bricks turned where their orientation is negative.
template <class Visit>
void eachbrick20(const Columns& c, Visit visit) {
  byparts(Partint::firstbrick20, Partint::lastbrick20, scrstate.br20.count, [&](hxint p, hxint r) {
    hxint rec[29];
    scrbr20getn(r, rec);
    if (rec[Br20w::mat] < 1 || !c.holds(rec, 20) || (triquad() && !c.holds(rec + 22, 7))) return;
    hxint reordered = 0;
    br20fixorient(rec, reordered, c.x(), c.y(), c.z());
    visit(p, rec);
  });
}

// The volume of a beam seen, by segments.
double beamvolume(const Beamseen& b, int nodes) {
  if (nodes == 2) return (b.area[0] + b.area[1]) * b.len[0] / 2.0;
  return ((b.area[0] + b.area[1]) * b.len[0] + (b.area[1] + b.area[2]) * b.len[1]) / 2.0;
}

// Its first moments, segment by segment.
void beammoments(const Beamseen& b, int nodes, double m[3]) {
  for (int k = 0; k < 3; ++k) {
    m[k] = 0.0;
    for (int g = 0; g + 1 < nodes; ++g)
      m[k] += b.len[g] * ((2 * b.p[g][k] + b.p[g + 1][k]) * b.area[g] + (2 * b.p[g + 1][k] + b.p[g][k]) * b.area[g + 1]) / 6.0;
  }
}

// A row of the mass table: its part and material, volume, mass and first
// moments (the centre once divided by the mass).
struct Massrow {
  hxint part = 0, mat = 0;
  double volume = 0.0, mass = 0.0, m[3] = {};
  void add(const Massrow& o) {
    volume += o.volume, mass += o.mass;
    for (int a = 0; a < 3; ++a) m[a] += o.m[a];
  }
};

// The centre of a row, coordinate by coordinate: the moment over the mass,
// or the moment itself where the mass is too small against it.
void centre(const Massrow& r, double c[3]) {
  for (int a = 0; a < 3; ++a) c[a] = std::fabs(r.mass) > std::fabs(r.m[a]) * 3.16e-18 ? r.m[a] / r.mass : r.m[a];
}

std::string tableline(std::string head, const Massrow& r) {
  double c[3];
  centre(r, c);
  for (const double v : {r.volume, r.mass, c[0], c[1], c[2]}) head += " " + fmtpe(v, 11, 4);
  return head;
}

}  // namespace

double matdensity(hxint m) {
  const Outcode code = parmget(parm::outcode);
  const Densityslot at = codehas(code, Cap::totalmass) ? densityslot(workmats(), code, m) : Densityslot{};
  if (at.slot == 0 && m > matnums.maxmatno) {
    putmsgtext(" warning - MATERIAL " + fmti(m, 6) + " not defined");
    return 1.0;
  }
  if (at.slot == 0 || at.word <= 0) return 1.0;
  const double rho = wareal(wa::matparams, matparamwords * (at.slot - 1) + at.word);
  return rho > 0.0 ? rho : 1.0;
}

void setmatdensity(hxint m, double rho) {
  const Outcode code = parmget(parm::outcode);
  const Densityslot at = codehas(code, Cap::totalmass) ? densityslot(workmats(), code, m) : Densityslot{};
  if (at.slot == 0 && m > matnums.maxmatno) {
    putmsgtext(" warning - MATERIAL " + fmti(m, 6) + " not defined");
    return;
  }
  // (A slot that another code's command defined keeps its words: the deck
  // names the total mass as left out.)
  if (at.slot == 0 || at.word <= 0) {
    putmsgtext(" warning - Not able to set density for material " + fmti(m, 5));
    return;
  }
  wasetreal(wa::matparams, matparamwords * (at.slot - 1) + at.word, rho);
}

Lumpedmass lumpmass() {
  Lumpedmass l;
  const Columns c;
  const hxint n = c.t != nullptr ? c.n : 0;
  l.node.assign(static_cast<std::size_t>(n), 0.0);
  l.partvolume.assign(static_cast<std::size_t>(std::max<hxint>(parmget(parm::nparts), 0)), 0.0);
  if (n == 0) return l;
  const Outcode code = parmget(parm::outcode);
  const hxint order = gensettings().intorder;
  auto gain = [&](hxint r, double m) {
    if (r >= 1 && r <= n) l.node[static_cast<std::size_t>(r - 1)] += m;
  };
  auto partgain = [&](hxint p, double v) { l.partvolume[static_cast<std::size_t>(p - 1)] += v; };
  const Wapin pin;
  // 4-node shells: the solid that stands for each, its corner cells.
  eachshell4(c, [&](hxint p, const hxint* rec) {
    const hxint mat = rec[Fc4w::mat];
    const Shellsolid sh = shellsolid(c, rec, mat, code, Sectuse::lump);
    const double rho = matdensity(mat);
    double det[8];
    const double v = hexpointvolumes(sh.x, sh.y, sh.z, solidcorners, det);
    // Point (k, j, i) at det[k + 2j + 4i]: corner 1 at (0, 0), 2 at (1, 0),
    // 3 at (1, 1), 4 at (0, 1) of (xi, eta).
    static constexpr int at[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int k = 0; k < 4; ++k) {
      const int q = at[k][0] + 2 * at[k][1];
      gain(sh.nodes[k], rho * 0.125 * (det[q] + det[q + 4]));
    }
    partgain(p, std::fabs(v));
  });
  // A brick's mass in equal shares at its distinct nodes: a tetrahedron,
  // pyramid or wedge stored as a brick repeats corners, and a share for
  // each position would pull its centre of mass towards them (half of a
  // tetrahedron on its repeated apex).
  auto brick = [&](hxint p, const hxint* rec, int nodes, double v, hxint mat) {
    hxint distinct[20];
    int k = 0;
    for (int q = 0; q < nodes; ++q)
      if (std::find(distinct, distinct + k, rec[q]) == distinct + k) distinct[k++] = rec[q];
    const double share = matdensity(mat) * std::fabs(v) / k;
    for (int q = 0; q < k; ++q) gain(distinct[q], share);
    partgain(p, std::fabs(v));
  };
  eachbrick8(c, [&](hxint p, const hxint* rec) {
    double v = 0.0;
    hxint net = 0;
    hexgauss(order, c.x(), c.y(), c.z(), rec, v, net, 1);
    brick(p, rec, 8, v, rec[Br8w::mat]);
  });
  // 2-node beams.
  eachbeam(c, code, Sectuse::lump, 2, [&](hxint p, const hxint* rec, const Beamseen& b) {
    const double rho = matdensity(b.mat), len = b.len[0], a1 = b.area[0], a2 = b.area[1];
    gain(rec[0], (11.0 * a1 + a2) * len * rho / 24.0);
    gain(rec[1], (11.0 * a2 + a1) * len * rho / 24.0);
    partgain(p, beamvolume(b, 2));
  });
  // 8-node shells: the curved solid that stands for each, its cells
  // gathered at the solid's corners and edges and so at the shell's nodes.
  eachshell8(c, [&](hxint p, const hxint* rec) {
    const hxint mat = rec[Fc8w::mat];
    const Shell8solid sh = shell8solid(c, rec, mat, code, Sectuse::lump, true);
    const double rho = matdensity(mat);
    double values[64], v = 0.0, res2 = 0.0, balance = 0.0, mom[3];
    hex20gauss(2, sh.x, sh.y, sh.z, solidnodes20, false, values, v, res2, balance, mom, 4);
    double slot[20];
    shell8cellshares(values, rho * 0.125, slot);
    for (int k = 0; k < 4; ++k) {
      gain(rec[k], slot[k] + slot[k + 4] + slot[k + 16]);
      gain(rec[4 + k], slot[8 + k] + slot[12 + k]);
    }
    partgain(p, std::fabs(v));
  });
  // 20-node bricks; a 27-node one shares its mass among its first 20 nodes
  // alone (its volume that of the 27 points).
  eachbrick20(c, [&](hxint p, const hxint* rec) {
    double values[64], v = 0.0, res2 = 0.0, balance = 0.0, mom[3];
    hex20gauss(order, c.x(), c.y(), c.z(), rec, triquad(), values, v, res2, balance, mom, 1);
    brick(p, rec, 20, v, rec[Br20w::mat]);
  });
  // 3-node beams: each segment by the rule of the 2-node beam, so the
  // masses add up to the density times the volume.
  eachbeam(c, code, Sectuse::lump, 3, [&](hxint p, const hxint* rec, const Beamseen& b) {
    const double rho = matdensity(b.mat), a1 = b.area[0], am = b.area[1], a2 = b.area[2];
    const double l1 = b.len[0], l2 = b.len[1];
    gain(rec[0], (11.0 * a1 + am) * l1 * rho / 24.0);
    gain(rec[1], (a1 + 11.0 * am) * l1 * rho / 24.0 + (11.0 * am + a2) * l2 * rho / 24.0);
    gain(rec[2], (11.0 * a2 + am) * l2 * rho / 24.0);
    partgain(p, beamvolume(b, 3));
  });
  pin.check();
  return l;
}

void masspropcmd(Wordview word) {
  const bool cent = wordin(word, {"centroid", "cent"});
  const bool partial = wordin(word, {"pmass", "pmas"});
  const Lumpedmass l = lumpmass();
  const Columns c;
  const hxint np = parmget(parm::nparts);
  auto counts = [&](hxint p) { return !partial || partint(p, Partint::display) != 0; };
  double m = 0.0, mabs = 0.0, s[3] = {}, mom[3] = {}, ke = 0.0, vol = 0.0;
  auto rows = [&](hxint p, auto each) {
    for (hxint r = std::max<hxint>(partint(p, Partint::firstnode), 1);
         r <= std::min<hxint>(partint(p, Partint::lastnode), static_cast<hxint>(l.node.size())); ++r)
      each(r, l.node[static_cast<std::size_t>(r - 1)]);
  };
  for (hxint p = 1; p <= np; ++p) {
    if (!counts(p)) continue;
    double w[9];
    const bool moving = partint(p, Partint::velocity) != -1;
    for (int k = 0; k < 9; ++k) w[k] = partreal(p, partvelword(k));
    rows(p, [&](hxint r, double mr) {
      double q[3];
      c.at(r, q);
      m += mr;
      mabs += std::fabs(mr);
      for (int a = 0; a < 3; ++a) s[a] += q[a] * mr;
      if (cent) return;
      double v[3] = {};
      if (moving) rigidvelocity(w, q, v);
      for (int a = 0; a < 3; ++a) mom[a] += mr * v[a];
      ke += mr * (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    });
    if (!cent && p <= static_cast<hxint>(l.partvolume.size())) vol += l.partvolume[static_cast<std::size_t>(p - 1)];
  }
  auto e = [](double v) { return fmtpe(v, 13, 5); };
  // No mass against the masses that make it up, so that a model in small
  // units (a gram of a micrometre cube) still has one.
  if (!(m > 3.16e-18 * mabs)) {
    putmsgtext(" VOLUME = " + e(vol));
    putmsgtext(" model has no mass");
    return;
  }
  const double ctr[3] = {s[0] / m, s[1] / m, s[2] / m};
  if (cent) {
    putmsgtext(" CENTROID:x = " + e(ctr[0]) + " y = " + e(ctr[1]) + " z = " + e(ctr[2]));
    return;
  }
  ke /= 2.0;
  const Massref& ref = massref;
  const double* o = ref.use == 1 ? ref.p : ctr;
  double ixx = 0, iyy = 0, izz = 0, ixy = 0, ixz = 0, iyz = 0;
  for (hxint p = 1; p <= np; ++p) {
    if (!counts(p)) continue;
    rows(p, [&](hxint r, double mr) {
      double q[3];
      c.at(r, q);
      const double dx = q[0] - o[0], dy = q[1] - o[1], dz = q[2] - o[2];
      ixx += mr * (dy * dy + dz * dz);
      iyy += mr * (dz * dz + dx * dx);
      izz += mr * (dx * dx + dy * dy);
      ixy -= mr * dx * dy;
      ixz -= mr * dx * dz;
      iyz -= mr * dy * dz;
    });
  }
  if (wordin(word, {"tmass", "tmas"})) putmsgtext(" MASS QUANTITIES FOR THE TOTAL SYSTEM");
  if (partial) putmsgtext(" MASS QUANTITIES FOR THE PARTIAL SYSTEM");
  putmsgtext(" ");
  putmsgtext(" MASS = " + e(m));
  putmsgtext(" VOLUME = " + e(vol));
  putmsgtext(" CENTROID:");
  putmsgtext("     x = " + e(ctr[0]) + " y = " + e(ctr[1]) + " z = " + e(ctr[2]));
  putmsgtext(" KINETIC ENERGY = " + e(ke));
  putmsgtext(" MOMENTUM:");
  putmsgtext("     xm = " + e(mom[0]) + " ym = " + e(mom[1]) + " zm = " + e(mom[2]));
  if (ref.use == 0) {
    putmsgtext(" MOMENTS AND PRODUCTS OF INERTIA ABOUT CENTROID:");
  } else if (ref.use == 1) {
    putmsgtext(" MOMENTS AND PRODUCTS OF INERTIA ABOUT A POINT:");
    putmsgtext("     x = " + e(ref.p[0]) + " y = " + e(ref.p[1]) + " z = " + e(ref.p[2]));
  }
  putmsgtext("     ixx = " + e(ixx) + " iyy = " + e(iyy) + " izz = " + e(izz));
  putmsgtext("     ixy = " + e(ixy) + " ixz = " + e(ixz) + " iyz = " + e(iyz));
}

void masscmd() {
  putmsgtext(" ");
  putmsgtext("  VOLUME, MASS, AND CENTER OF MASS TABLE");
  std::vector<Massrow> rows;
  std::size_t last = 0;
  // Records come grouped by part: the row is looked up only when the pair
  // changes.
  auto row = [&](hxint p, hxint mat) -> Massrow& {
    if (last < rows.size() && rows[last].part == p && rows[last].mat == mat) return rows[last];
    last = 0;
    while (last < rows.size() && (rows[last].part != p || rows[last].mat != mat)) ++last;
    if (last == rows.size()) rows.push_back(Massrow{p, mat});
    return rows[last];
  };
  auto gain = [&](hxint p, hxint mat, double v, const double m[3]) {
    Massrow& r = row(p, mat);
    const double rho = matdensity(mat);
    r.volume += v;
    r.mass += rho * v;
    for (int a = 0; a < 3; ++a) r.m[a] += rho * m[a];
  };
  const Columns c;
  if (c.t != nullptr) {
    const Outcode code = parmget(parm::outcode);
    const hxint order = gensettings().intorder;
    const Wapin pin;
    // A solid's volume and moments, its moments turned with its volume.
    auto solid = [&](hxint p, hxint mat, double v, double m[3]) {
      if (v < 0.0)
        for (int a = 0; a < 3; ++a) m[a] = -m[a];
      gain(p, mat, std::fabs(v), m);
    };
    auto hex8 = [&](hxint p, hxint mat, hxint n, Realarr x, Realarr y, Realarr z, const hxint* nodes) {
      double values[8], v = 0.0, res2 = 0.0, balance = 0.0, m[3];
      hexgauss(n, x, y, z, nodes, values, v, res2, balance, m, 4);
      solid(p, mat, v, m);
    };
    auto hex20 = [&](hxint p, hxint mat, Realarr x, Realarr y, Realarr z, const hxint* nodes, bool tq) {
      double values[64], v = 0.0, res2 = 0.0, balance = 0.0, m[3];
      hex20gauss(order, x, y, z, nodes, tq, values, v, res2, balance, m, 4);
      solid(p, mat, v, m);
    };
    eachshell4(c, [&](hxint p, const hxint* rec) {
      const Shellsolid sh = shellsolid(c, rec, rec[Fc4w::mat], code, Sectuse::table);
      hex8(p, rec[Fc4w::mat], 2, sh.x, sh.y, sh.z, solidcorners);
    });
    eachbrick8(c, [&](hxint p, const hxint* rec) { hex8(p, rec[Br8w::mat], order, c.x(), c.y(), c.z(), rec); });
    eachbeam(c, code, Sectuse::table, 2, [&](hxint p, const hxint*, const Beamseen& b) {
      double m[3];
      beammoments(b, 2, m);
      gain(p, b.mat, beamvolume(b, 2), m);
    });
    eachshell8(c, [&](hxint p, const hxint* rec) {
      const hxint mat = rec[Fc8w::mat];
      const Shell8solid sh = shell8solid(c, rec, mat, code, Sectuse::table, false);
      hex20(p, mat, sh.x, sh.y, sh.z, solidnodes20, false);
    });
    eachbrick20(c, [&](hxint p, const hxint* rec) {
      hex20(p, rec[Br20w::mat], c.x(), c.y(), c.z(), rec, triquad());
    });
    eachbeam(c, code, Sectuse::table, 3, [&](hxint p, const hxint*, const Beamseen& b) {
      double m[3];
      beammoments(b, 3, m);
      gain(p, b.mat, beamvolume(b, 3), m);
    });
    pin.check();
  }
  putmsgtext("part mat   volume       mass      x-center    y-center    z-center");
  for (const Massrow& r : rows) putmsgtext(tableline(fmti(r.part, 3) + " " + fmti(r.mat, 3), r));
  // The sums of the parts and of the materials that have two rows or more.
  auto sums = [&](auto key, hxint top, auto head) {
    for (hxint k = 1; k <= top; ++k) {
      Massrow s;
      int n = 0;
      for (const Massrow& r : rows)
        if (key(r) == k) s.add(r), ++n;
      if (n >= 2) putmsgtext(tableline(head(k), s));
    }
  };
  sums([](const Massrow& r) { return r.part; }, parmget(parm::nparts), [](hxint p) { return fmti(p, 3) + " all"; });
  sums([](const Massrow& r) { return r.mat; }, matnums.maxmatno, [](hxint m) { return "all " + fmti(m, 3); });
  Massrow total;
  for (const Massrow& r : rows) total.add(r);
  if (rows.size() >= 2) putmsgtext(tableline("all all", total));
  // With no element at all the model volume is 0.
  merge::qualstate.lastmass = total.volume;
}

void massbymat(hxint mode) {
  const Outcode code = parmget(parm::outcode);
  if (!codehas(code, Cap::totalmass)) return;
  constexpr hxint words = 4;
  const hxint nreq = walen(wa::mattotmass) / words;
  if (nreq <= 0) return;
  auto req = [](hxint r, hxint w) { return words * (r - 1) + w; };
  auto pendingat = [&](hxint r) { return wareal(wa::mattotmass, req(r, 4)) == 1.0; };
  bool pending = false;
  for (hxint r = 1; r <= nreq; ++r) {
    if (mode == 1) wasetreal(wa::mattotmass, req(r, 4), 1.0);
    if (pendingat(r)) {
      wasetreal(wa::mattotmass, req(r, 3), 0.0);
      pending = true;
    }
  }
  if (!pending) return;
  // The volume of an element goes to the first request of its material,
  // while that request is pending.
  auto add = [&](hxint mat, double v) {
    for (hxint r = 1; r <= nreq; ++r) {
      if (static_cast<hxint>(wareal(wa::mattotmass, req(r, 1)) + 0.5) != mat) continue;
      if (pendingat(r)) wasetreal(wa::mattotmass, req(r, 3), wareal(wa::mattotmass, req(r, 3)) + v);
      return;
    }
  };
  const Columns c;
  if (c.t != nullptr) {
    const hxint order = gensettings().intorder;
    const Wapin pin;
    auto volume = [&](Realarr x, Realarr y, Realarr z, const hxint* nodes) {
      double v = 0.0;
      hxint net = 0;
      hexgauss(order, x, y, z, nodes, v, net, 1);
      return std::fabs(v);
    };
    eachshell4(c, [&](hxint, const hxint* rec) {
      const hxint mat = rec[Fc4w::mat];
      const Shellsolid sh = shellsolid(c, rec, mat, code, Sectuse::bymat);
      add(mat, volume(sh.x, sh.y, sh.z, solidcorners));
    });
    eachbrick8(c, [&](hxint, const hxint* rec) { add(rec[Br8w::mat], volume(c.x(), c.y(), c.z(), rec)); });
    eachbeam(c, code, Sectuse::bymat, 2, [&](hxint, const hxint*, const Beamseen& b) { add(b.mat, beamvolume(b, 2)); });
    pin.check();
  }
  for (hxint r = 1; r <= nreq; ++r) {
    if (!pendingat(r)) continue;
    wasetreal(wa::mattotmass, req(r, 4), 0.0);
    const hxint m = static_cast<hxint>(wareal(wa::mattotmass, req(r, 1)) + 0.5);
    const double total = wareal(wa::mattotmass, req(r, 2));
    const double vol = wareal(wa::mattotmass, req(r, 3));
    if (tmmvolumeless(total, vol)) {
      putmsgtext(" material #" + fmti(m, 4) + "  total volume = " + fmtpe(vol, 13, 5));
      putmsgtext(" Total volume is too small to assign density");
      continue;
    }
    const double rho = total / vol;
    setmatdensity(m, rho);
    putmsgtext(" material #" + fmti(m, 4) + " total mass =" + fmtpe(total, 13, 5));
    putmsgtext("  total volume =" + fmtpe(vol, 13, 5) + " assigned density =" + fmtpe(rho, 13, 5));
  }
}

void tmmdensities() {
  const Outcode code = parmget(parm::outcode);
  if (!codehas(code, Cap::totalmass)) return;
  constexpr hxint words = 4;
  const Mergedmats mats = workmats();
  for (hxint at = 0; at + words <= walen(wa::mattotmass); at += words) {
    if (wareal(wa::mattotmass, at + 4) != 0.0) continue;
    const hxint m = static_cast<hxint>(wareal(wa::mattotmass, at + 1) + 0.5);
    const double total = wareal(wa::mattotmass, at + 2), vol = wareal(wa::mattotmass, at + 3);
    if (tmmvolumeless(total, vol)) continue;
    const Densityslot d = densityslot(mats, code, m);
    if (d.slot != 0 && d.word > 0) wasetreal(wa::matparams, matparamwords * (d.slot - 1) + d.word, total / vol);
  }
}

}  // namespace hx
