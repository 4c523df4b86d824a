// Card text of the keyword deck, shared by its card writers: one line to the
// deck, the packing of a laid-out line into comma-separated free format, the
// free-format texts of integers and reals, the comment cards of the saved
// comments, the user's verbatim lines, the identifier offsets and the deck
// identifiers of nodes and elements, and the set identifier counters.
//
// Every line goes through deckput into the deck being written (core/deck),
// from the merged mesh of its view (core/mergedmesh), both set for the time
// of one deck by a Deckscope; a failed write ends the run through the I/O
// error report, and the deck, written under a temporary name, is dropped.
// No line passes column 80.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

inline constexpr std::size_t deckcols = 80;

// The deck and the merged mesh that the card writers write from, for the
// life of the scope (the writer of a code opens one for its deck).
class Deckscope {
 public:
  Deckscope(Deck& deck, const Mergedmesh& mesh);
  ~Deckscope();
  Deckscope(const Deckscope&) = delete;
  Deckscope& operator=(const Deckscope&) = delete;

 private:
  Deck* deck_;
  const Mergedmesh* mesh_;
};
// The deck and the view of the open scope; outside a scope no deck (lines
// go to the unit of the deck) and an empty view. The view is read inline:
// the card writers ask for it at every identifier (deckid).
Deck* curdeck();
namespace output {
inline const Mergedmesh emptymesh;
inline const Mergedmesh* scopemesh = &emptymesh;  // the mutable pointer: Deckscope only
}  // namespace output
inline const Mergedmesh& deckmesh() { return *output::scopemesh; }

// One line to the output deck; a failed write ends the run.
void deckput(std::string_view line);
// Text with its own line ends to the output deck (a block of cards).
void decktextput(std::string_view text);

// Text formatted into memory (a chunk of a card group): room at the end,
// then the end of what was written there.
struct Textbuf {
  std::vector<char> buf;
  std::size_t len = 0;
  char* room(std::size_t n) {
    if (buf.size() < len + n) buf.resize(std::max(2 * buf.size(), len + n));
    return buf.data() + len;
  }
  void done(const char* end) { len = static_cast<std::size_t>(end - buf.data()); }
  std::string_view text() const { return std::string_view(buf.data(), len); }
  void clear() { len = 0; }
};
// A heading line (a title, a part's heading), written as formed: a text
// that starts with "$" or "*" gets one blank before it, so that a reader
// takes it for the heading and not for a comment or a keyword; the line
// keeps to deckcols columns.
void deckheading(std::string_view text);

// Packs a laid-out line in place: runs of blanks become one comma, a "|"
// standing alone between blanks an empty field; returns the packed length
// (0 for a blank line). line is cut to that length.
hxint commapack(std::string& line);
// Packs and writes a laid-out line.
void deckpacked(std::string line);

// The integer's shortest text (every digit: a free-format field is never cut).
void inttext(std::string& line, hxint v);
// The real's free-format text: at most seven significant digits below
// 1,000,000, the fixed fields with their leading blank, trailing zeros of
// the decimals trimmed.
void realtext(std::string& line, double x);
// The same texts written at p, which has room for introom and realroom
// characters; the end of the text is returned.
inline constexpr std::size_t introom = 24, realroom = 32;
char* putreal(char* p, double x);
// How far the value that putreal's text reads as lies from x.
double putrealerror(double x);
// The decimal digits of u written so that they end at end; the first is
// returned. digits10 is their count.
inline int digits10(std::uint64_t u) {
  static constexpr std::uint64_t p10[20] = {1,
                                            10,
                                            100,
                                            1000,
                                            10000,
                                            100000,
                                            1000000,
                                            10000000,
                                            100000000,
                                            1000000000,
                                            10000000000,
                                            100000000000,
                                            1000000000000,
                                            10000000000000,
                                            100000000000000,
                                            1000000000000000,
                                            10000000000000000,
                                            100000000000000000,
                                            1000000000000000000,
                                            10000000000000000000u};
  // u | 1 has the digits of u: every power of ten above 1 is even.
  const std::uint64_t w = u | 1;
  const int t = ((64 - std::countl_zero(w)) * 1233) >> 12;
  return t - (w < p10[t] ? 1 : 0) + 1;
}
inline char* putdigitsat(char* end, std::uint64_t u) {
  static constexpr char pairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  char* q = end;
  while (u >= 100) {
    q -= 2;
    std::memcpy(q, pairs + 2 * (u % 100), 2);
    u /= 100;
  }
  if (u >= 10) {
    q -= 2;
    std::memcpy(q, pairs + 2 * u, 2);
  } else {
    *--q = static_cast<char>('0' + u);
  }
  return q;
}
// The eight decimal digits of n below 10^8, leading zeros included, as the
// characters of a little-endian word (the first digit in its lowest byte):
// the halves, quarters and eighths of the number are split in the lanes of
// one word at once.
inline std::uint64_t digits8(std::uint32_t n) {
  const std::uint64_t x = (n / 10000) | (static_cast<std::uint64_t>(n % 10000) << 32);
  const std::uint64_t h = ((x * 10486) >> 20) & 0x0000007f0000007full;  // each lane / 100
  const std::uint64_t y = h | ((x - h * 100) << 16);
  const std::uint64_t t = ((y * 103) >> 10) & 0x000f000f000f000full;  // each lane / 10
  return (t | ((y - t * 10) << 8)) + 0x3030303030303030ull;
}
inline constexpr bool wordtext = std::endian::native == std::endian::little;
// The text of u below 10^8, of nd digits, as one word: its leading zeros
// shifted out, the bytes past the digits zero.
inline std::uint64_t intword(std::uint64_t u, int nd) {
  return digits8(static_cast<std::uint32_t>(u)) >> (8 * (8 - nd));
}
inline char* putint(char* p, hxint v) {
  std::uint64_t u = static_cast<std::uint64_t>(v);
  if (v < 0) {
    *p++ = '-';
    u = 0 - u;
  }
  const int nd = digits10(u);
  if (wordtext && u < 100000000) {
    // One word of eight characters; the bytes past the digits are room
    // that the next text overwrites.
    const std::uint64_t w = intword(u, nd);
    std::memcpy(p, &w, 8);
    return p + nd;
  }
  char* const end = p + nd;
  putdigitsat(end, u);
  return end;
}
// The eight columns of a fixed field holding u below 10^8, right-aligned,
// as one word: its digits with the leading zeros turned blank (those
// before the first digit that is not 0, the last always kept).
inline std::uint64_t blankedword(std::uint64_t u) {
  const std::uint64_t d = digits8(static_cast<std::uint32_t>(u));
  const int first = std::countr_zero((d - 0x3030303030303030ull) | (std::uint64_t{1} << 56)) & ~7;
  const std::uint64_t lead = (std::uint64_t{1} << first) - 1;
  return (d & ~lead) | (0x2020202020202020ull & lead);
}
// v right-aligned in w columns (1 to 8) at p, fmti's text (asterisks
// where it does not fit); a number of 0 to w digits is written as the last
// w columns of blankedword's word, so p has room for 8 characters. The end
// is returned.
inline char* putcols(char* p, hxint v, int w) {
  static constexpr hxint below[9] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
  if (!wordtext || w < 1 || w > 8 || v < 0 || v >= below[w]) return putiw(p, v, w);
  const std::uint64_t word = blankedword(static_cast<std::uint64_t>(v)) >> (8 * (8 - w));
  std::memcpy(p, &word, 8);
  return p + w;
}
// putint, the text kept in w and its length in n where it is one word
// (n 0 where not: a negative number, or one of more than eight digits).
inline char* putintword(char* p, hxint v, std::uint64_t& w, int& n) {
  if (!wordtext || v < 0 || v >= 100000000) {
    n = 0;
    return putint(p, v);
  }
  n = digits10(static_cast<std::uint64_t>(v));
  w = intword(static_cast<std::uint64_t>(v), n);
  std::memcpy(p, &w, 8);
  return p + n;
}
// stepword where the last of the n digits of w is 9: it becomes 0 and the
// digit before it steps, while that is below 9. Out of line: one step in
// ten takes it, and stepword stays small enough to be inlined wherever a
// run of card lines steps its numbers.
[[gnu::noinline]] inline bool stepcarry(std::uint64_t& w, int n) {
  const int shift = 8 * (n - 1);
  if (n < 2 || ((w >> (shift - 8)) & 0xff) == '9') return false;
  w = w + (std::uint64_t{1} << (shift - 8)) - (std::uint64_t{9} << shift);
  return true;
}
// The word w of a text of n digits (putintword's) made the text of the
// number one above, while its last digit is below 9 or its last but one is
// (stepcarry); false (w kept) where both are 9, where a 9 is the only
// digit, or where there is no word.
inline bool stepword(std::uint64_t& w, int n) {
  if (n <= 0) return false;
  const int shift = 8 * (n - 1);
  if (((w >> shift) & 0xff) == '9') return stepcarry(w, n);
  w += std::uint64_t{1} << shift;
  return true;
}

// putint at one place of a run of card lines: the numbers there mostly
// stay or go up by one from line to line (the identifiers, the codes), so
// the last text is kept in a word and taken again, or stepped in its last
// digit while that is below 9. The text is putint's, and so is the room it
// takes.
class Intrun {
 public:
  char* put(char* p, hxint v) {
    const std::uint64_t up = static_cast<std::uint64_t>(v) - static_cast<std::uint64_t>(last_);
    if (n_ == 0 || (up != 0 && (up != 1 || !stepword(word_, n_)))) {
      last_ = v;
      return putintword(p, v, word_, n_);
    }
    last_ = v;
    std::memcpy(p, &word_, 8);
    return p + n_;
  }

 private:
  hxint last_ = 0;
  std::uint64_t word_ = 0;
  int n_ = 0;  // the digits of last_ held in word_; 0 none
};

// Integer right-aligned in w columns; false (nothing appended) when it does
// not fit.
[[nodiscard]] bool intfield(std::string& line, hxint v, int w);
// The keyword of the card being written: the last line put that began with
// "*", up to its first blank or comma (empty before the first).
std::string_view deckcard();
// A real field of w columns (1 to 40) that a formatter filled with v, given
// every figure the field holds where the formatter's text holds fewer
// (keepfield, with the exponent letter: "1.23457E-5"), for the card being
// written; the formatter's text is kept where it holds v as nearly (round
// values keep their texts), and so are the unset real's and 0's.
void kwkeep(char* field, int w, double v, std::string_view card);
inline void kwkeep(char* field, int w, double v) { kwkeep(field, w, v, deckcard()); }
// The 10-column real field of the material cards (realfmt10, its figures
// kept).
void realfield10(std::string& line, double v);

// A card line: fields, each after one blank (none before the first), packed
// into free format when it is put. i: an integer right-aligned in w columns
// (a longer one keeps its digits); r: the 10-column real field (the
// unset real an empty field); g: the
// general form G10.3 (with the 1P scale factor when scaled); the real fields
// keep every figure of their columns (kwkeep); n: an integer in
// w columns at the start of its 10 characters, an empty field when 0;
// r0: r, or an empty field for 0; empty: an empty field (two commas once packed); text: a field as given.
struct Cardline {
  std::string line;
  bool first = true;
  Cardline& i(hxint v, int w = 8);
  Cardline& r(double v);
  // r in a field of w columns (10 to 40) that the card's fixed form gives
  // its value (*ELEMENT_MASS's mass of 16): realfmt10's text, every figure
  // of the w columns kept.
  Cardline& r(double v, int w);
  Cardline& r0(double v);  // r, or an empty field when v is 0
  Cardline& r20(double v);  // the 20-column real field (realfmt20), the unset real an empty field
  Cardline& g(double v, bool scaled = true);
  Cardline& n(hxint v, int w);
  Cardline& empty();
  Cardline& text(std::string_view t);
  // The line packed; one of eight fields that passes column 80 packed (its
  // reals hold ten columns each) is written in its fixed form of fields of
  // ten columns, which a reader takes the same.
  void put();
  // The fields laid so far.
  std::size_t fields() const { return starts_.size(); }
  // The fields packed, and the same fields each right-aligned in width
  // columns (a material card too long for free format); the fixed form is
  // empty when a field is wider than its columns.
  std::string packed() const;
  std::string fixed(std::size_t width = 10) const;
  // put, but a packed line that passes column 80 is written in its fixed
  // form of fields of width columns, which a reader takes the same.
  void fit(std::size_t width = 10);

 private:
  void sep();
  std::vector<std::size_t> starts_;  // where each field begins in line
};

// The saved comment of a type ("$ " and its text), nothing when there is none.
void kwcomment(hxint type, hxint object);
// The comment card of the NASTRAN decks, "$"-marked as their comments are:
// a line that begins with "*" continues a large-field card, so that a
// heading there was read as the table's fields.
void commentcard(hxint type, hxint object);
// The saved comment card of a type behind its marker ("*", "$"); empty when
// there is none.
std::string commenttext(hxint type, hxint object, std::string_view marker);
// The group heading: "$", "$ " and the heading, "$".
void kwheading(std::string_view heading);
// The lines of the "verbatim" command, in order.
void decktext();

// The identifier offsets of the "offset" command.
struct Idoffsets {
  hxint nodes = 0, bricks = 0, shells = 0, beams = 0, tshells = 0;
  hxint nsets = 0, fsets = 0, esets = 0, parts = 0, vecids = 0, lsys = 0;
};
namespace output {
inline Idoffsets idoffsets;  // the mutable instance: output/ only
}
inline const Idoffsets& idoffsets = output::idoffsets;
// The largest offset: nine digits, the widest identifier of any deck's
// fields, so that an offset with the mesh's numbers added never leaves the
// integers and each deck's test of its widest numbers before its first line
// holds.
inline constexpr hxint idoffsetmax = 999999999;
// One offset (&Idoffsets::nodes ..., 0 to idoffsetmax); all back to 0.
void setidoffset(hxint Idoffsets::*field, hxint v);
void clearidoffsets();

// Object kinds of the deck identifiers.
enum class Idkind { node = 1, beam = 2, shell = 3, solid = 4, tshell = 5 };

// The deck identifier of an object: its kind's offset plus its local
// number. Once excluded parts exist, a kind is numbered in a phase
// (deckidstart before its group, one request per object in writing order,
// deckidfreeze after it): the nodes of an excluded part take their file
// numbers, every other object the next number that no excluded part uses;
// after the phase a request returns the number given in it. Without
// excluded parts (the view's excl.count 0) it is the kind's offset and the
// number, with nothing to remember, found inline and safe on any thread.
// The numbering where excluded parts keep theirs: deckid's answer when the
// view has excluded parts (one thread only).
hxint deckidkept(Idkind k, hxint n);
// The identifier offset of kind k.
inline hxint kindoffset(Idkind k) {
  const Idoffsets& o = idoffsets;
  switch (k) {
    case Idkind::node: return o.nodes;
    case Idkind::beam: return o.beams;
    case Idkind::shell: return o.shells;
    case Idkind::solid: return o.bricks;
    case Idkind::tshell: return o.tshells;
  }
  return 0;
}
inline hxint deckid(Idkind k, hxint n) {
  return deckmesh().excl.count > 0 ? deckidkept(k, n) : kindoffset(k) + n;
}
void deckidstart(Idkind k);
void deckidfreeze(Idkind k);
// A new deck: every kind numbered from its offset again. A kind started a
// second time within the deck goes on from its last number.
void deckidreset();

// The set identifier counters (node sets, segment sets, beam, shell, solid
// and thick-shell sets), the saved node-set counter and the counts of named
// sets whose names are integers.
namespace setspace {
inline constexpr int node = 0, segment = 1, beam = 2, shell = 3, solid = 4, tshell = 5;
}  // namespace setspace
struct Setidstate {
  hxint next[6] = {1, 1, 1, 1, 1, 1};
  hxint savednset = 1;
  hxint numnsets = 0, numfsets = 0, numesets = 0;
  hxint numshellsets = 0, numsolidsets = 0, numbeamsets = 0;
};
namespace output {
inline Setidstate setidstate;  // the mutable instance: output/ only
}
inline const Setidstate& setidstate = output::setidstate;
// Counts the named sets whose first eight name characters are an integer.
void setnamecount();
// Sets each counter whose value given is positive.
void setidreset(const hxint values[6]);
// Positive v: the node-set counter is saved and becomes v; otherwise the
// saved value is put back.
void nsetidswap(hxint v);

// An integer field of w columns, right-aligned; a longer number keeps all
// its digits (the field grows): for lines that are packed into free format.
void intcol(std::string& line, hxint v, int w);

// The per-run reset of the state of this file (registered at start-up by
// output/hooks).
void cardtextreset();

}  // namespace hx
