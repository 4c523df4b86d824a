// The beam commands: see beamcmds.h.
#include "partphase/commands/beamcmds.h"

#include <cmath>
#include <string>
#include <string_view>

#include "core/matrec.h"
#include "core/textfmt.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/bbstore.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/commands/feathooks.h"
#include "partphase/commands/runflags.h"

namespace hx {

namespace {

constexpr double notentered = -3.16e18;  // a section value not entered
// This is 2 to the power 19, while the 18 release bits add up to at most 262143, so no set of
// releases can be mistaken for it.
constexpr hxint norelease = 524288;      // no end release given

// The release words, bit k (from 0) for word k.
constexpr std::string_view releases[18] = {"ldr1", "lds1", "ldt1", "lrr1", "lrs1", "lrt1",
                                           "ldr2", "lds2", "ldt2", "lrr2", "lrs2", "lrt2",
                                           "ldr3", "lds3", "ldt3", "lrr3", "lrs3", "lrt3"};
// Gives the bit number, 0 to 17, or -1. Since 0 is a valid answer, callers test for at least 0.
int releaseof(const char* w) {
  for (int k = 0; k < 18; ++k)
    if (wordis(w, releases[k])) return k;
  return -1;
}

// The options of the option loop, besides the release words.
constexpr std::string_view options[] = {
    "si",     "csarea", "sharea", "tthi",  "tthi1", "tthi2", "sthi",    "sthi1",
    "sthi2",  "reverse", "inertia", "vold", "lump",  "cablcid", "cabarea", "caboff",
    "roff1",  "soff1",  "toff1",  "roff2", "soff2", "toff2", "theta",   "warpage", "geom"};
// Lets pcbeams tell, without reading the word, whether an option follows directly. A word that
// beamoption handles must also be listed here to be accepted in that place.
bool isoption(const char* w) {
  if (releaseof(w) >= 0) return true;
  for (std::string_view o : options)
    if (wordis(w, o)) return true;
  return false;
}

// The state of one beam command beside the record buffer.
struct Beamcmd {
  // Flags rather than a running sum, so a release word given twice counts once.
  bool released[18] = {};
  bool anyrelease = false;
  hxint firstsi = 0, lastsi = 0;  // the sliding interfaces the beams take, 0 none
};

// One option word; false after an abort or, with its report, a refusal.
bool beamoption(const char* w, Beamcmd& b) {
  if (const int k = releaseof(w); k >= 0) {
    b.released[k] = true;
    b.anyrelease = true;
    return true;
  }
  const std::string_view o = trimmed(w, 8);
  if (o == "si") {
    hxint n = 0;
    if (!readintval(" 1st sliding interface number:", n)) return false;
    if (n < 1) {
      inputerrtext(" error - sliding interface number must be positive");
      return false;
    }
    // Each beam of the cross pattern takes its own interface: 3 by 4 beams starting at 10 use 10
    // to 21. The two beam counts must therefore be in the record before the options are read.
    const hxint last = n + pb(Beamw::nbeams) * pb(Beamw::nbeams + 1) - 1;
    if (last > bbmaxinterfaces) {
      inputerrtext(" error - sliding interface number must be less than 65536");
      return false;
    }
    // Each number in the range is checked and reported by itself; a mismatch does not stop the
    // command.
    for (hxint s = n; s <= last; ++s)
      if (feathooks.sidfirst(s) != 15.0)
        putmsgtext(" warning - sliding interface number " + fmti(s, 8) + " improperly defined (SID)");
    pbset(Beamw::si, n);
    // Only noted here; pcbeams raises the highest interface number once the record is stored.
    b.firstsi = n;
    b.lastsi = last;
    return true;
  }
  if (o == "reverse") {
    // The sign carries the reversal: direction 2 becomes -2, and a second "reverse" turns it back.
    pbset(Beamw::dir, -pb(Beamw::dir));
    return true;
  }
  if (o == "geom") {
    hxint g = 0;
    if (!readintval(" geometry option:", g)) return false;
    if (g < 1 || g > 4) {
      inputerrtext(" error - illegal geometry option");
      return false;
    }
    pbset(Beamw::geom, g);
    return true;
  }
  if (o == "warpage")
    return pcint(" first warpage node:", Beamw::warpage) && pcint(" last warpage node:", Beamw::warpage + 1);
  if (o == "inertia")
    return pcreal(" Iss moment:", Beamw::props + 2) && pcreal(" Itt moment:", Beamw::props + 3) &&
           pcreal(" Irr moment:", Beamw::props + 4);
  if (o == "cablcid") {
    double v = 0.0;
    if (!readrealval(" Local Coordinate ID:", v)) return false;
    // The ID goes into a word of reals, so it is read as a real and rounded to a whole number:
    // 2.9999 is stored as 3.
    pbset(Beamw::props + 3, std::round(v));
    return true;
  }
  if (o == "tthi" || o == "sthi") {
    double v = 0.0;
    if (!readrealval(o == "tthi" ? " constant thickness in t-direction:" : " constant thickness in s-direction:", v))
      return false;
    // The four thickness words alternate: t and s at the first end, then t and s at the second.
    // "tthi" thus fills words 0 and 2, "sthi" words 1 and 3.
    const Rword first = o == "tthi" ? Beamw::thick : Beamw::thick + 1;
    pbset(first, v);
    pbset(first + 2, v);
    return true;
  }
  struct Oneword {
    std::string_view word;
    const char* prompt;
    Rword w;
  };
  // Several options share a word: "vold" with "csarea", "caboff" with "sharea", and "lump",
  // "cablcid" and "cabarea" with the three moments of "inertia". Whichever comes last on the
  // command is what is stored.
  static constexpr Oneword ones[] = {
      {"csarea", " beam cross section area:", Beamw::props},
      {"sharea", " shear area:", Beamw::props + 1},
      {"tthi1", " first t-thickness:", Beamw::thick},
      {"tthi2", " second t-thickness:", Beamw::thick + 2},
      {"sthi1", " first s-thickness:", Beamw::thick + 1},
      {"sthi2", " second s-thickness:", Beamw::thick + 3},
      {"vold", " Cable Volume:", Beamw::props},
      {"lump", " Lumped (Geometric) Inertia:", Beamw::props + 2},
      {"cabarea", " Cable Area:", Beamw::props + 4},
      {"caboff", " Cable Offset:", Beamw::props + 1},
      {"roff1", " r-component:", Beamw::offsets},
      {"soff1", " s-component:", Beamw::offsets + 1},
      {"toff1", " t-component:", Beamw::offsets + 2},
      {"roff2", " r-component:", Beamw::offsets + 3},
      {"soff2", " s-component:", Beamw::offsets + 4},
      {"toff2", " t-component:", Beamw::offsets + 5},
      {"theta", " orientation angle:", Beamw::theta},
  };
  for (const Oneword& e : ones)
    if (o == e.word) return pcreal(e.prompt, e.w);
  inputerrtext(" error - illegal beam option");
  return false;
}

// The orientation after " orientation:"; false after an abort or a refusal.
bool orientation(hxint dir) {
  char w[8];
  if (readword(" orientation:", w) != Status::ok) return false;
  pbset(Beamw::orient, 0);
  static constexpr Wordcode<hxint> axes[] = {{"i", 1}, {"j", 2}, {"k", 3}};
  // The beams' own direction cannot orient them: for beams along i, the word "i" fails this test,
  // matches nothing below and is refused as illegal.
  if (const hxint a = wordcode(w, axes); a != 0 && a != dir) {
    pbset(Beamw::orient, a);
    return true;
  }
  if (wordis(w, "v")) {
    pbset(Beamw::orient, 4);
    return pcreal(" x-component of orientation vector:", Beamw::vector) &&
           pcreal(" y-component of orientation vector:", Beamw::vector + 1) &&
           pcreal(" z-component of orientation vector:", Beamw::vector + 2);
  }
  if (wordis(w, "sd")) {
    pbset(Beamw::orient, 5);
    hxint n = 0;
    if (readsurface(" surface name/number:", n) != Status::ok) return false;
    if (n < 1) {
      inputerrtext(" error - illegal surface definition number");
      return false;
    }
    // A number above the present surface count is kept with a warning, while one below 1 is
    // refused.
    if (n > nsurf) putmsgtext(" warning - surface definition number out of range");
    pbset(Beamw::surface, n);
    pcorpt(Beamw::orptmode, Beamw::orptpoint, false);
    return true;
  }
  if (wordis(w, "none")) {
    pbset(Beamw::orient, 6);
    return true;
  }
  inputerrtext(" error - illegal beam orientation");
  return false;
}

}  // namespace

// The operands come in a fixed order: region, two beam counts, material, optional orientation,
// options, section number. Nothing is stored until all of them have passed.
void pcbeams(Pcall& c) {
  c.status = 1;
  pcclear();
  // Filled with the marker so that a thickness entered as 0.0 can still be told from one that was
  // never given.
  for (hxint w = 0; w < 10; ++w) pbset(Beamw::thick + w, notentered);
  pbset(Beamw::release, norelease);
  const char letter = c.word[0];
  // The first letter of the command word gives the direction, and any letter but i or j means k.
  // It also selects which two directions the counts are asked for.
  const hxint dir = letter == 'i' ? 1 : (letter == 'j' ? 2 : 3);
  pbset(Beamw::dir, dir);
  Pcsel s;
  if (!pcselect(c, Beamw::words, 30, s)) return;
  static constexpr const char* counts[3][2] = {
      {" #beams in j-direction:", " #beams in k-direction:"},
      {" #beams in i-direction:", " #beams in k-direction:"},
      {" #beams in i-direction:", " #beams in j-direction:"}};
  for (hxint k = 0; k < 2; ++k) {
    hxint n = 0;
    if (!readintval(counts[dir - 1][k], n)) return;
    if (n < 1) {
      inputerrtext(" error - illegal number of beams");
      return;
    }
    pbset(Beamw::nbeams + k, n);
  }
  hxint mat = 0;
  if (!readintin(" material number:", mat, 1, matnumbermax, " error - material number must be positive",
                 matnumbertoolarge))
    return;
  pbset(Beamw::mat, mat);
  Beamcmd b;
  char w[8];
  hxint kind = 0;
  if (peekword(" orientation option:", w, kind) != Status::ok) return;
  // The orientation may be left out: if the next word is an option it stays unread for the loop.
  // Anything else, a number included, goes to orientation(), which accepts or refuses it.
  if (!(kind == 3 && isoption(w)) && !orientation(dir)) return;
  for (;;) {
    if (peekword(" option or section property number:", w, kind) != Status::ok) return;
    // The section number ends the options: the first item that is not a word leaves the loop and
    // is read below.
    if (kind != 3) break;
    if (readword(" option:", w) != Status::ok) return;
    if (!beamoption(w, b)) return;
  }
  if (b.anyrelease) {
    hxint bits = 0;
    // Bit k stands for word k of the list: "ldr1" and "lrt1" together give 1 + 32 = 33. Without
    // any release word the marker set at the start remains.
    for (int k = 0; k < 18; ++k)
      if (b.released[k]) bits += hxint{1} << k;
    pbset(Beamw::release, bits);
  }
  hxint section = 0;
  if (!readintval(" section property number:", section)) return;
  if (section < 1) {
    inputerrtext(" error - section property number must be positive");
    return;
  }
  pbset(Beamw::section, section);
  pcstore(c, Plist::beams, Beamw::words);
  // The material counts among those in use when the build lays a beam of
  // it (partphase/endsteps/beamelems), not here.
  if (b.lastsi > feathooks.sidhighest()) feathooks.sidraise(b.lastsi);
  c.status = 0;
}

void pccsf(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Csfw::words, 50, s)) return;
  hxint n = 0;
  if (!readintval(" cross section number:", n)) return;
  if (n < 1) {
    inputerrtext(" error - cross section number must be positive");
    return;
  }
  pbset(Csfw::section, n);
  hxint side = 0;
  // The selection decides the question. A face is tested first, so a selection with both faces and
  // edges takes 0 or 1; edges alone take 2 to 7, even for right and odd for left.
  if (s.face != 0) {
    if (!readintval(" before (0) or after (1):", side)) return;
    if (side != 0 && side != 1) {
      inputerrtext(" error - illegal cross section left/right flag");
      return;
    }
  } else if (s.edge != 0) {
    if (!readintval(" to right (2 4 6) or left (3 5 7) of i j or k:", side)) return;
    if (side < 2 || side > 7) {
      inputerrtext(" error - illegal cross section left/right flag");
      return;
    }
  } else {
    // With neither a face nor an edge there is no side to name, so the selection is refused.
    inputerrtext(" error - illegal cross section specification");
    return;
  }
  pbset(Csfw::side, side);
  pcstore(c, Plist::csf, Csfw::words);
  // Keeps the highest section number of the run, touched only after the record is stored. Reading
  // goes through the plain name, writing through the partphase instance.
  if (n > runflags.maxxsect) partphase::runflags.maxxsect = n;
  c.status = 0;
}

}  // namespace hx
