// Sorting, search trees, binary search and the uniform random numbers.
//
// The heap sorts work in place without recursion or allocation and follow
// one fixed order of steps, so equal keys always come out in the same
// order (the sorts are not stable). Trees live in caller arrays: records
// are appended at count + 1 and never removed; the caller keeps room for
// them.
#pragma once

#include "core/types.h"

namespace hx {

// Ascending sorts of n integers or reals.
void hsorti(hxint* a, hxint n);
void hsortr(double* a, hxint n);
// Ascending sorts of n pairs (key, carried value): pair i is words 2i-1, 2i.
void hsortipair(hxint* a, hxint n);
void hsortrpair(double* a, hxint n);
// Sorts n integers and removes repeats; n becomes the number of distinct values.
void sortuniq(hxint* a, hxint& n);
// Position of key in the ascending list a(1..n), 0 when absent (also when n < 1).
hxint bsearchi(hxint key, const hxint* a, hxint n);

// Inserts a one-word key into the tree of 3-word records (key, link to
// greater keys, link to smaller keys); returns its record number.
hxint treeinsert1(hxint* tree, hxint& count, hxint key);
// Inserts a four-word key into the tree of 10-word records (key, link to
// greater, link to smaller, four words of the caller's); keys compare word
// 4 first, then 3, 2, 1.
hxint treeinsert4(hxint* tree, hxint& count, const hxint key[4]);

// Seeds the uniform generator (the system's 48-bit congruential one).
void rndseed(hxint seed);
// The next uniform random real in [0, 1).
double rndnext();

}  // namespace hx
