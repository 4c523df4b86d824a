// The node numbers of the merge phase's "display" picture ("la nodes ;")
// of a merged block of 50 x 50 x 50 bricks turned by 30 degrees about two
// window axes, on a 512 x 512 raster, against the same picture without
// labels in the same run (the X layer's calls and the pick-label registry
// made empty but for counts): the labels add at most 50 %. Checked: the
// labelled picture writes node numbers, and no more than the nodes on the
// three sides toward the viewer.
#include <cstdio>
#include <string_view>

#include "bench/benchcheck.h"
#include "bench/besttime.h"
#include "bench/mergeblock.h"
#include "graphics/devices/picout.h"
#include "graphics/devices/winsvc.h"
#include "graphics/hiddenline/hiddenline.h"
#include "graphics/wireframe/drawset.h"
#include "main/hooks.h"

namespace {

long long texts = 0, picks = 0;

}  // namespace

int main() {
  using namespace hx;
  hookinit();
  constexpr int n = 50, res = 512;
  hxtest::Meshfixture m;
  hxbench::mergeblock(m, n);
  setdrawtexthook([](double, double, std::string_view, hxint) { ++texts; });
  // A character of 7 x 13 pixels in a window of 800 pixels.
  setcharsizehook([](double& cw, double& ch) {
    cw = 7.0 / 800.0;
    ch = 13.0 / 800.0;
  });
  Winservices w;
  w.picklabeladd = [](double, double, std::string_view, hxint, hxint) -> hxint {
    ++picks;
    return 0;
  };
  setwinservices(w);
  setdispres(res);
  displistclear();
  const double plain = hxbench::seconds([] {
    hxbench::picsegments = texts = 0;
    dispmerge();
  });
  const long long plaintexts = texts, pieces = hxbench::picsegments;
  (void)displistadd(23, nullptr);
  const double labelled = hxbench::seconds([] {
    hxbench::picsegments = texts = picks = 0;
    dispmerge();
  });
  const long long labels = texts - plaintexts;  // the same title, heading and axes
  const double ratio = labelled / plain;
  std::printf("display picture of a merged %d^3 block, %d x %d raster\n", n, res, res);
  std::printf("%12s %12s %7s %10s %10s %10s\n", "plain s", "labels s", "ratio", "pieces", "labels", "registered");
  std::printf("%12.4f %12.4f %7.2f %10lld %10lld %10lld\n", plain, labelled, ratio, pieces, labels, picks);
  const long long front = 3LL * (n + 1) * (n + 1) - 3LL * (n + 1) + 1;
  hxbench::check(pieces >= 3LL * n * n, "the picture drew %lld pieces", pieces);
  hxbench::check(labels >= 1 && labels <= front, "%lld node numbers of %lld front nodes", labels, front);
  hxbench::check(picks == labels, "%lld labels registered for %lld drawn", picks, labels);
  hxbench::check(ratio <= 1.5, "the labels add %.0f %% (at most 50 %%)", 100.0 * (ratio - 1.0));
  setxpicture(Xpicture{});
  setwinservices(Winservices{});
  return hxbench::answerstatus();
}
