# koma_add_test(<name> SOURCES <files...> LIBRARIES <libs...> [SEPARATOR_INDEPENDENT])
#
# Builds one GoogleTest executable and registers it with ctest. Unless the
# results cannot depend on the decimal separator, it is registered twice: once
# under a Turkish (",") and once under an English (".") regional setting. The
# executable's main must accept --separator=<c> (koma_test_main and
# koma_qt_test_main do).
function(koma_add_test name)
  cmake_parse_arguments(ARG "SEPARATOR_INDEPENDENT" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  target_compile_definitions(${name} PRIVATE
    KOMA_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data")
  # Each run keeps its settings and data in folders of its own, never the user's.
  # Under Wine the toolkit draws on the X server through its Windows platform.
  if(WIN32)
    set(common_env "WINEDEBUG=-all")
  else()
    set(common_env "QT_QPA_PLATFORM=offscreen")
  endif()
  set(config ${CMAKE_BINARY_DIR}/test-config)
  set(data ${CMAKE_BINARY_DIR}/test-data)
  if(ARG_SEPARATOR_INDEPENDENT)
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES ENVIRONMENT
      "${common_env};XDG_CONFIG_HOME=${config}/${name};XDG_DATA_HOME=${data}/${name}")
    koma_windows_test_folders(${name} ${config}/${name} ${data}/${name})
  else()
    foreach(run tr en)
      if(run STREQUAL "tr")
        set(separator ,)
        set(locale tr_TR.UTF-8)
      else()
        set(separator .)
        set(locale en_US.UTF-8)
      endif()
      add_test(NAME ${name}.${run} COMMAND ${name} --separator=${separator})
      set_tests_properties(${name}.${run} PROPERTIES ENVIRONMENT
        "${common_env};XDG_CONFIG_HOME=${config}/${name}.${run};XDG_DATA_HOME=${data}/${name}.${run};LANG=${locale};LC_ALL=${locale}")
      koma_windows_test_folders(${name}.${run} ${config}/${name}.${run} ${data}/${name}.${run})
    endforeach()
  endif()
endfunction()

# koma_windows_test_folders(<test> <config folder> <data folder>)
# On Windows the settings live under %APPDATA%, which Wine sets itself: the
# test mains make KOMA_TEST_APPDATA the run's own (runtime/test_support/wine.h).
function(koma_windows_test_folders test config data)
  if(NOT WIN32)
    return()
  endif()
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "KOMA_TEST_APPDATA=${config}")
endfunction()

# koma_windows_program(<target> <Name> [CONSOLE])
# On Windows: the program's icon (drawn from desktop/icons/<id>.<Name>.svg)
# and version in its file, and no console window unless CONSOLE.
function(koma_windows_program target name)
  if(NOT WIN32)
    return()
  endif()
  cmake_parse_arguments(ARG "CONSOLE" "" "" ${ARGN})
  if(NOT ARG_CONSOLE)
    set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
  find_program(KOMA_RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(KOMA_IMAGE_CONVERT convert REQUIRED)
  set(svg ${PROJECT_SOURCE_DIR}/desktop/icons/io.github.komasuite.${name}.svg)
  set(dir ${CMAKE_BINARY_DIR}/windows-icons/${name})
  set(pngs)
  foreach(size 16 24 32 48 64 256)
    add_custom_command(OUTPUT ${dir}/${size}.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${KOMA_RSVG_CONVERT} -w ${size} -h ${size} -o ${dir}/${size}.png ${svg}
      DEPENDS ${svg})
    list(APPEND pngs ${dir}/${size}.png)
  endforeach()
  set(ico ${dir}/${name}.ico)
  add_custom_command(OUTPUT ${ico} COMMAND ${KOMA_IMAGE_CONVERT} ${pngs} ${ico} DEPENDS ${pngs})
  add_custom_target(${target}_icon DEPENDS ${ico})
  add_dependencies(${target} ${target}_icon)
  set(KOMA_ICON ${ico})
  set(KOMA_PROGRAM_NAME ${name})
  set(KOMA_FILE_NAME ${target}.exe)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/program.rc.in ${dir}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
  set_source_files_properties(${dir}/${target}.rc PROPERTIES OBJECT_DEPENDS ${ico})
endfunction()

# koma_add_benchmark(<name> SOURCES <files...> LIBRARIES <libs...>)
# Benchmarks are built, never run by ctest: speed is measured, not asserted.
function(koma_add_benchmark name)
  if(NOT KOMA_BUILD_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# koma_add_fuzzer(<name> SOURCES <files...> LIBRARIES <libs...>)
#
# A fuzz target beside the code it feeds: fuzz/<name>.cpp defines
# LLVMFuzzerTestOneInput, fuzz/corpus/<name>/ holds its seeds and
# fuzz/regressions/<name>/ every input that once made it fail.
# - In every build with tests, <name>_replay feeds the seeds and the
#   regressions to the entry point through a plain main, under ctest.
# - With KOMA_FUZZ (clang), <name> is the libFuzzer program; the target
#   `fuzzers` builds them all.
function(koma_add_fuzzer name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  set(corpus ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
  set(regressions ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/regressions/${name})
  if(KOMA_BUILD_TESTS)
    add_executable(${name}_replay ${ARG_SOURCES}
                   ${PROJECT_SOURCE_DIR}/runtime/test_support/fuzz_replay_main.cpp)
    target_link_libraries(${name}_replay PRIVATE ${ARG_LIBRARIES})
    add_test(NAME ${name}_replay COMMAND ${name}_replay ${corpus} ${regressions})
  endif()
  if(KOMA_FUZZ)
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    if(NOT TARGET fuzzers)
      add_custom_target(fuzzers)
    endif()
    add_dependencies(fuzzers ${name})
    set_property(GLOBAL APPEND PROPERTY KOMA_FUZZERS "${name}|$<TARGET_FILE:${name}>|${corpus}|${regressions}")
  endif()
endfunction()

# koma_add_scaled_runs(<test executable> FILTER <gtest filter>)
#
# Runs the named tests of an executable again as on a 1920×1080 laptop screen
# at 150 % and at 200 % scaling (under the Turkish setting): pictures drawn at
# the device pixel ratio, windows kept inside the screen.
function(koma_add_scaled_runs name)
  cmake_parse_arguments(ARG "" "FILTER" "" ${ARGN})
  set(screen ${PROJECT_SOURCE_DIR}/platform/test_support/screen_1920x1080.json)
  foreach(scale 1.5 2)
    add_test(NAME ${name}.scale${scale}
             COMMAND ${name} --separator=, --gtest_filter=${ARG_FILTER})
    # Wine hands WINEQT_* variables to the program as QT_*; its screen is the
    # virtual X server's, 1920×1080 under ./koma windows-test.
    if(WIN32)
      set(screen_env "WINEDEBUG=-all;WINEQT_SCALE_FACTOR=${scale}")
    else()
      set(screen_env "QT_QPA_PLATFORM=offscreen:configfile=${screen};QT_SCALE_FACTOR=${scale}")
    endif()
    set_tests_properties(${name}.scale${scale} PROPERTIES ENVIRONMENT
      "${screen_env};XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config/${name}.scale${scale};XDG_DATA_HOME=${CMAKE_BINARY_DIR}/test-data/${name}.scale${scale};LANG=tr_TR.UTF-8;LC_ALL=tr_TR.UTF-8")
    koma_windows_test_folders(${name}.scale${scale} ${CMAKE_BINARY_DIR}/test-config/${name}.scale${scale}
                              ${CMAKE_BINARY_DIR}/test-data/${name}.scale${scale})
  endforeach()
endfunction()

# koma_add_translations(<target> <name>)
#
# The English texts of <target>: translations/<name>_en.ts in the calling
# folder (Turkish, the sources' language, needs none), compiled to
# <name>_en.qm at build time, embedded under :/i18n/ and installed to
# share/koma-suite/translations. `cmake --build build --target <target>_lupdate`
# brings the .ts file up to date with the sources.
function(koma_add_translations target name)
  set(ts ${CMAKE_CURRENT_SOURCE_DIR}/translations/${name}_en.ts)
  if(CMAKE_CROSSCOMPILING)
    # The cross-built toolkit has no translation tools; the host's compile the same file.
    find_program(KOMA_HOST_LRELEASE lrelease PATHS /usr/lib/qt6/bin NO_DEFAULT_PATH REQUIRED)
    set(qm_files ${CMAKE_CURRENT_BINARY_DIR}/${name}_en.qm)
    add_custom_command(OUTPUT ${qm_files}
      COMMAND ${KOMA_HOST_LRELEASE} -silent ${ts} -qm ${qm_files} DEPENDS ${ts})
  else()
    qt_add_lupdate(${target} TS_FILES ${ts} OPTIONS -no-obsolete -locations none)
    qt_add_lrelease(${target} TS_FILES ${ts} QM_FILES_OUTPUT_VARIABLE qm_files)
  endif()
  qt_add_resources(${target} ${name}_translations PREFIX /i18n BASE ${CMAKE_CURRENT_BINARY_DIR}
                   FILES ${qm_files})
  install(FILES ${qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/koma-suite/translations)
endfunction()
