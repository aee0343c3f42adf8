# cmake -DTESTS_DIR=<tests folder> -P CheckTestIncludes.cmake
#
# Test binaries precompile GoogleTest, which a file then gets before its own
# first line. That hides no missing include only while every test file
# includes <gtest/gtest.h> itself before any header of the project, directly
# or as the first thing of a test helper header it includes first.

# Sets ${out} to TRUE when FILE includes GoogleTest before the project.
function(gtest_comes_first file out)
  set(${out} FALSE PARENT_SCOPE)
  file(STRINGS ${file} includes REGEX "^#include ")
  foreach(line IN LISTS includes)
    if(line MATCHES "^#include <gtest/gtest.h>")
      set(${out} TRUE PARENT_SCOPE)
      return()
    elseif(line MATCHES "^#include \"([^\"]+)\"")
      set(header "")
      get_filename_component(here ${file} DIRECTORY)
      foreach(dir ${here} ${TESTS_DIR} ${layer_dir})
        if(NOT header AND EXISTS ${dir}/${CMAKE_MATCH_1})
          set(header ${dir}/${CMAKE_MATCH_1})
        endif()
      endforeach()
      if(header)
        gtest_comes_first(${header} first)
        set(${out} ${first} PARENT_SCOPE)
      endif()
      return()
    endif()
  endforeach()
endfunction()

file(GLOB_RECURSE files ${TESTS_DIR}/*.cpp)
set(bad "")
foreach(f IN LISTS files)
  file(RELATIVE_PATH rel ${TESTS_DIR} ${f})
  string(REGEX REPLACE "/.*" "" layer "${rel}")
  set(layer_dir ${TESTS_DIR}/${layer})
  gtest_comes_first(${f} ok)
  if(NOT ok)
    string(APPEND bad "  tests/${rel}\n")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "These test files must include <gtest/gtest.h> before the project's headers:\n${bad}")
endif()
