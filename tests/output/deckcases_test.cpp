// Whole runs that mesh block parts and write their keyword deck, read back by
// the tests' own deck reader. They wait for the block part build: until
// "endpart" builds a mesh they are skipped, saying so.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/deckreader.h"
#include "tests/support/session.h"

namespace {

bool waits(const std::string& out) {
  return out.find("the end-of-part driver is not built yet") != std::string::npos;
}

TEST(Deckcases, BlockOfThousandBricks) {
  hxtest::Hxrun r;
  r.put("case.hx",
        "lsdyna keyword\n"
        "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
        "block 1 11 ; 1 11 ; 1 11 ; 0 1 ; 0 1 ; 0 1 ;\n"
        "endpart\n"
        "merge\n"
        "write\n"
        "end\n");
  r.run({"-nogui", "i=case.hx", "o=deck.k"});
  if (waits(r.out)) GTEST_SKIP() << "waits for the block part build";
  EXPECT_EQ(r.status, 0) << r.out;
  const hxtest::Deck d = hxtest::readdeck(r.file("deck.k"));
  EXPECT_TRUE(d.errors.empty()) << d.errors.front();
  EXPECT_EQ(d.nodes.size(), 1331u);
  EXPECT_EQ(d.solids.size(), 1000u);
  EXPECT_EQ(d.parts.size(), 1u);
  EXPECT_EQ(d.sections.size(), 1u);
  EXPECT_EQ(d.mats.size(), 1u);
  for (const auto& [id, e] : d.solids) EXPECT_GT(d.volume(id), 0.0) << id;
}

TEST(Deckcases, TwoBlocksSharingAFace) {
  hxtest::Hxrun r;
  r.put("case.hx",
        "lsdyna keyword\n"
        "lsdymats 1 1 struct e 2.1e11 pr 0.3 rho 7800 ;\n"
        "block 1 3 ; 1 3 ; 1 3 ; 0 1 ; 0 1 ; 0 1 ;\n"
        "endpart\n"
        "block 1 3 ; 1 3 ; 1 3 ; 1 2 ; 0 1 ; 0 1 ;\n"
        "endpart\n"
        "merge\n"
        "stp 1e-6\n"
        "write\n"
        "end\n");
  r.run({"-nogui", "i=case.hx", "o=deck.k"});
  if (waits(r.out)) GTEST_SKIP() << "waits for the block part build";
  EXPECT_NE(r.out.find("                    MERGED NODES SUMMARY"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("         9 nodes merged between parts        1 and        2"), std::string::npos);
  EXPECT_NE(r.out.find("         9 nodes were deleted by tolerancing"), std::string::npos);
  const hxtest::Deck d = hxtest::readdeck(r.file("deck.k"));
  EXPECT_TRUE(d.errors.empty());
  EXPECT_EQ(d.nodes.size(), 45u);
  EXPECT_EQ(d.solids.size(), 16u);
}

}  // namespace
