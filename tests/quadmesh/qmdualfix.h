// Test fixture: the dual of an m x n grid of quads on the square [0, m] x
// [0, n] (disk parameters the same, scaled into [-1, 1]): one interior node
// per quad, one boundary node per boundary edge in counter-clockwise chain
// order from the bottom edge at the lower-left corner, chords straight
// across, each boundary node's mesh node the corner where its edge starts.
#pragma once

#include <vector>

#include "quadmesh/polygons/qmngon.h"

namespace hxtest {

struct Griddual {
  hx::Qmesh& m;
  hx::hxint nx, ny;
  double x0 = 0.0;
  std::vector<hx::Qminode*> q;      // quad (a, b) at a + nx * b
  std::vector<hx::Qmbnode*> bnodes;  // the chain

  Griddual(hx::Qmesh& mesh, hx::hxint nx_, hx::hxint ny_, double xoff = 0.0, hx::hxint first = 1)
      : m(mesh), nx(nx_), ny(ny_), x0(xoff) {
    using namespace hx;
    const auto uv = [&](double x, double y, Qmdnode* d) {
      d->p = {x0 + x, y, 0.0};
      d->u = 2.0 * x / static_cast<double>(nx) - 1.0;
      d->v = 2.0 * y / static_cast<double>(ny) - 1.0;
    };
    hxint num = first;
    for (hxint b = 0; b < ny; ++b)
      for (hxint a = 0; a < nx; ++a) {
        Qminode* e = m.newinode();
        e->number = num++;
        uv(static_cast<double>(a) + 0.5, static_cast<double>(b) + 0.5, e);
        q.push_back(e);
      }
    // The chain: bottom, right, top, left; each with its quad, its side of
    // that quad (0 down, 1 right, 2 up, 3 left) and the corner it starts at.
    struct Edge {
      hxint a, b, side;
      double cx, cy, mx, my;
    };
    std::vector<Edge> es;
    for (hxint a = 0; a < nx; ++a) es.push_back({a, 0, 0, a + 0.5, 0.0, double(a), 0.0});
    for (hxint b = 0; b < ny; ++b) es.push_back({nx - 1, b, 1, double(nx), b + 0.5, double(nx), double(b)});
    for (hxint a = nx - 1; a >= 0; --a) es.push_back({a, ny - 1, 2, a + 0.5, double(ny), a + 1.0, double(ny)});
    for (hxint b = ny - 1; b >= 0; --b) es.push_back({0, b, 3, 0.0, b + 0.5, 0.0, b + 1.0});
    for (const Edge& e : es) {
      Qmbnode* bn = m.newbnode();
      bn->number = num++;
      uv(e.cx, e.cy, bn);
      bn->mesh = {x0 + e.mx, e.my, 0.0};
      bn->meshfixed = 1;
      Qminode* in = at(e.a, e.b);
      bn->link = in;
      in->link[e.side] = bn;
      in->flags |= 1u << e.side;
      bnodes.push_back(bn);
    }
    const auto nb = static_cast<hxint>(bnodes.size());
    for (hxint i = 0; i < nb; ++i) {
      bnodes[static_cast<std::size_t>(i)]->next = bnodes[static_cast<std::size_t>((i + 1) % nb)];
      bnodes[static_cast<std::size_t>(i)]->prev = bnodes[static_cast<std::size_t>((i + nb - 1) % nb)];
    }
    // Chord ends: bottom a with top a, right b with left b.
    for (hxint a = 0; a < nx; ++a) pair(a, 2 * nx + ny - 1 - a);
    for (hxint b = 0; b < ny; ++b) pair(nx + b, 2 * nx + 2 * ny - 1 - b);
    for (hxint b = 0; b < ny; ++b)
      for (hxint a = 0; a < nx; ++a) {
        Qminode* e = at(a, b);
        if (b > 0) e->link[0] = at(a, b - 1);
        if (a + 1 < nx) e->link[1] = at(a + 1, b);
        if (b + 1 < ny) e->link[2] = at(a, b + 1);
        if (a > 0) e->link[3] = at(a - 1, b);
      }
    hx::Qmfactor* f = m.newfactor();
    f->bnodes = bnodes;
    f->nb = nb;
    f->nq = nx * ny;
  }
  hx::Qminode* at(hx::hxint a, hx::hxint b) const { return q[static_cast<std::size_t>(a + nx * b)]; }
  void pair(hx::hxint i, hx::hxint j) {
    bnodes[static_cast<std::size_t>(i)]->chordend = bnodes[static_cast<std::size_t>(j)];
    bnodes[static_cast<std::size_t>(j)]->chordend = bnodes[static_cast<std::size_t>(i)];
  }
  hx::hxint nb() const { return static_cast<hx::hxint>(bnodes.size()); }
  hx::hxint trace(unsigned& ip, unsigned& pp, hx::hxint& npoly) {
    return hx::qmngons(m, nullptr, bnodes, nx * ny, nb(), ip, pp, npoly);
  }
};

}  // namespace hxtest
