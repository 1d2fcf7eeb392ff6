# make_scenario: builds the sample scenario through the game's record code; run by hand, its
# output is committed.
#   build/tools/make_scenario data/shirasagi.dat
add_executable(make_scenario ${CMAKE_CURRENT_SOURCE_DIR}/make_scenario.cpp)
target_link_libraries(make_scenario PRIVATE kelvarn_rules)
