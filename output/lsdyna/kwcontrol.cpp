// The control and database cards: see kwcontrol.h.
//
// A card line is a row of fields, each after one blank, packed into free
// format: I an integer in 8 columns, R the 10-column real field, G the
// general form with the scale factor, N an integer in its 10 characters
// (empty when 0), an empty field " |" that packing turns into two commas.
#include "output/lsdyna/kwcontrol.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/deckdata.h"
#include "analysis/options/dynaopts.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/cardtext.h"
#include "output/deckints.h"

namespace hx {

// Turns the stored control, damping and database settings into keyword cards. This function picks
// the settings of the deck mesh, or a default-constructed set when the mesh has none, and the
// control and damping cards read them through it. kwcontrol walks the control cards, each gated by
// a given flag or by a value of its own, and hands the larger families to helpers. kwdatabase
// works from two other stores, dynaopt and dynadb, where many values are reals that may be unset.
// Optional cards depend on position, so a later card of a keyword needs the earlier ones before
// it.
const Dynactl& kwctl() {
  static const Dynactl start;
  const Dynactl* d = deckmesh().dyna;
  return d != nullptr ? *d : start;
}

namespace {

// Asks kwctl again rather than taking the settings as an argument, so a helper's d has to be the
// object kwctl returns for the flags and the values to belong together.
bool on(int c) { return kwctl().cardgiven[c] != 0; }

void accuracy(const Dynactl& d) {
  if (!on(card::accuracy)) return;
  deckput("*CONTROL_ACCURACY");
  Cardline c;
  c.i(d.nosu).i(d.inn);
  // The third field ends the card, so it can be left off when zero without moving another field.
  if (d.pidosu != 0) c.i(d.pidosu);
  c.put();
}

void adaptive(const Dynactl& d) {
  if (!on(card::adaptive)) return;
  deckput("*CONTROL_ADAPTIVE");
  Cardline().r(d.adpfreq).r(d.adptol).i(d.adpopt).i(d.maxlvl).r(d.tbirth).r(d.tdeath).i(d.lcadp).i(0).put();
  // The second card has its own flag, apart from the one that gives the keyword.
  if (d.adpcard2 == 0) return;
  Cardline()
      .r0(d.mnelsz)
      .i(d.npss)
      .i(d.ireflg)
      .r(d.adpene)
      .r0(d.adpth)
      .n(d.imem, 5)
      .i(d.orient)
      .n(d.maxel, 5)
      .put();
}

void coarsen(const Dynactl& d) {
  if (!on(card::coarsen)) return;
  deckput("*CONTROL_COARSEN");
  // The first card carries how many entries of sn are non-zero, while the second lists the whole
  // array in place. With 12 and 40 set and the rest zero, the count is 2 and the zeros are still
  // written; with none set the second card is left out.
  const hxint seeds = std::count_if(std::begin(d.sn), std::end(d.sn), [](hxint v) { return v != 0; });
  Cardline().i(d.icoarse).r(d.fangl).i(seeds).put();
  if (seeds == 0) return;
  Cardline c;
  for (hxint v : d.sn) c.i(v);
  c.put();
}

void contact(const Dynactl& d) {
  if (!on(card::contact)) return;
  deckput("*CONTROL_CONTACT");
  Cardline().r(d.slsfac).r(d.rwpnal).i(d.islchk).i(d.shlthk).i(d.penopt).i(d.thkchg).i(d.orien).i(d.dkeep).put();
  Cardline().i(d.usrstr).i(d.usrfrc).i(d.nsbcs).i(d.interm).r(d.xpene).i(d.tfst).i(d.itftss).i(d.itfpsn).put();
  const double s = d.dsfric + d.ddfric + d.dedc + d.dvfc + d.dth + d.dthsf + d.dpensf;
  const bool card4 = d.ignore != 0 || d.frceng != 0;
  // A NaN differs from itself, so s != s keeps the card when one of the terms is not a number and
  // the sum compares with nothing.
  if (s != 0.0 || s != s) {
    Cardline().r(d.dsfric).r(d.ddfric).r(d.dedc).r(d.dvfc).r(d.dth).r(d.dthsf).r(d.dpensf).put();
  } else if (card4) {
    // The reader tells the optional cards apart by their order, so a blank line stands in for the
    // friction card when only the next one is needed. With ignore = 1 and the seven friction
    // values zero, the deck gets this blank line and then the ignore card.
    deckput(" ");
  } else {
    return;
  }
  if (card4) Cardline().i(d.ignore).i(d.frceng).put();
}

void sph(const Dynactl& d) {
  if (!on(card::sph)) return;
  deckput("*CONTROL_SPH");
  Cardline()
      .n(d.ncbs, 10)
      .n(d.boxid, 10)
      .r0(d.sphdt)
      .n(d.idim, 10)
      .n(d.sphmem, 10)
      .n(d.sphform, 10)
      .r0(d.sphstart)
      .r0(d.sphmaxv)
      .put();
  // The second card is written in full as soon as one of its three values is non-zero.
  if (d.sphcont == 0 && d.sphderiv == 0 && d.sphini == 0) return;
  Cardline().n(d.sphcont, 10).n(d.sphderiv, 10).n(d.sphini, 10).put();
}

void cfdcards(const Dynactl& d) {
  if (on(card::cfdauto)) {
    deckput("*CONTROL_CFD_AUTO");
    Cardline().i(d.itsflg).r(d.epsdt).r(d.dtsf).r(d.adtmax).put();
  }
  if (on(card::cfdgeneral)) {
    deckput("*CONTROL_CFD_GENERAL");
    Cardline().i(d.insol).r(d.dtinit).r(d.cfl).i(d.ickdt).i(d.iacurc).put();
  }
  if (on(card::cfdmomentum)) {
    deckput("*CONTROL_CFD_MOMENTUM");
    Cardline().i(d.mimass).i(d.iadvec).i(d.ifct).r(d.divu).r(d.thetak).r(d.thetaa).r(d.thetaf).put();
    Cardline().i(d.msol).i(d.maxit).i(d.ichkit).i(d.iwrt).i(d.ihist).r(d.eps).i(d.ihg).r(d.ehg).put();
  }
  if (on(card::cfdpressure)) {
    deckput("*CONTROL_CFD_PRESSURE");
    Cardline().i(d.ipsol).i(d.maxitr).i(d.ichcit).i(d.idiag).i(d.ihst).r(d.epsp).put();
    Cardline().i(d.nvec).i(d.istab).r(d.pbeta).i(d.ssid).r(d.plev).i(d.plcid).put();
  }
  if (on(card::cfdtransport)) {
    // The species equations are 0 to 10: a count outside is corrected,
    // in the settings too, with a warning.
    hxint nspec = d.nspec;
    // d is read-only here, so the corrected count is kept in a local that the card below uses: 12
    // becomes 10 and -3 becomes 0. The stored settings are changed only when d is the live
    // dynactl() object itself; for another set, such as the default one, only the card and the
    // warning show the correction.
    if (nspec > 10 || nspec < 0) {
      nspec = std::clamp<hxint>(nspec, 0, 10);
      if (&d == &dynactl()) dynactlset().nspec = nspec;
      putmsgtext(" warning - invalid number of species transport equations");
    }
    deckput("*CONTROL_CFD_TRANSPORT");
    Cardline().i(d.itemp).i(nspec).put();
    Cardline().i(d.imss).i(d.ibaltd).i(d.iaflx).r(d.thetk).r(d.thtaa).r(d.thetf).put();
    Cardline().i(d.itsol).i(d.mxiter).i(d.ickint).i(d.idiagn).i(d.ichist).r(d.epst).i(d.ihgt).r(d.ehgt).put();
  }
  if (on(card::cfdturbulence)) {
    deckput("*CONTROL_CFD_TURBULENCE");
    Cardline().i(d.itrb).r(d.smagc).put();
  }
}

void implicitcards(const Dynactl& d) {
  if (on(card::impauto)) {
    // A maximum step that is not positive names the load curve of the
    // maximum step, which the card marks by its sign.
    deckput("*CONTROL_IMPLICIT_AUTO");
    Cardline c;
    c.i(d.iautf).i(d.iteropt).i(d.iterwin).r(d.dtmini);
    // With dtmaxi = 0 and dtmaxlc = 7 the field holds -7; with dtmaxi = 0.5 it holds 0.5 and the
    // curve is not looked at.
    if (d.dtmaxi > 0.0) c.r(d.dtmaxi);
    else c.i(-d.dtmaxlc);
    c.put();
  }
  if (on(card::impdynamics)) {
    deckput("*CONTROL_IMPLICIT_DYNAMICS");
    Cardline().i(d.inal).r(d.newgam).r(d.newbet).put();
  }
  if (on(card::impeigen)) {
    deckput("*CONTROL_IMPLICIT_EIGENVALUE");
    Cardline().i(d.neig).r(d.center).i(d.lflag).r(d.lftend).i(d.rflag).r(d.rhtend).i(d.eigmth).r(d.shfscl).put();
  }
  if (on(card::impgeneral)) {
    deckput("*CONTROL_IMPLICIT_GENERAL");
    Cardline().i(d.imflag).r(d.dt0).i(d.imform).i(d.nsbs).i(d.istress).i(d.cnstn).i(d.form).put();
  }
  if (on(card::impsolution)) {
    deckput("*CONTROL_IMPLICIT_SOLUTION");
    // The empty field holds the sixth place, so that lstoln stays in the seventh.
    Cardline().i(d.nsolvr).i(d.ilimit).i(d.maxref).r(d.dctoln).r(d.ectoln).empty().r(d.lstoln).put();
    // impln3 alone also brings out this card, because the arc length card after it has to be the
    // third one of the keyword.
    if (d.impln2 != 0 || d.impln3 != 0) Cardline().i(d.dnorm).i(d.diverg).i(d.istif).i(d.nlprt).put();
    if (d.impln3 != 0) Cardline().i(d.arcctl).i(d.arcdir).r(d.arclen).i(d.arcmth).i(d.arcdmp).put();
  }
  if (on(card::impsolver)) {
    deckput("*CONTROL_IMPLICIT_SOLVER");
    Cardline()
        .i(d.lsolvr)
        .i(d.lprint)
        .i(d.negev)
        .i(d.sorder)
        .i(d.drcm)
        .r(d.drcprm)
        .i(d.autospc)
        .r(d.autotol)
        .put();
  }
  if (on(card::impstab)) {
    deckput("*CONTROL_IMPLICIT_STABILIZATION");
    Cardline().i(d.ias).r(d.ascale).r(d.strttim).r(d.endtime).put();
  }
}

void thermalcards(const Dynactl& d) {
  if (on(card::thermnonlin)) {
    deckput("*CONTROL_THERMAL_NONLINEAR");
    Cardline().i(d.mxmrts).r(d.ctolt).r(d.divcp).put();
  }
  if (on(card::thermsolver)) {
    deckput("*CONTROL_THERMAL_SOLVER");
    Cardline().i(d.atype).i(d.ptype).i(d.thslvr).r(d.cgtol).i(d.gpt).r(d.eqheat).r(d.fwork).r(d.sbc).put();
  }
  if (on(card::thermstep)) {
    deckput("*CONTROL_THERMAL_TIMESTEP");
    Cardline().i(d.ktst).r(d.tipt).r(d.itst).r(d.tmint).r(d.tmaxt).r(d.dtempt).r(d.tscpt).put();
  }
  // This keyword has no data card, so the flag is all that decides it.
  if (on(card::thermtopaz)) deckput("*LOAD_THERMAL_TOPAZ");
}

}  // namespace

// The control keywords come out in alphabetical order, which is why the helpers are called between
// the cards written here. A new card fits in at its place in that order, behind its own flag.
void kwcontrol() {
  const Dynactl& d = kwctl();
  accuracy(d);
  if (on(card::adapstep)) {
    deckput("*CONTROL_ADAPSTEP");
    Cardline().r(d.factin).r(d.dfactr).put();
  }
  adaptive(d);
  if (on(card::ale)) {
    deckput("*CONTROL_ALE");
    Cardline().i(d.dct).i(d.nadv).i(d.meth).r(d.afac).r(d.bfac).r(d.cfac).r(d.dfac).r(d.efac).put();
    Cardline().r(d.tbeg).r(d.tend).r(d.aafac).r(d.vfact).r(d.vlimit).i(d.ebc).put();
  }
  if (on(card::bulkvisc)) {
    deckput("*CONTROL_BULK_VISCOSITY");
    Cardline().r(d.q2).r(d.q1).i(d.ibq).put();
  }
  cfdcards(d);
  coarsen(d);
  contact(d);
  if (on(card::coupling)) {
    deckput("*CONTROL_COUPLING");
    Cardline().r(d.unleng).r(d.untime).r(d.unforc).r(d.timidl).i(d.flipx).i(d.flipy).i(d.flipz).i(d.sybcyl).put();
  }
  if (on(card::cpu)) {
    deckput("*CONTROL_CPU");
    Cardline().r(d.cputim).put();
  }
  if (on(card::dynrelax)) {
    deckput("*CONTROL_DYNAMIC_RELAXATION");
    Cardline().i(d.nrcyck).r(d.drtol).r(d.drfctr).r(d.drterm).r(d.tssfdr).i(d.irelal).r(d.edttl).i(d.idrflg).put();
  }
  if (on(card::energy)) {
    deckput("*CONTROL_ENERGY");
    Cardline().i(d.hgen).i(d.rwen).i(d.slnten).i(d.rylen).put();
  }
  if (on(card::explshadow)) deckput("*CONTROL_EXPLOSIVE_SHADOW");
  if (on(card::hourglass)) {
    // The flag changes only the keyword; the data card below is the same for both forms.
    deckput(d.n36flg == 1 ? "*CONTROL_HOURGLASS_936" : "*CONTROL_HOURGLASS");
    Cardline().i(d.ihq).r(d.qh).put();
  }
  implicitcards(d);
  if (on(card::nonlocal)) {
    deckput("*CONTROL_NONLOCAL");
    Cardline().i(d.nmem).put();
  }
  if (on(card::output)) {
    deckput("*CONTROL_OUTPUT");
    Cardline().i(d.npopt).i(d.neecho).i(d.nrefup).i(d.iaccop).g(d.opifs).i(d.ipnint).i(d.ikedit).i(d.iflush).put();
    Cardline().i(d.iprtf).put();
  }
  if (on(card::parallel)) {
    deckput("*CONTROL_PARALLEL");
    Cardline().i(d.ncpu).i(d.numrhs).i(d.iconst).i(d.ipllacc).put();
  }
  if (on(card::remeshing)) {
    deckput("*CONTROL_REMESHING");
    Cardline().r(d.remin).r(d.remax).put();
  }
  if (on(card::rigid)) {
    deckput("*CONTROL_RIGID");
    Cardline().i(d.lmf).i(d.jntf).i(d.orthmd).i(d.partm).i(d.sparse).put();
  }
  if (on(card::shell)) {
    deckput("*CONTROL_SHELL");
    Cardline().r(d.wrpang).i(d.itrist).i(d.irnxx).i(d.istupd).i(d.theory).i(d.bwc).i(d.miter).i(d.shproj).put();
    Cardline().r(d.rotascl).i(d.intgrd).i(d.lamsht).put();
  }
  if (on(card::solid)) {
    deckput("*CONTROL_SOLID");
    Cardline().i(d.esort).put();
  }
  if (on(card::solution)) {
    deckput("*CONTROL_SOLUTION");
    Cardline().i(d.ianprc).put();
  }
  sph(d);
  // Being given is not enough here: structon has to be 1 as well, and iterm then chooses between
  // the two keywords.
  if (on(card::structured) && d.structon == 1)
    deckput(d.iterm == 1 ? "*CONTROL_STRUCTURED_TERM" : "*CONTROL_STRUCTURED");
  // Decided by the value alone, with no given flag consulted.
  if (d.subcyl != 0) deckput("*CONTROL_SUBCYCLE");
  if (on(card::termination)) {
    deckput("*CONTROL_TERMINATION");
    Cardline().r(d.endtim).i(d.endcyc).r(d.dtmin).r(d.endeng).r(d.endmas).put();
  }
  thermalcards(d);
  if (on(card::timestep)) {
    deckput("*CONTROL_TIMESTEP");
    Cardline().r(d.dtinit).r(d.scft).i(d.isdo).r(d.tslimt).r(d.dt2ms).i(d.lctm).i(d.erode).i(d.ms1st).put();
    // The mass scaling factor sits on a card of its own, which appears only for a non-zero value.
    if (d.dt2msf != 0.0) Cardline().r(d.dt2msf).put();
  }
}

// Each damping card is switched by its own flag being exactly 1, not by the cardgiven table that
// the control cards use. The six scale factors are one set in the settings, shared by the global
// and the part mass cards through the lambda below.
void kwdamping() {
  const Dynactl& d = kwctl();
  auto scales = [&](Cardline& c) { c.r(d.stx).r(d.sty).r(d.stz).r(d.srx).r(d.sry).r(d.srz); };
  if (d.gflg == 1) {
    deckput("*DAMPING_GLOBAL");
    Cardline c;
    c.i(d.iddlc).r(d.valdmp);
    scales(c);
    c.put();
  }
  if (d.mflg == 1) {
    deckput("*DAMPING_PART_MASS");
    Cardline().i(d.dmpid).i(d.lcid).r(d.lcsf).i(d.icflg).put();
    // The scale factors follow only when icflg, just written as the last field of the card above,
    // announces them.
    if (d.icflg == 1) {
      Cardline c;
      scales(c);
      c.put();
    }
  }
  if (d.sflg == 1) {
    deckput("*DAMPING_PART_STIFFNESS");
    Cardline().i(d.idstf).r(d.drayl).put();
  }
  if (d.rflg == 1) {
    // The rigid body's material is held and written as the real it was
    // given: a value such as 7.5 keeps its fraction, not a rounded number.
    deckput("*DAMPING_RELATIVE");
    Cardline().r(d.cdamp).r(d.frq).r(d.pidrb).i(d.psid).put();
  }
}

namespace {

// Indexed by the ascii constants, so the order here has to match theirs. The names serve both as
// the ends of the keywords and in the message for a value that cannot be written.
constexpr const char* asciinames[ascii::count] = {
    "ABSTAT", "AVSFLT", "BNDOUT", "DEFGEO", "DEFORC", "ELOUT",  "GCEOUT", "GLSTAT",
    "H3OUT",  "JNTFORC", "MATSUM", "MOVIE",  "MPGS",   "NCFORC", "NODFOR", "NODOUT",
    "RBOUT",  "RBDOUT", "RCFORC", "RWFORC", "SBTOUT", "SECFORC", "SLEOUT", "SPCFORC",
    "SPHOUT", "SSSTAT", "SWFORC", "TPRINT", "TRHIST"};

// The integer part of a stored real, truncated towards zero, in I10: one
// past the columns (or past the integers) refuses the deck, field (from
// 1) of card.
std::string int10(double v, std::size_t field, std::string_view card) {
  // The bound is tested before the cast because converting a real outside the integer range is
  // undefined; a NaN fails the comparison too and goes on to the refusal. In range, 7.9 gives 7
  // and -7.9 gives -7, while 12345678901 passes this test but not the width test below.
  if (std::fabs(v) < 1e15) {
    const auto k = static_cast<hxint>(v);
    if (intfits(k, 10)) return fmti(k, 10);
  }
  deckintrefuse(v, 10, "field " + std::to_string(field), "the " + std::string(card) + " cards");
  // Should the refusal return, ten asterisks keep the field at its full width.
  return std::string(10, '*');
}

// The interval is the first field, so the file flag is reported as field 2 if it is refused.
void kwdbascii(const Dynaopt& o, int k) {
  Cardline().g(o.asciidt[k], false).text(int10(o.asciibin[k], 2, std::string("*DATABASE_") + asciinames[k])).put();
}

// A binary-file card: an unset field is blank at the end of the card (it
// vanishes in packing) and an empty field before a set one.
template <class Fn>
void unsetcard(const double* v, int n, Fn field) {
  Cardline c;
  int last = -1;
  // Finds the last set field, so the loop below knows where to stop. With fields 0 and 2 set out
  // of eight, the card gets the first value, an empty field and the third value, and nothing for
  // the other five. With none set, last stays -1 and a card without fields is put.
  for (int f = 0; f < n; ++f)
    if (v[f] != unsetreal) last = f;
  for (int f = 0; f <= last; ++f) {
    if (v[f] == unsetreal) c.empty();
    else field(c, f, v[f]);
  }
  c.put();
}

// Indexed by the binary database number, which kwdatabase runs from 1 to 10, so entry 0 is only
// there to keep the numbers and names in step.
constexpr const char* bindbnames[11] = {"",       "D3DRLF", "D3DUMP", "D3MEAN", "D3PART", "D3PLOT",
                                        "D3THDT", "RUNRSF", "INTFOR", "XTFILE", "D3CRCK"};

void extentlist(hxint type, hxint size, const hxint* table) {
  for (hxint k = 0; k < size; ++k) {
    // A zero entry means nothing was asked for in that slot; each other entry becomes a line of
    // its own, led by the table's type number.
    if (table[k] == 0) continue;
    std::string line = fmti(type, 3) + " " + deckfmti(table[k], 3, "the value field", "the extent table lines");
    deckpacked(line);
  }
}

}  // namespace

void kwdatabase() {
  const Dynaopt& o = dynaopt();
  const Dynadb& d = dynadb();
  for (int k = 0; k < ascii::count; ++k) {
    // RBOUT and RBDOUT share one keyword, so RBOUT is passed over on its own turn and its line is
    // written at the turn of RBDOUT, which opens the keyword when either was given. With both
    // given, two data lines follow it, RBOUT's first.
    if (k == ascii::rbout) continue;
    if (k == ascii::rbdout) {
      if (o.asciigiven[ascii::rbout] == 0 && o.asciigiven[ascii::rbdout] == 0) continue;
      deckput("*DATABASE_RBDOUT");
      if (o.asciigiven[ascii::rbout] != 0) kwdbascii(o, ascii::rbout);
      if (o.asciigiven[ascii::rbdout] != 0) kwdbascii(o, ascii::rbdout);
      continue;
    }
    if (o.asciigiven[k] == 0) continue;
    deckput(std::string("*DATABASE_") + asciinames[k]);
    kwdbascii(o, k);
  }
  std::string card;  // the keyword of the card being laid
  // card is captured by reference and read at each call, so it has to be assigned before the
  // fields of a card are laid; the assignments inside the deckput calls do this. The field number
  // in a refusal is one more than the fields already on the card, so the card has to be filled
  // from left to right.
  auto nfield = [&card](Cardline& c, double v) { c.text(int10(v, c.fields() + 1, card)); };
  if (d.adamsgiven != 0) {
    deckput(card = "*DATABASE_ADAMS");
    const double v[4] = {d.adamsflag, d.adamsmass, d.adamslength, d.adamstime};
    Cardline c;
    // Here an unset field stays as an empty one even at the end of the card, unlike in unsetcard.
    // Only the first field is an integer.
    for (int f = 0; f < 4; ++f) {
      if (v[f] == unsetreal) c.empty();
      else if (f == 0) nfield(c, v[f]);
      else c.r(v[f]);
    }
    c.put();
  }
  if (d.formatgiven != 0) {
    deckput(card = "*DATABASE_FORMAT");
    Cardline c;
    for (double x : {d.iform, d.ibinary}) {
      if (x == unsetreal) c.empty();
      else nfield(c, x);
    }
    c.put();
  }
  for (int b = 1; b <= 10; ++b) {
    if (d.bingiven[b] == 0) continue;
    deckput(card = std::string("*DATABASE_BINARY_") + bindbnames[b]);
    // This file takes the keyword alone, so its stored values are not looked at.
    if (b == bindb::xtfile) continue;
    unsetcard(d.binset[b], 8, [&](Cardline& c, int f, double x) {
      // The interval and the start time are the real fields; the others are stored as reals too
      // but written as integers through nfield.
      if (f == bindb::dt || f == bindb::tstart) c.r(x);
      else nfield(c, x);
    });
  }
  if (o.extentgiven != 0) {
    deckput("*DATABASE_EXTENT_BINARY");
    Cardline().i(o.neiph).i(o.neips).i(o.maxint).i(o.strflg).i(o.sigflg).i(o.epsflg).i(o.rltflg).i(o.engflg).put();
    Cardline().i(o.cmpflg).i(o.ieverp).i(o.beamip).i(o.dcomp).i(o.shge).i(o.stssz).i(o.n3thdt).put();
    if (o.extentcard3 != 0) Cardline().i(o.nintsld).put();
  }
  static constexpr const char* extnames[3] = {"*DATABASE_EXTENT_AVS", "*DATABASE_EXTENT_MPGS",
                                              "*DATABASE_EXTENT_MOVIE"};
  for (int e = 0; e < 3; ++e) {
    if (d.extgiven[e] == 0) continue;
    deckput(extnames[e]);
    // The position in this list is also the type number written on each line, and sizes has to
    // give the length of the table at the same position, since extentlist reads that many entries.
    const hxint* tables[5] = {d.exttab0[e], d.exttab1[e], d.exttab2[e], d.exttab3[e], d.exttab4[e]};
    const hxint sizes[5] = {3, 7, 6, 60, 60};
    for (hxint t = 0; t < 5; ++t)
      if (d.exttype[e][t] != 0) extentlist(t, sizes[t], tables[t]);
  }
  if (d.ssstatgiven != 0) {
    deckput(card = "*DATABASE_EXTENT_SSSTAT");
    Cardline c;
    for (double v : d.psid) {
      if (v == unsetreal) c.empty();
      else nfield(c, v);
    }
    c.put();
  }
  if (d.cplane == 1 || d.cplane == 2) {
    const double* v = d.cplanevals;
    // Lays value q as an integer or a real, or as an empty field when unset, so the later fields
    // keep their places.
    auto field = [&](Cardline& c, int q, bool integer) {
      if (v[q] == unsetreal) c.empty();
      else if (integer) nfield(c, v[q]);
      else c.r(v[q]);
    };
    if (d.cplane == 2) {
      // Card 0 in its fixed columns: the section number, then the
      // descriptor in the other 70.
      deckput(card = "*DATABASE_CROSS_SECTION_PLANE_ID");
      // An unset number becomes ten blanks, so that the descriptor still begins in column 11.
      std::string first = d.csid == unsetreal ? std::string(10, ' ') : int10(d.csid, 1, card);
      // The descriptor may fill its array with no closing zero, so the scan is bounded by the
      // array's size as well.
      std::size_t n = 0;
      while (n < sizeof d.csdesc && d.csdesc[n] != '\0') ++n;
      first.append(d.csdesc, trimlen(d.csdesc, n));
      // Put as a plain line rather than through Cardline, whose packing would lose the fixed
      // columns.
      deckput(first);
    } else {
      deckput(card = "*DATABASE_CROSS_SECTION_PLANE");
    }
    Cardline c1;
    // The fourteen values make two cards of seven. Value 0 on the first and values 12 and 13 on
    // the second are integers, the rest reals.
    for (int q = 0; q < 7; ++q) field(c1, q, q == 0);
    c1.put();
    Cardline c2;
    for (int q = 7; q < 14; ++q) field(c2, q, q >= 12);
    c2.put();
  }
  if (d.fsigiven != 0) {
    deckput(card = "*DATABASE_FSI");
    Cardline().r(d.fsidt).put();
    // Bounded by both counts, so no number beyond what fsicount() reports is asked of fsivector.
    // The numbers run from 1.
    for (hxint s = 1; s <= std::min(d.nfsi, fsicount()); ++s) {
      double v[3];
      fsivector(s, v);
      Cardline c;
      for (double x : v) {
        if (x == unsetreal) c.empty();
        else nfield(c, x);
      }
      c.put();
    }
  }
  // A group may have a node set, a coordinate system or both, so the longer of the two lists sets
  // the number of cards.
  hxint groups = std::max(o.nfgnsidcount, o.nfgcidcount);
  // With 12 groups the warning is given and the first 10 are written.
  if (groups > 10) {
    putmsgtext(" warning - only " + msgi(10, 2) + " wiil be written");
    groups = 10;
  }
  for (hxint g = 0; g < groups; ++g) {
    deckput(card = "*DATABASE_NODAL_FORCE_GROUP");
    Cardline c;
    for (double x : {o.nfgnsid[g], o.nfgcid[g]}) {
      if (x == unsetreal) c.empty();
      else nfield(c, x);
    }
    c.put();
  }
  if (o.sprfgiven != 0) {
    deckput("*DATABASE_SPRING_FORWARD");
    Cardline().i(o.sprftype).put();
  }
  // Zero or a negative value means no card, as there is no separate flag.
  if (d.superpl > 0.0) {
    deckput("*DATABASE_SUPERPLASTIC_FORMING");
    Cardline().r(d.superpl).put();
  }
}

}  // namespace hx
