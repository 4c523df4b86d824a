// What the drawers of the merge picture read of the merged mesh: the
// merged node table (work array 7: x, y, z, the merged number and the
// constraint code of every node row), the projected nodes (work array 8:
// window x, y and depth of every node row, as the merge phase projects
// them), the first row of each merged number, the counts, and the title
// switch of the picture. Made afresh for every picture from the work space;
// valid until the work space next grows.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/nodetable.h"
#include "core/scratchrec.h"
#include "core/types.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/view/viewstate.h"
#include "part/meshcounts.h"
#include "part/parttable.h"

namespace hx {

struct Mrgctx {
  hxint n = 0;      // rows of the merged node table
  hxint nproj = 0;  // projected rows
  hxint nparts = 0;
  bool title = false;  // drawers write their titles
  double cw = 0.0, ch = 0.0;
  const std::int64_t* table = nullptr;  // work array 7
  const std::int64_t* proj = nullptr;   // work array 8
  bool projwork8 = false;                // proj views work array 8 (not a picture's own copy)
  std::vector<hxint> first;              // first row of merged number m at m

  Mrgctx() = default;
  Mrgctx(const Mrgctx&) = default;
  Mrgctx(Mrgctx&&) noexcept = default;
  Mrgctx& operator=(const Mrgctx&) = default;
  Mrgctx& operator=(Mrgctx&&) noexcept = default;
  // Keeps the first-row table's storage for the next context: a large mesh's
  // table is megabytes of fresh pages otherwise, every picture.
  ~Mrgctx();

  bool has(hxint node) const { return node >= 1 && node <= n; }
  // The merged number of a node row (0 outside the table).
  hxint merged(hxint node) const {
    if (!has(node)) return 0;
    checkviews();
    return table[nodecolpos(n, Nodecol::merged, node) - 1];
  }
  // The row that stands for a node: the first of its merged group.
  hxint lead(hxint node) const { return leadof(node, merged(node)); }
  // The same of a node whose merged number m is known.
  hxint leadof(hxint node, hxint m) const {
    if (m >= 1 && m < static_cast<hxint>(first.size()) && first[static_cast<std::size_t>(m)] >= 1)
      return first[static_cast<std::size_t>(m)];
    return node;
  }
  // The first row of merged number m (0 when no row has it).
  hxint rowof(hxint m) const {
    return m >= 1 && m < static_cast<hxint>(first.size()) ? first[static_cast<std::size_t>(m)] : 0;
  }
  // Model coordinates of the node's group (its lead row).
  double mx(hxint node) const;
  double my(hxint node) const;
  double mz(hxint node) const;
  // Coordinate a (0 x, 1 y, 2 z) of the node's own row.
  double rowcoord(hxint node, int a) const;
  // Window position and depth of the node's group; front: depth below the cut.
  double wx(hxint node) const;
  double wy(hxint node) const;
  double depth(hxint node) const;
  bool front(hxint node) const;
  // wx, wy and front of a node in one look-up of its group.
  struct Wpoint {
    double x = 0.0, y = 0.0;
    bool front = false;
  };
  Wpoint wpoint(hxint node) const { return has(node) ? rowpoint(lead(node)) : Wpoint{}; }
  // The same of a lead row r.
  Wpoint rowpoint(hxint r) const {
    Wpoint p;
    if (r < 1 || r > nproj) {
      p.front = farmark < depthset.cut;
      return p;
    }
    checkviews();
    p.x = std::bit_cast<double>(proj[r - 1]);
    p.y = std::bit_cast<double>(proj[nproj + r - 1]);
    p.front = std::bit_cast<double>(proj[2 * nproj + r - 1]) < depthset.cut;
    return p;
  }
  // The constraint code of a node row.
  hxint code(hxint node) const;
  // In the checked builds: the run ends when the table or the projected
  // nodes have moved since the context was made (a picture that grew an
  // array after it).
  void checkviews() const {
    if constexpr (HX_WACHECK) {
      if (table != wordptr(wabase(wa::work7)) || (projwork8 && proj != wordptr(wabase(wa::work8))))
        wacheckfail("merged-mesh context read after its arrays moved (table, projected nodes)", wa::work7, wa::work8);
    }
  }
};

// The context of the current merged mesh.
Mrgctx mrgctx();

// The 4-node face records part by part: f(rec, part) for each record of
// parts 1 to c.nparts; the records after the last part's are not read.
template <class F>
void forpartshells(const Mrgctx& c, F&& f) {
  scrfc4rew();
  hxint rec[17];
  hxint done = 0;
  for (hxint i = 1; i <= c.nparts && partintpos(i, Partint::lastface4) <= walen(wa::parttab44); ++i) {
    const hxint last = std::min(partint(i, Partint::lastface4), mesh.nface4rec);
    for (; done < last; ++done) {
      scrfc4get(rec);
      f(static_cast<const hxint*>(rec), i);
    }
  }
}

// The title line of a drawer: pen 1, at (0.01, 1 - 2h), anchor mode 0.
void drawtitle(const Mrgctx& c, const std::string& text);
// The same with the switch and the character height ch given.
void drawtitle(bool on, double ch, const std::string& text);
// A number right-aligned in w characters (asterisks when it does not fit).
std::string fieldint(hxint v, int w);
// Whether degenerate faces are counted: a condition entry was added since
// the last picture (setting 47 is 1).
bool degencounting();
// A 4-node face whose merged corners repeat an edge.
bool degenface(const Mrgctx& c, const hxint* corners);
// The degenerate-face warning: " warning - ", the count in 4 characters,
// then the text.
void degenwarning(hxint count, const std::string& text);

}  // namespace hx
