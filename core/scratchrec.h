// Paged scratch-record files: the elements, faces and conditions of the mesh
// kept outside the work space, one file of fixed-size records per kind, and
// the snapshot file of a part's node arrays.
//
// Five kinds are paged: each page of records is one direct-access record of
// the kind's file. Records collect in a write buffer of several pages, which
// is written out in one call when its pages are full (on several processors
// by a thread of the file layer, while the next records fill a second
// buffer: every read of the file waits for that write). A run of packed
// 8-node bricks handed over in its builder's buffer, once the file has
// filled a write buffer or its series will fill one, goes to the file from
// where it stands, only the part page at its end kept in the write buffer.
// Get-next reads several written pages ahead in one call, get and update of
// record n read just its page (get of the record just behind the pages held
// reads several ahead: a pass by record numbers). The 8-node faces and the 20-node bricks write
// every record as a file record of its own.
// Records are numbered from 1 in the order they were put. A record is an
// array of 8-byte words (integers, reals by bit pattern, packed text), stored
// as given, but for the 8-node bricks: their ten integers are stored in four
// bytes each (half the file, half the copies), until a brick with a word
// outside that range (br8least to br8most: a node number past 2147483647) is
// put or updated; the file then turns wide, its records as given, for the
// rest of the run (the records and their numbers stay what they were; a
// scrreset makes it narrow again). The files are scratch files opened at
// start-up on fixed units, each with its kind's record length (pagebytes or
// recbytes); a failed read or write ends the run through the I/O error
// reports.
//
// Readers rewind and take get-next exactly count times (there is no end
// mark); get and update of record n leave the cursor alone. Requests for
// records outside 1..count do nothing and leave the outputs as they were.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

#include "core/faces.h"
#include "core/realarr.h"
#include "core/types.h"

namespace hx {

// Bytes moved by one call for the paged kinds (about what a plain copy of
// a file moves per call), as a whole number of pages.
inline constexpr hxint scrbatchbytes = hxint{1} << 20;

// A paged kind: unit, records a page, 8-byte words a record takes in the
// file and the buffers (the record's words w, or less for a kind stored
// packed), and its state. The words a record holds are the kind's storing's
// own (scratchrec.cpp).
struct Scrpaged {
  hxint unit, perpage, store;
  hxint count = 0;    // records put so far
  hxint cursor = 0;   // records taken by get-next since the last rewind
  hxint pages = 0;    // full pages; always count / perpage
  hxint flushed = 0;  // full pages in the file; the records after them are in wbuf
  hxint loaded = 0;   // first page held in the read buffer; 0 or -1 for none
  hxint nloaded = 0;  // pages held there, from loaded on
  hxint batch;        // pages of the write buffer and of a read ahead
  std::vector<hxint> wbuf, rbuf;  // batch pages each, taken at their first use
  std::vector<hxint> spare;       // the buffer whose pages are being written, when one is
  Scrpaged(hxint u, hxint w, hxint r, hxint s = 0)
      : unit(u), perpage(r), store(s > 0 ? s : w),
        batch(scrbatchbytes / (8 * store * r) > 1 ? scrbatchbytes / (8 * store * r) : 1) {}
  // The record length of the kind's file: a page a file record.
  hxint pagebytes() const { return 8 * store * perpage; }
};

// An unpaged kind: one file record per record.
struct Scrunpaged {
  hxint unit, words;
  hxint count = 0;
  hxint cursor = 0;
  hxint recbytes() const { return 8 * words; }
};

// Packed bricks that the file layer writes from where they stand: the
// records of whole pages of a run handed over (recs), after the records the
// write buffer held before them (edge), until the write of ticket is over.
struct Scrheld {
  std::vector<hxint> recs, edge;
  hxint ticket = 0;
};
// Runs held so at most: enough that the file layer always has the next
// ones to write while the first are over and taken again, few enough that
// they hold about what a second write buffer would (a run is a few hundred
// kilobytes).
inline constexpr std::size_t scrheldmost = 8;

struct Scrstate {
  Scrpaged fc4{8, 17, 200};    // 4-node faces
  Scrpaged br8{9, 10, 250, 5}; // 8-node bricks: 250 a page narrow, 125 wide
  Scrunpaged fc8{14, 26};      // 8-node faces
  Scrpaged bm2{15, 30, 300};   // 2-node beams (27 words and a group of 3)
  Scrunpaged br20{16, 29};     // 20-node bricks
  Scrpaged nc{18, 10, 250};    // nodal conditions
  Scrpaged bm3{19, 31, 300};   // 3-node beams (28 words and a group of 3)
  bool br8mark = false;        // one-shot: the next 8-node brick put is marked
  double br8measure = 1.0;     // orientation measure of the last checked brick
  double br20measure = 1.0;
  // By 8-node brick record (from 0): its orientation (hexorient), 0 while
  // it is not known; known where the brick was made from the coordinates
  // that its nodes keep, or measured since.
  std::vector<std::uint8_t> br8orient;
  std::vector<Scrheld> br8held;  // up to scrheldmost, taken in turn
  std::size_t br8heldnext = 0;   // the one the next run takes
};
namespace core {
inline Scrstate scrstate;  // the mutable instance: core/ only
}
inline const Scrstate& scrstate = core::scrstate;

// Words of the element and face records, as indices into the record arrays
// (from 0); node words hold node numbers.
struct Fc4w {  // 4-node faces: shells and face conditions
  static constexpr int nodes = 0;   // nodes 1-4 (node 4 is 0 for a triangle)
  static constexpr int mat = 4;     // the material (> 0, a shell), or a condition code (<= 0)
  static constexpr int kind = 5;    // the kind of the record
  static constexpr int nodes5 = 7;  // nodes 5-8 of an 8-node record
  static constexpr int thick = 6;   // a shell's thicknesses at corners 1-4 (reals)
  static constexpr int beta = 10;   // a shell's beta angle (real; 0 or the unset real: none)
  static constexpr int lsys = 11;   // a shell's material system: a local system's number (0: none)
  static constexpr int offset = 13; // a shell's offset (real)
  static constexpr int flags = 14;  // a shell's face flags, 4096 on the first shell of a block
  static constexpr int brick = 15;  // a face condition's 8-node brick (0: none)
  static constexpr int face = 16;   // and the face of it (1-6) that the condition lies on
  static constexpr int piece = 13;  // a face condition that its part's task-block pieces carry (1)
  static constexpr int srfpair = 16;  // a shell's surface-pair item ("ssf"; 0: none)
  static constexpr int siface = 7;  // a sliding-interface segment's interface
  static constexpr int siside = 8;  // and its side: 0 slave, 1 master
};
// Word 5 of a flow boundary face ("cfc"): word 6 its option, 7-9 its
// values, 10-11 its identifier, 16 the brick, 17 the brick's face.
inline constexpr hxint fc4flowbc = -24;
// Word 5 of a FLUENT boundary face ("fbc"): its boundary type, zone number
// and zone name (8 characters packed in one word, low byte first) in the
// words of Fc4fluentw.
inline constexpr hxint fc4fluent = -34;
struct Fc4fluentw {
  static constexpr int type = 5;
  static constexpr int zone = 6;
  static constexpr int name = 8;
};
// Word 5 of a KIVA-4 boundary face ("kivabc", and the sides of a periodic
// interface): word 6 its face code (0 to 24), Fc4w::brick its brick record
// and the word after it the brick's face (1 to 6).
inline constexpr hxint fc4kiva4 = -37;
// Word 5 of a STAR-CD boundary face ("starbc"): word 6 its type (1 to
// 17), 7 its region, 8 its radiation patch.
inline constexpr hxint fc4starcd = -36;
// Word 5 of a CFX-5 boundary-region face ("cfxbc"): word 6 its region (its
// entry in the region-name table), Fc4w::brick its brick record and the
// word after it the brick's face.
inline constexpr hxint fc4cfxregion = -38;
// Word 5 of a pressure face: word 6 its load curve, 7 its pressure (real),
// 8-11 the pressures at its corners (reals; word 8 unset: word 7 at all).
inline constexpr hxint fc4pressure = -1;
struct Fcpressw {  // a pressure face's load curve and pressure (real) on the 4-node and the 8-node face file
  static constexpr int curve4 = 5, value4 = 6, curve8 = 10, value8 = 11;
};
// Word 5 of a segment of a sliding interface (its interface and side in
// Fc4w::siface and Fc4w::siside).
inline constexpr hxint fc4slideseg = -2;
// Word 5 of a non-reflecting boundary face and of an interface save
// segment ("iss").
inline constexpr hxint fc4nonrefl = -12, fc4saveseg = -16;
// Word 5 of the thermal boundary faces: a flux (word 6 its load curve, 7
// its multiplier; the nodal form's multipliers of corners 2-4 in 8-10), a
// convection and a radiation (6 and 7 the coefficient's curve and
// multiplier, 8 and 9 the ambient temperature's); word 11 0 when the
// face's orientation is to come from its element.
inline constexpr hxint fc4flux = -3, fc4fluxcounted = -7, fc4fluxnodal = -23, fc4convect = -4, fc4radiate = -5;
// Word 5 of a shell-to-solid face: its nodes in words 1-4 and 7-11.
inline constexpr hxint fc4shtoso = -35;
// Word 5 of a face of a topology patch (the kind of the 8-node face file's
// too): the patches of a block part's faces that its build records for the
// triquadratic codes' files, no condition of the user's; word 6 its patch.
inline constexpr hxint fc4topopatch = -39;
// The range of every word of an 8-node brick record.
inline constexpr hxint br8least = -(hxint{1} << 31);
inline constexpr hxint br8most = (hxint{1} << 31) - 1;
// The narrow form of an 8-node brick record in the file (while it is narrow):
// word 2j in the low four bytes of out[j], word 2j + 1 in its high four.
// Nonzero when a word lies outside br8least..br8most (out then holds
// nothing of use). Pure: a builder's threads pack their own records with it.
// The high bits of a word moved up by -br8least: none inside the range.
inline std::uint64_t br8over(hxint v) {
  return (static_cast<std::uint64_t>(v) - static_cast<std::uint64_t>(br8least)) >> 32;
}
// One word of the narrow form: lo in the low four bytes, hi in the high.
inline hxint br8packpair(hxint lo, hxint hi) {
  return static_cast<hxint>(static_cast<std::uint32_t>(lo) |
                            static_cast<std::uint64_t>(static_cast<std::uint32_t>(hi)) << 32);
}
inline std::uint64_t scrbr8pack(const hxint rec[10], hxint out[5]) {
  std::uint64_t o = 0;
#pragma GCC unroll 5
  for (int j = 0; j < 5; ++j) {
    out[j] = br8packpair(rec[2 * j], rec[2 * j + 1]);
    o |= br8over(rec[2 * j]) | br8over(rec[2 * j + 1]);
  }
  return o;
}
struct Br8w {  // 8-node bricks
  static constexpr int nodes = 0;  // nodes 1-8
  static constexpr int mat = 8;
  static constexpr int flags = 9;  // bits 0-5 the face flags (face f in bit f - 1), 6-7 the check mode
};
// The faces of the brick record by their flags: core/faces.h.
constexpr hxint brickfaceflag(hxint flags, int face) { return (flags >> (face - 1)) & 1; }
// The count of faces flagged in a flag word.
constexpr hxint brickfacecount(hxint flags) { return std::popcount(static_cast<std::uint64_t>(flags & 63)); }
// The flag word of a cell's six flags in the builder's order k-low, k-high,
// j-low, j-high, i-low, i-high (faces 6, 5, 4, 3, 2, 1).
constexpr hxint brickfaceword(const hxint f[6]) {
  return 32 * f[0] + 16 * f[1] + 8 * f[2] + 4 * f[3] + 2 * f[4] + f[5];
}
struct Fc8w {  // 8-node faces
  static constexpr int nodes = 0;  // corners 1-4, mid-side nodes 5-8
  static constexpr int kind = 9;   // 0 for a shell
  static constexpr int mat = 10;
  static constexpr int thick = 11;  // a shell's thicknesses at corners 1-4 (reals)
  static constexpr int beta = 16;   // a shell's material angle (real; 0: none)
  static constexpr int lsys = 20;   // a shell's material system: a local system's number (0: none)
  static constexpr int offset = 22;  // a shell's offset (real)
  static constexpr int brick = 24;  // a face condition's 20-node brick (0: none)
  static constexpr int face = 25;   // and the face of it (1-6) that the condition lies on
  static constexpr int srfpair = 25;  // a shell's surface-pair item ("ssf"; 0: none)
  static constexpr int siface = 12;  // a sliding-interface segment's interface
  static constexpr int siside = 13;  // and its side: 0 slave, 1 master
};
struct Bm2w {  // 2-node beams
  static constexpr int nodes = 0;   // the two end nodes
  static constexpr int orient = 2;  // the orientation node
  static constexpr int mat = 3;
  static constexpr int sect = 4;    // the section values s5-s8 (reals): the two dimensions at
                                    // node 1 in words 4 and 6, at node 2 in words 5 and 7
  static constexpr int release = 8;  // the release codes of the ends (octal digits of the freedoms)
  static constexpr int offset = 10;  // the offset vectors of the ends (reals, three each)
  static constexpr int point = 17;   // the orientation point (reals; unset: none)
};
struct Bm3w {  // 3-node beams
  static constexpr int nodes = 0;  // the three nodes
  static constexpr int orient = 3;
  static constexpr int mat = 4;
  static constexpr int sect = 5;   // the section values s5-s8 (reals), as for the 2-node beams
};
struct Ncw {  // nodal conditions
  static constexpr int node = 0;  // the node (kinds 12-14, 21, 42, 53, 55: an element number)
  static constexpr int shell = 1;  // kind 300 (node word 0): the 4-node shell number
  static constexpr int mat = 2;   // the material
  static constexpr int kind = 6;  // the kind of the record
  static constexpr int siface = 1;  // kinds 43, 44: the sliding interface
};
struct Ncloadw {  // kinds 0 and 25, a nodal force or moment: its load curve, components and amplitude (reals)
  static constexpr int curve = 1, comp = 2, scale = 5;
};
struct Ncsetw {  // kind-54 records: the set id and the flags of the six freedoms
  static constexpr int set = 1;
  static constexpr int flag[6] = {2, 3, 4, 7, 8, 9};
};
// Kinds of nodal-condition records.
namespace nckind {
// The nodal loads: a force or a moment (words 3-5 its components, 6 the
// amplitude, reals), a follower force or moment (words 3-5 three nodes, 6
// its magnitude); word 2 the load curve.
inline constexpr hxint force = 0, moment = 25, followforce = 50, followmoment = 51;
// The nodes of the two sides of a periodic interface ("periodf", "periodd";
// the second shares its number with the follower force): word 2 the
// interface, 3-5 the node's position as placed for matching (reals), 6
// which of the interface's definitions it came from.
inline constexpr hxint periodfront = 49, periodback = 50;
// The element faces of the two sides of a periodic interface of a
// quadratic part: word 1 the element (its brick record), 2 its face (as the
// face records number them), 3-5 the face's centre as placed for matching
// (reals), 6 the interface. The numbers are those of the construction-stage
// stiffening and of the SPH particle: the kinds share them.
inline constexpr hxint periodsource = 69, periodtarget = 70;
inline constexpr hxint bndtemp = 3;        // a boundary temperature ("ft"): word 2 its curve, 6 the multiplier
inline constexpr hxint nodetemp = 4;       // a node's temperature ("tm"): word 6 the value
inline constexpr hxint elpotential = 8;    // an electrostatic potential ("v"): word 6 the value
inline constexpr hxint heatflux = 22;      // a nodal heat flux ("hfl"): word 2 its kind, 6 the value
inline constexpr hxint fixedrotation = 23;  // fixed nodal rotations ("fa"): words 3-5 the angles
inline constexpr hxint magpotential = 24;  // a magnetic potential ("mp"): word 6 the value
// An initial displacement ("dis"), an initial rotational velocity ("ve"
// with "r") and an initial rotation ("dis" with "r"): words 3-5 the
// components.
inline constexpr hxint initdisp = 56, initrotvel = 57, initrot = 58;
inline constexpr hxint kivanode = 66;      // a KIVA boundary value of a node ("kiva3bc" "fv"): word 2
inline constexpr hxint nodehist = 11;      // a node's time history
inline constexpr hxint beamhist = 12;      // a beam element's time history
inline constexpr hxint shellhist = 13;     // a shell element's time history
inline constexpr hxint solidhist = 14;     // an 8-node solid element's time history
inline constexpr hxint failnode = 15;      // a failure node (the node of the record)
// A volume heat generation: word 1 the element (minus its number for a
// shell, in word 9 as well), 2 the load curve, 3 the multiplier (real).
inline constexpr hxint heatgen = 21;
inline constexpr hxint blocknode = 40;     // a node of the numbered block of word 2 (its journal record)
inline constexpr hxint momentum = 42;      // a momentum deposition on a brick
// A prescribed deformation of the 2-node beam of word 1: word 2 its set
// id, word 6 the deformation (real).
inline constexpr hxint beamdeform = 53;
// A node's constraint flags under a set id ("b" with "sid"): word 2 the
// set id (a time table to the MPACT files), words 3-5 and 8-10 the flags
// of x, y, z displacement and rotation (1: constrained), in Ncsetw.
inline constexpr hxint setcons = 54;
inline constexpr hxint subdomain = 55;     // a brick (word 1) of a flow subdomain (word 2 its region entry)
inline constexpr hxint alesmooth = 45;     // an ALE smoothing constraint
// A node sliding on a plane (z fixed: words 3-5 its normal) or along a line
// (x and y fixed: its direction), and a node constrained in a local vector
// system (words 3-5 and 8-10 its two vectors); word 6 the freedom code.
inline constexpr hxint slideplane = 46, vectorspc = 47;
// A node's constraint in the local system of word 2 ("lb"): words 3-6 and
// 8-9 the flags of x, y, z displacement and rotation (1: constrained).
inline constexpr hxint localspc = 26;
inline constexpr hxint stageremove = 67;   // a part removed in construction stages
inline constexpr hxint stagegravity = 68;  // a part's gravity load in construction stages
inline constexpr hxint kivavalue = 68;     // ... and for the KIVA deck a brick's boundary value
inline constexpr hxint stagestiffen = 69;  // a part stiffened in construction stages
inline constexpr hxint spdfirst = 17;      // the first end of a spring and damper element
inline constexpr hxint spdsecond = 18;     // ... its second end
inline constexpr hxint tempnode = 30;      // a nodal temperature ("te"): word 6 the value
inline constexpr hxint tempprofile = 48;   // a nodal temperature profile: word 2 its curve, 3-4 two values
inline constexpr hxint shtoso = 31;        // a shell-to-solid node ("shtoso"), and a node's material ("nmt": word 2)
inline constexpr hxint sislave = 43;       // a slave node of a sliding interface
inline constexpr hxint simaster = 44;      // a master node of a sliding interface
inline constexpr hxint sph = 70;           // an SPH particle
inline constexpr hxint sphere = 72;        // a discrete sphere
inline constexpr hxint onshell = 300;      // a condition on the 4-node shell of word 2
inline constexpr hxint shellgone = 299;    // ... whose shell was deleted
inline constexpr hxint switchedoff = -20000;  // an element condition whose element was deleted
// A record switched off ("rml", a replaced condition) keeps its kind k as
// offbase - k, from -10000 down to -19999; "rsl" turns it back.
inline constexpr hxint offbase = -10000;
constexpr bool isswitchedoff(hxint kind) { return kind <= offbase && kind > offbase - 10000; }
// The kind a record has, switched off or not.
constexpr hxint basekind(hxint kind) { return isswitchedoff(kind) ? offbase - kind : kind; }
}  // namespace nckind
// Whether a nodal-condition record is one of a periodic interface's: the
// nodes of its sides (49, 50) and the faces of a quadratic part's (69, 70)
// share their kinds with the follower force, the construction-stage
// stiffening and the SPH particle. Word 6 tells them apart: a periodic
// node holds its side there (1 or 2), a periodic face its interface (1 to
// 65535); a stiffening and a particle hold 0, a follower force its scale,
// a real whose bits are 1 or 2 only for the two smallest denormals.
constexpr bool isperiodicrec(const hxint* rec) {
  using namespace nckind;
  const hxint k = rec[Ncw::kind], w = rec[5];
  if (k == periodfront) return true;
  if (k == periodback) return w == 1 || w == 2;
  return (k == periodsource || k == periodtarget) && w != 0;
}
// Whether a nodal-condition record's node word is a node: not for the
// element conditions (their element's number), nor for a shell mark or a
// record of node 0, switched off or not. The one test for every command
// that matches records to nodes.
constexpr bool isnoderecord(hxint kind, hxint node) {
  using namespace nckind;
  const hxint k = basekind(kind);
  return node != 0 && k != beamhist && k != shellhist && k != solidhist && k != heatgen && k != beamdeform &&
         k != subdomain && k != onshell;
}
struct Ncspdw {  // the two ends of part-phase springs and dampers (nodal conditions)
  static constexpr int def = 1;     // the spring and damper definition
  static constexpr int dofs = 2;    // the packed freedom flags of the end
  static constexpr int ycomp = 3;   // the y and z components of the orientation vector (reals)
  static constexpr int zcomp = 4;
  static constexpr int scale = 5;   // the scale factor of the force (real; first ends)
  static constexpr int option = 7;  // the orientation option + 16 x the print flag
  static constexpr int xcomp = 8;   // the x component (real)
  static constexpr int offset = 9;  // the initial offset (real)
};
struct Ncsphw {  // SPH particles and discrete spheres (nodal conditions)
  static constexpr int volume = 1;   // the volume (real; a sphere's negated for the volume form)
  static constexpr int inertia = 3;  // a sphere's inertia per unit density (real)
  static constexpr int radius = 4;   // a sphere's radius (real)
};
struct Ncalew {  // ALE smoothing constraints (nodal conditions)
  static constexpr int nodes = 0;  // the smoothed node, then the two it is kept between
};
struct Ncthw {  // time-history requests of solids (nodal conditions)
  static constexpr int mat = 1;  // the solid's material
};
struct Ncstagew {  // construction-stage part loads (nodal conditions); word 0 the material
  static constexpr int part = 0;
  // Removal: stress reduction start and element deletion time (reals), ending stage.
  static constexpr int remstart = 1, remdelete = 2, remend = 3;
  // Gravity: direction, load curve, acceleration (real), relaxation curve, stages.
  static constexpr int gravdir = 1, gravcurve = 2, gravaccel = 3, gravdrcurve = 4, gravstart = 5,
                       gravend = 7;
  // Stiffening: load curve, starting and ending stage.
  static constexpr int stifcurve = 1, stifstart = 2, stifend = 3;
};
struct Br20w {  // 20-node bricks
  static constexpr int nodes = 0;  // corners 1-8, mid-side nodes 9-20
  static constexpr int mat = 20;
  static constexpr int flags = 21;  // the six face flags in bits 0-5
};

inline constexpr hxint snapunit = 17;      // snapshots, unformatted sequential
inline constexpr hxint snapchunk = 512;    // words a snapshot record

// Waits until the scratch files hold every page written so far (on several
// processors a full buffer's write may be in flight); a failed write ends
// the run through the I/O error reports.
void scrsettle();

// Start-up state: counts, cursors, pages and loaded pages 0, no mark, both
// kept orientation measures 1.0. The files are not touched: records still
// in a write buffer are dropped with the rest.
void scrreset();

// 4-node faces, 17 words.
void scrfc4put(const hxint rec[17]);
void scrfc4get(hxint rec[17]);
void scrfc4getn(hxint n, hxint rec[17]);
void scrfc4upd(hxint n, const hxint rec[17]);
void scrfc4rew();

// 8-node bricks, 10 words: nodes 1-8, material, flag word (bits 0-5 the face
// flags, face f in bit f - 1; bits 6-7 the orientation-check mode).
void scrbr8put(const hxint rec[10]);
// The same with the brick's orientation (hexorient) as its builder measured
// it on the coordinates that its nodes keep.
void scrbr8put(const hxint rec[10], std::uint8_t orient);
// The n records recs (10 words each, one after the other) with their
// orientations, as n calls of the put above would store them.
void scrbr8putmany(const hxint* recs, const std::uint8_t* orients, hxint n);
// The same for n records packed by scrbr8pack (five words each, one after
// the other), the first one's flag word or'd with firstflags first: stored
// as they stand while the file is narrow, unpacked once it is wide.
void scrbr8putpacked(const hxint* packed, const std::uint8_t* orients, hxint n, hxint firstflags);
// The same for the n records at the front of packed, without a copy while
// the file is narrow and they fill a page: the whole pages they end are
// written from where they stand, the first record changed in place. On
// several processors the file layer writes them while the caller goes on,
// and packed comes back holding other storage of at least its size, its
// words unset; on one they are written before the call returns. coming is
// a bound from above on the records of this run and of the runs still to
// come after it in the same series (the cells left, say): a file not yet
// written keeps a series in memory while it cannot fill a write buffer, as
// put records stay.
void scrbr8putpacked(std::vector<hxint>& packed, const std::uint8_t* orients, hxint n, hxint firstflags,
                     hxint coming);
// The orientation of record n, measured by a reader of the file (an updated
// record forgets its own).
void scrbr8setorient(hxint n, std::uint8_t orient);
void scrbr8getraw(hxint rec[10]);
// Get-next with the orientation check: a brick whose kept orientation
// measure is negative comes back with its two layers exchanged and
// reordered = 1 (the file keeps the stored order). Mode 1 measures the
// brick (x, y, z: node coordinates by node number), mode 2 keeps 0, modes 0
// and 3 keep the measure of the last checked brick.
void scrbr8get(hxint rec[10], hxint& reordered, Realarr x, Realarr y, Realarr z);
void scrbr8getn(hxint n, hxint rec[10]);
// Records first to first + count - 1 (those that exist), as stored, into
// out (10 words each), in one read: the state of the file is not touched, so
// threads may copy ranges at once while nothing puts or updates records.
void scrbr8copy(hxint first, hxint count, hxint* out);
// The same for the 4-node face records (17 words each) and the 8-node face
// records (26); the 20-node brick records' below.
void scrfc4copy(hxint first, hxint count, hxint* out);
void scrfc8copy(hxint first, hxint count, hxint* out);
// The decision of the orientation check of a brick: the mode in bits 6-7
// of its flag word measures it (1: kept becomes measure()), forgets (2:
// kept becomes 0) or keeps the last measure; true when the brick comes back
// with its layers exchanged (kept negative).
template <class Measure>
bool scrcheckturned(hxint flags, double& kept, Measure measure) {
  const hxint mode = (flags >> 6) & 3;
  if (mode == 1)
    kept = measure();
  else if (mode == 2)
    kept = 0.0;
  return kept < 0;
}
// The measure that the check of mode 1 takes of an 8-node brick.
double br8checkmeasure(const hxint rec[10], Realarr x, Realarr y, Realarr z);
// The orientation check of get-next for a record read by other means: true
// when it comes back with its layers exchanged. kept carries the measure
// from record to record; a pass in file order starts it at 1.0. Inline: a
// writer checks every brick, and few are measured.
inline bool br8check(const hxint rec[10], double& kept, Realarr x, Realarr y, Realarr z) {
  return scrcheckturned(rec[Br8w::flags], kept, [&] { return br8checkmeasure(rec, x, y, z); });
}
// Stores record n; a check mark (bit 6) it replaces moves to record n + 1.
void scrbr8upd(hxint n, const hxint rec[10]);
void scrbr8rew();
// The file starts again empty (its records are to be put anew): counts,
// pages and buffers cleared, the kept orientations and the mark dropped.
void scrbr8restart();

// 8-node faces, 26 words, unpaged.
void scrfc8put(const hxint rec[26]);
void scrfc8get(hxint rec[26]);
void scrfc8getn(hxint n, hxint rec[26]);
void scrfc8upd(hxint n, const hxint rec[26]);
void scrfc8rew();

// 2-node beams: 27 words and a group of 3.
void scrbm2put(const hxint rec[27], const hxint grp[3]);
void scrbm2get(hxint rec[27], hxint grp[3]);
void scrbm2upd(hxint n, const hxint rec[27], const hxint grp[3]);
void scrbm2rew();
// Record n (from 1) of the 2-node beams, its group after its 27 words;
// zeros for n out of range.
void scrbm2getn(hxint n, hxint rec[30]);

// 20-node bricks, 29 words, unpaged: corners 1-8, mid-side nodes 9-20,
// material 21, flag word 22, further nodes of 27-node bricks 23-29.
void scrbr20put(const hxint rec[29]);
// Put of a generated brick with its six face flags (0 or 1): the flags go
// into word 22 (face 1 in bit 5); mirrored (a negative handedness of the
// transformation stack, xfstack.handed < 0) stores a copy with its layers,
// the centres of its faces 1-2-3-4 and 5-6-7-8 (words 27 and 28) and the
// flags of faces 1 and 2 exchanged, the body centre (word 29) kept, and
// leaves the caller's array alone.
void scrbr20putgen(hxint rec[29], const hxint flags[6], bool mirrored);
void scrbr20get(hxint rec[29]);
void scrbr20getn(hxint n, hxint rec[29]);
// Records first to first + count - 1 (those that exist), as stored, into
// out (29 words each), in one read that touches no state of the file:
// threads may read ranges at once while nothing puts or updates records.
void scrbr20copy(hxint first, hxint count, hxint* out);
void scrbr20upd(hxint n, const hxint rec[29]);
void scrbr20rew();
// The file starts again empty.
void scrbr20restart();
// The orientation check of a 20-node brick already read, in place: turned
// over (br20turn) where its measure is negative.
void br20fixorient(hxint rec[29], hxint& reordered, Realarr x, Realarr y, Realarr z);
// A 20- or 27-node brick record turned over in place: its two layers (words
// 1-4 and 5-8, 9-12 and 13-16) exchanged, and with them the centres of its
// faces 1-2-3-4 and 5-6-7-8 (words 27 and 28); the vertical mid-sides, the
// other face centres and the body centre stay.
void br20turn(hxint rec[29]);

// Nodal conditions, 10 words.
void scrncput(const hxint rec[10]);
void scrncget(hxint rec[10]);
void scrncgetn(hxint n, hxint rec[10]);
void scrncupd(hxint n, const hxint rec[10]);
void scrncrew();

// 3-node beams: 28 words and a group of 3.
void scrbm3put(const hxint rec[28], const hxint grp[3]);
void scrbm3get(hxint rec[28], hxint grp[3]);
void scrbm3upd(hxint n, const hxint rec[28], const hxint grp[3]);
void scrbm3rew();
// Record n (from 1) of the 3-node beam file, its 28 words and the group of
// three after them; zeros for n out of range.
void scrbm3getn(hxint n, hxint rec[31]);

// The record counts of every kind and the brick file's one-shot mark, as
// a mark to come back to: scrrollback drops every record put after the
// mark (a reader whose file failed takes back what it wrote), the records
// before it as they were. Records updated since keep their update.
struct Scrmark {
  hxint fc4 = 0, br8 = 0, fc8 = 0, bm2 = 0, br20 = 0, nc = 0, bm3 = 0;
  bool br8mark = false;
};
Scrmark scrmarknow();
void scrrollback(const Scrmark& m);

// Snapshots of a part's node arrays on unit 17, from the file's start: the a
// arrays of n words, then the b arrays of m words, each in records of 512
// words. The same sizes read it back. Nothing happens when n <= 0.
void scrsnapput(const void* a1, const void* a2, const void* a3, const void* a4, hxint n,
                const void* b1, const void* b2, const void* b3, hxint m);
void scrsnapget(void* a1, void* a2, void* a3, void* a4, hxint n, void* b1, void* b2, void* b3,
                hxint m);
// The same for plate and disk parts: three arrays of n words, two of m.
void scrplsnapput(const void* a1, const void* a2, const void* a3, hxint n, const void* b1,
                  const void* b2, hxint m);
void scrplsnapget(void* a1, void* a2, void* a3, hxint n, void* b1, void* b2, hxint m);

}  // namespace hx
