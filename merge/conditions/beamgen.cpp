// Beams made at " merge>": see beamgen.h.
//
// Every slot and the distribution are checked before the first node is
// made, so that a refused command leaves the node file and the merged node
// table as they were. New nodes join the last part (part 1 is made when
// there is none) in this order: the ends made at coordinates (slots 1, 2,
// then the orientation node of slot 3), then the middle node of slot 4 or
// the generated nodes in chain order; the renumbering step then numbers
// them like every other node.
#include "merge/conditions/beamgen.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/codetable.h"
#include "core/matrec.h"
#include "core/nodescratch.h"
#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/vec3.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "geometry/curves/curves3d.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/surftable.h"
#include "input/cmdline.h"
#include "input/cmdwords.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"
#include "meshgen/attach/attachdist.h"
#include "meshgen/interp/distkernels.h"
#include "meshgen/attach/zonearc.h"
#include "merge/conditions/beamsecedit.h"
#include "analysis/features/beamsects.h"
#include "merge/mesh/gather.h"
#include "analysis/materials/mattable.h"
#include "merge/loop/mergecmds.h"
#include "merge/conditions/pointwords.h"
#include "merge/mesh/tolerance.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/parttable.h"
#include "partphase/commands/runflags.h"
#include "partphase/interfaces/bbmaster.h"

namespace hx {

namespace {


hxint nodecoltake(hxint n, Nodecol c, hxint row) { return waint(wa::work7, nodecolpos(n, c, row)); }

void rowxyz(hxint n, hxint row, double p[3]) {
  p[0] = wareal(wa::work7, nodecolpos(n, Nodecol::x, row));
  p[1] = wareal(wa::work7, nodecolpos(n, Nodecol::y, row));
  p[2] = wareal(wa::work7, nodecolpos(n, Nodecol::z, row));
}

// A slot given by an existing node or point mass: its row and coordinates;
// 0 with the message when there is none. Other kinds: row 0, no message.
hxint slotrow(const Beamslotrec& s, double p[3], const char*& msg) {
  const hxint n = mesh.nnode;
  if (s.kind == beamslot::node) {
    if (walen(wa::work7) >= nodecols * n)
      for (hxint i = 1; i <= n; ++i)
        if (nodecoltake(n, Nodecol::merged, i) == s.number) {
          rowxyz(n, i, p);
          return i;
        }
    msg = " error - illegal node number";
    return 0;
  }
  if (s.kind == beamslot::pmass) {
    const hxint m = s.number;
    const hxint row = m >= 1 && walen(wa::ptmass117) >= pmasswords * m
                          ? waint(wa::ptmass117, pmasswords * (m - 1) + 1)
                          : 0;
    if (row < 1 || row > n || walen(wa::work7) < nodecols * n) {
      msg = " error - undefined point mass";
      return 0;
    }
    rowxyz(n, row, p);
    return row;
  }
  for (int a = 0; a < 3; ++a) p[a] = s.xyz[a];
  return 0;
}

// A new node of the merged mesh at p with constraint code: its row.
hxint newnode(const double p[3], hxint code) {
  hxint parts = parmget(parm::nparts);
  mrgaddnodes(&p[0], &p[1], &p[2], 1, code, parts);
  nodeappend(p[0], p[1], p[2], code);
  return mesh.nnode;
}

double sectword(hxint s, hxint w) {
  if (s < 1 || walen(wa::beamxsect) < bsd::recwords * s) return 0.0;
  return wareal(wa::beamxsect, bsd::recwords * (s - 1) + w);
}

double dist3(const double a[3], const double b[3]) {
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                   (a[2] - b[2]) * (a[2] - b[2]));
}

// The orientation point of a beam from a to b from surface n: the normal
// at the projection of pm, turned by the orientation setting ("orpt"),
// crossed with the beam. A normal along the beam leaves the point as it
// was (unset) and sets parallel.
void surfaceorient(hxint n, const double pm[3], const double a[3], const double b[3], double pt[3],
                   bool& parallel) {
  Vec3 q{pm[0], pm[1], pm[2]}, nv;
  hxint quiet = 10000;
  (void)projentry(q, nv, srfentryof(n), projquiet, quiet);
  if (orient.code == 2) {
    nv = -nv;
  } else if (orient.code == 1 || orient.code == -1) {
    const Vec3 r{orient.pt[0], orient.pt[1], orient.pt[2]};
    const double d = dot(q - r, nv);
    if ((d >= 0.0) == (orient.code == 1)) nv = -nv;
  }
  const Vec3 w = cross(nv, Vec3{b[0] - a[0], b[1] - a[1], b[2] - a[2]});
  const double ww = dot(w, w);
  if (!(ww > 0.0)) {
    parallel = true;
    return;
  }
  const double s = 1.0 / std::sqrt(ww);
  pt[0] = a[0] + s * w.x;
  pt[1] = a[1] + s * w.y;
  pt[2] = a[2] + s * w.z;
}

// The records of the command's beams: rows a, b of the ends, o of the
// orientation node (0: none), m4 of the given middle node (0: none), f of
// the first generated node.
void beamrecords(const Beamcmd& c, hxint e, hxint ra, hxint rb, hxint ro, hxint m4, hxint f) {
  using namespace beamprop;
  const hxint n = c.nbeams, N = mesh.nnode;
  hxint parts = parmget(parm::nparts);
  if (parts == 0) mrgaddnodes(nullptr, nullptr, nullptr, 0, 0, parts);
  const hxint P = parts;
  // The codes that number their beams by command.
  const bool bycommand = codehas(parmget(parm::outcode), Cap::beamlinesects);
  const hxint numbered =
      !bycommand ? c.section : ++(e == 1 ? merge::beamkeep.commands2 : merge::beamkeep.commands3);
  // Numbered by section, they are refused by such a code chosen later.
  if (!bycommand && n > 0) setrunflag(&Runflags::linelessbeams, runflags.linelessbeams + 1);
  // Section defaults.
  const hxint s = c.section;
  const hxint nsect = walen(wa::beamxsect) / bsd::recwords;
  const bool sect = s >= 1 && s <= nsect;
  auto def = [&](hxint w) { return sect ? sectword(s, w) : 0.0; };
  // Release codes: the section's, with the command's releases added.
  hxint digits[12] = {}, code[3] = {};
  // The section's packed release flags are integer words.
  octunpack6(digits, sect ? waint(wa::beamxsect, bsd::recwords * (s - 1) + 11) : 0);
  octunpack6(digits + 6, sect ? waint(wa::beamxsect, bsd::recwords * (s - 1) + 12) : 0);
  for (int k = 0; k < 12; ++k)
    if (c.rel[k] == 1) digits[k] = 1;
  octpack6(digits, code[0]);
  octpack6(digits + 6, code[1]);
  octpack6(c.rel + 12, code[2]);
  // Offsets and displacement with their defaults; the switches of
  // interpolation from what was typed.
  double off1[3], off2[3];
  bool offint[3];
  for (int d = 0; d < 3; ++d) {
    const double a = c.prop[beamprop::off1 + d], b = c.prop[beamprop::off2 + d];
    off1[d] = beamgiven(a) ? a : def(13 + d);
    off2[d] = beamgiven(b) ? b : def(16 + d);
    offint[d] = beamgiven(off1[d]) && beamgiven(off2[d]) && c.rel[beamrel::noint] == 0;
  }
  const double ldpall = beamgiven(c.prop[ldp]) ? c.prop[ldp] : def(19);
  double th1[2], th2[2];  // the s and t thicknesses at the first and second end
  bool thint[2];
  for (int d = 0; d < 2; ++d) {
    const int w = d == 0 ? sthick : tthick;
    th1[d] = beamgiven(c.prop[w]) ? c.prop[w] : def(1 + 2 * d);
    th2[d] = beamgiven(c.prop[w + 1]) ? c.prop[w + 1] : def(2 + 2 * d);
    thint[d] = beamgiven(th1[d]) && beamgiven(th2[d]);
  }
  const bool warp = beamgiven(c.prop[warpage]);
  const hxint warp1 = warp ? static_cast<hxint>(c.prop[warpage] + 0.5) : 0;
  const hxint warp2 = warp ? static_cast<hxint>(c.prop[warpage + 1] + 0.5) : 0;
  auto val = [&](int w) { return beamgiven(c.prop[w]) ? c.prop[w] : 0.0; };
  // Materials.
  if (const hxint was = matnums.maxmatno; c.material > was) {
    raisemaxmatno(c.material);  // beamcmd bounded it
    setmatint(c.material, Matint::display, 1);
  }
  // The chain's nodes.
  auto start = [&](hxint k) { return k == 1 ? ra : f + e * (k - 1) - 1; };
  auto end = [&](hxint k) { return k == n ? rb : f + e * k - 1; };
  auto mid = [&](hxint k) { return m4 > 0 ? m4 : f + 2 * (k - 1); };
  double L = 0.0;
  for (hxint k = 1; k <= n; ++k) {
    double a[3], b[3];
    rowxyz(N, start(k), a);
    rowxyz(N, end(k), b);
    L += dist3(a, b);
  }
  if (L == 0.0) L = 1.0;
  const auto real = [](double v) { return std::bit_cast<hxint>(v); };
  bool parallel = false;
  double run = 0.0;
  double prevoff[3] = {off1[0], off1[1], off1[2]};
  double startth[2] = {th1[0], th1[1]};
  for (hxint k = 1; k <= n; ++k) {
    const hxint a = start(k), b = end(k);
    double pa[3], pb[3];
    rowxyz(N, a, pa);
    rowxyz(N, b, pb);
    run += dist3(pa, pb);
    const double v = k == n ? 1.0 : run / L;
    double so[3], eo[3], et[2];
    for (int d = 0; d < 3; ++d) {
      so[d] = prevoff[d];
      eo[d] = k == n ? off2[d] : offint[d] ? (1.0 - v) * off1[d] + v * off2[d] : beamunset;
    }
    for (int d = 0; d < 2; ++d) et[d] = thint[d] ? (1.0 - v) * th1[d] + v * th2[d] : beamunset;
    double opt[3] = {c.prop[beamprop::orient], c.prop[beamprop::orient + 1], c.prop[beamprop::orient + 2]};
    if (c.slot[2].kind == beamslot::vector) {
      for (int d = 0; d < 3; ++d) opt[d] = pa[d] + c.prop[beamprop::orient + d];
    } else if (c.slot[2].kind == beamslot::surface) {
      double pm[3];
      if (e == 2) rowxyz(N, mid(k), pm);
      else
        for (int d = 0; d < 3; ++d) pm[d] = 0.5 * (pa[d] + pb[d]);
      surfaceorient(c.surface, pm, pa, pb, opt, parallel);
    }
    hxint fld[28];  // fields 3 to 30 of a 2-node beam
    fld[0] = ro;
    fld[1] = c.material;
    fld[2] = real(startth[0]);
    fld[3] = real(et[0]);
    fld[4] = real(startth[1]);
    fld[5] = real(et[1]);
    fld[6] = k == 1 ? code[0] : code[2];
    fld[7] = k == n ? code[1] : code[2];
    for (int d = 0; d < 3; ++d) {
      fld[8 + d] = real(so[d]);
      fld[11 + d] = real(eo[d]);
    }
    fld[14] = real(ldpall / static_cast<double>(n));
    for (int d = 0; d < 3; ++d) fld[15 + d] = real(opt[d]);
    fld[18] = real(c.prop[theta]);
    fld[19] = numbered;
    fld[20] = warp1;
    fld[21] = warp2;
    fld[22] = c.rel[beamrel::geom];
    fld[23] = real(val(csarea));
    fld[24] = real(val(sharea));
    for (int d = 0; d < 3; ++d) fld[25 + d] = real(val(inertia + d));
    std::vector<hxint> box{a, b};
    if (e == 1) {
      hxint rec[27];
      rec[0] = a;
      rec[1] = b;
      std::copy(fld, fld + 25, rec + 2);
      scrbm2put(rec, fld + 25);
      meshadd(&Meshcounts::nbeam2);
      meshadd(&Meshcounts::nbeam2rec);
    } else {
      hxint rec[28];
      rec[0] = a;
      rec[1] = mid(k);
      rec[2] = b;
      std::copy(fld, fld + 25, rec + 3);
      scrbm3put(rec, fld + 25);
      meshadd(&Meshcounts::nbeam3);
      box.push_back(mid(k));
    }
    for (const hxint r : box) {
      double p[3];
      rowxyz(N, r, p);
      for (hxint d = 0; d < 3; ++d) {
        const auto lo = static_cast<Partreal>(static_cast<hxint>(Partreal::minx) + d);
        const auto hi = static_cast<Partreal>(static_cast<hxint>(Partreal::maxx) + d);
        setpartreal(P, lo, std::min(partreal(P, lo), p[d]));
        setpartreal(P, hi, std::max(partreal(P, hi), p[d]));
      }
    }
    for (int d = 0; d < 3; ++d) prevoff[d] = eo[d];
    for (int d = 0; d < 2; ++d) startth[d] = et[d];
  }
  if (parallel) putmsgtext(" warning - orientation surface normal along a beam - its orientation is left unset");
  if (e == 1) setpartint(P, Partint::lastbeam2, mesh.nbeam2);
  else setpartint(P, Partint::lastbeam3, mesh.nbeam3);
}

}  // namespace

bool beamchain(const Beamcmd& c, hxint e, const double p1[3], const double p2[3],
               std::vector<double>& xyz, const char*& msg) {
  const hxint n = c.nbeams, M = n * e;
  std::vector<double> t(static_cast<std::size_t>(n + 1), 0.0);
  Zonespec spec;
  switch (c.dist) {
    case beamdist::ratio:
      if (ratiodist(t.data(), 1, n + 1, c.dist1) == -1) revparamb(t.data(), n + 1);
      break;
    case beamdist::ratios:
      if (dratiodist(t.data(), n + 1, c.dist1, c.dist2) != 0) {
        msg = " error - nodal spacing ratios incompatiable";
        return false;
      }
      break;
    case beamdist::density:
      if (densitydist(static_cast<hxint>(c.dist1 + 0.5), t.data(), n + 1) != 0) {
        msg = " error - unusable density distribution function";
        return false;
      }
      break;
    case beamdist::firstsize:
      spec.mode = 1;
      spec.t1 = c.dist1;
      break;
    case beamdist::lastsize:
      spec.mode = 1;
      spec.t1 = -c.dist1;
      break;
    case beamdist::twosizes:
      spec.mode = 2;
      spec.t1 = c.dist1;
      spec.t2 = c.dist2;
      break;
    default:
      (void)ratiodist(t.data(), 1, n + 1, 1.0);
      break;
  }
  xyz.assign(static_cast<std::size_t>(3 * (M + 1)), 0.0);
  if (c.interface != 0) {
    // The interface's stored nodes, in their stored order.
    hxint ia = 0, ib = 0;
    const std::vector<double> pts = bbmasterpoints(c.interface, ia, ib);
    std::copy_n(pts.begin(), std::min(pts.size(), xyz.size()), xyz.begin());
    return true;
  }
  // The stretch followed: the curve's stored points between those nearest
  // the two ends, or the straight line between the ends.
  std::vector<double> pts;
  hxint s0 = 1, s1 = 2, w = 1;
  if (c.curve != 0) {
    pts = crv3dpoints(c.curve);
    const hxint npts = static_cast<hxint>(pts.size() / 3);
    auto nearest = [&](const double p[3]) {
      hxint best = 1;
      double bd = -1.0;
      for (hxint j = 1; j <= npts; ++j) {
        const double d = dist3(p, &pts[static_cast<std::size_t>(3 * (j - 1))]);
        if (bd < 0.0 || d < bd) {
          bd = d;
          best = j;
        }
      }
      return best;
    };
    s0 = nearest(p1);
    s1 = nearest(p2);
    w = s1 >= s0 ? 1 : -1;
  } else {
    pts = {p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]};
  }
  const hxint npts = static_cast<hxint>(pts.size() / 3);
  spec.curve = c.curve;
  // The n + 1 zoned nodes along the stretch, with the node step of linear
  // elements while it zones.
  std::vector<double> zx(static_cast<std::size_t>(n + 1)), zy(zx.size()), zz(zx.size());
  const hxint step = idxtab.nodestep;
  setnodestep(1);
  hxint fallback = 0;
  zonearc(zx.data(), zy.data(), zz.data(), n + 1, pts.data(), s0, s1, npts, t.data(), w, spec, fallback);
  for (hxint i = 0; i <= n; ++i) {
    const std::size_t q = static_cast<std::size_t>(3 * e * i);
    xyz[q] = zx[static_cast<std::size_t>(i)];
    xyz[q + 1] = zy[static_cast<std::size_t>(i)];
    xyz[q + 2] = zz[static_cast<std::size_t>(i)];
  }
  if (e == 2 && c.curve == 0) {
    for (hxint k = 0; k < n; ++k)
      for (int d = 0; d < 3; ++d) {
        const std::size_t q = static_cast<std::size_t>(3 * (2 * k + 1) + d);
        xyz[q] = 0.5 * (xyz[q - 3] + xyz[q + 3]);
      }
  } else if (e == 2) {
    // Each middle node: the middle of three nodes zoned evenly by chords on
    // the curve between its beam's ends, over the stretch's points that lie
    // between them.
    std::vector<hxint> walk{s0};
    for (hxint k = s0; k != s1;) walk.push_back(k += w);
    auto at = [&](hxint j) { return &pts[static_cast<std::size_t>(3 * (walk[static_cast<std::size_t>(j)] - 1))]; };
    const hxint segs = std::max<hxint>(static_cast<hxint>(walk.size()) - 1, 1);
    // The segment of the stretch that each zoned node lies on, searched
    // onwards from the previous node's.
    std::vector<hxint> seg(static_cast<std::size_t>(n + 1), 0);
    for (hxint i = 0, from = 0; i <= n; ++i) {
      const double* q = &xyz[static_cast<std::size_t>(3 * e * i)];
      double bd = -1.0;
      for (hxint j = from; j < segs; ++j) {
        const double* a = at(j);
        const double* b = at(std::min<hxint>(j + 1, static_cast<hxint>(walk.size()) - 1));
        double ab[3], aq[3], len2 = 0.0, f = 0.0;
        for (int d = 0; d < 3; ++d) {
          ab[d] = b[d] - a[d];
          aq[d] = q[d] - a[d];
          len2 += ab[d] * ab[d];
          f += ab[d] * aq[d];
        }
        f = len2 > 0.0 ? std::clamp(f / len2, 0.0, 1.0) : 0.0;
        const double foot[3] = {a[0] + f * ab[0], a[1] + f * ab[1], a[2] + f * ab[2]};
        if (const double dd = dist3(q, foot); bd < 0.0 || dd < bd) {
          bd = dd;
          seg[static_cast<std::size_t>(i)] = j;
        }
      }
      from = seg[static_cast<std::size_t>(i)];
    }
    for (hxint k = 0; k < n; ++k) {
      const double* a = &xyz[static_cast<std::size_t>(6 * k)];
      const double* b = &xyz[static_cast<std::size_t>(6 * k + 6)];
      std::vector<double> sub(a, a + 3);
      for (hxint j = seg[static_cast<std::size_t>(k)] + 1; j <= seg[static_cast<std::size_t>(k + 1)]; ++j)
        sub.insert(sub.end(), at(j), at(j) + 3);
      sub.insert(sub.end(), b, b + 3);
      double third[3][3], half[3] = {0.0, 0.5, 1.0};
      const hxint m = static_cast<hxint>(sub.size() / 3);
      hxint fb = 0;
      zonearc(third[0], third[1], third[2], 3, sub.data(), 1, m, m, half, 1, Zonespec{.curve = c.curve}, fb);
      for (int d = 0; d < 3; ++d) xyz[static_cast<std::size_t>(6 * k + 3 + d)] = third[d][1];
    }
  }
  setnodestep(step);
  return true;
}

void beamcmd() {
  // An element specification for its first word ("set", "s", "lbm",
  // "qbm", none of them a beam option) makes "bm" change the sections of
  // beams that exist, as "bms" does.
  char first[8];
  hxint kind = 0;
  if (peekword(" next beam option:", first, kind) != Status::ok) return;
  if (kind == 3 && wordin(first, {"set", "s", "lbm", "qbm"})) return beamsetcmd();
  Beamcmd& c = merge::beamkeep.cmd;
  const hxint e = elemorder.pendorder == 2 ? 2 : 1;
  beamopts(c, e);
  if (c.status != 0 || c.material == 0) return;
  if (c.material > matnumbermax) return putmsgtext(matnumbertoolarge);
  // The slots given by nodes and point masses, before anything is made.
  double p[4][3] = {};
  hxint row[4] = {};
  for (int s = 0; s < 4; ++s) {
    const char* msg = nullptr;
    row[s] = slotrow(c.slot[s], p[s], msg);
    if (msg != nullptr) return inputerrtext(msg, 1);
  }
  if (c.interface != 0) {
    // The ends are made at the interface's first and last stored nodes.
    hxint a = 0, b = 0;
    const std::vector<double> ends = bbmasterpoints(c.interface, a, b);
    if (ends.size() < 3) return inputerrtext(" error - interface must already exist", 1);
    for (int d = 0; d < 3; ++d) {
      p[0][d] = ends[static_cast<std::size_t>(d)];
      p[1][d] = ends[ends.size() - 3 + static_cast<std::size_t>(d)];
    }
  }
  const hxint n = c.nbeams, M = n * e;
  std::vector<double> chain;
  const bool single = n == 1 && e == 1;
  if (!single) {
    const char* msg = nullptr;
    if (!beamchain(c, e, p[0], p[1], chain, msg)) return inputerrtext(msg, 1);
  }
  // The nodes made at coordinates, then the generated ones.
  const hxint before = mesh.nnode;
  for (int s = 0; s < 3; ++s)
    if (c.slot[s].kind >= 0) row[s] = newnode(p[s], c.slot[s].kind);
  if (c.slot[3].kind >= 0) row[3] = newnode(p[3], c.slot[3].kind);
  const hxint f = mesh.nnode + 1;
  if (!single && row[3] == 0 && M > 1) {
    // The generated nodes join the table in one step.
    const auto m = static_cast<std::size_t>(M - 1);
    std::vector<double> x(m), y(m), z(m);
    for (std::size_t i = 0; i < m; ++i) {
      x[i] = chain[3 * (i + 1)];
      y[i] = chain[3 * (i + 1) + 1];
      z[i] = chain[3 * (i + 1) + 2];
    }
    hxint parts = parmget(parm::nparts);
    mrgaddnodes(x.data(), y.data(), z.data(), M - 1, c.indcode, parts);
    nodesappend(x.data(), y.data(), z.data(), M - 1, c.indcode);
  }
  beamrecords(c, e, row[0], row[1], row[2], row[3], f);
  parmset(parm::nodesize, mesh.nnode);
  parmset(parm::nodepages, scrnodes.pages);
  if (mesh.nnode > before) renumber();
  mrgregather();
  mrgnodemap();
  if (primaryinput()) merge::mrgstate.viewchg = true;
}

void beamgenreset() { merge::beamkeep = Beamkeep{}; }

void beamsetcmd() {
  char w[8];
  if (readword(" type of element specification:", w) != Status::ok) return;
  if (wordin(w, {"set", "s"})) {
    char name[8];
    if (readcaseword(" element set name:", name) != Status::ok) return;
    beamoptcmd(Wordview(w), std::string_view(name, 8), {});
  } else if (wordin(w, {"lbm", "qbm"})) {
    std::vector<hxint> list(static_cast<std::size_t>(std::max<hxint>(walen(wa::zbuffer), mesh.nbeam2 + mesh.nbeam3 + 1)));
    hxint count = 0, st = 0;
    readlist2("beam element number", list.data(), static_cast<hxint>(list.size()), count, st);
    if (st != 0) return;
    list.resize(static_cast<std::size_t>(count));
    beamoptcmd(Wordview(w), {}, list);
  } else {
    inputerrtext(" error - illegal element specification", 1);
  }
}

}  // namespace hx
