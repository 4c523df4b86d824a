// The spring and point-mass commands: see springcmds.h.
#include "partphase/commands/springcmds.h"

#include <string_view>

#include "core/textfmt.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/precstore.h"
#include "part/regions.h"
#include "part/partidx.h"
#include "partphase/endsteps/pointmasses.h"

namespace hx {

namespace {

// Reads the operands of the spring and point-mass commands and stores each accepted command as one
// record. The mass readers fill a plain struct and report through a status, touching no record,
// which lets another phase call them; pcpm then copies the struct into the record words. Flag
// words are collected in arrays of six and packed when ";" ends the options, so their order and
// repetition do not matter. Nothing is stored before that ";".
constexpr Wordcode<hxint> mflagwords[] = {{"mdx", 1}, {"mdy", 2}, {"mdz", 3},
                                          {"mrx", 4}, {"mry", 5}, {"mrz", 6}};
// The flags of the mass point's own node, kept apart from the mass flags above, which have an m in
// front. The code less one is the array index: "ry" is 5 and sets element 4.
constexpr Wordcode<hxint> flagwords[] = {{"dx", 1}, {"dy", 2}, {"dz", 3},
                                         {"rx", 4}, {"ry", 5}, {"rz", 6}};
// The flags of the two ends of a spring: 1-6 end 1, 7-12 end 2.
constexpr Wordcode<hxint> endflagwords[] = {
    {"dx1", 1}, {"dy1", 2}, {"dz1", 3}, {"rx1", 4}, {"ry1", 5},  {"rz1", 6},
    {"dx2", 7}, {"dy2", 8}, {"dz2", 9}, {"rx2", 10}, {"ry2", 11}, {"rz2", 12}};

// One of the options that "pm" and "npm" share; false when the word is none
// of them (taken is then false) or after an abort.
bool pmoption(const char* w, Pmdata& d, hxint mflags[6], bool& taken) {
  // Set before the reads so that a failed one returns false with taken still true. Callers rely on
  // this to tell an abort, where they just return, from an unknown word, which they report as
  // illegal.
  taken = true;
  if (wordis(w, "pdamp")) return readrealval(" proportional damping:", d.pdamp);
  if (wordis(w, "cdamp")) return readrealval(" fraction of critical damping:", d.cdamp);
  if (wordis(w, "ixx")) return readrealval(" moment of inertia about the x-axis:", d.inertia[0]);
  if (wordis(w, "iyy")) return readrealval(" moment of inertia about the y-axis:", d.inertia[1]);
  if (wordis(w, "izz")) return readrealval(" moment of inertia about the z-axis:", d.inertia[2]);
  if (const hxint f = wordcode(w, mflagwords); f != 0) {
    mflags[f - 1] = 1;
    return true;
  }
  taken = false;
  return false;
}

}  // namespace

// Starts from a default Pmdata, so options not typed stay zero. On failure d may be partly filled
// and its flags unpacked; use it only when status is 0.
void readpmdata(Pmdata& d, hxint& status) {
  status = 1;
  d = Pmdata{};
  if (!readrealval(" point mass:", d.mass)) return;
  hxint mflags[6] = {};
  for (;;) {
    char w[8];
    if (readword(" point mass option:", w) != Status::ok) return;
    if (wordis(w, ";")) break;
    bool taken = false;
    if (pmoption(w, d, mflags, taken)) continue;
    if (taken) return;
    inputerrtext(" error - illegal option in the pm command");
    return;
  }
  octpack6(mflags, d.mflags);
  status = 0;
}

// Reads the node number, coordinates and mass in that fixed order, then the options. The words
// that only "npm" knows are tried first, and the rest go to pmoption, which fills the nested
// Pmdata.
void readnpmdata(Npmdata& d, hxint& status) {
  status = 1;
  d = Npmdata{};
  if (!readintin(" mass point node number:", d.node, 1, wakeyedmax(pmasswords),
                 " error - mass point node number must be positive", " error - mass point node number is too large"))
    return;
  if (!readrealvals({" x-coordinate:", " y-coordinate:", " z-coordinate:"}, d.point)) return;
  if (!readrealval(" point mass:", d.pm.mass)) return;
  hxint flags[6] = {}, mflags[6] = {};
  for (;;) {
    char w[8];
    if (readword(" point mass option:", w) != Status::ok) return;
    if (wordis(w, ";")) break;
    if (wordis(w, "inc")) {
      if (!readintval(" replication increment:", d.inc)) return;
      continue;
    }
    if (const hxint f = wordcode(w, flagwords); f != 0) {
      flags[f - 1] = 1;
      continue;
    }
    bool taken = false;
    if (pmoption(w, d.pm, mflags, taken)) continue;
    if (taken) return;
    inputerrtext(" error - illegal option in the npm command");
    return;
  }
  octpack6(flags, d.flags);
  octpack6(mflags, d.pm.mflags);
  status = 0;
}

// Both commands end in the same record layout, with form 1 for "pm" and 2 for "npm". The branches
// fill what differs, and the mass, inertia, damping and mass flags are then copied once for both.
void pcpm(Pcall& c) {
  c.status = 1;
  pcclear();
  hxint st = 0;
  Pmdata pm;
  if (wordis(c.word, "pm")) {
    if (!pcregion(c)) return;
    readpmdata(pm, st);
    if (st != 0) return;
    pbset(Pmassw::form, 1);
  } else {
    Npmdata n;
    readnpmdata(n, st);
    if (st != 0) return;
    pm = n.pm;
    // A numbered mass point stands at its own coordinates and has no region, so the region words
    // are zero.
    pbclear(Regionw::i1, Regionw::k2.n);
    pbset(Pmassw::node, n.node);
    for (hxint d = 0; d < 3; ++d) pbset(Pmassw::point + d, n.point[d]);
    pbset(Pmassw::dof, n.flags);
    pbset(Pmassw::inc, n.inc);
    pbset(Pmassw::form, 2);
  }
  pbset(Pmassw::mass, pm.mass);
  for (hxint d = 0; d < 3; ++d) pbset(Pmassw::inertia + d, pm.inertia[d]);
  pbset(Pmassw::pdamp, pm.pdamp);
  pbset(Pmassw::cdamp, pm.cdamp);
  pbset(Pmassw::mflags, pm.mflags);
  // "pm" is stored with the region that pcregion read; "npm" is added with the region form set to
  // none.
  if (pb(Pmassw::form) == 1) {
    pbsetregion(idxtab.regin);
    pcrecord(Plist::pmass, Pmassw::words);
  } else {
    precregion(Regform::none);
    precadd(Plist::pmass, Pmassw::words);
  }
  c.status = 0;
}

// Sets defaults, then reads options in any order until ";", which is the only way to a stored
// record. Each option overwrites its word, so the last of a repeated option counts. An abort or a
// refused value leaves status 1 and adds nothing to the list.
void pcspring(Pcall& c) {
  c.status = 1;
  for (hxint w = 1; w <= Springw::words; ++w) pbset(Iword{w}, 0);
  hxint n = 0;
  if (!readintin(" spring number:", n, 1, wakeyedmax(springrecwords), " error - spring number must be positive",
                 " error - spring number is too large"))
    return;
  pbset(Springw::number, n);
  pbset(Springw::sinc, 1);
  pbset(Springw::pminc1, 1);
  // -1 means that nothing has been said about this end. Naming its node, its point mass or one of
  // its flags turns it to 0, and the ";" branch replaces that 0 with the packed flags.
  pbset(Springw::dof1, -1);
  pbset(Springw::pminc2, 1);
  pbset(Springw::dof2, -1);
  pbset(Springw::amp, 1.0);
  hxint flags[2][6] = {};
  for (;;) {
    char w[8];
    if (readword(" spring option:", w) != Status::ok) return;
    const std::string_view o = trimmed(w, 8);
    // The end a word names by its last character.
    const int end = !o.empty() && o.back() == '2' ? 1 : 0;
    // Chosen for every word, though only the node, point mass and flag branches use them. Those
    // words all end in 1 or 2, so the last character is enough.
    const Iword at = end == 0 ? Springw::end1 : Springw::end2;
    const Iword kind = end == 0 ? Springw::kind1 : Springw::kind2;
    const Iword dof = end == 0 ? Springw::dof1 : Springw::dof2;
    if (o == "v1" || o == "v2") {
      hxint st = 0;
      readijk(st);
      if (st != 0) return;
      // An end given by indices fills three words and has kind 1; a point mass fills only the
      // first of them and has kind 2. The kind tells which reading applies.
      for (hxint d = 0; d < 3; ++d) pbset(at + d, idxtab.regin[d]);
      pbset(kind, 1);
      pbset(dof, 0);
    } else if (o == "pm1" || o == "pm2") {
      hxint m = 0;
      if (!readintval(" point mass number:", m)) return;
      if (m < 1) {
        inputerrtext(" error - point mass number must be positive");
        return;
      }
      pbset(at, m);
      pbset(kind, 2);
      pbset(dof, 0);
    } else if (const hxint f = wordcode(w, endflagwords); f != 0) {
      // Codes 7 to 12 fold back to the same six places: "ry2" is 11, and (11 - 1) % 6 = 4, so it
      // sets flags[1][4], as "ry1" sets flags[0][4].
      flags[end][(f - 1) % 6] = 1;
      pbset(dof, 0);
    } else if (o == "sinc") {
      if (!pcint(" spring increment:", Springw::sinc)) return;
    } else if (o == "pminc1") {
      if (!pcint(" point mass increment for node 1:", Springw::pminc1)) return;
    } else if (o == "pminc2") {
      if (!pcint(" point mass increment for node 2:", Springw::pminc2)) return;
    } else if (o == "sminc") {
      if (!pcint(" spring material increment:", Springw::sminc)) return;
    } else if (o == "sddn") {
      hxint s = 0;
      if (!readintval(" spring material definition number:", s)) return;
      if (s < 1) {
        inputerrtext(std::string(" error - spring material definition number must be ").append("positive"));
        return;
      }
      pbset(Springw::sddn, s);
    } else if (o == "amp") {
      if (!pcreal(" scale factor:", Springw::amp)) return;
    } else if (o == "orop") {
      if (!pcint(" orientation option:", Springw::orop)) return;
    } else if (o == "prflg") {
      hxint p = 0;
      if (!readintval(" print flag:", p)) return;
      if (p != 0 && p != 1) {
        inputerrtext(" error - illegal print option");
        return;
      }
      pbset(Springw::prflg, p);
    } else if (o == "ofsi") {
      if (!pcreal(" initial offset:", Springw::ofsi)) return;
    } else if (o == "xco" || o == "yco" || o == "zco") {
      // The letters x, y and z follow one another, so this gives 0, 1 or 2 for both the prompt and
      // the record word.
      const hxint d = o[0] - 'x';
      static constexpr const char* prompts[3] = {" x-component:", " y-component:", " z-component:"};
      if (!pcreal(prompts[d], Springw::comp + d)) return;
    } else if (o == ";") {
      for (int e = 0; e < 2; ++e) {
        const Iword d = e == 0 ? Springw::dof1 : Springw::dof2;
        // An end still at -1 is left so, which keeps it distinct from an end that was named
        // without any flags. Packing here lets flags come before or after the node or mass they
        // belong to.
        if (pb(d) != 0) continue;
        hxint code = 0;
        octpack6(flags[e], code);
        pbset(d, code);
      }
      precregion(Regform::none);
      precadd(Plist::springs, Springw::words);
      c.status = 0;
      return;
    } else {
      inputerrtext(" error - illegal spring option");
      return;
    }
  }
}

}  // namespace hx
