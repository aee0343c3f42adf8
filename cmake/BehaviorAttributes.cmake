# The attributes of the behaviours stand in tables, one file a header
# (src/.../LightBehaviors.attributes beside LightBehaviors.h): a line at the
# start of a line names a macro (ILLUMINATE_ATTRIBUTES), each indented line
# under it is one of its attributes (type, member, start value, display
# name, listing kind), and lines starting with // are comments. Configuring
# turns each table into the header of its macros in the build tree
# (generated/scripts/world/LightBehaviors.attributes.h), included as
# "scripts/world/LightBehaviors.attributes.h"; see
# src/com/corvex/behavior/Attributes.h for what the macros make. A changed
# table configures again; a header is written only when its text changes, so
# an unchanged table rebuilds nothing.

set(BRENIC_ATTRIBUTES_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)

function(brenic_attributes_header table out)
  file(READ ${table} text)
  file(RELATIVE_PATH shown ${PROJECT_SOURCE_DIR} ${table})
  set(header "// Made by the build from ${shown}; edit that file.\n#pragma once")
  set(macro "")
  set(rows 0)
  set(number 0)
  # Line by line without making a list of the text: a comment may hold ";".
  while(NOT text STREQUAL "")
    math(EXPR number "${number} + 1")
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
      set(line "${text}")
      set(text "")
    else()
      string(SUBSTRING "${text}" 0 ${end} line)
      math(EXPR end "${end} + 1")
      string(SUBSTRING "${text}" ${end} -1 text)
    endif()
    string(STRIP "${line}" stripped)
    if(stripped STREQUAL "" OR stripped MATCHES "^//")
      continue()
    endif()
    if(line MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
      if(NOT macro STREQUAL "" AND rows EQUAL 0)
        message(FATAL_ERROR "${shown}:${number}: ${macro} has no attributes")
      endif()
      set(macro "${line}")
      set(rows 0)
      string(APPEND header "\n\n#define ${macro}(A)")
    elseif(line MATCHES "^[ \t]")
      if(macro STREQUAL "")
        message(FATAL_ERROR "${shown}:${number}: an attribute before the first macro's name")
      endif()
      # A row ends its own macro argument: an unbalanced parenthesis or a
      # line continuation would run it into the next row.
      string(REGEX REPLACE "[^(]" "" opens "${stripped}")
      string(REGEX REPLACE "[^)]" "" closes "${stripped}")
      string(LENGTH "${opens}" opens)
      string(LENGTH "${closes}" closes)
      if(NOT opens EQUAL closes OR stripped MATCHES "\\\\$")
        message(FATAL_ERROR "${shown}:${number}: unbalanced row: ${stripped}")
      endif()
      string(APPEND header " \\\n    A(${stripped})")
      math(EXPR rows "${rows} + 1")
    else()
      message(FATAL_ERROR "${shown}:${number}: neither a macro's name nor an indented row: ${line}")
    endif()
  endwhile()
  if(macro STREQUAL "")
    message(FATAL_ERROR "${shown}: no macro")
  elseif(rows EQUAL 0)
    message(FATAL_ERROR "${shown}: ${macro} has no attributes")
  endif()
  string(APPEND header "\n")
  if(EXISTS ${out})
    file(READ ${out} old)
    if(old STREQUAL header)
      return()
    endif()
  endif()
  file(WRITE ${out} "${header}")
endfunction()

# As a script (cmake -DTABLE=... -DOUT=... -DPROJECT_SOURCE_DIR=... -P this
# file), it turns the one table into the one header: the check of the
# tables' refusals runs it so.
if(CMAKE_SCRIPT_MODE_FILE)
  brenic_attributes_header(${TABLE} ${OUT})
  return()
endif()

file(GLOB_RECURSE BRENIC_ATTRIBUTE_TABLES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.attributes)
foreach(table IN LISTS BRENIC_ATTRIBUTE_TABLES)
  file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR}/src ${table})
  brenic_attributes_header(${table} ${BRENIC_ATTRIBUTES_GENERATED_DIR}/${rel}.h)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
endforeach()
