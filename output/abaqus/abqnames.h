// The set names of one ABAQUS deck, each once in its name space (node
// sets, element sets, surfaces) as the deck's readers take names: blanks
// dropped and letters in capitals, so that PM1, pm1 and PM 1 are one name.
// A reader merges two sets of one name into one, so a set would take
// members that are not its own. The user's named sets keep their names; a
// name that the deck makes for a set of its own (PART, C, P, PM, SS, BM,
// IF, PMASS, VEL, CPRN, CPRS, CPRM and their numbers) and that a named set
// of its space has is written with an X after it (X2, X3 ... where that is
// taken too), and so is a named set whose name an earlier named set has as
// the readers read names (Top and TOP). Names the deck makes hold no X, so
// such a name is never one the deck makes. A name's underscores are its
// own: the names of the user's sets come back with each "_" as the stand-in
// abqnameunder, which the card's assembly (abqcard, whose underscores are
// blanks) writes as "_".
#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/types.h"
#include "input/warnlimit.h"

namespace hx {

enum class Abqspace { nodes, elements, surfaces };

// An underscore of a name in a card that abqcard assembles.
inline constexpr char abqnameunder = '\x1f';

class Abqnames {
 public:
  // The named sets of a space that the deck writes a card for, each its
  // set number and its 8 stored characters, in set order: each keeps its
  // name unless an earlier one of them has it (warned of).
  void named(Abqspace s, const std::vector<std::pair<hxint, std::string>>& sets);
  // The deck name of named set n of the space (name8 its 8 stored
  // characters), its underscores as abqnameunder.
  std::string of(Abqspace s, hxint n, std::string_view name8) const;
  // The deck name of the set that a name the user gave refers to (8
  // characters): the named set of that name, or the name as given (its
  // underscores as abqnameunder).
  std::string given(Abqspace s, std::string_view name8) const;
  // Whether the deck writes a card of the named set that a name the user
  // gave refers to (a set of nothing the deck writes has none).
  bool written(Abqspace s, std::string_view name8) const;
  // The deck name of a set that the deck makes (as its card assembles it:
  // blanks are dropped): the name itself unless a named set has it
  // (warned of, once).
  std::string own(Abqspace s, std::string_view name) const;
  // The summary line of the warnings past the first ten.
  void summary() const;

  // As the readers take a name: blanks dropped, letters in capitals.
  static std::string key(std::string_view name);

 private:
  struct Space {
    std::map<std::string, std::string> holder;       // key -> the named set that has it
    std::map<hxint, std::string> renamed;            // named set -> its deck name
    std::set<std::string> taken;                     // keys of the names given so far
    std::map<std::string, std::string> made;         // key of a name the deck makes -> its name
  };
  // The first of name + X, X2, X3 ... whose key is not taken (then taken).
  static std::string fresh(Space& sp, const std::string& name);
  void warn(const std::string& text) const;

  mutable std::array<Space, 3> spaces_;
  mutable Warnlimit warnings_;
};

}  // namespace hx
