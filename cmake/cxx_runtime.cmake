# SPDX-License-Identifier: MIT
# The C++ runtime (libstdc++ and libgcc) is linked into the program, not loaded as shared
# libraries. Measured with the benchmark (bench/run.sh, 31 runs, medians; the program stripped
# as the package has it), linking them as shared libraries costs a run:
#
#                                          linked in     shared
#   start to the first menu frame            2.7 ms      4.9 ms    (dialog's: 4.7 and 7.0 ms
#                                                                   in the same runs)
#   peak resident memory (VmHWM)            2140 KiB    3416 KiB   (dialog: 3320 KiB)
#   proportional set size at the menu        526 KiB     681 KiB
#   private memory per instance              480 KiB     428 KiB
#   `--version`, start to exit (farm-bench)  shared / linked in: 1.6 x the CPU time
#
# The shared runtime maps and touches 1.2 MiB more (libstdc++, libm, libgcc_s: their loading and
# relocation is most of the slower start), more than the whole program otherwise needs, and puts
# its peak memory above dialog's. What it saves is 52 KiB of private memory an instance and
# 156 KiB of the binary (its stripped size 296 KiB, 143 KiB with the shared runtime), since the
# program uses little of the library (no streams, no heap). So the runtime stays linked in; the
# price is that a fix to those parts of libstdc++ or libgcc reaches the program when it is
# rebuilt, not with the library's own update.
#
# KALVIMORENA_STATIC_CXX_RUNTIME=OFF links the shared runtime, to measure the difference again.
# Sanitized builds keep the shared runtime, which the sanitizers' own libraries load anyway.
option(KALVIMORENA_STATIC_CXX_RUNTIME "Link libstdc++ and libgcc into the program" ON)
if(KALVIMORENA_STATIC_CXX_RUNTIME AND NOT KALVIMORENA_SANITIZE)
  target_link_options(kalvimorena PRIVATE -static-libstdc++ -static-libgcc)
endif()
