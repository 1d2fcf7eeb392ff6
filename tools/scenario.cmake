# make_scenario: builds the sample scenario and its open-ground variant for the benchmarks through
# the game's record code; run by hand, its output is committed.
#   build/tools/make_scenario data/shirasagi.dat
#   build/tools/make_scenario --open-ground data/open_ground.dat
add_executable(make_scenario ${CMAKE_CURRENT_SOURCE_DIR}/make_scenario.cpp)
target_link_libraries(make_scenario PRIVATE kelvarn_rules)
