// The words that every command loop judges alike: see cmdwords.h.
#include "input/cmdwords.h"

#include <string>

#include "core/endrun.h"
#include "core/runmode.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/dispfilter.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

Everyphase commands = nullptr;

// The operands of a display command that run to the next ";", across lines.
constexpr hxint tosemicolon = ops::semicolon;

// "<phase> <noun>", or the noun alone.
std::string phased(std::string_view phase, std::string_view noun) {
  std::string s(phase);
  if (!s.empty()) s.append(" ");
  return s.append(noun);
}

}  // namespace

bool ispartword(Wordview word) {
  return wordin(word, {"beam", "cbeam", "sbeam", "bloc", "block", "blude", "cyli", "cylinder",
                       "lattice", "readmesh", "plate", "disk", "aquad"});
}

bool isendword(Wordview word) { return wordin(word, {"end", "stop", "quit", "exit", "bye", "adio", "adios"}); }

void endrunword(Wordview word) {
  if (!isendword(word)) return;
  uptoken();
  endrun(1);
}

void unknownword(Wordview word) {
  putmsgtext(" error - keyword " + std::string(word.data(), 8) + " is not a recognized command");
  inputerr(1);
}

const Cmdword* cmdfind(std::span<const Cmdword> table, Wordview word) {
  for (const Cmdword& c : table)
    if (wordis(word, c.word)) return &c;
  return nullptr;
}

bool cmdtable(std::span<const Cmdword> table, Wordview word, std::string_view phase) {
  const Cmdword* c = cmdfind(table, word);
  if (c == nullptr) return false;
  switch (c->kind) {
    case Cmdkind::loop: return false;
    case Cmdkind::run: c->run(word); break;
    case Cmdkind::picture: pictureword(phase, word, c->operands); break;
    case Cmdkind::notbuilt: notbuiltword(phased(phase, "command"), word); break;
  }
  return true;
}

void notbuiltword(std::string_view what, Wordview word) {
  std::string text(" error - ");
  text.append(what).append(" ").append(trimmed(word.data(), 8)).append(" is not built yet");
  putmsgtext(text);
  skiptosemi();
}

void pictureword(std::string_view phase, Wordview word, hxint operands) {
  if (parmget(parm::noplot) == 0 && !gnogui())
    putmsgtext(" error - " + phased(phase, "pictures are not built yet"));
  skipoperands(word, operands);
}

void skipoperands(Wordview word, hxint operands) {
  hxint n = operands;
  if (n == ops::display) {
    n = dispoperands(word.data());
    if (n == dispnone) n = ops::line;
    else if (n < 0) n = tosemicolon;  // as the journal removes them
  }
  char w[8];
  if (n == ops::line) return skiptosemi();
  if (n == tosemicolon) {
    while (readword(" operand:", w) == Status::ok && !wordis(w, ";")) {
    }
    return;
  }
  for (hxint k = 0; k < n; ++k)
    if (readword(" operand:", w) != Status::ok || wordis(w, ";")) return;
}

void seteveryphase(Everyphase c) { commands = c; }

void everyphasemissing(Hooknames& m) { hookneed(m, "everyphase", commands); }

Everyanswer everyphase(Wordview word) {
  return commands != nullptr ? commands(word) : Everyanswer{};
}

}  // namespace hx
