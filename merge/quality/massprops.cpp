// Mass properties of the merged mesh: see massprops.h.
#include "merge/quality/massprops.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>

#include "core/codetable.h"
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
#include "merge/quality/quality.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace hx {

namespace {

// The Gauss order of the volumes (the quality commands' integration order,
// 2 until they are given another).
constexpr hxint massorder = 2;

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
    p[0] = x()(r), p[1] = y()(r), p[2] = z()(r);
  }
};

// A shell's corner thicknesses: its own, else the material's section words
// where the code takes them (some codes in the mass table only),
// else 1.
void shellthick(const hxint* rec, hxint mat, Outcode code, bool table, double t[4]) {
  double sum = 0.0;
  for (int k = 0; k < 4; ++k) {
    t[k] = realword(rec[Fc4w::thick + k]);
    sum += std::fabs(t[k]);
  }
  if (sum <= 0.0 && (codehas(code, Cap::sectthick) || (table && codehas(code, Cap::tablesectthick)))) {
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

// The solid that stands for a 4-node shell: its corners 1-4 the lower
// points of the shell's corners, 5-8 the upper ones (a triangle's missing
// fourth corner stands on its third); nodes the shell's corners.
struct Shellsolid {
  hxint nodes[4];
  double x[8], y[8], z[8];
};
template <class Columnsview>
Shellsolid shellsolid(const Columnsview& c, const hxint* rec, hxint mat, Outcode code, bool table) {
  Shellsolid s{{rec[0], rec[1], rec[2], rec[3] != 0 ? rec[3] : rec[2]}, {}, {}, {}};
  double t[4];
  shellthick(rec, mat, code, table, t);
  const double f = refsurface(mat, code);
  double nrm[4][3];
  facecornorm(c.x(), c.y(), c.z(), s.nodes, nrm);
  for (int k = 0; k < 4; ++k) {
    double q[3];
    c.at(s.nodes[k], q);
    const double lo = f * t[k], hi = (1.0 + f) * t[k];
    s.x[k] = q[0] + lo * nrm[k][0], s.y[k] = q[1] + lo * nrm[k][1], s.z[k] = q[2] + lo * nrm[k][2];
    s.x[k + 4] = q[0] + hi * nrm[k][0], s.y[k + 4] = q[1] + hi * nrm[k][1], s.z[k + 4] = q[2] + hi * nrm[k][2];
  }
  return s;
}
constexpr hxint solidcorners[8] = {1, 2, 3, 4, 5, 6, 7, 8};

// A 2-node beam's end areas; false when the beam is left out.
bool beamareas(const hxint* rec, hxint mat, Outcode code, double& a1, double& a2) {
  double s[4];
  bool zero = true;
  for (int k = 0; k < 4; ++k) {
    s[k] = realword(rec[Bm2w::sect + k]);
    zero = zero && s[k] == 0.0;
  }
  if (zero && codehas(code, Cap::sectthick))
    for (int k = 0; k < 4; ++k) s[k] = sectword(mat, k);
  for (const double v : s)
    if (!(v > -3.16e18)) return false;
  a1 = s[0] * s[2];
  a2 = s[1] * s[3];
  if (a1 == 0.0 && a2 == 0.0) a1 = a2 = 1.0;
  return true;
}

// A 2-node beam of a material above 0: its ends, its length and its end
// areas; false when it is left out (no material, no length, a section
// value not given).
bool beamends(const Columns& c, const hxint* rec, Outcode code, double a[3], double b[3], double& len,
              double& a1, double& a2) {
  const hxint mat = rec[Bm2w::mat];
  if (mat < 1) return false;
  c.at(rec[0], a);
  c.at(rec[1], b);
  const double l2 = (a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]);
  if (!(l2 > 0.0) || !beamareas(rec, mat, code, a1, a2)) return false;
  len = std::sqrt(l2);
  return true;
}

// The 2-node beam records with their groups, 30 words each.
std::vector<hxint> readbeams() {
  std::vector<hxint> beams(static_cast<std::size_t>(30 * scrstate.bm2.count));
  scrbm2rew();
  for (hxint r = 0; r < scrstate.bm2.count; ++r) scrbm2get(beams.data() + 30 * r, beams.data() + 30 * r + 27);
  return beams;
}

// The 2-node beams part by part that count: visit(part, record, its ends,
// length and end areas).
template <class Visit>
void eachbeam(const Columns& c, Outcode code, Visit visit) {
  const std::vector<hxint> beams = readbeams();
  byparts(Partint::firstbeam2, Partint::lastbeam2, scrstate.bm2.count, [&](hxint p, hxint r) {
    const hxint* rec = beams.data() + 30 * (r - 1);
    double a[3], b[3], len = 0.0, a1 = 0.0, a2 = 0.0;
    if (beamends(c, rec, code, a, b, len, a1, a2)) visit(p, rec, a, b, len, a1, a2);
  });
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
  if (m > matnums.maxmatno) {
    putmsgtext(" warning - MATERIAL " + fmti(m, 6) + " not defined");
    return 1.0;
  }
  const Outcode code = parmget(parm::outcode);
  if (!codehas(code, Cap::totalmass)) return 1.0;
  const hxint w = matdensword(code, m);
  if (w <= 0 || m < 1 || matparamwords * (m - 1) + w > walen(wa::matparams)) return 1.0;
  const double rho = wareal(wa::matparams, matparamwords * (m - 1) + w);
  return rho > 0.0 ? rho : 1.0;
}

Lumpedmass lumpmass() {
  Lumpedmass l;
  const Columns c;
  const hxint n = c.t != nullptr ? c.n : 0;
  l.node.assign(static_cast<std::size_t>(n), 0.0);
  l.partvolume.assign(static_cast<std::size_t>(std::max<hxint>(parmget(parm::nparts), 0)), 0.0);
  if (n == 0) return l;
  const Outcode code = parmget(parm::outcode);
  auto gain = [&](hxint r, double m) {
    if (r >= 1 && r <= n) l.node[static_cast<std::size_t>(r - 1)] += m;
  };
  auto partgain = [&](hxint p, double v) { l.partvolume[static_cast<std::size_t>(p - 1)] += v; };
  const Wapin pin;
  // 4-node shells: the solid that stands for each, its corner cells.
  byparts(Partint::firstface4, Partint::lastface4, scrstate.fc4.count, [&](hxint p, hxint r) {
    hxint rec[17];
    scrfc4getn(r, rec);
    const hxint mat = rec[Fc4w::mat];
    if (mat < 1) return;
    const Shellsolid sh = shellsolid(c, rec, mat, code, false);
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
  // A brick's mass in equal shares at its nodes.
  auto brick = [&](hxint p, const hxint* rec, int nodes, hxint mat, Hexgauss volume) {
    double v = 0.0;
    hxint net = 0;
    volume(massorder, c.x(), c.y(), c.z(), rec, v, net, 1);
    const double rho = matdensity(mat);
    for (int k = 0; k < nodes; ++k) gain(rec[k], rho * std::fabs(v) / nodes);
    partgain(p, std::fabs(v));
  };
  byparts(Partint::firstbrick8, Partint::lastbrick8, scrstate.br8.count, [&](hxint p, hxint r) {
    hxint rec[10];
    scrbr8getn(r, rec);
    if (rec[Br8w::mat] >= 1) brick(p, rec, 8, rec[Br8w::mat], hexgauss);
  });
  // 2-node beams.
  eachbeam(c, code, [&](hxint p, const hxint* rec, const double*, const double*, double len, double a1, double a2) {
    const double rho = matdensity(rec[Bm2w::mat]);
    gain(rec[0], (11.0 * a1 + a2) * len * rho / 24.0);
    gain(rec[1], (11.0 * a2 + a1) * len * rho / 24.0);
    partgain(p, (a1 + a2) * len / 2.0);
  });
  byparts(Partint::firstbrick20, Partint::lastbrick20, scrstate.br20.count, [&](hxint p, hxint r) {
    hxint rec[29];
    scrbr20getn(r, rec);
    if (rec[Br20w::mat] < 1) return;
    hxint reordered = 0;
    br20fixorient(rec, reordered, c.x(), c.y(), c.z());
    brick(p, rec, 20, rec[Br20w::mat], hex20gauss);
  });
  pin.check();
  return l;
}

void masspropcmd(Wordview word) {
  const bool cent = wordin(word, {"centroid", "cent"});
  const bool partial = wordin(word, {"pmass", "pmas"});
  if (mesh.nshell8 > 0 || mesh.nbeam3 > 0)
    putmsgtext(" warning - the masses of 8-node shells and 3-node beams are not built yet");
  const Lumpedmass l = lumpmass();
  const Columns c;
  const hxint np = parmget(parm::nparts);
  auto counts = [&](hxint p) { return !partial || partint(p, Partint::display) != 0; };
  double m = 0.0, s[3] = {}, mom[3] = {}, ke = 0.0, vol = 0.0;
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
      for (int a = 0; a < 3; ++a) s[a] += q[a] * mr;
      if (cent) return;
      double v[3] = {};
      if (moving) rigidvelocity(w, q, v);
      for (int a = 0; a < 3; ++a) mom[a] += mr * v[a];
      ke += mr * (v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    });
    if (!cent) vol += l.partvolume[static_cast<std::size_t>(p - 1)];
  }
  auto e = [](double v) { return fmtpe(v, 13, 5); };
  if (m < 3.16e-18) {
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
  if (mesh.nshell8 > 0 || mesh.nbrick20 > 0 || mesh.nbeam3 > 0)
    putmsgtext(" warning - the 8-node shells, 20-node bricks and 3-node beams are not in the table yet");
  std::vector<Massrow> rows;
  std::size_t last = 0;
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
    const Wapin pin;
    // A solid's volume and moments, its moments turned with its volume.
    auto solid = [&](hxint p, hxint mat, Realarr x, Realarr y, Realarr z, const hxint* nodes) {
      double m[3];
      const double v = hexmoments(x, y, z, nodes, m);
      if (v < 0.0)
        for (double& q : m) q = -q;
      gain(p, mat, std::fabs(v), m);
    };
    byparts(Partint::firstface4, Partint::lastface4, scrstate.fc4.count, [&](hxint p, hxint r) {
      hxint rec[17];
      scrfc4getn(r, rec);
      if (rec[Fc4w::mat] < 1) return;
      const Shellsolid sh = shellsolid(c, rec, rec[Fc4w::mat], code, true);
      solid(p, rec[Fc4w::mat], sh.x, sh.y, sh.z, solidcorners);
    });
    byparts(Partint::firstbrick8, Partint::lastbrick8, scrstate.br8.count, [&](hxint p, hxint r) {
      hxint rec[10];
      scrbr8getn(r, rec);
      if (rec[Br8w::mat] >= 1) solid(p, rec[Br8w::mat], c.x(), c.y(), c.z(), rec);
    });
    eachbeam(c, code, [&](hxint p, const hxint* rec, const double* a, const double* b, double len, double a1,
                          double a2) {
      double m[3];
      for (int k = 0; k < 3; ++k) m[k] = len * ((2 * a[k] + b[k]) * a1 + (2 * b[k] + a[k]) * a2) / 6.0;
      gain(p, rec[Bm2w::mat], (a1 + a2) * len / 2.0, m);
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
  merge::qualstate.lastmass = total.volume;
}

}  // namespace hx
