// The keyed integer store: arrays of integers (node numbers) kept under a
// pair of 64-bit keys while one part is built, so that a transition
// generator can reuse the nodes another one made on a shared face or edge;
// and nodes kept by their index position for the same end.
// The end-of-part driver empties it as its last step.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// Stores values under (key1, key2). Keys not yet stored make a new entry of
// n values (zeroed, then filled); an existing entry keeps the count it was
// made with and takes the first min(n, count) values. n of 0 or less
// stores nothing.
void keystore(hxint key1, hxint key2, hxint n, const hxint* values);
// The same for the values of a vector, taken over rather than copied where
// the entry is new or holds as many values.
void keystore(hxint key1, hxint key2, std::vector<hxint>&& values);
// Stores the n values under (key1, key2) as an entry of exactly n values,
// an entry of another count made anew.
void keyreplace(hxint key1, hxint key2, hxint n, const hxint* values);
// status 0 and the n values when an entry with both keys holds exactly n
// values; otherwise status 1 and values untouched.
void keyfetch(hxint key1, hxint key2, hxint n, hxint* values, hxint& status);
// The count of values the entry of (key1, key2) holds; -1 when there is none.
hxint keycount(hxint key1, hxint key2);
// The node kept for key at index position f (each coordinate rounded to
// 1e-6), 0 when none is: the nodes a transition's pieces of two patterns
// share on the edges where they meet, which neither finds by array index.
// A position not finite or past 1e12 is never kept.
hxint keyposfind(hxint key, const double f[3]);
void keyposkeep(hxint key, const double f[3], hxint node);
// Frees every entry, and every kept position.
void keyclear();

}  // namespace hx
