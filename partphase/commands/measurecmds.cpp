// The measure and material-volume commands: see measurecmds.h.
#include "partphase/commands/measurecmds.h"

#include <limits>
#include <vector>

#include "core/matrec.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/progression.h"
#include "partphase/commands/feathooks.h"
#include "partphase/commands/runflags.h"

namespace hx {

// Leaves the regions in the measure list and hands the kind of measure back in c.extra, not in the
// records. After a failure c.extra is 0 and the status 1.
void pcmeasure(Pcall& c) {
  c.status = 1;
  c.extra = 0;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Measurew::words, 50, s)) return;
  char w[8];
  if (readword(" type of measure:", w) != Status::ok) return;
  using namespace measkind;
  static constexpr Wordcode<hxint> kinds[] = {
      {"volume", volume},     {"avolume", avolume}, {"jacobian", jacobian}, {"orthogon", orthogon},
      {"smallest", smallest}, {"pointvol", pointvol}, {"aspect", aspect},   {"dvi", dvi},
      {"dvj", dvj},           {"dvk", dvk},         {"dli", dli},           {"dlj", dlj},
      {"dlk", dlk},           {"warp", warp},       {"stiffn", stiffn},     {"commands", commands},
      {"subvol", subvol}};
  const hxint kind = wordcode(w, kinds);
  // A word that is not in the table gives 0, so none of the kinds may have the code 0.
  if (kind == 0) {
    inputerrtext(" error - illegal measure option");
    return;
  }
  // Cleared only after the kind has been accepted, so a mistyped option keeps the earlier regions.
  // The display-region commands fill the same list, so a measure replaces their regions.
  preclistclear(Plist::measure);
  if (c.form == 0) {
    pbsetregion(idxtab.regin);
    precadd(Plist::measure, Measurew::words);
  } else {
    pcrecordprog(Plist::measure, Measurew::words);
  }
  c.extra = kind;
  c.status = 0;
}

// Reads everything first and then writes the pair table, the record and the run flag, so input
// that is aborted or refused adds nothing to the table.
void pcmtv(Pcall& c) {
  c.status = 1;
  pcclear();
  // Pairs are numbered from 1, so 0 in both words means that the command has no remapping.
  pbset(Mtvw::firstpair, 0);
  pbset(Mtvw::lastpair, 0);
  Pcsel s;
  if (!pcselect(c, Mtvw::words, 50, s)) return;
  hxint vd = 0;
  if (!readintval(" volume definition number:", vd)) return;
  // The upper limit is the number of volume definitions at this moment, so the volume must be
  // defined before the command refers to it.
  const hxint count = feathooks.vdcount();
  if (vd < 1 || vd > count) {
    inputerrtext(" error - volume number must be between 1 and " + fmti(count, 8));
    return;
  }
  pbset(Mtvw::voldef, vd);
  hxint mode = 0;
  if (!readintval(" mode:", mode)) return;
  if (mode < 2 || mode > 5) {
    inputerrtext(" error - illegal mode number for thr mtv command");
    return;
  }
  pbset(Mtvw::mode, mode);
  hxint mat = 0;
  if (!readintin(" material number:", mat, 0, matnumbermax, " error - material number must be positive",
                 matnumbertoolarge))
    return;
  pbset(Mtvw::mat, mat);
  constexpr hxint maxpairs = 100;
  std::vector<hxint> pairs;
  constexpr std::string_view next = " next material # to be remapped or ; :";
  for (;;) {
    char w[8];
    hxint kind = 0;
    if (peekword(next, w, kind) != Status::ok) return;
    // The word was only peeked at, so the terminator is still in the input and has to be read
    // here. Only ";" is accepted as the end of the list.
    if (kind == 3) {
      if (readword(" :", w) != Status::ok) return;
      if (!wordis(w, ";")) {
        inputerrtext(" error - list illegal terminated");
        return;
      }
      break;
    }
    // Checked before the next pair is read: 100 pairs may be followed by ";", while a 101st is
    // refused.
    if (static_cast<hxint>(pairs.size()) / 2 >= maxpairs) {
      inputerrtext(" error - list of material pairs exceeds 100");
      return;
    }
    hxint from = 0, to = 0;
    // Only the material mapped to is brought into being.
    if (!readintval(next, from) || !readintin(" material # to be mapped to :", to, std::numeric_limits<hxint>::min(),
                                               matnumbermax, matnumbertoolarge))
      return;
    pairs.push_back(from);
    pairs.push_back(to);
  }
  const auto npairs = static_cast<hxint>(pairs.size()) / 2;
  if (npairs > 0) {
    // The new pairs go behind those of earlier commands, two words to a pair. With 6 words in use,
    // two new pairs fill words 7 to 10 and are numbered 4 and 5.
    const hxint at = walen(wa::mtvpairs);
    waensure(wa::mtvpairs, at + 2 * npairs);
    for (hxint p = 0; p < 2 * npairs; ++p) wasetint(wa::mtvpairs, at + 1 + p, pairs[static_cast<std::size_t>(p)]);
    pbset(Mtvw::firstpair, at / 2 + 1);
    pbset(Mtvw::lastpair, at / 2 + npairs);
  }
  // A command of its own without a region, then the region's.
  precregion(Regform::none);
  pbsetregion(idxtab.regin);
  pcrecord(Plist::mtv, Mtvw::words);
  // The pairs lie flat as from, to, from, to, so starting at 1 in steps of 2 picks the materials
  // mapped to. The highest material number is raised only now, after the command has been
  // recorded.
  for (hxint p = 1; p < 2 * npairs; p += 2) raisemaxmatno(pairs[static_cast<std::size_t>(p)]);
  raisemaxmatno(mat);
  partphase::runflags.matvol = 1;
  c.status = 0;
}

}  // namespace hx
