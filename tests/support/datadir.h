// A data-file directory of its own for the interface's tests: the given
// files written into a temporary directory, which becomes the data-file
// directory of the menus and dialogues (use again after a reset of the menu
// data); the files and the directory removed afterwards.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "gui/dialogues/menudata.h"

namespace hxtest {

struct Datadir {
  std::string dir;
  std::vector<std::string> paths;
  explicit Datadir(std::initializer_list<std::pair<std::string, std::string>> files) {
    char name[] = "/tmp/hxdatadirXXXXXX";
    if (mkdtemp(name) != nullptr) dir = name;
    for (const auto& [file, text] : files) {
      paths.push_back(dir + "/" + file);
      std::ofstream(paths.back()) << text;
    }
    use();
  }
  ~Datadir() {
    for (const std::string& p : paths) std::remove(p.c_str());
    if (!dir.empty()) rmdir(dir.c_str());
    hx::menudatareset();
  }
  Datadir(const Datadir&) = delete;
  Datadir& operator=(const Datadir&) = delete;
  void use() const {
    hx::menudatareset();
    hx::setmenudata(dir + "/", "menu.data1");
  }
};

}  // namespace hxtest
