// Interface and partition templates: command text written into the journal
// that expresses the partition intervals of the current block part as named
// parameters, so that the journal can be edited into a parameterised command
// file whose interface sides keep matching node counts when the partitions
// change. An interval's parameter is "p", the part number, the direction
// letter and the interval number (p2j3: the third j interval of part 2),
// referred to as "%p2j3".
//
// The "bb" template is comment lines ("C   "), one per running direction of
// each second side: the side's first interval set to the master's interval
// sum over the matching range less the side's other intervals. The "trbb"
// template is tagged lines ("T   ", "K   "): per running direction a "para"
// block setting TB1 to the side's interval sum ("T   ") and TB2 to the
// master's ("K   "), then the guard that stops the command file unless
// TB1 is twice an even TB2 or three times TB2. The partition template is
// one parameter line per present interval and the "mseq" lines that apply
// a changed parameter as a modification of its interval.
#pragma once

#include <string>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The parameter name of interval number of direction letter ('i', 'j',
// 'k') of part part.
std::string tplparmname(hxint part, char letter, hxint number);

// One side region checked against the master data of its interface.
struct Bbtplside {
  // 0 usable; 1 its dimension differs from the master's or, for a line, the
  // interval counts are no multiples of one another; 2 the master's node
  // counts are below 1; 3 no such interface or no master data.
  hxint status = 3;
  bool runs[3] = {};  // the directions of the region that run
  hxint orient = 0;   // a face: its orientation code 1..8 against the master
  // The master's part number, shape code (2, 3, 4 an edge along i, j, k; 5,
  // 6, 7 a face of constant i, j, k) and running ranges in reduced indices.
  hxint masterpart = 0, shape = 0;
  hxint range[4] = {};
};

// The check of the region full (full indices, low corner first) of
// interface iface; a face is oriented through its nodes in g mapped by
// M p + t (M by rows).
Bbtplside bbtplcheck(const hxint full[6], hxint iface, const Nodegrid& g, const double t[3],
                     const double M[9]);

// The templates of the current part's second "bb" sides and of its "trbb"
// sides into the journal; g holds the part's nodes in full indices.
void bbtemplate(const Nodegrid& g);
void trbbtemplate(const Nodegrid& g);

// The partition template of part part from its reduced index lists (counts
// ni, nj, nk; an entry 0 marks a deleted partition) into the journal.
void mseqtemplate(hxint part, hxint ni, hxint nj, hxint nk, const hxint* ilist,
                  const hxint* jlist, const hxint* klist);

}  // namespace hx
