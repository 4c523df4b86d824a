// Part-phase command loops, first form: see partloops.h.
#include "partphase/partloops.h"

#include <cstring>
#include <string>

#include "core/runreset.h"
#include "core/textfmt.h"
#include "input/cmdwords.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

char partphase::pendword[8] = {' ', ' ', ' ', ' ', ' ', ' ', ' ', ' '};

namespace {

const bool reset = runreset([] {
  clearpendword();
  partphase::partflags = Partflags{};
});

// Both "endpart" and a part word give 0; only the latter writes pendword, so the two are told
// apart by that word.
hxint partloop(const char* prompt) {
  char word[8];
  for (;;) {
    if (readword(prompt, word) != Status::ok || wordis(word, ";")) continue;
    if (wordis(word, "endpart")) return 0;
    if (ispartword(word) || wordis(word, "merge")) {
      // All eight characters are copied and no terminator is added, so pendword must be compared
      // as a fixed-length word, not as a C string.
      std::memcpy(partphase::pendword, word, 8);
      return 0;
    }
    // Reached only by words that leave the part open; one is reported as unknown only after
    // everyphase has not returned ok.
    endrunword(word);
    if (everyphase(word) == Status::ok) continue;
    unknownword(word);
  }
}

}  // namespace

void setpartflags(const Partflags& f) { partphase::partflags = f; }

void clearendcounters() {
  for (hxint& c : partphase::partflags.endcounters) c = 0;
}

void clearpendword() { std::memset(partphase::pendword, ' ', sizeof partphase::pendword); }

hxint blockloop(const char* prompt) { return partloop(prompt); }
hxint plateloop(const char* prompt) { return partloop(prompt); }
void partnodeinit() {}

}  // namespace hx
