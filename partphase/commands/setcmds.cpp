// The set operation commands: see setcmds.h.
#include "partphase/commands/setcmds.h"

#include <string>
#include <string_view>

#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partidx.h"
#include "part/precstore.h"
#include "part/progression.h"
#include "part/regions.h"
#include "partphase/commands/feathooks.h"

namespace hx {

namespace {

// Reads one set command for nodes, faces or elements: the operand region or progression first,
// then the operator, then the set's name, and stores the result as one record. The three entry
// points share a single routine and differ in the Setkind they pass, which selects the record
// layout, the operators allowed, the lookup hook and the list. The status stays 1 until the record
// is stored, so an early return reports failure.
enum class Setkind { nodes, faces, elements };

// The operand: a region as typed (no pair put in order), or a progression.
bool setoperand(Pcall& c, hxint n, Pcsel& s) {
  s = Pcsel{};
  if (c.form == 1) return pcselect(c, n, 50, s);
  hxint st = 0;
  readregion(1, st);
  if (st != 0) return false;
  pbsetregion(idxtab.regin);
  regiontype(idxtab.regin, s.point, s.edge, s.face, s.volume);
  return true;
}

void setcommand(Pcall& c, Setkind kind) {
  c.status = 1;
  pcclear();
  const bool faces = kind == Setkind::faces;
  const hxint words = faces ? Fsetw::words : Setw::words;
  Pcsel s;
  if (!setoperand(c, words, s)) return;
  if (faces) {
    if (!s.faceonly()) {
      inputerrtext(" error - surface region must be a face");
      return;
    }
    // -1 stands for no "0" or "1" typed yet. The loop below takes one such word and reads again; a
    // second one goes to the operator table, matches nothing and is refused.
    pbset(Fsetw::answer, -1);
  }
  char w[8];
  hxint op = 0;
  for (;;) {
    if (readword(" set operator:", w) != Status::ok) return;
    if (faces && pb(Fsetw::answer) == -1 && (wordis(w, "0") || wordis(w, "1"))) {
      pbset(Fsetw::answer, wordis(w, "1") ? 1 : 0);
      continue;
    }
    static constexpr Wordcode<hxint> ops[] = {{"-", 1}, {"^", 2},  {"&", 2}, {"and", 2}, {"U", 3},
                                              {"u", 3}, {"or", 3}, {"=", 4}, {"+", 5}};
    op = wordcode(w, ops);
    // "+" is for node sets alone; clearing its code sends it to the same message as an unknown
    // word.
    if (op == 5 && kind != Setkind::nodes) op = 0;
    break;
  }
  if (op == 0) {
    inputerrtext(std::string(" error - ").append(w, 8).append(" is an illegal set operator"));
    return;
  }
  static constexpr const char* prompts[] = {" name of the set:", " name of the face set:",
                                            " name of the element set:"};
  char name[8];
  if (readcaseword(prompts[static_cast<int>(kind)], name) != Status::ok) return;
  // The lookup comes after the operator check because a new name makes an empty set: a refused
  // operator leaves none behind.
  const std::string_view n = trimmed(name, 8);
  hxint number = 0;
  if (kind == Setkind::nodes) {
    hxint st = 0;
    feathooks.nsetfind(n, number, st);
  } else if (faces) {
    feathooks.fsetfind(n, number);
  } else {
    feathooks.esetfind(n, number);
  }
  if (faces) {
    pbset(Fsetw::set, number);
    pbset(Fsetw::setcopy, number);
    pbset(Fsetw::op, op);
    pcorpt(Fsetw::orptmode, Fsetw::orptpoint, false);
  } else {
    pbset(Setw::set, number);
    pbset(Setw::setcopy, number);
    pbset(Setw::op, op);
  }
  const Plist list = kind == Setkind::nodes ? Plist::nsets : (faces ? Plist::fsets : Plist::esets);
  if (c.form == 0) pcrecord(list, words);
  else pcrecordprog(list, words);
  c.status = 0;
}

}  // namespace

void pcsetop(Pcall& c) { setcommand(c, Setkind::nodes); }
void pcfsetop(Pcall& c) { setcommand(c, Setkind::faces); }
void pcesetop(Pcall& c) { setcommand(c, Setkind::elements); }

}  // namespace hx
