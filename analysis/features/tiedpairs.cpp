// The ties the node merge keeps: see tiedpairs.h.
//
// Each joint, node-set constraint and equation becomes groups once, and
// each node the list of its groups, so that a pair is asked in the time of
// the two short lists, not of a walk over every table.
#include "analysis/features/tiedpairs.h"

#include <algorithm>
#include <array>

#include "analysis/features/jointdefs.h"
#include "core/wacatalog.h"
#include "core/numfield.h"
#include "core/workspace.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

constexpr hxint unitwords = 10;  // a record of the constraint list (work array nodecond)
constexpr hxint mpckind = 30;    // word 1 of a node-set constraint; word 2 its set

// The members of node set n in their order (none for a number the store
// does not hold).
std::vector<hxint> setmembers(hxint n) {
  std::vector<hxint> out;
  if (n < 2 || n > setcounts.nnsets) return out;  // the store's sets are 2 to nnsets
  nsetrewind(n);
  hxint node = 0, st = 0;
  for (nsetnext(n, node, st); st == 0; nsetnext(n, node, st)) out.push_back(node);
  return out;
}

// The groups of local nodes (1 to 16) that a joint of each kind ties: a
// set, or an ordered pair.
struct Localgroup {
  hxint kind;
  bool pair;
  std::array<hxint, jointslots> local;  // 0 after the last
};
constexpr Localgroup localgroups[] = {
    {1, false, {1, 2}},                                                      // spherical
    {2, true, {1, 2}}, {2, true, {3, 4}},                                    // revolute
    {3, true, {1, 2}}, {3, true, {3, 4}},                                    // cylindrical
    {4, true, {1, 2}}, {4, true, {3, 4}},                                    // planar
    {5, false, {1, 2, 3, 4}},                                                // universal
    {6, true, {1, 2}}, {6, true, {3, 4}}, {6, true, {1, 4}}, {6, true, {2, 3}},  // translational
    {10, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},    // shared constraint
};

}  // namespace

void mpceeach(const std::function<void(hxint dep, std::span<const hxint> nodes)>& f) {
  const hxint len = walen(wa::mpcerec);
  auto word = [&](hxint k) { return k >= 1 && k <= len ? waint(wa::mpcerec, k) : 0; };
  // The record: its length (this word and the constant included), the term
  // count, the id, the dependent node and its freedom, the kind of the
  // terms (1 node sets, 2 node lists), the terms, the constant. A node-set
  // term is the set's name packed in one word, 0 and the freedom; a list
  // term its count n, the n nodes, the freedom and the weight.
  std::vector<hxint> nodes;
  for (hxint at = 1; at + 5 <= len && word(at) >= 7; at += word(at)) {
    const hxint end = at + word(at) - 1, count = word(at + 1), dep = word(at + 3), kind = word(at + 5);
    nodes.clear();
    hxint q = at + 6;
    for (hxint t = 0; t < count && q < end; ++t) {
      if (kind == 1) {
        char name[8];
        hxint chars = 8;
        const hxint packed = word(q);
        unpacktext(&packed, 1, name, chars);
        std::fill(name + std::max<hxint>(chars, 0), name + 8, ' ');
        const std::vector<hxint> members = setmembers(nsetlookup(std::string_view(name, 8)));
        nodes.insert(nodes.end(), members.begin(), members.end());
        q += 3;
      } else if (kind == 2) {
        const hxint m = word(q);
        for (hxint j = 1; j <= m && q + j < end; ++j) nodes.push_back(word(q + j));
        q += std::max<hxint>(m, 0) + 3;
      } else {
        break;
      }
    }
    f(dep, nodes);
  }
}

void Tiedgroups::add(std::vector<hxint> members, bool pair) {
  std::erase(members, 0);
  if (members.empty()) return;
  if (pair && members.size() != 2) return;  // a pair with a node missing ties nothing
  const auto g = static_cast<hxint>(groups_.size());
  std::vector<hxint> distinct = members;
  std::sort(distinct.begin(), distinct.end());
  distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
  for (const hxint n : distinct) of_[n].push_back(g);
  groups_.push_back({pair ? std::move(members) : std::move(distinct), pair});
}

void Tiedgroups::name(hxint n) {
  if (n != 0) named_.push_back(n);
}

void Tiedgroups::mark(std::vector<char>& flags) const {
  const auto size = static_cast<hxint>(flags.size());
  for (const hxint n : named_)
    if (n >= 1 && n <= size) flags[static_cast<std::size_t>(n - 1)] = 1;
}

bool Tiedgroups::ties(hxint p, hxint q) const {
  const auto ip = of_.find(p), iq = of_.find(q);
  if (ip == of_.end() || iq == of_.end()) return false;
  // The groups of both, in ascending order.
  const std::vector<hxint>&a = ip->second, &b = iq->second;
  for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    if (a[i] < b[j]) {
      ++i;
    } else if (b[j] < a[i]) {
      ++j;
    } else {
      const Group& g = groups_[static_cast<std::size_t>(a[i])];
      if (!g.pair) return true;
      const hxint u = g.members[0], v = g.members[1];
      if ((p == u && q == v) || (p == v && q == u)) return true;
      ++i;
      ++j;
    }
  }
  return false;
}

Tiedgroups tiedgroups() {
  Tiedgroups t;
  const hxint joints = std::min(jointtable.njoints, jointcount);
  for (hxint j = 1; j <= joints; ++j) {
    for (hxint k = 1; k <= jointslots; ++k) t.name(jointtable.word(j, k + 1));
    for (const Localgroup& g : localgroups) {
      if (g.kind != jointtable.word(j, 1)) continue;
      std::vector<hxint> members;
      for (const hxint k : g.local)
        if (k > 0) members.push_back(jointtable.word(j, k + 1));
      t.add(std::move(members), g.pair);
    }
  }
  const hxint units = walen(wa::nodecond) / unitwords;
  for (hxint u = 1; u <= units; ++u) {
    const hxint base = unitwords * (u - 1);
    if (waint(wa::nodecond, base + 1) != mpckind) continue;
    std::vector<hxint> members = setmembers(constraintnset(waint(wa::nodecond, base + 2), waint(wa::nodecond, base + 10)));
    for (const hxint n : members) t.name(n);
    t.add(std::move(members), false);
  }
  mpceeach([&](hxint dep, std::span<const hxint> nodes) {
    std::vector<hxint> members(1, dep);
    members.insert(members.end(), nodes.begin(), nodes.end());
    for (const hxint n : members) t.name(n);
    t.add(std::move(members), false);
  });
  return t;
}

void tiedmark(std::vector<char>& flags) { tiedgroups().mark(flags); }

void tiedpair(hxint p, hxint q, hxint& r) {
  if (tiedgroups().ties(p, q)) r = 1;
}

}  // namespace hx
