#include "tools/skeleton/stopsignals.h"

#include <limits.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "common/runfilelines.h"

namespace kelvarin {

namespace {

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kMaxClaims = 32;

// A claimed file. The fields are written before `used` is set and read by
// the handler only when it is set.
struct Claim {
  volatile sig_atomic_t used = 0;
  int fd = -1;
  FileId id;
  char path[PATH_MAX] = {};
};

Claim g_claims[kMaxClaims];
char g_programName[64] = "tool";
pthread_t g_mainThread;
pid_t g_mainThreadId = 0;
// The stop signals the run takes: those not ignored when the program
// started. One ignored then (nohup, a background job of a shell) stays
// ignored, as the one who started the program asked.
sigset_t g_takenStops;
// A stop for which no signal could be queued; the main thread's handler
// finds it there when the wake-up signal comes.
volatile sig_atomic_t g_stopWithoutHandOver = 0;

// The signal by which a stop reaches the main thread; it carries the stop
// signal's number.
int HandOverSignal() { return SIGRTMIN; }

// Wakes the main thread for a stop when no signal can be queued (the user's
// limit of queued signals is reached): a signal below the real-time ones is
// delivered all the same. By default it is ignored, and nothing else sends
// it to a program of ours.
constexpr int kWakeSignal = SIGURG;

sigset_t StopSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int signo : kStopSignals) sigaddset(&set, signo);
  return set;
}

// The signals by which a stop reaches the main thread.
sigset_t HandOverSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, HandOverSignal());
  sigaddset(&set, kWakeSignal);
  return set;
}

// What a hold keeps back: the stop signals and the two that hand them over.
sigset_t HeldSignalSet() {
  sigset_t set = HandOverSignalSet();
  for (int signo : kStopSignals) sigaddset(&set, signo);
  return set;
}

bool IsTakenStop(int signo) {
  return signo > 0 && signo < NSIG && sigismember(&g_takenStops, signo) == 1;
}

// write(2) of a whole text; only async-signal-safe calls.
void WriteText(int fd, const char* text, size_t length) {
  while (length > 0) {
    const ssize_t n = ::write(fd, text, length);
    if (n <= 0 && errno != EINTR) return;
    if (n > 0) {
      text += n;
      length -= static_cast<size_t>(n);
    }
  }
}

void WriteText(int fd, const char* text) { WriteText(fd, text, std::strlen(text)); }

// Tells whoever started the program what became of a file of the run: the
// line goes out in one write.
void WriteTakenBack(const Claim& claim, TakeBack result) {
  char line[PATH_MAX + 80];
  const size_t length = FormatRunFileLine(line, sizeof line, NewsOf(result), claim.id, claim.path);
  WriteText(STDOUT_FILENO, line, length);
}

// Hands a stop signal to the main thread, queued with its number; where
// the queue has no room, it is left for the main thread's handler and the
// wake-up signal sent instead. Never waits.
void HandOver(int signo) {
  sigval value{};
  value.sival_int = signo;
  if (::pthread_sigqueue(g_mainThread, HandOverSignal(), value) == 0) return;
  g_stopWithoutHandOver = signo;
  ::pthread_kill(g_mainThread, kWakeSignal);
}

// The thread that takes every stop signal sent to the process.
void* WaitForStopSignals(void*) {
  for (;;) {
    const int signo = ::sigwaitinfo(&g_takenStops, nullptr);
    if (signo > 0) HandOver(signo);
  }
  return nullptr;
}

// A stop signal that a thread takes itself (none does while the waiting
// thread runs) is handed over all the same.
void OnStopSignal(int signo) {
  const int saved = errno;
  HandOver(signo);
  errno = saved;
}

// In the main thread, outside its holds: takes the run's files back and
// ends the process as the stop signal would have.
void OnHandedOverStop(int received, siginfo_t* info, void*) {
  // Only in the main thread: the run's files are its own, and it takes a
  // stop only outside its holds. One sent to the process from outside that
  // another thread takes meanwhile is passed over.
  if (::syscall(SYS_gettid) != g_mainThreadId) return;
  // Only a stop this process took; a signal of either number sent from
  // outside, or a hand-over carrying anything but a stop taken, does
  // nothing.
  int signo = 0;
  if (received == kWakeSignal) {
    signo = g_stopWithoutHandOver;
  } else if (info->si_code == SI_QUEUE && info->si_pid == ::getpid()) {
    signo = info->si_value.sival_int;
  }
  if (!IsTakenStop(signo)) return;
  bool removed = false;
  bool emptied = false;
  bool failed = false;
  for (Claim& claim : g_claims) {
    if (!claim.used) continue;
    const TakeBack result = DiscardOwnFile(claim.path, claim.fd, claim.id);
    WriteTakenBack(claim, result);
    removed = removed || result == TakeBack::kRemoved;
    emptied = emptied || result == TakeBack::kEmptied;
    failed = failed || result == TakeBack::kFailed;
  }

  WriteText(STDERR_FILENO, g_programName);
  WriteText(STDERR_FILENO, ": stopped by signal ");
  char number[24];
  size_t at = sizeof number - 1;
  number[at] = '\0';
  for (int n = signo; n > 0; n /= 10) number[--at] = static_cast<char>('0' + n % 10);
  WriteText(STDERR_FILENO, number + at);
  // Once the run has finished its files are whole and stay.
  if (removed || emptied)
    WriteText(STDERR_FILENO, !emptied  ? "; the files of this run were removed"
                             : removed ? "; the files of this run were removed or emptied"
                                       : "; the files of this run were emptied");
  WriteText(STDERR_FILENO,
            failed ? "; a file of this run could be neither removed nor emptied.\n" : ".\n");

  // End as the signal ends a process, so that whoever waits on it knows.
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  ::sigaction(signo, &standard, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signo);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(signo);
  ::_exit(128 + signo);
}

}  // namespace

void InstallStopSignals(const char* programName) {
  std::strncpy(g_programName, programName, sizeof g_programName - 1);
  g_mainThread = ::pthread_self();
  g_mainThreadId = static_cast<pid_t>(::syscall(SYS_gettid));
  // All three are held back, an ignored one too, so every thread but the
  // waiting one keeps them back alike.
  const sigset_t stops = StopSignalSet();
  ::pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  sigemptyset(&g_takenStops);
  for (int signo : kStopSignals) {
    struct sigaction started {};
    if (::sigaction(signo, nullptr, &started) == 0 && started.sa_handler != SIG_IGN)
      sigaddset(&g_takenStops, signo);
  }

  struct sigaction handOver {};
  handOver.sa_sigaction = OnHandedOverStop;
  handOver.sa_flags = SA_SIGINFO | SA_RESTART;  // one passed over lets the call go on
  handOver.sa_mask = HeldSignalSet();           // one stop at a time
  ::sigaction(HandOverSignal(), &handOver, nullptr);
  ::sigaction(kWakeSignal, &handOver, nullptr);
  // A mask outlives exec: whoever started the program may have left these
  // held back, and a stop would then never reach the main thread. Their
  // handler is in place first, so one already pending is passed over.
  const sigset_t handOvers = HandOverSignalSet();
  ::pthread_sigmask(SIG_UNBLOCK, &handOvers, nullptr);
  struct sigaction stop {};
  stop.sa_handler = OnStopSignal;
  stop.sa_mask = stops;
  for (int signo : kStopSignals)
    if (IsTakenStop(signo)) ::sigaction(signo, &stop, nullptr);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGXFSZ, &ignore, nullptr);  // the write fails with EFBIG instead
  ::sigaction(SIGPIPE, &ignore, nullptr);  // the write fails with EPIPE instead

  if (sigisemptyset(&g_takenStops)) return;  // nothing to wait for
  pthread_t waiter;
  if (::pthread_create(&waiter, nullptr, WaitForStopSignals, nullptr) == 0) {
    ::pthread_detach(waiter);
    return;
  }
  // Without a thread to wait for them, the main thread takes the stop
  // signals itself, and hands them to itself: they still act only outside
  // its holds.
  ::pthread_sigmask(SIG_UNBLOCK, &g_takenStops, nullptr);
}

StopSignalsHeld::StopSignalsHeld() {
  const sigset_t set = HeldSignalSet();
  ::pthread_sigmask(SIG_BLOCK, &set, &m_saved);
}

StopSignalsHeld::~StopSignalsHeld() { ::pthread_sigmask(SIG_SETMASK, &m_saved, nullptr); }

int ClaimRunFile(const std::string& path, int fd, FileId id) {
  if (path.size() >= PATH_MAX) return -1;
  StopSignalsHeld held;
  for (int i = 0; i < kMaxClaims; ++i) {
    Claim& claim = g_claims[i];
    if (claim.used) continue;
    std::memcpy(claim.path, path.c_str(), path.size() + 1);
    claim.fd = fd;
    claim.id = id;
    std::atomic_signal_fence(std::memory_order_seq_cst);
    claim.used = 1;
    return i;
  }
  return -1;
}

void ReleaseRunFile(int claim) {
  if (claim >= 0 && claim < kMaxClaims) g_claims[claim].used = 0;
}

int ClaimedRunFiles() {
  int count = 0;
  for (const Claim& claim : g_claims) count += claim.used ? 1 : 0;
  return count;
}

}  // namespace kelvarin
