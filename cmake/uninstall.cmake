# SPDX-License-Identifier: MIT
# Taking an install away again:
#
#   cmake --build build --target uninstall
#
# removes every file the last `cmake --install build` put in place, under the DESTDIR it was
# given, and then those of the folders the install made that are empty now; a folder that was
# there before stays. The install notes what it does in install_record.cmake in the build folder
# (install_record.cmake in cmake/ writes it): the files, as install_manifest.txt lists them, which
# cpack's staging of a package overwrites and which then no longer lists the install, and the
# folders that it made.
#
# Included before the install rules: each rule adds its destination to the uninstall target's
# KALVIMORENA_INSTALL_FOLDERS, relative to the prefix.
set(KALVIMORENA_INSTALL_RECORD ${PROJECT_BINARY_DIR}/install_record.cmake)
add_custom_target(uninstall
                  COMMAND ${CMAKE_COMMAND} -DRECORD=${KALVIMORENA_INSTALL_RECORD}
                          -P ${CMAKE_CURRENT_LIST_DIR}/uninstall_run.cmake
                  COMMENT "Removing the installed files"
                  VERBATIM)
set(install_record_script ${CMAKE_CURRENT_LIST_DIR}/install_record.cmake)
# First of the install: which of the destinations and the folders above them are not there yet.
install(CODE "include(\"${install_record_script}\")
kalvimorena_note_missing_folders(\"$<TARGET_PROPERTY:uninstall,KALVIMORENA_INSTALL_FOLDERS>\")")
# After the top folder's last rule (the tests' and the benchmark's folders install nothing): the
# record.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL install CODE
               "kalvimorena_write_install_record(\"${KALVIMORENA_INSTALL_RECORD}\")")
