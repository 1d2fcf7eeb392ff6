# soak: whole games of the sample scenario for a range of seeds, run by hand:
#   build/tools/soak 1 100 both
add_executable(soak ${CMAKE_CURRENT_SOURCE_DIR}/soak.cpp)
target_link_libraries(soak PRIVATE game_test_support)
target_compile_definitions(soak PRIVATE CORVANE_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
