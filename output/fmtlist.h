// The edit-descriptor lists of the fixed-column decks: one interpreter of
// the classic FORMAT notation, through which every card of the DYNA3D and
// fixed-format LS-DYNA decks is written, so that each card is its FORMAT
// text and a list of values.
//
// Descriptors: Iw, Iw.m, Ew.d, Dw.d (Ew.d with the letter D), Fw.d, Gw.d
// (fixed point where the value allows, else Ew.d), Lw (an integer item: T
// where it is not 0, else F), Aw, A, nX, Tn (the next field in column n of
// the line, never back over what is written), quoted literals ('' a
// quote), "/" (ends the line), kP (the scale factor of the E, D, F and G
// fields that follow; 0 and 1), repeat counts before a descriptor or a
// parenthesised group, ":" (stops when no item is left). When the items
// outrun the list, output goes on from the last parenthesised group of the
// outer level on a new line (the scale factor kept). A field too narrow for
// its value is filled with asterisks. A list is fixed text of the program:
// one that breaks these rules, or an item of the wrong kind for its
// descriptor, is a fault of the program and throws std::invalid_argument.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

struct Textbuf;  // output/cardtext

// One value of a card: an integer, a real or a text.
struct Fmtval {
  enum class Kind { integer, real, text };
  Kind kind;
  hxint i = 0;
  double r = 0.0;
  std::string_view t;
  Fmtval(int v) : kind(Kind::integer), i(v) {}              // NOLINT: values of a card are written as they stand
  Fmtval(hxint v) : kind(Kind::integer), i(v) {}            // NOLINT
  Fmtval(double v) : kind(Kind::real), r(v) {}              // NOLINT
  Fmtval(std::string_view v) : kind(Kind::text), t(v) {}    // NOLINT
  Fmtval(const char* v) : kind(Kind::text), t(v) {}         // NOLINT
  Fmtval(const std::string& v) : kind(Kind::text), t(v) {}  // NOLINT
};

// A list parsed into its plan: its items (groups hold their own), and the
// reversion point (the last group of the outer level, or the whole list).
struct Fmtnode {
  enum class Kind { group, edit, literal, slash, colon, scale, blanks, tab };
  Kind kind = Kind::edit;
  int repeat = 1;
  char letter = 0;  // I, E, D, F, G, L or A
  int w = 0, d = -1;  // a tab's column in w
  std::string text;
  std::vector<Fmtnode> kids;
};
// The cards of the large groups take a list whose fields are all Iw, Ew.d
// under 1P and Aw, with no ":": such a list is also kept unrolled (repeats
// expanded) as steps, which a card of no more items than fields runs
// straight into its text, with room for its widest card made at once
// (steps empty for any other list: the items run through the nodes).
struct Fmtstep {
  Fmtnode::Kind kind = Fmtnode::Kind::edit;  // edit, literal, slash or blanks
  char letter = 0;
  int w = 0, d = -1;
  std::string_view text;  // a literal's, held by its node
};
struct Fmtplan {
  std::string_view format;
  std::vector<Fmtnode> nodes;
  std::size_t back = 0;
  std::vector<Fmtstep> steps;
  std::size_t fields = 0, widest = 0;
  // A list of plain Iw fields alone (no other step): their widths, which a
  // card of as many integers runs without the steps (empty for any other list).
  std::vector<int> intwidths;
  // A list whose steps write one line: where each field stands on a card
  // of every field, and that card's length with its line end (empty, 0,
  // for any other list).
  struct Field {
    std::size_t at = 0;
    char letter = 0;
    int w = 0, d = -1;
  };
  std::vector<Field> cardfields;
  std::size_t cardlen = 0;
};
// The plan of a list, parsed at its first use and kept for the process;
// any thread may ask (the threads that make a group's chunks share them).
const Fmtplan& fmtplan(std::string_view format);

// The lines that the list writes for the items. overflowed, when given,
// receives the positions (from 1) of the items whose field was filled with
// asterisks.
std::vector<std::string> fmtlines(std::string_view format, std::span<const Fmtval> items,
                                  std::vector<std::size_t>* overflowed = nullptr);
// The same lines appended to out.
void fmtlinesto(std::vector<std::string>& out, std::string_view format, std::span<const Fmtval> items,
                std::vector<std::size_t>* overflowed = nullptr);
// What a deck does with the real fields of its cards once the list has made
// them: each E, D, F or G field of w columns that the list filled with v is
// given to field(text, w, v, card), which keeps or mends it in place (a
// field of asterisks that it mends no longer counts as overflowed).
struct Fmtkeep {
  void (*field)(char* text, int w, double v, std::string_view card);
  std::string_view card;
};
// fmtlinesto's lines, each real field then given to keep.
void fmtlinesto(std::vector<std::string>& out, std::string_view format, std::span<const Fmtval> items,
                const Fmtkeep& keep, std::vector<std::size_t>* overflowed = nullptr);
// The same lines appended to text, each with its line end: the cards of a
// large group written straight into the text of its chunk.
void fmttextto(std::string& text, const Fmtplan& plan, std::span<const Fmtval> items,
               std::vector<std::size_t>* overflowed = nullptr);
// The same text appended to a chunk's text buffer, made in its room; a card
// whose steps run its items makes no allocation.
void fmttextto(Textbuf& text, const Fmtplan& plan, std::span<const Fmtval> items,
               std::vector<std::size_t>* overflowed = nullptr);
// The same text of a card of integers alone: through the widths of a list
// of I fields alone where the card fills them, else as its items.
void fmtintsto(Textbuf& text, const Fmtplan& plan, std::span<const hxint> values,
               std::vector<std::size_t>* overflowed = nullptr);
// The fields of the card of integers alone that a writer of many cards of
// one list wrote last (a group's chunk keeps one): a field whose value is
// the last card's, or one more, takes the last card's text or steps it.
struct Intcard {
  static constexpr std::size_t most = 16;
  const Fmtplan* plan = nullptr;  // the list of the card kept
  std::size_t n = 0;              // its fields kept (none at first)
  hxint v[most] = {};
  std::uint64_t word[most] = {};  // each field's eight columns, 0 for none kept
};
// fmtintsto's text of the card, the card before it in last (then this one).
void fmtintsto(Textbuf& text, const Fmtplan& plan, std::span<const hxint> values, Intcard& last,
               std::vector<std::size_t>* overflowed = nullptr);
// The card of one line that a writer of many cards of one list made last
// (a group's chunk keeps one): its text and the values of its I and E
// fields. A card of every field takes that text and makes again only the
// fields whose value differs (an I field one more than the last steps its
// digits, as fmtintsto's kept card does) and its texts (A fields).
struct Fmtcard {
  static constexpr std::size_t most = 16, longest = 256;
  const Fmtplan* plan = nullptr;  // the list of the card kept
  std::size_t n = 0;              // its fields kept (none at first)
  char text[longest] = {};
  std::uint64_t value[most] = {};  // an I field's value, an E field's bits
  std::uint64_t word[most] = {};   // an I field's eight columns, 0 for none kept
};
// fmttextto's text of the card, the card before it in last (then this one).
void fmttextto(Textbuf& text, const Fmtplan& plan, std::span<const Fmtval> items, Fmtcard& last);
inline std::vector<std::string> fmtlines(std::string_view format, std::initializer_list<Fmtval> items,
                                         std::vector<std::size_t>* overflowed = nullptr) {
  return fmtlines(format, std::span<const Fmtval>(items.begin(), items.size()), overflowed);
}

}  // namespace hx
