// The named-set store: see namedsets.h.
#include "partphase/sets/namedsets.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <tuple>
#include <utility>
#include <vector>

#include "core/numfield.h"
#include "core/parchunks.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/facets/bitrevtab.h"
#include "input/lexutil.h"
#include "input/message.h"
#include "part/bitfield.h"

namespace hx {

namespace {

constexpr hxint nhdr = 4, fhdr = 6, ehdr = 8;  // header words of node, face, element sets
constexpr hxint eentry = 3;                    // words of an element tree entry
constexpr hxint fentry[fsetkinds + 1] = {0, 7, 8, 12, 13};
constexpr hxint descwords = 22;

// The two name words of the first 8 characters of a name.
struct Name {
  hxint w[2] = {0, 0};
};
Name packname(std::string_view name) {
  char t[8];
  std::memset(t, ' ', 8);
  std::memcpy(t, name.data(), std::min<std::size_t>(name.size(), 8));
  Name n;
  packtext(t, 8, n.w, 1);
  return n;
}
void unpackname(const Name& n, char* name8) {
  std::memset(name8, ' ', 8);
  hxint len = 8;
  unpacktext(n.w, 1, name8, len);
}

// Word k (1..) of header n of a store whose headers have hw words.
hxint hget(hxint arr, hxint hw, hxint n, hxint k) { return waint(arr, hw * (n - 1) + k); }
void hset(hxint arr, hxint hw, hxint n, hxint k, hxint v) { wasetint(arr, hw * (n - 1) + k, v); }
// Word k (1..) of the entry with index i.
hxint eget(hxint arr, hxint i, hxint k) { return waint(arr, i + k); }
void eset(hxint arr, hxint i, hxint k, hxint v) { wasetint(arr, i + k, v); }

// A packed name word with its letters in lower case: names are told apart
// without regard to case, each set keeping the spelling it was made with.
hxint foldword(hxint w) {
  auto u = static_cast<std::uint64_t>(w);
  for (int b = 0; b < 64; b += 8) {
    const auto ch = (u >> b) & 0xffu;
    if (ch >= 'A' && ch <= 'Z') u += std::uint64_t{'a' - 'A'} << b;
  }
  return static_cast<hxint>(u);
}
// Whether the two name words w0, w1 are the name nm.
bool samename(hxint w0, hxint w1, const Name& nm) {
  return foldword(w0) == foldword(nm.w[0]) && foldword(w1) == foldword(nm.w[1]);
}

Name hname(hxint arr, hxint hw, hxint n) {
  return Name{{hget(arr, hw, n, 1), hget(arr, hw, n, 2)}};
}
bool temporary(const Name& n) {
  if (n.w[0] == 0 && n.w[1] == 0) return true;
  return (n.w[0] & 0xff) == ' ';
}

// Find-or-create over the headers 2..count; a new header gets its name and
// every link -1.
hxint findorcreate(hxint arr, hxint hw, hxint& count, std::string_view name, bool create) {
  const Name nm = packname(name);
  for (hxint n = 2; n <= count; ++n) {
    const Name h = hname(arr, hw, n);
    if (samename(h.w[0], h.w[1], nm)) return n;
  }
  if (!create) return 0;
  ++count;
  wasetlen(arr, hw * count);
  wacommit();
  hset(arr, hw, count, 1, nm.w[0]);
  hset(arr, hw, count, 2, nm.w[1]);
  for (hxint k = 3; k <= hw; ++k) hset(arr, hw, count, k, -1);
  return count;
}

// While room for face entries is held (Fsetroom), the end of the face
// entries, which the array's length passes; -1 otherwise.
hxint faceroomend = -1;

// The end of the entries of array arr: the entry index after the last one.
hxint entryend(hxint arr) { return arr == wa::facesetlist && faceroomend >= 0 ? faceroomend : walen(arr); }
// The entries of arr run to end from now on (end past entryend); false
// when they stay inside the room held for them.
bool entrygrow(hxint arr, hxint end) {
  if (arr == wa::facesetlist && faceroomend >= 0) {
    faceroomend = end;
    if (end <= walen(arr)) return false;
  }
  waensure(arr, end);
  return true;
}

// An entry of `size` words taken from the free list whose head is header
// word `freeword` of slot 1 (its next free entry in entry word `nextword`),
// else appended at the array's end.
hxint takeentry(hxint arr, hxint hdrarr, hxint hw, hxint freeword, hxint nextword, hxint size) {
  const hxint head = hget(hdrarr, hw, 1, freeword);
  if (head >= 0) {
    hset(hdrarr, hw, 1, freeword, eget(arr, head, nextword));
    return head;
  }
  const hxint i = entryend(arr);
  (void)entrygrow(arr, i + size);
  return i;
}
// The array extended at its end by the words of many entries written at
// once, their room brought into memory first (see wabringin) unless it was
// held for them; the entry index of the first word gained.
hxint extend(hxint arr, hxint words) {
  const hxint i = entryend(arr);
  if (entrygrow(arr, i + words)) wabringin(arr, i + 1, words);
  return i;
}
// The linked entries of m members of size words taken at once: from the
// free list whose head is header word freeword of slot 1 (its next free
// entry in entry word 2), then from one extension of the array; entry(q)
// the q-th.
//
// The entries that many removals at once put onto a free list are known in
// their order: takeroom reads them from freehint instead of one link after
// another far apart, each link still checked (the checks do not wait for
// each other), so the entries taken are those of the walk whatever the
// list became meanwhile; the walk goes on from the first link that differs.
struct Freehint {
  hxint arr = 0, freeword = 0;
  std::vector<hxint> list;  // the guessed list from list[at] on, head first
  std::size_t at = 0;
};
Freehint freehint;
Setroom takeroom(hxint arr, hxint hdrarr, hxint hw, hxint freeword, hxint size, hxint m) {
  Setroom r;
  r.size = size;
  hxint head = hget(hdrarr, hw, 1, freeword);
  const std::int64_t* word = wordptr(wabase(arr));
  Freehint& h = freehint;
  if (h.arr == arr && h.freeword == freeword && h.at < h.list.size() && h.list[h.at] == head && m > 0) {
    const std::size_t most = std::min(h.list.size() - h.at, static_cast<std::size_t>(m));
    const hxint* g = h.list.data() + h.at;
    std::size_t q = 0;
    constexpr std::size_t ahead = 32;
    // Entry g[q] is the head reached; its link is checked against the next.
    for (; q + 1 < most; ++q) {
      if (q + ahead < most) __builtin_prefetch(word + g[q + ahead] + 1);
      if (word[g[q] + 1] != g[q + 1]) break;
    }
    r.freed.assign(g, g + q + 1);
    head = word[g[q] + 1];
    h.at += q + 1;
  }
  for (; head >= 0 && static_cast<hxint>(r.freed.size()) < m; head = word[head + 1]) r.freed.push_back(head);
  hset(hdrarr, hw, 1, freeword, head);
  const auto nfree = static_cast<hxint>(r.freed.size());
  r.end = m > nfree ? extend(arr, size * (m - nfree)) : entryend(arr);
  return r;
}
void freeentry(hxint arr, hxint hdrarr, hxint hw, hxint freeword, hxint nextword, hxint i) {
  eset(arr, i, nextword, hget(hdrarr, hw, 1, freeword));
  hset(hdrarr, hw, 1, freeword, i);
}

// ---- Trees (element and face sets) ----

struct Tree {
  hxint hdr, hw;     // header array and its words a set
  hxint arr;         // entry array
  hxint kindword;    // header word of the root (and, in slot 1, the free list)
  hxint size;        // entry words
  bool twokeys;      // brick faces: a second key in entry word 4
  hxint* depth;      // the tree-depth counter
  bool packs;        // a tree made at once may be kept packed
};
Tree etree(hxint k) {
  return {wa::elemsetname, ehdr, wa::elemsetmass, 2 + k, eentry, false, &partphase::setcounts.edepth, true};
}
Tree ftree(hxint k) {
  return {wa::faceset,    fhdr, wa::facesetlist, 2 + k, fentry[k], k == 2 || k == 4, &partphase::setcounts.fdepth,
          false};
}

// ---- Packed blocks (element trees and node lists) ----
//
// Many members put into an empty tree or list at once are kept packed: one
// word a member, in the walk's order, in a block of the entry array whose
// words are its length in words, the member count and the members. The
// header word of the root (the head of a list) holds -2 - b for the block
// at entry index b. A member's entry index is the word before it, so word 1
// of an entry is its key or node in either form; the first member is the
// root (the head). A packed tree is the balanced tree of its keys in order
// (each range's middle its root), laid out in pre-order: the lower subtree
// of the member at k begins at k + 1 and the higher one after it, so no
// link is kept. A later change that needs links (a member added or removed
// one by one) makes the linked form first, the same shape or order in
// entries of their own.
constexpr hxint packedmin = 64;  // the fewest members (or room for them) kept packed
// The fewest members for which a walk or a write of many is shared among
// threads: fewer cost less than waking them on a busy machine.
constexpr hxint manyforthreads = hxint{1} << 19;

struct Packed {
  hxint b = -1;  // the block's entry index, -1 when the set is not packed
  hxint words = 0, m = 0;
  hxint first() const { return b + 2; }  // the entry index of member 0
};
Packed packedat(hxint arr, hxint headword) {
  if (headword > -2) return {};
  const hxint b = -2 - headword;
  return {b, eget(arr, b, 1), eget(arr, b, 2)};
}

// The entries on a free list, counted up to most.
hxint freecount(hxint arr, hxint hdrarr, hxint hw, hxint freeword, hxint nextword, hxint most) {
  hxint c = 0;
  const std::int64_t* word = wordptr(wabase(arr));
  for (hxint e = hget(hdrarr, hw, 1, freeword); e >= 0 && c < most; e = word[e + nextword - 1]) ++c;
  return c;
}
// Whether m members taken at once are packed: many, and few entries free
// for them (those are used first by the linked form).
bool packs(hxint arr, hxint hdrarr, hxint hw, hxint freeword, hxint nextword, hxint m) {
  return m >= packedmin && freecount(arr, hdrarr, hw, freeword, nextword, m / 2) < m / 2;
}
// A block of m members at the array's end, its two words written; the
// header word that marks it.
hxint packednew(hxint arr, hxint m) {
  const hxint b = extend(arr, m + 2);
  eset(arr, b, 1, m + 2);
  eset(arr, b, 2, m);
  return -2 - b;
}
// A block's words given back: the array shortened when the block is its
// last room, else taken onto the free list as entries of size words.
void packedfree(hxint arr, hxint hdrarr, hxint hw, hxint freeword, hxint nextword, hxint size,
                const Packed& p) {
  if (p.b < 0) return;
  if (p.b + p.words == walen(arr)) return wasetlen(arr, p.b);
  // Each entry onto the head of the free list in turn, as freeentry puts it.
  std::int64_t* word = wordptr(wabase(arr));
  hxint head = hget(hdrarr, hw, 1, freeword);
  for (hxint e = p.b; e + size <= p.b + p.words; e += size) {
    word[e + nextword - 1] = head;
    head = e;
  }
  hset(hdrarr, hw, 1, freeword, head);
}

Packed packedtree(const Tree& t, hxint n) { return packedat(t.arr, hget(t.hdr, t.hw, n, t.kindword)); }

// The presence test of a walk: the key, or for brick faces either key; w
// holds the entry's words from word 1.
bool present(const Tree& t, const std::int64_t* w, hxint key, hxint key2) {
  const hxint k1 = w[0];
  if (key == k1) return true;
  if (!t.twokeys) return false;
  const hxint k2 = w[3];
  if (k2 != 0 && key == k2) return true;
  return key2 != 0 && (key2 == k1 || key2 == k2);
}

struct Found {
  hxint entry = -1;   // the entry found, -1 none
  hxint parent = -1;  // its parent, -1 for the root
  hxint depth = 2;
};
// A brick face can be stored with its two keys either way round: when the
// path of the first key does not hold it, the path of the second one is
// walked too. A face found has its own parent; one not found, the parent
// on the first key's path where it would go.
// The walk reads the entries through one position taken at its start
// (word k of entry e at word[e + k - 1]): nothing grows during it.
Found search(const Tree& t, hxint n, hxint key, hxint key2) {
  Found f;
  const hxint root = hget(t.hdr, t.hw, n, t.kindword);
  if (root == -1) return f;
  const std::int64_t* word = wordptr(wabase(t.arr));
  if (const Packed p = packedtree(t, n); p.b >= 0) {
    // Range [a, b) of the keys in order is the subtree of the member at k.
    for (hxint a = 0, b = p.m, k = 0; a < b;) {
      const hxint mid = a + (b - a) / 2, e = p.first() + k;
      if (present(t, word + e, key, key2)) {
        f.entry = e;
        return f;
      }
      f.parent = e;
      ++f.depth;
      if (key < word[e]) b = mid, k = k + 1;
      else k = k + 1 + (mid - a), a = mid + 1;
    }
    return f;
  }
  for (hxint e = root; e >= 0;) {
    const std::int64_t* w = word + e;
    if (present(t, w, key, key2)) {
      f.entry = e;
      return f;
    }
    f.parent = e;
    e = key < w[0] ? w[1] : w[2];
    ++f.depth;
  }
  if (!t.twokeys || key2 == 0 || key2 == key) return f;
  for (hxint e = root, parent = -1; e >= 0; parent = e, e = key2 < word[e] ? word[e + 1] : word[e + 2])
    if (present(t, word + e, key, key2)) {
      f.entry = e;
      f.parent = parent;
      return f;
    }
  return f;
}

void unpack(const Tree& t, hxint n);

void treeadd(const Tree& t, hxint n, hxint key, hxint key2, const hxint* nodes, hxint nnodes) {
  Found f = search(t, n, key, key2);
  *t.depth = std::max(*t.depth, f.depth);
  if (f.entry >= 0) return;
  if (packedtree(t, n).b >= 0) {
    unpack(t, n);
    f = search(t, n, key, key2);
  }
  const hxint e = takeentry(t.arr, t.hdr, t.hw, t.kindword, 2, t.size);
  if (f.parent < 0) hset(t.hdr, t.hw, n, t.kindword, e);
  else if (key < eget(t.arr, f.parent, 1)) eset(t.arr, f.parent, 2, e);
  else eset(t.arr, f.parent, 3, e);
  eset(t.arr, e, 1, key);
  eset(t.arr, e, 2, -1);
  eset(t.arr, e, 3, -1);
  hxint w = 4;
  if (t.twokeys) eset(t.arr, e, w++, key2);
  for (hxint q = 0; q < nnodes; ++q) eset(t.arr, e, w + q, nodes[q]);
}

void treedel(const Tree& t, hxint n, hxint key, hxint key2) {
  Found f = search(t, n, key, key2);
  if (f.entry < 0) return;
  if (packedtree(t, n).b >= 0) {
    unpack(t, n);
    f = search(t, n, key, key2);
  }
  const hxint e = f.entry;
  const hxint l = eget(t.arr, e, 2), r = eget(t.arr, e, 3);
  hxint sub = r;
  if (l >= 0) {
    if (r >= 0) {
      // R sinks below L's right spine: the depth counter (the walks' stack
      // depth, read by other subsystems too) grows by the spine walked.
      hxint m = l, spine = 1;
      for (; eget(t.arr, m, 3) >= 0; ++spine) m = eget(t.arr, m, 3);
      eset(t.arr, m, 3, r);
      *t.depth += spine;
    }
    sub = l;
  }
  if (f.parent < 0) hset(t.hdr, t.hw, n, t.kindword, sub);
  else eset(t.arr, f.parent, eget(t.arr, f.parent, 2) == e ? 2 : 3, sub);
  freeentry(t.arr, t.hdr, t.hw, t.kindword, 2, e);
}

// Empties a tree without recursion, in order: down the left links; an entry
// whose left side is gone hands its right subtree to its parent's left
// slot (or the root) and goes onto the free list.
void treeempty(const Tree& t, hxint n) {
  struct Step {
    hxint entry, parent;
  };
  if (const Packed pk = packedtree(t, n); pk.b >= 0) {
    packedfree(t.arr, t.hdr, t.hw, t.kindword, 2, t.size, pk);
    return hset(t.hdr, t.hw, n, t.kindword, -1);
  }
  std::vector<Step> stack;
  hxint e = hget(t.hdr, t.hw, n, t.kindword), p = -1;
  for (;;) {
    if (e >= 0) {
      stack.push_back({e, p});
      p = e;
      e = eget(t.arr, e, 2);
      continue;
    }
    if (stack.empty()) break;
    const Step top = stack.back();
    stack.pop_back();
    const hxint r = eget(t.arr, top.entry, 3);
    if (top.parent < 0) hset(t.hdr, t.hw, n, t.kindword, r);
    else eset(t.arr, top.parent, 2, r);
    freeentry(t.arr, t.hdr, t.hw, t.kindword, 2, top.entry);
    e = r;
    p = top.parent;
  }
  hset(t.hdr, t.hw, n, t.kindword, -1);
}

// Keys sorted and without repeats: through a bitmap of the key range when
// the keys are many for it (the usual case of the element numbers of a
// part), else by sorting.
void sortunique(std::vector<hxint>& keys) {
  if (keys.empty()) return;
  const auto [lo, hi] = std::minmax_element(keys.begin(), keys.end());
  const hxint base = *lo, range = *hi - *lo + 1;
  if (base < 0 || range / 64 > 4 * static_cast<hxint>(keys.size())) {
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return;
  }
  std::vector<std::uint64_t> bits(static_cast<std::size_t>((range + 63) / 64), 0);
  for (const hxint k : keys) {
    const auto v = static_cast<std::uint64_t>(k - base);
    bits[v / 64] |= std::uint64_t{1} << (v % 64);
  }
  keys.clear();
  for (std::size_t w = 0; w < bits.size(); ++w)
    for (std::uint64_t b = bits[w]; b != 0; b &= b - 1)
      keys.push_back(base + static_cast<hxint>(64 * w) + std::countr_zero(b));
}

// Pairs of a key and a member's place in key order, pairs of one key in
// their order (given in the order of their places, this is the order of
// the pairs sorted whole): many sorted a byte of the key at a time, least
// first, each pass stable, over the bytes in which the keys differ (the
// counts of every byte taken in one pass before). Wider digits scatter to
// too many places at once to be faster.
void keysort(std::vector<std::pair<hxint, std::uint32_t>>& v) {
  if (v.size() < 512) return std::sort(v.begin(), v.end());
  const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
  const auto base = static_cast<std::uint64_t>(lo->first);
  const std::uint64_t range = static_cast<std::uint64_t>(hi->first) - base;
  const int bits = std::bit_width(range);
  if (bits == 0) return;
  const int passes = (bits + 7) / 8, width = 8;
  const std::uint64_t mask = (std::uint64_t{1} << width) - 1;
  const auto digits = static_cast<std::size_t>(mask) + 1;
  std::vector<std::size_t> at(static_cast<std::size_t>(passes) * (digits + 1), 0);
  for (const auto& p : v) {
    const std::uint64_t d = static_cast<std::uint64_t>(p.first) - base;
    for (int q = 0; q < passes; ++q) ++at[static_cast<std::size_t>(q) * (digits + 1) + ((d >> (q * width)) & mask) + 1];
  }
  std::vector<std::pair<hxint, std::uint32_t>> out(v.size());
  for (int q = 0; q < passes; ++q) {
    std::size_t* a = at.data() + static_cast<std::size_t>(q) * (digits + 1);
    for (std::size_t d = 1; d <= digits; ++d) a[d] += a[d - 1];
    const int shift = q * width;
    for (const auto& p : v) out[a[((static_cast<std::uint64_t>(p.first) - base) >> shift) & mask]++] = p;
    v.swap(out);
  }
}

// The element numbers of a bitmap (bit e for element e, none above top)
// read in the order of their keys, as keys: setkey puts the reversed byte 0
// above byte 1 and the reversed byte 2 below it, so key order is bytes 3
// and up, then reversed byte 0, byte 1, reversed byte 2, which needs no
// sort. next() gives the next key; the caller takes no more than the
// bitmap holds.
//
// Read one bit at a time in that order, the bitmap would be met 8 KB
// apart at every step. Instead the keys come four values of reversed byte
// 0 at a time: those share the bit of their words (byte 0's low six bits)
// and differ in the words' low two bits, so one pass along the words of
// bytes 3 and up takes that bit of each word into a small table of rows,
// a row of 256 bits for each byte 1 of each of the four, its bits in the
// order of reversed byte 2; the rows are then read in order. Every word
// of the bitmap is read 64 times in all, one after another.
class Keyorder {
 public:
  Keyorder(const std::vector<std::uint64_t>& bits, hxint top) : bits_(bits), top_(top) {
    for (std::size_t b = 0; b + 1 <= bits.size() / 1024; ++b)
      full_.push_back(std::all_of(bits.begin() + static_cast<std::ptrdiff_t>(1024 * b),
                                  bits.begin() + static_cast<std::ptrdiff_t>(1024 * (b + 1)),
                                  [](std::uint64_t w) { return w == ~std::uint64_t{0}; }));
  }
  hxint next() {
    while (pos_ == end_) refill();
    return keys_[pos_++];
  }

 private:
  static hxint rev(hxint b) { return static_cast<hxint>(bitrevtab[b] >> 23); }
  // The keys of the next four values of reversed byte 0 (x_ to x_ + 3).
  void refill() {
    if (high_ > top_ >> 24) wacheckfail("element set keys read past their bitmap", high_, top_);
    pos_ = 0;
    // Word (c, b1, r / 64) of the rows, bit r % 64: element high_, rev(r),
    // b1, b0 is held, where b0 % 64 == t and c = b0 / 64.
    std::fill(rows_.begin(), rows_.end(), 0);
    const hxint t = rev(x_);  // the reversal of x_ (a multiple of 4): below 64
    const std::size_t from = static_cast<std::size_t>(high_) << 18;
    const std::size_t to = std::max(from, std::min(bits_.size(), from + (std::size_t{1} << 18)));
    // The words of one byte 2 at a time: 4 of each byte 1 in turn. Those
    // of a byte 2 whose words hold every element give the bit to every row.
    std::uint64_t whole[4] = {};
    for (std::size_t b2 = 0; from + (b2 << 10) < to; ++b2) {
      const auto r = static_cast<std::size_t>(rev(static_cast<hxint>(b2)));
      if (const std::size_t b = (from >> 10) + b2; b < full_.size() && full_[b]) {
        whole[r / 64] |= std::uint64_t{1} << (r % 64);
        continue;
      }
      const std::uint64_t* word = bits_.data() + from + (b2 << 10);
      const std::size_t n = std::min<std::size_t>(1024, to - from - (b2 << 10));
      std::uint64_t* row = rows_.data() + r / 64;
      for (std::size_t i = 0; i < n; ++i)
        row[((i & 3) * 256 + (i >> 2)) * 4] |= (word[i] >> t & 1) << (r % 64);
    }
    if ((whole[0] | whole[1] | whole[2] | whole[3]) != 0)
      for (std::size_t w = 0; w < rows_.size(); ++w) rows_[w] |= whole[w % 4];
    // Reversed byte 0 of x_ + j has the high bits of byte 0 taken from j's
    // two low bits, reversed: c = 0, 2, 1, 3. A word gives one key at most.
    if (keys_.size() < to - from) keys_.resize(to - from);
    hxint* key = keys_.data();
    static constexpr std::size_t cof[4] = {0, 2, 1, 3};
    for (std::size_t j = 0; j < 4; ++j) {
      const hxint base = high_ << 24 | (x_ + static_cast<hxint>(j)) << 16;
      const std::uint64_t* row = rows_.data() + cof[j] * 256 * 4;
      for (hxint b1 = 0; b1 < 256; ++b1)
        for (hxint q = 0; q < 4; ++q, ++row)
          for (std::uint64_t m = *row; m != 0; m &= m - 1) *key++ = base | b1 << 8 | (64 * q + std::countr_zero(m));
    }
    end_ = static_cast<std::size_t>(key - keys_.data());
    x_ += 4;
    if (x_ < 256) return;
    x_ = 0;
    ++high_;
  }
  const std::vector<std::uint64_t>& bits_;
  hxint top_, high_ = 0, x_ = 0;
  std::vector<std::uint64_t> rows_ = std::vector<std::uint64_t>(4 * 256 * 4);
  std::vector<bool> full_;  // whether each 1024 words of the bitmap are all ones
  std::vector<hxint> keys_;
  std::size_t pos_ = 0, end_ = 0;
};

// A tree of set n made of the sorted keys at once, balanced: each range's
// middle key its root. The tree must be empty. Packed (when the tree packs,
// pack allows it and the keys are many) in one extension of the array;
// else in entries from the free list, then from one extension. Either way
// they are laid out in the tree's pre-order (the left child is the next
// entry, the right one comes after the left subtree) and written in key
// order, a linked entry once with both its links, so that the keys can be
// read one after another: fill(q, k, w) writes word 1 (the key) and the
// words after the links of the q-th entry in key order, the k-th of the
// walk, at w, for q = 0, 1, ... On a fresh extension the writes run from
// front to back but for the few entries of a path.
template <class Fill>
void treebuild(const Tree& t, hxint n, hxint m, Fill fill, bool pack = true) {
  if (m == 0) return;
  pack = pack && t.packs && packs(t.arr, t.hdr, t.hw, t.kindword, 2, m);
  // Packed: one word a member from the block's first (no entry free).
  Setroom room;
  if (pack) {
    const hxint mark = packednew(t.arr, m);
    hset(t.hdr, t.hw, n, t.kindword, mark);
    room = {{}, packedat(t.arr, mark).first(), 1};
  } else {
    room = takeroom(t.arr, t.hdr, t.hw, t.kindword, t.size, m);
  }
  const Wapin pin;
  // Word 1 of entry e is word[e]; the k-th entry of the walk.
  std::int64_t* word = wordptr(wabase(t.arr));
  if (pack) {
    // The walk's k-th entry is word k of the block, without links: the
    // lower subtree of a range written first, then its root, then the
    // higher subtree taken as the range in turn.
    std::int64_t* const at = word + room.entry(0);
    hxint q = 0;
    auto lay = [&](auto& self, hxint count, hxint k) -> void {
      for (;;) {
        switch (count) {
          case 0: return;
          case 1: return fill(q++, k, at + k);
          case 2:
            fill(q++, k + 1, at + k + 1);
            return fill(q++, k, at + k);
          case 3:
            fill(q++, k + 1, at + k + 1);
            fill(q++, k, at + k);
            return fill(q++, k + 2, at + k + 2);
          default: break;
        }
        const hxint left = count / 2;
        self(self, left, k + 1);
        fill(q++, k, at + k);
        k += 1 + left;
        count -= 1 + left;
      }
    };
    lay(lay, m, 0);
    pin.check();
    *t.depth = std::max(*t.depth, static_cast<hxint>(std::bit_width(static_cast<std::uint64_t>(m))) + 2);
    return;
  }
  auto entry = [&room](hxint k) { return room.entry(k); };
  hset(t.hdr, t.hw, n, t.kindword, entry(0));
  // The walk's k-th entry, the q-th key in order, with left and right keys
  // in its lower and higher subtrees.
  hxint q = 0;
  auto put = [&](hxint k, hxint left, hxint right) {
    pin.check();
    std::int64_t* w = word + entry(k);
    fill(q++, k, w);
    w[1] = left > 0 ? entry(k + 1) : -1;
    w[2] = right > 0 ? entry(k + 1 + left) : -1;
  };
  // Range [a, b) of the keys is the subtree whose root is the walk's k-th
  // entry: its lower subtree written first, then the root, then the higher
  // one (at most 64 levels); ranges of up to three keys at once.
  auto build = [&put](auto& self, hxint a, hxint b, hxint k) -> void {
    switch (b - a) {
      case 0: break;
      case 1: put(k, 0, 0); break;
      case 2:
        put(k + 1, 0, 0);
        put(k, 1, 0);
        break;
      case 3:
        put(k + 1, 0, 0);
        put(k, 1, 1);
        put(k + 2, 0, 0);
        break;
      default: {
        const hxint mid = a + (b - a) / 2, left = mid - a;
        self(self, a, mid, k + 1);
        put(k, left, b - mid - 1);
        self(self, mid + 1, b, k + 1 + left);
      }
    }
  };
  build(build, 0, m, 0);
  *t.depth = std::max(*t.depth, static_cast<hxint>(std::bit_width(static_cast<std::uint64_t>(m))) + 2);
}

// Set p's tree made, in the shape of the packed tree of set q, whose keys
// are read from it by their place in the walk (p may be q: its block is
// given back once the linked tree is made).
void treefrompacked(const Tree& t, hxint p, hxint q, bool pack) {
  const Packed src = packedtree(t, q);
  treebuild(t, p, src.m, [&t, &src](hxint, hxint k, std::int64_t* w) {
    w[0] = wordptr(wabase(t.arr))[src.first() + k];
  }, pack);
  if (p == q) packedfree(t.arr, t.hdr, t.hw, t.kindword, 2, t.size, src);
}

// A packed tree made linked, the same shape.
void unpack(const Tree& t, hxint n) {
  if (packedtree(t, n).b >= 0) treefrompacked(t, n, n, false);
}

// The entries of a tree in pre-order (entry, left subtree, right subtree),
// each handed to f with its parent's entry (-1 the root, and every member
// of a packed tree).
template <class F>
void eachpre(const Tree& t, hxint n, F f) {
  if (const Packed p = packedtree(t, n); p.b >= 0) {
    for (hxint k = 0; k < p.m; ++k) f(p.first() + k, hxint{-1});
    return;
  }
  // Down the left links, the right ones kept for later: the walk reads the
  // entries through one position (nothing grows during it).
  const std::int64_t* word = wordptr(wabase(t.arr));
  std::vector<std::pair<hxint, hxint>> stack;
  for (hxint e = hget(t.hdr, t.hw, n, t.kindword), up = -1;;) {
    for (; e >= 0; up = e, e = word[e + 1]) {
      f(e, up);
      // A right subtree waits on the stack: its root fetched meanwhile.
      if (word[e + 2] >= 0) {
        __builtin_prefetch(word + word[e + 2]);
        stack.push_back({word[e + 2], e});
      }
    }
    if (stack.empty()) break;
    std::tie(e, up) = stack.back();
    stack.pop_back();
  }
}
std::vector<hxint> preorder(const Tree& t, hxint n) {
  std::vector<hxint> out;
  eachpre(t, n, [&out](hxint e, hxint) { out.push_back(e); });
  return out;
}
// Word 1 of each entry of linked tree n in pre-order, as eachpre hands them
// on. The levels above a few are walked first, each subtree below them
// left as a place in the walk; the subtrees are then walked on several
// threads at once (nothing grows meanwhile) and put into their places.
std::vector<hxint> prekeys(const Tree& t, hxint n) {
  const std::int64_t* word = wordptr(wabase(t.arr));
  constexpr hxint top = 10;  // the levels walked first: up to 1024 subtrees below them
  struct Item {
    hxint entry;
    bool below;  // the root of a subtree to walk, else an entry of the top
  };
  std::vector<Item> items;
  std::vector<std::pair<hxint, hxint>> stack{{hget(t.hdr, t.hw, n, t.kindword), 0}};
  hxint subtrees = 0;
  while (!stack.empty()) {
    const auto [e, level] = stack.back();
    stack.pop_back();
    if (e < 0) continue;
    if (level == top) {
      items.push_back({e, true});
      ++subtrees;
      continue;
    }
    items.push_back({e, false});
    stack.push_back({word[e + 2], level + 1});
    stack.push_back({word[e + 1], level + 1});
  }
  std::vector<std::vector<hxint>> walks(static_cast<std::size_t>(subtrees));
  std::vector<hxint> roots;
  for (const Item& i : items)
    if (i.below) roots.push_back(i.entry);
  // Threads only for a store of many entries: on a busy machine waking
  // them costs more than a small tree's walk.
  const hxint threads = subtrees >= 64 && walen(t.arr) / t.size >= manyforthreads ? workthreads() : 1;
  spanchunks(subtrees, 1, threads, [&](hxint from, hxint to) {
    std::vector<hxint> right;
    for (hxint j = from; j < to; ++j) {
      std::vector<hxint>& out = walks[static_cast<std::size_t>(j)];
      right.clear();
      for (hxint e = roots[static_cast<std::size_t>(j)];;) {
        for (; e >= 0; e = word[e + 1]) {
          out.push_back(word[e]);
          if (word[e + 2] >= 0) {
            __builtin_prefetch(word + word[e + 2]);
            right.push_back(word[e + 2]);
          }
        }
        if (right.empty()) break;
        e = right.back();
        right.pop_back();
      }
    }
  });
  std::size_t total = items.size() - static_cast<std::size_t>(subtrees);
  for (const auto& w : walks) total += w.size();
  std::vector<hxint> keys;
  keys.reserve(total);
  std::size_t next = 0;
  for (const Item& i : items) {
    if (!i.below) {
      keys.push_back(word[i.entry]);
      continue;
    }
    const std::vector<hxint>& w = walks[next++];
    keys.insert(keys.end(), w.begin(), w.end());
  }
  return keys;
}

// The members of set q in key order when no two of them share a key
// (first or second): their entries, keys and places in q's pre-order, and
// their second keys in order, each with its member's place (a second key
// equal to the first is none). False otherwise.
struct Keyed {
  std::vector<hxint> entry, key;
  std::vector<std::uint32_t> rank;
  std::vector<std::pair<hxint, hxint>> seconds;
};
bool distinctkeys(const Tree& t, hxint q, Keyed& out) {
  const std::int64_t* word = wordptr(wabase(t.arr));
  // The walk in key order pushes the entries in pre-order.
  std::vector<std::pair<hxint, std::uint32_t>> stack;
  std::uint32_t pushed = 0;
  auto lefts = [&](hxint e) {
    for (; e >= 0; e = word[e + 1]) stack.push_back({e, pushed++});
  };
  lefts(hget(t.hdr, t.hw, q, t.kindword));
  while (!stack.empty()) {
    const auto [e, rank] = stack.back();
    stack.pop_back();
    const hxint key = word[e], key2 = t.twokeys && word[e + 3] != key ? word[e + 3] : 0;
    if (!out.key.empty() && key <= out.key.back()) return false;
    if (key2 != 0) out.seconds.push_back({key2, static_cast<hxint>(out.key.size())});
    out.entry.push_back(e);
    out.key.push_back(key);
    out.rank.push_back(rank);
    lefts(word[e + 2]);
  }
  std::sort(out.seconds.begin(), out.seconds.end());
  for (std::size_t i = 0; i < out.seconds.size(); ++i) {
    const hxint k2 = out.seconds[i].first;
    if (i > 0 && k2 == out.seconds[i - 1].first) return false;
    if (std::binary_search(out.key.begin(), out.key.end(), k2)) return false;
  }
  return true;
}

// The place of the member whose second key is v (seconds as distinctkeys
// gives them), -1 when none has it.
hxint secondof(const std::vector<std::pair<hxint, hxint>>& seconds, hxint v) {
  const auto it = std::lower_bound(seconds.begin(), seconds.end(), std::pair<hxint, hxint>{v, -1});
  return it != seconds.end() && it->first == v ? it->second : -1;
}

// treemerge for members that share no key (distinctkeys), without a search
// for each: their paths walked down p at once, each subtree of p with the
// members whose searches would pass it, in key order. A member meets on its
// path the entries its search meets and no other member, so it is found
// where its search finds it; one that reaches an empty branch of p (a gap)
// is new, unless the walk of its second key finds it. The new members of
// one gap come in q's pre-order and pass no entry there but each other, so
// they make the tree they make when added in that order: in each range of
// them the one first in q's pre-order is the root. False, with nothing
// changed, when the walk of a second key finds a member: that search took
// the depth of its first key's walk past the members added before it.
bool mergegaps(const Tree& t, hxint p, hxint q, const Keyed& m) {
  std::int64_t* word = wordptr(wabase(t.arr));
  const auto count = static_cast<hxint>(m.key.size());
  const hxint* key = m.key.data();
  auto entry = [&m](hxint i) { return m.entry[static_cast<std::size_t>(i)]; };
  auto rank = [&m](hxint i) { return m.rank[static_cast<std::size_t>(i)]; };
  // The depth of the search that finds member i, 0 while none does.
  std::vector<hxint> found(static_cast<std::size_t>(count), 0);
  struct Span {
    hxint entry, a, b, level;  // the members [a, b) reach entry, at level (root 1)
  };
  struct Gap {
    hxint parent, link, level, a, b;  // empty link word (1 left, 2 right) after parent's key; -1: no root
  };
  std::vector<Span> spans;
  std::vector<Gap> gaps;
  const hxint root = hget(t.hdr, t.hw, p, t.kindword);
  if (root < 0) gaps.push_back({-1, 0, 0, 0, count});
  else spans.push_back({root, 0, count, 1});
  while (!spans.empty()) {
    const Span s = spans.back();
    spans.pop_back();
    const std::int64_t* w = word + s.entry;
    auto at = [&](hxint k) { return std::lower_bound(key + s.a, key + s.b, k) - key; };
    // A member with a key that is either key of the entry is found here,
    // unless an entry above found it.
    auto mark = [&](hxint i) {
      if (i >= s.a && i < s.b && found[static_cast<std::size_t>(i)] == 0)
        found[static_cast<std::size_t>(i)] = s.level + 1;
    };
    const hxint mid = at(w[0]);
    for (const hxint k : {w[0], t.twokeys ? w[3] : 0}) {
      if (k == 0) continue;
      if (const hxint i = at(k); i < s.b && key[i] == k) mark(i);
      if (!m.seconds.empty()) mark(secondof(m.seconds, k));
    }
    // Lower keys go left, the others (a key found here among them) right.
    const hxint sides[2][3] = {{s.a, mid, 1}, {mid, s.b, 2}};
    for (const auto& [a, b, link] : sides) {
      if (a == b) continue;
      // A subtree waits on the stack: its root fetched meanwhile.
      if (w[link] >= 0) {
        __builtin_prefetch(word + w[link]);
        spans.push_back({w[link], a, b, s.level + 1});
      } else {
        gaps.push_back({s.entry, link, s.level, a, b});
      }
    }
  }
  // The walks of the second keys of the members not found, in the order of
  // those keys, down p: they meet no other member either.
  std::vector<std::pair<hxint, hxint>> probes;
  std::vector<hxint> probeof(m.seconds.empty() ? 0 : static_cast<std::size_t>(count), -1);
  for (const auto& [k2, i] : m.seconds)
    if (found[static_cast<std::size_t>(i)] == 0) {
      probeof[static_cast<std::size_t>(i)] = static_cast<hxint>(probes.size());
      probes.push_back({k2, i});
    }
  if (!probes.empty() && root >= 0) {
    spans.assign(1, {root, 0, static_cast<hxint>(probes.size()), 1});
    while (!spans.empty()) {
      const Span s = spans.back();
      spans.pop_back();
      const std::int64_t* w = word + s.entry;
      auto at = [&](hxint k) {
        return std::lower_bound(probes.begin() + s.a, probes.begin() + s.b, std::pair<hxint, hxint>{k, -1}) -
               probes.begin();
      };
      for (const hxint k : {w[0], t.twokeys ? w[3] : 0}) {
        if (k == 0) continue;
        if (const hxint i = at(k); i < s.b && probes[static_cast<std::size_t>(i)].first == k) return false;
        if (const hxint i = std::lower_bound(key, key + count, k) - key; i < count && key[i] == k) {
          const hxint j = probeof[static_cast<std::size_t>(i)];
          if (j >= s.a && j < s.b) return false;
        }
      }
      const hxint mid = at(w[0]);
      const hxint sides[2][3] = {{s.a, mid, 1}, {mid, s.b, 2}};
      for (const auto& [a, b, link] : sides)
        if (a < b && w[link] >= 0) spans.push_back({w[link], a, b, s.level + 1});
    }
  }
  // Nothing is written before this point. The new members of each gap in
  // key order: those of a later rank than the next one form its lower
  // subtree, and it is the higher child of the nearest earlier one before it.
  std::vector<hxint> stack, levels;
  for (const Gap& g : gaps) {
    stack.clear();
    for (hxint i = g.a; i < g.b; ++i) {
      if (found[static_cast<std::size_t>(i)] != 0) continue;
      hxint lower = -1;
      while (!stack.empty() && rank(stack.back()) > rank(i)) {
        lower = entry(stack.back());
        stack.pop_back();
      }
      std::int64_t* w = word + entry(i);
      w[1] = lower;
      w[2] = -1;
      if (!stack.empty()) word[entry(stack.back()) + 2] = entry(i);
      stack.push_back(i);
    }
    if (stack.empty()) continue;
    const hxint top = entry(stack.front());
    if (g.parent < 0) hset(t.hdr, t.hw, p, t.kindword, top);
    else word[g.parent + g.link] = top;
    // Each new member's search went as deep as its level, plus 1.
    stack.assign(1, top);
    levels.assign(1, g.level + 1);
    while (!stack.empty()) {
      const hxint e = stack.back(), l = levels.back();
      stack.pop_back();
      levels.pop_back();
      *t.depth = std::max(*t.depth, l + 1);
      for (int c = 1; c <= 2; ++c)
        if (word[e + c] >= 0) stack.push_back(word[e + c]), levels.push_back(l + 1);
    }
  }
  // The entries of the members found go onto the free list in q's pre-order.
  std::vector<std::pair<std::uint32_t, hxint>> freed;
  for (hxint i = 0; i < count; ++i)
    if (const hxint d = found[static_cast<std::size_t>(i)]; d != 0) {
      *t.depth = std::max(*t.depth, d);
      freed.push_back({rank(i), entry(i)});
    }
  std::sort(freed.begin(), freed.end());
  for (const auto& f : freed) freeentry(t.arr, t.hdr, t.hw, t.kindword, 2, f.second);
  hset(t.hdr, t.hw, q, t.kindword, -1);
  return true;
}

// The members of set q join set p as treeadd would add them one by one in
// q's pre-order, but each joins with its own entry, relinked: no entry is
// taken, so the array does not grow (and move what lies above it). A member
// that p holds already goes onto the free list; q is left empty.
void treemerge(const Tree& t, hxint p, hxint q) {
  unpack(t, p);
  unpack(t, q);
  if (Keyed m; p != q && distinctkeys(t, q, m) && mergegaps(t, p, q, m)) return;
  const std::vector<hxint> walk = preorder(t, q);
  hset(t.hdr, t.hw, q, t.kindword, -1);
  for (const hxint e : walk) {
    const hxint key = eget(t.arr, e, 1), key2 = t.twokeys ? eget(t.arr, e, 4) : 0;
    const Found f = search(t, p, key, key2);
    *t.depth = std::max(*t.depth, f.depth);
    if (f.entry >= 0) {
      freeentry(t.arr, t.hdr, t.hw, t.kindword, 2, e);
      continue;
    }
    if (f.parent < 0) hset(t.hdr, t.hw, p, t.kindword, e);
    else eset(t.arr, f.parent, key < eget(t.arr, f.parent, 1) ? 2 : 3, e);
    eset(t.arr, e, 2, -1);
    eset(t.arr, e, 3, -1);
  }
}

hxint treecount(const Tree& t, hxint n) {
  if (const Packed p = packedtree(t, n); p.b >= 0) return p.m;
  return static_cast<hxint>(preorder(t, n).size());
}

// A copy in pre-order with encoded keys keeps the source's shape (p is
// empty).
void treecopy(const Tree& t, hxint p, hxint q) {
  if (packedtree(t, q).b >= 0) return treefrompacked(t, p, q, true);
  for (hxint e : preorder(t, q)) {
    const hxint key = eget(t.arr, e, 1);
    hxint w = 4;
    const hxint key2 = t.twokeys ? eget(t.arr, e, w++) : 0;
    hxint nodes[9] = {};
    const hxint nn = t.size - w + 1;
    for (hxint k = 0; k < nn; ++k) nodes[k] = eget(t.arr, e, w + k);
    treeadd(t, p, key, key2, nodes, nn);
  }
}

hxint encoded(hxint v, hxint keymode) { return keymode == 1 ? setkey(v) : v; }

// The kinds of a set (element or face sets: treeof(k) the tree of kind k of
// kinds): emptied, all kinds (kind 0) or one; set p taking set q's trees,
// which leave q; set p a copy of set q.
template <class Treeof>
void kindsempty(Treeof treeof, hxint kinds, hxint n, hxint kind) {
  for (hxint k = 1; k <= kinds; ++k)
    if (kind == 0 || kind == k) treeempty(treeof(k), n);
}
template <class Treeof>
void kindsmove(Treeof treeof, hxint kinds, hxint p, hxint q, hxint kind) {
  kindsempty(treeof, kinds, p, kind);
  for (hxint k = 1; k <= kinds; ++k) {
    if (kind != 0 && k != kind) continue;
    const Tree t = treeof(k);
    hset(t.hdr, t.hw, p, t.kindword, hget(t.hdr, t.hw, q, t.kindword));
    hset(t.hdr, t.hw, q, t.kindword, -1);
  }
}
template <class Treeof>
void kindscopy(Treeof treeof, hxint kinds, hxint p, hxint q) {
  kindsempty(treeof, kinds, p, 0);
  for (hxint k = 1; k <= kinds; ++k) treecopy(treeof(k), p, q);
}

// ---- Node lists ----

// The head word as kept (-2 - b for a packed list); the first member's
// entry, -1 when the list is empty.
hxint nraw(hxint n) { return hget(wa::nodeset118, nhdr, n, 3); }
void setnraw(hxint n, hxint v) { hset(wa::nodeset118, nhdr, n, 3, v); }
Packed npacked(hxint n) { return packedat(wa::nodeset119, nraw(n)); }
hxint nhead(hxint n) {
  const Packed p = npacked(n);
  return p.b >= 0 ? p.first() : nraw(n);
}
hxint ncursor(hxint n) { return hget(wa::nodeset118, nhdr, n, 4); }
void setncursor(hxint n, hxint v) { hset(wa::nodeset118, nhdr, n, 4, v); }
void nfree(const Packed& p) { packedfree(wa::nodeset119, wa::nodeset118, nhdr, 3, 2, 2, p); }
hxint nnext(hxint i) { return eget(wa::nodeset119, i, 2); }
hxint nentry(hxint node) {
  const hxint i = takeentry(wa::nodeset119, wa::nodeset118, nhdr, 3, 2, 2);
  eset(wa::nodeset119, i, 1, node);
  eset(wa::nodeset119, i, 2, -1);
  return i;
}
hxint nlast(hxint i) {
  const std::int64_t* word = wordptr(wabase(wa::nodeset119));
  while (i >= 0 && word[i + 1] >= 0) i = word[i + 1];
  return i;
}

// The linked entries of m members of a node list taken at once.
Setroom nroom(hxint m) { return takeroom(wa::nodeset119, wa::nodeset118, nhdr, 3, 2, m); }
// The entries from i on joined to list n after the last member reached
// from entry from (from its head when from is -1).
void nlinkafter(hxint n, hxint from, hxint i) {
  const hxint last = nlast(from >= 0 ? from : nhead(n));
  if (last < 0) setnraw(n, i);
  else eset(wa::nodeset119, last, 2, i);
}

// A packed list made linked, the same order, its cursor on the same member.
void nunpack(hxint n) {
  const Packed p = npacked(n);
  if (p.b < 0) return;
  const Setroom room = nroom(p.m);
  const std::int64_t* from = wordptr(wabase(wa::nodeset119)) + p.first();
  std::int64_t* word = wordptr(wabase(wa::nodeset119));
  for (hxint q = 0; q < p.m; ++q) {
    std::int64_t* w = word + room.entry(q);
    w[0] = from[q];
    w[1] = q + 1 < p.m ? room.entry(q + 1) : -1;
  }
  setnraw(n, room.entry(0));
  const hxint cur = ncursor(n);
  if (cur >= p.first() && cur < p.first() + p.m) setncursor(n, room.entry(cur - p.first()));
  nfree(p);
}

// The description of a name in a description array.
bool description(hxint arr, const char* name8, char* text80) {
  const Name nm = packname(std::string_view(name8, 8));
  const hxint entries = walen(arr) / descwords;
  for (hxint e = 0; e < entries; ++e) {
    if (!samename(waint(arr, descwords * e + 1), waint(arr, descwords * e + 2), nm)) continue;
    hxint words[10];
    for (int k = 0; k < 10; ++k) words[k] = waint(arr, descwords * e + 3 + k);
    std::memset(text80, ' ', 80);
    hxint len = 80;
    unpacktext(words, 10, text80, len);
    return true;
  }
  return false;
}

}  // namespace

void setsrestore(const Setcounts& c) {
  partphase::setcounts = c;
  freehint = {};
}

void setsinit() {
  partphase::setcounts = Setcounts{};
  freehint = {};
  auto slot1 = [](hxint a, std::initializer_list<hxint> words) {
    waensure(a, static_cast<hxint>(words.size()));
    hxint k = 1;
    for (hxint v : words) wasetint(a, k++, v);
  };
  slot1(wa::nodeset118, {0, 0, -1, 0});
  slot1(wa::faceset, {0, 0, -1, -1, -1, -1});
  slot1(wa::elemsetname, {0, 0, -1, -1, -1, -1, -1, -1});
  // The headers of the first sets held in room taken now, while the arrays
  // above them are small: a set made later, when they hold a large mesh's
  // members, moves none of them. Grown and shrunk back, the capacity stays.
  constexpr hxint ahead = 32;
  for (const auto& [arr, hw] : {std::pair{wa::nodeset118, nhdr}, {wa::faceset, fhdr}, {wa::elemsetname, ehdr}}) {
    const hxint len = walen(arr);
    wagrow(arr, hw * ahead);
    waensure(arr, len);
  }
}

std::int64_t setkey(std::int64_t n) {
  const auto u = static_cast<std::uint64_t>(n);
  const std::uint64_t b0 = u & 0xff, b2 = (u >> 16) & 0xff;
  const auto rev = [](std::uint64_t b) { return static_cast<std::uint64_t>(bitrevtab[b] >> 23); };
  const std::uint64_t v = (u & ~std::uint64_t{0xff00ff}) | rev(b2) | (rev(b0) << 16);
  return static_cast<std::int64_t>(v);
}

// ---- Element sets ----

void esetfind(std::string_view name, hxint& n) {
  n = findorcreate(wa::elemsetname, ehdr, partphase::setcounts.nesets, name, true);
}
void esetadd(hxint n, hxint k, hxint e, hxint keymode) {
  treeadd(etree(k), n, encoded(e, keymode), 0, nullptr, 0);
}
namespace {

// The elements of kind k whose bits are set (count of them, all numbers
// positive, none above top) and set n's own members (plain numbers, also
// positive) made into one tree. Many for the bitmap's length: the keys read
// from it in their order. Few: their keys sorted.
void addbits(const Tree& t, hxint n, std::vector<std::uint64_t>& bits, hxint count, hxint top,
             const std::vector<hxint>& own) {
  for (const hxint e : own)
    if (esetmark(bits, e)) ++count, top = std::max(top, e);
  treeempty(t, n);
  if (count == 0) return;
  if (top / 64 <= 4 * count) {
    Keyorder order(bits, top);
    treebuild(t, n, count, [&order](hxint, hxint, std::int64_t* w) { w[0] = order.next(); });
    return;
  }
  std::vector<hxint> keys;
  keys.reserve(static_cast<std::size_t>(count));
  for (std::size_t w = 0; w < bits.size(); ++w)
    for (std::uint64_t b = bits[w]; b != 0; b &= b - 1)
      keys.push_back(setkey(static_cast<hxint>(64 * w) + std::countr_zero(b)));
  sortunique(keys);
  treebuild(t, n, count, [&keys](hxint q, hxint, std::int64_t* w) { w[0] = keys[static_cast<std::size_t>(q)]; });
}

// Set n's own members of tree t as plain numbers; false when one is not
// positive.
bool ownnumbers(const Tree& t, hxint n, std::vector<hxint>& own) {
  for (const hxint e : preorder(t, n)) {
    own.push_back(setkey(eget(t.arr, e, 1)));
    if (own.back() < 1) return false;
  }
  return true;
}

}  // namespace

void esetaddmany(hxint n, hxint k, std::vector<hxint>& es, hxint keymode) {
  const Tree t = etree(k);
  if (es.empty()) return;
  std::vector<hxint> own;
  if (keymode == 1 && ownnumbers(t, n, own)) {
    const auto [lo, hi] = std::minmax_element(es.begin(), es.end());
    if (*lo >= 1 && *hi / 64 <= 4 * static_cast<hxint>(es.size())) {
      const hxint top = *hi;
      std::vector<std::uint64_t> bits(static_cast<std::size_t>(top / 64 + 1), 0);
      hxint count = 0;
      for (const hxint e : es) count += esetmark(bits, e) ? 1 : 0;
      es.clear();
      addbits(t, n, bits, count, top, own);
      return;
    }
  }
  // The set's own members join the new ones as keys, sorted.
  for (const hxint e : preorder(t, n)) es.push_back(keymode == 1 ? setkey(eget(t.arr, e, 1)) : eget(t.arr, e, 1));
  treeempty(t, n);
  if (keymode == 1)
    for (hxint& e : es) e = setkey(e);
  sortunique(es);
  treebuild(t, n, static_cast<hxint>(es.size()),
            [&](hxint q, hxint, std::int64_t* w) { w[0] = es[static_cast<std::size_t>(q)]; });
}
void esetaddbits(hxint n, hxint k, std::vector<std::uint64_t>& bits) {
  const Tree t = etree(k);
  hxint count = 0, top = 0;
  for (std::size_t w = 0; w < bits.size(); ++w)
    if (bits[w] != 0) {
      count += std::popcount(bits[w]);
      top = static_cast<hxint>(64 * w) + 63 - std::countl_zero(bits[w]);
    }
  if (count == 0) return;
  std::vector<hxint> own;
  if ((bits[0] & 1) == 0 && ownnumbers(t, n, own)) {
    addbits(t, n, bits, count, top, own);
  } else {
    // A member not positive: the numbers and the keys sorted together.
    std::vector<hxint> es;
    for (std::size_t w = 0; w < bits.size(); ++w)
      for (std::uint64_t b = bits[w]; b != 0; b &= b - 1) es.push_back(static_cast<hxint>(64 * w) + std::countr_zero(b));
    esetaddmany(n, k, es, 1);
  }
  bits.clear();
}
namespace {

// The walk of sorted keys down tree n at once (linked), each subtree with
// the keys whose searches would pass it: a key that meets its entry (its
// key, or a brick face's second key) is found there (found[i] the depth of
// its search), one that reaches an empty branch waits in that gap.
struct Egap {
  hxint parent, link, level, a, b;  // empty link word (1 left, 2 right) of parent; -1: no root
};
void egapwalk(const Tree& t, hxint n, const std::vector<std::pair<hxint, std::uint32_t>>& keyed,
              std::vector<hxint>& found, std::vector<Egap>& gaps) {
  const std::int64_t* word = wordptr(wabase(t.arr));
  const auto count = static_cast<hxint>(keyed.size());
  found.assign(keyed.size(), 0);
  struct Span {
    hxint entry, a, b, level;
  };
  // One step of the walk: span s split at its entry, its sides onto spans
  // or, at an empty branch, into out.
  auto step = [&](const Span& s, std::vector<Span>& spans, std::vector<Egap>& out) {
    const std::int64_t* w = word + s.entry;
    const hxint mid =
        std::lower_bound(keyed.begin() + s.a, keyed.begin() + s.b, std::pair<hxint, std::uint32_t>{w[0], 0}) -
        keyed.begin();
    hxint from = mid;
    // A key found higher up (by a second key) keeps the depth it was found at.
    auto find = [&](hxint i) {
      if (found[static_cast<std::size_t>(i)] == 0) found[static_cast<std::size_t>(i)] = s.level + 1;
    };
    if (mid < s.b && keyed[static_cast<std::size_t>(mid)].first == w[0]) find(from++);
    // A brick face's second key is found where it is met too; the key goes
    // on down its side (found, it only passes).
    if (t.twokeys && w[3] != 0 && w[3] != w[0]) {
      const hxint j =
          std::lower_bound(keyed.begin() + s.a, keyed.begin() + s.b, std::pair<hxint, std::uint32_t>{w[3], 0}) -
          keyed.begin();
      if (j < s.b && keyed[static_cast<std::size_t>(j)].first == w[3]) find(j);
    }
    const hxint sides[2][3] = {{s.a, mid, 1}, {from, s.b, 2}};
    for (const auto& [a, b, link] : sides) {
      if (a == b) continue;
      // A subtree waits on the stack: its root fetched meanwhile.
      if (w[link] >= 0) {
        __builtin_prefetch(word + w[link]);
        spans.push_back({w[link], a, b, s.level + 1});
      } else {
        out.push_back({s.entry, link, s.level, a, b});
      }
    }
  };
  // The first levels walked in turn; the subtrees below them, whose keys
  // (and found marks) are their own, on several threads when many. The
  // gaps' order is of no matter.
  constexpr hxint toplevels = 10;
  std::vector<Span> spans, below;
  if (const hxint root = hget(t.hdr, t.hw, n, t.kindword); root < 0) gaps.push_back({-1, 0, 0, 0, count});
  else spans.push_back({root, 0, count, 1});
  while (!spans.empty()) {
    const Span s = spans.back();
    spans.pop_back();
    if (s.level > toplevels) below.push_back(s);
    else step(s, spans, gaps);
  }
  std::vector<std::vector<Egap>> more(below.size());
  const auto subtrees = static_cast<hxint>(below.size());
  const bool many = subtrees >= 64 && static_cast<hxint>(keyed.size()) >= manyforthreads / 2;
  spanchunks(subtrees, 1, many ? workthreads() : 1, [&](hxint from, hxint to) {
    std::vector<Span> stack;
    for (hxint j = from; j < to; ++j) {
      stack.assign(1, below[static_cast<std::size_t>(j)]);
      while (!stack.empty()) {
        const Span s = stack.back();
        stack.pop_back();
        step(s, stack, more[static_cast<std::size_t>(j)]);
      }
    }
  });
  for (const auto& g : more) gaps.insert(gaps.end(), g.begin(), g.end());
}

// The element numbers that stand for the keys es (keymode as esetadd's)
// when all are positive and few for the count of keys: true, with the
// largest in top.
bool enumbers(const std::vector<hxint>& es, hxint keymode, std::vector<hxint>& nums, hxint& top) {
  nums.resize(es.size());
  top = 0;
  for (std::size_t q = 0; q < es.size(); ++q) {
    const hxint v = keymode == 1 ? es[q] : setkey(es[q]);
    if (v < 1) return false;
    nums[q] = v;
    top = std::max(top, v);
  }
  return top / 4 <= static_cast<hxint>(es.size());
}

// The adds of keyed (each key with the place of its add) made at once into
// linked tree n, as treeadd makes them one by one in their order, none with
// a second key: words(q, w) writes the words after the links of the q-th
// add's entry from w on.
template <class Words>
void addinorder(const Tree& t, hxint n, std::vector<std::pair<hxint, std::uint32_t>>& keyed, Words words,
                bool sorted = false) {
  const std::size_t adds = keyed.size();
  // The keys in order, each with the place of its first add (keysort keeps
  // the places of one key in order); the later adds of a key pass over.
  // (sorted: given so, no key twice.)
  if (!sorted) {
    keysort(keyed);
    keyed.erase(std::unique(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first == b.first; }),
                keyed.end());
  }
  const auto m = static_cast<hxint>(keyed.size());
  // A key the tree holds is found where its search finds it; the others
  // reach the gaps of the tree, where the new keys of one gap pass no
  // entry but each other.
  std::vector<hxint> found;
  std::vector<Egap> gaps;
  egapwalk(t, n, keyed, found, gaps);
  for (const hxint d : found) *t.depth = std::max(*t.depth, d);
  // Adds one by one make, in each gap, the tree of its keys in order whose
  // every subtree has the earliest add of its range at its root: each key's
  // links found with a stack of the right spine, keys taken in order.
  // The spine left after a key's pops holds its ancestors on its left, and
  // the same walk from the right end those on its right: the key's depth
  // below its gap (anc) is their sum, no tree walk needed.
  // Of the new keys only: left and anc are written for each, right only
  // where a key hangs there.
  const auto left = std::make_unique_for_overwrite<hxint[]>(keyed.size());
  const auto anc = std::make_unique_for_overwrite<std::uint32_t[]>(keyed.size());
  std::vector<hxint> right(keyed.size(), -1), tops, spine;
  hxint deepest = 0;
  for (const Egap& g : gaps) {
    spine.clear();
    for (hxint i = g.a; i < g.b; ++i) {
      if (found[static_cast<std::size_t>(i)] != 0) continue;
      hxint below = -1;
      while (!spine.empty() &&
             keyed[static_cast<std::size_t>(spine.back())].second > keyed[static_cast<std::size_t>(i)].second) {
        below = spine.back();
        spine.pop_back();
      }
      left[static_cast<std::size_t>(i)] = below;
      if (!spine.empty()) right[static_cast<std::size_t>(spine.back())] = i;
      anc[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(spine.size());
      spine.push_back(i);
    }
    tops.push_back(spine.empty() ? -1 : spine.front());
    spine.clear();
    for (hxint i = g.b - 1; i >= g.a; --i) {
      if (found[static_cast<std::size_t>(i)] != 0) continue;
      while (!spine.empty() &&
             keyed[static_cast<std::size_t>(spine.back())].second > keyed[static_cast<std::size_t>(i)].second)
        spine.pop_back();
      // The gap's root is one entry past its parent's path.
      deepest = std::max(deepest, g.level + 1 + static_cast<hxint>(anc[static_cast<std::size_t>(i)] + spine.size()));
      spine.push_back(i);
    }
  }
  // The entries are taken in the order of the new adds, as each add takes
  // one: the q-th add the q-th entry when every add is new.
  const bool allnew =
      m == static_cast<hxint>(adds) && std::all_of(found.begin(), found.end(), [](hxint d) { return d == 0; });
  std::vector<hxint> rank;
  hxint fresh = m;
  if (!allnew) {
    rank.assign(adds, -1);
    for (hxint i = 0; i < m; ++i)
      if (found[static_cast<std::size_t>(i)] == 0) rank[keyed[static_cast<std::size_t>(i)].second] = 0;
    fresh = 0;
    for (hxint& r : rank)
      if (r == 0) r = fresh++;
  }
  if (fresh == 0) return;
  const Setroom room = takeroom(t.arr, t.hdr, t.hw, t.kindword, t.size, fresh);
  // The entry of each new key, in key order (-1 for a key found).
  const auto ent = std::make_unique_for_overwrite<hxint[]>(keyed.size());
  for (hxint i = 0; i < m; ++i) {
    const auto u = static_cast<std::size_t>(i);
    if (found[u] == 0) ent[u] = room.entry(allnew ? hxint{keyed[u].second} : rank[keyed[u].second]);
  }
  auto entry = [&ent](hxint i) { return i < 0 ? -1 : ent[static_cast<std::size_t>(i)]; };  // i a new key or -1
  const Wapin pin;
  std::int64_t* word = wordptr(wabase(t.arr));
  // Each new entry written once, its own words only: spans of the keys on
  // several threads for many (the entries lie far apart).
  constexpr hxint span = 1 << 15;
  spanchunks(m, span, m >= manyforthreads ? workthreads() : 1, [&](hxint from, hxint to) {
    for (hxint i = from; i < to; ++i) {
      if (found[static_cast<std::size_t>(i)] != 0) continue;
      std::int64_t* w = word + entry(i);
      w[0] = keyed[static_cast<std::size_t>(i)].first;
      w[1] = entry(left[static_cast<std::size_t>(i)]);
      w[2] = entry(right[static_cast<std::size_t>(i)]);
      words(keyed[static_cast<std::size_t>(i)].second, w + 3);
    }
  });
  // Each gap's tree hangs from its empty branch.
  for (std::size_t g = 0; g < gaps.size(); ++g) {
    if (tops[g] < 0) continue;
    if (gaps[g].parent < 0) hset(t.hdr, t.hw, n, t.kindword, entry(tops[g]));
    else word[gaps[g].parent + gaps[g].link] = entry(tops[g]);
  }
  pin.check();
  *t.depth = std::max(*t.depth, deepest + 1);
}

}  // namespace

void esetaddinorder(hxint n, hxint k, const std::vector<hxint>& es, hxint keymode) {
  const Tree t = etree(k);
  if (es.empty()) return;
  if (hget(t.hdr, t.hw, n, t.kindword) != -1) {
    // Few adds, or a packed tree that holds them all: one by one. Else a
    // packed tree is made linked first, as the first new add makes it.
    bool one = static_cast<hxint>(es.size()) < packedmin;
    if (!one && packedtree(t, n).b >= 0) {
      one = std::all_of(es.begin(), es.end(), [&](hxint e) { return search(t, n, encoded(e, keymode), 0).entry >= 0; });
      if (!one) unpack(t, n);
    }
    if (one) {
      for (const hxint e : es) treeadd(t, n, encoded(e, keymode), 0, nullptr, 0);
      return;
    }
  }
  std::vector<std::pair<hxint, std::uint32_t>> keyed;
  keyed.reserve(es.size());
  // Numbers rising one after another into an empty tree, many for their
  // range: the keys are read in their order from a bitmap of the numbers
  // (Keyorder), each with its place, the count of the numbers below it; no
  // sort.
  if (keymode == 1 && hget(t.hdr, t.hw, n, t.kindword) == -1 && es.front() >= 1 &&
      std::adjacent_find(es.begin(), es.end(), std::greater_equal<hxint>()) == es.end() &&
      es.back() / 64 <= 4 * static_cast<hxint>(es.size())) {
    const hxint top = es.back();
    std::vector<std::uint64_t> bits(static_cast<std::size_t>(top / 64 + 1), 0);
    for (const hxint e : es) bits[static_cast<std::size_t>(e / 64)] |= std::uint64_t{1} << (e % 64);
    std::vector<std::uint32_t> below(bits.size());
    std::uint32_t count = 0;
    for (std::size_t w = 0; w < bits.size(); ++w) {
      below[w] = count;
      count += static_cast<std::uint32_t>(std::popcount(bits[w]));
    }
    Keyorder order(bits, top);
    for (std::size_t q = 0; q < es.size(); ++q) {
      const hxint key = order.next();
      const auto v = static_cast<std::uint64_t>(setkey(key));
      const std::uint64_t lower = bits[v / 64] & ((std::uint64_t{1} << (v % 64)) - 1);
      keyed.emplace_back(key, below[v / 64] + static_cast<std::uint32_t>(std::popcount(lower)));
    }
    return addinorder(t, n, keyed, [](std::uint32_t, std::int64_t*) {}, true);
  }
  for (std::size_t q = 0; q < es.size(); ++q) keyed.emplace_back(encoded(es[q], keymode), static_cast<std::uint32_t>(q));
  addinorder(t, n, keyed, [](std::uint32_t, std::int64_t*) {});
}
void esetdel(hxint n, hxint k, hxint e, hxint keymode) { treedel(etree(k), n, encoded(e, keymode), 0); }
void esetdelmany(hxint n, hxint k, const std::vector<hxint>& es, hxint keymode) {
  const Tree t = etree(k);
  std::vector<hxint> nums;
  hxint top = 0;
  auto onebyone = [&] {
    for (const hxint e : es) esetdel(n, k, e, keymode);
  };
  if (static_cast<hxint>(es.size()) < packedmin || hget(t.hdr, t.hw, n, t.kindword) == -1 ||
      !enumbers(es, keymode, nums, top))
    return onebyone();
  // Beside the tree while it changes, by member number: the entry of each
  // member and its parent's entry (-1 the root), so that the removals need
  // no search. A member not positive or numbered far above the count sends
  // the removals the one-by-one way.
  std::vector<hxint> at(static_cast<std::size_t>(top) + 1, -1), up(at.size(), -1);
  // The tree is walked a level at a time: the entries of a level are known
  // before any is read, so their reads need not wait for each other.
  auto index = [&] {
    const std::int64_t* word = wordptr(wabase(t.arr));
    hxint limit = 4 * static_cast<hxint>(es.size());
    // False for a member not positive or numbered far above the count.
    auto put = [&](hxint e, hxint parent) {
      const hxint v = setkey(word[e]);
      limit += 4;
      if (v < 1 || v > limit) return false;
      if (v >= static_cast<hxint>(at.size())) {
        at.resize(std::max(2 * at.size(), static_cast<std::size_t>(v) + 1), -1);
        up.resize(at.size(), -1);
      }
      at[static_cast<std::size_t>(v)] = e;
      up[static_cast<std::size_t>(v)] = parent;
      return true;
    };
    if (packedtree(t, n).b >= 0) {
      bool fits = true;
      eachpre(t, n, [&](hxint e, hxint parent) { fits = fits && put(e, parent); });
      return fits;
    }
    std::vector<std::pair<hxint, hxint>> level{{hget(t.hdr, t.hw, n, t.kindword), -1}}, below;
    constexpr std::size_t ahead = 16;
    while (!level.empty()) {
      below.clear();
      for (std::size_t q = 0; q < level.size(); ++q) {
        if (q + ahead < level.size()) __builtin_prefetch(word + level[q + ahead].first);
        const auto [e, parent] = level[q];
        if (!put(e, parent)) return false;
        for (const hxint c : {word[e + 1], word[e + 2]})
          if (c >= 0) below.push_back({c, e});
      }
      level.swap(below);
    }
    return true;
  };
  auto holds = [&] { return std::any_of(nums.begin(), nums.end(), [&](hxint v) { return at[static_cast<std::size_t>(v)] >= 0; }); };
  if (!index() || !holds()) return onebyone();
  // The first member removed makes a packed tree linked.
  if (packedtree(t, n).b >= 0) {
    unpack(t, n);
    (void)index();
  }
  std::vector<hxint> pushed;
  pushed.reserve(nums.size());
  const Wapin pin;
  std::int64_t* word = wordptr(wabase(t.arr));
  auto num = [word](hxint e) { return static_cast<std::size_t>(setkey(word[e])); };
  // As treedel removes each: its lower subtree takes its place, the higher
  // one hung below the lower one's right spine.
  // The entries of the removals a few ahead are fetched early: they lie
  // far apart.
  constexpr std::size_t ahead = 16;
  for (std::size_t q = 0; q < nums.size(); ++q) {
    if (q + 2 * ahead < nums.size()) __builtin_prefetch(&at[static_cast<std::size_t>(nums[q + 2 * ahead])]);
    if (q + ahead < nums.size())
      if (const hxint f = at[static_cast<std::size_t>(nums[q + ahead])]; f >= 0) {
        __builtin_prefetch(word + f);
        __builtin_prefetch(&up[static_cast<std::size_t>(nums[q + ahead])]);
      }
    const hxint v = nums[q];
    const hxint e = at[static_cast<std::size_t>(v)];
    if (e < 0) continue;
    at[static_cast<std::size_t>(v)] = -1;
    const hxint l = word[e + 1], r = word[e + 2];
    hxint sub = r;
    if (l >= 0) {
      if (r >= 0) {
        hxint m = l, spine = 1;
        for (; word[m + 2] >= 0; ++spine) m = word[m + 2];
        word[m + 2] = r;
        up[num(r)] = m;
        *t.depth += spine;
      }
      sub = l;
    }
    const hxint p = up[static_cast<std::size_t>(v)];
    if (p < 0) hset(t.hdr, t.hw, n, t.kindword, sub);
    else word[p + (word[p + 1] == e ? 1 : 2)] = sub;
    if (sub >= 0) up[num(sub)] = p;
    word[e + 1] = hget(t.hdr, t.hw, 1, t.kindword);
    hset(t.hdr, t.hw, 1, t.kindword, e);
    pushed.push_back(e);
  }
  pin.check();
  // The free list now begins with the entries removed, the last first.
  std::reverse(pushed.begin(), pushed.end());
  freehint = {t.arr, t.kindword, std::move(pushed), 0};
}
hxint esetmiss(hxint n, hxint k, hxint e, hxint keymode) {
  return search(etree(k), n, encoded(e, keymode), 0).entry < 0 ? 1 : 0;
}
void esetempty(hxint n, hxint k) { kindsempty(etree, esetkinds, n, k); }
void esetmove(hxint p, hxint q, hxint kind) { kindsmove(etree, esetkinds, p, q, kind); }
void esetcopy(hxint p, hxint q) { kindscopy(etree, esetkinds, p, q); }
void esetcount(hxint n, hxint counts[esetkinds]) {
  for (hxint k = 1; k <= esetkinds; ++k) counts[k - 1] = treecount(etree(k), n);
}
void esetmembers(hxint n, hxint k, hxint* list, hxint& count, hxint m) {
  const Tree t = etree(k);
  count = 0;
  for (hxint e : preorder(t, n)) {
    if (count >= m) break;
    list[count++] = setkey(eget(t.arr, e, 1));
  }
}
void esetandbits(hxint n, const std::int64_t* map, hxint k) {
  const Tree t = etree(k);
  std::vector<hxint> drop;
  for (hxint e : preorder(t, n)) {
    const hxint el = setkey(eget(t.arr, e, 1));
    if (el < 1 || bfget1(map, el - 1) == 0) drop.push_back(eget(t.arr, e, 1));
  }
  for (hxint key : drop) treedel(t, n, key, 0);
}
void esetbits(std::int64_t* map, hxint n, hxint k, hxint v, hxint& count) {
  const Tree t = etree(k);
  count = 0;
  for (hxint e : preorder(t, n)) {
    ++count;
    const hxint el = setkey(eget(t.arr, e, 1));
    if (el >= 1) bfput1(map, el - 1, v);
  }
}
void esettmpclr() {
  for (hxint n = 2; n <= partphase::setcounts.nesets; ++n)
    if (esettemporary(n)) esetempty(n, 0);
}
bool esettemporary(hxint n) { return temporary(hname(wa::elemsetname, ehdr, n)); }
void esetname(hxint n, char* name8) {
  if (n < 2 || n > partphase::setcounts.nesets) return void(std::memset(name8, ' ', 8));
  unpackname(hname(wa::elemsetname, ehdr, n), name8);
}
hxint esetroot(hxint n, hxint k) {
  const Packed p = packedtree(etree(k), n);
  return p.b >= 0 ? p.first() : hget(wa::elemsetname, ehdr, n, 2 + k);
}
hxint esetentryword(hxint e, hxint w) { return eget(wa::elemsetmass, e, w); }

// ---- Face sets ----

void fsetfind(std::string_view name, hxint& n) {
  n = findorcreate(wa::faceset, fhdr, partphase::setcounts.nfsets, name, true);
}
void fsetadd(hxint n, hxint k, hxint key, hxint key2, hxint keymode, const hxint* nodes) {
  const Tree t = ftree(k);
  const hxint k2 = t.twokeys && key2 != 0 ? encoded(key2, keymode) : 0;
  treeadd(t, n, encoded(key, keymode), k2, nodes, t.size - (t.twokeys ? 4 : 3));
}
void fsetaddinorder(hxint n, hxint k, const std::vector<Fsetmember>& add, hxint keymode) {
  const Tree t = ftree(k);
  // Few adds, or a second key among them (whose own path a search walks
  // too): one by one.
  const bool second =
      t.twokeys && std::any_of(add.begin(), add.end(), [](const Fsetmember& f) { return f.key2 != 0; });
  if (static_cast<hxint>(add.size()) < packedmin || second) {
    for (const Fsetmember& f : add) fsetadd(n, k, f.key, f.key2, keymode, f.nodes);
    return;
  }
  const auto nodewords = static_cast<std::ptrdiff_t>(t.size - (t.twokeys ? 4 : 3));
  std::vector<std::pair<hxint, std::uint32_t>> keyed;
  keyed.reserve(add.size());
  for (std::size_t q = 0; q < add.size(); ++q) keyed.emplace_back(encoded(add[q].key, keymode), static_cast<std::uint32_t>(q));
  addinorder(t, n, keyed, [&](std::uint32_t q, std::int64_t* w) {
    if (t.twokeys) *w++ = 0;
    std::copy(add[q].nodes, add[q].nodes + nodewords, w);
  });
}
void fsetaddmany(hxint n, hxint k, std::vector<Fsetmember>& add, hxint keymode) {
  if (add.empty()) return;
  const Tree t = ftree(k);
  const hxint nodewords = t.size - (t.twokeys ? 4 : 3);
  for (Fsetmember& f : add) {
    if (!t.twokeys) f.key2 = 0;
    if (keymode != 1) continue;
    f.key = setkey(f.key);
    if (f.key2 != 0) f.key2 = setkey(f.key2);
  }
  // The set's own members come first, then the new ones in their order;
  // they are gathered in add, whose room the caller keeps for its next
  // batch.
  std::vector<Fsetmember> own;
  for (const hxint e : preorder(t, n)) {
    Fsetmember f{eget(t.arr, e, 1), t.twokeys ? eget(t.arr, e, 4) : 0, {}};
    for (hxint q = 0; q < nodewords; ++q) f.nodes[q] = eget(t.arr, e, (t.twokeys ? 5 : 4) + q);
    own.push_back(f);
  }
  treeempty(t, n);
  if (!own.empty()) add.insert(add.begin(), own.begin(), own.end());
  const std::vector<Fsetmember>& all = add;
  // Every key (first or second) with its member, in key order. When no key
  // belongs to two members, all are kept; else a member sharing a key with
  // one kept before it is a repeat and left out (one left out blocks none).
  std::vector<std::pair<hxint, std::uint32_t>> keyed;
  keyed.reserve(all.size());
  for (std::size_t q = 0; q < all.size(); ++q) {
    keyed.push_back({all[q].key, static_cast<std::uint32_t>(q)});
    if (all[q].key2 != 0 && all[q].key2 != all[q].key) keyed.push_back({all[q].key2, static_cast<std::uint32_t>(q)});
  }
  keysort(keyed);
  std::vector<char> keep(all.size(), 1);
  bool shared = false;
  for (std::size_t q = 1; q < keyed.size() && !shared; ++q) shared = keyed[q].first == keyed[q - 1].first;
  if (shared) {
    std::unordered_set<hxint> taken(2 * all.size());
    for (std::size_t q = 0; q < all.size(); ++q) {
      if (taken.contains(all[q].key) || (all[q].key2 != 0 && taken.contains(all[q].key2))) {
        keep[q] = 0;
        continue;
      }
      taken.insert(all[q].key);
      if (all[q].key2 != 0) taken.insert(all[q].key2);
    }
  }
  // The kept members in the order of their first keys.
  std::vector<std::uint32_t> order;
  order.reserve(all.size());
  for (const auto& [key, q] : keyed)
    if (keep[q] != 0 && key == all[q].key) order.push_back(q);
  treebuild(t, n, static_cast<hxint>(order.size()), [&](hxint q, hxint, std::int64_t* w) {
    const Fsetmember& f = all[order[static_cast<std::size_t>(q)]];
    w[0] = f.key;
    std::int64_t* rest = w + 3;
    if (t.twokeys) *rest++ = f.key2;
    for (hxint i = 0; i < nodewords; ++i) rest[i] = f.nodes[i];
  });
  add.clear();
}
void fsetmerge(hxint p, hxint q, hxint k) { treemerge(ftree(k), p, q); }
Fsetroom::Fsetroom(hxint words) {
  if (faceroomend >= 0 || words <= 0) return;
  const hxint end = walen(wa::facesetlist);
  waensure(wa::facesetlist, end + words);
  wabringin(wa::facesetlist, end + 1, words);
  faceroomend = end;
  held_ = true;
}
Fsetroom::~Fsetroom() {
  if (!held_) return;
  const hxint end = faceroomend;
  faceroomend = -1;
  if (end < walen(wa::facesetlist)) wasetlen(wa::facesetlist, end);
}
void fsetdel(hxint n, hxint k, hxint key, hxint keymode, hxint key2) {
  const Tree t = ftree(k);
  treedel(t, n, encoded(key, keymode), t.twokeys && key2 != 0 ? encoded(key2, keymode) : 0);
}
hxint fsetmiss(hxint n, hxint k, hxint key, hxint key2, hxint keymode) {
  const Tree t = ftree(k);
  const hxint k2 = t.twokeys && key2 != 0 ? encoded(key2, keymode) : 0;
  return search(t, n, encoded(key, keymode), k2).entry < 0 ? 1 : 0;
}
void fsetempty(hxint n, hxint k) { kindsempty(ftree, fsetkinds, n, k); }
void fsetmove(hxint p, hxint q, hxint kind) { kindsmove(ftree, fsetkinds, p, q, kind); }
void fsetcopy(hxint p, hxint q) { kindscopy(ftree, fsetkinds, p, q); }
void fsetcount(hxint n, hxint& total) {
  hxint c[fsetkinds];
  fsetkindcount(n, c);
  total = c[0] + c[1] + c[2] + c[3];
}
void fsetkindcount(hxint n, hxint counts[fsetkinds]) {
  for (hxint k = 1; k <= fsetkinds; ++k) counts[k - 1] = treecount(ftree(k), n);
}
void fsettmpclr() {
  for (hxint n = 2; n <= partphase::setcounts.nfsets; ++n)
    if (fsettemporary(n)) fsetempty(n, 0);
}
bool fsettemporary(hxint n) { return temporary(hname(wa::faceset, fhdr, n)); }
void fsetname(hxint n, char* name8) {
  if (n < 2 || n > partphase::setcounts.nfsets) return void(std::memset(name8, ' ', 8));
  unpackname(hname(wa::faceset, fhdr, n), name8);
}
hxint fsetroot(hxint n, hxint k) { return hget(wa::faceset, fhdr, n, 2 + k); }
std::vector<hxint> fsetentries(hxint n, hxint k) {
  if (n < 2 || n > partphase::setcounts.nfsets || k < 1 || k > fsetkinds) return {};
  return preorder(ftree(k), n);
}
std::vector<hxint> esetentries(hxint n, hxint k) {
  if (n < 2 || n > partphase::setcounts.nesets || k < 1 || k > esetkinds) return {};
  return preorder(etree(k), n);
}
std::vector<hxint> esetkeys(hxint n, hxint k) {
  std::vector<hxint> keys;
  if (n < 2 || n > partphase::setcounts.nesets || k < 1 || k > esetkinds) return keys;
  const Tree t = etree(k);
  if (packedtree(t, n).b < 0) return prekeys(t, n);
  const std::int64_t* word = wordptr(wabase(wa::elemsetmass));
  eachpre(t, n, [&](hxint e, hxint) { keys.push_back(word[e]); });
  return keys;
}
void fsetnodelist(std::string_view name8, std::vector<hxint>& nodes, std::vector<hxint>& sizes) {
  hxint n = 0;
  fsetfind(name8, n);
  for (hxint k = 1; k <= fsetkinds; ++k) {
    const Tree t = ftree(k);
    const hxint first = t.twokeys ? 5 : 4;
    const hxint count = k <= 2 ? 4 : 8;
    for (hxint e : preorder(t, n)) {
      for (hxint q = 0; q < count; ++q) nodes.push_back(eget(t.arr, e, first + q));
      const hxint centre = count == 8 ? eget(t.arr, e, first + 8) : 0;
      if (centre > 0) nodes.push_back(centre);
      sizes.push_back(centre > 0 ? 9 : count);
    }
  }
}
hxint fsetentryword(hxint e, hxint w) { return eget(wa::facesetlist, e, w); }
hxint fsetentrysize(hxint k) { return fentry[k]; }
namespace {
std::vector<hxint> fmembers(hxint n, hxint k) {
  std::vector<hxint> out;
  for (const hxint e : fsetentries(n, k))
    for (hxint w = 1; w <= 13; ++w) out.push_back(w <= fentry[k] ? fsetentryword(e, w) : 0);
  return out;
}
}  // namespace
std::vector<hxint> fsetmembers(std::string_view name8, hxint k) {
  hxint n = 0;
  fsetfind(name8, n);
  return fmembers(n, k);
}
std::vector<hxint> fsetmembersfound(std::string_view name8, hxint k) {
  const hxint n = fsetlookup(name8);
  return n >= 1 ? fmembers(n, k) : std::vector<hxint>{};
}

// ---- Node sets ----

void nsetfind(std::string_view name, hxint& n, hxint& status) {
  n = findorcreate(wa::nodeset118, nhdr, partphase::setcounts.nnsets, name, true);
  status = nhead(n);
}
void nsetadd(hxint n, hxint node) {
  nunpack(n);
  nlinkafter(n, -1, nentry(node));
}
void nsetaddfirst(hxint n, hxint node) {
  nunpack(n);
  const hxint i = nentry(node);
  eset(wa::nodeset119, i, 2, nhead(n));
  setnraw(n, i);
}
void nsetaddtail(hxint n, hxint node) {
  nunpack(n);
  const hxint i = nentry(node);
  // A cursor at the end of a set that is not empty appends after its last
  // member: the members are never dropped.
  nlinkafter(n, ncursor(n), i);
  setncursor(n, i);
}
void nsetaddtailmany(hxint n, const std::vector<hxint>& nodes) {
  Nsettail tail(n, static_cast<hxint>(nodes.size()));
  tail.put(nodes.data(), static_cast<hxint>(nodes.size()));
  tail.close();
}
Nsettail::Nsettail(hxint n, hxint m, bool atmost) : set_(n), m_(m), atmost_(atmost) {
  // Many nodes for an empty set are packed at the array's end; else the
  // entries come from the free list, then from one extension of the array,
  // written there in list order.
  if (nraw(n) == -1 && packs(wa::nodeset119, wa::nodeset118, nhdr, 3, 2, m)) {
    packed_ = packednew(wa::nodeset119, m);
    room_ = {{}, packedat(wa::nodeset119, packed_).first(), 1};
    return;
  }
  nunpack(n);
  room_ = nroom(m);
}
// The room of the nodes not put given back: the array shortened where it
// is its last room, else its entries taken onto the free list; the set is
// then closed over the nodes put.
void Nsettail::unused() {
  constexpr hxint arr = wa::nodeset119;
  if (packed_ != -1) {
    const Packed p = packedat(arr, packed_);
    if (done_ == 0) {
      nfree(p);
      packed_ = -1;
    } else {
      eset(arr, p.b, 1, done_ + 2);
      eset(arr, p.b, 2, done_);
      nfree({p.first() + done_, p.b + p.words - p.first() - done_, 0});
    }
    m_ = done_;
    return;
  }
  // Linked: the last node put ends the list; the entries after it go back.
  if (done_ > 0) eset(arr, room_.entry(done_ - 1), 2, -1);
  const auto nfreed = static_cast<hxint>(room_.freed.size());
  // From the last down: each goes back onto the head of the free list, which
  // is then as it was before the room took them.
  for (hxint q = std::min(m_, nfreed) - 1; q >= done_; --q)
    freeentry(arr, wa::nodeset118, nhdr, 3, 2, room_.freed[static_cast<std::size_t>(q)]);
  if (m_ > nfreed) {
    const hxint from = room_.entry(std::max(done_, nfreed)), to = room_.end + room_.size * (m_ - nfreed);
    nfree({from, to - from, 0});
  }
  m_ = done_;
}
void Nsettail::put(const hxint* nodes, hxint count) {
  if (count > m_ - done_) wacheckfail("nodes put past the room of a node set", count, m_ - done_);
  std::int64_t* word = wordptr(wabase(wa::nodeset119));
  if (packed_ != -1) {
    std::copy(nodes, nodes + count, word + room_.entry(done_));
    done_ += count;
    return;
  }
  for (hxint q = 0; q < count; ++q, ++done_) {
    std::int64_t* w = word + room_.entry(done_);
    w[0] = nodes[q];
    w[1] = done_ + 1 < m_ ? room_.entry(done_ + 1) : -1;
  }
}
void Nsettail::close() {
  if (done_ < m_ && !atmost_) wacheckfail("a node set closed before all its nodes were put", done_, m_);
  if (done_ < m_) unused();
  if (m_ == 0) return;
  const hxint n = set_;
  if (packed_ != -1) {
    setnraw(n, packed_);
  } else {
    nlinkafter(n, ncursor(n), room_.entry(0));
  }
  setncursor(n, room_.entry(m_ - 1));
  m_ = done_ = 0;
}
void nsetreplace(hxint n, const std::vector<hxint>& nodes) {
  nsetclear(n);
  nsetaddtailmany(n, nodes);
}
bool nsetisempty(hxint n) { return nhead(n) < 0; }
void nsetdel(hxint n, hxint node) {
  if (const Packed p = npacked(n); p.b >= 0) {
    const std::int64_t* w = wordptr(wabase(wa::nodeset119)) + p.first();
    if (std::find(w, w + p.m, node) == w + p.m) return;
    nunpack(n);
  }
  hxint prev = -1;
  for (hxint i = nhead(n); i >= 0; prev = i, i = nnext(i)) {
    if (eget(wa::nodeset119, i, 1) != node) continue;
    if (prev < 0) setnraw(n, nnext(i));
    else eset(wa::nodeset119, prev, 2, nnext(i));
    // A cursor on the member goes on to the next one: left on the freed
    // entry, the next append would link the set into the free list.
    if (ncursor(n) == i) setncursor(n, nnext(i));
    freeentry(wa::nodeset119, wa::nodeset118, nhdr, 3, 2, i);
    return;
  }
}
void nsetrewind(hxint n) { setncursor(n, nhead(n)); }
void nsetnext(hxint n, hxint& node, hxint& status) {
  const hxint i = ncursor(n);
  if (i < 0) {
    status = 1;
    return;
  }
  node = eget(wa::nodeset119, i, 1);
  const Packed p = npacked(n);
  if (p.b >= 0) setncursor(n, i + 1 < p.first() + p.m ? i + 1 : -1);
  else setncursor(n, nnext(i));
  status = 0;
}
namespace {
std::vector<hxint> nmembers(hxint n) {
  std::vector<hxint> out;
  const std::int64_t* word = wordptr(wabase(wa::nodeset119));
  if (const Packed p = npacked(n); p.b >= 0) {
    out.assign(word + p.first(), word + p.first() + p.m);
  } else {
    for (hxint i = nhead(n); i >= 0; i = word[i + 1]) out.push_back(word[i]);
  }
  setncursor(n, -1);
  return out;
}
}  // namespace
std::vector<hxint> nsetmembers(std::string_view name8) {
  hxint n = 0, status = 0;
  nsetfind(name8, n, status);
  return nmembers(n);
}
std::vector<hxint> nsetmembersfound(std::string_view name8) {
  const hxint n = nsetlookup(name8);
  return n >= 1 ? nmembers(n) : std::vector<hxint>{};
}
void nsetclear(hxint n) {
  if (const Packed p = npacked(n); p.b >= 0) {
    nfree(p);
  } else {
    const hxint h = nhead(n);
    if (h < 0) return;
    eset(wa::nodeset119, nlast(h), 2, hget(wa::nodeset118, nhdr, 1, 3));
    hset(wa::nodeset118, nhdr, 1, 3, h);
  }
  setnraw(n, -1);
  setncursor(n, -1);
}
// The relinking routines leave both cursors at the end (-1): no cursor is
// left on entries that its set no longer holds, and readers rewind first.
void nsetmove(hxint p, hxint q) {
  setnraw(p, nraw(q));
  setnraw(q, -1);
  setncursor(p, -1);
  setncursor(q, -1);
}
void nsetappend(hxint p, hxint q) {
  if (nhead(p) >= 0) {
    nunpack(p);
    nunpack(q);
    nlinkafter(p, -1, nhead(q));
  } else {
    setnraw(p, nraw(q));
  }
  setnraw(q, -1);
  setncursor(p, -1);
  setncursor(q, -1);
}
void nsetcount(hxint n, hxint& count) {
  if (const Packed p = npacked(n); p.b >= 0) return void(count = p.m);
  count = 0;
  for (hxint i = nhead(n); i >= 0; i = nnext(i)) ++count;
}
void nsetbits(std::int64_t* map, hxint n, hxint v) {
  if (const Packed p = npacked(n); p.b >= 0) {
    const std::int64_t* w = wordptr(wabase(wa::nodeset119)) + p.first();
    for (hxint q = 0; q < p.m; ++q)
      if (w[q] >= 1) bfput1(map, w[q] - 1, v);
  } else {
    for (hxint i = nhead(n); i >= 0; i = nnext(i)) {
      const hxint node = eget(wa::nodeset119, i, 1);
      if (node >= 1) bfput1(map, node - 1, v);
    }
  }
  setncursor(n, -1);
}
void nsetkeepbits(hxint n, const std::int64_t* map, hxint v) {
  auto kept = [&](hxint node) { return (node >= 1 ? bfget1(map, node - 1) : 0) == (v != 0 ? 1 : 0); };
  // A cursor on a member taken away goes on to the next one kept: left on
  // a freed entry, the next append would link the set into the free list.
  if (const Packed p = npacked(n); p.b >= 0) {
    // The members kept move down in their order.
    std::int64_t* w = wordptr(wabase(wa::nodeset119)) + p.first();
    const hxint cur = ncursor(n), curq = cur >= p.first() && cur < p.first() + p.m ? cur - p.first() : -1;
    hxint m = 0, newq = -1;
    for (hxint q = 0; q < p.m; ++q) {
      if (q == curq) newq = m;
      if (kept(w[q])) w[m++] = w[q];
    }
    if (curq >= 0) setncursor(n, newq < m ? p.first() + newq : -1);
    if (m > 0) return eset(wa::nodeset119, p.b, 2, m);
    nfree(p);
    return setnraw(n, -1);
  }
  hxint prev = -1;
  for (hxint i = nhead(n); i >= 0;) {
    const hxint next = nnext(i);
    const hxint node = eget(wa::nodeset119, i, 1);
    if (!kept(node)) {
      if (prev < 0) setnraw(n, next);
      else eset(wa::nodeset119, prev, 2, next);
      if (ncursor(n) == i) setncursor(n, next);
      freeentry(wa::nodeset119, wa::nodeset118, nhdr, 3, 2, i);
    } else {
      prev = i;
    }
    i = next;
  }
}
void nsettmpclr() {
  for (hxint n = 2; n <= partphase::setcounts.nnsets; ++n)
    if (temporary(hname(wa::nodeset118, nhdr, n))) nsetclear(n);
}
void nsetname(hxint n, char* name8) {
  if (n < 2 || n > partphase::setcounts.nnsets) return void(std::memset(name8, ' ', 8));
  unpackname(hname(wa::nodeset118, nhdr, n), name8);
}
bool samesetname(const char* a8, const char* b8) {
  const Name b = packname(std::string_view(b8, 8));
  const Name a = packname(std::string_view(a8, 8));
  return samename(a.w[0], a.w[1], b);
}
hxint esetlookup(std::string_view name) {
  return findorcreate(wa::elemsetname, ehdr, partphase::setcounts.nesets, name, false);
}
hxint fsetlookup(std::string_view name) {
  return findorcreate(wa::faceset, fhdr, partphase::setcounts.nfsets, name, false);
}
hxint nsetlookup(std::string_view name) {
  return findorcreate(wa::nodeset118, nhdr, partphase::setcounts.nnsets, name, false);
}

std::string constraintsetname(hxint packedname) {
  char t[8];
  hxint len = 8;
  unpacktext(&packedname, 1, t, len);
  std::string name(t, static_cast<std::size_t>(std::clamp<hxint>(len, 0, 8)));
  name.resize(8, ' ');
  return name;
}

hxint constraintnset(hxint number, hxint packedname) {
  return packedname == 0 ? number : nsetlookup(constraintsetname(packedname));
}

namespace {

bool named(hxint found, std::string_view kind, std::string_view name) {
  if (found != 0) return true;
  std::string n(name.substr(0, std::min<std::size_t>(name.size(), 8)));
  while (!n.empty() && n.back() == ' ') n.pop_back();
  putmsgtext(" warning - " + std::string(kind) + " set " + n + " does not exist");
  return false;
}

}  // namespace

bool nsetnamed(std::string_view name) { return named(nsetlookup(name), "node", name); }
bool fsetnamed(std::string_view name) { return named(fsetlookup(name), "face", name); }
bool esetnamed(std::string_view name) { return named(esetlookup(name), "element", name); }

namespace {

// Set n of a header array renamed " deleted".
void markdeleted(hxint arr, hxint hw, hxint n) {
  const Name d = packname(" deleted");
  hset(arr, hw, n, 1, d.w[0]);
  hset(arr, hw, n, 2, d.w[1]);
}
// Set n of a header array left with no name: no look-up finds it again.
void unname(hxint arr, hxint hw, hxint n) {
  hset(arr, hw, n, 1, 0);
  hset(arr, hw, n, 2, 0);
}

}  // namespace

void esetdelete(std::string_view name) {
  if (const hxint n = esetlookup(name); n != 0) {
    esetempty(n, 0);
    unname(wa::elemsetname, ehdr, n);
  }
}

void fsetdelete(std::string_view name) {
  if (const hxint n = fsetlookup(name); n != 0) {
    fsetempty(n, 0);
    unname(wa::faceset, fhdr, n);
  }
}

void nsetremove(std::string_view name) {
  if (const hxint n = nsetlookup(name); n != 0) {
    nsetclear(n);
    unname(wa::nodeset118, nhdr, n);
  }
}

void setcommentput(hxint arr, const char* name8, const char* text80) {
  const Name nm = packname(std::string_view(name8, 8));
  hxint words[20] = {};
  packtext(text80, static_cast<hxint>(trimlen(text80, 80)), words, 10);
  const hxint entries = walen(arr) / descwords;
  hxint e = 0;
  while (e < entries && !samename(waint(arr, descwords * e + 1), waint(arr, descwords * e + 2), nm)) ++e;
  if (e == entries) {
    waensure(arr, descwords * (entries + 1));
    wasetint(arr, descwords * e + 1, nm.w[0]);
    wasetint(arr, descwords * e + 2, nm.w[1]);
  }
  for (hxint k = 0; k < 20; ++k) wasetint(arr, descwords * e + 3 + k, words[k]);
}

void nsetdelete(std::string_view name) {
  const hxint n = findorcreate(wa::nodeset118, nhdr, partphase::setcounts.nnsets, name, false);
  if (n == 0) return;
  nsetclear(n);
  markdeleted(wa::nodeset118, nhdr, n);
  setnraw(n, -1);
}

bool esetdesc(const char* name8, char* text80) { return description(wa::elemsetcmt, name8, text80); }
bool fsetdesc(const char* name8, char* text80) { return description(wa::facesetcmt, name8, text80); }
bool nsetdesc(const char* name8, char* text80) { return description(wa::nodesets, name8, text80); }

// The node lists the writers build take their room before the deck opens.
void setsprep() { nsetreserve(); }

// ---- Services of the readers and writers ----

namespace {

// The integer a set name spells (a real one truncated); false when it is
// not a number.
bool namenumber(const char* text, hxint len, hxint& v) {
  if (len <= 0) return false;
  double r = 0.0;
  hxint st = 0;
  tokennum(text, len, 2, r, v, st);
  return st == 0;
}
// The largest number spelled by the names of sets 2..count; strip drops an
// element set's leading "BM", "BR", "SH" or "TS". The temporary sets (their
// names begin with a blank) are the program's own and spell nothing.
hxint maxnum(hxint count, void (*name)(hxint, char*), bool strip) {
  hxint best = 0;
  for (hxint n = 2; n <= count; ++n) {
    char t[8];
    name(n, t);
    if (t[0] == ' ') continue;
    std::string_view w(t, 8);
    if (strip && (w.starts_with("BM") || w.starts_with("BR") || w.starts_with("SH") || w.starts_with("TS")))
      w.remove_prefix(2);
    const std::size_t first = w.find_first_not_of(' ');
    if (first == std::string_view::npos) continue;
    w.remove_prefix(first);
    w = w.substr(0, w.find_last_not_of(' ') + 1);
    hxint v = 0;
    if (namenumber(w.data(), static_cast<hxint>(w.size()), v)) best = std::max(best, v);
  }
  return best;
}

}  // namespace

hxint esetmaxnum() { return maxnum(partphase::setcounts.nesets, esetname, true); }
hxint fsetmaxnum() { return maxnum(partphase::setcounts.nfsets, fsetname, false); }
hxint nsetmaxnum() { return maxnum(partphase::setcounts.nnsets, nsetname, false); }

hxint fsetmaxcount() {
  hxint best = 0;
  for (hxint n = 2; n <= partphase::setcounts.nfsets; ++n) {
    if (fsettemporary(n)) continue;
    hxint total = 0;
    fsetcount(n, total);
    best = std::max(best, total);
  }
  return best;
}

hxint fsetmaxnodes() {
  hxint best = 0;
  for (hxint n = 2; n <= partphase::setcounts.nfsets; ++n) {
    if (fsettemporary(n)) continue;
    hxint c[fsetkinds] = {};
    fsetkindcount(n, c);
    best = std::max(best, 4 * (c[0] + c[1]) + 8 * (c[2] + c[3]));
  }
  return best;
}

void nsetreserve() {
  hxint c = 0;
  for (hxint n = 2; n <= partphase::setcounts.nnsets; ++n) {
    if (temporary(hname(wa::nodeset118, nhdr, n))) continue;
    hxint k = 0;
    nsetcount(n, k);
    c = std::max(c, k);
  }
  for (hxint e = 1; 2 * e <= walen(wa::xsectforce); ++e) c = std::max(c, waint(wa::xsectforce, 2 * e - 1) + 10);
  // The scratch set is only looked at: making it here would give the deck's
  // later sets other numbers.
  hxint o = 0;
  if (const hxint tmp = nsetlookup("        "); tmp != 0) nsetcount(tmp, o);
  // Grown and shrunk back: the capacity stays with the array.
  const auto room = [](hxint arr, hxint words) {
    const hxint len = walen(arr);
    wagrow(arr, words);
    waensure(arr, len);
  };
  if (o < c + 2) room(wa::nodeset119, (c - o) * 2 + 4);
  room(wa::nodeset118, 30);
}

hxint fsetnodemap(hxint mode, hxint n, const hxint* numbering, std::vector<std::uint64_t>& map) {
  const hxint k = mode != 0 ? parmget(parm::nodesize) : parmget(parm::lastnode);
  map.assign(static_cast<std::size_t>(std::max<hxint>(k - 1, 0) / 64 + 1), 0);
  if (n < 2 || n > partphase::setcounts.nfsets || temporary(hname(wa::faceset, fhdr, n))) return 0;
  hxint count = 0;
  for (hxint kind = 1; kind <= fsetkinds; ++kind) {
    const hxint first = kind == 2 || kind == 4 ? 5 : 4, nn = kind <= 2 ? 4 : 8;
    for (const hxint e : fsetentries(n, kind)) {
      for (hxint w = first; w < first + nn; ++w) {
        hxint node = fsetentryword(e, w);
        if (mode == 0 && node >= 1) node = numbering[node - 1];
        if (node < 1 || node > k) continue;
        const auto q = static_cast<std::size_t>(node - 1);
        const std::uint64_t bit = std::uint64_t{1} << (q % 64);
        if ((map[q / 64] & bit) == 0) ++count;
        map[q / 64] |= bit;
      }
    }
  }
  return count;
}

hxint nsetdistinct(hxint n, const hxint* numbers, hxint nrows) {
  std::vector<std::uint64_t> seen(static_cast<std::size_t>(nrows) / 64 + 1, 0);
  hxint count = 0;
  const auto mark = [&](hxint number) {
    if (number < 1 || number > nrows) return;
    const auto q = static_cast<std::size_t>(number - 1);
    const std::uint64_t bit = std::uint64_t{1} << (q % 64);
    if ((seen[q / 64] & bit) == 0) ++count;
    seen[q / 64] |= bit;
  };
  nsetrewind(n);
  for (;;) {
    hxint row = 0, st = 0;
    nsetnext(n, row, st);
    if (st != 0) break;
    mark(row >= 1 && row <= nrows ? numbers[row - 1] : 0);
  }
  return count;
}

void namedsetsreset() {
  partphase::setcounts = Setcounts{};
  faceroomend = -1;
  freehint = {};
}

}  // namespace hx
