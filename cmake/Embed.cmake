# Files of resources/ are compiled into the program as byte arrays, so the program
# finds its manual and pictures wherever it is started from.
# resources/NAME.EXT is looked up by ResourceData("NAME.EXT") (toolkit/Resources.h).
# Further files made by the build are given as NAME=PATH and found by their NAME.
function(orvanta_embed_resources target)
  file(GLOB resource_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
  set(named_files ${ARGN})
  set(made_files)
  foreach(entry ${named_files})
    string(REGEX REPLACE "^[^=]*=" "" path ${entry})
    list(APPEND made_files ${path})
  endforeach()
  set(out ${CMAKE_BINARY_DIR}/generated/resources.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DFILES="${resource_files};${named_files}"
            -P ${CMAKE_SOURCE_DIR}/cmake/EmbedScript.cmake
    DEPENDS ${resource_files} ${made_files} ${CMAKE_SOURCE_DIR}/cmake/EmbedScript.cmake
    COMMENT "Embedding resources")
  target_sources(${target} PRIVATE ${out})
endfunction()
