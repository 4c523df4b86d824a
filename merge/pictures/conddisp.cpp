// The condition display: see conddisp.h.
//
// An entry's kind and operand words are the pictures' (graphics/wireframe/mrgdraw);
// the options whose symbols stand on element faces also raise the face
// marker of the settings. A refusal marked "redraw off" cancels the redraw
// that "co" asked for.
#include "merge/pictures/conddisp.h"

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/codetable.h"
#include "core/nodetable.h"
#include "core/realarr.h"
#include "core/scratchrec.h"
#include "core/settings.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "graphics/wireframe/drawset.h"
#include "graphics/display/redraw.h"
#include "input/cmdline.h"
#include "input/cmdwords.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/pictures/condfaces.h"
#include "analysis/features/featdefs.h"
#include "merge/mesh/gridglue.h"
#include "merge/mesh/ifacepair.h"
#include "analysis/features/features.h"
#include "analysis/features/jointdefs.h"
#include "analysis/features/loadcurves.h"
#include "merge/loop/mergecmds.h"
#include "analysis/features/spotwelds.h"
#include "part/meshcounts.h"
#include "partphase/commands/flowcmds.h"
#include "partphase/commands/runflags.h"

namespace hx {

namespace {

// Turns a condition word and its operands into entries of the display list. condcmd reads the
// word, asks for a redraw through mrgstate.viewchg, empties the list and calls conddisp, which
// reads and checks the operands of that option. Entries pass through displistput, where a full
// list is reported and the redraw cancelled. Some options first work out faces or pairs for the
// picture, and "interfac" sets face lists instead of adding an entry. "size" and "angle" given
// while condshow.colast is set change the symbols and keep the list.
constexpr double deg2rad = 3.14159265358979323846 / 180.0;

// Takes back the request that condcmd makes before it reads any operand, so it has an effect only
// when called after that point.
void redrawoff() { merge::mrgstate.viewchg = false; }

// Operand words that are not given are stored as 0. The result is false when the list is full, and
// callers that change settings for the new entry depend on it.
bool append(hxint kind, std::int64_t w0 = 0, std::int64_t w1 = 0) {
  const std::int64_t w[4] = {w0, w1, 0, 0};
  return displistput(kind, w);
}
// The marker is raised only after the entry was taken, so a full list leaves the setting alone.
void faceappend(hxint kind, std::int64_t w0 = 0) {
  if (append(kind, w0)) parmset(parm::mergeadded, 1);
}

// A number read with its prompt; false after an abort.
bool readnum(std::string_view prompt, hxint& n) { return readintval(prompt, n); }

// A load curve or set id that must not be negative: false (refused, the
// redraw cancelled) when it is.
bool nonneg(hxint n) {
  if (n >= 0) return true;
  inputerrtext(" error - load curve/set id number must be non-negative");
  redrawoff();
  return false;
}

// The codes whose load-curve numbers name load curves warn of one that is
// not defined; the entry is made all the same.
void curvecheck(hxint n) {
  // Number 0 gives no warning. The comparison with nlcrv comes first, so lcdefined is not asked
  // about a number beyond the curve count. The callers have already refused negative numbers
  // through nonneg.
  if (!codehas(parmget(parm::outcode), Cap::loadcurves)) return;
  if (n > nlcrv || (n != 0 && !lcdefined(n))) putmsgtext(" warning - load curve " + fmti(n, 8) + " not defined");
}

// A plane number of 1..200; withreport false: the input-error report only
// while commands do not come from the terminal.
bool planenumber(hxint n, bool withreport) {
  // Both limits are inclusive: 1 and 200 return true, while 0 and 201 each get their own message.
  std::string text;
  if (n <= 0) text = " error - symmetry plane number must be positive";
  else if (n > 200) text = " error - symmetry plane number must not exceed " + fmti(200, 3);
  else return true;
  if (withreport || !primaryinput()) inputerrtext(text);
  else putmsgtext(text);
  redrawoff();
  return false;
}

// Translations are 1 to 3 and rotations 4 to 6. Any other word gives 0, which the callers use as
// the sign that it is no direction.
hxint direction(Wordview w) {
  static constexpr Wordcode<hxint> dirs[] = {{"dx", 1}, {"dy", 2}, {"dz", 3}, {"rx", 4}, {"ry", 5}, {"rz", 6}};
  return wordcode(w, dirs);
}

// The options without operands and their kinds; face: drawn on faces.
struct Plain {
  const char* word;
  hxint kind;
  bool face;
};
// conddisp searches this table before its other options, so a word added here hides a later branch
// for the same word. The number is the entry's kind, and the flag decides whether the face marker
// is raised too.
constexpr Plain plains[] = {{"rb", 8, true},    {"re", 9, true},    {"fl", 10, true},   {"cv", 11, true},
                            {"tm", 13, false},  {"ft", 14, false},  {"npb", 18, false}, {"resn", 40, true},
                            {"efl", 4, true},   {"sbi", 20, false}, {"nr", 22, true},   {"n", 39, false},
                            {"iss", 46, true},  {"bv", 54, true},   {"ol", 55, true},   {"ve", 56, false},
                            {"pm", 59, false},  {"il", 62, true},   {"cvt", 63, true},  {"sc", 71, false},
                            {"detp", 89, false}, {"trp", 90, false}, {"sph", 94, false}, {"dem", 98, false}};


// The first word of a sliding-interface definition of interface elements.
constexpr double interfaceelements = 12.0;

// "interfac": the interface elements of an interface of that kind, each
// slave face paired with the master face against it as the ABAQUS deck
// pairs them, drawn as the six faces of each element.
void interfac() {
  // The list is emptied here as well, because the result is shown through the face lists and no
  // entry is added.
  displistclear();
  slideindex();
  hxint n = 0;
  if (!readnum(" sliding interface number:", n)) return;
  if (n < 1 || n > featcounts.sid) {
    inputerrtext(" error - sliding interface number out of range");
    redrawoff();
    return;
  }
  // The stored value is a whole number small enough for a double to hold exactly, so the direct
  // comparison is reliable.
  if (sidfirst(n) != interfaceelements) {
    inputerrtext(" error - not an interface");
    redrawoff();
    return;
  }
  std::vector<Iface4> master, slave;
  hxint rec[17];
  for (hxint r = 1; r <= scrstate.fc4.count; ++r) {
    scrfc4getn(r, rec);
    // Only sliding-segment faces of interface n are kept. A side word other than 0 puts the face
    // among the masters, and 0 among the slaves.
    if (rec[Fc4w::mat] != fc4slideseg || rec[Fc4w::siface] != n) continue;
    (rec[Fc4w::siside] != 0 ? master : slave).push_back({rec[0], rec[1], rec[2], rec[3]});
  }
  // The faces' corners are rows of the merged node table (row k is node k).
  const hxint rows = parmget(parm::nodesize);
  std::vector<Ifacepair> pairs;
  // The coordinates are read through a raw pointer, so the table must be long enough for all its
  // columns at this row count. If it is not, or if one side has no faces, pairs stays empty and
  // the picture gets no elements.
  if (!master.empty() && !slave.empty() && rows >= 1 && walen(wa::work7) >= nodecols * rows) {
    const std::int64_t* t = wordptr(wabase(wa::work7));
    // nodecolpos counts words from 1 while t counts from 0, hence the 1 taken off the position of
    // row 1.
    auto column = [&](int a) { return Realarr(t + nodecolpos(rows, coordcol(a), 1) - 1); };
    pairs = ifacepair(column(0), column(1), column(2), rows, master, slave);
  }
  // Without pairs nothing is shown: no interface elements, no
  // constraint-equation pairs.
  setfacelists(0, 0, 0);
  hxint faces = static_cast<hxint>(pairs.size());
  // Each element needs room for six faces of four corners: two elements take 48 words. The pointer
  // is fetched only after the array has been sized.
  waensure(wa::specpoly, 24 * faces);
  if (faces == 0) return;
  std::int64_t* out = wordptr(wabase(wa::specpoly));
  // The eight corners of each element are first packed at the front of the array, element 0 in
  // words 0 to 7 and element 1 in words 8 to 15. hexfaces then gets the same array, which already
  // has room for 24 words per element.
  for (std::size_t q = 0; q < pairs.size(); ++q)
    for (int c = 0; c < 8; ++c) out[8 * q + static_cast<std::size_t>(c)] = pairs[q][static_cast<std::size_t>(c)];
  hexfaces(out, faces);
  // The count is published only after the faces are written, so until then the lists stay at the
  // zero set earlier.
  setfacelists(faces, 0, 0);
}

// "cfxbc": an entry for the boundary region of the name; without one, the
// names there are.
void cfxbc() {
  // The buffer is filled with blanks before the read, so it holds no stray characters if the name
  // is shorter than the buffer.
  char name[80];
  for (char& ch : name) ch = ' ';
  if (readname(" Region name:", name) != Status::ok) return;
  const std::string_view want = trimmed(name, 77);
  bool found = false;
  for (hxint e = 1; e <= flowlabelentries(); ++e)
    if (flowlabelkind(e) == flowlabelboundary && flowlabelname(e) == want) {
      // The search goes on after a match, because several label entries can carry the same name.
      // Each gets its own display entry, with the label's number as operand.
      faceappend(38, e);
      found = true;
    }
  if (found) return;
  putmsgtext(" error - illegal CFX5 boundary region name");
  putmsgtext(" Try one of the following region names:");
  for (hxint e = 1; e <= flowlabelentries(); ++e)
    if (flowlabelkind(e) == flowlabelboundary) putmsgtext(flowlabelname(e));
  inputerr(1);
}

// "thic": the thicknesses drawn on the shells, those between surface pairs
// measured first.
void thic() {
  faceappend(65);
  mrgshellthick();
}

}  // namespace

// A null pointer stands for four zero operands; otherwise words must point to an array of four. On
// false the message has been given and the redraw cancelled, so callers need not report it again.
bool displistput(hxint kind, const std::int64_t* words) {
  const std::int64_t none[4] = {0, 0, 0, 0};
  if (displistadd(kind, words != nullptr ? words : none)) return true;
  putmsgtext(" error - the display list is full - option not taken");
  redrawoff();
  return false;
}

// Returns 0 for every word it knows, even when an operand was refused and no entry made, and 2 for
// a word that no branch takes. An unknown word consumes no further input, since operands are read
// only inside the matching branch.
hxint conddisp(Wordview option) {
  for (const Plain& p : plains) {
    if (!wordis(option, p.word)) continue;
    if (p.face) faceappend(p.kind);
    else append(p.kind);
    return 0;
  }
  if (const hxint d = direction(option); d != 0) {
    // The direction is remembered before the entry is tried, so it is kept even if the list is
    // full.
    merge::condshow.lastdir = d;
    append(1, d);
    return 0;
  }
  hxint n = 0;
  if (wordis(option, "size")) {
    double s = 0.0;
    if (!readrealval(" token scale factor:", s)) return 0;
    if (s <= 0.0) {
      inputerrtext(" error - illegal token scale factor");
      redrawoff();
      return 0;
    }
    // With no kinds in the draw settings the scale takes effect at once. The entry is added in
    // either case, and its negative kind sets it apart from the conditions.
    if (drawset.kinds.empty()) settokenscale(s);
    // Operand words are 64-bit integers, so the double is carried as its bit pattern. A reader
    // must cast it back the same way; a scale of 0.5 does not appear as a number in the list.
    append(-1, std::bit_cast<std::int64_t>(s));
    return 0;
  }
  if (wordis(option, "angle")) {
    double a = 0.0;
    if (!readrealval(" cone angle:", a)) return 0;
    if (a < 0.0 || a > 90.0) {
      inputerrtext(" error - cone angle must be between 0 and 90 degrees");
      redrawoff();
      return 0;
    }
    // The limits are checked in degrees, but the setting and the entry hold radians: 90 becomes
    // about 1.5708.
    const double r = a * deg2rad;
    if (drawset.kinds.empty()) setconeangle(r);
    append(-2, std::bit_cast<std::int64_t>(r));
    return 0;
  }
  if (wordis(option, "sy")) {
    if (!readnum(" symmetry plane number:", n) || !planenumber(n, false)) return 0;
    if (!symmetryplane(n)) {
      putmsgtext(" warning - symmetry plane with failure " + fmti(n, 3) + " not defined (plane)");
      redrawoff();
      return 0;
    }
    append(2, n);
    return 0;
  }
  if (wordis(option, "si")) {
    slideindex();
    if (!readnum(" sliding interface number:", n)) return 0;
    if (n < 1 || n > featcounts.sid) {
      inputerrtext(" error - sliding interface number out of range");
      redrawoff();
      return 0;
    }
    char w[8];
    if (readword(" m, s, or b:", w) != Status::ok) return 0;
    // The side numbers are the ASCII codes of the three letters. None of them is 0, so 0 can mean
    // an unknown letter.
    static constexpr Wordcode<hxint> sides[] = {{"m", 109}, {"s", 115}, {"b", 98}};
    const hxint side = wordcode(w, sides);
    if (side == 0) {
      inputerrtext(" error - " + std::string(w, 8) + " is an illegal slide surface type");
      redrawoff();
      return 0;
    }
    // This kind needs two operands and so cannot go through faceappend; the marker is raised here
    // under the same condition, that the entry was taken.
    if (append(3, n, side)) parmset(parm::mergeadded, 1);
    return 0;
  }
  // These words share one path and differ in kind. Only kind 5 raises the face marker, and only
  // kind 6 has a prompt that also accepts a set id. A negative number stops the option, while an
  // undefined curve just gives a warning and the entry follows.
  static constexpr Wordcode<hxint> curvekinds[] = {{"fc", 6}, {"pr", 5}, {"fd", 7}, {"fv", 15}, {"acc", 27}};
  if (const hxint k = wordcode(option, curvekinds); k != 0) {
    if (!readnum(k == 6 ? " load curve/set id #:" : " load curve #:", n) || !nonneg(n)) return 0;
    curvecheck(n);
    if (k == 5) faceappend(k, n);
    else append(k, n);
    return 0;
  }
  if (wordis(option, "jt")) {
    if (!readnum(" joint number:", n)) return 0;
    // The range is tested before jointdefined is asked. A number inside the range can still belong
    // to no joint; that case gets a warning instead of an input error, and it also cancels the
    // redraw.
    if (n < 1 || n > jointcount) {
      inputerrtext(" error - joint number must be between 1 and " + fmti(jointcount, 5));
      redrawoff();
      return 0;
    }
    if (!jointdefined(n)) {
      putmsgtext(" warning - joint number " + fmti(n, 4) + " is not defined");
      redrawoff();
      return 0;
    }
    append(12, n);
    return 0;
  }
  if (wordin(option, {"sw", "syf"})) {
    // wall picks the prompt, the lookup, the warning and the kind for the rest of the branch. Of
    // the two kinds, only 21 raises the face marker.
    const bool wall = wordis(option, "sw");
    if (!readnum(wall ? " stone wall number:" : " symmetry plane with failure plane number:", n) ||
        !planenumber(n, true))
      return 0;
    if (!(wall ? stonewallplane(n) : syfplane(n))) {
      putmsgtext(wall ? " warning - stone wall " + fmti(n, 3) + " not defined (plane)"
                      : " warning - symmetry plane with failure " + fmti(n, 3) + " not defined (plane)");
      redrawoff();
      return 0;
    }
    if (wall) append(16, n);
    else faceappend(21, n);
    return 0;
  }
  if (wordis(option, "mom")) {
    if (!readnum(" load curve/set id #:", n)) return 0;
    char w[8];
    if (readword(" rotation about the x, y, or z-axis:", w) != Status::ok) return 0;
    static constexpr Wordcode<hxint> axes[] = {{"x", 1}, {"y", 2}, {"z", 3}};
    // The axis is read before the sign of n is tested, so a negative number does not leave the
    // axis word behind in the input.
    const hxint a = wordcode(w, axes);
    if (a == 0) {
      inputerrtext(" error - illegal direction of rotation");
      return 0;
    }
    if (!nonneg(n)) return 0;
    curvecheck(n);
    // The axis is recorded as 1 to 3, the same numbers that the direction words "dx", "dy" and
    // "dz" leave here.
    merge::condshow.lastdir = a;
    append(50, n, a);
    return 0;
  }
  if (wordis(option, "or")) {
    char w[8];
    if (readword(" r, s, t, rs, st, tr, or rst:", w) != Status::ok) return 0;
    // Single axes are 1 to 3, pairs 4 to 6 and all three together 7. The number is an operand; the
    // kind stays 17.
    static constexpr Wordcode<hxint> axes[] = {{"r", 1},  {"s", 2},  {"t", 3},  {"rs", 4},
                                               {"st", 5}, {"tr", 6}, {"rst", 7}};
    const hxint a = wordcode(w, axes);
    if (a == 0) {
      putmsgtext(" error - " + std::string(w, 8) + " is an illegal local axis identifier");
      return 0;
    }
    append(17, a);
    return 0;
  }
  if (wordis(option, "sp")) {
    if (!readnum(" Springs/Dampers number:", n)) return 0;
    append(58, n);
    return 0;
  }
  if (wordis(option, "sfb")) {
    char w[8];
    if (readword(" type of constraint:", w) != Status::ok) return 0;
    // The same six direction words as the plain options are accepted, but the direction is stored
    // under kind 69 instead of 1.
    const hxint d = direction(w);
    if (d == 0) {
      inputerrtext(" error - illegal condition type");
      return 0;
    }
    merge::condshow.lastdir = d;
    append(69, d);
    return 0;
  }
  if (wordis(option, "tepro")) {
    if (!readnum(" load curve number or 0:", n)) return 0;
    if (n < 0) {
      inputerrtext(" error - load curve/set id number must be non-negative");
      return 0;
    }
    append(70, n);
    return 0;
  }
  if (wordis(option, "bf")) {
    if (!readnum(" bulk node number:", n)) return 0;
    // With a bulknode count of 0 no number can pass, so every answer is refused.
    if (n < 1 || n > runflags.bulknode) {
      inputerrtext(" error - bulk node number must be between 1 and " + fmti(runflags.bulknode, 8));
      return 0;
    }
    faceappend(76, n);
    return 0;
  }
  if (wordis(option, "spwf")) {
    if (!readnum(" spot weld material number:", n)) return 0;
    // The upper limit is a quarter of the array's length: 12 words allow the numbers 1 to 3.
    if (n < 1 || n > walen(wa::spotweld) / 4) {
      inputerrtext(" error - spot weld material number out of range");
      redrawoff();
      return 0;
    }
    append(78, n);
    return 0;
  }
  if (wordis(option, "spw")) {
    if (!readnum(" spot weld number:", n)) return 0;
    if (n < 1 || n > spwcount()) {
      putmsgtext(" warning - spot weld number out of range");
      return 0;
    }
    append(79, n);
    return 0;
  }
  if (wordis(option, "frb")) {
    char w[8];
    if (readword(" type of condition:", w) != Status::ok) return 0;
    // Here the word selects the entry's kind itself, and the load curve number becomes the
    // operand.
    static constexpr Wordcode<hxint> types[] = {{"v", 80},    {"a", 81},    {"d", 82},
                                                {"dofv", 83}, {"dofa", 84}, {"dofd", 85}};
    const hxint k = wordcode(w, types);
    if (k == 0) {
      inputerrtext(" error - illegal condition type");
      return 0;
    }
    if (!readnum(" load curve number:", n)) return 0;
    append(k, n);
    return 0;
  }
  if (wordin(option, {"ffc", "fmom"})) {
    if (!readnum(" load curve number:", n)) return 0;
    append(wordis(option, "ffc") ? 86 : 87, n);
    return 0;
  }
  if (wordis(option, "fbc") || wordis(option, "starbc")) {
    if (!readnum(wordis(option, "fbc") ? " Zone Number:" : " Region Id:", n)) return 0;
    faceappend(wordis(option, "fbc") ? 91 : 92, n);
    return 0;
  }
  if (wordis(option, "kivabc")) {
    char w[8];
    if (readword(" boundary type:", w) != Status::ok) return 0;
    // The boundary type is stored as the operand and the kind is 93 for all of them, unlike "frb",
    // where the word chooses the kind.
    static constexpr Wordcode<hxint> types[] = {
        {"moving", 1},   {"movingb1", 2}, {"movingt1", 3}, {"movingb2", 4}, {"movingt2", 5},
        {"movingb3", 6}, {"movingt3", 7}, {"movingb4", 8}, {"movingt4", 9}, {"solid", 10},
        {"solidh", 11},  {"axis", 12},    {"fluid", 13},   {"periodf", 14}, {"periodd", 15},
        {"inflow", 16},  {"outflow", 17}, {"presin", 18},  {"presout", 19}};
    const hxint t = wordcode(w, types);
    if (t == 0) {
      inputerrtext(" error - illegal KIVA boundary condition type");
      return 0;
    }
    faceappend(93, t);
    return 0;
  }
  if (wordis(option, "off")) {
    displistclear();
    return 0;
  }
  if (wordis(option, "vhg")) {
    if (!readnum(" load curve number or 0:", n)) return 0;
    if (n < 0) {
      inputerrtext(" error - load curve/set id number must be non-negative");
      return 0;
    }
    // vhgfaces runs before the entry is made, and its result is stored as the second operand
    // beside the curve number.
    append(61, n, vhgfaces(n));
    return 0;
  }
  if (wordis(option, "epb")) {
    // All four operand words are used for the counts, so the entry goes straight to displistput;
    // append can fill only the first two.
    const Epbcounts e = epbfaces();
    const std::int64_t w[4] = {e.bricks, e.shells, e.beams, e.total};
    (void)displistput(19, w);
    return 0;
  }
  if (wordis(option, "mdep")) {
    append(67, mdepfaces());
    return 0;
  }
  if (wordis(option, "cfxbc")) {
    cfxbc();
    return 0;
  }
  if (wordis(option, "grtol")) {
    hxint s = 0;
    if (!readnum(" first grid number:", n) || !readnum(" gluing sequence number:", s)) return 0;
    const std::vector<Gluepart> parts = gridparts();
    // The gluings are worked out from the current grid parts and handed to gluelist before the
    // entry is added. n and s take no part in that step and serve only as the entry's operands.
    gluelist(gridgluings(parts), parts);
    append(72, n, s);
    return 0;
  }
  if (wordis(option, "interfac")) {
    interfac();
    return 0;
  }
  if (wordis(option, "thic")) {
    thic();
    return 0;
  }
  if (wordis(option, "mpce")) {
    (void)mpcepairs();
    // The entry is added whatever mpcepairs returned.
    append(97);
    return 0;
  }
  return 2;
}

// If the condition word cannot be read, the command ends before a redraw is asked for and before
// the list is touched. Afterwards viewchg is raised first, so that a refusal further on can lower
// it again.
void condcmd(Wordview) {
  uptoken();
  char option[8];
  if (readword(" condition type:", option) != Status::ok) return;
  merge::mrgstate.viewchg = true;
  // While colast is set, these two words only adjust the symbols of the conditions already listed,
  // so the list is neither cleared nor extended. Otherwise they take the general path, where
  // conddisp stores them as entries.
  if (condshow.colast && wordin(option, {"size", "angle"})) {
    const bool size = wordis(option, "size");
    double v = 0.0;
    if (!readrealval(size ? " token scale factor:" : " cone angle:", v)) return;
    if (size && v <= 0.0) {
      inputerrtext(" error - illegal token scale factor");
      redrawoff();
    } else if (!size && (v < 0.0 || v > 90.0)) {
      inputerrtext(" error - cone angle must be between 0 and 90 degrees");
      redrawoff();
    } else if (size) {
      settokenscale(v);
    } else {
      setconeangle(v * deg2rad);
    }
  } else {
    // The list is emptied before the operands are read, so an option that is then refused leaves
    // it empty and does not bring the earlier conditions back.
    displistclear();
    if (conddisp(option) == 2) inputerrtext(" error - illegal condition type");
  }
  // Set even when the option was refused, so a "size" or "angle" that follows directly takes the
  // short path above.
  merge::condshow.colast = true;
}

}  // namespace hx
