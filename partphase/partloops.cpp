// Part-phase command loops, first form: see partloops.h.
#include "partphase/partloops.h"

#include <cstring>
#include <string>

#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"
#include "main/globalcmds.h"
#include "main/phaseloop.h"
#include "main/runstate.h"

namespace hx {

namespace {

hxint partloop(const char* prompt) {
  char word[8];
  for (;;) {
    hxint st = 0;
    readword(prompt, word, st);
    if (st == 1 || wordis(word, ";")) continue;
    if (wordis(word, "endpart")) return 0;
    if (ispartword(word) || wordis(word, "merge")) {
      std::memcpy(pendword, word, 8);
      return 0;
    }
    endrunword(word);
    globalcmds(word, st);
    if (st == 1) continue;
    unknownword(word);
  }
}

}  // namespace

hxint blockloop(const char* prompt) { return partloop(prompt); }
hxint plateloop(const char* prompt) { return partloop(prompt); }
void partnodeinit() {}

}  // namespace hx
