corvane_test(ai_plan_test ai_plan_test.cpp ${CMAKE_SOURCE_DIR}/bench/sample_scenario.cpp LIBS game_state_reset kelvarn_rules)
target_include_directories(ai_plan_test PRIVATE ${CMAKE_SOURCE_DIR}/bench)
