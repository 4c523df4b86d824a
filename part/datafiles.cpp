// Block and part data files: see datafiles.h.
#include "part/datafiles.h"

#include <dlfcn.h>
#include <netcdf.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "core/endrun.h"
#include "core/ioerr.h"
#include "core/ossvc.h"
#include "core/textfmt.h"
#include "core/units.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "input/message.h"
#include "part/bbstore.h"
#include "part/partidx.h"

namespace hx {

namespace {

// The netCDF library is loaded when a data file is first read or written,
// not with the program: it brings some forty libraries of its own (HDF5,
// curl and theirs), whose loading took about 13 ms of every run. Its
// functions are called through these of the same names; without the
// library each answers NC_ENOTBUILT, which the reports print as any
// failed status.
void* nclib() {
  static void* const lib = ::dlopen(HX_NETCDF_SONAME, RTLD_NOW | RTLD_LOCAL);
  return lib;
}
template <class Fn>
Fn ncsym(const char* name) {
  void* const lib = nclib();
  return lib != nullptr ? reinterpret_cast<Fn>(::dlsym(lib, name)) : nullptr;
}
// One of them: the library's function of that name, found once, called
// with the arguments as given (a call the real function does not take fails
// to compile).
#define HX_NCCALL(fn)                                          \
  template <class... A>                                        \
  int fn(A... a) {                                             \
    static const auto f = ncsym<decltype(&::fn)>(#fn);         \
    return f != nullptr ? f(a...) : NC_ENOTBUILT;              \
  }
HX_NCCALL(nc_close)
HX_NCCALL(nc_create)
HX_NCCALL(nc_def_dim)
HX_NCCALL(nc_def_var)
HX_NCCALL(nc_enddef)
HX_NCCALL(nc_get_var_double)
HX_NCCALL(nc_get_var1_double)
HX_NCCALL(nc_get_var1_int)
HX_NCCALL(nc_inq_dimlen)
HX_NCCALL(nc_inq_dimname)
HX_NCCALL(nc_inq_ndims)
HX_NCCALL(nc_inq_vardimid)
HX_NCCALL(nc_inq_varid)
HX_NCCALL(nc_inq_varndims)
HX_NCCALL(nc_open)
HX_NCCALL(nc_put_var_double)
HX_NCCALL(nc_put_var_int)
HX_NCCALL(nc_put_var_longlong)
#undef HX_NCCALL

// Nominal unit of the error reports of the data files.
constexpr hxint dataunit = 36;

// An open dataset, closed on every path that does not close it itself.
struct Ncfile {
  int id = -1;
  Ncfile() = default;
  Ncfile(const Ncfile&) = delete;
  Ncfile& operator=(const Ncfile&) = delete;
  ~Ncfile() {
    if (id >= 0) nc_close(id);
  }
  int close() {
    const int st = nc_close(id);
    id = -1;
    return st;
  }
};

// "read error from <file> in <routine>" and "status=<n>".
void readerror(const std::string& name, const char* routine, int st) {
  termline("read error from " + name + " in " + routine);
  termline("status=" + std::to_string(st));
}

void writeerror(const std::string& name, int st) {
  termline("write error to " + name + " in wrtprt");
  termline("status=" + std::to_string(st));
}

// Interface v's name in a file: the decimal form of v - 1.
std::string ifname(hxint v) { return std::to_string(v - 1); }

// The number text of an interface dimension "dim2<text>": everything after
// the first four characters.
std::string numbertext(const char* dimname) {
  const std::string s = dimname;
  return s.size() > 4 ? s.substr(4) : std::string();
}

bool decimal(const std::string& t, hxint& u) {
  if (t.empty()) return false;
  char* end = nullptr;
  const long long v = std::strtoll(t.c_str(), &end, 10);
  if (end == t.c_str()) return false;
  u = v;
  return true;
}

// Number of values of a variable (SIZE_MAX when the product passes it).
bool varsize(int id, int var, std::size_t& n) {
  int ndims = 0;
  if (nc_inq_varndims(id, var, &ndims) != NC_NOERR) return false;
  std::vector<int> dims(static_cast<std::size_t>(ndims));
  if (nc_inq_vardimid(id, var, dims.data()) != NC_NOERR) return false;
  n = 1;
  for (int d : dims) {
    std::size_t len = 0;
    if (nc_inq_dimlen(id, d, &len) != NC_NOERR) return false;
    if (__builtin_mul_overflow(n, len, &n)) n = SIZE_MAX;
  }
  return true;
}

// The header of a classic netCDF file (CDF-1, CDF-2, CDF-5) walked before
// the library reads it: every count of dimensions, attributes, variables,
// name characters and values is held to the bytes that follow it in the
// file. The library sizes its tables by these counts before it reads what
// they count, and a damaged count (2^31 dimensions) ends in a failed
// allocation, or a fault, inside it. Other formats are the library's alone.
class Cdfheader {
 public:
  Cdfheader(int fd, hxint size) : fd_(fd), size_(size) {}
  bool fits() {
    std::uint64_t magic = 0;
    if (!get(4, magic) || magic >> 8 != 0x434446) return true;  // "CDF"
    const std::uint64_t version = magic & 0xff;
    if (version != 1 && version != 2 && version != 5) return true;
    width_ = version == 5 ? 8 : 4;
    const int offset = version == 1 ? 4 : 8;
    std::uint64_t v = 0, n = 0;
    if (!get(width_, v) || !list(10, n, 2 * width_)) return false;  // the record count, the dimensions
    for (std::uint64_t k = 0; k < n; ++k)
      if (!name() || !get(width_, v)) return false;
    if (!attributes()) return false;
    // A variable: its name, dimensions, attributes, type, size and offset.
    if (!list(11, n, 4 * static_cast<std::uint64_t>(width_) + 12)) return false;
    const auto each = static_cast<std::uint64_t>(width_);
    for (std::uint64_t k = 0; k < n; ++k) {
      std::uint64_t dims = 0, type = 0;
      if (!name() || !count(dims, each) || !skip(dims * each) || !attributes() || !get(4, type) ||
          typesize(type) == 0 || !get(width_, v) || !get(offset, v))
        return false;
    }
    return true;
  }

 private:
  int fd_;
  hxint size_;
  hxint at_ = 0;
  int width_ = 4;  // of a count: 8 bytes in CDF-5

  static std::uint64_t typesize(std::uint64_t type) {
    switch (type) {
      case 1: case 2: case 7: return 1;  // byte, char, unsigned byte
      case 3: case 8: return 2;
      case 4: case 5: case 9: return 4;
      case 6: case 10: case 11: return 8;
      default: return 0;
    }
  }
  std::uint64_t left() const { return static_cast<std::uint64_t>(size_ - at_); }
  // A big-endian field of n bytes.
  bool get(int n, std::uint64_t& v) {
    unsigned char b[8];
    std::size_t got = 0;
    if (static_cast<std::uint64_t>(n) > left() ||
        preadall(fd_, reinterpret_cast<char*>(b), static_cast<std::size_t>(n), at_, got) != 0 ||
        got != static_cast<std::size_t>(n))
      return false;
    v = 0;
    for (int k = 0; k < n; ++k) v = v << 8 | b[k];
    at_ += n;
    return true;
  }
  bool skip(std::uint64_t n) {
    if (n > left()) return false;
    at_ += static_cast<hxint>(n);
    return true;
  }
  // A count of items that take at least per bytes each of what follows.
  bool count(std::uint64_t& n, std::uint64_t per) { return get(width_, n) && n <= left() / per; }
  bool name() {
    std::uint64_t n = 0;
    return count(n, 1) && skip((n + 3) & ~std::uint64_t{3});
  }
  // A list's tag and count: the tag of its kind, or any with no items (as
  // the library takes it).
  bool list(std::uint64_t tag, std::uint64_t& n, std::uint64_t per) {
    std::uint64_t t = 0;
    return get(4, t) && count(n, per) && (n == 0 || t == tag);
  }
  bool attributes() {
    std::uint64_t n = 0;
    if (!list(12, n, 2 * static_cast<std::uint64_t>(width_) + 4)) return false;
    for (std::uint64_t k = 0; k < n; ++k) {
      std::uint64_t type = 0, values = 0;
      if (!name() || !get(4, type)) return false;
      const std::uint64_t each = typesize(type);
      if (each == 0 || !count(values, each) || !skip((values * each + 3) & ~std::uint64_t{3})) return false;
    }
    return true;
  }
};

// Opens the dataset once its header is found to hold together: 0; -3 when
// the system cannot open the file (its error in errno); -4 when the
// library's memory ran out; -8 when the file is damaged or no dataset the
// library reads. bytes is the file's length, which bounds every count of
// values read from it.
hxint ncopen(const std::string& name, Ncfile& f, hxint& bytes) {
  bytes = 0;
  // A name that is no regular file is refused before the library's open,
  // which would wait on a FIFO (errno says why).
  const hxint fd = fdopenname(name.data(), static_cast<hxint>(name.size()), 4, "old");
  if (fd < 0) return -3;
  bytes = fdsize(fd);
  const bool fits = bytes < 0 || Cdfheader(static_cast<int>(fd), bytes).fits();
  fdclose(fd);
  if (!fits) return -8;
  const int st = nc_open(name.c_str(), NC_NOWRITE, &f.id);
  if (st == NC_NOERR) return 0;
  f.id = -1;
  if (st > 0) {
    errno = st;
    return -3;
  }
  if (st == NC_ENOMEM) return -4;
  return st == NC_ENOTBUILT ? -3 : -8;
}

// A count stored in the file as a real: a whole number from 0 to most,
// else no count (a file that was damaged or not written by this program).
bool filecount(double r, hxint most, hxint& count) {
  if (!std::isfinite(r) || r < 0.0 || r != std::floor(r) || r > static_cast<double>(most)) return false;
  count = static_cast<hxint>(r);
  return count <= most;
}

// The lengths of dimensions d and d + 1: an interface's "dim2" (its nodes
// along the second direction) and "dim3" (along the first).
bool ifdims(int id, int d, std::size_t& len2, std::size_t& len3) {
  return nc_inq_dimlen(id, d, &len2) == NC_NOERR && nc_inq_dimlen(id, d + 1, &len3) == NC_NOERR;
}

// The most nodes an interface of len2 x len3 can hold in a file of that
// many bytes (each coordinate takes at least one), within what the work
// space can count four words a node for.
hxint mostnodes(std::size_t len2, std::size_t len3, hxint bytes) {
  const auto most = static_cast<std::size_t>(std::clamp<hxint>(bytes, 0, INT64_MAX / 4));
  if (len2 != 0 && len3 > most / len2) return static_cast<hxint>(most);
  return static_cast<hxint>(len2 * len3);
}

// Creates a new dataset beside name under a name of its own that no file
// had (so no link planted in the directory is followed), as the writers of
// the decks do. False when none could be made.
bool createunique(const std::string& name, std::string& tmp, int& id) {
  for (int attempt = 0; attempt < 16; ++attempt) {
    tmp = besidetemplate(name, ".hxpart.XXXXXX");
    const int fd = ::mkstemp(tmp.data());
    if (fd < 0) return false;
    // The name is free now: netCDF creates the dataset itself, and fails
    // rather than follow or replace anything put there meanwhile.
    ::close(fd);
    ::unlink(tmp.c_str());
    const int st = nc_create(tmp.c_str(), NC_NOCLOBBER, &id);
    if (st == NC_NOERR) return true;
    if (st != NC_EEXIST) return false;
  }
  return false;
}

struct Lastfound {
  hxint np = 0;
  hxint dimid = 0;
};
Lastfound lastfound;

// "numinf" read as the one int it is: a damaged file may give it a
// dimension of any length, and the whole variable would not fit in n.
int numinf(int id, int var, int& n) {
  const std::size_t at[1] = {0};
  return nc_get_var1_int(id, var, at, &n);
}

void cannotopen(const char* what, const std::string& name) {
  char err[80];
  syserrtext(err, sizeof err);
  putmsgtext(std::string(" Hexmaker : Error : Cannot open ") + what + " data file " + name);
  // The system's text ends at its zero byte.
  const std::size_t n = trimlen(err, strnlen(err, sizeof err));
  if (n > 0) putmsgtext(std::string(err, n));
  endrun(2);
}

}  // namespace

hxint gtnmnd(const std::string& name, hxint& np, hxint target, hxint& dimid) {
  Ncfile f;
  hxint bytes = 0;
  if (const hxint st = ncopen(name, f, bytes); st != 0) return st;
  int var = 0;
  if (nc_inq_varid(f.id, "numinf", &var) != NC_NOERR) return f.close() == NC_NOERR ? -6 : -2;
  int n = 0;
  if (const int st = numinf(f.id, var, n); st != NC_NOERR) {
    readerror(name, "gtnmnd", st);
    return -1;
  }
  // Two dimensions an interface after "dninf" and "dim".
  int ndims = 0;
  if (const int st = nc_inq_ndims(f.id, &ndims); st != NC_NOERR) {
    readerror(name, "gtnmnd", st);
    return -1;
  }
  if (n > (ndims - 2) / 2) return -7;
  std::vector<int> work;
  try {
    work.resize(static_cast<std::size_t>(std::max(n, 0)));
  } catch (const std::bad_alloc&) {
    return -4;
  }
  bool found = false;
  hxint d = 2;
  for (; d <= 2 * static_cast<hxint>(n); d += 2) {
    char dn[NC_MAX_NAME + 1] = {};
    if (const int st = nc_inq_dimname(f.id, static_cast<int>(d), dn); st != NC_NOERR) {
      readerror(name, "gtnmnd", st);
      return -1;
    }
    const std::string text = numbertext(dn);
    hxint u = 0;
    // u below target first: a name of the largest integer has no successor.
    if (!decimal(text, u) || !(u < target && u + 1 == target)) continue;
    int av = 0;
    if (const int st = nc_inq_varid(f.id, ("area99_" + text).c_str(), &av); st != NC_NOERR) {
      readerror(name, "gtnmnd", st);
      return -1;
    }
    double r = 0;
    const std::size_t at[1] = {0};
    if (const int st = nc_get_var1_double(f.id, av, at, &r); st != NC_NOERR) {
      readerror(name, "gtnmnd", st);
      return -1;
    }
    std::size_t len2 = 0, len3 = 0;
    if (!ifdims(f.id, static_cast<int>(d), len2, len3) || !filecount(r, mostnodes(len2, len3, bytes), np))
      return -7;
    found = true;
    break;
  }
  dimid = d;
  if (f.close() != NC_NOERR) return -2;
  return found ? 0 : -5;
}

hxint transf(Realout area, Realout coords, hxint* info, hxint ldinfo, hxint ldarea,
             const std::string& name, hxint offset, hxint dimid, hxint v) {
  Ncfile f;
  hxint bytes = 0;
  if (const hxint st = ncopen(name, f, bytes); st != 0) return st;
  auto fail = [&](int st) {
    readerror(name, "transf", st);
    return hxint{-1};
  };
  int ndims = 0, var = 0, n = 0;
  if (const int st = nc_inq_ndims(f.id, &ndims); st != NC_NOERR) return fail(st);
  if (const int st = nc_inq_varid(f.id, "numinf", &var); st != NC_NOERR) return fail(st);
  if (const int st = numinf(f.id, var, n); st != NC_NOERR) return fail(st);
  std::vector<int> work;
  try {
    work.resize(4 * static_cast<std::size_t>(std::max(n, 0)));
  } catch (const std::bad_alloc&) {
    return -4;
  }
  char dn[NC_MAX_NAME + 1] = {};
  if (const int st = nc_inq_dimname(f.id, static_cast<int>(dimid), dn); st != NC_NOERR) return fail(st);
  const std::string text = numbertext(dn);
  int vars[4];
  const char* prefix[4] = {"area99_", "x_", "y_", "z_"};
  for (int i = 0; i < 4; ++i)
    if (const int st = nc_inq_varid(f.id, (prefix[i] + text).c_str(), &vars[i]); st != NC_NOERR) return fail(st);

  // Each variable is read whole into a buffer of its own size, no more
  // values than the file has bytes (-7 for more); only the values the
  // caller made room for are copied.
  auto readall = [&](int vr, std::vector<double>& out) {
    std::size_t size = 0;
    if (!varsize(f.id, vr, size)) return fail(NC_EINVAL);
    if (size > static_cast<std::size_t>(std::max<hxint>(bytes, 0))) return hxint{-7};
    out.assign(size, 0.0);
    if (const int st = size == 0 ? NC_NOERR : nc_get_var_double(f.id, vr, out.data()); st != NC_NOERR)
      return fail(st);
    return hxint{0};
  };
  std::vector<double> a;
  if (const hxint st = readall(vars[0], a); st != 0) return st;
  // The counts of the area record must fit the interface's dimensions
  // before anything is stored.
  std::size_t len2 = 0, len3 = 0;
  if (!ifdims(f.id, static_cast<int>(dimid), len2, len3)) return -7;
  hxint ni = 0, nj = 0, np = 0;
  if ((a.size() >= 14 && !filecount(a[13], static_cast<hxint>(std::min<std::size_t>(len3, INT64_MAX / 4)), ni)) ||
      (a.size() >= 15 && !filecount(a[14], static_cast<hxint>(std::min<std::size_t>(len2, INT64_MAX / 4)), nj)) ||
      (!a.empty() && !filecount(a[0], mostnodes(len2, len3, bytes), np)))
    return -7;
  const hxint col = ldarea * (v - 1);
  for (hxint w = 1; w <= ldarea; ++w)
    area.set(col + w, w <= static_cast<hxint>(a.size()) ? a[static_cast<std::size_t>(w - 1)] : 0.0);
  hxint* in = info + ldinfo * (v - 1);
  in[0] = 0;
  in[1] = 1;
  in[2] = ni;
  in[3] = nj;
  in[4] = offset;
  for (int c = 0; c < 3; ++c) {
    std::vector<double> vals;
    if (const hxint st = readall(vars[c + 1], vals); st != 0) return st;
    for (hxint p = 1; p <= np; ++p)
      coords.set(offset + c * np + p, p <= static_cast<hxint>(vals.size()) ? vals[static_cast<std::size_t>(p - 1)] : 0.0);
  }
  // The node numbers run 1..ni nj with the first direction fastest.
  for (hxint j = 1; j <= nj; ++j)
    for (hxint i = 1; i <= ni; ++i) {
      const hxint k = (j - 1) * ni + i;
      if (k <= np) coords.set(offset + 3 * np + k, static_cast<double>(k));
    }
  if (f.close() != NC_NOERR) return -2;
  return 0;
}

hxint wrtprt(const Prtdata& d, const std::string& name) {
  const hxint nif = d.last > d.first ? d.last - d.first : 0;
  std::vector<int> work;
  try {
    work.resize(4 * static_cast<std::size_t>(std::max<hxint>(d.last, 0)));
  } catch (const std::bad_alloc&) {
    return -4;
  }
  // The file is written under a temporary name and renamed into place when
  // it is complete, so that a failed write never leaves a partial file. A
  // link is followed to the file it names, which takes the dataset; a
  // device, a FIFO or a socket cannot hold one and is never replaced.
  Writetarget target;
  if (!writetarget(name, target)) return -3;
  if (target.kind == Targetkind::other) {
    errno = ENOTSUP;
    return -3;
  }
  std::string tmp;
  Ncfile f;
  if (!createunique(target.path, tmp, f.id)) {
    f.id = -1;
    return -3;
  }
  auto fail = [&](int st) {
    writeerror(name, st);
    f.close();
    ::unlink(tmp.c_str());
    return hxint{-1};
  };
#define HXNC(call)                                 \
  do {                                             \
    if (const int st_ = (call); st_ != NC_NOERR) { \
      return fail(st_);                            \
    }                                              \
  } while (0)

  const hxint n[3] = {part::idxtab.nred[0], part::idxtab.nred[1], part::idxtab.nred[2]};
  hxint N[3];
  for (int c = 0; c < 3; ++c) {
    const hxint e = n[c] > 0 ? part::idxtab.red[c][n[c] - 1] : 0;
    N[c] = e < 0 ? -e : e;
  }
  struct Iface {
    hxint v, ni, nj, pos;
    int vars[4];
  };
  std::vector<Iface> ifs;
  int dninf = 0, dim = 0, numinf = 0;
  if (nif > 0) {
    HXNC(nc_def_dim(f.id, "dninf", 1, &dninf));
    HXNC(nc_def_dim(f.id, "dim", 27, &dim));
    for (hxint e = d.first + 1; e <= d.last; ++e) {
      Iface fi{d.bblist[e - 1], 0, 0, 0, {}};
      fi.ni = waint(wa::bbifint, 12 * (fi.v - 1) + 3);
      fi.nj = waint(wa::bbifint, 12 * (fi.v - 1) + 4);
      fi.pos = waint(wa::bbifint, 12 * (fi.v - 1) + 5);
      const std::string s = ifname(fi.v);
      int d2 = 0, d3 = 0;
      HXNC(nc_def_dim(f.id, ("dim2" + s).c_str(), static_cast<std::size_t>(fi.nj), &d2));
      HXNC(nc_def_dim(f.id, ("dim3" + s).c_str(), static_cast<std::size_t>(fi.ni), &d3));
      HXNC(nc_def_var(f.id, ("area99_" + s).c_str(), NC_FLOAT, 1, &dim, &fi.vars[0]));
      const int shape[2] = {d2, d3};
      const char* xyz[3] = {"x_", "y_", "z_"};
      for (int c = 0; c < 3; ++c) HXNC(nc_def_var(f.id, (xyz[c] + s).c_str(), NC_FLOAT, 2, shape, &fi.vars[c + 1]));
      ifs.push_back(fi);
    }
    HXNC(nc_def_var(f.id, "numinf", NC_INT, 1, &dninf, &numinf));
  }
  int dn1 = 0, dim14 = 0, fd[3], rd[3];
  HXNC(nc_def_dim(f.id, "dn1", 1, &dn1));
  HXNC(nc_def_dim(f.id, "dim14", static_cast<std::size_t>(2 * d.len14), &dim14));
  const char* fdn[3] = {"ifdim", "jfdim", "kfdim"};
  const char* rdn[3] = {"irdim", "jrdim", "krdim"};
  for (int c = 0; c < 3; ++c) HXNC(nc_def_dim(f.id, fdn[c], static_cast<std::size_t>(N[c]), &fd[c]));
  for (int c = 0; c < 3; ++c) HXNC(nc_def_dim(f.id, rdn[c], static_cast<std::size_t>(n[c]), &rd[c]));
  const int full[3] = {fd[2], fd[1], fd[0]};
  int va14 = 0, vn[3], vxyz[3], vflag = 0, vcons = 0, vtemp = 0, vpres = 0, vidx[3], vcoord[3];
  HXNC(nc_def_var(f.id, "a14", NC_INT, 1, &dim14, &va14));
  const char* nn[3] = {"n1", "n2", "n3"};
  for (int c = 0; c < 3; ++c) HXNC(nc_def_var(f.id, nn[c], NC_INT, 1, &dn1, &vn[c]));
  const char* xyz[3] = {"x", "y", "z"};
  for (int c = 0; c < 3; ++c) HXNC(nc_def_var(f.id, xyz[c], NC_FLOAT, 3, full, &vxyz[c]));
  HXNC(nc_def_var(f.id, "node_flag", NC_INT, 3, full, &vflag));
  HXNC(nc_def_var(f.id, "cons", NC_INT, 3, full, &vcons));
  if (d.tflag > 0) HXNC(nc_def_var(f.id, "temp", NC_FLOAT, 3, full, &vtemp));
  if (d.pflag > 0) HXNC(nc_def_var(f.id, "pressure", NC_FLOAT, 3, full, &vpres));
  const char* idn[3] = {"ii", "jj", "kk"};
  for (int c = 0; c < 3; ++c) HXNC(nc_def_var(f.id, idn[c], NC_INT, 1, &rd[c], &vidx[c]));
  const char* cdn[3] = {"xx", "yy", "zz"};
  for (int c = 0; c < 3; ++c) HXNC(nc_def_var(f.id, cdn[c], NC_FLOAT, 1, &rd[c], &vcoord[c]));
  HXNC(nc_enddef(f.id));

  if (nif > 0) {
    const int count = static_cast<int>(nif);
    HXNC(nc_put_var_int(f.id, numinf, &count));
    for (const Iface& fi : ifs) {
      std::vector<double> a(27);
      for (hxint w = 1; w <= 27; ++w) a[static_cast<std::size_t>(w - 1)] = wareal(wa::bbif99, 27 * (fi.v - 1) + w);
      HXNC(nc_put_var_double(f.id, fi.vars[0], a.data()));
      const hxint np = fi.ni * fi.nj;
      std::vector<double> c(static_cast<std::size_t>(np));
      for (int k = 0; k < 3; ++k) {
        for (hxint p = 1; p <= np; ++p) c[static_cast<std::size_t>(p - 1)] = wareal(wa::surfaces, fi.pos + k * np + p);
        if (np > 0) HXNC(nc_put_var_double(f.id, fi.vars[k + 1], c.data()));
      }
    }
  }
  for (int c = 0; c < 3; ++c) {
    const int v = static_cast<int>(n[c]);
    HXNC(nc_put_var_int(f.id, vn[c], &v));
  }
  if (d.len14 > 0) {
    std::vector<int> halves(static_cast<std::size_t>(2 * d.len14));
    for (hxint w = 0; w < d.len14; ++w) {
      const auto u = static_cast<std::uint64_t>(d.words14[w]);
      halves[static_cast<std::size_t>(2 * w)] = static_cast<int>(static_cast<std::uint32_t>(u));
      halves[static_cast<std::size_t>(2 * w + 1)] = static_cast<int>(static_cast<std::uint32_t>(u >> 32));
    }
    HXNC(nc_put_var_int(f.id, va14, halves.data()));
  }
  const hxint nn3 = N[0] * N[1] * N[2];
  if (nn3 > 0) {
    std::vector<double> r(static_cast<std::size_t>(nn3));
    std::vector<long long> q(static_cast<std::size_t>(nn3));
    const Realarr* xs[3] = {&d.x, &d.y, &d.z};
    for (int c = 0; c < 3; ++c) {
      for (hxint p = 1; p <= nn3; ++p) r[static_cast<std::size_t>(p - 1)] = (*xs[c])(p);
      HXNC(nc_put_var_double(f.id, vxyz[c], r.data()));
    }
    for (hxint p = 0; p < nn3; ++p) q[static_cast<std::size_t>(p)] = d.nodenum[p];
    HXNC(nc_put_var_longlong(f.id, vflag, q.data()));
    for (hxint p = 0; p < nn3; ++p) q[static_cast<std::size_t>(p)] = d.cons[p];
    HXNC(nc_put_var_longlong(f.id, vcons, q.data()));
    if (d.pflag > 0) {
      for (hxint p = 1; p <= nn3; ++p) r[static_cast<std::size_t>(p - 1)] = d.pressure(p);
      HXNC(nc_put_var_double(f.id, vpres, r.data()));
    }
    if (d.tflag > 0) {
      for (hxint p = 1; p <= nn3; ++p) r[static_cast<std::size_t>(p - 1)] = d.temp(p);
      HXNC(nc_put_var_double(f.id, vtemp, r.data()));
    }
  }
  for (int c = 0; c < 3; ++c) {
    if (n[c] <= 0) continue;
    std::vector<long long> l(part::idxtab.red[c], part::idxtab.red[c] + n[c]);
    HXNC(nc_put_var_longlong(f.id, vidx[c], l.data()));
  }
  for (int c = 0; c < 3; ++c) {
    if (n[c] <= 0) continue;
    HXNC(nc_put_var_double(f.id, vcoord[c], part::partcoord.value[c]));
  }
#undef HXNC
  if (f.close() != NC_NOERR) {
    ::unlink(tmp.c_str());
    return -2;
  }
  if (std::rename(tmp.c_str(), target.path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return -3;
  }
  return 0;
}

void bbfileread(const std::string& name, hxint fileno, hxint alias, hxint& status, hxint mode) {
  if (mode == 2) {
    status = ::access(name.c_str(), F_OK) == 0 ? 0 : 1;
    return;
  }
  hxint st = 0;
  if (mode == 3) {
    hxint np = 0, dimid = 0;
    st = gtnmnd(name, np, fileno, dimid);
    if (st == 0 || st == -5) {
      lastfound.np = np;
      lastfound.dimid = dimid;
    }
    if (st == -5) {
      status = 2;
      return;
    }
    if (st == -6) {
      status = 4;
      return;
    }
    if (st == 0) {
      status = 0;
      return;
    }
  } else if (mode == 0 || mode == 1) {
    if (mode == 0 && bbdefined(alias)) {
      status = 3;
      return;
    }
    const hxint np = lastfound.np;
    waensuremin(wa::bbif99, 27 * alias);
    waensuremin(wa::bbifint, 12 * alias);
    const hxint offset = walen(wa::surfaces);
    wagrow(wa::surfaces, 4 * np);
    st = transf(Realout(workcom.block + wabase(wa::bbif99) - 1), Realout(workcom.block + wabase(wa::surfaces) - 1),
                workcom.block + wabase(wa::bbifint) - 1, 12, 27, name, offset, lastfound.dimid, alias);
    if (st == 0) {
      part::bbstorage.highest = std::max(part::bbstorage.highest, alias);
      waensuremin(wa::surfpiccoord, 3 * np);
      bbsetdefined(alias);
      status = 0;
      return;
    }
  } else {
    return;
  }
  switch (st) {
    case -3: cannotopen("block", name); break;
    case -4:
      putmsgtext(mode == 3 ? " malloc failed in gtnmnd" : " malloc failed in transf");
      endrun(2);
    case -1: ioerrreadfile(dataunit, -1, name, true); break;
    case -2: ioerrclosefile(dataunit, -2, name, true); break;
    // A damaged file fails the command that read it; nothing is stored.
    case -7:
      inputerrtext(" error - counts that do not fit the dimensions in block data file " + name);
      status = bbfilerefused;
      break;
    case -8:
      inputerrtext(" error - block data file " + name + " is damaged or not a netCDF file");
      status = bbfilerefused;
      break;
    default: break;
  }
}

void prtfilewrite(const std::string& name, hxint* bblist, hxint last, hxint first, Realarr x,
                  Realarr y, Realarr z, const hxint* nodenum, const hxint* cons,
                  const hxint* words14, Realarr temp, Realarr pressure, hxint len14, hxint tflag,
                  hxint pflag) {
  if (last > first) std::sort(bblist + first, bblist + last);
  const Prtdata data{bblist, first, last, x, y, z, nodenum, cons, words14, len14, temp, pressure, tflag, pflag};
  const hxint st = wrtprt(data, name);
  switch (st) {
    case -3: cannotopen("part", name); break;
    case -4:
      putmsgtext(" malloc failed in wrtprt");
      endrun(2);
    case -1: ioerrwritefile(dataunit, -1, name, true); break;
    case -2: ioerrclosefile(dataunit, -2, name, true); break;
    default: break;
  }
}

void datafilesreset() {
  lastfound = Lastfound{};
}

}  // namespace hx
