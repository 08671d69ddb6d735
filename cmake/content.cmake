set(QUORIX_CONTENT_DIR ${PROJECT_SOURCE_DIR}/content)
# Stamps, files that one step hands to another, and contact sheets: nothing the game reads.
set(QUORIX_CONTENT_WORK_DIR ${CMAKE_BINARY_DIR}/content)
file(MAKE_DIRECTORY ${QUORIX_CONTENT_WORK_DIR})

# quorix_content_tool(name [LIBS libs...])
# A program from the current folder that turns sources of content/ into resources.
function(quorix_content_tool name)
    cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
    quorix_collect_sources(sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE quorix_content_common ${ARG_LIBS})
endfunction()

# quorix_content_step(name TOOL target SOURCES globs... [ARGS args...] [DEPENDS files...] [BYPRODUCTS files...])
# Runs the tool as a part of quorix_assets, and again only when it or one of its sources has changed.
# SOURCES are recursive globs below content/.
function(quorix_content_step name)
    cmake_parse_arguments(ARG "" "TOOL" "SOURCES;ARGS;DEPENDS;BYPRODUCTS" ${ARGN})
    list(TRANSFORM ARG_SOURCES PREPEND ${QUORIX_CONTENT_DIR}/)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_SOURCES})
    # Removing a source changes no remaining file, so the step also depends on the list of them.
    set(source_list ${QUORIX_CONTENT_WORK_DIR}/${name}.sources)
    file(CONFIGURE OUTPUT ${source_list} CONTENT "${sources}" @ONLY)

    set(stamp ${QUORIX_CONTENT_WORK_DIR}/${name}.stamp)
    add_custom_command(
        OUTPUT ${stamp}
        BYPRODUCTS ${ARG_BYPRODUCTS}
        COMMAND ${ARG_TOOL} ${ARG_ARGS}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS ${ARG_TOOL} ${sources} ${source_list} ${ARG_DEPENDS}
        COMMENT "Building content: ${name}"
        VERBATIM)
    add_custom_target(${name} DEPENDS ${stamp})
    add_dependencies(quorix_assets ${name})
endfunction()
