// The solid element cards of the NASTRAN deck: every 8-node brick, then every
// 20-node brick, as the solid of its true shape (CTETRA, CPYRAM, CPENTA,
// CHEXA, their quadratic forms, CHEXA27 in a triquadratic mesh).
#pragma once

#include <cstddef>
#include <string>

#include "core/types.h"

namespace hx {

struct Nasdeck;

// The small-field card of an element at p: the name (8 columns), eid, pid
// and the n nodes (each the node offset plus the number given), eight
// fields on the first line and on each continuation line ("+" and seven
// blanks), the blanks after the last field not written; the end is
// returned. A card takes at most solidcardroom(n) bytes.
constexpr std::size_t solidcardroom(int n) { return static_cast<std::size_t>((n + 2 + 7) / 8) * 73; }
char* solidcard(char* p, const char* name, hxint eid, hxint pid, const hxint* nodes, int n);
// The same card appended to text.
void solidcard(std::string& text, const char* name, hxint eid, hxint pid, const hxint* nodes, int n);

// The 20 nodes of a brick record in a CHEXA's order, into card: the
// corners and the mid-sides of the bottom edges, then those of the
// vertical edges (the record's 17-20), then the top's (its 13-16).
void chexa20(const hxint record[20], hxint card[20]);

// The elements counted on from d.elements; the 8-node and 20-node bricks that
// cannot be classified are written as bricks of their stored nodes, the right
// way out, each of the first ten with a warning, then a count line.
void nassolids(Nasdeck& d);

}  // namespace hx
