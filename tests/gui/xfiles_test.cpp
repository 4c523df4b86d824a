// The file services of the X layer: the write-permission test, the journal back-ups.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "gui/x11/xfiles.h"
#include "tests/support/session.h"

namespace {

using namespace hx;

// The whole name counts, however long: a file at the end of a path of more
// than 255 characters is found and judged like any other.
TEST(Filewritable, TakesTheWholePath) {
  hxtest::Tempdir t("hxfiles");
  std::string path = t.dir;
  while (path.size() < 300) {
    path += "/" + std::string(40, 'd');
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
  }
  const std::string file = path + "/hsave";
  hxtest::writefile(file, "journal\n");
  ASSERT_GT(file.size(), 255u);
  hxint flag = -1;
  filewritable(file.data(), static_cast<hxint>(file.size()), flag);
  EXPECT_EQ(flag, 1);
  const std::string missing = path + "/nothing";
  filewritable(missing.data(), static_cast<hxint>(missing.size()), flag);
  EXPECT_EQ(flag, 0);
}

// Write permission is the system's judgement for the user: a group the
// user belongs to besides the primary one gives its write bit, and the
// group's bits apply to a member even where the others' bits would allow
// more. Files of other owners and groups need the superuser to make; the
// judging is then done by a child process that has become an ordinary user
// (primary group 65534, a second group 100).
TEST(Filewritable, EveryGroupOfTheUserCounts) {
  if (::geteuid() != 0) GTEST_SKIP() << "files of other owners need the superuser to make";
  hxtest::Tempdir t("hxfilesgrp");
  ASSERT_EQ(::chmod(t.dir.c_str(), 0755), 0);
  struct Case {
    const char* name;
    uid_t uid;
    gid_t gid;
    mode_t mode;
    hxint writable;
  };
  const Case cases[] = {
      {"group", 12345, 100, 0664, 1},   // a second group of the user
      {"groupro", 12345, 100, 0646, 0}, // its bits, not the others'
      {"other", 12345, 4242, 0662, 1},  // a group the user is not in
      {"otherro", 12345, 4242, 0664, 0},
      {"ownerro", 65534, 100, 0464, 0},  // the owner's bits first
  };
  for (const Case& c : cases) {
    const std::string f = t.path(c.name);
    hxtest::writefile(f, "journal\n");
    ASSERT_EQ(::chown(f.c_str(), c.uid, c.gid), 0);
    ASSERT_EQ(::chmod(f.c_str(), c.mode), 0);
  }
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const gid_t groups[] = {100};
    if (::setgroups(1, groups) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(100);
    int wrong = 0;
    for (const Case& c : cases) {
      const std::string f = t.path(c.name);
      hxint flag = -1;
      filewritable(f.data(), static_cast<hxint>(f.size()), flag);
      wrong = wrong * 2 + (flag != c.writable ? 1 : 0);
    }
    ::_exit(wrong);
  }
  int ws = 0;
  ASSERT_EQ(::waitpid(pid, &ws, 0), pid);
  ASSERT_TRUE(WIFEXITED(ws));
  ASSERT_NE(WEXITSTATUS(ws), 100) << "the child could not become an ordinary user";
  // One bit a case, the first case highest: each set bit is a wrong answer.
  EXPECT_EQ(WEXITSTATUS(ws), 0);
}

// A back-up is the journal byte for byte with the journal's own mode, both
// steps of the chain, whatever the process's file-creation mask.
TEST(Journalbackup, KeepsContentsAndMode) {
  hxtest::Tempdir t("hxbackup");
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(::chdir(t.dir.c_str()), 0);
  const mode_t mask = ::umask(077);
  const std::string text("journal\n\0line two\n", 19);
  hxtest::writefile("hsave", text);
  struct stat one {}, two {};
  const int made1 = ::chmod("hsave", 0640) == 0 ? static_cast<int>(journalbackup(1)) : -1;
  const int st1 = ::stat("hsave#", &one);
  const int made2 = ::chmod("hsave#", 0604) == 0 ? static_cast<int>(journalbackup(2)) : -1;
  const int st2 = ::stat("hsave##", &two);
  ::umask(mask);
  ASSERT_EQ(::chdir(cwd), 0);
  ASSERT_EQ(made1, 0);
  ASSERT_EQ(made2, 0);
  ASSERT_EQ(st1, 0);
  ASSERT_EQ(st2, 0);
  EXPECT_EQ(one.st_mode & 07777, 0640u);
  EXPECT_EQ(two.st_mode & 07777, 0604u);
  EXPECT_EQ(hxtest::readfile(t.path("hsave#")), text);
  EXPECT_EQ(hxtest::readfile(t.path("hsave##")), text);
}

}  // namespace
