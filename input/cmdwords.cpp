// The words that every command loop judges alike: see cmdwords.h.
#include "input/cmdwords.h"

#include <string>

#include "core/endrun.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Sorts words for the command loops by comparing them with fixed lists and with a loop's keyword
// table. A word that no table entry takes can be passed to one registered handler, kept here;
// until seteveryphase sets it, everyphase answers that nothing was taken.
Everyphase commands = nullptr;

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
  // Takes eight characters from the start of the word whatever its length, so that many must be
  // readable there.
  putmsgtext(" error - keyword " + std::string(word.data(), 8) + " is not a recognized command");
  inputerr(1);
}

const Cmdword* cmdfind(std::span<const Cmdword> table, Wordview word) {
  for (const Cmdword& c : table)
    if (wordis(word, c.word)) return &c;
  return nullptr;
}

bool cmdtable(std::span<const Cmdword> table, Wordview word) {
  const Cmdword* c = cmdfind(table, word);
  // Loop entries made by cmdloop carry a null handler, so they must be turned away before the call
  // below.
  if (c == nullptr || c->kind == Cmdkind::loop) return false;
  c->run(word);
  return true;
}

void seteveryphase(Everyphase c) { commands = c; }

void everyphasemissing(Hooknames& m) { hookneed(m, "everyphase", commands); }

Everyanswer everyphase(Wordview word) {
  return commands != nullptr ? commands(word) : Everyanswer{};
}

bool helpasked(Wordview word) {
  if (!wordin(word, {"help", "?"})) return false;
  (void)everyphase(word);
  return true;
}

}  // namespace hx
