# Run by cpack once it has made the .debs. A .deb is an ar archive, and CPack
# writes into each member's header the mode its file got under the builder's
# umask; dpkg-deb always writes 100644, and so do we, so that the .debs are the
# same bytes whatever the umask. After the archive's 8-byte signature, each
# member is a 60-byte header (name 16 bytes, date 12, owner 6, group 6, mode 8,
# size 10, end 2) and its data, padded to an even length.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    file(SIZE ${deb} length)
    set(header 8)
    while(header LESS length)
        math(EXPR size_field "${header} + 48")
        file(READ ${deb} size OFFSET ${size_field} LIMIT 10)
        string(STRIP "${size}" size)
        math(EXPR mode_field "${header} + 40")
        execute_process(COMMAND printf "%-8s" 100644
                        COMMAND dd of=${deb} bs=1 seek=${mode_field} conv=notrunc status=none
                        COMMAND_ERROR_IS_FATAL ANY)
        math(EXPR header "${header} + 60 + ${size} + ${size} % 2")
    endwhile()
endforeach()
