// Whole runs of command files for the material command tests: the records
// of the material table and the words of a work array read back after them.
#pragma once

#include <gtest/gtest.h>

#include <array>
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

// The same commands typed at the terminal, where the run goes on after an
// input error; "end" after them unless end is false (the input then ends
// after the lines).
inline Matresult mattyped(const std::string& lines, bool end = true) {
  Hxrun r;
  Matresult res;
  res.status = r.run({"-nogui"}, lines + (end ? "end\n" : ""));
  res.out = r.out;
  return res;
}

// The commands that leave material m an LS-DYNA material at " merge>" whose
// header holds words besides its type, its colour stamp (word 11) among
// them, and its density in record word 4.
inline std::string stampedmaterial(hx::hxint m) {
  const std::string n = std::to_string(m);
  return "lsdymats " + n + " 1 struct e 2.1e11 pr 0.3 rho 7800 ;\nblock 1 2;1 2;1 2;0 1;0 1;0 1;\nendpart\n" +
         "merge\nset mcolor " + n + " 0.5 0.6 0.7\n";
}
// Header words 1 to 11 of material m (at their own index) after a whole run
// of commands, which hold a word other than 7 and 11 and a colour stamp.
inline std::array<hx::hxint, 12> headerafter(const std::string& commands, hx::hxint m) {
  const Matresult r = matrun("c", commands, true);
  EXPECT_EQ(r.status, 0) << r.out;
  std::array<hx::hxint, 12> h{};
  bool other = false;
  for (hx::hxint w = 1; w <= 11; ++w) {
    h[static_cast<std::size_t>(w)] = math(m, w);
    if (w != 7 && w != 11 && math(m, w) != 0) other = true;
  }
  EXPECT_TRUE(other);
  EXPECT_NE(h[11], 0);
  return h;
}

// How often part stands in text.
inline int countin(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
  return n;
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
