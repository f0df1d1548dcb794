# Folders that an installation creates are made rwxr-xr-x whatever the
# installer's umask. CMake makes them with mkdir, which the umask narrows: under
# an umask of 077, share/games or share/metainfo would be closed to every
# player, in a package too, where dpkg creates missing folders as the package
# holds them. Folders that were there before stay as they are (Debian's
# /usr/local ones are writable by the group staff).

# Before the component's first install rule: notes which of its install
# destinations (relative to the prefix, or absolute) and their parents are missing.
function(padanka_note_missing_folders component)
    set(code "set(padanka_destinations \"${ARGN}\")\n")
    string(APPEND code [[
set(padanka_missing_folders)
foreach(folder IN LISTS padanka_destinations)
    cmake_path(ABSOLUTE_PATH folder BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
    cmake_path(GET folder ROOT_PATH root)
    while(NOT folder STREQUAL root)
        if(NOT IS_DIRECTORY "$ENV{DESTDIR}${folder}")
            list(APPEND padanka_missing_folders "$ENV{DESTDIR}${folder}")
        endif()
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
endforeach()
list(REMOVE_DUPLICATES padanka_missing_folders)
]])
    install(CODE "${code}" COMPONENT ${component})
endfunction()

# After the component's last install rule: opens the folders the installation made.
function(padanka_open_created_folders component)
    install(CODE [[
if(padanka_missing_folders)
    file(CHMOD ${padanka_missing_folders} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE
         OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
endif()
]] COMPONENT ${component})
endfunction()
