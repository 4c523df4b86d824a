// A network fixture for the quad mesher's tests: a flat 4 x 4 grid surface
// set up for the network, the boundary curves handed to it, the walk of a
// fragment as positions, and the soundness of every connector ring.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "quadmesh/network/netrec.h"
#include "quadmesh/network/walker.h"
#include "quadmesh/psurf/psurfsetup.h"
#include "quadmesh/qmregion.h"
#include "tests/quadmesh/qmfixture.h"

namespace hxtest {

using namespace hx;

struct Netsetup {
  Qmpsurf s = hxtest::gridsurf(4, 4);
  Qmnet net;
  std::vector<Qmcurve> curves;
  Netsetup() { EXPECT_TRUE(psurfsetup(s)); }
  void curve(std::vector<Vec3> pts, hxint kind) {
    Qmcurve c;
    c.pts = std::move(pts);
    c.kind = kind;
    curves.push_back(std::move(c));
  }
  // The positions the walk of fragment f reports, in order.
  std::vector<std::pair<hxint, std::array<double, 3>>> walk(hxint f) {
    std::vector<std::pair<hxint, std::array<double, 3>>> out;
    walkstart(net, net.fragtab[static_cast<std::size_t>(f)]);
    hxint n = -1;
    for (int k = 0; k < 1000; ++k) {
      const hxint code = walknext(net, n);
      if (code == walkend) break;
      const Netnode& d = net.node(n);
      out.push_back({code, {d.x, d.y, d.z}});
    }
    return out;
  }
  // Every ring entry leads to a live node and has its reverse.
  void expectsound() {
    for (hxint n = 0; n < static_cast<hxint>(net.nodes.size()); ++n) {
      if (net.node(n).freeflag != 0) {
        EXPECT_EQ(net.node(n).connectors, -1);
        continue;
      }
      hxint count = 0;
      for (hxint c = net.node(n).connectors; c >= 0; c = net.conn(c).next, ++count) {
        const hxint f = net.conn(c).cnode;
        EXPECT_EQ(net.node(f).freeflag, 0);
        bool back = false;
        for (hxint d = net.node(f).connectors; d >= 0; d = net.conn(d).next) back |= net.conn(d).cnode == n;
        EXPECT_TRUE(back) << n << " -> " << f;
      }
      EXPECT_EQ(count, net.node(n).nconnectors);
    }
  }
};

inline const std::vector<hx::Vec3> netoutline{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 2, 0}, {4, 4, 0}, {2, 4, 0}, {0, 4, 0}, {0, 2, 0}};
inline const std::vector<hx::Vec3> nethole{{1.5, 1.5, 0}, {2.5, 1.5, 0}, {2.5, 2.5, 0}, {1.5, 2.5, 0}};

}  // namespace hxtest
