// The messages of one kind given many times: see warnlimit.h.
#include "input/warnlimit.h"

#include <algorithm>

#include "core/textfmt.h"

namespace hx {

namespace {

// The names as a list in increasing order, each once, at most shown of
// them and the others counted.
std::string namelist(std::vector<std::string> names, std::size_t shown) {
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  if (names.size() <= shown + 1) return andlist(names);
  std::string s;
  for (std::size_t k = 0; k < shown; ++k) s += names[k] + ", ";
  return s + "and " + std::to_string(names.size() - shown) + " others";
}

}  // namespace

bool Warnlimit::take() {
  countmsg(kind_);
  count_ = satadd(count_, 1);
  plain_ = satadd(plain_, 1);
  if (plain_ > printed) return false;
  ++shown_;
  return true;
}

Warnlimit::Numbered& Warnlimit::kindof(std::string_view numbers) {
  for (Numbered& k : kinds_)
    if (k.numbers == numbers) return k;
  kinds_.push_back(Numbered{std::string(numbers), {}, {}, {}, {}, 0});
  return kinds_.back();
}

// Whether first .. last is among the numbers named, naming it while fewer
// than ten are; kept among the rest otherwise.
bool Warnlimit::named(Numbered& k, hxint first, hxint last) {
  for (const auto& [a, b] : k.named)
    if (first >= a && last <= b) return false;
  if (static_cast<hxint>(k.named.size()) < printed) {
    k.named.emplace_back(first, last);
    ++shown_;
    return true;
  }
  k.rest.emplace_back(first, last);
  // A number met again and again past the tenth is kept once: the list is
  // merged whenever it has doubled, so it stays within twice its runs.
  if (k.rest.size() >= 2 * k.merged + 64) {
    k.rest = mergedruns(std::move(k.rest));
    k.merged = k.rest.size();
  }
  return false;
}

bool Warnlimit::take(hxint number, std::string_view numbers) { return takerun(number, number, numbers); }

bool Warnlimit::take(std::string_view name, std::string_view names) {
  name = name.substr(0, name.find_last_not_of(' ') + 1);  // a padded field's name as the list gives it
  countmsg(kind_);
  count_ = satadd(count_, 1);
  Numbered& k = kindof(names);
  if (std::find(k.namednames.begin(), k.namednames.end(), name) != k.namednames.end()) return false;
  if (static_cast<hxint>(k.namednames.size()) < printed) {
    k.namednames.emplace_back(name);
    ++shown_;
    return true;
  }
  k.restnames.emplace_back(name);
  if (k.restnames.size() >= 2 * k.merged + 64) {
    std::sort(k.restnames.begin(), k.restnames.end());
    k.restnames.erase(std::unique(k.restnames.begin(), k.restnames.end()), k.restnames.end());
    k.merged = k.restnames.size();
  }
  return false;
}

bool Warnlimit::takerun(hxint first, hxint last, std::string_view numbers) {
  countmsg(kind_);
  count_ = satadd(count_, 1);
  return named(kindof(numbers), first, last);
}

void Warnlimit::warn(std::string_view line) {
  if (take()) say(line);
}

void Warnlimit::warn(hxint number, std::string_view numbers, std::string_view line) {
  if (take(number, numbers)) say(line);
}

void Warnlimit::countmore(hxint n) {
  countmsg(kind_, n);
  count_ = satadd(count_, std::max<hxint>(n, 0));
  plain_ = satadd(plain_, std::max<hxint>(n, 0));
}

void Warnlimit::close(std::string_view text) const {
  if (over()) closeline(text);
}

void Warnlimit::closeline(std::string_view text) const {
  const std::string_view lead = kind_ == Msgcount::error ? " error     " : " warning   ";
  for (const Numbered& k : kinds_) {
    std::string list;
    if (!k.rest.empty()) list = runlist(mergedruns(k.rest), printed);
    if (!k.restnames.empty()) list = namelist(k.restnames, printed);
    if (list.empty()) continue;
    const std::string line = std::string(lead) + "the same for " + k.numbers + " " + list;
    for (const std::string& l : cutlist(line, static_cast<std::size_t>(linelen), lead)) say(l);
  }
  say(std::string(text) + notprinted());
}

std::string Warnlimit::notprinted() const { return hx::notprinted(count_, shown_); }

std::string notprinted(hxint count, hxint shown) {
  return count > shown ? ", " + std::to_string(count - shown) + " not printed" : std::string();
}

std::vector<std::pair<hxint, hxint>> mergedruns(std::vector<std::pair<hxint, hxint>> runs) {
  std::sort(runs.begin(), runs.end());
  std::vector<std::pair<hxint, hxint>> out;
  for (const auto& r : runs) {
    if (!out.empty() && r.first <= satadd(out.back().second, 1)) out.back().second = std::max(out.back().second, r.second);
    else out.push_back(r);
  }
  return out;
}

std::string runlist(const std::vector<std::pair<hxint, hxint>>& runs, std::size_t shown) {
  // The items of the list: a number, or a run of three or more as "a to b"
  // (a run of two is its two numbers).
  std::vector<std::string> items;
  std::size_t k = 0;
  for (; k < runs.size() && items.size() < shown; ++k) {
    const auto [a, b] = runs[k];
    // (The span saturates: a run may end at the largest number a field holds.)
    const hxint span = satsub(b, a);
    if (span > 1) items.push_back(std::to_string(a) + " to " + std::to_string(b));
    else items.push_back(std::to_string(a));
    if (span == 1) items.push_back(std::to_string(b));
  }
  hxint others = 0;
  for (std::size_t q = k; q < runs.size(); ++q) others = satadd(others, satadd(satsub(runs[q].second, runs[q].first), 1));
  if (others == 1) items.push_back(std::to_string(runs[k].first));
  if (others <= 1) return andlist(items);
  std::string s;
  for (const std::string& i : items) s += i + ", ";
  return s + "and " + std::to_string(others) + " others from " + std::to_string(runs[k].first) + " to " +
         std::to_string(runs.back().second);
}

std::string runsnamed(std::vector<std::pair<hxint, hxint>> runs, std::string_view one, std::string_view many) {
  if (runs.empty()) return "";
  runs = mergedruns(std::move(runs));
  const bool single = runs.size() == 1 && runs[0].first == runs[0].second;
  return ": " + std::string(single ? one : many) + " " + runlist(runs, Warnlimit::printed);
}

}  // namespace hx
