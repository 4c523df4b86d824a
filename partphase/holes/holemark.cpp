// The hole pieces of a part: see holemark.h.
#include "partphase/holes/holemark.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/vecops.h"
#include "geometry/projection/placeline.h"
#include "geometry/projection/projisect.h"
#include "geometry/surfaces/surftable.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "meshgen/interp/nodegrid.h"
#include "part/delflags.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/regiontests.h"
#include "partphase/build/buildstate.h"

namespace hx {

namespace {

constexpr hxint partfacetype = 64;  // the projection's surface of a face of the part
// Start value of a new piece's low bounds, so that the first std::min replaces it; the high bounds
// start at 0 for std::max in the same way.
constexpr hxint nobound = 1'000'000'000'000'000;

// The in-plane directions a, b of a face of constant d.
void inplane(int d, int& a, int& b) {
  a = d == 0 ? 1 : 0;
  b = d == 2 ? 1 : 2;
}

// A hole command: its number and its record.
struct Hole {
  // The link between a command, its slots and its pieces: block() and meet() find a piece by
  // comparing this number.
  hxint seq = 0;
  Precrec rec;
};

// Walks the hole commands over one index block at a time. Pass 0 must have run over all blocks
// before pass 1 starts, because pass 1 only widens pieces that pass 0 has made. The pieces
// themselves are kept in partphase::holestate, not here.
class Marker {
 public:
  Marker(double rf) : g_(partgrid(genstate.ni, genstate.nj, genstate.nk)), rf_(rf) {
    s_ = idxtab.nodestep;
    n_[0] = genstate.ni;
    n_[1] = genstate.nj;
    n_[2] = genstate.nk;
    // The floor keeps the tolerance positive when the length scale is tiny or zero: a scale of 10
    // gives 0.001, a scale of 0 gives 1e-9.
    tol_ = std::max(1e-9, 1e-4 * genstate.lenscale);
  }

  // One index block (full indices) in pass 0 or 1.
  void block(const hxint box[6], int pass, hxint material, const std::vector<Hole>& holes) {
    const bool flat = box[0] == box[3] || box[1] == box[4] || box[2] == box[5];
    int state = -1;  // the direction of the block's holes (0..2), -1 none yet
    bool flatdir = false;
    std::vector<Slot> slots;
    for (const Hole& h : holes) {
      const Precrec& rec = h.rec;
      const hxint code = rec[Holew::facedir];
      // Flat blocks take only the commands of negative code, blocks with thickness in all three
      // directions only the others.
      if (flat != (code < 0)) continue;
      rec.restore();
      hxint red[6];
      // The region is read twice: here still in reduced indices, which facesurfnum and bfgetcell
      // take, and again after curregfull in full indices, for comparison with the block's box. The
      // reduced copy is not sorted, so meet() takes the minima itself.
      pbregion(red);
      if (!curregfull()) continue;
      hxint face[6];
      pbregion(face);
      for (int d = 0; d < 3; ++d)
        if (face[d] > face[d + 3]) std::swap(face[d], face[d + 3]);
      if (!holereach(box, face)) continue;
      const hxint surf = facesurfnum(red);
      if (surf < 1) continue;
      const int d = static_cast<int>(std::abs(code)) - 1;
      int a = 0, b = 0;
      inplane(d, a, b);
      hxint clip[6];
      for (int c = 0; c < 3; ++c) {
        clip[c] = std::max(face[c], box[c]);
        clip[c + 3] = std::min(face[c + 3], box[c + 3]);
      }
      // The face and the block must share an area. holereach also accepts a face that only touches
      // the box along an edge or at a corner, and such a face is dropped here.
      if (clip[a] >= clip[a + 3] || clip[b] >= clip[b + 3]) continue;
      const hxint F = face[d];
      // The block does not contain the face's plane, so it lies before or behind it. In pass 1 the
      // command's piece is stretched along the normal over the whole block: a piece of range 1 to
      // 5 and a block from 5 to 9 give 1 to 9. In pass 0 the piece may not exist yet, as the block
      // of the face can come later in the list.
      if (F < box[d] || F > box[d + 3]) {
        if (pass == 1)
          for (Holepiece& p : partphase::holestate.pieces)
            if (p.seq == h.seq) {
              p.lo[d] = std::min(p.lo[d], box[d]);
              p.hi[d] = std::max(p.hi[d], box[d + 3]);
            }
        continue;
      }
      if (pass == 1) continue;
      // The first hole whose plane lies in the block fixes the direction for the block; later
      // holes of another direction are passed over here.
      if (state < 0) {
        state = d;
        flatdir = box[d] == box[d + 3];
      } else if (state != d) {
        continue;
      }
      // Until now clip may be inverted along d; from here it is the face's rectangle on its own
      // plane, as meet() expects.
      clip[d] = clip[d + 3] = F;
      Slot sl;
      if (!meet(h, red, clip, d, a, b, surf, flatdir, sl)) continue;
      slots.push_back(std::move(sl));
    }
    if (pass != 0) return;
    // The slots from the last to the first: each piece of the command
    // widened over the cells its cylinder marked in this block.
    for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
      const int d = it->d;
      int a = 0, b = 0;
      inplane(d, a, b);
      // The bounds start inverted, so the first cell sets both. They hold low corners of cells: in
      // a box from 1 to 9, cells at 3 and 5 give 3 to 5, and holegroups later adds one node step
      // to the high bound to take in the last cell.
      hxint lo[2] = {box[a + 3], box[b + 3]}, hi[2] = {box[a], box[b]};
      for (const auto& c : it->cells) {
        if (c[0] < box[a] || c[0] >= box[a + 3] || c[1] < box[b] || c[1] >= box[b + 3]) continue;
        lo[0] = std::min(lo[0], c[0]);
        lo[1] = std::min(lo[1], c[1]);
        hi[0] = std::max(hi[0], c[0]);
        hi[1] = std::max(hi[1], c[1]);
      }
      for (Holepiece& p : partphase::holestate.pieces) {
        if (p.seq != it->seq) continue;
        p.lo[a] = std::min(p.lo[a], lo[0]);
        p.lo[b] = std::min(p.lo[b], lo[1]);
        p.hi[a] = std::max(p.hi[a], hi[0]);
        p.hi[b] = std::max(p.hi[b], hi[1]);
        p.lo[d] = std::min(p.lo[d], box[d]);
        p.hi[d] = std::max(p.hi[d], box[d + 3]);
        // When several blocks mark the same hole, the last one with a positive material decides.
        if (material > 0) p.mat = material;
      }
    }
  }

 private:
  struct Slot {
    hxint seq = 0;
    int d = 0;
    std::vector<std::array<hxint, 2>> cells;  // the marked cells (a, b)
  };
  Nodegrid g_;
  double rf_;
  hxint s_ = 1;
  hxint n_[3] = {};
  double tol_ = 1e-9;

  // The node's position in Cartesian coordinates, whatever the part's own system, so that lengths
  // and dot products can be formed from it. The index must lie within the grid; callers check it
  // where they step beyond the face.
  Vec3 at(const hxint p[3]) const {
    const hxint w = g_.at(p[0], p[1], p[2]);
    Vec3 v{g_.get(0, w), g_.get(1, w), g_.get(2, w)};
    if (genstate.coordkind == 2) {
      double save = 0.0;
      cyl2cartline(Realout(&v.x), Realout(&v.y), Realout(&v.z), Realout(&save), 1, 1, 1, 1, 1, 0, 0, 0, 1);
    }
    return v;
  }

  // The meeting of the hole with the clipped face, its piece, and the cells
  // its cylinder crosses on the block's end planes.
  bool meet(const Hole& h, const hxint red[6], const hxint clip[6], int d, int a, int b, hxint surf,
            bool flatdir, Slot& sl) {
    const Precrec& rec = h.rec;
    Srfentry e;
    e.type = partfacetype;
    for (int w = 0; w < 6; ++w) e.p[3 + w] = static_cast<double>(clip[w]);
    const Vec3 point{rec[Holew::point], rec[Holew::point + 1], rec[Holew::point + 2]};
    Vec3 axis{rec[Holew::axis], rec[Holew::axis + 1], rec[Holew::axis + 2]};
    Vec3 P;
    if (projsurfstart(point, axis, P, e, tol_) != 0) return false;
    hxint cell[3];
    // The met cell comes back through these parameters, in an order other than i, j, k. They are
    // read straight after the projection, before anything else can change them.
    cell[0] = parmget(parm::projdrv3);
    cell[1] = parmget(parm::projdrv1);
    cell[2] = parmget(parm::projdrv2);
    const hxint seq = h.seq;
    bool have = false;
    // A command gets one piece, made at the first block where it meets its face. Further blocks of
    // the same face add only their cells, so plane, axis and code stay those of the first meeting.
    for (const Holepiece& p : holestate.pieces) have = have || p.seq == seq;
    if (!have) {
      Holepiece p;
      for (int c = 0; c < 3; ++c) {
        p.lo[c] = nobound;
        p.hi[c] = 0;
      }
      // The axis from the face into the part: toward the node below the
      // face where the cell below is present, else the node above.
      hxint below[3];
      for (int c = 0; c < 3; ++c) below[c] = std::min(red[c], red[c + 3]);
      --below[d];
      hxint q0[3] = {clip[0], clip[1], clip[2]}, q1[3] = {clip[0], clip[1], clip[2]};
      const bool down = below[d] >= 1 && bfgetcell(below[0], below[1], below[2]) && q0[d] > 1;
      q1[d] += down ? -1 : 1;
      // The step q1 - q0 points into the part; an axis running against it is reversed. With the
      // plane at 5 and the cell below present, the step goes from node 5 to node 4. If the step
      // leaves the grid, the axis stays as given. The sign does not matter to cylsegcut below,
      // which only removes the component along the axis.
      if (q1[d] >= 1 && q1[d] <= n_[d] && dot(at(q1) - at(q0), axis) < 0.0) axis = -axis;
      p.code = flatdir ? -(d + 1) : d + 1;
      p.seq = seq;
      p.plane = clip[d];
      p.surface = surf;
      p.meet[0] = P.x;
      p.meet[1] = P.y;
      p.meet[2] = P.z;
      p.axis[0] = axis.x;
      p.axis[1] = axis.y;
      p.axis[2] = axis.z;
      p.radius = rec[Holew::radius];
      p.inner = rec[Holew::inner];
      for (int c = 0; c < 3; ++c) p.fn[c] = rec[Holew::fn + c];
      p.net = rec[Holew::net];
      p.cone = rec[Holew::angle];
      partphase::holestate.pieces.push_back(p);
    }
    sl.seq = seq;
    sl.d = d;
    // The met cell is entered without any test, so a hole too small to reach a cell edge still
    // takes one cell.
    sl.cells.push_back({cell[a], cell[b]});
    // The search radii: the hole's radius by the factor, at least the met
    // cell's edges.
    const double r = rec[Holew::radius];
    // Length of one edge of the met cell on the face, starting at the corner offset by (da, db).
    // An edge that leaves the grid counts as 0 and so drops out of the maximum.
    auto edge = [&](int dir, hxint da, hxint db) {
      hxint p0[3] = {cell[0], cell[1], cell[2]};
      p0[d] = clip[d];
      p0[a] += da;
      p0[b] += db;
      hxint p1[3] = {p0[0], p0[1], p0[2]};
      p1[dir] += s_;
      for (int c = 0; c < 3; ++c)
        if (p0[c] < 1 || p1[c] > n_[c]) return 0.0;
      return norm(at(p1) - at(p0));
    };
    // With a factor of 1.5, a radius of 2 and edges of 1 and 3.4, the products give 3 and the
    // result is 3.4. Edges along a are tested with ra, edges along b with rb.
    const double ra = std::max({rf_ * r, edge(a, 0, 0), edge(a, 0, s_)});
    const double rb = std::max({rf_ * r, edge(b, 0, 0), edge(b, s_, 0)});
    const hxint al = clip[a], ah = clip[a + 3], bl = clip[b], bh = clip[b + 3];
    // On a flat block the two planes can coincide and the cells are entered twice, which changes
    // nothing, as only their minima and maxima are used.
    for (const hxint plane : {box_[d], box_[d + 3]}) {
      auto node = [&](hxint x, hxint y) {
        hxint p[3];
        p[d] = plane;
        p[a] = x;
        p[b] = y;
        return at(p);
      };
      for (hxint y = bl; y <= bh; y += s_)
        for (hxint x = al; x < ah; x += s_)
          if (cylsegcut(node(x, y), node(x + s_, y), point, axis, ra)) {
            // A grid edge belongs to the cells on both its sides, here at y and at y - s_; the two
            // conditions leave out the side beyond the clipped face.
            if (y < bh) sl.cells.push_back({x, y});
            if (y > bl) sl.cells.push_back({x, y - s_});
          }
      for (hxint x = al; x <= ah; x += s_)
        for (hxint y = bl; y < bh; y += s_)
          if (cylsegcut(node(x, y), node(x, y + s_), point, axis, rb)) {
            if (x < ah) sl.cells.push_back({x, y});
            if (x > al) sl.cells.push_back({x - s_, y});
          }
    }
    return true;
  }

 public:
  // The whole block's box, needed by meet() for the end planes, since clip is already reduced to
  // the face. The caller sets it before each call of block().
  hxint box_[6] = {};
};

}  // namespace

bool cylsegcut(const Vec3& p1, const Vec3& p2, const Vec3& c, const Vec3& n, double r) {
  // In the plane normal to the axis: the segment's nearest point to it.
  const auto flat = [&](const Vec3& p) {
    const Vec3 v = p - c;
    return v - dot(v, n) * n;
  };
  const Vec3 q1 = flat(p1), q2 = flat(p2), e = q2 - q1;
  const double ee = dot(e, e);
  // The parameter of the point nearest the axis, then held to the segment's ends. From (-1, 2) to
  // (3, 2) in the flattened plane it is 4 / 16 = 0.25, the nearest point is (0, 2), and the
  // segment is hit for r of 2 or more. A segment parallel to the axis shrinks to a point there,
  // and t = 0 avoids the division by zero.
  double t = ee > 0.0 ? -dot(q1, e) / ee : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  const Vec3 m = q1 + t * e;
  return dot(m, m) <= r * r;
}

bool holereach(const hxint box[6], const hxint face[6]) {
  int d = 0;
  while (d < 2 && face[d] != face[d + 3]) ++d;
  int a = 0, b = 0;
  inplane(d, a, b);
  if (face[a + 3] < box[a] || face[a] > box[a + 3] || face[b + 3] < box[b] || face[b] > box[b + 3]) return false;
  const hxint F = face[d];
  if (F >= box[d] && F <= box[d + 3]) return true;
  // Every cell between the plane and the box along the normal, at the box's
  // low in-plane corner, present.
  const hxint from = F < box[d] ? F : box[d + 3], to = F < box[d] ? box[d] : F;
  // For a box from 5 to 9, a plane at 2 tests cells 2, 3 and 4, a plane at 12 tests cells 9, 10
  // and 11. One absent cell ends the reach, so a hole does not pass across a gap.
  for (hxint x = from; x < to; ++x) {
    hxint p[3];
    p[d] = x;
    p[a] = box[a];
    p[b] = box[b];
    hxint r[3];
    redinterval(p[0], p[1], p[2], r[0], r[1], r[2]);
    if (!bfgetcell(r[0], r[1], r[2])) return false;
  }
  return true;
}

void holerings(std::vector<Holepiece>& pieces, hxint s) {
  for (Holepiece& h : pieces) {
    h.ring.clear();
    if (h.group == 0) continue;
    const Vec3 N{h.axis[0], h.axis[1], h.axis[2]}, P{h.meet[0], h.meet[1], h.meet[2]};
    const double r = h.radius;
    Vec3 f{h.fn[0], h.fn[1], h.fn[2]};
    // Without a given vector a coordinate axis is chosen that cannot be parallel to N: for N along
    // z it is y, for N along x or y it is z.
    if (h.fn[0] >= bigreal) {
      const double ax = std::fabs(N.x), ay = std::fabs(N.y), az = std::fabs(N.z);
      f = ax < ay && ax < az ? Vec3{1, 0, 0} : (az > ay ? Vec3{0, 1, 0} : Vec3{0, 0, 1});
    }
    if (norm2(f) > 0.0) f = (r / norm(f)) * f;
    Srfentry cyl;
    cyl.type = stype::cylinder;
    cyl.p[0] = P.x, cyl.p[1] = P.y, cyl.p[2] = P.z;
    cyl.p[3] = N.x, cyl.p[4] = N.y, cyl.p[5] = N.z;
    cyl.p[6] = r;
    const Srfentry face = srfentryof(h.surface);
    Srfentry plane;
    plane.type = stype::plane;
    plane.p[0] = P.x, plane.p[1] = P.y, plane.p[2] = P.z;
    const hxint count = 12 * s;
    for (hxint m = 0; m < count; ++m) {
      Vec3 q = P + f;
      if (m > 0) rotaxis(P.x, P.y, P.z, N.x, N.y, N.z,
                        static_cast<double>(m) * std::numbers::pi / (6.0 * static_cast<double>(s)), q.x, q.y, q.z);
      // The normal of the plane through the axis and the turned vector. Holding q to that plane
      // keeps its angle about the axis while it moves onto the cylinder and the face's surface.
      const Vec3 c = cross(N, q - P);
      const Vec3 n = norm2(c) > 0.0 ? unit(c) : c;
      plane.p[3] = n.x, plane.p[4] = n.y, plane.p[5] = n.z;
      hxint nwarn = 10;
      projmulti(q, cyl, face, plane, 15, 0.001 * r, projquiet, nwarn);
      h.ring.push_back(q);
    }
    if (h.cone > 0.0) {
      Vec3 mean{};
      for (const Vec3& q : h.ring) mean = mean + q;
      mean = (1.0 / static_cast<double>(count)) * mean;
      const Vec3 a = unit(N);
      // The point lies on the axis, one radius further along it than the mean of the ring: with r
      // = 2 and a mean 0.5 along the axis from P, it is P + 2.5 a.
      h.conept = P + (r + dot(mean - P, a)) * a;
    }
  }
}

void holepieces(double rf) {
  // Cleared before the early return, so that a part without holes does not keep the pieces and
  // groups of the part before it.
  partphase::holestate = Holestate{};
  if (!precany(Plist::holes)) return;
  std::vector<Hole> holes;
  // The records are collected during this walk because block() needs each of them again for every
  // block, and restores them itself.
  for (const Precitem item : precwalk(Plist::holes)) holes.push_back({item.number, Precrec()});
  struct Blk {
    hxint box[6];
    hxint mat;
  };
  std::vector<Blk> blocks;
  for ([[maybe_unused]] const Precitem item : precwalk(Plist::blocks)) {
    const hxint keep = pb(Blockw::keep);
    if (!curregfull()) continue;
    Blk b{};
    pbregion(b.box);
    if (keep != 1 && indeleted(b.box) != 0) continue;
    double thick = 0.0, offset = 0.0, pointval = 0.0;
    b.mat = genstate.defmat;
    regsettings(b.box, b.mat, thick, offset, pointval);
    blocks.push_back(b);
  }
  Marker m(rf);
  // The pass is the outer loop, so every face has had its chance to make a piece before any block
  // behind a face is handled.
  for (int pass = 0; pass < 2; ++pass)
    for (const Blk& b : blocks) {
      std::copy(b.box, b.box + 6, m.box_);
      m.block(b.box, pass, pass == 0 ? b.mat : 0, holes);
    }
  std::vector<std::string> msgs;
  // The grouping must come before the rings: it sets the group numbers, and holerings leaves the
  // ring empty for a piece whose number is 0.
  partphase::holestate.groups = holegroups(partphase::holestate.pieces, idxtab.nodestep, msgs);
  holerings(partphase::holestate.pieces, idxtab.nodestep);
  for (const std::string& t : msgs) putmsgtext(t);
}

}  // namespace hx
