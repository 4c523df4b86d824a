// Sorting, search trees, binary search and random numbers: see sortrand.h.
#include "core/sortrand.h"

#include "core/ossvc.h"

namespace hx {

namespace {

// The heap sort over n elements of a: less(i, j) compares elements i and j,
// get(i)/put(i, v) move whole elements (a key with its carried word).
template <class T, class Get, class Put>
void heapsort(hxint n, Get get, Put put) {
  if (n < 2) return;
  // Elements past n / 2 have no children, so the heap is built by sinking n / 2 down to 1. Once l
  // is 1, each pass takes the largest key off the top.
  hxint l = n / 2 + 1;
  hxint r = n;
  for (;;) {
    T v;
    if (l > 1) {
      --l;
      v = get(l);
    } else {
      // Lifting out the last element frees slot r for the root, the largest key left; v then sinks
      // from the top of the shortened heap.
      v = get(r);
      put(r, get(1));
      --r;
      if (r == 1) {
        put(1, v);
        return;
      }
    }
    hxint i = l;
    hxint j = 2 * l;
    while (j <= r) {
      // The larger child has to move up, or it would end below its smaller sibling; j < r keeps
      // the read of j + 1 inside the heap.
      if (j < r && get(j).key < get(j + 1).key) ++j;
      if (v.key < get(j).key) {
        put(i, get(j));
        i = j;
        j = 2 * j;
      } else {
        break;
      }
    }
    put(i, v);
  }
}

// Wraps a lone key so that heapsort can use .key for lists and pairs alike.
template <class K>
struct One {
  K key;
};
template <class K>
struct Pair {
  K key, val;
};

template <class K>
void sortlist(K* a, hxint n) {
  heapsort<One<K>>(
      n, [a](hxint i) { return One<K>{a[i - 1]}; }, [a](hxint i, One<K> v) { a[i - 1] = v.key; });
}

template <class K>
void sortpairs(K* a, hxint n) {
  heapsort<Pair<K>>(
      n, [a](hxint i) { return Pair<K>{a[2 * i - 2], a[2 * i - 1]}; },
      [a](hxint i, Pair<K> v) {
        a[2 * i - 2] = v.key;
        a[2 * i - 1] = v.val;
      });
}

}  // namespace

void hsorti(hxint* a, hxint n) { sortlist(a, n); }
void hsortr(double* a, hxint n) { sortlist(a, n); }
void hsortipair(hxint* a, hxint n) { sortpairs(a, n); }
void hsortrpair(double* a, hxint n) { sortpairs(a, n); }

void sortuniq(hxint* a, hxint& n) {
  if (n < 1) return;
  hsorti(a, n);
  hxint k = 1;
  // k never passes i, so each write lands on a slot already read, and a[i - 1] still holds its
  // sorted value when compared.
  for (hxint i = 1; i < n; ++i)
    if (a[i] != a[i - 1]) a[k++] = a[i];
  n = k;
}

hxint bsearchi(hxint key, const hxint* a, hxint n) {
  if (n < 1) return 0;
  if (key == a[0]) return 1;
  if (key == a[n - 1]) return n;
  // lo and hi are positions already compared, so the search ends when mid meets one. For key 5 in
  // 2, 4, 6, 8 mid goes 2, 3, 2 and the result is 0.
  hxint lo = 1, hi = n, mid = (n + 1) / 2;
  for (;;) {
    if (a[mid - 1] == key) return mid;
    if (mid == lo || mid == hi) return 0;
    if (key > a[mid - 1]) {
      lo = mid;
      mid = (mid + hi) / 2;
    } else {
      hi = mid;
      mid = (lo + mid) / 2;
    }
  }
}

hxint treeinsert1(hxint* tree, hxint& count, hxint key) {
  auto rec = [tree](hxint r, int w) -> hxint& { return tree[3 * (r - 1) + (w - 1)]; };
  auto append = [&]() {
    ++count;
    rec(count, 1) = key;
    rec(count, 2) = 0;
    rec(count, 3) = 0;
    return count;
  };
  // Record 1 is the root and a link of 0 means no child. Keys 5, 3, 8 leave record 1 as (5, 3, 2).
  if (count == 0) return append();
  hxint r = 1;
  for (;;) {
    // A key already present leaves count alone, which is how a caller can tell it from a new one.
    if (key == rec(r, 1)) return r;
    const int w = key > rec(r, 1) ? 2 : 3;
    if (rec(r, w) == 0) {
      const hxint node = append();
      rec(r, w) = node;
      return node;
    }
    r = rec(r, w);
  }
}

hxint treeinsert4(hxint* tree, hxint& count, const hxint key[4]) {
  auto rec = [tree](hxint r, int w) -> hxint& { return tree[10 * (r - 1) + (w - 1)]; };
  // -1, 0 or 1 as key is below, equal to or above record r; word 4 decides first.
  auto compare = [&](hxint r) {
    for (int w = 4; w >= 1; --w) {
      if (key[w - 1] != rec(r, w)) return key[w - 1] > rec(r, w) ? 1 : -1;
    }
    return 0;
  };
  auto append = [&]() {
    ++count;
    for (int w = 1; w <= 4; ++w) rec(count, w) = key[w - 1];
    // Clears both links and the caller's four words.
    for (int w = 5; w <= 10; ++w) rec(count, w) = 0;
    return count;
  };
  if (count == 0) return append();
  hxint r = 1;
  for (;;) {
    const int c = compare(r);
    if (c == 0) return r;
    const int w = c > 0 ? 5 : 6;
    // Nothing rebalances the tree: keys arriving in order form a chain, and each insertion walks
    // all of it.
    if (rec(r, w) == 0) {
      const hxint node = append();
      rec(r, w) = node;
      return node;
    }
    r = rec(r, w);
  }
}

void rndseed(hxint seed) { cseed(seed); }

double rndnext() { return crand(); }

}  // namespace hx
