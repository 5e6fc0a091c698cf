# SPDX-License-Identifier: MIT
# The program on a desktop and in a shell, each file where it is looked for under the prefix:
#
#   share/applications/kalvimorena.desktop              the menu entry, run in a terminal
#   share/metainfo/invalid.kalvimorena.kalvimorena.metainfo.xml
#                                                       AppStream metainfo for software centres
#   share/icons/hicolor/scalable/apps/kalvimorena.svg   the icon of both
#   share/bash-completion/completions/kalvimorena       bash completion of the options
#
# The sources are in data/; the metainfo's release is this version, dated as the latest entry
# of docs/changelog.
set(data ${PROJECT_SOURCE_DIR}/data)

# The latest entry is the first; its trailer line " -- NAME <ADDRESS>  DATE" ends it.
set(changelog ${PROJECT_SOURCE_DIR}/docs/changelog)
file(STRINGS ${changelog} trailer REGEX "^ -- .*>  ." LIMIT_COUNT 1)
set(KALVIMORENA_RELEASE_DATE "")
if(trailer MATCHES ">  (.+)$")
  execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%Y-%m-%d
                  OUTPUT_VARIABLE KALVIMORENA_RELEASE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET)
endif()
if(NOT KALVIMORENA_RELEASE_DATE MATCHES "^[0-9]+-[0-9]+-[0-9]+$")
  message(FATAL_ERROR "docs/changelog's latest entry has no date for the metainfo's release")
endif()
set(metainfo ${PROJECT_BINARY_DIR}/invalid.kalvimorena.kalvimorena.metainfo.xml)
configure_file(${data}/kalvimorena.metainfo.xml.in ${metainfo} @ONLY)

set(destinations
    ${CMAKE_INSTALL_DATADIR}/applications
    ${CMAKE_INSTALL_DATADIR}/metainfo
    ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${data}/kalvimorena.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${data}/kalvimorena.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# bash-completion loads a command's completion, on its first use, from a file named after it.
install(FILES ${data}/kalvimorena.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME kalvimorena)
set_property(TARGET uninstall APPEND PROPERTY KALVIMORENA_INSTALL_FOLDERS ${destinations})
