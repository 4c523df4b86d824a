// What every foreign mesh reader shares: see readframe.h.
#include "readers/frame/readframe.h"

#include <algorithm>
#include <bit>
#include <string>

#include "core/matrec.h"
#include "core/scratchrec.h"
#include "core/textfmt.h"
#include "core/wordops.h"
#include "input/cmdwords.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

void rdopen(const Rdopentext& t, std::string& name, Cardfile* file, hxint& status, const Rdoption& option,
            Tokenplace* nameat) {
  status = 1;
  char buf[rdnamemax + 1] = {};
  hxint st = 0;
  readfilename(t.fileprompt, buf, rdnamemax, st);
  if (st == -1) {
    putmsgtext(" error - filename too long (max of 256 characters)");
    inputerr(1);
    return;
  }
  if (st != 0) return;
  name.assign(trimmed(buf, rdnamemax));
  // The report of a file that does not open or read points at its name
  // while that line is still the one read (the options may end on the
  // next).
  const Tokenplace at = tokenplace();
  if (nameat != nullptr) *nameat = at;
  // The file is looked for at once: a word that is no option after the
  // name of a file that is not there (a command where "endpart" was
  // forgotten) is told as the missing file, not as an unknown option.
  const bool there = file != nullptr ? file->open(name) : !t.present || t.present(name);
  const hxint nameline = cmdline.linecount;
  const auto missing = [&] {
    // The report shows the line read last: the name's own, when the
    // options went on past it, is said with the name.
    std::string text = std::string(t.openfail) + " " + name;
    if (cmdline.lineserial != at.line && !primaryinput()) text += " (named on line " + std::to_string(nameline) + ")";
    putmsgtext(text);
    inputerrat(at);
  };
  for (;;) {
    char w[8];
    if (readword(t.partprompt, w) != Status::ok || wordis(w, "abort")) {
      if (file != nullptr) file->close();
      return;
    }
    if (wordis(w, "endpart")) break;
    // "help WORD" names WORD's entry, as at every prompt, and runs nothing.
    if (helpasked(w)) continue;
    if (option) {
      const Rdtook took = option(w);
      if (took == Rdtook::failed) {
        if (file != nullptr) file->close();
        return;
      }
      if (took == Rdtook::yes) continue;
    }
    if (!there) {
      missing();
      return;
    }
    putmsgtext(t.illegal);
    inputerr(1);
  }
  if (!there) {
    missing();
    return;
  }
  status = 0;
}

void rdleftwarn(std::string_view kind, std::string_view file, std::span<const std::string> notread,
                std::span<const std::string> made) {
  if (notread.empty() && made.empty()) return;
  std::string text = " warning - " + std::string(kind) + " file " + std::string(file) + ": ";
  if (!notread.empty()) text += andlist(notread) + " not read";
  if (!notread.empty() && !made.empty()) text += "; ";
  if (!made.empty()) text += andlist(made);
  putwarnlong(text);
}

void rdrange(std::string_view text, hxint first, hxint last, int width) {
  std::string s(text);
  s += msgi(first, width);
  s += " to ";
  s += msgi(last, width);
  putmsgtext(s);
}

void rdadded(std::string_view text, hxint before, hxint count, hxint Meshcounts::*c) {
  if (count <= 0) return;
  rdrange(text, before + 1, before + count);
  meshadd(c, count);
}

void rdbrickput(const hxint n[8], hxint m, bool tet) {
  hxint rec[10] = {n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], m, 255};
  if (tet) {
    const hxint t[8] = {n[0], n[1], n[2], n[2], n[3], n[3], n[3], n[3]};
    std::copy(t, t + 8, rec);
  }
  scrbr8put(rec);
  meshadd(&Meshcounts::nbrick8b);
  meshadd(&Meshcounts::nlinface, 6);
}

void rdsolidput(const hxint n[8], hxint m) {
  rdbrickput(n, m, n[3] == n[4] && n[4] == n[5] && n[5] == n[6] && n[6] == n[7]);
}

void rdshellput(const hxint n[4], const double t[4], hxint m, double offset, double beta) {
  hxint rec[17] = {};
  for (int j = 0; j < 4; ++j) {
    rec[Fc4w::nodes + j] = n[j];
    rec[Fc4w::thick + j] = std::bit_cast<hxint>(t[j]);
  }
  rec[Fc4w::mat] = m;
  rec[Fc4w::kind] = 1;
  rec[Fc4w::offset] = std::bit_cast<hxint>(offset);
  rec[Fc4w::beta] = std::bit_cast<hxint>(beta);
  scrfc4put(rec);
  meshadd(&Meshcounts::nface4rec);
}

void rdshell8put(const hxint* n, int count, const double t[4], hxint m) {
  hxint rec[26] = {};
  for (int j = 0; j < count; ++j) rec[Fc8w::nodes + j] = n[j];
  rec[Fc8w::mat] = m;
  for (int j = 0; j < 4; ++j) rec[Fc8w::thick + j] = std::bit_cast<hxint>(t[j]);
  scrfc8put(rec);
  meshadd(&Meshcounts::nface8rec);
  meshadd(&Meshcounts::nquadface);
}

hxint rdmatbase(bool display) {
  if (matnums.maxmatno >= 2) return matnums.maxmatno;
  if (walen(wa::matheader) < 10) return 0;
  for (hxint w = 1; w <= 10; ++w)
    if ((w != 5 || display) && waint(wa::matheader, w) != 0) return 1;
  return 0;
}

bool rdtcrc(hxint tc, hxint rc, hxint& code) {
  static constexpr hxint flags[8][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1},
                                         {1, 1, 0}, {0, 1, 1}, {1, 0, 1}, {1, 1, 1}};
  code = 0;
  if (tc < 0 || tc > 7 || rc < 0 || rc > 7) return false;
  const hxint f[6] = {flags[tc][0], flags[tc][1], flags[tc][2], flags[rc][0], flags[rc][1], flags[rc][2]};
  octpack6(f, code);
  return true;
}

void rdundefnode(hxint id, hxint line) { rdundefnode(id, std::to_string(line)); }

void rdundefnode(hxint id, std::string_view line) {
  putmsgtext(" error - undefined node " + std::to_string(id) + " at line " + std::string(line));
}

void rdtwice(std::string_view what, hxint id, hxint first, hxint second) {
  rdtwice(what, id, std::to_string(first), std::to_string(second));
}

void rdtwice(std::string_view what, hxint id, std::string_view first, std::string_view second) {
  putmsgtext(" error - " + std::string(what) + " " + std::to_string(id) + " given twice, at lines " +
             std::string(first) + " and " + std::string(second));
  inputerr(1);
}

}  // namespace hx
