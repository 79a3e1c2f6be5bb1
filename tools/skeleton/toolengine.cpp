/*
 * Runs a tool from start to end: Start reads the parameter file, lets the program parse its row
 * and declare its outputs, checks the paths, opens every file, empties the outputs and writes the
 * headers. Step reads records in batches, and Finish writes the summaries, flushes, removes what
 * should not stay and closes. Each declared file is an entry of m_files whose index plus one is
 * its slot. Its claim, inCare and said fields record whether the stop signals' handler holds it
 * and what the run news listener was last told. Finish does its work once; later calls return the
 * first result.
 */
#include "tools/skeleton/toolengine.h"

#include <cstdio>
#include <cstring>

#include "common/fileidentity.h"
#include "common/parameterfile.h"
#include "common/reportname.h"
#include "tools/skeleton/stopsignals.h"

namespace kelvarin {

namespace {
// Used when opening or emptying fails with no more specific reason.
const char kCannotOpenFiles[] = "Cannot open file(s). Program halted\n";
}

ToolEngine::ToolEngine(std::string programTitle) : m_programTitle(std::move(programTitle)) {}

// Drops every claim without telling any news, so destruction sends no lines to the listener.
ToolEngine::~ToolEngine() { ReleaseClaims(false); }

void ToolEngine::Tell(const std::string& line) {
  if (m_runNewsListener) m_runNewsListener(line);
}

// The claim always goes. A line is told only for a file already told as kMade or kKept, and only
// when the news differs. Example: said kMade, news kKept, so kKept is told; a second LetGo with
// kKept returns at once.
void ToolEngine::LetGo(DeclaredFile& declared, RunFileNews news) {
  ReleaseRunFile(declared.claim);
  declared.claim = -1;
  // Once taken back or let go, a file has no more news.
  if (!declared.said || declared.said == news ||
      (declared.said != RunFileNews::kMade && declared.said != RunFileNews::kKept))
    return;
  declared.said = news;
  Tell(RunFileLine(news, declared.path, declared.file->id()));
}

// With tell, each file goes through LetGo as kKept; without it, only the claims are dropped and
// said is left as it was.
void ToolEngine::ReleaseClaims(bool tell) {
  for (auto& declared : m_files) {
    if (tell) {
      LetGo(declared, RunFileNews::kKept);
      continue;
    }
    ReleaseRunFile(declared.claim);
    declared.claim = -1;
  }
}

// What the file's own Discard reports decides the news that is told.
void ToolEngine::Discard(DeclaredFile& declared) {
  const TakeBack result = declared.file->Discard();
  LetGo(declared, NewsOf(result));
}

// Returns false so that callers can return it directly. m_started is still false here, so a later
// Finish only closes the input.
bool ToolEngine::FailStart(const std::string& message) {
  // Files this run created go again; files it found stay as they were.
  for (auto& declared : m_files)
    if (declared.file) Discard(declared);
  ReleaseClaims(true);
  m_input.Close();
  m_message = message;
  m_messageIcon = MessageIcon::kStop;
  m_running = false;
  return false;
}

bool ToolEngine::Start(const std::string& parameterFile, const std::tm& startTime) {
  // A stop signal waits until every file the start makes is in the handler's care.
  StopSignalsHeld held;
  // Stored first, because ReportTitle in WriteHeaders reads it.
  m_startTime = startTime;
  ParameterFileLines lines;
  switch (ReadParameterFile(parameterFile, &lines)) {
    case ParameterFileStatus::kOk:
      break;
    case ParameterFileStatus::kCannotOpen:
    case ParameterFileStatus::kReadError:
      return FailStart(parameterFile + ":\r\ncannot open parameter file: program halted!");
    case ParameterFileStatus::kIncomplete:
      return FailStart(parameterFile +
                       ":\r\nthe parameter file has fewer than three lines: program halted!");
    case ParameterFileStatus::kTooLarge:
      return FailStart(parameterFile + ":\r\nthe lines of the parameter file are longer than " +
                       std::to_string(kMaxParameterFileBytes) + " bytes: program halted!");
    case ParameterFileStatus::kNulInPath:
      return FailStart(parameterFile +
                       ":\r\na path in the parameter file holds a NUL character: program halted!");
  }
  m_inputPath = lines.inputPath;
  m_outputPath = lines.outputPath;

  std::string error;
  if (!ReadRow(lines.row, &error))
    return FailStart(parameterFile + ":\r\nparameter row: " + error + ": program halted!");

  // Declarations start from an empty list, so the first declared file gets slot 1.
  m_files.clear();
  DeclareFiles();
  // Paths are checked before anything is opened, so a clash leaves every existing file untouched.
  if (!CheckPaths(parameterFile) || !OpenFiles()) return false;

  // m_started is set only on success; Finish reads it to tell a failed start from a run.
  WriteHeaders();
  m_started = true;
  m_running = true;
  return true;
}

// Named holds pointers into members and m_files, which stay unchanged while the check runs. The
// input and the parameter file take entries 0 and 1.
bool ToolEngine::CheckPaths(const std::string& parameterFile) {
  struct Named {
    const std::string* path;
    std::string role;
  };
  std::vector<Named> named;
  named.push_back({&m_inputPath, "input file"});
  named.push_back({&parameterFile, "parameter file"});
  for (const auto& declared : m_files)
    if (declared.open && !declared.temporary) named.push_back({&declared.path, declared.role});

  // Every file written must differ from the input, the parameter file and
  // every other file written.
  for (size_t i = 2; i < named.size(); ++i) {
    if (named[i].path->empty()) continue;
    for (size_t j = 0; j < i; ++j) {
      if (named[j].path->empty() || !SameFile(*named[i].path, *named[j].path)) continue;
      return FailStart(*named[i].path + ":\r\nthe " + named[i].role + " and the " + named[j].role +
                       " are the same file: program halted!");
    }
  }
  return true;
}

// Two passes: every file is opened first, and only then emptied.
bool ToolEngine::OpenFiles() {
  if (!m_input.Open(m_inputPath)) {
    switch (m_input.openResult()) {
      case OpenForReading::kNotRegular:
        return FailStart(m_inputPath +
                         ":\r\nthe input file is not a regular file: program halted!");
      case OpenForReading::kInUse:
        return FailStart(m_inputPath +
                         ":\r\nthe input file is being written by another run: program halted!");
      default:
        return FailStart(kCannotOpenFiles);
    }
  }
  for (auto& declared : m_files) {
    if (!declared.open) continue;
    // A device or a pipe is no output: reports would be named beside it
    // (/dev/null.log). One found there is not even opened; a folder cannot
    // be opened.
    const std::string notRegular =
        declared.path + ":\r\nthe " + declared.role + " is not a regular file: program halted!";
    // Checked by name before opening, because opening a device or pipe is already wrong.
    if (!declared.temporary && NamesDeviceOrPipe(declared.path)) return FailStart(notRegular);
    declared.file = std::make_unique<ReportFile>();
    ReportFile& file = *declared.file;
    const bool opened =
        declared.temporary ? file.OpenTemporary(declared.path) : file.Open(declared.path);
    // A temporary's pattern is replaced by the name it was made with, which FilePath then shows.
    if (declared.temporary && opened) declared.path = file.path();
    // Checked again on the opened descriptor.
    if (opened && !IsRegularFile(file.fd())) return FailStart(notRegular);
    // The index comes from the entry's position in m_files.
    if (opened && file.owned()) TakeIntoCare(static_cast<size_t>(&declared - m_files.data()));
    if (opened) continue;
    // A file held by another run gets its own message; any other failure gets the general one.
    if (file.inUse())
      return FailStart(declared.path + ":\r\nthe " + declared.role +
                       " is in use by another run: program halted!");
    return FailStart(kCannotOpenFiles);
  }
  // Only now, with every file open, are earlier contents emptied.
  for (size_t i = 0; i < m_files.size(); ++i) {
    if (!m_files[i].file) continue;
    if (!m_files[i].file->Truncate()) return FailStart(kCannotOpenFiles);
    TakeIntoCare(i);
  }
  return true;
}

// The slot passed to KeepFile is index + 1. A file kept even after a Stop is told as kKept and
// gets no claim. Otherwise it is told as kMade and claimed with its path, descriptor and id.
void ToolEngine::TakeIntoCare(size_t index) {
  DeclaredFile& declared = m_files[index];
  if (declared.inCare || !declared.file || !declared.file->owned()) return;
  declared.inCare = true;
  // A temporary is marked in care but is never claimed or told.
  if (declared.temporary) return;  // it has no name to take back
  // A file the Stop keeps (a list already begun) stays whatever ends the run.
  declared.said =
      KeepFile(static_cast<int>(index) + 1, false) ? RunFileNews::kKept : RunFileNews::kMade;
  if (declared.said == RunFileNews::kMade)
    declared.claim = ClaimRunFile(declared.path, declared.file->fd(), declared.file->id());
  Tell(RunFileLine(*declared.said, declared.path, declared.file->id()));
}

// Returns the new size, that is, the file's 1-based position.
int ToolEngine::DeclareFile(const std::string& path, const std::string& role, bool open) {
  DeclaredFile declared;
  declared.path = path;
  declared.role = role;
  declared.open = open;
  m_files.push_back(std::move(declared));
  return static_cast<int>(m_files.size());
}

// The pattern stays as the path until OpenFiles replaces it.
int ToolEngine::DeclareTemporaryFile(const std::string& pattern, const std::string& role) {
  const int slot = DeclareFile(pattern, role);
  m_files.back().temporary = true;
  return slot;
}

bool ToolEngine::CompleteFile(int slot) {
  if (slot < 1 || slot > static_cast<int>(m_files.size())) return false;
  DeclaredFile& declared = m_files[static_cast<size_t>(slot) - 1];
  // A file that is absent or already closed reports its ok state, which is false when it was never
  // opened.
  if (!declared.file || !declared.file->isOpen()) return declared.file && declared.file->ok();
  StopSignalsHeld held;
  // If Close fails, the claim stays, so a Stop can still take the file back.
  if (!declared.file->Close()) return false;
  LetGo(declared, RunFileNews::kKept);
  return true;
}

ReportFile& ToolEngine::File(int slot) {
  // Every bad or unopened slot returns this one shared, default-made ReportFile.
  static ReportFile closed;
  if (slot < 1 || slot > static_cast<int>(m_files.size()) || !m_files[slot - 1].file) return closed;
  return *m_files[slot - 1].file;
}

const ReportFile& ToolEngine::File(int slot) const {
  // Reuses the non-const lookup.
  return const_cast<ToolEngine*>(this)->File(slot);
}

bool ToolEngine::FileOpen(int slot) const {
  return slot >= 1 && slot <= static_cast<int>(m_files.size()) && m_files[slot - 1].file &&
         m_files[slot - 1].file->isOpen();
}

std::string ToolEngine::FilePath(int slot) const {
  // Declared slots give their path even when declared with open = false; any other slot gives an
  // empty string.
  if (slot == kInputSlot) return m_inputPath;
  if (slot >= 1 && slot <= static_cast<int>(m_files.size())) return m_files[slot - 1].path;
  return std::string();
}

bool ToolEngine::CheckRecordLength(int recordLength, std::string* error) const {
  if (recordLength >= 1 && recordLength <= kMaxRecordLength) return true;
  *error = "the record length " + std::to_string(recordLength) + " is not between 1 and " +
           std::to_string(kMaxRecordLength);
  return false;
}

bool ToolEngine::CheckField(const char* name, int first, int width, int recordLength,
                            std::string* error) const {
  if (first < 1) return true;
  // The last column is first + width - 1. Example: first 5, width 3 gives columns 5 to 7. A width
  // of 0 fails the check in CheckSpan.
  return CheckSpan(name, first, first + width - 1, recordLength, error);
}

bool ToolEngine::CheckSpan(const char* name, int first, int last, int recordLength,
                           std::string* error) const {
  // A first column below 1 means the variable is absent, so it passes.
  if (first < 1) return true;
  if (last < first) {
    *error = std::string(name) + " ends at column " + std::to_string(last) +
             ", before its first column " + std::to_string(first);
    return false;
  }
  // Example: columns 10 to 12 in records of 11 characters fail here.
  if (last > recordLength) {
    *error = std::string(name) + " at columns " + std::to_string(first) + " to " +
             std::to_string(last) + " does not fit in records of " + std::to_string(recordLength) +
             " characters";
    return false;
  }
  return true;
}

// The expected count uses integer division. Example: fileSize 1000 with 82 bytes per record
// expects 12 records. 6 done gives 50; 13 done gives 108.3, which is clamped to 100. A zero
// divisor or a zero estimate gives 0.
int ToolEngine::ProgressOf(long long done) const {
  if (m_bytesPerRecord == 0) return 0;
  const uint64_t estimate = m_fileSize / m_bytesPerRecord;
  if (estimate == 0) return 0;
  const double position = static_cast<double>(done) * 100.0 / static_cast<double>(estimate);
  return position >= 100.0 ? 100 : static_cast<int>(position);
}

// At the end of the input the bar shows 100, whatever the estimate says.
int ToolEngine::Progress() const { return m_endOfInput ? 100 : ProgressOf(m_records); }

// A program's own slots show 0 unless it overrides this method.
long long ToolEngine::Counter(int slot) const {
  switch (slot) {
    case kRecordsCounter:
      return m_records;
    case kErrorsCounter:
      return m_errors;
    case kWarningsCounter:
      return m_warnings;
    default:
      return 0;
  }
}

std::string ToolEngine::ReportTitle() const {
  return kelvarin::ReportTitle(m_programTitle, m_startTime);
}

StepStatus ToolEngine::Step(int maxRecords) {
  // After a Stop, a Halt or a failure, m_endOfInput is false, so this reports kHalted.
  if (!m_running) return m_endOfInput ? StepStatus::kFinished : StepStatus::kHalted;
  const size_t length = static_cast<size_t>(m_recordLength);
  for (int i = 0; i < maxRecords; ++i) {
    std::string_view record;
    // A failed read ends the run as failed; a clean end goes through FinishInput.
    if (!m_input.Next(&record)) return m_input.failed() ? FailRead() : FinishInput();
    if (record.size() != length)
      ProcessWrongLength(record);
    else
      ProcessRecord(record);
    // Records of the wrong length are counted too. With maxRecords of 0 or less, only the write
    // check runs.
    ++m_records;
  }
  return CheckWrites();
}

// m_endOfInput stays false, so Finish judges the run incomplete.
void ToolEngine::Stop() { m_running = false; }

// Does not set m_failed; the run is incomplete only because the end of the input was not reached.
StepStatus ToolEngine::Halt(const std::string& message, MessageIcon icon) {
  m_running = false;
  m_message = message;
  m_messageIcon = icon;
  return StepStatus::kHalted;
}

StepStatus ToolEngine::FailRead() {
  m_failed = true;
  Halt(m_inputPath + ":\r\ncannot read the input file: program halted!", MessageIcon::kStop);
  return StepStatus::kFailed;
}

std::string ToolEngine::WriteFailure(const DeclaredFile& declared) const {
  const int error = declared.file->errorNumber();
  return declared.path + ":\r\ncannot write the file" +
         (error == 0 ? std::string() : std::string(" (") + std::strerror(error) + ")") +
         ": program halted!";
}

StepStatus ToolEngine::FailWrite() {
  std::string message;
  // The message names the first failed file in declaration order.
  for (const auto& declared : m_files)
    if (declared.file && !declared.file->ok()) {
      message = WriteFailure(declared);
      break;
    }
  m_failed = true;
  Halt(message, MessageIcon::kStop);
  return StepStatus::kFailed;
}

StepStatus ToolEngine::CheckWrites() {
  for (const auto& declared : m_files)
    if (declared.file && !declared.file->ok()) return FailWrite();
  return StepStatus::kRunning;
}

StepStatus ToolEngine::FinishInput() {
  // A write failure keeps m_endOfInput false, so the run cannot count as finished.
  if (CheckWrites() == StepStatus::kFailed) return StepStatus::kFailed;
  m_endOfInput = true;
  m_running = false;
  return StepStatus::kFinished;
}

void ToolEngine::SetStatus(const std::string& text) {
  m_status = text;
  if (m_statusListener) m_statusListener(m_status);
}

void ToolEngine::ShowCounter(int slot, long long value) {
  if (m_counterListener) m_counterListener(slot, value);
}

// By default a file stays only after a completed run; the slot is not used.
bool ToolEngine::KeepFile(int, bool completed) const { return completed; }

void ToolEngine::DiscardUnlessKept(size_t index, bool completed) {
  DeclaredFile& declared = m_files[index];
  if (!declared.file) return;
  // Temporaries always go, whatever KeepFile says.
  if (declared.temporary || !KeepFile(static_cast<int>(index) + 1, completed)) Discard(declared);
}

bool ToolEngine::Finish() {
  if (m_finished) return m_finishResult;
  // A stop signal during the end of the run waits until it is settled and
  // told.
  StopSignalsHeld held;
  m_finished = true;
  m_running = false;
  if (!m_started) {
    // A failed start has taken back what it made already.
    m_input.Close();
    return m_finishResult = false;
  }
  // Summaries are written after a Stop or a failure too.
  WriteSummaries();

  // Every file is judged once all it holds has reached it.
  bool completed = m_endOfInput && !m_failed;
  auto noteFailure = [this, &completed](const DeclaredFile& declared) {
    // Only the first failure of an otherwise good run sets the message. An earlier read or write
    // message from Step is never overwritten.
    if (completed && !m_failed) {
      m_message = WriteFailure(declared);
      m_messageIcon = MessageIcon::kStop;
      m_closeFailed = true;
    }
    completed = false;
  };
  // Flushing before the keep decisions means a file that cannot take its buffered data makes the
  // run incomplete.
  if (completed)
    for (const auto& declared : m_files)
      if (declared.file && declared.file->isOpen() && !declared.file->Flush())
        noteFailure(declared);
  for (size_t i = 0; i < m_files.size(); ++i) DiscardUnlessKept(i, completed);
  for (const auto& declared : m_files)
    if (declared.file && declared.file->isOpen() && !declared.file->Close()) noteFailure(declared);
  // A file that failed to close makes the whole run a failure after all.
  if (m_closeFailed)
    for (size_t i = 0; i < m_files.size(); ++i) DiscardUnlessKept(i, false);
  // Told while the files are still claimed, so that no signal can find the
  // run finished on disk but not to whoever started the program.
  if (completed) Tell(kRunFinishedLine);
  // A completed run drops its claims silently, since the finished line already covers them.
  // Otherwise each told file whose fate was not yet told is told as kKept.
  ReleaseClaims(!completed);
  m_input.Close();
  // Cached for repeated calls.
  m_finishResult = completed;
  return completed;
}

}  // namespace kelvarin
