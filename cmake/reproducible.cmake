# SPDX-License-Identifier: MIT
# The same sources give the same program and the same package, byte for byte, wherever and
# whenever they are built:
#
# - paths: the program's code names its sources relative to the tree (the run-time error report
#   shows the place of the failing call, __builtin_FILE()), and its debugging information names
#   the build folder ".", so neither folder's path ends up in the binary or in its build ID;
# - time: every file in the package and the package's own archives carry one time, the
#   SOURCE_DATE_EPOCH of the reproducible-builds convention. Set in the environment (at cpack's
#   run, or else at configuring) it is taken as it is; otherwise it is the date of the latest
#   entry in docs/changelog, as dpkg-parsechangelog reads it, or, wanting that, the time of the
#   last commit. cmake/package_time.cmake hands it to cpack.
#
# The manual pages and the changelog are gzipped without name or time (install.cmake), the
# message catalogues hold nothing of the build, and cpack writes the package's files sorted.

# The program's code: its parts' libraries and the program. The tests' own sources keep full
# paths, as they find their data beside themselves.
get_property(program_targets DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
foreach(target ${program_targets})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL STATIC_LIBRARY OR type STREQUAL EXECUTABLE)
    # The compiler tries the map given last first: the build folder may lie inside the tree.
    target_compile_options(${target} PRIVATE -ffile-prefix-map=${PROJECT_SOURCE_DIR}/=
                                             -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
  endif()
endforeach()

set(changelog ${PROJECT_SOURCE_DIR}/docs/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
set(KALVIMORENA_SOURCE_DATE_EPOCH "")
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(KALVIMORENA_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  # The latest entry is the first; its trailer line " -- NAME <ADDRESS>  DATE" ends it, the date
  # in RFC 5322 form, which date(1) reads.
  file(STRINGS ${changelog} trailer REGEX "^ -- .*>  ." LIMIT_COUNT 1)
  if(trailer MATCHES ">  (.+)$")
    execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%s
                    OUTPUT_VARIABLE KALVIMORENA_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                    ERROR_QUIET)
  endif()
  if(NOT KALVIMORENA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    find_package(Git QUIET)
    if(GIT_FOUND)
      execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                      OUTPUT_VARIABLE KALVIMORENA_SOURCE_DATE_EPOCH
                      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
  endif()
endif()
if(NOT KALVIMORENA_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(WARNING "No date in docs/changelog and no commit to take one from: each package "
                  "carries the time it is made")
  set(KALVIMORENA_SOURCE_DATE_EPOCH "")
endif()
