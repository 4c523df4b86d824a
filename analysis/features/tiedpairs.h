// The nodes that the joints, the node-set constraints ("mpc") and the
// constraint equations ("mpce") tie together, which the node merge must
// keep distinct even where they lie at one place (the two halves of a
// revolute joint): the nodes to test, and whether a pair is tied.
#pragma once

#include <functional>
#include <span>
#include <unordered_map>
#include <vector>

#include "core/types.h"

namespace hx {

// The ties of the tables as they stand when made: every node the tables
// name, and the groups that tie nodes. The merge makes one for its whole
// pass; a table changed after it is not seen.
class Tiedgroups;
Tiedgroups tiedgroups();
class Tiedgroups {
 public:
  // flags[n - 1] := 1 for every node n a joint (any node word, whatever
  // its kind), a node-set constraint or an equation names; the others are
  // left as they are, and so are nodes beyond the flags.
  void mark(std::vector<char>& flags) const;
  // Whether one joint, one node-set constraint or one equation ties p and
  // q. Both among a group admits p equal to q.
  bool ties(hxint p, hxint q) const;

 private:
  friend Tiedgroups tiedgroups();
  // A group: its members, and whether it is an ordered pair ((p, q) is
  // (members 1, 2) in either order) or a set (p and q both members).
  void add(std::vector<hxint> members, bool pair);
  void name(hxint n);  // a node named, tied or not

  struct Group {
    std::vector<hxint> members;
    bool pair;
  };
  std::vector<Group> groups_;
  std::unordered_map<hxint, std::vector<hxint>> of_;  // node: its groups, ascending
  std::vector<hxint> named_;
};

// The same for one question: flags indexed by node number from 1.
void tiedmark(std::vector<char>& flags);
// r := 1 when p and q are tied; r is left as it is otherwise.
void tiedpair(hxint p, hxint q, hxint& r);

// The constraint equations of work array mpcerec one by one: f(the
// dependent node, every node of its terms in order: a node-set term's
// members, a missing set none). A record that runs past the array ends
// the walk.
void mpceeach(const std::function<void(hxint dep, std::span<const hxint> nodes)>& f);

}  // namespace hx
