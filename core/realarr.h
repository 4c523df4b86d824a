// Views of real arrays numbered from 1 that may lie in ordinary double
// storage or in words of the work space (work arrays 1 to 3 hold the node
// coordinates). Elements are read and written by their bit pattern, so a
// kernel can take either without type punning.
#pragma once

#include <cstdint>
#include <cstring>

#include "core/types.h"

namespace hx {

// A double in storage that may also be seen as words: the type through
// which a kernel reads or writes a run of elements in place (bytes).
using adouble = double __attribute__((may_alias));

// Read-only: x(k) is element k.
class Realarr {
 public:
  Realarr(const double* p) : p_(p) {}        // NOLINT: implicit by design
  Realarr(const std::int64_t* p) : p_(p) {}  // NOLINT
  double operator()(hxint k) const {
    double v;
    std::memcpy(&v, static_cast<const unsigned char*>(p_) + 8 * (k - 1), sizeof v);
    return v;
  }
  // A hint that element k will be read soon (a kernel walking a plane of a
  // block across its rows). Always inlined: a call of its own counts as
  // free of effects and is dropped.
  [[gnu::always_inline]] void prefetch(hxint k) const { __builtin_prefetch(bytes(k)); }
  // The storage of element k, for a kernel that reads a run of elements in
  // place through a type that may alias the words.
  const unsigned char* bytes(hxint k) const { return static_cast<const unsigned char*>(p_) + 8 * (k - 1); }
  // The array whose element 1 is element k of this one.
  Realarr from(hxint k) const { return Realarr(static_cast<const double*>(static_cast<const void*>(bytes(k)))); }

 private:
  const void* p_;
};

// Writable: set(k, v) stores element k.
class Realout {
 public:
  Realout(double* p) : p_(p) {}        // NOLINT
  Realout(std::int64_t* p) : p_(p) {}  // NOLINT
  double operator()(hxint k) const {
    double v;
    std::memcpy(&v, static_cast<const unsigned char*>(p_) + 8 * (k - 1), sizeof v);
    return v;
  }
  void set(hxint k, double v) const {
    std::memcpy(static_cast<unsigned char*>(p_) + 8 * (k - 1), &v, sizeof v);
  }
  // Elements k .. k + n - 1 into out, at once.
  void copyout(hxint k, hxint n, double* out) const {
    std::memcpy(out, static_cast<const unsigned char*>(p_) + 8 * (k - 1), static_cast<std::size_t>(8 * n));
  }
  operator Realarr() const { return Realarr(static_cast<const double*>(p_)); }
  // The storage of element k, for a kernel that reads or writes a run of
  // elements in place through a type that may alias the words.
  unsigned char* bytes(hxint k) const { return static_cast<unsigned char*>(p_) + 8 * (k - 1); }

 private:
  void* p_;
};

}  // namespace hx
