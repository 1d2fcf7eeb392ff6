# make_textbox_picture: draws the background of the ending window's text box and writes it as the
# stored value of its compressed picture control; run by hand, its output is committed.
#   build/tools/make_textbox_picture game/resources
add_executable(make_textbox_picture ${CMAKE_CURRENT_SOURCE_DIR}/make_textbox_picture.cpp)
target_link_libraries(make_textbox_picture PRIVATE kelvarn_cmprsimg)
