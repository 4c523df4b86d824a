// The condition display: the entry each option makes in the display list
// (kind and operand words), the checks that refuse an option (nothing
// appended, the redraw cancelled where the option says so), and "size"
// and "angle" right after a "co", which change the symbols and keep the
// list.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>
#include <vector>

#include <cstring>

#include "analysis/features/featdefs.h"
#include "core/nodetable.h"
#include "core/numfield.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/display/redraw.h"
#include "graphics/wireframe/drawset.h"
#include "merge/loop/mergecmds.h"
#include "merge/pictures/conddisp.h"
#include "partphase/commands/flowcmds.h"
#include "tests/support/session.h"

namespace {

using namespace hx;
using hxtest::Session;

void co(const char* w8) {
  char b[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};
  for (int k = 0; k < 8 && w8[k] != '\0'; ++k) b[k] = w8[k];
  condcmd(Wordview(b));
}

TEST(Conddisp, EachOptionsEntry) {
  struct Case {
    const char* input;  // the operands of "co" typed at the terminal
    std::vector<hxint> kinds;
    std::vector<std::int64_t> words;
    const char* said;  // a message expected, or ""
    bool redraw;
  };
  const Case cases[] = {
      {"dz\n", {1}, {3}, "", true},
      {"mom 4 y\n", {50}, {4, 2}, "", true},
      {"fd 0\n", {7}, {0}, "", true},
      {"pr -1\n", {}, {}, " error - load curve/set id number must be non-negative", false},
      {"or tr\n", {17}, {6}, "", true},
      {"or q\n", {}, {}, " error - q        is an illegal local axis identifier", true},
      {"kivabc movingt3\n", {93}, {7}, "", true},
      {"kivabc moving9\n", {}, {}, " error - illegal KIVA boundary condition type", true},
      {"frb dofa 2\n", {84}, {2}, "", true},
      {"sy 201\n", {}, {}, " error - symmetry plane number must not exceed 200", false},
      {"sw 0\n", {}, {}, " error - symmetry plane number must be positive", false},
      {"sw 3\n", {}, {}, " warning - stone wall   3 not defined (plane)", false},
      {"jt 301\n", {}, {}, " error - joint number must be between 1 and   300", false},
      {"jt 5\n", {}, {}, " warning - joint number    5 is not defined", false},
      {"spw 1\n", {}, {}, " warning - spot weld number out of range", true},
      {"si 1\n", {}, {}, " error - sliding interface number out of range", false},
      {"angle 90.5\n", {}, {}, " error - cone angle must be between 0 and 90 degrees", false},
      {"nr\n", {22}, {}, "", true},
      {"bogus\n", {}, {}, " error - illegal condition type", true},
      {"vhg 0\n", {61}, {0, 0}, "", true},
      {"thic\n", {65}, {}, "", true},
      {"mpce\n", {97}, {}, "", true},
      {"interfac 1\n", {}, {}, " error - sliding interface number out of range", false},
      {"cfxbc inlet\n", {}, {}, " error - illegal CFX5 boundary region name", true},
  };
  for (const Case& c : cases) {
    Session s;
    condshowreset();
    displistclear();
    s.run(c.input, [] { co("co"); });
    EXPECT_EQ(drawset.kinds, c.kinds) << c.input;
    EXPECT_EQ(drawset.words, c.words) << c.input;
    if (*c.said != '\0') {
      EXPECT_NE(s.out.find(c.said), std::string::npos) << c.input << s.out;
    }
    EXPECT_EQ(mrgstate.viewchg, c.redraw) << c.input;
  }
}

TEST(Conddisp, SizeAndAngleAfterAConditionKeepTheList) {
  Session s;
  condshowreset();
  displistclear();
  settokenscale(1.0);
  s.run("dx\nsize 2.0\nangle 90\n", [] {
    co("co");
    co("co");
    co("co");
  });
  EXPECT_EQ(drawset.kinds, (std::vector<hxint>{1}));
  EXPECT_EQ(drawset.tokenscale, 2.0);
  EXPECT_DOUBLE_EQ(drawset.coneangle, 3.14159265358979323846 / 2.0);
  // After a label display "size" starts a list of its own, the first
  // entry setting the scale.
  condshowlabels();
  s.run("size 3.0\n", [] { co("co"); });
  EXPECT_EQ(drawset.kinds, (std::vector<hxint>{-1}));
  EXPECT_EQ(std::bit_cast<double>(drawset.words[0]), 3.0);
  EXPECT_EQ(drawset.tokenscale, 3.0);
  s.run("off\n", [] { co("co"); });
  EXPECT_TRUE(drawset.kinds.empty());
}

TEST(Conddisp, CfxRegionsByName) {
  // Boundary regions "inlet" (1) and "outlet" (3), a subdomain "outlet" (2)
  // that the display does not take.
  auto region = [](const char* name, hxint kind) {
    hxint packed[flowlabelnamewords];
    packtext(name, static_cast<hxint>(std::strlen(name)), packed, flowlabelnamewords);
    return flowlabelentry(packed, kind);
  };
  struct Case {
    const char* input;
    std::vector<std::int64_t> words;  // of the entries of kind 38
    const char* said;
  };
  const Case cases[] = {
      {"cfxbc outlet\n", {3}, ""},
      {"cfxbc inlet\n", {1}, ""},
      {"cfxbc wall\n", {},
       " error - illegal CFX5 boundary region name\n Try one of the following region names:\ninlet\noutlet\n"},
  };
  for (const Case& c : cases) {
    Session s;
    condshowreset();
    displistclear();
    ASSERT_EQ(region("inlet", flowlabelboundary), 1);
    ASSERT_EQ(region("outlet", flowlabelsubdomain), 2);
    ASSERT_EQ(region("outlet", flowlabelboundary), 3);
    parmset(parm::mergeadded, 0);
    s.run(c.input, [] { co("co"); });
    EXPECT_EQ(drawset.words, c.words) << c.input;
    EXPECT_EQ(drawset.kinds, std::vector<hxint>(c.words.size(), 38)) << c.input;
    EXPECT_EQ(parmget(parm::mergeadded), c.words.empty() ? 0 : 1) << c.input;
    if (*c.said != '\0') {
      EXPECT_NE(s.out.find(c.said), std::string::npos) << c.input << s.out;
    }
  }
}

TEST(Conddisp, FullListRefusesTheOption) {
  Session s;
  condshowreset();
  displistclear();
  for (hxint k = 0; k < displistkinds; ++k) ASSERT_TRUE(displistadd(22, nullptr));
  merge::mrgstate.viewchg = true;
  s.run("", [] {
    char w[8] = {'n', 'r', ' ', ' ', ' ', ' ', ' ', ' '};
    EXPECT_EQ(conddisp(Wordview(w)), 0);
  });
  EXPECT_EQ(static_cast<hxint>(drawset.kinds.size()), displistkinds);
  EXPECT_NE(s.out.find(" error - the display list is full - option not taken"), std::string::npos) << s.out;
  EXPECT_FALSE(mrgstate.viewchg);
}

TEST(Conddisp, InterfaceElements) {
  // Interface 1 is a sliding interface of another kind, interface 2 one of
  // interface elements without segments: nothing to show, no entry, and
  // the pair list emptied; the redraw stays asked for.
  struct Case {
    const char* input;
    const char* said;
    bool redraw;
  };
  for (const Case& c : {Case{"interfac 1\n", " error - not an interface", false}, Case{"interfac 2\n", "", true}}) {
    Session s;
    condshowreset();
    displistclear();
    sidraise(2);
    wasetreal(wa::slideif26, 95 + 1, 12.0);
    waensure(wa::specpoly, 4);
    s.run(c.input, [] { co("co"); });
    EXPECT_TRUE(drawset.kinds.empty()) << c.input;
    EXPECT_EQ(mrgstate.viewchg, c.redraw) << c.input;
    if (*c.said != '\0') {
      EXPECT_NE(s.out.find(c.said), std::string::npos) << c.input << s.out;
      EXPECT_EQ(walen(wa::specpoly), 4) << c.input;
    } else {
      EXPECT_EQ(s.out.find(" error"), std::string::npos) << c.input << s.out;
      EXPECT_EQ(walen(wa::specpoly), 0) << c.input;
    }
  }
}

// Three blocks in a row along x: interface 1 joins the first block's face
// at x = 2 (slave) to the second's (master), interface 5 two faces of the
// first block's top to one of the third's top far from them.
const char* ifacemodel =
    "sid 1 inter ;\nsid 5 inter ;\n"
    "block 1 2 3; 1 2; 1 2; 0 1 2; 0 1; 0 1\nsi 3 1 1 3 2 2 1 s ;\nsi 1 1 2 3 2 2 5 s ;\nendpart\n"
    "block 1 2 3; 1 2; 1 2; 2 3 4; 0 1; 0 1\nsi 1 1 1 1 2 2 1 m ;\nendpart\n"
    "block 1 2 3; 1 2; 1 2; 4.1 5.1 6.1; 0 1; 0 1\nsi 1 1 2 2 2 2 5 m ;\nendpart\n"
    "merge\n";

TEST(Conddisp, TheElementsOfAnInterfaceAreItsPairsSixFacesEach) {
  struct Case {
    hxint iface, pairs;
    double x;  // where the faces of each pair lie (0: apart, not checked)
  };
  for (const Case c : {Case{1, 1, 2.0}, Case{5, 2, 0.0}}) {
    hxtest::Hxrun r;
    ASSERT_EQ(r.run({"-nogui"}, std::string(ifacemodel) + "co interfac " + std::to_string(c.iface) + "\nend\n"), 0)
        << r.out;
    EXPECT_EQ(r.out.find(" error"), std::string::npos) << r.out;
    const hxint* fl = redrawstate.facelists;
    ASSERT_EQ(fl[0], 6 * c.pairs) << c.iface;
    EXPECT_EQ(fl[1] + fl[2], 0);
    ASSERT_GE(walen(wa::specpoly), 24 * c.pairs);
    for (hxint p = 0; p < c.pairs; ++p) {
      // The element's first two faces are the pair's two faces (the master
      // face in front of the slave face or behind it), its other four the
      // sides between them, each of two corners of either face.
      auto corner = [&](hxint f, int k) { return waint(wa::specpoly, 24 * p + 4 * f + k + 1); };
      std::vector<hxint> nodes;
      for (hxint f = 0; f < 2; ++f)
        for (int k = 0; k < 4; ++k) nodes.push_back(corner(f, k));
      std::sort(nodes.begin(), nodes.end());
      EXPECT_EQ(std::unique(nodes.begin(), nodes.end()) - nodes.begin(), 8) << c.iface;
      if (c.x != 0.0)
        for (const hxint v : nodes) {
          hxint m = 0;
          double xyz[3];
          ASSERT_TRUE(mergedrow(v, m, xyz));
          EXPECT_EQ(xyz[0], c.x) << v;
        }
      for (hxint f = 2; f < 6; ++f) {
        int first = 0;
        for (int k = 0; k < 4; ++k)
          for (int q = 0; q < 4; ++q) first += corner(f, k) == corner(0, q) ? 1 : 0;
        EXPECT_EQ(first, 2) << c.iface << " face " << f;
      }
    }
  }
}

}  // namespace
