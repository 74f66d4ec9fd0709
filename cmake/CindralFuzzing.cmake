# Fuzz targets: libFuzzer programs under AddressSanitizer and UndefinedBehaviorSanitizer,
# built by a clang build folder configured with -DCINDRAL_FUZZ=ON (see scripts/fuzz). That
# build builds only the target cindral_fuzz: the fuzz targets and the code they read.
set(CINDRAL_FUZZ_SECONDS 30 CACHE STRING "Seconds of fuzzing per target in the fuzz build's tests")

if(CINDRAL_FUZZ)
  add_custom_target(cindral_fuzz)
endif()

# cindral_add_fuzz_target(<name> SOURCES <files...> LIBS <targets...> CORPUS <dir>)
# <dir> holds seed/ (a small seed corpus) and regressions/ (one input per fault found). Two
# CTest cases, labelled "fuzz": <name>.regressions runs every committed input once;
# <name>.run then fuzzes from them for CINDRAL_FUZZ_SECONDS, into a corpus in the build folder.
function(cindral_add_fuzz_target name)
  if(NOT CINDRAL_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(cindral_fuzz ${name})

  set(work ${CMAKE_BINARY_DIR}/fuzz/${name})
  file(MAKE_DIRECTORY ${work})
  set(inputs "")
  foreach(folder regressions seed)
    if(EXISTS ${ARG_CORPUS}/${folder})
      list(APPEND inputs ${ARG_CORPUS}/${folder})
    endif()
  endforeach()
  add_test(NAME ${name}.regressions COMMAND ${name} -runs=0 -artifact_prefix=${work}/ ${inputs})
  add_test(NAME ${name}.run
           COMMAND ${CMAKE_SOURCE_DIR}/scripts/fuzz-target $<TARGET_FILE:${name}>
                   ${CINDRAL_FUZZ_SECONDS} ${work} ${inputs})
  set_tests_properties(${name}.regressions ${name}.run PROPERTIES LABELS fuzz)
  math(EXPR timeout "${CINDRAL_FUZZ_SECONDS} + 120")
  set_tests_properties(${name}.run PROPERTIES DEPENDS ${name}.regressions TIMEOUT ${timeout})
endfunction()
