// The options of the beam command of the merge phase ("bm"): the command's
// state, filled one keyword at a time at " next beam option:" until ";",
// with the checks and messages of every option, and the reader of the six
// constraint flags that a node's options take.
#pragma once

#include "core/types.h"

namespace hx {

// The unset marker of the property words (and of the record fields that
// stay unset).
inline constexpr double beamunset = -3.16e18;
inline bool beamgiven(double v) { return v != beamunset; }

// Slot kinds: 0 or more is the constraint code of a node to be made at the
// slot's coordinates.
namespace beamslot {
inline constexpr hxint none = -3;
inline constexpr hxint node = -1;      // a merged node number
inline constexpr hxint pmass = -2;     // a point-mass number
inline constexpr hxint point = -4;     // slot 3: orientation point or angle
inline constexpr hxint surface = -5;   // slot 3: orientation from a surface
inline constexpr hxint vector = -6;    // slot 3: orientation vector
}  // namespace beamslot

// The property words, from 0.
namespace beamprop {
inline constexpr int off1 = 0;      // r, s, t offsets at the first end (3)
inline constexpr int off2 = 3;      // and at the second end (3)
inline constexpr int ldp = 6;       // longitudinal displacement
inline constexpr int orient = 7;    // orientation point or vector (3)
inline constexpr int theta = 10;    // orientation angle
inline constexpr int sthick = 11;   // s thickness, first and second end (2)
inline constexpr int tthick = 13;   // t thickness, first and second end (2)
inline constexpr int warpage = 15;  // first and last warpage node (2)
inline constexpr int csarea = 17;
inline constexpr int sharea = 18;
inline constexpr int inertia = 19;  // Iss, Itt, Irr (3)
inline constexpr int count = 22;
}  // namespace beamprop

// The release words, from 0: releases 0-5 at the first end, 6-11 at the
// second, 12-17 at the inner joints (displacement r, s, t, rotation r, s, t).
namespace beamrel {
inline constexpr int geom = 18;   // geometry option, 1..4 (0: none)
inline constexpr int noint = 19;  // 1: the offsets are not interpolated
inline constexpr int count = 20;
}  // namespace beamrel

// Distribution kinds of the generated nodes.
namespace beamdist {
inline constexpr hxint even = 0;
inline constexpr hxint firstsize = 1;   // size of the first element
inline constexpr hxint lastsize = 2;    // size of the last element
inline constexpr hxint ratio = 3;
inline constexpr hxint ratios = 4;      // a ratio from each end
inline constexpr hxint density = 5;     // a nodal distribution function
inline constexpr hxint twosizes = 6;    // sizes of the first and last element
}  // namespace beamdist

struct Beamslotrec {
  hxint kind = beamslot::none;
  hxint number = 0;             // the number as typed
  double xyz[3] = {0.0, 0.0, 0.0};  // kept from command to command
};

struct Beamcmd {
  Beamslotrec slot[4];  // first end, second end, orientation node, middle node
  hxint indcode = 0;    // constraint code of the generated nodes
  double prop[beamprop::count] = {};
  hxint rel[beamrel::count] = {};
  hxint nbeams = 1, material = 1, section = 0, curve = 0, interface = 0, surface = 0;
  hxint dist = beamdist::even;
  double dist1 = 0.0, dist2 = 0.0;
  hxint status = 1;  // 0: a complete definition
};

// The most beams of element order order (1 or 2) that one command can
// make: what the work space has left, at the words each takes (its record
// and, for each of its nodes, a row of the merged node table, a record of
// the node file and the chain's scratch). "nbms" refuses more.
hxint beamsmax(hxint order);

// Reads the options of one command into c (its resets first; the slot
// coordinates are kept) for beams of element order order (1 or 2); c.status
// is 0 when the list ended at ";" with a complete definition.
void beamopts(Beamcmd& c, hxint order);

// The release word ("ldr1" ... "lrt3": release words 1 to 18 in this
// order) that w8 is, 0 when none; the prompt of an option whose value is
// read and not kept ("vold", "lump", "cablcid", "cabarea", "caboff"),
// nullptr when w8 is none. The section editor of "bms" takes them too.
hxint beamreleaseword(const char* w8);
const char* beamignoredprompt(const char* w8);

// What a property option word did: not one of them, read (go on), or the
// end of input or a refused value (reported; the command stops).
enum class Beamword { notone, next, stop };
// The property options that "bm" and the section editor of "bms" read
// alike, into the property words prop (each real unset until given): the
// offsets "roff1" ... "toff2", "ldp", the thicknesses "sthi", "sthi1",
// "sthi2", "tthi", "tthi1", "tthi2" (both ends, or one end and the other
// while it is unset), "csarea", "sharea", "inertia", the options read and
// not kept (beamignoredprompt), and "geom" (1 to 4) into geom.
Beamword beampropword(const char (&w)[8], double (&prop)[beamprop::count], hxint& geom);

// Reads constraint flags ("dx" ... "rz") until ";": status 0 and the packed
// code, or status 1 (and the code untouched) at the end of input. A word
// that is no flag is reported and reading goes on.
void bcflagread(hxint& code, hxint& status);

}  // namespace hx
