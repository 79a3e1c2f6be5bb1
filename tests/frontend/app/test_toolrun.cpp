// The check and multiple-primary commands with stand-in tool programs in a
// temporary tools folder: the wizard is driven inside its modal run, then
// the parameter file, the tool's argument, its exit and the report opened
// are looked at.
#include <QScopeGuard>
#include <QTest>

#include <signal.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "frontend/app/toolrun.h"
#include "frontend/wizards/transwiz1.h"
#include "frontend/wizards/transwiz2.h"
#include "frontend/wizards/transwizard.h"
#include "tests/frontend/app/toolruntesting.h"
#include "tests/support/enginerun.h"
#include "tests/support/testfiles.h"
#include "tools/check/tesmarengine.h"

using namespace kelvarin;
using namespace kelvarin::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Fixture for one tool command: a temporary folder holding the tools folder pgm, an input written
// from Records(15, 40) and an output path, plus the job settings and recorders for opened paths,
// help topics and messages. Members initialize in declaration order, so folder must stay first:
// pgm, input and output are all built from it.
struct ToolRun {
  TempDir folder;
  std::string pgm = folder / "pgm";
  std::string input = folder.Write("records.txt", Records(15, 40));
  std::string output = folder / "checked.txt";
  JobSettings job;
  QStringList opened;
  QStringList helpTopics;
  MessageRecorder messages;

  // The tools folder must exist before WriteStandIn or copy_file put a program into it.
  ToolRun() { fs::create_directory(pgm); }
  // The host captures this, so a ToolRun must outlive every run started with its host and must not
  // be copied while one is in use; the two lambdas only record what the command asks to open or
  // show as help.
  ToolRunHost Host() {
    return {&job, FromLocalPath(pgm), nullptr, [this](const QString& path) { opened << path; },
            [this](const QString& topic) { helpTopics << topic; }};
  }
  // Reads a file the tool program left in the tools folder, such as arguments.txt or
  // parameter.seen.
  std::string Seen(const char* name) const { return ReadFile(pgm + "/" + name); }
  // The handler is registered before RunCheck because the wizard runs modally inside that call;
  // registering it afterwards would leave the wizard waiting with no one to drive it.
  void RunCheckCommand() {
    WhenShown<CCHKwizard>([this](CCHKwizard& wizard) { DriveCheck(wizard, input, output); });
    RunCheck(Host());
  }
};

// Kills the program at `path` with `signo` from a thread of its own once
// `ready` holds (in the middle of its run), or after 30 seconds; `meanwhile`
// runs just before the kill.
struct KillWhen {
  // Set by the destructor; ends the polling loop when no matching process was ever found.
  std::atomic<bool> done{false};
  std::thread killer;
  // The thread starts at construction. fs::canonical throws when the program does not exist, so it
  // must already be copied or written; the canonical path is what /proc/<pid>/exe resolves to.
  KillWhen(const std::string& path, std::function<bool()> ready, int signo = SIGKILL,
           std::function<void()> meanwhile = {})
      : killer([this, program = fs::canonical(path), ready, signo, meanwhile] {
          // After 30 seconds ready() is no longer waited for: the first matching process found is
          // killed anyway.
          const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
          // The error_code overloads keep vanished processes and unreadable exe links from
          // throwing; each pass sleeps 5 ms.
          for (std::error_code error; !done; std::this_thread::sleep_for(5ms)) {
            if (!ready() && std::chrono::steady_clock::now() < deadline) continue;
            // Entries of /proc that are not processes fail read_symlink and yield an empty path,
            // which never equals the program.
            for (const auto& entry : fs::directory_iterator("/proc", error))
              if (fs::read_symlink(entry.path() / "exe", error) == program) {
                // Runs while the tool is still alive, so what it changes happens during the run,
                // before the kill.
                if (meanwhile) meanwhile();
                // Only the first matching process is signalled, then the thread ends; if none is
                // running yet, the loop keeps polling.
                return void(::kill(std::stoi(entry.path().filename()), signo));
              }
          }
        }) {}
  // Each test scopes a KillWhen so this join happens just after the run command returns.
  ~KillWhen() {
    done = true;
    killer.join();
  }
};

// Whether `watched` holds something.
std::function<bool()> Written(const std::string& watched) {
  // The path is captured by value so the predicate stays valid after the caller's string is gone.
  return [watched] {
    std::error_code error;
    const auto size = fs::file_size(watched, error);
    // A missing file gives an error and an empty file a size of 0; both count as not yet written.
    return !error && size != 0;
  };
}

// The regular files of a folder, by name.
std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> names;
  // Only regular files are listed, so folders such as pgm or data.d never appear in a comparison.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) names.insert(entry.path().filename());
  return names;
}

// The message a run killed midway gives; the tests pass " were emptied." or a longer ending when
// the take-back did more than remove.
QString KilledMessage(const char* tool, const char* end = " were removed.") {
  return QStringLiteral("stop: ") + tool +
         " ended before the end of its run: the files of this run are incomplete and" + end;
}

}  // namespace

// Each private slot is one test, run in turn by QTEST_MAIN.
class ToolRunTest : public QObject {
  Q_OBJECT

 private slots:
  void checkRunsTesmarAndOpensItsLog();
  void logNamedAsTheToolNamesIt();
  void toolThatDidNotFinishOpensNothing();
  void killedToolTakesBackOnlyWhatItToldOf();
  void builtToolKilledMidRunLeavesWhatItsStopLeaves();
  void secondRunRefusedAndKilledLeavesTheFirstRunAlone();
  void missingToolGivesItsMessage();
  void parameterFileThatCannotBeWrittenStopsTheRun();
  void cancelLeavesTheJobUntouched();
  void multiplePrimaryOpensTheListBesideTheInput();
  void multiplePrimaryWithoutTheListTellsWhereTheNumbersAre();
  void wizardIsGoneWhenTheToolStarts();
  void fileTransferTakesThePathsBack();
};

void ToolRunTest::checkRunsTesmarAndOpensItsLog() {
  ToolRun run;
  // A preset value the check command must still honour when it writes the tool's arguments.
  run.job.optionB = 1;  // left by a conversion
  const std::string log = run.folder / "checked.log";
  // Exit code 0 and the log path: the program is expected to leave arguments.txt and
  // parameter.seen for Seen.
  WriteStandIn(run.pgm + "/Tesmar", 0, log);
  run.RunCheckCommand();
  QCOMPARE(run.messages.Take(), QStringList());
  QCOMPARE(run.Seen("arguments.txt"), std::string("1\n730462\n"));
  // The expected parameter file: input path, output path, then one line of numbers, where Repeat("
  // -1", 16) gives sixteen " -1" entries.
  QCOMPARE(run.Seen("parameter.seen"), run.input + "\n" + run.output + "\n" + "1 8 -1 -1 10 13" +
                                           Repeat(" -1", 16) + " 5 6 7 7 1 2 40 630 0 999\n");
  // The only report opened is the log the tool left.
  QCOMPARE(run.opened, QStringList{FromLocalPath(log)});
  // The copy-back happened before the run.
  QCOMPARE(run.job.topographyStart, 10);
  QCOMPARE(run.job.recordLength, 40);
  QCOMPARE(run.job.fileSize, uint64_t(630));
  QCOMPARE(run.job.outputFile, run.output);
}

void ToolRunTest::logNamedAsTheToolNamesIt() {
  ToolRun run;
  fs::create_directory(run.folder / "out.d");
  // A folder in the output's path checks that the log is derived from the full output path, result
  // giving result.log, while the decoy out.log beside the input is ignored.
  run.output = run.folder / "out.d/result";
  const std::string log = run.folder / "out.d/result.log";
  WriteStandIn(run.pgm + "/Tesmar", 0, log);
  run.folder.Write("out.log", "not this one\n");
  run.RunCheckCommand();
  QCOMPARE(run.opened, QStringList{FromLocalPath(log)});

  // A run whose log the tool removed opens nothing and says nothing.
  WriteStandIn(run.pgm + "/Tesmar", 0, "");
  // With no log path given the program writes none, so the stale log is removed to be sure none is
  // found.
  fs::remove(log);
  run.opened.clear();
  fs::remove(run.folder / "records.frm");  // the next layout is clicked anew
  // Removing arguments.txt lets the final check prove the second run started the program again.
  fs::remove(run.pgm + "/arguments.txt");
  run.RunCheckCommand();
  QCOMPARE(run.opened, QStringList());
  QCOMPARE(run.messages.Take(), QStringList());
  QVERIFY(fs::exists(run.pgm + "/arguments.txt"));
}

void ToolRunTest::toolThatDidNotFinishOpensNothing() {
  const struct {
    int exitCode;   // negative: the tool kills itself
    bool finished;  // it said first that its run finished
    bool logStays;
    // The messages expected, none for plain failing exit codes.
    QStringList messages;
  } cases[] = {{1, false, true, {}},
               {3, false, true, {}},
               {-1, false, false, {KilledMessage("Tesmar")}},
               {-1, true, true, {}}};
  // Exit codes 1 and 3 keep the log quietly; a self-kill before saying it finished takes the log
  // back with the killed message; a self-kill after saying so keeps the log and gives no message.
  for (const auto& c : cases) {
    ToolRun run;
    // An error file from an earlier run must survive any outcome, since this run never told of it.
    const std::string earlier = run.folder.Write("records.err", "an earlier run's\n");
    WriteStandIn(run.pgm + "/Tesmar", c.exitCode, run.folder / "checked.log", c.finished);
    run.RunCheckCommand();
    QCOMPARE(fs::exists(run.folder / "checked.log"), c.logStays);
    QCOMPARE(ReadFile(earlier), std::string("an earlier run's\n"));  // not this run's
    QCOMPARE(run.opened, QStringList());
    QCOMPARE(run.messages.Take(), c.messages);
  }
}

void ToolRunTest::killedToolTakesBackOnlyWhatItToldOf() {
  // Stand-ins of Tesmar that write into the folder of the run as told, then
  // kill themselves; "notes.txt" and "records.chk" are the user's.
  const struct {
    const char* name;
    // Shell lines run in the run's folder; the tell command they use comes from kTellRunFile,
    // prepended before every script.
    const char* script;
    std::map<std::string, std::string> after;  // name -> content; "<missing>" when gone
    // The one message expected for the case; %1 stands for the run's folder.
    QString message;
  } cases[] = {
      {"told files are removed",
       "echo half > checked.txt; tell checked.txt; tell records.err",
       {{"checked.txt", "<missing>"}, {"records.chk", "the user's\n"}},
       KilledMessage("Tesmar")},
      {"a file moved onto a told name stays",
       "echo half > checked.txt; tell checked.txt; mv notes.txt checked.txt; tell records.err",
       {{"checked.txt", "notes\n"}, {"records.err", "<missing>"}},
       KilledMessage("Tesmar")},
      {"a file it never told stays, though it changed during the run",
       "tell checked.txt; echo more >> records.chk",
       {{"checked.txt", "<missing>"}, {"records.chk", "the user's\nmore\n"}},
       KilledMessage("Tesmar")},
      {"a file reached through a link is emptied",
       "echo half > elsewhere.txt; ln -sf elsewhere.txt records.err; tell records.err",
       {{"elsewhere.txt", ""}, {"records.chk", "the user's\n"}},
       KilledMessage("Tesmar", " were emptied.")},
      {"a file the tool took back itself counts as removed",
       "tell checked.txt; printf 'Run file removed %s: %s\\n' "
       "\"$(stat -c '%d %i' checked.txt)\" \"$PWD/checked.txt\"; rm checked.txt",
       {{"checked.txt", "<missing>"}},
       KilledMessage("Tesmar")},
      {"a file that can be neither removed nor emptied is named",
       "tell checked.txt; tell records.err; chattr +i records.err",
       {{"checked.txt", "<missing>"}},
       KilledMessage("Tesmar",
                     " were removed, all but this one, which could be neither removed "
                     "nor emptied:\n%1/records.err")},
      {"nothing told, nothing touched",
       "echo half > checked.txt",
       {{"checked.txt", "half\n"}, {"notes.txt", "notes\n"}},
       "stop: Tesmar ended before the end of its run."},
  };
  for (const auto& c : cases) {
    ToolRun run;
    run.folder.Write("notes.txt", "notes\n");
    run.folder.Write("records.chk", "the user's\n");
    run.folder.Write("records.err", "an earlier run's\n");
    // Each program: change to the folder, define tell, create checked.txt and records.err, run the
    // case's lines, then kill its own shell with SIGKILL so the run never ends normally.
    WriteFile(run.pgm + "/Tesmar", std::string("#!/bin/sh\ncd '") + run.folder.path() + "'\n" +
                                       kTellRunFile + "touch checked.txt records.err\n" + c.script +
                                       "\nkill -KILL $$\n");
    // owner_all includes the execute bit the program needs.
    fs::permissions(run.pgm + "/Tesmar", fs::perms::owner_all);
    run.RunCheckCommand();
    const QStringList messages = run.messages.Take();
    // Fills in the folder's path for the case that names a file.
    const QString expected = QString(c.message).replace("%1", FromLocalPath(run.folder.path()));
    // A file system without an immutable flag keeps no file from root.
    if (::system(("chattr -i '" + (run.folder / "records.err") + "' 2>/dev/null").c_str()) != 0 &&
        expected.contains("neither"))
      continue;
    // The chattr -i just run also clears the immutable flag so the folder can be removed; where it
    // fails, the case expecting the neither-removed-nor-emptied message is skipped.
    QVERIFY2(messages == QStringList{expected}, qPrintable(c.name + (": " + messages.join('|'))));
    for (const auto& [name, content] : c.after)
      QVERIFY2(ReadFile(run.folder / name) == content, (std::string(c.name) + ": " + name).c_str());
    // The input is never a run file, so every case leaves it whole.
    QCOMPARE(ReadFile(run.input), Records(15, 40));
    QCOMPARE(run.opened, QStringList());
  }
}

// Real built programs, killed once their watched file has content, by SIGKILL or SIGTERM.
void ToolRunTest::builtToolKilledMidRunLeavesWhatItsStopLeaves() {
  const struct {
    const char* tool;
    int signo;
    const char* watched;
    std::set<std::string> left;  // the input, its layout file and what a stop keeps
  } cases[] = {
      // A file the user moves onto the output's name stays.
      {"Tesmar", SIGKILL, "records.err", {"records.txt", "records.frm", "checked.txt"}},
      {"Tesmar", SIGTERM, "records.err", {"records.txt", "records.frm", "checked.txt"}},
      // The list of multiples begun while the records are read stays.
      {"Multiple", SIGKILL, "records.exl", {"records.txt", "records.mpr", "records.mul"}},
      {"Multiple", SIGTERM, "records.exl", {"records.txt", "records.mpr", "records.mul"}},
  };
  for (const auto& c : cases) {
    ToolRun run;
    // 50000 records make the run last long enough to be caught midway.
    run.input = run.folder.Write("records.txt", Records(50000, 40));
    const std::string program = run.pgm + "/" + c.tool;
    // The built program is copied into the tools folder so KillWhen can find it by its canonical
    // path.
    fs::copy_file(fs::path(KELVARIN_PGM_DIR) / c.tool, program);
    const bool check = std::string(c.tool) == "Tesmar";
    const std::string notes = run.folder.Write("notes.dat", "the user's notes\n");
    {
      // The block ends the KillWhen right after the run; for the check, notes.dat is moved onto
      // the output's name just before the kill, which is why checked.txt is listed and holds the
      // user's notes.
      KillWhen killing(program, Written(run.folder / c.watched), c.signo, [&] {
        if (check) fs::rename(notes, run.output);
      });
      if (check) {
        run.RunCheckCommand();
      } else {
        WhenShown<CMULwizard>(
            [&run](CMULwizard& wizard) { DriveMultiple(wizard, run.input, run.output, true); });
        RunMultiplePrimary(run.Host());
      }
    }
    // The multiple-primary run adds a line naming the list that stays.
    QCOMPARE(run.messages.Take(),
             QStringList{KilledMessage(c.tool) +
                         (check ? QString()
                                : "\nThe list of multiples stays:\n" +
                                      FromLocalPath(run.folder / "records.mul"))});
    std::set<std::string> left = Listing(run.folder.path());
    // Only the check moves notes.dat away; for Multiple it stays and is left out of the
    // comparison.
    if (!check) left.erase("notes.dat");
    QCOMPARE(left, c.left);
    if (check) QCOMPARE(ReadFile(run.output), std::string("the user's notes\n"));
    QCOMPARE(run.opened, QStringList());
  }
}

// A check of the same input while another run checks it: its Tesmar refuses
// to start, since the first run holds the error file, and is then killed.
// The first run's files are left alone, and it ends whole.
void ToolRunTest::secondRunRefusedAndKilledLeavesTheFirstRunAlone() {
  ToolRun run;
  run.input = run.folder.Write("records.txt", Records(50000, 40));
  const std::string first = run.folder / "first.txt";
  // The first run's parameters differ from those the wizard would write, and its output is
  // first.txt, not the second run's checked.txt.
  const std::string parameters =
      run.folder.Write("first.parameters", run.input + "\n" + first + "\n1 8 -1 -1 10 13" +
                                               Repeat(" -1", 16) + " 5 6 7 7 1 2 40 0 0 999\n");
  // The first run happens in this process, started from that parameter file.
  TesmarEngine engine;
  QVERIFY(engine.Start(parameters, FixedStartTime()));
  // Taken right after the start, so it holds the files the first run made.
  const std::set<std::string> during = Listing(run.folder.path());
  // The first run goes on meanwhile, at a pace that outlasts the second.
  std::thread firstRun([&engine] {
    while (engine.Step(100) == StepStatus::kRunning) std::this_thread::sleep_for(10ms);
  });
  // QCOMPARE returns early on failure; the guard joins the stepping thread then, since destroying
  // a joinable std::thread terminates the program.
  const auto joinFirstRun = qScopeGuard([&firstRun] {
    if (firstRun.joinable()) firstRun.join();
  });

  const std::string program = run.pgm + "/Tesmar";
  fs::copy_file(fs::path(KELVARIN_PGM_DIR) / "Tesmar", program);
  // The kill comes 1.5 seconds after this point, while the refusal's box is showing.
  const auto started = std::chrono::steady_clock::now();
  {
    // The refusal's box waits for its OK when the kill comes; meanwhile the
    // user saves a file at the name of the output the refusal took back.
    KillWhen killing(
        program, [started] { return std::chrono::steady_clock::now() - started > 1500ms; }, SIGKILL,
        [&run] { WriteFile(run.output, "the user's\n"); });
    run.RunCheckCommand();
  }
  // The output its refusal made it took back itself, and said so.
  QCOMPARE(run.messages.Take(), QStringList{KilledMessage("Tesmar")});
  // The user's file, saved at the output's name just before the kill, is not taken back.
  QCOMPARE(ReadFile(run.output), std::string("the user's\n"));
  std::set<std::string> now = Listing(run.folder.path());
  // records.frm and checked.txt belong to the second run; every other file must be exactly as the
  // first run left it.
  now.erase("records.frm");  // the second run's layout
  now.erase("checked.txt");
  QCOMPARE(now, during);

  // The first run must step to its end before endOfInput and Finish are checked.
  firstRun.join();
  QVERIFY(engine.endOfInput());
  QVERIFY(engine.Finish());
  // Its log names its reports, and they are there.
  const std::string log = ReadFile(run.folder / "first.log");
  QVERIFY(log.find("recorded in " + (run.folder / "records.err")) != std::string::npos);
  QVERIFY(Exists(run.folder / "records.err"));
  // records.chk must exist exactly when the first run's log names it.
  QCOMPARE(log.find("records.chk") != std::string::npos, Exists(run.folder / "records.chk"));
}

// No program is written, so starting the tool fails after the parameter file was written.
void ToolRunTest::missingToolGivesItsMessage() {
  ToolRun run;
  run.RunCheckCommand();
  QCOMPARE(run.messages.Take(), QStringList{"stop: Cannot run conversion program!"});
  QVERIFY(fs::exists(run.pgm + "/parameter.dat"));
  QCOMPARE(run.opened, QStringList());
}

void ToolRunTest::parameterFileThatCannotBeWrittenStopsTheRun() {
  ToolRun run;
  WriteStandIn(run.pgm + "/Tesmar", 0, run.folder / "checked.log");
  // A folder at the parameter file's name makes writing it fail.
  fs::create_directory(run.pgm + "/parameter.dat");
  run.RunCheckCommand();
  QCOMPARE(run.messages.Take(), QStringList{"stop: Cannot write the parameter file\n" +
                                            FromLocalPath(run.pgm + "/parameter.dat")});
  // The tool never started.
  QVERIFY(!fs::exists(run.pgm + "/arguments.txt"));
  QCOMPARE(run.opened, QStringList());
  QCOMPARE(run.job.regNoStart, 1);  // the copy-back stands
}

void ToolRunTest::cancelLeavesTheJobUntouched() {
  ToolRun run;
  WriteStandIn(run.pgm + "/Tesmar", 0, run.folder / "checked.log");
  run.job.inputFile = "/elsewhere/old.txt";
  // Cancel after Help on the second page: nothing the wizard held may reach the job.
  WhenShown<CCHKwizard>([&run](CCHKwizard& wizard) {
    FillFiles(wizard, wizard.filesPage(), run.input, run.output);
    DefineVariable(wizard.layoutPage(), kCheckRegNo, 1, 8);
    DefineVariable(wizard.layoutPage(), kCheckSex, 9, 9);
    Press(wizard, QWizard::NextButton);
    Press(wizard, QWizard::HelpButton);
    Press(wizard, QWizard::CancelButton);
  });
  RunCheck(run.Host());
  // Help was asked for the page showing when it was pressed.
  QCOMPARE(run.helpTopics, QStringList{"htm/WizFormatCHK.htm"});
  QCOMPARE(run.job.inputFile, std::string("/elsewhere/old.txt"));
  QCOMPARE(run.job.regNoStart, -1);
  QCOMPARE(run.job.recordLength, 0);
  QVERIFY(!fs::exists(run.pgm + "/parameter.dat"));
  QVERIFY(!fs::exists(run.pgm + "/arguments.txt"));
  // No layout file is left beside the input either.
  QVERIFY(!fs::exists(run.folder / "records.frm"));
}

void ToolRunTest::multiplePrimaryOpensTheListBesideTheInput() {
  ToolRun run;
  fs::create_directory(run.folder / "data.d");
  fs::create_directory(run.folder / "results");
  // Records with a newline ending, 10 of length 30; the list of multiples is expected beside the
  // input in data.d, not beside the output in results.
  run.input = run.folder.Write("data.d/cases.txt", Records(10, 30, "\n"));
  run.output = run.folder / "results/result.dat";
  const std::string list = run.folder / "data.d/cases.mul";
  WriteStandIn(run.pgm + "/Multiple", 0, list);
  WhenShown<CMULwizard>(
      [&run](CMULwizard& wizard) { DriveMultiple(wizard, run.input, run.output, true); });
  RunMultiplePrimary(run.Host());
  QCOMPARE(run.messages.Take(), QStringList());
  QCOMPARE(run.Seen("arguments.txt"), std::string("1\n730462\n"));
  QCOMPARE(run.Seen("parameter.seen"),
           run.input + "\n" + run.output + "\n" +
               "1 8 -1 -1 9 9 10 13 14 17 18 18 21 28 0 1 2 0 1 1 30 310\n");
  // Only the list is opened.
  QCOMPARE(run.opened, QStringList{FromLocalPath(list)});
  QCOMPARE(run.job.incidenceDateFormat, 0);
  QCOMPARE(run.job.duplicatesToFile, 1);
  // A cases.mpr file is also left beside the input.
  QVERIFY(fs::exists(run.folder / "data.d/cases.mpr"));
}

// The same command with the list turned off in the wizard: nothing is opened, and an information
// message names the output instead.
void ToolRunTest::multiplePrimaryWithoutTheListTellsWhereTheNumbersAre() {
  ToolRun run;
  run.input = run.folder.Write("cases.txt", Records(10, 30, "\n"));
  run.output = run.folder / "result.dat";
  WriteStandIn(run.pgm + "/Multiple", 0, run.folder / "cases.mul");
  WhenShown<CMULwizard>(
      [&run](CMULwizard& wizard) { DriveMultiple(wizard, run.input, run.output, false); });
  RunMultiplePrimary(run.Host());
  QCOMPARE(
      run.messages.Take(),
      QStringList{
          "information: A number greater than 0 indicating a duplicate registration has been added "
          "at the end of the corresponding record in the file " +
          FromLocalPath(run.output)});
  QCOMPARE(run.opened, QStringList());
  QCOMPARE(run.job.duplicatesToFile, 0);
}

// The wizard must be destroyed before each tool starts, checked for both commands.
void ToolRunTest::wizardIsGoneWhenTheToolStarts() {
  ToolRun run;
  const std::string gone = run.pgm + "/wizard.gone";
  // The wizard leaves a mark beside the tool as it is destroyed.
  const auto markWhenDestroyed = [&gone](QWidget& wizard) {
    // The lambda holds gone by reference, which stays valid since the wizard is destroyed inside
    // the run command, within this function.
    QObject::connect(&wizard, &QObject::destroyed, [&gone] { WriteFile(gone, ""); });
  };
  WriteStandIn(run.pgm + "/Tesmar", 0, "");
  WhenShown<CCHKwizard>([&](CCHKwizard& wizard) {
    markWhenDestroyed(wizard);
    DriveCheck(wizard, run.input, run.output);
  });
  RunCheck(run.Host());
  // wizard.seen is expected to hold the marker's path and a newline.
  QCOMPARE(run.Seen("wizard.seen"), gone + "\n");

  // The marker is removed so the second command must leave its own.
  fs::remove(gone);
  WriteStandIn(run.pgm + "/Multiple", 0, "");
  WhenShown<CMULwizard>([&](CMULwizard& wizard) {
    markWhenDestroyed(wizard);
    DriveMultiple(wizard, run.input, run.output, true);
  });
  RunMultiplePrimary(run.Host());
  QCOMPARE(run.Seen("wizard.seen"), gone + "\n");
}

void ToolRunTest::fileTransferTakesThePathsBack() {
  ToolRun run;
  // A semicolon-separated input with a header row and CRLF line ends.
  run.input = run.folder.Write("cases.csv", "Id;Sex;Note\r\n7;1;a\r\n12;2;b\r\n");
  run.output = run.folder / "cases.prn";
  run.job.firstRowHasNames = 1;
  run.job.regNoStart = 3;
  // Registers the driver for the next file transfer; without finish it presses Cancel right after
  // Help.
  const auto drive = [&run](bool finish) {
    WhenShown<CTRANSwizard>([&run, finish](CTRANSwizard& wizard) {
      wizard.settings().inputFolder = "/chosen/in";  // as Browse sets them
      wizard.settings().outputFolder = "/chosen/out";
      wizard.filesPage()->firstRowHasNamesBox()->setChecked(true);
      FillFiles(wizard, wizard.filesPage(), run.input, run.output);
      Press(wizard, QWizard::HelpButton);
      if (!finish) return Press(wizard, QWizard::CancelButton);
      Press(wizard, QWizard::FinishButton);
      // The second Finish is pressed only once the transfer has finished.
      QVERIFY(QTest::qWaitFor(
          [&wizard] { return wizard.columnsPage()->transferState() == CTRANSwiz2::kFinished; }));
      Press(wizard, QWizard::FinishButton);
    });
  };
  drive(false);
  RunFileTransfer(run.Host());
  // A cancelled transfer leaves the job as it was.
  QCOMPARE(run.job.inputFile, std::string());
  QCOMPARE(run.job.firstRowHasNames, 1);

  drive(true);
  RunFileTransfer(run.Host());
  QCOMPARE(run.messages.Take(), QStringList());
  QCOMPARE(run.helpTopics, QStringList(2, "htm/FileTransfer.htm"));
  QCOMPARE(ReadFile(run.output), std::string("    1\n    2\n"));  // Sex, ticked by its name
  QCOMPARE(run.job.inputFile, run.input);
  QCOMPARE(run.job.outputFile, run.output);
  QCOMPARE(run.job.inputFolder, std::string("/chosen/in"));
  QCOMPARE(run.job.outputFolder, std::string("/chosen/out"));
  // The finished transfer clears this setting even though the box was ticked.
  QCOMPARE(run.job.firstRowHasNames, 0);
  QCOMPARE(run.job.regNoStart, 3);
  // File transfer writes nothing into the tools folder.
  QVERIFY(fs::is_empty(run.pgm));  // no parameter file, no tool
}

// Creates the application and runs every private slot of ToolRunTest.
QTEST_MAIN(ToolRunTest)
#include "test_toolrun.moc"
