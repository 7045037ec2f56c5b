# Whole-tree sanitizer builds, used by scripts/sanitize.sh (each in a build folder of its own).
#   -DZOK2_SANITIZE=address  AddressSanitizer with LeakSanitizer and UndefinedBehaviorSanitizer
#   -DZOK2_SANITIZE=thread   ThreadSanitizer
# Every target of the tree, tests and helper programs included, is built and linked with the flags.
# The suppression files the runs use are in testsupport/sanitizers/.
set(ZOK2_SANITIZE "" CACHE STRING "Sanitizer build of the whole tree: address (with undefined) or thread")
set_property(CACHE ZOK2_SANITIZE PROPERTY STRINGS "" address thread)

if(ZOK2_SANITIZE STREQUAL "")
    return()
endif()
if(ZOK2_FUZZ)
    message(FATAL_ERROR "ZOK2_SANITIZE and ZOK2_FUZZ exclude each other: the fuzz build sets its own sanitizers")
endif()

if(ZOK2_SANITIZE STREQUAL "address")
    set(_zok_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined)
elseif(ZOK2_SANITIZE STREQUAL "thread")
    set(_zok_sanitize_flags -fsanitize=thread)
else()
    message(FATAL_ERROR "ZOK2_SANITIZE must be address or thread, not '${ZOK2_SANITIZE}'")
endif()

add_compile_options(${_zok_sanitize_flags} -fno-omit-frame-pointer)
add_link_options(${_zok_sanitize_flags})
