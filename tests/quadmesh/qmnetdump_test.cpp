// The network written as curve definitions: the layout of one fragment,
// the numbering across fragments and dumps, and the dump's gate.
#include <gtest/gtest.h>

#include <string>

#include "quadmesh/cut/psurfdump.h"
#include "quadmesh/network/connring.h"
#include "quadmesh/network/netdump.h"
#include "quadmesh/network/netrec.h"
#include "quadmesh/qmpsurf.h"
#include "tests/support/session.h"

using namespace hx;

namespace {

// A network built by hand: nodes at (u, v) with x, y, z = (2u, 3v, 1).
struct Dumpnet {
  Qmnet net;
  hxint add(double u, double v) { return netnewnode(net, {u, v, 2 * u, 3 * v, 1.0}, 1, 0); }
  // a -> b walkable, b -> a one way unless back is 0.
  void link(hxint a, hxint b, hxint back = -1) {
    addconnector(net, a, b, 0, -1);
    addconnector(net, b, a, back, -1);
  }
};

}  // namespace

TEST(Qmnetdump, OneCircuitLayoutAndNumbering) {
  Dumpnet h;
  const hxint p = h.add(0, 0), q = h.add(0.5, 0), r = h.add(0, 0.25);
  h.link(p, q), h.link(q, r), h.link(r, p);
  h.net.netcurveno = 5;
  std::string out;
  writenetcurves(h.net, p, out);
  EXPECT_EQ(out,
            "c Starting curves for network 0\n"
            "Curd 5 lp3\n"
            "0.000000 0.000000 1.000000\n1.000000 0.000000 1.000000\n0.000000 0.750000 1.000000\n"
            "0.000000 0.000000 1.000000\n;;;\n"
            "Curd 605 lp3\n"
            "0.000000 0.000000 0.0\n0.500000 0.000000 0.0\n0.000000 0.250000 0.0\n"
            "0.000000 0.000000 0.0\n;;;\n");
  EXPECT_EQ(h.net.netcurveno, 6);
}

TEST(Qmnetdump, TwoCircuitsAndWholeDumps) {
  // A square walked one way with a diagonal both ways: two circuits, so
  // curves n, n + 1 and n + 600, n + 601; an intermediate node is written
  // too (the dump walks every node).
  Dumpnet h;
  const hxint a = h.add(0, 0), b = h.add(1, 0), d = h.add(1, 1), e = h.add(0, 1);
  h.link(a, b), h.link(b, d), h.link(d, e), h.link(e, a), h.link(a, d, 0);
  h.net.node(b).type = 1;
  h.net.fragtab = {a, -1};
  const std::string first = qmnetdumptext(h.net);
  EXPECT_EQ(h.net.netcurveno, 3);
  EXPECT_EQ(h.net.set.walkall, 0);
  for (const char* s : {"Curd 1 lp3\n0.000000 0.000000 1.000000\n2.000000 0.000000 1.000000\n", "Curd 2 lp3\n",
                        "Curd 601 lp3\n", "Curd 602 lp3\n", "0.000000 0.000000 0.0\n;;;\nCurd 602",
                        "echo 3D Network Curves 1 to 2 showing\necho 2D Network Curves 600 to 602 not showing\n"
                        "dcds 1:2;\n"})
    EXPECT_NE(first.find(s), std::string::npos) << s << "\n" << first;
  EXPECT_EQ(first.find("Curd 3 "), std::string::npos);
  // A later dump numbers on; its echo and display lines start at 1 and 600.
  const std::string second = qmnetdumptext(h.net);
  EXPECT_NE(second.find("Curd 3 lp3\n"), std::string::npos);
  EXPECT_NE(second.find("Curd 604 lp3\n"), std::string::npos);
  EXPECT_NE(second.find("echo 3D Network Curves 1 to 4 showing\necho 2D Network Curves 600 to 604 not showing\n"
                        "dcds 1:4;\n"),
            std::string::npos);
  // netcurveno goes back to 1 with the network settings reset.
  quadmesh::qmnet.netcurveno = 9;
  qmnetdefaults();
  EXPECT_EQ(qmnet.netcurveno, 1);
}

TEST(Qmnetdump, WritesOnlyWithTheDumpsOn) {
  hxtest::Indir in("qmnetdump");
  Dumpnet h;
  const hxint p = h.add(0, 0), q = h.add(1, 0), r = h.add(0, 1);
  h.link(p, q), h.link(q, r), h.link(r, p);
  h.net.fragtab = {p};
  hxint counter = 0;
  qmnetdump(h.net, netdumpunify, counter);
  EXPECT_EQ(counter, 0);
  EXPECT_FALSE(hxtest::fileexists(in.path("networksu.hx1")));
  EXPECT_EQ(h.net.netcurveno, 1);
  quadmesh::qmsettings.qmdumps = 1;
  qmnetdump(h.net, netdumpunify, counter);
  qmnetdump(h.net, netdumpunify, counter);
#ifdef NDEBUG
  EXPECT_FALSE(hxtest::fileexists(in.path("networksu.hx1")));
#else
  EXPECT_EQ(counter, 2);
  const std::string one = hxtest::readfile(in.path("networksu.hx1"));
  EXPECT_EQ(one.substr(0, 43), "c Starting curves for network 0\nCurd 1 lp3\n");
  EXPECT_NE(hxtest::readfile(in.path("networksu.hx2")).find("Curd 2 lp3\n"), std::string::npos);
#endif
  qmresetpsurf();
}
