// The start, the files and the end of TASCLIB's work: see tasinit.h.
#include "output/tasclib/tasinit.h"

#include "input/message.h"
#include "output/tasclib/tasparams.h"
#include "output/tasclib/tasstate.h"
#include "output/tasclib/tastext.h"
#include "output/tasclib/taswork.h"

namespace hx {

namespace {

std::string name80(std::string_view name) { return trimtext(name.substr(0, std::min<std::size_t>(name.size(), 80))); }

// Does nothing for a file that is not open, and clears the flag afterwards, so a second close or
// drop of the same file is harmless.
void closefile(Tasfile& f, bool keep) {
  if (!f.open) return;
  if (keep) f.out.close();
  else f.out.drop();
  f.open = false;
}

}  // namespace

hxint TGINIT(Tasdb& db, hxint lr, hxint li, hxint third) {
  // A new start forgets everything defined before; files not closed are
  // dropped.
  closefile(db.grd, false);
  closefile(db.rso, false);
  closefile(db.bcf, false);
  // Negative sizes count as zero. The arrays below get one element more than asked for, because
  // their words are addressed from 1.
  db.lr = std::max<hxint>(lr, 0);
  db.li = std::max<hxint>(li, 0);
  db.lt = 0;
  db.third = third;
  db.initialised = true;
  // The work arrays are written before they are read: not cleared.
  db.rw.reset(new double[static_cast<std::size_t>(db.lr) + 1]);
  db.iw.reset(new hxint[static_cast<std::size_t>(db.li) + 1]);
  db.readdone = db.dimsdone = false;
  db.grdname.clear();
  db.bcfname.clear();
  db.rsoname.clear();
  db.nint = 0;
  db.nblk = -1;
  db.ndef = 0;
  db.nbo = 0;
  db.subs.assign(static_cast<std::size_t>(tasregmax) + 1, Tassub{});
  db.pending.clear();
  parinit(db);
  taswsinit(db);
  (void)parset(db, "_MXPART", "4000");
  // The registry shrinks to entry 0, the global grid, with dimensions 0 and the identity map until
  // TWGDIM supplies real ones.
  db.reg.assign(1, Tassub{});
  db.reg[0].w = {0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
  db.msgunit = 6;
  return 0;
}

// Only records the name and form; tasfileopen reads the name later, so a name given after the file
// is opened does not affect that opening.
hxint TGFILE(Tasdb& db, std::string_view type, std::string_view name, std::string_view form) {
  hxint code = 0;
  if (!tasstate(db, "INIT")) {
    code = 10301;
  } else {
    // The first three characters decide the kind in either case, so "grdfile" counts as GRD. Of
    // the form only the first character is kept, and for a BCF file the form is ignored.
    const std::string t = upcased(type.substr(0, std::min<std::size_t>(type.size(), 3)));
    const std::string f = upcased(form.substr(0, std::min<std::size_t>(form.size(), 1)));
    if (t == "GRD") {
      db.grdname = name80(name);
      (void)parset(db, "GRDFMT", f);
    } else if (t == "BCF") {
      db.bcfname = name80(name);
    } else if (t == "RSO") {
      db.rsoname = name80(name);
      (void)parset(db, "RSOFMT", f);
    } else {
      code = 10302;
      taspending(db, {"Incorrect FTYPE specifier.", "FTYPE must be set to one of: GRD, BCF or RSO."});
    }
  }
  TGPERR(db, code);
  return code;
}

hxint TGCLOS(Tasdb& db, bool keep) {
  closefile(db.grd, keep);
  closefile(db.rso, keep);
  // Opens the declaration again: TWNGBL refuses any value but -1 here. The old table entries stay
  // until the next TWNGBL, or the first TWGDIM of a single grid, clears those it will use.
  db.nblk = -1;
  return 0;
}

void tasbcfclose(Tasdb& db, bool keep) { closefile(db.bcf, keep); }

// Zero counts as a unit to store. Until one is stored, the answer is the starting value -1.
hxint tasgrdunit(Tasdb& db, hxint v) {
  if (v >= 0) db.grdunit = v;
  return db.grdunit;
}

// Works like tasgrdunit, on the unit of the BCF file.
hxint tasbcfunit(Tasdb& db, hxint v) {
  if (v >= 0) db.bcfunit = v;
  return db.bcfunit;
}

// The name is handed back before the open is tried, so the caller has it for a message even when
// the open fails.
hxint tasfileopen(Tasdb& db, std::string_view kind, Tasfile& file, std::string& name) {
  if (kind == "GRD") {
    name = db.grdname.empty() ? "grd" : db.grdname;
  } else if (kind == "BCF") {
    name = db.bcfname.empty() ? "bcf" : db.bcfname;
  } else {
    return 1;
  }
  // An open that fails with a system status of 0 is returned as -1, so that a failure can never
  // read as success. The open flag is set only after this, which keeps closefile away from a file
  // that never opened.
  if (!file.out.tryopen(name, Outsaid::quiet)) return file.out.openstatus() != 0 ? file.out.openstatus() : -1;
  file.open = true;
  return 0;
}

void tasioerr(hxint n) {
  static constexpr const char* texts[21] = {"",
                                            "Too many file descriptions: MXFILE exceeded in STDESC.",
                                            "Too many fields in Description file - STDESC",
                                            "Read error in STDESC - reading file descriptors.",
                                            "Not enough fields in Description file - STDESC",
                                            "Open error in STDESC - reading file descriptors.",
                                            "Close error in STDESC - on file descriptor file.",
                                            "Too many units automatically assigned - STDESC.",
                                            "",
                                            "",
                                            "File Description not found.",
                                            "OPEN statement failed.",
                                            "CLOSE statement failed.",
                                            "REWIND statement failed.",
                                            "INQUIRE statement failed.",
                                            "CLOSE of ANYUNIT file failed - invalid unit #",
                                            "WRITE statement failed.",
                                            "",
                                            "",
                                            "",
                                            ""};
  // The number is used directly as the index of the table, so it must be checked first. Number 16,
  // for example, reports a failed WRITE.
  if (n < 1 || n > 20) return;
  putmsgtext(" ERROR detected in TASCLIB I/O system");
  putmsgtext(" " + trimtext(texts[n]));
}

std::string tasdumpi3(const hxint* a, std::string_view title, hxint ni, hxint nj, hxint nk) {
  const std::string stars(36, '*');
  std::string s = stars + "\n" + std::string(title) + "\n" + stars + "\n";
  // The array is read from offset 0 with i running fastest: for ni = 3 and nj = 2 the element (2,
  // 1, 2) is at offset 1 + 3 * (0 + 2 * 1) = 7. A dimension of zero leaves only the title lines.
  for (hxint k = 1; k <= nk; ++k)
    for (hxint j = 1; j <= nj; ++j)
      for (hxint i = 1; i <= ni; ++i)
        s += " " + std::to_string(i) + " " + std::to_string(j) + " " + std::to_string(k) + " " +
             std::to_string(a[(i - 1) + ni * ((j - 1) + nj * (k - 1))]) + "\n";
  return s;
}

}  // namespace hx
