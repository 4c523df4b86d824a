// The block-boundary interface commands: see bbcmds.h.
#include "partphase/commands/bbcmds.h"

#include <utility>

#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"
#include "part/bbstore.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/regions.h"
#include "partphase/build/buildstate.h"
#include "partphase/commands/nodepos.h"
#include "partphase/interfaces/bbmaster.h"

namespace hx {

namespace {

// " block boundary interface number:" into v; false after an abort or the
// message of a number outside 1..65535.
bool readiface(hxint& v) {
  // After false, v can still hold the refused number, so the callers return at once without using
  // it.
  if (!readintval(" block boundary interface number:", v)) return false;
  if (v < 1) {
    inputerrtext(" error - interface number must be positive");
    return false;
  }
  if (v > bbmaxinterfaces) {
    inputerrtext(" error - interface number must be less than 65536");
    return false;
  }
  return true;
}

// The command number of the "bb" recorded earlier in this part with
// interface v; 0 when there is none. The record buffer is kept.
hxint samepartmaster(hxint v) {
  // pb reads the walked record out of the record buffer, where the caller's own record is still
  // half filled. The keep object puts that content back on every way out, the return inside the
  // loop included.
  const Precbufkeep keep;
  for (const Precitem r : precwalk(Plist::bb))
    if (pb(Bbw::iface) == v) return r.number;
  return 0;
}

// True when the "bb" of interface v under command number seq has a normal
// offset. The record buffer is kept.
bool offsetmaster(hxint v, hxint seq) {
  const Precbufkeep keep;
  // The command number picks the one "bb" meant, and the interface number must agree as well. With
  // no match the answer is false, which leaves the callers' flag as it was.
  for (const Precitem r : precwalk(Plist::bb))
    if (r.number == seq && pb(Bbw::iface) == v) return pb(Bbw::normal) != 0.0;
  return false;
}

// The mapping flag after "map" into w; false after an abort or a flag
// outside 0..8.
bool readmapflag(Iword w) {
  hxint f = 0;
  if (!readintval(" slave to master mapping flag (0-8):", f)) return false;
  if (f < 0 || f > 8) {
    inputerrtext(" error - illegal slave to master mapping option");
    return false;
  }
  pbset(w, f);
  return true;
}

// One transformation up to ";": false when the input ended.
bool readbbxform(double m[9], double t[3], double normal[5]) {
  hxint n = 1;
  // Cleared before the read, so that the text textposition() keeps afterwards belongs to this
  // transformation alone.
  xftextclear();
  readxform(m, t, n, normal);
  return n >= 0;
}

// A text of at most one character counts as none and gives -1, the value the records also start
// with.
hxint textposition() { return xftext.len > 1 ? pctextkeep(xftext.str()) : -1; }

}  // namespace

// Reads the region, the interface number, the options and the transformation, then decides the
// side and stores the record. A slave whose master is in the same part gets its link record as
// well.
void pcbbmap(Pcall& c) {
  pcclear();
  hxint st = 0;
  readregion(0, st);
  if (st != 0) {
    c.status = st;
    return;
  }
  // A copy, because regin is a shared table that another region read would refill, while the
  // region goes into the record only near the end.
  const hxint region[6] = {idxtab.regin[0], idxtab.regin[1], idxtab.regin[2],
                           idxtab.regin[3], idxtab.regin[4], idxtab.regin[5]};
  hxint p = 0, e = 0, f = 0, v = 0;
  regiontype(region, p, e, f, v);
  // Set early, so that each return below reports failure; only the last line turns it into 0. A
  // failed region read has passed on its own status instead.
  c.status = 1;
  pbset(Bbw::periodic, 0);
  pbset(Bbw::textpos, -1);
  pbset(Bbw::samepart2, 0);
  if (v != 0) {
    inputerrtext(" error - interface can not be volume");
    return;
  }
  pbset(Bbw::mapflag, 0);
  hxint iface = 0;
  if (!readiface(iface)) return;
  pbset(Bbw::iface, iface);
  for (;;) {
    char w[8];
    hxint kind = 0;
    // Words are only peeked at until they are known to be options. The first other word ends the
    // loop unread and is left for the transformation.
    if (peekword(" operator, map, or ;:", w, kind) != Status::ok) return;
    if (kind == 3 && (wordis(w, "periodf") || wordis(w, "periodd"))) {
      if (readword(" operator, option, or ;:", w) != Status::ok) return;
      pbset(Bbw::periodic, wordis(w, "periodf") ? 1 : 2);
    } else if (kind == 3 && wordis(w, "map")) {
      if (readword(" operator, option, or ;:", w) != Status::ok) return;
      if (!readmapflag(Bbw::mapflag)) return;
    } else {
      break;
    }
  }
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, t[3] = {}, normal[5] = {};
  if (!readbbxform(m, t, normal)) return;
  for (hxint w = 0; w < 9; ++w) pbset(Bbw::matrix + w, m[w]);
  for (hxint w = 0; w < 3; ++w) pbset(Bbw::shift + w, t[w]);
  for (hxint w = 0; w < 5; ++w) pbset(Bbw::normal + w, normal[w]);

  pbset(Bbw::samepart, 0);
  // With highest at 7, interface 9 is new and this side is its master. Interface 5 is a slave if a
  // stored master exists, or if this part already has a "bb" 5; otherwise it too becomes a master.
  const bool master = iface > bbstorage.highest;
  hxint masterseq = 0;
  if (master) {
    pbset(Bbw::side, 1);
  } else if (bbmasterdefined(iface)) {
    pbset(Bbw::side, 2);
  } else {
    // The search has to come before pcrecord: afterwards it could find this command's own record
    // and take it for the master.
    masterseq = samepartmaster(iface);
    pbset(Bbw::side, masterseq != 0 ? 2 : 1);
    if (masterseq != 0) {
      pbset(Bbw::samepart2, 1);
      pbset(Bbw::samepart, 1);
    }
  }
  c.extra = pb(Bbw::side);
  pbset(Bbw::textpos, textposition());
  pbsetregion(region);
  pcrecord(Plist::bb, Bbw::words);
  // Raised only once the record is stored, so a refused command leaves the highest number alone.
  if (master) bbraisehighest(iface);
  // The link is made from what the buffer still holds of the "bb" record. Only two words are set
  // here, so the words that Bbw and Bbpairw share must stay at the same places in both layouts.
  if (masterseq != 0) {
    pbset(Bbpairw::masterseq, masterseq);
    pbset(Bbpairw::fromtrbb, 0);
    precadd(Plist::bbpairs, Bbpairw::words);
    // The condition covers both tests: an offset on either side gives 1, otherwise the flag keeps
    // its present value. It is never cleared here.
    setbbflags(normal[0] != 0.0 || offsetmaster(iface, masterseq) ? 1 : genstate.bboffset, 1);
  }
  c.status = 0;
}

void bbslavelink(const hxint region[6], hxint iface, hxint masterseq, const double t[3],
                 const double m[9], const double normal[5], hxint textpos, hxint mapflag,
                 hxint trbb) {
  // This wipes the record being built, so a caller must have stored its own record first and must
  // pass in whatever it still needs from it.
  pbclear(Regionw::data, precbufwords);
  pbsetregion(region);
  pbset(Bbpairw::iface, iface);
  pbset(Bbpairw::masterseq, masterseq);
  for (hxint w = 0; w < 3; ++w) pbset(Bbpairw::shift + w, t[w]);
  for (hxint w = 0; w < 9; ++w) pbset(Bbpairw::matrix + w, m[w]);
  for (hxint w = 0; w < 5; ++w) pbset(Bbpairw::normal + w, normal[w]);
  pbset(Bbpairw::samepart, 1);
  pbset(Bbpairw::textpos, textpos);
  pbset(Bbpairw::mapflag, mapflag);
  pbset(Bbpairw::fromtrbb, trbb);
  precadd(Plist::bbpairs, Bbpairw::words);
  setbbflags(normal[0] != 0.0 || offsetmaster(iface, masterseq) ? 1 : genstate.bboffset, 1);
}

// Differs from pcbbmap in that a missing master only brings a warning: the transition record is
// stored either way, and the link follows only when the master is a "bb" of this part.
void pcbbi(Pcall& c) {
  c.status = 1;
  pcclear();
  pbset(Trbbw::textpos, -1);
  hxint st = 0;
  readregion(0, st);
  if (st != 0) return;
  const hxint region[6] = {idxtab.regin[0], idxtab.regin[1], idxtab.regin[2],
                           idxtab.regin[3], idxtab.regin[4], idxtab.regin[5]};
  pbclear(Trbbw::options, Trbbw::samepart.n);
  hxint p = 0, e = 0, f = 0, v = 0;
  regiontype(region, p, e, f, v);
  if (v != 0) {
    inputerrtext(" error - interface can not be volume");
    return;
  }
  hxint iface = 0;
  if (!readiface(iface)) return;
  pbset(Trbbw::iface, iface);
  const auto nomaster = [iface] {
    putmsgtext(" warning - master interface " + fmti(iface, 6) + " has not been defined");
  };
  // Decided now but applied after the record is stored. An interface above the highest number
  // cannot have a master yet, so no search is made.
  const bool raise = iface > bbstorage.highest;
  hxint masterseq = 0;
  if (raise) {
    nomaster();
  } else if (!bbmasterdefined(iface)) {
    masterseq = samepartmaster(iface);
    if (masterseq != 0) pbset(Trbbw::samepart, 1);
    else nomaster();
  }
  hxint sw = 0, alt = 0;
  for (;;) {
    char w[8];
    hxint kind = 0;
    if (peekword(" operator, sw, or ;:", w, kind) != Status::ok) return;
    if (kind != 3 || !wordin(w, {"sw", "alt", "periodf", "periodd", "map"})) break;
    if (readword(" operator, option, or ;:", w) != Status::ok) return;
    if (wordis(w, "sw")) sw = 1;
    else if (wordis(w, "alt")) alt = 1;
    else if (wordis(w, "map")) {
      if (!readmapflag(Trbbw::mapflag)) return;
    } else {
      pbset(Trbbw::periodic, wordis(w, "periodf") ? 1 : 2);
    }
  }
  // Two flags in one word: "sw" alone gives 1, "alt" alone 2, both 3. Repeating a word changes
  // nothing.
  pbset(Trbbw::options, 2 * alt + sw);
  double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1}, t[3] = {}, normal[5] = {};
  if (!readbbxform(m, t, normal)) return;
  for (hxint w = 0; w < 9; ++w) pbset(Trbbw::matrix + w, m[w]);
  for (hxint w = 0; w < 3; ++w) pbset(Trbbw::shift + w, t[w]);
  // Kept once, and the one position goes into both the transition record and the link.
  const hxint textpos = textposition();
  pbset(Trbbw::textpos, textpos);
  // Taken out of the buffer now, since bbslavelink clears it before it writes the link.
  const hxint mapflag = pb(Trbbw::mapflag);
  pbsetregion(region);
  pcrecord(Plist::trbb, Trbbw::words);
  if (raise) bbraisehighest(iface);
  if (masterseq != 0) bbslavelink(region, iface, masterseq, t, m, normal, textpos, mapflag, 1);
  c.status = 0;
}

void pcbludebb(Pcall& c) {
  c.status = 1;
  pcclear();
  const hxint layout = parmget(parm::bludemode);
  // Modes 1 and 2 give direction i, 3 and 4 give j, and every other value gives k. The index
  // prompts, the index limit and the region words below all follow from d.
  const hxint d = layout == 1 || layout == 2 ? 1 : (layout == 3 || layout == 4 ? 2 : 3);
  pbset(Bludebbw::dir, d);
  hxint corner[2] = {};
  const char* cprompts[2] = {" starting corner number:", " ending corner number:"};
  for (int x = 0; x < 2; ++x) {
    if (!readintval(cprompts[x], corner[x])) return;
    if (corner[x] <= 0) {
      inputerrtext(" error - illegal corner number");
      return;
    }
  }
  pbset(Bludebbw::corner1, corner[0]);
  pbset(Bludebbw::corner2, corner[1]);
  static constexpr const char* iprompts[3][2] = {
      {" starting reduced i-index:", " ending reduced i-index:"},
      {" starting reduced j-index:", " ending reduced j-index:"},
      {" starting reduced k-index:", " ending reduced k-index:"}};
  hxint idx[2] = {};
  for (int x = 0; x < 2; ++x) {
    if (!readintval(iprompts[d - 1][x], idx[x])) return;
    if (idx[x] < 1 || idx[x] > idxtab.nred[d - 1]) {
      inputerrtext(" error - index out of range");
      return;
    }
  }
  // The indices may come in either order: 7 then 3 is stored as 3 to 7. The corners above keep the
  // order in which they were entered.
  if (idx[0] > idx[1]) std::swap(idx[0], idx[1]);
  hxint iface = 0;
  if (!readiface(iface)) return;
  pbset(Bludebbw::iface, iface);
  hxint region[6] = {};
  // The low corner is in words 0 to 2 and the high corner in 3 to 5, so direction j (d = 2) fills
  // words 1 and 4. The other directions stay 0.
  region[d - 1] = idx[0];
  region[d + 2] = idx[1];
  pbsetregion(region);
  pcrecord(Plist::bludebb, Bludebbw::words);
  c.status = 0;
}

}  // namespace hx
