# SPDX-License-Identifier: MIT
# The upstream source archive, kalvimorena-<version>.tar.gz, made from the tree by
#
#   cpack --config build/CPackSourceConfig.cmake -B DIR
#   cmake --build build --target package_source              (the same, into build/)
#
# It unpacks to one folder kalvimorena-<version>/ holding the tree's top, which builds as the tree
# does. Left out: the version control's data, build folders (build*/ at the top and this build's
# own, wherever it is), the editor's index (.cache/, compile_commands.json), and the leftovers of
# editors and patches. Every file in it carries the project's date (reproducible.cmake) and its
# entries are in name order (source_archive_order.cmake): the same tree makes the same bytes.
set(CPACK_SOURCE_GENERATOR TGZ)
set(CPACK_SOURCE_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION})
# The patterns are regular expressions on full paths, written without backslashes (which cpack's
# configuration would have to carry doubled): a character in brackets stands for itself.
function(kalvimorena_path_pattern path out)
  string(REGEX REPLACE "([.+*?()|${}])" "[\\1]" pattern "${path}")
  set(${out} "^${pattern}" PARENT_SCOPE)
endfunction()
kalvimorena_path_pattern(${PROJECT_SOURCE_DIR} top)
kalvimorena_path_pattern(${PROJECT_BINARY_DIR} build)
set(CPACK_SOURCE_IGNORE_FILES
    "${top}/[.]git(/|$)" "${top}/build[^/]*/" "${build}/" "${top}/[.]cache/"
    "/compile_commands[.]json$" "~$" "/[.][^/]*[.]sw[a-p]$" "[.]orig$" "[.]rej$" "/[.]#"
    "/#[^/]*#$")
# Its entries sorted, whatever order the file system lists them in.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/source_archive_order.cmake)
