// The expression-valued commands: see exprcmds.h.
#include "partphase/commands/exprcmds.h"

#include <bit>
#include <cstdint>
#include <string>

#include "core/numfield.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/cmdline.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "partphase/commands/idxedit.h"
#include "partphase/commands/runflags.h"
#include "partphase/loops/partloops.h"

namespace hx {

namespace {

// The variables of "x" ... "pramp" and of the other commands, 8 characters
// each, in the order that numbers them.
constexpr const char exprvars10[] =
    "x       y       z       t1      t2      t3      i       j       k       pramp   ";
// The order numbers the variables, so "i" is the fourth name here but the seventh in the ten-name
// list. Code compiled with one list must be evaluated with the same numbering, and the count
// passed to exprcheck must match the list.
constexpr const char exprvars6[] = "x       y       z       i       j       k       ";

// The expression that follows on the line, compiled with the six variables
// and kept without the six characters of its head; into the pair of words
// from w (the item count, then the position). False with status set when it
// did not compile.
bool expr6(Iword w, hxint& status) {
  // The words at w are written only after a successful compile, so a failed expression leaves them
  // untouched and the caller must not store its record.
  Exprcode code;
  exprcheck(exprvars6, 6, code, status);
  if (status != 0) return false;
  // The expression's own characters, trailing blanks cut: nothing is lost
  // when it ends the line or touches its ";".
  const hxint T = exprtextlen(exprtext.text, exprtext.len);
  // The kept text starts after the first six characters. With T = 16 and two trailing blanks, L
  // goes from 10 to 8.
  hxint L = T - 6;
  while (L > 0 && exprtext.text[6 + L - 1] == ' ') --L;
  // A text shorter than six characters gives a negative L, for example T = 4 gives -2. It has to
  // become 0 before the cast to size_t, which would turn it into a huge length.
  if (L < 0) L = 0;
  const hxint a = exprkeep(code, std::string_view(exprtext.text + 6, static_cast<std::size_t>(L)));
  pbset(w, code.nops);
  pbset(w + 1, a);
  return true;
}

// A load curve read with its prompt into w, refused when negative, warned
// of when not defined; false after an abort or the refusal.
bool loadcurve(std::string_view prompt, Iword w, std::string_view negmsg) {
  // The number reaches w only once it was read and accepted. An undefined curve draws a warning
  // but is still recorded.
  hxint n = 0;
  if (!readintval(prompt, n)) return false;
  if (!pclcnumber(n, negmsg)) return false;
  pbset(w, n);
  return true;
}

// Shared by "vvhg" and the "vfl" family; "vft" passes its own wording because its number may also
// be a set id.
constexpr std::string_view lcneg = " error - load curve number must be non-negative";

}  // namespace

// The caller must test status itself: codes outside 1 to 7 come back without any message from
// here.
void exprcheck(const char* names, hxint count, Exprcode& code, hxint& status) {
  hxint lasttok = 0;
  exprparse(names, count, code.ops, code.consts, code.nops, status, lasttok);
  if (status >= 1 && status <= 7) {
    putmsgtext(exprerrtext(status));
    showcaret(cmdline.tokstart);
  }
}

// The scan stops at n, so the text need not be terminated. "x+1; y" gives 3.
hxint exprtextlen(const char* text, hxint n) {
  for (hxint c = 0; c < n; ++c)
    if (text[c] == ';' || text[c] == '\0') return c;
  return n;
}

// The position returned is the length before the append, so the first item code sits at word a +
// 1. With 3 items and 10 characters, the codes take a + 1 to a + 3, the constants a + 4 to a + 6,
// the length a + 7 and the text a + 8 to a + 9.
hxint exprkeep(const Exprcode& code, std::string_view text) {
  const hxint n = code.nops;
  const auto L = static_cast<hxint>(text.size());
  // Rounds up to whole words: 8 characters take 1 word, 9 take 2. An empty text still takes one.
  const hxint w = L > 0 ? (L - 1) / 8 + 1 : 1;
  const hxint a = walen(wa::expressions);
  // The room must exist before the first word is set, and wordptr is taken only after this call.
  waensure(wa::expressions, a + 2 * n + 1 + w);
  for (hxint k = 0; k < n; ++k) {
    wasetint(wa::expressions, a + 1 + k, code.ops[k]);
    wasetreal(wa::expressions, a + n + 1 + k, code.consts[k]);
  }
  wasetint(wa::expressions, a + 2 * n + 1, L);
  std::string padded(text);
  packtext(padded.data(), L, wordptr(wabase(wa::expressions)) + a + 2 * n + 1, w);
  return a;
}

// Takes no region from its own line: after the "=" and the expression, the record gets the current
// working region. The record is written last, so a refused expression leaves none.
void pcexpr(Pcall& c) {
  c.status = 1;
  pcclear();
  pbset(Exprw::zero, 0);
  char w[8];
  if (readword(" =:", w) != Status::ok) return;
  if (!wordis(w, "=")) {
    inputerrtext(" error - missing the = sign");
    return;
  }
  Exprcode code;
  hxint st = 0;
  exprcheck(exprvars10, 10, code, st);
  if (st != 0) {
    // The compiler's code is handed on as the status, where a missing "=" or an aborted read
    // leaves 1.
    c.status = st;
    return;
  }
  static constexpr Wordcode<hxint> whats[] = {{"x", 1},  {"y", 2},  {"z", 3},    {"t1", 4},
                                              {"t2", 5}, {"t3", 6}, {"pramp", 7}};
  static constexpr const char* heads[] = {"x=    ", "y=    ", "z=    ", "t1=   ",
                                          "t2=   ", "t3=   ", "pramp="};
  // The codes count from 1 and index heads at what - 1, so both tables must keep the same order:
  // "t1" is 4 and takes heads[3].
  const hxint what = wordcode(c.word, whats);
  pbset(Exprw::what, what);
  // The text as typed with the command's head in its first six characters.
  const hxint T = exprtextlen(exprtext.text, exprtext.len);
  std::string text(exprtext.text, static_cast<std::size_t>(T));
  // Each head is exactly six characters, so the replacement keeps the length T. A text shorter
  // than six stays as typed.
  if (what >= 1 && T >= 6) text.replace(0, 6, heads[what - 1]);
  const hxint a = exprkeep(code, text);
  pbset(Exprw::expr, code.nops);
  pbset(Exprw::expr + 1, a);
  hxint box[6];
  workregion(box);
  pbsetregion(box);
  pcrecord(Plist::exprs, Exprw::words);
  // Only the coordinate expressions raise these two flags; "t1" to "t3" are recorded without them,
  // and "pramp" sets a parameter of its own below.
  if (what >= 1 && what <= 3) {
    partphase::runflags.exprcoords = 1;
    partphase::partloop.partexprflag = 1;
  }
  if (what == 7) parmset(parm::partexprs, 1);
  c.status = 0;
}

// The line holds the region, the load curve and then two expressions. The record is stored only
// when both have compiled.
void pctepro(Pcall& c) {
  c.status = 1;
  pcclear();
  if (!pcregion(c)) return;
  hxint n = 0;
  if (!readintval(" load curve #:", n)) return;
  pbset(Teprow::curve, n);
  hxint st = 0;
  if (!expr6(Teprow::expr1, st) || !expr6(Teprow::expr2, st)) {
    // expr6 fails only with a nonzero st, so this status always tells of a refusal.
    c.status = st;
    return;
  }
  pcstore(c, Plist::tepro, Teprow::words);
  partphase::runflags.tepro = 1;
  c.status = 0;
}

void pcfvv(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Fvvw::words, 39, s)) return;
  static constexpr Wordcode<hxint> kinds[] = {
      {"fvv", 2},    {"fvvi", 2},    {"fvvc", 102},   {"fvvci", 102}, {"fvvs", 202},
      {"fvvsi", 202}, {"vacc", 20},  {"vacci", 20},   {"vaccc", 120}, {"vaccci", 120},
      {"vaccs", 220}, {"vaccsi", 220}};
  // The suffix adds to the family's base code, 2 for "fvv" and 20 for "vacc": "c" adds 100 and "s"
  // adds 200. The "i" forms share the code of their plain word, so "vaccci" gives 120.
  pbset(Fvvw::kind, wordcode(c.word, kinds));
  hxint n = 0;
  if (!readintval(" load curve #:", n)) return;
  pbset(Fvvw::curve, n);
  hxint st = 0;
  // Four expressions follow one another on the line, and each fills two words, so the pairs start
  // at offsets 0, 2, 4 and 6.
  for (hxint e = 0; e < 4; ++e)
    if (!expr6(Fvvw::expr + 2 * e, st)) return;
  pcstore(c, Plist::fvv, Fvvw::words);
  c.status = 0;
}

void pcvvhg(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Vvhgw::words, 50, s)) return;
  // A selection of points or edges alone is refused; one that holds a face or a volume passes.
  if (s.face == 0 && s.volume == 0) {
    inputerrtext(" error - illegal selection for volume heat generator");
    return;
  }
  if (!loadcurve(" load curve number:", Vvhgw::curve, lcneg)) return;
  hxint st = 0;
  if (!expr6(Vvhgw::expr, st)) return;
  pcstore(c, Plist::vvhg, Vvhgw::words);
  c.status = 0;
}

void pcvft(Pcall& c) {
  c.status = 1;
  pcclear();
  Pcsel s;
  if (!pcselect(c, Vftw::words, 30, s)) return;
  const bool vft = wordin(c.word, {"vft", "vfti"});
  // The other words of this command, "vtm" and "vtmi", take kind 4. They read no load curve, so
  // their line goes straight from the region to the expression.
  pbset(Vftw::kind, vft ? 3 : 4);
  if (vft &&
      !loadcurve(" load curve #:", Vftw::curve, " error - load curve/set id number must be non-negative"))
    return;
  hxint st = 0;
  if (!expr6(Vftw::expr, st)) return;
  pcstore(c, Plist::vft, Vftw::words);
  c.status = 0;
}

void pcvfl(Pcall& c) {
  c.status = 1;
  pcclear();
  // Set after pcclear and before any reading, so that the record has a defined mode until pcorpt
  // is called at the end.
  pbset(Vflw::orptmode, 0.0);
  Pcsel s;
  if (!pcselect(c, Vflw::words, 20, s)) return;
  const bool vfl = wordin(c.word, {"vfl", "vfli"});
  const bool vrb = wordin(c.word, {"vrb", "vrbi"});
  // Needs at least one face and no volume; the message names the command that was typed.
  if (s.face == 0 || s.volume != 0) {
    inputerrtext(vfl ? " error - illegal selection for flux"
                     : (vrb ? " error - illegal selection for radiation boundary"
                            : " error - illegal selection for convection"));
    return;
  }
  pbset(Vflw::kind, vfl ? -23 : (vrb ? -5 : -4));
  hxint st = 0;
  // The reads follow the order of the line, and || stops at the first failure. "vfl" takes one
  // curve and one expression, "vrb" two curves each followed by its expression, and "vcv" the same
  // with a third expression at offset 4.
  if (vfl) {
    if (!loadcurve(" load curve #:", Vflw::curve1, lcneg) || !expr6(Vflw::expr, st)) return;
  } else if (vrb) {
    if (!loadcurve(" f load curve:", Vflw::curve1, lcneg) || !expr6(Vflw::expr, st) ||
        !loadcurve(" T-infinity load curve:", Vflw::curve2, lcneg) || !expr6(Vflw::expr + 2, st))
      return;
  } else {
    if (!loadcurve(" load curve num. for heat transfer coef. h:", Vflw::curve1, lcneg) ||
        !expr6(Vflw::expr, st) ||
        !loadcurve(" load curve num. for T-infinity:", Vflw::curve2, lcneg) ||
        !expr6(Vflw::expr + 2, st) || !expr6(Vflw::expr + 4, st))
      return;
  }
  pcorpt(Vflw::orptmode, Vflw::orptpoint, false);
  pcstore(c, Plist::vfl, Vflw::words);
  c.status = 0;
}

}  // namespace hx
