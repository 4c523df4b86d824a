// The parameter store of TASCLIB: see tasparams.h.
#include "output/tasclib/tasparams.h"

#include <algorithm>
#include <cstdint>

#include "output/tasclib/tastext.h"

namespace hx {

namespace {

// A name as the store compares it: 20 characters, blank-padded.
std::string key(std::string_view name) {
  // Names that agree in their first 20 characters are one name here, and trailing blanks make no
  // difference.
  std::string k(name.substr(0, std::min<std::size_t>(name.size(), 20)));
  k.resize(20, ' ');
  return k;
}

// The flag of a new definition: 10 while "_PARAMETER_TYPE" reads "GRID GEN",
// 20 (sorted part only) while it reads "RESTART FILE".
hxint typebonus(const Tasdb& db, bool sortedpart) {
  std::string t;
  if (parget(db, "_PARAMETER_TYPE", t) != 0) return 0;
  t.resize(12, ' ');
  // Both tests compare the beginning of the text only, so longer values starting with these words
  // count too.
  if (t.compare(0, 8, "GRID GEN") == 0) return 10;
  if (sortedpart && t.compare(0, 12, "RESTART FILE") == 0) return 20;
  return 0;
}

// New entries are refused once both parts together hold tasparammax - 1.
bool full(const Tasdb& db) { return db.sorted.size() + db.top.size() + 1 >= static_cast<std::size_t>(tasparammax); }

// Needs db.sorted in ascending order of the padded names. When the name is absent, the result is
// the place where it has to be inserted to keep that order.
std::vector<Tasparam>::const_iterator sortedat(const Tasdb& db, const std::string& k) {
  return std::lower_bound(db.sorted.begin(), db.sorted.end(), k,
                          [](const Tasparam& p, const std::string& x) { return p.name < x; });
}

}  // namespace

void parinit(Tasdb& db) {
  db.sorted.clear();
  db.top.clear();
}

// The top part is searched first and from its newest entry, so an entry there hides both older
// ones of the same name and the one in the sorted part.
hxint parget(const Tasdb& db, std::string_view name, std::string& value) {
  const std::string k = key(name);
  for (auto it = db.top.rbegin(); it != db.top.rend(); ++it)
    if (it->name == k) {
      value = it->value;
      return 0;
    }
  const auto it = sortedat(db, k);
  if (it == db.sorted.end() || it->name != k) return -1;
  value = it->value;
  return 0;
}

hxint pargetint(const Tasdb& db, std::string_view name, hxint& value) {
  std::string v;
  if (parget(db, name, v) != 0) return -1;
  v.resize(16, ' ');
  hxint next = 0;
  // Text without a number still succeeds, with value 0; only an absent name gives -1.
  value = tasreadint(v, next);
  return 0;
}

bool pargetlog(const Tasdb& db, std::string_view name) {
  std::string v;
  if (parget(db, name, v) != 0) return false;
  v.resize(20, ' ');
  const std::string t = trimtext(upcased(v));
  // The whole word has to match: "on" is true, "ONE" and "1" are false.
  return t == "TRUE" || t == "ON" || t == "YES";
}

hxint parset(Tasdb& db, std::string_view name, std::string_view value) {
  const std::string k = key(name);
  // Read before the store changes, so a new "_PARAMETER_TYPE" is itself flagged by the type that
  // held until now.
  const hxint bonus = typebonus(db, true);
  const auto at = sortedat(db, k);
  const std::size_t i = static_cast<std::size_t>(at - db.sorted.begin());
  if (at != db.sorted.end() && at->name == k) {
    db.sorted[i].value.assign(value);
    db.sorted[i].flag = bonus;
    return 0;
  }
  // Tested after the replacement above, so an existing name can still be given a new value in a
  // full store.
  if (full(db)) return 1;
  db.sorted.insert(db.sorted.begin() + static_cast<std::ptrdiff_t>(i), Tasparam{k, std::string(value), bonus});
  return 0;
}

hxint parsettop(Tasdb& db, std::string_view name, std::string_view value) {
  if (full(db)) return 1;
  // No search for the name: a repeated definition is simply added and hides the earlier one from
  // parget.
  db.top.push_back(Tasparam{key(name), std::string(value), typebonus(db, false)});
  return 0;
}

hxint parsetint(Tasdb& db, std::string_view name, hxint value) { return parset(db, name, tasitoa(value)); }

hxint pardelete(Tasdb& db, std::string_view name) {
  if (db.sorted.empty()) return -1;
  const std::string k = key(name);
  const auto at = sortedat(db, k);
  if (at != db.sorted.end() && at->name == k) {
    db.sorted.erase(at);
    return 0;
  }
  // The top part from its oldest entry.
  for (auto it = db.top.begin(); it != db.top.end(); ++it)
    if (it->name == k) {
      db.top.erase(it);
      return 0;
    }
  return -1;
}

void fileform(const Tasdb& db, hxint& form, std::string_view kind) {
  const std::string k(kind);
  // The most specific name comes first. For "IR1" with IRFFMT "U" and FMT "B", and no IR1FMT, the
  // form becomes 2.
  std::vector<const char*> names;
  if (k == "RSO") names = {"RSOFMT", "FMT"};
  else if (k == "RSI") names = {"RSIFMT", "FMT"};
  else if (k == "IR1") names = {"IR1FMT", "IRFFMT", "FMT"};
  else if (k == "IR2") names = {"IR2FMT", "IRFFMT", "FMT"};
  else if (k == "GRD") names = {"GRDFMT", "GRIDFMT", "FMT"};
  else names = {"FMT"};
  for (const char* n : names) {
    std::string v;
    if (parget(db, n, v) != 0) continue;
    const char c = v.empty() ? ' ' : v[0];
    if (c == 'B') form = 4;
    else if (c == 'T') form = 3;
    else if (c == 'U') form = 2;
    else if (c == 'F') form = 1;
    // The first defined name decides even if its letter is none of the four, or its value is
    // empty; the later names are then not consulted.
    return;
  }
}

bool tasisdigit(char c) { return c >= '0' && c <= '9'; }

hxint tasskipblank(std::string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k)
    if (text[k] != ' ' && text[k] != '\t') return static_cast<hxint>(k) + 1;
  return static_cast<hxint>(text.size());
}

hxint tasreaduint(std::string_view text, hxint& next) {
  // The position from 1 becomes an index from 0. Empty text gives position 0, which must not be
  // reduced, as the unsigned index would wrap around.
  std::size_t k = static_cast<std::size_t>(tasskipblank(text)) - (text.empty() ? 0 : 1);
  if (k < text.size() && text[k] == '+') ++k;
  hxint v = 0;
  while (k < text.size() && tasisdigit(text[k])) {
    // A run of more digits than a number holds stays at its largest.
    if (v <= (INT64_MAX - 9) / 10) v = 10 * v + (text[k] - '0');
    // Digits that no longer fit are still passed over, so next points behind the whole run.
    ++k;
  }
  next = static_cast<hxint>(k) + 1;
  return v;
}

hxint tasreadint(std::string_view text, hxint& next) {
  std::size_t k = static_cast<std::size_t>(tasskipblank(text)) - (text.empty() ? 0 : 1);
  const bool minus = k < text.size() && text[k] == '-';
  if (minus) ++k;
  hxint n = 0;
  const hxint v = tasreaduint(text.substr(std::min(k, text.size())), n);
  // Both parts count from the text's start. In "  -42 7" the minus leaves k = 3, the digits end at
  // n = 3 of the rest, and next is 6, the blank after "42".
  next = static_cast<hxint>(k) + n;
  return minus ? -v : v;
}

}  // namespace hx
