# SPDX-License-Identifier: MIT
# Read by cpack as it starts each package (CPACK_PROJECT_CONFIG_FILE). cpack dates every file in
# a package, and the package's own archives, SOURCE_DATE_EPOCH when the environment has it; where
# nobody set it, the project's own date is given (reproducible.cmake), so the same sources always
# make the same package.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH} AND NOT CPACK_KALVIMORENA_SOURCE_DATE_EPOCH STREQUAL "")
  set(ENV{SOURCE_DATE_EPOCH} "${CPACK_KALVIMORENA_SOURCE_DATE_EPOCH}")
endif()
