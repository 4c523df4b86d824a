// The set editor's save: the set turned into the text of one set command
// of the command language ("NSET", "ESET", "FSET", "PSET"), handed on a
// line at a time so that a long set takes several idle turns of the
// interface. The generator works on a snapshot of the set taken when the
// save starts, so that a change of the set meanwhile cannot mix two sets
// under one header.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/types.h"

namespace hx {

// The set as saved: its kind (setkind::), name (at most 8 characters) and
// member bits. Kinds other than faces and polygons: bit k for member k,
// 1..limit. Faces: bit 6(b - 1) + s for slot s of linear brick b (1..6nb),
// then 6nb + shell number, then 6nb + ns + 6(q - 1) + s for quadratic brick
// q, then 6nb + ns + 6nqb + quadratic shell number. Polygons: bit f (from
// 0) for facet f of all polygon surfaces, cum(i - 1) <= f < cum(i) for
// surface-table entry i.
struct Setsnap {
  hxint kind = 0;
  std::string name;
  std::vector<std::int64_t> bits;
  hxint limit = 0;
  hxint nb = 0, ns = 0, nqb = 0, nqs = 0;
  std::vector<hxint> cum;
};

// The face group's slot for face number k (1..6) of a brick: 6, 4, 1, 3, 2, 5.
hxint setedfaceslot(hxint k);

// The runs of consecutive members of a snapshot, in order: restart starts
// over (for face groups 1..13 at the group's first slot, else at 1);
// the result is the run's length (0 when none is left) with its first and
// last member. Face groups (1..14, only for faces) list element numbers:
// groups 1..6 the linear bricks with face number 1..6, 7 the linear
// shells, 8..13 the quadratic bricks, 14 the quadratic shells. For
// polygons a run is one member, given as (surface number, facet index).
class Setruns {
 public:
  hxint next(const Setsnap& s, bool restart, hxint& first, hxint& last, hxint group);

 private:
  hxint cursor_ = 1;
};

// One piece of command text: whether it starts a new command text, and
// whether the line ends after it.
struct Setpiece {
  std::string text;
  bool newcmd = false;
  bool endline = false;
};

// The save of one set, a line per call.
class Setsaver {
 public:
  // Whether a save is under way (its next line not yet given).
  bool pending() const { return pending_ > 0; }
  // The header of the set's command (and for faces the first group's
  // comment line); nothing for an empty set. True when lines follow.
  bool start(Setsnap snap, std::vector<Setpiece>& out);
  // The next line of runs, at most 100 numbers (a run of two or more
  // members counts two), or the rest of the set ending with ";" (";;"
  // for faces). True when more lines follow.
  bool next(std::vector<Setpiece>& out);
  void cancel() { pending_ = 0; }

 private:
  void comment(std::vector<Setpiece>& out) const;
  Setsnap snap_;
  Setruns runs_;
  hxint pending_ = 0, first_ = 0, last_ = 0, group_ = 1;
};

}  // namespace hx
