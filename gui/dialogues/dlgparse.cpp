// The parser of a command's description in a dialogue data file: the header
// line names the top-level entities, definition lines give each its kind,
// and references still undefined at the end of a reading are resolved from
// the first definition of their name, or by further readings.
#include "gui/dialogues/dlgparse.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <utility>

namespace hx {

std::vector<std::string> dlgsection(std::string_view filetext, std::size_t width) {
  std::vector<std::string> out;
  std::size_t at = 0;
  while (at < filetext.size()) {
    std::size_t end = filetext.find('\n', at);
    if (end == std::string_view::npos) end = filetext.size();
    std::string rec(filetext.substr(at, std::min(end - at, width)));
    at = end + 1;
    for (std::size_t c = 0; c < rec.size() && c < 50; ++c)
      if (rec[c] == '\r') rec[c] = ' ';
    const std::size_t last = rec.find_last_not_of(' ');
    if (last == std::string::npos) break;  // a blank line ends the section
    rec.resize(last + 1);
    out.push_back(std::move(rec));
  }
  return out;
}

hxint Ddesc::recwords() const {
  return 6 * static_cast<hxint>(nodes.size()) + 5 * static_cast<hxint>(items.size()) +
         3 * static_cast<hxint>(prompts.size());
}

hxint Ddesc::copyprompts(hxint p) {
  hxint first = 0, last = 0;
  for (; p != 0; p = prompt(p).next) {
    if (recwords() + 3 > dlgrecwords) return -1;
    Dprompt c;
    c.text = prompt(p).text;
    prompts.push_back(std::move(c));
    const hxint h = static_cast<hxint>(prompts.size());
    if (last == 0) first = h;
    else prompt(last).next = h;
    last = h;
  }
  return first;
}

std::string dlgupper(std::string_view s) {
  std::string u(s);
  for (char& c : u)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return u;
}

namespace {

struct Pending {
  hxint node = 0;
  bool done = false;    // resolved, or made a recursion point
  bool marked = false;  // still waiting at the end of a reading
  bool removed = false;
};

bool islist(hxint kind) { return kind >= dkind::exclnone && kind <= dkind::nonexclone; }

// The first word of a line: up to its first blank; none when it starts with one.
std::string_view firstword(std::string_view line) {
  if (line.empty() || line[0] == ' ') return {};
  return line.substr(0, std::min(line.find(' '), line.size()));
}

class Parser {
 public:
  Parser(const std::vector<std::string>& lines, Ddesc& d, hxint outcode)
      : lines_(lines), d_(d), outcode_(outcode) {}

  // The nodes of the references still waiting, in the order queued.
  std::vector<hxint> pendingnodes() const {
    std::vector<hxint> v;
    for (const Pending& p : pend_)
      if (!p.removed && !p.done) v.push_back(p.node);
    return v;
  }

  void run() {
    d_.status = running;
    std::size_t h = 0;
    for (; h < lines_.size(); ++h) {
      const std::string& l = lines_[h];
      if (l.size() > d_.cmd.size() && l.compare(0, d_.cmd.size(), d_.cmd) == 0 && l[d_.cmd.size()] == ' ') break;
    }
    if (h == lines_.size()) {
      d_.status = dparse::notfound;
      d_.line = 1;
      d_.name = d_.cmd;
      return;
    }
    d_.top = namesequence(std::string_view(lines_[h]).substr(d_.cmd.size()), 1);
    if (failed()) return;
    // Switches that name one another would replace each other for ever.
    switchmax_ = (static_cast<hxint>(d_.nodes.size()) + 1) * 8;
    std::size_t from = h + 1;
    for (;;) {
      for (std::size_t i = from; i < lines_.size() && !failed();) i = examine(i);
      if (failed()) return;
      resolve();
      if (failed()) return;
      std::vector<Pending> keep;
      for (const Pending& p : pend_)
        if (!p.removed && !p.done) keep.push_back(p);
      for (auto it = keep.rbegin(); it != keep.rend(); ++it)
        if (it->marked) {
          d_.status = dparse::unresolved;
          d_.name = d_.node(it->node).name;
          return;
        }
      if (keep.empty()) break;
      for (Pending& p : keep) p.marked = true;
      pend_ = std::move(keep);
      reindex();
      from = 0;
    }
    d_.status = dparse::complete;
  }

 private:
  const std::vector<std::string>& lines_;
  Ddesc& d_;
  std::map<std::string, hxint, std::less<>> tree_;  // an entity's name: its first reference
  std::vector<Pending> pend_;                          // in the order queued
  std::map<std::string, std::deque<std::size_t>, std::less<>> byname_;  // pending entries by name
  std::size_t atline_ = 0;  // lines read in this reading
  hxint outcode_ = 0;       // the chosen output code, 0 for none
  hxint switches_ = 0, switchmax_ = 0;

  static constexpr hxint running = 1000;  // the status while the parse goes on
  bool failed() const { return d_.status != running; }
  void fail(hxint status, std::size_t line) {
    d_.status = status;
    d_.line = static_cast<hxint>(line);
  }
  bool room(hxint words) {
    if (d_.recwords() + words <= dlgrecwords) return true;
    if (!failed()) fail(dparse::toolarge, atline_);
    return false;
  }

  hxint newnode(std::string_view name, hxint level) {
    if (!room(6)) return 0;
    Dnode n;
    n.name = std::string(name);
    n.level = level;
    d_.nodes.push_back(std::move(n));
    return static_cast<hxint>(d_.nodes.size());
  }
  void queue(hxint node) {
    pend_.push_back(Pending{node});
    byname_[d_.node(node).name].push_back(pend_.size() - 1);
  }
  void reindex() {
    byname_.clear();
    for (std::size_t k = 0; k < pend_.size(); ++k) byname_[d_.node(pend_[k].node).name].push_back(k);
  }
  // The first pending reference of the name still waiting for its definition.
  std::optional<std::size_t> pendingfor(std::string_view name) {
    const auto it = byname_.find(name);
    if (it == byname_.end()) return std::nullopt;
    while (!it->second.empty()) {
      const std::size_t k = it->second.front();
      if (!pend_[k].removed && !pend_[k].done) return k;
      it->second.pop_front();
    }
    return std::nullopt;
  }

  // The entities named in text, separated by blanks: a new chain of pending
  // references of the level; returns its first node.
  hxint namesequence(std::string_view text, hxint level) {
    hxint first = 0, last = 0;
    std::size_t p = 0;
    while (p < text.size()) {
      p = text.find_first_not_of(' ', p);
      if (p == std::string_view::npos) break;
      const std::size_t e = std::min(text.find(' ', p), text.size());
      const std::string_view name = text.substr(p, e - p);
      p = e;
      const hxint n = newnode(name, level);
      if (n == 0) return first;
      tree_.try_emplace(std::string(name), n);
      queue(n);
      if (last == 0) first = n;
      else d_.node(last).next = n;
      last = n;
    }
    return first;
  }

  // One line of a reading; returns the index of the line to examine next.
  std::size_t examine(std::size_t i) {
    atline_ = i + 1;
    const std::string_view word = firstword(lines_[i]);
    if (word.empty()) return i + 1;
    const std::optional<std::size_t> k = pendingfor(word);
    if (!k) return i + 1;
    const std::optional<std::size_t> next = define(i, pend_[*k].node);
    if (!next) return i + 1;  // nothing after the name, or no marker
    pend_[*k].removed = true;
    return *next;
  }

  // The joined text of a definition with, for each of its characters, the
  // line it stands on.
  struct Deftext {
    std::string s;
    std::vector<std::size_t> line;
    std::size_t lastline = 0;
    std::size_t at(std::size_t p) const { return p < line.size() ? line[p] : lastline; }
  };
  void append(Deftext& t, std::string_view part, std::size_t lineno) {
    t.s.append(part);
    t.line.insert(t.line.end(), part.size(), lineno);
    t.lastline = lineno;
  }

  // Reads the definition on line i and the lines that continue it into
  // node; returns the line after them, none when line i holds no definition.
  std::optional<std::size_t> define(std::size_t i, hxint node) {
    const std::string_view line = lines_[i];
    const std::size_t p = line.find_first_not_of(' ', firstword(line).size());
    if (p == std::string_view::npos) return std::nullopt;
    const char m = line[p];
    if (m != '#' && m != '!' && m != '$' && m != '%' && m != '~') return std::nullopt;
    if (m == '~' && outcode_ != 0) {
      if (const std::optional<std::size_t> next = switched(i, node)) return next;
    }
    Deftext t;
    append(t, line.substr(p), i + 1);
    std::size_t j = i + 1;
    if (m != '!') {
      for (; j < lines_.size() && lines_[j].size() > 2 && lines_[j][0] == ' ' && lines_[j][1] == ' '; ++j) {
        atline_ = j + 1;
        append(t, std::string_view(lines_[j]).substr(2), j + 1);
      }
    }
    if (m == '#') entries(t, node);
    else if (m == '!') literal(t, node);
    else if (m == '$' || m == '%' || m == '~') {
      list(t, node);
      if (!failed()) j = suboptions(j, node);
    }
    return j;
  }

  // A switch on line i with an output code chosen: the last of its
  // alternatives (its continuation lines, the code's name from column 7)
  // that names the code picks the numbered line "w.n" whose entities take
  // w's place. None when no alternative or line fits: the switch is then
  // read as the exclusive list "$".
  std::optional<std::size_t> switched(std::size_t i, hxint node) {
    struct Codename {
      const char* name;
      std::size_t cols;
      std::initializer_list<hxint> codes;
    };
    static const Codename names[] = {
        {"AUTODYN", 7, {2}},    {"LS-NIKE3D", 9, {3}},   {"NIKE3D", 6, {4, 6, 10}},   {"DYNA3D", 6, {5}},
        {"NASTRAN", 7, {7}},    {"LS-DYNA", 7, {8, 9}},  {"TOPAZ3D ", 8, {12, 48, 49}}, {"EXODUS II", 9, {13}},
        {"NE/NASTRAN", 10, {16}}, {"ALE3D", 5, {17}},    {"ABAQUS", 6, {27}},         {"ANSYS", 5, {28}},
        {"NEUTRAL", 7, {31}},   {"MARC", 4, {32}},       {"FIDAP", 5, {42}},
    };
    auto matches = [&](const std::string& alt) {
      std::string cols = alt.size() > 6 ? alt.substr(6) : std::string();
      cols.resize(std::max<std::size_t>(cols.size(), 10), ' ');
      for (const Codename& c : names)
        if (cols.compare(0, c.cols, c.name, c.cols) == 0)
          for (const hxint code : c.codes)
            if (code == outcode_) return true;
      return false;
    };
    std::size_t j = i + 1;
    std::size_t chosen = 0;
    for (std::size_t n = 1; j < lines_.size() && lines_[j].size() > 2 && lines_[j][0] == ' ' && lines_[j][1] == ' ';
         ++j, ++n)
      if (matches(lines_[j])) chosen = n;
    if (chosen == 0) return std::nullopt;
    const std::string w = d_.node(node).name;
    for (; j < lines_.size(); ++j) {
      const std::string_view l = lines_[j];
      if (l.size() < w.size() + 2 || l.compare(0, w.size(), w) != 0 || l[w.size()] != '.') break;
      const std::size_t at = w.size() + 1;
      const bool two = l.size() > at + 1 && l[at + 1] != ' ';
      const std::string digits(l.substr(at, two ? 2 : 1));
      if (digits.find_first_not_of("0123456789") != std::string::npos) break;
      if (static_cast<std::size_t>(std::stoi(digits)) != chosen) continue;
      if (++switches_ > switchmax_) {
        d_.status = dparse::notfound;  // no description: as without a header
        d_.line = 1;
        d_.name = d_.cmd;
        return j + 1;
      }
      // The entities of the line take w's place in its sequence.
      const hxint seq = namesequence(l.substr(std::min(l.size(), at + digits.size())), d_.node(node).level);
      if (failed() || seq == 0) return j + 1;
      Dnode& r = d_.node(node);
      const hxint after = r.next;
      const Dnode first = d_.node(seq);
      r.name = first.name;
      r.next = first.next;
      hxint last = node;
      while (d_.node(last).next != 0) last = d_.node(last).next;
      d_.node(last).next = after;
      // The node of the first name is w's node itself: its own reference waits.
      for (Pending& q : pend_)
        if (q.node == seq) q.removed = true;
      d_.node(seq).next = 0;
      d_.node(seq).name.clear();
      if (const auto it = tree_.find(first.name); it != tree_.end() && it->second == seq) it->second = node;
      queue(node);
      return j + 1;
    }
    return std::nullopt;
  }

  // A title in parentheses at p, nested ones kept; p moves past it.
  bool title(const Deftext& t, std::size_t& p, hxint node) {
    if (p >= t.s.size() || t.s[p] != '(') return true;
    int depth = 0;
    for (std::size_t q = p; q < t.s.size(); ++q) {
      if (t.s[q] == '(') ++depth;
      else if (t.s[q] == ')' && --depth == 0) {
        d_.node(node).hastitle = true;
        d_.node(node).title = t.s.substr(p + 1, q - p - 1);
        p = q + 1;
        return true;
      }
    }
    fail(dparse::notitleend, t.lastline);
    return false;
  }

  static hxint entrymarker(const std::string& s, std::size_t& p) {
    if (s.compare(p, 2, "##") == 0) return p += 2, dkind::numlist;
    if (s.compare(p, 2, "#%") == 0) return p += 2, dkind::string;
    return p += 1, dkind::number;
  }

  void entries(const Deftext& t, hxint node) {
    std::size_t p = 0;
    hxint cur = node, lastprompt = 0;
    d_.node(cur).kind = entrymarker(t.s, p);
    if (!title(t, p, cur)) return;
    auto close = [&] {
      if (d_.node(cur).first == 0) d_.node(cur).kind = dkind::comment;
    };
    while (p < t.s.size()) {
      if (t.s[p] == '#') {
        close();
        Dnode& prev = d_.node(cur);
        const std::string name = prev.name;
        const hxint level = prev.level;
        const hxint n = newnode(name, level);
        if (n == 0) return;
        d_.node(n).chained = true;
        d_.node(n).next = d_.node(cur).next;
        d_.node(cur).next = n;
        cur = n;
        lastprompt = 0;
        d_.node(cur).kind = entrymarker(t.s, p);
        if (!title(t, p, cur)) return;
        continue;
      }
      const std::size_t q = t.s.find_first_of("|}", p);
      if (q == std::string::npos) return fail(dparse::nopromptend, t.lastline);
      if (!room(3)) return;
      Dprompt pr;
      pr.text = t.s.substr(p, q - p);
      d_.prompts.push_back(std::move(pr));
      const hxint h = static_cast<hxint>(d_.prompts.size());
      if (lastprompt == 0) d_.node(cur).first = h;
      else d_.prompt(lastprompt).next = h;
      lastprompt = h;
      p = q + 1;
    }
    close();
  }

  void literal(const Deftext& t, hxint node) {
    if (t.s.size() < 2 || t.s.back() != '!') return fail(dparse::noliteralend, t.lastline);
    Dnode& n = d_.node(node);
    n.kind = dkind::literal;
    n.hastitle = true;
    n.title = t.s.substr(1, t.s.size() - 2);
  }

  void list(const Deftext& t, hxint node) {
    std::size_t p = 0;
    hxint kind = dkind::exclone;
    // A switch ("~") is read as the exclusive list "$" whose items are its
    // alternatives.
    if (t.s.compare(0, 2, "%%") == 0) kind = dkind::nonexclone, p = 2;
    else if (t.s[0] == '%') kind = dkind::nonexclnone, p = 1;
    else if (t.s.compare(0, 2, "$$") == 0) kind = dkind::exclnone, p = 2;
    else p = 1;
    d_.node(node).kind = kind;
    if (!title(t, p, node)) return;
    p = t.s.find_first_not_of(' ', p);
    if (p == std::string::npos) return fail(dparse::noitems, t.lastline);
    if (t.s[p] != '[') return fail(dparse::noitem, t.at(p));
    hxint last = 0;
    while (p < t.s.size()) {
      int depth = 0;
      std::size_t q = p;
      for (; q < t.s.size(); ++q) {
        if (t.s[q] == '[') ++depth;
        else if (t.s[q] == ']' && --depth == 0) break;
      }
      if (q >= t.s.size()) return fail(dparse::noitemend, t.lastline);
      const std::size_t e = std::min(t.s.find('[', q + 1), t.s.size());
      if (!room(5)) return;
      Ditem item;
      item.name = t.s.substr(p + 1, q - p - 1);
      item.text = t.s.substr(q + 1, e - q - 1);
      d_.items.push_back(std::move(item));
      const hxint h = static_cast<hxint>(d_.items.size());
      if (last == 0) d_.node(node).first = h;
      else d_.item(last).next = h;
      last = h;
      p = e;
    }
  }

  // The suboption lines behind a list's definition from line j: "name.n"
  // and the entities item n brings in.
  std::size_t suboptions(std::size_t j, hxint node) {
    const std::string name = d_.node(node).name;
    for (; j < lines_.size(); ++j) {
      const std::string_view word = firstword(lines_[j]);
      if (word.size() < name.size() + 2 || word.size() > name.size() + 3 || word.compare(0, name.size(), name) != 0 ||
          word[name.size()] != '.')
        break;
      const std::string_view digits = word.substr(name.size() + 1);
      if (!std::isdigit(static_cast<unsigned char>(digits[0])) ||
          (digits.size() == 2 && !std::isdigit(static_cast<unsigned char>(digits[1]))))
        break;
      atline_ = j + 1;
      const hxint number = std::stoi(std::string(digits));
      hxint item = number >= 1 ? d_.node(node).first : 0;
      for (hxint k = 1; item != 0 && k < number; ++k) item = d_.item(item).next;
      if (item == 0) {
        fail(dparse::badsubopt, j + 1);
        return j;
      }
      const std::string_view rest = std::string_view(lines_[j]).substr(word.size());
      if (rest.find_first_not_of(' ') == std::string_view::npos) {
        fail(dparse::emptysubopt, j + 1);
        return j;
      }
      const hxint seq = namesequence(rest, d_.node(node).level + 1);
      if (failed()) return j;
      // A second line for the same item extends its sequence.
      hxint* link = &d_.item(item).subopt;
      while (*link != 0) link = &d_.node(*link).next;
      *link = seq;
    }
    return j;
  }

  // True when copying list def into a reference named name would make the
  // list contain itself: a list or unresolved node of that name is reached
  // through the suboption sequences of its items, level by level.
  bool selfcontains(hxint def, const std::string& name) const {
    std::vector<hxint> lists{def};
    std::set<hxint> seen{def};
    while (!lists.empty()) {
      const hxint l = lists.back();
      lists.pop_back();
      for (hxint it = d_.node(l).first; it != 0; it = d_.item(it).next)
        for (hxint n = d_.item(it).subopt; n != 0; n = d_.node(n).next) {
          const Dnode& sub = d_.node(n);
          if (sub.kind != dkind::unresolved && !islist(sub.kind)) continue;
          if (sub.name == name) return true;
          if (islist(sub.kind) && seen.insert(n).second) lists.push_back(n);
        }
    }
    return false;
  }

  // Suboption sequences still to copy: the source sequence, the copied item
  // that takes the copy and the level of that item's list.
  struct Copywork {
    hxint seq, item, level;
  };

  // A copy of node src's own content (kind, title, prompts, items) into dst;
  // the items' suboption sequences are handed back on work.
  void copycontent(hxint src, hxint dst, std::vector<Copywork>& work) {
    {
      const Dnode s = d_.node(src);
      Dnode& t = d_.node(dst);
      t.kind = s.kind;
      t.hastitle = s.hastitle;
      t.title = s.title;
      t.first = 0;
    }
    if (!islist(d_.node(src).kind)) {
      const hxint first = d_.copyprompts(d_.node(src).first);
      if (first < 0) {
        (void)room(3);  // the status of a description too large
        return;
      }
      d_.node(dst).first = first;
    }
    hxint last = 0;
    for (hxint k = islist(d_.node(src).kind) ? d_.node(src).first : 0; k != 0; k = d_.item(k).next) {
      if (!room(5)) return;
      Ditem c = d_.item(k);
      c.next = 0;
      c.subopt = 0;
      c.state = 0;
      d_.items.push_back(std::move(c));
      const hxint h = static_cast<hxint>(d_.items.size());
      if (d_.item(k).subopt != 0) work.push_back(Copywork{d_.item(k).subopt, h, d_.node(dst).level});
      if (last == 0) d_.node(dst).first = h;
      else d_.item(last).next = h;
      last = h;
    }
    if (d_.node(dst).kind == dkind::unresolved) queue(dst);
  }

  // The definition at def copied into the reference ref: its chained
  // entries follow ref, and the suboption sequences are copied one level
  // below the list that holds them (with an explicit stack: the nesting of
  // a description is bounded only by its size).
  void copydef(hxint def, hxint ref) {
    std::vector<Copywork> work;
    copycontent(def, ref, work);
    hxint at = ref;
    for (hxint s = d_.node(def).next; s != 0 && d_.node(s).chained && !failed(); s = d_.node(s).next) {
      const hxint n = newnode(d_.node(ref).name, d_.node(ref).level);
      if (n == 0) return;
      d_.node(n).chained = true;
      d_.node(n).next = d_.node(at).next;
      d_.node(at).next = n;
      copycontent(s, n, work);
      at = n;
    }
    while (!work.empty() && !failed()) {
      const Copywork w = work.back();
      work.pop_back();
      hxint last = 0;
      for (hxint s = w.seq; s != 0 && !failed(); s = d_.node(s).next) {
        const hxint n = newnode(d_.node(s).name, w.level + 1);
        if (n == 0) return;
        d_.node(n).chained = d_.node(s).chained;
        if (last == 0) d_.item(w.item).subopt = n;
        else d_.node(last).next = n;
        last = n;
        copycontent(s, n, work);
      }
    }
  }

  // The end of a reading: each waiting reference takes its name's first
  // definition, or becomes a recursion point; references queued by the
  // copies are handled in the same pass.
  void resolve() {
    for (std::size_t k = 0; k < pend_.size() && !failed(); ++k) {
      if (pend_[k].removed || pend_[k].done) continue;
      const hxint ref = pend_[k].node;
      const auto it = tree_.find(d_.node(ref).name);
      if (it == tree_.end()) continue;
      const hxint def = it->second;
      if (def == ref || d_.node(def).kind == dkind::unresolved) continue;
      pend_[k].done = true;
      if (islist(d_.node(def).kind) && selfcontains(def, d_.node(ref).name)) continue;
      copydef(def, ref);
    }
  }
};

}  // namespace

Ddesc dlgparse(const std::vector<std::string>& lines, std::string_view cmd, hxint outcode) {
  Ddesc d;
  d.cmd = dlgupper(cmd);
  Parser p(lines, d, outcode);
  p.run();
  d.pending = p.pendingnodes();
  return d;
}

std::vector<std::string> dlgparsereport(const Ddesc& d) {
  static const char* const texts[] = {"Cannot find delimter - )",      "Cannot find delimiter - |",
                                      "Cannot find delimiter - ]",     "Empty item description string",
                                      "Cannot find delimiter - ]",     "Cannot find delimiter - !",
                                      "Bad suboption specified",       "Empty suboption list"};
  if (d.status == dparse::notfound) return {"Command not found: " + d.name};
  if (d.status == dparse::unresolved) return {"Bad format in dialogue file - unresolved entity " + d.name};
  if (d.status >= 1 && d.status <= 8)
    return {"Error while parsing file (line " + std::to_string(d.line) + ")", texts[d.status - 1]};
  if (d.status == dparse::toolarge)
    return {"Error while parsing file (line " + std::to_string(d.line) + ")", "Description too large"};
  return {};
}

}  // namespace hx
