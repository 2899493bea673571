# embed_resource(<target> <resource name> <file>)
# Compiles <file> into <target> and registers its bytes under <resource name>
# when the module is loaded (and unregisters them when it is unloaded).
function(embed_resource target name file)
  get_filename_component(abs ${file} ABSOLUTE)
  string(MAKE_C_IDENTIFIER "${name}" ident)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/res_${ident}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${abs} -DOUT=${out} -DNAME=${name} -DIDENT=${ident}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedResourceGen.cmake
    DEPENDS ${abs} ${PROJECT_SOURCE_DIR}/cmake/EmbedResourceGen.cmake
    COMMENT "Embedding resource ${name}")
  target_sources(${target} PRIVATE ${out})
endfunction()
