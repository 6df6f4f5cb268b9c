# Fails when a source or header outside the terminal files of platform/
# (platform/terminal*.cpp and .h, and their tests) includes curses: the
# rest of the program draws and reads keys through platform/console.h, so
# that it runs on the in-memory console in the tests and the terminal
# library can change behind those few files.
#
#   cmake -DFILE_LIST=<file with one path a line> -DSOURCE_DIR=<dir>
#         -DSTAMP=<file> -P curses_includes.cmake
#
# Paths are named from SOURCE_DIR. The stamp is written only when no file
# has such an include.
file(STRINGS "${FILE_LIST}" files)
set(pattern "#[ \t]*include[ \t]*[\"<]((n?cursesw?/)?n?curses(w)?\\.h|term\\.h|(n?cursesw?/)?(panel|menu|form)\\.h)[\">]")
set(found "")
foreach(path IN LISTS files)
  get_filename_component(base "${path}" NAME)
  if(base MATCHES "^terminal[^/]*\\.(cpp|h)$")
    continue()
  endif()
  file(READ "${path}" text)
  string(REGEX MATCHALL "${pattern}" includes "${text}")
  foreach(include IN LISTS includes)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${path}")
    string(APPEND found "${name}: ${include}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Curses included outside platform/terminal*; draw and read keys "
                      "through platform/console.h:\n${found}")
endif()
file(TOUCH "${STAMP}")
