// Whole runs of command files for the material command tests: the records
// of the material table and the words of a work array read back after them.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "tests/support/session.h"

namespace hxtest {

// Record word k and header word k of material m.
inline double matw(hx::hxint m, hx::hxint k) { return hx::wareal(hx::wa::matparams, 240 * (m - 1) + k); }
inline hx::hxint math(hx::hxint m, hx::hxint k) { return hx::waint(hx::wa::matheader, 11 * (m - 1) + k); }

// Every word of work array n, as reals.
inline std::vector<double> arrayreals(hx::hxint n) {
  std::vector<double> v;
  for (hx::hxint k = 1; k <= hx::walen(n); ++k) v.push_back(hx::wareal(n, k));
  return v;
}

struct Matresult {
  int status = -1;
  std::string out;
};
// The commands after the line code (the code's name), then "end" unless
// ends is false; the state stays for check.
inline Matresult matrun(const std::string& code, const std::string& commands, bool ends) {
  Hxrun r;
  r.put("case.hx", code + "\n" + commands + (ends ? "\nend\n" : "\n"));
  Matresult res;
  res.status = r.run({"-nogui", "i=case.hx"});
  res.out = r.out;
  return res;
}

// A command file whose last command is refused: the run ends with the
// error status and the message.
struct Refusal {
  const char* commands;
  const char* message;
};
inline void expectrefusals(const std::string& code, std::span<const Refusal> cases) {
  for (const Refusal& c : cases) {
    const Matresult r = matrun(code, c.commands, false);
    EXPECT_EQ(r.status, 1) << c.commands;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.commands << "\n" << r.out;
  }
}

}  // namespace hxtest
