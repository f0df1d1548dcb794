# Run by cpack just before it packages: every folder in the packages is
# rwxr-xr-x and every file rw-r--r--, the game's executable rwxr-xr-x, as
# Debian's dh_fixperms leaves them, whatever umask and account built and
# installed them. CPack takes the modes from the files as they lie.
file(GLOB_RECURSE files "${CPACK_TEMPORARY_DIRECTORY}/*")
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${CPACK_TEMPORARY_DIRECTORY}/*")
set(folders ${entries})
list(REMOVE_ITEM folders ${files})
set(executable ${CPACK_TEMPORARY_DIRECTORY}/game${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_PADANKA_EXECUTABLE})
list(REMOVE_ITEM files ${executable})

set(readable OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(runnable ${readable} OWNER_EXECUTE GROUP_EXECUTE WORLD_EXECUTE)
file(CHMOD ${folders} DIRECTORY_PERMISSIONS ${runnable})
file(CHMOD ${files} FILE_PERMISSIONS ${readable})
file(CHMOD ${executable} FILE_PERMISSIONS ${runnable})
