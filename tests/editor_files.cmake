# The editor's scenario files. The previous-version file that the import test reads is made from
# the sample scenario by tools/make_prev_scenario, as a fixture of its own.
set(prev_sample ${CMAKE_CURRENT_BINARY_DIR}/shirasagi_prev.dat)
add_test(NAME make_prev_sample
         COMMAND make_prev_scenario ${CMAKE_SOURCE_DIR}/data/shirasagi.dat ${prev_sample})
set_tests_properties(make_prev_sample PROPERTIES FIXTURES_SETUP prev_sample)

add_executable(editor_files_test editor_files_test.cpp)
target_link_libraries(editor_files_test PRIVATE editor_test_support test_support GTest::gtest GTest::gtest_main)
target_compile_definitions(editor_files_test PRIVATE CORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                           CORVANE_PREV_SAMPLE="${prev_sample}")
target_include_directories(editor_files_test PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
gtest_discover_tests(editor_files_test DISCOVERY_TIMEOUT 60
                     PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" FIXTURES_REQUIRED prev_sample)

# The file between the two programs: the game's rules and the editor's in one test, which their
# separate namespaces allow.
corvane_test(editor_game_files_test editor_game_files_test.cpp
             LIBS editor_test_support game_test_support test_support)
