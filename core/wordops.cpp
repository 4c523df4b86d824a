// Word-array operations: see wordops.h.
#include "core/wordops.h"

#include "core/matrec.h"

#include <utility>

namespace hx {

namespace {

template <class T>
void keep(T* list, hxint& n, T lo, T hi) {
  hxint w = 0;
  for (hxint i = 0; i < n; ++i) {
    // The write index w never passes i, so packing in place overwrites no entry still to be read.
    // A NaN fails both comparisons and is dropped.
    if (lo <= list[i] && list[i] <= hi) list[w++] = list[i];
  }
  n = w;
}

template <int D>
void revpoints(double* list, hxint n) {
  // Stopping at n / 2 swaps each pair once; the middle point of an odd count stays put.
  for (hxint i = 0; i < n / 2; ++i) {
    double* a = list + D * i;
    double* b = list + D * (n - 1 - i);
    for (int c = 0; c < D; ++c) std::swap(a[c], b[c]);
  }
}

}  // namespace

void keepinrange(hxint* list, hxint& n, hxint lo, hxint hi) { keep(list, n, lo, hi); }
void keepinrange(double* list, hxint& n, double lo, double hi) { keep(list, n, lo, hi); }

// The buffers must not overlap: the first store fills point 0 of dst while src is still read from
// its end.
void revcopyvec3(double* dst, const double* src, hxint n) {
  for (hxint i = 0; i < n; ++i) {
    const double* s = src + 3 * (n - 1 - i);
    dst[3 * i] = s[0];
    dst[3 * i + 1] = s[1];
    dst[3 * i + 2] = s[2];
  }
}

void revvec3(double* list, hxint n) { revpoints<3>(list, n); }
void revvec2(double* list, hxint n) { revpoints<2>(list, n); }

void revparam(double* t, hxint n) {
  if (n <= 0) return;  // there is no first or last value to pin
  for (hxint i = 0; i < n / 2; ++i) std::swap(t[i], t[n - 1 - i]);
  for (hxint i = 0; i < n; ++i) t[i] = 1.0 - t[i];
  // Pinned because 1 - t need not give exact ends. The order of the two stores decides n = 1: the
  // last one wins, leaving 1.
  t[0] = 0.0;
  t[n - 1] = 1.0;
}

void octpack6(const hxint* flags, hxint& code) {
  code = flags[0] + 8 * flags[1] + 64 * flags[2] + 512 * flags[3] + 4096 * flags[4] +
         32768 * flags[5];
}

void octunpack6(hxint* flags, hxint code) {
  for (int k = 0; k < 6; ++k) flags[k] = (code >> (3 * k)) & 7;
}

void decunpack6(hxint* digits, hxint number) {
  for (int k = 0; k < 6; ++k) {
    const hxint d = number % 10;  // keeps the sign of number
    digits[k] = d;
    // So 123 gives 3, 2, 1, 0, 0, 0 and -123 gives -3, -2, -1, 0, 0, 0; digits past the sixth are
    // dropped.
    number = (number - d) / 10;
  }
}

void octpackdigits(hxint number, hxint& code, hxint& error) {
  if (number == 0) {
    code = 0;
    error = 0;
    return;
  }
  if (number < 0) {
    error = 1;
    return;
  }
  hxint flags[6] = {0, 0, 0, 0, 0, 0};
  for (hxint v = number; v > 0; v /= 10) {
    const hxint d = v % 10;
    if (d < 1 || d > 6) {
      error = 1;
      return;
    }
    // A repeated digit sets the same flag again, and order does not matter: 123 and 3211 both pack
    // to 1 + 8 + 64 = 73.
    flags[d - 1] = 1;
  }
  octpack6(flags, code);
  error = 0;
}

void nibbletransp(const std::int64_t* w, std::uint16_t* h) {
  for (int m = 0; m < 16; ++m) {
    // Field f starts at bit 4f: m = 0 takes field 3 (bits 12-15), m = 1 field 7, m = 4 field 2.
    const int f = 4 * (m % 4) + 3 - m / 4;
    std::uint16_t v = 0;
    for (int k = 0; k < 4; ++k) {
      const auto field = static_cast<std::uint16_t>((static_cast<std::uint64_t>(w[k]) >> (4 * f)) & 0xF);
      v = static_cast<std::uint16_t>(v | (field << (12 - 4 * k)));
    }
    h[m] = v;
  }
}

void matword(std::int64_t* hdr, std::int64_t* rec, hxint getflag, hxint recflag, double& rval,
             hxint& ival, hxint k, hxint m) {
  if (recflag != 0) {
    // k and m count from 1. The real is stored as its bit pattern, not converted to an integer.
    std::int64_t& w = rec[matparamwords * (m - 1) + k - 1];
    if (getflag != 0) rval = std::bit_cast<double>(w);
    else w = std::bit_cast<std::int64_t>(rval);
  } else {
    std::int64_t& w = hdr[matheaderwords * (m - 1) + k - 1];
    if (getflag != 0) ival = w;
    else w = ival;
  }
}

}  // namespace hx
