// Signals that end a run from outside (an interrupt from the terminal, a
// hang-up, a request to terminate) count as the user's Stop: the files the
// run created or emptied are taken back, and the process then ends as the
// signal would have ended it. A file-size limit and a pipe whose reader went
// away become write errors with their message.
//
// A stop signal is a process-wide event, and the kernel hands it to any
// thread that does not hold it back. So every thread holds the stop signals
// back for good: they are held back before any thread is started, and
// threads inherit that. One thread of their own waits for them and hands
// each to the main thread, the one that writes the run's files, as a signal
// of its own that the main thread takes only outside its holds, whatever
// mask the program was started with; in any other thread it does nothing.
// A stop signal ignored when the program started (nohup) stays ignored.
#pragma once

#include <csignal>
#include <string>

#include "common/fileidentity.h"

namespace kelvarin {

// Holds the stop signals back in the calling thread, which must be the only
// one, starts the thread that waits for them and installs the handler that
// takes the run's files back in the calling thread. The program's name
// begins the line the handler writes to the standard error. Called once,
// before anything starts a thread.
void InstallStopSignals(const char* programName);

// While it lives, a stop signal handed to the calling thread waits: until
// the run's files are claimed, or released, or the run's end is told.
class StopSignalsHeld {
 public:
  StopSignalsHeld();
  ~StopSignalsHeld();
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

 private:
  sigset_t m_saved;
};

// Puts a file in the care of the handler: should a stop signal end the
// process, the file is taken back (DiscardOwnFile). Returns the claim's
// number, or -1 when the path is too long or the table is full.
int ClaimRunFile(const std::string& path, int fd, FileId id);
// The file is kept or already taken back: the handler leaves it alone.
void ReleaseRunFile(int claim);
// Number of files claimed now.
int ClaimedRunFiles();

}  // namespace kelvarin
