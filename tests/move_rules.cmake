corvane_test(move_rules_test move_rules_test.cpp move_reference.cpp LIBS kelvarn_rules)
