// Surface names and surface operands: see surfnames.h.
#include "geometry/surfaces/surfnames.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

constexpr hxint nodewords = 5;  // key word 1, key word 2, left, right, surface

// The name as given of every key that a user name made.
std::map<std::pair<hxint, hxint>, std::string> givennames;

std::string_view trimname(std::string_view name) { return trimmed(name.data(), name.size()); }

// The name as given that key stands for; its 8 characters when none was
// recorded.
std::string givenname(Srfkey key) {
  // The lookup uses find rather than the index operator, so asking for an unrecorded key adds no
  // empty name to the map.
  const auto it = givennames.find({key.w1, key.w2});
  return it != givennames.end() ? it->second : srfkeytext(key);
}

// -1 a < b, 0 equal, 1 a > b: word 1 first, word 2 on a tie.
int keycmp(Srfkey a, Srfkey b) {
  // The words compare as signed integers. Nodes are linked by this same order, so a change here
  // would make treefind miss nodes already in the tree.
  if (a.w1 != b.w1) return a.w1 < b.w1 ? -1 : 1;
  if (a.w2 != b.w2) return a.w2 < b.w2 ? -1 : 1;
  return 0;
}

// The offset of the node that holds key; -1 when the tree does not hold it.
// parent and right name where a new node of that key would be linked.
hxint treefind(Srfkey key, hxint& parent, bool& right) {
  // When the tree is empty, parent stays -1, which tells newcomposite that its node is the root
  // and needs no link.
  parent = -1;
  right = false;
  if (walen(wa::compsurfname) < nodewords) return -1;
  hxint o = 0;
  for (;;) {
    const Srfkey k{waint(wa::compsurfname, o + 1), waint(wa::compsurfname, o + 2)};
    const int c = keycmp(key, k);
    if (c == 0) return o;
    parent = o;
    right = c > 0;
    // The root at offset 0 is never anyone's child, so 0 ends a branch just as -1 does.
    const hxint next = waint(wa::compsurfname, o + (right ? 4 : 3));
    if (next <= 0) return -1;
    o = next;
  }
}

// Appends the member list to array 78 and points composite s at it.
void putmembers(hxint s, const std::vector<hxint>& members) {
  // The list goes at the end of the array, and P4 is the offset just before its first member. With
  // 12 words in use, members 3 and 7 go to words 13 and 14, P4 becomes 12 and P5 becomes 2.
  const hxint d = walen(wa::compsurf);
  waensure(wa::compsurf, d + static_cast<hxint>(members.size()));
  for (std::size_t m = 0; m < members.size(); ++m)
    wasetint(wa::compsurf, d + 1 + static_cast<hxint>(m), members[m]);
  // The entry is read back first so that the other 18 parameters keep their values.
  Srfentry e = srfentryof(s);
  e.p[3] = static_cast<double>(d);
  e.p[4] = static_cast<double>(members.size());
  srfsetparms(s, e.p);
}

// True when composite s lists the same surfaces as members, in any order.
bool samemembers(hxint s, std::vector<hxint> members) {
  // members is passed by value, so the sort leaves the caller's list in its order. Comparing the
  // sorted lists also takes repeated numbers into account.
  const Srfentry e = srfentryof(s);
  if (srfmembercount(e) != static_cast<hxint>(members.size())) return false;
  std::vector<hxint> old;
  for (hxint m = 1; m <= srfmembercount(e); ++m) old.push_back(srfmember(e, m));
  std::sort(old.begin(), old.end());
  std::sort(members.begin(), members.end());
  return old == members;
}

// A new named composite surface at nsurf + 1 for key, with its tree node.
void newcomposite(Srfkey key, const std::vector<hxint>& members) {
  const hxint n = geometry::nsurf + 1;
  putmsgtext(" Using surface number " + fmti(n, 6));
  putmsgtext(" to define named composite surface " + srfkeytext(key));
  // The place in the tree is looked up before the array is lengthened. In an empty tree the longer
  // array would pass treefind's length test, and the unwritten node would be read as the root.
  hxint parent = -1;
  bool right = false;
  (void)treefind(key, parent, right);
  // The old length is the offset of the new node: with one node in the tree it is 5, and the new
  // node fills words 6 to 10.
  const hxint o = walen(wa::compsurfname);
  geometry::nsurf = n;
  wasetlen(wa::surf, srfparmwords * n);
  wasetlen(wa::surfptr, srfentrywords * n);
  wasetlen(wa::compsurfname, o + nodewords);
  wacommit();
  const hxint entry[srfentrywords] = {stype::composite, 0, 0, 0, 0, 1, key.w1, key.w2, 0, 0};
  for (hxint w = 1; w <= srfentrywords; ++w) srfsetword(n, w, entry[w - 1]);
  const double zero[srfparmwords] = {};
  srfsetparms(n, zero);
  const hxint node[nodewords] = {key.w1, key.w2, -1, -1, n};
  for (hxint w = 1; w <= nodewords; ++w) wasetint(wa::compsurfname, o + w, node[w - 1]);
  // The link is set in word 4 of the parent for a greater key and in word 3 for a smaller one.
  if (parent >= 0) wasetint(wa::compsurfname, parent + (right ? 4 : 3), o);
  // This comes after the parameters are zeroed, because the zeroing would wipe the P4 and P5 set
  // here.
  putmembers(n, members);
}

}  // namespace

Srfkey srfnamekey(std::string_view name) {
  // Only 8 characters count: "bodypanel1" and "bodypanel2" are both cut to "bodypane" and get the
  // same key.
  std::size_t n = std::min<std::size_t>(name.size(), 8);
  while (n > 0 && name[n - 1] == ' ') --n;
  hxint w = 0;
  packtext(name.data(), static_cast<hxint>(n), &w, 1);
  return {w, 0};
}

std::string srfkeytext(Srfkey k) {
  char text[8];
  hxint len = 8;
  unpacktext(&k.w1, 1, text, len);
  std::string s(text, static_cast<std::size_t>(len));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

Srfkey srfkeyof(hxint n) { return {srfentryword(n, srfword::key1), srfentryword(n, srfword::key2)}; }

void srfnamegiven(std::string_view name) {
  const Srfkey key = srfnamekey(name);
  // A later name with the same key replaces the one recorded before; a name with an empty key is
  // not recorded.
  if (!key.empty()) givennames[{key.w1, key.w2}] = std::string(trimname(name));
}

std::string srfnameclash(hxint n, std::string_view name) {
  const Srfkey key = srfnamekey(name);
  if (key.empty()) return {};
  // The first other named surface with this key settles the answer, since the recorded name
  // depends on the key alone. If "bodypanel1" is recorded and carried elsewhere, "bodypanel2"
  // returns "bodypanel1", while "bodypanel1" itself returns an empty text.
  for (hxint m = 1; m <= geometry::nsurf; ++m) {
    if (m == n || srftype(m) < 1 || srfentryword(m, srfword::namestate) == 0 || !(srfkeyof(m) == key))
      continue;
    std::string other = givenname(key);
    return other == trimname(name) ? std::string() : other;
  }
  return {};
}

Status readsurface(std::string_view prompt, hxint& number) {
  hxint iv = 0;
  double rv = 0.0;
  char text[24];
  hxint kind = 0;
  if (readnumword(prompt, iv, rv, text, kind) != Status::ok) return Status::failed;
  if (kind == 3) {
    char word[8];
    if (readword(prompt, word) != Status::ok) return Status::failed;
    const Srfkey key = srfnamekey(std::string_view(word, 8));
    const std::string_view typed = trimname(std::string_view(text, 24));
    const auto it = givennames.find({key.w1, key.w2});
    // The key is made from 8 characters, but a recorded name must match the typed text in full.
    // With "bodypanel1" recorded, "bodypanel2" gives -1 although the keys are equal. An unrecorded
    // key is looked up on its 8 characters alone.
    number = it == givennames.end() || it->second == typed ? surfbyname(key) : -1;
    return Status::ok;
  }
  if (readreal(prompt, rv, iv) != Status::ok) return Status::failed;
  number = iv;
  return Status::ok;
}

hxint surfbyname(Srfkey key) {
  hxint parent = -1;
  bool right = false;
  // The tree is asked first because a shared key stands for the composite, not for one of its
  // carriers. The scan below accepts only name state 1, so members of a named composite, which
  // have state 2, are passed over.
  const hxint o = treefind(key, parent, right);
  if (o >= 0) return waint(wa::compsurfname, o + 5);
  for (hxint n = 1; n <= geometry::nsurf; ++n)
    if (srfentryword(n, srfword::namestate) == 1 && srfkeyof(n) == key) return n;
  return -1;
}

void surfnameindex() {
  // The keys carried by more than one named surface, in order of first
  // appearance, each with its surfaces in increasing number.
  std::vector<Srfkey> keys;
  // The map is ordered by key, so the separate keys list is what makes new composites take their
  // numbers in order of first appearance.
  std::map<std::pair<hxint, hxint>, std::vector<hxint>> carriers;
  for (hxint n = 1; n <= geometry::nsurf; ++n) {
    const hxint t = srftype(n);
    // A named composite carries the key of its members; without this test it would be listed as a
    // member of itself.
    if (t < 1 || t == stype::composite || srfentryword(n, srfword::namestate) == 0) continue;
    const Srfkey k = srfkeyof(n);
    std::vector<hxint>& list = carriers[{k.w1, k.w2}];
    if (list.empty()) keys.push_back(k);
    list.push_back(n);
  }
  for (const Srfkey k : keys) {
    const std::vector<hxint>& members = carriers[{k.w1, k.w2}];
    if (members.size() < 2) continue;
    hxint parent = -1;
    bool right = false;
    const hxint o = treefind(k, parent, right);
    if (o < 0) {
      newcomposite(k, members);
      continue;
    }
    const hxint s = waint(wa::compsurfname, o + 5);
    if (s < 1 || s > geometry::nsurf) continue;  // a node left behind by a shorter table
    // The list is written again only when it differs, because putmembers appends and each needless
    // call would lengthen array 78.
    if (!samemembers(s, members)) putmembers(s, members);
  }
  // This pass runs after the composites are made, so that treefind sees the new nodes. If surfaces
  // 2 and 5 share a key and nsurf is 6, composite 7 gets the members 2 and 5, and both are set to
  // state 2 here; a surface with a key of its own gets 1.
  for (hxint n = 1; n <= geometry::nsurf; ++n) {
    const hxint t = srftype(n);
    if (t < 1 || t == stype::composite) continue;
    const Srfkey k = srfkeyof(n);
    if (k.empty()) continue;
    hxint parent = -1;
    bool right = false;
    srfsetword(n, srfword::namestate, treefind(k, parent, right) >= 0 ? 2 : 1);
  }
}

bool namedcompmove(hxint n) {
  if (srftype(n) != stype::composite || srfentryword(n, srfword::namestate) != 1) return false;
  const Srfkey key = srfkeyof(n);
  hxint parent = -1;
  bool right = false;
  const hxint o = treefind(key, parent, right);
  // The node must point back at n. A composite that merely carries a name, without being the one
  // the tree refers to, stays where it is.
  if (o < 0 || waint(wa::compsurfname, o + 5) != n) return false;
  const hxint m = geometry::nsurf + 1;
  putmsgtext(" warning - named composite surface " + srfkeytext(key) + " moves from surface number " +
             fmti(n, 6) + " to " + fmti(m, 6));
  srfgrow(m);
  // Copying P4 and P5 is enough to carry the member list along, since the list itself stays in its
  // place in array 78. Entry n is left as it was for the caller to overwrite.
  for (hxint w = 1; w <= srfentrywords; ++w) srfsetword(m, w, srfentryword(n, w));
  srfsetparms(m, srfentryof(n).p);
  wasetint(wa::compsurfname, o + 5, m);
  return true;
}

hxint srfload(hxint& n, Srfentry& e) {
  if (n == 0) {
    if (readsurface(" surface name/number:", n) != Status::ok) return 2;
  }
  // This also catches the -1 that readsurface gives for an unknown name, and a 0 typed at the
  // prompt.
  if (n < 1 || n > geometry::nsurf || srftype(n) < 1) {
    inputerrtext(" error - non-existent surface requested");
    return 1;
  }
  const Srfentry s = srfentryof(n);
  // Only the type and P4 are set here; the other parameters of e keep what the caller had in them.
  if (s.type == stype::mesh || s.type == stype::function) {
    e.type = s.type;
    e.p[3] = static_cast<double>(n);
    return 0;
  }
  e = s;
  return 0;
}

void surfnamesreset() { givennames.clear(); }

}  // namespace hx
