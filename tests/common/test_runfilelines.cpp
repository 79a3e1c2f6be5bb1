// What a tool tells on its standard output of the files of its run, read back
// among the other lines it writes: any path a parameter line can hold, the
// last news of each file, and only whole lines.
#include "common/runfilelines.h"

#include <gtest/gtest.h>

using namespace kelvarin;

TEST(RunFileLines, ReadBackWithTheLastNewsOfEachFile) {
  const FileId a{2049, 12345678901ULL};
  const FileId b{7, 8};
  const FileId c{7, 9};
  const std::string output =
      "Qt says something\n" + RunFileLine(RunFileNews::kMade, "/data/out.txt", a) +
      RunFileLine(RunFileNews::kMade, " lead: blank.txt", b) +
      RunFileLine(RunFileNews::kKept, "/data/cases.mul", c) + "Run file 1 2:\n" +
      "Run file removed 2049 12345678901: /data/out.txt\n" +
      RunFileLine(RunFileNews::kEmptied, "/never/told", a) + kRunFinishedLine +
      RunFileLine(RunFileNews::kRemoved, "/data/cases.mul", c) +
      RunFileLine(RunFileNews::kMade, "/cut/short", a).substr(0, 20);
  const struct {
    const char* path;
    FileId id;
    RunFileNews news;
  } expected[] = {{"/data/out.txt", a, RunFileNews::kRemoved},
                  {" lead: blank.txt", b, RunFileNews::kMade},
                  {"/data/cases.mul", c, RunFileNews::kRemoved}};
  const std::vector<RunFile> files = ParseRunFileLines(output);
  ASSERT_EQ(std::size(expected), files.size());
  for (size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(expected[i].path, files[i].path);
    EXPECT_EQ(expected[i].id, files[i].id) << i;
    EXPECT_EQ(expected[i].news, files[i].news) << i;
  }
  EXPECT_TRUE(files[1].toTakeBack());
  char small[24];
  EXPECT_EQ(0u, FormatRunFileLine(small, sizeof small, RunFileNews::kLeft, a, "/data/out.txt"));
}
