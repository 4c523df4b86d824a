// What the merge-phase set commands ("nset", "eset", "fset") read of the
// merged mesh, and the pieces of their grammar they share.
//
// The mesh: the rows of the merged node table (coordinates, merged number)
// and the representative of every merged number, its first row, which
// stands for all rows merged into it; the elements of each kind of the
// element-set store, numbered from 1 in file order over the real elements
// of their file (material above 0; in the 8-node face file, kind word 0),
// each with its part, its material and its node rows, an 8-node brick as
// the orientation check turns it.
//
// The grammar: the set operators, the list of numbers with ":" ranges, and
// the surface and 3D-curve operands with their tolerance.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/textfmt.h"
#include "core/types.h"
#include "core/vec3.h"
#include "geometry/surfaces/surftable.h"
#include "input/warnlimit.h"

namespace hx {

struct Setmesh {
  hxint n = 0;        // rows 1..n
  hxint nmerged = 0;  // merged numbers 1..nmerged
  std::vector<double> x, y, z;   // by row from 0
  std::vector<hxint> merged;     // by row from 0
  std::vector<hxint> rep;        // the first row of merged number m at m - 1
  Vec3 at(hxint row) const;
  hxint mergedof(hxint row) const;
  // The representative row of a row (the row itself when it has no merged
  // number); 0 for a row out of range.
  hxint repof(hxint row) const;
};
// The merged node table as it stands; its rows alone (0 without a table),
// for a command that reads no node of it.
Setmesh setmesh();
hxint setmeshrows();
// The rows, merged numbers and representatives without the coordinates
// (x, y and z left empty), for a command that reads no position.
Setmesh setmeshnumbers();

// An element of the store's kinds: 1 linear shells, 2 linear bricks, 3
// quadratic shells, 4 quadratic bricks, 5 2-node beams, 6 3-node beams.
struct Setelem {
  hxint kind = 0;
  hxint number = 0;
  hxint part = 0;   // 0 when no part's range holds its record
  hxint mat = 0;
  hxint nn = 0;     // node words: 4, 8, 8, 20, 2, 3
  hxint nodes[20] = {};
  // A quadratic shell's ninth node word (ninth[0]); a quadratic brick's
  // words 23-29: its six face centres and its body centre (0 in a 20-node
  // brick).
  hxint ninth[7] = {};
};
// Every node word of element e, its centres among them (a 9-node shell's,
// a 27-node brick's seven), each handed to f; words 0 are passed over.
// The one walk of an element's nodes for a selection that takes nodes by
// element, so that every order gives its nodes alike.
template <class F>
void seteachnode(const Setelem& e, F&& f) {
  for (hxint q = 0; q < e.nn; ++q)
    if (e.nodes[q] != 0) f(e.nodes[q]);
  const hxint centres = e.kind == 3 ? 1 : e.kind == 4 ? 7 : 0;
  for (hxint q = 0; q < centres; ++q)
    if (e.ninth[q] != 0) f(e.ninth[q]);
}
// Every element of kind k in number order; with a mesh of no rows (a
// default Setmesh) an 8-node brick comes as it is stored, not turned. With
// only, just the elements whose entry in it (by number) is not 0, the
// others passed over without their orientation measured.
void setelems(hxint k, const Setmesh& m, const std::function<void(const Setelem&)>& f,
              const std::vector<std::uint8_t>* only = nullptr);
// The number of elements of kind k.
hxint setelemcount(hxint k);
// True when the element class of kind k is shown ("etd").
bool setclasson(hxint k);
// True when part p and material mat are shown.
bool setpartshown(hxint p);
bool setmatshown(hxint mat);
// The merged numbers used by an element (its centres too) of a shown part of a shown
// material: entry m - 1 is 1.
std::vector<std::uint8_t> activemerged(const Setmesh& m);

// The set operators.
enum class Setop { none, replace, append, unite, subtract, intersect, replaceclass };
// "=", "+", "U"/"u"/"or", "-", "^"/"&"/"and", "rpl"; none for any other word.
Setop setopof(Wordview w);
// " error - " + the word in a field of 8 + tail, and the input-error report.
void seterrword(Wordview w, std::string_view tail);

// How a list of numbers ended.
enum class Listend { semi, badword, abandoned };
// The numbers of a list that can name something (an element, a node), as
// typed: lo..hi, empty when lo > hi.
struct Setrange {
  hxint lo = 0, hi = -1;
};
// Reads numbers up to ";": "a : b" brings in the numbers after a up to b
// (downwards when b < a). item names the numbers in the prompts (" node
// number, ;, or :" ...). A number typed, and each number of a range that
// lies in `names`, goes to take; the numbers of a range beyond either end
// of `names` go to past as a run from, to in the walk's order, so that a
// range costs what exists, not its length. Either returns false to end the
// list at once (the list ends abandoned then). A word other than ";" or
// ":" (or ":" before any number) ends the list badword, the word in bad.
// With run, the numbers of a range that lie in `names` go to it instead,
// as one run from, to in the walk's order (the caller walks it with
// setrunwalk, say), which returns false to end the list as take would.
Listend readsetlist(std::string_view item, Setrange names, const std::function<bool(hxint)>& take,
                    const std::function<bool(hxint from, hxint to)>& past, char bad[8],
                    const std::function<bool(hxint from, hxint to)>& run = nullptr);
// The numbers from, from +- 1, ..., to (either way round) handed to f in
// turn while it returns true; false when f ended the walk.
template <class F>
bool setrunwalk(hxint from, hxint to, F&& f) {
  const hxint step = to >= from ? 1 : -1;
  for (hxint v = from;; v += step) {
    if (!f(v)) return false;
    if (v == to) return true;
  }
}
// A run from, to (in the walk's order) of numbers that name nothing, each
// a warning as if it came alone: counted in warnings (held at its top) and
// given to warn (which says its line through Warnlimit::say) among the
// first ten. With positive, a number below 1 ends the run: false then,
// after the warnings of those before it.
bool setwarnrun(hxint from, hxint to, Warnlimit& warnings, bool positive,
                const std::function<void(hxint)>& warn);
// The numbers of a list that name 1..count once offset is added to them.
Setrange setrangeof(hxint count, hxint offset);
// " error - illegal list item or terminator" and the word, with the
// input-error report.
void setbadterm(const char bad[8]);

// A surface operand (" surface name/number:"): false after the command was
// abandoned or the surface was refused with " error - surface nnnnnn does
// not exist".
bool readsetsurface(hxint& s);
// A 3D curve operand under prompt: false after the command was abandoned
// or the curve was refused with " error - curve nnnnnn does not exist".
bool readsetcurve(std::string_view prompt, hxint& c);
// " tolerance:": false after the command was abandoned or a tolerance not
// positive was refused.
bool readsettol(double& t);
// The squared distance from p to its projection onto surface s; a negative
// value when the projection failed.
double surfdist2(const Srfentry& e, Vec3 p);
// The rows near surface s (within t of their projection onto it): entry r
// is 1 for the representative row r of every merged number that an element
// of a shown part of a shown material uses (activemerged) and that lies
// near; the surface's box, when it has one, widened by t on both sides in
// every direction, passes over the rows outside it first. Rows 0..m.n.
std::vector<std::uint8_t> nearrows(const Setmesh& m, hxint s, double t);
// The distance from p to the polyline pts of npts points.
double curvedist(const std::vector<double>& pts, Vec3 p);

}  // namespace hx
