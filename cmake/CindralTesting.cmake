# Shared helpers for the unit tests and benchmarks of every module.
find_package(GTest REQUIRED)
include(GoogleTest)

# cindral_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [X_INPUT])
# One GoogleTest executable; every TEST becomes its own CTest case. X_INPUT: the tests drive
# windows with real X input (XTest, xdotool); the display has one pointer and one keyboard
# focus, so such tests run one at a time.
function(cindral_add_test name)
  cmake_parse_arguments(ARG "X_INPUT" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  set(lock "")
  if(ARG_X_INPUT)
    set(lock RESOURCE_LOCK x_input)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS "${ARG_LABELS}" ${lock})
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
