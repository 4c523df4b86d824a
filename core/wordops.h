// Elementary operations on arrays of 8-byte words: copy forwards or
// backwards, shift inside one array, clear, fill, blank, keep a range,
// reverse point lists, and the octal flag codes of the six degrees of
// freedom.
//
// The copy family moves words without looking at their type: a word may hold
// an integer, a real or eight characters. The templates take any pair of
// 8-byte element types and move the bit pattern (std::bit_cast), so integer
// and real buffers can be mixed without type punning. The order of the moves
// is part of the contract where source and destination overlap: an ascending
// copy with the destination above the source repeats the leading words.
// Counts of 0 or less move nothing.
#pragma once

#include <bit>
#include <cstdint>
#include <type_traits>

#include "core/types.h"

namespace hx {

template <class T>
concept Word8 = sizeof(T) == 8 && std::is_trivially_copyable_v<T>;

// dst(i) = src(i), i = 1..n, ascending.
template <Word8 D, Word8 S>
inline void copywords(D* dst, const S* src, hxint n) {
  for (hxint i = 0; i < n; ++i) dst[i] = std::bit_cast<D>(src[i]);
}
// dst(i) = src(i), i = n..1, descending.
template <Word8 D, Word8 S>
inline void copywordsrev(D* dst, const S* src, hxint n) {
  for (hxint i = n - 1; i >= 0; --i) dst[i] = std::bit_cast<D>(src[i]);
}
// The same moves under the names the numeric code calls them by.
template <Word8 D, Word8 S>
inline void copyvals(D* dst, const S* src, hxint n) {
  copywords(dst, src, n);
}
template <Word8 D, Word8 S>
inline void copyvals2(D* dst, const S* src, hxint n) {
  copywords(dst, src, n);
}
template <Word8 D, Word8 S>
inline void copyvalsrev(D* dst, const S* src, hxint n) {
  copywordsrev(dst, src, n);
}

// a(i) = a(p+i), i = 1..n: the n words after position p move to the front.
template <Word8 T>
inline void shiftwordsdown(T* a, hxint p, hxint n) {
  for (hxint i = 0; i < n; ++i) a[i] = a[p + i];
}
// a(m+i) = a(i), i = n..1: the first n words move m places up.
template <Word8 T>
inline void shiftwords(T* a, hxint m, hxint n) {
  for (hxint i = n - 1; i >= 0; --i) a[m + i] = a[i];
}

// a(i) = 0, every bit clear (so also the real 0.0).
template <Word8 T>
inline void zerowords(T* a, hxint n) {
  for (hxint i = 0; i < n; ++i) a[i] = std::bit_cast<T>(std::int64_t{0});
}
// dst(i) = value, bit for bit.
template <Word8 T, Word8 V>
inline void fillwords(T* dst, V value, hxint n) {
  const T w = std::bit_cast<T>(value);
  for (hxint i = 0; i < n; ++i) dst[i] = w;
}
// Every character of the n 8-character cells becomes a blank.
template <Word8 T>
inline void blankwords(T* cells, hxint n) {
  fillwords(cells, std::int64_t{0x2020202020202020}, n);
}

// Keeps, in order, the entries v with lo <= v <= hi, packed to the front;
// n becomes their number (0 when n was 0 or less).
void keepinrange(hxint* list, hxint& n, hxint lo, hxint hi);
void keepinrange(double* list, hxint& n, double lo, double hi);

// Point i of dst = point n+1-i of src (3-vectors stored x, y, z).
void revcopyvec3(double* dst, const double* src, hxint n);
// Reverses the order of n 3-vectors, or of n pairs, in place.
void revvec3(double* list, hxint n);
void revvec2(double* list, hxint n);
// Reverses n curve parameters in place and maps each t to 1 - t, with both
// ends exactly 0 and 1 (a single value becomes 1). n of 0 or less: nothing.
void revparam(double* t, hxint n);

// Octal flag code f1 + 8 f2 + ... + 32768 f6 of six flags (not masked).
void octpack6(const hxint* flags, hxint& code);
// flags(k) = octal digit k of code, lowest first.
void octunpack6(hxint* flags, hxint code);
// digits(k) = k-th decimal digit of number from the right, k = 1..6; the
// remainder keeps the sign of the number.
void decunpack6(hxint* digits, hxint number);
// A decimal number whose digits name degrees of freedom (123: x, y, z) to
// its octal flag code. 0 gives code 0; a negative number or a digit 0, 7, 8
// or 9 gives error 1 and leaves the code alone.
void octpackdigits(hxint number, hxint& code, hxint& error);

// Regroups the sixteen 4-bit fields of four words into sixteen 16-bit words:
// output m holds field 4 (m mod 4) + 3 - m div 4 of each input word, the
// first word in bits 12-15 down to the fourth in bits 0-3.
void nibbletransp(const std::int64_t* w, std::uint16_t* h);

// Reads (getflag nonzero) or writes word k of material m: with recflag
// nonzero word 240 (m-1) + k of the parameter records rec through rval,
// otherwise word 11 (m-1) + k of the headers hdr through ival. The caller
// keeps k and m within the arrays.
void matword(std::int64_t* hdr, std::int64_t* rec, hxint getflag, hxint recflag, double& rval,
             hxint& ival, hxint k, hxint m);

}  // namespace hx
