# The game's version, named alike by --version, the packages and the metainfo.
#
# PROJECT_VERSION is the release the source leads to. A release (the commit
# tagged v<version>) and a source tarball without git are that version; any
# other checkout is a development build on the way to it, named by its last
# commit's time in UTC and hash: 1.0.1~git20261217.215916.28edb56. That sorts
# below 1.0.1 and above the releases before it, grows with every later commit
# whatever the clone's depth, and tells two builds apart.
#
# Sets PADANKA_VERSION, PADANKA_RELEASE_TYPE (stable or development) and
# PADANKA_SOURCE_DATE_EPOCH, the date of everything the packages date (the
# changelog, the metainfo's release, the files in the archives): the builder's
# SOURCE_DATE_EPOCH when set, else the last commit's, else (a tarball) the top
# CMakeLists.txt's time, which `git archive` sets to the commit's.
set(PADANKA_VERSION ${PROJECT_VERSION})
set(PADANKA_RELEASE_TYPE stable)
file(TIMESTAMP ${PROJECT_SOURCE_DIR}/CMakeLists.txt PADANKA_SOURCE_DATE_EPOCH "%s" UTC)

# A tarball unpacked inside another repository (a distribution's packaging) is
# no checkout of the game: only a .git of the source folder itself counts.
find_package(Git QUIET)
if(GIT_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env TZ=UTC ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} log -1
                --date=format-local:%Y%m%d.%H%M%S --format=%cd%n%H%n%ct
        OUTPUT_VARIABLE last_commit OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" last_commit ${last_commit})
    list(GET last_commit 0 commit_time)
    list(GET last_commit 1 commit_hash)
    list(GET last_commit 2 PADANKA_SOURCE_DATE_EPOCH)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} tag --points-at HEAD
                    OUTPUT_VARIABLE tags COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" tags "${tags}")
    if(NOT "v${PROJECT_VERSION}" IN_LIST tags)
        # A fixed length of the hash, not git's abbreviation, which grows with
        # the number of objects the clone holds.
        string(SUBSTRING ${commit_hash} 0 7 short_hash)
        set(PADANKA_VERSION ${PROJECT_VERSION}~git${commit_time}.${short_hash})
        set(PADANKA_RELEASE_TYPE development)
    endif()
    # Every commit and checkout moves HEAD's log: configure again then, so an
    # existing build folder never keeps an older commit's version.
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --git-path logs/HEAD
                    OUTPUT_VARIABLE head_log OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    cmake_path(ABSOLUTE_PATH head_log BASE_DIRECTORY ${PROJECT_SOURCE_DIR})
    if(EXISTS ${head_log})
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${head_log})
    endif()
endif()
if(NOT "$ENV{SOURCE_DATE_EPOCH}" STREQUAL "")
    set(PADANKA_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
endif()
message(STATUS "Padanka 2000 version ${PADANKA_VERSION}")
