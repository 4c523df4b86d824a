// The IGES file reader: see igesfile.h.
#include "geometry/iges/igesfile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/ioerr.h"
#include "core/numfield.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igespage.h"
#include "geometry/iges/igesparrec.h"
#include "geometry/iges/igesplanes.h"
#include "geometry/iges/igespostproc.h"
#include "geometry/iges/igestokens.h"
#include "input/cmdline.h"
#include "input/lexutil.h"
#include "input/message.h"

namespace hx {

namespace {

constexpr hxint linecols = 80, lettercol = 73;
constexpr hxint eof = igeslineend;

// The lines of the file on its unit: 80 columns, carriage returns blanked,
// the section letter in lower case; count numbers them.
struct Lines {
  hxint unit = 0;
  hxint count = 0;
  hxint nextline(std::string& line) {
    Linerest rest;
    if (unitreadline(unit, line, static_cast<std::size_t>(linecols), rest) != 0) return eof;
    line.resize(static_cast<std::size_t>(linecols), ' ');
    for (std::size_t c = line.find('\r'); c != std::string::npos; c = line.find('\r', c + 1)) line[c] = ' ';
    ++count;
    // In the command-line buffer, for an input-error report's caret.
    cmdlineshow(line);
    return 0;
  }
  hxint next(std::string& line, char& letter) {
    const hxint s = nextline(line);
    letter = s == 0 ? static_cast<char>(std::tolower(static_cast<unsigned char>(line[lettercol - 1]))) : ' ';
    return s;
  }
};

// The failure of the read: its message, the tables' readfail set.
bool fail(std::string_view msg) {
  if (!msg.empty()) putmsgtext(msg);
  geometry::igesdirstate.readfail = 1;
  return false;
}
constexpr std::string_view noentities = " error - no entities found in IGES file";
constexpr std::string_view ended = " error - IGES file prematurely ended";


// An integer field: 0 read, 1 blank, 2 not a number (a value too large for
// an integer included).
int intfield(std::string_view line, hxint col, hxint width, hxint& v) {
  v = 0;
  const hxint c = firstnonblank(line, col, width);
  if (c == 0) return 1;
  const std::string_view f = line.substr(static_cast<std::size_t>(c - 1), static_cast<std::size_t>(col + width - c));
  const std::size_t n = f.find_last_not_of(' ') + 1;
  // Plain digits, the usual field, read at once: the same value the number
  // reader gives them.
  std::size_t k = f[0] == '-' || f[0] == '+' ? 1 : 0;
  if (n > k && n - k <= 15) {
    hxint d = 0;
    for (; k < n && f[k] >= '0' && f[k] <= '9'; ++k) d = 10 * d + (f[k] - '0');
    if (k == n) {
      v = f[0] == '-' ? -d : d;
      return 0;
    }
  }
  double r = 0.0;
  hxint i = 0, s = 0;
  tokennum(f.data(), static_cast<hxint>(n), 1, r, i, s);
  if (s != 0 || !(std::abs(r) < 9.0e15)) return 2;
  tokennum(f.data(), static_cast<hxint>(n), 2, r, i, s);
  if (s != 0) return 2;
  v = i;
  return 0;
}

// The levels of the file: bit L - 1 for level L.
struct Levels {
  std::vector<std::uint64_t> bits = std::vector<std::uint64_t>(1000, 0);
  hxint highest = 0;
  void put(hxint l) {
    bits[static_cast<std::size_t>((l - 1) / 64)] |= std::uint64_t{1} << ((l - 1) % 64);
    highest = std::max(highest, l);
  }
  bool has(hxint l) const { return (bits[static_cast<std::size_t>((l - 1) / 64)] >> ((l - 1) % 64) & 1) != 0; }
};

void igeslevels(const Levels& lv) {
  std::string row;
  hxint n = 0;
  bool head = false;
  for (hxint l = 1; l <= lv.highest; ++l) {
    if (lv.has(l)) {
      row += fmti(l, 5);
      ++n;
    }
    if (n == 10 || (l == lv.highest && n > 0)) {
      if (!head) putmsgtext(" The following IGES levels were found:");
      head = true;
      putmsgtext(row);
      row.clear();
      n = 0;
    }
  }
}

// The reading of one file.
struct Reader {
  Lines src;
  std::string line;  // the current line
  char letter = ' ';
  Levels levels;
  hxint first = 0, count = 0;  // the file's entities
  Igescomposites composites;
  hxint plines = 0;  // lines of the P section
  std::vector<char> seen;  // the entries whose record came
  char pdelim = ',', rdelim = ';';

  bool next(std::string_view eofmsg) {
    if (src.next(line, letter) == 0) return true;
    return fail(eofmsg);
  }

  bool start();
  bool global();
  bool directory();
  int dirent(hxint e);
  bool firstpass();
  bool secondpass();
  bool read();
};

bool Reader::start() {
  do {
    if (src.next(line, letter) != 0) return fail(" error - cannot read first line of IGES file");
  } while (letter == ' ');
  if (letter == 'c') return fail(" error - Compressed IGES format not supported");
  while (letter == 's')
    if (!next(noentities)) return false;
  return true;
}

bool Reader::global() {
  if (letter != 'g') return true;
  char pd = ',', rd = ';';
  hxint p = 1;
  const auto at = [&](hxint c) { return line[static_cast<std::size_t>(c - 1)]; };
  // One delimiter: the default when its place is empty, else "1Hx".
  for (char* d : {&pd, &rd}) {
    if (at(p) == pd) {
      ++p;
    } else if (p + 2 < 72 && std::toupper(static_cast<unsigned char>(at(p + 1))) == 'H' && at(p) == '1' &&
               at(p + 3) == (d == &pd ? at(p + 2) : pd)) {
      *d = at(p + 2);
      p += 4;
    } else {
      return fail(" error - Bad delimiter specification in IGES global section");
    }
    if (p == 73) {
      if (!next(noentities)) return false;
      p = 1;
    }
  }
  Igeslex lex;
  lex.nextline = [this](std::string& l) { return src.nextline(l); };
  igessetdelims(lex, pd, rd);
  lex.letter = 'g';
  lex.limit = 72;
  lex.global = true;
  lex.line = line;
  if (igestokens(lex.line, p, 72, pd, rd, lex.toks) != Status::ok) return false;
  static constexpr std::string_view names[] = {"PRODUCT ID", "FILE NAME", "VENDOR INFO", "PREPROCESSOR VERSION"};
  static constexpr std::string_view labels[] = {"PRODUCT: ", "   FILE: ", " SYSTEM: ", "VERSION: "};
  for (int k = 0; k < 4; ++k) {
    std::string s;
    bool recended = false;
    if (igesgstring(lex, s, recended) != Status::ok) {
      putmsgtext("       - failed trying to read " + std::string(names[k]));
      putmsgtext("         from the global data section of the IGES file");
      return false;
    }
    if (!s.empty()) putmsgtext(std::string(labels[k]) + s);
    if (recended) break;
  }
  // The delimiters the P section is read with.
  pdelim = pd;
  rdelim = rd;
  letter = 'g';
  while (letter == 'g')
    if (!next(noentities)) return false;
  return true;
}


// One directory entry from its first line: 0, or the code of its error
// after the message.
int Reader::dirent(hxint e) {
  static constexpr std::string_view msgs[21] = {
      "",
      " error - default ENTITY TYPE NUMBER not allowed",
      " error - illegal symbol for ENTITY TYPE NUMBER",
      " error - null PARAMETER DATA POINTER not allowed",
      " error - illegal symbol for PARAMETER POINTER",
      " error - PARAMETER DATA POINTER must be positive",
      " error - structure pointer invalid",
      " error - transformation matrix pointer invalid",
      " error - status number is invalid",
      " error - sequence number is invalid",
      " error - IGES file prematurely ended",
      " error - invalid record type",
      " error - invalid entity type",
      " error - invalid parameter count",
      " error - invalid form number",
      " error - invalid color number",
      " error - invalid line weight",
      " error - invalid label display pointer",
      " error - invalid view pointer",
      " error - invalid level number",
      " error - invalid line font pattern"};
  const auto err = [&](int code) {
    putmsgtext(msgs[code]);
    geometry::igesdirstate.readfail = 1;
    return code;
  };
  hxint v = 0, type = 0, ptr = 0;
  // A field that must be a number when it is not blank (blank reads 0).
  const auto field = [&](hxint col, hxint width, int code, hxint& out) {
    return intfield(line, col, width, out) == 2 ? code : 0;
  };
  int f = intfield(line, 1, 8, type);
  if (f == 1) return err(1);
  if (f == 2) return err(2);
  if (type >= 141 && type <= 144 && parmget(parm::igestrim) == 1) type = 0;
  igesdirset(e, igesdw::type, type);
  igeskeyassign(e);
  f = intfield(line, 9, 8, ptr);
  if (f == 1) return err(3);
  if (f == 2) return err(4);
  if (ptr <= 0 && type != 0) return err(5);
  igesdirset(e, igesdw::paroff, ptr);
  igesdirset(e, igesdw::pptr, ptr);
  if (type != 0) {
    if (type == 422) {
      if (int c = field(17, 8, 6, v); c != 0) return err(c);
      igesdirset(e, igesdw::structure, v);
    }
    if (int c = field(25, 8, 20, v); c != 0) return err(c);
    if (int c = field(33, 8, 19, v); c != 0) return err(c);
    if (v > 0) levels.put(igeslevelof(v));
    igesdirset(e, igesdw::level, igeslevelof(v));
    if (int c = field(41, 8, 18, v); c != 0) return err(c);
    if (int c = field(49, 8, 7, v); c != 0) return err(c);
    igesdirset(e, igesdw::xform, v < 0 ? -v : v);
    if (int c = field(57, 8, 17, v); c != 0) return err(c);
    if (type != 124 && type != 136 && type != 406) {
      hxint s[4] = {};
      for (int k = 0; k < 4; ++k)
        if (int c = field(65 + 2 * k, 2, 8, s[k]); c != 0) return err(c);
      igesdirset(e, igesdw::subord, s[1]);
      igesdirset(e, igesdw::use, s[2]);
    }
  }
  if (intfield(line, 74, 7, v) != 0) return err(9);
  igesdirset(e, igesdw::seq, v);
  if (src.next(line, letter) != 0) return err(10);
  if (type == 0) return 0;
  if (letter != 'd') return err(11);
  if (intfield(line, 1, 8, v) != 0 || v != type) return err(12);
  if (int c = field(9, 8, 16, v); c != 0) return err(c);
  if (int c = field(17, 8, 15, v); c != 0) return err(c);
  if (int c = field(25, 8, 13, v); c != 0) return err(c);
  igesdirset(e, igesdw::plines, v);
  if (int c = field(33, 8, 14, v); c != 0) return err(c);
  igesdirset(e, igesdw::form, v);
  if (igesdirstate.labelson == 1 && firstnonblank(line, 57, 8) != 0) {
    std::string text = line.substr(56, 8);
    for (char& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    char out[8];
    hxint n = 0;
    unscorename(text.data(), 8, out, n);
    hxint words[2] = {};
    packtext(out, n, words, 2);
    igesdirset(e, igesdw::label, words[0]);
    igesdirset(e, igesdw::label + 1, words[1]);
  }
  return 0;
}

bool Reader::directory() {
  while (letter == 'd') {
    const hxint e = igesdirnew();
    if (e < 0) return fail(" error - no room for the IGES directory");
    if (dirent(e) != 0) return false;
    ++count;
    if (!next(noentities)) return false;
  }
  return true;
}

// The tokens of a P line (columns 1-64) past the characters of a string
// that runs on from the lines before; skip becomes what runs on past this
// one.
bool ptokens(const std::string& line, hxint& skip, char pd, char rd, std::vector<Igestoken>& toks) {
  toks.clear();
  if (skip >= 64) {
    skip -= 64;
    return true;
  }
  if (igestokens(line, skip + 1, 64, pd, rd, toks) != Status::ok) return false;
  skip = 0;
  if (!toks.empty() && toks.back().kind == Igestokkind::string)
    skip = std::max<hxint>(toks.back().col + toks.back().len - 1 - 64, 0);
  return true;
}

// The D pointer of a P line (columns 66-72); false when it is no number.
bool dpointer(const std::string& line, hxint& v) { return intfield(line, 66, 7, v) != 2; }

// The first pass: the member pointers of every composite curve, each
// record's end found through the tokens (strings skipped).
bool Reader::firstpass() {
  hxint ncomp = 0;
  std::vector<Igestoken> toks;
  while (letter == 'p') {
    hxint skip = 0, param = 1, n = -1, dptr = 0;
    bool composite = false, recend = false;
    std::vector<hxint> members;
    for (bool head = true;; head = false) {
      ++plines;
      // A further line of a record that is not a composite and holds no
      // string: its record delimiter is all that matters.
      const auto data = std::string_view(line).substr(0, 64);
      const bool plain = skip == 0 && data.find_first_of("Hh") == std::string_view::npos;
      if (head && plain) {
        // The type of a record, when it is plain digits and not a composite's.
        const std::string_view type = data.substr(0, data.find_first_of(std::string{pdelim, rdelim}));
        const std::size_t a = type.find_first_not_of(' '), b = type.find_last_not_of(' ');
        hxint v = -1;
        if (a != std::string_view::npos && b - a < 9 &&
            type.substr(a, b - a + 1).find_first_not_of("0123456789") == std::string_view::npos) {
          v = 0;
          for (std::size_t c = a; c <= b; ++c) v = 10 * v + (type[c] - '0');
        }
        if (v >= 0 && v != 102) head = false;
      }
      if (!head && !composite && plain) {
        if (data.find(rdelim) != std::string_view::npos) break;
        if (!next(ended)) return false;
        if (letter != 'p') return true;
        continue;
      }
      if (!ptokens(line, skip, pdelim, rdelim, toks)) return false;
      for (const Igestoken& t : toks) {
        if (t.kind == Igestokkind::delim) {
          if (line[static_cast<std::size_t>(t.col - 1)] == rdelim) {
            recend = true;
            break;
          }
          ++param;
          continue;
        }
        if (t.kind != Igestokkind::value || !((head && param == 1) || composite)) continue;
        hxint v = 0, st = 0;
        double r = 0.0;
        tokennum(line.data() + t.col - 1, t.len, 2, r, v, st);
        if (st != 0) v = 0;
        if (param == 1 && head && v == 102) {
          composite = true;
          if (++ncomp > igesmaxcomposites) return fail(" error - more than 100000 composite curves in an IGES file");
          if (!dpointer(line, dptr)) dptr = 0;
        } else if (composite && param == 2) {
          n = v;
          if (n < 0 || n > igesmaxmembers)
            return fail(" error - IGES composite curve with more than 1055 members or fewer than none");
        } else if (composite && param >= 3 && static_cast<hxint>(members.size()) < n) {
          members.push_back(v);
        }
      }
      if (recend) break;
      if (!next(ended)) return false;
      // Another section ends the pass; the second pass reports it.
      if (letter != 'p') {
        if (composite) composites[dptr] = std::move(members);
        return true;
      }
    }
    if (composite) composites[dptr] = std::move(members);
    if (!next(ended)) return false;
  }
  return true;
}

// A record that no directory entry claims: passed over to its end.
bool skiprecord(Igeslex& lex) {
  for (bool recended = false; !recended;) {
    if (igesnexttok(lex) != 0) return fail("");
    const Igestoken t = lex.toks[lex.cursor];
    if (t.kind == Igestokkind::string) {
      std::string s;
      if (igesstring(lex, s, recended) != Status::ok) return false;
      continue;
    }
    ++lex.cursor;
    recended = t.kind == Igestokkind::delim && lex.line[static_cast<std::size_t>(t.col - 1)] == lex.rdelim;
  }
  return true;
}

bool Reader::secondpass() {
  // The entries by their P pointers (the first of equal ones).
  std::unordered_map<hxint, hxint> byptr;
  for (hxint e = first; e < first + count; ++e) {
    const hxint p = igesdirget(e, igesdw::pptr);
    if (p != 0) byptr.emplace(p, e);
  }
  Igeslex lex;
  lex.nextline = [this, &lex](std::string& l) {
    const hxint s = src.nextline(l);
    lex.linesleft = std::max<hxint>(plines - src.count, 0);
    return s;
  };
  igessetdelims(lex, pdelim, rdelim);
  lex.letter = 'p';
  lex.limit = 64;
  bool orphanwarned = false;
  while (letter == 'p') {
    const hxint at = src.count;
    hxint dptr = 0;
    if (!dpointer(line, dptr)) igeserr("Bad integer or real data in IGES file", 1);
    lex.line = line;
    lex.joined = 0;
    lex.errcol = 1;
    lex.linesleft = std::max<hxint>(plines - at + 1, 0);
    if (igestokens(lex.line, 1, 64, pdelim, rdelim, lex.toks) != Status::ok) return false;
    lex.cursor = 0;
    const auto it = byptr.find(at);
    if (it == byptr.end()) {
      if (!orphanwarned) putmsgtext(" warning - IGES parameter data without a directory entry skipped");
      orphanwarned = true;
      if (!skiprecord(lex)) return false;
    } else {
      const hxint e = it->second;
      seen[static_cast<std::size_t>(e - first)] = 1;
      bool skipped = false;
      const Igesrecstat rs = igesparrec(lex, e, e - first + 1, composites, skipped);
      if (rs == Igesrecstat::badtype) {
        igeserr("Bad type field in an IGES parameter data record", lex.errcol);
        igeslevels(levels);
        return fail("");
      }
      if (rs == Igesrecstat::failed) return fail("");
      // A record passed over has no transformation and no record.
      if (skipped) {
        igesdirset(e, igesdw::xform, 0);
        igesdirset(e, igesdw::paroff, -1);
      }
    }
    // The record's further lines carry its D pointer.
    line = lex.line;
    for (;;) {
      if (!next(ended)) return false;
      if (letter != 'p') break;
      hxint d = 0;
      if (!dpointer(line, d)) igeserr("Bad integer or real data in IGES file", 1);
      if (d != dptr) break;
    }
  }
  return true;
}

bool Reader::read() {
  if (!start() || !global() || !directory()) return false;
  if (letter == 'p') {
    src.count = 1;
    if (!firstpass()) return false;
  }
  const hxint unitst = unitrewind(src.unit);
  if (unitst != 0) {
    ioerrrewind(src.unit, unitst, false);
    return fail("");
  }
  // A file without a parameter section holds no entity: its terminate
  // section is passed over as the lines before it are.
  do {
    if (!next(noentities)) return false;
  } while (letter != 'p');
  src.count = 1;
  // Word 2 becomes a record's offset: none until its record is read.
  for (hxint e = first; e < first + count; ++e) igesdirset(e, igesdw::paroff, -1);
  seen.assign(static_cast<std::size_t>(count), 0);
  if (letter == 'p' && !secondpass()) return false;
  // An entry whose parameter data never came has nothing to be read from.
  for (hxint e = first; e < first + count; ++e) {
    if (seen[static_cast<std::size_t>(e - first)] != 0 || igesdirget(e, igesdw::type) == 0) continue;
    putmsgtext(" warning - IGES entity " + fmti(igesdirget(e, igesdw::type), 6) + " without parameter data, DE" +
               fmti(e - first + 1, 6));
    igesdirset(e, igesdw::type, 0);
    igesdirset(e, igesdw::xform, 0);
  }
  if (letter != 't') return fail(" error - unrecognized record in IGES file");
  if (igespostproc(first, count) != Status::ok || igesdirstate.readfail != 0) return fail("");
  cmdlineshow("");
  igeslevels(levels);
  return true;
}

// The summary of the objects and elements a file brought.
void summary(const hxint first[igeskinds], const hxint last[igeskinds], const hxint related[igeskinds],
             hxint groups0, const hxint fe0[11]) {
  static constexpr std::string_view kinds[igeskinds] = {" NURBS surfaces from ", " surfaces from ", " planes from ",
                                                        " curves from "};
  bool any = false;
  for (hxint k = 0; k < igeskinds; ++k) {
    const hxint n = last[k] - first[k] + 1 - related[k];
    if (n <= 0) continue;
    any = true;
    putmsgtext(" IGES file contained " + fmti(n, 5) + std::string(kinds[k]) + fmti(first[k], 5) + " to " +
               fmti(first[k] + n - 1, 5));
    if (related[k] > 0) putmsgtext("                with " + fmti(related[k], 5) + " related entities ");
  }
  const hxint g = igesgroupcount();
  if (g > groups0)
    putmsgtext(" IGES file contained " + fmti(g - groups0, 5) + " groups from " + fmti(groups0 + 1, 5) + " to " +
               fmti(g, 5));
  if (!any) putmsgtext(" IGES file contained no surfaces or curves");
  static constexpr std::string_view words[10] = {" nodes",         " beams",           " rigid beams",
                                                 " linear shells", " quadratic shells", " linear bricks",
                                                 " quadratic bricks", " springs",       " dampers",
                                                 " point masses"};
  for (int k = 0; k < 10; ++k) {
    const hxint d = igesdirstate.fecount[k] - fe0[k];
    if (d > 0) putmsgtext(" IGES file contained " + fmti(d, 5) + std::string(words[k]));
  }
}

}  // namespace

hxint firstnonblank(std::string_view line, hxint first, hxint width) {
  for (hxint c = first; c < first + width; ++c)
    if (c >= 1 && c <= static_cast<hxint>(line.size()) && line[static_cast<std::size_t>(c - 1)] != ' ') return c;
  return 0;
}

Status igesfilecmd(std::string_view name, hxint first[igeskinds], hxint last[igeskinds]) {
  for (hxint k = 0; k < igeskinds; ++k) {
    last[k] = igescount(k + 1);
    first[k] = last[k] + 1;
  }
  const Unitscope file(igesdirstate.unit, name, {.status = Fstatus::old, .action = Faction::read});
  if (file.status() != 0) {
    putmsgtext(" error - cannot open IGES file");
    inputerr(1);
    return Status::failed;
  }
  // The lines read stand in the command-line buffer until the read ends.
  const Cmdlineloan loan;
  igesfilebegin(name);
  const hxint groups0 = igesgroupcount();
  hxint fe0[11];
  std::copy(std::begin(igesdirstate.fecount), std::end(igesdirstate.fecount), fe0);
  Reader rd;
  rd.src.unit = file.unit();
  rd.first = igesdircount() + 1;
  bool ok = false;
  try {
    ok = rd.read();
  } catch (...) {
    // An input error that ends the run leaves the tables as they were.
    igesfilefail();
    throw;
  }
  // The paging records of the file's NURBS surfaces are on disk before
  // the file counts as read.
  if (ok && igesdirstate.readfail == 0 && igesdirstate.scropen != 0 && igespageflush() != Status::ok) {
    putmsgtext(" error - cannot write the IGES NURBS paging files");
    ok = false;
  }
  if (!ok || igesdirstate.readfail != 0) {
    igesfilefail();
    putmsgtext("       - IGES command aborted");
    return Status::failed;
  }
  hxint related[igeskinds];
  igesfilecommit(first, last, related);
  igesplanesload(first[igesplane - 1], last[igesplane - 1]);
  summary(first, last, related, groups0, fe0);
  return Status::ok;
}

}  // namespace hx
