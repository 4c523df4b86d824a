// The parameter records of IGES entities by type: see igesparrec.h.
#include "geometry/iges/igesparrec.h"

#include <algorithm>
#include <array>
#include <bit>
#include <set>
#include <string>

#include "core/numfield.h"
#include "core/settings.h"
#include "core/textfmt.h"
#include "geometry/iges/igescrvprep.h"
#include "geometry/iges/igesdir.h"
#include "geometry/iges/igespage.h"
#include "input/cmdline.h"
#include "input/message.h"

namespace hx {

namespace {

// The reads of one record: a run of values into P[k] of the record at off,
// and the premature end of a record reported once (it does not fail the
// file).
struct Reader {
  // The caller's lexer, shared by reference, so each read moves the caller's position in the file
  // as well.
  Igeslex& lex;
  // Set once the record delimiter has been read. From then on values() reads nothing more and
  // reports all it was asked for as missing, so one record cannot run into the next.
  bool ended = false;
  // A read error, as opposed to a short record. It is sticky: later reads do nothing and return 0
  // missing, which also keeps premature() quiet, and igesparrec turns it into Igesrecstat::failed.
  bool failed = false;
  bool warned = false;
  // The record that store() writes to, -1 until room() has given one. values() and one() do not
  // use it, so counts can be read before the record exists.
  hxint off = -1;

  // n values of a kind; the values missing when the record ended first.
  hxint values(std::vector<std::int64_t>& into, hxint n, hxint kind) {
    // The vector gets its n zeros before the early returns, so callers may index it after a short
    // or failed read; a missing value is then 0.
    into.assign(static_cast<std::size_t>(std::max<hxint>(n, 0)), 0);
    if (failed || n <= 0) return 0;
    if (ended) return n;
    hxint left = n;
    if (igesvalues(lex, ended, false, into, left, kind) != Status::ok) failed = true;
    return failed ? 0 : left;
  }
  // n values into P[k] ...; missing ones are a premature end unless allowed.
  hxint store(hxint k, hxint n, hxint kind, hxint allowed = 0) {
    // All n words are written, the missing ones as 0. With n = 3 and one value left in the record,
    // P[k] gets it, P[k+1] and P[k+2] get 0, and 2 is returned.
    std::vector<std::int64_t> v;
    const hxint left = values(v, n, kind);
    for (hxint j = 0; j < n; ++j) igesparsetint(off, k + j, v[static_cast<std::size_t>(j)]);
    if (left > allowed) premature();
    return left;
  }
  // With mayend the value may be absent without a message; v is then 0, and the result 1 is how
  // the caller tells this from a 0 in the file.
  hxint one(hxint kind, hxint& v, bool mayend = false) {
    std::vector<std::int64_t> w;
    const hxint left = values(w, 1, kind);
    v = w[0];
    if (left > 0 && !mayend) premature();
    return left;
  }
  void premature() {
    if (warned || failed) return;
    warned = true;
    putmsgtext(" Premature termination of an IGES parameter recd");
  }
  // The rest of the record: values read and dropped, a string refused.
  void rest() {
    // This moves the lexer past trailing values that the record does not keep, so that the next
    // record starts at its own type number.
    std::vector<std::int64_t> v;
    while (!failed && !ended) (void)values(v, 1, igesreal);
  }
  // A record passed over: its tokens up to the record delimiter, strings
  // read whole (they may hold delimiters).
  void skip() {
    while (!failed && !ended) {
      if (igesnexttok(lex) != 0) {
        failed = true;
        geometry::igesdirstate.readfail = 1;
        return;
      }
      // The token is copied because its column is still needed after the cursor has moved. Columns
      // count from 1 and the line from 0, hence t.col - 1; only the record delimiter ends the
      // loop, a parameter delimiter is just passed.
      const Igestoken t = lex.toks[lex.cursor];
      if (t.kind == Igestokkind::string) {
        std::string s;
        if (igesstring(lex, s, ended) != Status::ok) failed = true;
        continue;
      }
      ++lex.cursor;
      ended = t.kind == Igestokkind::delim && lex.line[static_cast<std::size_t>(t.col - 1)] == lex.rdelim;
    }
  }
};

// Values of every kind travel as 64-bit words, and a real is kept there as its bit pattern. It
// must be cast back this way; a numeric conversion would give a different number.
double realof(std::int64_t w) { return std::bit_cast<double>(w); }

// The record's room and head: P[-1], P[0], and the kind number and identity
// of the types that have them.
hxint room(hxint e, hxint type, hxint len, Igeskind kind, bool matrix) {
  // The directory takes the type found in the parameter data. When no room is given the callers go
  // through refuse(), which sets that directory type to 0 again.
  igesdirset(e, igesdw::type, type);
  const hxint off = igesrecnew(e, len);
  if (off < 0) return -1;
  if (matrix) igesrechead(off, kind);
  return off;
}

// Converts words already in the record, in place, so it has to follow the store() that put them
// there.
void pointers(hxint off, hxint from, hxint n) {
  for (hxint k = from; k < from + n; ++k) igesparsetint(off, k, igesnegpointer(igesparint(off, k)));
}

// The option switches trimming off when it is not 0; types 142 and 144 then get no record and
// become null entities.
bool trimmingon() { return parmget(parm::igestrim) == 0; }

// The finite-element count a topology type adds to (counts 1 beams ... 10
// other elements; 0 is the nodes').
hxint igesfeclass(hxint topo) {
  // Several topology numbers share a class, and an unlisted one falls into 10, so the result is
  // always 1 to 10 and never touches the node count at 0.
  switch (topo) {
    case 1: case 33: case 35: return 1;
    case 32: return 2;
    case 2: case 5: return 3;
    case 3: case 6: return 4;
    case 12: case 14: case 17: return 5;
    case 13: case 15: case 18: return 6;
    case 27: return 7;
    case 29: return 8;
    case 31: return 9;
    default: return 10;
  }
}

// The records of fixed length: their length, kind and runs of values (a
// run of pointers keeps 0 as -1).
struct Run {
  // First word k, number of words n and the kind to read; n = 0 marks an unused place in a layout.
  hxint k = 0, n = 0, kind = igesint;
  bool pointers = false;
};
// A type that needs neither a count from the file nor a string can be read from this table alone;
// matrix tells room() to write the record's head.
struct Layout {
  hxint type, len;
  Igeskind kind;
  bool matrix;
  std::array<Run, 3> runs;
};
// Runs stand in file order, because reading is sequential and k only says where the values go. For
// type 122 one pointer goes to P[14] and three reals to P[16..18]; P[15] gets no value from the
// file.
constexpr Layout layouts[] = {
    {100, 26, Igeskind::curve, true, {{{14, 7, igesdouble}}}},
    {104, 34, Igeskind::curve, true, {{{16, 11, igesdouble}}}},
    {110, 22, Igeskind::curve, true, {{{14, 6, igesdouble}}}},
    {118, 20, Igeskind::surf, true, {{{14, 2, igesint, true}, {16, 2, igesint}}}},
    {120, 26, Igeskind::surf, true, {{{14, 2, igesint, true}, {16, 2, igesdouble}}}},
    {122, 24, Igeskind::surf, true, {{{14, 1, igesint, true}, {16, 3, igesdouble}}}},
    {124, 16, Igeskind::count, false, {{{igespw::matrix, 12, igesdouble}}}},
    {140, 28, Igeskind::count, true, {{{14, 4, igesdouble}, {18, 1, igesint, true}}}},
    {142, 20, Igeskind::cos, true, {{{14, 1, igesint}, {15, 3, igesint, true}, {18, 1, igesint}}}},
};

}  // namespace

// Replaces nested composites by their simple members, in order. With members {7, 9} and 7 a
// composite of {1, 3}, flat becomes {1, 3, 9}. If 7 held 9 and 9 were a composite holding 7, the
// result would be false and flat empty. An empty list is valid and gives an empty flat.
bool igesflatten(const Igescomposites& composites, hxint self, const std::vector<hxint>& members,
                 std::vector<hxint>& flat) {
  flat.clear();
  // Depth first, each composite's members in their order; a composite on
  // its own expansion path is a cycle.
  std::vector<hxint> path{self};
  // A list being expanded and the next place in it. The pointer refers to members or to a list
  // inside composites, neither of which changes during the walk.
  struct Frame {
    const std::vector<hxint>* list;
    std::size_t next;
  };
  std::vector<Frame> stack{{&members, 0}};
  while (!stack.empty()) {
    Frame& f = stack.back();
    // path and stack grow and shrink together, entry i of path being the composite whose list is
    // in frame i. Popping both lets the same composite appear again in another branch; only a
    // nesting within itself is a cycle.
    if (f.next == f.list->size()) {
      stack.pop_back();
      path.pop_back();
      continue;
    }
    // next is advanced before a push, since push_back may move the frames and leave f dangling; f
    // is not used after it.
    const hxint m = (*f.list)[f.next++];
    const auto it = composites.find(m);
    if (it == composites.end()) {
      // Leaving the loop here or at a cycle keeps at least one frame on the stack, and that is how
      // the end tells failure from a finished walk.
      if (static_cast<hxint>(flat.size()) >= igesmaxmembers) break;
      flat.push_back(m);
      continue;
    }
    if (std::find(path.begin(), path.end(), m) != path.end()) break;
    path.push_back(m);
    stack.push_back({&it->second, 0});
  }
  if (stack.empty()) return true;
  flat.clear();
  return false;
}

// Reads one parameter record, the lexer standing at its type number. Fixed types go through the
// layout table, the rest through the switch, where counts are checked before room() is asked for.
// On ok the record has been read to its delimiter; skipped tells that it was passed over and
// entity e has no record to use. After failed or badtype the lexer's position is not at a record's
// start.
Igesrecstat igesparrec(Igeslex& lex, hxint e, hxint index, const Igescomposites& composites, bool& skipped) {
  skipped = false;
  Reader rd{lex};
  hxint type = 0;
  {
    std::vector<std::int64_t> v;
    hxint left = 1;
    v.assign(1, 0);
    if (igesvalues(lex, rd.ended, false, v, left, igesint) != Status::ok) return Igesrecstat::badtype;
    type = v[0];
  }
  const hxint dirtype = igesdirget(e, igesdw::type);
  hxint form = igesdirget(e, igesdw::form);
  // With null the directory type becomes 0, so the entity no longer counts as one of its type;
  // without it the entry stays as it was and only the data are passed over.
  const auto skip = [&](bool null) {
    if (null) igesdirset(e, igesdw::type, 0);
    skipped = true;
    rd.skip();
    return rd.failed ? Igesrecstat::failed : Igesrecstat::ok;
  };
  if (dirtype == 0) return skip(false);
  // The mismatch is reported and marks the read as failed, but there is no return here: the record
  // is still taken by the type in its own data.
  if (dirtype != type) {
    putmsgtext(" IGES Directory Entry type " + fmti(dirtype, 3));
    putmsgtext(" does not match type of its parameter data: " + fmti(type, 3));
    geometry::igesdirstate.readfail = 1;
    cmdlinecaret(lex.errcol);
    inputerr(1);
  }
  // Counts from the file are held to what the record's lines can hold
  // before they size anything.
  const hxint most =
      satmul(std::clamp<hxint>(igesdirget(e, igesdw::plines), 0, lex.linesleft), igesvaluesline);
  // After a failed read the counts are 0 and may also lead here; skip() then reads nothing and
  // returns failed, not ok.
  const auto refuse = [&]() {
    putmsgtext(" warning - IGES entity " + fmti(type, 6) + " with counts its record cannot hold, DE" +
               fmti(index, 6));
    return skip(true);
  };
  // An alias of the reader's own offset: assigning the result of room() to off is what directs the
  // later store() calls to the new record.
  hxint& off = rd.off;
  if (type == 142 && !trimmingon()) return skip(true);
  for (const Layout& l : layouts) {
    if (l.type != type) continue;
    if ((off = room(e, type, l.len, l.kind, l.matrix)) < 0) return refuse();
    for (const Run& r : l.runs) {
      if (r.n == 0) continue;
      rd.store(r.k, r.n, r.kind);
      if (r.pointers) pointers(off, r.k, r.n);
    }
    // Both work on the values just stored, so they come after the runs, and also for a short
    // record whose missing values are 0.
    if (type == 100) igesarcprep(off);
    if (type == 104) igesconicprep(off);
    if (rd.failed) return Igesrecstat::failed;
    rd.rest();
    return rd.failed ? Igesrecstat::failed : Igesrecstat::ok;
  }
  std::vector<std::int64_t> v;
  switch (type) {
    case 102: {
      hxint n = 0;
      rd.one(igesint, n);
      if (!within(n, 0, std::min(most, igesmaxmembers))) return refuse();
      if (rd.values(v, n, igesint) > 0) rd.premature();
      std::vector<hxint> members(v.begin(), v.end()), flat;
      // The members are looked up by their plain numbers; igesnegpointer is applied only when they
      // are stored.
      if (!igesflatten(composites, igesdirget(e, igesdw::seq), members, flat)) {
        putmsgtext(" warning - illegal IGES composite curve, DE" + fmti(index, 6));
        return skip(true);
      }
      const hxint m = static_cast<hxint>(flat.size());
      // The length follows the flattened count, which can exceed n. Two members of which one is a
      // composite of three give m = 4: length 25, P[14] = 4 and the members in P[15..18].
      if ((off = room(e, type, 17 + 2 * m, Igeskind::curve, true)) < 0) return refuse();
      igesparsetint(off, 14, m);
      for (hxint k = 0; k < m; ++k) igesparsetint(off, 15 + k, igesnegpointer(flat[static_cast<std::size_t>(k)]));
      break;
    }
    case 106: {
      // Other forms are passed over with their directory type kept, unlike a bad flag below, which
      // makes the entity null.
      if (form != 11 && form != 12 && form != 13 && form != 63) return skip(false);
      hxint ip = 0, n = 0;
      rd.one(igesint, ip);
      rd.one(igesint, n);
      // The flag must agree with the form: 1 for pairs with a common z (forms 11 and 63), 2 for
      // triples, 3 for triples with a vector.
      const hxint want = form == 12 ? 2 : form == 13 ? 3 : 1;
      if (ip != want) {
        putmsgtext(" warning - IGES entity " + fmti(type, 6) + ", form " + fmti(form, 3) +
                   ", illegal interpretation flag: " + fmti(ip, 3));
        return skip(true);
      }
      // A polyline needs two points; its values: 2 or 3 (6 with vectors) a point.
      const hxint per = form == 12 ? 3 : form == 13 ? 6 : 2;
      if (!within(n, 2, most / per)) return refuse();
      // Points are stored with three coordinates whatever the form, then one chord parameter each.
      // For n = 4 the length is 50, with points in P[16..27] and parameters in P[28..31].
      if ((off = room(e, type, 18 + 8 * n, Igeskind::curve, true)) < 0) return refuse();
      igesparsetint(off, 14, ip);
      igesparsetint(off, 15, n);
      double zt = 0.0;
      // In the pair forms the common z stands once before the points, so it must be read first or
      // every coordinate would shift by one.
      if (per == 2) {
        if (rd.values(v, 1, igesdouble) > 0) rd.premature();
        zt = realof(v[0]);
      }
      if (rd.values(v, per * n, igesdouble) > 0) rd.premature();
      std::vector<double> pts(static_cast<std::size_t>(3 * n)), t(static_cast<std::size_t>(n));
      // Point i starts at value per * i, of which the first three at most are used. In form 13
      // this steps over the vector that follows each point.
      for (hxint i = 0; i < n; ++i)
        for (hxint c = 0; c < 3; ++c)
          pts[static_cast<std::size_t>(3 * i + c)] =
              c == 2 && per == 2 ? zt : realof(v[static_cast<std::size_t>(per * i + c)]);
      igeschordpar(n, pts, t);
      for (hxint k = 0; k < 3 * n; ++k) igesparsetreal(off, 16 + k, pts[static_cast<std::size_t>(k)]);
      for (hxint k = 0; k < n; ++k) igesparsetreal(off, 16 + 3 * n + k, t[static_cast<std::size_t>(k)]);
      break;
    }
    case 108: {
      if ((off = room(e, type, 20, Igeskind::plane, true)) < 0) return refuse();
      const hxint missing = rd.store(14, 4, igesdouble);
      hxint bound = 0;
      // The boundary pointer is looked for only when all four coefficients were there, and its
      // absence gives no message.
      const bool after = missing == 0 && rd.one(igesint, bound, true) == 0;
      igesparsetint(off, 18, bound > 0 ? bound : 0);
      // Without a boundary curve the plane is marked as unbounded, form 0, whatever form the
      // directory gave.
      if (!after || bound <= 0) igesdirset(e, igesdw::form, 0);
      break;
    }
    case 112: {
      std::vector<std::int64_t> head;
      if (rd.values(head, 4, igesint) > 0) rd.premature();  // CTYPE H NDIM N
      const hxint n = head[3];
      if (!within(n, 1, most / 13)) return refuse();
      if ((off = room(e, type, 13 * n + 31, Igeskind::curve, true)) < 0) return refuse();
      igesparsetint(off, 14, n);
      // N + 1 breakpoints, 12 N coefficients and 12 end values make 13 N + 13. For N = 2 that is
      // 39 words in P[16..54]: breakpoints to P[18], coefficients to P[42], then the end values.
      rd.store(16, 13 * n + 13, igesdouble);
      break;
    }
    case 116: {
      if ((off = room(e, type, 19, Igeskind::point, true)) < 0) return refuse();
      // The symbol pointer may be missing without a message, hence the 1; it is not looked for
      // when a coordinate is missing.
      if (rd.store(14, 3, igesdouble) == 0) rd.store(17, 1, igesint, 1);
      break;
    }
    case 126: {
      std::vector<std::int64_t> head;
      if (rd.values(head, 6, igesint) > 0) rd.premature();  // K M PROP1 .. PROP4
      const hxint k = head[0], m = head[1];
      // An order of at most 199 and at least as many control points.
      if (!within(m, 1, 198) || !within(k, m, most) || satadd(satmul(5, k), m) > most) return refuse();
      if ((off = room(e, type, 5 * k + m + 31, Igeskind::curve, true)) < 0) return refuse();
      igesparsetint(off, 14, k + 1);
      igesparsetint(off, 15, m + 1);
      igesparsetint(off, 16, head[4]);
      igesparsetint(off, 17, 0);
      // For K = M = 3 these are 29 words: 8 knots in P[18..25], 4 weights in P[26..29], 12
      // coordinates in P[30..41], the range in P[42..43] and the normal in P[44..46]. Up to four
      // missing at the end give no message, which covers a record without the normal.
      rd.store(18, 5 * k + m + 11, igesdouble, 4);
      // The knots stay as read (an unclamped curve keeps its shape); only
      // the parameter range is held to the knot range.
      const hxint knots = k + m + 2, w0 = 18 + knots, v0 = w0 + 4 * (k + 1);
      if (head[4] == 1)
        for (hxint j = 0; j <= k; ++j) igesparsetreal(off, w0 + j, 1.0);  // polynomial: the weights are equal
      // The curve is defined from knot M + 1 to knot K + 2, counted from 1. With K = M = 3 these
      // are P[21] and P[22], the ends of the single span.
      const double ts = igesparreal(off, 17 + m + 1), te = igesparreal(off, 17 + k + 2);
      double a = igesparreal(off, v0), b = igesparreal(off, v0 + 1);
      const double d = 0.01 * (te - ts);
      // More than 1% of the knot range outside it discards both parameters; less is only cut back.
      // On 0 .. 1 an end of 1.005 becomes 1 silently, while 1.5 gives the warning and the whole
      // range.
      if (b - te > d || ts - a > d) {
        putmsgtext(" warning - IGES NURBS curve entity " + fmti(index, 6) + " with parameters outside domain");
        a = ts, b = te;
      }
      igesparsetreal(off, v0, std::max(a, ts));
      igesparsetreal(off, v0 + 1, std::min(b, te));
      break;
    }
    case 144: {
      if (!trimmingon()) return skip(true);
      std::vector<std::int64_t> head;
      if (rd.values(head, 4, igesint) > 0) rd.premature();  // PTS N1 N2 PTO
      const hxint n2 = head[2];
      if (!within(n2, 0, most)) return refuse();
      if ((off = room(e, type, 24 + n2, Igeskind::count, true)) < 0) return refuse();
      for (hxint j = 0; j < 4; ++j) igesparsetint(off, 14 + j, head[static_cast<std::size_t>(j)]);
      pointers(off, 14, 1);
      pointers(off, 17, 1);
      // The inner boundaries follow the fixed words: N2 = 2 puts them in P[23] and P[24].
      // P[18..22] get no value here.
      rd.store(23, n2, igesint);
      pointers(off, 23, n2);
      break;
    }
    case 402: {
      if (form != 1 && form != 7 && form != 14 && form != 15) return skip(false);
      hxint n = 0;
      rd.one(igesint, n);
      if (!within(n, 0, most)) return refuse();
      if ((off = room(e, type, n + 4, Igeskind::count, false)) < 0) return refuse();
      // This record was made without the common head, so its kind number is written here, after
      // the room is certain.
      igesparsetint(off, 1, igeskindnext(Igeskind::group));
      igesparsetint(off, 2, n);
      if (rd.values(v, n, igesint) > 0 && !rd.failed)
        putmsgtext(" warning - Premature termination of an IGES parameter record");
      for (hxint j = 0; j < n; ++j) igesparsetint(off, 3 + j, igesnegpointer(v[static_cast<std::size_t>(j)]));
      break;
    }
    case 114: {
      std::vector<std::int64_t> head;
      if (rd.values(head, 4, igesint) > 0) rd.premature();  // CTYPE PTYPE M N
      const hxint m = head[2], n = head[3];
      // The file holds (M + 1)(N + 1) patches of 48 values: the last row and
      // column are not patches of the surface.
      if (!within(m, 1, most / 48) || !within(n, 1, most / 48) ||
          satmul(satmul(48, m + 1), n + 1) > most)
        return refuse();
      // Only the M N real patches are kept. M = 2, N = 1 needs 6 patches in the file but stores 2:
      // length 121, breakpoints in P[18..20] and P[21..22], patches from P[23] and P[71].
      if ((off = room(e, type, 48 * m * n + m + n + 22, Igeskind::surf, true)) < 0) return refuse();
      for (hxint j = 0; j < 4; ++j) igesparsetint(off, 14 + j, head[static_cast<std::size_t>(j)]);
      rd.store(18, m + 1, igesdouble);
      rd.store(19 + m, n + 1, igesdouble);
      for (hxint i = 1; i <= m + 1; ++i)
        for (hxint j = 1; j <= n + 1; ++j) {
          if (rd.values(v, 48, igesdouble) > 0) rd.premature();
          // The test comes after the read because an unused patch must still be consumed for the
          // next one to be read from its own values.
          if (i > m || j > n) continue;
          const hxint at = 20 + m + n + 48 * ((i - 1) * n + j - 1);
          for (hxint w = 0; w < 48; ++w) igesparsetint(off, at + w, v[static_cast<std::size_t>(w)]);
        }
      break;
    }
    case 132: {
      if ((off = room(e, type, 16, Igeskind::count, false)) < 0) return refuse();
      rd.store(1, 3, igesreal);
      rd.store(4, 3, igesint);
      // The two names are read only to get past them; they are not stored, and P[7] and P[9] get
      // no value here.
      std::string text;
      for (const hxint k : {8, 10}) {
        // A name string, then a pointer; after the second, five integers.
        if (!rd.failed && !rd.ended && igesstring(lex, text, rd.ended) != Status::ok) rd.failed = true;
        rd.store(k, k == 8 ? 1 : 5, igesint);
      }
      for (const hxint k : {4, 8, 10, 14}) pointers(off, k, 1);
      break;
    }
    case 134:
      if ((off = room(e, type, 6, Igeskind::count, false)) < 0) return refuse();
      if (rd.store(1, 3, igesreal) == 0) rd.store(4, 1, igesint, 1);
      pointers(off, 4, 1);
      ++geometry::igesdirstate.fecount[0];
      break;
    case 136: {
      // Every list is read before the record takes its room.
      hxint topo = 0, n = 0;
      rd.one(igesint, topo);
      rd.one(igesint, n);
      if (!within(n, 0, most)) return refuse();
      std::vector<std::int64_t> nodes, assoc, props;
      if (rd.values(nodes, n, igesint) > 0) rd.premature();
      std::string name;
      if (!rd.failed && !rd.ended && igesstring(lex, name, rd.ended) != Status::ok) rd.failed = true;
      hxint na = 0, np = 0;
      if (!rd.ended) rd.one(igesint, na, true);
      if (!within(na, 0, most)) return refuse();
      if (rd.values(assoc, na, igesint) > 0) rd.premature();
      if (!rd.ended) rd.one(igesint, np, true);
      if (!within(np, 0, most)) return refuse();
      if (rd.values(props, np, igesint) > 0) rd.premature();
      // A failed read returns before a record is taken or the element is counted.
      if (rd.failed) return Igesrecstat::failed;
      if ((off = room(e, type, n + 8 + na + np, Igeskind::count, false)) < 0) return refuse();
      igesparsetint(off, 1, topo);
      igesparsetint(off, 2, n);
      for (hxint j = 0; j < n; ++j) igesparsetint(off, 3 + j, igesnegpointer(nodes[static_cast<std::size_t>(j)]));
      // With n = 2, na = 1 and np = 0 the nodes are P[3..4], the counts P[7] and P[8], and the
      // associativity P[9]; the name is dropped.
      igesparsetint(off, n + 5, na);
      igesparsetint(off, n + 6, np);
      for (hxint j = 0; j < na; ++j) igesparsetint(off, n + 7 + j, assoc[static_cast<std::size_t>(j)]);
      for (hxint j = 0; j < np; ++j) igesparsetint(off, n + 7 + na + j, props[static_cast<std::size_t>(j)]);
      ++geometry::igesdirstate.fecount[static_cast<std::size_t>(igesfeclass(topo))];
      break;
    }
    case 308: {
      hxint depth = 0, n = 0;
      rd.one(igesint, depth);
      std::string name;
      if (!rd.failed && !rd.ended && igesstring(lex, name, rd.ended) != Status::ok) rd.failed = true;
      rd.one(igesint, n);
      if (!within(n, 0, most)) return refuse();
      if ((off = room(e, type, 18 + n, Igeskind::count, true)) < 0) return refuse();
      // The member count goes to P[16] with the members from P[17] on; the name between depth and
      // count in the file is not kept, so P[15] gets no value here.
      igesparsetint(off, 14, depth);
      igesparsetint(off, 16, n);
      rd.store(17, n, igesint);
      pointers(off, 17, n);
      break;
    }
    case 408:
      if ((off = room(e, type, 22, Igeskind::count, true)) < 0) return refuse();
      rd.store(14, 1, igesint);
      pointers(off, 14, 1);
      rd.store(15, 3, igesdouble);
      // A missing scale is 1.
      if (rd.values(v, 1, igesdouble) == 0) igesparsetint(off, 18, v[0]);
      else igesparsetreal(off, 18, 1.0);
      geometry::igesdirstate.instances = 1;
      break;
    case 412: {
      // BASE, SC X Y Z, NC NR, DX DY A, LC, each run by its kind, before
      // LC sizes the record.
      std::vector<std::int64_t> runs[5];
      const hxint kinds[5] = {igesint, igesreal, igesint, igesreal, igesint}, counts[5] = {1, 4, 2, 3, 1};
      for (int r = 0; r < 5; ++r)
        if (rd.values(runs[r], counts[r], kinds[r]) > 0) rd.premature();
      const hxint lc = runs[4][0];
      if (!within(lc, 0, most)) return refuse();
      // The five runs are 11 words, so LC lands in P[11]. When it is not 0, a flag and LC
      // positions follow from P[12]: LC = 3 gives length 17 and P[12..15].
      if ((off = room(e, type, lc == 0 ? 14 : lc + 14, Igeskind::count, false)) < 0) return refuse();
      hxint k = 1;
      for (const auto& run : runs)
        for (const std::int64_t w : run) igesparsetint(off, k++, w);
      // This also covers a scale that is missing because the record ended early, as it reads as 0.
      if (igesparreal(off, 2) == 0.0) igesparsetreal(off, 2, 1.0);  // a scale of 0 is 1
      pointers(off, 1, 1);
      if (lc != 0) rd.store(12, lc + 1, igesint);
      break;
    }
    case 418: {
      hxint nc = 0;
      rd.one(igesint, nc);
      if (!within(nc, 0, most)) return refuse();
      if ((off = room(e, type, nc + 5, Igeskind::count, false)) < 0) return refuse();
      igesparsetint(off, 1, nc);
      rd.store(2, nc + 2, igesint);
      break;
    }
    case 406: {
      if (form != 11) return skip(true);
      std::vector<std::int64_t> head;
      if (rd.values(head, 4, igesint) > 0) rd.premature();
      const hxint kind = head[1], n = head[2];
      // Kind 5008 stores n - 1 reals before its name, so it needs n to be at least 1.
      if (!within(n, kind == 5008 ? 1 : 0, most)) return refuse();
      // For kind 5008 with n = 3 the length is 16: reals in P[5..6], name in P[7..14]. Kind 5020
      // writes up to P[9] whatever n is, so its length has a floor of 11.
      const hxint len = kind == 5008 ? n + 13 : std::max<hxint>(n + 6, kind == 5020 ? 11 : 0);
      if ((off = room(e, type, len, Igeskind::count, false)) < 0) return refuse();
      for (hxint j = 0; j < 4; ++j) igesparsetint(off, 1 + j, head[static_cast<std::size_t>(j)]);
      std::string text;
      if (kind == 5020) {
        rd.store(5, 1, igesint);
        if (!rd.failed && !rd.ended && igesstring(lex, text, rd.ended) != Status::ok) rd.failed = true;
        rd.store(6, 1, igesint);
        rd.store(8, 2, igesint);
      } else if (kind == 5008) {
        rd.store(5, n - 1, igesreal);
        if (!rd.failed && !rd.ended && igesstring(lex, text, rd.ended) != Status::ok) rd.failed = true;
        // The name's first 32 characters, 8 a word, in 8 words.
        hxint words[8] = {};
        packtext(text.data(), std::min<hxint>(static_cast<hxint>(text.size()), 32), words, 8);
        for (hxint j = 0; j < 8; ++j) igesparsetint(off, n + 4 + j, words[j]);
      } else {
        rd.store(5, n, igesreal);
      }
      break;
    }
    case 128: {
      std::vector<std::int64_t> head;
      if (rd.values(head, 9, igesint) > 0) rd.premature();  // K1 K2 M1 M2 PROP1 .. PROP5
      const hxint k1 = head[0], k2 = head[1], m1 = head[2], m2 = head[3];
      // Degrees of 1 to 198 and at least as many control points as the order, in both directions;
      // this also bounds the sums below before they are formed.
      if (!within(m1, 1, 198) || !within(m2, 1, 198) || !within(k1, m1, most) || !within(k2, m2, most))
        return refuse();
      // Poles and knots of both directions: K1 = M1 = 3 and K2 = M2 = 1 give nw = 8 and nk = 12,
      // so 44 bulk values.
      const hxint nw = satmul(k1 + 1, k2 + 1), nk = k1 + m1 + k2 + m2 + 4;
      if (satadd(satmul(4, nw), nk) > most) return refuse();
      std::vector<std::int64_t> bulk;
      if (rd.values(bulk, nk + 4 * nw, igesdouble) > 0) rd.premature();
      // Checked before anything is written, so a failed read puts no records in the paging files.
      if (rd.failed) return Igesrecstat::failed;
      std::vector<double> knots(static_cast<std::size_t>(nk)), wp(static_cast<std::size_t>(4 * nw));
      for (hxint j = 0; j < nk; ++j) knots[static_cast<std::size_t>(j)] = realof(bulk[static_cast<std::size_t>(j)]);
      for (hxint j = 0; j < 4 * nw; ++j)
        wp[static_cast<std::size_t>(j)] = realof(bulk[static_cast<std::size_t>(nk + j)]);
      if (head[6] == 1) std::fill(wp.begin(), wp.begin() + nw, 1.0);  // polynomial: the weights are equal
      // The knot ranges: S(M1 + 1) .. S(K1 + 2) and T(M2 + 1) .. T(K2 + 2).
      const std::size_t t0 = static_cast<std::size_t>(k1 + m1 + 2);
      const double lo[2] = {knots[static_cast<std::size_t>(m1)], knots[t0 + static_cast<std::size_t>(m2)]};
      const double hi[2] = {knots[static_cast<std::size_t>(k1 + 1)], knots[t0 + static_cast<std::size_t>(k2 + 1)]};
      // The length does not depend on the surface's size, since knots, weights and points go to
      // the paging files. Room is taken first, so a refused entity writes no pages.
      if ((off = room(e, type, 34, Igeskind::nurbs, true)) < 0) return refuse();
      for (hxint j = 0; j < 9; ++j) igesparsetint(off, 14 + j, head[static_cast<std::size_t>(j)]);
      hxint rec[4] = {};
      if (igespageopen() != Status::ok || igespagewrite(knots, wp, rec) != Status::ok) {
        putmsgtext(" error - cannot write the IGES NURBS paging files");
        geometry::igesdirstate.readfail = 1;
        return Igesrecstat::failed;
      }
      // The only link from the entity to its paged data; nrbpageread needs these four numbers to
      // find the runs again.
      for (hxint j = 0; j < 4; ++j) igesparsetint(off, 23 + j, rec[j]);
      // U0 U1 V0 V1 held to the knot ranges; a missing one is its range's end.
      const hxint left = rd.values(v, 4, igesdouble);
      if (left > 1) rd.premature();
      for (hxint j = 0; j < 4; ++j) {
        const double ends[2] = {lo[j / 2], hi[j / 2]};
        const double x = j < 4 - left ? realof(v[static_cast<std::size_t>(j)]) : ends[j % 2];
        igesparsetreal(off, 28 + j, j % 2 == 0 ? std::max(x, lo[j / 2]) : std::min(x, hi[j / 2]));
      }
      break;
    }
    case 138: {
      // NC case pointers, then NN nodes of a node pointer and the three
      // translations and three rotations of each case.
      hxint nc = 0, nn = 0;
      rd.one(igesint, nc);
      if (!within(nc, 0, most)) return refuse();
      std::vector<std::int64_t> cases;
      if (rd.values(cases, nc, igesint) > 0) rd.premature();
      rd.one(igesint, nn);
      // Each node takes its pointer and six values a case. NC = 2 and NN = 3 give 13 words a node
      // and length 45, the nodes starting at P[5], P[18] and P[31].
      const hxint pernode = 1 + 6 * nc;
      if (!within(nn, 0, most) || satmul(nn, pernode) > most) return refuse();
      if ((off = room(e, type, nc + 4 + nn * pernode, Igeskind::count, false)) < 0) return refuse();
      igesparsetint(off, 1, nc);
      for (hxint j = 0; j < nc; ++j) igesparsetint(off, 2 + j, igesnegpointer(cases[static_cast<std::size_t>(j)]));
      igesparsetint(off, nc + 2, nn);
      for (hxint j = 0; j < nn; ++j) {
        const hxint at = nc + 3 + j * pernode;
        rd.store(at, 1, igesint);
        pointers(off, at, 1);
        rd.store(at + 1, 6 * nc, igesreal);
      }
      break;
    }
    default:
      // A type not handled here keeps its directory entry but gets no record.
      return skip(false);
  }
  // Cases that do not test failed themselves rely on this check: they may have stored zeros after
  // a failed read, and the status tells the caller not to use them.
  if (rd.failed) return Igesrecstat::failed;
  rd.rest();
  return rd.failed ? Igesrecstat::failed : Igesrecstat::ok;
}

}  // namespace hx
