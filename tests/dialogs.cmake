corvane_test(dialogs_test dialogs_test.cpp LIBS kelvarn_windows)
