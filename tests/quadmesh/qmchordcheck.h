// Test check of a chord dual held by the generator: every slot link of its
// interior nodes answered by the neighbour, and every factor node linked.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "quadmesh/psurf/chordrec.h"

namespace hxtest {

// Every slot link answered by its neighbour, the factor nodes' links by
// the nodes that hold them.
inline void expectconsistent(const std::vector<hx::Qmfnode>& r) {
  using namespace hx;
  for (const auto& [p, owned] : quadmesh::dualgen.cells) {
    const Qmcell* c = owned.get();
    for (int k = 0; k < 4; ++k) {
      const Qmmember m = sideof(c, k);
      ASSERT_FALSE(m.null()) << c->node << " slot " << k;
      if (m.c != nullptr) EXPECT_GE(slotof(m.c, Qmmember{nullptr, const_cast<Qmcell*>(c)}), 0) << c->node;
      else EXPECT_EQ(m.f->cell, c) << c->node;
    }
  }
  for (const Qmfnode& b : r) EXPECT_FALSE(linkof(&b).null()) << b.node;
}

}  // namespace hxtest
