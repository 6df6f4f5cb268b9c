// Taking over the terminal and giving it back: the checks before curses
// starts, the console's hooks, and every way out (a normal stop, Ctrl-C,
// SIGTERM, SIGHUP, SIGQUIT, any other signal that would end the program,
// an unhandled exception) restoring the terminal as it was.
#include <langinfo.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "platform/console.h"
#include "platform/printer.h"
#include "platform/sound.h"
#include "platform/temporary_files.h"
#include "platform/terminal.h"
#include "platform/terminal_parts.h"
// Last: from here on the curses names mean the loaded library's.
#include "platform/terminal_curses.h"

namespace {

// Signals that end the program from outside (Ctrl-C, kill, a hang-up):
// the terminal is given back and the program ends with status 128 + the
// signal, as a shell reports it.
constexpr int StoppingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
// The other signals whose default is to end the program. The terminal is
// given back first; then the signal does what it would have done without
// this handler (a core dump, a sanitizer's report, a death by that
// signal). A signal that was ignored when the program started stays
// ignored.
// A fault of the program itself or abort(): its handler, if one is
// installed already (a sanitizer's crash report), is passed on to.
constexpr int FaultSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// A CPU limit, a timer, a user's signal that nothing here asked for (the
// real-time signals too): taken only while it has its default handling,
// for a handler installed already means that someone uses it.
constexpr int UnaskedSignals[] = {SIGTRAP, SIGSYS,  SIGXCPU, SIGUSR1, SIGUSR2, SIGALRM,
                                  SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,
#ifdef SIGSTKFLT
                                  SIGSTKFLT,
#endif
};
constexpr int EscapeDelayMs = 25;

struct SessionRecord {
  bool active = false;
  SCREEN* screen = nullptr;
  termios savedModes{};
  bool modesSaved = false;
  // What a signal handler writes to leave curses: fixed when curses
  // starts, since a handler may not build strings.
  char leaveSequence[256] = {};
  std::size_t leaveLength = 0;
  // The handling each signal had before, by signal number; taken[n] while
  // the program's own handler is installed for n.
  struct sigaction previousActions[NSIG]{};
  bool taken[NSIG] = {};
  std::terminate_handler previousTerminate = nullptr;
  bool exitHookInstalled = false;
  int measuredColumns = 0;
  int measuredRows = 0;
  std::string terminalName;
  std::string cursesFailure;  // why the library could not be opened
};

SessionRecord session;

bool bothAreTerminals() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

// The size the terminal reports; 0 when it reports none.
void measureTerminal() {
  winsize size{};
  session.measuredColumns = 0;
  session.measuredRows = 0;
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) {
    session.measuredColumns = size.ws_col;
    session.measuredRows = size.ws_row;
  }
}

bool sizeKnown() { return session.measuredColumns > 0 && session.measuredRows > 0; }

// The console's 25 rows fit in 24 (the renderer shows the bottom row in
// place of the one above it while it holds text).
constexpr int SmallestRows = ScreenRows - 1;

bool bigEnough(int width, int height) { return width >= ScreenColumns && height >= SmallestRows; }

// The user's own character set: a terminal told to expect no UTF-8 gets
// none (the renderer falls back to line drawing and plain ASCII).
void takeUserCharacterSet() {
  std::setlocale(LC_CTYPE, "");
  setTerminalUnicode(std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0);
}

const char* capability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return nullptr;
  return value;
}

// A terminal that cannot move the cursor (a dumb terminal, or an entry
// without cursor addressing) cannot show a screen at all.
bool canAddressCursor() { return capability("cup") != nullptr; }

// tputs hands the prepared bytes here, its padding already worked out.
int collectLeaveByte(int byte) {
  if (session.leaveLength < sizeof session.leaveSequence)
    session.leaveSequence[session.leaveLength++] = static_cast<char>(byte);
  return byte;
}

void appendCapability(const char* name) {
  if (const char* value = capability(name)) tputs(value, 1, collectLeaveByte);
}

// A terminal without an alternate screen keeps the program's picture
// after it ends; such a one is cleared.
void prepareLeaveSequence() {
  session.leaveLength = 0;
  for (const char* name : {"sgr0", "cnorm", "rmkx"}) appendCapability(name);
  appendCapability(capability("rmcup") != nullptr ? "rmcup" : "clear");
}

// Ctrl-S and Ctrl-Q reach the program as keys instead of stopping and
// starting the output; the user's own settings come back at every exit.
void turnFlowControlOff() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_iflag &= static_cast<tcflag_t>(~(IXON | IXOFF));
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  def_prog_mode();
}

// The terminal's modes as they were before the program took it over.
void restoreSavedModes() {
  if (session.modesSaved) tcsetattr(STDIN_FILENO, TCSANOW, &session.savedModes);
}

// Only async-signal-safe calls: the temporary files of a save cut short
// removed, the prepared sequence and the saved modes.
void giveTerminalBack() {
  removeTemporaryFiles();
  if (session.leaveLength > 0) {
    ssize_t ignored = write(STDOUT_FILENO, session.leaveSequence, session.leaveLength);
    (void)ignored;
  }
  restoreSavedModes();
}

void leaveOnSignal(int signalNumber) {
  giveTerminalBack();
  endPrintJobs();
  _exit(128 + signalNumber);
}

// A fault the processor raised (si_code above 0) happens again when the
// handler returns, its instruction run again; every other signal is sent
// again, to be met as soon as the handler returns.
bool comesBackByItself(int signalNumber, const siginfo_t* info) {
  const bool fault = signalNumber == SIGSEGV || signalNumber == SIGBUS || signalNumber == SIGFPE ||
                     signalNumber == SIGILL;
  return fault && info != nullptr && info->si_code > 0;
}

void leaveThenPassOn(int signalNumber, siginfo_t* info, void*) {
  giveTerminalBack();
  endPrintJobs();
  sigaction(signalNumber, &session.previousActions[signalNumber], nullptr);
  session.taken[signalNumber] = false;
  if (!comesBackByItself(signalNumber, info)) raise(signalNumber);
}

void take(int signalNumber, const struct sigaction& action) {
  if (signalNumber <= 0 || signalNumber >= NSIG) return;
  session.taken[signalNumber] = sigaction(signalNumber, &action, &session.previousActions[signalNumber]) == 0;
}

// A signal whose handling now is the default, or, when a handler may be
// passed on to, any that is not ignored. One call installs the action and
// reads the one before; a handling to be kept is put back at once (every
// signal is held meanwhile, see installSignalHandlers).
void takeEnding(int signalNumber, const struct sigaction& action, bool passOnHandler) {
  take(signalNumber, action);
  if (!session.taken[signalNumber]) return;
  const struct sigaction& before = session.previousActions[signalNumber];
  const bool kept = before.sa_handler == SIG_IGN || (before.sa_handler != SIG_DFL && !passOnHandler);
  if (!kept) return;
  sigaction(signalNumber, &before, nullptr);
  session.taken[signalNumber] = false;
}

// A stack overflow is met on a stack of its own, so that even then the
// terminal is given back; one set up already (by a sanitizer) is kept.
void ensureSignalStack() {
  static char alternateStack[64 * 1024];
  stack_t current {};
  if (sigaltstack(nullptr, &current) != 0 || (current.ss_flags & SS_DISABLE) == 0) return;
  stack_t ours {};
  ours.ss_sp = alternateStack;
  ours.ss_size = sizeof alternateStack;
  sigaltstack(&ours, nullptr);
}

void installSignalHandlers() {
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);  // none is met by a handler about to be taken back
  struct sigaction action {};
  action.sa_handler = leaveOnSignal;
  sigemptyset(&action.sa_mask);
  for (int signalNumber : StoppingSignals) take(signalNumber, action);
  ensureSignalStack();
  struct sigaction ending {};
  ending.sa_sigaction = leaveThenPassOn;
  ending.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigfillset(&ending.sa_mask);  // nothing else runs while the terminal is given back
  for (int signalNumber : FaultSignals) takeEnding(signalNumber, ending, true);
  for (int signalNumber : UnaskedSignals) takeEnding(signalNumber, ending, false);
  for (int signalNumber = SIGRTMIN; signalNumber <= SIGRTMAX; ++signalNumber)
    takeEnding(signalNumber, ending, false);
  sigprocmask(SIG_SETMASK, &before, nullptr);
}

void restoreSignalHandlers() {
  for (int signalNumber = 1; signalNumber < NSIG; ++signalNumber) {
    if (!session.taken[signalNumber]) continue;
    sigaction(signalNumber, &session.previousActions[signalNumber], nullptr);
    session.taken[signalNumber] = false;
  }
}

[[noreturn]] void stopThenTerminate() {
  removeTemporaryFiles();
  stopTerminal();
  std::terminate_handler previous = session.previousTerminate;
  if (previous != nullptr && previous != stopThenTerminate) previous();
  std::abort();
}

void stopAtExit() { stopTerminal(); }

void connectConsole() {
  setPresenter(presentTerminalScreen);
  setKeySource(readTerminalKey);
  setKeyPoll(terminalKeyWaiting);
  setBellHandler(ringTerminalBell);
  setToneHandler(ringTerminalBell);
}

void disconnectConsole() {
  setPresenter({});
  setKeySource({});
  setKeyPoll({});
  setBellHandler({});
  setToneHandler({});
  forgetPendingTerminalKeys();
}

// Until curses has once been put away and taken back (as around a
// Ctrl-Z), it hands each cursor move to the terminal by itself: some
// fifty writes for one screen. Done here, before any colour or key is set
// up, the terminal sees its screen left and entered again, then cleared,
// and every screen after goes out in one piece.
void takeBackOnce() {
  endwin();
  refresh();
}

enum class CursesStart { Started, UnknownTerminal, NoCursorAddressing };

// curses on the terminal, or why not: a type the system does not know, or
// one that cannot move the cursor. A screen refused for the latter is
// left as it is, not deleted, for deleting it would send the terminal the
// set-up strings curses keeps back until its first update; nothing else
// of it reaches the terminal, and the program ends.
CursesStart startCurses() {
  session.screen = newterm(nullptr, stdout, stdin);
  if (session.screen == nullptr) return CursesStart::UnknownTerminal;
  set_term(session.screen);
  if (!canAddressCursor()) return CursesStart::NoCursorAddressing;
  takeBackOnce();
  set_escdelay(EscapeDelayMs);
  cbreak();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  typeahead(-1);  // a screen is written out whole, not left off for a key typed meanwhile
  turnFlowControlOff();
  defineKeypadKeys();
  setUpTerminalColours();
  return CursesStart::Started;
}

void endCurses() {
  curs_set(1);
  if (capability("rmcup") == nullptr) {
    erase();  // no alternate screen: the user's screen is left cleared
    refresh();
  }
  endwin();
  delscreen(session.screen);
  session.screen = nullptr;
}

}  // namespace

TerminalStart startTerminal() {
  if (session.active) return TerminalStart::Started;
  if (!bothAreTerminals()) return TerminalStart::NotATerminal;
  measureTerminal();
  if (sizeKnown() && !bigEnough(session.measuredColumns, session.measuredRows))
    return TerminalStart::TooSmall;
  const char* term = std::getenv("TERM");
  session.terminalName = term ? term : "";
  session.modesSaved = tcgetattr(STDIN_FILENO, &session.savedModes) == 0;
  takeUserCharacterSet();
  session.cursesFailure = openCursesLibrary(cursesLibraryName());
  if (!session.cursesFailure.empty()) return TerminalStart::NoCursesLibrary;
  switch (startCurses()) {
    case CursesStart::Started:
      break;
    case CursesStart::UnknownTerminal:
      restoreSavedModes();
      return TerminalStart::Unusable;
    case CursesStart::NoCursorAddressing:
      restoreSavedModes();
      return TerminalStart::CannotMoveCursor;
  }
  if (!bigEnough(COLS, LINES)) {
    session.measuredColumns = COLS;
    session.measuredRows = LINES;
    endCurses();
    restoreSavedModes();
    return TerminalStart::TooSmall;
  }
  prepareLeaveSequence();
  installSignalHandlers();
  session.previousTerminate = std::set_terminate(stopThenTerminate);
  if (!session.exitHookInstalled) session.exitHookInstalled = std::atexit(stopAtExit) == 0;
  session.active = true;
  connectConsole();
  // Nothing is painted yet: the first screen is painted once, whole, when
  // it is drawn (the first key read presents it).
  return TerminalStart::Started;
}

std::string terminalStartMessage(TerminalStart result) {
  switch (result) {
    case TerminalStart::Started:
      return "";
    case TerminalStart::NotATerminal:
      return "ozek must be run at a terminal (standard input and output).";
    case TerminalStart::TooSmall:
      return "ozek needs a terminal of at least 80 columns and 24 rows (this one has " +
             std::to_string(session.measuredColumns) + "x" + std::to_string(session.measuredRows) + ").";
    case TerminalStart::Unusable:
      return "ozek cannot use this terminal (TERM=" + session.terminalName + ").";
    case TerminalStart::CannotMoveCursor:
      return "ozek cannot use this terminal (TERM=" + session.terminalName +
             "): it cannot move the cursor.";
    case TerminalStart::NoCursesLibrary:
      return "ozek cannot start the terminal: " + session.cursesFailure;
  }
  return "";
}

void stopTerminal() {
  if (!session.active) return;
  session.active = false;
  disconnectConsole();
  endCurses();
  restoreSavedModes();
  restoreSignalHandlers();
  std::set_terminate(session.previousTerminate);
}
