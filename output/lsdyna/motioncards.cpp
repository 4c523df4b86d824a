// The prescribed motion cards of the keyword deck: see motioncards.h.
#include "output/lsdyna/motioncards.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "analysis/materials/lsdyreader.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/cardtext.h"
#include "output/condsleft.h"
#include "output/lsdyna/kwdeck.h"
#include "output/motiondir.h"

namespace hx {

namespace {

double real(const hxint* rec, int w) { return std::bit_cast<double>(rec[w]); }

bool translationkind(hxint k) { return k == 1 || k == 2 || k == 20; }
bool axiskind(hxint k) { return k >= 60 && k <= 62; }
bool dofkind(hxint k) { return k >= 63 && k <= 65; }

// A nodal motion as the records give it (a rotation with its companion's
// offsets).
struct Motion {
  hxint node = 0;  // merged number
  hxint kind = 0, curve = 0;
  double dir[3] = {}, sf = 0.0, death = 0.0, birth = 0.0, off[2] = {};
  bool flag = false;
  int nonzero() const { return (dir[0] != 0.0) + (dir[1] != 0.0) + (dir[2] != 0.0); }
  // The pass that takes it: translational or rotational.
  bool rotational() const { return dofkind(kind) || (axiskind(kind) && nonzero() >= 2); }
};

bool near(double a, double b) { return std::fabs(a - b) <= 0.001 * std::max(std::fabs(a), std::fabs(b)); }
bool same(const Motionslot& a, const Motionslot& b) {
  return a.code == b.code && a.vad == b.vad && near(a.sf, b.sf) && near(a.d[0], b.d[0]) && near(a.d[1], b.d[1]) &&
         near(a.d[2], b.d[2]);
}
Motionslot withcode(Motionslot c, hxint code) {
  c.code = code;
  return c;
}
// Whether two conditions constrain different degrees of freedom (codes as
// magnitudes: 2, 3, 4 a rotation about the x, y, z axis).
bool compat(hxint a, const double* u, hxint b, const double* v) {
  if (a >= 2 && b >= 2) return a != b;
  if (a >= 2) return v[a - 2] == 0.0;
  if (b >= 2) return u[b - 2] == 0.0;
  const double dot = u[0] * v[0] + u[1] * v[1] + u[2] * v[2];
  const double uu = u[0] * u[0] + u[1] * u[1] + u[2] * u[2], vv = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
  return dot * dot <= 1e-6 * uu * vv;
}

}  // namespace

hxint vadof(hxint k) {
  switch (k) {
    case 1: case 62: case 65: return 2;
    case 20: case 61: case 64: return 1;
    default: return 0;
  }
}

// The slot rules: true when the new condition n is written (after a
// warning or not); warn is set for an over-constrained node.
bool slotrules(Motionslot s[3], const Motionslot& n, bool& warn) {
  warn = false;
  const hxint c = n.code, a = std::abs(c);
  Motionslot& s1 = s[0];
  Motionslot& s2 = s[1];
  Motionslot& s3 = s[2];
  if (s1.code == 0) {
    s1 = n;
    return true;
  }
  if (s1.code == -1) {
    if ((s2.code > 0 && same(n, s2)) || (s3.code > 0 && same(n, s3))) return false;
    warn = true;
    return true;
  }
  if (c == -1) {
    if (s2.code != 0) {
      s3 = s2;
      s2 = s1;
      s1 = n;
      warn = true;
      return true;
    }
    if (same(withcode(n, 1), s1)) {
      s1 = n;
      return false;
    }
    s2 = s1;
    s1 = n;
    warn = true;
    return true;
  }
  const hxint b = std::abs(s1.code);
  if (s2.code == 0) {
    if (a <= 1 && b <= 1) {
      if (same(n, s1)) return false;
      if (compat(a, n.d, b, s1.d)) s2 = n;
      else warn = true;
    } else if (a <= 1) {
      bool off = false;
      for (int q = 0; q < 3; ++q) off = off || (q != b - 2 && n.d[q] != 0.0);
      if (off) warn = true;
      else s2 = n;
    } else if (b >= 2) {
      if (same(withcode(n, a), s1)) return false;
      warn = true;
    } else {
      bool along = true;
      for (int q = 0; q < 3; ++q) along = along && (q == a - 2 || s1.d[q] == 0.0);
      if (along) s2 = n;
      else warn = true;
    }
    return true;
  }
  const Motionslot na = withcode(n, a);
  if (std::abs(s1.code) + std::abs(s2.code) <= 2) {
    if (s3.code == 0) {
      if (compat(a, n.d, std::abs(s1.code), s1.d) && compat(a, n.d, std::abs(s2.code), s2.d)) s3 = n;
      else warn = true;
      return true;
    }
    if (same(na, s1) || same(na, s2) || same(na, s3)) return false;
    warn = true;
    return true;
  }
  if (same(na, s1) || same(na, s2)) return false;
  if (c > 1) {
    if (s1.code == -c) {
      s1.code = c;
      return false;
    }
    if (s2.code == -c) {
      s2.code = c;
      return false;
    }
  }
  warn = true;
  return true;
}

namespace {

// The vectors of one group: a new one only when the direction differs from
// the last written.
struct Vectors {
  bool have = false;
  double last[3] = {};
  hxint id = 0;
  // The vector's identifier; true when a *DEFINE_VECTOR was written.
  bool get(const double d[3], hxint& vid) {
    if (have && d[0] == last[0] && d[1] == last[1] && d[2] == last[2]) {
      vid = id;
      return false;
    }
    Kwdeck& k = output::kwstate;
    id = idoffsets.vecids + ++k.vectors;
    have = true;
    std::copy(d, d + 3, last);
    deckput("*DEFINE_VECTOR");
    Cardline().i(id).text("0. 0. 0.").r(d[0]).r(d[1]).r(d[2]).put();
    vid = id;
    return true;
  }
};

hxint rounded(double v) { return static_cast<hxint>(std::lround(v)); }

void heading(bool& done) {
  if (done) return;
  done = true;
  kwheading("PRESCRIBED VELOCITY/ACCELERATION/DISPLACEMENT");
  kwcomment(17, -1);
}

// The nodal motions of one pass (rotational or not) on curve c.
void writepass(const std::vector<Motion>& ms, hxint c, bool rot, Vectors& vec, bool& pending, hxint& warned) {
  std::vector<hxint> nodes;
  for (const Motion& m : ms)
    if (m.rotational() == rot) nodes.push_back(m.node);
  if (nodes.empty()) return;
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  std::vector<Motionslot> slots(3 * nodes.size());
  for (const Motion& m : ms) {
    if (m.rotational() != rot) continue;
    Motionslot n;
    n.vad = vadof(m.kind);
    n.sf = m.sf;
    std::copy(m.dir, m.dir + 3, n.d);
    int axis = -1;
    double mag = 0.0;
    if (rot) {
      n.code = m.flag ? -1 : 1;
    } else if (translationkind(m.kind)) {
      n.code = m.flag ? -1 : 1;
    } else if (m.nonzero() == 1) {
      axis = m.dir[0] != 0.0 ? 0 : m.dir[1] != 0.0 ? 1 : 2;
      mag = m.dir[axis];
      n.code = (axis + 2) * (m.flag ? -1 : 1);
      int o = 0;
      for (int q = 0; q < 3; ++q) n.d[q] = q == axis ? 0.0 : m.off[o++];
    } else {
      n.code = 0;
    }
    const auto at = static_cast<std::size_t>(std::lower_bound(nodes.begin(), nodes.end(), m.node) - nodes.begin());
    bool warn = false;
    const bool write = slotrules(&slots[3 * at], n, warn);
    if (warn) {
      if (warned < 10)
        putmsgtext(" warning - node " + msgi(m.node, 6) + (rot ? " has over prescribed rotational DOF"
                                                               : " has over prescribed translational DOF"));
      ++warned;
    }
    if (!write) continue;
    // The degree of freedom and the scale factor.
    double d[3] = {m.dir[0], m.dir[1], m.dir[2]};
    if (axis >= 0) {
      for (int q = 0; q < 3; ++q) d[q] = q == axis ? mag : 0.0;
    }
    hxint dof = 0;
    bool vector = false;
    const int nz = (d[0] != 0.0) + (d[1] != 0.0) + (d[2] != 0.0);
    const hxint sign = m.flag ? -1 : 1;
    if (!rot) {
      if (translationkind(m.kind) && !m.flag && nz == 1) {
        dof = d[0] != 0.0 ? 1 : d[1] != 0.0 ? 2 : 3;
      } else if (axis >= 0) {
        dof = sign * (9 + axis);
      } else {
        dof = sign * (translationkind(m.kind) ? 4 : 8);
        vector = true;
      }
    } else if (dofkind(m.kind) && d[1] == 0.0 && d[2] == 0.0) {
      dof = 5;
    } else if (dofkind(m.kind) && d[0] == 0.0 && d[2] == 0.0 && d[1] != 0.0) {
      dof = 6;
    } else if (dofkind(m.kind) && d[0] == 0.0 && d[1] == 0.0 && d[2] != 0.0) {
      dof = 7;
    } else {
      dof = sign * 8;
      vector = true;
    }
    double sf = m.sf;
    const hxint ad = std::abs(dof);
    if (!rot && ad <= 3) {
      // A translation along an axis moves by the amplitude, the direction's
      // length aside (a vector's is: the card takes its unit vector), its
      // sign kept.
      sf = d[ad - 1] < 0.0 ? -m.sf : sf;
    } else if (!rot) {
      if (ad == 9 && d[0] != 0.0) sf = m.sf * d[0];
      else if (ad == 10 && d[1] != 0.0) sf = m.sf * d[1];
      else if (ad == 11 && d[2] != 0.0) sf = m.sf * d[2];
    } else if (dof >= 5 && dof <= 7) {
      sf = m.sf * d[dof - 5];
    }
    hxint vid = 0;
    if (vector && vec.get(d, vid)) pending = true;
    if (pending) deckput("*BOUNDARY_PRESCRIBED_MOTION_NODE");
    pending = false;
    Cardline().i(deckid(Idkind::node, m.node)).i(dof, 3).i(vadof(m.kind), 1).i(c, 5).r(sf).i(vid, 5).r(m.death)
        .r(m.birth).put();
    if (ad > 8) Cardline().r(m.off[0]).r(m.off[1]).put();
  }
}

}  // namespace

void motioncards() {
  const Mergedmesh& mesh = deckmesh();
  // The nodal motions, each rotation read with its companion.
  std::vector<Motion> all;
  hxint lost = 0;
  // A motion of no direction (its components all 0 at the node) holds no
  // freedom: left out and named. One of a direction is written by its unit
  // vector, which a reader of single precision takes as well as the
  // direction given.
  Motionsleft left;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    const hxint kind = rec[Ncw::kind];
    if (!translationkind(kind) && !axiskind(kind) && !dofkind(kind)) continue;
    Motion m;
    m.kind = kind;
    m.node = mesh.nodes.merged(rec[Ncw::node]);
    m.curve = rec[1];
    for (int q = 0; q < 3; ++q) m.dir[q] = real(rec, 2 + q);
    m.sf = real(rec, 5);
    m.flag = rec[7] == 1;
    m.death = real(rec, 8);
    m.birth = real(rec, 9);
    if (kind >= 60 && r < mesh.counts.nodecondrecs) {
      hxint off[10];
      mesh.nodecond(++r, off);
      m.off[0] = real(off, 0);
      m.off[1] = real(off, 1);
    }
    if (translationkind(kind)) {
      double u[3];
      if (!motionunit(m.dir, u)) {
        if (m.node > 0) left.add(kind);
        continue;
      }
      std::copy(u, u + 3, m.dir);
    }
    all.push_back(m);
  }
  bool headed = false;
  // The motions of no curve (0 or below) by their kind: the deck's cards
  // of a motion follow a curve, and a motion of none is not written.
  std::map<Rec, hxint> nocurve;
  Warnlimit curvewarn;
  hxint transwarn = 0, rotwarn = 0;
  if (!all.empty()) {
    heading(headed);
    // Every motion's curve is tested once.
    for (const Motion& m : all) {
      if (m.curve >= 1 && m.curve <= mesh.curves.count && mesh.curves.word(m.curve, Lcw::points) >= 2) continue;
      if (curvewarn.take(m.curve, "load curves")) {
        curvewarn.say(" warning - prescribed velocity/acceleration/displacement");
        curvewarn.say(" warning   load curve " + msgi(m.curve, 10) + " not defined");
      }
    }
    // The curves in increasing order from 1, the motions of each in record
    // order; a motion on a node that is not in the deck is counted.
    std::vector<Motion> byc;
    for (const Motion& m : all) {
      if (m.curve >= 1 && m.node <= 0) ++lost;
      else if (m.curve >= 1) byc.push_back(m);
      else if (m.node > 0) ++nocurve[noderec(m.kind)];
    }
    std::stable_sort(byc.begin(), byc.end(), [](const Motion& a, const Motion& b) { return a.curve < b.curve; });
    for (std::size_t i = 0; i < byc.size();) {
      std::size_t j = i;
      while (j < byc.size() && byc[j].curve == byc[i].curve) ++j;
      const std::vector<Motion> ms(byc.begin() + static_cast<std::ptrdiff_t>(i), byc.begin() + static_cast<std::ptrdiff_t>(j));
      Vectors vec;
      bool pending = true;
      writepass(ms, byc[i].curve, false, vec, pending, transwarn);
      writepass(ms, byc[i].curve, true, vec, pending, rotwarn);
      i = j;
    }
  }
  // The rigid materials' motions.
  Vectors vec;
  for (hxint m = 1; m <= mesh.mats.count; ++m) {
    const hxint count = rigidmotions(mesh, m);
    if (count <= 0) continue;
    heading(headed);
    for (hxint k = 0; k < count; ++k) {
      const Rigidmotion r = rigidmotion(mesh, m, k);
      auto w = [&](hxint f) { return rigidmotionword(mesh, m, k, f); };
      hxint vid = 0;
      if (std::abs(r.dof) == 4 || std::abs(r.dof) == 8) (void)vec.get(r.v, vid);
      deckput("*BOUNDARY_PRESCRIBED_MOTION_RIGID");
      Cardline().i(m).i(r.dof, 3).i(r.vad, 1).i(r.lcid, 5).r(r.sf).i(vid, 5).r(w(9)).r(w(8)).put();
      if ((std::abs(r.dof) > 8 && std::abs(r.dof) < 12) || r.vad == 4)
        Cardline().r(w(10)).r(w(11)).i(rounded(w(12))).i(rounded(w(13))).i(rounded(w(14))).put();
    }
  }
  curvewarn.close(" " + msgi(curvewarn.count(), 10) + " prescribed velocity/acceleration/displacement warnings");
  left.warn();
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " prescribed motions on nodes not in the deck are not written");
  for (const auto& [kind, count] : nocurve)
    putmsgtext(" warning - " + msgi(count, 8) + " " + std::string(recname(kind, count != 1)) +
               (count != 1 ? " of no load curve are left out" : " of no load curve is left out") +
               ": the LS-DYNA keyword deck takes a motion on a load curve only");
}

hxint rigidmotions(const Mergedmesh& mesh, hxint m) {
  if (m < 1 || m > mesh.mats.count || mesh.mats.headerword(m, 7) != 20) return 0;
  return std::clamp<hxint>(rounded(mesh.mats.paramword(m, rigidslot::countword)), 0, rigidslot::slots);
}

double rigidmotionword(const Mergedmesh& mesh, hxint m, hxint k, hxint f) {
  if (k < 0 || k >= rigidslot::slots || f < 1 || f > 14) return 0.0;
  return mesh.mats.paramword(m, rigidslot::words[k][f - 1]);
}

Rigidmotion rigidmotion(const Mergedmesh& mesh, hxint m, hxint k) {
  auto w = [&](hxint f) { return rigidmotionword(mesh, m, k, f); };
  return {.dof = rounded(w(1)), .vad = rounded(w(2)), .lcid = rounded(w(3)), .sf = w(4), .v = {w(5), w(6), w(7)}};
}

}  // namespace hx
