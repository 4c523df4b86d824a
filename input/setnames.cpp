// The names of the named sets as the user gives them: see setnames.h.
#include "input/setnames.h"

#include <cctype>
#include <map>

#include "input/message.h"

namespace hx {

namespace {

constexpr std::size_t held8 = 8;

// Names are one name whatever their case, as the set store finds them.
std::string folded(std::string_view s) {
  std::string k(s);
  for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return k;
}

std::string trimmed(std::string_view s) {
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(s.substr(0, end + 1));
}

struct Heldnames {
  std::map<std::string, std::string> longs;  // folded longer name -> its held name
  std::map<std::string, std::string> full;   // folded held name -> the longer name as first given
  std::map<std::string, bool> given;         // folded names of 8 or fewer given as they are
};
Heldnames names;

}  // namespace

std::string heldsetname(std::string_view text) {
  const std::string t = trimmed(text);
  if (t.size() <= held8) {
    names.given[folded(t)] = true;
    std::string out = t;
    out.resize(held8, ' ');
    return out;
  }
  const std::string key = folded(t);
  if (const auto f = names.longs.find(key); f != names.longs.end()) return f->second;
  auto taken = [&](const std::string& h) {
    const std::string k = folded(trimmed(h));
    return names.full.count(k) != 0 || names.given.count(k) != 0;
  };
  std::string held = t.substr(0, held8);
  if (taken(held)) {
    const std::string first = held;
    for (int n = 1;; ++n) {
      const std::string number = std::to_string(n);
      held = first.substr(0, held8 - number.size()) + number;
      if (!taken(held)) break;
    }
    putmsgtext(" warning - set name " + t + " is held as " + held + ", as the decks of set names of 8 characters write it: " +
               first + ", its first 8, names another set");
  }
  names.full[folded(held)] = t;
  held.resize(held8, ' ');
  names.longs[key] = held;
  return held;
}

std::string setfullname(std::string_view held) {
  const std::string t = trimmed(held);
  const auto f = names.full.find(folded(t));
  return f != names.full.end() ? f->second : t;
}

void setnamesreset() { names = Heldnames{}; }

}  // namespace hx
