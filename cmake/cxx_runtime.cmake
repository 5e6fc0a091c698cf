# SPDX-License-Identifier: MIT
# The C++ runtime is linked in: the shared one costs a run about 1.2 MiB of mapped and touched
# pages (libstdc++, libm, libgcc_s), more than the whole program otherwise needs, where the
# parts the program uses add 160 KiB to the binary. Sanitized builds keep the shared runtime,
# which the sanitizers' own libraries load anyway.
option(KALVIMORENA_STATIC_CXX_RUNTIME "Link libstdc++ and libgcc into the program" ON)
if(KALVIMORENA_STATIC_CXX_RUNTIME AND NOT KALVIMORENA_SANITIZE)
  target_link_options(kalvimorena PRIVATE -static-libstdc++ -static-libgcc)
endif()
