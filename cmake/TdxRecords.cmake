# The record view classes of the data format are generated from record
# tables by tools/tdxgen (a host tool built here), into the build tree:
#   src/tdx/core/header/Header.schema    -> the file's own header records
#   src/com/corvex/io/tdx/Records.schema -> the 46 records of the engine schema
# One header per record and one source file per package (so the classes
# compile as several units in parallel), e.g. generated/com/corvex/io/tdx/
# scene/TdxScene.h and generated/com/corvex/io/tdx/scene/Records.cpp. The
# sources join the tdx library; the headers are included as
# "com/corvex/io/tdx/scene/TdxScene.h" and alike.

add_executable(tdxgen ${PROJECT_SOURCE_DIR}/tools/tdxgen/tdxgen.cpp)
set(TDX_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

function(tdx_generate_records schema stem)
  file(STRINGS ${schema} lines REGEX "^(package|record) ")
  set(outputs ${TDX_GENERATED_DIR}/${stem}All.h ${TDX_GENERATED_DIR}/${stem}RecordList.inc)
  set(pkg "")
  foreach(l IN LISTS lines)
    if(l MATCHES "^package +([A-Za-z0-9_.]+)")
      string(REPLACE "." "/" pkg "${CMAKE_MATCH_1}")
    elseif(l MATCHES "^record +([A-Za-z0-9_]+)")
      list(APPEND outputs ${TDX_GENERATED_DIR}/${pkg}/${CMAKE_MATCH_1}.h ${TDX_GENERATED_DIR}/${pkg}/Records.cpp)
    endif()
  endforeach()
  list(REMOVE_DUPLICATES outputs)
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND tdxgen ${schema} ${TDX_GENERATED_DIR} ${stem}
    DEPENDS tdxgen ${schema}
    COMMENT "Generating the ${stem} record classes"
    VERBATIM)
  target_sources(tdx_obj PRIVATE ${outputs})
  set_source_files_properties(${outputs} PROPERTIES GENERATED TRUE)
endfunction()

tdx_generate_records(${PROJECT_SOURCE_DIR}/src/tdx/core/header/Header.schema Header)
tdx_generate_records(${PROJECT_SOURCE_DIR}/src/com/corvex/io/tdx/Records.schema Engine)
target_include_directories(tdx_obj PUBLIC ${TDX_GENERATED_DIR})
# Other targets compile against the generated headers: make them wait.
add_custom_target(tdx_generated DEPENDS ${TDX_GENERATED_DIR}/EngineAll.h ${TDX_GENERATED_DIR}/HeaderAll.h)
add_dependencies(tdx_obj tdx_generated)

# The tests run the fuzz corpus through the fuzzer's own entry point.
if(TARGET tdx_tests)
  target_sources(tdx_tests PRIVATE ${PROJECT_SOURCE_DIR}/fuzz/TdxFuzzEntry.cpp)
  target_include_directories(tdx_tests PRIVATE ${PROJECT_SOURCE_DIR}/fuzz)
endif()
