// Beam parts: see beampart.h.
#include "partphase/build/beampart.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "core/scratchrec.h"
#include "core/nodescratch.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/cmdwords.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/meshcounts.h"
#include "part/partidx.h"
#include "part/partopts.h"
#include "part/parttable.h"
#include "part/xfstack.h"
#include "partphase/commands/feathooks.h"

namespace hx {

namespace {

// The limit holds for one part, since beamcmd empties the joint list at its start.
constexpr hxint maxjoints = 100;
constexpr hxint jointtablesize = 300, jointlocalslots = 16;  // the joint table's definitions and slots
constexpr hxint sectwords = 110;                             // words of a beam section definition
// This mark is compared by exact equality, so it must not go through arithmetic: along() tests for
// it before it interpolates.
constexpr double notgiven = -3.16e18;

// Word i (from 1) of block b (1..11) of the store.
hxint storeword(hxint b, hxint i) { return (b - 1) * beamroom + i; }
double nodereal(hxint b, hxint i) { return wareal(wa::beamnodes, storeword(b, i)); }
void setnodereal(hxint b, hxint i, double v) { wasetreal(wa::beamnodes, storeword(b, i), v); }
// Word w (1..6) of beam line r.
hxint lineword(hxint r, hxint w) { return waint(wa::beamnodes, 4 * beamroom + beamlinewords * (r - 1) + w); }
// Beam lines lie row by row behind the four node blocks (three coordinates and the packed flags).
// At six words a line, beamroom lines fill blocks 5 to 10 exactly and end just before block 11,
// which holds the coordinate kinds. A change to the line length moves that boundary.
void setlineword(hxint r, hxint w, hxint v) { wasetint(wa::beamnodes, 4 * beamroom + beamlinewords * (r - 1) + w, v); }

// The six constraint flags of a node up to ";": false when the node is
// abandoned.
bool nodeflags(hxint& code) {
  static constexpr const char* words[6] = {"dx", "dy", "dz", "rx", "ry", "rz"};
  static constexpr const char* prompts[6] = {
      " 0 or 1 x-displacement flag:", " 0 or 1 y-displacement flag:", " 0 or 1 z-displacement flag:",
      " 0 or 1 x-rotation flag:",     " 0 or 1 y-rotation flag:",     " 0 or 1 z-rotation flag:"};
  // Flags not named stay 0, and an option given twice keeps its last legal value.
  hxint flags[6] = {};
  char word[8];
  for (;;) {
    if (readword(" boundary constraint option or ; :", word) != Status::ok) return false;
    if (wordis(word, ";")) break;
    const auto* w = std::find_if(std::begin(words), std::end(words), [&](const char* s) { return wordis(word, s); });
    // A wrong option, or a flag other than 0 or 1, costs only itself: the loop asks again and the
    // flags already set are kept. A failed read, in contrast, abandons the whole node.
    if (w == std::end(words)) {
      inputerrtext(" error - illegal boundary constraint option");
      continue;
    }
    const auto k = static_cast<std::size_t>(w - std::begin(words));
    hxint v = 0;
    if (!readintval(prompts[k], v)) return false;
    if (v != 0 && v != 1) {
      inputerrtext(" error - illegal displacement or rotation flag");
      continue;
    }
    flags[k] = v;
  }
  octpack6(flags, code);
  return true;
}

// "rt", "cy", "sp": the next node; false when the loop is to end.
bool nodecmd(hxint& nodes, hxint kind) {
  static constexpr const char* prompts[3][3] = {
      {" x-coordinate:", " y-coordinate:", " z-coordinate:"},
      {" radial coordinate:", " angular coordinate:", " z-coordinate:"},
      {" radial coordinate:", " first angular coordinate:", " second angular coordinate:"}};
  // The room is tested before the coordinates are read, so block writes stay inside their own
  // block. The false return makes beamcmd stop reading, with the nodes and lines taken so far
  // still standing.
  if (nodes >= beamroom) {
    inputerrtext(" error - beam part with too many nodes");
    return false;
  }
  const auto* p = prompts[kind - 1];
  double v[3];
  // Returning true without counting drops this node but keeps the command loop going. Local
  // numbers therefore follow the completed node commands: if the second of three is abandoned, the
  // third becomes node 2.
  if (!readrealvals({p[0], p[1], p[2]}, v)) return true;
  hxint code = 0;
  if (!nodeflags(code)) return true;
  ++nodes;
  for (hxint b = 1; b <= 3; ++b) setnodereal(b, nodes, v[b - 1]);
  wasetint(wa::beamnodes, storeword(4, nodes), code);
  // The coordinates are stored as typed, and the kind (1 "rt", 2 "cy", 3 "sp") tells convertnodes
  // later what they mean. Conversion waits until beamgen, so the part's coordinate system need not
  // be known here.
  wasetint(wa::beamnodes, storeword(11, nodes), kind);
  return true;
}

// "bm": the next beam line; false when the loop is to end.
bool beamline(hxint& beams) {
  hxint v[6];
  if (!readintval(" first local beam node number:", v[0]) || !readintval(" last local node number:", v[1]) ||
      !readintval(" number of elements:", v[2]) || !readintval(" material number:", v[3]) ||
      !readintval(" section property number:", v[4]) || !readintval(" normal node number:", v[5]))
    return true;
  // Just the sign is tested here. Whether the nodes exist is checked in genline, so a "bm" may
  // come before the nodes it names.
  if (v[0] <= 0 || v[1] <= 0 || v[5] <= 0) {
    inputerrtext(" error - beam node number must be positive");
    return true;
  }
  if (v[3] <= 0) {
    inputerrtext(" error - material number must be positive");
    return true;
  }
  // Section 0 is accepted and stands for no section; sectvals then gives zeros.
  if (v[4] < 0) {
    inputerrtext(" error - section property number must be non-negative");
    return true;
  }
  if (beams >= beamroom) {
    inputerrtext(" error - beam part with too many beams");
    return false;
  }
  ++beams;
  // The element count is stored unchecked; genline raises anything below 1 to one element.
  for (hxint w = 1; w <= beamlinewords; ++w) setlineword(beams, w, v[w - 1]);
  return true;
}

// "si": false when the loop is to end.
bool slidecmd() {
  Beampartstate& s = partphase::beampart;
  hxint n = 0;
  // A failed read of the number ends the whole beam command loop, while a failure further on ends
  // just this command.
  if (!readintval(" sliding interface #:", n)) return false;
  // One interface is kept per part: a later "si" replaces the number, but forces and exponents it
  // does not name keep their earlier values.
  s.siface = n;
  char word[8];
  for (;;) {
    if (readword(" sliding interface option:", word) != Status::ok || wordis(word, ";")) return true;
    // The option picks the field to fill, and the prompt below is chosen from that same pointer.
    // An unknown word leaves it null and is refused before the pointer is used.
    double* to = wordis(word, "ffn")   ? &s.ffn
                 : wordis(word, "ffs") ? &s.ffs
                 : wordis(word, "enf") ? &s.enf
                 : wordis(word, "esf") ? &s.esf
                                       : nullptr;
    const char* prompt = to == &s.ffn   ? " normal force at failure:"
                         : to == &s.ffs ? " shear force at failure:"
                         : to == &s.enf ? " exponent for normal force:"
                                        : " exponent for shear force:";
    // Unlike a wrong constraint option, a wrong word here ends the command, so what follows it is
    // read as beam commands. Values already read remain set.
    if (to == nullptr) {
      inputerrtext(" error - illegal sliding interface option");
      return true;
    }
    if (!readrealval(prompt, *to)) return true;
  }
}

// "jt".
void jointcmd() {
  Beampartstate& s = partphase::beampart;
  Beamjoint j;
  if (!readintval(" joint definition number:", j.joint)) return;
  if (static_cast<hxint>(s.joints.size()) >= maxjoints) {
    inputerrtext(" error - maximum number of jt commands exceeded");
    return;
  }
  if (!readintval(" joint local node number:", j.local) || !readintval(" beam node number:", j.node) ||
      !readintval(" joint increment:", j.inc))
    return;
  const struct {
    hxint v;
    const char* text;
  } checks[4] = {{j.joint, " error - joint definition number must be positive"},
                 {j.local, " error - joint local node number must be positive"},
                 {j.node, " error - beam node number must be positive"},
                 {j.inc, " error - joint increment must be positive"}};
  // The first value that is not positive is reported and the joint is dropped whole, so the stored
  // joints have positive indices and beamgen needs to test upper limits only.
  for (const auto& c : checks)
    if (c.v <= 0) {
      inputerrtext(c.text);
      return;
    }
  s.joints.push_back(j);
}

// The stored nodes converted in place into the part's coordinate system.
void convertnodes(hxint nodes) {
  // System 2 is cylindrical, 3 spherical, and any other value is handled as Cartesian. A node
  // whose kind already matches is left as it is. The kind word is not updated afterwards, so
  // running this twice over the same nodes would convert them twice.
  const hxint csys = repopts.csys;
  for (hxint i = 1; i <= nodes; ++i) {
    const hxint code = waint(wa::beamnodes, storeword(11, i));
    double x = nodereal(1, i), y = nodereal(2, i), z = nodereal(3, i);
    if (csys == 2) {
      if (code == 1) tocylloc(&x, &y, &z, 1);
      // The first angle is not handed over, so y passes unchanged from spherical to cylindrical.
      if (code == 3) sph2cyl(&x, &z, 1);
    } else if (csys == 3) {
      if (code == 1) tosph(&x, &y, &z, 1);
      if (code == 2) cyl2sph(&x, &y, &z, 1);
    } else {
      if (code == 2) cyl2cartloc(&x, &y, &z, 1);
      if (code == 3) sph2cart(&x, &y, &z, 1);
    }
    setnodereal(1, i, x);
    setnodereal(2, i, y);
    setnodereal(3, i, z);
  }
}

// The section values a beam line carries: thicknesses (y at node 1 and 2, z
// at node 1 and 2), release words 11 and 12, offsets at node 1 and 2, word
// 19; all 0 without a defined section.
struct Sectvals {
  double thick[4] = {}, off1[3] = {}, off2[3] = {}, w19 = 0.0;
  hxint rel[2] = {};
};

Sectvals sectvals(hxint s) {
  Sectvals v;
  // A section number outside the defined range is no error: the line is built with zero values.
  if (s < 1 || s > feathooks.bsdcount()) return v;
  // Definitions lie end to end, so word 1 of section 2 is word 111 of the store.
  const auto word = [&](hxint w) { return wareal(wa::beamxsect, sectwords * (s - 1) + w); };
  for (int k = 0; k < 4; ++k) v.thick[k] = word(1 + k);
  v.rel[0] = waint(wa::beamxsect, sectwords * (s - 1) + 11);
  v.rel[1] = waint(wa::beamxsect, sectwords * (s - 1) + 12);
  for (int k = 0; k < 3; ++k) {
    v.off1[k] = word(13 + k);
    v.off2[k] = word(16 + k);
  }
  v.w19 = word(19);
  return v;
}

// a at fraction f of the way to b; a value not given stays not given.
double along(double a, double b, double f) {
  // Thickness 2 at one end and 4 at the other give 2.5 at f = 0.25. If either end is not given, no
  // value in between can be formed.
  if (a == notgiven || b == notgiven) return notgiven;
  return (1.0 - f) * a + f * b;
}

// Reports as well as tests. The caller joins its tests with ||, so a line with several bad nodes
// gets one message.
bool outofrange(hxint i, hxint nodes) {
  if (i >= 1 && i <= nodes) return false;
  inputerrtext(" error - index out of range");
  return true;
}

// The beams of line r; false when the part passed the node room.
bool genline(hxint r, hxint nodes, hxint n0, hxint& written) {
  const hxint first = lineword(r, 1), last = lineword(r, 2), mat = lineword(r, 4), sect = lineword(r, 5);
  const hxint normal = std::max<hxint>(lineword(r, 6), 1);
  // A node past the defined ones would string the beam to no node of the
  // part: the line is left out after its message.
  if (outofrange(first, nodes) || outofrange(last, nodes) || outofrange(normal, nodes)) return true;
  setpartmat(mat);
  if (mat > mesh.maxmat) meshset(&Meshcounts::maxmat, mat);
  if (mat <= 0) return true;
  const Sectvals sv = sectvals(sect);
  // A count of zero or less still gives one beam from the first node to the last.
  const hxint e = std::max<hxint>(1, lineword(r, 3));
  const hxint part = parmget(parm::nparts);
  // The chain holds the e + 1 end nodes of the line's beams in order: the first node, the new ones
  // between, the last. Adding n0 turns a local number into a mesh number, which relies on beamgen
  // having stored the part's nodes in local order from n0 + 1.
  std::vector<hxint> chain{n0 + first};
  for (hxint k = 1; k < e; ++k) {
    // Nodes are made before any beam of the line is written, so stopping here leaves no beam of
    // this line, though nodes made so far remain counted.
    if (mesh.nnode - n0 > beamroom) {
      inputerrtext(" error - beam part with too many nodes");
      return false;
    }
    const double f = static_cast<double>(k) / static_cast<double>(e);
    double p[3];
    // The interpolation runs on coordinates already converted to the part's system. In a
    // cylindrical part, a line at radius 5 from 0 to 90 degrees with three elements gets nodes at
    // 30 and 60 degrees on the arc, not on the chord.
    for (hxint b = 1; b <= 3; ++b) p[b - 1] = nodereal(b, first) + f * (nodereal(b, last) - nodereal(b, first));
    // Nodes made along a line carry no constraint flags, even where both end nodes have them.
    scrndadd(p[0], p[1], p[2], 0, partbox(part));
    // The count after the addition is the number of the node just written, so the two calls must
    // stay paired.
    chain.push_back(meshadd(&Meshcounts::nnode));
  }
  chain.push_back(n0 + last);
  // A quadratic part's beams take a node in the middle of each, as a block
  // part's beams do: 3-node beams of the same words.
  const bool quadratic = elemorder.order == 2;
  std::vector<hxint> middle;
  for (hxint k = 0; quadratic && k < e; ++k) {
    if (mesh.nnode - n0 > beamroom) {
      inputerrtext(" error - beam part with too many nodes");
      return false;
    }
    // Two elements put their middle nodes at 0.25 and 0.75 of the line. They are numbered after
    // all the nodes between the elements.
    const double f = (static_cast<double>(k) + 0.5) / static_cast<double>(e);
    double p[3];
    for (hxint b = 1; b <= 3; ++b) p[b - 1] = nodereal(b, first) + f * (nodereal(b, last) - nodereal(b, first));
    scrndadd(p[0], p[1], p[2], 0, partbox(part));
    middle.push_back(meshadd(&Meshcounts::nnode));
  }
  // Counted once for each line that gets this far, not for each beam. beamcmd does not clear it,
  // so the count runs on over copies and parts until beampartreset.
  ++partphase::beampart.runlines;
  // For mpact output the running line number takes the place of the section number, so lines
  // sharing a section still get different words.
  const hxint secword = parmget(parm::outcode) == Outcode::mpact ? beampart.runlines : sect;
  // Record words are integers; reals go in bit for bit, not rounded.
  const auto real = [](double v) { return std::bit_cast<hxint>(v); };
  for (hxint k = 0; k < e; ++k) {
    const double f1 = static_cast<double>(k) / static_cast<double>(e);
    const double f2 = static_cast<double>(k + 1) / static_cast<double>(e);
    // The words of a 2-node beam; a 3-node beam's are the same one word on,
    // after its middle node.
    hxint rec[28] = {};
    hxint grp[3] = {};
    const int at = quadratic ? 1 : 0;
    rec[Bm2w::nodes] = chain[static_cast<std::size_t>(k)];
    if (quadratic) rec[Bm2w::nodes + 1] = middle[static_cast<std::size_t>(k)];
    rec[Bm2w::nodes + 1 + at] = chain[static_cast<std::size_t>(k + 1)];
    // Through this shifted pointer one set of assignments serves both record forms. The end nodes
    // are written through rec, since the middle node sits between them.
    hxint* w = rec + at;
    w[Bm2w::orient] = n0 + normal;
    w[Bm2w::mat] = mat;
    // y at the element's two ends, then z.
    w[Bm2w::sect] = real(along(sv.thick[0], sv.thick[1], f1));
    w[Bm2w::sect + 1] = real(along(sv.thick[0], sv.thick[1], f2));
    w[Bm2w::sect + 2] = real(along(sv.thick[2], sv.thick[3], f1));
    w[Bm2w::sect + 3] = real(along(sv.thick[2], sv.thick[3], f2));
    // The release words are copied unchanged to each beam of the line, unlike the thicknesses and
    // offsets, which are interpolated.
    w[8] = sv.rel[0];
    w[9] = sv.rel[1];
    for (int d = 0; d < 3; ++d) {
      w[10 + d] = real(along(sv.off1[d], sv.off2[d], f1));
      w[13 + d] = real(along(sv.off1[d], sv.off2[d], f2));
    }
    // This value is shared out evenly, so the beams of a line add up to the section's value: 12
    // over four elements gives 3 each.
    w[16] = real(sv.w19 / static_cast<double>(e));
    w[21] = secword;
    // The two forms are counted differently: a 2-node beam raises both its counters, a 3-node beam
    // one.
    if (quadratic) {
      scrbm3put(rec, grp);
      meshadd(&Meshcounts::nbeam3);
    } else {
      scrbm2put(rec, grp);
      meshadd(&Meshcounts::nbeam2);
      meshadd(&Meshcounts::nbeam2rec);
    }
    ++written;
  }
  return true;
}

}  // namespace

void beamcmd(hxint& nodes, hxint& beams, hxint& result) {
  Beampartstate& s = partphase::beampart;
  nodes = beams = result = 0;
  s.siface = 0;
  // Cleared for each part, so interface values and joints of an earlier beam part do not carry
  // over.
  s.ffn = s.ffs = s.enf = s.esf = notgiven;
  s.joints.clear();
  char word[8];
  for (;;) {
    // When the input ends, the part is kept as with "endpart": result stays 0 and the counts so
    // far are returned. "abort" alone sets -1.
    if (readword(" beam option:", word) != Status::ok) return;
    if (wordis(word, ";") || helpasked(word)) continue;
    if (wordis(word, "endpart")) return;
    if (wordis(word, "abort")) {
      result = -1;
      return;
    }
    const hxint kind = wordis(word, "rt") ? 1 : wordis(word, "cy") ? 2 : wordis(word, "sp") ? 3 : 0;
    if (kind != 0) {
      if (!nodecmd(nodes, kind)) return;
    } else if (wordis(word, "bm")) {
      if (!beamline(beams)) return;
    } else if (wordis(word, "si")) {
      if (!slidecmd()) return;
    } else if (wordis(word, "jt")) {
      jointcmd();
    } else {
      hxint st = 0;
      // Words that are no beam command are offered to the general part options, and the error
      // comes only if they do not take them either.
      readrepopts(word, st);
      if (st == 0) inputerrtext(" error - illegal beam command");
    }
  }
}

// Makes one instance of the part from the stored commands, and can be called again for further
// copies: the nodes go in first, then the beams, then the interface records and joints, which need
// the mesh numbers.
void beamgen(hxint nodes, hxint beams, hxint copy) {
  Beampartstate& s = partphase::beampart;
  const hxint n0 = mesh.nnode;
  const hxint part = parmget(parm::nparts);
  // The conversion overwrites the store, so it runs for the first instance only; later copies find
  // the nodes already converted.
  if (copy == 0) convertnodes(nodes);
  for (hxint i = 1; i <= nodes; ++i)
    scrndadd(nodereal(1, i), nodereal(2, i), nodereal(3, i), waint(wa::beamnodes, storeword(4, i)), partbox(part));
  // The count must include the defined nodes before genline runs, because genline numbers its new
  // nodes by counting on from here.
  meshset(&Meshcounts::nnode, n0 + nodes);
  hxint written = 0;
  // Running out of node room stops the remaining lines, but the interface and joints are still
  // written for what was made.
  for (hxint r = 1; r <= beams; ++r)
    if (!genline(r, nodes, n0, written)) break;
  const hxint partnodes = mesh.nnode - n0;
  if (s.siface != 0) {
    const hxint iface = s.siface + xfsioffset();
    if (iface > feathooks.sidhighest()) feathooks.sidraise(iface);
    const auto real = [](double v) { return std::bit_cast<hxint>(v); };
    // The interface takes in the nodes made along the lines as well as the defined ones. Each gets
    // a face record with the same node at its four corners, so a single node stands in for a
    // segment.
    for (hxint i = 1; i <= partnodes; ++i) {
      const hxint node = n0 + i;
      const hxint rec[17] = {node,   node, node, node, fc4slideseg, real(s.esf), real(s.enf), iface, 0,
                             real(s.ffn), real(s.ffs), 0, 0, 0, 0, 0, 0};
      scrfc4put(rec);
      meshadd(&Meshcounts::nface4rec);
    }
  }
  // Taken by reference because the advance must last until the next instance: definition 5 with
  // increment 2 serves 5, 7 and 9 in three copies. It advances after an error too, so later copies
  // keep their places.
  for (Beamjoint& j : s.joints) {
    // The definition advances per instance: both indices are held to the
    // joint table, the beam node to the part's nodes.
    if (j.joint > jointtablesize || j.local > jointlocalslots || j.node > nodes)
      inputerrtext(" error - index out of range");
    else
      feathooks.jointnodeput(j.joint, j.local, n0 + j.node);
    j.joint += j.inc;
  }
  meshset(&Meshcounts::nnode, n0 + partnodes);
}

// Unlike the clearing in beamcmd, this also restarts the running line count.
void beampartreset() { partphase::beampart = Beampartstate{}; }

}  // namespace hx
