# SPDX-License-Identifier: MIT
# Run by cpack after it made the source archive (CPACK_POST_BUILD_SCRIPTS, source_archive.cmake):
# cpack writes a folder's entries in the order the file system lists them, which differs from
# one copy of the tree to another. The archive is written again with GNU tar, its entries sorted
# by name, owned by root, not writable but by their owner, dated SOURCE_DATE_EPOCH, and gzipped
# without name or time, so the same tree always makes the same bytes.
foreach(archive IN LISTS CPACK_PACKAGE_FILES)
  if(NOT archive MATCHES "[.]tar[.]gz$")
    continue()
  endif()
  get_filename_component(folder "${archive}" DIRECTORY)
  set(unpacked "${folder}/_kalvimorena_source_order")
  file(REMOVE_RECURSE "${unpacked}")
  file(MAKE_DIRECTORY "${unpacked}")
  execute_process(COMMAND tar -xzf "${archive}" -C "${unpacked}" COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB top RELATIVE "${unpacked}" "${unpacked}/*")
  set(time_options)
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(time_options "--mtime=@$ENV{SOURCE_DATE_EPOCH}" --clamp-mtime)
  endif()
  execute_process(
    COMMAND tar --sort=name --format=gnu --owner=0 --group=0 --numeric-owner --mode=go-w
            ${time_options} -cf - ${top}
    COMMAND gzip -9 -n
    WORKING_DIRECTORY "${unpacked}"
    OUTPUT_FILE "${archive}.new"
    COMMAND_ERROR_IS_FATAL ANY)
  file(RENAME "${archive}.new" "${archive}")
  file(REMOVE_RECURSE "${unpacked}")
endforeach()
