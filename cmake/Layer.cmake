# brenic_layer(NAME DIRS dir... [EXCLUDE regex...] [DEPS target...])
#
# A layer is built from every .cpp under its source folders (relative to src/)
# and one GoogleTest binary from every .cpp under tests/NAME/, registered with
# ctest. New files are picked up without editing any CMakeLists.
#
# Classes register themselves for lookup by name through static objects, which
# a linker drops from a static archive when nothing refers to them. So each
# layer compiles into an object library NAME_obj; the static library NAME
# wraps it for linking, and every executable (the game, each test binary)
# takes the objects of all the layers it uses whole, through
# brenic_link_layers().
set_property(GLOBAL PROPERTY BRENIC_LAYERS "")
set_property(GLOBAL PROPERTY BRENIC_ALL_LAYERS "")
include(GoogleTest)

# What every test process sees: where the tree is, leak checks with the
# drivers' own leaks suppressed, no real audio device. The leak checker
# does not follow the dynamic thread-local blocks that it learns of from
# `__tls_get_addr` (intercept_tls_get_addr=0): with the GL driver's
# libraries loaded at run time it read a block of the main thread as
# starting next to address 0 and its tracer crashed at the process's exit.
set(BRENIC_TEST_ENVIRONMENT
    "BRENIC_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "BRENIC_BINARY_DIR=${PROJECT_BINARY_DIR}"
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0"
    "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0"
    "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
    "SDL_AUDIODRIVER=dummy")
find_program(BRENIC_ENV_PROGRAM env REQUIRED)
# The standard headers that most source units include, precompiled for the
# source units of the clang sanitizer build: their parse is a fifth of a
# unit's time. A unit that uses one of them without including it still
# compiles there; the ctest test std-includes
# (tools/check-includes/check-std-includes.py: every std:: name, the
# fixed-width integers and the C math functions and macros used without
# std::) finds such a unit, and the g++ builds, which precompile nothing
# for the sources, refuse it.
if(BRENIC_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  set(BRENIC_STD_PCH <algorithm> <cmath> <cstdint> <functional> <map> <memory> <optional>
                     <string> <string_view> <unordered_map> <utility> <variant> <vector>)
else()
  set(BRENIC_STD_PCH)
endif()
# The project's headers that at least half a layer's source units include
# ("ninja -t deps" in the build lists each unit's; the game's counted with
# its instrumented units, which share its precompiled header), precompiled
# after the standard ones for the layer's units in clang's sanitizer build:
# their parse was a tenth to a fifth of a unit's time. Like the standard
# ones they would hide a missing include, which the g++ and release builds
# refuse; and the precompiled header is a system header to clang, so a
# warning in one of these shows where a unit includes it without (the
# units built with options of their own, the other layers', those builds).
if(BRENIC_STD_PCH)
  set(BRENIC_SOURCE_PCH_corvex <com/corvex/config/Config.h> <com/corvex/Data.h> <com/corvex/Engine.h>
      <com/corvex/graphics/EngineScaleUpdateListener.h> <com/corvex/models/Background.h>
      <com/corvex/models/Region.h> <com/corvex/models/Scene.h> <com/corvex/models/actor/ActorType.h>
      <com/corvex/models/actor/Collision.h> <com/corvex/models/actor/Group.h>
      <com/corvex/models/scene/Layer.h> <com/corvex/physics/B2World.h> <com/corvex/utils/Assets.h>
      <com/corvex/utils/LazyStringMap.h> <com/corvex/utils/ToInt32.h> <com/corvex/utils/Utils.h>
      <com/corvex/utils/motion/TweenFloat.h> <runtime/ClassTable.h> <runtime/Failure.h>
      <runtime/Trace.h>)
  set(BRENIC_SOURCE_PCH_game <com/corvex/Engine.h> <com/corvex/behavior/Script.h>
      <com/corvex/models/Actor.h> <com/corvex/models/Resource.h> <game/actors/World.h>
      <game/actors/YActor.h> <game/actors/YLight.h> <game/actors/YObject.h>
      <game/facade/BrenicIsometric.h> <game/iso/IsometricActor.h> <game/iso/IsometricUtils.h>
      <game/map/MapNode.h> <game/map/MapSpecial.h> <game/map/MetaActor.h> <game/map/Sector.h>
      <game/player/ImageResource.h> <game/player/Mobile.h> <game/player/MobileIndexData.h>
      <game/player/Player.h> <game/render/MapDrawStack.h> <game/render/SectorRenderer.h>
      <game/render/SpritePlane.h> <game/resources/ReaderSupport.h>
      <game/resources/ResourceHandler.h> <game/sound/YJukebox.h> <game/sound/YSound.h>
      <game/world/Subsector.h> <game/world/Tile.h> <game/world/Wall.h> <runtime/ClassTable.h>
      <runtime/Statics.h> <runtime/Trace.h>)
  set(BRENIC_SOURCE_PCH_scripts <com/corvex/Engine.h> <com/corvex/behavior/ActorScript.h>
      <com/corvex/behavior/SceneScript.h> <com/corvex/graphics/BitmapWrapper.h>
      <com/corvex/graphics/G.h> <com/corvex/models/Actor.h> <com/corvex/models/Font.h>
      <com/corvex/models/Sound.h> <com/corvex/models/actor/ActorType.h>
      <com/corvex/models/actor/Group.h> <com/corvex/models/scene/Layer.h>
      <game/actors/StateManager.h> <game/actors/YActor.h> <game/facade/BrenicEngine.h>
      <game/map/MapNode.h> <game/ui/ColorConvert.h> <game/ui/EasyMath.h>
      <game/ui/InterfaceManager.h> <runtime/ClassTable.h> <runtime/Trace.h>
      <scripts/enemies/EnemyBody.h> <scripts/world/StatuePictures.h>)
endif()

# The project's headers that at least half the units of a test binary
# include ("ninja -t deps" in the build lists each unit's), precompiled after
# GoogleTest for that binary in clang's sanitizer build: their parse was a
# tenth to a fifth of each unit's time, three to six times what the larger
# header costs once. The end-to-end binary's three units gain less than its
# header costs. Like the precompiled standard library, these would hide a
# missing include of a test file; the unity build's batches hide as much
# already, and the g++ builds, which precompile none of them, refuse such a
# file.
if(BRENIC_STD_PCH)
  set(BRENIC_TEST_PCH_game <com/corvex/config/Config.h> <com/corvex/Data.h> <com/corvex/Engine.h>
      <com/corvex/behavior/Script.h> <com/corvex/graphics/EngineScaleUpdateListener.h>
      <com/corvex/models/Actor.h> <com/corvex/models/actor/ActorType.h>
      <com/corvex/models/actor/Animation.h> <com/corvex/models/actor/Sprite.h>
      <com/corvex/models/scene/Layer.h> <com/corvex/physics/B2World.h> <com/corvex/utils/Assets.h>
      <com/corvex/utils/LazyStringMap.h> <game/actors/Statistic.h> <game/actors/YActor.h>
      <game/actors/YLight.h> <game/facade/BrenicEngine.h> <game/facade/BrenicIsometric.h>
      <game/iso/IsometricActor.h> <game/iso/IsometricFloor.h> <game/iso/IsometricLight.h>
      <game/iso/IsometricPhysics.h> <game/iso/IsometricUtils.h> <game/map/MapNode.h>
      <game/map/MapSpecial.h> <game/map/MetaActor.h> <game/map/Sector.h>
      <game/player/ImageResource.h> <game/player/Player.h> <game/render/SpritePlane.h>
      <game/resources/ResourceHandler.h> <game/resources/TextResource.h> <game/ui/YPrompt.h>
      <game/world/Subsector.h> <game/world/Tile.h> <game/world/TilePlane.h> <game/world/Wall.h>
      <game/world/WallIndexData.h> <game/world/WallPlane.h> <platform/files/DataFiles.h>
      <runtime/ClassTable.h> <runtime/Statics.h> <runtime/Trace.h>)
  set(BRENIC_TEST_PCH_corvex <com/corvex/config/Config.h> <com/corvex/Engine.h> <com/corvex/input/Input.h>
      <com/corvex/behavior/Attribute.h> <com/corvex/behavior/Behavior.h>
      <com/corvex/graphics/BitmapAnimation.h> <com/corvex/graphics/G.h> <com/corvex/models/Font.h>
      <com/corvex/models/GameModel.h> <com/corvex/models/Region.h> <com/corvex/models/Scene.h>
      <com/corvex/models/SoundChannel.h> <com/corvex/models/actor/Animation.h>
      <com/corvex/models/actor/Sprite.h> <com/corvex/models/collision/Grid.h>
      <com/corvex/models/scene/TileLayer.h> <com/corvex/physics/B2World.h>
      <com/corvex/utils/Assets.h> <com/corvex/utils/LazyStringMap.h> <com/corvex/utils/Utils.h>
      <com/corvex/utils/motion/Easing.h> <com/corvex/utils/motion/TweenManager.h>
      <platform/assets/Image.h> <platform/display/ColorMatrixFilter.h> <runtime/ClassTable.h>
      <runtime/Failure.h> <runtime/Trace.h>)
  set(BRENIC_TEST_PCH_scripts <com/corvex/config/Config.h> <com/corvex/Data.h> <com/corvex/Engine.h>
      <com/corvex/behavior/Behavior.h> <com/corvex/behavior/BehaviorInstance.h>
      <com/corvex/behavior/BehaviorManager.h> <com/corvex/behavior/TimedTask.h>
      <com/corvex/graphics/G.h> <com/corvex/graphics/transitions/CrossfadeTransition.h>
      <com/corvex/graphics/transitions/FadeInTransition.h>
      <com/corvex/graphics/transitions/FadeOutTransition.h> <com/corvex/io/tdx/Typedefs.h>
      <com/corvex/models/Actor.h> <com/corvex/models/Font.h> <com/corvex/models/GameModel.h>
      <com/corvex/models/Scene.h> <com/corvex/models/Sound.h> <com/corvex/models/SoundChannel.h>
      <com/corvex/models/actor/ActorType.h> <com/corvex/models/actor/Animation.h>
      <com/corvex/models/actor/Group.h> <com/corvex/models/actor/Sprite.h>
      <com/corvex/models/scene/TileLayer.h> <com/corvex/physics/B2World.h>
      <com/corvex/utils/Assets.h> <com/corvex/utils/LazyStringMap.h>
      <com/corvex/utils/motion/TweenManager.h> <game/actors/StateManager.h> <game/actors/YActor.h>
      <game/actors/YObject.h> <game/actors/YObjectData.h> <game/facade/BrenicEngine.h>
      <game/facade/BrenicIsometric.h> <game/iso/IsometricActor.h> <game/iso/IsometricFloor.h>
      <game/iso/IsometricLight.h> <game/iso/IsometricPhysics.h> <game/iso/IsometricUtils.h>
      <game/map/MapNode.h> <game/map/Sector.h> <game/player/ImageResource.h> <game/player/Player.h>
      <game/resources/ResourceHandler.h> <game/ui/InterfaceManager.h> <platform/audio/Audio.h>
      <platform/files/DataFiles.h> <platform/storage/SharedObject.h> <runtime/ClassTable.h>
      <runtime/Failure.h> <runtime/Statics.h> <runtime/Trace.h> <scripts/BehaviorSupport.h>
      <scripts/world/IsoBehaviors.h> <scripts/world/WorldBehaviors.h>)
endif()

# The layers whose own objects clang's sanitizer build optimises, every
# check kept: the runtime's values and listeners and the platform's display
# list, renderer and mixer run under every frame of every game test, and
# unoptimised their small helpers stay calls. Their units take about twice
# as long to compile; the layers above them, most of the build, stay -O0.
if(BRENIC_STD_PCH)
  set(BRENIC_OPTIMISED_LAYERS runtime platform CACHE STRING
      "Layers whose objects the clang sanitizer build compiles with BRENIC_OPTIMISED_LEVEL")
  set(BRENIC_OPTIMISED_LEVEL -O1 CACHE STRING "Optimisation of BRENIC_OPTIMISED_LAYERS")
else()
  set(BRENIC_OPTIMISED_LAYERS)
endif()

# The test preset's unity build batches a layer's own sources sixteen files
# to a unit: a batch parses the project's headers and instantiates their
# templates once, and the objects take about a tenth less CPU than in
# batches of eight (thirty-two gain little more). The tests, whose units
# spend more of their time in the headers, are batched thirty-two to a unit
# (the preset's CMAKE_UNITY_BUILD_BATCH_SIZE), about a tenth less than in
# sixteen. The map reader holds file-local helpers named as other readers'
# of its layer: it is compiled alone.
set(BRENIC_SOURCE_UNITY_BATCH 16 CACHE STRING "Sources per unit of a layer's own objects in a unity build")
set(BRENIC_UNITY_ALONE game/resources/MapReader.cpp)
list(TRANSFORM BRENIC_UNITY_ALONE PREPEND ${PROJECT_SOURCE_DIR}/src/)

# Processes per test binary in the full run.
set(BRENIC_TEST_SHARDS 6 CACHE STRING "Processes per test binary in the full test run")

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
  # The layers this one uses, directly or through another layer; a layer
  # without sources passes on the closure of the layers it uses.
  get_property(known GLOBAL PROPERTY BRENIC_ALL_LAYERS)
  set(closure)
  foreach(d IN LISTS L_DEPS)
    if(d IN_LIST known)
      get_property(dc GLOBAL PROPERTY BRENIC_LAYER_CLOSURE_${d})
      list(APPEND closure ${dc} ${d})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES closure)
  set_property(GLOBAL PROPERTY BRENIC_LAYER_CLOSURE_${name} "${closure}")
  set_property(GLOBAL APPEND PROPERTY BRENIC_ALL_LAYERS ${name})
  if(srcs)
    add_library(${name}_obj OBJECT ${srcs})
    set_target_properties(${name}_obj PROPERTIES UNITY_BUILD_BATCH_SIZE ${BRENIC_SOURCE_UNITY_BATCH})
    foreach(src IN LISTS srcs)
      if(src IN_LIST BRENIC_UNITY_ALONE)
        set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
    if(BRENIC_STD_PCH)
      target_precompile_headers(${name}_obj PRIVATE ${BRENIC_STD_PCH} ${BRENIC_SOURCE_PCH_${name}})
    endif()
    if(name IN_LIST BRENIC_OPTIMISED_LAYERS)
      target_compile_options(${name}_obj PRIVATE ${BRENIC_OPTIMISED_LEVEL})
    endif()
    target_include_directories(${name}_obj PUBLIC ${PROJECT_SOURCE_DIR}/src ${BRENIC_ATTRIBUTES_GENERATED_DIR})
    target_link_libraries(${name}_obj PUBLIC ${L_DEPS})
    add_library(${name} STATIC)
    target_link_libraries(${name} PUBLIC ${name}_obj)
    set_property(GLOBAL APPEND PROPERTY BRENIC_LAYERS ${name})
  else()
    # A layer with headers only (or none yet).
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src ${BRENIC_ATTRIBUTES_GENERATED_DIR})
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()

  if(BRENIC_TESTS)
    file(GLOB_RECURSE tsrcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp)
    if(tsrcs)
      add_executable(${name}_tests ${tsrcs})
      # Helpers shared by a layer's tests sit at the top of tests/LAYER/.
      target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests
                                 ${PROJECT_SOURCE_DIR}/tests/${name})
      target_link_libraries(${name}_tests PRIVATE ${name} ${L_TEST_DEPS}
                            GTest::gtest GTest::gmock GTest::gtest_main)
      brenic_link_layers(${name}_tests UPTO ${name})
      # GoogleTest is a quarter of a test file's compile time; every test
      # file includes it before anything of the project, so parsing it once
      # per binary hides no missing include. The project's headers that most
      # of the binary's units include come after it, where the build has them.
      target_precompile_headers(${name}_tests PRIVATE <gtest/gtest.h> ${BRENIC_TEST_PCH_${name}})
      # Every case is a ctest test of its own ("ctest -R Suite.Case"), labelled
      # with its layer ("ctest -L tdx"). The list is read from the binary when
      # ctest starts, not at build time, so building never runs a test binary;
      # a cold sanitizer binary can take seconds to list its cases.
      # The environment comes through env(1) in front of the binary, for the
      # listing as for each case: gtest_discover_tests would split an
      # ENVIRONMENT list into separate properties.
      set_target_properties(${name}_tests PROPERTIES
        CROSSCOMPILING_EMULATOR
          "${BRENIC_ENV_PROGRAM};${BRENIC_TEST_ENVIRONMENT};${PROJECT_SOURCE_DIR}/tools/ci/gtest-run.sh")
      gtest_discover_tests(${name}_tests
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 120
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        PROPERTIES LABELS ${name})
      # The whole binary again, in shards of one process each, labelled
      # "shard": a sanitizer process takes about a second to start, so the
      # full run (test.sh: the labels "shard" and "check") starts one per
      # shard instead of one per case. GoogleTest splits the cases by the
      # shard variables. A shard whose process ended before GoogleTest's own
      # end (a case that ended the process) fails, whatever its exit code
      # (tools/ci/gtest-run.sh); so does such a case run alone.
      foreach(i RANGE 1 ${BRENIC_TEST_SHARDS})
        math(EXPR index "${i} - 1")
        add_test(NAME ${name}.shard-${i}
                 COMMAND ${BRENIC_ENV_PROGRAM} ${BRENIC_TEST_ENVIRONMENT}
                         GTEST_TOTAL_SHARDS=${BRENIC_TEST_SHARDS} GTEST_SHARD_INDEX=${index}
                         ${PROJECT_SOURCE_DIR}/tools/ci/gtest-run.sh $<TARGET_FILE:${name}_tests>
                 WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
        set_tests_properties(${name}.shard-${i} PROPERTIES LABELS "shard")
      endforeach()
    endif()
  endif()
endfunction()

# brenic_optimise_sources(LAYER file...): in clang's sanitizer build, the
# named sources of LAYER (paths under src/) are the layer's second object
# library, NAME_opt_obj, built at BRENIC_OPTIMISED_LEVEL with every check
# kept and batched among themselves, on the optimised layers' precompiled
# standard library: a unit at -O1 cannot use its layer's, built at -O0.
# Other builds leave them where they are.
function(brenic_optimise_sources layer)
  if(NOT BRENIC_STD_PCH OR NOT BRENIC_OPTIMISED_LAYERS)
    return()
  endif()
  set(moved ${ARGN})
  list(TRANSFORM moved PREPEND ${PROJECT_SOURCE_DIR}/src/)
  get_target_property(all ${layer}_obj SOURCES)
  foreach(src IN LISTS moved)
    if(NOT src IN_LIST all)
      message(FATAL_ERROR "brenic_optimise_sources: ${src} is not a source of ${layer}")
    endif()
  endforeach()
  list(REMOVE_ITEM all ${moved})
  set_property(TARGET ${layer}_obj PROPERTY SOURCES ${all})
  add_library(${layer}_opt_obj OBJECT ${moved})
  set_target_properties(${layer}_opt_obj PROPERTIES UNITY_BUILD_BATCH_SIZE ${BRENIC_SOURCE_UNITY_BATCH})
  target_compile_options(${layer}_opt_obj PRIVATE ${BRENIC_OPTIMISED_LEVEL})
  target_link_libraries(${layer}_opt_obj PUBLIC $<TARGET_PROPERTY:${layer}_obj,LINK_LIBRARIES>)
  target_include_directories(${layer}_opt_obj PUBLIC $<TARGET_PROPERTY:${layer}_obj,INCLUDE_DIRECTORIES>)
  list(GET BRENIC_OPTIMISED_LAYERS 0 first)
  target_precompile_headers(${layer}_opt_obj REUSE_FROM ${first}_obj)
  target_link_libraries(${layer} PUBLIC ${layer}_opt_obj)
endfunction()

# brenic_link_layers(TARGET [UPTO layer]): gives TARGET the objects, whole,
# of every layer defined so far, or of the layer UPTO and the layers it uses.
function(brenic_link_layers target)
  cmake_parse_arguments(A "" "UPTO" "" ${ARGN})
  if(A_UPTO)
    get_property(layers GLOBAL PROPERTY BRENIC_LAYER_CLOSURE_${A_UPTO})
    list(APPEND layers ${A_UPTO})
  else()
    get_property(layers GLOBAL PROPERTY BRENIC_LAYERS)
  endif()
  foreach(l IN LISTS layers)
    if(TARGET ${l}_obj)
      # With the layer's optimised and instrumented objects, where it has
      # them (brenic_optimise_sources, cmake/Fuzz.cmake).
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:${l}_obj>
                     $<$<TARGET_EXISTS:${l}_opt_obj>:$<TARGET_OBJECTS:${l}_opt_obj>>
                     $<$<TARGET_EXISTS:${l}_cov_obj>:$<TARGET_OBJECTS:${l}_cov_obj>>)
    endif()
  endforeach()
endfunction()
