# How the Windows build's suites are built and run: with GoogleTest built from
# its sources by the game's compiler, as Windows programs run under Wine
# (scripts/windows.sh gives CMAKE_CROSSCOMPILING_EMULATOR).

# Debian ships GoogleTest's sources for other compilers to build; they lie on
# this machine, not among the Windows libraries.
find_path(GOOGLETEST_SOURCE_DIR googletest/src/gtest-all.cc
    PATH_SUFFIXES src/googletest
    DOC "GoogleTest's sources (the top folder, with googletest/ inside)"
    NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${GOOGLETEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# The tests lie in a folder of their own, with the DLLs they need beside them.
set(PADANKA_TEST_PROGRAM_DIR ${CMAKE_BINARY_DIR}/tests-bin CACHE INTERNAL "")

# One CTest entry a suite: Wine starts slowly, so each program runs once.
function(padanka_run_suite name)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PADANKA_TEST_PROGRAM_DIR})
    add_test(NAME windows.${name} COMMAND ${name})
    # The suites share one Wine prefix, and with it the registry's settings key.
    set_tests_properties(windows.${name} PROPERTIES TIMEOUT 600 RESOURCE_LOCK wine_prefix)
endfunction()
