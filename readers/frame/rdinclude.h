// The files of a deck that names others to be read in its place (the
// NASTRAN reader's INCLUDE, the keyword reader's *INCLUDE): the rule of an
// include's name, the files open one within another, and the places of
// the lines read through them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/types.h"
#include "readers/frame/cardfile.h"

namespace hx {

// The most files one within another below the first, and the longest
// name an include may give.
inline constexpr std::size_t rdincdepth = 16;
inline constexpr std::size_t rdincnamemax = 4096;

// Why the include statement word ("INCLUDE", "*INCLUDE") of a file read
// while reading files are open (1: the first alone) cannot name the file
// name: empty when it may, else the message's text ("INCLUDE names no
// file", "... of a name longer than 4096 characters", "... of a name of a
// control character", "... nested deeper than 16 files").
std::string rdincrefusal(std::string_view word, std::string_view name, std::size_t reading);

// The files of a deck as they are read: the one named, then those its
// include statements name, each by its path from the folder of the file
// that names it (a path from the root as it stands), opened read-only as
// a regular file (no shell, no search path: a FIFO would hold the read for
// ever) and read as the first is (its lines cut and padded alike); one
// not found there is looked for in the folders of a search path.
class Rdincludes {
 public:
  // The first file, open on first under its name (as the user gave it).
  Rdincludes(Cardfile& first, std::string_view name, std::size_t width, std::size_t pad);
  // The next line of the file read now: 0, iostat_eof at its end, or the
  // status of a failed read.
  [[nodiscard]] hxint next(std::string& line) { return open_.back().file->next(line); }
  // The columns of the line last read before its padding.
  std::size_t length() const { return open_.back().file->length(); }
  // The file named by an include statement (word) of the file read now,
  // read from now on: empty when it is, else why not (a file being read
  // already, under its own name or a link's, "... which is being read: a
  // file cannot include itself", or one that does not open); shown gets
  // its name as the messages give it.
  std::string enter(std::string_view word, std::string_view name, std::string& shown);
  // The file read now closed, the one that included it read on.
  void leave();
  // A folder an include's file of a relative name is looked for in when it
  // is not beside the file that names it (the keyword deck's
  // "*INCLUDE_PATH"), in the order given: a relative one from the folder
  // of the file read now, as an include's name. The first folder that
  // holds a regular file of the name is taken.
  void addpath(std::string_view folder);
  // The files being read, one within another (1: the first alone).
  std::size_t reading() const { return open_.size(); }

 private:
  struct Open {
    Cardfile* file;
    std::unique_ptr<Cardfile> own;
    std::string name;
  };
  std::vector<Open> open_;
  std::vector<std::string> paths_;
  std::size_t width_, pad_;
};

// Where a line of a deck stands: its file (0 the one named, else the k-th
// file included, by its name as the messages give it) and its line there.
struct Rdplace {
  std::size_t file = 0;
  std::string_view name;
  hxint line = 0;
};

// The lines of a deck's files counted through every file in the order
// read: a line's number (from 1) is that count, which place() turns into
// its own file's.
class Rdlines {
 public:
  // A file of the deck: its name, the file and the line of its include
  // statement.
  struct File {
    std::string name;
    std::size_t parent = 0;
    hxint line = 0;
  };
  Rdlines() { clear(); }
  // Back to the first file and no line.
  void clear();
  // One more line read, of the file read now: its number.
  hxint add() {
    ++reading_.back().line;
    return ++lines_;
  }
  hxint lines() const { return lines_; }
  // The file named by the line last read is read from now on.
  void enter(std::string name);
  // The file read now ends: the one that included it reads on after the
  // line that named it.
  void leave();
  // The files being read (1: the first alone) and the files included.
  std::size_t reading() const { return reading_.size(); }
  // The file read now (0 the first) and its lines read so far.
  std::size_t now() const { return reading_.back().file; }
  hxint local() const { return reading_.back().line; }
  std::size_t includes() const { return files_.size() - 1; }
  const File& file(std::size_t k) const { return files_[k]; }
  Rdplace place(hxint l) const;
  // Line l as a message names it: its number in its own file and, in an
  // included file, " of " its name.
  std::string text(hxint l) const;

 private:
  // A run of lines read from one file: from its count on, of its file
  // from its line on.
  struct Run {
    hxint from;
    std::size_t file;
    hxint local;
  };
  struct Reading {
    std::size_t file;
    hxint line;  // its lines read so far
  };
  std::vector<File> files_;
  std::vector<Reading> reading_;
  std::vector<Run> runs_;
  hxint lines_ = 0;
};

}  // namespace hx
