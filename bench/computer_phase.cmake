corvane_bench(computer_phase_bench computer_phase_bench.cpp sample_scenario.cpp LIBS game_test_support kelvarn_ai)
# The bench counts the movement floods of the phase on their way to the rules' own.
target_link_options(computer_phase_bench PRIVATE -Wl,--wrap=_Z12MoveRangeOwniiiii -Wl,--wrap=_Z14MoveRangeOtheriiiii)
