corvane_test(supply_test supply_test.cpp LIBS game_test_support)
