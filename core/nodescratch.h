// The node scratch file: every node a part creates goes into a page buffer
// of 128 nodes; a full page (or a part's last nodes) is written to the node
// file (unit 7), and writing it is when the part's transformations are
// applied and its bounding box grows. The merge phase reads the pages back
// into the coordinate arrays of the merged mesh.
//
// Producers append a node with scrndadd, which writes a full page at once
// (in batches of pages, as the element records are written).
// Nodes are numbered from 1 in file order, page after page; a short page
// leaves no gap. A node whose x is bigreal or more is a placeholder: no
// transformation moves it and no box counts it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/hookcheck.h"
#include "core/realarr.h"
#include "core/types.h"

namespace hx {

inline constexpr hxint nodeunit = 7;
inline constexpr hxint nodepagesize = 128;
inline constexpr double nodeplaceholder = bigreal;

struct Nodeentry {
  double x, y, z;
  hxint code;  // what the merge phase loads into its node-constraint array
};

// True for a placeholder entry, which no transformation moves and no box
// counts.
inline bool nodeisplaceholder(const Nodeentry& e) { return !(e.x < nodeplaceholder); }

// The placement of the nodes of a page being written: the part's
// transformation stack, the active local coordinate system and the output
// placement (part/xfstack, which registers it at start-up). It moves the n
// entries in place and leaves the placeholders alone.
using Nodeplacer = void (*)(Nodeentry* entries, hxint n);
void setnodeplacer(Nodeplacer placer);
void nodeplacermissing(Hooknames& missing);

// A page and file record: the count, then 128 entries (4,104 bytes).
struct Nodepage {
  hxint count = 0;
  Nodeentry entry[nodepagesize] = {};
};
static_assert(sizeof(Nodepage) == 4104);

struct Scrnodes {
  Nodepage page;    // the pending nodes
  hxint pages = 0;  // pages written so far, the pages behind included
  // The nodes each page written holds, page after page: where a page's
  // first node goes is known without reading the pages before it, so the
  // pages are read back on several threads at once.
  std::vector<std::uint8_t> counts;
  // Full pages written behind: the last behind.size() of pages, which go to
  // the file in one call when a batch is full, at an explicit flush, and
  // before the file is read or rewritten.
  std::vector<Nodepage> behind;
  std::vector<Nodepage> spare;  // the pages being written, when a write is in flight
};
namespace core {
inline Scrnodes scrnodes;  // the mutable instance: core/ only
}
inline const Scrnodes& scrnodes = core::scrnodes;

// Writes the pending nodes as the next page (also when there are none), and
// every page behind it, after the transformation stack, the active local
// coordinate system and the output placement have moved them, growing the
// bounding box of their part: box(1..3) the minima, box(4..6) the maxima.
void scrndflush(Realout box);
// Appends a node to the pending page; a page made full is written as
// scrndflush writes it, growing box.
void scrndadd(double x, double y, double z, hxint code, Realout box);
// The same for n entries in order; a run of many whole pages is made into
// pages (placed, counted in the box) on the work threads, a run of pages
// each, joined in order to the pages behind.
void scrndaddmany(const Nodeentry* entries, hxint n, Realout box);
// Writes the pending nodes unchanged as the next page, and every page behind
// it; nothing when none is pending.
void scrndflushraw();
// Appends a node to the pending page; a page made full is written
// unchanged (the nodes the merge phase adds, already in place).
void scrndaddraw(double x, double y, double z, hxint code);
// Empties the buffer without writing.
void scrndreset();
// Reads the pages from page first on into x, y, z and code from index 1;
// a large file is read on the work threads, a run of pages each, into the
// same words.
void scrndreadall(Realout x, Realout y, Realout z, hxint* code, hxint first);
// The same for the code alone.
void scrndreadcode(hxint* code, hxint first);
// Moves the nodes first..last of a part already in the file by matrix (row
// after row) and shift, in the file and in x, y, z, and sets the part's box
// (as for scrndflush) anew.
void scrndpartbox(Realout x, Realout y, Realout z, hxint first, hxint last,
                  const double matrix[9], const double shift[3], Realout box);

// The node file's state as a mark to come back to: noderollback drops
// every node added after the mark (the pages written since and the
// pending page as it stood), the nodes before it as they were.
struct Nodemark {
  hxint pages = 0;
  Nodepage page;
};
Nodemark nodemarknow();
void noderollback(const Nodemark& m);

// The per-run reset of the state of this file (registered at start-up by
// core/hooks).
void nodescratchreset();

}  // namespace hx
