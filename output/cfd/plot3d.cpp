// The PLOT3D grid: see plot3d.h.
#include "output/cfd/plot3d.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/comments.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "output/blockgrid.h"
#include "output/deckcheck.h"
#include "output/writers.h"
#include "output/writersvc.h"

namespace hx {

// The index ranges of the saved block lines, block 1 on while they exist.
std::vector<std::array<hxint, 6>> blocklines() {
  std::vector<std::array<hxint, 6>> out;
  for (hxint k = 1;; ++k) {
    char text[80];
    hxint status = 1;
    commentget(1, k, text, 80, status);
    // The first number without a line ends the list, so a block line after a gap in the numbers is
    // not seen.
    if (status != 0) break;
    std::array<hxint, 6> b{};
    const std::string line(text, 80);
    for (int f = 0; f < 6; ++f) {
      const std::string field = line.substr(static_cast<std::size_t>(10 + 10 * f), 10);
      // The first ten columns are passed over, and the six fields start at columns 10, 20 and so
      // on to 60, counted from 0. A blank field is tested for because std::stoll throws on it.
      b[static_cast<std::size_t>(f)] = field.find_first_not_of(' ') == std::string::npos ? 0 : std::stoll(field);
    }
    out.push_back(b);
  }
  return out;
}

namespace {

// Values five to a record, (1p,5(1x,e16.8)), a three-digit exponent with
// its "E": the grid's readers are C and C++ programs too.
void fives(Deck& deck, const std::vector<double>& v) {
  // Twelve values make records of 5, 5 and 2. A full record is 5 times 17 characters and the line
  // end, 86 in all, within the 96 asked for.
  for (std::size_t at = 0; at < v.size(); at += 5) {
    char* p = deck.room(96);
    for (std::size_t k = at; k < v.size() && k < at + 5; ++k) {
      *p++ = ' ';
      p = putpeletter(p, v[k], 16, 8);
    }
    *p++ = '\n';
    deck.done(p);
  }
}

void ints35(Deck& deck, const std::vector<int>& v) {
  // The values are 0 or 1, so a width of 2 leaves a blank between them. A full record takes 71
  // characters.
  for (std::size_t at = 0; at < v.size(); at += 35) {
    char* p = deck.room(96);
    for (std::size_t k = at; k < v.size() && k < at + 35; ++k) p = putiw(p, v[k], 2);
    *p++ = '\n';
    deck.done(p);
  }
}

}  // namespace

bool wrtplot3dgrid(const Mergedmesh& mesh, Deck& deck, bool blanking) {
  // One brick is enough to make the whole grid three-dimensional. A mesh with neither bricks nor
  // shells counts as success, with nothing written.
  const bool three = mesh.counts.nbrick8 > 0;
  if (!three && mesh.counts.nshell4 <= 0) return true;
  const auto blocks = blocklines();
  // The blocks' points and cells must lie within the mesh's nodes and
  // element records.
  hxint points = 0, cells = 0;
  for (const auto& b : blocks) {
    const hxint ni = b[1] - b[0] + 1, nj = b[3] - b[2] + 1, nk = b[5] - b[4] + 1;
    if (ni < 1 || nj < 1 || nk < 1) {
      // A box with no node is turned into a count the mesh can't hold, so that the check below
      // refuses it.
      points = mesh.nodes.n + 1;
      break;
    }
    points += ni * nj * nk;
    // A sheet's cells are counted over its two open axes: 3 by 4 by 1 nodes make 2 * 3 = 6 cells.
    // With neither nk nor nj at 1, the sheet is taken as one of constant i.
    cells += three ? (ni - 1) * (nj - 1) * (nk - 1)
                   : (nk == 1 ? (ni - 1) * (nj - 1) : nj == 1 ? (ni - 1) * (nk - 1) : (nj - 1) * (nk - 1));
  }
  const hxint records = three ? mesh.counts.brick8recs : mesh.counts.face4recs;
  const std::string_view title = blanking ? "CFD-ACE" : "PLOT3D";
  if (points > mesh.nodes.n) {
    blockgridmisfit(title, "nodes", points, mesh.nodes.n);
    return false;
  }
  // Only the blanking pass reads element records, so a plain grid isn't held to their number.
  if (blanking && cells > records) {
    blockgridmisfit(title, "cells", cells, records);
    return false;
  }
  if (three) putmsgtext(blanking ? " creating CFD-ACE file" : " creating PLOT3D file");
  deckfigures(9, nullptr, "the 9 significant figures of the grid file change by more than a tenth: the model lies too far from the origin for its size");
  deck.line(fmti(static_cast<hxint>(blocks.size()), 12));
  for (const auto& b : blocks) {
    const hxint ni = b[1] - b[0] + 1, nj = b[3] - b[2] + 1, nk = b[5] - b[4] + 1;
    if (three) deck.line(fmti(ni, 12) + fmti(nj, 12) + fmti(nk, 12));
    else if (nk == 1) deck.line(fmti(ni, 12) + fmti(nj, 12));
    else if (nj == 1) deck.line(fmti(ni, 12) + fmti(nk, 12));
    else deck.line(fmti(nj, 12) + fmti(nk, 12));
  }
  const double tol = coordtol.zerotol;
  const Mergednodes& nd = mesh.nodes;
  hxint at = 0, rec = 0;
  for (const auto& b : blocks) {
    const hxint ni = b[1] - b[0] + 1, nj = b[3] - b[2] + 1, nk = b[5] - b[4] + 1;
    const hxint n = ni * nj * nk;
    // A sheet writes two coordinates, chosen by the same tests as the two counts on its size line:
    // nk == 1 gives x and y, nj == 1 gives x and z, else y and z.
    std::array<bool, 3> axes = {true, true, true};
    if (!three) axes = nk == 1 ? std::array<bool, 3>{true, true, false}
                       : nj == 1 ? std::array<bool, 3>{true, false, true}
                                 : std::array<bool, 3>{false, true, true};
    std::vector<double> v(static_cast<std::size_t>(n));
    for (int a = 0; a < 3; ++a) {
      if (!axes[static_cast<std::size_t>(a)]) continue;
      for (hxint q = 0; q < n; ++q) v[static_cast<std::size_t>(q)] = tolcoord(nd.coord(at + q + 1, a), tol);
      fives(deck, v);
    }
    at += n;
    if (!blanking) continue;
    // 1 at the corners of each cell whose element is of material 1, the
    // cells taking the element records in turn.
    hxint na = ni, nb = nj, nc = nk;
    if (!three) {
      if (nk == 1) na = ni, nb = nj;
      else if (nj == 1) na = ni, nb = nk;
      else na = nj, nb = nk;
      nc = 1;
    }
    // One value a node, with i running fastest like the coordinates. With na = 3, the node i = 1,
    // j = 2, k = 0 has the place 2 * 3 + 1 = 7.
    std::vector<int> blank(static_cast<std::size_t>(na * nb * nc), 0);
    auto mark = [&](hxint i, hxint j, hxint k) { blank[static_cast<std::size_t>((k * nb + j) * na + i)] = 1; };
    // A sheet has nc = 1 but still needs one pass, hence the lower bound of 1 for shells. For
    // bricks the bound is 0, so a flat block takes no element record.
    for (hxint k = 0; k < std::max<hxint>(nc - 1, three ? 0 : 1); ++k)
      for (hxint j = 0; j < nb - 1; ++j)
        for (hxint i = 0; i < na - 1; ++i) {
          // Counted for every cell, whatever its material, and carried on from block to block. A
          // cell passed over without it would give all later cells the wrong element.
          ++rec;
          hxint mat = 0;
          if (three) {
            Brick8 br{};
            mesh.bricks8(rec, 1, &br);
            mat = br.mat;
          } else {
            hxint f[17];
            mesh.face4(rec, f);
            mat = f[Fc4w::mat];
          }
          if (mat != 1) continue;
          // The bits of c choose the corner: c = 5 is i + 1, j, k + 1. A node shared by several
          // cells gets 1 as soon as one of them is of material 1.
          for (int c = 0; c < (three ? 8 : 4); ++c) mark(i + (c & 1), j + ((c >> 1) & 1), three ? k + ((c >> 2) & 1) : 0);
        }
    ints35(deck, blank);
  }
  return true;
}

void wrtplot3d(const Mergedmesh& mesh, Deck& deck) {
  if (!wrtplot3dgrid(mesh, deck, false)) setdeckfailed(1);
}

}  // namespace hx
