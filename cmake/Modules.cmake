# add_module(<folder> [USES <module>...] [EXCLUDE <regex>])
#
# Makes an object library of src/<folder>. A module can include only its own headers and those of the modules that
# it uses, so an include that points the wrong way fails to build.
function(add_module name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()

    set(view ${PROJECT_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${view}/${name} SYMBOLIC)

    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_link_libraries(${name} PUBLIC ${ARG_USES})
    set_property(GLOBAL APPEND PROPERTY MARQUELLE_MODULES ${name})
endfunction()
