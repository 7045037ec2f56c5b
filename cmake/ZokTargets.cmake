# Helpers shared by every deliverable.
include(GenerateExportHeader)

# zok_add_library(<name> FOLDER <dir> [LINKS <targets...>] [PRIVATE_LINKS <targets...>])
# Builds one shared library from every source below <dir>, leaving out its tests/ folder.
# The export header "<name>_export.h" defines <NAME>_EXPORT.
function(zok_add_library NAME)
    cmake_parse_arguments(ARG "" "FOLDER" "LINKS;PRIVATE_LINKS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
        ${ARG_FOLDER}/*.cpp ${ARG_FOLDER}/*.h ${ARG_FOLDER}/*.ui ${ARG_FOLDER}/*.qrc)
    list(FILTER _sources EXCLUDE REGEX "${ARG_FOLDER}/(.*/)?tests/")
    foreach(_ex ${ARG_EXCLUDE})
        list(FILTER _sources EXCLUDE REGEX "${_ex}")
    endforeach()
    add_library(${NAME} SHARED ${_sources})
    generate_export_header(${NAME} BASE_NAME ${NAME})
    target_include_directories(${NAME} PUBLIC ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR})
    target_link_libraries(${NAME} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
endfunction()

# zok_add_tests(<name> FOLDER <dir> LINKS <targets...> [ENVIRONMENT <k=v...>])
# One GoogleTest executable from <dir>/*.cpp, linked with the shared test main; every test case
# becomes a ctest test, discovered when ctest runs.
function(zok_add_tests NAME)
    cmake_parse_arguments(ARG "" "FOLDER" "LINKS;ENVIRONMENT" ${ARGN})
    if(NOT ZOK2_BUILD_TESTS)
        return()
    endif()
    file(GLOB _sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp ${ARG_FOLDER}/*.h)
    add_executable(${NAME} ${_sources})
    target_link_libraries(${NAME} PRIVATE zok_testmain ${ARG_LINKS} Qt5::Test GTest::gtest GTest::gmock)
    target_compile_definitions(${NAME} PRIVATE ZOK_TEST_DATA_DIR="${ARG_FOLDER}/data")
    gtest_discover_tests(${NAME}
        DISCOVERY_MODE PRE_TEST
        DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}" TIMEOUT 300)
endfunction()
