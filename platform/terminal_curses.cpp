// Opening curses when the terminal starts and filling the table of its
// functions and variables.
#define OZEK_CURSES_TABLE_ITSELF
#include "platform/terminal_curses.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

CursesLibrary table;
bool opened = false;

#define OZEK_STRINGIFY_VALUE(x) #x
#define OZEK_STRINGIFY(x) OZEK_STRINGIFY_VALUE(x)

// A variable as the program sees it: where a program links curses itself
// (the keyboard's tests do), curses' variables live in the program
// (copied there at link time) and the library uses that copy, so the
// program's own symbols come first. Functions are the library's own.
void* lookUpVariable(void* library, const char* name) {
  void* found = dlsym(RTLD_DEFAULT, name);
  return found != nullptr ? found : dlsym(library, name);
}

// Looks each name up; the first one missing is the failure.
std::string fillTable(void* library, CursesLibrary& into) {
#define OZEK_CURSES_LOOK_UP(name, how)                                  \
  into.name = reinterpret_cast<decltype(into.name)>(how(library, #name)); \
  if (into.name == nullptr) return std::string(#name) + " is missing from the library";
#define OZEK_CURSES_FUNCTION(name) OZEK_CURSES_LOOK_UP(name, dlsym)
#define OZEK_CURSES_VARIABLE(name) OZEK_CURSES_LOOK_UP(name, lookUpVariable)
  OZEK_CURSES_FUNCTIONS(OZEK_CURSES_FUNCTION)
  OZEK_CURSES_VARIABLES(OZEK_CURSES_VARIABLE)
#undef OZEK_CURSES_VARIABLE
#undef OZEK_CURSES_FUNCTION
#undef OZEK_CURSES_LOOK_UP
  return "";
}

}  // namespace

const char* cursesLibraryName() { return "libncursesw.so." OZEK_STRINGIFY(NCURSES_VERSION_MAJOR); }

std::string openCursesLibrary(const char* name) {
  void* library = dlopen(name, RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    return reason != nullptr ? reason : std::string(name) + " cannot be opened";
  }
  CursesLibrary filled;
  std::string failure = fillTable(library, filled);
  if (!failure.empty()) {
    dlclose(library);
    return std::string(name) + ": " + failure;
  }
  table = filled;
  opened = true;
  return "";
}

const CursesLibrary& cursesLibrary() {
  if (!opened) {
    const std::string failure = openCursesLibrary(cursesLibraryName());
    if (!failure.empty()) {
      std::fprintf(stderr, "ozek: %s\n", failure.c_str());
      std::exit(1);
    }
  }
  return table;
}
