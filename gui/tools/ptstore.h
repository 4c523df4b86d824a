// The point-set editor's points: the committed points and the new points
// (at most ptnewmax, moved into the committed ones when an addition finds
// them full), numbered 1..n for the committed points and n + j for new
// point j. Each point has six bits: active, mark, boundary 1 to 4. The
// object edited is 0 the surface (its members the active points) or
// boundary 1 to 4 (the boundary's bit).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/types.h"

namespace hx {

inline constexpr hxint ptnewmax = 500;
// The six bit sets of a store, in their order.
namespace ptset {
inline constexpr int active = 0, mark = 1, bnd1 = 2;  // boundary k: bnd1 + k - 1
inline constexpr int count = 6;
}

// One store of points: coordinates and the six bit sets (bit i - 1 of a
// set for point i, the part bit fields' order).
struct Ptpoints {
  std::vector<double> x, y, z;
  std::array<std::vector<std::int64_t>, ptset::count> sets;
  hxint size() const { return static_cast<hxint>(x.size()); }
  bool bit(int set, hxint i) const;  // point i (1..size)
  void put(int set, hxint i, bool on);
  void add(double px, double py, double pz);
};

// The result of reading a point: coordinates, the mask (bit 0 active, 1
// mark, 2-5 boundaries 1-4) and the flags (bit 0 shown, 1 member of the
// displayed object, 2 the current point).
struct Ptinfo {
  double x = 0, y = 0, z = 0;
  hxint mask = 0, flags = 0;
};

// The counts and corners of the boundary check: counts of boundaries 1-4
// and of the interior, the new-point numbers of corners 1-4 (0 none), and
// the error: 0, 1-4 a second point for corner 1-4, 5 a point on more than
// three boundaries.
struct Ptcheck {
  std::array<hxint, 5> counts{};
  std::array<hxint, 4> corners{};
  hxint error = 0;
};

// A point whose membership a redraw changes: its number, whether it
// becomes a member (true) or leaves (false).
struct Ptchange {
  hxint point = 0;
  bool member = false;
};

class Ptstore {
 public:
  const Ptpoints& committed() const { return store_; }
  const Ptpoints& fresh() const { return new_; }
  hxint total() const { return store_.size() + new_.size(); }

  // The first use empties the new points; returns whether it had been used.
  bool newinit();
  // A point added for object k (0..4; any other k: not active, on no
  // boundary): the mark bit of the last new point first takes its
  // membership of object edited; a full store of new points is committed
  // before the point is added. Nothing while the add-hold flag is 1.
  // True when it was added.
  bool add(double x, double y, double z, hxint k, hxint edited);
  // The last k new points dropped: 0, or k unchanged when k <= 0 or there
  // are none.
  hxint drop(hxint k);
  // k < 0 the count of new points; 0..4 the new points that are members of
  // object k; other k 0.
  hxint newcount(hxint k) const;
  // Every new point moved to the committed points in order (their numbers
  // kept).
  void commit();
  // Point n read: status 0, or 2 (nothing written) for n outside 1..total.
  // The current point is cur (0 none); the displayed object as
  // dispobj().
  hxint get(hxint n, hxint cur, Ptinfo& out) const;
  // Point n moved: status 0, or 2 for n outside 1..total.
  hxint setxyz(hxint n, double x, double y, double z);
  // New point j made a member of object k (on) or not: what the editor's
  // selection does to the object's own set. False, nothing changed, for j
  // outside 1..count or k outside 0..4.
  bool setmember(hxint j, hxint k, bool on);
  // Object k's set of the new points copied into the mark set.
  void mark(hxint k);
  // Object k's set of the new points exchanged with the mark set, the
  // points whose membership changes listed (for k 1..4 only the active
  // points, a word of no active point exchanged unexamined), so that a
  // second call exchanges them back.
  std::vector<Ptchange> redraw(hxint k);
  // The boundaries of the active new points checked.
  Ptcheck check() const;
  // The active new points by boundary: interior (lists[4]) and boundaries
  // 1-4 (lists[0..3]), x, y, z each snapped; points on two or more
  // boundaries not listed.
  std::array<std::vector<double>, 5> split() const;
  // The displayed object (0..4) and the add-hold flag: read with -1, set
  // with any other value; the previous value is returned.
  hxint dispobj(hxint v);
  hxint addhold(hxint v);

 private:
  int objset(hxint k) const;
  Ptpoints store_, new_;
  bool started_ = false;
  hxint dispobj_ = 0, addhold_ = 0;
};

// The editor's points, and their per-run reset.
Ptstore& ptstore();
void ptstorereset();
// Point n of the editor's points read or moved: status 1 (nothing written)
// while the point-set editor's window is not open, else as Ptstore::get
// and Ptstore::setxyz (the current point cur, 0 none).
hxint ptedget(hxint n, hxint cur, Ptinfo& out);
hxint ptedsetxyz(hxint n, double x, double y, double z);

// The point-list tool's saved lists, keyed by curve number (newest first,
// the first match wins): the list's points with its end tangents and two
// values of the tool given back unchanged.
struct Ptcacheentry {
  hxint key = 0, n = 0, flag1 = 0, flag2 = 0, d = 0, e = 0;
  std::array<double, 3> t1{}, t2{};
  std::vector<double> pts;  // 3n
};
// The list stored under key (n below 0 as 0); a tangent is stored only when
// its flag is 1, the node keeping the one it held otherwise.
void ptcachestore(hxint key, hxint n, hxint flag1, hxint flag2, const double* t1, const double* t2, hxint d,
                  hxint e, const double* pts);
// Status 0 and the list's header (tangents only where the flags are 1, the
// caller's left otherwise), or 1 and nothing written for a key not cached.
hxint ptcachefetch(hxint key, hxint& n, hxint& flag1, hxint& flag2, double* t1, double* t2, hxint& d,
                   hxint& e);
// Status 0 and point i + 1 of the list; 1, nothing written, for a key not
// cached or i outside 0..n - 1.
hxint ptcachepoint(hxint key, hxint i, double& x, double& y, double& z);
void ptcachereset();

}  // namespace hx
