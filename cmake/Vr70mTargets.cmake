# Project-wide compile options and the helpers every folder uses.

add_library(vr70m_options INTERFACE)
target_compile_options(vr70m_options INTERFACE -Wall -Wextra -Wshadow)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 at -O3 (Release) warns -Wrestrict, -Warray-bounds and -Wstringop-overflow/-overread inside
  # libstdc++'s own string and vector code (compiler faults fixed in GCC 13), which would make the
  # Release benchmark build noisy for nothing of ours.
  target_compile_options(vr70m_options INTERFACE
                         $<$<CONFIG:Release>:-Wno-restrict -Wno-array-bounds -Wno-stringop-overflow
                         -Wno-stringop-overread>)
endif()
if(VR70M_WERROR)
  target_compile_options(vr70m_options INTERFACE -Werror)
endif()
if(VR70M_SANITIZE)
  target_compile_options(vr70m_options INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all
                                                 -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS)
  target_link_options(vr70m_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(vr70m_options INTERFACE ${PROJECT_SOURCE_DIR}/src)

# vr70m_library(<name> [SOURCES ...] [DEPS ...] [QT])
# One library per source folder. A folder without sources yet is an interface library,
# so later code has its place and the layer order is already declared.
function(vr70m_library name)
  cmake_parse_arguments(ARG "QT" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC vr70m_options ${ARG_DEPS})
    if(VR70M_BUILD_FUZZ)
      # Coverage feedback for the fuzzers from every library they reach; the tests built beside
      # them need none.
      target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
    if(ARG_QT)
      target_link_libraries(${name} PUBLIC Qt6::Widgets)
    endif()
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE vr70m_options ${ARG_DEPS})
  endif()
endfunction()

# vr70m_test(<name> SOURCES ... [LIBS ...])
# One test executable per subject, registered with CTest in the environment every test expects.
function(vr70m_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE vr70m_options test_support ${ARG_LIBS} GTest::gtest
                                        GTest::gtest_main)
  # A test's own code runs once per case: optimising it further only lengthens the build.
  target_compile_options(${name} PRIVATE $<$<CONFIG:RelWithDebInfo,Release>:-O1>)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  # A list-valued property does not survive gtest_discover_tests, so a script read after the
  # discovered tests sets the environment.
  set(env_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
  file(WRITE ${env_script}
    "set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT "
    "[==[QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;VR70M_SOURCE_DIR=${PROJECT_SOURCE_DIR}]==])\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_script})
endfunction()
