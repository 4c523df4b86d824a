// The label command of the merge phase: see labelwords.h.
#include "merge/pictures/labelwords.h"

#include <array>
#include <cstring>
#include <string>
#include <string_view>

#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "graphics/view/viewedit.h"
#include "graphics/wireframe/drawset.h"
#include "input/cmdwords.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/loop/mergecmds.h"
#include "merge/mesh/elemlookup.h"
#include "merge/mesh/freefaces.h"
#include "merge/mesh/gather.h"
#include "merge/pictures/conddisp.h"
#include "merge/pictures/esetpolys.h"
#include "part/meshcounts.h"

namespace hx {

namespace {

// Works both ways: labelscmd and mlabscmd ask for the redraw before the option is handled, and a
// refused operand takes that request back with false.
void redraw(bool on) { merge::mrgstate.viewchg = on; }

// The entry, or a message when the display list has no room for it.
void append(hxint kind, const std::int64_t* words = nullptr) { (void)displistput(kind, words); }

// A set name at its prompt, packed into two words (the second 0).
bool readname(std::string_view prompt, std::int64_t w[2]) {
  // Fills w[0] and w[1] alone; onset passes a longer array and puts its own operands behind them.
  // On a failed read w is untouched.
  char name[8];
  if (readword(prompt, name) != Status::ok) return false;
  hxint packed = 0;
  packtext(name, 8, &packed, 1);
  w[0] = packed;
  w[1] = 0;
  return true;
}

// One row for each locate word: kind is the code of the display-list entry, what tells locatepoint
// which element table to search.
struct Locate {
  const char* word;
  hxint kind;
  Lockind what;
  const char* prompt;
  const char* head;     // of the located point
  const char* missing;  // of the error
};
// labelopt walks this table, so a further locate option needs just a row here, provided
// locatepoint handles its Lockind.
constexpr Locate locates[] = {
    {"loc3d", 41, Lockind::brick8, " 3d element number:", " 3d element", " error - 3d element "},
    {"locnd", 42, Lockind::node, " node number:", " node", " error - node "},
    {"loc2d", 43, Lockind::shell4, " 2d element number:", " 2d element", " error - 2d element "},
    {"loc1d", 44, Lockind::beam2, " 1d element number:", " 1d element", " error - 1d element "},
    {"loc1dq", 96, Lockind::beam3, " 1d quadratic element number:", " 1d element",
     " error - 1d element "},
    {"loc2dq", 45, Lockind::shell8, " 2nd order 2d element number:", " 2d element",
     " error - 2nd-order 2d element "},
    {"loc3dq", 52, Lockind::brick20, " 3d quadratic brick element number:",
     " 3d quadratic element", " error - 3d quadratic element "},
};

// False means only that the number could not be read. A missing node or element is a handled
// command: it returns true with error set to 1, which ends an "mlabs" list, and leaves the view
// centre and the display list alone.
bool locate(const Locate& l, hxint& error) {
  hxint n = 0;
  if (!readintval(l.prompt, n)) return false;
  double c[3];
  if (!locatepoint(l.what, n, c)) {
    inputerrtext(std::string(l.missing) + fmti(n, 8) + " does not exist", 1);
    redraw(false);
    error = 1;
    return true;
  }
  for (int k = 0; k < 3; ++k) setviewcentre(k, c[k]);
  putmsgtext(std::string(l.head) + fmti(n, 8) + " at (" + fmtpe(c[0], 12, 5) + "," +
             fmtpe(c[1], 12, 5) + "," + fmtpe(c[2], 12, 5) + ")");
  const std::int64_t w[1] = {n};
  append(l.kind, w);
  return true;
}

// The part range of "tol".
bool tolparts() {
  // Part 0 is accepted beside 1 to parts. Each number is checked as it is read, so a bad first one
  // ends the option without asking for the second. The refusal leaves error at 0, so "mlabs" goes
  // on with its next option.
  const hxint parts = parmget(parm::nparts);
  std::int64_t w[2];
  for (int k = 0; k < 2; ++k) {
    hxint p = 0;
    if (!readintval(k == 0 ? " first part number:" : " second part number:", p)) return false;
    if (p < 0 || p > parts) {
      putmsgtext(p < 0 ? " warning - illegal part number - no action taken"
                       : " warning - part number too large - no action taken");
      redraw(false);
      return true;
    }
    w[k] = p;
  }
  append(33, w);
  return true;
}

// The entry has four words: the two name words from readname, then the first and last sequence
// number. Both numbers are read before either is checked, so a refused pair leaves no operand
// unread.
bool onset() {
  std::int64_t w[4];
  if (!readname(" node set name:", w)) return false;
  hxint a = 0, b = 0;
  if (!readintval(" first node sequence number:", a)) return false;
  if (!readintval(" last node sequence number:", b)) return false;
  if (a < 0 || b < 0) {
    inputerrtext(" error - node sequence number must be non-negative", 1);
    return true;
  }
  w[2] = a;
  w[3] = b;
  append(68, w);
  return true;
}

// The options without operands, and their kinds.
constexpr Wordcode<hxint> plain[] = {
    {"nodes", 23}, {"1d", 24},  {"2d", 25},    {"3d", 26},   {"ijk1", 28}, {"ijk2", 29},
    {"1q", 95},    {"2q", 32},  {"3q", 30},    {"ijk4", 31}, {"sdpt", 48}, {"sd", 47},
    {"bb", 77},    {"crv", 51}, {"se", 49},    {"sdedge", 49}, {"crvpt", 53}, {"parts", 57},
};

}  // namespace

// Leaves c untouched whenever it returns false. The range test on n comes before nodes.first, so
// the lookup is not made with a number outside 1 to lastnode.
bool locatepoint(Lockind kind, hxint n, double c[3]) {
  const Mergedmesh& m = mrgview();
  const Mergednodes& nodes = m.nodes;
  // Takes places within rec, not node numbers. The divisor is the number of places, so a brick's
  // mean is the sum over eight corners divided by 8.
  auto mean = [&](const hxint* rec, std::initializer_list<int> places) {
    for (int a = 0; a < 3; ++a) {
      double s = 0.0;
      for (int q : places) s += nodes.coord(rec[q], a);
      c[a] = s / static_cast<double>(places.size());
    }
  };
  if (kind == Lockind::node) {
    const hxint i = n >= 1 && n <= m.lastnode ? nodes.first(n) : 0;
    if (i < 1) return false;
    for (int a = 0; a < 3; ++a) c[a] = nodes.coord(i, a);
    return true;
  }
  // The mean of the element's corners (all the nodes of a beam).
  hxint rec[20] = {};
  const hxint count = locatednodes(kind, n, rec);
  if (count == 0) return false;
  // The lists are named variables because an initializer_list does not own its numbers: the arrays
  // behind them must last until mean has run, and corners merely refers to one of the lists.
  const std::initializer_list<int> beam2 = {0, 1}, beam3 = {0, 1, 2}, four = {0, 1, 2, 3},
                                   eight = {0, 1, 2, 3, 4, 5, 6, 7};
  // An 8-node shell uses its first four record words and a 20-node brick its first eight, so
  // mid-side nodes carry no weight in the point.
  const std::initializer_list<int>& corners = kind == Lockind::beam2   ? beam2
                                              : kind == Lockind::beam3 ? beam3
                                              : kind == Lockind::shell4 || kind == Lockind::shell8 ? four
                                                                                                  : eight;
  // Every corner is checked before the first coordinate is read; one index outside 1 to nodes.n
  // makes the element count as not found.
  for (int q : corners)
    if (rec[q] < 1 || rec[q] > nodes.n) return false;
  mean(rec, corners);
  return true;
}

bool labelopt(Wordview option, hxint& error) {
  error = 0;
  // 0 stands for "not in the table", so no kind in plain may be 0.
  const hxint k = wordcode(option, plain);
  if (k != 0) {
    // The index labels set their flags besides making an entry: "ijk1" and "ijk2" differ in the
    // first argument, "ijk4" in the last. The other plain words need the entry alone.
    if (k == 28) setidxlabels(0, 0, 1);
    else if (k == 29) setidxlabels(1, 0, 1);
    else if (k == 31) setidxlabels(0, 0, 0);
    append(k);
    return true;
  }
  if (wordis(option, "size")) {
    double s = 0.0;
    hxint iv = 0;
    if (readreal(" token scale factor:", s, iv) != Status::ok) return false;
    if (s <= 0.0) {
      inputerrtext(" error - illegal token scale factor", 1);
      redraw(false);
      return true;
    }
    // With an empty display list the factor takes effect at once; with entries before it, it is
    // left to its own entry, so its place in the list matters.
    if (drawset.kinds.empty()) settokenscale(s);
    std::int64_t w[1];
    // The list holds integer words, so the factor travels as the bit pattern of the double, not as
    // a rounded number. Whoever takes up an entry of kind -1 must copy the bits back.
    std::memcpy(&w[0], &s, sizeof s);
    append(-1, w);
    return true;
  }
  // The three words differ only in kind and prompt, and each makes an entry of a packed name. The
  // name is not looked up here.
  for (const auto& [word, kind] : {std::pair{"nodeset", hxint{60}}, std::pair{"faceset", hxint{73}},
                                   std::pair{"facesel", hxint{74}}}) {
    if (!wordis(option, word)) continue;
    std::int64_t w[2];
    if (!readname(kind == 60 ? " node set name:" : " face set name:", w)) return false;
    append(kind, w);
    return true;
  }
  if (wordis(option, "onset")) return onset();
  if (wordis(option, "tol")) return tolparts();
  for (const Locate& l : locates)
    if (wordis(option, l.word)) return locate(l, error);
  if (wordis(option, "off")) {
    displistclear();
    return true;
  }
  if (wordis(option, "fredges")) {
    // The edges are worked out now, before the entry that shows them is made. The entry is added
    // even when there are none, and the warning does not count as an error.
    const hxint e = freeedges();
    append(64);
    if (e == 0) putmsgtext(" warning - no free edges");
    return true;
  }
  if (wordis(option, "fraces")) {
    const Freecounts f = freefaces();
    append(66);
    if (f.p1 + f.p2 == 0) putmsgtext(" warning - no free faces");
    return true;
  }
  if (wordis(option, "loc3dqc")) {
    hxint n = 0;
    if (!readintval(" 3d quadratic brick element number:", n)) return false;
    // This option writes a file and makes no display-list entry. Any non-zero flag is reported as
    // a missing element and passed on as error, which stops "mlabs".
    const hxint flag = writeshapecoor(n);
    if (flag != 0) {
      inputerrtext(" error - 3d quadratic element " + fmti(n, 8) + " does not exist", 1);
      redraw(false);
      error = flag;
    } else {
      putmsgtext(" 3d quadratic element" + fmti(n, 8) + " written to shape.coor");
    }
    return true;
  }
  if (wordis(option, "elemset")) {
    std::int64_t w[2];
    char name[8];
    if (readcaseword(" element set name:", name) != Status::ok) return false;
    // The polygons are built at once and the entry carries just the name. A later "elemset"
    // replaces the polygons of an earlier one, since both use the same work array.
    esetpolygons(name);
    hxint packed = 0;
    packtext(name, 8, &packed, 1);
    w[0] = packed;
    w[1] = 0;
    append(75, w);
    return true;
  }
  if (wordis(option, "cracks")) {
    // The mesh is gathered before the angle is asked for, so it is done even if the read then
    // fails. The angle is typed in degrees and handed over in radians: 30 becomes about 0.5236.
    mrgpicgather();
    double degrees = 0.0;
    if (!readrealval(" minimum angle in crack:", degrees)) return false;
    const Freecounts f = cracks(degrees * 3.14159265358979323846 / 180.0);
    append(88);
    if (f.p1 + f.p2 > 0) putmsgtext(" found " + fmti(f.p1 + f.p2, 6) + " polygons forming cracks");
    else putmsgtext(" warning - no cracks found in the mesh");
    return true;
  }
  inputerrtext(" error - illegal label type", 1);
  redraw(false);
  error = 1;
  return true;
}

// The list is emptied before the option is read, so an unreadable option still leaves it empty.
// The redraw is asked for before labelopt, which may cancel it; the other order would undo that.
void labelscmd(Wordview) {
  displistclear();
  condshowlabels();
  uptoken();
  redraw(true);
  char option[8];
  if (readword(" option type:", option) != Status::ok) return;
  hxint error = 0;
  (void)labelopt(option, error);
}

// The list is cleared once, ahead of the loop, so the entries add up: "nodes 2d ;" leaves kinds 23
// and 25 when conddisp returns 2 for both words.
void mlabscmd(Wordview) {
  displistclear();
  condshowlabels();
  char option[8];
  while (readword(" option type:", option) == Status::ok && !wordis(option, ";")) {
    redraw(true);
    // A result of 2 hands the word on to labelopt; with any other result it is finished here and
    // the next one is read.
    if (conddisp(option) != 2) continue;
    hxint error = 0;
    // An unread operand or a set error ends the loop with the entries made so far kept. Refusals
    // that leave error at 0, such as a bad scale factor, do not.
    if (!labelopt(option, error) || error != 0) return;
  }
}

}  // namespace hx
