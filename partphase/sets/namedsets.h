// The named-set store: the user's named node, face and element sets, kept
// in the work space for the whole run. A set is found (or created) by its
// name once and addressed by its number afterwards; numbers run from 2, slot
// 1 of each header array being the store's own bookkeeping.
//
// Names: the first 8 characters packed into one word (first character in
// the lowest byte) and a second word that is always 0; a name beginning with
// a blank is a temporary set, a set whose two name words are 0 has no name.
//
// Element sets: headers of 8 words in work array elemsetname (name, then
// the root of one tree per element kind 1..6), tree entries of 3 words in
// elemsetmass (key, left, right); a tree of many members made at once is
// kept packed there instead, one word a member in walk order, its links
// implied (esetentries and esetentryword read either form). Face sets:
// headers of 6 words in faceset (name, roots of face kinds 1..4), entries
// of 7, 8, 12 or 13 words in facesetlist (key, left, right, [second key,]
// node words). Node sets: headers of 4 words in nodeset118 (name, head,
// read cursor), member entries of 2 words in nodeset119 (node, next); many
// nodes appended at once to an empty set are kept packed there instead, one
// word each in order. Slot 1 holds the heads of the free lists. All links
// are entry indices (word offsets from 0, -1 none), never positions: the
// arrays move when the work space grows.
//
// Tree keys are the element or face numbers with bytes 0 and 2 exchanged
// and bit-reversed (setkey), so that runs of consecutive numbers spread
// over the unbalanced trees. Key mode 1: the caller gives a plain number;
// 0: an encoded key.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

// Element kinds: 1 linear shells, 2 linear bricks, 3 quadratic shells, 4
// quadratic bricks, 5 linear beams, 6 quadratic beams. Face kinds: 1 linear
// shell faces, 2 linear brick faces, 3 quadratic shell faces, 4 quadratic
// brick faces.
inline constexpr hxint esetkinds = 6;
namespace ekind {
inline constexpr hxint shell4 = 1, brick8 = 2, shell8 = 3, brick20 = 4, beam2 = 5, beam3 = 6;
}  // namespace ekind
inline constexpr hxint fsetkinds = 4;
namespace fkind {
inline constexpr hxint shell4 = 1, brick8 = 2, shell8 = 3, brick20 = 4;
}  // namespace fkind

// The highest set number of each store (1: no set yet), and the deepest
// search path of the element and the face trees (the walks' stack depth).
struct Setcounts {
  hxint nnsets = 1;
  hxint nfsets = 1;
  hxint nesets = 1;
  hxint edepth = 1;
  hxint fdepth = 1;
};
namespace partphase {
inline Setcounts setcounts;  // the mutable instance: merge/ only
}
inline const Setcounts& setcounts = partphase::setcounts;

// The counts put back with the stores' work arrays (a withdrawn part's
// sets taken back), the guesses about the free lists forgotten.
void setsrestore(const Setcounts& c);

// The start-up state: no set in any store; slot 1 of each header array
// with its free lists empty.
void setsinit();

// The key encoding; its own inverse.
std::int64_t setkey(std::int64_t n);

// Element sets.
void esetfind(std::string_view name, hxint& n);
void esetadd(hxint n, hxint k, hxint e, hxint keymode);
// The elements es of kind k added at once (es is used up): the set's own
// members of that kind and the new ones, without repeats, made into one
// balanced tree.
void esetaddmany(hxint n, hxint k, std::vector<hxint>& es, hxint keymode);
// The same for the elements whose bits are set in bits (bit e for element
// e), which is used up; esetmark sets bit e, the map grown to hold it, and
// says whether it was clear.
void esetaddbits(hxint n, hxint k, std::vector<std::uint64_t>& bits);
inline bool esetmark(std::vector<std::uint64_t>& bits, hxint e) {
  const auto v = static_cast<std::size_t>(e);
  if (v / 64 >= bits.size()) bits.resize(std::max(2 * bits.size(), v / 64 + 1), 0);
  const std::uint64_t b = std::uint64_t{1} << (v % 64);
  if ((bits[v / 64] & b) != 0) return false;
  bits[v / 64] |= b;
  return true;
}
// Bits lo to hi set (1 <= lo <= hi), the map grown to hold them: a run of
// elements numbered one after another marked a word at a time.
inline void esetmarkrun(std::vector<std::uint64_t>& bits, hxint lo, hxint hi) {
  const auto a = static_cast<std::size_t>(lo), b = static_cast<std::size_t>(hi);
  if (b / 64 >= bits.size()) bits.resize(std::max(2 * bits.size(), b / 64 + 1), 0);
  const std::uint64_t first = ~std::uint64_t{0} << (a % 64), last = ~std::uint64_t{0} >> (63 - b % 64);
  if (a / 64 == b / 64) {
    bits[a / 64] |= first & last;
    return;
  }
  bits[a / 64] |= first;
  std::fill(bits.begin() + static_cast<std::ptrdiff_t>(a / 64 + 1), bits.begin() + static_cast<std::ptrdiff_t>(b / 64),
            ~std::uint64_t{0});
  bits[b / 64] |= last;
}
// The elements es of kind k added one by one in their order, as esetadd
// adds each (a repeat passes over): when the set has none of the kind, the
// tree those adds make (each key below the keys added before it on its
// path) is made at once, with the same entries; when it has some, the new
// ones are hung into the branches their searches reach, as each add hangs
// them, without a search for each.
void esetaddinorder(hxint n, hxint k, const std::vector<hxint>& es, hxint keymode);
void esetdel(hxint n, hxint k, hxint e, hxint keymode);
// The elements es of kind k removed one by one in their order, as esetdel
// removes each; many from a large set without a search for each.
void esetdelmany(hxint n, hxint k, const std::vector<hxint>& es, hxint keymode);
[[nodiscard]] hxint esetmiss(hxint n, hxint k, hxint e, hxint keymode);
void esetempty(hxint n, hxint k);  // k 0: every kind
// Set p (emptied first) takes the trees of set q, which is left empty; of
// kind alone when it is not 0.
void esetmove(hxint p, hxint q, hxint kind = 0);
void esetcopy(hxint p, hxint q);
void esetcount(hxint n, hxint counts[esetkinds]);
// Up to m element numbers of kind k in walk order (entry, left, right).
void esetmembers(hxint n, hxint k, hxint* list, hxint& count, hxint m);
// Removes from kind k every element e whose bit e-1 of the map is clear.
void esetandbits(hxint n, const std::int64_t* map, hxint k);
// Sets bit e-1 of the map to v for every element of kind k; count visited.
void esetbits(std::int64_t* map, hxint n, hxint k, hxint v, hxint& count);
void esettmpclr();
// A set whose name begins with a blank, or that has no name.
bool esettemporary(hxint n);

// Face sets; nodes: the 4 or 9 node words of the face.
void fsetfind(std::string_view name, hxint& n);
void fsetadd(hxint n, hxint k, hxint key, hxint key2, hxint keymode, const hxint* nodes);
// A member face: its key, its second key (0 none; kinds 2 and 4 only) and
// its 4 or 9 node words.
struct Fsetmember {
  hxint key = 0, key2 = 0;
  hxint nodes[9] = {};
};
// The faces of kind k added at once (add is emptied, its room kept for the
// caller's next batch): the set's own members of that kind and the new ones
// in their order, one that shares a key with one before it left out, made
// into one balanced tree.
void fsetaddmany(hxint n, hxint k, std::vector<Fsetmember>& add, hxint keymode);
// The faces of kind k added as fsetadd adds them, one by one in their
// order (a repeat passes over): many without a second key walked down the
// tree at once and hung into the branches their searches reach.
void fsetaddinorder(hxint n, hxint k, const std::vector<Fsetmember>& add, hxint keymode);
// The faces of kind k of set q added to set p as fsetadd adds them, one by
// one in q's walk order (entry, lower branch, higher branch), each keeping
// its own entry; q's faces of that kind are gone afterwards.
void fsetmerge(hxint p, hxint q, hxint k);
// Room for the entries of many faces about to be added (words in all),
// taken at once and brought into memory (wabringin) while it is held: the
// faces added meanwhile take the entries they take without it, in it, and
// what is left of it goes when it closes. One room at a time: another one
// asked for while it is held does nothing. While it is held the array's
// length covers the room: nothing may take walen(wa::facesetlist) for the
// end of the face entries then (the set store's own helpers know the end).
class Fsetroom {
 public:
  explicit Fsetroom(hxint words);
  ~Fsetroom();
  Fsetroom(const Fsetroom&) = delete;
  Fsetroom& operator=(const Fsetroom&) = delete;

 private:
  bool held_ = false;
};
void fsetdel(hxint n, hxint k, hxint key, hxint keymode, hxint key2);
[[nodiscard]] hxint fsetmiss(hxint n, hxint k, hxint key, hxint key2, hxint keymode);
void fsetempty(hxint n, hxint k);  // k 0: every kind
void fsetmove(hxint p, hxint q, hxint kind = 0);  // as esetmove
void fsetcopy(hxint p, hxint q);
void fsetcount(hxint n, hxint& total);
void fsetkindcount(hxint n, hxint counts[fsetkinds]);
void fsettmpclr();
bool fsettemporary(hxint n);
// The face set's tree roots and entry words, for the writers' walks.
hxint fsetroot(hxint n, hxint k);
// The entries of kind k of face set n or element set n in pre-order (entry,
// lower branch, higher branch): the writers' order.
std::vector<hxint> fsetentries(hxint n, hxint k);
std::vector<hxint> esetentries(hxint n, hxint k);
// The keys (word 1) of those element-set entries, in that order.
std::vector<hxint> esetkeys(hxint n, hxint k);
// The nodes of every member face of the face set of that name (the set made
// when missing), kind by kind: 4 nodes a linear face, 8 a quadratic one and
// its centre node when it has one; sizes the count of each face.
void fsetnodelist(std::string_view name8, std::vector<hxint>& nodes, std::vector<hxint>& sizes);
hxint fsetentryword(hxint e, hxint w);  // word w (1..) of entry e
hxint fsetentrysize(hxint k);

// The entries of kind k of the face set of that name in walk order, words
// 1 to 13 of each (the pictures' copy; the set made when missing).
std::vector<hxint> fsetmembers(std::string_view name8, hxint k);
// The same for the pictures: a name no set has gives no entries and makes
// no set.
std::vector<hxint> fsetmembersfound(std::string_view name8, hxint k);

// Node sets.
void nsetfind(std::string_view name, hxint& n, hxint& status);
void nsetadd(hxint n, hxint node);
void nsetaddfirst(hxint n, hxint node);
void nsetaddtail(hxint n, hxint node);
// The nodes appended as nsetaddtail appends each, in their order, the
// room taken at once.
void nsetaddtailmany(hxint n, const std::vector<hxint>& nodes);
// Entries taken at once for many members: those taken from a free list,
// then the room from entry index end on, size words an entry.
struct Setroom {
  std::vector<hxint> freed;
  hxint end = 0, size = 0;
  hxint entry(hxint q) const {
    const auto nfree = static_cast<hxint>(freed.size());
    return q < nfree ? freed[static_cast<std::size_t>(q)] : end + size * (q - nfree);
  }
};
// The same as nsetaddtailmany for m nodes handed over in pieces, each
// written straight into the room taken for all m (entries freed before
// first, then one extension of the array): no copy of the members is made.
// With atmost, m is only a bound, and fewer may be put. The set must not
// change between the opening and close(), which links it to the nodes put
// and gives back the room of those not put; fewer than m put without
// atmost is a fault of the caller, reported.
class Nsettail {
 public:
  Nsettail(hxint n, hxint m, bool atmost = false);
  void put(const hxint* nodes, hxint count);  // the next count of the m
  void close();

 private:
  void unused();
  hxint set_, m_, done_ = 0;
  bool atmost_;
  hxint packed_ = -1;  // the mark of the block when packed
  Setroom room_;       // one word an entry when packed
};
bool nsetisempty(hxint n);
void nsetdel(hxint n, hxint node);
void nsetrewind(hxint n);
void nsetnext(hxint n, hxint& node, hxint& status);
void nsetclear(hxint n);
void nsetmove(hxint p, hxint q);
void nsetappend(hxint p, hxint q);
void nsetcount(hxint n, hxint& count);
// The members of set n become the nodes, in their order.
void nsetreplace(hxint n, const std::vector<hxint>& nodes);
// The nodes of the node set of that name in its order (the set made when
// missing); the set's cursor is left at its end.
std::vector<hxint> nsetmembers(std::string_view name8);
// The same for the pictures: a name no set has gives no members and makes
// no set.
std::vector<hxint> nsetmembersfound(std::string_view name8);
void nsetbits(std::int64_t* map, hxint n, hxint v);
void nsetkeepbits(hxint n, const std::int64_t* map, hxint v);
void nsettmpclr();
void nsetname(hxint n, char* name8);
// Whether two 8-character set names are one name: a set keeps the case it
// was named with, and is found by its name in any case.
bool samesetname(const char* a8, const char* b8);
void nsetdelete(std::string_view name);
// The number of the set of that name, 0 when there is none (none made).
hxint esetlookup(std::string_view name);
hxint fsetlookup(std::string_view name);
hxint nsetlookup(std::string_view name);
// The node set of a constraint of "mpc" or "rigid", whose set is the one of
// its name when the deck is written: the set of the name packed in
// `packedname` (8 characters in one word, as packtext packs them), 0 when
// no set has it; a constraint of no name (0, as a mesh reader makes one)
// keeps the set `number`. Nothing is made.
hxint constraintnset(hxint number, hxint packedname);
// That name, blank-filled to 8 characters.
std::string constraintsetname(hxint packedname);
// Whether a set of the kind has that name; when none has, the commands that
// take it say so (" warning - face set top does not exist") and go on as
// they did, the set made empty where their look-up makes one.
bool esetnamed(std::string_view name);
bool fsetnamed(std::string_view name);
bool nsetnamed(std::string_view name);
// The set of that name emptied and left with no name (both name words 0),
// so that no look-up or listing finds it again; a name not found is passed
// over.
void esetdelete(std::string_view name);
void fsetdelete(std::string_view name);
void nsetremove(std::string_view name);
// The comment of a set name in the comment table arr (22 words an entry:
// the packed name, 2 words, and the comment packed into the next 10 of 20):
// replaced when the name has one, else a new entry.
void setcommentput(hxint arr, const char* name8, const char* text80);

// The 8-character name of element set n or face set n.
void esetname(hxint n, char* name8);
void fsetname(hxint n, char* name8);
// The element tree root of kind k of set n, and an entry's words.
hxint esetroot(hxint n, hxint k);
hxint esetentryword(hxint e, hxint w);

// The 80-character description of a set name (element, face or node sets);
// false when the name has none.
bool esetdesc(const char* name8, char* text80);
bool fsetdesc(const char* name8, char* text80);
bool nsetdesc(const char* name8, char* text80);

// Brings the named sets up to date before an output deck is written: the
// room of the node lists reserved (nsetreserve).
void setsprep();

// The services of the readers and writers. A named set is one whose name
// is neither temporary nor cleared.
// The largest integer a set name spells (a real one truncated), 0 when
// none does; an element set's name loses a leading "BM", "BR", "SH" or
// "TS" first. Temporary names count too.
hxint esetmaxnum();
hxint fsetmaxnum();
hxint nsetmaxnum();
// The largest member count of a named face set, and the largest number of
// face node words (4 a linear face, 8 a quadratic one); 0 when none.
hxint fsetmaxcount();
hxint fsetmaxnodes();
// Room in the node-set arrays for the lists the writers build: the longest
// named node set (or a cross-section force's count + 10) beyond what the
// scratch set "        " holds, and 30 words of headers; the capacity
// grows, the lengths stay.
void nsetreserve();
// Bit node - 1 of map for every node of a face's first 4 (linear) or 8
// (quadratic) node words over face set n, each taken through numbering
// (from index 0) when mode is 0; the map covers the node count (mode not
// 0) or the count of node numbers (mode 0), and nodes beyond it are passed
// over. A temporary set leaves it empty. The number of nodes set.
hxint fsetnodemap(hxint mode, hxint n, const hxint* numbering, std::vector<std::uint64_t>& map);
// The number of distinct node numbers among the members of node set n
// (rows of the merged node table, numbers[row - 1] their node numbers, rows
// 1..nrows); the set's cursor is left at its end.
hxint nsetdistinct(hxint n, const hxint* numbers, hxint nrows);

// The per-run reset of the state of this file (registered at start-up by
// merge/hooks).
void namedsetsreset();

}  // namespace hx
