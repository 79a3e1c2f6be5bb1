#include "common/runfilelines.h"

#include <cstdio>

namespace kelvarin {

namespace {

constexpr std::string_view kPrefix = "Run file ";

struct Word {
  RunFileNews news;
  const char* word;
};
// The word after the prefix; a file made or emptied has none.
constexpr Word kWords[] = {
    {RunFileNews::kKept, "kept"},       {RunFileNews::kRemoved, "removed"},
    {RunFileNews::kEmptied, "emptied"}, {RunFileNews::kFailed, "failed"},
    {RunFileNews::kLeft, "left"},
};

const char* WordOf(RunFileNews news) {
  for (const Word& word : kWords)
    if (word.news == news) return word.word;
  return nullptr;
}

// Appends a text to a line being built; false when it has no room for it.
bool Append(char* line, size_t size, size_t* used, const char* text) {
  for (; *text != '\0'; ++text) {
    if (*used + 1 >= size) return false;
    line[(*used)++] = *text;
  }
  line[*used] = '\0';
  return true;
}

bool AppendNumber(char* line, size_t size, size_t* used, unsigned long long n) {
  char digits[24];
  size_t at = sizeof digits - 1;
  digits[at] = '\0';
  do {
    digits[--at] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0);
  return Append(line, size, used, digits + at);
}

// "<device> <inode>: <path>" after the prefix and word, or false.
bool ParseIdAndPath(const std::string& text, RunFile* file) {
  unsigned long long device = 0;
  unsigned long long inode = 0;
  int pathAt = -1;
  if (std::sscanf(text.c_str(), "%llu %llu:%n", &device, &inode, &pathAt) != 2 || pathAt < 0)
    return false;
  // One blank parts the numbers from the path, which may begin with blanks.
  const size_t pathStart = static_cast<size_t>(pathAt) + 1;
  if (pathStart >= text.size() || text[pathStart - 1] != ' ') return false;
  file->path = text.substr(pathStart);
  file->id = FileId{static_cast<dev_t>(device), static_cast<ino_t>(inode)};
  return true;
}

// One line without its end, or false when it says nothing of a run file.
bool ParseLine(std::string line, RunFile* file) {
  if (line.compare(0, kPrefix.size(), kPrefix) != 0) return false;
  line.erase(0, kPrefix.size());
  file->news = RunFileNews::kMade;
  for (const Word& word : kWords) {
    const std::string lead = std::string(word.word) + " ";
    if (line.compare(0, lead.size(), lead) != 0) continue;
    file->news = word.news;
    line.erase(0, lead.size());
    break;
  }
  return ParseIdAndPath(line, file);
}

}  // namespace

RunFileNews NewsOf(TakeBack result) {
  switch (result) {
    case TakeBack::kRemoved:
      return RunFileNews::kRemoved;
    case TakeBack::kEmptied:
      return RunFileNews::kEmptied;
    case TakeBack::kFailed:
      return RunFileNews::kFailed;
    case TakeBack::kLeftAlone:
      break;
  }
  return RunFileNews::kLeft;
}

size_t FormatRunFileLine(char* line, size_t size, RunFileNews news, FileId id, const char* path) {
  size_t used = 0;
  if (size == 0) return 0;
  line[0] = '\0';
  const char* word = WordOf(news);
  const bool fits =
      Append(line, size, &used, kPrefix.data()) &&
      (word == nullptr || (Append(line, size, &used, word) && Append(line, size, &used, " "))) &&
      AppendNumber(line, size, &used, static_cast<unsigned long long>(id.device)) &&
      Append(line, size, &used, " ") &&
      AppendNumber(line, size, &used, static_cast<unsigned long long>(id.inode)) &&
      Append(line, size, &used, ": ") && Append(line, size, &used, path) &&
      Append(line, size, &used, "\n");
  return fits ? used : 0;
}

std::string RunFileLine(RunFileNews news, const std::string& path, FileId id) {
  std::string line(path.size() + 64, '\0');
  line.resize(FormatRunFileLine(line.data(), line.size(), news, id, path.c_str()));
  return line;
}

std::vector<RunFile> ParseRunFileLines(std::string_view output) {
  std::vector<RunFile> files;
  for (size_t end; (end = output.find('\n')) != std::string_view::npos;) {
    RunFile said;
    const bool parsed = ParseLine(std::string(output.substr(0, end)), &said);
    output.remove_prefix(end + 1);
    if (!parsed) continue;
    bool known = false;
    for (RunFile& file : files)
      if (file.path == said.path && file.id == said.id) {
        file.news = said.news;
        known = true;
      }
    // What became of a file is news only of a file named before.
    if (!known && (said.news == RunFileNews::kMade || said.news == RunFileNews::kKept))
      files.push_back(said);
  }
  return files;
}

}  // namespace kelvarin
