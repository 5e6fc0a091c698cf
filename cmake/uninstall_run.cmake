# SPDX-License-Identifier: MIT
# The uninstall target (uninstall.cmake): cmake -DRECORD=FILE -P uninstall_run.cmake removes the
# files of the install that FILE records, then each folder it made that is empty now, the
# deepest first, and FILE itself. A DESTDIR given here must be the install's.
if(NOT EXISTS "${RECORD}")
  message(STATUS "Nothing to uninstall: no install from this build folder is recorded")
  return()
endif()
include("${RECORD}")
if(DEFINED ENV{DESTDIR} AND NOT "$ENV{DESTDIR}" STREQUAL recorded_destdir)
  message(FATAL_ERROR "The install went to DESTDIR=\"${recorded_destdir}\", not to "
                      "DESTDIR=\"$ENV{DESTDIR}\"")
endif()

foreach(file IN LISTS recorded_files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    message(STATUS "Removing: ${file}")
    file(REMOVE "${file}")
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
      message(FATAL_ERROR "Cannot remove ${file}")
    endif()
  else()
    message(STATUS "Already gone: ${file}")
  endif()
endforeach()

# A folder's path begins with that of each folder above it, so in descending order every folder
# comes before those above it.
list(SORT recorded_folders ORDER DESCENDING)
foreach(folder IN LISTS recorded_folders)
  if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
    file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
    if(left STREQUAL "")
      message(STATUS "Removing: ${folder}/")
      file(REMOVE_RECURSE "${folder}")
    endif()
  endif()
endforeach()
file(REMOVE "${RECORD}")
