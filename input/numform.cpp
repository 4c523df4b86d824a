// Number forms and text splitting: see numform.h.
#include "input/numform.h"

#include <cmath>
#include <cstring>

#include "input/lexutil.h"

namespace hx {

namespace {

// Whole-number test of the number classes: the value differs from its
// truncation by no more than the relative rounding of one unit.
bool wholevalue(double v) {
  if (!(std::fabs(v) <= 2147000000.0)) return false;
  const double t = std::trunc(v + 1.110223e-16 * v);
  return std::fabs(v - t) <= std::fabs(v) * 1.110223e-16;
}

// The common splitter of exprsplit and cardsplit over columns 1..ncols.
void splitcols(const char* text, hxint ncols, std::string_view delims, hxint* start, hxint* len,
               hxint& count) {
  count = 0;
  auto at = [&](hxint c) { return c <= ncols ? text[c - 1] : ' '; };
  auto isdelim = [&](char ch) { return delims.find(ch) != std::string_view::npos; };
  if (ncols >= 2 && (text[0] == 'c' || text[0] == '$') && text[1] == ' ') return;
  hxint c = 1;
  while (c <= ncols) {
    const char ch = at(c);
    if (ch == ' ') {
      ++c;
      continue;
    }
    if (ch == '$' && (c == ncols || at(c + 1) == ' ')) break;
    hxint b = c;
    hxint l;
    if (isdelim(ch)) {
      l = (ch == '*' && c < ncols && at(c + 1) == '*') ? 2 : 1;
    } else {
      hxint e = c;
      while (e + 1 <= ncols && at(e + 1) != ' ' && !isdelim(at(e + 1))) ++e;
      l = e - c + 1;
    }
    c = b + l;
    // An exponent sign split off a number: "1.5e" "+" "3" becomes one item.
    if (count >= 2) {
      const hxint sb = start[count - 1];
      const hxint pb = start[count - 2];
      const hxint pl = len[count - 2];
      const char sg = at(sb);
      const char pe = at(pb + pl - 1);
      if (len[count - 1] == 1 && (sg == '+' || sg == '-') && sb == pb + pl && b == sb + 1 &&
          (pe == 'e' || pe == 'E')) {
        const hxint total = b + l - pb;
        if (numclass(text + pb - 1, total) >= 2) {
          count -= 2;
          b = pb;
          l = total;
        }
      }
    }
    start[count] = b;
    len[count] = l;
    ++count;
  }
}

}  // namespace

hxint numclass(const char* text, hxint n) {
  if (n <= 0 || text[0] == ' ') return numnone;
  hxint m = 0;
  while (m < n && text[m] != ' ') ++m;
  hxint i = 0;
  if (text[0] == '+' || text[0] == '-') {
    if (m == 1) return numnone;
    i = 1;
  }
  while (i < m && isdigitch(text[i])) ++i;
  if (i == m) return numint;
  hxint cls = 0;
  if (text[i] == '.') {
    ++i;
    while (i < m && isdigitch(text[i])) ++i;
    if (i == m) {
      cls = numpoint;
    } else if (!isexpletter(text[i])) {
      return numnone;
    }
  } else if (!isexpletter(text[i])) {
    return numnone;
  }
  if (cls == 0) {
    // The exponent: its letter, an optional sign and at most three digits
    // (a value beyond the doubles is the conversion's to refuse: no limit
    // of single precision here).
    cls = (text[i] == 'd' || text[i] == 'D') ? numdexp : numexp;
    if (i == m - 1) return numnone;
    ++i;
    if (text[i] == '+' || text[i] == '-') ++i;
    hxint nd = 0;
    for (; i < m; ++i) {
      if (!isdigitch(text[i])) return numnone;
      if (++nd > 3) return numnone;
    }
  }
  if (cls == numpoint || cls == numexp) {
    double v = 0.0;
    parsereal(text, m, v);
    if (wholevalue(v)) cls = (cls == numpoint) ? numpointwhole : numexpwhole;
  }
  return cls;
}

bool isdigitch(char c) { return c >= '0' && c <= '9'; }

bool exprdelim(char c) { return std::strchr(" ;=+*-/,()[]^", c) != nullptr && c != '\0'; }

void token24(const char* text, hxint start, hxint n, char* out) {
  const hxint k = n < 24 ? (n > 0 ? n : 0) : 24;
  for (hxint i = 0; i < 24; ++i) out[i] = i < k ? text[start - 1 + i] : ' ';
}

hxint wordlen(const char* text, hxint n) {
  for (hxint i = 0; i < n; ++i)
    if (text[i] == ' ') return i;
  return n;
}

void exprsplit(const char* text, std::string_view delims, hxint* start, hxint* len, hxint& count) {
  splitcols(text, linelen, delims, start, len, count);
}

void cardsplit(const char* text, hxint n, std::string_view delims, hxint* start, hxint* len,
               hxint& count) {
  splitcols(text, n - 1, delims, start, len, count);
}

void listsplit(const char* text, hxint n, hxint m, char (*items)[24], hxint* len, hxint& count) {
  count = 0;
  hxint i = 0;
  while (count < m) {
    while (i < n && text[i] == ' ') ++i;
    if (i >= n) break;
    if (text[i] == ',') {
      std::memset(items[count], ' ', 24);
      len[count++] = 0;
      ++i;
      continue;
    }
    hxint b = i;
    if (text[i] == '/') {
      ++i;
    } else {
      while (i < n && text[i] != ' ' && text[i] != ',' && text[i] != '/') ++i;
    }
    token24(text, b + 1, i - b, items[count]);
    len[count++] = i - b;
    // Blanks and one comma separate an item from the next.
    while (i < n && text[i] == ' ') ++i;
    if (i < n && text[i] == ',') ++i;
  }
}

}  // namespace hx
