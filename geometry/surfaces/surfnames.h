// Surface names and surface operands: a surface may be given by number or
// by name wherever a command asks for one.
//
// A name key is two words (entry words 7 and 8): a user name's first 8
// characters packed into word 7, the first character in the lowest byte,
// word 8 0; an IGES surface's label and subscript. Keys compare as pairs of
// signed integers. Every key that more than one defined, non-composite
// surface carries gets a composite surface of its own (the named composite,
// made at nsurf + 1 and kept for the rest of the run); the name tree in
// array 163 maps each such key to its number. A tree node is 5 words: the
// two key words, the offsets of the left and the right subtree (-1 none,
// counted from the array's first word) and the surface number; the root is
// at offset 0, smaller keys go left.
#pragma once

#include <string>
#include <string_view>

#include "core/status.h"
#include "core/types.h"
#include "geometry/surfaces/surftable.h"

namespace hx {

struct Srfkey {
  hxint w1 = 0;
  hxint w2 = 0;
  bool empty() const { return w1 == 0 && w2 == 0; }
  friend bool operator==(Srfkey, Srfkey) = default;
};

// The key of a user name: its first 8 characters (trailing blanks dropped).
Srfkey srfnamekey(std::string_view name);
// The 8 characters of a key's first word, trailing zeros and blanks dropped.
std::string srfkeytext(Srfkey k);
// The name key of surface n (within the table).
Srfkey srfkeyof(hxint n);

// The names as users gave them (up to 24 characters): a key keeps only the
// first 8, so two names that differ beyond them would name one surface. The
// name as given is recorded for its key once a surface carries it
// (srfnamegiven); srfnameclash gives the name as given of the key that the
// surfaces other than n carry when name differs from it (the key's 8
// characters when none was recorded), else an empty text.
void srfnamegiven(std::string_view name);
std::string srfnameclash(hxint n, std::string_view name);

// A surface by number or by name from the next token: a number, "%" value
// or bracketed expression gives its integer; a word is looked up as a name
// (number -1 when no surface carries it, or when its key was given with
// other characters beyond the eighth; without a message). Failed when the
// command is abandoned; the number is then not set.
Status readsurface(std::string_view prompt, hxint& number);
// The surface a key names: the named composite of a shared key, else the
// first named surface that carries it; -1 when none does.
hxint surfbyname(Srfkey key);
// Rebuilds the named composite surfaces and the tree after names changed,
// and sets word 6 of every named surface (2 when its key is in the tree,
// else 1).
void surfnameindex();
// Before surface n is defined anew: when n is a named composite of the
// tree, it moves to nsurf + 1 (its entry, parameters and member list as they
// are; the tree node follows) with a warning naming it, so that its name
// keeps meaning the surfaces that carry it. True when it moved.
bool namedcompmove(hxint n);
// Copies surface n into e for a part command that refers to it; n 0 asks
// " surface name/number:" first. Status 0 copied; 1 no such surface (after
// " error - non-existent surface requested" and the input-error report);
// 2 the input ended. A mesh or function surface is copied as its type and
// its number in P4.
[[nodiscard]] hxint srfload(hxint& n, Srfentry& e);

// The per-run reset of the names as given (registered at start-up by
// geometry/hooks).
void surfnamesreset();

}  // namespace hx
