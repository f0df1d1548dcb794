# The installer makes ".pds" a saved game of Padanka 2000 that Explorer shows
# with the game's icon and opens with the game ("%1" reaches it as one
# argument, in UTF-16); the uninstaller takes the registration away, and the
# extension's own default only where it still names the game. The records go
# where the installer's are (SHCTX: the machine's when installed for all).
set(saved_game_class Padanka2000.UlozenaHra)
# The installer's commands reach NSIS as written, backslashes and quotes too.
set(CPACK_VERBATIM_VARIABLES ON)
set(classes "Software\\Classes")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  WriteRegStr SHCTX "@classes@\@saved_game_class@" "" "Uložená hra Padanka 2000"
  WriteRegStr SHCTX "@classes@\@saved_game_class@\DefaultIcon" "" "$INSTDIR\padanka2000.exe,0"
  WriteRegStr SHCTX "@classes@\@saved_game_class@\shell\open\command" "" '"$INSTDIR\padanka2000.exe" "%1"'
  WriteRegStr SHCTX "@classes@\.pds" "" "@saved_game_class@"
  WriteRegStr SHCTX "@classes@\.pds\OpenWithProgids" "@saved_game_class@" ""
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]=])
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
  DeleteRegKey SHCTX "@classes@\@saved_game_class@"
  DeleteRegValue SHCTX "@classes@\.pds\OpenWithProgids" "@saved_game_class@"
  DeleteRegKey /ifempty SHCTX "@classes@\.pds\OpenWithProgids"
  ReadRegStr $0 SHCTX "@classes@\.pds" ""
  StrCmp $0 "@saved_game_class@" 0 +2
    DeleteRegValue SHCTX "@classes@\.pds" ""
  DeleteRegKey /ifempty SHCTX "@classes@\.pds"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]=])
string(CONFIGURE "${CPACK_NSIS_EXTRA_INSTALL_COMMANDS}" CPACK_NSIS_EXTRA_INSTALL_COMMANDS @ONLY)
string(CONFIGURE "${CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS}" CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS @ONLY)
