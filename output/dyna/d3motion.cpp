// The prescribed motion group of the fixed-column decks: the velocities,
// accelerations and (fixed LS-DYNA) displacements prescribed on nodes, load
// curve by load curve in ascending number, and (DYNA3D) the motions of the
// rigid materials. The cards are made once; their number is the count that
// the control cards announce.
#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "output/deckreals.h"
#include "output/dyna/d3cards.h"
#include "output/lsdyna/kwmatcards.h"
#include "output/lsdyna/motioncards.h"
#include "output/motiondir.h"

namespace hx {

namespace {

// A prescribed motion as its record gives it: the deck node, the curve,
// the kind, the three components, the amplitude and (kinds 60 to 65) the
// two values of its companion record.
struct Pmotion {
  hxint node = 0, curve = 0, kind = 0;
  double w[3] = {}, amp = 0.0, c[2] = {};
  int nonzero() const { return (w[0] != 0.0) + (w[1] != 0.0) + (w[2] != 0.0); }
  // The unit vector of a global motion's direction: the nodes move by the
  // amplitude along it, whatever the length of the direction given (for
  // fvv and vacc the magnitude is the amplitude); the deck takes no motion
  // of no direction (gathermotions).
  void unit(double u[3]) const { (void)motionunit(w, u); }
  // The rotational pass takes the rotations and the motions along a local
  // direction of more than one component.
  bool rotational() const { return (kind >= 63 && kind <= 65) || (kind >= 60 && kind <= 62 && nonzero() >= 2); }
};

bool globalkind(hxint k) { return k == 1 || k == 2 || k == 20; }
bool localkind(hxint k) { return k >= 60 && k <= 65; }

// The motions the deck takes, in file order, each local one read with its
// companion; lost counts those on nodes not in the deck. The fixed LS-DYNA
// deck takes no local one: it has no card for them, and the run names them
// with the kinds the deck does not declare. A global motion of no
// direction (its components all 0 at the node) holds no freedom: left out
// and named.
std::vector<Pmotion> gathermotions(const Mergedmesh& mesh, bool d3, hxint& lost) {
  std::vector<Pmotion> ms;
  Motionsleft left;
  hxint rec[10];
  for (hxint r = 1; r <= mesh.counts.nodecondrecs; ++r) {
    mesh.nodecond(r, rec);
    const hxint k = rec[Ncw::kind];
    if (!globalkind(k) && !localkind(k)) continue;
    Pmotion m;
    m.kind = k;
    m.curve = rec[1];
    for (int q = 0; q < 3; ++q) m.w[q] = std::bit_cast<double>(rec[2 + q]);
    m.amp = std::bit_cast<double>(rec[5]);
    // The companion record of a local motion is read with it, never alone.
    if (localkind(k) && r < mesh.counts.nodecondrecs) {
      hxint comp[10];
      mesh.nodecond(++r, comp);
      m.c[0] = std::bit_cast<double>(comp[0]);
      m.c[1] = std::bit_cast<double>(comp[1]);
    }
    if (d3 && rec[7] != 0) continue;
    if (!d3 && localkind(k)) continue;
    m.node = mesh.nodes.merged(rec[Ncw::node]);
    if (m.node <= 0) {
      if (m.curve > 0) ++lost;
      continue;
    }
    if (double u[3]; globalkind(k) && !motionunit(m.w, u)) {
      left.add(k);
      continue;
    }
    ms.push_back(m);
  }
  left.warn();
  return ms;
}

// The motions of positive curves in ascending curve order, file order
// within a curve; the deck's cards take a motion of a load curve only, the
// others left out with a warning.
std::vector<Pmotion> bycurve(std::vector<Pmotion> ms, Deckkind kind) {
  const auto nocurve = std::erase_if(ms, [](const Pmotion& m) { return m.curve <= 0; });
  if (nocurve > 0)
    putmsgtext(" warning - " + msgi(static_cast<hxint>(nocurve), 8) + " prescribed motions of no load curve are left out: the " +
               (kind == Deckkind::dyna3d ? "DYNA3D" : "fixed-format LS-DYNA") + " deck takes a motion on a load curve only");
  std::stable_sort(ms.begin(), ms.end(), [](const Pmotion& a, const Pmotion& b) { return a.curve < b.curve; });
  return ms;
}

constexpr const char* d3card = "(1p,i8,2i5,e10.3,3e10.3,i5)";

// The group of the cards under its heading and saved comments (nothing
// without a card), the motions on nodes not in the deck warned of.
Cardgroup headed(Cardgroup&& cards, hxint lost, std::string_view heading, Deckkind kind) {
  if (lost > 0)
    putmsgtext(" warning - " + msgi(lost, 8) + " prescribed motions on nodes not in the deck are not written");
  Cardgroup g;
  if (cards.cards == 0) return g;
  g.add(heading, {});
  commentlines(g, 17, 0, kind);
  g.add(std::move(cards));
  return g;
}

// The entry of a translational motion in its node's slots; false for a
// motion along a local direction with no component (no entry, no card).
bool translational(const Pmotion& m, Motionslot& e) {
  e.vad = vadof(m.kind);
  e.sf = m.amp;
  if (globalkind(m.kind)) {
    e.code = 1;
    m.unit(e.d);
    return true;
  }
  const int axis = m.w[0] != 0.0 ? 0 : m.w[1] != 0.0 ? 1 : m.w[2] != 0.0 ? 2 : -1;
  if (axis < 0) return false;
  e.code = 2 + axis;
  // The companion's values around a 0 on the axis.
  int o = 0;
  for (int q = 0; q < 3; ++q) e.d[q] = q == axis ? 0.0 : m.c[o++];
  return true;
}

// The card of a translational motion (none for a displacement along a
// local axis, which the deck cannot take).
void transcard(Cardgroup& g, const Pmotion& m, const Motionslot& e, hxint& localdisp) {
  hxint dof = 0;
  double value = m.amp;
  double d[3] = {e.d[0], e.d[1], e.d[2]};
  if (globalkind(m.kind)) {
    const int nz = m.nonzero();
    if (nz >= 2) {
      dof = 4;
    } else {
      // An axis direction is that axis with its sign, in the value (the
      // vector the axis itself, which no reader can take for a factor).
      const int q = m.w[1] != 0.0 ? 1 : m.w[2] != 0.0 ? 2 : 0;
      dof = 1 + q;
      value = m.w[q] < 0.0 ? -m.amp : m.amp;
      d[q] = 1.0;
    }
  } else if (m.kind == 62) {
    ++localdisp;
    return;
  } else {
    dof = 9 + (e.code - 2);
    value = m.amp * m.w[e.code - 2];
  }
  g.add(d3card, {m.node, m.curve, dof, value, d[0], d[1], d[2], e.vad});
  ++g.cards;
}

// The card of a rotational motion: about an axis (freedom 5, 6, 7, the
// component written as 1) or about a general direction (8).
void rotcard(Cardgroup& g, const Pmotion& m) {
  double d[3] = {m.w[0], m.w[1], m.w[2]};
  hxint dof = 8;
  double value = m.amp;
  if (m.kind >= 63 && m.nonzero() <= 1) {
    const int q = m.w[1] != 0.0 ? 1 : m.w[2] != 0.0 ? 2 : 0;
    dof = 5 + q;
    if (m.nonzero() == 1) {
      value = m.amp * m.w[q];
      d[q] = 1.0;
    }
  }
  g.add(d3card, {m.node, m.curve, dof, value, d[0], d[1], d[2], vadof(m.kind)});
  ++g.cards;
}

// One pass of a curve's motions (translational or rotational): each held
// in its node's slots, a repeat dropped, a motion the node cannot take
// besides those it holds warned of and written.
void d3pass(Cardgroup& g, const Pmotion* first, const Pmotion* last, bool rot, std::vector<hxint>& nodes,
            std::vector<Motionslot>& slots, Warnlimit& over, hxint& localdisp) {
  nodes.clear();
  for (const Pmotion* m = first; m != last; ++m)
    if (m->rotational() == rot) nodes.push_back(m->node);
  if (nodes.empty()) return;
  std::sort(nodes.begin(), nodes.end());
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  slots.assign(3 * nodes.size(), Motionslot{});
  for (const Pmotion* m = first; m != last; ++m) {
    if (m->rotational() != rot) continue;
    Motionslot e;
    if (rot) {
      e.code = 1;
      e.vad = vadof(m->kind);
      e.sf = m->amp;
      std::copy(m->w, m->w + 3, e.d);
    } else if (!translational(*m, e)) {
      continue;
    }
    const auto at = static_cast<std::size_t>(std::lower_bound(nodes.begin(), nodes.end(), m->node) - nodes.begin());
    bool warn = false;
    const bool write = slotrules(&slots[3 * at], e, warn);
    if (warn)
      over.warn(" warning - node " + msgi(m->node, 6) +
                (rot ? " has over prescribed rotational DOF" : " has over prescribed translational DOF"));
    if (!write) continue;
    if (rot) rotcard(g, *m);
    else transcard(g, *m, e, localdisp);
  }
}

// The six motions a rigid material of the DYNA3D deck keeps: their count in
// parameter 70, entry k in parameters 6k + 65 to 6k + 70.
constexpr hxint rigidentries = 6;

Cardgroup d3motions(const Mergedmesh& mesh) {
  hxint lost = 0;
  const std::vector<Pmotion> ms = bycurve(gathermotions(mesh, true, lost), Deckkind::dyna3d);
  Cardgroup cards;
  // A curve above the last defined number, once a record.
  Warnlimit curves;
  for (const Pmotion& m : ms)
    if (m.curve > mesh.curves.count)
      curves.warn(m.curve, "load curves", " warning - prescribed vel. and accel. load curve " + msgi(m.curve, 10) + " not defined");
  Warnlimit trans, rot;
  hxint localdisp = 0;
  std::vector<hxint> nodes;
  std::vector<Motionslot> slots;
  for (std::size_t i = 0; i < ms.size();) {
    std::size_t j = i;
    while (j < ms.size() && ms[j].curve == ms[i].curve) ++j;
    d3pass(cards, &ms[i], ms.data() + j, false, nodes, slots, trans, localdisp);
    d3pass(cards, &ms[i], ms.data() + j, true, nodes, slots, rot, localdisp);
    i = j;
  }
  // The rigid materials' motions: a freedom code above 200 is a
  // displacement of freedom code - 200.
  for (hxint i = 1; i <= mesh.mats.count; ++i) {
    if (mesh.mats.headerword(i, 7) != 20) continue;
    const hxint c = std::min(kwnearest(mesh.mats.paramword(i, 70)), rigidentries);
    for (hxint k = 1; k <= c; ++k) {
      auto p = [&](hxint w) { return mesh.mats.paramword(i, 6 * k + 64 + w); };
      hxint d = kwnearest(p(1));
      const hxint type = d > 200 ? 2 : 0;
      if (d > 200) d -= 200;
      cards.add(d3card, {-i, kwnearest(p(2)), d, p(3), p(4), p(5), p(6), type});
      ++cards.cards;
    }
  }
  // The closing line names the curves: no system is at stake.
  if (curves.count() > 0)
    curves.closeline(" warning - there were " + msgi(curves.count(), 6) +
                     " prescribed vel. and accel. points on load curves not defined");
  if (localdisp > 0)
    putmsgtext(" warning - " + msgi(localdisp, 8) +
               " prescribed displacements along a local axis are left out: the DYNA3D deck has no card for them");
  return headed(std::move(cards), lost,
                "('*',/,'*--------------',' PRESCRIBED VELOCITIES AND ACCELERATIONS ','---------------*',/,'*')",
                Deckkind::dyna3d);
}

Cardgroup lsmotions(const Mergedmesh& mesh, const Decknodes& num) {
  hxint lost = 0;
  const std::vector<Pmotion> ms = bycurve(gathermotions(mesh, false, lost), Deckkind::lsfixed);
  Cardgroup cards;
  Warnlimit curves, twice;
  // The nodes written for the current curve.
  std::vector<char> seen(static_cast<std::size_t>(std::max<hxint>(num.distinct, 0)) + 1, 0);
  std::vector<hxint> marked;
  auto text = [](double v) {
    char t[11] = {};
    realfmt10(t, v);
    keepreal(t, 10, v, "prescribed motion");
    return std::string(t, 10);
  };
  for (std::size_t i = 0; i < ms.size(); ++i) {
    const Pmotion& m = ms[i];
    if (i > 0 && m.curve != ms[i - 1].curve) {
      for (const hxint n : marked) seen[static_cast<std::size_t>(n)] = 0;
      marked.clear();
    }
    const auto at = static_cast<std::size_t>(std::min(m.node, num.distinct));
    if (seen[at] != 0) {
      twice.warn(" warning - node " + msgi(m.node, 6) + " appears more than once in nodal lode curve " +
                 msgi(m.curve, 6));
      continue;
    }
    seen[at] = 1;
    marked.push_back(static_cast<hxint>(at));
    if ((m.curve > mesh.curves.count || mesh.curves.word(m.curve, Lcw::points) < 2) && curves.take(m.curve, "load curves")) {
      curves.say(" warning - prescribed velocity/acceleration/displacement");
      curves.say(" warning   load curve " + msgi(m.curve, 10) + " not defined");
    }
    // The amplitude along the unit vector of the direction.
    double u[3];
    m.unit(u);
    const std::string amp = text(m.amp), x = text(u[0]), y = text(u[1]), z = text(u[2]);
    cards.add("(i8,i5,'    4',4a10,i5)", {m.node, m.curve, amp, x, y, z, vadof(m.kind)});
    ++cards.cards;
  }
  // The rigid materials' prescribed motions: the deck holds one card a
  // material, of its first motion; a velocity (type 1) or a displacement
  // (3) by its type code.
  hxint extra = 0, dyna3d = 0;
  for (hxint i = 1; i <= mesh.mats.count; ++i) {
    const hxint count = rigidmotions(mesh, i);
    // The motions of a DYNA3D rigid material are entries of its own
    // layout, which this deck has no card for.
    if (count <= 0 && mesh.mats.headerword(i, 7) == 20 && kwnearest(mesh.mats.paramword(i, 70)) > 0) ++dyna3d;
    if (count <= 0) continue;
    extra += count - 1;
    const Rigidmotion r = rigidmotion(mesh, i, 0);
    const double lc = rigidmotionword(mesh, i, 0, 3);
    const hxint curve = lc >= 0.0 && lc <= static_cast<double>(mesh.curves.count + 1)
                            ? static_cast<hxint>(std::trunc(lc + 0.5))
                            : 0;
    if ((curve <= 0 || curve > mesh.curves.count || mesh.curves.word(curve, Lcw::points) < 2) && curves.take(curve, "load curves")) {
      curves.say(" warning - prescribed velocity/acceleration/displacement");
      curves.say(" warning   load curve " + msgi(curve, 10) + " not defined");
    }
    cards.add("(i8,i5,'    4',4a10,i5)",
              {-i, curve, text(r.sf), text(r.v[0]), text(r.v[1]), text(r.v[2]), r.vad == 3 ? 2 : 0});
    ++cards.cards;
  }
  if (extra > 0)
    putmsgtext(" warning - " + msgi(extra, 8) +
               " further prescribed motions of rigid materials are left out: the fixed-format LS-DYNA deck holds "
               "one a material");
  if (dyna3d > 0)
    putmsgtext(" warning - the prescribed motions of " + msgi(dyna3d, 8) +
               " DYNA3D rigid materials are left out: the fixed-format LS-DYNA deck reads those of lsdymats");
  auto total = [](const Warnlimit& w) {
    w.closeline(" " + msgi(w.count(), 10) + " prescribed velocity/acceleration/displacement warnings");
  };
  if (curves.over()) total(curves);
  if (twice.count() > 0) total(twice);
  return headed(std::move(cards), lost,
                "('$',/,'$-----------',' PRESCRIBED VELOCITY/ACCELERATION/DISPLACEMENT ','------------$',/,'$')",
                Deckkind::lsfixed);
}

}  // namespace

Cardgroup d3prescribed(const Mergedmesh& mesh, const Decknodes& num, Deckkind kind) {
  return kind == Deckkind::dyna3d ? d3motions(mesh) : lsmotions(mesh, num);
}

}  // namespace hx
