// The settings table: 55 numbered 8-byte settings that one subsystem sets and
// others read without a shared record between them. Every slot has a name
// (parm::nparts, parm::outcode, ...) and a type: an integer, a real or an
// output code. The accessors take the name, never a number, and a slot can be
// read and written only as its own type: reading an integer slot as a real,
// or the reverse, does not compile, and the slot table below refuses a name
// whose type disagrees with the kind of its number.
#pragma once

#include <type_traits>

#include "core/outcode.h"
#include "core/types.h"

namespace hx {

inline constexpr hxint parmslots = 55;

// The real slots are 26 to 28, 34 to 42 and 50 to 53; the others hold integers.
consteval bool parmisreal(hxint k) {
  return (k >= 26 && k <= 28) || (k >= 34 && k <= 42) || (k >= 50 && k <= 53);
}

struct parm;

// A slot of type T (hxint, double or Outcode). Only the table in struct parm
// makes slots, so no code names a slot by its number.
template <class T>
class Parmslot {
 public:
  constexpr hxint number() const { return k_; }

 private:
  friend struct parm;
  consteval explicit Parmslot(hxint k) : k_(k) {
    // A throw here stops the constant evaluation: the build fails.
    if (k < 1 || k > parmslots) throw "settings slot outside 1..55";
    if (parmisreal(k) != std::is_same_v<T, double>) throw "settings slot of the wrong kind";
  }
  hxint k_;
};

using Intslot = Parmslot<hxint>;
using Realslot = Parmslot<double>;
using Codeslot = Parmslot<Outcode>;

// The slots, by name.
struct parm {
  static constexpr Codeslot outcode{1};  // the chosen output code (none for none)
  // The node count with which the merge arrays were last laid out.
  static constexpr Intslot nodesize{2};
  static constexpr Intslot nodepages{3};  // node pages written when nodesize was last set
  // Coordinate exchange: the coordinate (1, 2, 3) that becomes the first,
  // second and third one ("exch").
  static constexpr Intslot exch1{4};
  static constexpr Intslot exch2{5};
  static constexpr Intslot exch3{6};
  static constexpr Intslot nlocxf{7};   // local transformations ("lct")
  static constexpr Intslot nglobxf{8};  // global transformations ("gct")
  static constexpr Intslot nlevxf{9};   // level transformations ("levct"), the most used so far
  // The nodes whose active bit the merge phase has set; raised by its
  // commands that add nodes or elements.
  static constexpr Intslot mergesize{10};
  // The active nodes in parts at the last merge; raised by the merge phase's
  // element splitting.
  static constexpr Intslot splitcount{11};
  static constexpr Intslot numrule{12};  // node/element numbering rule ("nerl")
  // The highest merged node number of the last numbering or merge
  // ("nextnode" - 1).
  static constexpr Intslot lastnode{13};
  static constexpr Intslot noplot{14};         // 1 while pictures are off
  static constexpr Intslot facelistcount{15};  // faces counted by the face-list builder
  static constexpr Intslot nparts{16};         // parts made ("nextprt" - 1)
  static constexpr Codeslot defcode{17};  // the code whose material and option commands take words
  static constexpr Intslot outfiles{18};  // output files written
  // 1 when the code at the first part writes block-structured files.
  static constexpr Intslot blockfiles{19};
  // Options of the IGES reader: "proe", "trimdc", "trimming", "ltrim", "catia".
  static constexpr Intslot igesproe{20};
  static constexpr Intslot igestrimdc{21};
  static constexpr Intslot igestrim{22};
  static constexpr Intslot igesltrim{23};
  static constexpr Intslot igescatia{24};
  static constexpr Intslot pickednode{25};  // "node": the node last found by a pick or search
  // "xprj", "yprj", "zprj": the point last found by a projection or a point command.
  static constexpr Realslot xprj{26};
  static constexpr Realslot yprj{27};
  static constexpr Realslot zprj{28};
  static constexpr Intslot partexprs{29};    // 1 once the current part has an expression command
  static constexpr Intslot parttepro{30};    // 1 once the current part has a "tepro" command
  static constexpr Intslot igesunigraf{31};  // IGES option "unigraf"
  static constexpr Intslot transetup{32};    // set by the end-of-part transition set-up
  static constexpr Intslot transexch{33};    // between the end-of-part driver and the transitions
  // "xnrm", "ynrm", "znrm": the normal last found.
  static constexpr Realslot xnrm{34};
  static constexpr Realslot ynrm{35};
  static constexpr Realslot znrm{36};
  // "xcrprod", "ycrprod", "zcrprod": the last cross product.
  static constexpr Realslot xcrprod{37};
  static constexpr Realslot ycrprod{38};
  static constexpr Realslot zcrprod{39};
  static constexpr Realslot inprod{40};    // "inprod": the last inner product
  static constexpr Realslot distance{41};  // "distance": the last distance
  static constexpr Realslot subang{42};    // "subang": the last subtended angle
  // The mesh scale of a block part's part phase; 1 at its "endpart".
  static constexpr Intslot meshscale{43};
  static constexpr Intslot bludemode{44};      // set when a blude or aquad part starts
  static constexpr Intslot facelistparts{45};  // parts whose faces the face list holds
  static constexpr Intslot transdriver{46};    // set by the transition driver
  // 1 after a merge command added to the mesh, 0 after a merge picture.
  static constexpr Intslot mergeadded{47};
  // Set by the projection drivers for the end-of-part steps.
  static constexpr Intslot projdrv1{48};
  static constexpr Intslot projdrv2{49};
  // "mean", "standev", "minmea", "maxmea": statistics of the last quality measure.
  static constexpr Realslot mean{50};
  static constexpr Realslot standev{51};
  static constexpr Realslot minmea{52};
  static constexpr Realslot maxmea{53};
  static constexpr Intslot projdrv3{54};
  static constexpr Intslot pickedelem{55};  // "element": the element last found
};

// An integer slot, an output-code slot and a real slot.
hxint parmget(Intslot s);
Outcode parmget(Codeslot s);
double parmgetr(Realslot s);
void parmset(Intslot s, hxint v);
void parmset(Codeslot s, Outcode v);
void parmsetr(Realslot s, double v);

// Every slot 0, as a new process has them.
void parmreset();

}  // namespace hx
