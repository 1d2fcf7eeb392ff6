corvane_test(editor_window_sizes_test editor_window_sizes_test.cpp LIBS tessary_windows editor_test_support qt_test_support)
corvane_test(editor_dialogs_test editor_dialogs_test.cpp LIBS tessary_windows editor_test_support qt_test_support test_support)
# The main window and its new-unit and new-city dialogs on the real windows.
corvane_test(editor_main_window_test editor_main_window_test.cpp
             LIBS tessary_windows editor_test_support test_support qt_test_support)
