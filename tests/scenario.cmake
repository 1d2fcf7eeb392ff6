corvane_test(scenario_io_test scenario_io_test.cpp LIBS game_test_support test_support)

# The committed sample scenario is what make_scenario builds today.
add_test(NAME sample_scenario_is_current
         COMMAND sh -c "\"$1\" \"$2\" && cmp \"$2\" \"$3\"" sh
                 $<TARGET_FILE:make_scenario> ${CMAKE_CURRENT_BINARY_DIR}/shirasagi.dat
                 ${CMAKE_SOURCE_DIR}/data/shirasagi.dat)
