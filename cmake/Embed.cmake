# Files of resources/ are compiled into the program as byte arrays, so the program
# finds its manual and pictures wherever it is started from.
# resources/NAME.EXT becomes `extern const std::string_view kResource_NAME_EXT`
# declared in toolkit/Resources.h and looked up by ResourceData("NAME.EXT").
function(orvanta_embed_resources target)
  file(GLOB resource_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/*)
  set(out ${CMAKE_BINARY_DIR}/generated/resources.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DFILES="${resource_files}" -P ${CMAKE_SOURCE_DIR}/cmake/EmbedScript.cmake
    DEPENDS ${resource_files} ${CMAKE_SOURCE_DIR}/cmake/EmbedScript.cmake
    COMMENT "Embedding resources")
  target_sources(${target} PRIVATE ${out})
endfunction()
