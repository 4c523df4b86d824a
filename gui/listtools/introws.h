// The rows of a list tool that holds one integer a row (the spot-weld
// node list, the save-surfaces list): up to 2500 rows, a row unset or a
// number, the current row, and the row provider operations the list widget
// and the tools share.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

class Introws {
 public:
  static constexpr hxint capacity = 2500;
  static constexpr hxint unset = 2147483647;

  // The shared operations of the row provider (rows 1 to N): op 1 the
  // row's number as text (false when unset), 4 a typed integer stored (N
  // extended to it; blank text or no integer refused), 5 the row unset, 6
  // whether it is set, 7 and 8 insert and delete len rows at row n (one
  // unset row left when none is), 9 the current row := n, 10 n := it, 11
  // n := 1, 12 n := 2500, 13 n := N, -1 the current row := n (false when
  // there is none), -11 len := row n's number (false when unset or outside
  // 1..N). Other ops do nothing (true).
  bool cell(hxint& n, char* text, hxint& len, hxint op, hxint textlen);
  // A typed integer of the first len characters (at most 32) of text.
  static bool readint(const char* text, hxint len, hxint& v);

  hxint count() const { return static_cast<hxint>(rows_.size()); }
  hxint current() const { return cur_; }
  bool isset(hxint n) const;
  bool has(hxint v) const;
  // The set rows' numbers in row order.
  std::vector<hxint> numbers() const;
  // v at the current row, in insert mode after it when it is set.
  bool put(hxint v, bool insert);
  void clear();

 private:
  std::vector<hxint> rows_ = {unset};
  hxint cur_ = 1;
};

}  // namespace hx
