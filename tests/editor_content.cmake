# The editor's units, cities, endings and pictures, on its rules and the editor side of the kit.
corvane_test(editor_content_test editor_units_test.cpp editor_cities_test.cpp editor_endings_test.cpp
             LIBS editor_test_support test_support)
