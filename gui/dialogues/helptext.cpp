// The pieces of the help lookup: see helptext.h.
#include "gui/dialogues/helptext.h"

#include <algorithm>
#include <cstddef>

#include "gui/dialogues/menudata.h"

namespace hx {

bool helpused(std::string_view field, const Menumarks& marks) {
  if (field.find_first_not_of(' ') == std::string_view::npos) return true;
  if (field.find(marks.exclude) != std::string_view::npos) return false;
  return static_cast<unsigned char>(field[0]) < 'b' || field.find(marks.include) != std::string_view::npos;
}

void helptrim(std::string_view record, hxint n, hxint& first, hxint& last) {
  const std::string_view t = record.substr(0, std::min<std::size_t>(record.size(), static_cast<std::size_t>(std::max<hxint>(n, 0))));
  const std::size_t a = t.find_first_not_of(' ');
  if (a == std::string_view::npos) {
    first = n + 1;
    last = 0;
    return;
  }
  first = static_cast<hxint>(a) + 1;
  last = static_cast<hxint>(t.find_last_not_of(' ')) + 1;
}

bool helpsentend(std::string_view record, hxint first, hxint& last) {
  for (hxint col = std::max<hxint>(first, 1); col <= last && col <= static_cast<hxint>(record.size()); ++col) {
    if (record[static_cast<std::size_t>(col - 1)] != '.') continue;
    const char before = col > 1 ? record[static_cast<std::size_t>(col - 2)] : ' ';
    if (!(before >= '0' && before <= '9') || col == last) {
      last = col;
      return true;
    }
  }
  return false;
}

void Helpacc::start(std::string_view text) {
  text_.assign(text);
  pos_ = 0;
}
void Helpacc::add(std::string_view text) { text_.append(text); }

std::string Helpacc::take(hxint n, hxint& remaining) {
  constexpr char esc = 27;
  std::string line;
  std::size_t limit = std::min(text_.size(), pos_ + static_cast<std::size_t>(std::max<hxint>(n, 0)));
  std::size_t allowance = 0;
  for (;;) {
    if (pos_ >= limit) {
      // An escape sequence just beyond the limit takes no room either.
      if (pos_ < text_.size() && text_[pos_] == esc) {
        limit = std::min(text_.size(), limit + 3);
        allowance += 3;
        continue;
      }
      break;
    }
    const char c = text_[pos_++];
    line += c;
    if (c == esc) {
      limit = std::min(text_.size(), limit + 3);
      allowance += 3;
    }
  }
  if (pos_ < text_.size() && text_[pos_] == ' ') {
    ++pos_;
  } else if (pos_ < text_.size() && line.size() == static_cast<std::size_t>(n) + allowance) {
    const std::size_t blank = line.rfind(' ');
    if (blank != std::string::npos) {
      pos_ -= line.size() - blank - 1;
      line.resize(blank);
    }
  }
  remaining = static_cast<hxint>(text_.size() - std::min(pos_, text_.size()));
  return line;
}

hxint helpwidth(hxint winwidth, hxint charw) {
  return std::clamp<hxint>(winwidth / std::max<hxint>(charw, 1) - 1, 1, helpwidthmax);
}

namespace {

constexpr std::size_t helptextcols = 80;
constexpr std::size_t helpreccols = 90;

// A record of the menu data file as read: 90 columns, carriage returns
// blank, the text in columns 1 to 80 and the availability field after it.
struct Helprec {
  std::string r;
  std::string_view text() const { return std::string_view(r).substr(0, helptextcols); }
  std::string_view field() const { return std::string_view(r).substr(helptextcols); }
  // The first non-blank column of the text (from 1), 0 for a blank text.
  hxint col() const {
    const std::size_t a = text().find_first_not_of(' ');
    return a == std::string_view::npos ? 0 : static_cast<hxint>(a) + 1;
  }
};

std::vector<Helprec> helprecords(std::string_view filetext) {
  std::vector<Helprec> recs;
  for (std::size_t at = 0; at < filetext.size();) {
    std::size_t end = filetext.find('\n', at);
    if (end == std::string_view::npos) end = filetext.size();
    Helprec h{std::string(filetext.substr(at, std::min(end - at, helpreccols)))};
    std::replace(h.r.begin(), h.r.end(), '\r', ' ');
    h.r.resize(helpreccols, ' ');
    recs.push_back(std::move(h));
    at = end + 1;
  }
  return recs;
}

// A header of key at column col (0-based): the columns before it blank, the
// key, then a blank, ":" or ",".
bool helpheader(const Helprec& h, std::string_view key, std::size_t col) {
  if (key.empty() || col + key.size() > helpreccols) return false;
  if (h.r.find_first_not_of(' ') < col || h.r.compare(col, key.size(), key) != 0) return false;
  const std::size_t e = col + key.size();
  return e == helpreccols || h.r[e] == ' ' || h.r[e] == ':' || h.r[e] == ',';
}

std::size_t helpfind(const std::vector<Helprec>& recs, std::size_t from, std::string_view key, std::size_t col) {
  for (std::size_t k = from; k < recs.size(); ++k)
    if (helpheader(recs[k], key, col)) return k;
  return recs.size();
}

// A record's text from its first non-blank column to its last; empty for a
// blank record.
std::string_view helpwhole(const Helprec& h) {
  hxint first = 0, last = 0;
  helptrim(h.text(), static_cast<hxint>(helptextcols), first, last);
  if (first > last) return {};
  return h.text().substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

// The paragraph collected so far into rows: the first at indentation
// first, the others at cont.
void helpflush(Helpacc& acc, hxint w, hxint first, hxint cont, std::vector<std::string>& out) {
  bool firstline = true;
  while (!acc.empty()) {
    const hxint ind = firstline ? first : cont;
    hxint remaining = 0;
    std::string line = std::string(static_cast<std::size_t>(ind), ' ') + acc.take(std::max<hxint>(w - ind, 1), remaining);
    // A row is blank-padded: trailing blanks say nothing.
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out.push_back(std::move(line));
    firstline = false;
  }
}

// The first sentences of a section's paragraphs.
Helprows helpsection(const std::vector<Helprec>& recs, std::string_view key, hxint w, const Menumarks& marks) {
  Helprows out;
  std::size_t k = helpfind(recs, 0, key, 0);
  if (k == recs.size()) return out;
  Helpacc acc;
  bool ended = false;  // the current paragraph's first sentence has ended
  // A record's text, or only its first sentence.
  const auto addtext = [&](const Helprec& h, bool append) {
    hxint first = 0, last = 0;
    helptrim(h.text(), static_cast<hxint>(helptextcols), first, last);
    if (first > last) return;
    if (helpsentend(h.text(), first, last)) ended = true;
    const std::string_view t = h.text().substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
    if (append) {
      acc.add(" ");
      acc.add(t);
    } else {
      acc.start(t);
    }
  };
  const hxint h = recs[k].col();
  hxint parcol = h;  // the first column of the current paragraph's first record
  addtext(recs[k], false);
  const auto flush = [&] {
    if (!out.lines.empty() && !acc.empty()) out.firstpart = 1;
    helpflush(acc, w, out.lines.empty() ? 1 : h + 1, h + 3, out.lines);
  };
  bool skipping = false;  // an item left out, up to the next record in column 1 or 3
  for (++k; k < recs.size(); ++k) {
    const Helprec& r = recs[k];
    const hxint c = r.col();
    if (skipping) {
      if (c != 1 && c != 3) continue;
      skipping = false;
    }
    if (!helpused(r.field(), marks)) {
      skipping = c == 3;
      continue;
    }
    const hxint ind = c == 0 ? parcol : c - 1;
    if (ind == parcol) {
      if (!ended) addtext(r, true);
      continue;
    }
    if (ind <= h + 1) ended = false;
    if (ended) continue;  // a deeper paragraph after a finished sentence
    flush();
    if (c == 1) return out;  // normally the next section's header, not shown
    parcol = c;
    addtext(r, false);
  }
  flush();
  return out;
}

// The records of an item or a block of its further explanation after its
// header, collected into paragraphs with the indentation cur of the header
// (already in acc); gives the record that ended it (the size at the end).
std::size_t helpblock(const std::vector<Helprec>& recs, std::size_t k, hxint cur, bool item, hxint w,
                      const Menumarks& marks, Helpacc& acc, std::vector<std::string>& out) {
  const std::size_t before = out.size();
  for (; k < recs.size(); ++k) {
    const Helprec& r = recs[k];
    if (!helpused(r.field(), marks)) continue;
    const hxint c = r.col();
    const hxint ind = c == 0 ? 2 : c - 1;  // a blank record counts as indentation 2
    const std::string_view t = c == 0 ? std::string_view(" ") : helpwhole(r);
    if (ind == cur + 1) {
      acc.add(" ");
      acc.add(t);
      continue;
    }
    const hxint first = cur - cur % 2;
    helpflush(acc, w, first, first + 1, out);
    if (ind == 0 || (item && ind == 2 && out.size() > before)) return k;
    cur = ind;
    acc.start(t);
  }
  const hxint first = cur - cur % 2;
  helpflush(acc, w, first, first + 1, out);
  return recs.size();
}

// An item of a section, then the blocks of its further explanation.
Helprows helpitem(const std::vector<Helprec>& recs, std::string_view key, std::string_view sectionkey, hxint w,
                  const Menumarks& marks) {
  Helprows out;
  std::size_t k = helpfind(recs, 0, sectionkey, 0);
  if (k < recs.size()) k = helpfind(recs, k + 1, key, 2);
  if (k == recs.size()) return out;
  Helpacc acc;
  acc.start(helpwhole(recs[k]));
  k = helpblock(recs, k + 1, recs[k].col() - 1, true, w, marks, acc, out.lines);
  if (out.lines.empty()) return out;
  out.firstpart = static_cast<hxint>(out.lines.size());
  // The further explanation: from the record that ended the item, the
  // blocks of key in column 1, one after another.
  for (k = helpfind(recs, k, key, 0); k < recs.size() && helpheader(recs[k], key, 0);) {
    acc.start(helpwhole(recs[k]));
    k = helpblock(recs, k + 1, recs[k].col() - 1, false, w, marks, acc, out.lines);
  }
  return out;
}

}  // namespace

Helprows helpformat(std::string_view filetext, std::string_view key, hxint w, int mode, std::string_view sectionkey,
                    const Menumarks& marks) {
  const std::vector<Helprec> recs = helprecords(filetext);
  const hxint width = std::clamp<hxint>(w, 1, helpwidthmax);
  if (mode % 2 != 0) return helpsection(recs, key, width, marks);
  return helpitem(recs, key, sectionkey, width, marks);
}

Helprows helplookup(std::string_view key, hxint winwidth, hxint charw, int mode, std::string_view sectionkey) {
  return helpformat(menufiletext(), key, helpwidth(winwidth, charw), mode, sectionkey, menumarks());
}

Helprows helptopic(std::string_view filetext, std::string_view key, hxint w, bool category, const Menumarks& marks) {
  if (!category) {
    Helprows item = helpformat(filetext, key, w, 2, "PART", marks);
    if (!item.lines.empty()) return item;
  }
  return helpformat(filetext, key, w, 1, "", marks);
}

}  // namespace hx
