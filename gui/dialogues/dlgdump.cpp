// The listings of a parsed description: see dlgdump.h.
#include "gui/dialogues/dlgdump.h"

#include <algorithm>
#include <string>
#include <vector>

namespace hx {

namespace {

// Prints a parsed description as text: a single node, the whole tree, the chosen items or the
// queue of waiting references. The tree and the chosen items share one template, walk, which owns
// the visiting order and the protection against loops and hands each handle to a callback; the
// item callback also decides whether the suboptions below are entered. Handles count from 1 and
// are tested against their table before use, so a bad one ends a chain instead of reading outside
// it. The listing of chosen items also writes to the description, as it changes item states.
constexpr std::string_view rule = "=======================";

bool validnode(const Ddesc& d, hxint h) { return h >= 1 && h <= static_cast<hxint>(d.nodes.size()); }
bool validitem(const Ddesc& d, hxint h) { return h >= 1 && h <= static_cast<hxint>(d.items.size()); }
bool validprompt(const Ddesc& d, hxint h) { return h >= 1 && h <= static_cast<hxint>(d.prompts.size()); }
bool islist(hxint kind) { return kind >= dkind::exclnone && kind <= dkind::nonexclone; }

// The walk of a description depth first: a node, then (a list) each item
// followed by its suboption sequence, then the next node of the sequence.
// The stack keeps the walk's depth off the call stack; every handle is
// visited at most once, so a damaged chain cannot loop.
struct Step {
  bool item = false;
  hxint h = 0;
};
template <class Node, class Item>
void walk(const Ddesc& d, Node onnode, Item onitem) {
  std::vector<Step> todo;
  // One slot more than there are entries, since handles start at 1 and index these directly.
  std::vector<bool> seennode(d.nodes.size() + 1), seenitem(d.items.size() + 1);
  if (validnode(d, d.top)) todo.push_back({false, d.top});
  while (!todo.empty()) {
    const Step s = todo.back();
    todo.pop_back();
    if (s.item) {
      if (!validitem(d, s.h) || seenitem[static_cast<std::size_t>(s.h)]) continue;
      seenitem[static_cast<std::size_t>(s.h)] = true;
      if (onitem(s.h) && validnode(d, d.item(s.h).subopt)) todo.push_back({false, d.item(s.h).subopt});
      continue;
    }
    if (!validnode(d, s.h) || seennode[static_cast<std::size_t>(s.h)]) continue;
    seennode[static_cast<std::size_t>(s.h)] = true;
    const Dnode& n = d.node(s.h);
    onnode(s.h);
    // Pushed before the items, so it comes off the stack after them and their suboptions: a list
    // with items 1 and 2 and next node 5 leaves 5, 2, 1 on the stack, with item 1 on top.
    if (n.next != 0) todo.push_back({false, n.next});
    if (!islist(n.kind)) continue;
    std::vector<hxint> items;
    // The size bound ends a chain that loops; repeats collected until then are dropped through
    // seenitem.
    for (hxint i = n.first; validitem(d, i) && items.size() < d.items.size(); i = d.item(i).next) items.push_back(i);
    for (auto it = items.rbegin(); it != items.rend(); ++it) todo.push_back({true, *it});
  }
}

}  // namespace

std::string_view dlgkindtext(hxint kind) {
  switch (kind) {
    case dkind::comment: return "TYPE=COMMENT";
    case dkind::number: return "TYPE=NUMBER";
    case dkind::numlist: return "TYPE=NUMBER LIST";
    case dkind::string: return "TYPE=STRING";
    case dkind::literal: return "TYPE=LITERAL";
    case dkind::exclnone: return "TYPE=EXCLUSIVE LIST (NONE REQUIRED)";
    case dkind::exclone: return "TYPE=EXCLUSIVE LIST (ONE REQUIRED)";
    case dkind::nonexclnone: return "TYPE=NON-EXCLUSIVE LIST (NONE REQUIRED)";
    case dkind::nonexclone: return "TYPE=NON-EXCLUSIVE LIST (ONE REQUIRED)";
    default: return "*****Unresolved:";
  }
}

void dlgdumpnode(std::ostream& out, const Ddesc& d, hxint h) {
  if (!validnode(d, h)) return;
  const Dnode& n = d.node(h);
  out << dlgkindtext(n.kind) << '\n';
  if (n.kind == dkind::unresolved) out << n.name << '\n';
  if (n.kind >= dkind::comment && n.kind <= dkind::literal) {
    out << "TITLE=" << n.title << '\n';
    // Numbers the prompts and, held below the size of their table, also stops a looping chain.
    hxint k = 0;
    for (hxint p = n.first; validprompt(d, p) && k < static_cast<hxint>(d.prompts.size()); p = d.prompt(p).next)
      out << "PROMPT" << ++k << '=' << d.prompt(p).text << '\n';
    out << "NEXT=" << n.next << '\n';
  } else if (islist(n.kind)) {
    out << "TITLE=" << n.title << '\n';
    hxint k = 0;
    for (hxint i = n.first; validitem(d, i) && k < static_cast<hxint>(d.items.size()); i = d.item(i).next, ++k) {
      const Ditem& it = d.item(i);
      out << (it.state != 0 ? "ACTIVE [" : "INACTIVE [") << it.name << "]\n" << it.text << '\n';
      hxint s = 0;
      for (hxint q = it.subopt; validnode(d, q) && s < static_cast<hxint>(d.nodes.size()); q = d.node(q).next)
        out << "SUBOPTION" << ++s << '=' << q << '\n';
    }
  }
  out << rule << '\n';
}

void dlgdumptree(std::ostream& out, const Ddesc& d) {
  // A level below 1 still gets one "#"; a negative one cast to size_t would ask for a huge string.
  auto lead = [&](hxint level) { return std::string(static_cast<std::size_t>(std::max<hxint>(level, 1)), '#'); };
  std::vector<hxint> levelof(d.items.size() + 1, 1);  // an item's line: its list's level
  walk(
      d,
      [&](hxint h) {
        const Dnode& n = d.node(h);
        const std::string l = lead(n.level);
        if (n.kind == dkind::unresolved) {
          out << l << "*****Unresolved:" << n.name << "*****\n";
          // Leaves the callback alone: walk still follows the node's next.
          return;
        }
        if (n.kind == dkind::literal) {
          out << l << n.name << " !" << n.title << "!\n";
          return;
        }
        out << l << n.name;
        if (n.hastitle) out << " (" << n.title << ')';
        out << '\n';
        // The item callback gets a bare handle, so the level is noted here, before the list's
        // items come off the stack.
        if (islist(n.kind)) {
          for (hxint i = n.first, k = 0; validitem(d, i) && k < static_cast<hxint>(d.items.size()); i = d.item(i).next, ++k)
            levelof[static_cast<std::size_t>(i)] = n.level;
          return;
        }
        for (hxint p = n.first, k = 0; validprompt(d, p) && k < static_cast<hxint>(d.prompts.size()); p = d.prompt(p).next, ++k)
          out << l << ' ' << d.prompt(p).text << " = " << (d.prompt(p).hasvalue ? d.prompt(p).value : "") << '\n';
      },
      [&](hxint i) {
        const Ditem& it = d.item(i);
        out << lead(levelof[static_cast<std::size_t>(i)]) << " [" << it.name << ']' << it.text << '\n';
        // True whatever the state, so the suboptions of inactive items are listed as well.
        return true;
      });
}

void dlgdumprefs(std::ostream& out, const Ddesc& d) {
  // Holds places in the queue, not handles, so that the place survives the sort: waiting nodes 7
  // "b", 4 "a" and 9 "b" print as "1 2 4 a", "2 1 7 b" and "3 3 9 b".
  std::vector<std::size_t> order;
  for (std::size_t k = 0; k < d.pending.size(); ++k)
    if (validnode(d, d.pending[k])) order.push_back(k);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return d.node(d.pending[a]).name < d.node(d.pending[b]).name;
  });
  for (std::size_t r = 0; r < order.size(); ++r)
    out << r + 1 << ' ' << order[r] + 1 << ' ' << d.pending[order[r]] << ' ' << d.node(d.pending[order[r]]).name << '\n';
}

void dlgdumpsel(std::ostream& out, Ddesc& d) {
  walk(
      d, [](hxint) {},
      [&](hxint i) {
        Ditem& it = d.item(i);
        // An unchosen item closes off its suboptions: chosen ones below it are neither listed nor
        // set back.
        if (it.state == 0) return false;
        out << '[' << it.name << ']' << it.text << '\n';
        if (it.state >= 3) it.state -= 2;
        return true;
      });
}

}  // namespace hx
