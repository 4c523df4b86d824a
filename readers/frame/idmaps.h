// The two identifier maps the readers share: the triple table (entries of
// first id, second id and kind, whose position is the identifier a reader
// hands out, typically a local material number) and the pair table (ids
// sorted ascending with a value each, searched by bisection).
#pragma once

#include <span>
#include <vector>

#include "core/types.h"
#include "core/wacounted.h"

namespace hx {

struct Idtriple {
  hxint first = 0, second = 0, kind = 0;  // an id of 0: still to be filled in
};
// The position (from 1) of the entry that matches (first b, second a,
// kind c), an entry with an id still to fill completed, or the triple
// appended when none matches.
hxint tripfindadd(std::vector<Idtriple>& table, hxint c, hxint b, hxint a);

struct Idpair {
  hxint id = 0, value = 0;
};
// The value of the pair whose id is key; 0 when there is none (an empty
// table included). The pairs are sorted by id.
hxint bsearchpair(std::span<const Idpair> table, hxint key);
// Sorts the pairs by id (equal ids keep their order).
void sortpairs(std::span<Idpair> table);

// A pair table of the ids a file gives its nodes (or elements) and their
// positions 1, 2, ... in the order given, with the line of each; an id is
// found by its place when the ids run on without a gap or a repeat (as most
// files number their nodes), by bisection otherwise. Charged to the work
// space, as every table that grows with the file is.
class Pairtable {
 public:
  Wavector<Idpair> pairs;
  // The next position given id, read at line.
  void add(hxint id, hxint line) {
    pairs.push_back({id, static_cast<hxint>(pairs.size()) + 1});
    lines_.push_back(line);
  }
  void reserve(std::size_t n) {
    pairs.reserve(n);
    lines_.reserve(n);
  }
  // An id given twice: the id and the lines of its first two positions.
  struct Twice {
    hxint id = 0, first = 0, second = 0;
  };
  // The pairs sorted (equal ids in the order given), the run without a gap
  // noticed; the first id given twice, if any, in twice. A table with an id
  // given twice maps that id to its first position and no other id
  // anywhere else.
  [[nodiscard]] bool sort(Twice& twice);
  hxint find(hxint key) const {
    if (dense_) {
      const hxint k = key - first_;
      return k >= 0 && k < static_cast<hxint>(pairs.size()) ? pairs[static_cast<std::size_t>(k)].value : 0;
    }
    return bsearchpair(pairs, key);
  }

 private:
  Wavector<hxint> lines_;  // by position
  hxint first_ = 0;
  bool dense_ = false;
};

}  // namespace hx
