# Installing the program as a Linux program is installed, and its Debian package.
#
#   cmake --install build [--prefix /usr/local]  ->  bin/kalvimorena, share/man/man6/kalvimorena.6.gz,
#       share/man/cs/man6/kalvimorena.6.gz, share/locale/cs/LC_MESSAGES/kalvimorena.mo
#   cpack -G DEB --config build/CPackConfig.cmake  ->  kalvimorena_<version>_<arch>.deb (prefix /usr)
include(GNUInstallDirs)

# `kalvimorena --version` tells the project's version, the one the package carries.
target_compile_definitions(kalvimorena PRIVATE KALVIMORENA_VERSION="${PROJECT_VERSION}")

install(TARGETS kalvimorena RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# man(1) and Debian expect manual pages gzipped; -n leaves the source's name and time out of the
# archive, so the same page always gives the same bytes.
# The English page is docs/kalvimorena.6, each translation docs/<language>/kalvimorena.6.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(man_pages)
foreach(language "" cs)
  set(page ${CMAKE_CURRENT_SOURCE_DIR}/docs/${language}/kalvimorena.6)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/man/${language}/kalvimorena.6.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/man/${language}
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${page} > ${compressed}
    DEPENDS ${page}
    COMMENT "Compressing the manual page ${language}"
    VERBATIM)
  list(APPEND man_pages ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man6)
endforeach()
add_custom_target(kalvimorena_man_page ALL DEPENDS ${man_pages})

# ---- Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvimorena)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "KALVIMORENA maintainers <maintainers@kalvimorena.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Installed programs carry no debugging information; the build tree keeps it.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: worked out from the libraries the binary links (dpkg-shlibdeps, from dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "${PROJECT_DESCRIPTION}\n"
    "A full-screen 80x25 colour text-mode program in Czech: type a date of birth\n"
    "(1900 to 1989) and a name, and it shows a reading of the person's past life\n"
    "worked out by calendar arithmetic from tables built into the program, and can\n"
    "print it. It runs in any modern terminal.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})

# A source archive holds the sources only, never a build tree.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/" "/\\\\.cache/")
include(CPack)
