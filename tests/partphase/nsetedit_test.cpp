// Node-set editing: the rules of reordering, moving, removing and inserting
// runs of members, each with the lists it refuses.
#include <gtest/gtest.h>

#include <vector>

#include "partphase/sets/nsetedit.h"

namespace {

using namespace hx;
using List = std::vector<hxint>;

// Letters a, b, c ... as rows 1, 2, 3 ...
const List abcdef = {1, 2, 3, 4, 5, 6};

TEST(Nsetedit, Move) {
  struct Case {
    hxint f, l, p, after, status;
    List want;
  };
  const Case cases[] = {
      {2, 3, 5, 1, 0, {1, 4, 5, 2, 3, 6}},   // a d e b c f
      {3, 2, 5, 1, 0, {1, 4, 5, 3, 2, 6}},   // reversed: a d e c b f
      {2, 3, 5, 0, 0, {1, 4, 2, 3, 5, 6}},   // before e
      {4, 5, 1, 0, 0, {4, 5, 1, 2, 3, 6}},   // to the front
      {2, 3, 0, 1, 0, {1, 4, 5, 6, 2, 3}},   // p 0: after the last member
      {2, 3, 3, 1, 1, abcdef},               // p inside the run
      {2, 3, -1, 1, 1, abcdef},              // negative p
      {5, 6, 0, 1, 1, abcdef},               // p 0 while the run ends the set
      {0, 2, 5, 1, 1, abcdef},               // run from 0
      {2, 7, 1, 0, 1, abcdef},               // run past the set
      {1, 2, 7, 1, 1, abcdef},               // p past the set
  };
  for (const Case& c : cases) {
    List l = abcdef;
    EXPECT_EQ(nseqmove(l, c.f, c.l, c.p, c.after), c.status) << c.f << " " << c.l << " " << c.p;
    EXPECT_EQ(l, c.want) << c.f << " " << c.l << " " << c.p << " " << c.after;
  }
}

TEST(Nsetedit, Remove) {
  struct Case {
    hxint f, l, status;
    List want;
  };
  const List abcd = {1, 2, 3, 4};
  const Case cases[] = {
      {2, 3, 0, {1, 4}}, {3, 2, 0, {1, 4}}, {1, 1, 0, {2, 3, 4}}, {1, 4, 0, {}},
      {0, 2, 1, abcd},   {2, 0, 1, abcd},   {2, 5, 1, abcd},
  };
  for (const Case& c : cases) {
    List l = abcd;
    EXPECT_EQ(nseqremove(l, c.f, c.l), c.status) << c.f << " " << c.l;
    EXPECT_EQ(l, c.want) << c.f << " " << c.l;
  }
}

TEST(Nsetedit, Insert) {
  struct Case {
    List set;
    hxint p, after, status;
    List want;
  };
  const List rows = {7, 0, 8, -3};  // 0 and negative entries: no node
  const Case cases[] = {
      {{1, 2, 3}, 0, 1, 0, {1, 2, 3, 7, 8}},
      {{1, 2, 3}, 1, 0, 0, {7, 8, 1, 2, 3}},
      {{1, 2, 3}, 2, 1, 0, {1, 2, 7, 8, 3}},
      {{1, 2, 3}, 0, 0, 0, {1, 2, 7, 8, 3}},  // before the last member
      {{}, 0, 0, 0, {7, 8}},
      {{}, 1, 0, 1, {}},
      {{1, 2, 3}, 4, 1, 1, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    List l = c.set;
    EXPECT_EQ(nseqinsert(l, c.p, c.after, rows), c.status) << c.p << " " << c.after;
    EXPECT_EQ(l, c.want) << c.p << " " << c.after;
  }
  List l = {1, 2};
  EXPECT_EQ(nseqinsert(l, 1, 1, {0, 0}), 0);
  EXPECT_EQ(l, (List{1, 2}));
}

// Rows on the x axis at x = row, but for row 20 far off at x = 100.
void online(hxint row, double xyz[3]) {
  xyz[0] = row == 20 ? 100.0 : static_cast<double>(row);
  xyz[1] = xyz[2] = 0.0;
}

TEST(Nsetedit, Reorder) {
  struct Case {
    List set;
    hxint f, l;
    List want;
  };
  const Case cases[] = {
      {{1, 7, 3, 5, 9}, 1, 5, {1, 3, 5, 7, 9}},
      {{9, 2, 8, 4, 1}, 1, 5, {9, 8, 4, 2, 1}},
      // Only the run between f and l moves; the members around it stay.
      {{6, 1, 7, 3, 5, 9, 2}, 2, 6, {6, 1, 3, 5, 7, 9, 2}},
      // One member between the anchors, or none: unchanged.
      {{1, 7, 3}, 1, 3, {1, 7, 3}},
      {{1, 7, 3}, 1, 2, {1, 7, 3}},
      // The run must fit the set, and f must be 1 or more.
      {{1, 7, 3, 5}, 1, 5, {1, 7, 3, 5}},
      {{1, 7, 3, 5}, 0, 4, {1, 7, 3, 5}},
      // From the far anchor the chain takes its nearest first: row 20 at
      // x = 100 draws 6 to the tail before the head reaches it.
      {{1, 6, 2, 5, 20}, 1, 5, {1, 2, 5, 6, 20}},
  };
  for (const Case& c : cases) {
    List l = c.set;
    nseqreseq(l, c.f, c.l, online);
    EXPECT_EQ(l, c.want) << c.f << " " << c.l;
  }
}

// A curve along the x axis from 0 to 10 and one closed round the square
// (0,0) (10,0) (10,10) (0,10) (0,0): rows on the x axis lie along both.
TEST(Nsetedit, AlongCurve) {
  const std::vector<double> line = {0, 0, 0, 10, 0, 0};
  const std::vector<double> back = {10, 0, 0, 0, 0, 0};
  struct Case {
    List set;
    hxint f, l;
    const std::vector<double>* curve;
    hxint status;
    List want;
  };
  const Case cases[] = {
      {{7, 3, 9, 1, 5}, 1, 5, &line, 0, {1, 3, 5, 7, 9}},
      {{7, 3, 9, 1, 5}, 5, 1, &line, 0, {9, 7, 5, 3, 1}},  // f above l: from the end
      {{7, 3, 9, 1, 5}, 1, 5, &back, 0, {9, 7, 5, 3, 1}},  // the curve's own direction
      {{7, 3, 9, 1, 5}, 2, 0, &line, 0, {7, 1, 3, 5, 9}},  // l 0: to the end
      {{7, 3, 9, 1, 5}, 2, 3, &line, 0, {7, 3, 9, 1, 5}},  // the run in order already
      {{7, 3, 9, 1, 5}, 4, 9, &line, 0, {7, 3, 9, 1, 5}},  // past the end: to the end
      {{7, 3}, 3, 4, &line, 1, {7, 3}},                     // the run starts past the set
  };
  for (const Case& c : cases) {
    List l = c.set;
    EXPECT_EQ(nseqcurve(l, c.f, c.l, *c.curve, online), c.status) << c.f << " " << c.l;
    EXPECT_EQ(l, c.want) << c.f << " " << c.l;
  }
}

}  // namespace
