// The records a part's commands leave: a block part run to the merge phase
// (hxtest::Partrun), then each record of a list with its command number, its
// words read by name (Precrec).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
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

// The same with the commands typed at the terminal: a refusal reports and
// the part goes on with the next command.
struct Partterm : Partrun {
  explicit Partterm(const std::string& commands, const std::string& part = cube3) {
    run(part + commands + "\nendpart\nmerge\n", {}, true);
  }
};

// A command refused with its message. In a command file the refusal ends
// the run: the lists keep no record of the command.
struct Refusal {
  const char* command;
  const char* message;
};
inline void expectrefusals(std::initializer_list<Refusal> cases,
                           std::initializer_list<hx::Plist> lists) {
  for (const Refusal& c : cases) {
    Partcmds r(c.command);
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.command << r.out;
    for (hx::Plist k : lists) EXPECT_TRUE(records(k).empty()) << c.command;
  }
}

}  // namespace hxtest
