# Installs the build into a fresh prefix and uses the installed programs as a
# user would: from another folder, without the build tree.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DSOURCE_DIR=... -P InstallTest.cmake
cmake_minimum_required(VERSION 3.25)

set(failures "")
macro(fail text)
  string(APPEND failures "  ${text}\n")
endmacro()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${error}")
endif()

# Every program and the pitch table's data.
foreach(file bin/tolvane bin/bexaro bin/quenlo bin/mirefa bin/ruvizezo bin/ruvizezo_import
             share/ruvizezo/arel.dat share/ruvizezo/arel.xls
             share/doc/koma-suite/copyright
             share/koma-suite/translations/platform_en.qm
             share/koma-suite/translations/bexaro_en.qm
             share/koma-suite/translations/quenlo_en.qm
             share/koma-suite/translations/mirefa_en.qm
             share/koma-suite/translations/ruvizezo_en.qm)
  if(NOT EXISTS ${PREFIX}/${file})
    fail("missing: ${file}")
  endif()
endforeach()
foreach(pattern "share/applications/*.desktop:5" "share/metainfo/*.metainfo.xml:4"
                "share/icons/hicolor/scalable/apps/*.svg:5" "share/mime/packages/*.xml:1"
                "share/man/man1/*.1*:6" "share/man/tr/man1/*.1*:6")
  string(REPLACE ":" ";" parts ${pattern})
  list(GET parts 0 glob)
  list(GET parts 1 expected)
  file(GLOB found ${PREFIX}/${glob})
  list(LENGTH found count)
  if(NOT count EQUAL expected)
    fail("${glob}: ${count} files, ${expected} expected")
  endif()
endforeach()

# The menu entries and the metainfo as installed, where the validators are at hand.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(DESKTOP_FILE_VALIDATE)
  file(GLOB entries ${PREFIX}/share/applications/*.desktop)
  foreach(entry ${entries})
    execute_process(COMMAND ${DESKTOP_FILE_VALIDATE} ${entry} RESULT_VARIABLE status
                    OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
      fail("desktop-file-validate ${entry}: ${out}")
    endif()
  endforeach()
else()
  message(STATUS "desktop-file-validate not installed: desktop entries not validated")
endif()
if(APPSTREAMCLI)
  file(GLOB metainfo ${PREFIX}/share/metainfo/*.xml)
  foreach(file ${metainfo})
    execute_process(COMMAND ${APPSTREAMCLI} validate --no-net ${file} RESULT_VARIABLE status
                    OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT status EQUAL 0)
      fail("appstreamcli validate ${file}: ${out}")
    endif()
  endforeach()
else()
  message(STATUS "appstreamcli not installed: metainfo not validated")
endif()

# The programs that play no sound start without Qt Multimedia and Qt Network.
find_program(LDD ldd)
if(LDD)
  foreach(program tolvane bexaro mirefa)
    execute_process(COMMAND ${LDD} ${PREFIX}/bin/${program} OUTPUT_VARIABLE libraries
                    ERROR_QUIET)
    if(libraries MATCHES "Qt6Multimedia|Qt6Network")
      fail("${program} loads Qt Multimedia or Qt Network")
    endif()
  endforeach()
endif()

# The fonts the windows ask for must be the ones they get: Liberation Sans
# everywhere, and Courier New in Quenlo's list, which only the proprietary
# font would be; fontconfig gives its metric twin from fonts-liberation.
find_program(FC_MATCH fc-match)
if(FC_MATCH)
  foreach(pair "Liberation Sans=Liberation Sans" "Courier New=Liberation Mono"
               "Liberation Mono=Liberation Mono")
    string(REPLACE "=" ";" pair ${pair})
    list(GET pair 0 asked)
    list(GET pair 1 expected)
    execute_process(COMMAND ${FC_MATCH} -f "%{family[0]}" "${asked}" OUTPUT_VARIABLE family
                    ERROR_QUIET)
    if(NOT family STREQUAL expected)
      fail("fc-match '${asked}' gives '${family}', not ${expected}")
    endif()
  endforeach()
else()
  fail("fc-match not found: the windows' fonts cannot be checked")
endif()

# Runs an installed program from an empty folder far from the build, with
# data folders of its own, never the user's.
set(elsewhere ${PREFIX}/elsewhere)
file(MAKE_DIRECTORY ${elsewhere})
set(ENV{XDG_DATA_HOME} ${PREFIX}/data-home)
macro(run_installed program)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                          ${PREFIX}/bin/${program} ${ARGN}
                  WORKING_DIRECTORY ${elsewhere} TIMEOUT ${timeout}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
endmacro()

set(timeout 60)
file(STRINGS ${SOURCE_DIR}/CMakeLists.txt project_line REGEX "^project\\(KomaSuite VERSION")
string(REGEX REPLACE ".*VERSION ([0-9.]+).*" "\\1" version "${project_line}")
foreach(program tolvane bexaro quenlo mirefa ruvizezo ruvizezo_import)
  run_installed(${program} --version)
  if(NOT status EQUAL 0 OR NOT out STREQUAL "${program} (Koma Suite) ${version}\n")
    fail("${program} --version: status ${status}, '${out}${err}'")
  endif()
  run_installed(${program} --help)
  if(NOT status EQUAL 0 OR NOT out MATCHES "^kullanım: ${program} ")
    fail("${program} --help: status ${status}, '${out}${err}'")
  endif()
  run_installed(${program} --lang en --help)
  if(NOT status EQUAL 0 OR NOT out MATCHES "^usage: ${program} ")
    fail("${program} --lang en --help: status ${status}, '${out}${err}'")
  endif()
endforeach()
run_installed(tolvane --frequency)
if(NOT status EQUAL 2 OR NOT err STREQUAL "kullanım: tolvane [--help | --version] [--lang tr|en]\n")
  fail("tolvane --frequency: status ${status}, '${err}'")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo "440\n660"
                COMMAND ${PREFIX}/bin/tolvane
                WORKING_DIRECTORY ${elsewhere} TIMEOUT ${timeout}
                RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT out MATCHES "660")
  fail("tolvane as a filter: '${out}${err}'")
endif()

# English chosen in one program (the suite's settings file, in this test's own
# folder) speaks English in every other; --lang tr wins over it.
set(settings $ENV{XDG_CONFIG_HOME}/KomaSuite/suite.ini)
if(NOT settings MATCHES "test-config")
  fail("the installed programs would read the user's own settings: ${settings}")
else()
  file(WRITE ${settings} "[General]\nlanguage=en\n")
  foreach(program bexaro quenlo mirefa ruvizezo tolvane)
    run_installed(${program} --help)
    if(NOT out MATCHES "^usage: ${program} ")
      fail("${program} --help with English saved: '${out}${err}'")
    endif()
    run_installed(${program} --lang tr --help)
    if(NOT out MATCHES "^kullanım: ${program} ")
      fail("${program} --lang tr --help with English saved: '${out}${err}'")
    endif()
  endforeach()
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "440\n660"
                  COMMAND ${PREFIX}/bin/tolvane
                  WORKING_DIRECTORY ${elsewhere} TIMEOUT ${timeout}
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT out MATCHES "enter the base frequency")
    fail("tolvane with English saved: '${out}${err}'")
  endif()
  file(REMOVE ${settings})
endif()

# The import reads the installed workbook unless one is named and writes the
# user's own table, which ruvizezo then reads; a bad workbook changes nothing.
set(user_table $ENV{XDG_DATA_HOME}/KomaSuite/arel.dat)
run_installed(ruvizezo_import)
if(NOT status EQUAL 0 OR NOT out STREQUAL "${user_table} yazıldı\n")
  fail("ruvizezo_import with the installed workbook: ${status}, '${out}${err}'")
endif()
file(SHA256 ${PREFIX}/share/ruvizezo/arel.dat shipped_hash)
if(EXISTS ${user_table})
  file(SHA256 ${user_table} user_hash)
endif()
if(NOT user_hash STREQUAL shipped_hash)
  fail("ruvizezo_import: the user's table is not the installed workbook's")
endif()
run_installed(ruvizezo_import ${PREFIX}/share/ruvizezo/arel.dat)
file(SHA256 ${user_table} after_hash)
if(NOT status EQUAL 1 OR NOT err MATCHES "arel.dat\" açılamadı" OR
   NOT after_hash STREQUAL user_hash)
  fail("ruvizezo_import with a file that is no workbook: ${status}, '${err}'")
endif()
# A damaged table of the user's is the one ruvizezo reports on, so it is read first.
file(WRITE ${user_table} "short")
set(timeout 8)
run_installed(ruvizezo)
if(NOT err MATCHES "Ruvizezo: .*KomaSuite/arel.dat")
  fail("installed ruvizezo did not read the user's table first: ${status}, '${err}'")
endif()
file(REMOVE ${user_table})

# A window program that loads what it needs keeps running until it is closed;
# one that cannot says so on standard error (there is no screen: a message
# goes there after the program's name) and ends.
set(timeout 8)
run_installed(ruvizezo)
if(NOT status MATCHES "timeout" OR err MATCHES "Ruvizezo: ")
  fail("installed ruvizezo did not start with its table: ${status}, '${err}'")
endif()
run_installed(mirefa ${SOURCE_DIR}/fret_calculator/tests/data/bad/pitch_word.scl)
if(NOT err MATCHES "Mirefa: .*pitch_word.scl")
  fail("mirefa FILE.scl: the bad file was not refused by name: ${status}, '${err}'")
endif()
run_installed(mirefa ${SOURCE_DIR}/fret_calculator/tests/data/a.scl)
if(NOT status MATCHES "timeout" OR err MATCHES "Mirefa: ")
  fail("mirefa FILE.scl with a good file: ${status}, '${err}'")
endif()

if(failures)
  message(FATAL_ERROR "The installed suite:\n${failures}")
endif()
file(REMOVE_RECURSE ${PREFIX})
