// The work space: one block of 8-byte words holding up to 300 numbered arrays.
//
// Words are numbered from 1. A word holds a signed 64-bit integer or a
// double; read it as the type that was stored there. The array numbers and
// their meanings are in core/wacatalog.h (wa::xcoord ...).
//
// Keep array numbers, never word positions, across any call that may grow an
// array: growth moves the arrays above the growing one and reallocation may
// move the whole block. A typical caller sets the lengths it needs
// (wasetlen for several arrays then one wacommit, or waensure for one), then
// takes wabase and reads and writes words from there.
//
// Words gained by growth read as zero, also when an array grows again inside
// capacity it already owns. The node sets 123, 118 and 119 stay at the top of
// the space: arrays created after them are placed below them.
//
// Checked builds (no NDEBUG, or AddressSanitizer builds): every word access
// is checked against the block, every element access against the array's
// capacity, and Waview/Wapin catch a position kept across growth. The
// directory counts every event that may have moved words (`moves`: a gain of
// capacity, a new array, a compaction, a reallocation). A Waview takes the
// base of its array once and checks the count on every access; a Wapin
// records the count where a caller takes a raw position and check() fails
// when anything that may move words happened since. A failed check prints
// what happened on standard error and aborts.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/types.h"

#ifndef HX_WACHECK
#if !defined(NDEBUG) || defined(__SANITIZE_ADDRESS__)
#define HX_WACHECK 1
#else
#define HX_WACHECK 0
#endif
#endif

namespace hx {

inline constexpr hxint wamaxarrays = 300;

// The block and its size in words.
struct Workcom {
  std::int64_t* block = nullptr;
  hxint size = 0;
};
namespace core {
inline Workcom workcom;  // the mutable instance: core/ only
}
inline const Workcom& workcom = core::workcom;

// The directory of the arrays; per-array fields are indexed by array number
// 1..300 (entry 0 unused).
struct Arraydir {
  hxint base[wamaxarrays + 1] = {};  // first word; 0: the array does not exist
  hxint len[wamaxarrays + 1] = {};   // words in use
  hxint cap[wamaxarrays + 1] = {};   // words owned: even, >= 2, >= len
  hxint pend[wamaxarrays + 1] = {};  // growth still to be realised by wacommit
  hxint pendcount = 0;               // arrays with pend > 0
  hxint order[wamaxarrays] = {};     // existing arrays, lowest in the space first
  hxint norder = 0;
  hxint top = 0;        // last word owned by any array
  hxint hwm = 0;        // last word reserved and cleared so far
  hxint requested = 0;  // running total of all reservations
  hxint charged = 0;    // words of the tables kept beside the block and counted with it (wacharge)
  hxint allocated = 0;  // size of the block in words
  hxint moves = 0;      // events that may have moved words (see the checked builds above)
};
namespace core {
inline Arraydir arraydir;  // the mutable instance: core/ only
}
inline const Arraydir& arraydir = core::arraydir;

// Heads of the linked lists kept inside the arrays (-1: empty); the heads are
// reset to -1 before the first push of the run.
struct Walisthead {
  hxint head[wamaxarrays + 1] = {};
  bool reset = true;
};
namespace core {
inline Walisthead walisthead;  // the mutable instance: core/ only
}
inline const Walisthead& walisthead = core::walisthead;

[[noreturn]] void wacheckfail(const char* what, hxint a, hxint b);

inline void wacheckword(hxint w) {
  if constexpr (HX_WACHECK) {
    if (w < 1 || w > core::workcom.size) wacheckfail("word outside the work space", w, core::workcom.size);
  }
}

// Typed access to word w (1-based) of the work space.
inline hxint wgeti(hxint w) {
  wacheckword(w);
  return core::workcom.block[w - 1];
}
inline double wgetr(hxint w) {
  wacheckword(w);
  return std::bit_cast<double>(core::workcom.block[w - 1]);
}
inline void wseti(hxint w, hxint v) {
  wacheckword(w);
  core::workcom.block[w - 1] = v;
}
inline void wsetr(hxint w, double v) {
  wacheckword(w);
  core::workcom.block[w - 1] = std::bit_cast<std::int64_t>(v);
}
// Address of word w, for loops that cannot afford an accessor call; take it
// again after anything that may grow an array (guard it with a Wapin).
inline std::int64_t* wordptr(hxint w) {
  wacheckword(w);
  return core::workcom.block + (w - 1);
}

// Base word of array n; 1 for n outside 1..300 or an absent array.
inline hxint wabase(hxint n) {
  if (n < 1 || n > wamaxarrays || core::arraydir.base[n] < 2) return 1;
  return core::arraydir.base[n];
}
// Length of array n in words; 0 for n outside 1..300.
inline hxint walen(hxint n) {
  if (n < 1 || n > wamaxarrays) return 0;
  return core::arraydir.len[n];
}
// Deferred set-length: creates an absent array at once, shortens at once,
// records longer lengths as pending growth until wacommit (walen then
// returns the capacity).
void wasetlen(hxint n, hxint len);
// Realises all pending growth in one pass.
void wacommit();
// Sets the length of n to len at once.
void waensure(hxint n, hxint len);
// Grows n by d words at once (creating it when absent); d < 0 shortens.
void wagrow(hxint n, hxint d);
// At least len words in n, at once (waensure) or deferred (wasetlen); a
// longer array is left as it is.
inline void waensuremin(hxint n, hxint len) {
  if (walen(n) < len) waensure(n, len);
}
inline void wasetlenmin(hxint n, hxint len) {
  if (walen(n) < len) wasetlen(n, len);
}
// The words of n records of per words each, saturated: a count typed too
// large for any work space reaches the work space's own refusal instead of
// wrapping around.
inline hxint wawords(hxint n, hxint per) {
  const hxint w = satmul(n, per);
  return w == INT64_MIN ? INT64_MAX : w;
}
// A table keyed by a number from outside (a definition number as typed)
// holds record n at words per(n-1)+1 to per n, and every record below it
// with it. Such a number is held to 1..wakeyedmax(per) before the table
// grows, so that the table stays within wakeyedwords (128 megabytes) and a
// number typed by mistake asks for no gigabytes.
inline constexpr hxint wakeyedwords = hxint{1} << 24;
constexpr hxint wakeyedmax(hxint per) { return wakeyedwords / per; }
// Pushes v onto the linked list kept in array n at offset pos: element pos+1
// takes the previous head (the link), element pos+2 the value.
void walistpush(hxint n, hxint pos, hxint v);
// Words w..w+count-1 of the work space read as zero; their whole pages are
// given back to the system, so that they count only once written again.
void wazerowords(hxint w, hxint count);
// The same for count words from p, an address in the work space.
void wazeroat(std::int64_t* p, hxint count);
// Words from .. from + count - 1 of array n (within its capacity) brought
// into memory, what they hold unchanged: room that is about to be filled
// once. A large page at a time while each comes in under slow seconds of
// processor time (a free large page is cleared in about a tenth of a
// millisecond, small pages cost about 1 ms the 2 MB every time); after one
// that came slowly (the system compacting memory to make it, up to several
// milliseconds) the rest on small pages. Only the whole large pages inside
// the words are treated; the block keeps its large-page advice (and stays
// one mapping). Only advice: nothing happens where the system does not
// offer it.
inline constexpr double wabringslow = 0.4e-3;
void wabringin(hxint n, hxint from, hxint count, double slow = wabringslow);
// Takes from the list of array n the first block whose value (its length)
// is at least len: pos its position, unlinked from the list. False when
// there is none.
[[nodiscard]] bool walisttake(hxint n, hxint len, hxint& pos);
// Hands the slack of the node arrays 1..5 to the array directly below them.
void wacompact();
// Reserves c more words s+1..s+c, which read as zero; n names the array for the report.
void wareserve(hxint s, hxint c, hxint n);
// Writes the memory usage table (array n, or 0) to the journal.
void wareport(hxint n);
// The words in use: those the arrays have reserved and those charged.
inline hxint wainuse() { return core::arraydir.requested + core::arraydir.charged; }
// The words that may still be asked for: the machine's memory less the
// words in use (0 when that is all).
hxint wafreewords();
// The words of the block beyond those in use: what the work space holds
// without growing (0 when that is all).
hxint waroomwords();
// Tables kept beside the block (the records and maps of a foreign mesh
// reader) are counted with it: c more words of them are asked for as an
// array's growth is, the block grown to hold them, so that they are
// bounded by what the work space can have and a request beyond it ends
// the run with its report (n names an array for the report, or 0);
// wadischarge gives them back. Without a block they are only counted.
void wacharge(hxint c, hxint n);
void wadischarge(hxint c);
// A block of bytes charged as words: a block the work space has not the
// words of, or the system not the memory, ends the run with the work
// space's report naming its words. Given back with its words.
void* wachargednew(hxint words, std::size_t bytes);
void wachargeddelete(void* p, hxint words) noexcept;
// c words that a few numbers of the input ask for at once, made rather
// than read (the copies of a replication): the run ends with the work
// space's report unless the room it holds now (len= at first) has them.
void waroomfor(hxint c, hxint n);
// The report of c words more that the work space cannot give (the memory
// usage table of array n, or 0, " error - too much memory requested", the
// words in use and asked for, the advice to run again with a larger
// "len="); the run ends.
[[noreturn]] void waexhausted(hxint c, hxint n);
// Ends the run when address a lies an odd number of words after the start
// of the block; name is the caller's name for the report.
void waalign(std::string_view name, const void* a);

// A new block of count x size bytes; nullptr when the product overflows or
// the system has none.
void* memalloc(hxint count, hxint size);
// The block resized to count x size bytes, its contents kept; nullptr when
// the product overflows or the system has no memory, the old block then
// still valid.
void* memresize(void* block, hxint count, hxint size);

// Start-up of the work space: a new block of `words` words (any old block is
// freed and the directory emptied). False when no block could be had.
[[nodiscard]] bool wainit(hxint words);

// Element j (1-based) of array n.
inline void wacheckelem(hxint n, hxint j) {
  if constexpr (HX_WACHECK) {
    if (n >= 1 && n <= wamaxarrays && core::arraydir.base[n] != 0 && (j < 1 || j > core::arraydir.cap[n]))
      wacheckfail("element outside its array (array, element)", n, j);
  }
}
inline hxint waint(hxint n, hxint j) {
  wacheckelem(n, j);
  return wgeti(wabase(n) + j - 1);
}
inline double wareal(hxint n, hxint j) {
  wacheckelem(n, j);
  return wgetr(wabase(n) + j - 1);
}
inline void wasetint(hxint n, hxint j, hxint v) {
  wacheckelem(n, j);
  wseti(wabase(n) + j - 1, v);
}
inline void wasetreal(hxint n, hxint j, double v) {
  wacheckelem(n, j);
  wsetr(wabase(n) + j - 1, v);
}

// Records the move count where a caller takes a raw position (wabase,
// wordptr); check() fails in checked builds when words may have moved since.
class Wapin {
 public:
  Wapin() : moves_(core::arraydir.moves) {}
  bool stale() const { return core::arraydir.moves != moves_; }
  void check() const {
    if constexpr (HX_WACHECK) {
      if (stale()) wacheckfail("work-space position kept across growth (moves then, now)", moves_,
                               core::arraydir.moves);
    }
  }

 private:
  hxint moves_;
};

// Array n seen from its base, taken once: elements are numbered from 1. In
// checked builds every access fails when words may have moved since the view
// was made, or when j lies outside the array's capacity.
class Waview {
 public:
  explicit Waview(hxint n) : n_(n), base_(wabase(n)) {}
  hxint geti(hxint j) const { return wgeti(at(j)); }
  double getr(hxint j) const { return wgetr(at(j)); }
  void seti(hxint j, hxint v) const { wseti(at(j), v); }
  void setr(hxint j, double v) const { wsetr(at(j), v); }
  hxint base() const { return base_; }
  hxint array() const { return n_; }

 private:
  hxint at(hxint j) const {
    pin_.check();
    wacheckelem(n_, j);
    return base_ + j - 1;
  }
  hxint n_;
  hxint base_;
  Wapin pin_;
};

}  // namespace hx
