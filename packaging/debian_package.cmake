# The Debian package, made by CPack from the install rules when the build
# is configured with OZEK_DEBIAN_PACKAGE (scripts/build-package does):
# the programs in /usr/bin, the manual in /usr/share/ozek, the man pages
# compressed, the machine-readable copyright and the changelog in
# /usr/share/doc/ozek, and the bash completions. The dependencies are
# read from the binaries by dpkg-shlibdeps, but for curses: ozek opens it
# when the terminal starts (it is not linked), so that one is written here,
# as the libraries' own shlibs files give it.

find_program(OZEK_GZIP gzip REQUIRED)

# Compressed as Debian compresses: the best ratio, no name or time stamp
# inside, so that the same text always gives the same bytes.
function(ozek_gzip_file target source output)
  add_custom_command(OUTPUT "${output}"
    COMMAND ${OZEK_GZIP} -9nc "${source}" > "${output}"
    DEPENDS "${source}" VERBATIM)
  add_custom_target(${target} ALL DEPENDS "${output}")
endfunction()

set(package_dir "${CMAKE_BINARY_DIR}/package_files")
foreach(page ozek civheb hebciv)
  ozek_gzip_file(${page}_man_page "${CMAKE_BINARY_DIR}/man/${page}.1" "${package_dir}/${page}.1.gz")
  install(FILES "${package_dir}/${page}.1.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
configure_file(packaging/changelog.in "${package_dir}/changelog" @ONLY)
ozek_gzip_file(package_changelog "${package_dir}/changelog" "${package_dir}/changelog.gz")
install(FILES packaging/copyright "${package_dir}/changelog.gz" DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ozek)
set(CPACK_PACKAGE_VENDOR "The ozek developers")
set(CPACK_PACKAGE_CONTACT "The ozek developers <ozek@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Hebrew calendar for the text terminal, with date converters")
set(CPACK_PACKAGE_DESCRIPTION_FILE "${CMAKE_CURRENT_SOURCE_DIR}/packaging/description")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # ozek_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libncursesw6 (>= 6.3+20220423), libtinfo6 (>= 6.3+20220423)")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION TRUE)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
