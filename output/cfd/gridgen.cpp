// The GRIDGEN3 and IRI grids: see gridgen.h.
#include "output/cfd/gridgen.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#include <vector>

#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "output/blockgrid.h"
#include "output/cfd/plot3d.h"
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/outfiles.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The blocks' nodes and cells within the mesh's nodes and bricks; false
// after the message that says which they pass (a box of no node is no
// block the part build saves).
bool fits(const Mergedmesh& mesh, std::string_view title, const std::vector<std::array<hxint, 6>>& blocks, bool cells) {
  hxint points = 0, bricks = 0;
  for (const auto& b : blocks) {
    const hxint ni = b[1] - b[0] + 1, nj = b[3] - b[2] + 1, nk = b[5] - b[4] + 1;
    if (ni < 1 || nj < 1 || nk < 1) {
      putmsgtext(badgridcount);
      setdeckfailed(1);
      return false;
    }
    points += ni * nj * nk;
    bricks += std::max<hxint>(ni - 1, 0) * std::max<hxint>(nj - 1, 0) * std::max<hxint>(nk - 1, 0);
  }
  if (points > mesh.nodes.n) {
    blockgridmisfit(title, "nodes", points, mesh.nodes.n);
    return false;
  }
  if (cells && bricks > mesh.counts.brick8recs) {
    blockgridmisfit(title, "cells", bricks, mesh.counts.brick8recs);
    return false;
  }
  return true;
}

void putword(std::vector<unsigned char>& r, std::uint64_t u) {
  for (int k = 0; k < 8; ++k) r.push_back(static_cast<unsigned char>((u >> (8 * k)) & 0xffu));
}

// The node step of the grid of a block whose first node is node: 2 for a
// quadratic part, whose every second node is a mid-side or centre node (a
// 20-node part's centres are not even placed), so that its grid is that of
// its vertices; else 1.
hxint gridstep(const Mergedmesh& mesh, hxint node, hxint ni, hxint nj, hxint nk) {
  if (ni % 2 == 0 || nj % 2 == 0 || nk % 2 == 0) return 1;
  for (hxint p = 1; p <= mesh.nparts(); ++p) {
    const Mergedpart& r = mesh.part(p);
    if (node >= r.firstnode && node <= r.lastnode) return quadpart(mesh, p) ? 2 : 1;
  }
  return 1;
}

}  // namespace

void wrtvolgrid(const Mergedmesh& mesh, Deck&) {
  putmsgtext(" creating GRIDGEN3D binary VOLGRID file");
  const auto blocks = blocklines();
  if (!fits(mesh, "GRIDGEN3", blocks, false)) return;
  if (blocks.empty()) {
    // A file of no grid is no file: the mesh's nodes are of no part's block
    // (a mesh read from a file).
    putmsgtext(" error - GRIDGEN3 writes the parts' blocks: the mesh holds none, no file is written");
    setdeckfailed(1);
    return;
  }
  // "VOLGRID" in the current directory whatever the output name says: the
  // name is the format's, and no output folder (a device's) takes it.
  Outfile f;
  f.open("VOLGRID", "", " error - cannot create VOLGRID output file");
  putmsgtext(" output file name is VOLGRID");
  std::vector<unsigned char> r;
  putword(r, static_cast<std::uint64_t>(blocks.size()));
  f.record(r.data(), r.size());
  const double tol = coordtol.zerotol;
  hxint at = 0, skipped = 0;
  // The nodes between the vertices of a quadratic part, each merged node
  // once: the grid places of face and cell centres (off the vertices in two
  // or three indices) are nodes of 27-node bricks alone, not of 20-node
  // ones, whose grid holds them unused.
  std::vector<char> left;
  for (const auto& b : blocks) {
    const hxint ni = b[1] - b[0] + 1, nj = b[3] - b[2] + 1, nk = b[5] - b[4] + 1, n = ni * nj * nk;
    const hxint s = gridstep(mesh, at + 1, ni, nj, nk);
    if (s > 1) {
      left.resize(static_cast<std::size_t>(mesh.nodes.nmerged + 1), 0);
      for (hxint k = 0; k < nk; ++k)
        for (hxint j = 0; j < nj; ++j)
          for (hxint i = 0; i < ni; ++i) {
            const int off = (i % s != 0 ? 1 : 0) + (j % s != 0 ? 1 : 0) + (k % s != 0 ? 1 : 0);
            if (off == 0 || (off > 1 && mesh.elemkind != 3)) continue;
            const hxint m = mesh.nodes.merged(at + 1 + i + ni * (j + nj * k));
            if (m < 1 || m > mesh.nodes.nmerged || left[static_cast<std::size_t>(m)] != 0) continue;
            left[static_cast<std::size_t>(m)] = 1;
            ++skipped;
          }
    }
    r.clear();
    for (const hxint v : {ni, nj, nk}) putword(r, static_cast<std::uint64_t>((v - 1) / s + 1));
    f.record(r.data(), r.size());
    r.clear();
    for (int a = 0; a < 3; ++a)
      for (hxint k = 0; k < nk; k += s)
        for (hxint j = 0; j < nj; j += s)
          for (hxint i = 0; i < ni; i += s)
            putword(r, std::bit_cast<std::uint64_t>(tolcoord(mesh.nodes.coord(at + 1 + i + ni * (j + nj * k), a), tol)));
    f.record(r.data(), r.size());
    at += n;
  }
  f.close();
  if (skipped > 0)
    putmsgtext(" warning - GRIDGEN3 writes the grid of a quadratic part's vertices: " + std::to_string(skipped) +
               (mesh.elemkind == 3 ? " mid-side and centre nodes are left out" : " mid-side nodes are left out"));
}

void wrtiri(const Mergedmesh& mesh, Deck& deck) {
  if (mesh.counts.nbrick8 <= 0) return;
  putmsgtext(" creating Innovative Research Inc. grid file");
  deckfigures(9, nullptr, "the 9 significant figures of the grid file change by more than a tenth: the model lies too far from the origin for its size");
  const auto blocks = blocklines();
  if (!fits(mesh, "IRI", blocks, true)) return;
  // The file's blocks are blocks of cells: a sheet's block (a flat one, of
  // shells) holds none, and is left out, its nodes passed over; its shells
  // are said to be left out after the writer.
  auto solid = [](const std::array<hxint, 6>& b) { return b[1] > b[0] && b[3] > b[2] && b[5] > b[4]; };
  deck.line(fmti(static_cast<hxint>(std::count_if(blocks.begin(), blocks.end(), solid)), 12));
  for (const auto& b : blocks)
    if (solid(b)) deck.line(fmti(b[1] - b[0] + 1, 12) + fmti(b[3] - b[2] + 1, 12) + fmti(b[5] - b[4] + 1, 12));
  const Mergednodes& nd = mesh.nodes;
  const double tol = coordtol.zerotol;
  hxint at = 0, rec = 0;
  for (const auto& b : blocks) {
    const hxint ni = b[1] - b[0] + 1, nj = b[3] - b[2] + 1, nk = b[5] - b[4] + 1;
    if (!solid(b)) {
      at += ni * nj * nk;
      continue;
    }
    for (hxint q = 1; q <= ni * nj * nk; ++q) {
      // The output node that carries the stored node's number.
      const hxint m = nd.merged(at + q);
      const hxint i = m >= 1 ? nd.first(m) : at + q;
      char* p = deck.room(64);
      for (int a = 0; a < 3; ++a) {
        *p++ = ' ';
        p = putpe(p, tolcoord(nd.coord(i, a), tol), 16, 8);
      }
      *p++ = '\n';
      deck.done(p);
    }
    at += ni * nj * nk;
    const hxint cells = (ni - 1) * (nj - 1) * (nk - 1);
    for (hxint c = 0; c < cells; ++c) {
      Brick8 br{};
      mesh.bricks8(++rec, 1, &br);
      deck.line(deckfmti(br.mat, 6, "the material field", "the material lines"));
    }
  }
}

}  // namespace hx
