# The layers, each a library of its own: platform and core at the
# bottom, then engine, textui, readings, screens and shell; the converters take
# only core and platform. Sources include headers by folder
# ("engine/calendar_state.h"), but the source root itself is on no include
# path: each library puts on the path a directory of its own in the build
# tree that holds nothing but a link to its folder, and passes it on to
# the libraries that link it. A library therefore sees its own folder and
# the folders below it, and an include from a folder above it fails to
# build. Each header also compiles alone in its own library (so a header
# that includes from above, or leans on what its includers included
# first, fails too), and no file may step out of its folder with "..".

# Every .cpp of a folder belongs to that folder's library, except the
# program entry points, which are named *_main.cpp.
function(ozek_sources out dir)
  file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp")
  list(FILTER found EXCLUDE REGEX "_main\\.cpp$")
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# A library of the folder dir, its sources and headers less those whose
# names match the regex given after dir (they belong to another library).
function(ozek_layer target dir)  # [regex of files left out]
  set(exposed "${CMAKE_BINARY_DIR}/layers/${dir}")
  file(MAKE_DIRECTORY "${exposed}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${dir}" "${exposed}/${dir}" SYMBOLIC)
  ozek_sources(sources ${dir})
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h")
  if(ARGN)  # files of the folder that belong to another library
    list(FILTER sources EXCLUDE REGEX "${ARGN}")
    list(FILTER headers EXCLUDE REGEX "${ARGN}")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${exposed}")
  ozek_header_check(${target}_headers ${target} ${headers})
endfunction()

# check: one object file for each header given, the header included
# alone, compiled as the library target compiles its own sources (its
# include paths, options and definitions). Part of the normal build.
# Headers outside the source tree (a test's) are included by full path.
function(ozek_header_check check target)  # headers (full paths)...
  set(sources "")
  foreach(header IN LISTS ARGN)
    file(RELATIVE_PATH name "${CMAKE_SOURCE_DIR}" "${header}")
    string(FIND "${header}" "${CMAKE_BINARY_DIR}/" inBuild)
    if(inBuild EQUAL 0 OR name MATCHES "^\\.\\./")  # not a source's (a test's)
      set(name "${header}")
      get_filename_component(base "${header}" NAME)
      set(source "${CMAKE_BINARY_DIR}/header_checks/${check}/${base}.cpp")
    else()
      set(source "${CMAKE_BINARY_DIR}/header_checks/${name}.cpp")
    endif()
    file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${name}\"\n")
    list(APPEND sources "${source}")
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_library(${check} OBJECT ${sources})
  target_link_libraries(${check} PRIVATE ${target})
  target_include_directories(${check} PRIVATE $<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>)
  target_compile_options(${check} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_OPTIONS>)
  target_compile_definitions(${check} PRIVATE $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
endfunction()

# A check over the includes of every source and header of the folders
# given, part of the normal build: the target `name` runs
# cmake/<name>.cmake on the list of those files and fails the build when
# the script does.
function(ozek_include_check name comment)  # folders...
  set(files "")
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
         "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.h")
    list(APPEND files ${found})
  endforeach()
  set(list_file "${CMAKE_BINARY_DIR}/${name}/files.txt")
  set(stamp "${CMAKE_BINARY_DIR}/${name}/checked.stamp")
  list(JOIN files "\n" listed)
  file(CONFIGURE OUTPUT "${list_file}" CONTENT "${listed}\n")
  set(script "${CMAKE_CURRENT_SOURCE_DIR}/cmake/${name}.cmake")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND ${CMAKE_COMMAND} -DFILE_LIST=${list_file} -DSOURCE_DIR=${CMAKE_CURRENT_SOURCE_DIR}
            -DSTAMP=${stamp} -P ${script}
    DEPENDS ${files} "${list_file}" "${script}"
    COMMENT "${comment}")
  add_custom_target(${name} ALL DEPENDS "${stamp}")
endfunction()

# relative_includes: fails on an include with a ".." in its path.
function(ozek_relative_include_check)  # folders...
  ozek_include_check(relative_includes "Checking that no include steps out of its folder" ${ARGN})
endfunction()

# curses_includes: fails on a curses include in any file other than the
# terminal files (terminal*.cpp, terminal*.h, and the tests named after
# them).
function(ozek_curses_include_check)  # folders...
  ozek_include_check(curses_includes "Checking that only the terminal files include curses" ${ARGN})
endfunction()
