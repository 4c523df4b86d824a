// A session that runs curve commands from a command file through the
// commands of every phase, for the tests of the 3D curve commands.
#pragma once

#include <string>

#include "core/units.h"
#include "tests/support/session.h"

namespace hxtest {

struct Crvsession {
  Session s;
  // Runs the commands and "end"; what was printed.
  std::string file(const std::string& text) {
    if (hx::unitisopen(12)) (void)hx::unitclose(12);
    s.input("in.hx", text + "end\n");
    Wordloop loop;
    s.run("", loop);
    return s.out;
  }
  static bool has(const std::string& out, const std::string& text) {
    return out.find(text) != std::string::npos;
  }
};

}  // namespace hxtest
