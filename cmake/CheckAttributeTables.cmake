# The behaviours' attribute tables: a good table makes the macros a header
# held before, and every malformed one stops the build with the table's
# name and line. Run with -DWORK=<scratch folder>.

set(gen ${CMAKE_CURRENT_LIST_DIR}/BehaviorAttributes.cmake)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(run name text result_var err_var)
  file(WRITE ${WORK}/${name}.attributes "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DTABLE=${WORK}/${name}.attributes -DOUT=${WORK}/${name}.h
                          -DPROJECT_SOURCE_DIR=${WORK} -P ${gen}
                  RESULT_VARIABLE result ERROR_VARIABLE err)
  set(${result_var} ${result} PARENT_SCOPE)
  set(${err_var} "${err}" PARENT_SCOPE)
endfunction()

# A good table, with comments (one holding ";" and "[") and two macros.
run(good "// Effect entries [sound; channel].\nLAMP_ATTRIBUTES\n    double, Radius, 128.0, \"Radius\", FIELD\n    // Kept across saves.\n    std::vector<std::pair<int, int>>, _Cells, {}, nullptr, FIELD_UNLISTED\n\nDOOR_ATTRIBUTES\n    bool, _Open, false, \"Open\", FIELD_KEEP\n" result err)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "a good table was refused: ${err}")
endif()
file(READ ${WORK}/good.h made)
set(want "// Made by the build from good.attributes; edit that file.
#pragma once

#define LAMP_ATTRIBUTES(A) \\
    A(double, Radius, 128.0, \"Radius\", FIELD) \\
    A(std::vector<std::pair<int, int>>, _Cells, {}, nullptr, FIELD_UNLISTED)

#define DOOR_ATTRIBUTES(A) \\
    A(bool, _Open, false, \"Open\", FIELD_KEEP)
")
if(NOT made STREQUAL want)
  message(FATAL_ERROR "a good table made:\n${made}\ninstead of:\n${want}")
endif()

# Each malformed table: its text and what the refusal names.
set(cases
  "row-first|    double, X, 0, \"X\", FIELD\n|row-first.attributes:1: an attribute before the first macro's name"
  "empty-macro|A_ATTRIBUTES\nB_ATTRIBUTES\n    double, X, 0, \"X\", FIELD\n|empty-macro.attributes:2: A_ATTRIBUTES has no attributes"
  "empty-last|A_ATTRIBUTES\n|empty-last.attributes: A_ATTRIBUTES has no attributes"
  "nothing|// only a comment\n|nothing.attributes: no macro"
  "unbalanced|A_ATTRIBUTES\n    double, X, (0, \"X\", FIELD\n|unbalanced.attributes:2: unbalanced row"
  "continued|A_ATTRIBUTES\n    double, X, 0, \"X\", FIELD \\\\\n|continued.attributes:2: unbalanced row"
  "stray|A_ATTRIBUTES\nnot a name\n|stray.attributes:2: neither a macro's name nor an indented row")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 name)
  list(GET parts 1 text)
  list(GET parts 2 said)
  string(REPLACE "\\n" "\n" text "${text}")
  string(REPLACE "\\\\" "\\" text "${text}")
  run(${name} "${text}" result err)
  if(result EQUAL 0)
    message(FATAL_ERROR "the table ${name} was taken")
  endif()
  string(FIND "${err}" "${said}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the table ${name} was refused without \"${said}\": ${err}")
  endif()
endforeach()
