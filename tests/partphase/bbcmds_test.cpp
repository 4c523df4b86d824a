// The block-boundary interface commands: the words of the "bb", "trbb" and
// "bludebb" records and of the slave-to-master links, by name.
#include <gtest/gtest.h>

#include "core/settings.h"
#include "core/workspace.h"
#include "part/bbstore.h"
#include "partphase/build/buildstate.h"
#include "tests/support/partrecs.h"

namespace {

using namespace hx;
using hxtest::records;
using hxtest::Refusal;

TEST(Bbcmds, MasterThenSlaveOfTheSamePart) {
  hxtest::Partcmds r("bb 1 1 1 1 3 3 1 ;\nbb 3 1 1 3 3 3 1 map 3 periodf v 2 0 0 ;");
  const auto bb = records(Plist::bb);
  ASSERT_EQ(bb.size(), 2u) << r.out;
  const Precrec& m = bb[0].w;
  EXPECT_EQ(m[Bbw::i1], 1);
  EXPECT_EQ(m[Bbw::i2], 1);
  EXPECT_EQ(m[Bbw::k2], 3);
  EXPECT_EQ(m[Bbw::iface], 1);
  EXPECT_EQ(m[Bbw::side], 1);
  EXPECT_EQ(m[Bbw::textpos], -1);  // ";" alone: the identity, no text
  for (hxint w = 0; w < 9; ++w) EXPECT_EQ(m[Bbw::matrix + w], w % 4 == 0 ? 1.0 : 0.0) << w;
  for (hxint w = 0; w < 3; ++w) EXPECT_EQ(m[Bbw::shift + w], 0.0);
  EXPECT_EQ(m[Bbw::samepart], 0);
  EXPECT_EQ(m[Bbw::mapflag], 0);
  EXPECT_EQ(m[Bbw::periodic], 0);
  const Precrec& s = bb[1].w;
  EXPECT_EQ(s[Bbw::side], 2);
  EXPECT_EQ(s[Bbw::mapflag], 3);
  EXPECT_EQ(s[Bbw::periodic], 1);
  EXPECT_EQ(s[Bbw::samepart], 1);
  EXPECT_EQ(s[Bbw::samepart2], 1);
  EXPECT_EQ(s[Bbw::shift], 2.0);
  EXPECT_GT(s[Bbw::textpos], 0);
  const auto link = records(Plist::bbpairs);
  ASSERT_EQ(link.size(), 1u);
  EXPECT_EQ(link[0].seq, bb[1].seq);
  EXPECT_EQ(link[0].w[Bbpairw::masterseq], bb[0].seq);
  EXPECT_EQ(link[0].w[Bbpairw::fromtrbb], 0);
  EXPECT_EQ(link[0].w[Bbpairw::iface], 1);
  EXPECT_EQ(link[0].w[Bbpairw::i1], 3);
  EXPECT_EQ(bbstorage.highest, 1);
  EXPECT_EQ(genstate.bbsamepart, 1);
}

TEST(Bbcmds, RefusalsStoreNothing) {
  const Refusal cases[] = {
      {"bb 1 1 1 3 3 3 2 ;", " error - interface can not be volume"},
      {"bb 1 1 1 1 1 1 0 ;", " error - interface number must be positive"},
      {"bb 1 1 1 1 1 1 65536 ;", " error - interface number must be less than 65536"},
      {"bb 1 1 1 1 1 1 2 map 9 ;", " error - illegal slave to master mapping option"},
      {"trbb 1 1 1 3 3 3 2 ;", " error - interface can not be volume"},
      {"bludebb 0 1 1 3 4", " error - illegal corner number"},
      {"bludebb 1 2 1 4 4", " error - index out of range"},
  };
  for (const Refusal& c : cases) {
    hxtest::Partrun r;
    r.run(std::string("block 1 2 3;1 2 3;1 2 3;0 1 2;0 1 2;0 1 2\n") + c.command + "\nendpart\nmerge\n");
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.command << r.out;
    EXPECT_TRUE(records(Plist::bb).empty() && records(Plist::trbb).empty() &&
                records(Plist::bludebb).empty())
        << c.command;
  }
  // The largest number is taken.
  hxtest::Partcmds r("bb 1 1 1 1 1 1 65535 ;");
  ASSERT_EQ(records(Plist::bb).size(), 1u) << r.out;
  EXPECT_EQ(bbstorage.highest, 65535);
}

TEST(Bbcmds, TransitionInterfaces) {
  // A new number: the warning, and the record all the same.
  hxtest::Partcmds r("trbb 1 1 1 3 1 1 7 sw alt ;\nbb 1 1 1 1 3 3 2 ;\ntrbb 3 1 1 3 3 3 2 map 4 sw ;");
  EXPECT_NE(r.out.find(" warning - master interface      7 has not been defined"), std::string::npos)
      << r.out;
  const auto t = records(Plist::trbb);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].w[Trbbw::iface], 7);
  EXPECT_EQ(t[0].w[Trbbw::options], 3);
  EXPECT_EQ(t[0].w[Trbbw::samepart], 0);
  EXPECT_EQ(t[0].w[Trbbw::textpos], -1);
  // The master a "bb" of the same part: the link, marked as made by "trbb";
  // the flags of the first command do not carry over.
  EXPECT_EQ(t[1].w[Trbbw::options], 1);
  EXPECT_EQ(t[1].w[Trbbw::samepart], 1);
  EXPECT_EQ(t[1].w[Trbbw::mapflag], 4);
  const auto link = records(Plist::bbpairs);
  ASSERT_EQ(link.size(), 1u);
  EXPECT_EQ(link[0].seq, t[1].seq);
  EXPECT_EQ(link[0].w[Bbpairw::masterseq], records(Plist::bb)[0].seq);
  EXPECT_EQ(link[0].w[Bbpairw::fromtrbb], 1);
  EXPECT_EQ(link[0].w[Bbpairw::samepart], 1);
  EXPECT_EQ(link[0].w[Bbpairw::mapflag], 4);
  EXPECT_EQ(bbstorage.highest, 7);
}

TEST(Bbcmds, BludeInterfaceAlongTheLayoutDirection) {
  // A block part's layout code is 0: along k. A reversed pair is put in
  // order.
  hxtest::Partcmds r("bludebb 1 2 3 1 9");
  const auto b = records(Plist::bludebb);
  ASSERT_EQ(b.size(), 1u) << r.out;
  EXPECT_EQ(b[0].w[Bludebbw::dir], 3);  // a block part: layout 0
  EXPECT_EQ(b[0].w[Bludebbw::k1], 1);
  EXPECT_EQ(b[0].w[Bludebbw::k2], 3);
  EXPECT_EQ(b[0].w[Bludebbw::i1], 0);
  EXPECT_EQ(b[0].w[Bludebbw::corner1], 1);
  EXPECT_EQ(b[0].w[Bludebbw::corner2], 2);
  EXPECT_EQ(b[0].w[Bludebbw::iface], 9);
}

}  // namespace
