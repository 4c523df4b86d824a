// The end of a NASTRAN build: the element id list sorted (and the excluded
// part's element lists), the summary of what the part received, the
// conversion tables of "cvtab" into the journal as comment lines, and the
// totals.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/features/featdefs.h"
#include "core/matrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "part/exclparts.h"
#include "part/meshcounts.h"
#include "readers/frame/readframe.h"
#include "readers/nastran/nascord.h"
#include "readers/nastran/nasforms.h"
#include "readers/nastran/nassweeps.h"

namespace hx {

namespace {

Nasstate& st() { return readers::nasstate; }

// A line of a conversion table: a comment of the journal, so that the
// journal stays a command file that runs again.
void table(const std::string& text) {
  const std::string line = "c " + text;
  journalecho(line.data(), static_cast<hxint>(line.size()), Echofilter::none);
}

// The element rows come in the order n.elems has at the call, so they run by element id only once
// naselemsdone has sorted the list. The other tables turn a position within the part into a number
// of the whole model by adding the count from before the part.
void cvtables(const Nasstate& n) {
  static constexpr const char* cats[] = {"  LINEAR BEAM  ", " LINEAR SHELL  ", " LINEAR BRICK  ",
                                         "               ", "QUADRATIC SHELL", "QUADRATIC BRICK"};
  for (hxint c = 0; c < 6; ++c) {
    bool title = false;
    for (const Idpair& p : n.elems) {
      // A value packs 8 x number + category: 457 is 8 x 57 + 1, so element 57 of category 1, a
      // linear shell. The list is walked once for each category, which keeps the tables apart
      // without sorting it again.
      if (p.value % 8 != c) continue;
      // The title waits for the first element of the category, so that a category without elements
      // leaves no empty table in the journal.
      if (!title) table(std::string(" NASTRAN TO HEXMAKER ") + cats[c] + " ELEMENT NUMBER CONVERSION TABLE");
      title = true;
      table(fmti(p.id, 10) + fmti(p.value / 8, 10));
    }
  }
  if (!n.pairs.pairs.empty()) {
    table(" NASTRAN TO HEXMAKER NODE NUMBER CONVERSION TABLE");
    // Node indices count from 1 within the part: with 100 nodes in the mesh before the build,
    // index 1 is node 101.
    for (const Idpair& p : n.pairs.pairs) table(fmti(p.id, 10) + fmti(n.nnode0 + p.value, 10));
  }
  if (!n.pelas.empty()) {
    table(" NASTRAN TO HEXMAKER SPRING PROPERTY NUMBER CONVERSION TABLE");
    // The number of a spring material is not stored but follows from the position of its id in
    // pelas: with springbase 4 the first id is material 5. Reordering pelas would therefore pair
    // the ids with wrong numbers, and the same holds for sectpairs and sectbase below.
    for (std::size_t i = 0; i < n.pelas.size(); ++i)
      table(fmti(n.pelas[i], 10) + fmti(n.springbase + static_cast<hxint>(i) + 1, 10));
  }
  if (!n.sectpairs.empty()) {
    static constexpr const char* kinds[] = {"PBEAM or PBCOMP/CBEAM", "      PBAR/CBAR      ", "     PTUBE/CTUBE     ",
                                            "      PROD/CROD      ", "     PBEND/CBEND     "};
    table(" NASTRAN TO HEXMAKER BEAM PROPERTY NUMBER CONVERSION TABLE");
    for (std::size_t i = 0; i < n.sectpairs.size(); ++i) {
      // The kind is a naspk code, beam = 1 to bend = 5, one above its index in kinds: a bar, 2,
      // takes kinds[1]. A code outside that range prints no kind rather than reading past the
      // array.
      const hxint k = n.sectpairs[i].value;
      table(fmti(n.sectpairs[i].id, 10) + " " + (k >= 1 && k <= 5 ? kinds[k - 1] : "") + " " +
            fmti(n.sectbase + static_cast<hxint>(i) + 1, 10));
    }
  }
  if (!n.triples.empty()) table(" NASTRAN TO HEXMAKER PROPERTY/MATERIAL NUMBER CONVERSION TABLE");
}

}  // namespace

// Runs once the element sweep has filled n.elems. The sort is made for a part that is not excluded
// as well, while the writing of the lists is for an excluded part alone.
void naselemsdone() {
  Nasstate& n = st();
  // The excluded part's element ids, in the order written, then sorted.
  auto lists = [&](bool sorted) {
    if (n.exclrecord == 0) return;
    const struct {
      hxint cat, word, count;
    } kinds[] = {{0, 6, n.counts.beams}, {1, 9, n.counts.shells}, {2, 12, n.counts.hexa8}};
    for (const auto& k : kinds) {
      // Each kind owns 2 x count words, the ids as written in the first half and sorted in the
      // second. The offset is raised before each write, so it names the word before the first:
      // from offset 500 with 3 beams, words 501 to 503 take the first list and 504 to 506 the
      // sorted one. The test against end keeps surplus elements from running on past the second
      // half.
      hxint at = exclword(n.exclrecord, k.word) + (sorted ? k.count : 0);
      const hxint end = exclword(n.exclrecord, k.word) + 2 * k.count;
      for (const Idpair& p : n.elems)
        if (p.value % 8 == k.cat && at < end) wasetint(wa::exclnodemap, ++at, p.id);
    }
  };
  // The first call has to come before the sort, which reorders n.elems in place and loses the
  // order of writing. The lambda holds n by reference, so its second call sees the sorted list.
  lists(false);
  sortpairs(n.elems);
  lists(true);
}

// Prints from the counts and lists the build has left in the state, then takes the part's
// materials and nodes into the totals of the model. The bases before the part (lsys0, sectbase,
// springbase, nnode0, matbase) must still be those of this build, since the numbers printed are
// reckoned from them.
void nassummary(bool firstbuild) {
  Nasstate& n = st();
  const Nascounts& c = n.counts;
  putmsgtext(" NASTRAN objects included in the HEXMAKER data base:");
  const struct {
    hxint count;
    const char* text;
  } lines[] = {{static_cast<hxint>(n.pairs.pairs.size()), " node points"},
               {c.beams, " beam elements"},
               {c.shells, " linear shell elements"},
               {c.shells8 + (n.nine ? 0 : c.shells9), " quadratic shell elements"},
               {n.nine ? c.shells9 : 0, " quadratic 9 node shell elements"},
               {c.hexa8, " linear HEXA 8 node brick elements"},
               {c.penta6, " linear PENTA 6 node brick elements"},
               {c.pyram5, " linear PYRAMID 5 node brick elements"},
               {c.tetra4, " linear TETRA 4 node brick elements"},
               {c.hexa20, " quadratic HEXA 20 node brick elements"},
               {c.penta15, " quadratic PENTA 15 node brick elements"},
               {c.pyram13, " quadratic PYRAMID 13 node brick elements"},
               {c.tetra10, " quadratic TETRA 10 node brick elements"},
               {c.hexa27, " triquadratic CHEXA27 27 node brick elements"},
               {static_cast<hxint>(n.madex.size()), " mid-side nodes made for the grids elements leave blank"},
               {n.centres, " centre nodes made for the quadratic solids beside 27-node bricks"},
               {static_cast<hxint>(n.sectpairs.size()), " beam element cross section definitions"},
               {static_cast<hxint>(n.triples.size()), " material models"}};
  // Kinds the part has none of are left out. The nine-grid shells count in one of two lines by
  // n.nine: 10 of shells8 and 4 of shells9 print as 14 quadratic shells when nine is false, and as
  // 10 and 4 when it is true.
  for (const auto& l : lines)
    if (l.count > 0) putmsgtext(fmti(l.count, 10) + l.text);
  // The systems made since lsys0 are the build's own: with 3 before and 5 now, it says 2 systems,
  // from 4 to 5.
  if (featcounts.lsys > n.lsys0) {
    putmsgtext(fmti(featcounts.lsys - n.lsys0, 10) + " local coordinate systems defined");
    putmsgtext("           from " + fmti(n.lsys0 + 1, 6) + " to " + fmti(featcounts.lsys, 6));
  }
  if (!n.loadsets.empty()) {
    putmsgtext(fmti(static_cast<hxint>(n.loadsets.size()), 10) + " load sets");
    // Six ids a line, the last line shorter: 8 load sets print as a line of 6 and one of 2.
    for (std::size_t i = 0; i < n.loadsets.size(); i += 6) {
      std::string line(10, ' ');
      for (std::size_t j = i; j < std::min(i + 6, n.loadsets.size()); ++j) line += " " + fmti(n.loadsets[j], 8);
      putmsgtext(line);
    }
  }
  if (!n.pelas.empty())
    putmsgtext(fmti(static_cast<hxint>(n.pelas.size()), 10) + " spring material properties from the PELAS command");
  if (n.celas2mats > 0) putmsgtext(fmti(n.celas2mats, 10) + " spring material properties from the CELAS2 command");
  if (c.springs > 0) putmsgtext(fmti(c.springs, 10) + " springs");
  if (c.rbe2 > 0) {
    putmsgtext(fmti(static_cast<hxint>(n.weldcodes.size()), 10) + " spot weld property definitions");
    putmsgtext(fmti(c.rbe2, 10) + " spot welds (RBE2)");
  }
  if (n.warnings > 0)
    putmsgtext(" There were " + fmti(n.warnings, 8) + " warning conditions from the NASTRAN deck" +
               notprinted(n.warnings, naswarnshown));
  nasdisasmcount();
  if (n.cvtab) cvtables(n);
  (void)firstbuild;
  // The materials only grow: the part's are above those before it.
  (void)raisemaxmatno(n.matbase + static_cast<hxint>(n.triples.size()));
  // The part's nodes are its grids, the mid-side nodes made and the centre nodes made: 1000, 12
  // and 3 add 1015.
  meshadd(&Meshcounts::nnode, static_cast<hxint>(n.pairs.pairs.size() + n.madex.size()) + n.centres);
  nasleftwarn();
}

// Gathers two lists of phrases, what was passed over (notread) and what was read with something
// supplied or changed (made), for the one warning at the end. It has to follow the sweeps, since
// their tallies in n.left and the named marks of the systems are final only then.
void nasleftwarn() {
  const Nasstate& n = st();
  // Unpacks a name from its integer, the first character in the lowest byte: low bytes 47 52 49 44
  // (hex) give GRID. The blanks that fill it up to 8 characters are trimmed.
  auto name = [](std::int64_t w) {
    char t[8];
    auto u = static_cast<std::uint64_t>(w);
    for (char& c : t) c = static_cast<char>(u & 0xff), u >>= 8;
    return std::string(trimmed(t, 8));
  };
  std::vector<std::string> notread(n.casectl.left), made;
  for (const Nascount& c : n.left.entries) notread.push_back(counted(c.entries, name(c.name) + " entry", name(c.name) + " entries"));
  for (const Nascount& c : n.left.longer) {
    // gmsh's longer forms read as ours: a wedge's three quadrilateral
    // faces' centres, a pyramid's base's.
    const Nasform* f = nasform(c.name);
    // There are two wordings alone: whatever is not of the penta shape, a name without a form
    // included, is told of as a pyramid of 14 grids. A further longer form would need its own text
    // here.
    const bool wedge = f != nullptr && f->shape == Nasshape::penta;
    notread.push_back((wedge ? "the face centres (grids 16 to 18) of " : "the base centre (grid 14) of ") +
                      counted(c.entries, name(c.name) + " entry", name(c.name) + " entries") +
                      (wedge ? " of 18 grids" : " of 14 grids"));
  }
  if (const hxint cut = n.bulk.cutlines(); cut > 0)
    notread.push_back("the text past column 80 of " + counted(cut, "fixed-field line", "fixed-field lines") +
                      " (the first line " + std::to_string(n.bulk.firstcut()) + ")");
  // "the first" is added only when there are several: one entry reads "(system 7)", three read
  // "(system 7 the first)". The material ids and the unnamed systems below do the same.
  if (n.left.cdnone > 0)
    notread.push_back("the constraints (PS) of " + counted(n.left.cdnone, "GRID entry", "GRID entries") +
                      " given in a coordinate system (CD) the deck does not define (system " +
                      std::to_string(n.left.cdnonesys) + (n.left.cdnone > 1 ? " the first)" : ")"));
  if (n.left.cordmcurved > 0)
    notread.push_back("the material systems (CORDM) of " + counted(n.left.cordmcurved, "PSOLID entry", "PSOLID entries") +
                      " in a cylindrical or spherical system, whose axes turn from place to place,");
  if (n.left.cordmnone > 0)
    notread.push_back("the material systems (CORDM) of " + counted(n.left.cordmnone, "PSOLID entry", "PSOLID entries") +
                      " in a coordinate system the deck does not define");
  if (n.left.midnone > 0)
    notread.push_back(counted(n.left.midnone, "material id", "material ids") +
                      " of PSHELL entries (MID2, MID3, MID4) or of PCOMP plies that no material entry read defines (MID " +
                      std::to_string(n.left.midnonefirst) + (n.left.midnone > 1 ? " the first)" : ")"));
  if (n.left.cdfree > 0)
    notread.push_back("the displacement systems (CD) of " + counted(n.left.cdfree, "GRID entry", "GRID entries") +
                      " of no constraint (PS)");
  {
    hxint unnamed = 0;
    const Nassys* first = nullptr;
    hxint firstid = 0;
    // The map is walked directly, because Nassystems::at would mark each system as named. Resolved
    // systems have a negative kind, hence the test against 0 and not for a positive one. unnamed++
    // is reached only when both tests before it hold, so it counts the unnamed systems alone, and
    // the first it meets is that of the lowest number.
    for (const auto& [c, s] : st().systems)
      if (s.kind != 0 && !s.named && unnamed++ == 0) first = &s, firstid = c;
    if (unnamed > 0)
      notread.push_back(counted(unnamed, "coordinate system", "coordinate systems") +
                        " that no grid, element, load, material or other system names (" + cordtext(firstid, *first) +
                        (unnamed > 1 ? " the first)" : ")"));
  }
  for (const Nascount& c : n.left.centres)
    notread.push_back("the centre grids of " + counted(c.entries, name(c.name) + " entry", name(c.name) + " entries") +
                      " (the model's quadratic bricks before have 20 nodes)");
  for (const Nascount& c : n.left.made)
    made.push_back(counted(c.items, "mid-side grid", "mid-side grids") + " of " +
                   counted(c.entries, name(c.name) + " entry", name(c.name) + " entries"));
  // The phrases gathered so far are all of mid-side grids left blank, and are folded into a single
  // item with one common ending. This must stay ahead of the pushes below, whose phrases would
  // otherwise be joined under that ending.
  if (!made.empty()) made = {andlist(made) + " left blank beside others given: made at the middles of their edges"};
  for (const Nascount& c : n.left.placed)
    made.push_back("the mid-side grids of " + counted(c.entries, name(c.name) + " entry", name(c.name) + " entries") +
                   ", out of NASTRAN's order, put at the edges they lie at");
  for (const Nascount& c : n.left.unplaced)
    made.push_back("the mid-side grids of " + counted(c.entries, name(c.name) + " entry", name(c.name) + " entries") +
                   ", out of NASTRAN's order and at no one edge's middle each, read as given");
  // The PLOAD4s passed over, and those read with what was taken.
  struct Said {
    // The list a phrase goes to also picks its opening: the address is compared with that of
    // notread below, so an item for notread speaks of "the pressures" and one for made of "the
    // corner pressures".
    std::vector<std::string>& to;
    hxint count;
    const char *one, *many, *what;
  };
  for (const Said& p : {Said{notread, n.left.pload4faces, "PLOAD4 on a solid", "PLOAD4s on solids",
                             " whose G1 and G34 name no one face of it"},
                        Said{notread, n.left.pload4others, "PLOAD4", "PLOAD4s", " on elements of no face or on ids of no element"},
                        Said{notread, n.left.pload4dirs, "PLOAD4 face", "PLOAD4 faces",
                             " along a direction given other than the face's normal (CID and N, or SORL and LDIR of an"
                             " edge's load; the model's pressures are normal to their faces)"},
                        Said{made, n.left.pload4corners, "PLOAD4 on a shell", "PLOAD4s on shells",
                             ", which differ, kept at the corners, the face's pressure their mean"},
                        Said{made, n.left.pload4means, "PLOAD4 on a solid face", "PLOAD4s on solid faces",
                             ", which differ, taken as their mean"}})
    if (p.count > 0)
      p.to.push_back(std::string(&p.to == &notread ? "the pressures of " : "the corner pressures of ") +
                     counted(p.count, p.one, p.many) + p.what);
  rdleftwarn("NASTRAN", n.name, notread, made);
}

}  // namespace hx
