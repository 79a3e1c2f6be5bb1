// What a tool program says on its standard output of the files of its run,
// and how whoever started it reads that back. One line a file and event:
//   "Run file <device> <inode>: <path>"        made or emptied; should the
//       program end before its run finishes, this file is to be taken back
//   "Run file kept <device> <inode>: <path>"   stays whatever ends the run
//   "Run file removed|emptied|failed|left <device> <inode>: <path>"
//       the program took it back itself (removed, emptied, or it could do
//       neither) or let it go (left: its name held another file, or none)
// and once the run has reached the end of its input with every file whole,
// before the claims on them are let go, kRunFinishedLine. A file taken back
// or let go is never taken back again by whoever started the program.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/fileidentity.h"

namespace kelvarin {

inline constexpr const char* kRunFinishedLine = "The run is finished; its files are complete.\n";

// What a line says became of a file.
enum class RunFileNews {
  kMade,     // made or emptied by the run: its to take back
  kKept,     // stays whatever ends the run
  kRemoved,  // taken back: removed
  kEmptied,  // taken back: emptied
  kFailed,   // could be neither removed nor emptied
  kLeft,     // let go: its name held another file, or nothing
};

// The news of a take-back's result.
RunFileNews NewsOf(TakeBack result);

// Writes the line into `line` (its end and a terminating NUL included) and
// returns its length, or 0 when it does not fit in `size`. Uses no memory
// of the heap and no lock, so a signal handler may call it.
size_t FormatRunFileLine(char* line, size_t size, RunFileNews news, FileId id, const char* path);
std::string RunFileLine(RunFileNews news, const std::string& path, FileId id);

struct RunFile {
  std::string path;
  FileId id;
  RunFileNews news = RunFileNews::kMade;  // the last thing said of it

  // Still the run's to take back should the program end before its run
  // finished.
  bool toTakeBack() const { return news == RunFileNews::kMade; }
};
// The files a program's output names, in the order it first named them,
// each with the last news of it; other lines, and a last line without its
// end, are passed over.
std::vector<RunFile> ParseRunFileLines(std::string_view output);

}  // namespace kelvarin
