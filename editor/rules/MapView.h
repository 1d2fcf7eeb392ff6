#pragma once
// The map tab: the composed map, the overview map, and the routines that turn view pixels into
// hexes.
namespace tessary {

// Composes the map around the view into MapBitmap, shows the view and the overview map.
void RedrawMap();
// The overview map into MinimapBitmap.
void DrawMinimap();

} // namespace tessary
