# Shared helpers for the unit tests and benchmarks of every module.
find_package(GTest REQUIRED)
include(GoogleTest)

# cindral_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>]
#                   [RESOURCE_LOCK <names...>])
# One GoogleTest executable; every TEST becomes its own CTest case. Tests that
# move the one X pointer or type on the one keyboard take RESOURCE_LOCK x_input.
function(cindral_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;LABELS;RESOURCE_LOCK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  if(CINDRAL_FUZZ)
    return()  # the fuzz build builds and runs only its fuzz targets
  endif()
  # Only given properties are passed: an empty value would drop out of the list
  # and shift the next name into its place.
  set(properties)
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  if(ARG_RESOURCE_LOCK)
    list(APPEND properties RESOURCE_LOCK "${ARG_RESOURCE_LOCK}")
  endif()
  if(properties)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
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
