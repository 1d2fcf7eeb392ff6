find_package(ZLIB REQUIRED)
corvane_test(cmprsimg_test cmprsimg_test.cpp LIBS kelvarn_cmprsimg ZLIB::ZLIB)
