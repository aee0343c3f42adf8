# How objects are archived and linked; nothing here changes what is built.
#
# The linker: mold (setup/ installs it) links a sanitizer test binary of a
# few hundred megabytes in about a fifth of GNU ld's time, on several
# threads; lld is next. BRENIC_LINKER names one (mold, lld, gold, bfd); empty
# takes the first of mold and lld that the compiler can use, else its default.
include(CheckLinkerFlag)
set(BRENIC_LINKER "" CACHE STRING "Linker passed as -fuse-ld= (empty: mold or lld where found)")
if(BRENIC_LINKER)
  set(candidates ${BRENIC_LINKER})
else()
  set(candidates mold lld)
endif()
set(BRENIC_LINKER_USED "")
foreach(ld IN LISTS candidates)
  string(MAKE_C_IDENTIFIER "BRENIC_HAS_LD_${ld}" var)
  check_linker_flag(CXX "-fuse-ld=${ld}" ${var})
  if(${var})
    set(BRENIC_LINKER_USED ${ld})
    break()
  endif()
endforeach()
if(BRENIC_LINKER AND NOT BRENIC_LINKER_USED)
  message(FATAL_ERROR "The linker '${BRENIC_LINKER}' does not work with ${CMAKE_CXX_COMPILER}")
endif()
if(BRENIC_LINKER_USED)
  add_link_options(-fuse-ld=${BRENIC_LINKER_USED})
  message(STATUS "Linker: ${BRENIC_LINKER_USED}")
else()
  message(STATUS "Linker: the compiler's default")
endif()

# Every layer's objects are also in its static library, for the tools that
# take only what they use of a layer; executables of the layers take the
# objects themselves. A thin archive lists the objects instead of copying
# them (a gigabyte of sanitizer objects for the engine layer).
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()
