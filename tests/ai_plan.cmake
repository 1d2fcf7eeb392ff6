corvane_test(ai_plan_test ai_plan_test.cpp LIBS game_test_support kelvarn_ai)
