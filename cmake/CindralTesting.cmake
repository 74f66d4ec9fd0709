# Shared helpers for the unit tests and benchmarks of every module.
find_package(GTest REQUIRED)
include(GoogleTest)

# cindral_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>]
#                   [RESOURCE_LOCK <names...>])
# One GoogleTest executable; every TEST becomes its own CTest case. Tests that
# move the one X pointer or type on the one keyboard take RESOURCE_LOCK x_input, which also
# labels them x_input: scripts/ctest-on-display runs them alone on the display.
function(cindral_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS;RESOURCE_LOCK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  if(CINDRAL_FUZZ)
    return()  # the fuzz build builds and runs only its fuzz targets
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  # gtest_discover_tests' own PROPERTIES lose the structure of list values (two labels) and of
  # empty ones, so the properties are set by a file of ours that ctest reads after the list of
  # discovered tests (${name}_TESTS).
  if("x_input" IN_LIST ARG_RESOURCE_LOCK)
    list(APPEND ARG_LABELS x_input)
  endif()
  set(properties "")
  foreach(property LABELS RESOURCE_LOCK)
    if(ARG_${property})
      string(APPEND properties " ${property} \"${ARG_${property}}\"")
    endif()
  endforeach()
  if(properties)
    set(file "${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake")
    file(WRITE "${file}"
         "foreach(test IN LISTS ${name}_TESTS)\n  set_tests_properties(\"\${test}\" PROPERTIES${properties})\nendforeach()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
  endif()
endfunction()

# cindral_add_benchmark(<name> SOURCES <files...> LIBS <targets...>)
# Benchmarks are programs that print their figures; they are not tests.
function(cindral_add_benchmark name)
  if(NOT CINDRAL_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()
