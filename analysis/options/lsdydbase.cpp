// The LS-DYNA database output options: see lsdydbase.h.
#include "analysis/options/lsdydbase.h"

#include <cstring>
#include <span>
#include <string_view>
#include <string>

#include "analysis/options/dynaopts.h"
#include "analysis/options/lsdyloads.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

Dynaopt& opt() { return dynaoptset(); }
Dynadb& db() { return dynadbset(); }

// The ASCII history files in the order of ascii::; each takes its name and,
// for the binary flag, the name followed by "bn" cut to eight characters.
// rbout takes no binary-flag word.
struct Asciiword {
  const char* name;
  const char* binword;
};
constexpr Asciiword asciiwords[ascii::count] = {
    {"abstat", "abstatbn"},   {"avsflt", "avsfltbn"}, {"bndout", "bndoutbn"},
    {"defgeo", "defgeobn"},   {"deforc", "deforcbn"}, {"elout", "eloutbn"},
    {"gceout", "gceoutbn"},   {"glstat", "glstatbn"}, {"h3out", "h3outbn"},
    {"jntforc", "jntforcb"},  {"matsum", "matsumbn"}, {"movie", "moviebn"},
    {"mpgs", "mpgsbn"},       {"ncforc", "ncforcbn"}, {"nodfor", "nodforbn"},
    {"nodout", "nodoutbn"},   {"rbout", nullptr},     {"rbdout", "rbdoutbn"},
    {"rcforc", "rcforcbn"},   {"rwforc", "rwforcbn"}, {"sbtout", "sbtoutbn"},
    {"secforc", "secforcb"},  {"sleout", "sleoutbn"}, {"spcforc", "spcforcb"},
    {"sphout", "sphoutbn"},   {"ssstat", "ssstatbn"}, {"swforc", "swforcbn"},
    {"tprint", "tprintbn"},   {"trhist", "trhistbn"},
};

bool asciiword(const char* word) {
  for (int k = 0; k < ascii::count; ++k) {
    const Asciiword& a = asciiwords[k];
    const bool dt = wordis(word, a.name);
    const bool bin = a.binword != nullptr && wordis(word, a.binword);
    if (!dt && !bin) continue;
    double v = 0.0;
    if (!readrealval(dt ? " time between output:" : " flag for binary file:", v)) return true;
    (dt ? opt().asciidt : opt().asciibin)[k] = v;
    opt().asciigiven[k] = 1;
    return true;
  }
  return false;
}

// The next node set id or coordinate system id of the nodal force groups;
// a full list keeps the operand in the input.
void forcegroupid(bool nodeset) {
  Dynaopt& o = opt();
  hxint& count = nodeset ? o.nfgnsidcount : o.nfgcidcount;
  if (count >= 10) {
    putmsgtext(std::string(" warning - only ") + fmti(10, 2) +
               (nodeset ? " of Nodal Set ID wiil be saved" : " of Coord. system ID wiil be saved"));
    return;
  }
  double v = 0.0;
  if (!readrealval(nodeset ? " nodal set id:" : " coordinate system id:", v)) return;
  (nodeset ? o.nfgnsid : o.nfgcid)[count] = v;
  ++count;
}

// A field set unset, then read; true when the value was read.
bool unsetread(const char* prompt, double& field) {
  field = unsetreal;
  return readrealval(prompt, field);
}

// The binary databases: each takes its options in a fixed order, every
// option at most once; "lcdt" and "nr" are two words for one place.
struct Binopt {
  const char* word;
  const char* prompt;
  int column;
};
constexpr Binopt dtcycl{"dtcycl", " time between output:", bindb::dt};
constexpr Binopt lcdt{"lcdt", " load curve ID:", bindb::lcdt};
constexpr Binopt nr{"nr", " # of writing restart file:", bindb::lcdt};
constexpr Binopt beam{"beam", " Beam elements option:", bindb::beam};
constexpr Binopt npltc{"npltc", " DT=ENDTIME/NPLTC:", bindb::npltc};
constexpr Binopt psetid{"psetid", " set part id:", bindb::psetid};
constexpr Binopt istats{"istats", " level of statistics:", bindb::istats};
constexpr Binopt tstart{"tstart", " simulation time:", bindb::tstart};
constexpr Binopt iavg{"iavg", " interval to write:", bindb::iavg};

// A place of the order: one or two words that fill it.
struct Binplace {
  const Binopt* a;
  const Binopt* b = nullptr;
};

struct Bindbword {
  const char* word;
  int db;
  Binplace places[5];
  int nplaces;
};
const Bindbword bindbwords[] = {
    {"d3drlf", bindb::d3drlf, {{&dtcycl}, {&nr}}, 2},
    {"d3rdfl", bindb::d3drlf, {{&dtcycl}, {&nr}}, 2},
    {"d3dump", bindb::d3dump, {{&dtcycl}, {&nr}}, 2},
    {"d3mean", bindb::d3mean, {{&dtcycl}, {&lcdt, &nr}, {&istats}, {&tstart}, {&iavg}}, 5},
    {"d3part", bindb::d3part, {{&dtcycl}, {&lcdt, &nr}, {&beam}, {&npltc}, {&psetid}}, 5},
    {"d3plot", bindb::d3plot, {{&dtcycl}, {&lcdt, &nr}, {&beam}, {&npltc}}, 4},
    {"d3thdt", bindb::d3thdt, {{&dtcycl}, {&lcdt, &nr}}, 2},
    {"runrsf", bindb::runrsf, {{&dtcycl}, {&nr}}, 2},
    {"intfor", bindb::intfor, {{&dtcycl}, {&lcdt, &nr}}, 2},
    {"d3crck", bindb::d3crck, {{&dtcycl}, {&lcdt, &nr}}, 2},
};

// The blocks of option words read ahead: a word is taken only when it is
// one of the block's own words or ";"; any other word ends the block and is
// left for the command loop.
struct Ahead {
  char w[8];
  hxint kind = 0;
  bool isword(const char* name) const { return kind == 3 && wordis(w, name); }
};
bool peek(std::string_view prompt, Ahead& a) { return peekword(prompt, a.w, a.kind) == Status::ok; }
void take() {
  char w[8];
  (void)readword(" ", w);
}

// The place of an option word among the places from `from` on, or -1.
int optplace(const Bindbword& b, const Ahead& a, int from, const Binopt*& opt) {
  for (int j = from; j < b.nplaces; ++j) {
    const Binplace& pl = b.places[j];
    if (a.isword(pl.a->word)) opt = pl.a;
    else if (pl.b != nullptr && a.isword(pl.b->word)) opt = pl.b;
    else continue;
    return j;
  }
  return -1;
}

// An option word of the block that can no longer follow ends it; it is
// taken with its value.
void dropoption() {
  take();
  Ahead a;
  if (peek(" next option or ; :", a) && a.kind == 2) take();
}

void bindbword(const Bindbword& b) {
  Dynadb& d = db();
  double before[8];
  std::memcpy(before, d.binset[b.db], sizeof before);
  bindbreset(b.db);
  bool read = false;
  const char* prompt = " specification type:";
  int pos = 0;
  for (Ahead a; peek(prompt, a); prompt = " next option or ; :") {
    if (a.isword(";")) {
      take();
      break;
    }
    const Binopt* opt = nullptr;
    const int j = optplace(b, a, pos, opt);
    if (j < 0) {
      if (optplace(b, a, 0, opt) >= 0) dropoption();
      break;
    }
    take();
    pos = j + 1;
    double v = 0.0;
    if (!readrealval(opt->prompt, v)) break;
    d.binset[b.db][opt->column] = v;
    d.bingiven[b.db] = 1;
    read = true;
  }
  // A database word that read no option keeps the settings it had.
  if (!read) std::memcpy(d.binset[b.db], before, sizeof before);
}

// "xtfile": its options "nsid" and "cid" add to the nodal force groups.
void xtfileword() {
  Dynadb& d = db();
  bindbreset(bindb::xtfile);
  d.bingiven[bindb::xtfile] = 1;
  const char* prompt = " specification type:";
  int pos = 0;
  for (Ahead a; peek(prompt, a); prompt = " next option or ; :") {
    if (a.isword(";")) {
      take();
      return;
    }
    const bool nsid = a.isword("nsid"), cid = a.isword("cid");
    if ((nsid && pos > 0) || (cid && pos > 1)) {
      dropoption();
      return;
    }
    if (!nsid && !cid) return;
    take();
    pos = nsid ? 1 : 2;
    forcegroupid(nsid);
  }
}

// "fsi": the output interval and the surfaces of work array 210.
void fsiword() {
  Dynadb& d = db();
  d.fsigiven = 1;
  Ahead a;
  if (!peek(" specification type:", a)) return;
  if (a.isword("dt")) {
    take();
    double v = 0.0;
    if (!readrealval(" output interval: ", v)) return;
    d.fsidt = v;
    if (!peek(" next option or ; :", a)) return;
  }
  static constexpr const char* fieldwords[3] = {"id", "sid", "stype"};
  static constexpr const char* prompts[3] = {" surface id:", " set id for geometrical surface:",
                                             " set type:"};
  while (!a.isword(";")) {
    const hxint n = walen(wa::dynafsi) / 3 + 1;
    waensure(wa::dynafsi, 3 * n);
    for (hxint k = 0; k < 3; ++k) wasetreal(wa::dynafsi, 3 * n - 2 + k, unsetreal);
    d.nfsi = n;
    for (int f = 0; f < 3; ++f) {
      if (!a.isword(fieldwords[f])) continue;
      take();
      double v = 0.0;
      if (!readrealval(prompts[f], v)) return;
      wasetreal(wa::dynafsi, 3 * n - 2 + f, v);
      if (!peek(" next option or ; :", a)) return;
      if (a.isword(";")) break;
    }
    if (!a.isword("id") && !a.isword("sid") && !a.isword("stype")) break;
  }
  if (a.isword(";")) take();
}

}  // namespace

void bindbreset(hxint n) {
  if (n < 1 || n > 10) return;
  for (double& v : db().binset[n]) v = unsetreal;
}

namespace {

// The extent values: read after the given flag is set; some are folded onto
// their two allowed values.
enum class Fold { none, onetwo, zeroone };
struct Extword {
  const char* word;
  const char* prompt;
  hxint Dynaopt::*field;
  Fold fold;
};
constexpr Extword extwords[] = {
    {"neiph", " number of variables:", &Dynaopt::neiph, Fold::none},
    {"neips", " number of variables:", &Dynaopt::neips, Fold::none},
    {"maxint", " shell integration pts:", &Dynaopt::maxint, Fold::none},
    {"strflg", " off or on (0 or 1):", &Dynaopt::strflg, Fold::none},
    {"sigflg", " 1(include) or 2(exclude):", &Dynaopt::sigflg, Fold::onetwo},
    {"epsflg", " 1(include) or 2(exclude):", &Dynaopt::epsflg, Fold::onetwo},
    {"rltflg", " 1(include) or 2(exclude):", &Dynaopt::rltflg, Fold::onetwo},
    {"engflg", " 1(include) or 2(exclude):", &Dynaopt::engflg, Fold::onetwo},
    {"cmpflg", " 0(global) or 1(local):", &Dynaopt::cmpflg, Fold::zeroone},
    {"ieverp", " 0(more than 1) or 1:", &Dynaopt::ieverp, Fold::zeroone},
    {"beamip", " beam integration points:", &Dynaopt::beamip, Fold::none},
    {"dcomp", " 1,3(off) or 2,4(on):", &Dynaopt::dcomp, Fold::none},
    {"shge", " 1(off) or 2(on):", &Dynaopt::shge, Fold::onetwo},
    {"stssz", " 1(off) or 2(on) or 3:", &Dynaopt::stssz, Fold::none},
    {"n3thdt", " 1(off) or 2(on):", &Dynaopt::n3thdt, Fold::onetwo},
    {"nintsld", " # of integration points:", &Dynaopt::nintsld, Fold::none},
};

// The table marks of entity type t of extent e: its entries and their count.
hxint* exttable(int e, hxint t, hxint& size) {
  Dynadb& d = db();
  switch (t) {
    case 0: size = 3; return d.exttab0[e];
    case 1: size = 7; return d.exttab1[e];
    case 2: size = 6; return d.exttab2[e];
    case 3: size = 60; return d.exttab3[e];
    default: size = 60; return d.exttab4[e];
  }
}

// "lsavs", "lsmpgs", "lsmovie": entity types and their table numbers. A
// word that is no number and no ";" ends the command and is left in the input.
void entityextent(int e) {
  Dynadb& d = db();
  d.extgiven[e] = 1;
  for (;;) {
    // Entity type.
    Ahead a;
    if (!peek(" next entity type or ; :", a)) return;
    if (a.isword(";")) {
      take();
      return;
    }
    if (a.isword(":")) {
      take();
      inputerrtext(" error - invalid entity type");
      return;
    }
    if (a.kind != 2) return;
    hxint t = 0;
    if (!readintval(" next entity type:", t)) return;
    if (t < 0 || t > 4) {
      inputerrtext(" error - invalid entity type");
      return;
    }
    // Table numbers until ";".
    for (;;) {
      if (!peek(" next table number or ; :", a)) return;
      if (a.isword(";")) {
        take();
        break;
      }
      if (a.isword(":")) {
        take();
        inputerrtext(" error - invalid table number");
        return;
      }
      if (a.kind != 2) return;
      hxint k = 0;
      if (!readintval(" next table number:", k)) return;
      hxint size = 0;
      hxint* tab = exttable(e, t, size);
      if (k < 1 || k > size) {
        inputerrtext(" error - invalid table number");
        return;
      }
      d.exttype[e][t] = 1;
      tab[k - 1] = k;
    }
  }
}

// "ssstatex": PSID1 to PSID8 in ascending order, each optional.
void ssstatexword() {
  Dynadb& d = db();
  Ahead a;
  if (!peek(" ", a)) return;
  d.ssstatgiven = 1;
  if (a.isword(";")) {
    take();
    return;
  }
  for (double& v : d.psid) v = unsetreal;
  char names[8][6];
  for (int j = 0; j < 8; ++j) {
    const char name[6] = {'p', 's', 'i', 'd', static_cast<char>('1' + j), '\0'};
    std::memcpy(names[j], name, sizeof name);
    if (!a.isword(names[j])) continue;
    take();
    double v = 0.0;
    if (!readrealval(" ", v)) return;
    d.psid[j] = v;
    if (!peek(" ", a)) return;
  }
  if (a.isword(";")) {
    take();
    return;
  }
  for (const char* n : names)
    if (a.isword(n)) return dropoption();
}

}  // namespace

bool lsdyextent(const char* word) {
  Dynaopt& o = opt();
  for (const Extword& x : extwords) {
    if (!wordis(word, x.word)) continue;
    o.extentgiven = 1;
    hxint v = 0;
    if (!readintval(x.prompt, v)) return true;
    if (x.fold == Fold::onetwo) v = v == 1 ? 1 : 2;
    else if (x.fold == Fold::zeroone) v = v == 0 ? 0 : 1;
    o.*x.field = v;
    // The third card carries nintsld alone.
    if (x.field == &Dynaopt::nintsld) o.extentcard3 = 1;
    return true;
  }
  if (wordis(word, "lsavs")) entityextent(0);
  else if (wordis(word, "lsmpgs")) entityextent(1);
  else if (wordis(word, "lsmovie")) entityextent(2);
  else if (wordis(word, "ssstatex")) ssstatexword();
  else return false;
  return true;
}

namespace {

// The next word of the cross-section operands: false when it is no word
// of words nor ";" (it stays in the input) or the command is abandoned.
bool xsecnext(std::string_view prompt, std::span<const std::string_view> words, char (&w)[8]) {
  bool own = false;
  return optlistword(prompt, words, w, own) && own;
}

constexpr std::string_view planewords[14] = {"psid", "xct", "yct", "zct", "xch", "ych", "zch",
                                             "xhev", "yhev", "zhev", "lenl", "lenm", "id", "itype"};

// The plane form: the values in list order, each at most once; a value
// word out of order is read and passed over; a word of no value stays in
// the input for the next command.
void xsecplane() {
  Dynadb& d = db();
  const char* prompt = " section variables:";
  int next = 0;
  for (;;) {
    char w[8];
    if (!xsecnext(prompt, planewords, w) || wordis(w, ";")) return;
    int k = 0;
    while (!wordis(w, planewords[k])) ++k;
    double v = 0.0;
    if (!readrealval(" " + std::string(planewords[k]) + ":", v)) return;
    if (k >= next) {
      d.cplanevals[k] = v;
      next = k + 1;
    }
    if (next == 14) {
      // After the last value only a closing ";" is taken.
      (void)xsecnext(" next option or ; :", {}, w);
      return;
    }
    prompt = " next option or ; :";
  }
}

// The identified form: an id, then a heading of one word.
void xsecid() {
  Dynadb& d = db();
  char w[8];
  constexpr std::string_view idwords[2] = {"csid", "heading"};
  if (!xsecnext(" ID option:", idwords, w) || wordis(w, ";")) return;
  if (wordis(w, "csid")) {
    if (!readrealval(" cross section id:", d.csid)) return;
    if (!xsecnext(" next option or ; :", std::span(idwords + 1, 1), w) || !wordis(w, "heading")) return;
  }
  char t[8];
  if (readword(" cross section descriptor:", t) != Status::ok) return;
  std::memcpy(d.csdesc, t, sizeof t);
}

}  // namespace

void xsecreset(hxint form) {
  Dynadb& d = db();
  if (form == 1) {
    for (double& v : d.cplanevals) v = unsetreal;
  } else if (form == 2) {
    std::memset(d.csdesc, ' ', sizeof d.csdesc);
    d.csid = unsetreal;
  }
}

void lsdyxsec(hxint form) {
  if (form == 1) xsecplane();
  else if (form == 2) xsecid();
}

namespace {

void xsecword(hxint form) {
  db().cplane = form;
  xsecreset(form);
  lsdyxsec(form);
}

}  // namespace

void lsdydbase(const char* word, hxint& found) {
  found = 1;
  if (asciiword(word)) return;
  if (wordin(word, {"nsid", "nodfnsid"})) return forcegroupid(true);
  if (wordin(word, {"cid", "nodfcid"})) return forcegroupid(false);
  Dynadb& d = db();
  struct Adams {
    const char* word;
    const char* prompt;
    double Dynadb::*field;
  };
  static constexpr Adams adams[] = {{"iflagadm", "neutral file flag:", &Dynadb::adamsflag},
                                    {"m_units", "mass unit:", &Dynadb::adamsmass},
                                    {"l_units", "length unit:", &Dynadb::adamslength},
                                    {"t_units", "time unit:", &Dynadb::adamstime}};
  for (const Adams& a : adams)
    if (wordis(word, a.word)) {
      if (unsetread(a.prompt, d.*a.field)) d.adamsgiven = 1;
      return;
    }
  for (const Bindbword& b : bindbwords)
    if (wordis(word, b.word)) return bindbword(b);
  if (wordis(word, "xtfile")) return xtfileword();
  if (wordis(word, "iform")) {
    if (unsetread(" output format:", d.iform)) d.formatgiven = 1;
    return;
  }
  if (wordis(word, "ibinary")) {
    if (unsetread(" word size:", d.ibinary)) d.formatgiven = 1;
    return;
  }
  if (wordis(word, "fsi")) return fsiword();
  if (wordin(word, {"iflagspr", "iflag"})) {
    Dynaopt& o = opt();
    o.sprfgiven = 1;
    o.sprftype = 0;
    hxint v = 0;
    if (readintval(" flag for output type:", v)) o.sprftype = v;
    return;
  }
  if (wordis(word, "superpl")) {
    double v = 0.0;
    if (readrealval(" time between output:", v)) d.superpl = v;
    return;
  }
  if (lsdyextent(word)) return;
  if (wordis(word, "cplane")) return xsecword(1);
  if (wordis(word, "idhead")) return xsecword(2);
  if (wordis(word, "gvst")) return gravload();
  found = 0;
}

}  // namespace hx
