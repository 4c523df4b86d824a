// The NEKTON decks: see nekton.h.
#include "output/deckcheck.h"
#include "output/deckints.h"
#include "output/nekton/nekton.h"

#include <algorithm>
#include <string>

#include "core/codetable.h"
#include "core/matrec.h"
#include "core/numfield.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/flowsvc.h"
#include "output/nekton/nekbc.h"
#include "output/writers.h"

namespace hx {

namespace {

// The parameters of the NEKTON decks in their order; a name without a
// slot is one that no command sets (written as 0).
constexpr Nekparam params3[] = {
    {"DENSITY   ", &Nekpar::aneden}, {"VISCOS    ", &Nekpar::anevis}, {"BETAG     ", &Nekpar::anebet},
    {"GTHETA    ", &Nekpar::anegth}, {"PGRADX    ", &Nekpar::anepgr}, {"FLOWRATE  ", &Nekpar::aneflo},
    {"RHOCP     ", &Nekpar::anerho}, {"CONDUCT   ", &Nekpar::anecon}, {"QVOL      ", &Nekpar::aneqvo},
    {"FINTIME   ", &Nekpar::anefin}, {"NSTEPS    ", &Nekpar::anenst}, {"DT        ", &Nekpar::anedt},
    {"IOCOMM    ", &Nekpar::aneioc}, {"IOTIME    ", &Nekpar::aneiot}, {"IOSTEP    ", &Nekpar::aneios},
    {"MAXHIS    ", &Nekpar::anemxh}, {"AXIS      ", &Nekpar::aneaxi}, {"GRID      ", &Nekpar::anegri},
    {"INTYPE    ", &Nekpar::aneint}, {"NORDER    ", &Nekpar::anenor}, {"DIVERGENCE", &Nekpar::anediv},
    {"HELMHOLTZ ", &Nekpar::anehel}, {"NPSCAL    ", &Nekpar::anenps}, {"TOLREL    ", &Nekpar::anetlr},
    {"TOLABS    ", &Nekpar::anetla}, {"COURANT   ", &Nekpar::anecou}, {"TORDER    ", &Nekpar::anetor},
    {"TMESH     ", &Nekpar::anetme}, {"MAXCGHELM ", nullptr},        {"PoPRESSURE", &Nekpar::anepop},
    {"GAS CONS R", &Nekpar::anegas}, {"Lo Ma GRAV", &Nekpar::anelom}, {"MXGEOM    ", &Nekpar::anemxg},
    {"MAXNEW    ", &Nekpar::anemxn}, {"TOLDIR    ", &Nekpar::anetld}, {"TOLNEW    ", &Nekpar::anetln},
    {"NGRIDS    ", &Nekpar::anengr}, {"NORDER2   ", &Nekpar::anenr2}, {"NORDER3   ", &Nekpar::anenr3},
    {"NORDER4   ", &Nekpar::anenr4}, {"NORDER5   ", &Nekpar::anenr5}, {"SSFSLENG  ", nullptr},
    {"VHScaleFac", &Nekpar::anevhs}, {"POISSONRA ", &Nekpar::anepoi}, {"FSDTFAC   ", &Nekpar::anefsd},
    {"IRSTART   ", &Nekpar::aneirs}, {"CNFAC     ", &Nekpar::anecnf}, {"PGEOM     ", &Nekpar::anepge},
    {"MIXLFAC   ", &Nekpar::anemix}, {"MAXCGFS   ", nullptr},        {"SETSIGMA  ", nullptr},
    {"HISTEP    ", &Nekpar::anehip}, {"HISTIME   ", &Nekpar::anehim},
};
// nekhead writes the count 53 as a literal ahead of these lines, so a parameter added to or taken
// from the table has to change that number as well.
static_assert(std::size(params3) == 53, "the NEKTON decks have 53 parameters");

// The single switches after the two rows.
struct Nekflag {
  // The text brings its own leading blanks, because nekswitch puts the T or F straight before it.
  const char* text;
  hxint Nekpar::*slot;
};
// These thirteen, the three that nekhead writes by name and the two rows of nekrows make the 18
// switches its count line announces.
constexpr Nekflag flags3[] = {
    {"     IFAXIS", &Nekpar::ifaxis},   {"     IFSTRS", &Nekpar::ifstrs},  {"     IFSPLIT", &Nekpar::ifsplit},
    {"     IFMGRID", &Nekpar::ifmgrid}, {"     IFMODEL", &Nekpar::ifmodel}, {"     IFKEPS", &Nekpar::ifkeps},
    {"     IFMVBD", &Nekpar::ifmvbd},   {"     IFCHAR", &Nekpar::ifchar},  {"     IFVSHT", &Nekpar::ifvsht},
    {"     IFTLOG", &Nekpar::iftlog},   {"     IFDIRS", &Nekpar::ifdirs},  {"     IFPTBG", &Nekpar::ifptbg},
    {"     IFCOMP", &Nekpar::ifcomp},
};

// A line of G14.6 values.
void values(Deck& deck, std::initializer_list<double> v, std::string_view text = {}) {
  // Each value takes 14 columns and is given 16 here; the 2 more cover the line's end. The room
  // asked for has to hold all that is written before done() gets the end pointer.
  char* p = deck.room(16 * v.size() + text.size() + 2);
  for (const double x : v) p = nekg(p, x);
  for (const char c : text) *p++ = c;
  *p++ = '\n';
  deck.done(p);
}

// Records 1 to 10: the parameters and the switches.
void nekhead(Deck& deck, const Nekpar& par, hxint dims) {
  nekput(deck, "****** PARAMETERS *****");
  nekput(deck, "  2.850000     NEKTON VERSION ");
  nekcount(deck, dims, 12, " DIMENSIONAL RUN");
  // The number of entries in params3, held to it by the static_assert.
  nekcount(deck, 53, 12, " PARAMETERS FOLLOW");
  for (const Nekparam& q : params3) nekparam(deck, par, q);
  // The 4 lines are the two passes of the loop below, each giving a line of five values and a line
  // of four.
  nekput(deck, "     4  Lines of passive scalar data follows2 CONDUCT; 2RHOCP");
  // The two tables of passive scalars, whose values no command changes.
  for (int t = 0; t < 2; ++t) {
    values(deck, {1.0, 1.0, 1.0, 1.0, 1.0});
    values(deck, {1.0, 1.0, 1.0, 1.0});
  }
  // 18 = the three switches below, the two rows of nekrows, each counted as one, and the thirteen
  // of flags3.
  nekcount(deck, 18, 12, "  LOGICAL SWITCHES FOLLOW");
  nekswitch(deck, par.ifflow, "     IFFLOW");
  nekswitch(deck, par.ifheat, "     IFHEAT");
  nekswitch(deck, par.iftran, "     IFTRAN");
  nekrows(deck, par);
  // The member access f.slot binds before the .* operator, so this reads the switch of par that
  // the entry points to.
  for (const Nekflag& f : flags3) nekswitch(deck, par.*f.slot, f.text);
}

// The material header's word 7 as the element's group; 0 for a material
// not defined.
hxint nekgroup(const Mergedmesh& mesh, hxint m) { return mesh.mats.has(m) ? mesh.mats.header(m, Matint::model) : 0; }

// The accepted 4-node shells: the records of a positive material.
bool nekshell(const hxint rec[17]) { return rec[Fc4w::mat] > 0; }

// The element numbers, levels and groups of the deck fit their columns: an
// element number the 3 of the boundary-condition lines (the element header's
// 4 are wider), a level 3, a group 5. One that does not refuses the deck
// before the first line.
bool nekfits(const Mergedmesh& mesh, const Neklayout& layout, const Firstxyz& at, const Neklevels& levels) {
  // Elements are numbered from 1 without gaps, so their count is also the largest number: 999 is
  // the last that fits, and testing it covers every line.
  if (!deckint(layout.elements, 3, "the element field", "the boundary condition lines")) return false;
  // The level starts from the element count, as it does in wrtnek, so that this pass meets the
  // same levels as the one that writes them.
  hxint group = 0, level = layout.elements, top = 0;
  if (layout.three) {
    mesh.forbricks8([&](hxint r, const Brick8& b) {
      if (!nekbrick(b)) return;
      group = std::max(group, nekgroup(mesh, b.mat));
      // Only a table of more than 999 heights can give a level past 999.
      if (levels.count() <= 999) return;
      hxint nd[8];
      // Only the first corner after the turning gives an element its level, so the corners have to
      // be turned here just as they are for writing.
      outwardcorners(mesh, r, b, at, nd);
      double p[3];
      at.at(nd[0], p);
      // The level found is carried to the next brick as its fallback; this works only while both
      // passes take the bricks in the same order.
      level = levels.level(p[2], level);
      top = std::max(top, level);
    });
  } else {
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      hxint rec[17];
      mesh.face4(r, rec);
      if (nekshell(rec)) group = std::max(group, nekgroup(mesh, rec[Fc4w::mat]));
    }
  }
  // The level is tested first, and the group only when the level fits. A top left at 0 stands for
  // a table too short to exceed 3 columns.
  return deckint(top, 3, "the level field", "the ELEMENT lines") && deckint(group, 5, "the GROUP field", "the ELEMENT lines");
}

// All that can stop the deck here comes before nekhead: the layout, then the column widths. The
// levels have to be complete before the widths can be tested. After that the sections follow in
// the fixed order of the format, the elements being handed to bc as they are written.
void wrtnek(const Mergedmesh& mesh, Deck& deck, bool three) {
  const Nekpar& par = nekpar();
  Neklayout layout;
  // The boundary conditions find an element's neighbours from its place in a block, so records and
  // cells have to correspond one to one.
  if (!neklayout(mesh, three, layout)) {
    // Each element is a cell of a part's block, where the deck finds its
    // neighbours: say which the mesh holds beside them, or lacks.
    const std::string title(codedesc(three ? Outcode::nekton3d : Outcode::nekton2d)->title);
    const std::string kind = three ? "bricks" : "shells";
    // Positive when the mesh holds more than the blocks: 120 bricks against 100 cells give 20 and
    // the first message, and a difference of 1 drops the plural s. Zero or less takes the second
    // message, which names both counts; zero means that the numbers agree but the elements do not.
    const hxint d = layout.records - layout.cells;
    if (d > 0)
      putmsgtext(" error - the " + title + " deck takes the " + kind + " of the parts' blocks alone: the mesh holds " +
                 std::to_string(d) + " " + (d == 1 ? kind.substr(0, kind.size() - 1) : kind) + " of no block's cells (" +
                 (three ? "transition elements, meshes read from a file" : "embedded shells, transition faces, meshes read from a file") +
                 "), no deck is written");
    else
      putmsgtext(" error - the " + title + " deck takes the " + kind + " of the parts' blocks alone: their " +
                 std::to_string(layout.cells) + " cells are not the mesh's " + std::to_string(layout.records) + " " +
                 kind + ", no deck is written");
    setdeckfailed(1);
    return;
  }
  putmsgtext(" creating NEKTON input deck");
  deckfigures(7, nullptr, "the 7 significant figures of the mesh data change by more than a tenth: the model lies too far from the origin for its size");
  const Nekbox box = nekbox(mesh);
  // Coordinates are looked up by merged node number: outwardcorners gives such numbers, while a
  // shell's nodes have to go through merged() first.
  const Firstxyz at(mesh.nodes);
  // The levels first: the accepted bricks turned outward, the coordinates of
  // each corner's merged number.
  Neklevels levels(0.01 * (box.hi[2] - box.lo[2]));
  if (three) {
    // Every height has to be added before the first level is asked for, since a level is a
    // position in the sorted table: with 0 and 10 added, 10 is level 2, and adding 5 makes it
    // level 3.
    mesh.forbricks8([&](hxint r, const Brick8& b) {
      if (!nekbrick(b)) return;
      hxint nd[8];
      outwardcorners(mesh, r, b, at, nd);
      for (const hxint m : nd) {
        double p[3];
        at.at(m, p);
        levels.add(p[2]);
      }
    });
  }
  // The last point at which the deck can be given up with no line written by this function.
  if (!nekfits(mesh, layout, at, levels)) return;
  nekhead(deck, par, three ? 3 : 2);
  nekxfac(deck, box);
  // bc takes in each element during the loops below and writes its own section after them.
  Nekbcdata bc(mesh, three);
  if (three) {
    // Then the elements.
    nekput(deck, "**MESH DATA** 6 lines are X,Y,Z;X,Y,Z. Columns corners 1-4;5-8");
    const hxint nel = layout.elements;
    nekcounts(deck, nel, 3);
    // e counts the accepted bricks only, with the same test as nekfits, so a skipped record leaves
    // no gap in the numbers.
    hxint e = 0, level = nel;
    mesh.forbricks8([&](hxint r, const Brick8& b) {
      if (!nekbrick(b)) return;
      hxint nd[8];
      const bool turned = outwardcorners(mesh, r, b, at, nd);
      ++e;
      // bc gets the number that the ELEMENT line shows and the same turned corners, so the faces
      // in its section belong to the element as written.
      bc.brick(e, b, nd, turned);
      double c[8][3];
      for (int q = 0; q < 8; ++q) at.at(nd[q], c[q]);
      // The height of the first corner decides the level of the whole brick.
      level = levels.level(c[0][2], level);
      // The block needs 391 characters: 49 for the ELEMENT line and six lines of 57, which are
      // four values of 14 columns and the line's end. A longer text or another line has to stay
      // within the 512.
      char* o = deck.room(512);
      for (const char ch : std::string_view("            ELEMENT ")) *o++ = ch;
      o = putiw(o, e, 4);
      for (const char ch : std::string_view("   [")) *o++ = ch;
      o = putiw(o, level, 3);
      for (const char ch : std::string_view("A]    GROUP ")) *o++ = ch;
      o = deckputiw(o, nekgroup(mesh, b.mat), 5, "the GROUP field", "the ELEMENT lines");
      *o++ = '\n';
      // Corners 1 to 4 give their X, Y and Z lines first, then corners 5 to 8: half 1 with q 2 is
      // c[6], the seventh corner.
      for (int half = 0; half < 2; ++half)
        for (int a = 0; a < 3; ++a) {
          for (int q = 0; q < 4; ++q) o = nekg(o, c[4 * half + q][a]);
          *o++ = '\n';
        }
      deck.done(o);
    });
  } else {
    nekput(deck, "**MESH DATA** 1st line is X of corner 1,2,3,4. 2nd line is Y.");
    const hxint nel = layout.elements;
    nekcounts(deck, nel, 2);
    // Numbered as the bricks are: records that nekshell turns down take no number.
    hxint e = 0;
    for (hxint r = 1; r <= mesh.counts.face4recs; ++r) {
      hxint rec[17];
      mesh.face4(r, rec);
      if (!nekshell(rec)) continue;
      ++e;
      bc.shell(e, rec);
      char* o = deck.room(256);
      for (const char ch : std::string_view("            ELEMENT ")) *o++ = ch;
      o = putiw(o, e, 4);
      // Shells lie on one level, so the 1 is part of the text and the table of levels stays empty.
      for (const char ch : std::string_view("   [  1A]    GROUP ")) *o++ = ch;
      o = deckputiw(o, nekgroup(mesh, rec[Fc4w::mat]), 5, "the GROUP field", "the ELEMENT lines");
      *o++ = '\n';
      // X and Y only; the height of a shell's nodes does not enter the deck.
      for (int a = 0; a < 2; ++a) {
        for (int q = 0; q < 4; ++q) {
          double c[3];
          // The first four words of the record are its nodes, not yet merged, unlike the corners
          // of a brick.
          at.at(mesh.nodes.merged(rec[q]), c);
          o = nekg(o, c[a]);
        }
        *o++ = '\n';
      }
      deck.done(o);
    }
  }
  nekput(deck, " ***** CURVED SIDE DATA *****");
  {
    char* p = deck.room(80);
    // The count of curved sides: none, so the next section follows this line directly.
    p = putiw(p, 0, 4);
    for (const char c : std::string_view(" Curved sides follow IEDGE,IEL,CURVE(I),I=1,5, CCURVE")) *p++ = c;
    *p++ = '\n';
    deck.done(p);
  }
  nekput(deck, " ***** BOUNDARY CONDITIONS *****");
  // All elements have to be in bc by now, as a face may meet that of an element written later.
  bc.write(deck, layout);
  nektail(deck, par, true);
}

}  // namespace

// The blank is added even when the text begins with one: the section titles given with a leading
// blank start in column 3.
void nekput(Deck& deck, std::string_view text) {
  char* p = deck.room(text.size() + 2);
  *p++ = ' ';
  for (const char c : text) *p++ = c;
  *p++ = '\n';
  deck.done(p);
}

// Gives back the position after the 14 columns, so that calls can be chained along a line.
// 123456.7 has seven figures and becomes 1.234567E+05, where G14.6 would round the last one away;
// 0.5 goes through G14.6. The choice is made for each value, so one line can show both forms.
char* nekg(char* p, double v, bool scaled) {
  // More figures than G14.6 holds: 1P,E14.6, the seven that 14 columns
  // hold with a blank before them (the records are read list-directed).
  if (sigfigures(v, 7) > 6) return putpe(p, v, 14, 6);
  const std::string s = fmtg(v, 14, 6, scaled);
  for (const char c : s) *p++ = c;
  return p;
}

// The room leaves 32 characters beside the text for the count and the line's end, so w may be 31
// at most.
void nekcount(Deck& deck, hxint v, int w, std::string_view text) {
  char* p = deck.room(32 + text.size());
  p = putiw(p, v, w);
  for (const char c : text) *p++ = c;
  *p++ = '\n';
  deck.done(p);
}

// The element count goes in twice, as NEL and as NELV, with the dimension between them. The line
// takes 43 of the 64 characters: three counts of 6, a text of 24 and the line's end.
void nekcounts(Deck& deck, hxint nel, hxint ndim) {
  char* p = deck.room(64);
  p = putiw(p, nel, 6);
  p = putiw(p, ndim, 6);
  p = putiw(p, nel, 6);
  for (const char c : std::string_view("           NEL,NDIM,NELV")) *p++ = c;
  *p++ = '\n';
  deck.done(p);
}

// With 14 columns for the value, five blanks and the line's end, the room of 40 leaves 20
// characters for a name; those of params3 have ten.
void nekparam(Deck& deck, const Nekpar& par, const Nekparam& q) {
  char* p = deck.room(40);
  p = nekg(p, q.slot != nullptr ? par.*q.slot : 0.0);
  for (int b = 0; b < 5; ++b) *p++ = ' ';
  for (const char* c = q.name; *c != 0; ++c) *p++ = *c;
  *p++ = '\n';
  deck.done(p);
}

// Any value other than 0 counts as T. Nothing is put between the letter and the text, so the text
// has to bring its own blanks.
void nekswitch(Deck& deck, hxint flag, std::string_view text) {
  char* p = deck.room(text.size() + 4);
  *p++ = ' ';
  *p++ = flag != 0 ? 'T' : 'F';
  for (const char c : text) *p++ = c;
  *p++ = '\n';
  deck.done(p);
}

void nekrows(Deck& deck, const Nekpar& par) {
  // The switches are separate members of Nekpar; the arrays put them in the order of the columns
  // for the loop in row.
  const hxint nav[11] = {par.ifnav1, par.ifnav2, par.ifnav3, par.ifnav4,  par.ifnav5, par.ifnav6,
                         par.ifnav7, par.ifnav8, par.ifnav9, par.ifnav10, par.ifnav11};
  const hxint tmsh[12] = {par.iftmsh1, par.iftmsh2, par.iftmsh3, par.iftmsh4,  par.iftmsh5,  par.iftmsh6,
                          par.iftmsh7, par.iftmsh8, par.iftmsh9, par.iftmsh10, par.iftmsh11, par.iftmsh12};
  auto row = [&](const hxint* f, int n, std::string_view text) {
    // Two characters for each switch, then the text, the leading blank and the line's end. The
    // blank after the last switch is what parts it from the text.
    char* p = deck.room(2 * static_cast<std::size_t>(n) + text.size() + 4);
    *p++ = ' ';
    for (int k = 0; k < n; ++k) {
      *p++ = f[k] != 0 ? 'T' : 'F';
      *p++ = ' ';
    }
    for (const char c : text) *p++ = c;
    *p++ = '\n';
    deck.done(p);
  };
  row(nav, 11, "IFNAV & IFADVC (convection in P.S. fields)");
  row(tmsh, 12, "IFTMSH (IF mesh for this field is T mesh)");
}

// The starting box is turned inside out, so the first part replaces all six limits and each
// further one can only widen them.
Nekbox nekbox(const Mergedmesh& mesh) {
  Nekbox b;
  for (hxint p = 1; p <= mesh.flow.nboxes(); ++p)
    for (int a = 0; a < 3; ++a) {
      // partbox numbers its values from 1: 1 to 3 are the low x, y and z, and 4 to 6 the high
      // ones.
      b.lo[a] = std::min(b.lo[a], mesh.flow.partbox(p, a + 1));
      b.hi[a] = std::max(b.hi[a], mesh.flow.partbox(p, a + 4));
    }
  return b;
}

void nekxfac(Deck& deck, const Nekbox& box) {
  // The larger of the two extents serves both axes, so x and y keep one scale. A box from 0 to 2
  // in x and 0 to 1 in y has d = 2, which gives factors of 3 and 3 and zeros of -0.05 and -0.05.
  const double d = std::max(box.hi[0] - box.lo[0], box.hi[1] - box.lo[1]);
  values(deck, {1.5 * d, 1.5 * d, box.lo[0] - 0.025 * d, box.lo[1] - 0.025 * d}, " XFAC,YFAC,XZERO,YZERO");
}

void Neklevels::add(double z) {
  // A height stands for every later one within the tolerance of it: with
  // the heights ascending, only the nearest one at or above z - tol can.
  auto it = std::lower_bound(z_.begin(), z_.end(), z - tol_);
  // With a tolerance of 0.1 and the heights 0 and 1, z = 0.95 finds 1 and adds nothing; z = 0.5
  // also finds 1, but 0.5 away, and is added.
  if (it != z_.end() && std::abs(*it - z) <= tol_) return;
  // Inserting in place keeps the table ascending, which the binary searches here and in level()
  // rely on.
  z_.insert(std::upper_bound(z_.begin(), z_.end(), z), z);
}

// Uses the same search and tolerance as add(), so that a height add() took as known is found again
// here.
hxint Neklevels::level(double z, hxint previous) const {
  const auto it = std::lower_bound(z_.begin(), z_.end(), z - tol_);
  // The position counts from 0 and the level from 1.
  if (it != z_.end() && std::abs(*it - z) <= tol_) return static_cast<hxint>(it - z_.begin()) + 1;
  return previous;
}

void nektail(Deck& deck, const Nekpar& par, bool functions) {
  nekput(deck, " ***** NO THERMAL BOUNDARY CONDITIONS *****");
  nekcount(deck, 0, 12, " PRESOLVE/RESTART OPTIONS  *****");
  nekcount(deck, 7, 12, "         INITIAL CONDITIONS *****");
  // Seven lines, as the count above announces, each padded to 80 columns: 9 of text and 71 blanks.
  for (int k = 0; k < 7; ++k) deck.line("C Default" + std::string(71, ' '));
  nekput(deck, " ***** DRIVE FORCE DATA ***** BODY FORCE, FLOW, Q");
  nekcount(deck, 4, 12, "                 Lines of Drive force data follow");
  // The four lines announced above, each a C and 79 blanks.
  for (int k = 0; k < 4; ++k) deck.line("C" + std::string(79, ' '));
  nekput(deck, " ***** Variable Property Data ***** Overrrides Parameter data.");
  // The one line that follows is the next, with its count of no packets.
  nekcount(deck, 1, 12, " Lines follow.");
  nekcount(deck, 0, 12, " PACKETS OF DATA FOLLOW");
  nekput(deck, " ***** HISTORY AND INTEGRAL DATA ***** ");
  nekcount(deck, 0, 12, "   POINTS.  Hcode, I,J,H,IEL");
  nekput(deck, " ***** OUTPUT FIELD SPECIFICATION *****");
  // The six are the five switches and the line of passive scalars below; one more output has to
  // raise this number.
  nekcount(deck, 6, 12, " SPECIFICATIONS FOLLOW");
  nekswitch(deck, par.ifxyo, "      COORDINATES");
  nekswitch(deck, par.ifvo, "      VELOCITY");
  nekswitch(deck, par.ifpo, "      PRESSURE");
  nekswitch(deck, par.ifto, "      TEMPERATURE");
  nekswitch(deck, par.iftgo, "      TEMPERATURE GRADIENT");
  nekcount(deck, 0, 12, "      PASSIVE SCALARS OUTPUTS");
  nekput(deck, " ***** OBJECT SPECIFICATION *****");
  // One line for each kind of object, all with a count of 0, so no object data follows.
  for (const char* t : {" Surface Objects ", " Volume  Objects ", " Edge    Objects ", " Point   Objects "}) {
    deck.line("  " + fmti(0, 4) + t);
  }
  if (!functions) return;
  nekput(deck, " ***** CURVED SIDE FORTRAN FUNCTIONS *****");
  // The count of 0 closes the deck: no function text comes after it.
  deck.line("  " + fmti(0, 4) + " Lines of Fortran");
}

// The two entry points differ only in the flag, which selects bricks or shells, the dimension
// written and the name used in messages.
void wrtnek3d(const Mergedmesh& mesh, Deck& deck) { wrtnek(mesh, deck, true); }
void wrtnek2d(const Mergedmesh& mesh, Deck& deck) { wrtnek(mesh, deck, false); }

}  // namespace hx
