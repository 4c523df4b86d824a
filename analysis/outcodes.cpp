// The output-code names, from the code table: see outcodes.h.
#include "analysis/outcodes.h"

#include <string>

#include "core/codetable.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"
#include "part/partidx.h"

namespace hx {

Status setoutfmt(Wordview word) {
  const Codedesc* d = codenamed(word);
  if (d == nullptr) return Status::notmine;
  if (d->ask == Codeask::fixedkeyword) {
    char answer[8];
    // The word is taken whatever the answer: nothing further should judge it.
    if (readword(" fixed or keyword:", answer) != Status::ok) return Status::ok;
    d = codenamed(word, trimmed(answer, sizeof answer));
    if (d == nullptr) {
      putmsgtext(" error - illegal LS-DYNA output option");
      inputerr(1);
      return Status::ok;
    }
  } else if (d->ask == Codeask::stlmode) {
    double r = 0.0;
    hxint m = 0;
    if (readreal(" STL mode:", r, m) != Status::ok) return Status::ok;
    d = m >= 1 && m <= 9 ? codenamed(word, std::string(1, static_cast<char>('0' + m))) : nullptr;
    if (d == nullptr) {
      // The word was this command's: it goes to no further keyword, which
      // would only add an unknown-command error to the one message.
      putmsgtext(" error - illegal STL mode");
      return Status::ok;
    }
  } else {
    if (d->caps.has(Cap::quadratic)) {
      setpendingorder(2);
      setpendingkind(1);
    } else if (d->caps.has(Cap::triquadratic) && elemorder.pendorder == 2) {
      setpendingkind(3);
    }
  }
  parmset(parm::outcode, d->code);
  parmset(parm::defcode, d->code);
  return Status::ok;
}

}  // namespace hx
