# brenic_layer(NAME DIRS dir... [EXCLUDE regex...] [DEPS target...])
#
# A layer is one static library built from every .cpp under its source
# folders (relative to src/), and one GoogleTest binary built from every .cpp
# under tests/NAME/, registered with ctest. New files are picked up without
# editing any CMakeLists.
function(brenic_layer name)
  cmake_parse_arguments(L "" "" "DIRS;EXCLUDE;DEPS;TEST_DEPS" ${ARGN})
  set(srcs)
  foreach(d IN LISTS L_DIRS)
    file(GLOB_RECURSE s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  foreach(rx IN LISTS L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${rx}")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    # A layer with headers only (or none yet).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()

  if(BRENIC_TESTS)
    file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp)
    if(tsrcs)
      add_executable(${name}_tests ${tsrcs})
      target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
      target_link_libraries(${name}_tests PRIVATE ${name} ${L_TEST_DEPS}
                            GTest::gtest GTest::gmock GTest::gtest_main)
      add_test(NAME ${name} COMMAND ${name}_tests --gtest_brief=1)
      set_tests_properties(${name} PROPERTIES
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        ENVIRONMENT "BRENIC_SOURCE_DIR=${PROJECT_SOURCE_DIR};BRENIC_BINARY_DIR=${PROJECT_BINARY_DIR};ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;SDL_AUDIODRIVER=dummy")
    endif()
  endif()
endfunction()
