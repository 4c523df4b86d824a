// The matcher of a command text against its description: a check walk that
// chooses list items from the text, backing out of an item whose suboption
// sequence fails, then a value walk that stores each prompt's token.
#include "gui/dialogues/dlgmatch.h"

#include <optional>
#include <utility>

namespace hx {

namespace {

// Only blanks and newlines separate tokens; a tab is an ordinary character.
bool gap(char c) { return c == ' ' || c == '\n'; }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
// Expects a letter already folded by lower, and tests single characters, not the form of the
// number: 1-2 passes as readily as 1e-2.
bool numchar(char c) { return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'd' || c == 'e'; }

}  // namespace

// The kind decides where the token ends and whether its letters are folded. The result's next
// means something only when ok is true.
Dtoken dlgtoken(Dtok kind, std::string_view text, std::size_t pos) {
  if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos) text = text.substr(0, nul);
  while (pos < text.size() && gap(text[pos])) ++pos;
  Dtoken t;
  if (pos >= text.size()) return t;
  const char c0 = text[pos];
  auto stop = [&](char c) { return gap(c) || c == ';'; };
  switch (kind) {
    case Dtok::option:
    case Dtok::string: {
      const bool opt = kind == Dtok::option;
      // A ";" is a token by itself, and for option words so is "=": a=b reads as the three tokens
      // a, = and b, while as a string it stays whole.
      if (c0 == ';' || (opt && c0 == '=')) {
        t.text = std::string(1, c0);
        ++pos;
        break;
      }
      for (; pos < text.size() && !stop(text[pos]) && !(opt && text[pos] == '='); ++pos)
        t.text += opt ? lower(text[pos]) : text[pos];
      break;
    }
    case Dtok::number:
      if (c0 == '%') {
        for (; pos < text.size() && !stop(text[pos]); ++pos) t.text += lower(text[pos]);
      } else if (c0 == '[') {
        int depth = 0;
        // Gaps inside the brackets are dropped and the token ends at the matching bracket, so [A +
        // 1] is stored as [a+1].
        for (;; ++pos) {
          if (pos >= text.size()) return Dtoken{};
          const char c = text[pos];
          if (gap(c)) continue;
          t.text += lower(c);
          if (c == '[') ++depth;
          else if (c == ']' && --depth == 0) break;
        }
        ++pos;
      } else {
        // At a ";" this loop takes nothing, and the empty text then makes the token fail below.
        for (; pos < text.size() && !stop(text[pos]); ++pos) {
          const char c = lower(text[pos]);
          if (!numchar(c)) return Dtoken{};
          t.text += c;
        }
      }
      break;
    case Dtok::list: {
      int depth = 0;
      bool blank = false, param = false;
      for (;; ++pos) {
        if (pos >= text.size()) return Dtoken{};
        const char c = text[pos];
        if (depth == 0 && c == ';') break;
        if (gap(c)) {
          // A gap outside brackets is only remembered here and written before the next character.
          // A run of gaps so becomes one blank, and those before the closing ";" vanish: "1  2 [3
          // + 4] ;" is stored as "1 2 [3+4]".
          if (depth == 0) blank = !t.text.empty();
          param = false;
          continue;
        }
        if (blank) t.text += ' ';
        blank = false;
        // After a "%" the characters up to the next gap are taken unchecked, brackets included, so
        // they do not change the depth. A ";" at depth 0 still ends the list.
        if (param) {
        } else if (c == '%') {
          param = true;
        } else if (c == '[') {
          ++depth;
        } else if (c == ']') {
          if (depth == 0) return Dtoken{};
          --depth;
        } else if (depth == 0 && !numchar(lower(c)) && c != ':') {
          return Dtoken{};
        }
        t.text += c;
      }
      ++pos;  // the ";" ends the list and is not stored
      // Set here and not by the test after the switch, since a list of nothing but ";" is good and
      // has an empty text.
      t.ok = true;
      t.next = pos;
      return t;
    }
  }
  t.ok = !t.text.empty();
  t.next = pos;
  return t;
}

// Both sides are read as option tokens, so case and the width of gaps do not matter. For an empty
// name next is the pos passed in; for nomatch it stays 0 and must not be used.
Dnamematch dlgmatchname(std::string_view name, std::string_view text, std::size_t pos) {
  Dnamematch m;
  std::size_t np = 0;
  bool any = false;
  for (;;) {
    const Dtoken nt = dlgtoken(Dtok::option, name, np);
    if (!nt.ok) break;
    const Dtoken tt = dlgtoken(Dtok::option, text, pos);
    if (!tt.ok || tt.text != nt.text) return m;
    np = nt.next;
    pos = tt.next;
    any = true;
  }
  m.kind = any ? Dnamematch::matched : Dnamematch::empty;
  m.next = pos;
  return m;
}

namespace {

// This test and the next rely on the order of the dkind values: a kind placed inside either range
// would be taken for a list or an entry.
bool islist(hxint kind) { return kind >= dkind::exclnone && kind <= dkind::nonexclone; }
bool isentry(hxint kind) { return kind >= dkind::number && kind <= dkind::string; }
Dtok entrytoken(hxint kind) {
  return kind == dkind::number ? Dtok::number : kind == dkind::numlist ? Dtok::list : Dtok::string;
}

// The item states carry the result from one walk to the other: 0 is out, 3 and 4 are candidates
// whose name matched or is empty, 1 and 2 the same once chosen. values turns 1 and 2 back into 3
// and 4, so it must follow a successful sequence and run once.
class Matcher {
 public:
  Matcher(Ddesc& d, std::string_view text) : d_(d), t_(text) {}
  bool over = false;  // past the nesting, path or record capacity

  // Each node starts where the one before it ended, and the first failure ends the walk. Earlier
  // nodes are not tried another way when a later one fails; second choices are made only among the
  // items of one list.
  std::optional<std::size_t> sequence(hxint first, std::size_t pos) {
    if (depth_ >= dlgmatchdepth) {
      over = true;
      return std::nullopt;
    }
    ++depth_;
    const std::size_t base = path_.size();
    std::optional<std::size_t> r = pos;
    for (hxint n = first; n != 0 && r; n = d_.node(n).next) {
      if (path_.size() >= dlgmatchpath) {
        over = true;
        r.reset();
        break;
      }
      path_.push_back(n);
      r = node(n, *r);
      if (over) r.reset();
    }
    // Cut back after a failure too, since list may go on with another item and progressed must
    // then see only the nodes that lead to it.
    path_.resize(base);
    --depth_;
    return r;
  }

  // Reads the text again along the choices already made. Storing the tokens during the check would
  // leave values in suboptions that were backed out of later.
  std::size_t values(hxint first, std::size_t pos) {
    for (hxint n = first; n != 0; n = d_.node(n).next) {
      const hxint kind = d_.node(n).kind;
      if (isentry(kind)) {
        for (hxint p = d_.node(n).first; p != 0; p = d_.prompt(p).next) {
          const Dtoken tok = dlgtoken(entrytoken(kind), t_, pos);
          if (!tok.ok) break;
          d_.prompt(p).hasvalue = true;
          d_.prompt(p).value = tok.text;
          pos = tok.next;
        }
      } else if (kind == dkind::literal) {
        const Dnamematch m = dlgmatchname(d_.node(n).title, t_, pos);
        if (m.kind == Dnamematch::matched) pos = m.next;
      } else if (islist(kind)) {
        for (hxint i = d_.node(n).first; i != 0; i = d_.item(i).next) {
          Ditem& item = d_.item(i);
          // Lists below an item that was dropped may still hold states from the failed attempt;
          // they do no harm because the walk does not enter them.
          if (item.state != 1 && item.state != 2) continue;
          item.state += 2;
          const Dnamematch m = dlgmatchname(item.name, t_, pos);
          if (m.kind == Dnamematch::matched) pos = m.next;
          if (d_.item(i).subopt != 0) pos = values(d_.item(i).subopt, pos);
        }
      }
    }
    return pos;
  }

 private:
  Ddesc& d_;
  std::string_view t_;
  std::vector<hxint> path_;  // the nodes from the first top-level one to the one matched
  std::size_t depth_ = 0;

  // The states of a list's items from item on, read from the text at pos.
  void setstates(hxint item, std::size_t pos) {
    for (; item != 0; item = d_.item(item).next) {
      const Dnamematch m = dlgmatchname(d_.item(item).name, t_, pos);
      d_.item(item).state = m.kind == Dnamematch::matched ? 3 : m.kind == Dnamematch::empty ? 4 : 0;
    }
  }

  std::optional<std::size_t> node(hxint n, std::size_t pos) {
    const hxint kind = d_.node(n).kind;
    if (kind == dkind::unresolved) {
      // Expansion waits until the walk gets here, because a definition that refers to itself
      // cannot be copied out in full beforehand. expand gives n a list kind, so list can read it.
      if (!progressed(n) || !expand(n)) return std::nullopt;
      return list(n, pos);
    }
    if (kind == dkind::comment) return pos;
    if (isentry(kind)) {
      for (hxint p = d_.node(n).first; p != 0; p = d_.prompt(p).next) {
        const Dtoken tok = dlgtoken(entrytoken(kind), t_, pos);
        if (!tok.ok) return std::nullopt;
        pos = tok.next;
      }
      return pos;
    }
    if (kind == dkind::literal) {
      const Dnamematch m = dlgmatchname(d_.node(n).title, t_, pos);
      if (m.kind == Dnamematch::nomatch) return std::nullopt;
      return m.next;
    }
    return list(n, pos);
  }

  std::optional<std::size_t> list(hxint l, std::size_t pos) {
    const hxint kind = d_.node(l).kind;
    const bool exclusive = kind == dkind::exclnone || kind == dkind::exclone;
    setstates(d_.node(l).first, pos);
    for (;;) {
      hxint pick = 0;
      for (hxint i = d_.node(l).first; i != 0 && pick == 0; i = d_.item(i).next)
        if (d_.item(i).state == 3 || (!exclusive && d_.item(i).state == 4)) pick = i;
      // An exclusive list turns to an item without a name only when no named candidate is left,
      // even if the unnamed one stands first. A nonexclusive list takes both sorts in their order.
      for (hxint i = d_.node(l).first; i != 0 && pick == 0 && exclusive; i = d_.item(i).next)
        if (d_.item(i).state == 4) pick = i;
      if (pick == 0) break;
      const Dnamematch m = dlgmatchname(d_.item(pick).name, t_, pos);
      std::size_t reached = m.kind == Dnamematch::matched ? m.next : pos;
      if (d_.item(pick).subopt != 0) {
        const std::optional<std::size_t> r = sequence(d_.item(pick).subopt, reached);
        // A passed limit ends the whole match; without this test the walk would go on to the next
        // item.
        if (over) return std::nullopt;
        if (!r) {
          d_.item(pick).state = 0;  // the suboptions do not fit: try the list again without it
          continue;
        }
        reached = *r;
      }
      pos = reached;
      // 3 becomes 1 and 4 becomes 2 only now that the suboptions fit. While they are read,
      // progressed has to find a named pick still in state 3.
      d_.item(pick).state -= 2;
      if (exclusive) {
        for (hxint i = d_.node(l).first; i != 0; i = d_.item(i).next)
          if (i != pick) d_.item(i).state = 0;
      } else {
        // Only the items after the pick are read afresh, so the text must name items in the
        // description's order: with items a, b, c the text "a c" chooses both, while "c a" chooses
        // c and leaves a unread.
        setstates(d_.item(pick).next, pos);
      }
    }
    hxint chosen = 0, emptychosen = 0;
    for (hxint i = d_.node(l).first; i != 0; i = d_.item(i).next)
      if (d_.item(i).state == 1 || d_.item(i).state == 2) {
        ++chosen;
        emptychosen += d_.item(i).state == 2;
      }
    auto dropempty = [&] {
      for (hxint i = d_.node(l).first; i != 0; i = d_.item(i).next)
        if (d_.item(i).state == 2) d_.item(i).state = 0;
    };
    switch (kind) {
      case dkind::exclnone:
        if (chosen > 1) {
          if (emptychosen > 1) return std::nullopt;
          dropempty();
        }
        break;
      case dkind::exclone:
        // An item without a name counts as chosen too, so it can satisfy the list without using
        // any text.
        if (chosen == 0) return std::nullopt;
        if (chosen > 1) {
          if (emptychosen != 1) return std::nullopt;
          dropempty();
        }
        break;
      case dkind::nonexclone:
        if (chosen == 0) return std::nullopt;
        break;
      default:
        break;
    }
    return pos;
  }

  // A recursion point at the top of the path is expanded when no node of its
  // name is further down, or when the path since the nearest one used text:
  // an item chosen by name, or a number, number list or literal.
  bool progressed(hxint n) const {
    const std::string& name = d_.node(n).name;
    std::size_t k = path_.size() - 1;
    while (k > 0 && d_.node(path_[k - 1]).name != name) --k;
    if (k == 0) return true;
    // For the path A, B, A the search stops at k = 1, so places 0 and 1 are looked at and the
    // reference itself is not. Expanding without text used in between would repeat the same step
    // at the same position until a limit was reached.
    for (std::size_t j = k - 1; j + 1 < path_.size(); ++j) {
      const Dnode& p = d_.node(path_[j]);
      if (p.kind == dkind::number || p.kind == dkind::numlist || p.kind == dkind::literal) return true;
      if (islist(p.kind))
        for (hxint i = p.first; i != 0; i = d_.item(i).next)
          if (d_.item(i).state == 1 || d_.item(i).state == 3) return true;
    }
    return false;
  }

  // To be asked before a record is added: expand counts 5 words for an item and 6 for a node.
  bool room(hxint words) {
    if (d_.recwords() + words <= dlgrecwords) return true;
    over = true;
    return false;
  }

  // The definition of the recursion point's name, as its first reference
  // holds it, copied into n one level deep: fresh items whose suboption
  // sequences hold copies of the entries and literals, and lists as
  // recursion points in turn.
  bool expand(hxint n) {
    const std::string name = d_.node(n).name;
    hxint def = 0;
    for (hxint h = 1; h <= static_cast<hxint>(d_.nodes.size()) && def == 0; ++h)
      if (d_.node(h).name == name) def = h;
    // A name whose first holder is n itself, or another node that is not a list, has no definition
    // to copy.
    if (def == 0 || !islist(d_.node(def).kind)) return false;
    d_.node(n).kind = d_.node(def).kind;
    d_.node(n).hastitle = d_.node(def).hastitle;
    d_.node(n).title = d_.node(def).title;
    d_.node(n).first = 0;
    hxint lastitem = 0;
    for (hxint i = d_.node(def).first; i != 0; i = d_.item(i).next) {
      if (!room(5)) return false;
      Ditem item;
      item.name = d_.item(i).name;
      item.text = d_.item(i).text;
      d_.items.push_back(std::move(item));
      // Numbers count from 1, so the size after the push is the new item's number and 0 can mean
      // none. Links are kept as numbers because growth may move the records.
      const hxint ni = static_cast<hxint>(d_.items.size());
      if (lastitem == 0) d_.node(n).first = ni;
      else d_.item(lastitem).next = ni;
      lastitem = ni;
      hxint lastnode = 0;
      for (hxint s = d_.item(i).subopt; s != 0; s = d_.node(s).next) {
        if (!room(6)) return false;
        Dnode c;
        c.name = d_.node(s).name;
        c.level = d_.node(n).level + 1;
        c.chained = d_.node(s).chained;
        const hxint sk = d_.node(s).kind;
        // A nested list passes on only its name and links; its items are copied when the walk
        // reaches it.
        if (!islist(sk) && sk != dkind::unresolved) {
          c.kind = sk;
          c.hastitle = d_.node(s).hastitle;
          c.title = d_.node(s).title;
        }
        d_.nodes.push_back(std::move(c));
        const hxint nn = static_cast<hxint>(d_.nodes.size());
        if (isentry(sk)) {
          // The copy needs prompts of its own, since values writes into them and another
          // occurrence may hold a different token.
          const hxint first = d_.copyprompts(d_.node(s).first);
          if (first < 0) return !(over = true);
          d_.node(nn).first = first;
        }
        if (lastnode == 0) d_.item(ni).subopt = nn;
        else d_.node(lastnode).next = nn;
        lastnode = nn;
      }
    }
    return true;
  }
};

}  // namespace

Dmatched dlgmatch(const std::vector<std::string>& lines, std::string_view text) {
  Dmatched r;
  const Dtoken word = dlgtoken(Dtok::option, text, 0);
  if (!word.ok) return r;
  // At most 128 characters of the word are looked up, but matching starts after the whole word.
  r.desc = dlgparse(lines, word.text.substr(0, 128));
  r.status = r.desc.status;
  if (r.status != dparse::complete) return r;
  Matcher m(r.desc, text);
  const std::optional<std::size_t> end = m.sequence(r.desc.top, word.next);
  // Only the fit counts: text left after the last node does not fail the match.
  if (!end || m.over) {
    r.status = dmatch::nofit;
    return r;
  }
  (void)m.values(r.desc.top, word.next);
  r.status = dparse::complete;
  return r;
}

}  // namespace hx
