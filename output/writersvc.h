// Services that the deck writers of many codes share: the slave nodes of a
// sliding interface, the nodal temperatures, the velocity of a point that
// moves with a part, a packed set name, the segment counts of an interface less its degenerate
// segments, a face record's corners as merged numbers, and the check of a
// face for collapsed corners. None writes to a
// deck; each reads the view of the merged mesh of the deck being written.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/mergedmesh.h"
#include "core/scratchrec.h"
#include "core/types.h"
#include "input/warnlimit.h"

namespace hx {

// The marks of the slave nodes of sliding interface n (nodal conditions of
// kind 43), merged number m at bit m - 1 (bfget1's order). The first call
// of the run for an interface number above those before checks the
// records: with n = 1, those naming an interface that is not defined are
// reported (the first ten of the run); with n the last interface, their
// total.
void contactnodes(hxint n, std::vector<std::int64_t>& marks);
// The sliding interfaces a deck has no card for: each defined interface
// whose type carried refuses and that has members (segments, or slave or
// master nodes) is named in a warning, " warning - sliding interface N
// (its type's name) is not written: the DECK deck has no card for it".
// Entry n of the result is true for interface n named so.
std::vector<bool> uncarriedinterfaces(std::string_view deck, bool (*carried)(hxint type));
// The temperature of each merged node (entry m - 1), 0 where no nodal
// temperature (kind 30) is given; the record read last for a merged node
// holds. True when some record gave a merged node its temperature. With
// given, entry m - 1 of it is 1 where a record gave merged node m one.
bool nodetemps(std::vector<double>& t, std::vector<char>* given = nullptr);
// Word w (from 1) of record r (from 1) of a list of records of size words
// (0 outside it), the same as a real, and the list's count of records.
std::int64_t listword(std::span<const std::int64_t> list, hxint size, hxint r, hxint w);
double listreal(std::span<const std::int64_t> list, hxint size, hxint r, hxint w);
hxint listrecords(std::span<const std::int64_t> list, hxint size);
// A set name packed in n words (8 characters a word, packedtext's form):
// its first 8 characters, blank-filled.
std::string unpackname8(const hxint* words, hxint n);
// The label of a named set (its description, desc of the set's store:
// nsetdesc, fsetdesc or esetdesc) without its trailing blanks, in text;
// false for a temporary or cleared set and for a set of no label or a
// blank one. The decks that name their sets by the labels write those of
// a label alone.
bool setlabel(const char* name8, bool (*desc)(const char*, char*), std::string& text);
inline bool setlabel(const char* name8, bool (*desc)(const char*, char*)) {
  std::string text;
  return setlabel(name8, desc, text);
}
// A node that a warning of an element the deck leaves out names: its deck
// number right-aligned in width columns (wider where it needs more), or
// "none" there for a node that went with the element (merged number 0: no
// element of the deck holds it).
std::string warnnode(hxint merged, hxint number, int width);
// The velocity of the point x under part p's initial velocity: the
// translational velocity plus the rotation vector crossed with the point's
// offset from the axis (a coordinate of 3.16e18 counting as 0); 0 when no
// initial velocity was given.
void pointvelocity(const double x[3], hxint p, double v[3]);
// The slave and master segment counts of interface n less its degenerate
// segments (face records of kind -2 whose corners hold at most two distinct
// merged numbers); a master segment counts only when master is true.
void dropdegenseg(hxint n, bool master, hxint& slaves, hxint& masters);
// A face about to be written (its four corners in order, merged numbers):
// a face whose two neighbouring corners coincide is turned so that the
// repeated node stands in corners 3 and 4; a face collapsed otherwise (two
// opposite corners equal, or at most two distinct nodes) is counted in
// counter and, among its first ten, reported with the text and its corners
// as given.
void degenfacewarn(hxint nodes[4], Warnlimit& counter, std::string_view text);
// The first node index of each merged number, where the numbers first met
// along the node indices rise by one from 1 (every node's number in 1 ..
// limit, none more than one above the largest before it), as the merge
// numbers them: first[m - 1] for m = 1 .. the largest, found on the work
// threads. False, first left empty, where they do not: the caller walks
// the nodes itself.
bool risingfirsts(const Mergednodes& nodes, hxint limit, std::vector<hxint>& first);
// Whether risingfirsts holds with limit nodes.nmerged and its table is the
// view's own firsts (the same numbers, no more and no fewer), found on the
// work threads with no table made.
bool firstsrise(const Mergednodes& nodes);
// The turning of degenfacewarn alone: a face of four distinct corners or
// of one pair of coinciding neighbours (then turned) is true; a face
// collapsed otherwise is false and left as it is.
bool faceturnlast(hxint nodes[4]);

// The corners of face record f as merged numbers, a face on the nodes of a
// shell at failure nodes naming that shell's copies (facenodesub); false
// when one is not in the deck. facemerged: the same without the copies,
// for a deck that writes none (or names them later itself).
bool facecorners(const Mergedmesh& mesh, const hxint* f, hxint c[4]);
bool facemerged(const Mergedmesh& mesh, const hxint* f, hxint c[4]);

// A face condition whose orientation is to come from its element (record
// word 11 zero): its corners c (merged numbers, those of record f) turned
// (corners 2 and 4 exchanged) where they run so that the face's normal
// points into the 8-node brick that owns it (record word 16, when it names
// an 8-node brick holding the face's four nodes, or with quadratic a 20- or
// 27-node brick of the 20-node brick file holding them among its corners);
// any other face is left as it is.
void outwardface(const Mergedmesh& mesh, const hxint* f, hxint c[4], bool quadratic = false);

// A deck's own coordinates by node index (from 0): within the zero
// tolerance a coordinate is 0 (and -0.0 is 0 too), for the deck and every
// later section of it, while the model keeps its own: a "write" changes
// nothing of the model. True when some coordinate other than a zero was
// made 0 (the deck's coordinates are then not the model's).
bool tolcoords(const Mergednodes& nodes, double zerotol, std::vector<double>& x, std::vector<double>& y,
               std::vector<double>& z);
// The same for one coordinate c: 0 within the zero tolerance, else c.
inline double tolcoord(double c, double zerotol) { return std::fabs(c) <= zerotol ? 0.0 : c; }
// The power of ten of a real as a deck writes it ("1.0000000E+39",
// "1.0000000+100", "-2.5D-07"): the signed number after the last sign that
// follows a digit; 0 for a real written without one.
int writtenpower(std::string_view text);
// The largest power of ten a real of a deck may carry for its readers to
// take it (the number reader's, hx's own: "1.0E+39" is no number to it).
inline constexpr int readablepower = 38;
// A real as a deck writes it read back, the letter of a power written with
// its sign alone put back first ("1.0000000+100", " 1.5-07").
double writtenreal(std::string_view text);
// A value as the field of w columns that put writes reads back (put one of
// the realfmt formatters): how the deck check reads a deck whose fields keep
// figures that vary with the value (deckfigures).
template <void (*put)(char*, double), int w>
double fieldreadback(double v) {
  char f[w];
  put(f, v);
  return writtenreal(std::string_view(f, w));
}
// How a value reads back from realfmtw's field of w columns (8 to 20), as
// fieldreadback: its general form keeps w - 7 significant figures in fixed
// notation and one more in exponent form, which the deck check counts.
double (*realwreadback(hxint w))(double);
// The text of v in the field of w columns that put writes, where its power
// of ten passes what the deck's readers take (readablepower); empty where
// it fits.
template <void (*put)(char*, double), int w>
std::string pastreadable(double v) {
  if (!(std::fabs(v) >= 1e38)) return {};
  char f[w + 1];
  put(f, v);
  return writtenpower(std::string_view(f, w)) > readablepower ? std::string(f, w) : std::string();
}
// Names the written text of the coordinate on axis a (0 x, 1 y, 2 z) of
// what holds it, for a refusal: "x-coordinate 1.0000000E+39 of node 5".
std::string coordnamed(int a, std::string_view text, std::string_view of);
// Whether a 4-byte real holds c (one that does not is written as an
// infinity), and the refusal's name of one it does not, as coordnamed with
// realfmt16's text of it.
inline bool floatholds(double c) { return std::isfinite(static_cast<float>(c)); }
std::string floatpast(int a, double c, std::string_view of);
// What tolcoords answers, found on the work threads with no table made: a
// deck that reads its coordinates through tolcoord as it goes.
bool tolmoves(const Mergednodes& nodes, double zerotol);

// The per-run reset of contactnodes's checks.
void writersvcreset();
// Whether a name may stand in a card field: one holding ",", "$", "!", "'"
// or a control character is refused with a warning naming what it is.
[[nodiscard]] bool cardnameok(std::string_view name, std::string_view what);
// The node sets a deck writes, in order: from the second on, those whose
// name does not begin with a blank (a temporary set) and that have members;
// the first 8 characters of each name.
struct Nodesetref {
  hxint n;
  char name[8];
};
std::vector<Nodesetref> decknodesets();

// The materials of a deck whose writer reads the records of the material
// commands of the codes own (its own code's, or its family's): a slot that
// another code's command defined (ansymats, abaqmats, fluemats ...) is
// written as a number no command defined (its records zero), which the
// writer reports as not defined; with warnfor the code of the deck, for a
// writer that writes such a number without a word, the warnings of
// foreignmatwarn are said here (none: nothing said). mesh is the view to
// write: the deck's own, or a copy whose records hold the zeros (and whose
// slots still name the code that defined them).
// The codes whose material commands the DYNA3D, LS-DYNA and NIKE-family
// decks read.
inline constexpr Outcode dynamatcodes[] = {Outcode::dyna3d,   Outcode::lsdyna_fixed, Outcode::lsdyna_keyword,
                                         Outcode::lsnike3d, Outcode::nike3d,       Outcode::onike3d,
                                         Outcode::enike3d};
// " warning - material n not defined: it is defined for the ANSYS deck, not
// for the NIKE3D deck" for each material that a code not of own defined,
// deck the code of the deck written: ten of them and a closing line.
// Those a searching family's command placed (nastmats, nensmats: a slot
// whose number is none of the model's) are not named by their slot: "
// warning - the NIKE3D deck has no card for 1 material (defined for the
// NASTRAN deck): left out".
void foreignmatwarn(const Mergedmats& mats, std::span<const Outcode> own, Outcode deck);
// Whether slot m holds a material that the material command of a searching
// family of a code not of own placed (not one its reader read, whose slot
// is the number the elements name): its number is no material number of
// the model, and its records of zeros in such a deck no material of the
// model's either.
bool foreignslot(const Mergedmats& mats, hxint m, std::span<const Outcode> own);
class Ownmaterials {
 public:
  Ownmaterials(const Mergedmesh& given, std::span<const Outcode> own, Outcode warnfor);
  const Mergedmesh& mesh() const { return copied_ ? copy_ : given_; }

 private:
  const Mergedmesh& given_;
  Mergedmesh copy_;
  bool copied_ = false;
  std::vector<hxint> headers_;
  std::vector<std::int64_t> params_;
};

// mark(node) for each node of a shell (of either order) or a beam (of 2 or
// 3 nodes): the nodes of rotational freedoms, a node once for each element
// that holds it.
template <class F>
void eachrotnode(const Mergedmesh& mesh, F mark) {
  for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
    hxint rec[17] = {};
    mesh.face4(r, rec);
    if (rec[Fc4w::mat] <= 0 || rec[Fc4w::kind] < 0) continue;
    for (int i = 0; i < 4; ++i) mark(rec[Fc4w::nodes + i]);
  }
  for (hxint r = 1; mesh.counts.nshell8 > 0 && r <= mesh.counts.face8recs; ++r) {
    hxint rec[26] = {};
    mesh.face8(r, rec);
    if (rec[Fc8w::kind] != 0 || rec[Fc8w::mat] <= 0) continue;
    for (int i = 0; i < 9; ++i)
      if (rec[Fc8w::nodes + i] > 0) mark(rec[Fc8w::nodes + i]);
  }
  for (hxint r = 1; r <= mesh.counts.nbeam2; ++r) {
    hxint rec[30] = {};
    mesh.beam2(r, rec);
    if (rec[Bm2w::nodes] <= 0 || rec[Bm2w::mat] <= 0) continue;
    mark(rec[Bm2w::nodes]);
    mark(rec[Bm2w::nodes + 1]);
  }
  for (hxint r = 1; r <= mesh.counts.nbeam3; ++r) {
    hxint rec[31] = {};
    mesh.beam3(r, rec);
    if (rec[Bm3w::nodes] <= 0 || rec[Bm3w::mat] <= 0) continue;
    for (int i = 0; i < 3; ++i) mark(rec[Bm3w::nodes + i]);
  }
}

}  // namespace hx
