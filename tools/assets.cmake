# make_assets: draws the game's pictures, music and tables; run by hand, its output is committed.
#   build-assets/tools/make_assets <repository folder>
find_package(Qt6 REQUIRED COMPONENTS Gui)
file(GLOB make_assets_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/make_assets*.cpp)
add_executable(make_assets ${make_assets_sources} ${CMAKE_CURRENT_SOURCE_DIR}/make_assets.h)
target_link_libraries(make_assets PRIVATE Qt6::Gui)
