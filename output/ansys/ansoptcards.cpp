// The option cards of the ANSYS deck: see ansoptcards.h. Three card forms
// serve them besides the plain ones: the squeezed card (blanks dropped),
// the comma-packed card of ten-column fields (head literal, then the
// fields packed) and the laid-out card of the nonlinear controls and mode
// combinations (name and fields, each followed by one blank, packed). An
// empty field is "|" in the laid-out line, so that packing leaves its
// comma.
#include "output/ansys/ansoptcards.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "analysis/options/ansysopts.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "output/ansys/ansdeck.h"
#include "output/cardtext.h"
#include "output/deckints.h"

namespace hx {

namespace {

// E13.6 under the 1P scale factor.
std::string e13(double v) { return ansreal(v, 13, 6); }

// A stored text of n characters as a fixed field: unfilled places blank.
std::string fixedtext(const char* f, std::size_t n) {
  // The count given to the constructor keeps null characters inside the text, so the result has
  // exactly n characters and its nulls can then be turned into blanks.
  std::string s(f, n);
  std::replace(s.begin(), s.end(), '\0', ' ');
  return s;
}

// A stored file name as typed: up to its first unfilled place, trailing
// blanks dropped.
std::string nametext(const char* f, std::size_t n) {
  // The scan stops after n characters, so a name that fills its place and has no terminator is not
  // read beyond it.
  const std::size_t len = strnlen(f, n);
  return std::string(trimmed(f, len));
}

bool textblank(const char* f, std::size_t n) {
  return std::all_of(f, f + n, [](char c) { return c == ' ' || c == '\0'; });
}

// A file name goes into its card as typed, never squeezed: one that holds
// a blank or a separator is refused and its card left out.
bool filenameok(const std::string& name) {
  // The name is joined to text that is already squeezed, so a blank in it would stay in the card
  // and has to be refused here. The warning shows at most the first 16 characters.
  if (name.find(' ') != std::string::npos) {
    putmsgtext(" warning - file name " + name.substr(0, 16) + " not written: it contains a separator");
    return false;
  }
  return ansnameok(name, "file name");
}

// A name of a card field (a matrix or path name), refused like a file name
// but for blanks, which the squeeze or the field's padding takes.
bool namesok(std::initializer_list<std::string> names) {
  // fixedtext pads these names with blanks, so they are trimmed before the test. The first refused
  // name ends the loop, and the caller then leaves out its whole card.
  for (const std::string& n : names)
    if (!ansnameok(trimmed(n.data(), n.size()), "name")) return false;
  return true;
}

std::string real10(double v) {
  // f has exactly the field's width and no room for a terminator, so the length goes to ansfree
  // along with the value.
  char f[10];
  realfmt10(f, v);
  return ansfree(f, 10, v);
}

std::string real12(double v) {
  char f[12];
  realfmt12(f, v);
  return ansfree(f, 12, v);
}

// A card laid out field by field and then comma-packed. With gap each field
// is followed by one blank; an empty field is "|" padded to the field's
// width. The first integer too wide for its field is named (by its place
// among the fields) when the card is written, which refuses the deck.
struct Laid {
  // Fields are appended here until packed() changes the line in place, so a card is packed once,
  // after its last field.
  std::string line;
  bool gap = true;
  std::size_t width = 1;  // the width of an empty field
  std::size_t fields = 0;
  // Places count from 1, so at equal to 0 means that no integer has been too wide so far.
  struct Over {
    hxint v = 0;
    int w = 0;
    std::size_t at = 0;
  } over;

  void field(std::string_view f) {
    line.append(f);
    if (gap) line += ' ';
    ++fields;
  }
  // With width 10 this gives "|" and nine blanks, with width 1 the "|" alone. Either way the place
  // is held, so that later values stay in theirs.
  void empty() {
    std::string f(width, ' ');
    f[0] = '|';
    field(f);
  }
  void real(double v) { field(real10(v)); }
  void integer(hxint v, int w) {
    // A value that does not fit is still appended, in all its digits, and only the first such
    // value is kept. With 123456789 as the second field, of width 8, over becomes 123456789, 8 and
    // 2. The report waits for packed(), which is given the command's name.
    if (intfits(v, w)) return field(fmti(v, w));
    if (over.at == 0) over = {v, w, fields + 1};
    field(std::to_string(v));
  }
  std::string packed(std::string_view name) {
    // deckint is called for its effect on an integer that does not fit; its result is dropped,
    // since the digits are in the line already.
    if (over.at != 0)
      (void)deckint(over.v, over.w, "field " + std::to_string(over.at), "the " + std::string(name) + " commands");
    commapack(line);
    return line;
  }
};

// The laid-out card of the nonlinear controls: the name and its fields,
// written behind two blanks.
struct Ctlcard : Laid {
  explicit Ctlcard(std::string_view name) : name_(name) {
    // The name goes in as a field so that the blank behind it becomes its comma. The count then
    // returns to 0, which makes the first value behind the name field 1 in a message.
    field(name);
    fields = 0;
  }
  // A real set when above the unset value.
  void realor(double v, bool omit = false) {
    // omit drops an unset field together with its comma, so it suits the last field of a card:
    // dropped earlier, the values after it would move up one place.
    if (v > unsetreal) real(v);
    else if (!omit) empty();
  }
  // A keyword of codes 0.. (texts[code]), empty or omitted for any other.
  template <std::size_t N>
  void code(hxint c, const std::array<std::string_view, N>& texts, bool omit = false) {
    // The range test comes before the lookup and guards the index. An empty text marks a code
    // without a keyword: with dispvelacel, 2 gives VELO, while 0, 4 and -1 give an empty field, or
    // nothing under omit.
    if (c >= 0 && c < static_cast<hxint>(N) && !texts[static_cast<std::size_t>(c)].empty())
      field(texts[static_cast<std::size_t>(c)]);
    else if (!omit) empty();
  }
  void write() { deckput("  " + packed(name_)); }

 private:
  std::string name_;
};

constexpr std::array<std::string_view, 2> offon = {"OFF", "ON"};
constexpr std::array<std::string_view, 4> dispvelacel = {"", "DISP", "VELO", "ACEL"};

// The comma-packed card of ten-column fields: the head literal, then the
// packed fields.
struct Packcard : Laid {
  explicit Packcard(bool spaced = true) {
    gap = spaced;
    // An empty field takes the same ten columns as a real or an integer of this card.
    width = 10;
  }
  void realor(double v) {
    if (!ansunset(v)) real(v);
    else empty();
  }
  void intor(hxint v) {
    // Only -1 marks an unset integer, so 0 and other negative values are written.
    if (v != -1) integer(v, 10);
    else empty();
  }
  void textor(const char (&t)[anstextlen]) {
    if (!textblank(t, anstextlen)) field(fixedtext(t, anstextlen));
    else empty();
  }
  // head: the command's name and its comma, behind blanks.
  void write(std::string_view head) {
    // The command's name for a message is cut out of head: in "  HARFRQ," it starts at 2 and the
    // comma is at 8, so six characters are taken. A head of blanks alone would make substr throw.
    const std::size_t from = head.find_first_not_of(' ');
    deckput(std::string(head) + packed(head.substr(from, head.find(',', from) - from)));
  }
};

bool given(double flag) { return !ansunset(flag); }

// A switch card: the text of code 0 or 1 (or more), nothing for another.
template <std::size_t N>
void switchcard(std::string_view head, hxint v, const std::array<std::string_view, N>& texts) {
  if (v >= 0 && v < static_cast<hxint>(N)) deckput(std::string(head) + std::string(texts[static_cast<std::size_t>(v)]));
}

void vectorcard(std::string_view head, const double (&v)[3]) {
  // The first component decides for all three: when it is set, the other two are written as they
  // stand.
  if (!ansunset(v[0])) deckput(std::string(head) + e13(v[0]) + "," + e13(v[1]) + "," + e13(v[2]));
}

void solvercard(const Ansopt& o) {
  // The index is the stored solver code, so the order must not change; slot 0 is a filler because
  // the codes start at 1. The names are padded to seven characters, and the card keeps that
  // padding.
  static constexpr std::array<std::string_view, 12> names = {"",        "FRONT  ", "SPARSE ", "JCG    ",
                                                             "JCGOUT ", "ICCG   ", "PCG    ", "PCGOUT ",
                                                             "AMG    ", "DDS    ", "DDSBETA", "ITER   "};
  if (o.eqslv < 1 || o.eqslv > 11) return;
  std::string card = "  EQSLV," + std::string(names[static_cast<std::size_t>(o.eqslv)]) + "," + e13(o.eqtol);
  // Only codes 6 and 7, PCG and PCGOUT, take the multiplier behind the tolerance.
  if (o.eqslv == 6 || o.eqslv == 7) card += "," + e13(o.eqmult);
  deckput(card);
}

void cycliccards(const Ansopt& o) {
  if (o.cyc_status == 1) deckput("  CYCOPT,STATUS");
  if (o.cyc_default == 1) deckput("  CYCOPT,DEFAULT");
  // The clamp keeps k below anstablemax whatever count is stored, and a negative count writes no
  // card. The DOF table below is treated the same way.
  const hxint nn = std::clamp<hxint>(o.cyc_nnoddia, 0, anstablemax);
  for (hxint k = 0; k < nn; ++k) {
    const Noddiarec& r = o.cycnoddia[k];
    std::string card = "  CYCOPT,NODDIA," + e13(r.start) + "," + e13(r.end);
    // The exclusion is stored as a real and so is rounded before the comparison. When it is -1 the
    // increment goes out whether set or not, because the -1 has to stand in the field after it;
    // otherwise only a set increment is added.
    if (std::lround(r.excl) == -1) card += "," + e13(r.incr) + ",-1";
    else if (!ansunset(r.incr)) card += "," + e13(r.incr);
    deckput(card);
  }
  const hxint nd = std::clamp<hxint>(o.cyc_ndof, 0, anstablemax);
  for (hxint k = 0; k < nd; ++k) {
    const Cycdofrec& r = o.cycdof[k];
    std::string card = "  CYCOPT,DOF," + e13(r.pair);
    // The first coefficient decides for the whole row: unset, the card ends with the pair.
    if (!ansunset(r.coef[0]))
      for (const double c : r.coef) card += "," + e13(c);
    deckput(card);
  }
  if (!ansunset(o.cyc_toler)) deckput("  CYCOPT,TOLER," + e13(o.cyc_toler));
  // The unset mark here is -100, so that -1 and 0 are values like others and are written.
  if (o.cyc_move != -100) deckput("  CYCOPT,MOVE," + ansfield(o.cyc_move, 2, "the MOVE field", "the CYCOPT commands"));
}

void highfrequency(const Ansopt& o) {
  // Code 1 writes one card, code 0 the tree gauge together with the cavity option, and another
  // code neither.
  if (o.gauge == 1) deckput("  GAUGE,OFF ");
  if (o.gauge == 0) {
    deckput("  GAUGE,TREE");
    deckput("  HFEIGOPT,CAVITY");
  }
  switchcard("  HFSCAT,", o.hfscat, std::array<std::string_view, 3>{"OFF  ", "SCAT ", "TOTAL"});
  if (!ansunset(o.hfp_fbeg))
    deckput("  HFPCSWP," + e13(o.hfp_fbeg) + "," + e13(o.hfp_fend) + "," + e13(o.hfp_finc) + "," + ansfield(o.hfp_nmodes, 8, "the NMODES field", "the HFPCSWP commands"));
  if (!ansunset(o.hfs_fbeg)) {
    // Both path names are padded to answordlen characters. They can be joined as they are, because
    // anssqueeze drops the padding from the finished card.
    const std::string emf = fixedtext(o.hfs_emfpath, answordlen), mmf = fixedtext(o.hfs_mmfpath, answordlen);
    if (namesok({emf, mmf}))
      deckput(anssqueeze("..HFSWEEP," + real12(o.hfs_fbeg) + "," + real12(o.hfs_fend) + "," + real12(o.hfs_finc) + "," +
                         ansfield(o.hfs_portin, 8, "the PORTIN field", "the HFSWEEP commands") + "," + ansfield(o.hfs_portmatched, 8, "the PORTMATCHED field", "the HFSWEEP commands") + "," + ansfield(o.hfs_port2, 8, "the PORT2 field", "the HFSWEEP commands") + "," +
                         ansfield(o.hfs_port3, 8, "the PORT3 field", "the HFSWEEP commands") + "," + ansfield(o.hfs_emfport, 8, "the EMFPORT field", "the HFSWEEP commands") + "," + real12(o.hfs_phase) + "," +
                         real12(o.hfs_propdist) + "," + emf + "," + mmf + "," + real12(o.hfs_vfact) + "," +
                         real12(o.hfs_cfact)));
  }
  if (!ansunset(o.lmat_symfac)) {
    // LMATRIX is not squeezed, so its three names stand in the card with their padding.
    const std::string a = fixedtext(o.lmat_prefix, answordlen), b = fixedtext(o.lmat_curname, answordlen),
                      c = fixedtext(o.lmat_indname, answordlen);
    if (namesok({a, b, c})) deckput("  LMATRIX," + e13(o.lmat_symfac) + "," + a + "," + b + "," + c);
  }
}

// The superelement and solution-control cards, squeezed around their file
// names.
void squeezedcards(const Ansopt& o) {
  const std::string imag = fixedtext(o.seexp_imag, 3);
  // An element number of 1 or more goes out with seexp_doffile alone; 0 selects the form with
  // seexp_file in front of it, where both names have to pass; a negative number writes no card.
  if (o.seexp_elem >= 1) {
    const std::string dof = nametext(o.seexp_doffile, ansnamelen);
    // Only the text around the file name is squeezed. The squeeze would turn a "_" of the name
    // into a blank, so that run_1 became "run 1"; the name is therefore joined in between.
    if (filenameok(dof)) deckput(anssqueeze("..SEEXP," + ansfield(o.seexp_elem, 8, "the ELEM field", "the SEEXP commands") + ",") + dof + ansblankless("," + imag));
  } else if (o.seexp_elem == 0) {
    const std::string mat = nametext(o.seexp_file, ansnamelen), dof = nametext(o.seexp_doffile, ansnamelen);
    if (filenameok(mat) && filenameok(dof)) deckput("  SEEXP," + mat + "," + dof + ansblankless("," + imag));
  }
  if (o.seopt_genkey >= 0) {
    const std::string file = nametext(o.seopt_file, ansnamelen);
    if (filenameok(file))
      deckput("  SEOPT," + file +
              ansblankless("," + ansfield(o.seopt_genkey, 8, "the GENKEY field", "the SEOPT commands") + "," + ansfield(o.seopt_prtkey, 8, "the PRTKEY field", "the SEOPT commands") + "," + ansfield(o.seopt_sstkey, 8, "the SSTKEY field", "the SEOPT commands")));
  }
  // With no file name in it, the whole card can go through the squeeze, which also drops the
  // padding of sol_presstiff.
  if (o.sol_optdef >= 0)
    deckput(anssqueeze("..SOLCONTROL," + ansfield(o.sol_optdef, 8, "the OPTDEF field", "the SOLCONTROL commands") + "," + ansfield(o.sol_tspred, 8, "the TSPRED field", "the SOLCONTROL commands") + "," +
                       fixedtext(o.sol_presstiff, answordlen) + "," + e13(o.sol_toler)));
}

void mptempcards(const Ansopt& o) {
  if (o.mptstate != 1 || o.mptgroups < 0) return;
  for (const Mptempgrp& g : o.mptemp) {
    // The start location is packed by itself first. Each temperature is then added behind one
    // blank, and the second packing makes those blanks commas.
    std::string line = ansfield(g.start, 10, "the STLOC field", "the MPTEMP commands");
    commapack(line);
    for (const double t : g.temps) line += " " + real10(t);
    commapack(line);
    deckput("  MPTEMP," + line);
  }
}

}  // namespace

std::string ansblankless(std::string_view text) {
  // Dropping blanks and replacing "_" cannot lengthen the text, so a buffer of the same size is
  // enough. The resize cuts it to the length unscorename reports, a negative one counting as 0.
  // For example, "a b_c" becomes "ab c".
  std::string out(text.size(), ' ');
  hxint len = 0;
  unscorename(text.data(), static_cast<hxint>(text.size()), out.data(), len);
  out.resize(static_cast<std::size_t>(std::max<hxint>(len, 0)));
  return out;
}

std::string anssqueeze(std::string_view text) {
  // Leading blanks would be lost in the squeeze, which is why callers begin with "..": "..SEEXP,
  // 12," becomes "  SEEXP,12,". The first two characters are overwritten whatever they are, and
  // the size test covers a shorter text.
  std::string out = ansblankless(text);
  for (std::size_t k = 0; k < 2 && k < out.size(); ++k) out[k] = ' ';
  return out;
}

void ansanalysis() {
  const Ansopt& o = ansopt();
  deckput(" ANTYPE," + ansfield(o.antype, 1, "the Antype field", "the ANTYPE commands") + ",NEW");
  solvercard(o);
  switchcard(" AUTOTS,", o.autots, std::array<std::string_view, 2>{"OFF", "ON "});
  // The two times have to be above 0 to be written, unlike the vectors below, which are tested for
  // the unset mark alone.
  if (o.antime > 0) deckput(" TIME," + e13(o.antime));
  if (o.andtime > 0) deckput(" DELTIM," + e13(o.andtime));
  deckput("  CSYS,0");
  vectorcard("  CGLOC,", o.cgloc);
  vectorcard("  OMEGA,", o.omega);
  vectorcard("  DOMEGA,", o.domega);
  vectorcard("  ACEL,", o.acel);
  vectorcard("  DCGOMG,", o.dcgomg);
  vectorcard("  CGOMGA,", o.cgomga);
  if (o.adams_nmodes > 0)
    deckput("  ADAMS," + ansfield(o.adams_nmodes, 4, "the NMODES field", "the ADAMS commands") + "," + ansfield(o.adams_kstress, 2, "the KSTRESS field", "the ADAMS commands") + "," + ansfield(o.adams_kshell, 2, "the KSHELL field", "the ADAMS commands"));
  if (o.adapt_nsoln > 0)
    deckput("  ADAPT," + ansfield(o.adapt_nsoln, 2, "the NSOLN field", "the ADAPT commands") + "," + e13(o.adapt_stargt) + "," + e13(o.adapt_ttargt) + "," +
            e13(o.adapt_facmn) + "," + e13(o.adapt_facmx) + "," + ansfield(o.adapt_kyps, 2, "the KYKPS field", "the ADAPT commands") + "," + ansfield(o.adapt_kymac, 2, "the KYMAC field", "the ADAPT commands"));
  // The ground key alone decides whether the card was given; the factor and the conductor count
  // are written as they stand.
  if (o.cmat_grndkey >= 0) {
    const std::string prefix = fixedtext(o.cmat_prefix, answordlen), cap = fixedtext(o.cmat_capname, answordlen);
    if (namesok({prefix, cap}))
      deckput("  CMATRIX," + e13(o.cmat_symfac) + "," + prefix + "," + ansfield(o.cmat_numcond, 6, "the NUMCOND field", "the CMATRIX commands") + "," +
              ansfield(o.cmat_grndkey, 1, "the GRNDKEY field", "the CMATRIX commands") + "," + cap);
  }
  // Each limit is a card of its own, so one can be given without the others. The reals are tested
  // for the unset mark, the two integers for a negative value.
  if (!ansunset(o.cut_pls)) deckput("  CUTCONTROL,PLSLIMIT," + e13(o.cut_pls));
  if (!ansunset(o.cut_crp)) deckput("  CUTCONTROL,CRPLIMIT," + e13(o.cut_crp) + "," + ansfield(o.cut_crptype, 2, "the CRPLIMIT type field", "the CUTCONTROL commands"));
  if (!ansunset(o.cut_dsp)) deckput("  CUTCONTROL,DSPLIMIT," + e13(o.cut_dsp));
  if (o.cut_npoint >= 0) deckput("  CUTCONTROL,NPOINT," + ansfield(o.cut_npoint, 6, "the NPOINT field", "the CUTCONTROL commands"));
  if (o.cut_noiter >= 0) deckput("  CUTCONTROL,NOITERPREDICT," + ansfield(o.cut_noiter, 2, "the NOITERPREDICT field", "the CUTCONTROL commands"));
  cycliccards(o);
  static constexpr std::array<std::string_view, 3> ddsmodes = {"LOCAL ", "FILE  ", "SCRIPT"};
  // The range test guards the lookup in ddsmodes. A domain count of 0 is written as AUTO.
  if (o.dds_config >= 0 && o.dds_config <= 2)
    deckput("  DDSOPT," + std::string(ddsmodes[static_cast<std::size_t>(o.dds_config)]) +
            (o.dds_ndomains != 0 ? "," + ansfield(o.dds_ndomains, 8, "the NDOMAINS field", "the DDSOPT commands") : std::string(",AUTO")));
  // Code 0 is YES and 1 is NO here, the reverse of the OFF and ON switches; for ERESX below, 1 is
  // YES and 2 is NO.
  switchcard("  EMATWRITE,", o.ematwr, std::array<std::string_view, 2>{"YES", "NO "});
  switchcard("  ERESX,", o.eresx, std::array<std::string_view, 3>{"DEFA", "YES ", "NO  "});
  switchcard("  EXPASS,", o.expass, std::array<std::string_view, 2>{"OFF", "ON "});
  // The card names either a time or a load step; the time wins when both are set.
  if (!ansunset(o.fsrs_time)) deckput("  FSRS,TIME," + e13(o.fsrs_time));
  else if (o.fsrs_ldstep >= 0) deckput("  FSRS,LDSTEP," + ansfield(o.fsrs_ldstep, 8, "the LDSTEP field", "the FSRS commands"));
  highfrequency(o);
  switchcard("  LUMPM,", o.lumpm, std::array<std::string_view, 2>{"OFF", "ON "});
  if (o.mon_field != -1)
    deckput("  MONITOR," + ansfield(o.mon_field, 8, "the FREQ field", "the MONITOR commands") + "," + ansfield(o.mon_node, 8, "the NODE field", "the MONITOR commands") + "," + fixedtext(o.mon_quantity, 4));
  switchcard("  MSAVE,", o.msave, std::array<std::string_view, 2>{"OFF", "ON "});
  if (!ansunset(o.opn_value)) deckput("  OPNCONTROL,TEMP," + e13(o.opn_value) + "," + ansfield(o.opn_steps, 8, "the steps field", "the OPNCONTROL commands"));
  if (o.precision == 0 || o.precision == 1) deckput("  PRECISION," + ansfield(o.precision, 1, "the Lab field", "the PRECISION commands"));
  if (o.rate == 0 || o.rate == 1) deckput("  RATE," + ansfield(o.rate, 1, "the option field", "the RATE commands"));
  squeezedcards(o);
  if (!ansunset(o.toffst)) deckput("  TOFFST," + e13(o.toffst));
  mptempcards(o);
}

void anssolctl() {
  const Ansopt& o = ansopt();
  // A key below 0 means that the card was not given; the same test opens the other blocks of this
  // function.
  if (o.arclen_key >= 0) {
    Ctlcard c("ARCLEN");
    c.code(o.arclen_key, offon);
    c.realor(o.arclen_maxarc);
    // The last field may be omitted, the one before it may not: with only the minimum set, the
    // card holds the key, an empty field and the minimum.
    c.realor(o.arclen_minarc, true);
    c.write();
  }
  if (o.arctrm_key >= 0) {
    Ctlcard c("ARCTRM");
    c.code(o.arctrm_key, std::array<std::string_view, 3>{"OFF", "L", "U"});
    c.realor(o.arctrm_val);
    // A node number below 1 leaves an empty field, so that the freedom behind it keeps its place.
    if (o.arctrm_node >= 1) c.integer(o.arctrm_node, 8);
    else c.empty();
    c.code(o.arctrm_dof, std::array<std::string_view, 7>{"", "UX", "UY", "UZ", "ROTX", "ROTY", "ROTZ"}, true);
    c.write();
  }
  if (o.bucopt_method >= 0) {
    Ctlcard c("BUCOPT");
    c.code(o.bucopt_method, std::array<std::string_view, 3>{"", "SUBSP", "LANB"});
    if (o.bucopt_nmode >= 1) c.integer(o.bucopt_nmode, 8);
    else c.empty();
    c.realor(o.bucopt_shift);
    c.realor(o.bucopt_ldmulte, true);
    c.write();
  }
  if (o.cnvtol_label >= 0) {
    // The index is the stored label code, so the order must not change. CURR stands twice, at
    // codes 14 and 19.
    static constexpr std::array<std::string_view, 23> labels = {
        "",     "STAT", "U",   "ROT",  "F",    "M",    "TEMP", "HEAT", "PRES", "V",   "FLOW", "VF",
        "VOLT", "EMF",  "CURR", "AMPS", "CURT", "MAG",  "A",    "CURR", "FLUX", "CSG", "VLTG"};
    Ctlcard c("CNVTOL");
    c.code(o.cnvtol_label, labels);
    c.realor(o.cnvtol_value);
    c.realor(o.cnvtol_toler);
    if (o.cnvtol_norm >= 1) c.integer(o.cnvtol_norm, 8);
    else c.empty();
    c.realor(o.cnvtol_minref, true);
    c.write();
  }
  if (o.crplim_key >= 0) {
    Ctlcard c("CRPLIM");
    c.code(o.crplim_key, offon);
    c.realor(o.crplim_crcr, true);
    c.write();
  }
  if (o.lnsrch >= 0) {
    Ctlcard c("LNSRCH");
    c.code(o.lnsrch, std::array<std::string_view, 3>{"OFF", "ON", "AUTO"}, true);
    c.write();
  }
  if (o.ncnv_kstop >= 0) {
    Ctlcard c("NCNV");
    c.code(o.ncnv_kstop, std::array<std::string_view, 3>{"0", "1", "2"});
    c.realor(o.ncnv_dlim);
    // Both limits hold their places with empty fields because cplim may follow. Being last, cplim
    // is dropped when it is not above 0.
    for (const hxint lim : {o.ncnv_itlim, o.ncnv_etlim}) {
      if (lim >= 1) c.integer(lim, 8);
      else c.empty();
    }
    if (o.ncnv_cplim > 0) c.integer(o.ncnv_cplim, 8);
    c.write();
  }
  if (o.neqit >= 0) {
    Ctlcard c("NEQIT");
    // A value of 0 writes the command's name without a number.
    if (o.neqit > 0) c.integer(o.neqit, 8);
    c.write();
  }
  if (o.nlgeom >= 0) {
    Ctlcard c("NLGEOM");
    c.code(o.nlgeom, offon, true);
    c.write();
  }
  if (o.nropt_option >= 0) {
    Ctlcard c("NROPT");
    c.code(o.nropt_option, std::array<std::string_view, 5>{"AUTO", "FULL", "MODI", "INIT", "UNSYM"});
    c.code(o.nropt_adaptky, offon, true);
    c.write();
  }
  if (o.pred_given >= 0) {
    Ctlcard c("PRED");
    // pred_given has opened the card, so the first key may itself be unset here and then leaves an
    // empty field.
    c.code(o.pred_sskey, offon);
    c.code(o.pred_lskey, offon, true);
    c.write();
  }
  // The prestress key of "pstres", or where that was not given the one of
  // "sstif", which sets the same switch: ANSYS takes it on PSTRES alone.
  const hxint prestress = o.pstres >= 0 ? o.pstres : o.sstif;
  if (prestress >= 0) {
    Ctlcard c("PSTRES");
    c.code(prestress, offon, true);
    c.write();
  }
}

void ansdamping() {
  const Ansopt& o = ansopt();
  auto single = [](std::string_view head, double v) {
    if (!ansunset(v)) deckput(std::string(head) + e13(v));
  };
  single("  ALPHAD,", o.alphad);
  single("  BETAD,", o.betad);
  single("  DMPRAT,", o.dmprat);
  // The cards of several fields have a flag of their own, since a given card may have fields that
  // are unset; the single cards are judged by their one value.
  if (given(o.harfrq_given)) {
    Packcard c;
    c.realor(o.harfrq_beg);
    c.realor(o.harfrq_end);
    c.write("  HARFRQ,");
  }
  single("  HREXP,", o.hrexp);
  if (given(o.hropt_given)) {
    Packcard c;
    c.textor(o.hropt_method);
    c.intor(o.hropt_maxmode);
    c.intor(o.hropt_minmode);
    c.write("  HROPT,");
  }
  if (given(o.hrout_given)) {
    // This is the one card laid out without a blank after each field.
    Packcard c(false);
    c.textor(o.hrout_reimky);
    c.textor(o.hrout_clust);
    c.textor(o.hrout_mcont);
    c.write("  HROUT,");
  }
  single("  LVSCALE,", o.lvscale);
  if (given(o.mdamp_given)) {
    Packcard c;
    // The start location goes through integer, not intor, so -1 would be written as a number and
    // not as an empty field.
    c.integer(o.mdamp_stloc, 10);
    for (const double v : o.mdamp_v) c.realor(v);
    c.write("  MDAMP,");
  }
  if (given(o.modopt_given)) {
    Packcard c;
    c.textor(o.modopt_method);
    c.intor(o.modopt_nmode);
    c.realor(o.modopt_freqb);
    c.realor(o.modopt_freqe);
    c.intor(o.modopt_prmode);
    c.textor(o.modopt_nrmkey);
    c.intor(o.modopt_cekey);
    c.write("  MODOPT,");
  }
  if (given(o.mxpand_given)) {
    Packcard c;
    c.intor(o.mxpand_nmode);
    c.realor(o.mxpand_freqb);
    c.realor(o.mxpand_freqe);
    c.textor(o.mxpand_elcalc);
    c.realor(o.mxpand_signif);
    c.write("  MXPAND,");
  }
  if (given(o.rigid_given)) {
    Packcard c;
    for (const Anstext& t : o.rigid_dof) c.textor(t);
    c.write("  RIGID,");
  }
  if (given(o.subopt_given)) {
    Packcard c;
    for (const hxint v : {o.subopt_subsiz, o.subopt_npad, o.subopt_nperbk, o.subopt_numssi, o.subopt_nshift}) c.intor(v);
    c.textor(o.subopt_strmck);
    c.intor(o.subopt_jcgitr);
    c.write("  SUBOPT,");
  }
  if (given(o.timint_given)) {
    Packcard c;
    c.textor(o.timint_key);
    c.textor(o.timint_lab);
    c.write("  TIMINT,");
  }
  if (given(o.tintp_given)) {
    Packcard c;
    for (const double v : {o.tintp_gamma, o.tintp_alpha, o.tintp_delta, o.tintp_theta, o.tintp_oslm, o.tintp_tol})
      c.realor(v);
    // Two empty fields hold places 7 and 8 of the card, so that the smoothing value lands in place
    // 9.
    c.empty();
    c.empty();
    c.intor(o.tintp_avsmooth);
    c.write("  TINTP,");
  }
  if (given(o.trnopt_given)) {
    Packcard c;
    c.textor(o.trnopt_method);
    c.intor(o.trnopt_maxmode);
    c.textor(o.trnopt_dmpkey);
    c.intor(o.trnopt_minmode);
    c.write("  TRNOPT,");
  }
  if (given(o.psdspl_given)) {
    Packcard c;
    c.intor(o.psdspl_tblno);
    // Both bounds go through real, not realor, and are written whatever they hold. The same is
    // true of the values of PSDWAV, ROCK and SED.
    c.real(o.psdspl_rmin);
    c.real(o.psdspl_rmax);
    c.write("  PSDSPL,");
  }
  if (given(o.psdunit_given)) {
    Packcard c;
    c.intor(o.psdunit_tblno);
    c.textor(o.psdunit_type);
    c.realor(o.psdunit_gvalue);
    c.write("  PSDUNIT,");
  }
  if (given(o.psdwav_given)) {
    Packcard c;
    c.intor(o.psdwav_tblno);
    for (const double v : o.psdwav_v) c.real(v);
    c.write("  PSDWAV,");
  }
  if (given(o.rock_given)) {
    Packcard c;
    for (const double v : o.rock_center) c.real(v);
    for (const double v : o.rock_omega) c.real(v);
    c.write("  ROCK,");
  }
  if (given(o.sed_given)) {
    Packcard c;
    for (const double v : o.sed_dir) c.real(v);
    c.write("  SED,");
  }
  if (given(o.spopt_given)) {
    Packcard c;
    c.textor(o.spopt_stype);
    c.intor(o.spopt_nmode);
    c.textor(o.spopt_elcalc);
    c.write("  SPOPT,");
  }
  if (given(o.srss_given)) {
    Packcard c;
    c.realor(o.srss_signif);
    c.textor(o.srss_label);
    c.write("  SRSS,");
  }
}

void ansspectrum(const Mergedcurves& curves) {
  const Ansopt& o = ansopt();
  if (o.addam_given == 1) {
    Ctlcard c("ADDAM");
    for (const double v : {o.addam_af, o.addam_aa, o.addam_ab, o.addam_ac, o.addam_ad}) c.realor(v);
    c.realor(o.addam_amin, true);
    c.write();
  }
  // The mode combinations: significance level and label.
  auto combination = [](std::string_view name, hxint key, double signif, bool emptylabel) {
    // The card is returned unwritten so that DSUM can add its time behind the label. For that
    // reason DSUM keeps an empty label field, while the other combinations drop it.
    Ctlcard c(name);
    c.realor(signif);
    c.code(key, dispvelacel, !emptylabel);
    return c;
  };
  if (o.cqc_key >= 0) combination("CQC", o.cqc_key, o.cqc_signif, false).write();
  if (o.dsum_key >= 0) {
    Ctlcard c = combination("DSUM", o.dsum_key, o.dsum_signif, true);
    c.realor(o.dsum_td, true);
    c.write();
  }
  // At most four curves are taken, whatever count is stored.
  const hxint nsv = std::clamp<hxint>(o.svfreq_n, 0, 4);
  for (hxint i = 0; i < nsv; ++i) {
    const hxint lc = o.svfreq_lc[i];
    const double damp = o.svfreq_damp[i];
    // An undefined curve counts as one without points, and its words are not asked for.
    const hxint points = curves.defined(lc) ? static_cast<hxint>(curves.word(lc, Lcw::points)) : 0;
    if (points < 1) {
      putmsgtext(" warning - load curve " + msgi(lc, 8) + " does not exist");
      // The missing curve still gets a bare FREQ card, but no SV cards, and the loop goes on with
      // the next curve.
      deckput("  FREQ ");
      continue;
    }
    constexpr hxint most = 20;
    if (points > most)
      putmsgtext(" warning - only first " + msgi(most, 8) + " coord. of load curve " + msgi(lc, 8) + " written");
    const hxint p = std::min(points, most);
    const hxint start = static_cast<hxint>(curves.word(lc, Lcw::start));
    // All abscissas of the curve go out before its first ordinate. With 12 points this makes two
    // FREQ cards of 9 and 3 values, then two SV cards split the same way; the most, 20 points,
    // splits into 9, 9 and 2.
    for (const bool ordinates : {false, true}) {
      for (hxint first = 0; first < p; first += 9) {
        Ctlcard c(ordinates ? "SV" : "FREQ");
        // Each SV card, continuation cards too, starts with the damping; a damping not above 0
        // leaves that field empty.
        if (ordinates) {
          if (damp > 0) c.real(damp);
          else c.empty();
        }
        // The points are stored as pairs, the abscissa of point k at start + 2k and its ordinate
        // one place further.
        for (hxint k = first; k < std::min(first + 9, p); ++k) c.real(curves.point(start + 2 * k + (ordinates ? 1 : 0)));
        c.write();
      }
    }
  }
  if (o.grp_key >= 0) combination("GRP", o.grp_key, o.grp_signif, false).write();
  if (o.nrlsum_key >= 0) combination("NRLSUM", o.nrlsum_key, o.nrlsum_signif, false).write();
}

void ansspectype() {
  const Ansopt& o = ansopt();
  if (given(o.svtyp_given)) {
    Packcard c;
    c.textor(o.svtyp_ksv);
    c.realor(o.svtyp_fact);
    c.write("  SVTYP,");
  }
  if (given(o.vddam_given)) {
    Packcard c;
    c.realor(o.vddam_vf);
    // An unset coefficient still takes an empty field, so the ones behind it keep their places.
    for (const double v : o.vddam_vabc) c.realor(v);
    c.write("  VDDAM,");
  }
}

}  // namespace hx
