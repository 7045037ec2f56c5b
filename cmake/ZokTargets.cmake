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
# One GoogleTest executable from <dir>/*.cpp, linked with the shared test main; every test suite
# (or shard of a large one) becomes a ctest test, discovered when ctest runs (see _zok_discover_suites).
function(zok_add_tests NAME)
    cmake_parse_arguments(ARG "" "FOLDER" "LINKS;ENVIRONMENT" ${ARGN})
    if(NOT ZOK2_BUILD_TESTS)
        return()
    endif()
    file(GLOB _sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp ${ARG_FOLDER}/*.h)
    add_executable(${NAME} ${_sources})
    target_compile_definitions(${NAME} PRIVATE ZOK_TEST_DATA_DIR="${ARG_FOLDER}/data")
    _zok_test_executable(${NAME} "QT_QPA_PLATFORM=offscreen;${ARG_ENVIRONMENT}" ${ARG_LINKS})
endfunction()

# zok_add_display_tests(<name> FOLDER <dir> LINKS <targets...> [INCLUDES <dirs...>])
# One GoogleTest executable from <dir>/*.cpp (none when the folder has no sources) whose tests need
# real windows or an OpenGL context: they run on the xcb platform, on the X display of the test
# command (the Xvfb of scripts/test.sh); without a display they fall back to offscreen and skip.
function(zok_add_display_tests NAME)
    cmake_parse_arguments(ARG "" "FOLDER" "LINKS;INCLUDES" ${ARGN})
    if(NOT ZOK2_BUILD_TESTS)
        return()
    endif()
    file(GLOB _sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp ${ARG_FOLDER}/*.h)
    if(NOT _sources)
        return()
    endif()
    add_executable(${NAME} ${_sources})
    if(ARG_INCLUDES)
        target_include_directories(${NAME} PRIVATE ${ARG_INCLUDES})
    endif()
    _zok_test_executable(${NAME} "QT_QPA_PLATFORM=xcb" ${ARG_LINKS})
endfunction()

# zok_tsan_hooks(<executable>)
# In the ThreadSanitizer build, makes Qt's locks visible to the sanitizer in <executable> (see
# testsupport/sanitizers/qtlocks_tsan.cpp); exported so that the calls of our libraries bind to it.
# Every program of ours that the thread build runs needs it: the tests and the build's own generators.
# The program also carries the run's options and suppressions as its defaults
# (testsupport/sanitizers/tsan_default_options.cpp), so that it checks itself as scripts/sanitize.sh's
# run does wherever it is started. That source is kept out of the unity batches: a change of the options
# then rebuilds it alone.
function(zok_tsan_hooks NAME)
    if(ZOK2_SANITIZE STREQUAL "thread")
        set(_folder ${CMAKE_SOURCE_DIR}/testsupport/sanitizers)
        file(STRINGS ${_folder}/tsan.options _options REGEX "^[^#]")
        list(PREPEND _options "suppressions=${_folder}/tsan.supp")
        string(JOIN ":" _options ${_options})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_folder}/tsan.options)
        set_source_files_properties(${_folder}/tsan_default_options.cpp PROPERTIES
            SKIP_UNITY_BUILD_INCLUSION ON COMPILE_DEFINITIONS "ZOK_TSAN_DEFAULT_OPTIONS=\"${_options}\"")
        target_sources(${NAME} PRIVATE ${_folder}/qtlocks_tsan.cpp ${_folder}/tsan_default_options.cpp)
        set_target_properties(${NAME} PROPERTIES ENABLE_EXPORTS ON)
        target_link_libraries(${NAME} PRIVATE ${CMAKE_DL_LIBS})
    endif()
endfunction()

# What every test executable shares: the test main and GoogleTest, the ThreadSanitizer hooks, the
# time limit and the discovery of its suites as ctest tests with the given environment.
function(_zok_test_executable NAME ENVIRONMENT)
    target_link_libraries(${NAME} PRIVATE zok_testmain ${ARGN} Qt5::Test GTest::gtest GTest::gmock)
    # The tests' own code is compiled without optimisation: the code under test is in the libraries,
    # which keep theirs, and optimising the test bodies took a third of the tree's compile time.
    target_compile_options(${NAME} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0>)
    # Test files share most of their headers (fixtures, support headers): larger batches pay. In a batch
    # GCC takes each included test file for a header and warns that its fixtures (in the unnamed
    # namespace) are bases of the classes TEST_F makes, which is how those fixtures are meant to be used.
    set_target_properties(${NAME} PROPERTIES UNITY_BUILD_BATCH_SIZE ${ZOK2_UNITY_TEST_BATCH})
    if(ZOK2_UNITY_BUILD)
        target_compile_options(${NAME} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
    zok_tsan_hooks(${NAME})
    # The sanitizers slow the robustness loops (thousands of damaged inputs) and the seeded window sessions
    # (each near 1,500 s under AddressSanitizer in a whole-suite run) down many times over.
    set(_timeout 300)
    if(ZOK2_SANITIZE)
        set(_timeout 3600)
    endif()
    _zok_discover_suites(${NAME} "${ENVIRONMENT}" ${_timeout})
endfunction()

# zok_label_tests(<test executable> LABELS <labels...> [DISABLED] REASON <why> TESTS <Suite.case...>)
# Gives test cases of an executable made by zok_add_tests ctest labels: no-asan / no-tsan mark a case
# that cannot run under that sanitizer, and scripts/sanitize.sh leaves it out of that run only
# (ctest -LE). The cases are discovered when ctest runs, so the labels are set then as well, by a
# file that ctest includes after the discovered tests. Names are exact; a name that no longer exists
# makes ctest report an error instead of silently losing the label. Call it after zok_add_tests, in
# the same folder; it may be called more than once per executable, labels add up. DISABLED keeps the cases
# out of every run (ctest lists them as disabled).
function(zok_label_tests TARGET)
    cmake_parse_arguments(ARG "DISABLED" "REASON" "LABELS;TESTS" ${ARGN})
    if(NOT ARG_LABELS OR NOT ARG_TESTS OR NOT ARG_REASON)
        message(FATAL_ERROR "zok_label_tests(${TARGET}): LABELS, TESTS and REASON are all needed")
    endif()
    if(NOT TARGET ${TARGET})
        return() # tests are not built
    endif()
    get_property(_count TARGET ${TARGET} PROPERTY ZOK_LABEL_FILE_COUNT)
    if(NOT _count)
        set(_count 0)
    endif()
    math(EXPR _count "${_count} + 1")
    set_property(TARGET ${TARGET} PROPERTY ZOK_LABEL_FILE_COUNT ${_count})
    # A labelled case keeps a ctest test (and a process) of its own, so the label names exactly it.
    set_property(TARGET ${TARGET} APPEND PROPERTY ZOK_SOLO_TESTS ${ARG_TESTS})

    string(REPLACE "\n" "\n# " _reason "${ARG_REASON}")
    string(REPLACE ";" "\\;" _labels "${ARG_LABELS}")
    set(_disabled)
    if(ARG_DISABLED)
        set(_disabled " DISABLED TRUE")
    endif()
    set(_content "# ${ARG_LABELS}: ${_reason}\nif(EXISTS \"$<TARGET_FILE:${TARGET}>\")\n")
    foreach(_test ${ARG_TESTS})
        string(APPEND _content "  set_tests_properties([==[${_test}]==] PROPERTIES LABELS \"${_labels}\"${_disabled})\n")
    endforeach()
    string(APPEND _content "endif()\n")
    set(_file "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_labels${_count}.cmake")
    file(GENERATE OUTPUT "${_file}" CONTENT "${_content}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_file}")
endfunction()

# zok_precompile(<target> [GUI] [OCCT] [TESTS] [WINDOWS])
# Precompiles the toolkit headers most sources of a target include (Qt, Open CASCADE, GoogleTest):
# parsing them took more than half of each compile. Only outside headers go in, so editing our own
# headers never rebuilds the precompiled one. WINDOWS adds what the tests on real windows and views
# include besides (widgets, events, the 3D viewer, QtTest): with only the smaller set their header
# parsing stayed most of each compile. ZOK2_PCH=OFF turns it off (e.g. to check that every file
# includes what it uses).
function(zok_precompile NAME)
    cmake_parse_arguments(ARG "GUI;OCCT;TESTS;WINDOWS" "" "" ${ARGN})
    if(NOT ZOK2_PCH OR NOT TARGET ${NAME})
        return()
    endif()
    set(_headers <algorithm> <cmath> <functional> <memory> <vector>
        <QByteArray> <QCoreApplication> <QDataStream> <QDebug> <QFile> <QHash> <QList> <QMap>
        <QMutex> <QMutexLocker> <QObject> <QSet> <QSharedPointer> <QString> <QStringList>
        <QVariant> <QVector>)
    if(ARG_GUI)
        list(APPEND _headers <QColor> <QImage> <QPainter> <QGraphicsItem> <QGraphicsScene> <QWidget>)
    endif()
    if(ARG_OCCT)
        list(APPEND _headers <Standard_Handle.hxx> <Standard_Failure.hxx> <gp_Pnt.hxx> <gp_Vec.hxx>
            <gp_Dir.hxx> <gp_Trsf.hxx> <gp_Ax2.hxx> <Bnd_Box.hxx> <TopoDS.hxx> <TopoDS_Shape.hxx>
            <TopoDS_Edge.hxx> <TopoDS_Face.hxx> <TopExp_Explorer.hxx> <BRep_Tool.hxx>
            <BRepBuilderAPI_MakeEdge.hxx> <BRepPrimAPI_MakeBox.hxx> <BRepBndLib.hxx>
            <AIS_InteractiveContext.hxx> <AIS_InteractiveObject.hxx> <AIS_Shape.hxx>
            <AIS_ColoredShape.hxx> <Prs3d_Drawer.hxx> <Quantity_Color.hxx>)
    endif()
    if(ARG_TESTS)
        list(APPEND _headers <gtest/gtest.h> <gmock/gmock.h>)
    endif()
    if(ARG_WINDOWS)
        list(APPEND _headers <cstdlib> <random> <QBuffer> <QDate> <QDateTime> <QDeadlineTimer> <QElapsedTimer>
            <QEvent> <QLineF> <QLocale> <QMetaType> <QMultiHash> <QPair> <QPoint> <QPointF> <QPointer>
            <QRect> <QRectF> <QSemaphore> <QSize> <QThread> <QTimer> <QTranslator> <QUuid> <QWaitCondition>
            <QtGlobal> <QBrush> <QDragEnterEvent> <QDropEvent> <QFont> <QGuiApplication> <QPainterPath>
            <QPen> <QPolygonF> <QVector2D> <QWheelEvent> <QAbstractButton> <QAction> <QApplication>
            <QColorDialog> <QDialog> <QFileDialog> <QGraphicsProxyWidget> <QGraphicsRectItem>
            <QGraphicsView> <QLineEdit> <QMenu> <QMessageBox> <QPushButton> <QTreeWidget> <QTreeWidgetItem>
            <QSignalSpy> <QTest> <gp_Circ.hxx> <gp_Quaternion.hxx> <Geom_Plane.hxx> <TopoDS_Compound.hxx>
            <TopoDS_Solid.hxx> <TopoDS_Vertex.hxx> <BRepGProp.hxx> <GProp_GProps.hxx>
            <BRepPrimAPI_MakeCylinder.hxx> <Select3D_SensitiveBox.hxx> <AIS_RubberBand.hxx> <V3d_View.hxx>
            <Aspect_DisplayConnection.hxx> <OpenGl_GraphicDriver.hxx>)
    endif()
    target_precompile_headers(${NAME} PRIVATE ${_headers})
endfunction()

# _zok_discover_suites(<test executable> <environment> <seconds per case>)
# Registers, for ctest time, the listing of the executable's cases and one ctest test per suite or
# shard, small suites packed together (cmake/ZokSuiteDiscovery.cmake). ZOK2_TEST_SHARD is the most
# cases one process runs.
set(ZOK2_TEST_SHARD 40 CACHE STRING "Most test cases of one suite run in one test process")
set(ZOK2_TEST_SMALL_SUITE 8 CACHE STRING "Suites with fewer test cases share a test process with their neighbours")
set(ZOK2_TEST_PACK 10 CACHE STRING "Most small suites in one test process")
function(_zok_discover_suites NAME ENVIRONMENT TIMEOUT)
    set(_out "${CMAKE_CURRENT_BINARY_DIR}/${NAME}_suites.cmake")
    set(_file "${CMAKE_CURRENT_BINARY_DIR}/${NAME}_discover.cmake")
    file(GENERATE OUTPUT "${_file}" CONTENT "set(ZOK_EXE [==[$<TARGET_FILE:${NAME}>]==])
set(ZOK_TARGET ${NAME})
set(ZOK_ENV [==[${ENVIRONMENT}]==])
set(ZOK_TIMEOUT ${TIMEOUT})
set(ZOK_SOLO [==[$<TARGET_PROPERTY:${NAME},ZOK_SOLO_TESTS>]==])
set(ZOK_ISOLATED [==[$<TARGET_PROPERTY:${NAME},ZOK_SUITES_ONE_PROCESS_EACH>]==])
set(ZOK_SHARD ${ZOK2_TEST_SHARD})
set(ZOK_SMALL ${ZOK2_TEST_SMALL_SUITE})
set(ZOK_PACK ${ZOK2_TEST_PACK})
set(ZOK_RESULTS [==[${CMAKE_BINARY_DIR}/test-results]==])
set(ZOK_WORKDIR [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(ZOK_OUT [==[${_out}]==])
set(ZOK_SELF [==[${_file}]==])
include([==[${CMAKE_SOURCE_DIR}/cmake/ZokSuiteDiscovery.cmake]==])
")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_file}")
endfunction()

# zok_isolate_tests(<test executable> SUITES <suite...> REASON <why>)
# Runs every case of the named suites in a process of its own: crash, lock, child-process and
# environment tests that need a fresh process. Call it after zok_add_tests / zok_add_display_tests.
function(zok_isolate_tests TARGET)
    cmake_parse_arguments(ARG "" "REASON" "SUITES" ${ARGN})
    if(NOT ARG_SUITES OR NOT ARG_REASON)
        message(FATAL_ERROR "zok_isolate_tests(${TARGET}): SUITES and REASON are both needed")
    endif()
    if(TARGET ${TARGET})
        set_property(TARGET ${TARGET} APPEND PROPERTY ZOK_SUITES_ONE_PROCESS_EACH ${ARG_SUITES})
    endif()
endfunction()
