// The dialogue builder: the nodes of a matched description in level order
// written as field text, the groups from a depth-first walk, and the
// values found in the command text put into number slots or value records.
#include "gui/dialogues/dlgbuild.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace hx {

// Positions count from 1 and both ends are included, so at(3, 5) gives three characters. An empty
// field, whose end is one before its start, gives an empty text, as does a range outside the text.
std::string Dialogue::at(hxint a, hxint b) const {
  if (a < 1 || b < a || b > static_cast<hxint>(text.size())) return {};
  return text.substr(static_cast<std::size_t>(a - 1), static_cast<std::size_t>(b - a + 1));
}

namespace {

// These range tests depend on the order of the dkind constants: a kind added or moved there can
// change what they accept.
bool islist(hxint kind) { return kind >= dkind::exclnone && kind <= dkind::nonexclone; }
bool isentry(hxint kind) { return kind >= dkind::comment && kind <= dkind::string; }
bool exclusive(hxint kind) { return kind == dkind::exclnone || kind == dkind::exclone; }

hxint listcode(hxint kind) {
  switch (kind) {
    case dkind::exclone: return dlistkind::exclone;
    case dkind::nonexclnone: return dlistkind::nonexclnone;
    case dkind::exclnone: return dlistkind::exclnone;
    default: return dlistkind::nonexclone;
  }
}
const char* marker(hxint kind) {
  switch (kind) {
    case dkind::numlist: return "##";
    case dkind::string: return "#%";
    case dkind::literal: return "!";
    case dkind::exclnone: return "$$";
    case dkind::exclone: return "$";
    case dkind::nonexclnone: return "%";
    case dkind::nonexclone: return "%%";
    default: return "#";
  }
}

// The vertex fields an entity's first prompt field f stands for: "spr4"
// takes the first vertex place, or the second once fld2 is the first;
// "9" and "pa1" (filled only while focused) and "171" (or the last group's
// fields) when no index field is set yet.
void dlgvertexword(Dialogue& g, std::string_view name, hxint f) {
  if (f == 0) return;
  // The two fields are equal only while fld2 was last set by this branch. An fld2 taken from an
  // entry named "2" therefore keeps "spr4" from claiming a vertex place.
  if (name == "spr4" && (g.fld2 == 0 || g.fld2 == g.vtxword)) {
    g.vtxplace[g.fld2 == 0 ? 0 : 1] = f;
    g.fld2 = g.vtxword = f;
    g.fldmode = 3;
  } else if (g.fld2 == 0 && (name == "9" || name == "pa1" || name == "171")) {
    g.fld2 = f;
    g.fldmode = name == "171" ? 2 : 1;
  }
}

// The fields a node registered.
struct Nodefields {
  // Field numbers count from 1, so 0 means that the node has no such field.
  hxint title = 0;
  hxint firstprompt = 0, lastprompt = 0;
  hxint literal = 0;
  std::vector<hxint> items;  // in the list's order
};

class Builder {
 public:
  Builder(const Ddesc& d, Dialogue& g) : d_(d), g_(g) {}
  hxint status = dbuild::built;

  // Writes all nodes first, so that the field numbers and the end of the text are settled before
  // groups() refers to the fields and values() places slots behind the text. A failure while
  // writing ends the run early.
  void run() {
    const std::vector<hxint> order = nodeorder();
    for (const hxint n : order) {
      writenode(n);
      if (status != dbuild::built) return;
    }
    put(" ");  // the blank after the last character
    if (status != dbuild::built) return;
    // Until here textend is the next free position; from now on it is the position of the closing
    // blank. If the last character is at 5, the blank goes to 6 and textend returns from 7 to 6.
    --g_.textend;
    groups(d_.top, 0);
    values();
    if (status == dbuild::built && g_.firstin != 0) {
      g_.refocus = true;
      g_.editing = true;
    }
  }

 private:
  const Ddesc& d_;
  Dialogue& g_;
  std::map<hxint, Nodefields> nf_;
  // Grows in step with g_.fields in addfield(), so field fl has its prompt at index fl - 1.
  std::vector<hxint> promptof_;  // the prompt record of each field, 0 for none

  bool hasrecursion(hxint seq) const {
    for (hxint n = seq; n != 0; n = d_.node(n).next)
      if (d_.node(n).kind == dkind::unresolved) return true;
    return false;
  }
  // Used by both nodeorder() and groups(), so the suboptions walked for groups are the ones that
  // were written. Only the item's own sequence is searched for a recursion point, not deeper ones.
  bool follows(hxint item) const {
    return d_.item(item).state != 0 && d_.item(item).subopt != 0 && !hasrecursion(d_.item(item).subopt);
  }

  // The top-level nodes, then level by level the suboption sequences of
  // the chosen items of the lists already listed.
  std::vector<hxint> nodeorder() const {
    std::vector<hxint> order;
    for (hxint n = d_.top; n != 0; n = d_.node(n).next) order.push_back(n);
    // The vector grows while it is walked, hence the index instead of an iterator. If A and B are
    // on top, A opens C, B opens E and C opens D, the order is A, B, C, E, D.
    for (std::size_t k = 0; k < order.size(); ++k) {
      const Dnode& n = d_.node(order[k]);
      if (!islist(n.kind)) continue;
      for (hxint i = n.first; i != 0; i = d_.item(i).next)
        if (follows(i))
          for (hxint s = d_.item(i).subopt; s != 0; s = d_.node(s).next) order.push_back(s);
    }
    return order;
  }

  hxint pos() const { return g_.textend; }
  // Overwrites blanks in a text of fixed size, so the positions of the slots at its far end do not
  // move. With textend 10, "abc" fills 10 to 12 and textend becomes 13. A piece that does not fit
  // is left out whole, and after any failure further calls do nothing.
  void put(std::string_view s) {
    if (status != dbuild::built) return;
    if (g_.textend + static_cast<hxint>(s.size()) - 1 > dlgtextlast) {
      status = dbuild::overflow;
      return;
    }
    g_.text.replace(static_cast<std::size_t>(g_.textend - 1), s.size(), s);
    g_.textend += static_cast<hxint>(s.size());
  }
  // Returns the new field's number, counted from 1, or 0 with the status set when the table is
  // full. Callers that go on to use the field must test for 0.
  hxint addfield(hxint start, hxint end, hxint prompt = 0) {
    if (static_cast<hxint>(g_.fields.size()) >= dlgmaxfields) {
      status = dbuild::toomany;
      return 0;
    }
    Dfield f;
    f.start = start;
    f.end = end;
    g_.fields.push_back(f);
    promptof_.push_back(prompt);
    return static_cast<hxint>(g_.fields.size());
  }
  void title(const Dnode& n, Nodefields& f) {
    if (!n.hastitle) return;
    put("(");
    // The positions are taken inside the parentheses, so the field covers the title alone.
    const hxint a = pos();
    put(n.title);
    const hxint b = pos() - 1;
    put(")");
    f.title = addfield(a, b);
  }

  void writenode(hxint h) {
    const Dnode& n = d_.node(h);
    Nodefields& f = nf_[h];
    put(marker(n.kind));
    if (n.kind == dkind::literal) {
      const hxint a = pos();
      put(n.title);
      f.literal = addfield(a, pos() - 1);
      put("!");
      return;
    }
    title(n, f);
    if (isentry(n.kind)) {
      for (hxint p = n.first; p != 0; p = d_.prompt(p).next) {
        const hxint a = pos();
        put(d_.prompt(p).text);
        const hxint fl = addfield(a, pos() - 1, p);
        put("|");
        if (fl == 0) return;
        // Both members are on loan until values() runs: value tells whether the command gave a
        // value (0) or not (-1), and len holds the node's kind.
        g_.field(fl).value = d_.prompt(p).hasvalue ? 0 : -1;
        g_.field(fl).len = n.kind;
        if (f.firstprompt == 0) f.firstprompt = fl;
        f.lastprompt = fl;
      }
      if (f.firstprompt != 0) {
        // The first entry of a name wins; later ones leave fld1 and fld2 as they are. This runs
        // before dlgvertexword(), which looks at fld2.
        if (n.name == "1" && g_.fld1 == 0) g_.fld1 = f.firstprompt;
        if ((n.name == "2" || n.name == "2a") && g_.fld2 == 0) {
          g_.fld2 = f.firstprompt;
          g_.fld2a = n.name == "2a";
        }
        dlgvertexword(g_, n.name, f.firstprompt);
      }
      return;
    }
    if (!islist(n.kind)) return;  // a recursion point has no text
    const hxint list = ++g_.nlist;
    bool anychosen = false;
    // Needs its own pass, since an item ahead of the chosen one must already know that a choice
    // exists.
    for (hxint i = n.first; i != 0; i = d_.item(i).next) anychosen = anychosen || d_.item(i).state != 0;
    for (hxint i = n.first; i != 0; i = d_.item(i).next) {
      const hxint a = pos();
      put("[");
      put(d_.item(i).name);
      put("]");
      put(d_.item(i).text);
      const hxint fl = addfield(a, pos() - 1);
      if (fl == 0) return;
      g_.field(fl).list = list;
      g_.field(fl).kind = listcode(n.kind);
      // With the second of three items chosen, an exclusive list gets -1, 1, -1 and a nonexclusive
      // one 0, 1, 0. The -1 lasts until groups() turns it into a group and resets it to 0.
      g_.field(fl).len = d_.item(i).state != 0 ? 1 : exclusive(n.kind) && anychosen ? -1 : 0;
      f.items.push_back(fl);
    }
    hxint number = 0;
    for (hxint i = n.first; i != 0; i = d_.item(i).next) {
      // Counts items without suboptions too, so the number is the item's place in the list. If the
      // second item has suboptions a, a and b, the text is "@2 a b@": a name equal to the one just
      // before it is not repeated.
      ++number;
      if (d_.item(i).subopt == 0) continue;
      put("@");
      if (number < 1000) put(std::to_string(number));
      const std::string* prev = nullptr;
      for (hxint s = d_.item(i).subopt; s != 0; s = d_.node(s).next) {
        if (prev == nullptr || *prev != d_.node(s).name) {
          put(" ");
          put(d_.node(s).name);
        }
        prev = &d_.node(s).name;
      }
      put("@");
    }
  }

  void group(hxint depth, hxint first, hxint last) { g_.groups.push_back(Dgroup{depth, first, last}); }

  // Depth first over the sequence: the groups of each node and, under a
  // chosen item, those of its suboptions one level deeper.
  void groups(hxint seq, hxint depth) {
    struct At {
      hxint node, depth, item;  // item: the next item of a list to visit, 0 before the list's start
    };
    // An explicit stack replaces recursion. Each entry remembers where to go on in its sequence
    // once the suboptions pushed above it are finished.
    std::vector<At> stack;
    if (seq != 0) stack.push_back(At{seq, depth, 0});
    while (!stack.empty()) {
      At& at = stack.back();
      if (at.node == 0) {
        stack.pop_back();
        continue;
      }
      const Dnode& n = d_.node(at.node);
      const auto it = nf_.find(at.node);
      if (it == nf_.end()) {  // not written: a recursion point
        at.node = n.next;
        continue;
      }
      const Nodefields& f = it->second;
      // Item 0 marks the first visit to a node, so its title, literal and prompt groups are added
      // once, not again for each list item.
      if (at.item == 0) {
        if (f.title != 0) group(at.depth, f.title, f.title);
        // A last field one below the first sets a literal's group apart from the others.
        if (f.literal != 0) group(at.depth, f.literal, f.literal - 1);
        if (f.firstprompt != 0) {
          group(at.depth, f.firstprompt, f.lastprompt);
          // The first entry in depth-first order gets the input. It need not have the lowest field
          // number, as fields are numbered level by level.
          if (g_.firstin == 0) {
            g_.firstin = f.firstprompt;
            g_.firstgrp = static_cast<hxint>(g_.groups.size());
          }
        }
        if (!islist(n.kind) || n.first == 0) {
          at.node = n.next;
          continue;
        }
        at.item = n.first;
      }
      // One item of the list: its group, then its suboptions.
      const hxint item = at.item;
      // f.items was filled in the order of the item chain, so the item's place in the chain is its
      // index there.
      std::size_t k = 0;
      for (hxint i = n.first; i != item; i = d_.item(i).next) ++k;
      const hxint fl = f.items[k];
      if (g_.field(fl).len == -1) {
        // The negative last field marks an item that is not chosen in an exclusive list where
        // another one is.
        group(at.depth, fl, -fl);
        g_.field(fl).len = 0;
      } else {
        group(at.depth, fl, fl);
      }
      at.item = d_.item(item).next;
      // Has to go along with item becoming 0; otherwise the same node would be started afresh.
      if (at.item == 0) at.node = n.next;
      if (follows(item)) {
        // The depth is copied and the position advanced before the push, because push_back may
        // move the entries and leave at dangling.
        const hxint d = at.depth + 1;
        stack.push_back(At{d_.item(item).subopt, d, 0});
      }
    }
  }

  void values() {
    for (hxint fl = 1; fl <= static_cast<hxint>(g_.fields.size()) && status == dbuild::built; ++fl) {
      const hxint p = promptof_[static_cast<std::size_t>(fl - 1)];
      if (p == 0) continue;
      Dfield& f = g_.field(fl);
      // Read before anything below overwrites len, which from then on is the length of the value.
      const hxint kind = f.len;
      if (f.value == -1) {
        f.value = kind == dkind::number ? dvalue::emptynumber : kind == dkind::numlist ? dvalue::emptylist
                                                                                         : dvalue::emptystring;
        f.len = 0;
        continue;
      }
      if (kind == dkind::comment) continue;
      const std::string& v = d_.prompt(p).value;
      if (kind == dkind::number && (v.empty() || v[0] != '[')) {
        if (static_cast<hxint>(v.size()) > dlgslotwidth) {
          status = dbuild::longvalue;
          return;
        }
        // Slots are handed out from the far end of the text downwards, while the dialogue's own
        // text grows from the front; they run out when the next slot would start at or before
        // textend.
        const hxint s = g_.nextslot;
        if (s <= g_.textend) {
          status = dbuild::overflow;
          return;
        }
        std::string slot = v;
        slot.resize(dlgslotwidth, ' ');
        g_.text.replace(static_cast<std::size_t>(s - 1), slot.size(), slot);
        // An offset above intext marks a value held in the text. For "12.5" len becomes 4, and
        // dlgvalue() reads positions s to s + 3, without the slot's padding.
        f.value = s + dvalue::intext;
        f.len = static_cast<hxint>(v.size());
        g_.nextslot -= dlgslotwidth;
        continue;
      }
      const hxint k = kind == dkind::number ? dvalue::bracketed : kind == dkind::numlist ? dvalue::list : dvalue::string;
      const hxint r = g_.nextrec;
      // Rounds up, with at least one record so that an empty value also has a chain. That record
      // counts one blank as used, but len stays 0 and dlgvalue() cuts the blank off.
      const std::size_t chunks = std::max<std::size_t>(1, (v.size() + dlgvrecchars - 1) / dlgvrecchars);
      if (r + static_cast<hxint>(chunks) - 1 > dlgmaxvrecs) {
        status = dbuild::longvalue;
        return;
      }
      for (std::size_t c = 0; c < chunks; ++c) {
        Dvrec rec;
        rec.text = v.substr(std::min(v.size(), c * dlgvrecchars), dlgvrecchars);
        rec.used = v.empty() ? 1 : static_cast<hxint>(rec.text.size());
        rec.text.resize(dlgvrecchars, ' ');
        // nextrec is still this record's own number here, so the link points to the one pushed
        // next.
        rec.next = c + 1 < chunks ? g_.nextrec + 1 : 0;
        g_.vrecs.push_back(std::move(rec));
        ++g_.nextrec;
      }
      // Packs the kind and the first record into one number, which dlgfirstrec() undoes. If intext
      // were 1000, k -2 and r 3, the code would be -2004; its remainder -4 gives back 3.
      f.value = k * dvalue::intext - r - 1;
      f.len = static_cast<hxint>(v.size());
    }
  }
};

}  // namespace

hxint dlgbuild(const Ddesc& d, hxint cols, Dialogue& g) {
  g = Dialogue{};
  // The text has its full size from the start, because put() and values() replace characters at
  // given positions and never extend it.
  g.text.assign(static_cast<std::size_t>(dlgtextsize), ' ');
  g.cols = cols;
  // A new dialogue's values start again at the first record: the value
  // records hold the open dialogue only.
  g.nextrec = 1;
  g.cmd = d.cmd + " ";
  for (hxint n = d.top; n != 0; n = d.node(n).next) {
    if (d.node(n).chained) continue;
    // Positions count from 1. After the command "K " the first name starts at 3, and if that is
    // "spr4" the next starts at 8. Chained nodes get neither a name nor a position, so the index
    // in cmdpos counts only the others.
    g.cmdpos.push_back(static_cast<hxint>(g.cmd.size()) + 1);
    g.cmd += d.node(n).name + " ";
  }
  Builder b(d, g);
  b.run();
  // On any status but built, g holds what was written up to the failure.
  return b.status;
}

std::vector<hxint> dlgchain(const Dialogue& g, hxint r) {
  std::vector<hxint> out;
  const hxint n = static_cast<hxint>(g.vrecs.size());
  // The limit on the length of out ends the walk even if the links form a loop; a link of 0 or
  // outside the records ends it too.
  while (r >= 1 && r <= n && static_cast<hxint>(out.size()) < n) {
    out.push_back(r);
    r = g.vrecs[static_cast<std::size_t>(r - 1)].next;
  }
  return out;
}

std::string dlgchaintext(const Dialogue& g, const std::vector<hxint>& recs) {
  std::string v;
  for (const hxint r : recs) {
    const Dvrec& x = g.vrecs[static_cast<std::size_t>(r - 1)];
    // Takes just the used part of each record, leaving out the blanks that pad it. The record
    // numbers are not checked here; those from dlgchain() are in range.
    v += x.text.substr(0, static_cast<std::size_t>(std::clamp<hxint>(x.used, 0, dlgvrecchars)));
  }
  return v;
}

// The remainder of a negative number is negative or zero in C++, so negating it and taking off 1
// gives the record number whatever the kind.
hxint dlgfirstrec(hxint code) { return code < 0 ? -(code % dvalue::intext) - 1 : 0; }

std::string dlgvalue(const Dialogue& g, hxint field) {
  const Dfield& f = g.field(field);
  // Codes above intext are positions in the text; negative ones lead to a chain of records. The
  // codes of empty fields must come out below 1 in dlgfirstrec() to give an empty text.
  if (f.value > dvalue::intext) return g.at(f.value - dvalue::intext, f.value - dvalue::intext + f.len - 1);
  const hxint r = dlgfirstrec(f.value);
  if (r < 1) return {};
  return dlgchaintext(g, dlgchain(g, r)).substr(0, static_cast<std::size_t>(std::max<hxint>(0, f.len)));
}

}  // namespace hx
