#pragma once
// The editor's start-up: the empty scenario it opens on, the controls' first texts and the
// reset of the unit slots.
namespace tessary {

// The main window's creation: work pictures, the quarter view's mask, a plain map, no cities, no
// units, the first redraw.
void FormCreate();
// The main window's first showing: the grids' titles and row labels, the default settings, the
// first ending chosen, a redraw.
void FormShow();
// Every unit slot 0..145 empty.
void ClearUnits();

} // namespace tessary
