// The surface boundary constraints: see sfbconds.h.
//
// A command's records (consecutive in list 40, one command number) add
// into one normal accumulator a node, and, with a flow direction, one flow
// accumulator; the command's records are written from them over the whole
// part (i outermost, k innermost) before the next command starts.
#include "partphase/endsteps/sfbconds.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>
#include <vector>

#include "core/scratchrec.h"
#include "core/vec3.h"
#include "core/wordops.h"
#include "geometry/projection/projsurf.h"
#include "input/coordsys.h"
#include "meshgen/interp/nodegrid.h"
#include "meshgen/interp/tfface.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/xfstack.h"
#include "partphase/build/buildstate.h"
#include "partphase/build/numbering.h"

namespace hx {

namespace {

constexpr hxint normalkind = 46, flowkind = 47;
constexpr double pairtol = 3.16e-18;

// A region in full indices, each pair of bounds low first, and its extents
// (0 or 1 in each direction).
struct Box {
  hxint lo[3] = {}, hi[3] = {};
  hxint e[3] = {};
  // The sum tells the shape of the region: 0 a point, 1 an edge, 2 a face, 3 a solid block.
  int sum() const { return static_cast<int>(e[0] + e[1] + e[2]); }
};
Box boxof(const hxint r[6]) {
  Box b;
  for (int d = 0; d < 3; ++d) {
    b.lo[d] = std::min(r[d], r[d + 3]);
    b.hi[d] = std::max(r[d], r[d + 3]);
    b.e[d] = std::min<hxint>(b.hi[d] - b.lo[d], 1);
  }
  return b;
}

// Works through the commands one at a time. start clears the accumulators, meshform or surfaceform
// adds the normals of each record and flowstep its flow directions, and output writes the nodal
// conditions. The accumulators are shared by all commands, so output must run before the next
// start.
class Sfbstep {
 public:
  Sfbstep() : g_(partgrid(genstate.ni, genstate.nj, genstate.nk)) {
    n_[0] = genstate.ni;
    n_[1] = genstate.nj;
    n_[2] = genstate.nk;
    kind_ = genstate.coordkind;
    const auto all = static_cast<std::size_t>(g_.ni * g_.nj * g_.nk);
    for (auto* a : {&N_, &F_}) a->assign(all, Vec3{});
    // In a quadratic part without 27-node elements the face centres hold no node, and meshform has
    // to step round them.
    halfnodes_ = idxtab.nodestep == 2 && !uses27nodes();
  }

  void run() {
    // The records are copied out of the buffer first, with their regions already in full indices,
    // because surfaceform walks another list and overwrites the buffer. Records whose region
    // curregfull refuses are left out here.
    std::vector<std::pair<hxint, Precrec>> recs;
    for (const Precitem item : precwalk(Plist::sfb)) {
      if (!curregfull()) continue;
      recs.emplace_back(item.number, Precrec());
    }
    // Only the inner loop advances r. It takes at least one record, the one that set seq, so the
    // outer loop always moves on.
    for (std::size_t r = 0; r < recs.size();) {
      const hxint seq = recs[r].first;
      const Precapplying applying(seq);
      // The constraint flags and the flow choice of the whole command come from its first kept
      // record, and those of later records are not read.
      start(recs[r].second);
      for (bool first = true; r < recs.size() && recs[r].first == seq; ++r, first = false) {
        Precrec& rec = recs[r].second;
        // pbregion reads the buffer, so the record has to be put back before its region is taken.
        rec.restore();
        hxint reg[6];
        pbregion(reg);
        const Box b = boxof(reg);
        // The flow face of the command's first region, a face, is not used.
        const hxint ff = first && b.sum() == 2 ? 0 : rec[Sfbw::flowface];
        if (rec[Sfbw::normal] == 2) surfaceform(rec, b, ff);
        else meshform(rec, b, ff);
      }
      output();
    }
  }

 private:
  Nodegrid g_;
  hxint n_[3] = {};
  hxint kind_ = 1;
  bool halfnodes_ = false;
  std::vector<Vec3> N_, F_;
  hxint flags_ = 0, flow_ = 0;

  // Grid positions count from 1 and the accumulators from 0.
  std::size_t at0(hxint at) const { return static_cast<std::size_t>(at - 1); }
  hxint pos(const hxint p[3]) const { return g_.at(p[0], p[1], p[2]); }
  // Neighbours one or two steps away may fall outside the grid, so the bounds are tested before
  // the position is looked up.
  bool node(const hxint p[3]) const {
    for (int d = 0; d < 3; ++d)
      if (p[d] < 1 || p[d] > n_[d]) return false;
    return isnode(g_.code(pos(p)));
  }
  Vec3 pair(hxint a, hxint b) const {
    double d[3];
    cartpair(g_, kind_, a, b, pairtol, d);
    return {d[0], d[1], d[2]};
  }
  // The node's position in Cartesian coordinates.
  Vec3 place(hxint at) const {
    Vec3 p{g_.get(0, at), g_.get(1, at), g_.get(2, at)};
    if (kind_ == 2) cyl2cartloc(Realout(&p.x), Realout(&p.y), Realout(&p.z), 1);
    return p;
  }

  void start(const Precrec& r) {
    std::fill(N_.begin(), N_.end(), Vec3{});
    hxint f[6];
    for (int k = 0; k < 6; ++k) {
      f[k] = r[Sfbw::flags + k];
      // A flag of 3 is packed as 0, and the other values go in as they are.
      if (f[k] == 3) f[k] = 0;
    }
    octpack6(f, flags_);
    flow_ = r[Sfbw::flowdir];
    if (flow_ > 0) std::fill(F_.begin(), F_.end(), Vec3{});
  }

  // Calls f at every index position of the box, both bounds included. A return inside f skips that
  // position only.
  template <class F>
  static void walk(const Box& b, F f) {
    hxint p[3];
    for (p[0] = b.lo[0]; p[0] <= b.hi[0]; ++p[0])
      for (p[1] = b.lo[1]; p[1] <= b.hi[1]; ++p[1])
        for (p[2] = b.lo[2]; p[2] <= b.hi[2]; ++p[2]) f(p);
  }

  // The face type of a region (0 i, 1 j, 2 k; -1 none).
  static int facetype(const Box& b, hxint ff) {
    // With extents {0, 1, 1} the region is an i-face, with {1, 0, 1} and flow face 0 a j-face. An
    // edge such as {0, 0, 1} has no face of its own and gets its type from ff, or -1 when ff is 0.
    if (b.e[0] == 0) {
      if ((b.e[1] == 1 && b.e[2] == 1) || ff == 1) return 0;
      if (ff == 2) return 1;
      if (ff == 3) return 2;
      return -1;
    }
    if (ff == 1) return 0;
    if ((b.e[1] == 0 && b.e[2] == 1) || ff == 2) return 1;
    if (b.e[1] == 1 && b.e[2] == 0) return 2;
    if (ff == 3) return 2;
    return -1;
  }

  // At each node up to four mesh quarters meet in the face. Each gives a unit normal from the two
  // mesh edges that bound it, and their sum, made unit again, is added to the node's accumulator.
  // A region without a face type adds a zero vector.
  void meshform(const Precrec& r, const Box& b, hxint ff) {
    const double mode = r[Sfbw::orptmode];
    const Vec3 opt{r[Sfbw::orptpoint], r[Sfbw::orptpoint + 1], r[Sfbw::orptpoint + 2]};
    const int ft = facetype(b, ff);
    walk(b, [&](const hxint p[3]) {
      if (!node(p)) return;
      const hxint at = pos(p);
      Vec3 S{};
      if (ft >= 0) {
        const int a = ft == 0 ? 1 : 0, c = ft == 2 ? 1 : 2;
        hxint sa = 1, sc = 1;
        // Corners lie at odd indices here and mid-side nodes at one even index. From a mid-side
        // node the step across its side must be 2, as a step of 1 meets a face centre: from (3, 4)
        // the first index goes to 1 and 5, the second to 3 and 5. Face centres themselves are
        // passed.
        if (halfnodes_) {
          const bool evena = p[a] % 2 == 0, evenc = p[c] % 2 == 0;
          if (evena && evenc) return;
          if (evenc) sa = 2;
          if (evena) sc = 2;
        }
        // When the flow face is the face type found, quarters outside the region count too, as
        // long as they lie in the part. That is how an edge region gets the normal of the surface
        // round it.
        const bool inpart = ff == ft + 1;
        const Vec3 v = mode == 1.0 || mode == -1.0 ? opt - place(at) : Vec3{};
        static constexpr int quads[4][2] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
        for (const auto& q : quads) {
          hxint pa[3] = {p[0], p[1], p[2]}, pc[3] = {p[0], p[1], p[2]};
          pa[a] += q[0] * sa;
          pc[c] += q[1] * sc;
          const bool ina = q[0] < 0 ? p[a] > b.lo[a] : p[a] < b.hi[a];
          const bool inc = q[1] < 0 ? p[c] > b.lo[c] : p[c] < b.hi[c];
          const bool parta = q[0] < 0 ? p[a] > 1 : p[a] < n_[a];
          const bool partc = q[1] < 0 ? p[c] > 1 : p[c] < n_[c];
          if (!((ina && inc) || (inpart && parta && partc))) continue;
          if (!node(pa) || !node(pc)) continue;
          const Vec3 ea = pair(at, pos(pa)), ec = pair(at, pos(pc));
          // Along j x k for an i-face, k x i for a j-face, i x j for a k-face.
          Vec3 n = q[0] * q[1] > 0 ? cross(ea, ec) : cross(ec, ea);
          // For a j-face the two directions are i and k, whose product i x k points along -j, so
          // the sign is turned to give k x i.
          if (ft == 1) n = -n;
          if (mode == 2.0) n = -n;
          else if ((mode == 1.0 || mode == -1.0) && mode * dot(v, n) < 0.0) n = -n;
          // Scaling each quarter to unit length gives small and large elements the same weight. A
          // quarter collapsed to no area is left out, which also avoids a division by zero.
          const double nn = dot(n, n);
          if (nn > 0.0) S = S + (1.0 / std::sqrt(nn)) * n;
        }
      }
      const double ss = dot(S, S);
      if (ss > 0.0) S = (1.0 / std::sqrt(ss)) * S;
      Vec3& acc = N_[at0(at)];
      // Without an orientation the first record to reach a node sets the side, and later ones are
      // turned to agree, so that two regions sharing an edge do not cancel there.
      if (mode == 0.0 && (acc.x != 0.0 || acc.y != 0.0 || acc.z != 0.0) && dot(acc, S) < 0.0) S = -S;
      acc = acc + S;
      if (flow_ > 0) flowstep(r, ff, p, b, S);
    });
  }

  // The flow direction at node p: the given vector, or the mesh line along
  // the flow direction, made tangent to the normal n.
  void flowstep(const Precrec& r, hxint ff, const hxint p[3], const Box& b, const Vec3& n) {
    Vec3 f;
    bool found = false;
    const hxint at = pos(p);
    if (flow_ == 4) {
      f = {r[Sfbw::flowvec], r[Sfbw::flowvec + 1], r[Sfbw::flowvec + 2]};
      found = true;
    } else if (flow_ >= 1 && flow_ <= 3) {
      const int d = static_cast<int>(flow_) - 1;
      const bool other = ff >= 1 && ff <= 3 && ff != flow_;
      // A region that is flat along the flow direction has no mesh line to follow, unless the flow
      // face is another direction, when the lines of the part itself are used.
      if (b.e[d] != 1 && !other) return;
      hxint nx[3] = {p[0], p[1], p[2]}, pv[3] = {p[0], p[1], p[2]};
      ++nx[d];
      --pv[d];
      // The next node along the line is preferred and the one before is the fallback at the upper
      // end. The arguments are swapped there, so both cases point towards the higher index.
      if (((ff == 0 && p[d] < b.hi[d]) || (other && p[d] < n_[d])) && node(nx)) {
        f = pair(at, pos(nx));
        found = true;
      } else if (((ff == 0 && p[d] > b.lo[d]) || (other && p[d] >= 2)) && node(pv)) {
        f = pair(pos(pv), at);
        found = true;
      }
    }
    if (!found) return;
    // Takes out the part along n, which must be a unit vector: f = (1, 0, 1) with n = (0, 0, 1)
    // leaves (1, 0, 0). A direction parallel to the normal leaves nothing and is not added.
    const Vec3 t = f - dot(f, n) * n;
    const double tt = dot(t, t);
    if (tt > 0.0) F_[at0(at)] = F_[at0(at)] + (1.0 / std::sqrt(tt)) * t;
  }

  void surfaceform(const Precrec& r, const Box& S, hxint ff) {
    const double mode = r[Sfbw::orptmode];
    const Vec3 opt{r[Sfbw::orptpoint], r[Sfbw::orptpoint + 1], r[Sfbw::orptpoint + 2]};
    bool plane[3] = {false, false, false};
    // These directions must agree exactly with the projected region: the flow face alone when one
    // is given, otherwise each direction in which the region is flat.
    for (int d = 0; d < 3; ++d) plane[d] = ff >= 1 && ff <= 3 ? d == ff - 1 : S.lo[d] == S.hi[d];
    for ([[maybe_unused]] const Precitem item : precwalk(Plist::surfproj)) {
      if (!curregfull()) continue;
      hxint reg[6];
      pbregion(reg);
      Box R = boxof(reg);
      if (ff >= 1 && ff <= 3 && flow_ >= 1 && flow_ <= 3 && R.lo[flow_ - 1] == R.hi[flow_ - 1]) continue;
      bool match = true;
      for (int d = 0; d < 3 && match; ++d) {
        if (plane[d]) {
          // As low never exceeds high, both equalities hold only when the two regions are flat at
          // the same index.
          match = R.lo[d] == S.hi[d] && R.hi[d] == S.lo[d];
        } else {
          // In the other directions an overlap is enough, and the region is cut to it: 1 to 9
          // against 4 to 12 leaves 4 to 9.
          match = R.hi[d] >= S.lo[d] && R.lo[d] <= S.hi[d];
          R.lo[d] = std::max(R.lo[d], S.lo[d]);
          R.hi[d] = std::min(R.hi[d], S.hi[d]);
        }
      }
      if (!match) continue;
      for (int d = 0; d < 3; ++d) R.e[d] = std::min<hxint>(R.hi[d] - R.lo[d], 1);
      // The extents are taken again after the cut, so regions that share only an edge or a point
      // are dropped unless a flow face is given.
      if (ff == 0 && R.sum() != 2) continue;
      const hxint type = pb(Sfw::type);
      double parm[20];
      for (int w = 0; w < 20; ++w) parm[w] = pb(Sfw::desc + w);
      walk(R, [&](const hxint p[3]) {
        if (!node(p)) return;
        const hxint at = pos(p);
        const Vec3 P = place(at);
        Vec3 q = P - Vec3{parm[0], parm[1], parm[2]}, n;
        hxint quiet = 10000;
        // A positive result gives no normal, and the node is passed for this surface only.
        if (projsurf(q, n, type, projquiet, parm, quiet) > 0) return;
        Vec3& acc = N_[at0(at)];
        if (mode == 0.0) {
          if (dot(acc, n) < 0.0) n = -n;
        } else if (mode == 2.0) {
          // Turned as without "flip" against the unflipped sum, then flipped.
          if (dot(acc, n) > 0.0) n = -n;
          n = -n;
        } else if ((mode == 1.0 || mode == -1.0) && mode * dot(opt - P, n) < 0.0) {
          n = -n;
        }
        acc = acc + n;
        if (flow_ > 0) flowstep(r, ff, p, R, n);
      });
    }
  }

  // The vector v of the accumulators' frame as the deck takes it: through
  // the part's coordinate kind and transformations, less the image of the
  // origin o.
  Vec3 placed(Vec3 v, const Vec3& o) const {
    if (kind_ == 2) tocylloc(Realout(&v.x), Realout(&v.y), Realout(&v.z), 1);
    xfstackapply(Realout(&v.x), Realout(&v.y), Realout(&v.z), 1);
    // The stack moves v as a point, and taking off the moved origin removes the shift. With a pure
    // shift of (5, 0, 0), v = (1, 0, 0) goes to (6, 0, 0) and comes back as (1, 0, 0).
    return v - o;
  }

  void output() {
    Vec3 o{};
    xfstackapply(Realout(&o.x), Realout(&o.y), Realout(&o.z), 1);
    // The record's words are integers, so the doubles go in by their bit patterns and not by
    // value.
    const auto bits = [](double v) { return std::bit_cast<hxint>(v); };
    hxint p[3];
    for (p[0] = 1; p[0] <= n_[0]; ++p[0])
      for (p[1] = 1; p[1] <= n_[1]; ++p[1])
        for (p[2] = 1; p[2] <= n_[2]; ++p[2]) {
          const hxint at = pos(p);
          const Vec3 N = N_[at0(at)];
          const double nn = dot(N, N);
          // A zero sum marks a position that no region of the command reached, or one whose
          // normals cancelled, and gives no record.
          if (!(nn > 0.0)) continue;
          const Vec3 n = nn == 1.0 ? N : (1.0 / std::sqrt(nn)) * N;
          const Vec3 tn = placed(n, o);
          hxint rec[10] = {g_.code(at), 0, bits(tn.x), bits(tn.y), bits(tn.z), flags_, normalkind, 0, 0, 0};
          if (flow_ != 0) {
            // The tangent in the accumulators' frame, then placed as the
            // normal is.
            const Vec3 f = F_[at0(at)];
            // Each flow step was made tangent to the normal of its own record. The final normal
            // averages over all of them, so the tangent has to be taken again.
            Vec3 t = f - dot(n, f) * n;
            const double tt = dot(t, t);
            if (tt > 0.0 && tt != 1.0) t = (1.0 / std::sqrt(tt)) * t;
            const Vec3 tp = placed(t, o);
            rec[6] = flowkind;
            rec[7] = bits(tp.x);
            rec[8] = bits(tp.y);
            rec[9] = bits(tp.z);
          }
          scrncput(rec);
          meshadd(&Meshcounts::nnodecond);
          meshadd(&Meshcounts::nsfb);
        }
  }
};

}  // namespace

void sfbconds() {
  if (!precany(Plist::sfb)) return;
  Sfbstep().run();
}

}  // namespace hx
