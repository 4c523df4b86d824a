// IGES geometry, first form, and the IGES binary cache file: see
// igestables.h.
#include "geometry/iges/igesinst.h"
#include "geometry/iges/igestables.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "core/numfield.h"
#include "core/ossvc.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "geometry/iges/igesdir.h"
#include "input/message.h"

namespace hx {

namespace {

// The head is 30 characters and the tail 37, so with a five-character version between them a
// banner is 30 + 5 + 37 = 72 characters. igesbuse compares the parts at offsets 0, 30 and 35, so a
// change in the length of either text must be carried into those numbers and into the record
// length of 72.
constexpr std::string_view bannerhead = " HEXMAKER IGES binary file v. ";
constexpr std::string_view bannertail = " by Corvanta, Inc.                   ";
constexpr hxint maxcachefiles = 1024;
constexpr hxint keyfactor = igeskeyfactor;

// Little-endian bytes of an integer and of a double.
void putle(std::string& out, std::uint64_t v, int bytes) {
  // The lowest byte goes first: 72 in four bytes becomes 48 00 00 00 in hexadecimal.
  for (int k = 0; k < bytes; ++k) out += static_cast<char>(v >> (8 * k) & 0xff);
}
std::uint64_t getle(const unsigned char* p, int bytes) {
  std::uint64_t v = 0;
  // Each byte is widened to 64 bits before the shift, since a shift of 32 or more would overflow
  // an int. The unsigned bytes keep values above 127 from spreading a sign over the higher bits.
  for (int k = 0; k < bytes; ++k) v |= std::uint64_t{p[k]} << (8 * k);
  return v;
}

// One record: its length, its bytes, its length.
std::string record(std::string_view bytes) {
  // The frame adds 8 bytes, so an 8-byte position record takes 16 bytes in the file. The length
  // has four bytes, and Reader::next refuses more than 2^31.
  std::string out;
  putle(out, bytes.size(), 4);
  out.append(bytes);
  putle(out, bytes.size(), 4);
  return out;
}

bool writeout(std::string_view bytes) {
  Igescache& c = geometry::igescache;
  // A failed write is remembered in outfailed: later records are not written after the gap, and
  // igesbclose then discards the file instead of letting it replace an older one.
  if (c.outfailed) return false;
  if (unitwritetext(igescacheout, bytes) != 0) c.outfailed = true;
  return !c.outfailed;
}

// The records of a registered file, read one after the other.
struct Reader {
  // The reader owns the descriptor and closes it when it goes out of scope, which covers the many
  // early returns of igesbuse and igesbload. A copy of a Reader would close the same descriptor
  // twice.
  hxint fd = -1;
  bool eof = false;
  ~Reader() {
    if (fd >= 0) fdclose(fd);
  }
  // The next record's bytes; false at the end of the file or a bad frame.
  // expect: the length the record must have (0: any).
  bool next(std::string& bytes, std::uint64_t expect = 0) {
    unsigned char head[4];
    const hxint got = fdread(fd, head, 4);
    if (got == 0) {
      eof = true;
      return false;
    }
    if (got != 4) return false;
    const std::uint64_t len = getle(head, 4);
    // A wrong length returns false with eof still unset, and igesbuse uses that to tell a file of
    // another format from one that is cut short.
    if ((expect != 0 && len != expect) || len > (std::uint64_t{1} << 31)) return false;
    // The bytes as the file gives them, a block at a time: a length that
    // the file does not hold sizes nothing before the file ends.
    constexpr std::uint64_t block = std::uint64_t{1} << 20;
    bytes.clear();
    while (bytes.size() < len) {
      const std::size_t have = bytes.size();
      const std::size_t want = static_cast<std::size_t>(std::min(len - have, block));
      bytes.resize(have + want);
      const hxint got = fdread(fd, bytes.data() + have, static_cast<hxint>(want));
      if (got <= 0) {
        eof = got == 0;
        return false;
      }
      // A read may deliver less than was asked for, so the buffer is cut back to the bytes
      // received and the loop asks for the rest.
      bytes.resize(have + static_cast<std::size_t>(got));
    }
    unsigned char tail[4];
    if (fdread(fd, tail, 4) != 4) {
      eof = true;
      return false;
    }
    // The repeated length must match the leading one; otherwise the reader has lost the record
    // boundaries and nothing after this point can be interpreted.
    return getle(tail, 4) == len;
  }
};

// The classes are ordered so that the layout can be chosen by comparison: from 3 on an entity has
// a name record, from 4 on its key has 24 bytes instead of 8. Class 2 also has its own frame size.
// 0 means a version that is not read.
hxint versionclass(std::string_view v) {
  if (v == "1.0.2") return 2;
  if (v == "1.0.3") return 3;
  if (v == "2.1.0") return 4;
  if (v == "2.2.0") return 5;
  return 0;
}

Status refuse(std::string_view msg) {
  putmsgtext(msg);
  inputerr(1);
  return Status::failed;
}

}  // namespace

void igestablesreset() {
  geometry::igestables = Igestables{};
  geometry::igescache = Igescache{};
  igesdirreset();
  geometry::igesdirstate.labelson = 0;
}

void igesreaderreset() {
  geometry::igestables = Igestables{};
  igesdirreset();
}

// A kind outside 1 to 4 counts as an empty table, so loops bounded by this count do nothing for
// it.
hxint igescount(hxint kind) { return kind >= 1 && kind <= igeskinds ? igesdirstate.tablen[kind - 1] : 0; }

void igesmark() {
  Igestables& t = geometry::igestables;
  const auto cnt = [](Igeskind k) { return igesdirstate.kindcnt[static_cast<int>(k)]; };
  t.marknurbs = cnt(Igeskind::nurbs);
  t.markcurves = cnt(Igeskind::curve);
  t.marksurfs = cnt(Igeskind::surf);
  t.markplanes = cnt(Igeskind::plane);
  t.markgroups = cnt(Igeskind::group);
  t.nextsrf = 0;
}

std::array<hxint, 6> igesnewcnt() {
  const Igestables& t = igestables;
  const auto cnt = [](Igeskind k) { return igesdirstate.kindcnt[static_cast<int>(k)]; };
  // Differences are taken from the counters kept by igesmark. With 3 NURBS surfaces, 2 other
  // surfaces and 1 plane loaded since, the last element is 6. igesnumres reads element 5 and
  // igescrvnumres element 2, so the order of the result matters.
  const hxint n = cnt(Igeskind::nurbs) - t.marknurbs, s = cnt(Igeskind::surf) - t.marksurfs,
              p = cnt(Igeskind::plane) - t.markplanes;
  return {n, s, cnt(Igeskind::curve) - t.markcurves, p, cnt(Igeskind::group) - t.markgroups, n + s + p};
}

void igessrfnumset(hxint n) {
  geometry::igestables.srfstart = n > 0 ? n : 0;
  geometry::igestables.nextsrf = -1;
}
void igescrvnumset(hxint n) {
  geometry::igestables.crvstart = n > 0 ? n : 0;
  geometry::igestables.nextcrv = -1;
}

hxint igesnumres(hxint p) {
  Igestables& t = geometry::igestables;
  // With start number 100 and 6 surface-like entities since the mark, a first call with p = 3
  // returns 106 and leaves 108 as the number the next call returns. A call thus advances by p - 1,
  // the placements beyond the first. Once a number is pending, the counters are no longer
  // consulted.
  const hxint r = t.nextsrf > 0 ? t.nextsrf : t.srfstart + igesnewcnt()[5];
  t.nextsrf = r + p - 1;
  return r;
}

hxint igescrvnumres(hxint p) {
  Igestables& t = geometry::igestables;
  // Same scheme as igesnumres, but counted over the curves alone. As igesmark leaves nextcrv as it
  // is, a pending curve number carries on across marks.
  const hxint r = t.nextcrv > 0 ? t.nextcrv : t.crvstart + igesnewcnt()[2];
  t.nextcrv = r + p - 1;
  return r;
}

hxint igesdistinct(hxint kind, hxint first, hxint last) {
  std::set<hxint> seen;
  std::vector<hxint> order;
  // Entries 4 to 7 with directory pointers 9, 9, 12, 9 leave 9 and 12 in the work array, and the
  // result is 3 + 2 = 5. The set finds repeats, while the vector keeps the order of first
  // appearance.
  for (hxint e = std::max<hxint>(first, 1); e <= last && e <= igescount(kind); ++e) {
    const hxint d = igesentry(kind, e).dirptr;
    if (seen.insert(d).second) order.push_back(d);
  }
  const hxint n = static_cast<hxint>(order.size());
  if (n > 0) waensuremin(wa::zbuffer, n);
  for (hxint k = 1; k <= n; ++k) wasetint(wa::zbuffer, k, order[static_cast<std::size_t>(k - 1)]);
  return first - 1 + n;
}

void igesidentity(double xf[12]) {
  // The 12 words are three rows of four, so the diagonal falls on words 0, 5 and 10, the multiples
  // of 5; the translations in words 3, 7 and 11 become 0.
  for (int w = 0; w < 12; ++w) xf[w] = w % 5 == 0 ? 1.0 : 0.0;
}

hxint igesnewsrf(double xf[12]) {
  igesidentity(xf);
  return igeskindnext(Igeskind::surf);
}

hxint igesnewpln(double xf[12]) {
  igesidentity(xf);
  return igeskindnext(Igeskind::plane);
}

hxint igesinstcount(hxint kind, hxint first, hxint last) {
  const double origin[3] = {0, 0, 0}, id[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::vector<double> places;
  hxint n = 0;
  // An entity that no subfigure places gives one placement and adds 0; one with three placements
  // adds 2. The sum runs over entries, without dropping those that share an entity.
  for (hxint e = std::max<hxint>(first, 1); e <= last && e <= igescount(kind); ++e)
    n += std::max<hxint>(igesxfchain(e, kind, origin, id, places) - 1, 0);
  return n;
}

hxint igesxfchain(hxint entry, hxint kind, const double origin[3], const double matrix[9],
                  std::vector<double>& placements) {
  placements.clear();
  // An entry outside the table gives 0 and an empty list, unlike an existing entry without chains,
  // which gives 1.
  if (entry < 1 || entry > igescount(kind)) return 0;
  std::vector<Igesplace> chains;
  // A walk stopped by its item list or its output keeps the chains found.
  (void)igesinstances(entry, kind, igesinstitems, igesinstplaces, chains);
  if (chains.empty()) {
    placements.insert(placements.end(), origin, origin + 3);
    placements.insert(placements.end(), matrix, matrix + 9);
    return 1;
  }
  // Each chain x -> B x + s within the given x -> A x + t: A B x + A s + t.
  for (const Igesplace& in : chains) {
    // A chain holds its offset in words 0 to 2 and its matrix by rows in words 3 to 11, and the
    // result is written in the same layout. With a given matrix of twice the identity and origin
    // (10, 0, 0), a chain offset of (1, 0, 0) becomes (12, 0, 0).
    const double* s = in.data();
    const double* B = in.data() + 3;
    for (int r = 0; r < 3; ++r)
      placements.push_back(origin[r] + matrix[3 * r] * s[0] + matrix[3 * r + 1] * s[1] + matrix[3 * r + 2] * s[2]);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        placements.push_back(matrix[3 * r] * B[c] + matrix[3 * r + 1] * B[3 + c] + matrix[3 * r + 2] * B[6 + c]);
  }
  return static_cast<hxint>(chains.size());
}

Igeskey igesentkey(hxint kind, hxint entry) {
  const hxint e = igesentry(kind, entry).dirptr;
  if (e < 1 || e > igesdircount()) return Igeskey{};
  const hxint w = igesdirget(e, igesdw::key);
  if (w == 0) return Igeskey{};
  // The key word splits back into type and number: 6758533 = 128 x 52801 + 5 gives type 128,
  // number 5. This holds only while numbers stay below 52801.
  Igeskey k{w / keyfactor, w % keyfactor, {}};
  // The whole base name of the file that holds the entity; the 8 packed
  // characters where no file record has it.
  for (const Igesfilerec& f : igesdirstate.files)
    if (e >= f.first && e <= f.last) k.base = f.base;
  if (k.base.empty()) {
    const std::int64_t words[2] = {igesdirget(e, igesdw::filekey), igesdirget(e, igesdw::filekey + 1)};
    char text[16];
    hxint len = 16;
    unpacktext(words, 2, text, len);
    k.base.assign(text, static_cast<std::size_t>(len));
  }
  return k;
}

std::int64_t igeskey(const Igeskey& k) {
  // Trailing blanks do not count, so a padded and an unpadded base name give the same key.
  const std::size_t last = k.base.find_last_not_of(' ');
  if (last == std::string::npos) return 0;
  std::int64_t s = 0, weight = 80;
  for (std::size_t c = 0; c <= last; ++c, --weight) s += weight * static_cast<unsigned char>(k.base[c]);
  const std::int64_t w = k.type * keyfactor + k.number;
  // For base name AB, type 128 and number 5, S = 80 x 65 + 79 x 66 = 10414 and w = 6758533. The
  // second term is 6758533 - 47520 x 128 = 675973, so the key is 1041400 + 675973 = 1717373.
  return 100 * s + (w - 47520 * (w / keyfactor));
}

std::array<std::int64_t, 3> igesfilekey(const Igeskey& k) {
  return {k.type * keyfactor + k.number, basenamepack(k.base), 0};
}

std::string igesbanner(std::string_view version) {
  return std::string(bannerhead).append(version).append(bannertail);
}

Status igesbopen(std::string_view name) {
  Igescache& c = geometry::igescache;
  // An output still open is closed with the discard flag, as igesbclose does after a failure, so
  // its incomplete contents do not replace a file.
  if (!c.outname.empty()) (void)unitclose(igescacheout, true);
  c.outname.clear();
  c.outfailed = false;
  if (unitopen(igescacheout, name,
               {.status = Fstatus::replace, .action = Faction::write, .atomic = true}) != 0)
    return refuse(" error - cannot create IGES binary file");
  // A non-blank outname is what marks the output as open for igesbput and igesbclose, so it is set
  // only after the unit has opened. It stays set when the banner write fails, which lets
  // igesbclose still discard the file.
  c.outname = std::string(name);
  c.outpos = 1;
  if (!writeout(record(igesbanner("2.2.0")))) return Status::failed;
  return Status::ok;
}

Status igesbput(const std::array<std::int64_t, 3>& key, std::string_view name80,
                const std::vector<double>& data) {
  Igescache& c = geometry::igescache;
  if (c.outname.empty()) return refuse(" error - must create IGES binary output file first");
  const hxint n = static_cast<hxint>(data.size());
  // The position written is that of the following entity. A first entity of 100 data words writes
  // 1 + 100 + 12 = 113, from which a reader gets the size 112 and, less 12, the 100 words again.
  c.outpos += n + 12;
  std::string pos, k, nm(80, ' '), d;
  putle(pos, static_cast<std::uint64_t>(c.outpos), 8);
  for (const std::int64_t w : key) putle(k, static_cast<std::uint64_t>(w), 8);
  // The name record is exactly 80 characters: longer names are cut, shorter ones padded with
  // blanks.
  nm.replace(0, std::min<std::size_t>(name80.size(), 80), name80.substr(0, 80));
  for (const double v : data) putle(d, std::bit_cast<std::uint64_t>(v), 8);
  // The readers rely on this order of position, key, name and data.
  const bool ok = writeout(record(pos)) && writeout(record(k)) && writeout(record(nm)) &&
                  writeout(record(d));
  return ok ? Status::ok : Status::failed;
}

Status igesbclose(bool remove) {
  Igescache& c = geometry::igescache;
  if (c.outname.empty()) return Status::ok;
  std::string zero;
  putle(zero, 0, 8);
  // The end record of 0 is what tells igesbuse that the list is complete. After an earlier write
  // failure writeout returns false here, and the close below discards the file.
  const bool wrote = !remove && writeout(record(zero));
  const bool closed = unitclose(igescacheout, remove || !wrote) == 0;
  c.outname.clear();
  // A requested removal reports failure even when it worked, so a caller can return this result
  // directly as the outcome of its failed run.
  if (remove) return Status::failed;
  if (!wrote || !closed) return refuse(" error - cannot close IGES binary file");
  return Status::ok;
}

Status igesbuse(std::string_view name) {
  Igescache& c = geometry::igescache;
  Reader r;
  r.fd = fdopenname(name.data(), static_cast<hxint>(name.size()), 4, "old");
  if (r.fd < 0) return refuse(" error - cannot open binary IGES file");
  std::string bytes;
  // A file whose first record is no banner is not a cache file; one that
  // ends before or inside a record is cut short: the run goes on with the
  // entries read.
  if (!r.next(bytes, 72))
    return refuse(r.eof ? " error - cannot read IGES binary file" : " error - IGES binary file is not compatible");
  if (bytes.size() != 72 || bytes.compare(0, 30, bannerhead) != 0 ||
      bytes.compare(35, 37, bannertail) != 0)
    return refuse(" error - IGES binary file is not compatible");
  const hxint cls = versionclass(std::string_view(bytes).substr(30, 5));
  if (cls == 0) return refuse(" error - IGES binary file is not compatible");
  // One version serves all registered files, because igesbload chooses the record layout by
  // c.version and not by file.
  if (c.version != 0 && c.version != cls) return refuse(" error - cannot mix binary IGES file versions");
  const std::string key(name);
  hxint file = 0;
  // A name already registered keeps its index and does not count against the limit again.
  for (std::size_t k = 0; k < c.names.size(); ++k)
    if (c.names[k] == key) file = static_cast<hxint>(k) + 1;
  if (file == 0) {
    if (static_cast<hxint>(c.names.size()) >= maxcachefiles)
      return refuse(" error - too many IGES binary files");
    c.names.push_back(key);
    file = static_cast<hxint>(c.names.size());
  }
  // From here on a failure leaves the name, the version and the full blocks registered. If the
  // file breaks off after 250 entities, the first 200 stay and the last 50 are dropped; with a
  // proper end record all 250 are listed.
  c.version = cls;
  // The entities, appended a block of 100 at a time; a negative position
  // ends the scan without the entries since the last full block.
  std::vector<Igescache::Entity> block;
  // Positions start at 1, as outpos does in igesbopen. Each position record gives the start of the
  // next entity, so the size is a difference of neighbours.
  hxint p = 1;
  for (;;) {
    if (!r.next(bytes) || bytes.size() != 8) return refuse(" error - cannot read IGES binary file");
    const hxint next = static_cast<hxint>(getle(reinterpret_cast<const unsigned char*>(bytes.data()), 8));
    if (next <= 0) {
      if (next == 0) c.entities.insert(c.entities.end(), block.begin(), block.end());
      return Status::ok;
    }
    Igescache::Entity e;
    e.file = file;
    e.pos = p;
    e.size = next - p;
    if (!r.next(bytes) || (bytes.size() != (cls >= 4 ? 24u : 8u)))
      return refuse(" error - cannot read IGES binary file");
    // An 8-byte key fills only the first word and the other two stay 0. igesbfind compares all
    // three, so a search in the older versions needs a key of the form (number, 0, 0).
    for (std::size_t k = 0; k < bytes.size() / 8; ++k)
      e.key[k] = static_cast<std::int64_t>(getle(reinterpret_cast<const unsigned char*>(bytes.data()) + 8 * k, 8));
    if (cls >= 3) {
      if (!r.next(bytes)) return refuse(" error - cannot read IGES binary file");
      e.name = bytes;
    }
    // The data, read and dropped.
    if (!r.next(bytes)) return refuse(" error - cannot read IGES binary file");
    // An entity whose data do not fill the size its position gives counts
    // as absent: no size read from the file is trusted beyond its data.
    const hxint frame = cls == 2 ? 2 : 12;
    // The test for a size below the frame comes first, as a negative difference cast to unsigned
    // would turn into a huge number. A skipped entity still moves p on, which keeps the sizes of
    // those after it right.
    if (e.size < frame || static_cast<std::uint64_t>(e.size - frame) != bytes.size() / 8 || bytes.size() % 8 != 0) {
      p = next;
      continue;
    }
    block.push_back(std::move(e));
    if (block.size() == 100) {
      c.entities.insert(c.entities.end(), block.begin(), block.end());
      block.clear();
    }
    p = next;
  }
}

hxint igesbfind(const std::array<std::int64_t, 3>& key, hxint copy) {
  hxint seen = 0;
  // Copies are counted from 1, so a copy of 0 or less is never found and gives -1.
  for (std::size_t i = 0; i < igescache.entities.size(); ++i)
    if (igescache.entities[i].key == key && ++seen == copy) return static_cast<hxint>(i);
  return -1;
}

Status igesbload(hxint index, std::vector<double>& data) {
  // The data are filled only just before the successful return, so after a failure the caller has
  // an empty vector.
  data.clear();
  const Igescache& c = igescache;
  if (index < 0 || index >= static_cast<hxint>(c.entities.size())) return Status::failed;
  const Igescache::Entity& want = c.entities[static_cast<std::size_t>(index)];
  if (want.file < 1 || want.file > static_cast<hxint>(c.names.size())) return Status::failed;
  const std::string& name = c.names[static_cast<std::size_t>(want.file - 1)];
  Reader r;
  r.fd = fdopenname(name.data(), static_cast<hxint>(name.size()), 4, "old");
  if (r.fd < 0) return Status::failed;
  std::string bytes;
  // The required length of 72 makes the version at offset 30 readable without a further size
  // check.
  if (!r.next(bytes, 72) || versionclass(std::string_view(bytes).substr(30, 5)) != c.version)
    return Status::failed;
  // The records again up to the entity's position; the file must still hold
  // what it held when it was registered.
  const hxint frame = c.version == 2 ? 2 : 12;
  for (hxint p = 1;;) {
    if (!r.next(bytes) || bytes.size() != 8) return Status::failed;
    const hxint next = static_cast<hxint>(getle(reinterpret_cast<const unsigned char*>(bytes.data()), 8));
    // Positions must rise strictly. The end record of 0 fails here too, so a file that ends before
    // the wanted position gives failure.
    if (next <= p) return Status::failed;
    const bool it = p == want.pos;
    if (!r.next(bytes) || bytes.size() != (c.version >= 4 ? 24u : 8u)) return Status::failed;
    if (it) {
      for (std::size_t k = 0; k < bytes.size() / 8; ++k)
        if (static_cast<std::int64_t>(getle(reinterpret_cast<const unsigned char*>(bytes.data()) + 8 * k, 8)) !=
            want.key[k])
          return Status::failed;
    }
    // Each record of the entities before the wanted one is read in full and dropped, so a load
    // costs a pass over the file up to that entity.
    if (c.version >= 3 && !r.next(bytes)) return Status::failed;
    if (!r.next(bytes)) return Status::failed;
    if (it) {
      // Both the size from the positions and the length of the data record must agree with what
      // was registered, or data of another entity could be returned under this key.
      if (next - p != want.size || bytes.size() % 8 != 0 ||
          static_cast<hxint>(bytes.size() / 8) != want.size - frame)
        return Status::failed;
      data.resize(bytes.size() / 8);
      for (std::size_t k = 0; k < data.size(); ++k)
        data[k] = std::bit_cast<double>(getle(reinterpret_cast<const unsigned char*>(bytes.data()) + 8 * k, 8));
      return Status::ok;
    }
    p = next;
  }
}

}  // namespace hx
