// Process entry of the program hx.
#include "core/endrun.h"
#include "core/ossvc.h"
#include "main/startup.h"

int main(int argc, char** argv) {
  hx::setprogargs(argc, argv);
  try {
    hx::mainprog();
  } catch (const hx::RunEnd& end) {
    return end.status;
  }
  return 0;
}
