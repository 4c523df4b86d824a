// The part options: see partopts.h.
#include "part/partopts.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "core/matrec.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/coordsys.h"
#include "input/lists.h"
#include "input/message.h"
#include "input/tokens.h"
#include "input/xform.h"
#include "part/parttable.h"

namespace hx {

namespace {

// Reads the part options, checks them and puts each where its later readers look: in the shared
// repopts, in the current part's records, or in the tolerance tables. readrepopts picks the option
// by its word and reports the outcome as a status, with the helpers above it using the same codes.
// The tolerance setters serve both these options and the standalone commands, and draw on one
// counter, so their entries can be ordered by when they were given. partoptsstart clears the
// per-part choices, partoptsreset everything.
void report(std::string_view msg, hxint& status) {
  inputerrtext(msg);
  status = 3;
}

// A word of the current part's records; nothing without a part.
void setcurrentreal(Partreal w, double v) {
  const hxint k = parmget(parm::nparts);
  if (k < 1) return;
  // The room must exist before the store, as the current part may not have its records yet.
  partroom(k);
  setpartreal(k, w, v);
}
void clearcurrentint(Partint w) {
  const hxint k = parmget(parm::nparts);
  if (k < 1) return;
  partroom(k);
  setpartint(k, w, 0);
}

// A repeat list: numbers outside 0..count are dropped with a warning.
hxint repeatlist(std::string_view prompt, std::string_view what, hxint count, hxint* list,
                 hxint& n) {
  // Read into a local array first, so a failed read leaves the former list whole. A good read
  // replaces the list.
  hxint got[repmax];
  hxint m = 0, st = 0;
  readlist2(prompt, got, repmax, m, st);
  if (st != 0) return st == 1 ? 2 : 3;
  n = 0;
  for (hxint q = 0; q < m; ++q) {
    // A bad number costs only itself: with 3 transformations defined, 1 5 2 stores 1 2 and still
    // counts as success. 0 is accepted.
    if (got[q] < 0 || got[q] > count) {
      putmsgtext(" warning - " + std::string(what) + " transformation number " + fmti(got[q], 6) +
                 " not defined");
      continue;
    }
    list[n++] = got[q];
  }
  return 1;
}

void localtransformations(hxint& status) {
  hxint n = 0;
  if (!readintval(" number of transformations:", n)) {
    status = 2;
    return;
  }
  if (n < 1) return report(" error - number of transformations must be positive", status);
  const hxint old = parmget(parm::nlocxf);
  const hxint got = readxformarrays(wa::locrot, wa::loctrans, n);
  if (got < 0) {
    status = 2;
    return;
  }
  // The count never shrinks. After 5 transformations, giving 2 keeps it at 5, so "lrep" still
  // accepts the numbers 3 to 5.
  parmset(parm::nlocxf, std::max(old, got));
  status = 1;
}

void pairtolerance(hxint& status) {
  hxint a = 0, b = 0;
  double tol = 0.0;
  if (!readintval(" first part number:", a)) return void(status = 2);
  if (!readintval(" second part number:", b)) return void(status = 2);
  if (a < 1 || b < 1) return report(" error - part number must be positive", status);
  if (!readrealval(" between part tolerance:", tol)) return void(status = 2);
  pairtolset(a, b, tol);
  status = 1;
}

}  // namespace

// The stamp gives the tolerance its place in the sequence shared with the pair and node-set
// entries; setting it again takes a newer number.
void parttolset(hxint n, double tol) {
  partroom(n);
  setpartreal(n, Partreal::tol, tol);
  setpartint(n, Partint::tolstamp, ++part::repopts.tolseq);
}

// Only the list counts are zeroed, which is enough to empty the lists. Tolerances, repeat
// increments and the velocity and temperature flags carry over to the next part.
void partoptsstart(hxint partmat) {
  Repopts& o = part::repopts;
  o.partmat = partmat;
  o.csys = 0;
  o.ngrep = 0;
  o.nlrep = 0;
  o.thick = 0.0;
}

void setpartmat(hxint m) { part::repopts.partmat = m; }
void setpartcsys(hxint csys) { part::repopts.csys = csys; }

void negthickwarn(double t) {
  if (t < 0.0) putmsgtext(" warning - shell thickness" + fmtpe(t, 12, 4) + " is negative");
}

void setvelgiven() { part::repopts.velgiven = 1; }
void setpartvel(int first, const double* v, int n) {
  // Values past the ninth are dropped; first must not be negative. The flag is set even if nothing
  // was copied.
  for (int k = 0; k < n && first + k < 9; ++k) part::partvel.value[first + k] = v[k];
  part::partvel.flag = 1;
}
void setrepinc(hxint Repopts::*increment, hxint v) { part::repopts.*increment = v; }

void pairtolroom() {
  Repopts& r = part::repopts;
  if (r.npairtol < r.pairtolcap) return;
  // Three integers and one real per pair: with 100 pairs stored and no room left, 600 integers and
  // 200 reals hold the new capacity of 200.
  waensure(wa::bptolint, 3 * r.npairtol + 300);
  waensure(wa::bptolreal, r.npairtol + 100);
  r.pairtolcap = r.npairtol + 100;
}

// The pair is found by a linear search that accepts either order, so 2 5 and 5 2 share one entry.
// A replaced entry also takes the new order of the numbers and a new sequence number.
void pairtolset(hxint a, hxint b, double tol) {
  Repopts& o = part::repopts;
  const hxint seq = ++o.tolseq;
  hxint e = 0;
  for (hxint q = 1; q <= o.npairtol && e == 0; ++q) {
    const hxint qa = waint(wa::bptolint, 3 * q - 2), qb = waint(wa::bptolint, 3 * q - 1);
    if ((qa == a && qb == b) || (qa == b && qb == a)) e = q;
  }
  if (e == 0) {
    // The capacity must grow before the entry is counted, as the stores below write to it straight
    // away.
    if (o.npairtol >= o.pairtolcap) {
      o.pairtolcap += 100;
      wasetlen(wa::bptolint, 3 * o.pairtolcap);
      wasetlen(wa::bptolreal, o.pairtolcap);
      wacommit();
    }
    e = ++o.npairtol;
  }
  // Entry e takes integer words 3e - 2 to 3e: the two parts, then the sequence number. Entry 2 is
  // words 4 to 6.
  wasetint(wa::bptolint, 3 * e - 2, a);
  wasetint(wa::bptolint, 3 * e - 1, b);
  wasetint(wa::bptolint, 3 * e, seq);
  wasetreal(wa::bptolreal, e, tol);
}

// Always appends, even for a pair of names already present, unlike pairtolset. Exactly 8
// characters are copied from each name and no terminator is added, so both arguments must be 8
// characters long.
void bnstolset(const char* name1, const char* name2, double tol) {
  Repopts& o = part::repopts;
  const hxint e = o.nbnstol++;
  std::memcpy(o.bnsname1[e], name1, 8);
  std::memcpy(o.bnsname2[e], name2, 8);
  o.bnstol[e] = tol;
  o.bnsseq[e] = ++o.tolseq;
}

void parttolcmd(std::string_view prompt) {
  hxint n = 0;
  if (!readintval(" part number:", n)) return;
  // The number is checked before the tolerance is asked for, so a refused number leaves that
  // operand unread.
  if (n <= 0) {
    putmsgtext(" error - part number must be positive");
    inputerr(1);
    return;
  }
  double t = 0.0;
  if (readrealval(prompt, t)) parttolset(n, t);
}

void pairtolcmd() {
  hxint a = 0, b = 0;
  if (!readintval(" first part number:", a) || !readintval(" second part number:", b)) return;
  if (a <= 0 || b <= 0) {
    putmsgtext(" error - part number must be positive");
    inputerr(0);
    return;
  }
  double t = 0.0;
  if (readrealval(" tolerance:", t)) pairtolset(a, b, t);
}

void bnstolcmd() {
  // Tested before any operand is read, since bnstolset writes to the next slot without looking.
  if (repopts.nbnstol >= bnstolmax) {
    putmsgtext(" error - exceeded the maximum number of bnstol commands");
    inputerr(0);
    return;
  }
  char a[8], b[8];
  if (readcaseword(" first node set name:", a) != Status::ok) return;
  if (readcaseword(" second node set name:", b) != Status::ok) return;
  double t = 0.0;
  if (readrealval(" tolerance:", t)) bnstolset(a, b, t);
}

// Branches that end normally fall through to status 1 at the bottom; those whose helper sets the
// status return directly.
void readrepopts(const char* word, hxint& status) {
  status = 0;
  Repopts& o = part::repopts;
  auto is = [&](std::initializer_list<std::string_view> words) { return wordin(word, words); };
  double r = 0.0;
  hxint n = 0;
  if (is({"res"})) {
    if (!readrealval(" zoning ratio:", r)) return void(status = 2);
    o.zoning = r;
  } else if (is({"mate", "material"})) {
    if (!readintval(" material number:", n)) return void(status = 2);
    if (n < 0) return report(" error - illegal material number", status);
    if (n > matnumbermax) return report(matnumbertoolarge, status);
    o.partmat = n;
    // The highest material number is raised only after both range checks, so a refused number
    // cannot affect it.
    raisemaxmatno(n);
  } else if (is({"thic", "thick"})) {
    if (!readrealval(" shell thickness for this part:", r)) return void(status = 2);
    negthickwarn(r);
    o.thick = r;
  } else if (is({"repe", "grep", "repeat", "grepeat"})) {
    status = repeatlist(" global transformation number:", "global", parmget(parm::nglobxf), o.grep,
                        o.ngrep);
    return;
  } else if (is({"lrep", "lrepeat"})) {
    status = repeatlist(" local transformation number:", "local", parmget(parm::nlocxf), o.lrep,
                        o.nlrep);
    return;
  } else if (is({"velo", "velocity"})) {
    static constexpr std::string_view p[3] = {
        " x-component of velocity:", " y-component of velocity:", " z-component of velocity:"};
    for (int c = 0; c < 3; ++c) {
      // Each component is stored as soon as it is read, so input ending after the second leaves
      // two new values in the part. velgiven is set only when all have arrived, and even when
      // there is no part to store them in.
      if (!readrealval(p[c], r)) return void(status = 2);
      setcurrentreal(partvelword(c), r);
    }
    o.velgiven = 1;
    clearcurrentint(Partint::velocity);
  } else if (is({"rota", "rotation"})) {
    static constexpr std::string_view p[6] = {
        " x-coordinate of local system:", " y-coordinate of local system:",
        " z-coordinate of local system:", " x-component of axis:",
        " y-component of axis:",          " z-component of axis:"};
    for (int c = 0; c < 6; ++c) {
      if (!readrealval(p[c], r)) return void(status = 2);
      // The point on the axis goes to velocity words 3 to 5 and the axis components to 6 to 8,
      // leaving the translational words 0 to 2 as they are.
      setcurrentreal(partvelword(3 + c), r);
    }
    o.velgiven = 1;
    clearcurrentint(Partint::velocity);
  } else if (is({"lct"})) {
    localtransformations(status);
    return;
  } else if (is({"temp"})) {
    if (!readrealval(" temperature:", r)) return void(status = 2);
    setcurrentreal(Partreal::temp, r);
    o.tempgiven = 1;
  } else if (is({"ptol"})) {
    if (!readintval(" part number:", n)) return void(status = 2);
    if (n < 1) return report(" error - part number must be positive", status);
    if (!readrealval(" part tolerance:", r)) return void(status = 2);
    parttolset(n, r);
  } else if (is({"bpto", "bptol"})) {
    pairtolerance(status);
    return;
  } else if (is({"bnstol"})) {
    if (o.nbnstol >= bnstolmax)
      return report(" error - exceeded the maximum number of bnstol commands", status);
    char a[8], b[8];
    if (readcaseword(" first node set name:", a) != Status::ok) return void(status = 2);
    if (readcaseword(" second node set name:", b) != Status::ok) return void(status = 2);
    if (!readrealval(" tolerance:", r)) return void(status = 2);
    bnstolset(a, b, r);
  } else if (is({"ztol"})) {
    if (!readrealval(" zero tolerance:", r)) return void(status = 2);
    setzerotol(r);
  } else {
    return;
  }
  status = 1;
}

void partoptsreset() {
  // The pair count and capacity return to 0 too, so the next pair sizes the work arrays anew,
  // starting at 100 pairs.
  part::repopts = Repopts{};
  part::partvel = Partvel{};
}

}  // namespace hx
