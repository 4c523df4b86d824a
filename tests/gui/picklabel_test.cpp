// The object a pick label names by its text: surfaces by their stored
// names or numbers, surface edges, and the kinds that highlight nothing.
#include <gtest/gtest.h>

#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "gui/tools/picking.h"
#include "tests/support/session.h"

namespace picklabeltest {

using namespace hx;

TEST(Picklabel, TheLabelsTextNamesItsObject) {
  hxtest::Session s;
  // Surfaces 1, 3 and 4 named; surface 2 has no name.
  srfgrow(4);
  const char* names[4] = {"wing", nullptr, "tail", "5ab"};
  for (hxint k = 1; k <= 4; ++k) {
    srfsetword(k, srfword::type, stype::plane);
    if (names[k - 1] == nullptr) continue;
    srfsetword(k, srfword::namestate, 1);
    srfsetword(k, srfword::key1, srfnamekey(names[k - 1]).w1);
  }
  struct Case {
    hxint kind;
    const char* text;
    hxint drawn, n, edge;  // the kind highlighted (0 none), the object, its edge
  };
  for (const Case& c : {
           Case{1, "wing", 1, 1, 0},
           Case{1, "ta", 1, 3, 0},       // the start of a stored name
           Case{1, "2", 1, 2, 0},        // an unnamed surface by its number
           Case{1, "3", 1, 3, 0},        // a named one by its number too
           Case{1, "5", 1, 4, 0},        // unless a name starts with the label
           Case{1, "tails", 1, 0, 0},    // longer than the name: no surface
           Case{3, "2.3", 3, 2, 3},
           Case{3, "tail.4", 3, 3, 4},   // the name up to the "."
           Case{3, "2.3.7", 3, 2, 3},    // what follows a second "." left aside
           Case{3, "2.x", 3, 2, 0},
           Case{3, ".3", 3, 0, 3},       // no characters before the "." name nothing
           Case{4, "7", 4, 7, 0},
           Case{4, "wing", 4, 0, 0},     // curves go by number only
           Case{9, "12", 9, 12, 0},
           Case{13, "6", 13, 6, 0},
           Case{1, "1234567890123456789", 1, 0, 0},  // more digits than a number holds
           Case{2, "wing.1", 0, 0, 0},   // a surface's point: no highlight
           Case{6, "5", 0, 0, 0},
           Case{11, "5", 0, 0, 0},
       }) {
    const Labelobj o = labelobject(c.kind, c.text);
    EXPECT_EQ(o.kind, c.drawn) << c.kind << " " << c.text;
    EXPECT_EQ(o.n, c.n) << c.kind << " " << c.text;
    EXPECT_EQ(o.edge, c.edge) << c.kind << " " << c.text;
  }
}

}  // namespace picklabeltest
