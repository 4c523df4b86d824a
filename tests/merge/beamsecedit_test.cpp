// The beam-section editor of "bms": which records each selection reaches,
// the words the options write (releases digit by digit, the orientation
// point from a vector or a placed point, warpage nodes, the geometry
// option), and refusals that change nothing.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <string>
#include <vector>

#include "core/scratchrec.h"
#include "merge/conditions/beamgen.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/xfstack.h"
#include "partphase/sets/esetcmd.h"
#include "tests/support/meshfixture.h"
#include "tests/support/session.h"

namespace beamsecedittest {

using namespace hx;
using hxtest::Meshfixture;


// A 2 x 2 x 2 block of unit cells (node 1 at the origin, node 3 at
// (2, 0, 0), node 5 at (1, 1, 0)) with a 2-node beam from node 1 to 3
// (its ds release at the first end, dt at the second, orientation node 5,
// s thicknesses 0.1) and a 3-node beam from node 7 to 9.
struct Sectrun {
  hxtest::Session s;
  Meshfixture m;
  Sectrun() {
    m.block(2, 2, 2, {0, 0, 0}, 1.0, 1);
    Meshfixture::load();
    s.run("n1 1 n2 3 n3 5 lds1 ldt2 sthi 0.1 ;\n", [] { beamcmd(); });
    setpendingorder(2);
    s.run("n1 7 n2 9 ;\n", [] { beamcmd(); });
    setpendingorder(1);
  }
  std::string bms(const std::string& input) {
    s.run(input, [] { beamsetcmd(); });
    return s.out;
  }
  // Word k (as a 2-node beam counts them) of the 2-node or the 3-node beam.
  static hxint linear(int k) {
    hxint rec[30];
    scrbm2getn(1, rec);
    return rec[k - 1];
  }
  static hxint quadratic(int k) {
    hxint rec[28], grp[3], all[31];
    scrbm3rew();
    scrbm3get(rec, grp);
    std::copy(rec, rec + 28, all);
    std::copy(grp, grp + 3, all + 28);
    return all[k - 1 + (k >= 2 ? 1 : 0)];
  }
};

double real(hxint w) { return std::bit_cast<double>(w); }

TEST(Beamsecedit, OptionsWriteTheirWords) {
  struct Word {
    int k;
    double v;  // an integer word compares its value
    bool isreal;
  };
  struct Case {
    const char* input;
    std::vector<Word> words;  // of the 2-node beam
  };
  const Case cases[] = {
      // dr set and taken back, rt set: ds (8) stays, the second end as it was.
      {"lbm 1 ;\nldr1 ldr1o lrt1 ;\n", {{9, 8 + 32768, false}, {10, 64, false}}},
      {"lbm 1 ;\nlds1o ldr2 ;\n", {{9, 0, false}, {10, 65, false}}},
      // A zero vector puts the point at node 1 and drops the orientation node.
      {"lbm 1 ;\nv 0 0 0 ;\n", {{3, 0, false}, {18, 0.0, true}, {19, 0.0, true}, {20, 0.0, true}}},
      {"lbm 1 ;\nv 0 0 5 ;\n", {{3, 0, false}, {18, 0.0, true}, {19, 0.0, true}, {20, 1.0, true}}},
      // The later of "v" and "orient" decides; the point is placed.
      {"lbm 1 ;\nv 0 0 5 orient 1 2 3 ;\n", {{3, 0, false}, {18, 2.0, true}, {19, 3.0, true}, {20, 3.0, true}}},
      {"lbm 1 ;\nsthi2 0.3 sthi1 0.2 ;\n", {{5, 0.2, true}, {6, 0.3, true}, {7, 0.0, true}}},
      {"lbm 1 ;\ntthi1 0.4 ;\n", {{5, 0.1, true}, {7, 0.4, true}, {8, 0.4, true}}},
      {"lbm 1 ;\nwarpage 2.6 3.4 geom 4 theta 30 ldp 0.5 toff2 0.25 ;\n",
       {{23, 3, false}, {24, 3, false}, {25, 4, false}, {21, 30.0, true}, {17, 0.5, true}, {16, 0.25, true}}},
      {"lbm 1 ;\ncsarea 2 sharea 3 inertia 4 5 6 cablcid 9 ;\n",
       {{26, 2.0, true}, {27, 3.0, true}, {28, 4.0, true}, {29, 5.0, true}, {30, 6.0, true}, {3, 5, false}}},
      // A cross section beyond those defined is only named.
      {"lbm 1 ;\ncs 4 ;\n", {{22, 4, false}, {5, 0.1, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Sectrun r;
    setglobscale(0, 2.0);
    setgloboffset(1, 1.0);
    const std::string out = r.bms(c.input);
    setglobscale(0, 1.0);
    setgloboffset(1, 0.0);
    EXPECT_EQ(out.find("error"), std::string::npos) << out;
    for (const Word& w : c.words) {
      if (w.isreal) EXPECT_EQ(real(Sectrun::linear(w.k)), w.v) << "word " << w.k;
      else EXPECT_EQ(Sectrun::linear(w.k), static_cast<hxint>(w.v)) << "word " << w.k;
    }
    EXPECT_EQ(real(Sectrun::quadratic(5)), 0.0) << "the 3-node beam is left alone";
  }
}

// The selections: "qbm" reaches the 3-node beam only, a set both kinds.
TEST(Beamsecedit, SelectionsReachTheirFiles) {
  {
    Sectrun r;
    r.bms("qbm 1 ;\nsthi 0.4 ;\n");
    EXPECT_EQ(real(Sectrun::quadratic(5)), 0.4);
    EXPECT_EQ(real(Sectrun::quadratic(6)), 0.4);
    EXPECT_EQ(real(Sectrun::linear(5)), 0.1);
  }
  {
    Sectrun r;
    for (const char* set : {"both = lbm 1 ;\n", "both u qbm 1 ;\n"})
      r.s.run(set, [] {
        char name[8];
        esetcmd(name);
      });
    r.bms("s both tthi 0.7 ;\n");
    EXPECT_EQ(real(Sectrun::quadratic(7)), 0.7);
    EXPECT_EQ(real(Sectrun::linear(8)), 0.7);
  }
}

TEST(Beamsecedit, RefusalsChangeNothing) {
  struct Case {
    const char* input;
    const char* message;  // "" for none
  };
  const Case cases[] = {
      {"lbm 0 ;\n", " Error -        0 is an illegal linear beam number"},
      {"lbm 2 ;\n", " Error -        2 is an illegal linear beam number"},
      {"qbm 2 ;\n", " Error -        2 is an illegal quadratic beam number"},
      {"lbm 1 ;\nsthi 0.5 tthi -1\n", " error - beam thickness must be positive"},
      {"lbm 1 ;\nsthi 0.5 geom 5\n", " error - illegal geometry option"},
      {"lbm 1 ;\nsthi 0.5 cs 0\n", " error - cross section number must be positive"},
      {"lbm 1 ;\nsthi 0.5 beam\n", " error - beam     is an illegal beam option"},
      {"lbm 1 ;\nsthi 0.5", ""},
      {"list\n", " error - illegal element specification"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Sectrun r;
    const std::string out = r.bms(c.input);
    if (*c.message != '\0') EXPECT_NE(out.find(std::string(c.message) + "\n"), std::string::npos) << out;
    else EXPECT_EQ(out.find("error"), std::string::npos) << out;
    EXPECT_EQ(real(Sectrun::linear(5)), 0.1);
    EXPECT_EQ(Sectrun::linear(3), 5);
    EXPECT_EQ(real(Sectrun::quadratic(5)), 0.0);
  }
}

}  // namespace beamsecedittest
