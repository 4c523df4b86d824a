// The coordinate transformation reader: see xform.h.
#include "input/xform.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/linsolve.h"
#include "core/textfmt.h"
#include "core/workspace.h"
#include "input/cmdwords.h"
#include "input/coordsys.h"
#include "input/message.h"
#include "input/tokens.h"

namespace hx {

namespace {

// Reads one point for tf and ftf. readpoint calls it without a test, so setcoordreader must have
// been called before either word is met; coordreadermissing hands the pointer to the hook check.
Coordreader coordreader = nullptr;

constexpr double deg2rad = 3.141592653589793 / 180.0;
// Entries of a repeated matrix this much smaller than the largest product
// of their column are rounding noise of an exact zero (cos 90).
constexpr double repeatnoise = 9.536743e-7;

// The words of the language, for the help asked within a transformation:
// those that begin one with three points, their long forms, and the words
// of the keyword list.
constexpr std::string_view words[] = {
    "rt",   "cy",   "sp",   "v",    "rect",   "cyli", "sphe", "vect", "rx",  "ry",    "rz",
    "mx",   "my",   "mz",   "dv",   "scv",    "rxy",  "ryx",  "ryz",  "rzy", "rzx",   "rxz",
    "raxis", "inv", "tf",   "ftf",  "save",   "csca", "scal", "scale", "xsca", "ysca", "zsca",
    "repe", "repeat", "last", "normal"};

// How many readers of a transformation are reading (a point of tf read by
// its own reader inside one).
int reading = 0;

constexpr std::string_view startprompt = " coordinate transformation or ; :";
constexpr std::string_view nextprompt = " next coordinate transformation:";

// The map x' = M.x + t, with M stored row by row: m[3*i + k] is row i, column k.
struct Affine {
  double m[9];
  double t[3];
  void identity() {
    static constexpr double id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::memcpy(m, id, sizeof m);
    t[0] = t[1] = t[2] = 0.0;
  }
  // (M, t) := (R.M, R.t + c)
  void apply(const double* r, const double* c) {
    // Each new entry needs three old ones, so the products are built aside and copied over when
    // all are done. Multiplying from the left makes the new operation act after those already
    // gathered.
    double nm[9], nt[3];
    for (int i = 0; i < 3; ++i) {
      for (int k = 0; k < 3; ++k)
        nm[3 * i + k] = r[3 * i] * m[k] + r[3 * i + 1] * m[3 + k] + r[3 * i + 2] * m[6 + k];
      nt[i] = r[3 * i] * t[0] + r[3 * i + 1] * t[1] + r[3 * i + 2] * t[2] + c[i];
    }
    std::memcpy(m, nm, sizeof m);
    std::memcpy(t, nt, sizeof t);
  }
};

double norm3(const double* v) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

// c must not be a or b: its first components are written while theirs are still to be read.
void cross(const double* a, const double* b, double* c) {
  c[0] = a[1] * b[2] - a[2] * b[1];
  c[1] = a[2] * b[0] - a[0] * b[2];
  c[2] = a[0] * b[1] - a[1] * b[0];
}

// The orthonormal frame of three points: e1 along P1-P2, e2 the part of
// P1-P3 normal to it, e3 = e1 x e2. False when the points do not span one.
bool frame(const double* p1, const double* p2, const double* p3, double* e1, double* e2,
           double* e3) {
  double u[3], w[3];
  for (int c = 0; c < 3; ++c) {
    u[c] = p2[c] - p1[c];
    w[c] = p3[c] - p1[c];
  }
  const double lu = norm3(u);
  // Written as a negated comparison so that a length that is not a number is refused as well as
  // one near zero.
  if (!(lu > 1e-12)) return false;
  for (int c = 0; c < 3; ++c) e1[c] = u[c] / lu;
  // Takes from P1-P3 its part along e1. With points (0,0,0), (2,0,0) and (1,3,0), d is 1, w
  // becomes (0,3,0), and the axes come out as x, y and z.
  const double d = w[0] * e1[0] + w[1] * e1[1] + w[2] * e1[2];
  for (int c = 0; c < 3; ++c) w[c] -= d * e1[c];
  const double lw = norm3(w);
  // Three points on one line leave nothing of w, and so no second axis.
  if (!(lw > 1e-12)) return false;
  for (int c = 0; c < 3; ++c) e2[c] = w[c] / lw;
  cross(e1, e2, e3);
  return true;
}

// Reads one list of transformations, numbered from 1. Each is gathered in cur_ by transformation()
// and the keyword methods, and reaches the result only through store(), so one that is lost midway
// leaves no entry. Earlier entries stay readable through load(), which save, last and repeat rely
// on.
class Reader {
 public:
  // The caller owns these buffers, which must have room for nmax transformations: 9 numbers each
  // in m and 3 each in t.
  Reader(bool single, double* m, double* t, hxint nmax, double* normrec)
      : single_(single), m_(m), t_(t), nmax_(nmax), normrec_(normrec) {}
  // Into vectors that grow with the transformations made, for the work
  // arrays rot and trans: room for the most a caller accepts is not taken
  // before they are read, and a repeat asks the arrays for its room before
  // it is made (one too large for any work space meets its refusal).
  Reader(std::vector<double>& m, std::vector<double>& t, hxint rot, hxint trans, hxint nmax, double* normrec)
      : single_(false), mgrow_(&m), tgrow_(&t), rot_(rot), trans_(trans), nmax_(nmax), normrec_(normrec) {}

  // done: the step is complete. lost: reading stops, and the transformations stored before this
  // one still count. first: the input ended before the first word of a transformation, which run()
  // turns into -1 whatever was stored.
  enum class End { done, lost, first };

  // Reads the list; returns the count read, or -1.
  hxint run() {
    // A guard object, so that each return below takes the count down again; xformreading() depends
    // on it.
    struct Reading {
      Reading() { ++reading; }
      ~Reading() { --reading; }
      Reading(const Reading&) = delete;
      Reading& operator=(const Reading&) = delete;
    } const now;
    // The kept text and the normal offset belong to one list, so both are cleared before its first
    // word. normrec_ may be null.
    input::xftext.len = 0;
    if (normrec_ != nullptr) normrec_[0] = 0.0;
    hxint c = 0;
    for (;;) {
      const hxint k = c + 1;
      repeat_ = 0;
      const End e = transformation(k);
      if (e == End::first) return -1;
      if (e == End::lost) return c;
      // Stored before the repeat is made; carryrepeat then writes entry k anew, so other words
      // given beside a repeat have no effect on it.
      store(k, cur_);
      if (repeat_ > 0) {
        carryrepeat(k, repeat_);
        // A repeat count includes the step itself. With k = 2 and a count of 4, entries 2, 3 and 4
        // are made, which with entry 1 are four, and c becomes 4.
        c = k + repeat_ - 2;
      } else {
        c = k;
      }
      // c cannot pass nmax_, because the repeat count was cut to the room left when it was read.
      if (c >= nmax_) return c;
    }
  }

 private:
  bool single_;
  double* m_ = nullptr;
  double* t_ = nullptr;
  // Both null when the caller gave fixed buffers; room() and store() then leave the size alone.
  std::vector<double>* mgrow_ = nullptr;
  std::vector<double>* tgrow_ = nullptr;
  hxint rot_ = 0, trans_ = 0;
  hxint nmax_;
  double* normrec_;
  std::string txt_;
  Affine cur_;
  hxint repeat_ = 0;

  // Called after each read, so input::xftext is up to date however the list ends. The copy is cut
  // at xftextmax and has no terminator: len gives its length.
  void keeptext() {
    const std::size_t n = std::min<std::size_t>(txt_.size(), static_cast<std::size_t>(xftextmax));
    std::memcpy(input::xftext.text, txt_.data(), n);
    input::xftext.len = static_cast<hxint>(n);
  }

  // A word of the language; false at the end of input. "help WORD" names
  // WORD's entry, as at every prompt, and is no word of the list (nor of
  // its kept text).
  bool word(std::string_view prompt, Wordspan w) {
    for (;;) {
      const std::size_t kept = txt_.size();
      const Status st = readwordtxt(prompt, w, txt_);
      if (st == Status::ok && helpasked(w)) {
        txt_.resize(kept);
        continue;
      }
      keeptext();
      return st == Status::ok;
    }
  }
  // A real operand; false at the end of input.
  bool real(std::string_view prompt, double& r, hxint* iv = nullptr) {
    // The integer form of the number goes to iv when asked for; save and repeat use it as their
    // number. A single transformation reads its operands without adding them to the kept text.
    hxint i = 0;
    const Status st = single_ ? readreal(prompt, r, i) : readrealtxt(prompt, r, i, txt_);
    keeptext();
    if (iv != nullptr) *iv = i;
    return st == Status::ok;
  }

  // Room for n transformations in the growing vectors.
  void room(hxint n) {
    if (mgrow_ == nullptr || tgrow_->size() >= 3 * static_cast<std::size_t>(n)) return;
    mgrow_->resize(9 * static_cast<std::size_t>(n));
    tgrow_->resize(3 * static_cast<std::size_t>(n));
    // A resize may move the vectors, so the pointers that store() and load() work with are taken
    // again.
    m_ = mgrow_->data();
    t_ = tgrow_->data();
  }
  void store(hxint k, const Affine& a) {
    // Room is doubled to keep copying rare: with room for 4, entry 5 asks for 8. The cap at nmax_
    // still holds entry k, as k never exceeds it.
    if (mgrow_ != nullptr && tgrow_->size() < 3 * static_cast<std::size_t>(k))
      room(std::min(nmax_, std::max(k, 2 * static_cast<hxint>(tgrow_->size() / 3))));
    std::memcpy(m_ + 9 * (k - 1), a.m, sizeof a.m);
    std::memcpy(t_ + 3 * (k - 1), a.t, sizeof a.t);
  }
  Affine load(hxint k) const {
    Affine a;
    std::memcpy(a.m, m_ + 9 * (k - 1), sizeof a.m);
    std::memcpy(a.t, t_ + 3 * (k - 1), sizeof a.t);
    return a;
  }

  // Rewrites the long forms in place, so the tests that follow need to know only the short ones.
  static void shortform(char* w) {
    if (wordis(w, "rect")) putfield(w, 8, "rt");
    else if (wordis(w, "cyli")) putfield(w, 8, "cy");
    else if (wordis(w, "sphe")) putfield(w, 8, "sp");
    else if (wordis(w, "vect")) putfield(w, 8, "v");
  }

  // A point in the form named by the word (rt, cy, sp).
  bool point(const char* form, double* p) {
    if (!real(" next x-coordinate:", p[0]) || !real(" next y-coordinate:", p[1]) ||
        !real(" next z-coordinate:", p[2]))
      return false;
    // The three numbers are asked for as x, y and z in each form and turned into rectangular
    // coordinates in place.
    if (wordis(form, "cy")) pol2cartip(p[0], p[1]);
    else if (wordis(form, "sp")) sph2cart1(p[0], p[1], p[2]);
    return true;
  }

  End transformation(hxint k) {
    char w[8];
    if (!word(startprompt, w)) return End::first;
    shortform(w);
    // Set before the test for ";", so that an empty transformation is the identity.
    cur_.identity();
    if (wordis(w, ";")) return End::done;
    // Three points can only begin a transformation: another first word leads to the keyword list,
    // where the words for points are not known.
    if (!(wordis(w, "rt") || wordis(w, "cy") || wordis(w, "sp"))) return keywords(k, w);
    double p[3][3];
    if (!point(w, p[0])) return End::lost;
    for (int i = 1; i < 3; ++i) {
      if (!word(startprompt, w)) return End::lost;
      shortform(w);
      // A ";" after one or two points drops them and leaves the identity. A keyword in this place
      // drops them too and starts its list from the identity.
      if (wordis(w, ";")) return End::done;
      if (wordis(w, "v")) {
        // The vector is measured from the first point, also when it gives the third. From (1,0,0),
        // "v 0 1 0" gives (1,1,0).
        double d[3];
        if (!point(w, d)) return End::lost;
        for (int c = 0; c < 3; ++c) p[i][c] = p[0][c] + d[c];
      } else if (wordis(w, "rt") || wordis(w, "cy") || wordis(w, "sp")) {
        if (!point(w, p[i])) return End::lost;
      } else {
        return keywords(k, w);
      }
    }
    // xfthreept takes the points by coordinate, not by point, hence the regrouping. With k = 1 it
    // writes straight into cur_.
    const double x[3] = {p[0][0], p[1][0], p[2][0]};
    const double y[3] = {p[0][1], p[1][1], p[2][1]};
    const double z[3] = {p[0][2], p[1][2], p[2][2]};
    if (!xfthreept(x, y, z, cur_.m, cur_.t, 1)) return End::lost;
    return End::done;
  }

  End illegal() {
    putmsgtext(" error - illegal command in coordinate transformation");
    inputerr(1);
    return End::lost;
  }

  End zeroaxis() {
    putmsgtext(" error - local axis has zero length");
    return End::lost;
  }

  // The keyword list of transformation k, from its first word w.
  End keywords(hxint k, Wordspan w) {
    // Here done from keyword() means only that the word was carried out; the transformation itself
    // ends at ";".
    for (;;) {
      if (wordis(w, ";")) return End::done;
      const End e = keyword(k, w);
      if (e != End::done) return e;
      if (!word(nextprompt, w)) return End::lost;
    }
  }

  // Carries out one word on cur_. The operands of a word are read before cur_ is touched, and each
  // operation acts after those before it, so the order of the words matters.
  End keyword(hxint k, Wordview w) {
    Affine& a = cur_;
    static constexpr std::string_view listonly[] = {"save", "csca", "scal",  "scale", "repe", "repeat",
                                                    "xsca", "ysca", "zsca", "last",  "normal"};
    // A single transformation refuses the words that refer to other entries of a list, as well as
    // scaling and the normal offset.
    if (single_)
      for (auto s : listonly)
        if (wordis(w, s)) return illegal();
    if (wordis(w, "rx") || wordis(w, "ry") || wordis(w, "rz")) {
      static constexpr std::string_view prompts[3] = {
          " rotation about x-axis:", " rotation about y-axis:", " rotation about z-axis:"};
      // The second letter gives the axis, x, y, z as 1, 2, 3, counted from 1 as xfrotate expects.
      const hxint axis = w[1] - 'x' + 1;
      double angle = 0.0;
      if (!real(prompts[axis - 1], angle)) return End::lost;
      xfrotate(a.m, a.t, axis, angle);
      return End::done;
    }
    static constexpr std::string_view movep[3] = {" translation in the x-direction:",
                                                  " translation in the y-direction:",
                                                  " translation in the z-direction:"};
    if (wordis(w, "mx") || wordis(w, "my") || wordis(w, "mz")) {
      const int c = w[1] - 'x';
      double d = 0.0;
      if (!real(movep[c], d)) return End::lost;
      // A translation that acts after all before it only adds to t; M stays as it is.
      a.t[c] += d;
      return End::done;
    }
    if (wordis(w, "v")) {
      double d[3];
      for (int c = 0; c < 3; ++c)
        if (!real(movep[c], d[c])) return End::lost;
      for (int c = 0; c < 3; ++c) a.t[c] += d[c];
      return End::done;
    }
    if (wordis(w, "dv")) {
      static constexpr std::string_view prompts[6] = {
          " first x-coordinate:",  " first y-coordinate:",  " first z-coordinate:",
          " second x-coordinate:", " second y-coordinate:", " second z-coordinate:"};
      double p[6];
      for (int c = 0; c < 6; ++c)
        if (!real(prompts[c], p[c])) return End::lost;
      // The move is the vector from the first point to the second: (1,0,0) and (4,0,0) give 3
      // along x.
      for (int c = 0; c < 3; ++c) a.t[c] += p[3 + c] - p[c];
      return End::done;
    }
    if (wordis(w, "scv")) {
      static constexpr std::string_view prompts[4] = {
          " x-component of the direction vector:", " y-component of the direction vector:",
          " z-component of the direction vector:", " distance along the vector:"};
      double u[4];
      for (int c = 0; c < 4; ++c)
        if (!real(prompts[c], u[c])) return End::lost;
      // norm3 takes only the first three numbers; the fourth is the distance. Direction (0,3,4)
      // with distance 10 moves by (0,6,8), and a zero direction moves nothing.
      const double l = norm3(u);
      if (l > 0.0)
        for (int c = 0; c < 3; ++c) a.t[c] += u[3] * u[c] / l;
      return End::done;
    }
    // Reflections: a row of M and its translation change sign.
    int row = -1;
    // The letters name the mirror plane in either order, and the row is that of the axis normal to
    // it: rxy changes the sign of z, row 2.
    if (wordis(w, "rxy") || wordis(w, "ryx")) row = 2;
    else if (wordis(w, "ryz") || wordis(w, "rzy")) row = 0;
    else if (wordis(w, "rzx") || wordis(w, "rxz")) row = 1;
    if (row >= 0) {
      for (int c = 0; c < 3; ++c) a.m[3 * row + c] = -a.m[3 * row + c];
      a.t[row] = -a.t[row];
      return End::done;
    }
    if (wordis(w, "raxis")) return raxis();
    if (wordis(w, "inv")) {
      double inv[9];
      // A matrix without an inverse, such as one after a scale factor of 0, ends the list here.
      if (inv3x3(a.m, inv) != 0) {
        putmsgtext(" error - bad coordinate transformation");
        inputerr(1);
        return End::lost;
      }
      // From x' = M.x + t follows x = inv.x' - inv.t. The old translation is needed for all three
      // sums, so the new one is built aside. A plain move by (1,2,3) becomes (-1,-2,-3).
      double nt[3];
      for (int i = 0; i < 3; ++i)
        nt[i] = -(inv[3 * i] * a.t[0] + inv[3 * i + 1] * a.t[1] + inv[3 * i + 2] * a.t[2]);
      std::memcpy(a.m, inv, sizeof a.m);
      std::memcpy(a.t, nt, sizeof a.t);
      return End::done;
    }
    if (wordis(w, "tf")) return tf();
    if (wordis(w, "ftf")) return ftf();
    if (wordis(w, "save")) {
      double r = 0.0;
      hxint s = 0;
      if (!real(" sequence number:", r, &s)) return End::lost;
      // Only entries before k exist to be taken. A valid one replaces what this transformation had
      // gathered so far, and the words after it build on that; a bad number leaves cur_ alone.
      if (s < 1 || s >= k)
        putmsgtext(" warning - illegal numbered transformation to be saved");
      else
        cur_ = load(s);
      return End::done;
    }
    if (wordis(w, "csca") || wordis(w, "scal") || wordis(w, "scale")) {
      double s = 0.0;
      if (!real(" scale factor:", s)) return End::lost;
      // Scaling acts on the result M.x + t, so the translation made so far is scaled with the
      // matrix.
      for (double& v : a.m) v *= s;
      for (double& v : a.t) v *= s;
      return End::done;
    }
    if (wordis(w, "xsca") || wordis(w, "ysca") || wordis(w, "zsca")) {
      static constexpr std::string_view prompts[3] = {" x-scale factor:", " y-scale factor:",
                                                      " z-scale factor:"};
      const int c = w[0] - 'x';
      double s = 0.0;
      if (!real(prompts[c], s)) return End::lost;
      // Only one coordinate of the result is scaled: its row of M and its translation.
      for (int q = 0; q < 3; ++q) a.m[3 * c + q] *= s;
      a.t[c] *= s;
      return End::done;
    }
    if (wordis(w, "repe") || wordis(w, "repeat")) {
      // The step of a repeat is the transformation before this one.
      if (k == 1) {
        putmsgtext(" error - no previous transformation defined");
        inputerr(1);
        return End::lost;
      }
      double r = 0.0;
      hxint count = 0;
      if (!real(" number of repeats:", r, &count)) return End::lost;
      // The count includes the step, entry k-1. With room for 10 and k = 3, entries 2 to 10 can
      // hold at most 9, which is 10 - 3 + 2.
      if (count > nmax_ - k + 2) {
        putmsgtext(" warning - too many repeated transformations");
        count = nmax_ - k + 2;
      }
      if (count < 2)
        putmsgtext(" warning - number of repeats must be greater than 1");
      else
        repeat_ = count;
      // The count is only noted here; run() makes the copies once the transformation has ended.
      return End::done;
    }
    if (wordis(w, "last")) {
      // The same as save with the number k-1, and like it replaces what was gathered before it.
      if (k == 1)
        putmsgtext(" warning - no previous transformation defined");
      else
        cur_ = load(k - 1);
      return End::done;
    }
    if (wordis(w, "normal")) {
      double d = 0.0;
      if (!real(" translation in the normal direction:", d)) return End::lost;
      // The offset does not change cur_. It is recorded with the orientation code and point as
      // they stand now, and a later normal in the same list overwrites it. Without a record the
      // number is read and dropped.
      if (normrec_ != nullptr) {
        normrec_[0] = d;
        normrec_[1] = static_cast<double>(input::orient.code);
        for (int c = 0; c < 3; ++c) normrec_[2 + c] = input::orient.pt[c];
      }
      return End::done;
    }
    return illegal();
  }

  End raxis() {
    static constexpr std::string_view prompts[7] = {
        " angle of rotation:",
        " x-coordinate of the local origin:",
        " y-coordinate of the local origin:",
        " z-coordinate of the local origin:",
        " x-component of the axis of rotation:",
        " y-component of the axis of rotation:",
        " z-component of the axis of rotation:"};
    double v[7];
    for (int c = 0; c < 7; ++c)
      if (!real(prompts[c], v[c])) return End::lost;
    const double* o = v + 1;
    // The last three of the seven numbers are the axis, which may have any length but zero.
    const double l = norm3(v + 4);
    if (!(l > 0.0)) return zeroaxis();
    const double u1 = v[4] / l, u2 = v[5] / l, u3 = v[6] / l;
    const double c = std::cos(v[0] * deg2rad), s = std::sin(v[0] * deg2rad), k = 1.0 - c;
    // The rotation about the unit axis u, row by row. For the z-axis it reduces to (c, -s, 0), (s,
    // c, 0), (0, 0, 1), so 90 degrees takes x to y.
    const double r[9] = {c * (u2 * u2 + u3 * u3) + u1 * u1, k * u1 * u2 - s * u3,
                         k * u1 * u3 + s * u2,              k * u1 * u2 + s * u3,
                         c * (u1 * u1 + u3 * u3) + u2 * u2, k * u2 * u3 - s * u1,
                         k * u1 * u3 - s * u2,              k * u2 * u3 + s * u1,
                         c * (u1 * u1 + u2 * u2) + u3 * u3};
    // M := R.M, t := R.(t - O) + O
    for (int q = 0; q < 3; ++q) cur_.t[q] -= o[q];
    // With the translation already measured from the local origin, o goes in as the shift that
    // moves it back. Half a turn about z at (1,0,0) takes t from (0,0,0) through (-1,0,0) and
    // (1,0,0) to (2,0,0).
    cur_.apply(r, o);
    return End::done;
  }

  // Reads a point of "tf" or "ftf"; false when the command is lost.
  bool readpoint(double* p) {
    // The point reader is given the kept text, so keeptext() follows it as it does the other
    // reads. A status other than 0 loses the transformation.
    hxint st = 0;
    coordreader(p[0], p[1], p[2], txt_, st);
    keeptext();
    return st == 0;
  }

  End tf() {
    double p[3][3];
    for (auto& q : p)
      if (!readpoint(q)) return End::lost;
    double e1[3], e2[3], e3[3];
    if (!frame(p[0], p[1], p[2], e1, e2, e3)) return zeroaxis();
    // The axes of the frame are the columns, so the old x-axis is turned to P1-P2 and, with P1 as
    // the shift, the old origin is moved to P1.
    const double a[9] = {e1[0], e2[0], e3[0], e1[1], e2[1], e3[1], e1[2], e2[2], e3[2]};
    cur_.apply(a, p[0]);
    return End::done;
  }

  // Both frames are read before either can stop the command, so six points are always consumed
  // unless a read fails. If a frame cannot be formed, cur_ is left unchanged and the list goes on.
  End ftf() {
    double p[6][3];
    double e[6][3];
    bool ok = true;
    for (int f = 0; f < 2; ++f) {
      for (int q = 0; q < 3; ++q)
        if (!readpoint(p[3 * f + q])) return End::lost;
      if (!frame(p[3 * f], p[3 * f + 1], p[3 * f + 2], e[3 * f], e[3 * f + 1], e[3 * f + 2])) {
        putmsgtext(" error - local axis has zero length");
        ok = false;
      }
    }
    if (!ok) return End::done;
    // A' has the rows of the first frame, B the columns of the second.
    const double ap[9] = {e[0][0], e[0][1], e[0][2], e[1][0], e[1][1], e[1][2],
                          e[2][0], e[2][1], e[2][2]};
    const double b[9] = {e[3][0], e[4][0], e[5][0], e[3][1], e[4][1], e[5][1],
                         e[3][2], e[4][2], e[5][2]};
    const double zero[3] = {0.0, 0.0, 0.0};
    // Three steps in a fixed order: move the first origin to zero, turn the first frame onto the
    // coordinate axes, then turn those onto the second frame and move to its origin. The rows
    // serve as the inverse of the first frame because its axes are orthonormal.
    for (int q = 0; q < 3; ++q) cur_.t[q] -= p[0][q];
    cur_.apply(ap, zero);
    cur_.apply(b, p[3]);
    return End::done;
  }

  // Transformations k .. k+r-2, each the step (transformation k-1) applied
  // to the one before it.
  void carryrepeat(hxint k, hxint r) {
    // The work arrays are extended before the vectors, and the vectors get their full size at
    // once, so the loop below does not resize them.
    if (mgrow_ != nullptr) {
      wasetlenmin(rot_, wawords(k + r - 2, 9));
      wasetlenmin(trans_, wawords(k + r - 2, 3));
      wacommit();
      room(k + r - 2);
    }
    // A copy of the step, taken before entry k is overwritten; it stays fixed while prev moves on.
    const Affine step = load(k - 1);
    Affine prev = step;
    for (hxint j = k; j <= k + r - 2; ++j) {
      Affine next;
      // The largest product met so far in each column, the measure for rounding noise. Where a
      // product of size 1 occurs, the 6e-17 left by a cosine of 90 degrees is far below the bound
      // and becomes 0.
      double colmax[3] = {0.0, 0.0, 0.0};
      for (int i = 0; i < 3; ++i) {
        for (int c = 0; c < 3; ++c) {
          double sum = 0.0;
          for (int l = 0; l < 3; ++l) {
            const double p = step.m[3 * i + l] * prev.m[3 * l + c];
            sum += p;
            colmax[c] = std::max(colmax[c], std::fabs(p));
          }
          next.m[3 * i + c] = sum;
        }
        for (int c = 0; c < 3; ++c)
          if (std::fabs(next.m[3 * i + c]) < repeatnoise * colmax[c]) next.m[3 * i + c] = 0.0;
        next.t[i] = step.m[3 * i] * prev.t[0] + step.m[3 * i + 1] * prev.t[1] +
                    step.m[3 * i + 2] * prev.t[2] + step.t[i];
      }
      store(j, next);
      // The cleaned matrix is the base of the next one, so noise does not build up over many
      // repeats. A step of 5 along x gives 10, 15, 20 in the entries after it.
      prev = next;
    }
  }
};

}  // namespace

// n goes in as the room in m and t, taken as at least 1, and comes out as the number read, or -1
// when the input ended at the start of a transformation.
void readxform(double* m, double* t, hxint& n, double* normrec) {
  Reader r(false, m, t, n < 1 ? 1 : n, normrec);
  n = r.run();
}

hxint readxformarrays(hxint rot, hxint trans, hxint n) {
  std::vector<double> m, t;
  double normrec[5];
  Reader r(m, t, rot, trans, n < 1 ? 1 : n, normrec);
  const hxint got = r.run();
  // When nothing was read, or the input ended, the work arrays are not filled from the vectors.
  if (got < 1) return got;
  wasetlenmin(rot, wawords(got, 9));
  wasetlenmin(trans, wawords(got, 3));
  wacommit();
  // Work arrays count from 1 and vectors from 0: entry 2 goes to words 10 to 18 of rot and 4 to 6
  // of trans, from vector elements 9 to 17 and 3 to 5.
  for (hxint k = 1; k <= got; ++k) {
    for (hxint f = 0; f < 9; ++f)
      wasetreal(rot, 9 * (k - 1) + 1 + f, m[static_cast<std::size_t>(9 * (k - 1) + f)]);
    for (hxint f = 0; f < 3; ++f)
      wasetreal(trans, 3 * (k - 1) + 1 + f, t[static_cast<std::size_t>(3 * (k - 1) + f)]);
  }
  return got;
}

// Status stays 1 unless one whole transformation was read, and in that case m and t are not
// written.
void readxform1(double* m, double* t, hxint& status) {
  status = 1;
  Reader r(true, m, t, 1, nullptr);
  if (r.run() == 1) status = 0;
}

// Writes entry k, counted from 1. The points come by coordinate: x holds the three x values, and
// so on. On false, m and t are untouched.
bool xfthreept(const double* x, const double* y, const double* z, double* m, double* t,
               hxint k) {
  const double p1[3] = {x[0], y[0], z[0]};
  double u[3], v[3], w[3];
  for (int c = 0; c < 3; ++c) {
    const double p2 = c == 0 ? x[1] : c == 1 ? y[1] : z[1];
    const double p3 = c == 0 ? x[2] : c == 1 ? y[2] : z[2];
    u[c] = p2 - p1[c];
    v[c] = p3 - p1[c];
  }
  cross(u, v, w);
  // w is the cross product of the two edges, so its length vanishes when the points lie on one
  // line or the third equals the first.
  const double lu = norm3(u), lw = norm3(w);
  if (!(lu > 1e-12) || !(lw > 1e-12)) {
    putmsgtext(" error - bad coordinate transformation");
    inputerr(1);
    return false;
  }
  double e1[3], e2[3], e3[3];
  for (int c = 0; c < 3; ++c) {
    e1[c] = u[c] / lu;
    e3[c] = w[c] / lw;
  }
  // e3 and e1 are unit vectors at right angles, so e2 needs no scaling; it points to the side on
  // which the third point lies.
  cross(e3, e1, e2);
  double* mk = m + 9 * (k - 1);
  for (int r = 0; r < 3; ++r) {
    mk[3 * r] = e1[r];
    mk[3 * r + 1] = e2[r];
    mk[3 * r + 2] = e3[r];
  }
  for (int c = 0; c < 3; ++c) t[3 * (k - 1) + c] = p1[c];
  return true;
}

// Turns the whole map built so far about a coordinate axis through the origin, angle in degrees.
// Only two rows of M and two parts of t change. An axis other than 1 or 2 is taken as z.
void xfrotate(double* m, double* t, hxint axis, double angle) {
  const double c = std::cos(angle * deg2rad), s = std::sin(angle * deg2rad);
  // The two rows (and translation components) that the rotation mixes.
  int a, b;
  double sa;  // sign of s in the new row a: row a' = c.a + sa.s.b, row b' = -sa.s.a + c.b
  if (axis == 1) {
    a = 1, b = 2, sa = -1.0;
  } else if (axis == 2) {
    // About y the signs are the other way round, because the rows are taken as x and z: 90 degrees
    // takes z to x, while about z it takes x to y.
    a = 0, b = 2, sa = 1.0;
  } else {
    a = 0, b = 1, sa = -1.0;
  }
  for (int q = 0; q < 3; ++q) {
    // Both old rows enter both new ones, so they are held before either is written.
    const double ra = m[3 * a + q], rb = m[3 * b + q];
    m[3 * a + q] = sa > 0 ? c * ra + s * rb : c * ra - s * rb;
    m[3 * b + q] = sa > 0 ? -s * ra + c * rb : s * ra + c * rb;
  }
  const double ta = t[a], tb = t[b];
  t[a] = sa > 0 ? c * ta + s * tb : c * ta - s * tb;
  t[b] = sa > 0 ? -s * ta + c * tb : s * ta + c * tb;
}

void setcoordreader(Coordreader reader) { coordreader = reader; }

void coordreadermissing(Hooknames& m) { hookneed(m, "coordreader", coordreader); }

// The orientation stays in force until set again or reset; the word normal copies it at the moment
// it is read. c is 0 to 2.
void setorientcode(hxint code) { input::orient.code = code; }
void setorientpoint(int c, double v) { input::orient.pt[c] = v; }

std::span<const std::string_view> xformwords() { return words; }
bool xformreading() { return reading > 0; }
// Compares the whole word without regard to case, so "REPEAT" is found; a word padded with blanks
// is not, as the blanks take part in the comparison.
bool isxformword(std::string_view w) {
  std::string low(w);
  for (char& c : low)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return std::find(std::begin(words), std::end(words), low) != std::end(words);
}

// Clears what one run leaves behind. The point reader set by setcoordreader is not among it and
// stays in place.
void xformreset() {
  reading = 0;
  input::xftext = Xftext{};
  input::orient = Orient{};
  input::coordref = 1;
}

void setcoordref(hxint v) { input::coordref = v; }

}  // namespace hx
