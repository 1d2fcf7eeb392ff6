# make_assets: draws the game's pictures, music and tables; run by hand, its output is committed.
#   build-assets/tools/make_assets <repository folder>
find_package(Qt6 REQUIRED COMPONENTS Gui)
add_executable(make_assets
  ${CMAKE_CURRENT_SOURCE_DIR}/make_assets.h
  ${CMAKE_CURRENT_SOURCE_DIR}/make_assets.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/make_assets_common.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/make_assets_music.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/make_assets_scene.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/make_assets_terrain.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/make_assets_units.cpp
)
target_link_libraries(make_assets PRIVATE Qt6::Gui)
