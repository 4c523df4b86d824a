// The store of the pop-up menus: see menustore.h.
#include "gui/x11/menustore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "gui/x11/xpopup.h"

namespace hx {

namespace {

struct Menustore {
  std::array<hxint, menuslots + 1> start{};      // 0: a free slot
  hxint next = 1;                                // the next free position
  std::array<unsigned char, menubytes + 1> b{};  // positions 1 .. 2048
};
Menustore store;

constexpr hxint headwords = 8;
constexpr hxint wordmax = 16383;  // two 7-bit bytes

bool inuse(hxint slot) { return slot >= 1 && slot <= menuslots && store.start[slot] != 0; }

hxint two(hxint p) { return 128 * store.b[p] + store.b[p + 1]; }
void puttwo(hxint p, hxint v) {
  store.b[p] = static_cast<unsigned char>(v / 128);
  store.b[p + 1] = static_cast<unsigned char>(v % 128);
}

// A position that holds an entry record (its colour byte set and room for
// its head).
bool entryat(hxint p) { return p >= 1 && p + headwords <= menubytes && store.b[p] != 0; }

// Every entry of menu slot, start first: f(position); a chain that comes
// back on itself stops after as many steps as the store has bytes.
template <class F>
void walk(hxint slot, F&& f) {
  hxint p = store.start[slot];
  for (int steps = 0; steps < menubytes && entryat(p); ++steps) {
    f(p);
    const hxint q = two(p + 6);
    if (q == 0) break;
    p = q;
  }
}

// Reads the number of an x code (its letter gone): the whole of the rest,
// blanks round it allowed.
bool codevalue(std::string_view code, hxint& v) {
  std::size_t a = 0, e = code.size();
  while (a < e && code[a] == ' ') ++a;
  while (e > a && code[e - 1] == ' ') --e;
  if (a == e) return false;
  long long n = 0;
  const auto [ptr, ec] = std::from_chars(code.data() + a, code.data() + e, n);
  if (ec != std::errc{} || ptr != code.data() + e || n < 0 || n > wordmax) return false;
  v = static_cast<hxint>(n);
  return true;
}

}  // namespace

std::vector<Menuitem> menuparse(std::string_view d) {
  std::vector<Menuitem> items;
  Menuitem cur;
  std::string code;
  bool incode = false, started = false;
  auto finish = [&] {
    if (incode) {
      const char letter = code.empty() ? ' ' : code[0];
      hxint v = 0;
      switch (letter) {
        case 'm': cur.kind = menukind::submenu; break;
        case 'x':
          if (codevalue(std::string_view(code).substr(1), v)) {
            cur.kind = menukind::value;
            cur.value = v;
          }
          break;
        case 't': cur.kind = menukind::title; break;
        case 'l': cur.kind = menukind::underlined; break;
        case 'f': cur.kind = menukind::kindf; break;
        case 'F': cur.kind = menukind::kindF; break;
        default: break;  // an unknown letter leaves the item plain
      }
    }
    if (items.size() < menuitemsmax) items.push_back(cur);
    cur = Menuitem{};
    code.clear();
    incode = false;
    started = false;
  };
  for (const char ch : d) {
    if (ch == '|') {
      finish();
      continue;
    }
    started = true;
    if (ch == '%' && !incode) {
      incode = true;
      code.clear();
    } else if (incode) {
      if (code.size() < 10) code.push_back(ch);
    } else if (cur.text.size() < menutextmax) {
      cur.text.push_back(ch);
    }
  }
  if (started) finish();
  return items;
}

hxint menunew() {
  for (hxint s = 1; s <= menuslots; ++s) {
    if (store.start[s] != 0) continue;
    if (store.next > menubytes) return 0;
    // The zero byte of the empty menu is its own, so that a menu made
    // before the entries of the one before it still starts empty.
    store.start[s] = store.next;
    store.b[store.next] = 0;
    ++store.next;
    return s;
  }
  return 0;
}

void menulast(hxint slot, hxint& item, hxint& position) {
  item = 0;
  position = 0;
  if (!inuse(slot)) return;
  position = store.start[slot];
  walk(slot, [&](hxint p) {
    item = store.b[p + 5];
    position = p;
  });
}

void menuadd(hxint slot, std::string_view description, hxint submenu) {
  if (!inuse(slot)) return;
  hxint n = 0, last = 0;
  menulast(slot, n, last);
  bool empty = !entryat(store.start[slot]);
  for (const Menuitem& it : menuparse(description)) {
    const hxint a = store.next;
    const hxint len = static_cast<hxint>(it.text.size());
    const bool title = it.kind == menukind::title;
    if (a > wordmax || a + headwords + len > menubytes) return;  // the store is full
    if (!title && n >= 255) return;
    const hxint number = title ? 0 : n + 1;
    n = number;
    if (empty) {
      store.start[slot] = a;  // an empty menu starts at its first entry
      empty = false;
    } else {
      puttwo(last + 6, a);
    }
    store.b[a] = title ? 7 : 4;
    store.b[a + 1] = 0;
    store.b[a + 2] = static_cast<unsigned char>(it.kind);
    const hxint v = it.kind == menukind::value ? it.value
                    : it.kind == menukind::submenu ? std::clamp<hxint>(submenu, 0, wordmax)
                                                   : 0;
    puttwo(a + 3, v);
    store.b[a + 5] = static_cast<unsigned char>(number);
    puttwo(a + 6, 0);
    for (hxint k = 0; k < len; ++k) store.b[a + headwords + k] = static_cast<unsigned char>(it.text[static_cast<std::size_t>(k)]);
    store.b[a + headwords + len] = 0;
    store.next = a + headwords + len + 1;
    last = a;
  }
}

void menuset(hxint slot, hxint item, hxint mode) {
  if (!inuse(slot)) return;
  hxint at = 0;
  walk(slot, [&](hxint p) {
    if (at == 0 && store.b[p + 5] == item) at = p;
  });
  if (at == 0) return;
  struct Look {
    int colour, mark;  // -1 unchanged
  };
  static constexpr Look looks[11] = {{4, 0}, {8, 1}, {4, 2}, {-1, -1}, {4, 4}, {7, -1},
                                     {4, -1}, {1, -1}, {2, -1}, {3, -1}, {6, -1}};
  if (mode < 0 || mode > 10) return;
  const Look l = looks[mode];
  if (l.colour >= 0) store.b[at] = static_cast<unsigned char>(l.colour);
  if (l.mark >= 0) store.b[at + 1] = static_cast<unsigned char>(l.mark);
}

void menufind(hxint slot, hxint position, hxint mode) {
  if (mode == 0 || mode == 1 || mode == 2 || mode == 4) menuset(slot, position, mode);
}

std::vector<Menuentry> menuentries(hxint slot) {
  std::vector<Menuentry> out;
  if (!inuse(slot)) return out;
  walk(slot, [&](hxint p) {
    Menuentry e;
    e.position = p;
    e.colour = store.b[p];
    e.mark = store.b[p + 1];
    e.kind = store.b[p + 2];
    e.value = two(p + 3);
    e.item = store.b[p + 5];
    for (hxint k = p + headwords; k <= menubytes && store.b[k] != 0; ++k) e.text.push_back(static_cast<char>(store.b[k]));
    out.push_back(e);
  });
  return out;
}

hxint menupopup(hxint slot) {
  if (slot < 1 || slot > menuslots) return 0;
  return popupmenu(slot);
}

void menureset() { store = Menustore{}; }

}  // namespace hx
