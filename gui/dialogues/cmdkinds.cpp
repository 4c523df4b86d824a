// The command text of each kind of recorded part command: see cmdkinds.h.
// The table holds a row per list; a row's alternatives are tried in order,
// the first whose keyword value and test hold writes the text, each of its
// steps when its tests hold.
#include "gui/dialogues/cmdkinds.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "core/numfield.h"
#include "core/wacatalog.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "part/histtext.h"
#include "part/precstore.h"

namespace hx {

// Word numbers count from 1, so word k is w[k.n - 1]. The word holds the bit pattern of a double,
// which bit_cast reinterprets; a numeric conversion would give a wrong value. A number outside 1
// .. n reads as 0.0, so a step tested with rne(word, 0) is left out when the record is too short
// to hold its word.
double Cmdrec::r(Rword k) const {
  return k.n >= 1 && k.n <= n ? std::bit_cast<double>(w[k.n - 1]) : 0.0;
}

namespace cmdtab {

// A test on the record's words.
struct Test {
  // The i kinds read the word through Cmdrec::i and the r kinds through Cmdrec::r. A kind of the
  // wrong family would read a double's bits as an integer or the reverse, so the builders below
  // tie each kind to the word type it needs.
  enum Kind : std::uint8_t {
    always,
    ieq,     // int word w == v
    ine,     // int word w != v
    igt,     // int word w > v
    ige,     // int word w >= v
    ilt,     // int word w < v
    in01,    // int word w is 0 or 1
    req,     // real word w == v
    rne,     // real word w != v
    rgt,     // real word w > v
    rieq,    // real word w rounded == v
    rweq,    // real word w == real word other
    rwne,    // real word w != real word other
  } k = always;
  hxint w = 0;
  // One double serves both families: integer tests cast it back to hxint before comparing, which
  // is exact for the small codes used in the table.
  double v = 0.0;
  hxint other = 0;
  Test() = default;
  Test(Kind kind, hxint word, double value = 0.0, hxint second = 0) : k(kind), w(word), v(value), other(second) {}
  // Real comparisons are exact, with no tolerance, so rne(word, 0) lets even a tiny nonzero value
  // be written. The one exception is rieq, which rounds first: a code stored as 1.9999999 still
  // equals 2. A default Test is of kind always and so puts no condition on its step or
  // alternative.
  bool holds(const Cmdrec& rec) const {
    const Iword iw{w};
    const Rword rw{w};
    switch (k) {
      case always: return true;
      case ieq: return rec.i(iw) == static_cast<hxint>(v);
      case ine: return rec.i(iw) != static_cast<hxint>(v);
      case igt: return rec.i(iw) > static_cast<hxint>(v);
      case ige: return rec.i(iw) >= static_cast<hxint>(v);
      case ilt: return rec.i(iw) < static_cast<hxint>(v);
      case in01: return rec.i(iw) == 0 || rec.i(iw) == 1;
      case req: return rec.r(rw) == v;
      case rne: return rec.r(rw) != v;
      case rgt: return rec.r(rw) > v;
      case rieq: return nintr(rec.r(rw)) == static_cast<hxint>(v);
      case rweq: return rec.r(rw) == rec.r(Rword{other});
      case rwne: return rec.r(rw) != rec.r(Rword{other});
    }
    return false;
  }
};
// These builders are the table's vocabulary. Iword or Rword in the signature makes the compiler
// reject an integer test on a real word; the Test itself keeps just the word's number, so that
// protection ends once the object is built.
Test ieq(Iword w, hxint v) { return {Test::ieq, w.n, static_cast<double>(v)}; }
Test ine(Iword w, hxint v) { return {Test::ine, w.n, static_cast<double>(v)}; }
Test igt(Iword w, hxint v) { return {Test::igt, w.n, static_cast<double>(v)}; }
Test ige(Iword w, hxint v) { return {Test::ige, w.n, static_cast<double>(v)}; }
Test ilt(Iword w, hxint v) { return {Test::ilt, w.n, static_cast<double>(v)}; }
Test in01(Iword w) { return {Test::in01, w.n}; }
Test req(Rword w, double v) { return {Test::req, w.n, v}; }
Test rne(Rword w, double v) { return {Test::rne, w.n, v}; }
Test rgt(Rword w, double v) { return {Test::rgt, w.n, v}; }
Test rieq(Rword w, hxint v) { return {Test::rieq, w.n, static_cast<double>(v)}; }
// The second word goes into other, and v stays at 0.0 because rweq and rwne never read it.
Test rweq(Rword w, Rword o) { return {Test::rweq, w.n, 0.0, o.n}; }
Test rwne(Rword w, Rword o) { return {Test::rwne, w.n, 0.0, o.n}; }

using Names = std::vector<std::pair<hxint, const char*>>;
// A piece written by code of its own: false when it cannot be written.
using Piece = bool (*)(const Cmdrec&, std::string&);

// A step is plain data that write() interprets, and the meaning of a, b, s, names and fn depends
// on op. A new operation needs an enumerator here, a builder below and a case in write(); without
// the case the step would write nothing and still report success.
struct Step {
  enum Op : std::uint8_t {
    region,  // the command's region
    word,    // the literal s
    ints,    // integer words a to b
    reals,   // real words a to b
    rint,    // real word a rounded, as an integer
    axis,    // "i", "j", "k" for int word a of 1, 2, 3
    expr,    // the expression counted by word a at word a + 1, then ";"
    barexpr,  // the same without the ";"
    text,    // the stored text at int word a
    textr,   // the stored text at real word a rounded
    octal,   // the names of octal code a's digits (that are 1 with b == 1, nonzero with b == 0)
    pick,    // the name that int word a's value has
    extra,   // "&" and the six indices of each further region of the box list at word a
    stop,    // the text ends here
    piece,   // fn
  } op = word;
  // For ints and reals, a and b are the first and last word numbers, both inclusive. For octal, a
  // is the word and b selects the digit rule. The other operations that read a word take it from a
  // and ignore b.
  hxint a = 0, b = 0;
  // The pointer is kept, not a copy of the text, and the same holds for the strings inside names.
  // The steps live in a static table, so the strings must last as long as the program; literals
  // do.
  const char* s = nullptr;
  // The integer of each pair means different things: for pick it is the value to match, for octal
  // it is the digit's index 0 .. 5 in the unpacked code.
  Names names;
  Piece fn = nullptr;
  Test t1, t2;  // the step is written when both hold
  Step(Op o = word, hxint x = 0, hxint y = 0, const char* text = nullptr, Names n = {}, Piece f = nullptr)
      : op(o), a(x), b(y), s(text), names(std::move(n)), fn(f) {}
  // Returns a copy, so one base step can be reused under several conditions. The first call fills
  // t1 and the next one t2; a third call would replace t2, so a step can carry at most two
  // conditions. A rule that needs more, or an "or" between words, has to be a piece.
  Step when(Test t) const {
    Step c = *this;
    (c.t1.k == Test::always ? c.t1 : c.t2) = t;
    return c;
  }
};
Step region() { return {Step::region}; }
Step lit(const char* s) { return {Step::word, 0, 0, s}; }
Step ints(Iword a, Iword b) { return {Step::ints, a.n, b.n}; }
Step ints(Iword a) { return ints(a, a); }
Step reals(Rword a, Rword b) { return {Step::reals, a.n, b.n}; }
Step reals(Rword a) { return reals(a, a); }
Step rint(Rword a) { return {Step::rint, a.n}; }
Step axis(Iword a) { return {Step::axis, a.n}; }
Step expr(Iword a) { return {Step::expr, a.n}; }
Step barexpr(Iword a) { return {Step::barexpr, a.n}; }
Step text(Iword a) { return {Step::text, a.n}; }
Step textr(Rword a) { return {Step::textr, a.n}; }
// With ones true, a digit must be exactly 1 for its name to be written; otherwise any nonzero
// digit will do. The springs, joints and masses use the first rule, the "spdp" condition the
// second.
Step octal(Iword a, Names n, bool ones) { return {Step::octal, a.n, ones ? 1 : 0, nullptr, std::move(n)}; }
Step pick(Iword a, Names n) { return {Step::pick, a.n, 0, nullptr, std::move(n)}; }
Step extra(Iword a) { return {Step::extra, a.n}; }
Step stop() { return {Step::stop}; }
// A Piece is a plain function pointer, so a lambda passed here must capture nothing. What it needs
// has to come from the record or from static data.
Step piece(Piece fn) { return {Step::piece, 0, 0, nullptr, {}, fn}; }
// The real word at the position of an integer word (a layout that keeps a
// real where another form keeps an integer).
Rword asreal(Iword w) { return {w.n}; }

// One alternative of a kind: the keyword by the choosing word's value (any
// value with keys empty: the row's keyword), a test, the steps.
struct Alt {
  // A pair with a null text still matches its value but leaves the row's own keyword in force. The
  // surface row relies on this: every type there is written as "sf" and the type just selects the
  // steps. An empty list matches any value.
  Names keys;
  // This is checked after the keys match. If it fails, the search goes on to the next alternative,
  // so a tested alternative must stand before the untested one with the same key.
  Test t;
  std::vector<Step> steps;
};
// Names the integer word whose value is compared with the keys of the alternatives. With mode none
// that value stays 0, and the rows without a chooser have alternatives with empty keys, which do
// not look at it.
struct Chooser {
  enum Mode : std::uint8_t { none, value, absvalue } mode = none;
  hxint w = 0;
};
Chooser by(Iword w) { return {Chooser::value, w.n}; }
// For a word whose sign carries separate information. The beams use it: a direction of -2 is
// looked up as 2 and gives "jbm", while a later step tests the signed word and adds "reverse".
Chooser byabs(Iword w) { return {Chooser::absvalue, w.n}; }

// One row per list kind. rowof() returns the first row of a kind, so a second row for the same
// kind would never be reached; variants belong in alts.
struct Row {
  Plist kind;
  const char* key;  // the keyword when the alternatives give none
  Chooser chooser;
  std::vector<Alt> alts;
  // A stop step among the alternative's steps suppresses the tail as well.
  std::vector<Step> tail;  // written after any alternative
  // When set, cmdkindtext passes 0 to cmdkey in place of the region's form. It is set for rows
  // whose steps do not begin with the command's region, such as the springs, joints and
  // expressions.
  bool plainkey = false;   // no "i" after the keyword for a progression
  Row(Plist k, const char* keyword, Chooser c, std::vector<Alt> a, std::vector<Step> t = {}, bool plain = false)
      : kind(k), key(keyword), chooser(c), alts(std::move(a)), tail(std::move(t)), plainkey(plain) {}
};

// The six freedoms' names of an octal code's digits, lowest first.
Names dofnames(const char* const n[6]) {
  // The pair's integer is the digit's index, which write() uses directly as a subscript into six
  // unpacked digits, so it must stay within 0 .. 5.
  Names out;
  for (hxint d = 0; d < 6; ++d) out.push_back({d, n[d]});
  return out;
}

// The pieces with a rule of their own.

// "pb", "mb": the coordinates given as one word, then their values.
bool nodeaxes(const Cmdrec& r, std::string& t) {
  // Flags and values alternate in the record, hence the stride of 2, and a flag of 0 means the
  // coordinate is given. With x and z given and y not, the word is "xz", followed by the x value
  // and then the z value.
  std::string w;
  for (hxint d = 0; d < 3; ++d)
    if (r.i(Nodeposw::unset + 2 * d) == 0) w += "xyz"[d];
  cmdword(t, w);
  // This loop has to use the same condition and order as the one that built the word, since the
  // reader of the text can match values to letters by position alone.
  for (hxint d = 0; d < 3; ++d)
    if (r.i(Nodeposw::unset + 2 * d) == 0) cmdreal(t, r.r(Nodeposw::value + 2 * d));
  return true;
}

// "sds": the members of the composite surface.
bool compmembers(const Cmdrec& r, std::string& t) {
  // The start and the count are stored as reals, and adding 0.5 before the cast rounds a
  // nonnegative value to the nearest integer. Here s is the number of entries before the first
  // member: s = 4 and c = 3 list entries 5, 6 and 7.
  const auto s = static_cast<hxint>(r.r(Sfw::desc + 3) + 0.5);
  const auto c = static_cast<hxint>(r.r(Sfw::desc + 4) + 0.5);
  // Refuses a range that does not lie within the array; the caller then drops the whole command
  // text. A count of 0 passes and writes no members.
  if (c < 0 || s < 0 || s + c > walen(wa::compsurf)) return false;
  for (hxint e = s + 1; e <= s + c; ++e) cmdint(t, waint(wa::compsurf, e));
  return true;
}

// "spdp" after its freedoms: the orientation option, print flag and offset.
bool springtail(const Cmdrec& r, std::string& t) {
  // One integer packs two settings: the remainder by 16 is the orientation option and the quotient
  // the print flag. The value 18 is 1 * 16 + 2, so it writes "orop" with 2 and then "prflg 1". Any
  // nonzero quotient is written as 1.
  const hxint opt = r.i(Condw::option);
  const hxint o = opt % 16;
  if (o == 1 || o == 2) {
    cmdword(t, "orop");
    cmdint(t, o);
    // For this kind the words named death, dir + 1 and dir + 2 hold the three components, and the
    // word named birth holds the offset. The row therefore must not add the shared birth and death
    // steps to "spdp", or the same words would be written twice with another meaning.
    const std::pair<const char*, Rword> co[3] = {
        {"xco", Condw::death}, {"yco", Condw::dir + 1}, {"zco", Condw::dir + 2}};
    for (const auto& [w, v] : co)
      if (r.r(v) != 0.0) {
        cmdword(t, w);
        cmdreal(t, r.r(v));
      }
  }
  if (opt / 16 != 0) cmdword(t, "prflg 1");
  if (r.r(Condw::birth) != 0.0) {
    cmdword(t, "ofsi");
    cmdreal(t, r.r(Condw::birth));
  }
  return true;
}

// "mom": the moment's axis.
bool momentaxis(const Cmdrec& r, std::string& t) {
  // The test for x comes first and looks at y and z alone, so a zero vector also gives "x". Then y
  // or z is written when it is the single nonzero component. A direction with two or more nonzero
  // components adds no axis word.
  const double y = r.r(Condw::dir + 1), z = r.r(Condw::dir + 2);
  if (y == 0.0 && z == 0.0) cmdword(t, "x");
  else if (r.r(Condw::dir) == 0.0) {
    if (z == 0.0) cmdword(t, "y");
    else if (y == 0.0) cmdword(t, "z");
  }
  return true;
}

// "frb": the rotation's direction, an axis or a vector.
bool rotationdir(const Cmdrec& r, std::string& t) {
  // An option of 1 puts an "e" before the direction word. The axis forms need an exact unit
  // vector: (0, 0, 1) becomes "z", but (0, 0, 2) falls through to the vector form and keeps its
  // three components.
  const bool e = r.i(Condw::option) == 1;
  const double x = r.r(Condw::dir), y = r.r(Condw::dir + 1), z = r.r(Condw::dir + 2);
  if (x == 1.0 && y == 0.0 && z == 0.0) cmdword(t, e ? "ex " : "x ");
  else if (x == 0.0 && y == 1.0 && z == 0.0) cmdword(t, e ? "ey " : "y ");
  else if (x == 0.0 && y == 0.0 && z == 1.0) cmdword(t, e ? "ez " : "z ");
  else {
    cmdword(t, e ? "ev " : "v ");
    cmdreals(t, &x, 1);
    cmdreal(t, y);
    cmdreal(t, z);
  }
  return true;
}

// "as": "1" for the last thickness (stored negated), "0" for the first.
bool asthick(const Cmdrec& r, std::string& t) {
  // The sign is a flag and the magnitude the thickness: -0.25 writes "1" and then 0.25, while 0.25
  // writes "0" and then 0.25. A value of zero counts as the first thickness.
  const double v = r.r(Spacingw::value);
  cmdword(t, v < 0.0 ? "1" : "0");
  cmdreal(t, std::abs(v));
  return true;
}

// "si": the interface, the slave's failure values and exponents, friction.
bool sliding(const Cmdrec& r, std::string& t) {
  cmdint(t, r.i(Bcw::siface));
  if (r.i(Bcw::simaster) == 0) {
    cmdword(t, "s");
    const double f1 = r.r(Bcw::sifailure), f2 = r.r(Bcw::sifailure + 1);
    const double e2 = r.r(Bcw::siexponent + 1), e1 = r.r(Bcw::siexponent);
    // The optional values are positional, so leading zeros have to be written when a later value
    // is present. With both failure values 0 and one exponent nonzero, all four numbers appear;
    // with just a failure value nonzero, the exponents are left out.
    if (f1 != 0.0 || f2 != 0.0 || e2 != 0.0 || e1 != 0.0) {
      cmdreal(t, f1);
      cmdreal(t, f2);
      if (e2 != 0.0 || e1 != 0.0) {
        cmdreal(t, e2);
        cmdreal(t, e1);
      }
    }
  } else {
    cmdword(t, "m");
  }
  // The word "fsf" is written for slave and master alike, with or without friction values. With
  // values, the piece adds its own ";" and the row adds another after it, so the text then ends in
  // two.
  cmdword(t, "fsf");
  if (r.r(Bcw::friction) != 0.0 || r.r(Bcw::friction + 1) != 0.0) {
    cmdreal(t, r.r(Bcw::friction));
    cmdreal(t, r.r(Bcw::friction + 1));
    cmdword(t, ";");
  }
  return true;
}

// "mtv": the material pairs of the remap.
bool mtvpairs(const Cmdrec& r, std::string& t) {
  // Pairs count from 1 and pair p occupies words 2p - 1 and 2p. Pairs 2 to 3 thus read words 3 to
  // 6, and the array must be at least 2 * 3 = 6 long. The row skips this piece when the first pair
  // is 0, so 0 means no pairs, while a negative number fails here.
  const hxint a = r.i(Mtvw::firstpair), b = r.i(Mtvw::lastpair);
  if (a < 1 || b < a || 2 * b > walen(wa::mtvpairs)) return false;
  for (hxint p = a; p <= b; ++p) {
    cmdint(t, waint(wa::mtvpairs, 2 * p - 1));
    cmdint(t, waint(wa::mtvpairs, 2 * p));
  }
  return true;
}

// A name packed in two words, at most 16 characters, without the blanks
// that pad it.
std::string packedname(const std::int64_t w[2]) {
  // Two 64-bit words hold exactly 16 characters, so there is no room for a terminating zero and
  // the string has to be built from the length. A negative length gives an empty name.
  char text[16];
  hxint len = 16;
  unpacktext(w, 2, text, len);
  std::string n(text, static_cast<std::size_t>(len < 0 ? 0 : len));
  // Blanks inside the name are kept. For a name of blanks alone, find_last_not_of returns npos;
  // npos + 1 wraps to 0 and the whole string is erased, as wanted.
  n.erase(n.find_last_not_of(' ') + 1);
  return n;
}

// "sd" of a part face: the surface's name, or "(none)".
bool surfacename(const Cmdrec& r, std::string& t) {
  // Each surface has 10 words in the pointer array, with the name in the 7th and 8th. Surface 3
  // starts after word 20, so its name is in words 27 and 28. The range check must pass before the
  // array is read. A first name word of 0 means the surface has no name.
  const hxint s = r.i(Sdfacew::surface);
  const hxint at = (s - 1) * 10;
  if (s < 1 || at + 8 > walen(wa::surfptr)) return false;
  const std::int64_t w[2] = {waint(wa::surfptr, at + 7), waint(wa::surfptr, at + 8)};
  cmdword(t, w[0] == 0 ? std::string("(none)") : packedname(w));
  return true;
}

// "edge": the surface and its edge joined by a point.
bool surfaceedge(const Cmdrec& r, std::string& t) {
  // Each number is right-justified in nine columns and the blanks are then dropped: surface 12
  // with edge 3 becomes "12.3". Two numbers of up to nine digits and the point take 19 characters,
  // which the limit of 20 in the loop covers.
  char f[32];
  std::snprintf(f, sizeof f, "%9lld.%9lld", static_cast<long long>(r.i(Curvew::surface)),
                static_cast<long long>(r.i(Curvew::edge)));
  std::string w;
  for (std::size_t c = 0; c < 20 && f[c] != '\0'; ++c)
    if (f[c] != ' ') w += f[c];
  cmdword(t, w);
  return true;
}

// "splint": which end tangents are given.
bool splintends(const Cmdrec& r, std::string& t) {
  // Builds a two-digit word, one digit per tangent, so "10" means that just the first is given.
  // The row then writes three reals for each given tangent under the same two flags; digits and
  // values must agree or the values would be taken for the wrong end.
  std::string w = r.i(Curvew::given) != 0 ? "1" : "0";
  w += r.i(Curvew::given + 1) != 0 ? "1" : "0";
  cmdword(t, w);
  return true;
}

// The name of a named set from its header array (words 1 and 2 of entry n
// of e words).
bool setname(const Cmdrec& r, std::string& t, hxint array, hxint e) {
  // Sets count from 1 and e is the number of words per entry. Set 3 in an array of 4-word entries
  // starts after word 8, so its name is in words 9 and 10. A number below 1 or an entry beyond the
  // array makes the command broken.
  const hxint n = r.i(Setw::set);
  const hxint at = (n - 1) * e;
  if (n < 1 || at + 2 > walen(array)) return false;
  const std::int64_t w[2] = {waint(array, at + 1), waint(array, at + 2)};
  cmdword(t, packedname(w));
  return true;
}
// A Piece takes just the record and the text, so these wrappers supply the array and its entry
// size. The sizes 4, 6 and 8 have to match the layout of the arrays. All three read the set number
// through Setw, so each kind of set record must keep it in that word.
bool nodesetname(const Cmdrec& r, std::string& t) { return setname(r, t, wa::nodeset118, 4); }
bool facesetname(const Cmdrec& r, std::string& t) { return setname(r, t, wa::faceset, 6); }
bool elemsetname(const Cmdrec& r, std::string& t) { return setname(r, t, wa::elemsetname, 8); }

// "cfc": its identifier.
bool cfcname(const Cmdrec& r, std::string& t) {
  // The packed name is in the record itself and not in a separate array, so there is no index to
  // check and this piece cannot fail.
  const std::int64_t w[2] = {r.i(Cfcw::ident), r.i(Cfcw::zero)};
  cmdword(t, packedname(w));
  return true;
}

// "sfb" with no flow direction: "none" and the text ends.
bool sfbnone(const Cmdrec& r, std::string& t) {
  cmdword(t, "none");
  // The flags are the same words that the row otherwise writes as fixed freedoms. Flags 0 and 1
  // both equal to 1 give "t"; failing that, flag 2 equal to 1 gives "n"; else "none" stands alone.
  // The row's stop step, under the same test as this piece, keeps the freedoms and the ";" from
  // following.
  if (r.i(Sfbw::flags) == 1 && r.i(Sfbw::flags + 1) == 1) cmdword(t, "t");
  else if (r.i(Sfbw::flags + 2) == 1) cmdword(t, "n");
  return true;
}

// "vorur": the curves of the region.
bool vorurcurves(const Cmdrec& r, std::string& t) {
  const hxint n = r.i(Vorurw::ncurves);
  // The record has room for maxcurves curve numbers; a larger count would read words that belong
  // to something else, so the command is given up.
  if (n > Vorurw::maxcurves) return false;
  cmdword(t, "crv");
  for (hxint c = 0; c < n; ++c) cmdint(t, r.i(Vorurw::curves + c));
  cmdword(t, ";");
  return true;
}

// Kind 38 writes its own keyword: a flow boundary ("flowint") when the
// packed name starts with the escape character, else "namreg". Its region
// is written by the row.
std::string regionname(const Cmdrec& r) {
  // Eight words can hold 64 characters, which is the size of the buffer, but the length asked for
  // is 40. Trailing blanks are not removed here, unlike in packedname.
  std::int64_t w[8];
  for (hxint k = 0; k < 8; ++k) w[k] = r.i(Namregw::name + k);
  char text[64];
  hxint len = 40;
  unpacktext(w, 8, text, len);
  return std::string(text, static_cast<std::size_t>(len < 0 ? 0 : len));
}
bool isflowint(const Cmdrec& r) {
  const std::string n = regionname(r);
  // The empty test comes first because n[0] is the deciding character. Code 27 marks the name as a
  // coded one whose next characters are read by flowintname.
  return !n.empty() && n[0] == 27;
}
bool flowintname(const Cmdrec& r, std::string& t) {
  static const Names types = {{'I', "INLET"},  {'O', "OUTLET"}, {'P', "PRESS"},  {'S', "SYMMET"},
                              {'W', "WALL"},   {'C', "CNDBDY"}, {'2', "USER2D"}, {'L', "SOLID"},
                              {'N', "SOLCON"}, {'R', "POROUS"}, {'3', "USER3D"}};
  const std::string n = regionname(r);
  // A name that holds nothing but the escape character has no type letter; the command then ends
  // after its region and still counts as written.
  if (n.size() < 2) return true;
  for (const auto& [c, w] : types)
    if (c == n[1]) cmdword(t, w);
  static const char* const signs[3] = {" - ", " + ", " +- "};
  std::size_t from = 2;
  // The third character is a sign code when its value is 1 to 3, else it already belongs to the
  // name. The characters 27, 'W', 2 followed by "abc" give "WALL", " + " and "abc"; without the
  // code 2 the name starts one character earlier.
  if (n.size() > 2 && n[2] >= 1 && n[2] <= 3) {
    cmdword(t, signs[n[2] - 1]);
    from = 3;
  }
  cmdword(t, from < n.size() ? n.substr(from) : std::string());
  return true;
}
bool namregname(const Cmdrec& r, std::string& t) {
  cmdword(t, regionname(r));
  return true;
}

// The table is built by the lambda on the first call and kept for the rest of the run. It is const
// and never resized, so pointers to its rows, as rowof() returns them, stay valid.
const std::vector<Row>& rows() {
  static const std::vector<Row> table = [] {
    using C = Condw;
    static const char* const d0[6] = {"dx", "dy", "dz", "rx", "ry", "rz"};
    static const char* const d1[6] = {"dx1", "dy1", "dz1", "rx1", "ry1", "rz1"};
    static const char* const d2[6] = {"dx2", "dy2", "dz2", "rx2", "ry2", "rz2"};
    static const char* const dm[6] = {"mdx", "mdy", "mdz", "mrx", "mry", "mrz"};
    const Names dof = dofnames(d0), dof1 = dofnames(d1), dof2 = dofnames(d2);
    const Names ijk = {{1, "i"}, {2, "j"}, {3, "k"}};
    const Names setops = {{1, "-"}, {2, "and"}, {3, "or"}, {4, "="}, {5, "+"}};
    // A condition's birth and death times when given.
    const std::vector<Step> birth = {lit("birth").when(rne(C::birth, 0)), reals(C::birth).when(rne(C::birth, 0))};
    // The word and its value are separate steps with the same test, so they appear or vanish
    // together. Change one test without the other and the text would hold a bare word or a bare
    // number. The same pairing runs through the whole table.
    const std::vector<Step> death = {lit("death").when(rne(C::death, 0)), reals(C::death).when(rne(C::death, 0))};
    // Takes the first list by value and returns the extended copy, so shared lists such as birth,
    // death and relaxing stay unchanged and can be used in several rows.
    auto join = [](std::vector<Step> a, const std::vector<Step>& b) {
      a.insert(a.end(), b.begin(), b.end());
      return a;
    };
    // "b", "lb": the freedoms given, each with its value.
    std::vector<Step> freedoms;
    // A flag of 0 is written too, not skipped: flags 1, 0 and then some other value give "dx 1 dy
    // 0" and nothing for the third freedom. Testing for nonzero here would lose the freedoms
    // explicitly set to 0.
    for (hxint d = 0; d < 6; ++d) {
      freedoms.push_back(lit(d0[d]).when(in01(Consw::flags + d)));
      freedoms.push_back(ints(Consw::flags + d).when(in01(Consw::flags + d)));
    }
    freedoms.push_back(lit(";"));
    // "sfb": the face's fixed freedoms.
    std::vector<Step> sfbfixed;
    static const char* const sfbnames[6] = {"dx 1", "dy 1", "dz 1", "rx 1", "ry 1", "rz 1"};
    // Unlike the list above, just a flag equal to 1 counts here, and the digit is part of the
    // literal.
    for (hxint d = 0; d < 6; ++d) sfbfixed.push_back(lit(sfbnames[d]).when(ieq(Sfbw::flags + d, 1)));
    sfbfixed.push_back(lit(";"));
    // A step with its word when a real word is not 0.
    auto named = [](const char* w, Rword v) {
      return std::vector<Step>{lit(w).when(rne(v, 0)), reals(v).when(rne(v, 0))};
    };
    // The test is passed in because the value that may be left out differs by word: an increment
    // may default to 1, another option to 0. Omission must match the default that the command
    // takes when the word is absent.
    auto namedi = [](const char* w, Iword v, Test t) {
      return std::vector<Step>{lit(w).when(t), ints(v).when(t)};
    };
    // Offsets in the surface alternatives count from here, so sd is the first parameter and sd + 7
    // the eighth. That eighth one tells apart the forms of types 3, 9 and 11; type 12 uses sd + 10
    // instead.
    const Rword sd = Sfw::desc;  // word 8 of the surface's parameters
    using S = Spacingw;
    using B = Bcw;
    using Bm = Beamw;
    // Thicknesses at or below the limit are left out, and t is a second condition from the caller.
    // Both condition slots of the steps are taken, so no further when() can be added to them.
    auto thick = [](const char* w, Rword v, Test t) {
      return std::vector<Step>{lit(w).when(rgt(v, -3.16e18)).when(t), reals(v).when(rgt(v, -3.16e18)).when(t)};
    };
    std::vector<Step> beamtail = {ints(Bm::nbeams, Bm::mat),
                                  lit("v").when(ieq(Bm::orient, 4)),
                                  reals(Bm::vector, Bm::vector + 2).when(ieq(Bm::orient, 4)),
                                  pick(Bm::orient, {{1, "i"}, {2, "j"}, {3, "k"}, {5, "sd"}, {6, "none"}}),
                                  ints(Bm::surface).when(ieq(Bm::orient, 5))};
    beamtail = join(beamtail, namedi("si", Bm::si, ine(Bm::si, 0)));
    // Words thick and thick + 2 are the t values of the two ends, thick + 1 and thick + 3 the s
    // values. Equal ends give one word, different ends two. With 0.1, 0.2, 0.1, 0.3 in the four
    // words the text is "tthi" 0.1, "sthi1" 0.2 and "sthi2" 0.3.
    beamtail = join(beamtail, thick("sthi", Bm::thick + 1, rweq(Bm::thick + 1, Bm::thick + 3)));
    beamtail = join(beamtail, thick("tthi", Bm::thick, rweq(Bm::thick, Bm::thick + 2)));
    beamtail = join(beamtail, thick("sthi1", Bm::thick + 1, rwne(Bm::thick + 1, Bm::thick + 3)));
    beamtail = join(beamtail, thick("tthi1", Bm::thick, rwne(Bm::thick, Bm::thick + 2)));
    beamtail = join(beamtail, thick("sthi2", Bm::thick + 3, rwne(Bm::thick + 1, Bm::thick + 3)));
    beamtail = join(beamtail, thick("tthi2", Bm::thick + 2, rwne(Bm::thick, Bm::thick + 2)));
    beamtail.push_back(lit("reverse").when(ilt(Bm::dir, 0)));
    beamtail = join(beamtail, named("csarea", Bm::props));
    beamtail = join(beamtail, named("sharea", Bm::props + 1));
    // The three inertias are written as a group as soon as one is nonzero. A step's two tests are
    // joined by "and", so this "or" over three words needs code of its own.
    beamtail.push_back(piece([](const Cmdrec& r, std::string& t) {
      if (r.r(Beamw::props + 2) != 0.0 || r.r(Beamw::props + 3) != 0.0 || r.r(Beamw::props + 4) != 0.0) {
        cmdword(t, "inertia");
        for (hxint e = 2; e <= 4; ++e) cmdreal(t, r.r(Beamw::props + e));
      }
      return true;
    }));
    beamtail.push_back(ints(Bm::section));
    beamtail.push_back(lit(";"));
    // "spring": its two ends, options and ";".
    using Sp = Springw;
    // Each end has a kind: 1 writes three indices after "v1" or "v2", 2 writes one number after
    // "pm1" or "pm2", with its increment when above 1. Any other kind writes neither. The
    // increment steps use both condition slots, for the kind and for the value.
    std::vector<Step> spring = {ints(Sp::number),
                                lit("v1").when(ieq(Sp::kind1, 1)), ints(Sp::end1, Sp::end1 + 2).when(ieq(Sp::kind1, 1)),
                                lit("pm1").when(ieq(Sp::kind1, 2)), ints(Sp::end1).when(ieq(Sp::kind1, 2)),
                                lit("pminc1").when(ieq(Sp::kind1, 2)).when(igt(Sp::pminc1, 1)),
                                ints(Sp::pminc1).when(ieq(Sp::kind1, 2)).when(igt(Sp::pminc1, 1)),
                                octal(Sp::dof1, dof1, true),
                                lit("v2").when(ieq(Sp::kind2, 1)), ints(Sp::end2, Sp::end2 + 2).when(ieq(Sp::kind2, 1)),
                                lit("pm2").when(ieq(Sp::kind2, 2)), ints(Sp::end2).when(ieq(Sp::kind2, 2)),
                                lit("pminc2").when(ieq(Sp::kind2, 2)).when(igt(Sp::pminc2, 1)),
                                ints(Sp::pminc2).when(ieq(Sp::kind2, 2)).when(igt(Sp::pminc2, 1)),
                                octal(Sp::dof2, dof2, true),
                                lit("sddn").when(igt(Sp::sddn, 0)), ints(Sp::sddn).when(igt(Sp::sddn, 0)),
                                lit("sminc").when(igt(Sp::sddn, 0)).when(igt(Sp::sminc, 1)),
                                ints(Sp::sminc).when(igt(Sp::sddn, 0)).when(igt(Sp::sminc, 1))};
    spring = join(spring, namedi("sinc", Sp::sinc, igt(Sp::sinc, 1)));
    // The neutral amplitude is 1.0, not 0, so named() would not fit here: it would drop an
    // amplitude of 0 and write one of 1.
    spring.push_back(lit("amp").when(rne(Sp::amp, 1.0)));
    spring.push_back(reals(Sp::amp).when(rne(Sp::amp, 1.0)));
    spring = join(spring, namedi("orop", Sp::orop, igt(Sp::orop, 0)));
    static const char* const conames[3] = {"xco", "yco", "zco"};
    for (hxint d = 0; d < 3; ++d) {
      // The components matter just with an orientation option, hence the extra test on orop. A
      // zero component is left out, and each one has its own word, so no position is lost.
      spring.push_back(lit(conames[d]).when(igt(Sp::orop, 0)).when(rne(Sp::comp + d, 0)));
      spring.push_back(reals(Sp::comp + d).when(igt(Sp::orop, 0)).when(rne(Sp::comp + d, 0)));
    }
    spring = join(spring, namedi("prflg", Sp::prflg, igt(Sp::prflg, 0)));
    spring = join(spring, named("ofsi", Sp::ofsi));
    spring.push_back(lit(";"));
    // "jt": the joint, its node and point, freedoms and increments.
    using J = Jointw;
    std::vector<Step> joint = {ints(J::joint, J::local),
                               lit("n").when(ieq(J::nodegiven, 1)), ints(J::node, J::node + 2).when(ieq(J::nodegiven, 1)),
                               lit("p").when(ieq(J::pointgiven, 1)), reals(J::point, J::point + 2).when(ieq(J::pointgiven, 1)),
                               ints(J::mat).when(ieq(J::pointgiven, 1)), octal(J::dof, dof, true)};
    // The defaults differ: inc is left out at 1, the three others at 0.
    joint = join(joint, namedi("inc", J::inc, ine(J::inc, 1)));
    joint = join(joint, namedi("minc", J::minc, ine(J::minc, 0)));
    joint = join(joint, namedi("llinc", J::llinc, ine(J::llinc, 0)));
    joint = join(joint, namedi("glinc", J::glinc, ine(J::glinc, 0)));
    joint.push_back(lit(";"));
    // "pm", "npm" after their own words: the mass flags and inertias.
    using P = Pmassw;
    // Serves as the row's tail, so "pm" and "npm" share it although their own words differ.
    std::vector<Step> masstail = {octal(P::mflags, dofnames(dm), true)};
    masstail = join(masstail, named("ixx", P::inertia));
    masstail = join(masstail, named("iyy", P::inertia + 1));
    masstail = join(masstail, named("izz", P::inertia + 2));
    masstail = join(masstail, named("pdamp", P::pdamp));
    masstail = join(masstail, named("cdamp", P::cdamp));
    // "frb": the rotation's words after its curve and value.
    std::vector<Step> frb = join(join({region(), ints(C::curve), reals(C::value)}, birth), death);
    frb.push_back(piece([](const Cmdrec& r, std::string& t) {
      const hxint code = r.i(Condw::kind);
      // The offset belongs to codes up to 62; for 63 to 65 it is not written even when its words
      // are nonzero. Both offsets are written if either is nonzero, which keeps their positions.
      if (code <= 62 && (r.r(Condw::offset) != 0.0 || r.r(Condw::offset + 1) != 0.0)) {
        cmdword(t, "offset");
        cmdreal(t, r.r(Condw::offset));
        cmdreal(t, r.r(Condw::offset + 1));
      }
      return true;
    }));
    frb.push_back(pick(C::kind, {{60, "v "}, {61, "a "}, {62, "d "}, {63, "dofv "}, {64, "dofa "}, {65, "dofd "}}));
    frb.push_back(piece(rotationdir));
    // "fd" and its kin.
    std::vector<Step> motion = {region(), ints(C::curve), reals(C::value), lit("exclude").when(ieq(C::option, 1))};
    // The order is fixed by position: the region, curve and value, an optional "exclude", the
    // optional birth and death, and last the three direction components, which are written even
    // when zero.
    motion = join(join(join(motion, birth), death), {reals(C::dir, C::dir + 2)});
    // A box list at position 0 is valid, so a record without further regions has a negative number
    // there and the test is ige 0, not ine 0.
    const std::vector<Step> relaxing = {region(), extra(Relaxw::joined).when(ige(Relaxw::joined, 0)),
                                        ints(Relaxw::sweeps), reals(Relaxw::tol, Relaxw::weight)};
    using N = Nodeposw;
    using V = Vflw;
    const Names fluent = {{2, "interior"},  {3, "wall"},      {4, "pr_inlet"},  {5, "pr_outle"},  {7, "symmetry"},
                          {9, "pr_far_f"},  {10, "velocity"}, {12, "periodic"}, {14, "fan"},      {20, "mass_flo"},
                          {24, "interfac"}, {36, "outflow"},  {37, "axis"},     {41, "inlet_ve"}, {42, "intake_f"},
                          {51, "exhaust_"}, {52, "outlet_v"}, {141, "porous_j"}, {142, "radiator"}};
    // Shared by "setsor" and "inizone", so that a variable number gives the same name in both. A
    // number outside the list writes no name.
    const Names vars = {{1, "nvu"},   {2, "nvv"},   {3, "nvw"},   {4, "nvpp"},   {5, "nvk1"},  {6, "nvk2"},
                        {7, "nvd1"},  {8, "nvd2"},  {9, "nvh"},   {10, "nvrx"},  {11, "nvry"}, {12, "nvrz"},
                        {13, "narho"}, {14, "nap"}, {15, "nat"},  {16, "len"}};
    using F = Flowregw;
    using Cf = Cfcw;
    // Order matters among alternatives with the same key. In the surface row a nonzero Sfw::sd
    // wins over every type. For type 3, a sub-code of 3 gives "cry", while one not among 2, 3 and
    // 4 falls to the untested "cr" below. The last alternative has neither keys nor test, so a
    // type with no match still writes "sf" and its region. Moving an untested alternative up would
    // hide those after it.
    std::vector<Row> t = {
        {Plist::cons, nullptr, by(Consw::form), {{{{1, "b"}}, {}, {region()}}, {{{2, "lb"}}, {}, {region(), ints(Consw::lsys)}}}, freedoms},
        {Plist::deletes, "de", {}, {{{}, {}, {region()}}}},
        {Plist::nodepos, nullptr, by(N::kind),
         {{{{0, "pb"}, {1, "mb"}, {4, "mb"}}, {}, {region(), piece(nodeaxes)}},
          {{{2, "q"}}, {}, {ints(N::target, N::source + 2)}},
          {{{3, "tr"}, {5, "tr"}}, {}, {region(), text(N::textpos)}},
          {{{6, "ilin"}}, {}, {region()}}}},
        {Plist::loads, "ll", {}, {{{}, {}, {region(), ints(Loadw::curve), reals(Loadw::load, Loadw::mult2)}}}},
        {Plist::props, nullptr, by(Propw::kind),
         {{{{1, "mt"}}, {}, {region(), ints(Propw::mat)}},
          {{{2, "th"}}, {}, {region(), reals(Propw::thick)}},
          {{{4, "vhg"}}, {}, {region(), ints(Propw::mat), reals(Propw::thick)}}}},
        {Plist::surfproj, "sf", by(Sfw::type),
         {{{}, ine(Sfw::sd, 0), {region(), lit("sd"), ints(Sfw::sd)}},
          {{{1, nullptr}}, {}, {region(), lit("pr"), reals(sd, sd + 5), reals(sd + 12, sd + 17)}},
          {{{3, nullptr}}, rieq(sd + 7, 2), {region(), lit("crx"), rint(sd + 6)}},
          {{{3, nullptr}}, rieq(sd + 7, 3), {region(), lit("cry"), rint(sd + 6)}},
          {{{3, nullptr}}, rieq(sd + 7, 4), {region(), lit("crz"), rint(sd + 6)}},
          {{{3, nullptr}}, {}, {region(), lit("cr"), reals(sd, sd + 5), rint(sd + 6)}},
          {{{4, nullptr}}, {}, {region(), lit("cp"), rint(sd + 12), textr(sd + 13)}},
          {{{5, nullptr}}, {}, {region(), lit("sp"), reals(sd, sd + 3)}},
          {{{6, nullptr}}, {}, {region(), lit("er"), reals(sd, sd + 7)}},
          {{{9, nullptr}}, rieq(sd + 7, 1), {region(), lit("plan"), reals(sd, sd + 5)}},
          {{{9, nullptr}}, rieq(sd + 7, 2), {region(), lit("xyplan"), textr(sd + 6)}},
          {{{9, nullptr}}, rieq(sd + 7, 3), {region(), lit("yzplan"), textr(sd + 6)}},
          {{{9, nullptr}}, rieq(sd + 7, 4), {region(), lit("zxplan"), textr(sd + 6)}},
          {{{9, nullptr}}, rieq(sd + 7, 5),
           {region(), lit("pl3"), lit("rt"), reals(sd + 8, sd + 10), lit("rt"), reals(sd + 11, sd + 13), lit("rt"), reals(sd + 14, sd + 16)}},
          {{{10, nullptr}}, {}, {region(), lit("sds"), piece(compmembers), lit(";")}},
          {{{11, nullptr}}, rieq(sd + 7, 1), {region(), lit("cy"), reals(sd, sd + 6)}},
          {{{11, nullptr}}, rieq(sd + 7, 2), {region(), lit("xcy"), reals(sd + 6), textr(sd + 8)}},
          {{{11, nullptr}}, rieq(sd + 7, 3), {region(), lit("ycy"), reals(sd + 6), textr(sd + 8)}},
          {{{11, nullptr}}, rieq(sd + 7, 4), {region(), lit("zcy"), reals(sd + 6), textr(sd + 8)}},
          {{{12, nullptr}}, rieq(sd + 10, 1), {region(), lit("cone"), reals(sd + 13, sd + 15), reals(sd + 3, sd + 6), reals(sd + 8)}},
          {{{12, nullptr}}, rieq(sd + 10, 2),
           {region(), lit("cn2p"), reals(sd + 13, sd + 15), reals(sd + 3, sd + 5), reals(sd + 11, sd + 12), reals(sd + 8, sd + 9)}},
          {{{14, nullptr}}, {}, {region(), lit("ts"), reals(sd, sd + 8)}},
          {{{19, nullptr}}, {}, {region(), lit("iplan"), reals(sd + 3, sd + 6)}},
          {{}, {}, {region()}}}},
        {Plist::nodeconds, nullptr, by(C::kind),
         {{{{0, "fc"}, {100, "fcc"}, {200, "fcs"}}, {}, {region(), ints(C::curve), reals(C::value, C::dir + 2)}},
          {{{1, "fd"}, {2, "fv"}, {20, "acc"}, {101, "fdc"}, {102, "fvc"}, {120, "accc"}, {201, "fds"}, {202, "fvs"}, {220, "accs"}}, {}, motion},
          {{{3, "ft"}}, {}, {region(), ints(C::curve), reals(C::value)}},
          {{{4, "tm"}, {8, "v"}, {15, "fn"}, {24, "mp"}, {30, "te"}}, {}, {region(), reals(C::value)}},
          {{{5, "sw"}, {31, "nmt"}}, {}, {region(), ints(C::curve)}},
          {{{17, "spdp"}, {18, "spdp"}}, {},
           {region(), ints(C::curve), lit("m").when(ieq(C::kind, 17)), reals(C::value).when(ieq(C::kind, 17)),
            lit("s").when(ieq(C::kind, 18)), octal(C::dof, dof, false), piece(springtail), lit(";"), lit(";")}},
          {{{22, "hfl"}}, {}, {region(), pick(C::curve, {{1, "heat"}, {2, "flow"}, {3, "amps"}, {4, "flux"}}), reals(C::value)}},
          {{{23, "fa"}, {27, "ve"}, {56, "dis"}}, {}, {region(), reals(C::dir, C::dir + 2)}},
          {{{25, "mom"}}, {}, {region(), ints(C::curve), reals(C::value), piece(momentaxis)}},
          {{{60, "frb"}, {61, "frb"}, {62, "frb"}, {63, "frb"}, {64, "frb"}, {65, "frb"}}, {}, frb}}},
        {Plist::relax, nullptr, by(Relaxw::subtype),
         {{{{1, "relax"}, {6, "unifm"}}, {}, relaxing},
          {{{5, "esm"}}, {}, join(relaxing, {reals(Relaxw::alpha, Relaxw::beta)})},
          {{{2, "tf"}, {3, "tf"}}, {}, {region()}},
          {{{4, "tme"}}, {}, {region(), ints(Relaxw::sweeps), reals(Relaxw::tol, Relaxw::weight)}}}},
        {Plist::lin, "lin", {}, {{{}, {}, {region()}}}},
        {Plist::spacing, nullptr, by(S::kind),
         {{{{1, "res"}}, {}, {region(), axis(S::dir), reals(S::value)}},
          {{{2, "as"}}, {}, {region(), axis(S::dir), piece(asthick)}},
          {{{3, "das"}}, {}, {region(), axis(S::dir), reals(S::value), reals(S::last)}}}},
        {Plist::mdep, "mdep", {}, {{{}, {}, {region(), reals(Mdepw::momentum, Mdepw::time)}}}},
        {Plist::normals, "n", {}, {{{}, {}, {region()}}}},
        {Plist::bcs, nullptr, by(B::kind),
         {{{{-1, "pr"}, {-3, "fl"}, {-15, "syf"}}, {}, {region(), ints(B::curve), reals(B::value)}},
          {{{-2, "si"}}, {}, {region(), piece(sliding), lit(";")}},
          {{{-4, "cv"}}, {}, {region(), ints(B::curve), reals(B::value), ints(B::curve9), reals(B::operand + 1, B::operand + 2)}},
          {{{-5, "rb"}}, {}, {region(), ints(B::curve), reals(B::value), ints(B::curve9), reals(B::operand + 1)}},
          {{{-6, "re"}}, {},
           {region(), ints(B::curve), reals(B::value).when(ieq(B::curve, 0)), lit("yes").when(req(B::operand, 0)),
            lit("no").when(rne(B::operand, 0))}},
          {{{-7, "efl"}}, {}, {region(), reals(B::value)}},
          {{{-8, "bf"}}, {}, {region(), ints(B::curve, B::number), reals(B::operand, B::operand + 2)}},
          {{{-12, "nr"}, {-16, "iss"}, {-19, "ol"}, {-20, "il"}}, {}, {region()}},
          {{{-17, "cvt"}}, {}, {region(), reals(B::value, B::operand)}},
          {{{-18, "bv"}}, {}, {region(), reals(B::value, B::operand + 1)}},
          {{{-34, "fbc"}}, {}, {region(), pick(B::curve, fluent), ints(B::number)}}}},
        {Plist::beams, nullptr, byabs(Bm::dir), {{{{1, "ibm"}, {2, "jbm"}, {3, "kbm"}}, {}, join({region()}, beamtail)}}},
        {Plist::exprs, nullptr, by(Exprw::what),
         {{{{1, "x="}, {2, "y="}, {3, "z="}, {4, "t1="}, {5, "t2="}, {6, "t3="}, {7, "pramp="}}, {}, {barexpr(Exprw::expr)}}},
         {}, true},
        {Plist::shellproj, "ssf", {}, {{{}, {}, {region(), ints(Sfw::sd)}}}},
        {Plist::joints, "jt", {}, {{{}, {}, joint}}, {}, true},
        {Plist::orient, "or", {}, {{{}, {}, {region(), axis(Orientw::raxis), axis(Orientw::saxis)}}}},
        {Plist::dists, nullptr, by(Distw::kind),
         {{{{1, "drs"}}, {}, {region(), axis(Distw::dir), reals(Distw::ratio1, Distw::ratio2)}},
          // "nds" names its nodal density function, or the text would not run.
          {{{2, "nds"}}, {}, {region(), axis(Distw::dir), ints(Distw::ndf)}}}},
        {Plist::mtv, "mtv", {}, {{{}, {}, {region(), ints(Mtvw::voldef, Mtvw::mat), piece(mtvpairs).when(ine(Mtvw::firstpair, 0)), lit(";")}}}},
        {Plist::bb, "bb", {}, {{{}, {}, {region(), ints(Bbw::iface), text(Bbw::textpos)}}}},
        {Plist::sdfaces, "sd", {}, {{{}, {}, {piece(surfacename), ints(Sdfacew::surface), lit("face"), ints(Regionw::i1, Regionw::k2)}}}, {}, true},
        {Plist::trbb, "trbb", {}, {{{}, {}, {region(), ints(Trbbw::iface), text(Trbbw::textpos)}}}},
        {Plist::supblk, "supblk", {}, {{{}, {}, {region()}}}},
        {Plist::npb, "npb", {}, {{{}, {}, {region()}}}},
        {Plist::epb, "epb", {}, {{{}, {}, {region()}}}},
        {Plist::sc, "sc", {}, {{{}, {}, {region(), axis(Scw::orient)}}}},
        {Plist::ndl, "ndl", {}, {{{}, {}, {region(), ints(Ndlw::curve), reals(Ndlw::amp)}}}},
        {Plist::curves, nullptr, by(Curvew::kind),
         {{{{0, "cur"}, {1, "curs"}, {2, "curf"}, {3, "cure"}}, {}, {region(), ints(Curvew::curve)}},
          {{{4, "edge"}}, {}, {region(), piece(surfaceedge)}},
          {{{5, "patch"}}, {}, {region(), ints(Curvew::surface)}},
          {{{6, "splint"}}, {},
           {region(), axis(Curvew::dir), piece(splintends), reals(Curvew::tangent, Curvew::tangent + 2).when(ine(Curvew::given, 0)),
            reals(Curvew::tangent + 3, Curvew::tangent + 5).when(ine(Curvew::given + 1, 0))}}}},
        {Plist::flowregs, nullptr, by(F::kind),
         {{{{1, "reg"}}, {}, {region(), pick(F::face, {{1, "n"}, {2, "s"}, {3, "e"}, {4, "w"}, {5, "l"}, {6, "h"}}),
                              pick(F::bctype, {{1, "w"}, {2, "p"}, {3, "m"}, {4, "d"}, {5, "s"}})}},
          {{{2, "por"}}, {},
           {region(), reals(F::porosity), pick(F::face, {{1, "v"}, {2, "vw"}, {3, "vt"}, {4, "w"}, {5, "s"}, {6, "l"}, {7, "vc"}}),
            reals(F::temp).when(ieq(F::face, 3)), reals(F::porosities, F::porosities + 2).when(ieq(F::face, 7))}}}},
        {Plist::inizone, nullptr, by(Inizonew::kind),
         {{{{1, "setsor"}}, {}, {region(), pick(Inizonew::var, vars), reals(Inizonew::coef, Inizonew::source)}},
          {{{2, "inizone"}}, {},
           {region(), pick(Inizonew::var, vars),
            pick(Inizonew::array, {{1, "va"}, {2, "vb"}, {3, "vc"}, {4, "vd"}, {5, "ve"}, {6, "vf"}, {7, "vu"}, {8, "vi"}})}}}},
        {Plist::pmass, nullptr, by(P::form),
         {{{{1, "pm"}}, {}, {region(), reals(P::mass)}},
          {{{2, "npm"}}, {}, {ints(P::node), reals(P::point, P::point + 2), reals(asreal(Regionw::k1)), octal(P::dof, dof, true)}}},
         masstail},
        {Plist::nsets, "nset", {}, {{{}, {}, {region(), pick(Setw::op, setops), piece(nodesetname)}}}},
        {Plist::springs, "spring", {}, {{{}, {}, spring}}, {}, true},
        {Plist::namregs, nullptr, {},
         {{{}, {}, {}}}},  // written by its own rule (namregtext)
        {Plist::csf, "csf", {}, {{{}, {}, {region(), ints(Csfw::section, Csfw::side)}}}},
        {Plist::sfb, "sfb", {}, {{{}, {},
          join({region(), lit("mesh").when(ieq(Sfbw::normal, 1)), lit("surface").when(ieq(Sfbw::normal, 2)),
                piece(sfbnone).when(ieq(Sfbw::flowdir, 0)), stop().when(ieq(Sfbw::flowdir, 0)),
                pick(Sfbw::flowdir, ijk), lit("coor").when(ieq(Sfbw::flowdir, 4)),
                reals(Sfbw::flowvec, Sfbw::flowvec + 2).when(ieq(Sfbw::flowdir, 4))}, sfbfixed)}}},
        {Plist::tepro, "tepro", {}, {{{}, {}, {region(), ints(Teprow::curve), expr(Teprow::expr1), expr(Teprow::expr2)}}}},
        {Plist::fvv, nullptr, by(Fvvw::kind),
         {{{{2, "fvv"}, {102, "fvvc"}, {202, "fvvs"}, {20, "vacc"}, {120, "vaccc"}, {220, "vaccs"}}, {},
           {region(), ints(Fvvw::curve), expr(Fvvw::expr), expr(Fvvw::expr + 2), expr(Fvvw::expr + 4), expr(Fvvw::expr + 6)}}}},
        {Plist::fsets, "fset", {}, {{{}, {}, {region(), pick(Fsetw::op, {{1, "-"}, {2, "and"}, {3, "or"}, {4, "="}}), piece(facesetname)}}}},
        {Plist::esets, "eset", {}, {{{}, {}, {region(), pick(Setw::op, {{1, "-"}, {2, "and"}, {3, "or"}, {4, "="}}), piece(elemsetname)}}}},
        {Plist::vvhg, "vvhg", {}, {{{}, {}, {region(), ints(Vvhgw::curve), expr(Vvhgw::expr)}}}},
        {Plist::vft, nullptr, by(Vftw::kind),
         {{{{3, "vft"}}, {}, {region(), ints(Vftw::curve), expr(Vftw::expr)}}, {{{4, "vtm"}}, {}, {region(), expr(Vftw::expr)}}}},
        {Plist::vfl, nullptr, by(V::kind),
         {{{{-4, "vcv"}}, {}, {region(), ints(V::curve1), expr(V::expr), ints(V::curve2), expr(V::expr + 2), expr(V::expr + 4)}},
          {{{-5, "vrb"}}, {}, {region(), ints(V::curve1), expr(V::expr), ints(V::curve2), expr(V::expr + 2)}},
          {{{-23, "vfl"}}, {}, {region(), ints(V::curve1), expr(V::expr)}}}},
        {Plist::cfc, "cfc", {}, {{{}, {},
          {region(), piece(cfcname),
           pick(Cf::option, {{1, "fv"}, {2, "ft"}, {3, "fsp"}, {4, "ol"}, {5, "il"}, {6, "wall"}, {7, "ufl"}, {8, "vfl"}, {9, "wfl"}, {10, "tfl"}, {12, "ob"}}),
           reals(Cf::values, Cf::values + 2).when(ieq(Cf::option, 1)), reals(Cf::values, Cf::values + 2).when(ieq(Cf::option, 5)),
           reals(Cf::values, Cf::values + 1).when(ieq(Cf::option, 3)), reals(Cf::values, Cf::values + 1).when(ieq(Cf::option, 10)),
           reals(Cf::values).when(ieq(Cf::option, 2)), reals(Cf::values).when(ieq(Cf::option, 4)),
           reals(Cf::values).when(ieq(Cf::option, 7)), reals(Cf::values).when(ieq(Cf::option, 8)),
           reals(Cf::values).when(ieq(Cf::option, 9))}}}},
        {Plist::esmp, "esmp", {}, {{{}, {},
          {region(), ints(Esmpw::end, Esmpw::type), reals(Esmpw::amp, Esmpw::decay).when(ieq(Esmpw::type, 4)),
           reals(Esmpw::amp).when(ine(Esmpw::type, 4))}}}},
        {Plist::tmplt, "tmplt", {}, {{{}, {}, {region(), ints(Tmpltw::id)}}}},
        {Plist::spp, "spp", {}, {{{}, {}, {region(), axis(Sppw::dir), reals(Sppw::point, Sppw::point + 2), ints(Sppw::id)}}}},
        {Plist::neu, "neu", {}, {{{}, {}, {region(), lit("on").when(ieq(Neuw::on, 1)), lit("off").when(ieq(Neuw::on, 0))}}}},
        {Plist::shtoso, "shtoso", {}, {{{}, {},
          {region(), ints(Shtosow::id), lit("edge").when(ieq(Shtosow::where, 1)), axis(Shtosow::fibre).when(ieq(Shtosow::where, 2)),
           ints(Shtosow::before, Shtosow::after).when(ieq(Shtosow::where, 2))}}}},
        {Plist::chz, "chz", {}, {{{}, {}, {region(), ints(Chzw::mat)}}}},
        {Plist::esh, "esh", {}, {{{}, {}, {region(), ints(Eshw::mat), reals(Eshw::thick), lit(";")}}}},
        {Plist::vorur, "vorur", {}, {{{}, {},
          {region(), extra(Vorurw::table).when(ige(Vorurw::table, 0)), piece(vorurcurves).when(igt(Vorurw::ncurves, 0)),
           lit("mat").when(igt(Vorurw::mat, 0)), ints(Vorurw::mat).when(igt(Vorurw::mat, 0)), lit(";")}}}},
    };
    return t;
  }();
  return table;
}

// A linear search over the few dozen rows. Null means that the kind has no row, which cmdkindtext
// reports as none.
const Row* rowof(Plist kind) {
  for (const Row& r : rows())
    if (r.kind == kind) return &r;
  return nullptr;
}

// Returns false when the step cannot be written, and the caller then throws away the whole text. A
// value that merely has no name, as in axis or pick, is not a failure: the step adds nothing and
// returns true.
bool write(const Step& s, const Cmdrec& rec, const Cmdregion& region, std::string& t) {
  switch (s.op) {
    case Step::region: cmdregion(t, region); return true;
    case Step::word: cmdword(t, s.s); return true;
    case Step::ints:
      for (hxint w = s.a; w <= s.b; ++w) cmdint(t, rec.i(Iword{w}));
      return true;
    case Step::reals:
      for (hxint w = s.a; w <= s.b; ++w) cmdreal(t, rec.r(Rword{w}));
      return true;
    case Step::rint: cmdint(t, nintr(rec.r(Rword{s.a}))); return true;
    case Step::axis: {
      const hxint v = rec.i(Iword{s.a});
      // The range check also guards the substr call, which throws if the start lies beyond the end
      // of the string.
      if (v >= 1 && v <= 3) cmdword(t, std::string_view("ijk").substr(static_cast<std::size_t>(v - 1), 1));
      return true;
    }
    case Step::expr:
    case Step::barexpr: {
      // Word a holds the count and word a + 1 the position, so consecutive expressions lie two
      // words apart, as in the "fvv" row.
      const hxint n = rec.i(Iword{s.a});
      // For expr, a negative count means no expression: it is skipped but its ";" is still
      // written, so the expressions after it keep their place. For barexpr the count goes to
      // cmdexprat whatever its sign.
      if (s.op == Step::barexpr || n >= 0)
        if (!cmdexprat(t, n, rec.i(Iword{s.a + 1}))) return false;
      if (s.op == Step::expr) cmdword(t, ";");
      return true;
    }
    case Step::text: return cmdtext(t, rec.i(Iword{s.a}));
    case Step::textr: return cmdtext(t, nintr(rec.r(Rword{s.a})));
    case Step::octal: {
      hxint d[6];
      octunpack6(d, rec.i(Iword{s.a}));
      for (const auto& [k, name] : s.names)
        if (s.b == 1 ? d[k] == 1 : d[k] != 0) cmdword(t, name);
      return true;
    }
    case Step::pick:
      for (const auto& [v, name] : s.names)
        if (v == rec.i(Iword{s.a})) cmdword(t, name);
      return true;
    case Step::extra: {
      const hxint at = rec.i(Iword{s.a});
      // Checks that the word holding the count is within the array before reading it. The second
      // check, after the count is known, covers the boxes themselves: box m would begin right
      // after the last one, so its position less 1 is the last word needed.
      if (at < 0 || boxlistcount(at) > walen(wa::multiregion)) return false;
      const hxint m = waint(wa::multiregion, boxlistcount(at));
      if (m < 0 || boxlistbox(at, m) - 1 > walen(wa::multiregion)) return false;
      // Starts at box 1 because box 0 is not a further region. A count of 3 writes two groups of
      // "&" and six indices; a count of 0 or 1 writes none.
      for (hxint b = 1; b < m; ++b) {
        cmdword(t, "&");
        for (hxint e = 0; e < 6; ++e) cmdint(t, waint(wa::multiregion, boxlistbox(at, b) + e));
      }
      return true;
    }
    // Writes nothing itself; the loop in cmdkindtext sees the operation and skips what follows.
    case Step::stop: return true;
    case Step::piece: return s.fn(rec, t);
  }
  return true;
}

}  // namespace cmdtab

// Also true for Plist::namregs: its row has no keyword or steps and would yield no text by itself,
// but its presence makes the kind known here.
bool cmdkindknown(Plist kind) { return cmdtab::rowof(kind) != nullptr; }

// Gives written with the text in t, none when no row or alternative fits, and broken when a step
// failed. In the last two cases t is left empty, so a caller cannot pick up half a command.
Cmdkindtext cmdkindtext(Plist kind, const Cmdrec& rec, const Cmdregion& region, std::string& t) {
  using namespace cmdtab;
  t.clear();
  // Has to come before the table search: the row of this kind has a null keyword, so the loop
  // below would skip its alternative and return none.
  if (kind == Plist::namregs) {
    const bool flow = isflowint(rec);
    // The keyword depends on the first character of the name, so the name is examined before
    // anything is written. Both name writers return true in every case, which is why their result
    // is dropped below.
    cmdkey(t, flow ? "flowint" : "namreg", region.form);
    cmdregion(t, region);
    (void)(flow ? flowintname(rec, t) : namregname(rec, t));
    return Cmdkindtext::written;
  }
  const Row* row = rowof(kind);
  if (row == nullptr) return Cmdkindtext::none;
  hxint value = 0;
  if (row->chooser.mode != Chooser::none) {
    value = rec.i(Iword{row->chooser.w});
    // The absolute value serves the choice of keyword alone; the steps still see the signed word
    // in the record.
    if (row->chooser.mode == Chooser::absvalue) value = std::abs(value);
  }
  for (const Alt& a : row->alts) {
    // Set anew for each alternative, so a keyword taken from one that later failed its test cannot
    // leak into the next.
    const char* key = row->key;
    if (!a.keys.empty()) {
      // A separate flag is needed because a matching pair may have a null text; a null key would
      // not tell "matched, use the row's keyword" from "no match".
      bool found = false;
      for (const auto& [v, k] : a.keys)
        if (v == value) {
          found = true;
          if (k != nullptr) key = k;
        }
      if (!found) continue;
    }
    // Nothing has been added to t up to this point, so a rejected alternative leaves no trace. The
    // null check covers a row without a keyword whose alternative supplies none either.
    if (!a.t.holds(rec) || key == nullptr) continue;
    cmdkey(t, key, row->plainkey ? 0 : region.form);
    // Declared outside both loops so that a stop among the alternative's steps also silences the
    // tail.
    bool stopped = false;
    for (const std::vector<Step>* part : {&a.steps, &row->tail}) {
      for (const Step& s : *part) {
        if (stopped || !s.t1.holds(rec) || !s.t2.holds(rec)) continue;
        // Set only when the stop step's own tests hold. For "sfb" with flow direction 0 it follows
        // the "none" piece; with any other direction the step is passed over and the rest is
        // written.
        if (s.op == Step::stop) stopped = true;
        // A failure can come after several words have been added, so the text is cleared and the
        // remaining alternatives are not tried.
        if (!write(s, rec, region, t)) {
          t.clear();
          return Cmdkindtext::broken;
        }
      }
    }
    // The first alternative that fits ends the search, even if all of its steps were skipped and
    // just the keyword was written.
    return Cmdkindtext::written;
  }
  return Cmdkindtext::none;
}

}  // namespace hx
