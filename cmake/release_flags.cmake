# Release builds are built as Debian builds its packages: the hardening flags of
# dpkg-buildflags with every hardening feature on (fortify, stack protector,
# format checks, full RELRO with BIND_NOW; the compiler makes PIE by default).
# Its optimisation and debug flags are left to the build type, and its
# -ffile-prefix-map to ours below.
find_program(PADANKA_DPKG_BUILDFLAGS dpkg-buildflags)

function(padanka_dpkg_buildflags variable kind)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                ${PADANKA_DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-g$|^-O|^-ffile-prefix-map=")
    set(${variable} ${flags} PARENT_SCOPE)
endfunction()

if(CMAKE_BUILD_TYPE MATCHES "^(Release|RelWithDebInfo)$" AND NOT PADANKA_SANITIZE
   AND NOT PADANKA_FUZZ)
    if(WIN32)
        # Windows programs: address randomisation and no executable data, which
        # binutils sets by default, and the stack protector.
        add_compile_options(-fstack-protector-strong)
        add_link_options(-fstack-protector-strong)
    elseif(PADANKA_DPKG_BUILDFLAGS)
        padanka_dpkg_buildflags(preprocessor_flags CPPFLAGS)
        padanka_dpkg_buildflags(compiler_flags CXXFLAGS)
        padanka_dpkg_buildflags(linker_flags LDFLAGS)
        add_compile_options(${preprocessor_flags} ${compiler_flags})
        add_link_options(${linker_flags})
    else()
        message(WARNING "dpkg-buildflags (package dpkg-dev) not found: the build is not hardened")
    endif()
    # Reproducible: no build path in any file the package ships, so two builds of
    # one commit in two folders give the same executable, build-id included. The
    # build folder usually lies inside the source folder; GCC tries the maps last
    # first, so its map comes last.
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                        -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()
