#pragma once
// The real terminal behind the in-memory console: ncursesw shows the
// screen and feeds the keyboard. Only the terminal library includes curses.
#include <string>

// Unusable: the terminal type (TERM) is unknown to the system;
// CannotMoveCursor: it is known but has no cursor addressing (TERM=dumb);
// NoCursesLibrary: the curses library cannot be opened.
enum class TerminalStart { Started, NotATerminal, TooSmall, Unusable, CannotMoveCursor, NoCursesLibrary };

// Takes over the terminal: checks that standard input and output are a
// terminal of at least 80x24 that can move the cursor, starts curses with
// flow control off, and installs the console's presenter, key source and
// bell, and handlers that restore the terminal on Ctrl-C, SIGTERM, SIGHUP
// and every other signal that would end the program (a fault then still
// ends it as it would have). SIGPIPE and SIGXFSZ are left to the caller,
// which ignores them before (a broken pipe or a file at the size limit is
// a write error). On failure the terminal is left untouched.
TerminalStart startTerminal();
// The one-line message for a start that failed.
std::string terminalStartMessage(TerminalStart result);
// Gives the terminal back exactly as it was; safe to call more than once.
void stopTerminal();
