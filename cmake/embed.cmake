# vovida_embed(<out-var> <file> <symbol>): compiles a data file into the program as
#   extern const unsigned char <symbol>[]; extern const std::size_t <symbol>Size;
function(vovida_embed out_var file symbol)
  set(_out ${CMAKE_BINARY_DIR}/embedded/${symbol}.cpp)
  add_custom_command(
    OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${file} -DOUTPUT=${_out} -DSYMBOL=${symbol}
            -P ${CMAKE_SOURCE_DIR}/cmake/embed_file.cmake
    DEPENDS ${file} ${CMAKE_SOURCE_DIR}/cmake/embed_file.cmake
    COMMENT "Embedding ${file}")
  set(${out_var} ${${out_var}} ${_out} PARENT_SCOPE)
endfunction()
