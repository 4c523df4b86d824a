// The material table: see mattable.h.
#include "analysis/materials/mattable.h"

#include "analysis/materials/matkeep.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/matrec.h"
#include "core/settings.h"
#include "core/numfield.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/wachain.h"
#include "core/wordops.h"
#include "core/workspace.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

char* mattitleline(hxint m) { return m < 1 || m > mattitlemax ? nullptr : analysis::mattitles.text[m - 1]; }

char* eostitleline(hxint m) { return m < 1 || m > eostitlemax ? nullptr : analysis::eostitles.text[m - 1]; }

void titleput(char* line, std::string_view text) {
  std::memset(line, ' ', 80);
  std::memcpy(line, text.data(), std::min<std::size_t>(text.size(), 80));
}

void mattitleset(hxint m, std::string_view text) {
  if (char* t = mattitleline(m); t != nullptr) titleput(t, text);
}

hxint matlistappend(const double* buf, hxint n, bool empty) {
  if (n < 0 || (n == 0 && !empty)) return 0;
  const double count = static_cast<double>(n);
  return wachainappend(wa::shmatang, &count, 1, buf, n);
}

void fillunset(std::int64_t* dst, hxint n) {
  const std::int64_t u = std::bit_cast<std::int64_t>(unsetreal);
  for (hxint k = 0; k < n; ++k) dst[k] = u;
}

void matheaderclear(hxint m, hxint h) {
  for (hxint k = 1; k <= std::min(h, matheaderwords); ++k)
    if (k != static_cast<hxint>(Matint::display)) wasetint(wa::matheader, matheaderwords * (m - 1) + k, 0);
}

void matinit(hxint m) {
  if (m < 1) return;
  matheaderclear(m, matheaderwords);
  const Wapin pin;
  fillunset(wordptr(wabase(wa::matparams) + matparamwords * (m - 1)), matparamwords - matkeptwords);
  pin.check();
}

void matzero(hxint m, hxint h) {
  if (m < 1) return;
  matheaderclear(m, h);
  const Wapin pin;
  zerowords(wordptr(wabase(wa::matparams) + matparamwords * (m - 1)), matparamwords - matkeptwords);
  pin.check();
}

bool matreadnumber(std::string_view prompt, hxint& m) {
  if (!readintval(prompt, m)) return false;
  if (m < 1) {
    inputerrtext(" error - material number must be positive");
    return false;
  }
  // A mistyped number must not size the records beyond any machine.
  if (m > matnumbermax) {
    inputerrtext(matnumbertoolarge);
    return false;
  }
  matkeepswitch(m, parmget(parm::defcode));
  setmatcode(m, parmget(parm::defcode));
  return true;
}

namespace {

// The owner tags, slot m at m - 1; slots past the end are Outcode::none.
std::vector<Outcode> matowners;
// The definition code of each slot's last material command, the same way.
std::vector<Outcode> matcodes;

}  // namespace

void setmatcode(hxint m, Outcode c) {
  if (m < 1 || m > matnumbermax) return;
  if (m > static_cast<hxint>(matcodes.size())) matcodes.resize(static_cast<std::size_t>(m), Outcode::none);
  matcodes[static_cast<std::size_t>(m - 1)] = c;
}

std::span<const Outcode> matcodelist() { return matcodes; }

Outcode matowner(hxint m) {
  if (m < 1 || m > static_cast<hxint>(matowners.size())) return Outcode::none;
  return matowners[static_cast<std::size_t>(m - 1)];
}

std::span<const Outcode> matownerlist() { return matowners; }

void setmatowner(hxint m, Outcode c) {
  if (m < 1) return;
  if (m > static_cast<hxint>(matowners.size())) {
    if (c == Outcode::none) return;
    matowners.resize(static_cast<std::size_t>(m), Outcode::none);
  }
  matowners[static_cast<std::size_t>(m - 1)] = c;
}

void matclaim(hxint m) {
  if (matowner(m) == Outcode::none) return;
  putmsgtext(" warning - material " + fmti(m, 8) + " overwrites a NASTRAN material slot");
  setmatowner(m, Outcode::none);
}

void matopen(hxint m) {
  matclaim(m);
  if (!raisemaxmatno(m)) return;
  matinit(m);
}

bool matselect() {
  hxint m = 0;
  if (!matreadnumber(" Material Number:", m)) return false;
  setcurmatno(m);
  matopen(m);
  return true;
}

namespace {

// A material added after the last one, emptied, with the ANSYS element
// type: the position before its record, or -1 when the store is full.
hxint matadd(double eltype) {
  if (!raisemaxmatno(matnums.maxmatno + 1)) {
    putmsgtext(matnumbertoolarge);
    return -1;
  }
  setcurmatno(matnums.maxmatno);
  matinit(matnums.curmatno);
  const hxint base = matparamwords * (matnums.curmatno - 1);
  wasetreal(wa::matparams, base + 1, static_cast<double>(matnums.curmatno));
  wasetreal(wa::matparams, base + 2, eltype);
  return base;
}

}  // namespace

bool matadd14(hxint v, hxint freedom) {
  const hxint base = matadd(14.0);
  if (base < 0) return false;
  // Element option 3 of the ANSYS record: COMBIN14's choice of a
  // longitudinal (0) or torsional (1) spring; option 2 its spring of one
  // freedom (1 UX to 6 ROTZ) of its two nodes.
  if (v != 0) wasetreal(wa::matparams, base + 216, static_cast<double>(v));
  if (freedom != 0) wasetreal(wa::matparams, base + 215, static_cast<double>(freedom));
  return true;
}

bool matadd21() { return matadd(21.0) >= 0; }

void matdroplast() { setmaxmatno(matnums.maxmatno - 1); }

void setansysreq(int k, hxint v) { analysis::ansysreq[k] = v; }

namespace {

// A point mass is a record of 8 words whose word 1 (its node) is positive.
bool pointmasses() {
  for (const hxint a : {wa::ptmass116, wa::ptmass117})
    for (hxint k = 1; k + 7 <= walen(a); k += 8)
      if (waint(a, k) > 0) return true;
  return false;
}

}  // namespace

void ansysaddmats(const Ansysspringneeds& needs) {
  Ansysadds& a = analysis::ansysadds;
  a = Ansysadds{};
  a.before = matnums.maxmatno;
  a.active = true;
  for (int k = 0; k < 2; ++k)
    if ((ansysreq[k] == 1 || needs.spring[k]) && matadd14(k)) a.spring[k] = matnums.curmatno;
  for (int f = 0; f < 6; ++f)
    if (needs.freedom[f] && matadd14(0, f + 1)) a.freedom[f] = matnums.curmatno;
  if (pointmasses() && matadd21()) a.pointmass = matnums.curmatno;
}

void ansysdropmats() {
  if (!analysis::ansysadds.active) return;
  while (matnums.maxmatno > analysis::ansysadds.before) matdroplast();
  analysis::ansysadds = Ansysadds{};
}

void mattablereset() {
  analysis::mattitles = Mattitles{};
  analysis::eostitles = Eostitles{};
  matowners.clear();
  matcodes.clear();
  analysis::ansysreq[0] = analysis::ansysreq[1] = 0;
  analysis::ansysadds = Ansysadds{};
}

}  // namespace hx
