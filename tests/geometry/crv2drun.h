// A session of 2D curve commands typed at the terminal, each word offered to
// the 2D curve frame, with readers of the curve table for the checks.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves2d/crv2dcmd.h"
#include "input/tokens.h"
#include "tests/support/session.h"

namespace crv2dtest {

using namespace hx;

struct Crv2drun : ::testing::Test {
  hxtest::Session s;
  std::vector<std::string> declined;  // the words the frame did not take

  // Runs the lines; what was printed.
  std::string run(const std::string& text) {
    declined.clear();
    s.run(text + "\nend\n", [this] {
      for (;;) {
        char w[8];
        if (readword(" control>", w) != Status::ok) continue;
        if (wordis(w, "end")) endrun(1);
        setmatcmdword(w);
        hxint found = 0;
        crv2dcmd(found);
        if (found == 0) declined.emplace_back(trimmed(w, 8));
      }
    });
    return s.out;
  }
  static bool has(const std::string& out, const std::string& text) {
    return out.find(text) != std::string::npos;
  }
  static hxint desc(hxint c, hxint w) { return lddescword(c, w); }
  static double ext(hxint c, hxint w) { return ldextword(c, w); }
  // Point j (from 1) of curve c.
  static double px(hxint c, hxint j) { return wareal(wa::c2ddef, desc(c, 1) + 2 * (j - 1)); }
  static double pz(hxint c, hxint j) { return wareal(wa::c2ddef, desc(c, 1) + 2 * (j - 1) + 1); }
  // Form word w and parameter j of segment k of curve c.
  static double form(hxint c, hxint k, hxint w) { return wareal(wa::seg2dalg, crv2dseg(c, k).defoff + w); }
  static double parm(hxint c, hxint k, hxint j) { return wareal(wa::c2dptr, crv2dseg(c, k).paramoff + j); }
  static hxint type(hxint c, hxint k) { return static_cast<hxint>(form(c, k, 1)); }
};

}  // namespace crv2dtest
