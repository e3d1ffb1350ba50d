# The Windows installer (./koma windows, or cpack -G NSIS in a Windows build
# folder): the five programs with their Start menu entries, the fonts the
# windows are drawn with, the toolkit's Turkish texts, .scl files opening in
# Mirefa, the licence page and an uninstaller.

# Liberation Sans draws the windows and Liberation Mono Quenlo's list (in place
# of Courier New); Windows has neither. SIL Open Font License.
set(koma_fonts LiberationSans-Regular LiberationSans-Bold LiberationSans-Italic
               LiberationSans-BoldItalic LiberationMono-Regular LiberationMono-Bold)
set(koma_font_files)
foreach(font IN LISTS koma_fonts)
  list(APPEND koma_font_files ${KOMA_LIBERATION_FONT_DIR}/${font}.ttf)
endforeach()
# The toolkit's own Turkish (standard buttons, dialogs), from Debian's build.
set(koma_qt_turkish /usr/share/qt6/translations/qtbase_tr.qm)

# Beside the built programs as beside the installed ones, so tests under Wine see them.
file(COPY ${koma_font_files} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts)
file(COPY ${koma_qt_turkish} DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/translations)

install(FILES ${koma_font_files} DESTINATION ${CMAKE_INSTALL_BINDIR}/fonts)
install(FILES /usr/share/doc/fonts-liberation/copyright
        DESTINATION ${CMAKE_INSTALL_BINDIR}/fonts RENAME LICENSE-Liberation.txt)
install(FILES ${koma_qt_turkish} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)

set(CPACK_GENERATOR NSIS)
set(CPACK_PACKAGE_NAME koma-suite)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Koma Suite")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Tools for the pitch systems of Turkish art music")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Koma Suite")
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY "Koma Suite")
set(CPACK_PACKAGE_FILE_NAME koma-suite-${PROJECT_VERSION}-setup)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR})
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The programs without their debug sections (the build folder keeps them).
set(CPACK_STRIP_FILES ON)
set(CPACK_NSIS_PACKAGE_NAME "Koma Suite ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Koma Suite")
# A 64-bit installer, in Unicode (the Turkish letters of the texts).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${CMAKE_BINARY_DIR}/windows-icons/Ruvizezo/Ruvizezo.ico)
set(CPACK_NSIS_MUI_UNIICON ${CMAKE_BINARY_DIR}/windows-icons/Ruvizezo/Ruvizezo.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\ruvizezo.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# Start menu entries: executable;label pairs, the programs in bin\.
set(CPACK_PACKAGE_EXECUTABLES tolvane Tolvane bexaro Bexaro quenlo Quenlo mirefa Mirefa
                              ruvizezo Ruvizezo)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY bin)
# .scl files open in Mirefa. The uninstaller takes this away again, with the
# suite's settings and the tones Quenlo wrote (the user's saved files stay).
# CPack reads these texts twice: each backslash and quote is escaped once more.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS [=[
  WriteRegStr SHCTX \"Software\\Classes\\.scl\" \"\" \"KomaSuite.ScalaScale\"
  WriteRegStr SHCTX \"Software\\Classes\\KomaSuite.ScalaScale\" \"\" \"Scala scale\"
  WriteRegStr SHCTX \"Software\\Classes\\KomaSuite.ScalaScale\\DefaultIcon\" \"\" \"$INSTDIR\\bin\\mirefa.exe,0\"
  WriteRegStr SHCTX \"Software\\Classes\\KomaSuite.ScalaScale\\shell\\open\\command\" \"\" '\"$INSTDIR\\bin\\mirefa.exe\" \"%1\"'
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
]=])
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS [=[
  ReadRegStr $0 SHCTX \"Software\\Classes\\.scl\" \"\"
  StrCmp $0 \"KomaSuite.ScalaScale\" 0 +2
    DeleteRegKey SHCTX \"Software\\Classes\\.scl\"
  DeleteRegKey SHCTX \"Software\\Classes\\KomaSuite.ScalaScale\"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
  ReadEnvStr $1 APPDATA
  StrCmp $1 \"\" +3
    RMDir /r \"$1\\KomaSuite\"
    RMDir /r \"$1\\Quenlo\"
  ReadEnvStr $1 LOCALAPPDATA
  StrCmp $1 \"\" +2
    RMDir /r \"$1\\KomaSuite\"
]=])
# The template removes its own key under the vendor's only after the commands
# above; this runs after that, so the vendor's key goes too.
set(CPACK_NSIS_DELETE_ICONS_EXTRA [=[
  DeleteRegKey /ifempty SHCTX \"Software\\Koma Suite\"
]=])

include(CPack)
