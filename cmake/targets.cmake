# wendomarix_library(<name> [DEPENDS <targets>] [USES <targets>] [EXCLUDE <regex>])
#
# A static library of every source below the current folder, but for those that match EXCLUDE. Its headers are included
# from the folder above. DEPENDS shows in those headers; USES does not.
function(wendomarix_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "DEPENDS;USES")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp *.h)
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${arg_EXCLUDE}")
  endif()
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH include_root)
  add_library(${name} STATIC ${sources})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX OPTIMIZE_DEPENDENCIES ON)
  target_include_directories(${name} PUBLIC ${include_root})
  target_link_libraries(${name} PUBLIC ${arg_DEPENDS} PRIVATE ${arg_USES})
  set_property(GLOBAL APPEND PROPERTY WENDOMARIX_LIBRARIES ${name})
endfunction()

# wendomarix_embed(<target> <function> <file>)
#
# Builds a file into the target, which declares `std::span<const std::uint8_t> <function>();` to read it.
function(wendomarix_embed target function file)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded/${function}.cpp)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/embedded_file.cpp.in ${source} @ONLY)
  set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS ${file})
  target_sources(${target} PRIVATE ${source})
endfunction()
