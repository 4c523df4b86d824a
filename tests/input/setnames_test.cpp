// The set names longer than the store's 8 characters: held as their first
// 8 unless another name has those, then as a name of its own, the same at
// every reading, in any case; the name as given back for the decks.
#include "input/setnames.h"

#include <gtest/gtest.h>

namespace {

using namespace hx;

TEST(Setnames, LongerNamesOfOneFirstEightAreHeldApart) {
  setnamesreset();
  EXPECT_EQ(heldsetname("top"), "top     ");
  EXPECT_EQ(heldsetname("topnodes9"), "topnodes");
  EXPECT_EQ(heldsetname("topnodes8"), "topnode1");
  EXPECT_EQ(heldsetname("TOPNODES8"), "topnode1");  // found again in any case
  EXPECT_EQ(heldsetname("topnodes99"), "topnode2");
  EXPECT_EQ(heldsetname("topnodes9"), "topnodes");
  EXPECT_EQ(setfullname("topnode1"), "topnodes8");
  EXPECT_EQ(setfullname("TOPNODES"), "topnodes9");
  EXPECT_EQ(setfullname("top     "), "top");
  // A shorter name given first holds its characters.
  EXPECT_EQ(heldsetname("bottomno"), "bottomno");
  EXPECT_EQ(heldsetname("bottomnodes"), "bottomn1");
  setnamesreset();
  EXPECT_EQ(heldsetname("topnodes8"), "topnodes");
  setnamesreset();
}

}  // namespace
