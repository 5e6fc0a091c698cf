# SPDX-License-Identifier: MIT
# Run by `cmake --install` (uninstall.cmake): the record of an install that the uninstall target
# undoes, in the build folder:
#
#   set(recorded_destdir "DESTDIR")          the DESTDIR the install was given, or ""
#   set(recorded_files "PATH;...")           the files it installed, full paths under DESTDIR
#   set(recorded_folders "PATH;...")         the folders it made, full paths under DESTDIR
#
# cpack stages a package by an install into a _CPack_Packages folder; that is no install, and
# leaves the record alone.

# Notes in kalvimorena_missing_folders each of FOLDERS (relative to the prefix), and each folder
# above it, that does not exist yet.
function(kalvimorena_note_missing_folders folders)
  set(missing)
  foreach(folder IN LISTS folders)
    set(path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${folder}")
    cmake_path(NORMAL_PATH path)
    string(REGEX REPLACE "/$" "" path "${path}")
    while(NOT path STREQUAL "" AND NOT EXISTS "${path}")
      list(APPEND missing "${path}")
      cmake_path(GET path PARENT_PATH parent)
      if(parent STREQUAL path)
        break()
      endif()
      set(path "${parent}")
    endwhile()
  endforeach()
  list(REMOVE_DUPLICATES missing)
  set(kalvimorena_missing_folders "${missing}" PARENT_SCOPE)
endfunction()

# Writes the record to RECORD: the files installed so far and the folders noted missing at the
# start that exist now. Another install under the same DESTDIR keeps the folders the earlier one
# made, as they exist now only because of it.
function(kalvimorena_write_install_record record)
  set(destdir "$ENV{DESTDIR}")
  if("${destdir}${CMAKE_INSTALL_PREFIX}" MATCHES "/_CPack_Packages/")
    return()
  endif()
  set(files)
  foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
    list(APPEND files "${destdir}${file}")
  endforeach()
  set(folders)
  foreach(folder IN LISTS kalvimorena_missing_folders)
    if(IS_DIRECTORY "${folder}")
      list(APPEND folders "${folder}")
    endif()
  endforeach()
  if(EXISTS "${record}")
    include("${record}")
    if(recorded_destdir STREQUAL destdir)
      foreach(folder IN LISTS recorded_folders)
        if(IS_DIRECTORY "${folder}")
          list(APPEND folders "${folder}")
        endif()
      endforeach()
    endif()
  endif()
  list(REMOVE_DUPLICATES files)
  list(REMOVE_DUPLICATES folders)
  file(WRITE "${record}"
       "set(recorded_destdir \"${destdir}\")\n"
       "set(recorded_files \"${files}\")\n"
       "set(recorded_folders \"${folders}\")\n")
endfunction()
