// The tokens of a line of a data file: see splitline.h.
#include "input/splitline.h"

namespace hx {

bool splitline(std::string_view line, std::size_t maxtokens, std::vector<std::string>& tokens) {
  tokens.clear();
  std::string cur;
  bool open = false;       // a token is being collected
  bool aftercomma = true;  // the start of the line counts as after a comma
  bool fits = true;
  auto push = [&](std::string t) {
    if (tokens.size() >= maxtokens) {
      fits = false;
      return;
    }
    tokens.push_back(std::move(t));
  };
  for (char ch : line) {
    if (ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n') {
      if (open) push(cur), cur.clear(), open = false, aftercomma = false;
      continue;
    }
    if (ch == ',') {
      if (open) push(cur), cur.clear(), open = false;
      else if (aftercomma) push("");
      aftercomma = true;
      continue;
    }
    if (ch == '/' || ch == '\\') {
      if (open) push(cur), cur.clear(), open = false;
      push(std::string(1, ch));
      aftercomma = false;
      continue;
    }
    cur.push_back(ch);
    open = true;
    aftercomma = false;
  }
  if (open) push(cur);
  return fits;
}

}  // namespace hx
