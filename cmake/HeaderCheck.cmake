# The header check: every header compiled on its own, in a file that holds
# nothing but its include, so that a header leaning on what its includer
# brought first fails the build (the precompiled standard headers and the
# unity batches would hide it everywhere else).
#   hx_header_check(<target> <folder>... LIBS <library>... [WITHOUTSOURCE])
# compiles each *.h of the folders (relative to the source root) as one
# object of <target>, with the include paths and flags of the libraries;
# with WITHOUTSOURCE only those that have no source (.cpp) of the same name
# beside them (the build compiles such a source with its header first).
function(hx_header_check target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WITHOUTSOURCE" "" "LIBS")
  set(units)
  foreach(dir IN LISTS arg_UNPARSED_ARGUMENTS)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    foreach(header IN LISTS headers)
      string(REGEX REPLACE "\\.h$" ".cpp" source ${header})
      if(arg_WITHOUTSOURCE AND EXISTS ${source})
        continue()
      endif()
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${header})
      string(MAKE_C_IDENTIFIER ${rel} id)
      set(unit ${CMAKE_CURRENT_BINARY_DIR}/headercheck/${id}.cpp)
      file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${rel}\"\n")
      list(APPEND units ${unit})
    endforeach()
  endforeach()
  add_library(${target} OBJECT ${units})
  target_link_libraries(${target} PRIVATE ${arg_LIBS})
endfunction()
