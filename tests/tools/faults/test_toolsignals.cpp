// The built tool programs, each run from a folder of its own beside its
// parameter file and ended by a signal in the middle of its run: it takes
// back every file the run wrote, says so, and ends as the signal ends a
// process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <thread>
#include <utility>

#include "common/parameterfile.h"
#include "common/runfilelines.h"
#include "tests/support/enginerun.h"
#include "tests/support/testfiles.h"
#include "tests/tools/faults/toolprograms.h"

extern char** environ;

using namespace kelvarin;
using namespace kelvarin::test;
namespace fs = std::filesystem;

namespace {

struct RunningProgram {
  const ToolProgram* program;
  TempDir dir;
  std::string input;
  pid_t pid = -1;
  int errorFd = -1;
  int outputFd = -1;  // -1 when it was started without a standard output
};

// Copies the program beside a parameter file naming an input of `records`,
// and starts it with the variables of `environment` ("NAME=value") set; by
// a shell that runs `shell` first, where it is given.
void Launch(RunningProgram& run, const std::string& records, const std::string& row,
            std::vector<std::string> environment = {}, bool closedOutput = false,
            const std::string& shell = "") {
  const std::string name = run.program->name;
  fs::copy_file(fs::path(KELVARIN_PGM_DIR) / name, run.dir / name);
  run.input = records;
  WriteFile(run.dir / "data.txt", run.input);
  WriteFile(run.dir / kParameterFileName,
            (run.dir / "data.txt") + "\n" + (run.dir / "out.txt") + "\n" + row);
  int errorPipe[2];
  int outputPipe[2];
  ASSERT_EQ(0, ::pipe(errorPipe));
  ASSERT_EQ(0, ::pipe(outputPipe));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, errorPipe[1], STDERR_FILENO);
  if (closedOutput)
    posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO);
  else
    posix_spawn_file_actions_adddup2(&actions, outputPipe[1], STDOUT_FILENO);
  // Multiple's key file goes to a temporary folder of the run's own, where
  // Qt keeps its runtime folder too.
  fs::create_directory(run.dir / "tmp");
  environment.push_back("TMPDIR=" + (run.dir / "tmp"));
  environment.push_back("QT_QPA_PLATFORM=offscreen");
  std::vector<char*> envp;
  for (std::string& variable : environment) envp.push_back(variable.data());
  // A variable set here replaces the inherited one: a shell keeps the last
  // of two.
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string name(*variable, std::strcspn(*variable, "=") + 1);
    if (std::none_of(environment.begin(), environment.end(),
                     [&name](const std::string& set) { return set.rfind(name, 0) == 0; }))
      envp.push_back(*variable);
  }
  envp.push_back(nullptr);
  std::vector<std::string> words = {run.dir / name};
  if (!shell.empty()) words.insert(words.begin(), {"/bin/bash", "-c", shell + "; exec \"$0\""});
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  ASSERT_EQ(0, ::posix_spawn(&run.pid, argv[0], &actions, nullptr, argv.data(), envp.data()));
  posix_spawn_file_actions_destroy(&actions);
  ::close(errorPipe[1]);
  ::close(outputPipe[1]);
  run.errorFd = errorPipe[0];
  run.outputFd = outputPipe[0];
  if (closedOutput) ::close(std::exchange(run.outputFd, -1));
}

// Waits for the program to end; returns its status, with what it wrote to
// its standard error and output.
int Ended(RunningProgram& run, std::string* errorText, std::string* outputText) {
  int status = 0;
  ::waitpid(run.pid, &status, 0);
  for (auto [fd, text] : {std::pair(run.errorFd, errorText), std::pair(run.outputFd, outputText)}) {
    char buffer[4096];
    for (ssize_t n; fd >= 0 && (n = ::read(fd, buffer, sizeof buffer)) > 0;)
      text->append(buffer, static_cast<size_t>(n));
    if (fd >= 0) ::close(fd);
  }
  return status;
}

// The number of the program's threads that take the stop signals.
int ThreadsTakingStopSignals(pid_t pid) {
  int taking = 0;
  for (const auto& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    const std::string status = ReadFile(task.path() / "status");
    const size_t at = status.find("SigBlk:");
    const unsigned long long blocked = std::stoull(status.substr(at + 7), nullptr, 16);
    const unsigned long long stops =
        (1ULL << (SIGTERM - 1)) | (1ULL << (SIGINT - 1)) | (1ULL << (SIGHUP - 1));
    taking += (blocked & stops) != stops ? 1 : 0;
  }
  return taking;
}

// Whether the program has ended within the time given.
bool EndsWithin(const RunningProgram& run, std::chrono::milliseconds time) {
  const auto deadline = std::chrono::steady_clock::now() + time;
  for (;; std::this_thread::sleep_for(std::chrono::milliseconds(10))) {
    siginfo_t ended{};
    if (::waitid(P_PID, static_cast<id_t>(run.pid), &ended, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        ended.si_pid != 0)
      return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
  }
}

// What the program writes to its standard output until it tells the run's
// end, or its output ends (a minute at most).
std::string OutputUntilFinished(const RunningProgram& run) {
  std::string text;
  pollfd output{run.outputFd, POLLIN, 0};
  char buffer[4096];
  for (ssize_t n = 1;
       n > 0 && text.find(kRunFinishedLine) == std::string::npos && ::poll(&output, 1, 60000) > 0;)
    if ((n = ::read(run.outputFd, buffer, sizeof buffer)) > 0)
      text.append(buffer, static_cast<size_t>(n));
  return text;
}

std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

}  // namespace

TEST(BuiltToolPrograms, SignalInTheMiddleOfTheRunTakesBackWhatItWrote) {
  std::vector<std::unique_ptr<RunningProgram>> runs;
  for (const ToolProgram& program : ToolPrograms()) {
    runs.push_back(std::make_unique<RunningProgram>());
    runs.back()->program = &program;
    std::string records;
    for (int n = 1; n <= 100000; ++n) records += program.Numbered(program.record, n) + "\n";
    Launch(*runs.back(), records, program.row);
  }
  // Each run has started once its output file is there; then it works on
  // in the ticks of its progress dialog, and is stopped a few ticks later,
  // however slowly the others start on a busy machine.
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  std::vector<Clock::time_point> startedAt(runs.size(), Clock::time_point::max());
  for (size_t stopped = 0; stopped < runs.size();) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    for (size_t i = 0; i < runs.size(); ++i) {
      if (startedAt[i] == Clock::time_point::min()) continue;  // stopped already
      const bool gone = EndsWithin(*runs[i], std::chrono::milliseconds(0));
      if (startedAt[i] == Clock::time_point::max() && Exists(runs[i]->dir / "out.txt"))
        startedAt[i] = Clock::now();
      if (!gone && Clock::now() - startedAt[i] < std::chrono::milliseconds(300) &&
          Clock::now() < deadline)
        continue;
      // One thread takes the stop signals: the one that waits for them.
      if (!gone) {
        EXPECT_EQ(1, ThreadsTakingStopSignals(runs[i]->pid)) << runs[i]->program->name;
      }
      ::kill(runs[i]->pid, SIGTERM);
      startedAt[i] = Clock::time_point::min();
      ++stopped;
    }
  }

  for (const auto& run : runs) {
    const std::string name = run->program->name;
    std::string errorText;
    std::string outputText;
    const int status = Ended(*run, &errorText, &outputText);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM)
        << name << ": " << status << " " << errorText;
    EXPECT_NE(std::string::npos,
              errorText.find(name + ": stopped by signal 15; the files of this run were removed."))
        << errorText;
    EXPECT_EQ((std::set<std::string>{name, "data.txt", kParameterFileName, "tmp"}),
              Listing(run->dir.path()))
        << name;
    std::set<std::string> temporary = Listing(run->dir / "tmp");
    temporary.erase("runtime-root");
    EXPECT_EQ(std::set<std::string>{}, temporary) << name;
    EXPECT_EQ(run->input, ReadFile(run->dir / "data.txt")) << name;
  }
}

// A signal sent while the run is held inside a write. A stop signal that
// comes as the run settles its files, at its end or as the list of
// multiples is completed, waits until they are whole and told: the finished
// run keeps every file, the list stays whole. A program started without a
// standard output has /dev/null there, and runs. Held in the middle of its
// run, outside every hold: a stop signal ignored since the program started,
// or a hand-over that carries no stop, is passed over and the run finishes
// whole; a stop for which no signal can be queued, or sent to a program
// started with every other signal held back, acts at once all the same. A
// hand-over carrying a stop, queued from outside while the run closes its
// files, is passed over in whichever thread it reaches.
TEST(BuiltToolPrograms, SignalWhileTheRunIsHeldInAWrite) {
  enum Outcome { kWaits, kPassedOver, kActsAtOnce };
  // kForged: the hand-over's signal queued from outside, carrying signo;
  // kMasked: sent to a program started with every other signal held back.
  enum Sent { kKilled, kForged, kMasked };
  const std::set<std::string> checked = {"out.txt", "data.err", "out.log"};
  const std::set<std::string> converted = {"out.txt", "data.eGorvat"};
  const std::set<std::string> multiples = {"data.mul"};
  const char* const list = "duplicate registration(s)";
  const struct {
    const char* name;
    const char* shell;     // run by the shell that starts the program
    const char* pausedAt;  // the signal comes inside the write of the text into it
    const char* text;
    bool closedOutput;
    int signo;
    Sent sent;
    Outcome outcome;
    std::set<std::string> kept;
  } cases[] = {
      {"Tesmar", "", "out.log", "records processed", false, SIGTERM, kKilled, kWaits, checked},
      {"Tesmar", "", "out.log", "records processed", true, SIGTERM, kKilled, kWaits, checked},
      {"Multiple", "", "data.mul", list, false, SIGTERM, kKilled, kWaits, multiples},
      {"Tesmar", "", "out.log", "records processed", false, SIGTERM, kForged, kPassedOver, checked},
      // As nohup starts it; as a shell without job control starts `cmd &`.
      {"Gorvat", "trap '' HUP", "out.txt", "\n", false, SIGHUP, kKilled, kPassedOver, converted},
      {"Tesmar", "trap '' INT", "out.txt", "\n", false, SIGINT, kKilled, kPassedOver, checked},
      {"Tesmar", "", "out.txt", "\n", false, 0, kForged, kPassedOver, checked},
      {"Tesmar", "", "out.txt", "\n", false, SIGTERM, kMasked, kActsAtOnce, {}},
      // No room for a queued signal.
      {"Gorvat", "ulimit -i 0", "out.txt", "\n", false, SIGTERM, kKilled, kActsAtOnce, {}},
      {"Gorvat", "ulimit -i 0", "out.txt", "\n", false, SIGTERM, kMasked, kActsAtOnce, {}},
  };
  for (const auto& c : cases) {
    const ToolProgram& program =
        *std::find_if(ToolPrograms().begin(), ToolPrograms().end(),
                      [&c](const ToolProgram& p) { return p.name == std::string(c.name); });
    const std::string row =
        program.multiple ? ReplaceAll(program.row, " 1 1 0 40 0", " 1 1 1 40 0") : program.row;
    RunningProgram run;
    run.program = &program;
    // Two records a person: twice the same, or one rejected. The output is
    // written in the middle of the run too.
    std::string records;
    for (int n = 1; n <= 20000; ++n)
      records += program.Numbered(n % 4 ? program.record : program.rejected, (n + 1) / 2) + "\n";

    // The files a whole run writes, the report titles left out.
    const std::string parameter = PrepareRun(run.dir, records, row);
    std::map<std::string, std::string> expected;
    auto engine = program.make();
    ASSERT_TRUE(engine->Start(parameter, FixedStartTime()));
    RunToEnd(*engine);
    ASSERT_TRUE(engine->Finish());
    const auto untitled = [&engine](std::string text) {
      const size_t title = text.find(engine->programTitle() + " - ");
      return title == std::string::npos ? text : text.erase(title, text.find('\n', title) - title);
    };
    for (const std::string& name : Listing(run.dir.path())) {
      expected[name] = ReadFile(run.dir / name);
      fs::remove(run.dir / name);
    }

    TempDir marks;
    // As a launcher that forgot to restore its own thread's mask starts it.
    sigset_t held, saved;
    sigfillset(&held);
    for (int stop : {SIGTERM, SIGINT, SIGHUP}) sigdelset(&held, stop);
    if (c.sent != kMasked) sigemptyset(&held);
    ::pthread_sigmask(SIG_BLOCK, &held, &saved);
    Launch(
        run, records, row,
        {std::string("LD_PRELOAD=") + KELVARIN_PAUSE_LIBRARY,
         "KELVARIN_PAUSE_AT_WRITE=" + (run.dir / c.pausedAt),
         std::string("KELVARIN_PAUSE_AT_TEXT=") + c.text, "KELVARIN_PAUSE_FOLDER=" + marks.path(),
         "ASAN_OPTIONS=verify_asan_link_order=0:" +
             std::string(std::getenv("ASAN_OPTIONS") ? std::getenv("ASAN_OPTIONS") : "")},
        c.closedOutput, c.shell);
    ::pthread_sigmask(SIG_SETMASK, &saved, nullptr);
    for (int tick = 0; tick < 3000 && !Exists(marks / "paused"); ++tick)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(Exists(marks / "paused")) << c.name << c.shell;
    EXPECT_EQ(1, ThreadsTakingStopSignals(run.pid)) << c.name;
    const std::string output = fs::read_symlink("/proc/" + std::to_string(run.pid) + "/fd/1");
    EXPECT_EQ(0u, output.rfind(c.closedOutput ? "/dev/null" : "pipe:", 0)) << c.name << output;
    siginfo_t handOver{};
    handOver.si_code = SI_QUEUE;
    handOver.si_pid = run.pid;
    handOver.si_value.sival_int = c.signo;
    ASSERT_EQ(0, c.sent == kForged ? ::syscall(SYS_rt_sigqueueinfo, run.pid, SIGRTMIN, &handOver)
                                   : ::kill(run.pid, c.signo));
    // Time to act, were it taken.
    EXPECT_EQ(c.outcome == kActsAtOnce,
              EndsWithin(run, std::chrono::milliseconds(c.outcome == kActsAtOnce ? 3000 : 300)))
        << c.name << c.shell << c.signo << c.sent;
    WriteFile(marks / "go", "");
    std::string outputText;
    if (c.outcome == kPassedOver) {  // the finished run waits for its OK: a stop ends it
      outputText = OutputUntilFinished(run);
      ::kill(run.pid, SIGTERM);
    } else if (c.outcome == kActsAtOnce) {
      ::kill(run.pid, SIGKILL);  // ended already, unless the stop was lost
    }
    std::string errorText;
    const int status = Ended(run, &errorText, &outputText);

    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << c.name << " " << errorText;
    EXPECT_EQ(c.closedOutput || program.multiple || c.outcome == kActsAtOnce,
              outputText.find(kRunFinishedLine) == std::string::npos)
        << c.name << c.shell << ": " << outputText;
    for (const std::string& name : c.kept)
      EXPECT_TRUE(untitled(expected[name]) == untitled(ReadFile(run.dir / name)))
          << c.name << c.shell << ": " << name;
    std::set<std::string> left = Listing(run.dir.path());
    for (const char* own : {"data.txt", kParameterFileName, "tmp", c.name}) left.erase(own);
    EXPECT_EQ(c.kept, left) << c.name << c.shell;
  }
}
