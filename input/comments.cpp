// Saved comment lines: see comments.h.
#include "input/comments.h"

#include <cstring>

#include "core/textfmt.h"
#include "input/message.h"

namespace hx {

// Keeps comment lines in one list that is searched from the front, so of several lines saved under
// the same keys the oldest is found. Lines are appended until the limit, then looked up by keys or
// by position, until the reset empties the list.
void commentput(hxint key1, hxint key2, const char* text80) {
  if (static_cast<hxint>(input::commentstore.line.size()) >= maxcomments) {
    putmsgtext(" warning - number of saved comments have exceeded " + fmti(maxcomments, 8));
    return;
  }
  Commentline l;
  l.key1 = key1;
  l.key2 = key2;
  std::memcpy(l.text.data(), text80, 80);
  input::commentstore.line.push_back(l);
}

void commentget(hxint key1, hxint key2, char* field, hxint n, hxint& status) {
  status = 1;
  if (n <= 0) return;
  std::memset(field, ' ', static_cast<std::size_t>(n));
  for (const Commentline& l : input::commentstore.line) {
    if (l.key1 != key1 || (key2 != -1 && l.key2 != key2)) continue;
    // A line's first two characters are skipped, which leaves 78: with n = 100, 78 are copied and
    // the last 22 stay blank.
    const hxint k = n < 78 ? n : 78;
    if (k > 0) std::memcpy(field, l.text.data() + 2, static_cast<std::size_t>(k));
    status = 0;
    return;
  }
}

void commentline(hxint n, char* text80) {
  if (n < 1 || n > static_cast<hxint>(input::commentstore.line.size())) {
    std::memset(text80, ' ', 80);
    return;
  }
  std::memcpy(text80, input::commentstore.line[static_cast<std::size_t>(n - 1)].text.data(), 80);
}

void commentsreset() {
  input::commentstore = Commentstore{};
}

}  // namespace hx
