// The READ and END of the IGES finite-element reader: the entities of the
// named file, its nodes (placed by their transformation entity, a
// cylindrical or spherical one converted), then its elements by topology:
// 8- and 20-node solids turned to the orientation of the mesh, 4- and
// 8-node shells, beams, springs, dampers and point masses. See igesfe.h.
#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/nodescratch.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "core/wacatalog.h"
#include "core/wacounted.h"
#include "core/workspace.h"
#include "geometry/iges/igesdir.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "merge/conditions/rigidelems.h"
#include "part/meshcounts.h"
#include "part/parttable.h"
#include "readers/frame/meshreaders.h"
#include "readers/frame/quadcentres.h"
#include "readers/frame/readframe.h"
#include "readers/iges/igesfe.h"

namespace hx {

namespace {

inline constexpr hxint springwords = 14, masswords = 8;
// The condition kind of a nodal constraint of six flags (words 3-5 and
// 8-10).
inline constexpr hxint nodalspc = 54;

// The counts a READ adds, by the kinds of its summary.
struct Igesadded {
  hxint nodes = 0, bricks = 0, bricks20 = 0, beams = 0, shells = 0, shells8 = 0, springs = 0, masses = 0;
  hxint rigid = 0;
  hxint maxmat = 0;
};

// One file's entities: its nodes by their directory sequence numbers.
class Igesfe {
 public:
  Igesfe(hxint first, hxint last, Igesadded& added) : first_(first), last_(last), a_(added) {}
  void nodes();
  // False after the message of a node pointer that names no node.
  [[nodiscard]] bool elements();
  // The nodal loads and constraints (418) of the file.
  void conditions();
  // The file's 20-node bricks (the 20-node records after first) given their
  // centre nodes in the 27-node mode, the nodes placed after the file's.
  void centres(hxint first);
  Wavector<Nodeentry> placed;  // the nodes in their order

 private:
  // The local node (from 1) of node pointer p of the element at entry e; 0
  // after the message.
  hxint local(hxint p, hxint e) const;
  bool elemnodes(hxint e, hxint off, hxint n, std::vector<hxint>& out) const;
  double planeside(hxint a, hxint b, hxint c, hxint d) const;
  void solid(hxint topo, const std::vector<hxint>& n, hxint off);
  void shell(hxint topo, const std::vector<hxint>& n, hxint off);
  // The material of an element's properties, else the option's.
  hxint material(const Igesmatvals& v, hxint topo, hxint option) const;
  void beam(hxint topo, const std::vector<hxint>& n, hxint off);
  void rigid(const std::vector<hxint>& n);
  void spring(hxint topo, const std::vector<hxint>& n);
  void mass(const std::vector<hxint>& n);

  hxint first_, last_;
  Igesadded& a_;
  // The local node of each directory sequence number of a node, by the
  // number (which no table is sized by: a file may give any of 7 digits).
  Wahashmap<hxint, hxint> byseq_;
  hxint byseq(hxint seq) const {
    const auto it = byseq_.find(seq);
    return it == byseq_.end() ? 0 : it->second;
  }
  hxint base_ = 0;            // the mesh's nodes before this file's
};

// The point p placed by transformation entity x; false (p as it was) when
// x names no transformation entity (124) with its record.
bool transform(hxint x, double p[3]) {
  const hxint off = x >= 1 && x <= igesdircount() && igesdirget(x, igesdw::type) == 124 ? igesrecof(x) : -1;
  if (off < 0) return false;
  double m[12];
  for (int k = 0; k < 12; ++k) m[k] = igesparreal(off, igespw::matrix + k);
  const double q[3] = {p[0], p[1], p[2]};
  for (int r = 0; r < 3; ++r) p[r] = m[4 * r] * q[0] + m[4 * r + 1] * q[1] + m[4 * r + 2] * q[2] + m[4 * r + 3];
  const hxint form = igesdirget(x, igesdw::form);
  if (form == 11) {
    // Radius, angle in degrees and z, from the active local system.
    cyl2cartlocb(&p[0], &p[1], &p[2], 1);
  } else if (form == 12) {
    const double r = p[0], t = p[1], f = p[2];
    p[0] = r * std::cos(t) * std::sin(f);
    p[1] = r * std::sin(t) * std::sin(f);
    p[2] = r * std::cos(f);
  }
  return true;
}

void Igesfe::nodes() {
  base_ = mesh.nnode + a_.nodes;
  for (hxint e = first_; e <= last_; ++e) {
    const hxint type = igesdirget(e, igesdw::type);
    if (type != 134) continue;
    const hxint off = igesrecof(e);
    if (off < 0) continue;
    double p[3] = {igesparreal(off, 1), igesparreal(off, 2), igesparreal(off, 3)};
    if (const hxint x = igesdirget(e, igesdw::xform); x > 0 && !transform(x, p))
      putmsgtext(" warning - IGES node, DE" + fmti(igesdirget(e, igesdw::seq), 6) +
                 ", names no transformation matrix: its coordinates are read untransformed");
    placed.push_back({p[0], p[1], p[2], 0});
    const hxint seq = igesdirget(e, igesdw::seq);
    if (seq >= 1) {
      byseq_[seq] = static_cast<hxint>(placed.size());
    }
  }
  a_.nodes += static_cast<hxint>(placed.size());
}

hxint Igesfe::local(hxint p, hxint e) const {
  const hxint k = byseq(p);
  if (k == 0) {
    putmsgtext(" error - undefined node " + std::to_string(p) + " at directory entry " +
               std::to_string(igesdirget(e, igesdw::seq)));
    inputerr(1);
  }
  return k;
}

bool Igesfe::elemnodes(hxint e, hxint off, hxint n, std::vector<hxint>& out) const {
  out.resize(static_cast<std::size_t>(n));
  for (hxint k = 0; k < n; ++k)
    if ((out[static_cast<std::size_t>(k)] = local(igesparint(off, 3 + k), e)) == 0) return false;
  return true;
}

double Igesfe::planeside(hxint a, hxint b, hxint c, hxint d) const {
  auto at = [&](hxint k) { return placed[static_cast<std::size_t>(k - 1)]; };
  const Nodeentry pa = at(a), pb = at(b), pc = at(c), pd = at(d);
  const double u[3] = {pb.x - pa.x, pb.y - pa.y, pb.z - pa.z}, v[3] = {pc.x - pa.x, pc.y - pa.y, pc.z - pa.z};
  double nrm[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
  const double len = std::sqrt(nrm[0] * nrm[0] + nrm[1] * nrm[1] + nrm[2] * nrm[2]);
  if (len == 0.0) return 0.0;
  return (nrm[0] * (pd.x - pa.x) + nrm[1] * (pd.y - pa.y) + nrm[2] * (pd.z - pa.z)) / len;
}

// The slots of the solids: element node numbers in the normal and the
// flipped order.
struct Slots {
  hxint topo;
  int count;
  int normal[20], flipped[20];
};
constexpr Slots solids[] = {
    {12, 8, {1, 2, 3, 3, 4, 4, 4, 4}, {1, 3, 2, 2, 4, 4, 4, 4}},
    {14, 8, {2, 5, 4, 1, 3, 6, 6, 3}, {1, 4, 5, 2, 3, 6, 6, 3}},
    {17, 8, {1, 2, 6, 5, 4, 3, 7, 8}, {1, 5, 6, 2, 4, 8, 7, 3}},
    {13, 20, {1, 3, 10, 10, 5, 5, 5, 5, 2, 8, 10, 7, 5, 5, 5, 5, 6, 4, 9, 9},
     {1, 10, 3, 3, 5, 5, 5, 5, 7, 8, 3, 2, 5, 5, 5, 5, 6, 9, 4, 4}},
    {15, 20, {3, 12, 10, 1, 5, 14, 14, 5, 8, 11, 7, 2, 9, 14, 9, 5, 4, 13, 15, 6},
     {1, 10, 12, 3, 5, 14, 14, 5, 7, 11, 8, 2, 9, 14, 9, 5, 6, 15, 13, 4}},
    {18, 20, {1, 3, 15, 13, 7, 5, 17, 19, 2, 10, 14, 9, 6, 11, 18, 12, 8, 4, 16, 20},
     {1, 13, 15, 3, 7, 19, 17, 5, 9, 14, 10, 2, 12, 18, 11, 6, 8, 20, 16, 4}},
};

hxint Igesfe::material(const Igesmatvals& v, hxint topo, hxint option) const {
  if (!v.any) return option;
  const hxint m = propmatfind(v, topo);
  return m >= 1 ? m : option;
}

void Igesfe::solid(hxint topo, const std::vector<hxint>& n, hxint off) {
  const Slots& s = *std::find_if(std::begin(solids), std::end(solids), [&](const Slots& t) { return t.topo == topo; });
  auto fill = [&](const int* row, hxint* slot) {
    for (int k = 0; k < s.count; ++k) slot[k] = n[static_cast<std::size_t>(row[k] - 1)];
  };
  hxint slot[20];
  fill(s.normal, slot);
  // The plane of slots 1, 2, 4 (20-node: 1, 9, 12) and slot 5 (17).
  const bool wide = s.count == 20;
  if (planeside(slot[0], slot[wide ? 8 : 1], slot[wide ? 11 : 3], slot[wide ? 16 : 4]) > 0.0) fill(s.flipped, slot);
  for (int k = 0; k < s.count; ++k) slot[k] += base_;
  Igesprops props;
  const double none[4][3] = {};
  igeselemprops(off, first_, last_, false, none, props);
  const hxint m = material(props.mats, topo, wide ? igesopts.qbrickmat : igesopts.lbrickmat);
  a_.maxmat = std::max(a_.maxmat, m);
  if (!wide) {
    rdbrickput(slot, m, false);
    ++a_.bricks;
    return;
  }
  hxint rec[29] = {};
  std::copy(slot, slot + 20, rec);
  rec[Br20w::mat] = m;
  rec[Br20w::flags] = 255;
  scrbr20put(rec);
  meshadd(&Meshcounts::nquadface, 6);
  ++a_.bricks20;
}

void Igesfe::centres(hxint first) {
  const hxint count = mesh.nbrick20 + a_.bricks20 - first;
  if (!rdneedcentres(count, 0)) return;
  std::vector<Nodeentry> added;
  rdcentres(first, count, Rdentries(placed.data(), base_), base_ + static_cast<hxint>(placed.size()) + 1, added);
  for (const Nodeentry& e : added) placed.push_back(e);
  a_.nodes += static_cast<hxint>(added.size());
}

void Igesfe::shell(hxint topo, const std::vector<hxint>& n, hxint off) {
  auto node = [&](int k) { return n[static_cast<std::size_t>(k - 1)] + base_; };
  auto at = [&](int k) { return placed[static_cast<std::size_t>(n[static_cast<std::size_t>(k - 1)] - 1)]; };
  Igesprops props;
  if (topo == 2 || topo == 5) {
    const int corner[4] = {1, 2, 3, topo == 5 ? 4 : 3};
    double xyz[4][3];
    for (int k = 0; k < 4; ++k) {
      const Nodeentry q = at(corner[k]);
      xyz[k][0] = q.x;
      xyz[k][1] = q.y;
      xyz[k][2] = q.z;
    }
    igeselemprops(off, first_, last_, true, xyz, props);
    const hxint c[4] = {node(1), node(2), node(3), node(topo == 5 ? 4 : 3)};
    const double t[4] = {props.thick, props.thick, props.thick, props.thick};
    const hxint m = material(props.mats, topo, igesopts.lshellmat);
    rdshellput(c, t, m, 0.0, props.angle);
    a_.maxmat = std::max(a_.maxmat, m);
    ++a_.shells;
    const hxint shellno = mesh.nshell4 + a_.shells;
    // A pressure along the element's normal (the right-hand rule on its
    // corners), a positive pressure of the model acting against the normal
    // of the face's corners, here the element's own: the value negated.
    auto pressure = [&](double along, hxint flag) {
      const double value = -along;
      hxint rec[17] = {};
      for (int q = 0; q < 4; ++q) rec[q] = c[q];
      rec[Fc4w::mat] = fc4pressure;
      rec[Fc4w::kind] = props.lcase;
      for (int q = 6; q <= 10; ++q) rec[q] = std::bit_cast<hxint>(value);
      rec[15] = -shellno;
      rec[16] = flag;
      scrfc4put(rec);
      meshadd(&Meshcounts::nface4rec);
      meshadd(&Meshcounts::nprface4);
    };
    if (props.face && props.pface != 0.0) pressure(props.pface, 1);
    if (props.surface) {
      double p = props.p;
      if (props.f[0] != 0.0 || props.f[1] != 0.0 || props.f[2] != 0.0) {
        // The unit normal of the element, which takes the surface force.
        double a[3], b[3];
        for (int d = 0; d < 3; ++d) {
          if (topo == 2) {
            a[d] = xyz[1][d] - xyz[0][d];
            b[d] = xyz[2][d] - xyz[0][d];
          } else {
            a[d] = ((xyz[1][d] - xyz[0][d]) + (xyz[2][d] - xyz[3][d])) / 2.0;
            b[d] = ((xyz[3][d] - xyz[0][d]) + (xyz[2][d] - xyz[1][d])) / 2.0;
          }
        }
        double nrm[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
        const double len = std::sqrt(nrm[0] * nrm[0] + nrm[1] * nrm[1] + nrm[2] * nrm[2]);
        if (len > 0.0) p += (nrm[0] * props.f[0] + nrm[1] * props.f[1] + nrm[2] * props.f[2]) / len;
      }
      if (p != 0.0) pressure(p, 0);
    }
    return;
  }
  igeselemprops(off, first_, last_, false, {}, props);
  hxint rec[26] = {};
  const int six[8] = {1, 3, 5, 5, 2, 4, 5, 6}, eight[8] = {1, 3, 5, 7, 2, 4, 6, 8};
  for (int k = 0; k < 8; ++k) rec[Fc8w::nodes + k] = node(topo == 3 ? six[k] : eight[k]);
  const hxint m = material(props.mats, topo, igesopts.qshellmat);
  rec[Fc8w::mat] = m;
  scrfc8put(rec);
  meshadd(&Meshcounts::nface8rec);
  meshadd(&Meshcounts::nquadface);
  a_.maxmat = std::max(a_.maxmat, m);
  ++a_.shells8;
}

void Igesfe::beam(hxint topo, const std::vector<hxint>& n, hxint off) {
  auto at = [&](int k) {
    const Nodeentry q = placed[static_cast<std::size_t>(n[static_cast<std::size_t>(k - 1)] - 1)];
    return Igesvec{q.x, q.y, q.z};
  };
  const int e1 = topo == 35 ? 3 : 1;
  Igesbeamends ends;
  ends.p1 = at(e1);
  ends.p2 = at(e1 + 1);
  ends.orient = topo == 33 ? at(3) : Igesvec{unsetreal, unsetreal, unsetreal};
  ends.n1 = n[static_cast<std::size_t>(e1 - 1)] + base_;
  ends.n2 = n[static_cast<std::size_t>(e1)] + base_;
  Igesbeam props;
  igesbeamprops(off, first_, last_, topo, ends, props);
  hxint m = props.labelled ? labelmatfind(props.label) : 0;
  if (m != 0)
    labelmatset(props.mats, m);
  else
    m = material(props.mats, topo, igesopts.beammat);
  hxint rec[30] = {};
  rec[Bm2w::nodes] = ends.n1;
  rec[Bm2w::nodes + 1] = ends.n2;
  rec[Bm2w::orient] = topo == 33 ? n[2] + base_ : 0;
  rec[Bm2w::mat] = m;
  // Words 9-10 the release codes, 11-16 the offsets of the ends, 18-20 the
  // reference point (the writers take the orientation from end 1 to it),
  // 22 the cross section.
  rec[8] = props.release[0];
  rec[9] = props.release[1];
  const bool ref = props.ref[0] != unsetreal;
  for (std::size_t k = 0; k < 3; ++k) {
    rec[10 + k] = std::bit_cast<hxint>(props.offset[0][k]);
    rec[13 + k] = std::bit_cast<hxint>(props.offset[1][k]);
    rec[17 + k] = std::bit_cast<hxint>(ref ? props.ref[k] + ends.p1[k] : unsetreal);
  }
  rec[16] = rec[20] = std::bit_cast<hxint>(0.0);
  rec[21] = props.section;
  scrbm2put(rec, rec + 27);
  meshadd(&Meshcounts::nbeam2rec);
  a_.maxmat = std::max(a_.maxmat, m);
  ++a_.beams;
}

void Igesfe::rigid(const std::vector<hxint>& n) {
  // The next element of the rigid element table: a rigid bar whose data
  // are, for each end, its node block (an existing node and its row) and
  // its dependent and independent freedoms, which the file does not give.
  constexpr hxint endwords = 7, nodeblock = 1;
  const hxint e = walen(wa::rigidelem) / 2 + 1, at = walen(wa::rigidparm);
  waensure(wa::rigidelem, 2 * e);
  wasetint(wa::rigidelem, 2 * e - 1, rbetype::rbar);
  wasetint(wa::rigidelem, 2 * e, at);
  waensure(wa::rigidparm, at + 2 * endwords);
  for (hxint w = 1; w <= 2 * endwords; ++w) wasetint(wa::rigidparm, at + w, 0);
  for (hxint k = 0; k < 2; ++k) {
    wasetint(wa::rigidparm, at + endwords * k + 1, nodeblock);
    wasetint(wa::rigidparm, at + endwords * k + 2, n[static_cast<std::size_t>(k)] + base_);
  }
  ++a_.rigid;
}

void Igesfe::spring(hxint topo, const std::vector<hxint>& n) {
  const hxint at = walen(wa::springdamp);
  waensure(wa::springdamp, at + springwords);
  for (hxint w = 1; w <= springwords; ++w) wasetint(wa::springdamp, at + w, 0);
  wasetint(wa::springdamp, at + 1, 1);
  wasetint(wa::springdamp, at + 2, n[0] + base_);
  wasetint(wa::springdamp, at + 4, 1);
  wasetint(wa::springdamp, at + 5, n[1] + base_);
  wasetint(wa::springdamp, at + 7, topo == 27 ? igesopts.springmat : igesopts.dampermat);
  wasetreal(wa::springdamp, at + 8, 1.0);
  ++a_.springs;
}

void Igesfe::mass(const std::vector<hxint>& n) {
  const hxint at = walen(wa::ptmass116);
  waensure(wa::ptmass116, at + masswords);
  for (hxint w = 1; w <= masswords; ++w) wasetint(wa::ptmass116, at + w, 0);
  wasetint(wa::ptmass116, at + 1, n[0] + base_);
  wasetreal(wa::ptmass116, at + 2, igesopts.ptmass);
  ++a_.masses;
}

bool Igesfe::elements() {
  const Igesopts& o = igesopts;
  std::vector<hxint> n;
  for (hxint e = first_; e <= last_; ++e) {
    if (igesdirget(e, igesdw::type) != 136) continue;
    const hxint off = igesrecof(e);
    if (off < 0) continue;
    const hxint topo = igesparint(off, 1), count = igesparint(off, 2);
    // The kinds the options take, and the nodes each needs.
    int need = 0;
    switch (topo) {
      case 1: need = o.beammat != 0 ? 2 : 0; break;
      case 33: need = o.beammat != 0 ? 3 : 0; break;
      case 35: need = o.beammat != 0 ? 4 : 0; break;
      case 32: need = o.rigid ? 2 : 0; break;
      case 2: need = o.lshellmat != 0 ? 3 : 0; break;
      case 5: need = o.lshellmat != 0 ? 4 : 0; break;
      case 3: need = o.qshellmat != 0 ? 6 : 0; break;
      case 6: need = o.qshellmat != 0 ? 8 : 0; break;
      case 12: need = o.lbrickmat != 0 ? 4 : 0; break;
      case 14: need = o.lbrickmat != 0 ? 6 : 0; break;
      case 17: need = o.lbrickmat != 0 ? 8 : 0; break;
      case 13: need = o.qbrickmat != 0 ? 10 : 0; break;
      case 15: need = o.qbrickmat != 0 ? 15 : 0; break;
      case 18: need = o.qbrickmat != 0 ? 20 : 0; break;
      case 27: need = o.springmat >= 1 ? 2 : 0; break;
      case 29: need = o.dampermat >= 1 ? 2 : 0; break;
      case 31: need = o.ptmass > 0.0 ? 1 : 0; break;
      default: break;
    }
    if (need == 0) continue;
    if (count < need) {
      putmsgtext(" error - too few nodes for the element of topology " + std::to_string(topo) + " at directory entry " +
                 std::to_string(igesdirget(e, igesdw::seq)));
      inputerr(1);
      return false;
    }
    if (!elemnodes(e, off, need, n)) return false;
    switch (topo) {
      case 12: case 14: case 17: case 13: case 15: case 18: solid(topo, n, off); break;
      case 2: case 5: case 3: case 6: shell(topo, n, off); break;
      case 1: case 33: case 35: beam(topo, n, off); break;
      case 32: rigid(n); break;
      case 27: case 29: spring(topo, n); break;
      case 31: mass(n); break;
      default: break;
    }
  }
  return true;
}

void Igesfe::conditions() {
  const Igesopts& o = igesopts;
  auto in = [&](hxint e, hxint type) { return e >= first_ && e <= last_ && igesdirget(e, igesdw::type) == type; };
  auto put = [&](const hxint (&rec)[10]) {
    scrncput(rec);
    meshadd(&Meshcounts::nnodecond);
  };
  auto bits = [](double v) { return std::bit_cast<hxint>(v); };
  for (hxint e = first_; e <= last_; ++e) {
    if (igesdirget(e, igesdw::type) != 418) continue;
    const hxint off = igesrecof(e);
    if (off < 0) continue;
    const hxint nc = igesparint(off, 1), kind = igesparint(off, 2), ne = igesparint(off, 3);
    if (!in(ne, 134)) continue;
    const hxint seq = igesdirget(ne, igesdw::seq);
    const hxint k = byseq(seq);
    if (k == 0) continue;
    const hxint node = base_ + k;
    hxint flags[6] = {};
    // The load cases, each a property of type 12 of six values.
    const hxint cases = std::min(nc, std::max<hxint>(igesparint(off, igespw::length) - 4, 0));
    for (hxint j = 1; j <= cases; ++j) {
      if (o.lccount != 0 && (j > o.lcmax || !o.lcset.test(static_cast<std::size_t>(j - 1)))) {
        if (j > o.lcmax) break;
        continue;
      }
      const hxint p = igesparint(off, 3 + j);
      if (p <= 0 || !in(p, 406)) continue;
      const hxint q = igesrecof(p);
      if (q < 0 || igesparint(q, 2) != 12) continue;
      double v[6] = {};
      const hxint n = std::clamp<hxint>(igesparint(q, 3), 0, 6);
      for (hxint w = 0; w < n; ++w) v[w] = igesparreal(q, 5 + w);
      if (kind == 1) {
        for (int half = 0; half < 2; ++half) {
          const double* c = v + 3 * half;
          const hxint nonzero = (c[0] != 0.0) + (c[1] != 0.0) + (c[2] != 0.0);
          if (nonzero == 0) continue;
          put({node, j, bits(c[0]), bits(c[1]), bits(c[2]), bits(1.0), half == 0 ? nckind::force : nckind::moment, 0, 0, 0});
          meshadd(&Meshcounts::nloadcomps, nonzero);
        }
      } else if (kind == 2) {
        if (o.lccount == 0) {
          hxint f[6];
          for (int w = 0; w < 6; ++w) f[w] = std::llround(v[w]);
          put({node, j, f[0], f[1], f[2], 0, nodalspc, f[3], f[4], f[5]});
        } else {
          for (int w = 0; w < 6; ++w)
            if (v[w] != 0.0) flags[w] = 1;
        }
      }
    }
    // With a set of load cases the constraints of the cases taken join the
    // node's own code.
    if (kind == 2 && o.lccount != 0) {
      hxint code = 0;
      octpack6(flags, code);
      placed[static_cast<std::size_t>(k - 1)].code = code;
    }
  }
}

// The name without its trailing blanks, and its base name.
std::string trimmedname(std::string name) {
  while (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}
std::string basename(const std::string& name) {
  const std::size_t cut = name.find_last_of(" /\\");
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

// The loaded files of the name, else those of its base name (bybase then
// true).
std::vector<const Igesfilerec*> filesof(const std::string& name, bool& bybase) {
  std::vector<const Igesfilerec*> out;
  bybase = false;
  for (const Igesfilerec& f : igesdirstate.files)
    if (f.name == name && f.last >= f.first) out.push_back(&f);
  if (!out.empty()) return out;
  bybase = true;
  const std::string base = basename(name);
  for (const Igesfilerec& f : igesdirstate.files)
    if (f.base == base && f.last >= f.first) out.push_back(&f);
  return out;
}

// The entities of the file named at OPEN: every loaded file of that name,
// else (with a warning) every file of its base name.
std::vector<const Igesfilerec*> namedfiles() {
  const std::string name = trimmedname(igesopts.name);
  bool bybase = false;
  std::vector<const Igesfilerec*> out = filesof(name, bybase);
  if (!bybase) {
    // A file of another folder under the same base name is not this one.
    const std::string base = basename(name);
    for (const Igesfilerec& f : igesdirstate.files)
      if (f.base == base && f.name != name && f.last >= f.first) {
        putmsgtext(" warning - IGES files with the same base name as " + name + " were read: only its own are taken");
        break;
      }
    return out;
  }
  if (!out.empty())
    putmsgtext(" warning - no IGES file was read as " + name + ": the files of its base name are taken");
  return out;
}

}  // namespace

bool igesfeloaded(const std::string& name) {
  bool bybase = false;
  return !filesof(trimmedname(name), bybase).empty();
}

void rdiges(hxint& status) {
  const std::vector<const Igesfilerec*> files = namedfiles();
  if (files.empty()) {
    putmsgtext(" No record of the IGES file was found");
    status = 1;
    return;
  }
  Igesadded a;
  const hxint part = parmget(parm::nparts);
  const hxint nnode0 = mesh.nnode, nbrick0 = mesh.nbrick8, nbrick200 = mesh.nbrick20, nbeam0 = mesh.nbeam2,
              nshell0 = mesh.nshell4, nshell80 = mesh.nshell8;
  const hxint nrigid0 = walen(wa::rigidelem) / 2;
  const hxint nspring0 = walen(wa::springdamp) / springwords, nmass0 = walen(wa::ptmass116) / masswords;
  for (const Igesfilerec* f : files) {
    Igesfe r(f->first, f->last, a);
    r.nodes();
    const hxint quad0 = nbrick200 + a.bricks20;
    const bool ok = r.elements();
    if (ok && igesopts.cond) r.conditions();
    if (ok) r.centres(quad0);
    // The nodes go to the node page after the elements that name them.
    if (!r.placed.empty()) scrndaddmany(r.placed.data(), static_cast<hxint>(r.placed.size()), partbox(part));
    if (!ok) {
      status = 1;
      return;
    }
  }
  igeslabellinks();
  if (a.maxmat >= 1) (void)raisemaxmatno(a.maxmat);
  putmsgtext(" The IGES File Added the Following Features:");
  rdadded(" Nodes from ", nnode0, a.nodes, &Meshcounts::nnode);
  rdadded(" Linear bricks from ", nbrick0, a.bricks, &Meshcounts::nbrick8);
  rdadded(" Quadratic bricks from ", nbrick200, a.bricks20, &Meshcounts::nbrick20);
  rdadded(" Beams from ", nbeam0, a.beams, &Meshcounts::nbeam2);
  if (a.rigid > 0) rdrange(" Rigid beams from ", nrigid0 + 1, nrigid0 + a.rigid);
  rdadded(" Linear shells from ", nshell0, a.shells, &Meshcounts::nshell4);
  rdadded(" Quadratic shells from ", nshell80, a.shells8, &Meshcounts::nshell8);
  if (a.springs > 0) rdrange(" Springs/Dampers from ", nspring0 + 1, nspring0 + a.springs, 6);
  if (a.masses > 0) rdrange(" Point Masses from ", nmass0 + 1, nmass0 + a.masses, 6);
}

void rdigesend() { rdendarrays(); }

}  // namespace hx
