// The files of a deck that includes others: see rdinclude.h.
#include "readers/frame/rdinclude.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace hx {

// Follows a deck through nested files on two stacks: Rdincludes holds the open files, Rdlines
// counts their lines. A caller must enter and leave both together, or place names the wrong file.
// Rdincludes::enter does not test the depth; rdincrefusal does, given the count of files open.
std::string rdincrefusal(std::string_view word, std::string_view name, std::size_t reading) {
  const std::string w(word);
  if (name.empty()) return w + " names no file";
  if (name.size() > rdincnamemax) return w + " of a name longer than " + std::to_string(rdincnamemax) + " characters";
  // Unsigned, since bytes from 128 up would be negative in a signed char and pass for control
  // characters.
  if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 32; }))
    return w + " of a name of a control character";
  // The count includes the first file: at 16 one more may open, at 17 none.
  if (reading > rdincdepth) return w + " nested deeper than " + std::to_string(rdincdepth) + " files";
  return {};
}

Rdincludes::Rdincludes(Cardfile& first, std::string_view name, std::size_t width, std::size_t pad)
    : width_(width), pad_(pad) {
  open_.push_back({&first, nullptr, std::string(name)});
}

std::string Rdincludes::enter(std::string_view word, std::string_view name, std::string& shown) {
  namespace fs = std::filesystem;
  fs::path p{std::string(name)};
  if (p.is_relative()) {
    const fs::path name_{std::string(name)};
    p = fs::path(open_.back().name).parent_path() / name_;
    std::error_code ec;
    // When no folder holds the file, p stays beside the including file, and the refusal shows that
    // path.
    if (!fs::is_regular_file(p, ec))
      for (const std::string& d : paths_)
        if (const fs::path q = fs::path(d) / name_; fs::is_regular_file(q, ec)) {
          p = q;
          break;
        }
  }
  shown = p.string();
  for (const Open& o : open_) {
    std::error_code ec;
    // A missing file sets ec and compares false, so it is refused at the open below.
    if (fs::equivalent(p, fs::path(o.name), ec))
      return std::string(word) + " of " + shown + ", which is being read: a file cannot include itself";
  }
  auto f = std::make_unique<Cardfile>(width_, pad_);
  if (!f->open(shown)) return std::string(word) + " of " + shown + ", which does not open as a file to read";
  Cardfile* at = f.get();
  open_.push_back({at, std::move(f), shown});
  return {};
}

void Rdincludes::addpath(std::string_view folder) {
  namespace fs = std::filesystem;
  fs::path p{std::string(folder)};
  if (p.is_relative()) p = fs::path(open_.back().name).parent_path() / p;
  paths_.push_back(p.string());
}

void Rdincludes::leave() {
  if (open_.size() > 1) open_.pop_back();
}

void Rdlines::clear() {
  files_.assign(1, File{});
  reading_.assign(1, Reading{0, 0});
  runs_.assign(1, Run{1, 0, 1});
  lines_ = 0;
}

void Rdlines::enter(std::string name) {
  const hxint from = reading_.back().line;
  files_.push_back({std::move(name), reading_.back().file, from});
  reading_.push_back({files_.size() - 1, 0});
  runs_.push_back({lines_ + 1, files_.size() - 1, 1});
}

void Rdlines::leave() {
  if (reading_.size() < 2) return;
  reading_.pop_back();
  runs_.push_back({lines_ + 1, reading_.back().file, reading_.back().line + 1});
}

Rdplace Rdlines::place(hxint l) const {
  // An empty included file leaves two runs with the same start; the step back from upper_bound
  // takes the later one, which holds the line.
  auto r = std::upper_bound(runs_.begin(), runs_.end(), l, [](hxint v, const Run& x) { return v < x.from; });
  if (r == runs_.begin()) return {0, files_[0].name, l};
  --r;
  return {r->file, files_[r->file].name, r->local + l - r->from};
}

std::string Rdlines::text(hxint l) const {
  const Rdplace p = place(l);
  return std::to_string(p.line) + (p.file == 0 ? std::string() : " of " + std::string(p.name));
}

}  // namespace hx
