# make_dialog_art: draws the pictures of the unit window, the amount dialogs and the battle window;
# run by hand, its output committed:
#   build/tools/make_dialog_art game/resources
find_package(Qt6 REQUIRED COMPONENTS Gui)
find_package(JPEG REQUIRED)
add_executable(make_dialog_art ${CMAKE_CURRENT_SOURCE_DIR}/make_dialog_art.cpp)
target_link_libraries(make_dialog_art PRIVATE Qt6::Gui JPEG::JPEG)
