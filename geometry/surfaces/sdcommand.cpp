// The "sd" command: see sdcommand.h.
#include "geometry/surfaces/sdcommand.h"

#include <string>

#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/surfaces/analytic.h"
#include "geometry/surfaces/curvesurf.h"
#include "geometry/surfaces/fsetsurf.h"
#include "geometry/surfaces/hermsurf.h"
#include "geometry/iges/igesfirst.h"
#include "geometry/iges/igesplanes.h"
#include "geometry/iges/igessurfs.h"
#include "geometry/surfaces/intpsurf.h"
#include "geometry/surfaces/rebuild.h"
#include "geometry/projection/projsurf.h"
#include "geometry/surfaces/splinesurf.h"
#include "geometry/facets/polysrf.h"
#include "geometry/facets/stlsurf.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "geometry/surfaces/tabsurf.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Turns the words of one surface definition into a stored table entry. Control runs from sdinterp,
// which reads the optional name and the number, to sdcommand, which matches the type word and has
// construct fill a local Srfentry and Srfdef, and on to srfdefine, which writes the entry. Because
// the constructor fills locals, a failed type or a refused overwrite returns before the entry is
// written. The name is recorded last, once sdcommand has returned true. The two hook pointers are
// null until set, and the calls through them are guarded for that.
Srfrefhook srfrefhook = nullptr;
Sdfacehook sdfacehook = nullptr;

// What a keyword of the sd command runs.
enum class Sdkind {
  parab, rev2d, cyl2d, sphere, ellips, plane1, plane2, plane3, plane4, comp, cyl1, cyl2, cyl3,
  cyl4, cyl5, cyl6, cyl7, cone, torus, plane3pt, iplane, plane2pt, nurbs, igess, igesp,
  function, mesh, stl, bstl, rule2d, swept, rule3d, crule3d, blend3, blend4, r3dc, pipe, bsps,
  nrbs, csps, hermite, face, intp, faceset, poly
};

struct Sdkeyword {
  std::string_view word;
  Sdkind kind;
};

// In the order of comparison; the first whole-word match runs.
constexpr Sdkeyword keywords[] = {
    {"pr", Sdkind::parab},       {"function", Sdkind::function}, {"cr", Sdkind::rev2d},
    {"crx", Sdkind::rev2d},      {"cry", Sdkind::rev2d},         {"crz", Sdkind::rev2d},
    {"cp", Sdkind::cyl2d},       {"sp", Sdkind::sphere},         {"sphe", Sdkind::sphere},
    {"er", Sdkind::ellips},      {"mesh", Sdkind::mesh},     {"plan", Sdkind::plane1},
    {"plane", Sdkind::plane1},   {"xyplan", Sdkind::plane2},     {"yxplan", Sdkind::plane2},
    {"yzplan", Sdkind::plane3},  {"zyplan", Sdkind::plane3},     {"xzplan", Sdkind::plane4},
    {"zxplan", Sdkind::plane4},  {"sds", Sdkind::comp},          {"cy", Sdkind::cyl1},
    {"cyli", Sdkind::cyl1},      {"xcy", Sdkind::cyl2},          {"ycy", Sdkind::cyl3},
    {"zcy", Sdkind::cyl4},       {"cy3", Sdkind::cyl5},          {"cyr2", Sdkind::cyl6},
    {"cyr3", Sdkind::cyl7},      {"cone", Sdkind::cone},         {"cn2p", Sdkind::cone},
    {"rule2d", Sdkind::rule2d}, {"rule3d", Sdkind::rule3d},  {"crule3d", Sdkind::crule3d},
    {"ts", Sdkind::torus},       {"toru", Sdkind::torus},        {"pl3", Sdkind::plane3pt},
    {"pl3o", Sdkind::plane3pt},  {"nurbs", Sdkind::nurbs},       {"swept", Sdkind::swept},
    {"igess", Sdkind::igess},    {"iplan", Sdkind::iplane},      {"igesp", Sdkind::igesp},
    {"intp", Sdkind::intp},  {"faceset", Sdkind::faceset},  {"pipe", Sdkind::pipe},
    {"blend3", Sdkind::blend3}, {"blend4", Sdkind::blend4},  {"face", Sdkind::face},
    {"csps", Sdkind::csps},      {"bsps", Sdkind::bsps},         {"nrbs", Sdkind::nrbs},
    {"stl", Sdkind::stl},   {"bstl", Sdkind::bstl},     {"r3dc", Sdkind::r3dc},
    {"hermite", Sdkind::hermite}, {"pl2", Sdkind::plane2pt},    {"poly", Sdkind::poly},
};

// The keywords whose surfaces keep their data in array 46 under their own
// number, which goes into P4.
bool ownnumber(const char* w) {
  // The planar IGES word igesp is left out because its need depends on the type that results,
  // which sdcommand tests itself.
  return wordin(w, {"function", "rule2d", "rule3d", "crule3d", "mesh", "swept", "igess", "r3dc",
                    "csps", "hermite", "bsps", "nrbs", "intp", "pipe", "blend3", "blend4",
                    "faceset", "stl", "bstl", "poly", "nurbs"});
}

// The number of an IGES table entry of a kind, checked against the count
// loaded, then the constructor of the kind.
hxint igesentryin(std::string_view prompt, std::string_view what, hxint kind, Srfdef& d, Srfentry& e) {
  // Gives 2 when the number cannot be read, 1 when it is out of range, else the status of the
  // constructor; sdcommand takes anything but 0 as a failure. With 12 entries loaded, 0 is refused
  // as not positive and 13 as not existing.
  const hxint count = igescount(kind);
  double r = 0.0;
  hxint k = 0;
  if (readreal(prompt, r, k) != Status::ok) return 2;
  const std::string head = " error - " + std::string(what) + " surface number " + fmti(k, 8);
  if (k < 1) {
    inputerrtext(head + " must be positive");
    return 1;
  }
  if (k > count) {
    inputerrtext(head + " does not exist");
    return 1;
  }
  if (kind == igesplane) return igesplnone(k, d, e);
  return igessrfone(kind, k, d, e);
}

// Runs the constructor of a kind and passes its status on, 0 for success. e receives the type and
// parameters, d what goes beside them, such as the data offset. Variants of one shape differ by a
// literal argument: xcy, ycy and zcy reach srfcyl with 2, 3 and 4.
hxint construct(Sdkind kind, const char* word, hxint n, Srfdef& d, Srfentry& e) {
  const hxint display = d.display;
  // A reference, so an offset set by a constructor lands in d directly and reaches srfdefine.
  hxint& offset = d.offset;
  switch (kind) {
    case Sdkind::function: return srffunc(offset, e);
    case Sdkind::mesh: return srfmesh(n, offset, e);
    case Sdkind::stl: return stlsurf(1, offset, e);
    case Sdkind::bstl: return stlsurf(2, offset, e);
    case Sdkind::rule2d: return srfrule2d(offset, e);
    case Sdkind::swept: return srfswept(offset, e);
    case Sdkind::rule3d: return srfrule3d(1, offset, e);
    case Sdkind::crule3d: return srfrule3d(2, offset, e);
    case Sdkind::blend3: return srfblend(3, offset, e);
    case Sdkind::blend4: return srfblend(4, offset, e);
    case Sdkind::r3dc: return srfrev3d(offset, e);
    case Sdkind::pipe: return pipesurf(offset, e);
    case Sdkind::bsps: return srfnrbs(1, offset, e);
    case Sdkind::nrbs: return srfnrbs(2, offset, e);
    case Sdkind::csps: return srfcsps(offset, e);
    case Sdkind::hermite: {
      double dist = 0.0;
      return srfhermite(offset, d.offset2, dist, e);
    }
    case Sdkind::parab: return srfparab(offset, 1, e);
    case Sdkind::rev2d: return srfrev2d(word, offset, 1, e);
    case Sdkind::cyl2d: return srfcyl2d(offset, 1, e);
    case Sdkind::sphere: return srfsphere(offset, 1, e);
    case Sdkind::ellips: return srfellips(offset, 1, e);
    case Sdkind::plane1: return srfplane(offset, 1, 1, e);
    case Sdkind::plane2: return srfplane(offset, 1, 2, e);
    case Sdkind::plane3: return srfplane(offset, 1, 3, e);
    case Sdkind::plane4: return srfplane(offset, 1, 4, e);
    case Sdkind::comp: return srfcomp(display, e);
    case Sdkind::cyl1: return srfcyl(offset, 1, 1, e);
    case Sdkind::cyl2: return srfcyl(offset, 1, 2, e);
    case Sdkind::cyl3: return srfcyl(offset, 1, 3, e);
    case Sdkind::cyl4: return srfcyl(offset, 1, 4, e);
    case Sdkind::cyl5: return srfcyl(offset, 1, 5, e);
    case Sdkind::cyl6: return srfcyl(offset, 1, 6, e);
    case Sdkind::cyl7: return srfcyl(offset, 1, 7, e);
    case Sdkind::cone: return srfcone(word, offset, 1, e);
    case Sdkind::torus: return srftorus(offset, 1, e);
    case Sdkind::plane3pt: return srfplane3(word, offset, 1, e);
    case Sdkind::iplane: return srfiplane(offset, 1, e);
    case Sdkind::plane2pt: return srfplane2(offset, 1, e);
    case Sdkind::nurbs: return igesentryin(" NURBS surface number:", "NURBS", igesnurbs, d, e);
    case Sdkind::igess:
      return igesentryin(" non-NURBS IGES surface number:", "non-NURBS IGES", igessurf, d, e);
    case Sdkind::igesp: return igesentryin(" planar IGES surface number:", "planar IGES", igesplane, d, e);
    case Sdkind::faceset: return fsetfacets(offset, e);
    case Sdkind::poly: return polysetsrf(offset, e);
    case Sdkind::intp:
      d.word5 = 0;
      return intpsurf(display, n, offset, e);
    case Sdkind::face:
      // The status 1 makes sdcommand return false right after the hook has been told n, so the
      // overwrite question is not asked either.
      if (sdfacehook != nullptr) sdfacehook(n);
      return 1;
  }
  return 1;
}

// The overwrite question for an existing surface; true when it may be
// replaced.
bool overwrite() {
  constexpr std::string_view prompt = " overwrite old surface (YES or NO)?";
  if (cmdline.curunit != termin) {
    // From a file the old surface is replaced unless the next word is "no".
    hxint iv = 0, kind = 0;
    double rv = 0.0;
    char text[24];
    // Looks at the token without taking it, so a word or number that is no answer is still there
    // for the next reader. That is also why the "no" has to be read once more below. When the
    // input has ended, the old surface stays.
    if (readnumword(prompt, iv, rv, text, kind) != Status::ok) return false;
    if (kind == 3 && wordis(text, "no")) {
      char w[8];
      (void)readword(prompt, w);  // the "no" itself
      return false;
    }
    return true;
  }
  // At the terminal the question repeats until a yes or a no, and the end of input counts as no. A
  // lone ";" asks again without the warning.
  for (;;) {
    char w[8];
    if (readword(prompt, w) != Status::ok || wordis(w, "no")) return false;
    if (wordin(w, {"poor", "disp", "tvv"})) {
      uptoken();
      continue;
    }
    if (wordis(w, ";")) continue;
    if (wordis(w, "yes")) {
      uptoken();
      return true;
    }
    inputerrtext(" warning - illegal response", 0);
  }
}

}  // namespace

void setsrfrefhook(Srfrefhook hook) { srfrefhook = hook; }

void setsdfacehook(Sdfacehook hook) { sdfacehook = hook; }

void sdfacehookmissing(Hooknames& m) { hookneed(m, "sdfacehook", sdfacehook); }

void srfrefhookmissing(Hooknames& m) { hookneed(m, "srfrefhook", srfrefhook); }

// The order matters. The table grows before srftype(n) is read, and existed is taken before the
// type word is written, because a type of 1 or more is what marks an occupied number. The hook
// gets the new type and parameters from d, not from the table.
void srfdefine(hxint n, const Srfdef& d, hxint& found) {
  found = 0;
  srfgrow(n);
  closestcacheclear(n);
  const bool existed = srftype(n) >= 1;
  (void)namedcompmove(n);
  srfsetparms(n, d.p);
  if (existed && srfrefhook != nullptr) srfrefhook(n, d.type, d.p, found);
  srfsetword(n, srfword::type, d.type);
  srfsetword(n, srfword::display, d.display);
  srfsetword(n, srfword::offset, d.offset);
  srfsetword(n, srfword::igesdir, d.word5);
  // -2 is the mark for no second block: with offset 4700 and offset2 -2, both words become 4700.
  srfsetword(n, srfword::offset2, d.offset2 == -2 ? d.offset : d.offset2);
  if (d.iges) {
    srfsetword(n, srfword::igesentry, d.igesentry);
    srfsetword(n, srfword::key1, d.key1);
    srfsetword(n, srfword::key2, d.key2);
    srfsetword(n, srfword::igesbase, d.igesbase);
  }
}

bool sdcommand(hxint n, hxint& found, hxint display) {
  found = 0;
  closestcacheclear(n);
  const bool existed = srftype(n) >= 1;
  // Taken before srfdefine overwrites both words, since they are needed below to find the old
  // picture record. n must already lie within the table, which sdinterp ensures with srfgrow.
  const hxint oldtype = srftype(n), oldpos = srfentryword(n, srfword::offset);
  char word[8];
  if (readword(" surface type:", word) != Status::ok) return false;
  const Sdkeyword* match = nullptr;
  for (const Sdkeyword& k : keywords) {
    if (wordis(word, k.word)) {
      match = &k;
      break;
    }
  }
  if (match == nullptr) {
    inputerrtext(" error - unknown surface type: " + std::string(trimmed(word, 4)));
    return false;
  }
  Srfentry e;
  Srfdef d;
  d.display = display;
  if (construct(match->kind, word, n, d, e) != 0) return false;
  // Asked after the constructor has read its operands, so a "no" does not leave them behind to be
  // taken for commands.
  if (existed && !overwrite()) return false;
  // A composite made by "intp" keeps its member list in P4.
  // So does a bounded or trimmed IGES plane.
  if ((ownnumber(word) && !(match->kind == Sdkind::intp && e.type == stype::composite)) ||
      (match->kind == Sdkind::igesp && e.type == 15))
    e.p[3] = static_cast<double>(n);
  d.type = e.type;
  for (hxint k = 0; k < srfparmwords; ++k) d.p[k] = e.p[k];
  // A surface defined again and again holds one picture record, not one
  // for every definition: the old record is released, and a new one (the
  // last words of array 46) goes into a released record that is long enough.
  if (const hxint old = existed ? picrecordlen(oldtype, oldpos) : 0; old > 0) {
    // Releasing comes first, so that the new record may settle in the space just given up. The new
    // record is moved only when it ends the array: with a length of 5000 words, a record of 300 at
    // offset 4700 qualifies, while one at 4600 does not. d.offset has to be final here, before
    // srfdefine copies it to the entry.
    blockrelease(oldpos, old);
    if (const hxint len = picrecordlen(d.type, d.offset);
        len > 0 && d.offset + len == walen(wa::surfaces))
      d.offset = blocksettle(d.offset, len);
  }
  srfdefine(n, d, found);
  return true;
}

void sdinterp(std::string_view numprompt, hxint display, hxint& found, bool report, bool byname) {
  found = 0;
  hxint iv = 0, kind = 0;
  double rv = 0.0;
  char text[24];
  // Kind 3 means a word. The token is only looked at, so a number is still there for the read at
  // numprompt, and a word is read again below into the 8 characters of name, while text keeps up
  // to 24 for the clash check.
  if (readnumword(" surface number or name:", iv, rv, text, kind) != Status::ok) return;
  bool named = false;
  char name[8];
  if (kind == 3) {
    if (readword(" surface name:", name) != Status::ok) return;
    named = !wordis(name, "(none)");
  }
  hxint n = 0;
  if (byname ? readsurface(numprompt, n) != Status::ok : readreal(numprompt, rv, n) != Status::ok)
    return;
  auto refuse = [&](const std::string& msg) {
    if (report) {
      inputerrtext(msg);
      return;
    }
    // The definition's own operands are not read as commands.
    putmsgtext(msg);
    skiptosemi();
  };
  if (n < 1) {
    refuse(" error - surface definition number must be positive");
    return;
  }
  // Both limits are checked before srfgrow, so a mistyped number outside them does not enlarge the
  // table.
  if (n > srfnumbermax) {
    refuse(" error - surface definition number too large");
    return;
  }
  // The name key keeps 8 characters: a name that other surfaces' name
  // matches in them only would silently make one surface of both.
  const std::string given = named ? std::string(trimmed(text, 24)) : std::string();
  // Names such as leftwall01 and leftwall02 would share the key leftwall. An empty result means no
  // clash, and an unnamed definition skips the check. It runs before sdcommand, so a clash leaves
  // the stored surface as it was.
  if (const std::string other = named ? srfnameclash(n, given) : std::string(); !other.empty()) {
    refuse(" error - surface names " + given + " and " + other +
           " are the same in their first 8 characters");
    return;
  }
  srfgrow(n);
  if (!sdcommand(n, found, display)) return;
  // Without a name the empty key is written, which replaces the key that an earlier surface n had.
  const Srfkey key = named ? srfnamekey(std::string_view(name, 8)) : Srfkey{};
  srfsetword(n, srfword::key1, key.w1);
  srfsetword(n, srfword::key2, key.w2);
  if (key.empty()) {
    srfsetword(n, srfword::namestate, 0);
    return;
  }
  srfnamegiven(given);
  srfsetword(n, srfword::namestate, 1);
  // Last, so that the index is rebuilt from the key and state just stored.
  surfnameindex();
}

}  // namespace hx
