# Run by cpack once it has installed the components, before it packages them:
# splits the debug symbols off the game's executable into the component
# "symbols", where a debugger finds them by build-id, as Debian's dh_strip does.
# The executable keeps neither symbols nor the compiler's notes (.comment,
# .note), which lintian asks to remove, and names its symbols' file.
set(installed ${CPACK_TEMPORARY_DIRECTORY}/game${CPACK_PACKAGING_INSTALL_PREFIX})
set(symbols ${CPACK_TEMPORARY_DIRECTORY}/symbols${CPACK_PACKAGING_INSTALL_PREFIX})
set(executable ${installed}/${CPACK_PADANKA_EXECUTABLE})

execute_process(COMMAND env LC_ALL=C readelf -n ${executable}
                OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${executable} has no build-id")
endif()
set(debug_folder ${symbols}/lib/debug/.build-id/${CMAKE_MATCH_1})
set(debug_file ${debug_folder}/${CMAKE_MATCH_2}.debug)
file(MAKE_DIRECTORY ${debug_folder})
execute_process(COMMAND objcopy --only-keep-debug --compress-debug-sections ${executable} ${debug_file}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND objcopy --strip-unneeded --remove-section=.comment --remove-section=.note
                        ${executable}
                COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND objcopy --add-gnu-debuglink=${debug_file} ${executable}
                COMMAND_ERROR_IS_FATAL ANY)
