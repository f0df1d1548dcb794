# cmake -DEXECUTABLE=... -DSTRIPPED=... -DDEBUG_ROOT=... -P split_debug_symbols.cmake
# Writes the executable's debug symbols to DEBUG_ROOT/.build-id/xx/rest.debug
# and a copy of the executable without them to STRIPPED, linked to that file,
# as Debian's dh_strip does; the sections lintian calls unneeded go too.
execute_process(COMMAND readelf -n ${EXECUTABLE} OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
    message(FATAL_ERROR "${EXECUTABLE} has no build-id")
endif()
set(debug_file ${DEBUG_ROOT}/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
file(REMOVE_RECURSE ${DEBUG_ROOT})
get_filename_component(debug_folder ${debug_file} DIRECTORY)
get_filename_component(stripped_folder ${STRIPPED} DIRECTORY)
file(MAKE_DIRECTORY ${debug_folder} ${stripped_folder})
execute_process(
    COMMAND objcopy --only-keep-debug --compress-debug-sections ${EXECUTABLE} ${debug_file}
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND objcopy --strip-unneeded --remove-section=.comment --remove-section=.note
            ${EXECUTABLE} ${STRIPPED}
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND objcopy --add-gnu-debuglink=${debug_file} ${STRIPPED}
                COMMAND_ERROR_IS_FATAL ANY)
