// List readers: see lists.h.
#include "input/lists.h"

#include <string>

#include "core/textfmt.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

// Returns nothing, so a reader can report, set its status and leave in a single return statement.
void listerror(std::string_view text, hxint& status, hxint code) {
  inputerrtext(text);
  status = code;
}

namespace {

// Null until setsurfacereader is called. termlist calls through it directly, so registration must
// come before the first readsurflist; surfacereadermissing lets a check find it unset.
Surfacereader surfacereader = nullptr;

// The list code of a reader's status: 0 read, 1 abandoned.
hxint listcode(Status st) { return st == Status::ok ? 0 : 1; }

// Prompt buffers hold 80 characters.
std::string prompt80(std::string_view a, std::string_view b, std::string_view c = {}) {
  std::string p(a);
  p += b;
  p += c;
  // The cut falls on the end of the text, so a long item name can lose the closing words of its
  // prompt.
  if (p.size() > 80) p.resize(80);
  return p;
}

// The count on entry picks the mode: above zero it fixes the number of items, capped at max; zero
// means read until a terminator. T and kind must agree, hxint with kindint and double with
// kindreal, because the kind decides which of the two results is stored.
template <class T>
void numlist(std::string_view name, T* values, hxint max, hxint& count, hxint kind,
             hxint& status) {
  const std::string first = prompt80(" first", name);
  const std::string next = prompt80(count == 0 ? " ; or next" : " next", name);
  auto item = [&](std::string_view prompt, T& v) {
    char w[8];
    hxint iv = 0;
    double rv = 0.0;
    // Each item gets its own copy of the kind, so whatever readvalue leaves in it cannot affect
    // the next item or the choice of cast below.
    hxint k = kind;
    status = listcode(readvalue(prompt, w, iv, rv, k));
    if (status == 0) v = kind == kindint ? static_cast<T>(iv) : static_cast<T>(rv);
  };
  status = 0;
  if (count > 0) {
    const hxint n = count < max ? count : max;
    for (hxint i = 0; i < n && status == 0; ++i) item(i == 0 ? first : next, values[i]);
    return;
  }
  for (;;) {
    Status st = Status::ok;
    // peekterm only looks ahead; the terminator is then taken as a word, so that it is not left
    // for the next reader.
    const bool term = peekterm(count == 0 ? first : next, st);
    status = listcode(st);
    if (status != 0) return;
    if (term) {
      char w[8];
      hxint iv = 0;
      double rv = 0.0;
      hxint k = kindword;
      status = listcode(readvalue(next, w, iv, rv, k));
      return;
    }
    // Tested after the terminator, so a list of exactly max items followed by ";" is accepted and
    // only one more item is an error.
    if (count == max) {
      return listerror(" error - list of numbers exceeds the maximum of " + fmti(max, 8), status, 1);
    }
    item(next, values[count]);
    if (status != 0) return;
    // Counted only once stored, so after a failure count still gives the number of good items.
    ++count;
  }
}

// Selects the item reader in termlist and whether ":" may form a range, which only integer and
// surface lists allow.
enum class Itemkind { real, real2, integer, surface };

// The common loop of readlist, readlist2 and readsurflist.
template <class T>
void termlist(std::string_view name, T* values, hxint max, hxint& count, hxint& status,
              Itemkind what) {
  const std::string look = prompt80(" next ", name, " or ; :");
  const std::string take = prompt80(" next ", name, ":");
  const bool ranges = what == Itemkind::integer || what == Itemkind::surface;
  // Unlike numlist, the count on entry is ignored: these lists always run to a terminator.
  count = 0;
  status = 0;
  auto readitem = [&](T& v) {
    double rv = 0.0;
    hxint iv = 0;
    if (what == Itemkind::surface) {
      hxint sn = 0;
      status = listcode(surfacereader(take, sn));
      if (status == 0) v = static_cast<T>(sn);
      return;
    }
    // An integer item is read as every integer operand is: one beyond 64
    // bits refused, not saturated.
    if (what == Itemkind::integer) {
      status = readintval(take, iv) ? 0 : 1;
      if (status == 0) v = static_cast<T>(iv);
      return;
    }
    status = listcode(what == Itemkind::real2 ? readreal2(take, rv, iv) : readreal(take, rv, iv));
    if (status == 0) v = static_cast<T>(rv);
  };
  for (;;) {
    Status st = Status::ok;
    const bool term = peekterm(look, st);
    if (st != Status::ok) {
      status = 1;
      return;
    }
    if (term) {
      char w[8];
      if (readword(look, w) != Status::ok) {
        status = 1;
        return;
      }
      if (wordis(w, ";")) return;
      // A ":" needs an item before it as the range's first end, so one that opens the list is as
      // illegal as one in a list of reals.
      if (!ranges || !wordis(w, ":") || count == 0) {
        return listerror(" error - " + std::string(w, 8) + " illegal termination of a list",
                         status, 2);
      }
      // A range: the item before ":" and the next one close it.
      T b{};
      readitem(b);
      if (status != 0) {
        status = 1;
        return;
      }
      // The first end is already stored, so only the rest is appended: 3 : 6 keeps 3 and adds 4,
      // 5, 6. For 7 : 4 the stored 7 is replaced by 4, then 5, 6, 7 follow. Equal ends add
      // nothing.
      T a = values[count - 1];
      if (b < a) {
        values[count - 1] = b;
        T t = a;
        a = b;
        b = t;
      }
      hxint span = 0;
      // The span is the number of items still to add, checked before any is appended: with max 10
      // and count 8, 3 : 6 needs three places and is refused. The checked subtraction also catches
      // ends so far apart that their difference overflows 64 bits.
      if (__builtin_sub_overflow(static_cast<hxint>(b), static_cast<hxint>(a), &span) ||
          span > max - count)
        return listerror(" error - too many items in the list", status, 3);
      for (T v = a + 1; v <= b; ++v) values[count++] = v;
      continue;
    }
    if (count == max) return listerror(" error - too many items in the list", status, 3);
    readitem(values[count]);
    if (status != 0) {
      status = 1;
      return;
    }
    ++count;
  }
}

}  // namespace

void readnumlist(std::string_view name, hxint* values, hxint max, hxint& count, hxint& status) {
  numlist(name, values, max, count, kindint, status);
}

void readnumlist(std::string_view name, double* values, hxint max, hxint& count, hxint& status) {
  numlist(name, values, max, count, kindreal, status);
}

void readlist(std::string_view name, double* values, hxint max, hxint& count, hxint& status) {
  termlist(name, values, max, count, status, Itemkind::real);
}

void readlist2r(std::string_view name, double* values, hxint max, hxint& count, hxint& status) {
  termlist(name, values, max, count, status, Itemkind::real2);
}

void readlist2(std::string_view name, hxint* values, hxint max, hxint& count, hxint& status) {
  termlist(name, values, max, count, status, Itemkind::integer);
}

void readsurflist(std::string_view name, hxint* values, hxint max, hxint& count, hxint& status) {
  termlist(name, values, max, count, status, Itemkind::surface);
}

void setsurfacereader(Surfacereader reader) { surfacereader = reader; }

void surfacereadermissing(Hooknames& m) { hookneed(m, "surfacereader", surfacereader); }

}  // namespace hx
