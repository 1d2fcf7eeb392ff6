corvane_test(music_test music_test.cpp LIBS kelvarn_rules platform_media test_support)
