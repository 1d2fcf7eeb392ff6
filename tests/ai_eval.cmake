corvane_test(ai_eval_test ai_eval_test.cpp LIBS game_state_reset kelvarn_ai)
