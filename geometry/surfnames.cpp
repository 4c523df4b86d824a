// Surfaces, first form: see surfnames.h.
#include "geometry/surfnames.h"

#include <string>

#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

void readsurface(std::string_view prompt, hxint& number, hxint& status) {
  hxint iv = 0;
  double rv = 0.0;
  char text[24];
  hxint kind = 0;
  // The token is classified first, then read by the reader that suits it: readword for kind 3,
  // readreal for the rest.
  readnumword(prompt, iv, rv, text, kind, status);
  if (status != 0) return;
  if (kind == 3) {
    char word[8];
    readword(prompt, word, status);
    if (status != 0) return;
    // No surface has a name yet.
    putmsgtext(" error - surface " + std::string(trimmed(word, 8)) + " is not defined");
    inputerr(1);
    status = 1;
    return;
  }
  readreal(prompt, rv, iv, status);
  // The caller's number is written only on success, so an abandoned read leaves its old value.
  if (status == 0) number = iv;
}

}  // namespace hx
