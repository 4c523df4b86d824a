// The part-type dispatcher: see partdispatch.h.
#include "main/partdispatch.h"

#include <string>

#include "core/settings.h"
#include "input/message.h"

namespace hx {

void partdispatch(const char* word) {
  putmsgtext(" error - parts of kind " + std::string(word, 8) + " cannot be built yet");
  parmset(16, parmget(16) - 1);
}

}  // namespace hx
