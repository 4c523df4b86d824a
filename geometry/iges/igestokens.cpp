// The tokens of the free-format IGES sections and their field readers: see
// igestokens.h.
#include "geometry/iges/igestokens.h"

#include <algorithm>
#include <bit>
#include <cctype>

#include "geometry/iges/igesdir.h"
#include "input/cmdline.h"
#include "input/lexutil.h"
#include "input/message.h"

namespace hx {

namespace {

constexpr hxint linecols = 80, lettercol = 73;
constexpr hxint maxdigits = 8;  // a Hollerith count is read as an 8-column integer field

Status fail(std::string_view msg) {
  if (!msg.empty()) putmsgtext(msg);
  geometry::igesdirstate.readfail = 1;
  return Status::failed;
}

bool isrecord(const Igeslex& lex, const Igestoken& t) {
  return t.kind == Igestokkind::delim && lex.line[static_cast<std::size_t>(t.col - 1)] == lex.rdelim;
}

// The next line of the file into line, blank-filled to its 80 columns, and
// its section letter; the source's status.
hxint readline(Igeslex& lex, std::string& line, char& letter) {
  line.clear();
  const hxint st = lex.nextline(line);
  if (st != 0) return st;
  if (static_cast<hxint>(line.size()) < linecols) line.resize(linecols, ' ');
  letter = static_cast<char>(std::tolower(static_cast<unsigned char>(line[lettercol - 1])));
  lex.errcol = 1;
  return 0;
}

// The columns in use on the current line: the limit, and the text carried
// in front of it in the global section.
hxint lastcol(const Igeslex& lex) {
  return std::min<hxint>(lex.limit + (lex.global ? lex.joined : 0), static_cast<hxint>(lex.line.size()));
}

// When the last token of the line is a string that runs past its end: the
// string's part on this line into carry (a delimiter in the last column
// inside it blanked), its count kept, the cursor past the line's tokens.
bool cutstring(Igeslex& lex, std::string& carry) {
  if (lex.toks.empty() || lex.toks.back().kind != Igestokkind::string) return false;
  const Igestoken t = lex.toks.back();
  if (t.col + t.len - 1 <= lex.limit + lex.joined) return false;
  const hxint lim = lastcol(lex);
  carry.clear();
  if (t.col <= lim) {
    char& atlim = lex.line[static_cast<std::size_t>(lim - 1)];
    if (atlim == lex.pdelim || atlim == lex.rdelim) atlim = ' ';
    carry = lex.line.substr(static_cast<std::size_t>(t.col - 1), static_cast<std::size_t>(lim - t.col + 1));
  }
  lex.carrycount = t.len;
  lex.cursor = lex.toks.size();
  return true;
}

}  // namespace

Status igestokens(std::string_view line, hxint first, hxint limit, char pdelim, char rdelim,
                  std::vector<Igestoken>& toks) {
  toks.clear();
  const hxint end = std::min<hxint>(limit, static_cast<hxint>(line.size()));
  auto at = [&](hxint c) { return line[static_cast<std::size_t>(c - 1)]; };
  auto digit = [&](hxint c) { return std::isdigit(static_cast<unsigned char>(at(c))) != 0; };
  for (hxint c = std::max<hxint>(first, 1); c <= end;) {
    const char ch = at(c);
    if (ch == ' ') {
      ++c;
      continue;
    }
    if (ch == pdelim || ch == rdelim) {
      toks.push_back({Igestokkind::delim, c, 1});
      ++c;
      continue;
    }
    hxint d = c;
    while (d <= end && digit(d)) ++d;
    if (d > c && d <= end && (at(d) == 'H' || at(d) == 'h')) {
      hxint n = 0;
      for (hxint k = c; k < d && k - c < maxdigits; ++k) n = 10 * n + (at(k) - '0');
      if (d - c > maxdigits || n > igesstrmax) return fail(" error - IGES file with Hollerith too long");
      toks.push_back({Igestokkind::string, d + 1, n});
      // The string may run on past the line: then it is the line's last token.
      c = d + 1 + n;
      continue;
    }
    d = c;
    while (d <= end && at(d) != ' ' && at(d) != pdelim && at(d) != rdelim) ++d;
    toks.push_back({Igestokkind::value, c, d - c});
    c = d;
  }
  return Status::ok;
}

hxint igesnexttok(Igeslex& lex) {
  // A global string cut by the end of its line: the part on this line is
  // carried in front of the next one, where the string starts in column 1.
  std::string carry;
  bool pending = false;
  if (lex.global && lex.cursor + 1 == lex.toks.size()) pending = cutstring(lex, carry);
  if (lex.cursor < lex.toks.size()) return 0;
  for (;;) {
    std::string next;
    char letter = ' ';
    const hxint st = readline(lex, next, letter);
    if (st != 0) {
      putmsgtext(" error - cannot read next line of IGES file");
      return st;
    }
    if (letter != lex.letter) {
      putmsgtext(" error - Illegal card type in IGES file");
      return 4;
    }
    lex.cursor = 0;
    const hxint joined = static_cast<hxint>(carry.size());
    if (pending && lex.limit + joined > igeslinemax) return 5;
    lex.line = pending ? carry + next : next;
    lex.joined = pending ? joined : 0;
    const hxint end = lex.limit + lex.joined;
    if (igestokens(lex.line, pending ? lex.carrycount + 1 : 1, end, lex.pdelim, lex.rdelim, lex.toks) !=
        Status::ok)
      return 6;
    if (pending) lex.toks.insert(lex.toks.begin(), Igestoken{Igestokkind::string, 1, lex.carrycount});
    pending = false;
    carry.clear();
    if (lex.toks.empty()) continue;
    // A global string over more than two lines is carried on again.
    if (lex.global && lex.toks.size() == 1 && cutstring(lex, carry)) {
      pending = true;
      continue;
    }
    return 0;
  }
}

Status igesvalues(Igeslex& lex, bool& recended, bool keep, std::span<std::int64_t> dest, hxint& count,
                  hxint kind) {
  recended = false;
  if (count <= 0) return Status::ok;
  if (count > static_cast<hxint>(dest.size()) || kind < igesint || kind > igesdouble) return fail("");
  // The number readers' kinds: 2 an integer, 1 a real, 3 a real by the
  // alternative parsers (which take "D" exponents).
  const hxint numkind = kind == igesint ? 2 : kind == igesreal ? 1 : 3;
  static constexpr std::string_view bad[] = {" error - Error in integer field of an IGES parameter record",
                                             " error - Error in real field of an IGES parameter record",
                                             " error - Error in double precsion field of an IGES parameter record"};
  std::size_t k = 0;
  bool valuedue = true;
  for (;;) {
    if (igesnexttok(lex) != 0) return fail("       - expecting to read a number from the IGES file");
    const Igestoken t = lex.toks[lex.cursor];
    lex.errcol = t.col;
    if (t.kind == Igestokkind::string) return fail(" error - IGES String found where integer or real needed");
    if (t.kind == Igestokkind::value) {
      if (!valuedue) return fail(" error - Missing a delimiter in an IGES parameter record");
      double r = 0.0;
      hxint i = 0, st = 0;
      tokennum(lex.line.data() + t.col - 1, t.len, numkind, r, i, st);
      if (st != 0) return fail(bad[kind - 1]);
      dest[k++] = kind == igesint ? i : std::bit_cast<std::int64_t>(r);
      --count;
      valuedue = false;
      ++lex.cursor;
      continue;
    }
    ++lex.cursor;
    const bool record = isrecord(lex, t);
    if (valuedue) {
      // An omitted parameter.
      if (!keep) dest[k] = 0;
      ++k;
      --count;
    }
    if (record) {
      recended = true;
      return Status::ok;
    }
    if (count == 0) return Status::ok;
    valuedue = true;
  }
}

void igessetdelims(Igeslex& lex, char pdelim, char rdelim) {
  lex.pdelim = pdelim;
  lex.rdelim = rdelim;
}

namespace {

// The delimiter that must follow a string parameter.
Status afterstring(Igeslex& lex, bool& recended) {
  const Igestoken t = lex.toks[lex.cursor];
  if (t.kind != Igestokkind::delim) return fail(" error - Required delimiter missing in IGES file");
  ++lex.cursor;
  recended = isrecord(lex, t);
  return Status::ok;
}

// An omitted string, or the string token due; false after a failure.
bool stringdue(Igeslex& lex, std::string& out, bool& recended, Status& st) {
  out.clear();
  recended = false;
  if (igesnexttok(lex) != 0) {
    st = fail("");
    return false;
  }
  const Igestoken t = lex.toks[lex.cursor];
  lex.errcol = t.col;
  if (t.kind == Igestokkind::delim) {
    ++lex.cursor;
    recended = isrecord(lex, t);
    st = Status::ok;
    return false;
  }
  if (t.kind == Igestokkind::value) {
    st = fail(" error - IGES String needed but not found");
    return false;
  }
  return true;
}

}  // namespace

Status igesstring(Igeslex& lex, std::string& out, bool& recended) {
  Status st = Status::ok;
  if (!stringdue(lex, out, recended, st)) return st;
  const Igestoken t = lex.toks[lex.cursor];
  hxint c = t.col;
  bool readlines = false;
  // Up to the column limit of this line, then from column 1 of the next.
  auto nextline = [&](std::string_view eofmsg) {
    std::string next;
    char letter = ' ';
    if (readline(lex, next, letter) != 0) return fail(eofmsg);
    if (letter != lex.letter) return fail(" error - No record terminator in IGES parameter section");
    lex.line = next;
    lex.joined = 0;
    return Status::ok;
  };
  while (static_cast<hxint>(out.size()) < t.len) {
    const hxint lim = std::min<hxint>(lex.limit, static_cast<hxint>(lex.line.size()));
    if (c <= lim) {
      const hxint take = std::min<hxint>(t.len - static_cast<hxint>(out.size()), lim - c + 1);
      out.append(lex.line, static_cast<std::size_t>(c - 1), static_cast<std::size_t>(take));
      c += take;
      continue;
    }
    if (nextline(" error - Error in reading next line of IGES file") != Status::ok) return Status::failed;
    c = 1;
    readlines = true;
  }
  if (readlines) {
    if (igestokens(lex.line, c, lex.limit, lex.pdelim, lex.rdelim, lex.toks) != Status::ok) return Status::failed;
    lex.cursor = 0;
  } else {
    ++lex.cursor;
  }
  while (lex.cursor >= lex.toks.size()) {
    if (nextline(" error - Error in reading next line of IGES file") != Status::ok) return Status::failed;
    if (igestokens(lex.line, 1, lex.limit, lex.pdelim, lex.rdelim, lex.toks) != Status::ok) return Status::failed;
    lex.cursor = 0;
  }
  return afterstring(lex, recended);
}

Status igesgstring(Igeslex& lex, std::string& out, bool& recended) {
  Status st = Status::ok;
  if (!stringdue(lex, out, recended, st)) return st;
  const Igestoken t = lex.toks[lex.cursor];
  // The carry joined the whole string onto this line; a count the line does
  // not hold reads nothing beyond it.
  if (t.col + t.len - 1 > static_cast<hxint>(lex.line.size()))
    return fail(" error - IGES file with Hollerith too long");
  out.assign(lex.line, static_cast<std::size_t>(t.col - 1), static_cast<std::size_t>(t.len));
  ++lex.cursor;
  if (igesnexttok(lex) != 0) return fail("");
  return afterstring(lex, recended);
}

void igeserr(std::string_view text, hxint col) {
  putmsgtext(" " + std::string(text));
  cmdlinecaret(col);
  inputerr(1);
}

}  // namespace hx
