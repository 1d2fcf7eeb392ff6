# make_prev_scenario: a file of the previous scenario version from a current one, for the
# editor's import; the tests make theirs from the sample scenario.
#   build/tools/make_prev_scenario data/shirasagi.dat shirasagi_prev.dat
add_executable(make_prev_scenario ${CMAKE_CURRENT_SOURCE_DIR}/make_prev_scenario.cpp)
target_link_libraries(make_prev_scenario PRIVATE corvane_model platform_core)
