# SPDX-License-Identifier: MIT
# The program is built with the hardening a Debian package gets from dpkg-buildflags: stack
# protector, fortified libc calls, a position-independent executable, and relocations read-only
# and bound at start. The flags are set here rather than taken from dpkg-buildflags, so a plain
# build is hardened too and needs no dpkg-dev.
include(CheckPIESupported)
check_pie_supported()
# The program's code: its parts' libraries and the program, all that is defined so far.
get_property(program_targets DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
set(compiled_targets)
foreach(target ${program_targets})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL STATIC_LIBRARY OR type STREQUAL EXECUTABLE)
    list(APPEND compiled_targets ${target})
  endif()
endforeach()

set_target_properties(kalvimorena PROPERTIES POSITION_INDEPENDENT_CODE ON)
foreach(target ${compiled_targets})
  # The libraries' code ends up in the program alone, so it is compiled as the program is
  # (-fPIC would keep calls inside it open to interposition, which an executable never has).
  target_compile_options(${target} PRIVATE -fPIE -fstack-protector-strong -Wformat
                                           -Werror=format-security)
  # Fortified calls need optimisation; a compiler that fortifies by default gets this level.
  target_compile_options(${target}
                         PRIVATE "$<$<NOT:$<CONFIG:Debug>>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endforeach()
target_link_options(kalvimorena PRIVATE -Wl,-z,relro -Wl,-z,now)

# The toolchain's version notes (.comment) say nothing at run time; they are taken out of the
# program as it is built, so an install or package never carries them.
if(CMAKE_OBJCOPY)
  add_custom_command(TARGET kalvimorena POST_BUILD
                     COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:kalvimorena>
                     VERBATIM)
endif()
