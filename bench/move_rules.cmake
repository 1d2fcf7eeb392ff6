corvane_bench(move_rules_bench move_rules_bench.cpp sample_scenario.cpp ${CMAKE_SOURCE_DIR}/tests/move_reference.cpp LIBS game_state_reset kelvarn_rules)
