// The GRIDGEN3 and IRI grids: see gridgen.h.
#include "output/cfd/gridgen.h"

#include <bit>
#include <cstring>
#include <vector>

#include "core/textfmt.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "output/cfd/plot3d.h"
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/outfiles.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

namespace {

// The blocks' nodes and cells within the mesh's nodes and bricks; false
// after the message.
bool fits(const Mergedmesh& mesh, const std::vector<std::array<hxint, 6>>& blocks, bool cells) {
  hxint points = 0, bricks = 0;
  for (const auto& b : blocks) {
    const hxint ni = b[1] - b[0] + 1, nj = b[3] - b[2] + 1, nk = b[5] - b[4] + 1;
    if (ni < 1 || nj < 1 || nk < 1) return false;
    points += ni * nj * nk;
    bricks += std::max<hxint>(ni - 1, 0) * std::max<hxint>(nj - 1, 0) * std::max<hxint>(nk - 1, 0);
  }
  if (points <= mesh.nodes.n && (!cells || bricks <= mesh.counts.brick8recs)) return true;
  putmsgtext(" error - incorrect Hexmaker internal data base for this output");
  setdeckfailed(1);
  return false;
}

void putword(std::vector<unsigned char>& r, std::uint64_t u) {
  for (int k = 0; k < 8; ++k) r.push_back(static_cast<unsigned char>((u >> (8 * k)) & 0xffu));
}

}  // namespace

void wrtvolgrid(const Mergedmesh& mesh, Deck&) {
  putmsgtext(" creating GRIDGEN3D binary VOLGRID file");
  const auto blocks = blocklines();
  if (!fits(mesh, blocks, false)) return;
  // "VOLGRID" in the current directory whatever the output name says: the
  // name is the format's, and no output folder (a device's) takes it.
  Outfile f;
  f.open("VOLGRID", "", " error - cannot create VOLGRID output file");
  putmsgtext(" output file name is VOLGRID");
  std::vector<unsigned char> r;
  putword(r, static_cast<std::uint64_t>(blocks.size()));
  f.record(r.data(), r.size());
  const double tol = coordtol.zerotol;
  hxint at = 0;
  for (const auto& b : blocks) {
    const hxint ni = b[1] - b[0] + 1, nj = b[3] - b[2] + 1, nk = b[5] - b[4] + 1, n = ni * nj * nk;
    r.clear();
    for (const hxint v : {ni, nj, nk}) putword(r, static_cast<std::uint64_t>(v));
    f.record(r.data(), r.size());
    r.clear();
    for (int a = 0; a < 3; ++a)
      for (hxint q = 1; q <= n; ++q) putword(r, std::bit_cast<std::uint64_t>(tolcoord(mesh.nodes.coord(at + q, a), tol)));
    f.record(r.data(), r.size());
    at += n;
  }
  f.close();
}

void wrtiri(const Mergedmesh& mesh, Deck& deck) {
  if (mesh.counts.nbrick8 <= 0) return;
  putmsgtext(" creating Innovative Research Inc. grid file");
  deckfigures(9, nullptr, "the 9 significant figures of the grid file change by more than a tenth: the model lies too far from the origin for its size");
  const auto blocks = blocklines();
  if (!fits(mesh, blocks, true)) return;
  deck.line(fmti(static_cast<hxint>(blocks.size()), 12));
  for (const auto& b : blocks) deck.line(fmti(b[1] - b[0] + 1, 12) + fmti(b[3] - b[2] + 1, 12) + fmti(b[5] - b[4] + 1, 12));
  const Mergednodes& nd = mesh.nodes;
  const double tol = coordtol.zerotol;
  hxint at = 0, rec = 0;
  for (const auto& b : blocks) {
    const hxint ni = b[1] - b[0] + 1, nj = b[3] - b[2] + 1, nk = b[5] - b[4] + 1;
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
