# cmake -DTESTS_DIR=<tests folder> -P CheckTestIncludes.cmake
#
# Test binaries precompile GoogleTest, which a file then gets before its own
# first line. That hides no missing include only while every test file
# includes <gtest/gtest.h> itself, before any header of the project.
file(GLOB_RECURSE files ${TESTS_DIR}/*.cpp)
set(bad "")
foreach(f IN LISTS files)
  file(STRINGS ${f} includes REGEX "^#include ")
  set(seen_gtest FALSE)
  foreach(line IN LISTS includes)
    if(line MATCHES "^#include <gtest/gtest.h>")
      set(seen_gtest TRUE)
      break()
    elseif(line MATCHES "^#include \"")
      break()
    endif()
  endforeach()
  if(NOT seen_gtest)
    file(RELATIVE_PATH rel ${TESTS_DIR}/.. ${f})
    string(APPEND bad "  ${rel}\n")
  endif()
endforeach()
if(bad)
  message(FATAL_ERROR "These test files must include <gtest/gtest.h> before the project's headers:\n${bad}")
endif()
