# The .debs of the installation above: the game, and its debug symbols, which
# CPack's step before packaging splits off the installed executable by build-id
# as Debian's dh_strip does (split_debug_symbols.cmake). Libraries the
# executable links are found by dpkg-shlibdeps; what the game loads without
# linking it is named here: SDL (loaded when sound is first needed), its fonts
# and Qt's X plugin. The Wayland plugin and Qt's Czech texts (of its buttons
# and file dialogs) are recommended: the game runs without them, on X and with
# Qt's English buttons.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${package})
set(CPACK_PACKAGE_VERSION ${PADANKA_VERSION})
set(CPACK_PACKAGE_VENDOR Vorlak)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game symbols)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PADANKA_MAINTAINER})
if(PADANKA_HOMEPAGE)
    set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PADANKA_HOMEPAGE})
endif()
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_GAME_PACKAGE_NAME ${package})
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_DESCRIPTION "falling-block puzzle game with pictures from skins
Pieces of four blocks fall into a well ten columns wide; move and turn them
so that they fill whole rows, which then disappear. Every 10000 points raise
the level and the speed. The game keeps a table of the ten best results and
can save a game to finish it later. Its whole look comes from skins, folders
of pictures that players choose or draw themselves; two skins come with it.
.
The game speaks Czech.")
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
# SDL 2.24 is the first to have every function the game looks up
# (platform/system/sdl_library.cpp), SDL_GameControllerPath the newest of them.
# Qt's Czech texts give the buttons of the game's boxes and file dialogs their
# Czech captions ("Zrušit"): without them a player would meet English ones.
# The game runs without the Wayland plugin, on X.
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "libsdl2-2.0-0 (>= 2.24.0), fonts-liberation, qt6-qpa-plugins, qt6-translations-l10n")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "qt6-wayland")

set(CPACK_DEBIAN_SYMBOLS_PACKAGE_NAME ${package}-dbgsym)
set(CPACK_DEBIAN_SYMBOLS_PACKAGE_SECTION debug)
set(CPACK_DEBIAN_SYMBOLS_DESCRIPTION "debug symbols for ${package}
The debug symbols of the game's executable, which a debugger finds by the
executable's build-id.")
set(CPACK_DEBIAN_SYMBOLS_PACKAGE_DEPENDS "${package} (= ${PADANKA_VERSION})")
set(CPACK_DEBIAN_SYMBOLS_PACKAGE_SHLIBDEPS OFF)

# Read by the steps before packaging: where the executable lies below the prefix.
set(CPACK_PADANKA_EXECUTABLE ${PADANKA_INSTALL_GAMESDIR}/padanka2000)
# Without a maintainer no package is made; that check runs first. Then the
# symbols are split off, and every file and folder gets Debian's modes,
# whatever the builder's umask.
configure_file(require_maintainer.cmake.in require_maintainer.cmake @ONLY)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_BINARY_DIR}/require_maintainer.cmake
    ${CMAKE_CURRENT_SOURCE_DIR}/split_debug_symbols.cmake
    ${CMAKE_CURRENT_SOURCE_DIR}/normalise_modes.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/deb_member_modes.cmake)
# The archives' dates are the source's, whoever runs cpack.
configure_file(source_date.cmake.in source_date.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_BINARY_DIR}/source_date.cmake)
include(CPack)
