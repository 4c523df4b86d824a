// The OPEN of the NASTRAN reader and its first pass: the part options, the
// bulk data parsed, and every entry the second pass uses checked field by
// field, counted, its coordinate systems recorded and its property and
// material ids gathered into the triples of the part's materials (the
// elements' own property ids are met by the second pass, which makes the
// materials in its order).
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/warnlimit.h"
#include "part/exclparts.h"
#include "readers/frame/cardfile.h"
#include "readers/frame/meshreaders.h"
#include "readers/frame/rdinclude.h"
#include "readers/frame/readframe.h"
#include "readers/nastran/nasforms.h"
#include "readers/nastran/nasstate.h"

namespace hx {

namespace {

// Opens a NASTRAN deck, parses it whole and makes a first, checking pass over its entries.
// rdnastranscan clears the shared Nasstate, reads the part options, parses the bulk data and case
// control, then hands over to Firstpass. Its run method takes the entries one by one and calls a
// checker by entry name; a checker pulls its own continuation lines, reports a bad field through
// fail and leaves counts, coordinate systems and material triples in the shared state. The sweeps
// that build the model rely on those results, so the pass has to run before them. The room for an
// excluded part is sized from the final counts and so comes last.
Nasstate& st() { return readers::nasstate; }

// The checkers return false after a failed rule, but run ignores their results: what lasts is the
// error count, the ended flag and whatever was written to the shared state before the failure.
class Firstpass {
 public:
  // False when the pass ended early (a CBEAM's first continuation).
  bool run();
  // Counts every failed entry, printed or not, so that the closing message can give the full
  // number.
  hxint errors = 0;
  bool ended = false;  // a CBEAM's first continuation did not read

 private:
  // A failed rule: the count raised, the message printed while it is at
  // most naserrshown, the rest of the entry passed over.
  bool fail(const std::string& msg, hxint line) {
    // The count is raised before the test, so exactly naserrshown messages are printed; later ones
    // still go into the run's error total through countmsg.
    if (++errors <= naserrshown) putmsgtext(msg + nasline(line, 8));
    else countmsg(Msgcount::error);
    // The entry's remaining continuation lines would mean nothing without their first line, so the
    // reading goes on at the next entry.
    s_.skiprest();
    return false;
  }
  // The name goes into the message as given, so callers pass it with the blanks that pad it.
  bool illegal(std::string_view name, hxint line) {
    return fail(" error - illegal field in " + std::string(name) + " card at line ", line);
  }
  std::string name6() const { return std::string(s_.e.str(1).substr(0, 6)); }
  // Adds kind, property id and material id to the list from which nasmaterial later numbers the
  // part's materials. Kind 0 with property 0 stands for a material on its own, the same key
  // nasmatentry uses through nastriplemat. The triple's number is not needed yet and is dropped.
  void triple(hxint c, hxint b, hxint a) { (void)tripfindadd(st().triples, c, b, a); }
  // Gives the record to be filled for a system id; both callers reset it before they write to it.
  Nassys& system(hxint cid) { return st().systems.define(cid); }
  bool grid();
  bool grdset();
  bool cord1(char form);
  bool cord2(char form);
  bool beam(hxint kind, bool orient);
  bool shell4(bool quad);
  bool shear();
  bool gridded(const Nasform& f, std::string_view name, std::size_t continuations, Nasgrids& g,
               Nasentry (&more)[3], const Nasentry* (&lines)[4], std::size_t& nl);
  bool shell8(const Nasform& f);
  bool solid(const Nasform& f);
  bool celas(bool two);
  bool rbe2();
  bool pbeam();
  bool pbar();
  bool pbend();
  bool pbcomp();
  bool pelas();
  bool pshell();
  bool pcomp();
  bool psolid();
  bool material();
  bool load();
  // An entry of a name the reader does not take: counted by its name, for
  // the warning at the end of the read, and passed over.
  void notread() {
    // The entry's name is packed with its first character in the low byte, which is how a property
    // is told by its P. The first unread entry of a property id is the one kept, and naspropcause
    // unpacks its name when an element refers to that id.
    st().left.entry(s_.e.name);
    // A property's id, which an element names.
    if ((s_.e.name & 0xff) == 'P' && nasid(s_.e, 2)) st().propsleft.try_emplace(s_.e.ival[1], s_.e.name);
    s_.skiprest();
  }
  // The one cursor all checkers share: next moves it to an entry, held in e, and more hands out
  // that entry's continuation lines in turn, so each line is seen once.
  Nassweep s_;
};

bool Firstpass::grid() {
  const Nasentry& e = s_.e;
  if (!nasid(e, 2)) return fail(" error - illegal GRID ID at line ", e.line);
  // A coordinate written as an integer ("1") is taken as its real.
  if (!nasrule(e, 4, 6, "IR-")) return fail(" error - illegal GRID coordinate at line ", e.line);
  // This count also sizes the grid list of an excluded part in exclroom, at two words a grid.
  ++st().counts.grids;
  // err starts at 0 because a blank PS is legal and never reaches octpackdigits. The packed code
  // is not used here; the digits are merely tested.
  hxint code = 0, err = 0;
  if (e.is(8, naskind::integer)) octpackdigits(e.ival[7], code, err);
  if ((!e.is(8, naskind::blank) && !e.is(8, naskind::integer)) || err != 0)
    return fail(" error - illegal GRID PS at line ", e.line);
  return true;
}

// Keeps the defaults for blank GRID fields. Each field is handled by itself: a blank one leaves
// its default as it was, and a bad one stops the entry with the fields before it already stored.
bool Firstpass::grdset() {
  const Nasentry& e = s_.e;
  Nascounts& c = st().counts;
  if (!e.is(3, naskind::blank)) {
    if (!nasid(e, 3, 0)) return fail(" error - illegal GRDSET CP at line ", e.line);
    c.defcp = e.ival[2];
  }
  if (!e.is(7, naskind::blank)) {
    if (!nasid(e, 7, 0)) return fail(" error - illegal GRDSET CD at line ", e.line);
    c.defcd = e.ival[6];
  }
  if (!e.is(8, naskind::blank)) {
    // err starts at 1, unlike in grid, so that a PS that is neither blank nor an integer fails
    // without a test of its own.
    hxint code = 0, err = 1;
    if (e.is(8, naskind::integer)) octpackdigits(e.ival[7], code, err);
    if (err != 0) return fail(" error - illegal GRDSET PS at line ", e.line);
    c.defps = code;
  }
  return true;
}

// An entry may define two systems, one in fields 2 to 5 and another in 6 to 9. The first is stored
// before the second is looked at, so it stays defined when the second half fails.
bool Firstpass::cord1(char form) {
  const Nasentry& e = s_.e;
  const std::string n(e.str(1).substr(0, 6));
  // Kinds 1 to 3 mark systems given by three grids; cord2 uses 4 to 6 for those given by points,
  // in the same order of R, S and C.
  const hxint kind = form == 'R' ? 1 : form == 'S' ? 2 : 3;
  auto cid = [&] { return fail(" error - illegal " + n + " CID at line ", e.line); };
  auto grids = [&] { return fail(" error - illegal " + n + " GRID ID's at line ", e.line); };
  if (!nasid(e, 2)) return cid();
  if (!nasid(e, 3) || !nasid(e, 4) || !nasid(e, 5)) return grids();
  // f is the field of the first grid. Fields count from 1 and ival from 0, so f = 3 reads ival[2]
  // to ival[4], and f = 7 reads ival[6] to ival[8].
  auto put = [&](hxint c, int f) {
    Nassys& y = system(c);
    // Clears whatever the record held, so that nothing of an earlier definition of the same id
    // mixes with this one.
    y = Nassys{};
    y.kind = kind;
    y.line = e.line;
    for (int k = 0; k < 3; ++k) y.grid[k] = e.ival[f + k - 1];
  };
  put(e.ival[1], 3);
  // With field 6 blank the entry holds one system and is complete.
  if (e.is(6, naskind::blank)) return true;
  if (!nasid(e, 6)) return cid();
  if (!nasid(e, 7) || !nasid(e, 8) || !nasid(e, 9)) return grids();
  put(e.ival[5], 7);
  return true;
}

// The system is recorded after both lines have passed their checks, so a failed entry defines
// nothing, in contrast to cord1.
bool Firstpass::cord2(char form) {
  const Nasentry& e = s_.e;
  const std::string n(e.str(1).substr(0, 6));
  auto coords = [&](hxint line) { return fail(" error - illegal " + n + " coordinates at line ", line); };
  if (!nasid(e, 2)) return fail(" error - illegal " + n + " CID at line ", e.line);
  if (!nasrule(e, 4, 9, "R")) return coords(e.line);
  if (!e.is(3, naskind::blank) && !nasid(e, 3, 0)) return fail(" error - illegal " + n + " RID at line ", e.line);
  Nasentry c;
  if (!s_.more(c)) {
    // Counted and printed as in fail, but with nothing to skip, since the entry has no further
    // line.
    if (++errors <= naserrshown) putmsgtext(" error - missing second card of " + n + " at line " + nasline(e.line, 8));
    else countmsg(Msgcount::error);
    return false;
  }
  if (!nasrule(c, 2, 4, "R")) return coords(c.line);
  Nassys& y = system(e.ival[1]);
  y = Nassys{};
  y.kind = form == 'R' ? 4 : form == 'S' ? 5 : 6;
  y.line = e.line;
  // The nine values are the three defining points as the deck gives them: fields 4 to 9 of the
  // first line go to w[0] to w[5], fields 2 to 4 of the second to w[6] to w[8]. They are not yet
  // the axes and origin that naslsys reads from a resolved system.
  for (int k = 0; k < 6; ++k) y.w[k] = e.rval[3 + k];
  for (int k = 0; k < 3; ++k) y.w[6 + k] = c.rval[1 + k];
  // A blank RID means the basic system, 0.
  y.rid = e.is(3, naskind::integer) ? e.ival[2] : 0;
  return true;
}

// Checks the two-node elements. With orient set, field 6 must be an integer, a grid giving the
// orientation, or fields 6 to 8 must be reals or blank, a vector; CROD and CTUBE have no such
// fields and pass false.
bool Firstpass::beam(hxint kind, bool orient) {
  const Nasentry& e = s_.e;
  const std::string n = name6();
  if (orient && !e.is(6, naskind::integer) && !nasrule(e, 6, 8, "R-")) return illegal(n, e.line);
  // The type tests stand before the range tests because ival is meaningful for an integer field
  // alone. A blank property id passes; a given one must be at least 1, like the element and its
  // two grids.
  if (!e.is(2, naskind::integer) || !nasrule(e, 3, 3, "I-") || !e.is(4, naskind::integer) ||
      !e.is(5, naskind::integer) || e.ival[1] < 1 || (e.is(3, naskind::integer) && e.ival[2] < 1) || e.ival[3] < 1 ||
      e.ival[4] < 1)
    return illegal(n, e.line);
  ++st().counts.beams;
  // For these kinds no continuation line is checked.
  if (kind == naspk::bend || kind == naspk::rod || kind == naspk::tube) return true;
  Nasentry c;
  if (!s_.more(c)) return true;
  if (!nasrule(c, 2, 3, "I-") || !nasrule(c, 4, 9, "R-")) {
    if (kind != naspk::beam) return illegal(n, c.line);
    // A CBEAM whose first continuation does not read ends the pass.
    ++errors;
    // Tells run to stop. This path goes round fail, so its message is printed even when the limit
    // of shown errors has been passed, and rdnastranscan returns with status 2.
    ended = true;
    putmsgtext(" error - illegal field in " + n + " card at line " + nasline(c.line, 8));
    inputerr(1);
    return false;
  }
  // The second continuation of a CBEAM is an ordinary rule: a bad field there costs this entry and
  // not the pass.
  if (kind == naspk::beam && s_.more(c) && !nasrule(c, 2, 3, "I-")) return illegal(n, c.line);
  return true;
}

// The fields after the grids move with their number g. For a quadrilateral the grids are fields 4
// to 7, the angle or system is 8 and the offset 9; for a triangle they are 4 to 6, 7 and 8. The
// continuation's thicknesses are then fields 4 to 7 or 4 to 6.
bool Firstpass::shell4(bool quad) {
  const Nasentry& e = s_.e;
  const int g = quad ? 4 : 3;
  const std::string n = name6();
  if (!nasid(e, 2) || !(e.is(3, naskind::blank) || nasid(e, 3))) return illegal(n, e.line);
  for (int k = 4; k < 4 + g; ++k)
    if (!nasid(e, k)) return illegal(n, e.line);
  if (!nasrule(e, 4 + g, 4 + g, "IR-") || !nasrule(e, 5 + g, 5 + g, "R-")) return illegal(n, e.line);
  ++st().counts.shells;
  Nasentry c;
  if (s_.more(c) && !nasrule(c, 4, 3 + g, "R-")) return illegal(n, c.line);
  return true;
}

bool Firstpass::shear() {
  const Nasentry& e = s_.e;
  if (!nasid(e, 2) || !(e.is(3, naskind::blank) || nasid(e, 3))) return illegal("CSHEAR", e.line);
  for (int k = 4; k <= 7; ++k)
    if (!nasid(e, k)) return illegal("CSHEAR", e.line);
  // Compares each pair of the four corner grids, ival[3] to ival[6]: a shear panel may not
  // collapse to a triangle by repeating a grid, something shell4 does not test.
  for (int a = 3; a < 7; ++a)
    for (int b = a + 1; b < 7; ++b)
      if (e.ival[a] == e.ival[b]) return illegal("CSHEAR", e.line);
  ++st().counts.shells;
  return true;
}

// The grid fields of a solid or a quadratic shell (f its form) on the
// entry's lines, counted as the element sweep makes the element: linear
// when it gives no mid-side grid, else quadratic (with those it leaves
// blank made at the middles of their edges), gmsh's longer forms as what
// they are read as. The lines read into lines, the first the entry's.
bool Firstpass::gridded(const Nasform& f, std::string_view n, std::size_t continuations, Nasgrids& g,
                        Nasentry (&more)[3], const Nasentry* (&lines)[4], std::size_t& nl) {
  const Nasentry& e = s_.e;
  lines[0] = &e;
  nl = 1;
  // Line number nl goes into more[nl - 1] and lines[nl], so more must have room for all the
  // continuations asked for; the callers' arrays hold three. The pointers lead into the caller's
  // array and stay good after the return.
  while (nl <= continuations && s_.more(more[nl - 1])) {
    lines[nl] = &more[nl - 1];
    ++nl;
  }
  nasreadgrids(f, std::span<const Nasentry* const>(lines, nl), g);
  // badline is an index into lines, so the message gives the number of the very line that is
  // wrong, not that of the entry's first.
  if (g.badline >= 0) return illegal(n, lines[g.badline]->line);
  if (g.partial()) ++st().counts.partial;
  // Grids given beyond those the element is read with: the entry is tallied by its name, and each
  // such grid is noted on its own.
  if (g.unread > 0) {
    Nasleft::add(st().left.longer, e.name, g.unread);
    for (int q = 0; q < g.unread; ++q) st().unreadgrids.unread(g.rest[q]);
  }
  return true;
}

bool Firstpass::shell8(const Nasform& f) {
  const Nasentry& e = s_.e;
  const std::string n = f.entry;
  if (!nasid(e, 2) || !(e.is(3, naskind::blank) || nasid(e, 3))) return illegal(n, e.line);
  // These belong to this method because gridded fills lines with pointers into more, and the first
  // continuation is used again below.
  Nasgrids g;
  Nasentry more[3];
  const Nasentry* lines[4];
  std::size_t nl = 0;
  if (!gridded(f, n, 1, g, more, lines, nl)) return false;
  Nascounts& t = st().counts;
  // The tally follows the grids found, not the entry's name: a CQUAD8 without mid-side grids
  // counts as a plain shell, one with a centre grid among shells9, and the rest among shells8.
  ++(!g.quadratic() ? t.shells : g.centre ? t.shells9 : t.shells8);
  if (nl < 2) return true;
  // The first continuation's other fields: a CQUAD8's thicknesses, angle
  // or material system and offset, a CTRIA6's angle or system, offset and
  // thicknesses, a quadrilateral of nine grids' angle or system.
  const Nasentry& c = *lines[1];
  // Here the entry's form decides, whatever the element was counted as, since the layout of the
  // line belongs to the form.
  const bool ok = f.shape == Nasshape::tria  ? nasrule(c, 2, 2, "IR-") && nasrule(c, 3, 6, "R-")
                  : f.grids == 8 ? nasrule(c, 4, 7, "R-") && nasrule(c, 8, 8, "IR-") && nasrule(c, 9, 9, "R-")
                                  : nasrule(c, 5, 5, "IR-");
  return ok || illegal(n, c.line);
}

bool Firstpass::solid(const Nasform& f) {
  const Nasentry& e = s_.e;
  // The CHEXA names are padded for the messages; other forms use their own entry text.
  const char* n = f.word == nasw("CHEXA") ? "CHEXA " : f.word == nasw("CHEXA27") ? "CHEXA27 " : f.entry;
  if (!nasid(e, 2) || !(e.is(3, naskind::blank) || nasid(e, 3))) return illegal(n, e.line);
  Nasgrids g;
  Nasentry more[3];
  const Nasentry* lines[4];
  std::size_t nl = 0;
  if (!gridded(f, n, nasgridlines(f), g, more, lines, nl)) return false;
  Nascounts& t = st().counts;
  const bool q = g.quadratic();
  // Switches on the shape that was read, g.shape, and not on the form's, because a longer form can
  // be read as another element. A 27-node brick has a single count, with no linear or quadratic
  // choice.
  switch (g.shape) {
    case Nasshape::tetra: ++(q ? t.tetra10 : t.tetra4); break;
    case Nasshape::penta: ++(q ? t.penta15 : t.penta6); break;
    case Nasshape::pyram: ++(q ? t.pyram13 : t.pyram5); break;
    case Nasshape::hexa27: ++t.hexa27; break;
    default: ++(q ? t.hexa20 : t.hexa8);
  }
  return true;
}

// Both springs have the same layout but for field 3, a property id for CELAS1 and a stiffness for
// CELAS2, and for the two reals CELAS2 may add in fields 8 and 9. A grid in field 4 must come with
// its component in 5; when 4 is blank, 5 is not looked at.
bool Firstpass::celas(bool two) {
  const Nasentry& e = s_.e;
  const std::string n = name6();
  const bool ok = e.is(2, naskind::integer) && (two ? e.is(3, naskind::real) : e.is(3, naskind::integer)) &&
                  nasrule(e, 4, 4, "I-") && (e.is(4, naskind::blank) || e.is(5, naskind::integer)) &&
                  nasrule(e, 6, 7, "I-") && (!two || nasrule(e, 8, 9, "R-"));
  if (!ok) return illegal(n, e.line);
  ++st().counts.springs;
  // These are counted in springs as well, so celas2 is a part of that number and not an addition
  // to it.
  if (two) ++st().counts.celas2;
  return true;
}

bool Firstpass::rbe2() {
  const Nasentry& e = s_.e;
  if (!nasrule(e, 2, 5, "I")) return illegal("RBE2  ", e.line);
  // Starts at 2 for the independent grid and the first dependent one, which the rule on fields 2
  // to 5 has already required. Four more in fields 6 to 9 and three on a continuation make 9.
  hxint nodes = 2;
  auto fields = [&](const Nasentry& l, int from) {
    for (int k = from; k <= 9; ++k) {
      // Blank fields between grids are passed over without being counted; a field of any other
      // type fails the entry.
      if (l.is(k, naskind::integer)) ++nodes;
      else if (!l.is(k, naskind::blank)) return false;
    }
    return true;
  };
  if (!fields(e, 6)) return illegal("RBE2  ", e.line);
  Nasentry c;
  while (s_.more(c))
    if (!fields(c, 2)) return illegal("RBE2  ", c.line);
  ++st().counts.rbe2;
  // Added once all lines have passed, so a failed entry leaves no nodes in the total.
  st().counts.rbe2nodes += nodes;
  return true;
}

bool Firstpass::pbeam() {
  const Nasentry& e = s_.e;
  if (!nasid(e, 2) || !nasid(e, 3) || !nasrule(e, 4, 9, "R-")) return illegal("PBEAM ", e.line);
  ++st().counts.beamprops;
  Nasentry c;
  if (!s_.more(c)) return true;
  if (!nasrule(c, 2, 9, "R-")) return illegal("PBEAM ", c.line);
  // After the first continuation the lines are told apart by field 2: a text there opens a station
  // along the beam, whose position in field 3 must be a real, while a real or a blank begins the
  // closing lines of the property.
  while (s_.more(c)) {
    if (!nasrule(c, 3, 9, "R-")) return illegal("PBEAM ", c.line);
    if (c.is(2, naskind::text)) {
      if (!c.is(3, naskind::real)) return illegal("PBEAM ", c.line);
      if (s_.more(c) && !nasrule(c, 2, 9, "R-")) return illegal("PBEAM ", c.line);
      continue;
    }
    if (!nasrule(c, 2, 2, "R-")) return illegal("PBEAM ", c.line);
    if (s_.more(c) && !nasrule(c, 2, 9, "R-")) return illegal("PBEAM ", c.line);
    // The closing lines end the property, so any line after them is passed over unchecked.
    s_.skiprest();
    break;
  }
  return true;
}

bool Firstpass::pbar() {
  const Nasentry& e = s_.e;
  if (!nasid(e, 2) || !nasid(e, 3) || !nasrule(e, 4, 8, "R-")) return illegal(" PBAR ", e.line);
  ++st().counts.beamprops;
  Nasentry c;
  if (s_.more(c) && !nasrule(c, 2, 9, "R-")) return illegal(" PBAR ", c.line);
  if (s_.more(c) && !nasrule(c, 2, 4, "R-")) return illegal(" PBAR ", c.line);
  return true;
}

bool Firstpass::pbend() {
  const Nasentry& e = s_.e;
  if (!nasid(e, 2) || !nasid(e, 3) || !nasrule(e, 4, 4, "RI") || !nasrule(e, 5, 7, "R") || !nasrule(e, 8, 9, "R-"))
    return illegal("PBEND ", e.line);
  ++st().counts.beamprops;
  // Field 4 decides the layout of the whole entry: a real is the area of a general section, an
  // integer selects the other form. The first continuation is then checked in fields 2 to 9 or in
  // 4 to 6, and the second in 2 to 7 or in 2 to 4.
  const bool general = e.is(4, naskind::real);
  Nasentry c;
  if (s_.more(c) && !(general ? nasrule(c, 2, 9, "R-") : nasrule(c, 4, 6, "R-"))) return illegal("PBEND ", c.line);
  if (s_.more(c) && !(general ? nasrule(c, 2, 7, "R-") : nasrule(c, 2, 4, "R-"))) return illegal("PBEND ", c.line);
  return true;
}

bool Firstpass::pbcomp() {
  const Nasentry& e = s_.e;
  if (!nasid(e, 2) || !nasid(e, 3) || !nasrule(e, 4, 4, "R") || !nasrule(e, 5, 9, "R-"))
    return illegal("PBCOMP", e.line);
  ++st().counts.beamprops;
  Nasentry c;
  if (!s_.more(c)) return true;
  if (!nasrule(c, 2, 7, "R-") || !nasrule(c, 8, 8, "I-")) return illegal("PBCOMP", c.line);
  // The list of lines may have any length, each with three reals, a material id and a text.
  while (s_.more(c))
    if (!nasrule(c, 2, 4, "R-") || !nasrule(c, 5, 5, "I-") || !nasrule(c, 6, 6, "T-")) return illegal("PBCOMP", c.line);
  return true;
}

bool Firstpass::pelas() {
  const Nasentry& e = s_.e;
  // A blank GE or S is 0, as a blank real field takes its default.
  if (!e.is(2, naskind::integer) || !nasrule(e, 3, 3, "R") || !nasrule(e, 4, 5, "R-")) return illegal("PELAS ", e.line);
  ++st().counts.springprops;
  // One entry may hold two spring properties, in fields 2 to 5 and 6 to 9, and each raises the
  // count by one.
  if (e.is(6, naskind::blank)) return true;
  if (!e.is(6, naskind::integer) || !nasrule(e, 7, 7, "R") || !nasrule(e, 8, 9, "R-")) return illegal("PELAS ", e.line);
  ++st().counts.springprops;
  return true;
}

bool Firstpass::pshell() {
  const Nasentry& e = s_.e;
  if (!e.is(2, naskind::integer) || !nasrule(e, 3, 3, "I-") || !nasrule(e, 4, 4, "R-") || !nasrule(e, 5, 5, "I-") ||
      !nasrule(e, 6, 6, "R-") || !nasrule(e, 7, 7, "I-") || !nasrule(e, 8, 9, "R-"))
    return illegal("PSHELL", e.line);
  // Collects the material ids in the order of the entry, from fields 3, 5 and 7 and from field 4
  // of the continuation; a blank adds nothing.
  std::vector<hxint> mids;
  for (const int k : {3, 5, 7})
    if (e.is(k, naskind::integer)) mids.push_back(e.ival[k - 1]);
  Nasentry c;
  if (s_.more(c)) {
    if (!nasrule(c, 2, 3, "R-") || !nasrule(c, 4, 4, "I-")) return illegal("PSHELL", c.line);
    if (c.is(4, naskind::integer)) mids.push_back(c.ival[3]);
  }
  hxint mat = 0;
  // The first non-zero id becomes the shell property's own material, and ids after it get triples
  // of their own, so that each has a material record to be filled. With the first field blank, 5
  // in the second and 7 in the third, the property's triple holds 5 and a separate triple holds 7.
  for (const hxint m : mids) {
    if (mat == 0 && m != 0) {
      mat = m;
      continue;
    }
    if (mat != 0) triple(0, 0, m);
  }
  triple(naspk::shell, e.ival[1], mat);
  return true;
}

bool upper(std::string_view t, std::initializer_list<std::string_view> words) {
  // Takes the text up to its first blank, or all of it when there is none. The comparison is of
  // whole words and minds the case, so a longer word that merely begins like an allowed one does
  // not match.
  const std::string_view w = t.substr(0, std::min(t.find(' '), t.size()));
  for (const std::string_view x : words)
    if (w == x) return true;
  return false;
}

bool Firstpass::pcomp() {
  const Nasentry& e = s_.e;
  if (!e.is(2, naskind::integer) || !nasrule(e, 3, 5, "R-") || !nasrule(e, 6, 6, "T-") || !nasrule(e, 7, 8, "R-") ||
      !nasrule(e, 9, 9, "T-") || (e.is(6, naskind::text) && !upper(e.str(6), {"HILL", "HOFF", "TSAI", "STRN"})))
    return illegal("PCOMP ", e.line);
  // One layer is counted for the layup itself and one for each ply below: a layup of three plies
  // adds 4.
  ++st().counts.layers;
  hxint mat = 0;
  Nasentry c;
  while (s_.more(c)) {
    if (!nasrule(c, 2, 2, "I-") || !nasrule(c, 3, 4, "R-") || !nasrule(c, 5, 5, "T-") || !nasrule(c, 6, 6, "I-") ||
        !nasrule(c, 7, 8, "R-") || !nasrule(c, 9, 9, "T-") ||
        (c.is(5, naskind::text) && !upper(c.str(5), {"YES", "NO"})) ||
        (c.is(9, naskind::text) && !upper(c.str(9), {"YES", "NO"})))
      return illegal("PCOMP ", c.line);
    // A continuation holds two plies, of four fields each, starting at fields 2 and 6. A half that
    // is blank throughout is no ply and is not counted.
    for (const int g : {2, 6}) {
      const bool any = !c.is(g, naskind::blank) || !c.is(g + 1, naskind::blank) || !c.is(g + 2, naskind::blank) ||
                       !c.is(g + 3, naskind::blank);
      if (any) ++st().counts.layers;
      if (!c.is(g, naskind::integer)) continue;
      // The layup's own material comes from a ply in the left half, the first whose id is not
      // zero; the other ids get triples of their own. For plies of materials 4 and 5 on one line
      // and 6 on the next, the layup's triple holds 4, and 5 and 6 stand alone.
      if (g == 2 && mat == 0) mat = c.ival[1];
      else triple(0, 0, c.ival[g - 1]);
    }
  }
  triple(naspk::shell, e.ival[1], mat);
  return true;
}

bool Firstpass::psolid() {
  const Nasentry& e = s_.e;
  // IN 0, 2 or 3 (or its word), STRESS 0 or 1 (GRID, GAUSS), ISOP 0 or 1
  // (REDUCED, FULL), FCTN SMECH, PFLUID or FFLUID.
  auto choice = [&](int k, std::initializer_list<hxint> ints, std::initializer_list<std::string_view> words) {
    // A blank takes the default and passes; otherwise an integer must be in the list of numbers,
    // and a text in the list of words.
    if (e.is(k, naskind::blank)) return true;
    if (e.is(k, naskind::integer)) {
      for (const hxint v : ints)
        if (e.ival[k - 1] == v) return true;
      return false;
    }
    return e.is(k, naskind::text) && upper(e.str(k), words);
  };
  if (!e.is(2, naskind::integer) || !e.is(3, naskind::integer) || !nasrule(e, 4, 4, "I-") || !nasrule(e, 5, 7, "N") ||
      !nasrule(e, 8, 8, "T-") || !choice(5, {0, 2, 3}, {"BUBBLE", "TWO", "THREE"}) ||
      !choice(6, {0, 1}, {"GAUSS", "GRID"}) || !choice(7, {0, 1}, {"FULL", "REDUCED"}) ||
      (e.is(8, naskind::text) && !upper(e.str(8), {"PFLUID", "FFLUID", "SMECH"})))
    return illegal("PSOLID", e.line);
  triple(naspk::solid, e.ival[1], e.ival[2]);
  return true;
}

bool Firstpass::material() {
  const Nasentry& e = s_.e;
  const std::string_view n = e.str(1);
  // The message's name for the entry and the key to its rules below: the digit and a blank, or
  // both digits of MAT10.
  const std::string code = n.substr(3, 2) == "10" ? "10" : std::string(1, n[3]) + " ";
  auto bad = [&](hxint line) { return fail(" error - illegal field in MAT" + code + " card on line ", line); };
  // The last field checked agrees with the last one that nasmatentry stores from the first line: 4
  // for MAT4, 5 for MAT10, 9 for the others.
  const int last = code == "4 " ? 4 : code == "10" ? 5 : 9;
  if (!e.is(2, naskind::integer) || !nasrule(e, 3, last, "R-")) return bad(e.line);
  // Gives the material a triple of its own, so that it has a record even when no property names
  // it.
  triple(0, 0, e.ival[1]);
  // The continuation lines of each entry: {first field, last field, rule}.
  struct Rule {
    int from, to;
    const char* kinds;
  };
  // One inner list for each continuation line. MAT4, MAT5 and MAT10 set none, so their
  // continuations are not checked. The field ranges match those nasmatentry takes its values from,
  // and the two must be changed together.
  std::vector<std::vector<Rule>> lines;
  if (code == "1 ") lines = {{{2, 4, "R-"}, {5, 5, "I-"}}};
  if (code == "2 ") lines = {{{2, 9, "R-"}}, {{2, 2, "I-"}}};
  if (code == "8 ") lines = {{{2, 9, "R-"}}, {{2, 4, "R-"}}};
  if (code == "9 ") lines = {{{2, 9, "R-"}}, {{2, 9, "R-"}}, {{2, 8, "R-"}}};
  Nasentry c;
  for (const auto& rules : lines) {
    // Continuations are optional: the first one missing ends the check without an error.
    if (!s_.more(c)) break;
    for (const Rule& r : rules)
      if (!nasrule(c, r.from, r.to, r.kinds)) return bad(c.line);
  }
  return true;
}

bool Firstpass::load() {
  const Nasentry& e = s_.e;
  const std::string_view n = e.str(1);
  const bool moment = n.substr(0, 6) == "MOMENT";
  // The character after FORCE or MOMENT: a blank for the plain entry, else 1 or 2. It selects the
  // layout of the remaining fields.
  const char form = n[moment ? 6 : 5];
  // These are the rules Forceload::run tests again. There an entry that breaks them is dropped
  // without a word, so the message has to come from here.
  bool ok = moment ? e.is(2, naskind::integer) : nasrule(e, 2, 2, "I-");
  ok = ok && e.is(3, naskind::integer);
  if (form == ' ')
    ok = ok && nasrule(e, 4, 4, "I-") && nasrule(e, 5, 8, "R-");
  else if (form == '1')
    ok = ok && nasrule(e, 4, 4, "R-") && nasrule(e, 5, 6, "I");
  else
    ok = ok && nasrule(e, 4, 4, "R-") && nasrule(e, 5, 8, "I");
  if (ok) return true;
  if (moment) return fail(std::string(" error - illegal field in MOMENT") + (form == ' ' ? ' ' : form) + " card at line ", e.line);
  return illegal(std::string(n.substr(0, 6)), e.line);
}

// Goes through all entries even after errors, so that one read reports as many as it can; a bad
// first continuation of a CBEAM alone stops it.
bool Firstpass::run() {
  while (s_.next()) {
    const std::string_view n = s_.e.str(1);
    if (s_.is(nasw("GRID"))) grid();
    else if (s_.is(nasw("GRDSET"))) grdset();
    else if (n.substr(0, 4) == "CORD" && (n[4] == '1' || n[4] == '2') && (n[5] == 'R' || n[5] == 'S' || n[5] == 'C') &&
             n.find_first_not_of(' ', 6) == std::string_view::npos)
      (void)(n[4] == '1' ? cord1(n[5]) : cord2(n[5]));
    else if (s_.is(nasw("CBEAM"))) beam(naspk::beam, true);
    else if (s_.is(nasw("CBEND"))) beam(naspk::bend, true);
    else if (s_.is(nasw("CBAR"))) beam(naspk::bar, true);
    else if (s_.is(nasw("CROD"))) beam(naspk::rod, false);
    else if (s_.is(nasw("CTUBE"))) beam(naspk::tube, false);
    else if (s_.is(nasw("CQUAD4")) || s_.is(nasw("CQUADR"))) shell4(true);
    else if (s_.is(nasw("CTRIA3")) || s_.is(nasw("CTRIAR"))) shell4(false);
    else if (s_.is(nasw("CSHEAR"))) shear();
    else if (const Nasform* f = nasform(s_.e.name); f != nullptr)
      (void)(f->shape == Nasshape::quad || f->shape == Nasshape::tria ? shell8(*f) : solid(*f));
    else if (s_.is(nasw("CELAS1"))) celas(false);
    else if (s_.is(nasw("CELAS2"))) celas(true);
    else if (s_.is(nasw("RBE2"))) rbe2();
    else if (s_.is(nasw("PBEAM"))) pbeam();
    else if (s_.is(nasw("PBAR"))) pbar();
    else if (s_.is(nasw("PTUBE")) || s_.is(nasw("PROD"))) {
      const Nasentry& e = s_.e;
      const bool tube = s_.is(nasw("PTUBE"));
      // The two share their ids and a real in field 4. PTUBE needs a real in field 5 as well,
      // where PROD may leave it blank.
      const bool ok = nasid(e, 2) && nasid(e, 3) && e.is(4, naskind::real) &&
                      (tube ? e.is(5, naskind::real) && nasrule(e, 6, 7, "R-") : nasrule(e, 5, 7, "R-"));
      if (ok) ++st().counts.beamprops;
      else illegal(tube ? "PTUBE " : " PROD ", e.line);
    } else if (s_.is(nasw("PBEND"))) pbend();
    else if (s_.is(nasw("PBCOMP"))) pbcomp();
    else if (s_.is(nasw("PELAS"))) pelas();
    else if (s_.is(nasw("PSHEAR"))) {
      const Nasentry& e = s_.e;
      if (e.is(2, naskind::integer) && e.is(3, naskind::integer) && nasrule(e, 4, 5, "R-"))
        triple(naspk::shear, e.ival[1], e.ival[2]);
      else
        illegal("PSHEAR", e.line);
    } else if (s_.is(nasw("PSHELL"))) pshell();
    else if (s_.is(nasw("PCOMP"))) pcomp();
    else if (s_.is(nasw("PSOLID"))) psolid();
    else if (s_.is(nasw("MAT1")) || s_.is(nasw("MAT2")) || s_.is(nasw("MAT4")) || s_.is(nasw("MAT5")) || s_.is(nasw("MAT8")) || s_.is(nasw("MAT9")) ||
             s_.is(nasw("MAT10")))
      material();
    else if (s_.is(nasw("FORCE")) || s_.is(nasw("FORCE1")) || s_.is(nasw("FORCE2")) || s_.is(nasw("MOMENT")) || s_.is(nasw("MOMENT1")) ||
             s_.is(nasw("MOMENT2")))
      load();
    else if (s_.is(nasw("PLOAD4")))
      s_.skiprest();  // read by the loads' sweep alone
    else
      notread();
    if (ended) return false;
  }
  return true;
}

// The room of the excluded part: its record after those of the earlier
// excluded parts, its number lists at the end of the lists.
void exclroom(hxint part) {
  const Nascounts& c = st().counts;
  // The list's present length is taken before the room grows, because the new part's lists begin
  // there.
  const hxint s = walen(wa::exclnodemap);
  const hxint r = exclparts.count + 1;
  waensure(wa::exclparts, exclwords * r);
  // Two words for each grid, beam, shell and 8-node brick counted by the pass.
  waensure(wa::exclnodemap, s + 2 * (c.grids + c.beams + c.shells + c.hexa8));
  auto put = [&](hxint w, hxint v) { wasetint(wa::exclparts, exclwords * (r - 1) + w, v); };
  // Clears the record first, since the lines below leave some of its words unset.
  for (hxint w = 1; w <= exclwords; ++w) put(w, 0);
  put(1, part);
  put(2, c.grids);
  // The lists lie one behind the other from s, and each start is stored beside its count. With 100
  // grids, 10 beams, 20 shells and 5 bricks they start at s, s + 200, s + 220 and s + 260, and
  // word 15 holds the end, s + 270.
  put(3, s);
  put(5, c.beams);
  put(6, s + 2 * c.grids);
  put(8, c.shells);
  put(9, s + 2 * c.grids + 2 * c.beams);
  put(11, c.hexa8);
  put(12, s + 2 * c.grids + 2 * c.beams + 2 * c.shells);
  put(15, s + 2 * c.grids + 2 * c.beams + 2 * c.shells + 2 * c.hexa8);
  setexclcount(r);
  st().exclrecord = r;
}

// The deck's files as the parser reads them: the one named, then those
// its INCLUDE statements name (readers/frame/rdinclude.h).
class Nasfiles final : public Nasinput {
 public:
  Nasfiles(Cardfile& first, std::string_view name) : files_(first, name, recordmax, cardwidth) {}
  int next(std::string& line) override {
    const hxint s = files_.next(line);
    // The parser expects -1 at the end of the input, 0 for a line and a positive number for a
    // failure, so a negative code other than end of file is turned into 1.
    return s == iostat_eof ? -1 : static_cast<int>(s == 0 ? 0 : (s > 0 ? s : 1));
  }
  std::string enter(std::string_view name, std::string& shown) override { return files_.enter("INCLUDE", name, shown); }
  void leave() override { files_.leave(); }

 private:
  Rdincludes files_;
};

}  // namespace

// The status tells how far the read came: 1 when the opening, the parse or the case control
// failed, 2 when the checking pass ended early, 0 when it went through all entries.
void rdnastranscan(hxint& status) {
  status = 1;
  // Everything the passes share starts afresh, so no count, system or triple of a deck read
  // earlier is left.
  readers::nasstate = Nasstate{};
  Nasstate& n = st();
  // A free-field line is read whole, however long (the parser ends a
  // fixed-field one at column 80).
  Cardfile file(recordmax);
  // Remembers where the file's name stood in the input, so that an error in parsing the deck is
  // reported at that place.
  Tokenplace nameat;
  rdopen({" NASTRAN file name:", " NASTRAN part:", " error - illegal NASTRAN part command at line " + fmti(0, 8),
          " error - cannot open NASTRAN file"},
         n.name, &file, status, [&](Wordview w) {
           if (wordis(w, "exclude")) n.exclude = true;
           else if (wordis(w, "cvtab")) n.cvtab = true;
           else return Rdtook::no;
           return Rdtook::yes;
         },
         &nameat);
  if (status != 0) return;
  status = 1;
  // Limits the parsed records to the bytes the free work space would hold, at 8 bytes a word.
  n.bulk.recordlimit(static_cast<std::size_t>(wafreewords()) * 8 / sizeof(Nasrec));
  // The copies of a replication are made from a few bytes: they must fit
  // in the room the work space holds, as a lattice's nodes must.
  n.bulk.copyroom([](hxint words) { waroomfor(words, 0); });
  // The entries whose field 2 is their own id (a grid, a system, an
  // element, a property, a material): a replication whose copies would
  // repeat one (the same grid or element a hundred million times), or
  // continue one again, fails at once, before its copies take the memory.
  std::vector<std::int64_t> own;
  for (const std::string_view e :
       {"GRID",   "CORD1R", "CORD1S", "CORD1C", "CORD2R", "CORD2S", "CORD2C",  "CHEXA",  "CHEXA27", "CPENTA",
        "CTETRA", "CPYRAM", "CPYRA",  "CTRIA6", "CQUAD8", "CQUAD4", "CQUADR",  "CTRIA3", "CTRIAR",  "CSHEAR",
        "CELAS1", "CELAS2", "CBEAM",  "CBEND",  "CTUBE",  "CBAR",   "CROD",    "RBE2",   "PBEAM",   "PBCOMP",
        "PTUBE",  "PBAR",   "PBEND",  "PROD",   "PCOMP",  "PSHEAR", "PSHELL",  "PSOLID", "PELAS",   "MAT1",
        "MAT2",   "MAT4",   "MAT5",   "MAT8",   "MAT9",   "MAT10",  "CQUAD",   "CQUAD9", "CHEXA_",  "CPENTA_",
        "CTETRA_", "CPYRA_"})
    own.push_back(nasname(e));
  // Of these, those whose continuation lines are a list read to its end.
  std::vector<std::int64_t> lists;
  for (const std::string_view e : {"RBE2", "PBEAM", "PBCOMP", "PCOMP"}) lists.push_back(nasname(e));
  n.bulk.uniqueids(std::move(own), std::move(lists));
  Nasfiles files(file, n.name);
  const bool parsed = n.bulk.parse(files);
  // The parsed entries are kept in n.bulk, so the file is not needed after this, whether or not
  // the parse succeeded.
  file.close();
  if (!parsed) {
    for (const std::string& l : n.bulk.errorlines(n.name)) putmsgtext(l);
    inputerrat(nameat);
    return;
  }
  if (!nascaseparse(n.bulk.caselines(), n.casectl)) {
    inputerrat(nameat);
    return;
  }
  status = 2;
  // The number that nasmaterial adds to a triple's position to get its material number.
  n.matbase = rdmatbase(true);
  Firstpass pass;
  const bool ran = pass.run();
  nasdisasmcount();
  if (!ran) return;
  // Done after the pass because the room is sized from its counts.
  if (n.exclude) exclroom(parmget(parm::nparts));
  // Needed when some errors were counted without being printed; up to the limit the printed
  // messages already tell all.
  if (pass.errors > naserrshown)
    putmsgtext(" There were " + fmti(pass.errors, 8) + " errors in the NASTRAN file" +
               notprinted(pass.errors, naserrshown));
  status = 0;
}

}  // namespace hx
