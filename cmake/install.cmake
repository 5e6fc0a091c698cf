# SPDX-License-Identifier: MIT
# Installing the program as a Linux game is installed, and its Debian package.
#
#   cmake --install build [--prefix /usr/local]  ->  games/kalvimorena,
#       share/man/man6/kalvimorena.6.gz, share/man/cs/man6/kalvimorena.6.gz,
#       share/locale/cs/LC_MESSAGES/kalvimorena.mo, share/doc/kalvimorena/{copyright,changelog.gz},
#       and the desktop's and the shell's files (desktop.cmake)
#   cpack -G DEB --config build/CPackConfig.cmake  ->  kalvimorena_<version>_<arch>.deb (prefix /usr)
include(GNUInstallDirs)

# `kalvimorena --version` tells the project's version, the one the package carries.
target_compile_definitions(kalvimorena PRIVATE KALVIMORENA_VERSION="${PROJECT_VERSION}")

# Games live in games/ beside bin/ (/usr/games, /usr/local/games), as Debian has them.
install(TARGETS kalvimorena RUNTIME DESTINATION ${KALVIMORENA_PROGRAM_DIR})
set_property(TARGET uninstall APPEND PROPERTY KALVIMORENA_INSTALL_FOLDERS
             ${KALVIMORENA_PROGRAM_DIR})

# man(1) and Debian expect manual pages and changelogs gzipped; -n leaves the source's name and
# time out of the archive, so the same file always gives the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
function(kalvimorena_gzip source compressed)
  get_filename_component(folder ${compressed} DIRECTORY)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${source} > ${compressed}
    DEPENDS ${source}
    COMMENT "Compressing ${source}"
    VERBATIM)
endfunction()
# The English page is docs/kalvimorena.6, each translation docs/<language>/kalvimorena.6.
set(KALVIMORENA_CHANGELOG ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
kalvimorena_gzip(${CMAKE_CURRENT_SOURCE_DIR}/docs/changelog ${KALVIMORENA_CHANGELOG})
set(KALVIMORENA_DOCS ${KALVIMORENA_CHANGELOG})
foreach(language "" cs)
  set(compressed ${CMAKE_CURRENT_BINARY_DIR}/man/${language}/kalvimorena.6.gz)
  kalvimorena_gzip(${CMAKE_CURRENT_SOURCE_DIR}/docs/${language}/kalvimorena.6 ${compressed})
  list(APPEND KALVIMORENA_DOCS ${compressed})
  install(FILES ${compressed} DESTINATION ${CMAKE_INSTALL_MANDIR}/${language}/man6)
  set_property(TARGET uninstall APPEND PROPERTY KALVIMORENA_INSTALL_FOLDERS
               ${CMAKE_INSTALL_MANDIR}/${language}/man6)
endforeach()
add_custom_target(kalvimorena_docs ALL DEPENDS ${KALVIMORENA_DOCS})

# The licence as a machine-readable copyright file (Debian's copyright format 1.0, where the MIT
# licence is called Expat): LICENSE's own text, each line indented and a blank line written ".".
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE licence)
# The title and the copyright line stay out of the text: the holders have a field of their own.
string(REGEX MATCH "Copyright \\(c\\) ([^\n]*)\n(.*)" licence "${licence}")
set(copyright_holders "${CMAKE_MATCH_1}")
string(STRIP "${CMAKE_MATCH_2}" licence)
string(REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
set(KALVIMORENA_COPYRIGHT ${CMAKE_CURRENT_BINARY_DIR}/copyright)
file(WRITE ${KALVIMORENA_COPYRIGHT}.new
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: ${PROJECT_NAME}\n"
     "\n"
     "Files: *\n"
     "Copyright: ${copyright_holders}\n"
     "License: Expat\n"
     " ${licence}\n")
file(COPY_FILE ${KALVIMORENA_COPYRIGHT}.new ${KALVIMORENA_COPYRIGHT} ONLY_IF_DIFFERENT)
file(REMOVE ${KALVIMORENA_COPYRIGHT}.new)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
install(FILES ${KALVIMORENA_COPYRIGHT} ${KALVIMORENA_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})
set_property(TARGET uninstall APPEND PROPERTY KALVIMORENA_INSTALL_FOLDERS ${CMAKE_INSTALL_DOCDIR})

# ---- Debian package ----
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kalvimorena)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "KALVIMORENA maintainers <${KALVIMORENA_MAINTAINERS_ADDRESS}>")
# The package's files lie under /usr, cpack's default for a Debian package; the source archive
# has no such prefix.
# Installed programs carry no debugging information; the build tree keeps it.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Depends: worked out from the libraries the binary links (dpkg-shlibdeps, from dpkg-dev).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The summary above is the synopsis line; this is the extended description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A full-screen 80x25 colour text-mode program in Czech: type a date of birth\n"
    "(1900 to 1989) and a name, and it shows a reading of the person's past life\n"
    "worked out by calendar arithmetic from tables built into the program, and can\n"
    "print it. It runs in any modern terminal.")
string(JOIN "" CPACK_DEBIAN_PACKAGE_DESCRIPTION ${CPACK_DEBIAN_PACKAGE_DESCRIPTION})

# The package and the source archive carry the project's date (reproducible.cmake).
set(CPACK_KALVIMORENA_SOURCE_DATE_EPOCH "${KALVIMORENA_SOURCE_DATE_EPOCH}")
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_time.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/source_archive.cmake)
include(CPack)
