# The Debian package: ./koma package, or cpack -G DEB in a build folder.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME koma-suite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Koma Suite")
set(CPACK_PACKAGE_CONTACT "Koma Suite maintainers <maintainers@users.noreply.c-seed-ecfcab81.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "tools for the pitch systems of Turkish art music")
set(CPACK_PACKAGE_DESCRIPTION
    "Five small programs for studying the microtonal pitch systems of Turkish
art music, for theorists, instrument makers and students who work with
frequency ratios, cents and the koma (1/53 of an octave): tolvane compares
frequencies and lists the fractions near their ratio (terminal); bexaro
finds the fractions near the ratio of two pitches; quenlo lists and plays
trichords, tetrachords and pentachords in komas with Turkish symbols;
mirefa places frets for a Scala scale allowing for the string's stretch;
ruvizezo shows 229 pitches one koma apart on a spiral and a staff.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Stripped programs; their debug symbols go to koma-suite-dbgsym, as Debian keeps them.
# CPack strips while it splits them off, so the files must reach it unstripped.
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_DEBUGINFO_PACKAGE ON)
set(CPACK_OBJCOPY_EXECUTABLE ${PROJECT_SOURCE_DIR}/cmake/debian/objcopy-strip)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the library scan cannot see them: the plugin that draws
# the windows' SVG icons, the font the windows are laid out in, and the
# toolkit's own Turkish texts.
# Liberation Sans is the windows' font; Quenlo's list asks for Courier New,
# which fontconfig gives as Liberation Mono from the same package.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6svg6, fonts-liberation, qt6-translations-l10n")
# The window programs play their tones through a sound server, and carry on silent without one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse")
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)

# Debian wants the license as copyright and a changelog in the package's doc folder.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${CPACK_PACKAGE_NAME})
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in
               ${CMAKE_BINARY_DIR}/debian/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in
               ${CMAKE_BINARY_DIR}/debian/changelog.Debian @ONLY)
find_program(GZIP gzip)
if(GZIP)
  execute_process(COMMAND ${GZIP} -9nf ${CMAKE_BINARY_DIR}/debian/changelog.Debian)
  install(FILES ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz DESTINATION ${doc_dir})
endif()
install(FILES ${CMAKE_BINARY_DIR}/debian/copyright DESTINATION ${doc_dir})
# Lintian's spelling check reads the Turkish texts as misspelt English.
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${CPACK_PACKAGE_NAME})

include(CPack)
