// Part and block data files: the header in its order, the data written and
// read back, the interface lookup and its statuses, and the failure reports.
#include <gtest/gtest.h>
#include <netcdf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "core/runmode.h"
#include "core/wacatalog.h"
#include "core/workspace.h"
#include "main/runstate.h"
#include "part/bbstore.h"
#include "part/datafiles.h"
#include "part/partidx.h"
#include "tests/support/capture.h"

namespace {

using namespace hx;
namespace fs = std::filesystem;

// A part with index lists i 1 3, j 1 2, k 1 2 (3 x 2 x 2 full nodes) and two
// block-boundary interfaces, 1 (2 x 3 nodes) and 12 (1 x 2 nodes).
struct Partfile : ::testing::Test {
  fs::path dir;
  std::string name;
  std::vector<double> x, y, z, temp, pres;
  std::vector<hxint> nodes, cons, a14;
  std::vector<hxint> bblist{12, 1};

  void SetUp() override {
    setguiflag(0);  // messages on the terminal only, as under "-nogui"
    dir = fs::temp_directory_path() / ("hxpart" + std::to_string(::getpid()));
    fs::create_directories(dir);
    name = (dir / "block.nc").string();
    part::idxtab = Idxtab{};
    const hxint lists[3][2] = {{1, 3}, {1, 2}, {1, 2}};
    for (int d = 0; d < 3; ++d) {
      part::idxtab.nred[d] = 2;
      for (int r = 0; r < 2; ++r) {
        part::idxtab.red[d][r] = lists[d][r];
        part::partcoord.value[d][r] = 0.5 * (r + 1) + d;
      }
    }
    for (hxint p = 0; p < 12; ++p) {
      x.push_back(0.25 * p);
      y.push_back(-1.5 * p);
      z.push_back(p * p);
      temp.push_back(300 + p);
      pres.push_back(-p);
      nodes.push_back(p == 5 ? 1000000000 : p + 1);
      cons.push_back(p % 3);
    }
    a14 = {1, -1, std::int64_t{1} << 40, 0x7fffffff00000005};
    part::bbstorage = Bbstorage{};
    waensure(wa::bbif99, 27 * 12);
    waensure(wa::bbifint, 12 * 12);
    waensure(wa::surfaces, 0);
    const hxint shapes[2][3] = {{1, 2, 3}, {12, 1, 2}};  // v, ni, nj
    hxint pos = 0;
    for (const auto& s : shapes) {
      const hxint v = s[0], ni = s[1], nj = s[2], np = ni * nj;
      for (hxint w = 1; w <= 27; ++w) wasetreal(wa::bbif99, 27 * (v - 1) + w, v * 100 + w + 0.5);
      wasetreal(wa::bbif99, 27 * (v - 1) + 1, static_cast<double>(np));
      wasetreal(wa::bbif99, 27 * (v - 1) + 14, static_cast<double>(ni));
      wasetreal(wa::bbif99, 27 * (v - 1) + 15, static_cast<double>(nj));
      const hxint info[5] = {0, 1, ni, nj, pos};
      for (int w = 0; w < 5; ++w) wasetint(wa::bbifint, 12 * (v - 1) + w + 1, info[w]);
      wagrow(wa::surfaces, 4 * np);
      for (hxint p = 1; p <= 3 * np; ++p) wasetreal(wa::surfaces, pos + p, v + 0.125 * p);
      pos += 4 * np;
    }
  }
  void TearDown() override { fs::remove_all(dir); }
  // Files left beside the part file under a temporary name.
  std::vector<std::string> temporaries() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().find(".hxpart.") != std::string::npos) out.push_back(e.path().string());
    return out;
  }
  void write(hxint first, hxint last, hxint tflag, hxint pflag) {
    prtfilewrite(name, bblist.data(), last, first, x.data(), y.data(), z.data(), nodes.data(), cons.data(),
                 a14.data(), temp.data(), pres.data(), static_cast<hxint>(a14.size()), tflag, pflag);
  }
};

struct Var {
  std::string name;
  nc_type type;
  std::vector<std::string> dims;
};

// Dimensions (name, size) and variables of a file, in their order.
void header(const std::string& file, std::vector<std::pair<std::string, std::size_t>>& dims, std::vector<Var>& vars) {
  int id = -1;
  ASSERT_EQ(nc_open(file.c_str(), NC_NOWRITE, &id), NC_NOERR);
  int format = 0;
  nc_inq_format(id, &format);
  EXPECT_EQ(format, NC_FORMAT_CLASSIC);
  int nd = 0, nv = 0;
  nc_inq_ndims(id, &nd);
  nc_inq_nvars(id, &nv);
  std::vector<std::string> dimname;
  for (int d = 0; d < nd; ++d) {
    char n[NC_MAX_NAME + 1];
    std::size_t len = 0;
    nc_inq_dim(id, d, n, &len);
    dims.emplace_back(n, len);
    dimname.emplace_back(n);
  }
  for (int v = 0; v < nv; ++v) {
    char n[NC_MAX_NAME + 1];
    nc_type t;
    int ndims = 0, dimids[NC_MAX_VAR_DIMS], natts = 0;
    nc_inq_var(id, v, n, &t, &ndims, dimids, &natts);
    Var var{n, t, {}};
    for (int k = 0; k < ndims; ++k) var.dims.push_back(dimname[static_cast<std::size_t>(dimids[k])]);
    vars.push_back(var);
  }
  nc_close(id);
}

template <class T>
std::vector<T> readvar(const std::string& file, const char* var) {
  int id = -1, v = -1;
  EXPECT_EQ(nc_open(file.c_str(), NC_NOWRITE, &id), NC_NOERR);
  EXPECT_EQ(nc_inq_varid(id, var, &v), NC_NOERR) << var;
  int ndims = 0, dimids[NC_MAX_VAR_DIMS];
  nc_inq_varndims(id, v, &ndims);
  nc_inq_vardimid(id, v, dimids);
  std::size_t n = 1;
  for (int k = 0; k < ndims; ++k) {
    std::size_t len = 0;
    nc_inq_dimlen(id, dimids[k], &len);
    n *= len;
  }
  std::vector<T> out(n);
  if constexpr (std::is_same_v<T, double>) nc_get_var_double(id, v, out.data());
  else nc_get_var_int(id, v, out.data());
  nc_close(id);
  return out;
}

TEST_F(Partfile, HeaderInTheFileOrder) {
  write(0, 2, 1, 1);
  std::vector<std::pair<std::string, std::size_t>> dims;
  std::vector<Var> vars;
  header(name, dims, vars);
  const std::vector<std::pair<std::string, std::size_t>> wantdims = {
      {"dninf", 1}, {"dim", 27}, {"dim20", 3}, {"dim30", 2}, {"dim211", 2}, {"dim311", 1}, {"dn1", 1},
      {"dim14", 8}, {"ifdim", 3}, {"jfdim", 2}, {"kfdim", 2}, {"irdim", 2}, {"jrdim", 2}, {"krdim", 2}};
  EXPECT_EQ(dims, wantdims);
  const std::vector<std::string> full = {"kfdim", "jfdim", "ifdim"};
  const std::vector<Var> want = {
      {"area99_0", NC_FLOAT, {"dim"}},         {"x_0", NC_FLOAT, {"dim20", "dim30"}},
      {"y_0", NC_FLOAT, {"dim20", "dim30"}},   {"z_0", NC_FLOAT, {"dim20", "dim30"}},
      {"area99_11", NC_FLOAT, {"dim"}},        {"x_11", NC_FLOAT, {"dim211", "dim311"}},
      {"y_11", NC_FLOAT, {"dim211", "dim311"}}, {"z_11", NC_FLOAT, {"dim211", "dim311"}},
      {"numinf", NC_INT, {"dninf"}},           {"a14", NC_INT, {"dim14"}},
      {"n1", NC_INT, {"dn1"}},                 {"n2", NC_INT, {"dn1"}},
      {"n3", NC_INT, {"dn1"}},                 {"x", NC_FLOAT, full},
      {"y", NC_FLOAT, full},                   {"z", NC_FLOAT, full},
      {"node_flag", NC_INT, full},             {"cons", NC_INT, full},
      {"temp", NC_FLOAT, full},                {"pressure", NC_FLOAT, full},
      {"ii", NC_INT, {"irdim"}},               {"jj", NC_INT, {"jrdim"}},
      {"kk", NC_INT, {"krdim"}},               {"xx", NC_FLOAT, {"irdim"}},
      {"yy", NC_FLOAT, {"jrdim"}},             {"zz", NC_FLOAT, {"krdim"}}};
  ASSERT_EQ(vars.size(), want.size());
  for (std::size_t v = 0; v < want.size(); ++v) {
    EXPECT_EQ(vars[v].name, want[v].name) << v;
    EXPECT_EQ(vars[v].type, want[v].type) << want[v].name;
    EXPECT_EQ(vars[v].dims, want[v].dims) << want[v].name;
  }
  EXPECT_EQ(temporaries(), std::vector<std::string>{});
}

TEST_F(Partfile, DataReadBack) {
  write(0, 2, 1, 0);
  auto asfloat = [](double v) { return static_cast<double>(static_cast<float>(v)); };
  const auto xs = readvar<double>(name, "x"), zs = readvar<double>(name, "z"), ts = readvar<double>(name, "temp");
  for (std::size_t p = 0; p < 12; ++p) {
    EXPECT_EQ(xs[p], asfloat(x[p]));
    EXPECT_EQ(zs[p], asfloat(z[p]));
    EXPECT_EQ(ts[p], asfloat(temp[p]));
  }
  EXPECT_EQ(readvar<int>(name, "node_flag"), std::vector<int>(nodes.begin(), nodes.end()));
  EXPECT_EQ(readvar<int>(name, "cons"), std::vector<int>(cons.begin(), cons.end()));
  // Work array 14 word by word, each as its low and then its high half.
  EXPECT_EQ(readvar<int>(name, "a14"), (std::vector<int>{1, 0, -1, -1, 0, 256, 5, 0x7fffffff}));
  EXPECT_EQ(readvar<int>(name, "numinf"), std::vector<int>{2});
  EXPECT_EQ(readvar<int>(name, "n2"), std::vector<int>{2});
  EXPECT_EQ(readvar<int>(name, "ii"), (std::vector<int>{1, 3}));
  EXPECT_EQ(readvar<double>(name, "yy"), (std::vector<double>{1.5, 2.0}));
  const auto area = readvar<double>(name, "area99_11");
  ASSERT_EQ(area.size(), 27u);
  EXPECT_EQ(area[1], 1202.5);
  EXPECT_EQ(readvar<double>(name, "y_11"), (std::vector<double>{12.375, 12.5}));
  int id = -1, v = -1;
  ASSERT_EQ(nc_open(name.c_str(), NC_NOWRITE, &id), NC_NOERR);
  EXPECT_NE(nc_inq_varid(id, "pressure", &v), NC_NOERR);  // not asked for
  nc_close(id);
}

TEST_F(Partfile, InterfaceReadBackIntoASlot) {
  write(0, 2, 0, 0);
  hxint status = -1;
  bbfileread(name, 0, 0, status, 2);
  EXPECT_EQ(status, 0);
  bbfileread(name + "x", 0, 0, status, 2);
  EXPECT_EQ(status, 1);
  bbfileread(name, 7, 0, status, 3);
  EXPECT_EQ(status, 2);
  bbfileread(name, 1, 0, status, 3);
  ASSERT_EQ(status, 0);
  const hxint before = walen(wa::surfaces);
  bbfileread(name, 1, 5, status, 0);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(bbdefined(5));
  EXPECT_EQ(bbstorage.highest, 5);
  for (hxint w = 2; w <= 27; ++w) {
    const double want = w == 14 ? 2.0 : w == 15 ? 3.0 : 100 + w + 0.5;
    EXPECT_EQ(wareal(wa::bbif99, 27 * 4 + w), want) << w;
  }
  const hxint info[5] = {0, 1, 2, 3, before};
  for (int w = 0; w < 5; ++w) EXPECT_EQ(waint(wa::bbifint, 12 * 4 + w + 1), info[w]);
  ASSERT_EQ(walen(wa::surfaces), before + 24);
  for (hxint p = 1; p <= 18; ++p) EXPECT_EQ(wareal(wa::surfaces, before + p), 1 + 0.125 * p);
  for (hxint p = 1; p <= 6; ++p) EXPECT_EQ(wareal(wa::surfaces, before + 18 + p), static_cast<double>(p));
  EXPECT_GE(walen(wa::surfpiccoord), 18);
  // A defined slot is left alone in mode 0 and taken over in mode 1.
  wasetreal(wa::bbif99, 27 * 4 + 2, -9.0);
  bbfileread(name, 1, 5, status, 0);
  EXPECT_EQ(status, 3);
  EXPECT_EQ(wareal(wa::bbif99, 27 * 4 + 2), -9.0);
  EXPECT_EQ(walen(wa::surfaces), before + 24);
  bbfileread(name, 1, 5, status, 1);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(wareal(wa::bbif99, 27 * 4 + 2), 102.5);
}

TEST_F(Partfile, FilesWithoutInterfaces) {
  write(0, 0, 0, 0);
  std::vector<std::pair<std::string, std::size_t>> dims;
  std::vector<Var> vars;
  header(name, dims, vars);
  EXPECT_EQ(dims.front().first, "dn1");
  EXPECT_EQ(vars.front().name, "a14");
  hxint np = 0, dimid = 0;
  EXPECT_EQ(gtnmnd(name, np, 1, dimid), -6);
  hxint status = -1;
  bbfileread(name, 1, 0, status, 3);
  EXPECT_EQ(status, 4);
  // A file whose interface count is 0 has no interface to find.
  const std::string empty = (dir / "empty.nc").string();
  int id = -1, d = -1, v = -1;
  ASSERT_EQ(nc_create(empty.c_str(), NC_CLOBBER, &id), NC_NOERR);
  nc_def_dim(id, "dninf", 1, &d);
  nc_def_var(id, "numinf", NC_INT, 1, &d, &v);
  nc_enddef(id);
  const int zero = 0;
  nc_put_var_int(id, v, &zero);
  nc_close(id);
  EXPECT_EQ(gtnmnd(empty, np, 1, dimid), -5);
  EXPECT_EQ(dimid, 2);
}

TEST_F(Partfile, FailuresNameTheFile) {
  int status = 0;
  const std::string missing = (dir / "nothere.nc").string();
  auto out = hxtest::capturestdout(
      [&] {
        hxint st = 0;
        bbfileread(missing, 1, 0, st, 3);
      },
      status);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out[0], " Hexmaker : Error : Cannot open block data file " + missing);

  // An interface dimension without its variables: a failed netCDF read,
  // reported with the real file's name.
  const std::string broken = (dir / "broken.nc").string();
  int id = -1, d0 = -1, d1 = -1, d2 = -1, d3 = -1, v = -1;
  ASSERT_EQ(nc_create(broken.c_str(), NC_CLOBBER, &id), NC_NOERR);
  nc_def_dim(id, "dninf", 1, &d0);
  nc_def_dim(id, "dim", 27, &d1);
  nc_def_dim(id, "dim20", 2, &d2);
  nc_def_dim(id, "dim30", 1, &d3);
  nc_def_var(id, "numinf", NC_INT, 1, &d0, &v);
  nc_enddef(id);
  const int one = 1;
  nc_put_var_int(id, v, &one);
  nc_close(id);
  out = hxtest::capturestdout(
      [&] {
        hxint st = 0;
        bbfileread(broken, 1, 0, st, 3);
      },
      status);
  EXPECT_EQ(status, 1);
  ASSERT_GE(out.size(), 4u);
  EXPECT_EQ(out[0], "read error from " + broken + " in gtnmnd");
  EXPECT_EQ(out[1], "status=" + std::to_string(NC_ENOTVAR));
  EXPECT_NE(out[3].find(broken), std::string::npos);

  // A part data file that cannot be created.
  out = hxtest::capturestdout([&] { prtfilewrite((dir / "no" / "such.nc").string(), bblist.data(), 0, 0, x.data(), y.data(), z.data(), nodes.data(), cons.data(), a14.data(), temp.data(), pres.data(), 4, 0, 0); }, status);
  EXPECT_EQ(status, 1);
  ASSERT_FALSE(out.empty());
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out[0], " Hexmaker : Error : Cannot open part data file " + (dir / "no" / "such.nc").string());
  EXPECT_EQ(out[1], std::strerror(ENOENT));
}

TEST_F(Partfile, FailedWriteLeavesNoFile) {
  // A node number beyond the file's 32-bit integers fails the write: the
  // run ends, and neither the file nor its temporary name is left.
  nodes[3] = std::int64_t{1} << 40;
  int status = 0;
  const auto out = hxtest::capturestdout([&] { write(0, 2, 0, 0); }, status);
  EXPECT_EQ(status, 1);
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out[0], "write error to " + name + " in wrtprt");
  EXPECT_FALSE(fs::exists(name));
  EXPECT_EQ(temporaries(), std::vector<std::string>{});
}

// A link at the part file's name is followed: the file it names takes the
// dataset (made beside it) and the link stays. A FIFO there (a device or a
// socket alike) cannot hold a dataset: it is refused, never replaced.
TEST_F(Partfile, ALinkIsFollowedAndAFifoIsNeverReplaced) {
  fs::create_directories(dir / "sub");
  fs::create_symlink("sub/target.nc", name);
  write(0, 2, 0, 0);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(name)));
  EXPECT_EQ(readvar<int>((dir / "sub" / "target.nc").string(), "numinf"), std::vector<int>{2});
  EXPECT_EQ(temporaries(), std::vector<std::string>{});
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "sub"), fs::directory_iterator{}), 1);

  const std::string pipe = (dir / "pipe.nc").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  int status = 0;
  const auto out = hxtest::capturestdout(
      [&] {
        prtfilewrite(pipe, bblist.data(), 2, 0, x.data(), y.data(), z.data(), nodes.data(), cons.data(),
                     a14.data(), temp.data(), pres.data(), static_cast<hxint>(a14.size()), 0, 0);
      },
      status);
  EXPECT_EQ(status, 1);
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(out[0], " Hexmaker : Error : Cannot open part data file " + pipe);
  EXPECT_NE(out[1].find("Operation not supported"), std::string::npos) << out[1];
  EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
  EXPECT_EQ(temporaries(), std::vector<std::string>{});
}

// The temporary file has a name of its own: a link planted where a fixed
// temporary name would be is never written through.
TEST_F(Partfile, WritingFollowsNoPlantedLink) {
  const std::string victim = (dir / "victim").string();
  {
    std::FILE* f = std::fopen(victim.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("keep me\n", f);
    std::fclose(f);
  }
  fs::create_symlink(victim, name + ".hxtmp");
  write(0, 2, 0, 0);
  EXPECT_EQ(fs::file_size(victim), 8u);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(name)));
  EXPECT_EQ(readvar<int>(name, "numinf"), std::vector<int>{2});
  EXPECT_EQ(temporaries(), std::vector<std::string>{});
}

// Counts of a block data file that are no whole numbers, negative, or
// larger than the interface's dimensions fail the command with an error
// naming the file, before anything is grown or stored; the run goes on.
TEST_F(Partfile, CountsThatDoNotFitTheFileAreRefused) {
  struct Case {
    std::size_t index;  // in the area record (0: the node count)
    double value;
    int mode;           // the bbfileread mode that meets it
  };
  const Case cases[] = {
      {0, 1e30, 3}, {0, -7.0, 3}, {0, 7.0, 3}, {0, 2.5, 3}, {0, std::nan(""), 3},
      {13, 1e30, 0}, {13, 3.0, 0}, {14, -1.0, 0}, {14, std::nan(""), 0},
  };
  for (const Case& c : cases) {
    write(0, 2, 0, 0);
    int id = -1, v = -1;
    ASSERT_EQ(nc_open(name.c_str(), NC_WRITE, &id), NC_NOERR);
    ASSERT_EQ(nc_inq_varid(id, "area99_0", &v), NC_NOERR);
    const std::size_t at[1] = {c.index};
    ASSERT_EQ(nc_put_var1_double(id, v, at, &c.value), NC_NOERR);
    ASSERT_EQ(nc_close(id), NC_NOERR);
    const hxint before = walen(wa::surfaces);
    int status = 0;
    hxint st = 0;
    const auto out = hxtest::capturestdout(
        [&] {
          bbfileread(name, 1, 0, st, 3);
          if (c.mode == 0) bbfileread(name, 1, 6, st, 0);
        },
        status);
    EXPECT_EQ(status, -1) << c.index << " " << c.value;
    EXPECT_EQ(st, bbfilerefused) << c.index << " " << c.value;
    ASSERT_FALSE(out.empty()) << c.index << " " << c.value;
    EXPECT_EQ(out[0], " error - counts that do not fit the dimensions in block data file " + name)
        << c.index << " " << c.value;
    if (c.mode == 3) {
      EXPECT_EQ(walen(wa::surfaces), before) << c.value;
    }
    EXPECT_FALSE(bbdefined(6)) << c.index << " " << c.value;
  }
  // More interfaces than the file has dimensions for.
  write(0, 2, 0, 0);
  int id = -1, v = -1;
  ASSERT_EQ(nc_open(name.c_str(), NC_WRITE, &id), NC_NOERR);
  ASSERT_EQ(nc_inq_varid(id, "numinf", &v), NC_NOERR);
  const int many = 1000000000;
  ASSERT_EQ(nc_put_var_int(id, v, &many), NC_NOERR);
  ASSERT_EQ(nc_close(id), NC_NOERR);
  hxint np = 0, dimid = 0;
  EXPECT_EQ(gtnmnd(name, np, 12, dimid), -7);
}

}  // namespace

namespace {

// A file whose header counts more than the file holds (2^31 dimensions,
// which the netCDF library itself faults on, a count of -1, a name or a
// list longer than the file), a file cut short and one of no netCDF format
// at all: each fails the command, naming the file, and the run goes on; a
// whole file of the same interface is still read.
TEST_F(Partfile, DamagedHeadersFailTheCommand) {
  write(0, 2, 0, 0);
  std::vector<unsigned char> good;
  {
    std::FILE* in = std::fopen(name.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    for (int ch; (ch = std::fgetc(in)) != EOF;) good.push_back(static_cast<unsigned char>(ch));
    std::fclose(in);
  }
  ASSERT_GT(good.size(), 64u);
  // The header begins "CDF" 1, the record count, the dimension tag, their
  // count, then the first dimension's name length.
  struct Case {
    const char* what;
    std::size_t at;  // a big-endian word replaced there; at 0 with cut: the file cut there
    std::uint32_t word;
    std::size_t cut;
  };
  const Case cases[] = {
      {"2^31 dimensions", 12, 0x7fffffffu, 0},
      {"-1 dimensions", 12, 0xffffffffu, 0},
      {"a name past the end", 16, 0x00100000u, 0},
      {"an unknown list", 8, 0x00000007u, 0},
      {"no netCDF file", 0, 0x58444601u, 0},
      {"cut short", 0, 0, 40},
  };
  const std::string damaged = (dir / "damaged.nc").string();
  for (const Case& c : cases) {
    std::vector<unsigned char> bytes = good;
    if (c.cut != 0) {
      bytes.resize(c.cut);
    } else {
      for (int k = 0; k < 4; ++k) bytes[c.at + static_cast<std::size_t>(k)] = static_cast<unsigned char>(c.word >> (24 - 8 * k));
    }
    std::FILE* out = std::fopen(damaged.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    hxint np = 0, dimid = 0;
    EXPECT_EQ(gtnmnd(damaged, np, 1, dimid), -8) << c.what;
    int status = 0;
    hxint st = 0;
    const auto lines = hxtest::capturestdout([&] { bbfileread(damaged, 1, 0, st, 3); }, status);
    EXPECT_EQ(status, -1) << c.what;
    EXPECT_EQ(st, bbfilerefused) << c.what;
    ASSERT_FALSE(lines.empty()) << c.what;
    EXPECT_EQ(lines[0], " error - block data file " + damaged + " is damaged or not a netCDF file") << c.what;
  }
  hxint np = 0, dimid = 0;
  EXPECT_EQ(gtnmnd(name, np, 1, dimid), 0);
  EXPECT_EQ(np, 6);
  // Whole headers of the three classic formats, with attributes of the file
  // and of a variable, hold together: "numinf" 0 is read and found empty.
  const std::string other = (dir / "formats.nc").string();
  for (const int format : {0, NC_64BIT_OFFSET, NC_64BIT_DATA}) {
    int id = -1, d0 = -1, v = -1;
    ASSERT_EQ(nc_create(other.c_str(), NC_CLOBBER | format, &id), NC_NOERR) << format;
    nc_def_dim(id, "dninf", 1, &d0);
    nc_put_att_text(id, NC_GLOBAL, "title", 5, "block");
    const double w[3] = {1, 2, 3};
    nc_put_att_double(id, NC_GLOBAL, "weights", NC_DOUBLE, 3, w);
    nc_def_var(id, "numinf", NC_INT, 1, &d0, &v);
    nc_put_att_text(id, v, "units", 1, "n");
    nc_enddef(id);
    const int zero = 0;
    nc_put_var_int(id, v, &zero);
    ASSERT_EQ(nc_close(id), NC_NOERR);
    EXPECT_EQ(gtnmnd(other, np, 1, dimid), -5) << format;
  }
}

TEST_F(Partfile, InterfaceNumbersOfFiveDigits) {
  // Interface 10001 is stored under "dim210000" and found again by its number.
  const hxint v = 10001;
  waensure(wa::bbif99, 27 * v);
  waensure(wa::bbifint, 12 * v);
  for (hxint w = 1; w <= 27; ++w) wasetreal(wa::bbif99, 27 * (v - 1) + w, 0.0);
  wasetreal(wa::bbif99, 27 * (v - 1) + 1, 2.0);
  wasetreal(wa::bbif99, 27 * (v - 1) + 14, 2.0);
  wasetreal(wa::bbif99, 27 * (v - 1) + 15, 1.0);
  const hxint info[5] = {0, 1, 2, 1, 0};
  for (int w = 0; w < 5; ++w) wasetint(wa::bbifint, 12 * (v - 1) + w + 1, info[w]);
  bblist = {v, 1};
  write(0, 2, 0, 0);
  std::vector<std::pair<std::string, std::size_t>> dims;
  std::vector<Var> vars;
  header(name, dims, vars);
  EXPECT_EQ(dims[4].first, "dim210000");
  EXPECT_EQ(vars[4].name, "area99_10000");
  hxint np = 0, dimid = 0;
  EXPECT_EQ(gtnmnd(name, np, v, dimid), 0);
  EXPECT_EQ(np, 2);
  EXPECT_EQ(dimid, 4);
  EXPECT_EQ(gtnmnd(name, np, 1001, dimid), -5);  // not confused with the first four digits
}

}  // namespace
