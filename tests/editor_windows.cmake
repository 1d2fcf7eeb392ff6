# The editor's main window and its new-unit and new-city dialogs on the real windows, offscreen.
corvane_test(editor_main_window_test editor_main_window_test.cpp
             LIBS tessary_windows editor_test_support test_support qt_test_support)
