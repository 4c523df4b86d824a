// The merge phase's load of the node file into the merged node table: the
// same words on one thread and on eight, whatever pages hold short runs,
// for a load from a page past the first, and for a file whose pages or
// reads do not agree with what was written.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "core/nodescratch.h"
#include "core/nodetable.h"
#include "core/parchunks.h"
#include "core/settings.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "merge/mesh/gather.h"
#include "part/meshcounts.h"
#include "tests/support/capture.h"
#include "tests/support/meshfixture.h"

namespace {

using namespace hx;
using hxtest::Meshfixture;

// Node k's entry: every word tells k apart.
Nodeentry nodeof(hxint k) {
  const auto t = static_cast<double>(k);
  return {0.5 * t, -t, std::sin(t), k % 11 - 5};
}

// A part's nodes as the part build leaves them, its last page written short;
// a part of no nodes is an empty page.
void addpart(hxint count) {
  if (count == 0) {
    std::vector<double> box(6, 0.0);
    scrndflush(box.data());
    return;
  }
  for (hxint i = 0; i < count; ++i) {
    const Nodeentry e = nodeof(mesh.nnode + 1);
    scrndaddraw(e.x, e.y, e.z, e.code);
    meshadd(&Meshcounts::nnode, 1);
  }
  scrndflushraw();
}

// The words of the table's first rows of each column (every row by default).
std::vector<std::int64_t> table(hxint rows = -1) {
  const hxint n = mesh.nnode;
  if (rows < 0) rows = n;
  std::vector<std::int64_t> t;
  for (hxint c = 1; c <= nodecols; ++c)
    for (hxint i = 1; i <= rows; ++i) t.push_back(waint(wa::work7, nodecolpos(n, static_cast<Nodecol>(c), i)));
  return t;
}

struct Loads {
  const char* what;
  std::vector<std::vector<hxint>> loads;  // the parts of each load, their node counts
};

TEST(Nodeload, TheSameTableOnOneThreadAndOnEight) {
  const Loads cases[] = {
      {"one part, its last page short", {{2100 * 128 + 77}}},
      {"a short page as the last of a thread's run of pages", {{127 * 128 + 5, 2000 * 128 + 3}}},
      {"short and empty pages between parts", {{270000, 3, 0, 1, 33000, 129}}},
      {"a second load from a page past the first", {{270000}, {265000, 3, 33000}}},
      {"a small load after a large one", {{270000, 7}, {130}}},
  };
  for (const Loads& c : cases) {
    std::vector<std::int64_t> want;
    for (const hxint threads : {1, 8}) {
      Meshfixture m;
      setworkthreads(threads);
      for (const std::vector<hxint>& load : c.loads) {
        for (const hxint count : load) addpart(count);
        mrgloadnodes();
      }
      setworkthreads(0);
      const hxint n = mesh.nnode;
      EXPECT_EQ(parmget(parm::nodesize), n) << c.what;
      hxint wrong = 0;
      for (hxint k = 1; k <= n; ++k) {
        const Nodeentry e = nodeof(k);
        if (wareal(wa::work7, nodecolpos(n, Nodecol::x, k)) != e.x ||
            wareal(wa::work7, nodecolpos(n, Nodecol::y, k)) != e.y ||
            wareal(wa::work7, nodecolpos(n, Nodecol::z, k)) != e.z ||
            waint(wa::work7, nodecolpos(n, Nodecol::code, k)) != e.code)
          ++wrong;
      }
      EXPECT_EQ(wrong, 0) << c.what << ": nodes not in their rows on " << threads << " threads";
      if (threads == 1)
        want = table();
      else
        EXPECT_TRUE(table() == want) << c.what << ": the table differs on " << threads << " threads";
    }
  }
}

// The load leaves the file's unit past its last page, as a read page by
// page does, also when a page inside the file was rewritten last (a part
// moved after its nodes were written): an error report on the unit names
// the same record on eight threads as on one.
TEST(Nodeload, LeavesTheUnitPastTheLastPageOnOneThreadAndOnEight) {
  for (const hxint threads : {1, 8}) {
    Meshfixture m;
    addpart(2100 * 128 + 77);
    Nodepage pg;
    ASSERT_EQ(unitreadrec(nodeunit, 150, &pg, sizeof pg), 0);
    ASSERT_EQ(unitwriterec(nodeunit, 150, &pg, sizeof pg), 0);
    setworkthreads(threads);
    mrgloadnodes();
    setworkthreads(0);
    EXPECT_EQ(unitinquire(nodeunit).nextrec, scrnodes.pages + 1) << "on " << threads << " threads";
  }
}

// A page of the file that holds another count than was written is read as
// the file has it (the rows of the nodes it then holds the same), and a
// read that fails ends the run with its report, on eight threads as on one.
TEST(Nodeload, AFileThatDisagreesIsReadAsOnOneThread) {
  struct Case {
    const char* what;
    bool close;  // the file is gone: every read fails
  };
  for (const Case& c : {Case{"a page's count changed in the file", false}, Case{"a failed read", true}}) {
    std::vector<std::int64_t> want;
    std::vector<std::string> wantout;
    int wantstatus = -1;
    for (const hxint threads : {1, 8}) {
      Meshfixture m;
      addpart(2100 * 128 + 77);
      Nodepage pg;
      ASSERT_EQ(unitreadrec(nodeunit, 150, &pg, sizeof pg), 0);
      pg.count = 100;
      ASSERT_EQ(unitwriterec(nodeunit, 150, &pg, sizeof pg), 0);
      if (c.close) (void)unitclose(nodeunit, true);
      setworkthreads(threads);
      errno = 0;  // the report names the last system error: none, on both runs
      int status = 0;
      const std::vector<std::string> out = hxtest::capturestdout([] { mrgloadnodes(); }, status);
      setworkthreads(0);
      const hxint n = mesh.nnode;
      if (!c.close) {
        EXPECT_EQ(status, -1) << c.what << ": the run goes on";
        // Node 150 * 128 - 27 is the last of page 150; the next page's first
        // node takes the row after it.
        EXPECT_EQ(wareal(wa::work7, nodecolpos(n, Nodecol::x, 149 * 128 + 100)), nodeof(149 * 128 + 100).x);
        EXPECT_EQ(wareal(wa::work7, nodecolpos(n, Nodecol::x, 149 * 128 + 101)), nodeof(150 * 128 + 1).x)
            << c.what << " on " << threads << " threads";
      } else {
        EXPECT_NE(status, -1) << c.what << ": the run ends";
        ASSERT_FALSE(out.empty()) << c.what;
        EXPECT_EQ(out[0].rfind(" Error : Read error on unit number   7", 0), 0u) << out[0];
        ASSERT_EQ(unitopen(nodeunit, "",
                           {.status = Fstatus::scratch, .access = Faccess::direct,
                            .form = Fform::unformatted, .recl = 4104}),
                  0);
      }
      const hxint rows = c.close ? n : n - 28;
      if (threads == 1) {
        want = table(rows);
        wantout = out;
        wantstatus = status;
      } else {
        EXPECT_TRUE(table(rows) == want) << c.what << ": the table differs on " << threads << " threads";
        EXPECT_EQ(out, wantout) << c.what;
        EXPECT_EQ(status, wantstatus) << c.what;
      }
    }
  }
}

}  // namespace
