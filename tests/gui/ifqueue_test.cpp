// The interface event queue: merging, cancelling, the compaction after a
// phase change, the raised flags, a full ring and the counters' wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <vector>

#include "core/runmode.h"
#include "gui/windows/ifqueue.h"

namespace {

using namespace hx;

struct Fresh {
  hxint keep = runmode.guiflag;
  Fresh() {
    setguiflag(1);
    eventreset();
  }
  ~Fresh() {
    eventreset();
    setguiflag(keep);
  }
};

std::vector<hxint> drain() {
  std::vector<hxint> out;
  for (hxint c = nextevent(); c != 0; c = nextevent()) out.push_back(c);
  return out;
}

TEST(Ifqueue, PostsMergeCancelAndCompact) {
  using V = std::vector<hxint>;
  struct Case {
    V posts;
    V taken;
  };
  const Case cases[] = {
      {{1, 1, 1, 1, 1}, {1}},              // output noticed once
      {{23, 1, 23}, {23, 1}},              // 23 merges with itself only
      {{3, 4}, {4}},                       // a phase drops the older one
      {{3, 1, 2, 5}, {1, 5}},              // every older phase goes, output stays
      {{21, 2}, {2}},                      // the control phase wipes the refresh
      {{21, 4}, {4}},                      // so does the merge phase
      {{21, 3}, {21, 3}},                  // a part phase keeps it
      {{22, 3}, {3}},                      // but drops the toggled request
      {{21, 2, 3}, {3}},                   // wiped by the 2 before the 3 came
      {{21, 1, 21, 21}, {1, 21}},          // only the newest refresh
      {{22, 22}, {}},                      // two toggles cancel
      {{22, 22, 22}, {22}},                // a third queues one
      {{3, 22, 1}, {3, 22, 1}},            // newer than the phase: kept
      {{7, 24, 25, 6, 20, 0, -1}, {}},     // not codes of the queue
      {{0xffff, 0xffff}, {0xffff, 0xffff}} // requests are not merged
  };
  for (const Case& c : cases) {
    Fresh f;
    for (hxint p : c.posts) (void)postevent(p);
    EXPECT_EQ(drain(), c.taken) << "first post " << c.posts.front();
    EXPECT_FALSE(eventflag());
  }
}

TEST(Ifqueue, RefusalsSetTheLowestBit) {
  Fresh f;
  EXPECT_EQ(postevent(1) & 1, 0);
  EXPECT_EQ(postevent(1) & 1, 1);  // a duplicate
  EXPECT_EQ(postevent(22) & 1, 0);
  EXPECT_EQ(postevent(22) & 1, 1);  // a cancellation
  EXPECT_EQ(postevent(21) & 1, 0);
  EXPECT_EQ(postevent(21) & 1, 0);  // replaced, not refused
  EXPECT_EQ(drain(), (std::vector<hxint>{1, 21}));
}

TEST(Ifqueue, QueriesAndDropKeepOrder) {
  Fresh f;
  for (hxint p : {23, 21, 3, 0xffff}) (void)postevent(p);
  EXPECT_EQ(eventpending(ifcode::anyoutput), -1);
  EXPECT_EQ(eventpending(ifcode::anyphase), -1);
  EXPECT_EQ(eventpending(1), 0);
  EXPECT_EQ(dropevent(ifcode::anyphase), -1);
  EXPECT_EQ(dropevent(ifcode::anyphase), 0);
  EXPECT_EQ(eventpending(ifcode::anyphase), 0);
  EXPECT_EQ(pendingevents(), 3);
  EXPECT_EQ(drain(), (std::vector<hxint>{23, 21, 0xffff}));
  // Dropping or cancelling to empty leaves the flag set: the next take
  // clears it, or the main loop, taking codes until the flag is clear,
  // would never stop.
  (void)postevent(1);
  EXPECT_EQ(dropevent(1), -1);
  EXPECT_TRUE(eventflag());
  EXPECT_EQ(nextevent(), 0);
  EXPECT_FALSE(eventflag());
  (void)postevent(22);
  (void)postevent(22);
  EXPECT_TRUE(eventflag());
  EXPECT_EQ(nextevent(), 0);
  EXPECT_FALSE(eventflag());
}

TEST(Ifqueue, RaisedFlagsClearedByEveryPhasePost) {
  Fresh f;
  EXPECT_EQ(winraised('p'), 0);
  setwinraised(9);
  setwinraised(8);
  setwinraised(5);  // no flag of its own
  EXPECT_EQ(winraised('p'), -1);
  EXPECT_EQ(winraised('c'), -1);
  EXPECT_EQ(winraised('x'), 0);
  (void)postevent(1);
  (void)postevent(21);
  EXPECT_EQ(winraised('p'), -1);  // only a phase clears them
  (void)postevent(3);
  (void)postevent(4);
  EXPECT_EQ(winraised('p'), 0);
  EXPECT_EQ(winraised('c'), 0);
  EXPECT_EQ(drain(), (std::vector<hxint>{1, 4}));  // the merge phase wiped 21
}

TEST(Ifqueue, FullRingDropsSilentlyFlagStaysSet) {
  Fresh f;
  for (hxint i = 0; i < 21; ++i) (void)postevent(0xffff);
  EXPECT_EQ(pendingevents(), 20);
  EXPECT_TRUE(eventflag());
  (void)postevent(1);  // dropped too
  EXPECT_EQ(eventpending(1), 0);
  EXPECT_EQ(drain().size(), 20u);
  EXPECT_FALSE(eventflag());
}

TEST(Ifqueue, CountersWrapWithoutLosingOrder) {
  Fresh f;
  // Alternating posts and takes, then a ring kept nearly full across the
  // counters' lowering.
  for (hxint i = 0; i < 45; ++i) {
    (void)postevent(i % 2 == 0 ? 0xffff : 21);
    EXPECT_EQ(nextevent(), i % 2 == 0 ? 0xffff : 21) << i;
    EXPECT_EQ(nextevent(), 0);
  }
  // Against a plain list with the same rules for 1 (merged while queued)
  // and 0xffff (always queued), 20 at most: a ring kept nearly full while
  // the counters are lowered again and again.
  std::deque<hxint> model;
  auto post = [&](hxint c) {
    (void)postevent(c);
    const bool dup = c == 1 && std::find(model.begin(), model.end(), 1) != model.end();
    if (!dup && model.size() < 20) model.push_back(c);
  };
  for (hxint i = 0; i < 19; ++i) post(0xffff);
  for (hxint i = 0; i < 200; ++i) {
    post(i % 3 == 0 ? 1 : 0xffff);
    if (i % 7 == 0) post(1);
    ASSERT_EQ(pendingevents(), static_cast<hxint>(model.size())) << i;
    const hxint c = nextevent();
    ASSERT_EQ(c, model.front()) << i;
    model.pop_front();
  }
  while (!model.empty()) {
    EXPECT_EQ(nextevent(), model.front());
    model.pop_front();
  }
  EXPECT_EQ(nextevent(), 0);
}

TEST(Ifqueue, NothingWithoutTheInterface) {
  Fresh f;
  setguiflag(0);
  EXPECT_EQ(postevent(1), 0);
  EXPECT_EQ(pendingevents(), 0);
  EXPECT_FALSE(eventflag());
  setguiflag(1);
}

}  // namespace
