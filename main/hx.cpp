// Process entry of the program hx.
#include "core/endrun.h"
#include "core/ossvc.h"
#include "main/startup.h"

#if defined(__SANITIZE_ADDRESS__)
// The work space is one block that the program sizes itself and regrows on
// demand; a request the system cannot meet is reported as too much memory
// asked for, so the allocator must answer it with a null pointer.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }
#endif

int main(int argc, char** argv) {
  hx::keepfreedblocks();
  hx::setprogargs(argc, argv);
  try {
    hx::mainprog();
  } catch (const hx::RunEnd& end) {
    return end.status;
  }
  return 0;
}
