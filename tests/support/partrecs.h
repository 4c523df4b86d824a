// The records a part's commands leave: a block part run to the merge phase
// (hxtest::Partrun), then each record of a list with its command number, its
// words read by name (Precrec).
#pragma once

#include <string>
#include <vector>

#include "part/precstore.h"
#include "tests/support/partrun.h"

namespace hxtest {

struct Partrec {
  hx::Precrec w;     // the record's words
  hx::hxint seq = 0;  // its command number
};

// The records of list k that its walk yields, in the order appended.
inline std::vector<Partrec> records(hx::Plist k) {
  std::vector<Partrec> out;
  for (const hx::Precitem r : hx::precwalk(k)) out.push_back({hx::Precrec(), r.number});
  return out;
}

// A part of 3 x 3 x 3 reduced indices, each a full index (so every node is
// a partition node), over the unit cube's double.
inline const char* cube3 = "block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2\n";

// Runs the part with the commands, to the merge phase.
struct Partcmds : Partrun {
  explicit Partcmds(const std::string& commands, const std::string& part = cube3) {
    run(part + commands + "\nendpart\nmerge\n");
  }
};

}  // namespace hxtest
