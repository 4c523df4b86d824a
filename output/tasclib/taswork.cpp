// The named-array workspace of TASCLIB: see taswork.h.
#include "output/tasclib/taswork.h"

#include <algorithm>
#include <cstdint>

#include "output/tasclib/tastext.h"

namespace hx {

namespace {

// Cuts or pads a name to exactly 20 characters, the form in which the index stores and compares
// it. Names that agree in their first 20 characters are therefore one name, and trailing blanks
// make no difference.
std::string key(std::string_view name) {
  std::string k(name.substr(0, std::min<std::size_t>(name.size(), 20)));
  k.resize(20, ' ');
  return k;
}

bool blankname(std::string_view name) { return name.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

// names and values run in parallel by slot, in no sorted order, while order lists the slots sorted
// by name. The three must stay equally long, and the binary searches below depend on order staying
// sorted.
void Tasindex::init(hxint capacity) {
  cap = capacity;
  names.clear();
  values.clear();
  order.clear();
}

hxint Tasindex::find(std::string_view name, hxint& value) const {
  const std::string k = key(name);
  const auto it = std::lower_bound(order.begin(), order.end(), k,
                                   [&](hxint s, const std::string& x) { return names[static_cast<std::size_t>(s)] < x; });
  if (it == order.end() || names[static_cast<std::size_t>(*it)] != k) return -1;
  value = values[static_cast<std::size_t>(*it)];
  return 0;
}

hxint Tasindex::insert(std::string_view name, hxint value) {
  const std::string k = key(name);
  const auto it = std::lower_bound(order.begin(), order.end(), k,
                                   [&](hxint s, const std::string& x) { return names[static_cast<std::size_t>(s)] < x; });
  if (it != order.end() && names[static_cast<std::size_t>(*it)] == k) {
    values[static_cast<std::size_t>(*it)] = value;
    return 0;
  }
  // One slot short of the capacity is the limit: with cap 4000 the index takes 3999 names. A name
  // already present was handled above, so replacing its value works even when the index is full.
  if (static_cast<hxint>(names.size()) >= cap - 1) return -1;
  const auto slot = static_cast<hxint>(names.size());
  names.push_back(k);
  values.push_back(value);
  order.insert(it, slot);
  return 0;
}

hxint Tasindex::remove(std::string_view name) {
  const std::string k = key(name);
  const auto it = std::lower_bound(order.begin(), order.end(), k,
                                   [&](hxint s, const std::string& x) { return names[static_cast<std::size_t>(s)] < x; });
  if (it == order.end() || names[static_cast<std::size_t>(*it)] != k) return -1;
  const hxint slot = *it;
  order.erase(it);
  // With names in slots 0 to 4 and slot 1 removed, the name and value of slot 4 are copied to slot
  // 1 and the 4 in order becomes 1. The order stays sorted, as the moved name is the same, and the
  // slots stay without gaps, which insert needs when it takes names.size() as the next slot.
  const auto last = static_cast<hxint>(names.size()) - 1;
  if (slot != last) {
    // The last slot moves into the freed one, and its place in the order
    // follows it.
    names[static_cast<std::size_t>(slot)] = names.back();
    values[static_cast<std::size_t>(slot)] = values.back();
    std::replace(order.begin(), order.end(), last, slot);
  }
  names.pop_back();
  values.pop_back();
  return 0;
}

hxint Tasindex::nameof(hxint value, std::string& name) const {
  for (std::size_t s = 0; s < values.size(); ++s)
    if (values[s] == value) {
      name = trimtext(names[s]);
      return 0;
    }
  return -1;
}

namespace {

hxint freestatus(hxint tag) { return tag == -101 ? tasblock::freetemp : tag < 0 ? tasblock::freeint : tasblock::freereal; }
hxint allocstatus(hxint tag) { return tag == -101 ? tasblock::temp : tag < 0 ? tasblock::integer : tasblock::real; }
hxint nofree(hxint tag) { return tag == -101 ? 4 : tag < 0 ? 2 : 1; }

hxint unusedentry(const Tasdb& db) {
  for (hxint e = 1; e <= tasdirsize; ++e)
    if (db.dir[static_cast<std::size_t>(e)].status == tasblock::unused) return e;
  return 0;
}

// Entry e made a free block of its own length, then merged with free
// neighbours of its kind until none is left (one pass for the temporary
// kind).
void releaseentry(Tasdb& db, hxint e) {
  Tasentry& f = db.dir[static_cast<std::size_t>(e)];
  const hxint len = f.length();
  f.status = f.status == tasblock::temp ? tasblock::freetemp : f.status == tasblock::integer ? tasblock::freeint
                                                                                               : tasblock::freereal;
  f.d[0] = len;
  for (int k = 1; k < 5; ++k) f.d[k] = 1;
  f.tag = 0;
  const bool once = f.status == tasblock::freetemp;
  // A merge moves an edge of f, so an entry already passed may touch it now and the scan is
  // repeated. Releasing 5 words at 11 beside free blocks of 10 words at 1 and 4 words at 16, the
  // lower one met first, gives 15 words at 1 and then 19, as 1 + 15 = 16.
  for (bool merged = true; merged;) {
    merged = false;
    for (hxint x = 1; x <= tasdirsize; ++x) {
      if (x == e) continue;
      Tasentry& g = db.dir[static_cast<std::size_t>(x)];
      if (g.status != f.status) continue;
      if (g.pos + g.d[0] == f.pos) {
        f.pos = g.pos;
        f.d[0] += g.d[0];
      } else if (f.pos + f.d[0] == g.pos) {
        f.d[0] += g.d[0];
      } else {
        continue;
      }
      g = Tasentry{};
      merged = true;
    }
    if (once) break;
  }
}

// The first free block of the kind holding s words taken for an array at
// its start (the rest a free block of an unused entry): the entry, or 0
// with code set.
hxint firstfit(Tasdb& db, hxint s, hxint tag, hxint& code) {
  const hxint fs = freestatus(tag);
  for (hxint e = 1; e <= tasdirsize; ++e) {
    Tasentry& f = db.dir[static_cast<std::size_t>(e)];
    // A free block's length is d[0] alone, the other dimensions being 1. The search goes in the
    // order of the directory entries, not of the positions.
    if (f.status != fs || f.d[0] < s) continue;
    // An exact fit needs no second entry. Otherwise the rest is split off: 30 words from a block
    // of 100 at 1 leave 70 at 31. The entry returned keeps its free status and old length until
    // the caller's setarray, which must follow at once.
    if (f.d[0] > s) {
      const hxint u = unusedentry(db);
      if (u == 0) {
        code = 3;
        return 0;
      }
      Tasentry& rest = db.dir[static_cast<std::size_t>(u)];
      rest.pos = f.pos + s;
      rest.d[0] = f.d[0] - s;
      for (int k = 1; k < 5; ++k) rest.d[k] = 1;
      rest.status = fs;
      rest.tag = 0;
    }
    return e;
  }
  code = nofree(tag);
  return 0;
}

void setarray(Tasentry& a, hxint d1, hxint d2, hxint d3, hxint d4, hxint d5, hxint tag) {
  a.d[0] = d1;
  a.d[1] = d2;
  a.d[2] = d3;
  a.d[3] = d4;
  a.d[4] = d5;
  a.tag = tag;
  a.status = allocstatus(tag);
}

// The product of the dimensions, 0 for one that is not positive or a
// product past the integers.
hxint dimproduct(hxint d1, hxint d2, hxint d3, hxint d4, hxint d5) {
  // Each factor and the running product are at most INT64_MAX before a multiplication, so 128 bits
  // hold the result and the test after it sees the true value.
  __int128 s = 1;
  for (const hxint d : {d1, d2, d3, d4, d5}) {
    if (d <= 0) return 0;
    s *= d;
    if (s > INT64_MAX) return 0;
  }
  return static_cast<hxint>(s);
}

}  // namespace

// Entry 0 stays unused; entries 1 to 3 each cover one whole work area as a single free block.
// Arrays are later cut from these three, and the names from before are dropped.
void taswsinit(Tasdb& db) {
  db.dir.assign(static_cast<std::size_t>(tasdirsize) + 1, Tasentry{});
  const hxint lens[3] = {db.lr, db.li, db.lt};
  const hxint kinds[3] = {tasblock::freereal, tasblock::freeint, tasblock::freetemp};
  for (int k = 0; k < 3; ++k) {
    Tasentry& e = db.dir[static_cast<std::size_t>(k) + 1];
    e.pos = 1;
    e.d[0] = lens[k];
    for (int j = 1; j < 5; ++j) e.d[j] = 1;
    e.status = kinds[k];
  }
  db.ndx.init(tasdirsize);
}

hxint tasalloc(Tasdb& db, hxint& pos, hxint d1, hxint d2, hxint d3, hxint d4, hxint d5, std::string_view name,
               hxint tag) {
  const hxint s = dimproduct(d1, d2, d3, d4, d5);
  if (s <= 0) return 7;
  const bool named = !blankname(name);
  hxint old = 0;
  if (named && db.ndx.find(name, old) == 0) {
    Tasentry& a = db.dir[static_cast<std::size_t>(old)];
    const hxint t = a.length();
    if (s == t) {
      setarray(a, d1, d2, d3, d4, d5, tag);
      pos = a.pos;
      return 0;
    }
    if (s < t) {
      // The tail goes back to the free blocks: its entry is found first.
      const hxint u = unusedentry(db);
      if (u == 0) return 3;
      const hxint status = a.status;
      setarray(a, d1, d2, d3, d4, d5, tag);
      Tasentry& tail = db.dir[static_cast<std::size_t>(u)];
      tail.pos = a.pos + s;
      tail.d[0] = t - s;
      for (int k = 1; k < 5; ++k) tail.d[k] = 1;
      tail.status = status;
      releaseentry(db, u);
      pos = a.pos;
      return 0;
    }
    // Larger: the new block is had before the old one goes, so that a
    // failure leaves the array as it was.
    hxint code = 0;
    // Only the space is exchanged here: the old contents are not copied, which is what tasgrow is
    // for.
    const hxint e = firstfit(db, s, tag, code);
    if (e == 0) return code;
    Tasentry& b = db.dir[static_cast<std::size_t>(e)];
    setarray(b, d1, d2, d3, d4, d5, tag);
    // The index still points to the old entry until the insert below, which replaces the value of
    // a name already there and so cannot fail for want of room.
    releaseentry(db, old);
    (void)db.ndx.insert(name, e);
    pos = b.pos;
    return 0;
  }
  // A new name must have its place in the index before the block is taken.
  if (named && static_cast<hxint>(db.ndx.names.size()) >= db.ndx.cap - 1) return 3;
  hxint code = 0;
  const hxint e = firstfit(db, s, tag, code);
  if (e == 0) return code;
  Tasentry& a = db.dir[static_cast<std::size_t>(e)];
  setarray(a, d1, d2, d3, d4, d5, tag);
  if (named) (void)db.ndx.insert(name, e);
  pos = a.pos;
  return 0;
}

namespace {

hxint freeby(Tasdb& db, std::string_view name, hxint pos, bool temp) {
  hxint e = 0;
  if (!blankname(name)) {
    if (db.ndx.find(name, e) != 0) return -1;
    const hxint st = db.dir[static_cast<std::size_t>(e)].status;
    // Checked before the name leaves the index, so that a call for the wrong kind changes nothing.
    if (temp ? st != tasblock::temp : st != tasblock::real && st != tasblock::integer) return -1;
    (void)db.ndx.remove(name);
  } else {
    const hxint want = temp ? tasblock::temp : pos > 0 ? tasblock::real : tasblock::integer;
    const hxint at = pos < 0 ? -pos : pos;
    for (hxint x = 1; x <= tasdirsize && e == 0; ++x) {
      const Tasentry& a = db.dir[static_cast<std::size_t>(x)];
      if (a.pos == at && a.status == want) e = x;
    }
    if (e == 0) return -1;
    std::string n;
    // An array found by position may still have a name; left in the index, it would point to a
    // free block.
    if (db.ndx.nameof(e, n) == 0) (void)db.ndx.remove(n);
  }
  releaseentry(db, e);
  return 0;
}

}  // namespace

hxint tasfree(Tasdb& db, std::string_view name, hxint pos) { return freeby(db, name, pos, false); }
hxint tasfreetmp(Tasdb& db, std::string_view name, hxint pos) { return freeby(db, name, pos, true); }

hxint tasinquire(const Tasdb& db, hxint mode, Tasarray& a) {
  // Only the field used as the search key survives; the others are cleared first, so a failed
  // search returns none of their old values.
  if (mode != 4) a.pos = 0;
  if (mode != 3) a.tag = 0;
  if (mode != 2) a.number = 0;
  if (mode != 1) a.name.clear();
  hxint e = 0;
  auto isarray = [](hxint st) { return st == tasblock::real || st == tasblock::integer; };
  if (mode == 1) {
    if (db.ndx.find(a.name, e) != 0) return -1;
  } else if (mode == 2) {
    if (a.number < 1 || a.number > tasdirsize || !isarray(db.dir[static_cast<std::size_t>(a.number)].status)) return -1;
    e = a.number;
  } else if (mode == 3) {
    for (hxint x = 1; x <= tasdirsize && e == 0; ++x)
      if (db.dir[static_cast<std::size_t>(x)].tag == a.tag && isarray(db.dir[static_cast<std::size_t>(x)].status)) e = x;
    if (e == 0) return -1;
  } else if (mode == 4) {
    const hxint want = a.pos > 0 ? tasblock::real : tasblock::integer;
    const hxint at = a.pos < 0 ? -a.pos : a.pos;
    for (hxint x = 1; x <= tasdirsize && e == 0; ++x)
      if (db.dir[static_cast<std::size_t>(x)].pos == at && db.dir[static_cast<std::size_t>(x)].status == want) e = x;
    if (e == 0) return -1;
  } else {
    return -1;
  }
  const Tasentry& t = db.dir[static_cast<std::size_t>(e)];
  if (mode != 1 && db.ndx.nameof(e, a.name) != 0) a.name.clear();
  if (mode == 1) a.name = trimtext(a.name);
  a.number = e;
  a.tag = t.tag;
  a.pos = t.pos;
  for (int k = 0; k < 5; ++k) a.d[k] = t.d[k];
  return 0;
}

bool tasfind(const Tasdb& db, std::string_view name, bool integer, Tasarray& a) {
  a = Tasarray{};
  a.name.assign(name);
  if (tasinquire(db, 1, a) != 0) return false;
  const hxint st = db.dir[static_cast<std::size_t>(a.number)].status;
  return integer ? st == tasblock::integer : st == tasblock::real;
}

hxint tasgrow(Tasdb& db, hxint& pos, hxint d1, hxint d2, hxint d3, hxint d4, hxint d5, std::string_view name,
              hxint tag) {
  Tasarray a;
  const bool byname = !blankname(name);
  if (byname) {
    a.name.assign(name);
    if (tasinquire(db, 1, a) != 0) return 4;
  } else {
    // Here pos is read as well as set: a negative one seeks an INTEGER array, and it comes back
    // positive for either kind.
    a.pos = pos;
    if (tasinquire(db, 4, a) != 0) return 4;
  }
  const hxint oldlen = dimproduct(a.d[0], a.d[1], a.d[2], a.d[3], a.d[4]);
  const hxint newlen = dimproduct(d1, d2, d3, d4, d5);
  if (newlen <= oldlen) {
    pos = a.pos;
    return 0;
  }
  hxint np = 0;
  // The new block stays under a working name until the copy is done. The original name leads to
  // the old data meanwhile, and a failure here leaves the old array in place.
  if (const hxint code = tasalloc(db, np, d1, d2, d3, d4, d5, "_GALLOC_TMP", tag); code != 0) return code;
  // Every element within the old dimensions to the same indices.
  const hxint nd[5] = {d1, d2, d3, d4, d5};
  const bool ints = tastagint(tag);
  // The first index runs fastest, so an element's offset changes although its indices do not.
  // Growing 3 by 2 to 5 by 4, element (1,1), counted from 0, goes from offset 1 + 3*1 = 4 to 1 +
  // 5*1 = 6. Each new dimension must be at least the old one, or the columns would overlap.
  const hxint* od = a.d;
  for (hxint i5 = 0; i5 < od[4]; ++i5)
    for (hxint i4 = 0; i4 < od[3]; ++i4)
      for (hxint i3 = 0; i3 < od[2]; ++i3)
        for (hxint i2 = 0; i2 < od[1]; ++i2)
          for (hxint i1 = 0; i1 < od[0]; ++i1) {
            const hxint from = a.pos + i1 + od[0] * (i2 + od[1] * (i3 + od[2] * (i4 + od[3] * i5)));
            const hxint to = np + i1 + nd[0] * (i2 + nd[1] * (i3 + nd[2] * (i4 + nd[3] * i5)));
            if (ints) db.i(to) = db.i(from);
            else db.r(to) = db.r(from);
          }
  (void)tasfree(db, byname ? name : std::string_view(), byname ? 0 : (ints ? -a.pos : a.pos));
  // The working name must not outlive the call: the next tasgrow would find this block under it
  // and reuse or release it. An unnamed array only loses the name.
  if (byname) {
    (void)tasrename(db, "_GALLOC_TMP", name);
  } else {
    (void)db.ndx.remove("_GALLOC_TMP");
  }
  pos = np;
  return 0;
}

hxint tasrename(Tasdb& db, std::string_view oldname, std::string_view newname) {
  hxint e = 0;
  if (db.ndx.find(oldname, e) != 0) return -1;
  (void)db.ndx.remove(oldname);
  // The removal has just freed a place, so the insert finds room even if the index was full. Only
  // the index changes; the directory entry and its position stay.
  return db.ndx.insert(newname, e);
}

Taswsstat taswsstat(const Tasdb& db) {
  Taswsstat s;
  s.li = db.li;
  s.lr = db.lr;
  s.lt = db.lt;
  for (hxint e = 1; e <= tasdirsize; ++e) {
    const Tasentry& a = db.dir[static_cast<std::size_t>(e)];
    // For a free block d[0] is the whole length, so the sums are words not in use, and the largest
    // values bound what one tasalloc can take.
    const hxint n = a.d[0];
    if (a.status == tasblock::freeint) {
      s.freei += n;
      s.largesti = std::max(s.largesti, n);
    } else if (a.status == tasblock::freereal) {
      s.freer += n;
      s.largestr = std::max(s.largestr, n);
    } else if (a.status == tasblock::freetemp) {
      s.freet += n;
      s.largestt = std::max(s.largestt, n);
    }
  }
  return s;
}

}  // namespace hx
