#pragma once
// The endings tab (the ending picture and each side's 21 lines of ending text, Memo1) and the
// chip-picture tab. Texts are CP932.
#include <string>
#include <vector>
#include "platform/core/Bitmap.h"

namespace tessary {

// The longest ending line, in bytes.
constexpr int MaxEndingLineBytes = 255;

// The side whose ending RadioGroup1 shows (Controls.EndingChoice: item 0 side 0, else side 1).
int EndingSide();

// The ending chosen in RadioGroup1 (the window sets Controls.EndingChoice first): the memo shows
// its lines, empty lines left out, and PaintBox2 its half of the ending picture. Nothing is stored.
void RadioGroup1Click();

// A change the author made to Memo1 (typed keys, input-method text once committed, a paste, a
// deletion), asked before it is shown: newLines are the memo's lines as they would stand (CP932);
// encodable is false when the new text holds a character that CP932 cannot hold. The change is
// stored at once (line i of the chosen ending := line i, the lines beyond the memo's emptied) and
// Controls.Memo follows it; true. Refused with a notice, storing nothing (the window shows the memo
// as it was): a character CP932 cannot hold (or bytes that are no CP932), a 22nd line, a line over
// 255 bytes; false.
bool Memo1Change(const std::vector<std::string>& newLines, bool encodable = true);
// A key that types a character, before it reaches the memo: the memo's lines as they stand
// (Controls.Memo) into the chosen ending. Memo1Change has stored them already; the key is not
// dropped.
void Memo1KeyPress();
// Bound and doing nothing.
void Memo1KeyDown();

// Repaints PaintBox2 (790 x 412): the chosen side's half of EndingBitmap at (0, 0). The memo is
// not touched.
void PaintBox2Paint(plat::TBitmap& paintBox);
// 画像読み込み of the endings tab: a file chosen in OpenDialog3 (EditorUi().AskPictureFile()) gets
// its stored name (shown in a message box), side 0's ending is chosen, and BaseDir + the name is
// loaded into EndingBitmap and shown; Edit15 and EndingPictureName take the name. An empty name, a
// name over 100 bytes or a failed load: a notice, and the picture and the old name stay.
void Button1Click();
// Side 0's 21 ending lines, one message box each, empty lines too.
void Button3Click();

// 画像読み込み of the chip tab: as Button1Click, into ChipBitmap; its 840 x 60 chips then go onto
// the chip strip Image6 the map is drawn from, PaintBox3 and the palette show them
// (EditorUi().ShowChipPicture()), the map is redrawn, and Edit16 and ChipPictureName take the name.
void Button4Click();
// Repaints PaintBox3 (857 x 105): the chip picture ChipBitmap at (0, 0).
void PaintBox3Paint(plat::TBitmap& paintBox);

} // namespace tessary
