// The set names of one ABAQUS deck, each once in its name space: see
// abqnames.h.
#include "output/abaqus/abqnames.h"

#include <algorithm>

#include "core/textfmt.h"
#include "input/message.h"
#include "input/setnames.h"
#include "partphase/sets/namedsets.h"

namespace hx {

namespace {

std::size_t at(Abqspace s) { return static_cast<std::size_t>(s); }

// What the warnings call a set of the space, the user's and the deck's.
const char* namedword(Abqspace s) {
  return s == Abqspace::nodes ? "named node set " : s == Abqspace::elements ? "named element set " : "named face set ";
}
const char* ownword(Abqspace s) {
  return s == Abqspace::nodes ? "node set " : s == Abqspace::elements ? "element set " : "surface ";
}

// A name as given (a name longer than the 8 characters the set store keeps
// comes back whole, as the deck's names may be 80 long), up to its
// trailing blanks.
std::string shown(std::string_view name) { return setfullname(name).substr(0, 80); }
// The same in the stored name's width at least (its blanks, which the
// card drops).
std::string widened(std::string_view name) {
  std::string s = shown(name);
  if (s.size() < name.size()) s.resize(name.size(), ' ');
  return s;
}

// A name as its card writes it: blanks dropped.
std::string compact(std::string_view name) { return blankless(name); }

// A user's name for abqcard: each "_" its stand-in.
std::string underkept(std::string name) {
  std::replace(name.begin(), name.end(), '_', abqnameunder);
  return name;
}

}  // namespace

std::string Abqnames::key(std::string_view name) {
  std::string k;
  for (const char c : name) {
    if (c == ' ') continue;
    k += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return k;
}

std::string Abqnames::fresh(Space& sp, const std::string& name) {
  for (hxint k = 1;; ++k) {
    const std::string cand = name + 'X' + (k == 1 ? std::string() : std::to_string(k));
    if (sp.taken.insert(key(cand)).second) return cand;
  }
}

void Abqnames::warn(const std::string& text) const {
  warnings_.warn(text);
}

void Abqnames::named(Abqspace s, const std::vector<std::pair<hxint, std::string>>& sets) {
  Space& sp = spaces_[at(s)];
  // Every name first, so that a changed one is clear of those after it.
  for (const auto& [n, name] : sets) {
    const std::string k = key(shown(name));
    sp.taken.insert(k);
    sp.holder.emplace(k, shown(name));
  }
  for (const auto& [n, name] : sets) {
    const std::string& first = sp.holder[key(shown(name))];
    if (first == shown(name)) continue;
    const std::string deckname = fresh(sp, compact(shown(name)));
    sp.renamed.emplace(n, deckname);
    warn(" warning - " + std::string(namedword(s)) + shown(name) + " written as " + deckname + ", as " +
         namedword(s) + first + " has that name in the deck");
  }
}

std::string Abqnames::of(Abqspace s, hxint n, std::string_view name8) const {
  const Space& sp = spaces_[at(s)];
  const auto f = sp.renamed.find(n);
  return underkept(f != sp.renamed.end() ? f->second : widened(name8));
}

std::string Abqnames::given(Abqspace s, std::string_view name8) const {
  const Space& sp = spaces_[at(s)];
  if (name8.find_first_not_of(' ') == std::string_view::npos) return underkept(std::string(name8));
  if (sp.renamed.empty()) return underkept(widened(name8));
  const hxint n = s == Abqspace::nodes      ? nsetlookup(name8)
                  : s == Abqspace::elements ? esetlookup(name8)
                                            : fsetlookup(name8);
  return of(s, n, name8);
}

bool Abqnames::written(Abqspace s, std::string_view name8) const {
  return spaces_[at(s)].holder.count(key(shown(name8))) > 0;
}

std::string Abqnames::own(Abqspace s, std::string_view name) const {
  Space& sp = spaces_[at(s)];
  const std::string plain = compact(name);
  if (sp.holder.empty()) return plain;
  const std::string k = key(plain);
  const auto holder = sp.holder.find(k);
  if (holder == sp.holder.end()) return plain;
  const auto made = sp.made.find(k);
  if (made != sp.made.end()) return made->second;
  const std::string deckname = fresh(sp, plain);
  sp.made.emplace(k, deckname);
  warn(" warning - " + std::string(ownword(s)) + plain + " of the deck written as " + deckname + ", as " +
       namedword(s) + holder->second + " has that name");
  return deckname;
}

void Abqnames::summary() const {
  warnings_.close(" warning - there were " + msgi(warnings_.count(), 8) + " set names of the deck changed");
}

}  // namespace hx
