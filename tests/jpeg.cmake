corvane_test(jpeg_test jpeg_test.cpp LIBS platform_core)
