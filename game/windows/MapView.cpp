// The main window's map view: the composed map copied to PaintBox1, the hover outline, the
// overview map Image2 and its clicks, the scroll bars and the title picture.
#include <string>

#include <QMenu>

#include "game/rules/Header.h"
#include "game/windows/MainWindow.h"
#include "game/windows/Resources.h"
#include "game/rules/MapDrawing.h"
#include "game/rules/MapInput.h"
#include "game/rules/MapQueries.h"
#include "model/MapPictures.h"
#include "platform/core/Bmp.h"

using plat::Rect;

namespace {

// Map-view controls (client pixels).
constexpr int kViewLeft = 0, kViewTop = 24, kViewWidth = 585, kViewHeight = 505;

}  // namespace

void TForm1::CreateMapView() {
  PaintBox1 = new plat::TPaintBox(Client(), kViewLeft, kViewTop, kViewWidth, kViewHeight);
  PaintBox1->OnPaint = [this] { PaintBox1Paint(); };
  PaintBox1->OnMouseMove = [this](int x, int y) { PaintBox1MouseMove(x, y); };
  PaintBox1->OnMouseDown = [this](plat::TMouseButton b, int x, int y) { PaintBox1MouseDown(b, x, y); };
  PaintBox1->OnMouseUp = [this](plat::TMouseButton b, int x, int y) { PaintBox1MouseUp(b, x, y); };
  PaintBox1->OnClick = [this] { PaintBox1Click(); };

  ScrollBar1 = new plat::TScrollBar(Client(), Qt::Horizontal, 0, 528, 585, 17);
  ScrollBar2 = new plat::TScrollBar(Client(), Qt::Vertical, 584, 24, 17, 505);
  for (plat::TScrollBar* bar : {ScrollBar1, ScrollBar2}) {
    bar->SetParams(0, MapScrollLimit, 60, 120);
    bar->setVisible(false);
    bar->setEnabled(false);
  }
  ScrollBar1->OnChange = [this] { ScrollBar1Change(); };
  ScrollBar2->OnChange = [this] { ScrollBar2Change(); };
  ScrollBar1->OnKeyDown = [this](int key) { ScrollBar1KeyDown(key); };
  ScrollBar2->OnKeyDown = [this](int key) { ScrollBar2KeyDown(key); };

  Image2 = new plat::TImage(Client(), 600, 24, 257, 217);
  Image2->OnMouseDown = [this](plat::TMouseButton b, int x, int y) { Image2MouseDown(b, x, y); };

  // The river and road overlays and the battle's attack arrows and retreat marks of the window's
  // design.
  LoadRiverOverlays(ImageList3);
  LoadRoadOverlays(ImageList7);
  LoadDirectionList(ImageList2, "arrow", GameResource);
  LoadDirectionList(ImageList4, "retreat", GameResource);
}

// Composing must come first, since the copy takes its pixels from MapBitmap. The copied rectangle
// starts at ScrollX, ScrollY and lands at 0, 0 of the view. It also overwrites any hover outline
// on the canvas, which stays gone until the next mouse move draws it again.
void TForm1::RedrawMap() {
  ComposeMapPicture();
  CopyViewRect(PaintBox1->Canvas(), 0, 0, MapBitmap, Rect(ScrollX, ScrollY, ScrollX + MapCopyWidth, ScrollY + MapCopyHeight));
  PaintBox1->Invalidate();
  DrawMinimap();
}

void TForm1::RedrawAroundHex(int X, int Y) {
  ComposeAroundHex(X, Y);
  // The square ignores the half-hex shift of odd rows.
  const int left = X * TileSize - 180, top = Y * HexRowHeight - 180;
  // The same square in view pixels: 180 pixels left of and above the hex's unshifted corner, 360 a
  // side. With left = 300 and ScrollX = 120 it spans 180 to 540 in the view. For X = 0, left is
  // already -180, so the square can begin outside the map.
  const plat::TRect onView = Rect(left - ScrollX, top - ScrollY, left - ScrollX + 360, top - ScrollY + 360);
  CopyViewRect(PaintBox1->Canvas(), onView.Left, onView.Top, MapBitmap, Rect(left, top, left + 360, top + 360));
  PaintBox1->Invalidate(onView);
  DrawMinimap();
}

// Draws on the view's canvas only and leaves MapBitmap untouched, which is what lets
// PaintBox1MouseMove erase an outline by copying the map back. The outline is two open halves: the
// right one starts at column 30 and the left one at column 29, so the top and bottom tips are two
// pixels wide and the halves mirror each other.
void TForm1::DrawHexOutline(int X, int Y, plat::TColor colour) {
  int px, py;
  HexToPixel(X, Y, px, py);
  const int a = px - ScrollX, b = py - ScrollY;
  plat::TBitmap& c = PaintBox1->Canvas();
  c.PenColor = colour;
  c.MoveTo(a + 30, b);
  c.LineTo(a + 59, b + 15);
  c.LineTo(a + 59, b + 44);
  c.LineTo(a + 30, b + 59);
  c.MoveTo(a + 29, b + 59);
  c.LineTo(a, b + 44);
  c.LineTo(a, b + 15);
  c.LineTo(a + 29, b);
  PaintBox1->Invalidate(Rect(a, b, a + TileSize, b + TileSize));
}

void TForm1::DrawMinimap() {
  ComposeMinimap();
  Image2->EnsureCanvas();
  // Only the part that differs from the picture shown is copied and shown again.
  plat::TBitmap& shown = Image2->Picture();
  // An empty rectangle means the composed overview equals the one on show, and nothing is
  // repainted. That keeps the calls after each redraw or scroll jump cheap on screen, though
  // ComposeMinimap still runs each time.
  const plat::TRect changed = ChangedRect(shown, MinimapBitmap, Rect(0, 0, MinimapExtent, MinimapExtent));
  if (changed.Width() <= 0) return;
  CopyViewRect(shown, changed.Left, changed.Top, MinimapBitmap, changed);
  Image2->Invalidate(changed);
}

void TForm1::HideTitlePicture() {
  Image3->setVisible(false);
  Image3->setEnabled(false);
}

void TForm1::SetScrollBarPositions(int horizontal, int vertical) {
  ScrollBar1->SetPosition(horizontal);
  ScrollBar2->SetPosition(vertical);
}

void TForm1::PaintBox1Paint() { RedrawMap(); }

void TForm1::PaintBox1MouseMove(int x, int y) {
  ScreenToHex(x, y, MouseHex.X, MouseHex.Y);
  HoverHex = MouseHex;
  // The old outline is erased only when the pointer enters another hex, and before the new one is
  // drawn: where the two squares overlap, erasing afterwards would cut into the new outline.
  if (HoverHex.X != PrevHoverHex.X || HoverHex.Y != PrevHoverHex.Y) {
    // The old outline goes with the square of the map under it.
    int px, py;
    HexToPixel(PrevHoverHex.X, PrevHoverHex.Y, px, py);
    const plat::TRect onView = Rect(px - ScrollX, py - ScrollY, px - ScrollX + TileSize, py - ScrollY + TileSize);
    // The source is in map pixels and the target in view pixels, so only the target has the scroll
    // offset taken off.
    PaintBox1->Canvas().CopyRect(onView, MapBitmap, Rect(px, py, px + TileSize, py + TileSize));
    PaintBox1->Invalidate(onView);
  }
  // Drawn on every move, even within one hex, because a redraw of the map may have wiped the
  // outline since.
  DrawHexOutline(HoverHex.X, HoverHex.Y, plat::clWhite);
  PrevHoverHex = HoverHex;
  UpdateStatusLine();
}

void TForm1::PaintBox1MouseDown(plat::TMouseButton button, int x, int y) {
  // Runs before HoverHex is set, so HoverHex takes the value MouseHex has once the press is
  // handled.
  MapMouseDown(button == plat::TMouseButton::Right, x, y);
  HoverHex = MouseHex;
}

void TForm1::PaintBox1Click() { MapClick(); }

void TForm1::PaintBox1MouseUp(plat::TMouseButton, int, int) {}

// The coordinates are relative to PaintBox1, while QMenu::popup expects global ones. popup returns
// at once and does not wait for a choice.
void TForm1::ShowMapPopupMenu(int x, int y) { PopupMenu1->popup(PaintBox1->mapToGlobal(QPoint(x, y))); }

void TForm1::ScrollBar1Change() {
  // The offset follows the bar even while RedrawOnScroll is off; the view then keeps its old
  // picture until something else redraws it.
  ScrollX = ScrollBar1->Position();
  if (RedrawOnScroll) RedrawMap();
}

void TForm1::ScrollBar2Change() {
  ScrollY = ScrollBar2->Position();
  if (RedrawOnScroll) RedrawMap();
}

// Which key was pressed does not matter: the offset is read back from the bar, and the map is
// redrawn whatever RedrawOnScroll says.
void TForm1::ScrollBar1KeyDown(int) {
  ScrollX = ScrollBar1->Position();
  RedrawMap();
}

void TForm1::ScrollBar2KeyDown(int) {
  ScrollY = ScrollBar2->Position();
  RedrawMap();
}

void TForm1::Image2MouseDown(plat::TMouseButton, int x, int y) {
  const TMinimapClick click = MinimapClickAt(x, y, MapScrollLimit);
  MinimapFrame = click.Frame;
  // Both offsets are set before either bar is moved, so a redraw started by a bar's change handler
  // would already see the new pair and not one new and one old value.
  ScrollX = click.ScrollX;
  ScrollY = click.ScrollY;
  ScrollBar1->SetPosition(ScrollX);
  ScrollBar2->SetPosition(ScrollY);
  DrawMinimap();
}
