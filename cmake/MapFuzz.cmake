# The map fuzzer (fuzz/map_fuzzer.cpp): its corpus runs through the fuzzer's
# own entry point in the game's tests; a short bounded run of the fuzzer
# itself, in a clang build of its own, is a "check" of the full test run; the
# fuzzer target is made only in a build with BRENIC_FUZZ.
if(TARGET game_tests)
  target_sources(game_tests PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/MapFuzzEntry.cpp)
  target_include_directories(game_tests PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
endif()
if(BRENIC_TESTS)
  add_test(NAME fuzz.map COMMAND ${PROJECT_SOURCE_DIR}/fuzz/map_run.sh --check)
  set_tests_properties(fuzz.map PROPERTIES LABELS "check;fuzz" SKIP_RETURN_CODE 77 TIMEOUT 1800
                       ENVIRONMENT "FUZZ_BUILD=${PROJECT_BINARY_DIR}/fuzz-map")
endif()
if(BRENIC_FUZZ)
  add_subdirectory(${PROJECT_SOURCE_DIR}/fuzz ${PROJECT_BINARY_DIR}/fuzz-target)
endif()
