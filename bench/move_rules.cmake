corvane_bench(move_rules_bench move_rules_bench.cpp ${CMAKE_SOURCE_DIR}/tests/move_reference.cpp LIBS game_test_support kelvarn_rules)
