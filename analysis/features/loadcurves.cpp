// Load curves: see loadcurves.h.
#include "analysis/features/loadcurves.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "core/mergedmesh.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "input/cmdline.h"
#include "input/formeval.h"
#include "input/formula.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "partphase/commands/exprcmds.h"

namespace hx {

namespace {

constexpr hxint headwords = Mergedcurves::curvewords;
constexpr hxint seriesmax = 300;  // coefficients of a "series"
constexpr double pi = 3.14159265358979323846;

hxint head(hxint n, hxint w) { return headwords * (n - 1) + w; }
hxint hint(hxint n, hxint w) { return waint(wa::lcptr, head(n, w)); }
double hreal(hxint n, hxint w) { return wareal(wa::lcptr, head(n, w)); }
void setint(hxint n, hxint w, hxint v) { wasetint(wa::lcptr, head(n, w), v); }
void setreal(hxint n, hxint w, double v) { wasetreal(wa::lcptr, head(n, w), v); }

void clearhead(hxint n, hxint from) {
  for (hxint w = from; w <= headwords; ++w) setint(n, w, 0);
}

// The point count of curve n; the largest count follows it.
void setpoints(hxint n, hxint k) {
  setint(n, Lcw::points, k);
  analysis::lcmaxpts = std::max(analysis::lcmaxpts, k);
}

// Room for k more pairs at the end of lcdata: the array grows by 2k words
// and the element that was its spare last word, where they start, is given.
hxint pointroom(hxint k) {
  if (walen(wa::lcdata) < 1) waensure(wa::lcdata, 1);
  const hxint s = walen(wa::lcdata);
  wagrow(wa::lcdata, 2 * k);
  return s;
}

}  // namespace

hxint lcdataappend(std::span<const double> values) {
  const auto k = static_cast<hxint>(values.size() / 2);
  const hxint s = pointroom(k);
  for (hxint q = 0; q < 2 * k; ++q) wasetreal(wa::lcdata, s + q, values[static_cast<std::size_t>(q)]);
  return s;
}

void lcdread(hxint n, hxint sidr, std::span<const double> pairs) {
  lcdslots(n);
  clearhead(n, 1);
  setint(n, Lcw::sidr, sidr);
  setint(n, Lcw::start, lcdataappend(pairs));
  setpoints(n, static_cast<hxint>(pairs.size() / 2));
}

void lcdslots(hxint n) {
  if (n <= nlcrv) return;
  waensuremin(wa::lcptr, headwords * n);
  for (hxint k = nlcrv + 1; k <= n; ++k) clearhead(k, 1);
  analysis::nlcrv = n;
}

void lcdrestore(hxint count, hxint maxpts) {
  analysis::nlcrv = count;
  analysis::lcmaxpts = maxpts;
}

namespace {

// pairs stored as curve n's points from their own room on.
void storepoints(hxint n, const std::vector<double>& pairs) {
  const auto k = static_cast<hxint>(pairs.size() / 2);
  setint(n, Lcw::start, lcdataappend(std::span<const double>(pairs.data(), static_cast<std::size_t>(2 * k))));
  setpoints(n, k);
}

// An operand of an option: its prompt, the header word it sets, and
// whether the word takes the integer value of the number.
struct Operand {
  std::string_view prompt;
  hxint word = 0;
  bool integer = false;
};
// An option of the header: the table kind it sets in word 8 (0: none), the
// damping type of word 11 (0: none) and its operands. The "d" and "m"
// tables put their abscissa offset into word 6 and their scale into word 4,
// the words of "offa" and "sfa", which the sampling of "series" reads.
struct Lcoption {
  std::string_view word;
  hxint kind = 0, damping = 0;
  std::array<Operand, 4> ops{};
};
constexpr Operand flag{" flag:", Lcw::sidr, true}, sfa{" scale factor:", Lcw::sfa},
    sfo{" scale factor:", Lcw::sfo}, offa{" offset:", Lcw::offa}, offo{" offset:", Lcw::offo},
    type{" type:", Lcw::dattyp, true}, aoff{" Abscissa offset:", Lcw::offa},
    ascale{" Abscissa scale factor:", Lcw::sfa}, lower{" Lower clamping value:", Lcw::lower},
    upper{" Upper clamping value:", Lcw::upper}, xaxis{" axis interpolation type:", Lcw::xaxis, true},
    yaxis{" axis interpolation type:", Lcw::yaxis, true};
constexpr Lcoption options[] = {
    {"sidr", 0, 0, {flag}},   {"sfa", 0, 0, {sfa}},   {"sfo", 0, 0, {sfo}},
    {"offa", 0, 0, {offa}},   {"offo", 0, 0, {offo}}, {"dattyp", 0, 0, {type}},
    {"g", 2, 1, {}},          {"crit", 2, 2, {}},     {"q", 2, 3, {}},
    {"d1", 3, 0, {}},         {"d2", 4, 0, {aoff}},   {"d3", 5, 0, {aoff, ascale}},
    {"d4", 6, 0, {aoff, ascale, lower, upper}},       {"m1", 7, 0, {}},
    {"m2", 8, 0, {aoff}},     {"m3", 9, 0, {aoff, ascale}},
    {"m4", 10, 0, {aoff, ascale, lower, upper}},      {"xaxis", 0, 0, {xaxis}},
    {"yaxis", 0, 0, {yaxis}}, {"s1", 11, 0, {}},      {"st", 12, 0, {}},
    {"rnd1", 13, 0, {}},
};

enum class Opt { set, unknown, failed };

// Option w of the header of curve n, its operands read.
Opt headeroption(hxint n, const char* w) {
  for (const Lcoption& o : options) {
    if (!wordis(w, o.word)) continue;
    for (const Operand& a : o.ops) {
      if (a.word == 0) break;
      double r = 0.0;
      hxint i = 0;
      if (readreal(a.prompt, r, i) != Status::ok) return Opt::failed;
      if (a.integer) setint(n, a.word, i);
      else setreal(n, a.word, r);
    }
    if (o.kind != 0) setint(n, Lcw::dattyp, o.kind);
    if (o.damping != 0) setint(n, Lcw::damping, o.damping);
    return Opt::set;
  }
  return Opt::unknown;
}

std::string word8(const char* w) { return std::string(w, 8); }

// The options of the header up to an ending word, which is left in w (a
// number at the first prompt: kind 2, not taken). False after the end of
// input or an illegal option, the header then cleared.
bool headeroptions(hxint n, char* w, hxint& kind, std::initializer_list<std::string_view> ending) {
  for (;;) {
    hxint iv = 0;
    double rv = 0.0;
    char text[24];
    bool fail = readnumword(" option or initial time:", iv, rv, text, kind) != Status::ok;
    if (!fail && kind == kindint) return true;
    fail = fail || readword(" option:", std::span<char, 8>(w, 8)) != Status::ok;
    if (!fail && wordin(w, ending)) return true;
    const Opt o = fail ? Opt::failed : headeroption(n, w);
    if (o == Opt::set) continue;
    if (o == Opt::unknown) inputerrtext(" error - " + word8(w) + " is an illegal LCD option");
    clearhead(n, 1);
    return false;
  }
}

// The body of readpairs and readtriples; bad is the text of a list ended
// by another word than ";". status 0 after the ";", 1 at the end of input,
// 2 after a bad end.
void readentries(std::span<const std::string_view> names, std::string_view bad, std::vector<double>& v,
                 hxint& k, hxint& status) {
  k = 0;
  v.clear();
  status = 1;
  for (std::string_view name : names) {
    double r = 0.0;
    hxint i = 0;
    if (readreal(" first " + std::string(name), r, i) != Status::ok) return;
    v.push_back(r);
  }
  const std::string more = " ; or next " + std::string(names[0]);
  for (;;) {
    ++k;
    Status st = Status::ok;
    const bool term = peekterm(more, st);
    if (st != Status::ok) return;
    if (term) {
      char w[8];
      if (readword(more, w) != Status::ok) return;
      if (wordis(w, ";")) {
        status = 0;
        return;
      }
      status = 2;
      inputerrtext(bad);
      return;
    }
    for (std::size_t q = 0; q < names.size(); ++q) {
      double r = 0.0;
      hxint i = 0;
      if (readreal(q == 0 ? more : " next " + std::string(names[q]), r, i) != Status::ok) return;
      v.push_back(r);
    }
  }
}

// The point list of "lcd": a list that does not end well leaves the curve
// undefined.
void lcdpoints(hxint n) {
  std::vector<double> v;
  hxint k = 0, status = 0;
  readpairs("time coordinate:", "function value:", v, k, status);
  if (status != 0) return clearhead(n, 1);
  storepoints(n, v);
  setint(n, Lcw::form, 0);
}

// The count of points of "func" and of the segments of "flcd", held to
// least..lcpointsmax.
bool pointcount(std::string_view prompt, hxint least, hxint& m) {
  return readintin(prompt, m, least, lcpointsmax, " error - number of points must be greater than 1",
                   " error - number of points is too large");
}

void lcdfunc(hxint n) {
  hxint m = 0;
  double t0 = 0.0, t1 = 0.0;
  if (!pointcount(" number of equi-distant points:", 1, m)) return;
  if (!readrealval(" starting time:", t0) || !readrealval(" ending time:", t1)) return;
  static constexpr char names[] = "u       ";
  auto code = std::make_unique<Exprcode>();
  hxint err = 0, lasttok = 0;
  exprparse(names, 1, code->ops, code->consts, code->nops, err, lasttok);
  if (err != 0) {
    putmsgtext(exprerrtext(err));
    showcaret(cmdline.tokstart);
    return;
  }
  std::vector<double> pairs;
  lcfuncpoints(*code, m, t0, t1, pairs);
  storepoints(n, pairs);
  // The record of the expression: its codes, its constants, t - 1 for its
  // text of t characters, and the text, 8 characters a word.
  const hxint t = lensemi(exprtext.text + 6, std::max<hxint>(exprtext.len - 6, 0));
  const hxint c = code->nops, tw = (t + 5) / 8 + 1;
  std::vector<hxint> text(static_cast<std::size_t>(tw));
  packtext(exprtext.text + 6, t, text.data(), tw);
  const hxint a = walen(wa::lcint);
  waensure(wa::lcint, a + 2 * c + 1 + tw);
  for (hxint q = 0; q < c; ++q) {
    wasetint(wa::lcint, a + 1 + q, code->ops[q]);
    wasetreal(wa::lcint, a + c + 1 + q, code->consts[q]);
  }
  wasetint(wa::lcint, a + 2 * c + 1, t - 1);
  for (hxint q = 0; q < tw; ++q) wasetint(wa::lcint, a + 2 * c + 2 + q, text[static_cast<std::size_t>(q)]);
  setint(n, Lcw::form, 2);
  setint(n, Lcw::funcat, a);
  setint(n, Lcw::seriesat, -1);
}

void lcdseries(hxint n) {
  std::vector<double> coef(seriesmax);
  hxint c = 0, status = 0;
  readnumlist("Next coefficient :", coef.data(), seriesmax, c, status);
  if (status != 0) return;
  coef.resize(static_cast<std::size_t>(c));
  const hxint a = walen(wa::lcreal);
  waensure(wa::lcreal, a + c);
  for (hxint q = 0; q < c; ++q) wasetreal(wa::lcreal, a + 1 + q, coef[static_cast<std::size_t>(q)]);
  if (!(hreal(n, Lcw::sfa) > 0.0)) setreal(n, Lcw::sfa, 1.0);
  if (!(hreal(n, Lcw::lower) < hreal(n, Lcw::upper)))
    setreal(n, Lcw::upper, hreal(n, Lcw::lower) + hreal(n, Lcw::sfa));
  std::vector<double> pairs(static_cast<std::size_t>(2 * c), 0.0);
  lcsample(coef, hreal(n, Lcw::offa), hreal(n, Lcw::sfa), hreal(n, Lcw::lower), hreal(n, Lcw::upper), pairs);
  storepoints(n, pairs);
  setint(n, Lcw::form, 2);
  setint(n, Lcw::funcat, -1);
  setint(n, Lcw::seriesat, a);
}

// The transformation of the segments of "flcd" and its running time.
struct Segstate {
  double tsca = 1.0, fsca = 1.0, toff = 0.0, foff = 0.0, tinit = 0.0, finit = 0.0, phase = 0.0;
  double time = 0.0;
};

// Pairs appended to curve n's points of the function phase.
void appendpoints(hxint n, const std::vector<double>& pairs) {
  const auto k = static_cast<hxint>(pairs.size() / 2);
  const hxint s = hint(n, Lcw::start), have = hint(n, Lcw::points);
  wagrow(wa::lcdata, 2 * k);
  for (hxint q = 0; q < 2 * k; ++q) wasetreal(wa::lcdata, s + 2 * have + q, pairs[static_cast<std::size_t>(q)]);
  setpoints(n, have + k);
}

// Word 0 (abscissas) or 1 (values) of every point of curve n so far moved by d.
void shiftpoints(hxint n, hxint which, double d) {
  const hxint s = hint(n, Lcw::start), k = hint(n, Lcw::points);
  for (hxint j = 0; j < k; ++j) {
    const hxint e = s + 2 * j + which;
    wasetreal(wa::lcdata, e, wareal(wa::lcdata, e) + d);
  }
}

// A sine or cosine segment; false when the command ends.
bool wavesegment(hxint n, Segstate& g, bool cosine) {
  hxint m = 0;
  double w = 0.0, len = 0.0;
  if (!pointcount(" number of points:", 2, m)) return false;
  if (!readrealval(" cycles per time:", w) || !readrealval(" length of time:", len)) return false;
  const double dt = len / static_cast<double>(m - 1);
  std::vector<double> pairs;
  pairs.reserve(static_cast<std::size_t>(2 * m));
  double t = 0.0;
  for (hxint q = 0; q < m; ++q) {
    const double a = w * t * 2.0 * pi + g.phase;
    pairs.push_back(g.toff + g.tinit + g.time * g.tsca);
    pairs.push_back(g.foff + g.finit + g.fsca * (cosine ? std::cos(a) : std::sin(a)));
    g.time += dt;
    t += dt;
  }
  // The next segment begins at this one's last point.
  g.time -= dt;
  appendpoints(n, pairs);
  return true;
}

// A point segment; false when the input ended.
bool pointsegment(hxint n, Segstate& g) {
  std::vector<double> v;
  hxint k = 0, status = 0;
  readentries(std::array<std::string_view, 2>{"time coordinate:", "function value:"},
              " illegal termination of the lp option of the flcd command", v, k, status);
  if (status == 1) return false;
  const double last = v[v.size() - 2];
  if (status == 0) {
    for (std::size_t q = 0; q + 1 < v.size(); q += 2) {
      v[q] = g.toff + g.tinit + (g.time + v[q]) * g.tsca;
      v[q + 1] = g.foff + g.finit + v[q + 1] * g.fsca;
    }
    appendpoints(n, v);
  }
  g.time += last;
  return true;
}

// One word of the function phase; false when the command ends.
bool segmentword(hxint n, Segstate& g, const char* w) {
  double v = 0.0;
  if (wordin(w, {"sine", "sin"})) return wavesegment(n, g, false);
  if (wordin(w, {"cosine", "cosi"})) return wavesegment(n, g, true);
  if (wordis(w, "lp")) return pointsegment(n, g);
  if (wordis(w, "finit") || wordis(w, "tinit")) {
    const bool f = wordis(w, "finit");
    if (!readrealval(f ? " initial function value:" : " initial time:", v)) return false;
    double& now = f ? g.finit : g.tinit;
    shiftpoints(n, f ? 1 : 0, v - now);
    now = v;
    return true;
  }
  struct Set {
    std::string_view word, prompt;
    double Segstate::*to;
  };
  static constexpr Set sets[] = {{"fsca", " function scaling factor:", &Segstate::fsca},
                                 {"foff", " function value offset:", &Segstate::foff},
                                 {"tsca", " time scaling factor:", &Segstate::tsca},
                                 {"toff", " time offset:", &Segstate::toff}};
  for (const Set& s : sets) {
    if (!wordis(w, s.word)) continue;
    if (!readrealval(s.prompt, v)) return false;
    g.*(s.to) = v;
    return true;
  }
  if (wordin(w, {"phase", "phas"})) {
    if (!readrealval(" phase angle:", v)) return false;
    g.phase = v * pi / 180.0;
    return true;
  }
  inputerrtext(" error - " + word8(w) + " illegal option in the flcd command");
  return true;
}

}  // namespace

void readpairs(std::string_view name1, std::string_view name2, std::vector<double>& v, hxint& k,
               hxint& status) {
  readentries(std::array{name1, name2}, " illegal termination of the 2D list", v, k, status);
  status = std::min<hxint>(status, 1);
}

void readtriples(std::string_view name1, std::string_view name2, std::string_view name3,
                 std::vector<double>& v, hxint& k, hxint& status) {
  readentries(std::array{name1, name2, name3}, " illegal termination of the 3D list", v, k, status);
  status = std::min<hxint>(status, 1);
}

void lcsample(std::span<const double> coef, double shift, double scale, double lower, double upper,
              std::span<double> pairs) {
  const auto c = static_cast<hxint>(coef.size());
  if (c <= 1 || static_cast<hxint>(pairs.size()) < 2 * c) return;
  const double step = (upper - lower) / static_cast<double>(c - 1);
  double f = lower;
  for (hxint i = 1; i <= c; ++i) {
    const double u = (f - shift) / scale;
    double y = coef[static_cast<std::size_t>(c - 1)];
    for (hxint q = c - 2; q >= 0; --q) y = y * u + coef[static_cast<std::size_t>(q)];
    pairs[static_cast<std::size_t>(2 * (i - 1))] = u;
    pairs[static_cast<std::size_t>(2 * (i - 1) + 1)] = y;
    f += step;
    if (i == c - 1) f = upper;
  }
}

hxint lcfuncpoints(const Exprcode& code, hxint m, double t0, double t1, std::vector<double>& pairs) {
  pairs.clear();
  pairs.reserve(static_cast<std::size_t>(2 * std::max<hxint>(m, 0)));
  const double step = m > 1 ? (t1 - t0) / static_cast<double>(m - 1) : 0.0;
  hxint failed = 0;
  double t = t0;
  for (hxint i = 1; i <= m; ++i) {
    double v = 0.0;
    hxint err = 0;
    exprevalx(t, code.ops, code.consts, code.nops, v, err);
    if (err != 0 && ++failed <= 10) {
      if (err == evfail_division) putmsgtext(" error - division by zero");
      else if (err == evfail_power) putmsgtext(" error - exponentiation of negative number");
    }
    pairs.push_back(t);
    pairs.push_back(v);
    t += step;
  }
  return failed;
}

void lcdcmd(hxint n) {
  clearhead(n, Lcw::sidr);
  char w[8];
  hxint kind = 0;
  if (!headeroptions(n, w, kind, {"lp", "func", "series"})) return;
  if (kind == kindint || wordis(w, "lp")) return lcdpoints(n);
  if (wordis(w, "func")) return lcdfunc(n);
  lcdseries(n);
}

void flcdcmd(hxint n) {
  clearhead(n, Lcw::sidr);
  char w[8];
  hxint kind = 0;
  if (!headeroptions(n, w, kind,
                     {"tinit", "tsca", "toff", "finit", "fsca", "foff", "phase", "lp", "sine", "cosine", "series"}))
    return;
  if (kind == kindint) {
    // Not a point list here: the number's text is the first word of the
    // function phase, which refuses it.
    if (readword(" option:", w) != Status::ok) return;
  } else if (wordis(w, "series")) {
    return lcdseries(n);
  }
  Segstate g;
  const hxint s = pointroom(1);
  setint(n, Lcw::points, 0);
  setint(n, Lcw::start, s);
  for (;;) {
    if (!segmentword(n, g, w)) return;
    if (readword(" option or ; :", w) != Status::ok) return;
    if (wordis(w, ";")) return;
  }
}

void lcdlist() {
  if (lccount <= 0) return putmsgtext(" There Are No Load Curves");
  putmsgtext(" LOAD CURVE DEFINITIONS");
  for (hxint n = 1; n <= lccount; ++n)
    if (lcdefined(n))
      putmsgtext("   load curve number " + fmti(n, 6) + " has " + fmti(hint(n, Lcw::points), 8) + " points");
}

}  // namespace hx
