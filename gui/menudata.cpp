// The menu descriptions the interface keeps: see menudata.h.
#include "gui/menudata.h"

namespace hx {

namespace {
std::vector<std::string> keys;
std::string datadir;
std::string menufile = "menu.data1";
}  // namespace

const std::vector<std::string>& helpkeys() { return keys; }

void sethelpkeys(std::vector<std::string> k) {
  for (std::string& s : k)
    if (s.size() > helpkeymax) s.resize(helpkeymax);
  keys = std::move(k);
}

void setmenudata(std::string_view dir, std::string_view file) {
  datadir = dir;
  menufile = file;
}

std::string menudatapath() { return datadir + menufile; }

void menudatareset() {
  keys.clear();
  datadir.clear();
  menufile = "menu.data1";
}

}  // namespace hx
