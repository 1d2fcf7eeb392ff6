#pragma once
// The pictures of the map's design that both programs draw with, compiled into the model: the six
// river overlays (river1.bmp .. river6.bmp), the six road overlays (road1.bmp .. road6.bmp) and the
// 60 x 60 hex shape (hexmask.bmp, black inside the hex, white outside); and the masks built from a
// picture's black pixels.
#include <cstddef>
#include <string_view>
#include "platform/core/Bitmap.h"
#include "platform/core/ImageList.h"

// The bytes of the named picture file of the map's design, empty when there is none.
std::string_view MapDesignPicture(std::string_view name);

// Fills list with the six pictures <stem>1.bmp .. <stem>6.bmp that resource gives, each drawn with
// its top-left pixel's colour as the transparent colour. A missing or undecodable picture keeps
// its index and draws nothing.
void LoadDirectionList(plat::TImageList& list, std::string_view stem,
                       std::string_view (*resource)(std::string_view) = MapDesignPicture);
// The river overlays (image d-1 on hex side d) and the road overlays (image d-1 towards
// direction d) of the map's design.
void LoadRiverOverlays(plat::TImageList& list);
void LoadRoadOverlays(plat::TImageList& list);
// The hex shape of the map's design into picture; false (picture unchanged) when it cannot be
// decoded.
bool LoadHexShape(plat::TBitmap& picture);

// grid[x][y] := 1 where pixel (x, y) of the picture is black (colour value 0), else 0, for x below
// width and y below height (both limited to the grid); pixels the picture does not have are 0.
template <class T, std::size_t W, std::size_t H>
void BuildMaskGrid(const plat::TBitmap& picture, T (&grid)[W][H], int width = int(W), int height = int(H)) {
  for (int x = 0; x < width && x < int(W); ++x)
    for (int y = 0; y < height && y < int(H); ++y)
      grid[x][y] = x < picture.Width() && y < picture.Height() && picture.Pixel(x, y) == plat::clBlack ? 1 : 0;
}
