// The options of the merge phase's beam command: see beamopts.h.
//
// An option whose check fails abandons the command (the message, then the
// input-error report), except "mate", "cs" and "nbms": their error is
// reported and the reading goes on to ";", which then ends the list
// unfinished, so that the rest of the command is used up.
#include "merge/conditions/beamopts.h"

#include <cmath>
#include <string>

#include "core/matrec.h"
#include "core/nodetable.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "geometry/curves/curves2d.h"
#include "geometry/curves/curves3d.h"
#include "geometry/surfaces/surfnames.h"
#include "geometry/surfaces/surftable.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/tokens.h"
#include "merge/conditions/pointwords.h"
#include "part/bbstore.h"
#include "part/xfstack.h"
#include "partphase/interfaces/bbmaster.h"

namespace hx {

namespace {

// The codes count from 1 so that 0 can mean no match; bcflagread sets flags[code - 1], so "rz"
// sets the sixth flag.
constexpr Wordcode<hxint> flagwords[] = {{"dx", 1}, {"dy", 2}, {"dz", 3},
                                         {"rx", 4}, {"ry", 5}, {"rz", 6}};

// A code is the index of the release word in Beamcmd::rel plus one, in the order of beamrel:
// "lrs2" is 11 and lands in rel[10]. Reordering this table would move flags to other joints or
// directions, for "bm" and for the section editor alike.
constexpr Wordcode<hxint> releasewords[] = {
    {"ldr1", 1},  {"lds1", 2},  {"ldt1", 3},  {"lrr1", 4},  {"lrs1", 5},  {"lrt1", 6},
    {"ldr2", 7},  {"lds2", 8},  {"ldt2", 9},  {"lrr2", 10}, {"lrs2", 11}, {"lrt2", 12},
    {"ldr3", 13}, {"lds3", 14}, {"ldt3", 15}, {"lrr3", 16}, {"lrs3", 17}, {"lrt3", 18}};

// Options whose value is read and not kept.
constexpr Wordcode<const char*> ignoredwords[] = {{"vold", " Volume:"},
                                                 {"lump", " Lumped Inertia:"},
                                                 {"cablcid", " Local Coordinate System Number:"},
                                                 {"cabarea", " Cable Area:"},
                                                 {"caboff", " Cable Offset:"}};

}  // namespace

hxint beamreleaseword(const char* w8) { return wordcode(w8, releasewords); }
const char* beamignoredprompt(const char* w8) { return wordcode(w8, ignoredwords); }

// The count is the free words divided by the words of one beam, rounded down. A 2-node beam adds
// one node to the string and a 3-node beam two, so the divisor is 42 + nodecols for order 1 and 54
// + 2 nodecols for order 2.
hxint beamsmax(hxint order) {
  // A beam's record in the beam file takes 30 words; each node, 5 in the
  // merged node table, 4 in the node file and 8 of the chain's scratch
  // (its position and the zoning's).
  constexpr hxint recwords = 30, nodewords = nodecols + 4 + 8;
  return wafreewords() / satadd(recwords, satmul(order, nodewords));
}

namespace {

// Reports and gives the stop code in one expression, so that a failed check can leave its caller
// with a single return.
Beamword refuse(std::string_view text) {
  inputerrtext(text, 1);
  return Beamword::stop;
}

Beamword realword(std::string_view prompt, double& v) {
  return readrealval(prompt, v) ? Beamword::next : Beamword::stop;
}

// A thickness pair: both words, or one of them and the other while it is
// unset.
Beamword thickness(double* pair, int which, std::string_view prompt) {
  // Read into a local first, so that a refused negative value never reaches the pair. Zero passes
  // the check.
  double v = 0.0;
  if (!readrealval(prompt, v)) return Beamword::stop;
  if (v < 0.0) return refuse(" error - beam thickness must be positive");
  if (which == 0) {
    pair[0] = pair[1] = v;
  } else {
    pair[which - 1] = v;
    // For which 1 the partner is pair[1], for which 2 it is pair[0]. "sthi1 0.2" alone gives 0.2
    // at both ends; "sthi2 0.3" after it changes the second end only, since the first is already
    // given. The two words in the other order end with the same pair, 0.2 and 0.3.
    if (!beamgiven(pair[2 - which])) pair[2 - which] = v;
  }
  return Beamword::next;
}

}  // namespace

// Words that are not property options come back as notone with nothing further read, so the caller
// can go on to test its own words. The caller must have set prop to beamunset beforehand, because
// the thickness pairs look at whether the partner is still unset.
Beamword beampropword(const char (&w)[8], double (&prop)[beamprop::count], hxint& geom) {
  using namespace beamprop;
  static constexpr Wordcode<hxint> offsets[] = {{"roff1", 1}, {"soff1", 2}, {"toff1", 3},
                                                {"roff2", 4}, {"soff2", 5}, {"toff2", 6}};
  if (const hxint k = wordcode(w, offsets); k != 0) {
    static constexpr const char* prompts[] = {" r-component:", " s-component:", " t-component:"};
    // The remainder picks the prompt and the full index picks the word: "soff2" is 5, so it asks
    // for the s-component and fills prop[4], the s offset of the second end.
    return realword(prompts[(k - 1) % 3], prop[off1 + k - 1]);
  }
  if (wordis(w, "ldp")) return realword(" longitudinal displacement:", prop[ldp]);
  if (wordis(w, "sthi")) return thickness(prop + sthick, 0, " thickness in s-direction:");
  if (wordis(w, "sthi1")) return thickness(prop + sthick, 1, " first thickness in s-direction:");
  if (wordis(w, "sthi2")) return thickness(prop + sthick, 2, " second thickness in s-direction:");
  if (wordis(w, "tthi")) return thickness(prop + tthick, 0, " thickness in t-direction:");
  if (wordis(w, "tthi1")) return thickness(prop + tthick, 1, " first thickness in t-direction:");
  if (wordis(w, "tthi2")) return thickness(prop + tthick, 2, " second thickness in t-direction:");
  if (wordis(w, "csarea")) return realword(" beam cross section area:", prop[csarea]);
  if (wordis(w, "sharea")) return realword(" shear area:", prop[sharea]);
  if (wordis(w, "inertia"))
    return readrealvals({" Iss moment:", " Itt moment:", " Irr moment:"}, prop + inertia) ? Beamword::next
                                                                                          : Beamword::stop;
  if (const char* prompt = beamignoredprompt(w); prompt != nullptr) {
    // The value still has to be consumed, or it would be taken for the next option word; it is
    // then dropped with this local.
    double v = 0.0;
    return realword(prompt, v);
  }
  if (wordis(w, "geom")) {
    // The caller's geom changes only once the number is known to lie in 1 to 4, so its own "not
    // given" value survives a refusal.
    hxint g = 0;
    if (!readintval(" geometry option:", g)) return Beamword::stop;
    if (g < 1 || g > 4) return refuse(" error - illegal geometry option");
    geom = g;
    return Beamword::next;
  }
  return Beamword::notone;
}

namespace {

// Whether the option loop goes on: it stops at the end of the list, after
// an error, or when the input ended.
enum class Step { next, stop };

// Reads one command: option() takes a word with its values, and finish() judges the definition as
// a whole at ";". Step::stop ends the loop after success and failure alike; only c.status tells
// them apart.
struct Reader {
  Beamcmd& c;
  hxint order;
  bool pending = false;  // a "mate", "cs" or "nbms" error was reported

  Step abandon(std::string_view text) {
    inputerrtext(text, 1);
    return Step::stop;
  }

  static bool real(std::string_view prompt, double& v) { return readrealval(prompt, v); }
  static bool integer(std::string_view prompt, hxint& v) { return readintval(prompt, v); }

  // Three coordinates of a point for slot s, then its constraint flags.
  Step point(int s, const char* p1, const char* p2, const char* p3, char system) {
    // The slot is written only after the coordinates and the flag list have been read, so input
    // that ends halfway leaves its former contents.
    double x = 0.0, y = 0.0, z = 0.0;
    if (!real(p1, x) || !real(p2, y) || !real(p3, z)) return Step::stop;
    // Cylindrical and spherical input is turned into Cartesian coordinates here, since the slot
    // holds x, y, z; 'r' needs no conversion.
    if (system == 'c') {
      cyl2cartloc(&x, &y, &z, 1);
    } else if (system == 's') {
      sph2cart(&x, &y, &z, 1);
    }
    // The point's own flag list must be closed by its own ";", apart from the one that ends the
    // command: "rt1 0 0 0 dx dy ;" leaves the option list open. The packed code becomes the slot's
    // kind, and 0, from an empty list, means an unconstrained new node.
    hxint code = 0, st = 1;
    bcflagread(code, st);
    if (st != 0) return Step::stop;
    Beamslotrec& r = c.slot[s];
    r.kind = code;
    r.xyz[0] = x;
    r.xyz[1] = y;
    r.xyz[2] = z;
    // The scaling and offset are applied once, when the point is typed; "nd1c" and "nd2c" later
    // change only the kind and leave these coordinates alone.
    xfglobscaleoffset(r.xyz);
    return Step::next;
  }

  Step ratio(const char* prompt, double& v) {
    if (!real(prompt, v)) return Step::stop;
    // Zero is refused as well as a negative ratio. The value is already stored by then, but the
    // command ends with status 1.
    if (v <= 0.0) return abandon(" error - ratio must be positive");
    return Step::next;
  }
  Step size(const char* prompt, double& v) {
    if (!real(prompt, v)) return Step::stop;
    if (v <= 0.0) return abandon(" error - dimension must be positive");
    return Step::next;
  }

  // The end of the list.
  Step finish() {
    // Checks that depend on several options wait until here, because the options may come in any
    // order: "nbms" may follow "bb" or "n4".
    if (c.interface != 0) {
      hxint a = 0, b = 0;
      (void)bbmasterpoints(c.interface, a, b);
      // A string of n beams of order e has n e + 1 nodes, which must equal the node count of the
      // interface: 4 beams of order 2 need 9 points, as on a 1 by 9 interface.
      if (a * b != c.nbeams * order + 1) return abandon(" error - string of beams not compatible with interface");
    }
    // A given middle node fits only a single 3-node beam that follows neither a curve nor an
    // interface. In other cases it is dropped with a warning and the command still goes through.
    if (c.slot[3].kind != beamslot::none &&
        (c.curve != 0 || c.nbeams > 1 || c.interface != 0 || order != 2)) {
      c.slot[3].kind = beamslot::none;
      putmsgtext(" warning - node 4 ignored");
    }
    if ((c.slot[0].kind != beamslot::none && c.slot[1].kind != beamslot::none) ||
        c.interface != 0) {
      // With an earlier "mate", "cs" or "nbms" error the status stays 1, although the ends are
      // complete.
      if (!pending) c.status = 0;
      return Step::stop;
    }
    return abandon(" error - incomplete beam definition");
  }

  Step option(const char (&w)[8]) {
    using namespace beamprop;
    if (wordis(w, ";")) return finish();
    // The property words shared with the section editor are tried before the words of "bm" alone;
    // the geometry option goes straight into its place among the release words.
    if (const Beamword b = beampropword(w, c.prop, c.rel[beamrel::geom]); b != Beamword::notone)
      return b == Beamword::next ? Step::next : Step::stop;
    if (wordis(w, "v") || wordis(w, "orient")) {
      double* p = &c.prop[orient];
      if (!real(" x-component:", p[0]) || !real(" y-component:", p[1]) || !real(" z-component:", p[2]))
        return Step::stop;
      // A vector is kept as typed, a point placed as the nodes are.
      if (wordis(w, "orient")) xfglobscaleoffset(p);
      // Slot 3 holds one kind of orientation, so the last of "v", "orient", "theta", "sd" and the
      // slot 3 node words decides it.
      c.slot[2].kind = wordis(w, "v") ? beamslot::vector : beamslot::point;
      return Step::next;
    }
    if (wordis(w, "theta")) {
      if (!real(" orientation angle:", c.prop[theta])) return Step::stop;
      // The angle shares its kind with the "orient" point, so the kind alone does not tell which
      // of the two was typed.
      c.slot[2].kind = beamslot::point;
      return Step::next;
    }
    if (wordis(w, "warpage")) {
      hxint a = 0, b = 0;
      if (!integer(" first warpage node:", a) || !integer(" last warpage node:", b)) return Step::stop;
      // Node numbers are read as integers but kept as reals among the property words, where
      // beamunset can mark them as not given.
      c.prop[warpage] = static_cast<double>(a);
      c.prop[warpage + 1] = static_cast<double>(b);
      return Step::next;
    }
    if (const hxint k = beamreleaseword(w); k != 0) {
      c.rel[k - 1] = 1;
      return Step::next;
    }
    if (wordis(w, "noint")) {
      c.rel[beamrel::noint] = 1;
      return Step::next;
    }
    if (wordis(w, "as")) {
      hxint which = 0;
      if (!integer(" first (0) or last (1) element:", which)) return Step::stop;
      if (which != 0 && which != 1) return abandon(" error - illegal absolute spacing option");
      // The distribution words share dist, dist1 and dist2, so the last one typed wins. "as 1 0.5"
      // gives lastsize with dist1 = 0.5.
      c.dist = which == 0 ? beamdist::firstsize : beamdist::lastsize;
      return size(which == 0 ? " size of the first element:" : " size of the last element:", c.dist1);
    }
    if (wordis(w, "res")) {
      c.dist = beamdist::ratio;
      return ratio(" ratio:", c.dist1);
    }
    if (wordis(w, "drs")) {
      if (const Step s = ratio(" first ratio:", c.dist1); s != Step::next) return s;
      if (const Step s = ratio(" second ratio:", c.dist2); s != Step::next) return s;
      c.dist = beamdist::ratios;
      return Step::next;
    }
    if (wordis(w, "das")) {
      if (const Step s = size(" size of the first element:", c.dist1); s != Step::next) return s;
      if (const Step s = size(" size of the last element:", c.dist2); s != Step::next) return s;
      c.dist = beamdist::twosizes;
      return Step::next;
    }
    if (wordis(w, "nds")) {
      hxint f = 0;
      if (!integer(" nodal distribution function:", f)) return Step::stop;
      // A density function (kind 2) of more than one point.
      const hxint at = ndfwords * (f - 1);
      if (f < 1 || f > ndfcount || walen(wa::distrib54) < at + 3 || waint(wa::distrib54, at + 1) != 2 ||
          waint(wa::distrib54, at + 3) <= 1)
        return abandon(" error - illegal nodal distribution function number");
      // For this kind dist1 carries the number of the function, not a size or ratio.
      c.dist1 = static_cast<double>(f);
      c.dist = beamdist::density;
      return Step::next;
    }
    if (wordis(w, "sd")) {
      hxint n = 0;
      if (readsurface(" surface name/number:", n) != Status::ok) return Step::stop;
      if (n <= 0) return abandon(" error - surface definition number must br positive");
      if (n > nsurf) return abandon(" error - surface definition number too large");
      c.surface = n;
      c.slot[2].kind = beamslot::surface;
      return Step::next;
    }
    if (wordis(w, "cur")) {
      hxint n = 0;
      if (!integer(" 3D curve number:", n)) return Step::stop;
      if (n <= 0) return abandon(" error - 3D curve number must be positive");
      // The count is tested first, so that crv3ddefined is asked only about numbers within the
      // table.
      if (n > crv3dtab.crv3dcount || !crv3ddefined(n)) return abandon(" error - 3D curve does not exist");
      c.curve = n;
      return Step::next;
    }
    if (wordis(w, "bb")) {
      hxint n = 0;
      if (!integer(" block boundary number:", n)) return Step::stop;
      if (n <= 0) return abandon(" error - interface number must be positive");
      hxint a = 0, b = 0;
      if (n > bbstorage.highest || bbmasterpoints(n, a, b).empty())
        return abandon(" error - interface must already exist");
      // The interface is a grid of a by b points; a string of beams can follow it only when one of
      // the counts is 1.
      if (a > 1 && b > 1) return abandon(" error - interface must be 1 dimensional");
      c.interface = n;
      // The ends become new nodes at the interface's ends, unconstrained.
      for (int s = 0; s < 2; ++s) c.slot[s].kind = 0;
      return Step::next;
    }
    static constexpr Wordcode<hxint> nodewords[] = {{"n1", 1}, {"n2", 2}, {"n3", 3}, {"n4", 4}};
    if (const hxint s = wordcode(w, nodewords); s != 0) {
      hxint n = 0;
      if (!integer(" node number:", n)) return Step::stop;
      if (n <= 0) return abandon(" error - node number must be positive");
      if (n > parmget(parm::lastnode)) return abandon(" error - node number too large");
      // The node number replaces whatever kind the slot had, including an orientation in slot 3,
      // while the slot's coordinates stay as they were.
      c.slot[s - 1].kind = beamslot::node;
      c.slot[s - 1].number = n;
      return Step::next;
    }
    static constexpr Wordcode<hxint> pmwords[] = {{"pm1", 1}, {"pm2", 2}, {"pm3", 3}, {"pm4", 4}};
    if (const hxint s = wordcode(w, pmwords); s != 0) {
      hxint n = 0;
      if (!integer(" point mass number:", n)) return Step::stop;
      if (n <= 0) return abandon(" error - point mass number must be positive");
      // A number past the end of the point-mass table only draws a warning, and the slot takes it
      // all the same.
      if (walen(wa::ptmass117) < pmasswords * n) putmsgtext(" warning - point mass not defined");
      c.slot[s - 1].kind = beamslot::pmass;
      c.slot[s - 1].number = n;
      return Step::next;
    }
    static constexpr Wordcode<hxint> rtwords[] = {{"rt1", 1}, {"rt2", 2}, {"rt3", 3}, {"rt4", 4}};
    static constexpr Wordcode<hxint> cywords[] = {{"cy1", 1}, {"cy2", 2}, {"cy3", 3}, {"cy4", 4}};
    static constexpr Wordcode<hxint> spwords[] = {{"sp1", 1}, {"sp2", 2}, {"sp3", 3}, {"sp4", 4}};
    if (const hxint s = wordcode(w, rtwords); s != 0)
      return point(static_cast<int>(s - 1), " x-coordinate:", " y-coordinate:", " z-coordinate:", 'r');
    if (const hxint s = wordcode(w, cywords); s != 0)
      return point(static_cast<int>(s - 1), " radius:", " angle:", " z-coordinate:", 'c');
    if (const hxint s = wordcode(w, spwords); s != 0)
      return point(static_cast<int>(s - 1), " radius:", " first angle:", " second angle:", 's');
    if (wordin(w, {"indc", "nd1c", "nd2c"})) {
      hxint code = 0, st = 1;
      bcflagread(code, st);
      if (st != 0) return Step::stop;
      if (wordis(w, "indc")) {
        c.indcode = code;
        return Step::next;
      }
      // A slot given by a node or point-mass number has no coordinates of
      // this command to make a node at: the flags are refused.
      Beamslotrec& r = c.slot[wordis(w, "nd1c") ? 0 : 1];
      // A slot not yet given in this command passes: "nd1c dx ;" alone makes the first end a new
      // node, constrained in x, at the coordinates the slot kept from an earlier command.
      if (r.kind == beamslot::node || r.kind == beamslot::pmass)
        return abandon(" error - constraint flags need the node's coordinates");
      r.kind = code;
      return Step::next;
    }
    // One row for each option that takes a positive integer, with the member of Beamcmd that it
    // fills, so that the loop below serves them alike.
    struct Counted {
      const char* word;
      const char* prompt;
      const char* error;
      hxint Beamcmd::*field;
    };
    static constexpr Counted counted[] = {
        {"mate", " material number:", " error - material number must be positive", &Beamcmd::material},
        {"cs", " cross section number:", " error - cross section number must be positive", &Beamcmd::section},
        {"nbms", " number of beams to generate:", " error - number of beams must be positive", &Beamcmd::nbeams}};
    for (const Counted& e : counted) {
      if (!wordis(w, e.word)) continue;
      hxint v = 0;
      if (!integer(e.prompt, v)) return Step::stop;
      if (v <= 0) {
        // The field keeps its former value and reading goes on, so one command can report several
        // such errors; pending then keeps finish() from completing it.
        inputerrtext(e.error, 1);
        pending = true;
        return Step::next;
      }
      // The limit depends on the element order, since a 3-node beam brings two nodes where a
      // 2-node beam brings one.
      if (e.field == &Beamcmd::nbeams && v > beamsmax(order)) {
        inputerrtext(" error - number of beams too large for the work space", 1);
        pending = true;
        return Step::next;
      }
      c.*e.field = v;
      return Step::next;
    }
    // The word is a fixed field of 8 characters, so its length is passed explicitly instead of
    // relying on a terminator.
    return abandon(" error - " + std::string(w, 8) + " is an illegal beam option");
  }
};

}  // namespace

void bcflagread(hxint& code, hxint& status) {
  hxint flags[6] = {};
  // Set first, so that the early return at the end of input leaves status 1 and code untouched.
  status = 1;
  for (;;) {
    char w[8];
    if (readword(" boundary constraint option or ; :", w) != Status::ok) return;
    if (wordis(w, ";")) break;
    if (const hxint f = wordcode(w, flagwords); f != 0) {
      // A repeated flag changes nothing, and the order of the words does not matter: "rz dx ;" and
      // "dx rz ;" pack the same code.
      flags[f - 1] = 1;
      continue;
    }
    inputerrtext(" error - " + std::string(w, 8) + " is an illegal boundary condition flag", 1);
  }
  octpack6(flags, code);
  status = 0;
}

void beamopts(Beamcmd& c, hxint order) {
  // The xyz of the slots is deliberately not reset: "nd1c" and "nd2c" can use it again. The
  // surface number and dist1, dist2 are not reset either; the words that select a surface or a
  // zoning set them anew.
  for (Beamslotrec& s : c.slot) {
    s.kind = beamslot::none;
    s.number = 0;
  }
  c.indcode = 0;
  // Zero is a legal offset or thickness, so a marker value stands for "not given"; the thickness
  // pairs rely on it from the first option on.
  for (double& p : c.prop) p = beamunset;
  for (hxint& r : c.rel) r = 0;
  c.nbeams = 1;
  c.material = 1;
  c.section = 0;
  c.curve = 0;
  c.interface = 0;
  c.dist = beamdist::even;
  // The status starts as incomplete and only finish() sets it to 0, so the returns at the end of
  // input or after an error need not touch it.
  c.status = 1;
  Reader r{c, order};
  for (;;) {
    char w[8];
    if (readword(" next beam option:", w) != Status::ok) return;
    if (r.option(w) != Step::next) return;
  }
}

}  // namespace hx
