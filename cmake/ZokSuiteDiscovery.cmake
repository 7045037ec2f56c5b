# Run by ctest (through a test include file written by _zok_test_executable), not by the configure step.
# Lists the cases of one GoogleTest executable and adds one ctest test per test suite, or per shard of a
# large suite, instead of one per case: every test process loads all the libraries and builds the
# application object, which cost more than most cases themselves.
#
# Cases keep a process of their own when
#   - their suite is named in ZOK_SUITES_ONE_PROCESS_EACH (zok_isolate_tests: crash, lock, child-process
#     and environment tests), or
#   - they carry a label (zok_label_tests): the labels name exact cases, so those stay ctest tests.
# A suite entry is named "<suite>.*" (a shard "<suite>.*[k/n]"); suites of fewer than ZOK_SMALL cases
# are packed together with their neighbours ("<suite>.*+<suite>.*"); a failing case is named in the output
# by GoogleTest's own "[  FAILED  ] Suite.case" lines, which ctest shows with --output-on-failure.
# Every process writes GoogleTest's XML report under <build>/test-results/, which scripts/test.sh adds
# up into the count of cases run.
#
# Input variables: ZOK_EXE, ZOK_TARGET, ZOK_ENV (list), ZOK_TIMEOUT (seconds per case),
# ZOK_SOLO (exact case names), ZOK_ISOLATED (suite names), ZOK_SHARD (most cases in one process),
# ZOK_SMALL (suites below this many cases are packed), ZOK_PACK (most suites in one pack),
# ZOK_RESULTS (folder of the XML reports), ZOK_OUT (the file of generated test commands), ZOK_SELF (the
# file that set these).

if(NOT EXISTS "${ZOK_EXE}")
    # Not built (yet): nothing to add, as for any test whose executable is missing.
    return()
endif()

# Environment variables that change which cases a program lists (the number of seeded sessions, which
# scripts/test.sh lowers for an ordinary run): a listing made under other values is not reused.
set(_listing_environment "")
foreach(_variable ZOK2_EDIT_SESSION_SEEDS ZOK2_EDIT_SESSION_FIRST_SEED)
    string(APPEND _listing_environment "${_variable}=$ENV{${_variable}} ")
endforeach()
set(_stamp "# listed with ${_listing_environment}\n")

# The listing is kept beside the generated commands and redone only when the executable, the settings
# written at configure time (ZOK_SELF), this script or the environment above changed.
if(EXISTS "${ZOK_OUT}" AND NOT "${ZOK_EXE}" IS_NEWER_THAN "${ZOK_OUT}"
        AND NOT "${ZOK_SELF}" IS_NEWER_THAN "${ZOK_OUT}" AND NOT "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${ZOK_OUT}")
    file(READ "${ZOK_OUT}" _previous LIMIT 1000)
    string(FIND "${_previous}" "${_stamp}" _at)
    if(_at EQUAL 0)
        include("${ZOK_OUT}")
        return()
    endif()
endif()

execute_process(COMMAND "${ZOK_EXE}" --gtest_list_tests
    TIMEOUT 120
    OUTPUT_VARIABLE _listing
    ERROR_VARIABLE _errors
    RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
    message(FATAL_ERROR "Listing the tests of ${ZOK_EXE} failed (${_result}):\n${_listing}\n${_errors}")
endif()

# Names with square brackets or semicolons would need escaping everywhere below; GoogleTest names are
# identifiers with '/' for parameters, and the parameter comments after '#' are dropped.
string(REPLACE ";" "" _listing "${_listing}")
string(REPLACE "\n" ";" _lines "${_listing}")
set(_suites)
set(_suite)
foreach(_line IN LISTS _lines)
    if(_line STREQUAL "")
        continue()
    endif()
    string(REGEX REPLACE " *#.*$" "" _line "${_line}")
    if(_line MATCHES "^  ")
        string(STRIP "${_line}" _case)
        # Disabled cases are helpers that other cases start in a child process, never tests themselves.
        if(NOT _case MATCHES "^DISABLED_" AND NOT _suite MATCHES "^DISABLED_")
            list(APPEND "_cases_${_suite}" "${_case}")
        endif()
    else()
        string(REGEX REPLACE "\\.$" "" _suite "${_line}")
        list(APPEND _suites "${_suite}")
        set("_cases_${_suite}")
    endif()
endforeach()

set(_script "${_stamp}")
set(_count 0)
macro(_zok_add NAME FILTER CASES)
    string(MAKE_C_IDENTIFIER "${NAME}" _xml)
    string(SUBSTRING "${_xml}" 0 100 _xml)
    set(_xml "${_count}_${_xml}")
    string(APPEND _script "add_test([==[${NAME}]==] [==[${ZOK_EXE}]==] [==[--gtest_filter=${FILTER}]==] "
        "[==[--gtest_output=xml:${ZOK_RESULTS}/${ZOK_TARGET}/${_xml}.xml]==])\n")
    math(EXPR _limit "${ZOK_TIMEOUT} + (${CASES} - 1) * 60")
    if(_limit GREATER 3600)
        set(_limit 3600)
    endif()
    string(APPEND _script "set_tests_properties([==[${NAME}]==] PROPERTIES ENVIRONMENT [==[${ZOK_ENV}]==] "
        "TIMEOUT ${_limit} SKIP_RETURN_CODE 77 WORKING_DIRECTORY [==[${ZOK_WORKDIR}]==])\n")
    math(EXPR _count "${_count} + 1")
endmacro()

# A pack of small suites: one process for up to ZOK_SHARD cases of at most ZOK_PACK suites, named by
# its suites joined with '+', so that "ctest -R Suite" still finds each of them.
set(_pack_names)
set(_pack_filters)
set(_pack_cases 0)
macro(_zok_flush_pack)
    if(_pack_names)
        string(REPLACE ";" "+" _pack_name "${_pack_names}")
        string(REPLACE ";" ":" _pack_filter "${_pack_filters}")
        _zok_add("${_pack_name}" "${_pack_filter}" ${_pack_cases})
    endif()
    set(_pack_names)
    set(_pack_filters)
    set(_pack_cases 0)
endmacro()
macro(_zok_pack NAME FILTER CASES)
    list(LENGTH _pack_names _pack_suites)
    math(EXPR _pack_after "${_pack_cases} + ${CASES}")
    if(_pack_after GREATER ${ZOK_SHARD} OR _pack_suites GREATER_EQUAL ${ZOK_PACK})
        _zok_flush_pack()
    endif()
    list(APPEND _pack_names "${NAME}")
    list(APPEND _pack_filters "${FILTER}")
    math(EXPR _pack_cases "${_pack_cases} + ${CASES}")
endmacro()

foreach(_suite IN LISTS _suites)
    set(_grouped)
    set(_solo)
    # Parameterised suites are listed as "Prefix/Suite"; isolation is asked for by the bare name too.
    string(REGEX REPLACE "^.*/" "" _bare "${_suite}")
    string(REGEX REPLACE "/[0-9]+$" "" _typed "${_suite}")
    list(FIND ZOK_ISOLATED "${_suite}" _isolated)
    if(_isolated EQUAL -1)
        list(FIND ZOK_ISOLATED "${_bare}" _isolated)
    endif()
    if(_isolated EQUAL -1)
        list(FIND ZOK_ISOLATED "${_typed}" _isolated)
    endif()
    foreach(_case IN LISTS "_cases_${_suite}")
        list(FIND ZOK_SOLO "${_suite}.${_case}" _labelled)
        if(NOT _isolated EQUAL -1 OR NOT _labelled EQUAL -1)
            list(APPEND _solo "${_case}")
        else()
            list(APPEND _grouped "${_case}")
        endif()
    endforeach()

    foreach(_case IN LISTS _solo)
        _zok_add("${_suite}.${_case}" "${_suite}.${_case}" 1)
    endforeach()

    list(LENGTH _grouped _n)
    if(_n EQUAL 0)
        continue()
    endif()
    list(LENGTH "_cases_${_suite}" _all)
    if(_n EQUAL _all)
        set(_filter "${_suite}.*")
    else()
        list(TRANSFORM _grouped PREPEND "${_suite}." OUTPUT_VARIABLE _names)
        string(REPLACE ";" ":" _filter "${_names}")
    endif()
    if(_n LESS ${ZOK_SMALL})
        # Small suites share a process with their neighbours in the listing.
        _zok_pack("${_suite}.*" "${_filter}" ${_n})
    elseif(_n LESS_EQUAL ${ZOK_SHARD})
        _zok_add("${_suite}.*" "${_filter}" ${_n})
    else()
        # Shards of at most ZOK_SHARD cases in listing order, each named by an explicit filter.
        math(EXPR _shards "(${_n} + ${ZOK_SHARD} - 1) / ${ZOK_SHARD}")
        math(EXPR _last "${_shards} - 1")
        foreach(_k RANGE ${_last})
            math(EXPR _from "${_k} * ${_n} / ${_shards}")
            math(EXPR _to "(${_k} + 1) * ${_n} / ${_shards}")
            math(EXPR _len "${_to} - ${_from}")
            list(SUBLIST _grouped ${_from} ${_len} _part)
            list(TRANSFORM _part PREPEND "${_suite}." OUTPUT_VARIABLE _names)
            string(REPLACE ";" ":" _filter "${_names}")
            math(EXPR _shown "${_k} + 1")
            _zok_add("${_suite}.*[${_shown}/${_shards}]" "${_filter}" ${_len})
        endforeach()
    endif()
endforeach()

_zok_flush_pack()
file(WRITE "${ZOK_OUT}" "${_script}")
include("${ZOK_OUT}")
