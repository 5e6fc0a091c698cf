# SPDX-License-Identifier: MIT
# The include check on a scratch copy of the parts' folders: untouched it passes; with one
# #include put in as line 2 of one source it refuses that line, naming file and line and why,
# or passes it where the part may use what it names.
#
#   cmake -DCHECK=include_check -DTABLE=part_uses.txt -DSOURCE_DIR=top -DSCRATCH=folder
#         -DPARTS="text;reckoning;..." -P injected_includes.cmake

# file | line put in | what the check writes, or "passes"
set(cases
    "report/print_results.cpp|#include \"../platform/terminal.h\"|report/print_results.cpp:2: \"../platform/terminal.h\": a path with \"..\""
    "entry/enter_birth_data.cpp|#include \"reckoning/../platform/print_command.h\"|entry/enter_birth_data.cpp:2: \"reckoning/../platform/print_command.h\": a path with \"..\""
    "report/print_results.cpp|#include \"platform/terminal.h\"|report/print_results.cpp:2: \"platform/terminal.h\": report may not use platform"
    "report/results.h|#include <keys/key_decoder.h>|report/results.h:2: \"keys/key_decoder.h\": report may not use keys"
    "app/menu_actions.cpp|#include \"platform/terminal.h\"|app/menu_actions.cpp:2: \"platform/terminal.h\": app may not use platform"
    "app/main.cpp|#include \"platform/terminal.h\"|passes"
    "console/keyboard.cpp|#include \"keys/key_decoder.h\"|passes"
    "console/keyboard.h|#include \"keys/key_decoder.h\"|console/keyboard.h:2: \"keys/key_decoder.h\": console may not use keys"
    "platform/terminal.cpp|#include \"keys/key_decoder.h\"|platform/terminal.cpp:2: \"keys/key_decoder.h\": platform may not use keys"
    "platform/terminal.cpp|#include \"app/reading.h\"|platform/terminal.cpp:2: \"app/reading.h\": platform may not use app"
    "reckoning/select_lines.cpp|#include \"console/services.h\"|reckoning/select_lines.cpp:2: \"console/services.h\": reckoning may not use console"
    "screen/window.cpp|#include \"services.h\"|screen/window.cpp:2: \"services.h\": a quoted include names its part"
    "text/text.h|  #  include \"reckoning/birth_record.h\"|text/text.h:2: \"reckoning/birth_record.h\": text may not use reckoning")

function(copy_parts)
  file(REMOVE_RECURSE ${SCRATCH})
  foreach(part ${PARTS})
    file(COPY ${SOURCE_DIR}/${part} DESTINATION ${SCRATCH})
  endforeach()
endfunction()

function(run_check out_result out_output)
  execute_process(COMMAND ${CHECK} ${TABLE} ${SCRATCH} RESULT_VARIABLE result
                  OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(${out_result} ${result} PARENT_SCOPE)
  set(${out_output} "${output}" PARENT_SCOPE)
endfunction()

set(failures 0)
copy_parts()
run_check(result output)
if(NOT result EQUAL 0)
  message(SEND_ERROR "the untouched copy is refused:\n${output}")
  math(EXPR failures "${failures} + 1")
endif()

foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 line)
  list(GET fields 2 expected)
  copy_parts()
  if(NOT EXISTS ${SCRATCH}/${file})
    message(SEND_ERROR "${file}: no such source to put a line in")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  file(READ ${SCRATCH}/${file} content)
  string(FIND "${content}" "\n" first_end)
  math(EXPR rest_begin "${first_end} + 1")
  string(SUBSTRING "${content}" 0 ${rest_begin} first_line)
  string(SUBSTRING "${content}" ${rest_begin} -1 rest)
  file(WRITE ${SCRATCH}/${file} "${first_line}${line}\n${rest}")
  run_check(result output)
  if(expected STREQUAL "passes")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${file} with ${line}: refused, where it may:\n${output}")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    string(FIND "${output}" "${expected}" at)
    if(result EQUAL 0 OR at EQUAL -1)
      message(SEND_ERROR "${file} with ${line}: status ${result}, expected the refusal\n"
                         "  ${expected}\nbut got:\n${output}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
list(LENGTH cases count)
if(failures EQUAL 0)
  message(STATUS "the untouched copy and ${count} lines put in, each as expected")
endif()
