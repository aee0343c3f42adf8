# Fuzz targets of the readers that take files from outside (libFuzzer, which
# comes with clang: Debian's libclang-rt-14-dev).
#
# brenic_fuzz_target(NAME ENTRY file... UPTO layer INSTRUMENT regex
#                    CORPUS dir... [FOUND dir] [OPTIONS libFuzzer-option...])
#
# In a clang build with the sanitizers (CC=clang CXX=clang++ cmake --preset
# test), NAME_fuzzer is an executable with libFuzzer's main: the ENTRY files, the
# objects of the layers up to UPTO, and the sources of those layers whose
# path matches INSTRUMENT compiled again for it with libFuzzer's coverage
# (their plain objects are left out), so that the fuzzer is guided through
# the reader. The ctest test fuzz.NAME, labelled "check", fuzzes for
# BRENIC_FUZZ_SECONDS seconds on FOUND and the CORPUS folders, with the
# OPTIONS (a dictionary, say) after libFuzzer's own; new inputs
# go to build/<preset>/fuzz/NAME/ (copy the few worth keeping, findings
# above all, into FOUND, which the layer's tests replay). By hand, longer:
#   build/<preset>/NAME_fuzzer -max_total_time=600 build/<preset>/fuzz/NAME FOUND CORPUS...
# Other compilers build no fuzzer; the replay of FOUND still runs.
include(CheckCXXSourceCompiles)

set(BRENIC_FUZZ_SECONDS 20 CACHE STRING "Seconds each fuzz target runs in the test suite")

if(BRENIC_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(CMAKE_REQUIRED_FLAGS -fsanitize=fuzzer,address)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer,address)
  check_cxx_source_compiles([[
    #include <cstddef>
    #include <cstdint>
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t) { return 0; }
  ]] BRENIC_HAVE_LIBFUZZER)
  unset(CMAKE_REQUIRED_FLAGS)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
endif()

function(brenic_fuzz_target fuzz)
  cmake_parse_arguments(F "" "UPTO;INSTRUMENT;FOUND" "ENTRY;CORPUS;OPTIONS" ${ARGN})
  if(NOT BRENIC_HAVE_LIBFUZZER)
    return()
  endif()
  set(name ${fuzz}_fuzzer)
  get_property(layers GLOBAL PROPERTY BRENIC_LAYER_CLOSURE_${F_UPTO})
  list(APPEND layers ${F_UPTO})
  add_executable(${name} ${F_ENTRY})
  foreach(l IN LISTS layers)
    if(NOT TARGET ${l}_obj)
      continue()
    endif()
    target_sources(${name} PRIVATE "$<FILTER:$<TARGET_OBJECTS:${l}_obj>,EXCLUDE,${F_INSTRUMENT}>")
    get_target_property(sources ${l}_obj SOURCES)
    list(FILTER sources INCLUDE REGEX "${F_INSTRUMENT}")
    target_sources(${name} PRIVATE ${sources})
    target_link_libraries(${name} PRIVATE ${l})
  endforeach()
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
  if(BRENIC_TESTS)
    set(found ${PROJECT_BINARY_DIR}/fuzz/${fuzz})
    file(MAKE_DIRECTORY ${found})
    add_test(NAME fuzz.${fuzz}
             COMMAND ${BRENIC_ENV_PROGRAM} ${BRENIC_TEST_ENVIRONMENT} $<TARGET_FILE:${name}>
                     -max_total_time=${BRENIC_FUZZ_SECONDS} -max_len=16384 -timeout=10 -rss_limit_mb=2048
                     -print_final_stats=1 ${F_OPTIONS} ${found} ${F_FOUND} ${F_CORPUS}
             WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(fuzz.${fuzz} PROPERTIES LABELS check TIMEOUT 300)
  endif()
endfunction()

# The definition reader: a file given as the index and as a library, among
# the resource tests' fixtures (fuzz/DefinitionFuzzEntry.h); its readers and
# the definitions they build are instrumented.
set_source_files_properties(${PROJECT_SOURCE_DIR}/fuzz/DefinitionFuzzEntry.cpp PROPERTIES
  COMPILE_DEFINITIONS "BRENIC_DEFAULT_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\"")
brenic_fuzz_target(definition
  ENTRY ${PROJECT_SOURCE_DIR}/fuzz/DefinitionFuzzEntry.cpp ${PROJECT_SOURCE_DIR}/fuzz/definition_fuzzer.cpp
  UPTO game
  INSTRUMENT "/game/(resources|world|map|player)/|/game/render/draw/SpritePlane"
  FOUND ${PROJECT_SOURCE_DIR}/fuzz/definitions
  CORPUS ${PROJECT_SOURCE_DIR}/tests/game/resources/fixtures)
# The game layer's tests replay what the fuzzer found through its own entry.
if(TARGET game_tests)
  target_sources(game_tests PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/DefinitionFuzzEntry.cpp)
  target_include_directories(game_tests PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
endif()

# The map reader and the map build: a map file read through the game's own
# text registry and asset dispatch (fuzz/MapFuzzEntry.h), then built; the
# tiles are those of the fixture maps.
set_source_files_properties(${PROJECT_SOURCE_DIR}/fuzz/map_fuzzer.cpp PROPERTIES
  COMPILE_DEFINITIONS "BRENIC_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\"")
brenic_fuzz_target(map
  ENTRY ${PROJECT_SOURCE_DIR}/fuzz/MapFuzzEntry.cpp ${PROJECT_SOURCE_DIR}/fuzz/map_fuzzer.cpp
  UPTO game
  INSTRUMENT "/game/(resources|map|world|ai)/"
  FOUND ${PROJECT_SOURCE_DIR}/fuzz/map-corpus
  CORPUS ${PROJECT_SOURCE_DIR}/tests/game/map/fixtures
  OPTIONS -dict=${PROJECT_SOURCE_DIR}/fuzz/map.dict)
if(TARGET game_tests)
  target_sources(game_tests PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/MapFuzzEntry.cpp)
endif()
