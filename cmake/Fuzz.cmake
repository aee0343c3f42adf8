# Fuzz targets of the readers that take files from outside (libFuzzer, which
# comes with clang: Debian's libclang-rt-14-dev).
#
# brenic_fuzz_instrument(UPTO layer INSTRUMENT regex)
# brenic_fuzz_entry(NAME SOURCES file... UPTO layer [TESTS target])
# brenic_fuzz_target(NAME ENTRY entry-or-file... UPTO layer
#                    CORPUS dir... [FOUND dir] [OPTIONS libFuzzer-option...])
#
# In a clang build with the sanitizers (the test preset), the sources of the
# layers up to UPTO whose path matches brenic_fuzz_instrument's INSTRUMENT
# (the union of every fuzz target's readers) are compiled with libFuzzer's
# coverage in their layer's own objects, once for the game, its tests and
# every fuzzer (the coverage costs a test process little: its counters and
# comparison hooks do nothing without libFuzzer). NAME_fuzzer is an
# executable with libFuzzer's main, the ENTRY files and the objects of the
# layers up to UPTO, so that the fuzzer is guided through its reader.
# An entry (brenic_fuzz_entry) is the code that feeds a reader one input,
# shared by a layer's tests, which replay what the fuzzers found, and the
# fuzzers: the object library fuzz_entry_NAME, compiled once with the
# coverage and named in ENTRY by NAME.
# The ctest test fuzz.NAME, labelled "check", fuzzes for
# BRENIC_FUZZ_SECONDS seconds on FOUND and the CORPUS folders, with the
# OPTIONS (a dictionary, say) after libFuzzer's own; new inputs
# go to build/<preset>/fuzz/NAME/ (copy the few worth keeping, findings
# above all, into FOUND, which the layer's tests replay). By hand, longer:
#   build/<preset>/NAME_fuzzer -max_total_time=600 build/<preset>/fuzz/NAME FOUND CORPUS...
# Other compilers build no fuzzer; the replay of FOUND still runs.
include(CheckCXXSourceCompiles)

set(BRENIC_FUZZ_SECONDS 10 CACHE STRING "Seconds each fuzz target runs in the test suite")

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

# What -fsanitize=fuzzer-no-link turns on, spelt out: clang refuses a
# precompiled header built without that sanitizer name in a unit built with
# it, while these options leave the header usable (the layers' sources share
# the precompiled standard library, cmake/Layer.cmake). The sanitizer runtime
# gives the hooks empty weak bodies; libFuzzer's take their place in a fuzzer.
set(BRENIC_FUZZ_COVERAGE
    -fsanitize-coverage=inline-8bit-counters,indirect-calls,trace-cmp,pc-table,stack-depth
    -fno-builtin-bcmp -fno-builtin-memcmp -fno-builtin-strncmp -fno-builtin-strcmp
    -fno-builtin-strncasecmp -fno-builtin-strcasecmp -fno-builtin-strstr
    -fno-builtin-strcasestr -fno-builtin-memmem)

function(brenic_fuzz_instrument)
  cmake_parse_arguments(F "" "UPTO;INSTRUMENT" "" ${ARGN})
  if(NOT BRENIC_HAVE_LIBFUZZER)
    return()
  endif()
  get_property(layers GLOBAL PROPERTY BRENIC_LAYER_CLOSURE_${F_UPTO})
  list(APPEND layers ${F_UPTO})
  foreach(l IN LISTS layers)
    # The optimised objects (brenic_optimise_sources) take no coverage.
    if(TARGET ${l}_opt_obj)
      get_target_property(optimised ${l}_opt_obj SOURCES)
      list(FILTER optimised INCLUDE REGEX "${F_INSTRUMENT}")
      if(optimised)
        message(FATAL_ERROR "Sources the fuzzers instrument cannot be optimised apart: ${optimised}")
      endif()
    endif()
    if(TARGET ${l}_obj)
      get_target_property(all ${l}_obj SOURCES)
      set(sources ${all})
      list(FILTER sources INCLUDE REGEX "${F_INSTRUMENT}")
      # A unit with options of its own is never batched with others (the
      # test preset's unity build), so the instrumented sources are a
      # layer's second object library, NAME_cov_obj, with the options for
      # the whole target, batched among themselves. Everything that takes
      # the layer's objects takes both (brenic_link_layers).
      # A source that has options of its own already stays in NAME_obj.
      set(moved)
      foreach(src IN LISTS sources)
        get_source_file_property(own ${src} COMPILE_OPTIONS)
        if(NOT own)
          list(APPEND moved ${src})
        else()
          set_property(SOURCE ${src} APPEND PROPERTY COMPILE_OPTIONS ${BRENIC_FUZZ_COVERAGE})
        endif()
      endforeach()
      if(moved)
        list(REMOVE_ITEM all ${moved})
        set_property(TARGET ${l}_obj PROPERTY SOURCES ${all})
        add_library(${l}_cov_obj OBJECT ${moved})
        set_target_properties(${l}_cov_obj PROPERTIES UNITY_BUILD_BATCH_SIZE ${BRENIC_SOURCE_UNITY_BATCH})
        target_compile_options(${l}_cov_obj PRIVATE ${BRENIC_FUZZ_COVERAGE})
        if(l IN_LIST BRENIC_OPTIMISED_LAYERS)
          target_compile_options(${l}_cov_obj PRIVATE ${BRENIC_OPTIMISED_LEVEL})
        endif()
        target_link_libraries(${l}_cov_obj PUBLIC $<TARGET_PROPERTY:${l}_obj,LINK_LIBRARIES>)
        target_include_directories(${l}_cov_obj PUBLIC $<TARGET_PROPERTY:${l}_obj,INCLUDE_DIRECTORIES>)
        if(BRENIC_STD_PCH)
          target_precompile_headers(${l}_cov_obj REUSE_FROM ${l}_obj)
        endif()
        target_link_libraries(${l} PUBLIC ${l}_cov_obj)
      endif()
    endif()
  endforeach()
endfunction()

function(brenic_fuzz_entry entry)
  cmake_parse_arguments(F "" "UPTO;TESTS" "SOURCES" ${ARGN})
  if(NOT BRENIC_HAVE_LIBFUZZER AND NOT TARGET ${F_TESTS})
    return()
  endif()
  set(lib fuzz_entry_${entry})
  add_library(${lib} OBJECT ${F_SOURCES})
  target_link_libraries(${lib} PUBLIC ${F_UPTO})
  target_include_directories(${lib} PUBLIC ${PROJECT_SOURCE_DIR}/fuzz)
  if(BRENIC_HAVE_LIBFUZZER)
    target_compile_options(${lib} PRIVATE ${BRENIC_FUZZ_COVERAGE})
  endif()
  if(BRENIC_STD_PCH)
    target_precompile_headers(${lib} REUSE_FROM ${F_UPTO}_obj)
  endif()
  if(TARGET ${F_TESTS})
    target_sources(${F_TESTS} PRIVATE $<TARGET_OBJECTS:${lib}>)
    target_include_directories(${F_TESTS} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
  endif()
endfunction()

function(brenic_fuzz_target fuzz)
  cmake_parse_arguments(F "" "UPTO;FOUND" "ENTRY;CORPUS;OPTIONS" ${ARGN})
  if(NOT BRENIC_HAVE_LIBFUZZER)
    return()
  endif()
  set(name ${fuzz}_fuzzer)
  set(sources)
  foreach(e IN LISTS F_ENTRY)
    if(TARGET fuzz_entry_${e})
      list(APPEND sources $<TARGET_OBJECTS:fuzz_entry_${e}>)
    else()
      list(APPEND sources ${e})
    endif()
  endforeach()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${F_UPTO})
  brenic_link_layers(${name} UPTO ${F_UPTO})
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
    set_tests_properties(fuzz.${fuzz} PROPERTIES LABELS check TIMEOUT 300 COST ${BRENIC_FUZZ_SECONDS})
  endif()
endfunction()

# The readers the fuzz targets below are guided through: the definition
# reader's (resources, the world, map and player definitions it builds, the
# sprite planes), the map reader's (resources, map, world, the paths of ai),
# the interface toolkit's style library, the sound library, the save
# decoder with the inventory it restores, and the saved game's check.
brenic_fuzz_instrument(UPTO scripts
  INSTRUMENT "/game/(resources|world|map|player|ai|ui|sound)/|/game/render/SpritePlaneInstance|/platform/storage/(SaveCodec|SharedObject)|/scripts/scene/SavedGame")

# The definition reader: a file given as the index and as a library, among
# the resource tests' fixtures (fuzz/DefinitionFuzzEntry.h).
set_source_files_properties(${PROJECT_SOURCE_DIR}/fuzz/DefinitionFuzzEntry.cpp PROPERTIES
  COMPILE_DEFINITIONS "BRENIC_DEFAULT_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\"")
# The game layer's tests replay what the fuzzer found through its own entry.
brenic_fuzz_entry(definition SOURCES ${PROJECT_SOURCE_DIR}/fuzz/DefinitionFuzzEntry.cpp
  UPTO game TESTS game_tests)
brenic_fuzz_target(definition
  ENTRY definition ${PROJECT_SOURCE_DIR}/fuzz/definition_fuzzer.cpp
  UPTO game
  FOUND ${PROJECT_SOURCE_DIR}/fuzz/definitions
  CORPUS ${PROJECT_SOURCE_DIR}/tests/game/resources/fixtures)

# The map reader and the map build: a map file read through the game's own
# text registry and asset dispatch (fuzz/MapFuzzEntry.h), then built; the
# tiles are those of the fixture maps.
set_source_files_properties(${PROJECT_SOURCE_DIR}/fuzz/map_fuzzer.cpp PROPERTIES
  COMPILE_DEFINITIONS "BRENIC_SOURCE_DIR=\"${PROJECT_SOURCE_DIR}\"")
brenic_fuzz_entry(map SOURCES ${PROJECT_SOURCE_DIR}/fuzz/MapFuzzEntry.cpp UPTO game TESTS game_tests)
brenic_fuzz_target(map
  ENTRY map ${PROJECT_SOURCE_DIR}/fuzz/map_fuzzer.cpp
  UPTO game
  FOUND ${PROJECT_SOURCE_DIR}/fuzz/map-corpus
  CORPUS ${PROJECT_SOURCE_DIR}/tests/game/map/fixtures
  OPTIONS -dict=${PROJECT_SOURCE_DIR}/fuzz/map.dict)

# The interface library, the sound library and the saved inventory, each
# read as the game reads its file (fuzz/ReaderFuzzEntry.h).
brenic_fuzz_entry(reader SOURCES ${PROJECT_SOURCE_DIR}/fuzz/ReaderFuzzEntry.cpp UPTO game TESTS game_tests)
foreach(reader interface sound inventory)
  brenic_fuzz_target(${reader}
    ENTRY reader ${PROJECT_SOURCE_DIR}/fuzz/${reader}_fuzzer.cpp
    UPTO game
    FOUND ${PROJECT_SOURCE_DIR}/fuzz/${reader}-corpus)
endforeach()

# The saved game as the title's Continue reads it (fuzz/SaveFuzzEntry.h).
brenic_fuzz_entry(save SOURCES ${PROJECT_SOURCE_DIR}/fuzz/SaveFuzzEntry.cpp UPTO scripts TESTS scripts_tests)
brenic_fuzz_target(save
  ENTRY save ${PROJECT_SOURCE_DIR}/fuzz/save_fuzzer.cpp
  UPTO scripts
  FOUND ${PROJECT_SOURCE_DIR}/fuzz/save-corpus)
