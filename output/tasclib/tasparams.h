// The parameter store of TASCLIB: named texts (names of at most 20
// characters) for the library's settings and flags: the record forms of
// the file kinds, the capacity "_MXPART", the topology flags of the
// interface routines. A sorted part (binary search) and a top part that
// grows from the other end (newest first, names may repeat), 12000 entries
// between them. A full store refuses the definition with a status: the
// library ends no run.
#pragma once

#include <string>
#include <string_view>

#include "core/types.h"
#include "output/tasclib/tasdb.h"

namespace hx {

// The store emptied (TGINIT).
void parinit(Tasdb& db);
// The value of a name: 0, or -1 when absent (value left as it was).
[[nodiscard]] hxint parget(const Tasdb& db, std::string_view name, std::string& value);
// The value read as an integer (tasreadint of its first 16 characters).
[[nodiscard]] hxint pargetint(const Tasdb& db, std::string_view name, hxint& value);
// True when the value's first 20 characters, upper-cased, are "TRUE", "ON"
// or "YES"; false when absent.
bool pargetlog(const Tasdb& db, std::string_view name);
// Defines or replaces a name in the sorted part; defines one in the top
// part; an integer as left-justified text. 0, or 1 when the store is full
// (nothing changed).
[[nodiscard]] hxint parset(Tasdb& db, std::string_view name, std::string_view value);
[[nodiscard]] hxint parsettop(Tasdb& db, std::string_view name, std::string_view value);
[[nodiscard]] hxint parsetint(Tasdb& db, std::string_view name, hxint value);
// Deletes a name: 0, or -1 when absent.
hxint pardelete(Tasdb& db, std::string_view name);
// The record form of a file kind ("GRD", "RSO" ...) from the first of its
// form parameters that is defined: "B" 4, "T" 3, "U" 2, "F" 1; form is
// left as it was otherwise.
void fileform(const Tasdb& db, hxint& form, std::string_view kind);

// The integer reader of the store: blanks and tabs skipped, a sign, the
// longest run of digits (0 for none); next is the position after it (from
// 1, relative to the text's start).
hxint tasreadint(std::string_view text, hxint& next);
hxint tasreaduint(std::string_view text, hxint& next);
// The position (from 1) of the first character that is neither a blank nor
// a tab; the text's length when there is none.
hxint tasskipblank(std::string_view text);
bool tasisdigit(char c);

}  // namespace hx
