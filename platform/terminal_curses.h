#pragma once
// curses as the terminal files see it. The library is not linked to the
// program: it is opened when the terminal starts, so that the commands
// that never take the terminal (ozek --list, --day, --places and the
// like) do not pay for loading it. The terminal files include this header
// in place of <curses.h>; every curses function and variable they use is
// reached through one table, filled from the library when it is opened.
#include <curses.h>
#include <term.h>

#include <string>

// Every curses function and variable that the terminal files use.
#define OZEK_CURSES_FUNCTIONS(X)                                                                     \
  X(beep) X(cbreak) X(clearok) X(curs_set) X(def_prog_mode) X(define_key) X(delscreen) X(endwin)  \
  X(erase) X(has_colors) X(init_pair) X(intrflush) X(keypad) X(meta) X(move) X(newterm) X(noecho) \
  X(nonl) X(refresh) X(set_escdelay) X(set_term) X(setcchar) X(start_color) X(tigetstr) X(tputs)  \
  X(typeahead) X(use_default_colors) X(wadd_wchnstr) X(waddch) X(wgetch) X(wmove) X(wtimeout)
#define OZEK_CURSES_VARIABLES(X) \
  X(COLORS) X(COLOR_PAIRS) X(COLS) X(LINES) X(acs_map) X(cur_term) X(curscr) X(stdscr)

#undef OZEK_CURSES_MEMBER
#define OZEK_CURSES_MEMBER(name) decltype(&::name) name = nullptr;
struct CursesLibrary {
  OZEK_CURSES_FUNCTIONS(OZEK_CURSES_MEMBER)
  OZEK_CURSES_VARIABLES(OZEK_CURSES_MEMBER)
};
#undef OZEK_CURSES_MEMBER

// The name the library is opened by: the wide-character ncurses of the
// version the program was built with.
const char* cursesLibraryName();
// Opens the library of the given name and fills the table; "" when it is
// ready, else what went wrong (the library missing, a name not in it),
// the table then left as it was.
std::string openCursesLibrary(const char* name);
// The table; opens the library first if no one has (a failure then ends
// the program with the reason on standard error).
const CursesLibrary& cursesLibrary();

#ifndef OZEK_CURSES_TABLE_ITSELF
// From here on each name means the table's entry.
#define beep (cursesLibrary().beep)
#define cbreak (cursesLibrary().cbreak)
#define clearok (cursesLibrary().clearok)
#define curs_set (cursesLibrary().curs_set)
#define def_prog_mode (cursesLibrary().def_prog_mode)
#define define_key (cursesLibrary().define_key)
#define delscreen (cursesLibrary().delscreen)
#define endwin (cursesLibrary().endwin)
#undef erase
#define erase (cursesLibrary().erase)
#define has_colors (cursesLibrary().has_colors)
#define init_pair (cursesLibrary().init_pair)
#define intrflush (cursesLibrary().intrflush)
#define keypad (cursesLibrary().keypad)
#define meta (cursesLibrary().meta)
#undef move
#define move (cursesLibrary().move)
#define newterm (cursesLibrary().newterm)
#define noecho (cursesLibrary().noecho)
#define nonl (cursesLibrary().nonl)
#undef refresh
#define refresh (cursesLibrary().refresh)
#define set_escdelay (cursesLibrary().set_escdelay)
#define set_term (cursesLibrary().set_term)
#define setcchar (cursesLibrary().setcchar)
#define start_color (cursesLibrary().start_color)
#define tigetstr (cursesLibrary().tigetstr)
#define tputs (cursesLibrary().tputs)
#define typeahead (cursesLibrary().typeahead)
#define use_default_colors (cursesLibrary().use_default_colors)
#define wadd_wchnstr (cursesLibrary().wadd_wchnstr)
#define waddch (cursesLibrary().waddch)
#define wgetch (cursesLibrary().wgetch)
#define wmove (cursesLibrary().wmove)
#define wtimeout (cursesLibrary().wtimeout)
#define COLORS (*cursesLibrary().COLORS)
#define COLOR_PAIRS (*cursesLibrary().COLOR_PAIRS)
#define COLS (*cursesLibrary().COLS)
#define LINES (*cursesLibrary().LINES)
#define acs_map (*cursesLibrary().acs_map)
#define cur_term (*cursesLibrary().cur_term)
#define curscr (*cursesLibrary().curscr)
#define stdscr (*cursesLibrary().stdscr)
#endif
