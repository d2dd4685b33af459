# Each folder of src/ is one object library, and tests/<same path> is its test program. Both are
# named after the path: foundation/text gives foundation_text and foundation_text_test.
#
# A layer (tessary::platform, tessary::foundation, tessary::client, tessary::toolkit,
# tessary::framework) stands for the objects of all its folders and of the layers below. They are
# objects and not archives, so that classes which only a resource names survive linking.

# The standard headers are precompiled once, for every target that calls tessary_use_common().
set(TESSARY_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstdint> <cstring> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector>)

function(tessary_add_header_set name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
  target_precompile_headers(${name} PRIVATE ${ARGN})
  target_compile_options(${name} PRIVATE -pthread)
  # No two runs of GCC give the same precompiled header, so ccache looks at this in its place.
  file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum CONTENT "@ARGN@ @GTest_VERSION@"
       @ONLY)
endfunction()

tessary_add_header_set(standard_headers ${TESSARY_STANDARD_HEADERS})

# tessary_use_common(<target> [<header set>])
# Gives a library the project's include paths and precompiled headers.
function(tessary_use_common target)
  set(headers standard_headers)
  if(ARGN)
    set(headers ${ARGN})
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src
                                               ${PROJECT_SOURCE_DIR}/include)
  target_compile_options(${target} PRIVATE -pthread)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    # The precompiled headers fit only code that is compiled like a library's.
    set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
    target_compile_options(${target} PRIVATE -fPIC)
  elseif(type MATCHES "SHARED|MODULE")
    set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  endif()
  target_precompile_headers(${target} REUSE_FROM ${headers})
endfunction()

# tessary_add_layer(<name> <layers below>...)
function(tessary_add_layer name)
  add_library(${name}_layer INTERFACE)
  add_library(tessary::${name} ALIAS ${name}_layer)
  target_include_directories(${name}_layer INTERFACE ${PROJECT_SOURCE_DIR}/src
                                                     ${PROJECT_SOURCE_DIR}/include)
  target_link_libraries(${name}_layer INTERFACE ${ARGN})
endfunction()

# tessary_add_folder(LAYER <layer> [USES <libraries>...])
# Builds the sources of the calling folder as a part of a layer.
function(tessary_add_folder)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" LAYER USES)
  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  string(MAKE_C_IDENTIFIER ${path} target)
  set_property(GLOBAL APPEND PROPERTY TESSARY_FOLDERS ${path})
  set_property(GLOBAL PROPERTY TESSARY_LAYER_OF_${target} ${arg_LAYER})

  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  if(NOT sources)
    return()
  endif()
  add_library(${target} OBJECT ${sources})
  tessary_use_common(${target})
  target_link_libraries(${target} PRIVATE ${arg_USES})
  if(arg_LAYER STREQUAL "platform")
    target_link_libraries(tessary-platform PRIVATE ${target})
  else()
    target_sources(${arg_LAYER}_layer INTERFACE $<TARGET_OBJECTS:${target}>)
    target_link_libraries(${arg_LAYER}_layer INTERFACE ${arg_USES})
  endif()
endfunction()
