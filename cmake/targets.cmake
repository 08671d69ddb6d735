set(QUORIX_ASSETS_DIR ${CMAKE_BINARY_DIR}/assets)

# Everything that writes into the assets folder hangs itself on this target.
add_custom_target(quorix_assets)

# What the programs wait for before they can run.
add_custom_target(quorix_assets_ready ALL)
if(QUORIX_SHARED_ASSETS)
    if(NOT IS_SYMLINK ${QUORIX_ASSETS_DIR})
        file(REMOVE_RECURSE ${QUORIX_ASSETS_DIR})
    endif()
    file(MAKE_DIRECTORY ${QUORIX_SHARED_ASSETS})
    file(CREATE_LINK ${QUORIX_SHARED_ASSETS} ${QUORIX_ASSETS_DIR} SYMBOLIC)
else()
    add_dependencies(quorix_assets_ready quorix_assets)
endif()

# The test programs labelled "threaded": all that the thread sanitizer needs built.
add_custom_target(threaded_tests)

function(quorix_add_folders)
    foreach(folder IN LISTS ARGN)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# The .cpp files below the current folder (or below its FOLDERS), less those that match EXCLUDE.
function(quorix_collect_sources out)
    cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS" ${ARGN})
    if(NOT ARG_FOLDERS)
        set(ARG_FOLDERS ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    list(TRANSFORM ARG_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${ARG_FOLDERS})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# quorix_library(name [FOLDERS ...] [EXCLUDE regex] [PUBLIC libs...] [PRIVATE libs...])
# An object library, because components register themselves from files that nothing else refers to
# and a static archive would drop them.
function(quorix_library name)
    cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    quorix_collect_sources(sources FOLDERS ${ARG_FOLDERS} EXCLUDE ${ARG_EXCLUDE})
    add_library(${name} OBJECT ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    # A program gets the objects of its direct dependencies only, so make this one direct for all above it.
    set_property(TARGET ${name} PROPERTY INTERFACE_LINK_LIBRARIES_DIRECT ${name})
    # That does not pass through a private link, so our own object libraries are always passed on.
    foreach(library IN LISTS ARG_PRIVATE)
        target_link_libraries(${name} INTERFACE
            $<$<STREQUAL:$<TARGET_PROPERTY:${library},TYPE>,OBJECT_LIBRARY>:${library}>)
    endforeach()
endfunction()

# quorix_tests(name LIBS libs... [EXCLUDE regex] [LABELS labels...] [WITHOUT_ENGINE])
# One test program from the current folder; ctest runs each of its tests in a process of its own. Unless
# it is WITHOUT_ENGINE it links the test support, which also starts each test afresh in a whole run.
function(quorix_tests name)
    cmake_parse_arguments(ARG "WITHOUT_ENGINE" "EXCLUDE" "LIBS;LABELS" ${ARGN})
    quorix_collect_sources(sources EXCLUDE ${ARG_EXCLUDE})
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    # Test bodies gain nothing from the optimiser and compile three times faster without it.
    target_compile_options(${name} PRIVATE -O0)
    if(NOT ARG_WITHOUT_ENGINE)
        list(APPEND ARG_LIBS quorix_test_support)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
    add_dependencies(${name} quorix_assets_ready)
    if("threaded" IN_LIST ARG_LABELS)
        add_dependencies(threaded_tests ${name})
    endif()
    # For scripts/common.sh, which also runs each program whole, where ctest runs it.
    set_property(GLOBAL APPEND PROPERTY QUORIX_TEST_PROGRAMS "$<TARGET_FILE:${name}>\t${CMAKE_CURRENT_BINARY_DIR}")
    # Test discovery cannot pass a list on, so the labels become one, in which `ctest -L` finds each.
    string(JOIN "+" label ${name} ${ARG_LABELS})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         PROPERTIES TIMEOUT 600 LABELS ${label})
endfunction()

# Writes test_programs.txt into the build folder: a line for each test program, with its folder after a tab.
function(quorix_list_test_programs)
    get_property(programs GLOBAL PROPERTY QUORIX_TEST_PROGRAMS)
    list(JOIN programs "\n" lines)
    file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/test_programs.txt CONTENT "${lines}\n")
endfunction()

# Adds every sub-folder that has a CMakeLists.txt, in name order.
function(quorix_add_all_folders)
    file(GLOB lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} */CMakeLists.txt)
    list(TRANSFORM lists REPLACE "/CMakeLists.txt" "")
    quorix_add_folders(${lists})
endfunction()
