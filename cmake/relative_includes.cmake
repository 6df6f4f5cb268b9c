# Fails when a source or header includes a file by a relative path with a
# ".." in it ("../shell/main_menu.h"): such an include reaches past the
# include paths that keep each library to its own folder and the folders
# below it. Every include names its file from the source root
# ("shell/main_menu.h"), so the layers decide what compiles.
#
#   cmake -DFILE_LIST=<file with one path a line> -DSOURCE_DIR=<dir>
#         -DSTAMP=<file> -P relative_includes.cmake
#
# Paths are named from SOURCE_DIR. The stamp is written only when no file
# has such an include.
file(STRINGS "${FILE_LIST}" files)
set(pattern "#[ \t]*include[ \t]*[\"<]([^\">\n]*/)?\\.\\.[/\\\\][^\">\n]*[\">]")
set(found "")
foreach(path IN LISTS files)
  file(READ "${path}" text)
  string(REGEX MATCHALL "${pattern}" includes "${text}")
  foreach(include IN LISTS includes)
    file(RELATIVE_PATH name "${SOURCE_DIR}" "${path}")
    string(APPEND found "${name}: ${include}\n")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Relative includes; name the file from the source root "
                      "(\"shell/main_menu.h\"), so that the layers hold:\n${found}")
endif()
file(TOUCH "${STAMP}")
