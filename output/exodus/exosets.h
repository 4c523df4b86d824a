// The sets of the EXODUS II file: a node set for each named node set (its
// merged nodes once each, in the order of their first member), a side set
// for each named face set and for each load curve of the pressure loads,
// each with an integer property named after it (a set named ID, the name
// of the property that holds the sets' ids, with an X after it). Every set
// is made before
// the file's header, which counts the sets written: a face set that keeps
// no side takes its id but is not written.
#pragma once

#include <string>
#include <vector>

#include "core/types.h"
#include "output/exodus/exodeck.h"
#include "output/exodus/exofile.h"

namespace hx {

struct Exoset {
  hxint id = 0;
  std::string name;
  std::string prop;  // the name of its property
  std::vector<int> items;  // the nodes, or the elements of the sides
  std::vector<int> sides;
  std::vector<double> factors;
};
struct Exosets {
  std::vector<std::string> nodenames, facenames;  // the property names given, empty sets' too
  std::vector<Exoset> nodes, faces, pressures;    // the sets written
  hxint nodesets() const { return static_cast<hxint>(nodes.size()); }
  hxint sidesets() const { return static_cast<hxint>(faces.size() + pressures.size()); }
};

// The side of a written element (kind, nodes) whose distinct nodes are the
// face's distinct corners, and the count of that side's nodes in the
// element's kind; 0 when no side has them.
int exoside(const Exoelem& e, const hxint corners[4], int& sidenodes);

Exosets exosetsof(const Exodeck& d);
// The side sets (the face sets, then the pressure sets) and the node sets;
// false, with the failure told, at the first operation that fails.
[[nodiscard]] bool exosidesets(Exofile& f, const Exosets& s);
[[nodiscard]] bool exonodesets(Exofile& f, const Exosets& s);

}  // namespace hx
