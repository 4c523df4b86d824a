// The element sets of a part ("eset", "eseti": part list 44), in the two
// passes of the node sets: the elements that touch each command's region
// (the bricks of a volume; the shells on a face and the bricks on both its
// sides; the shells of the faces and the bricks of the cells that meet at
// a line or a point) gathered into the command's temporary element set
// while the part is built, then combined with the named set by the
// command's operator ("-", "and", "or", "=") after the part.
#pragma once

#include <cstddef>
#include <vector>

#include "core/types.h"

namespace hx {

// The region of an "eset" command of the part, each direction's bounds
// ascending, and its command's sequence number.
struct Esetregion {
  hxint seq;
  hxint lo[3], hi[3];
};

// The shells and bricks of the element map of the part's build.
void esetcollect();
// The elements of the transition element file (n records) join the
// temporary set of each command whose region holds at least 2^d of their
// nodes' fractional positions, each within 0.01 of the region (d the
// directions in which the region runs): a shell as kind 1, a brick as kind 2.
void esettrans(hxint n);
// The beam elements of a build join the temporary set of each command
// whose region holds both their ends, or one of them for a region of one
// index: add() takes a beam of kind 5 (2 nodes) or 6 (3 nodes) from full
// index a to b, in the order the beams are made; close() adds them to the
// sets as if one by one in that order (the regions are read at the start).
class Esetbeams {
 public:
  Esetbeams();
  void add(const hxint a[3], const hxint b[3], hxint kind, hxint elem);
  void close();

 private:
  struct Region {
    Esetregion box;
    bool point;
    std::size_t slot;  // its set's place in sets_, unset until a beam joins it
  };
  static constexpr std::size_t unset = ~std::size_t{0};
  struct Members {
    hxint set;
    std::vector<hxint> beams[2];  // kinds 5 and 6
  };
  std::vector<Region> regions_;
  std::vector<Members> sets_;
};
// The set operators of the part's commands, each on the first record of
// its command; the temporary sets emptied.
void esetapply();

}  // namespace hx
