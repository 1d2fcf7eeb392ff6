// Pictures named by a scenario, loaded from the editor's base folder and not from the current
// directory, never from outside the base; and the model's cache that decodes each name once.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/rules/Header.h"
#include "editor/rules/Pictures.h"
#include "model/StoredPictures.h"
#include "platform/core/Text.h"
#include "support/EditorState.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

// Checks that a stored picture name is looked up below tessary::BaseDir alone, and that a picture
// cache answers a repeated name from memory. The first test gives the base, a sibling folder and
// the level above their own bitmaps, then makes the sibling the current directory, so each wrong
// lookup would find a real file. BaseDir is global, so that test resets the editor state at both
// ends; the cache takes its folder in the constructor.
TEST(EditorPicturesTest, StoredNamesResolveInsideTheBaseFolderOnly) {
  testsupport::ResetEditorState();
  testsupport::TempCurrentDir dir;
  const fs::path base = dir.Path() / "base";
  fs::create_directories(base / "image");
  fs::create_directories(dir.Path() / "elsewhere" / "image");
  ASSERT_TRUE(plat::TBitmap(7, 5, plat::RGB(1, 2, 3)).SaveToFile(base / "image" / "a.bmp"));
  ASSERT_TRUE(plat::TBitmap(9, 9).SaveToFile(dir.Path() / "outside.bmp"));
  ASSERT_TRUE(plat::TBitmap(3, 3).SaveToFile(dir.Path() / "elsewhere" / "image" / "b.bmp"));
  tessary::BaseDir = base.string();
  testsupport::TCurrentDir current(dir.Path() / "elsewhere");

  plat::TBitmap picture(2, 2);
  EXPECT_FALSE(tessary::LoadStoredPicture("\\image\\a.bmp", picture).Refused());
  EXPECT_EQ(picture.Width(), 7);
  EXPECT_EQ(picture.Pixel(3, 3), plat::RGB(1, 2, 3));

  // The first name climbs out of the base to a file that exists, the second exists only below the
  // current directory, the third exists nowhere and the fourth is a folder.
  for (const char* name : {"\\..\\outside.bmp", "\\image\\b.bmp", "\\image\\missing.bmp", "\\image"}) {
    const TRefusal why = tessary::LoadStoredPicture(name, picture);
    EXPECT_TRUE(why.Refused()) << name;
    EXPECT_NE(why.Reason.find(name), std::string::npos) << "the reason names the picture: " << plat::DecodeCP932(why.Reason);
    EXPECT_EQ(picture.Width(), 7) << "a failed load leaves the picture";
  }
  testsupport::ResetEditorState();
}

TEST(EditorPicturesTest, TheCacheDecodesEachNameOnceAndRemembersAFailure) {
  testsupport::TempCurrentDir dir;
  ASSERT_TRUE(plat::TBitmap(4, 4, plat::RGB(9, 9, 9)).SaveToFile(dir.Path() / "a.bmp"));
  TPictureCache cache(dir.Path());
  TRefusal why;
  const plat::TBitmap* first = cache.Get("\\a.bmp", why);
  ASSERT_NE(first, nullptr);
  fs::remove(dir.Path() / "a.bmp");
  // With the file removed, an equal pointer shows that the bitmap came from memory.
  EXPECT_EQ(cache.Get("\\a.bmp", why), first) << "not read again";
  EXPECT_FALSE(why.Refused());
  EXPECT_EQ(cache.Get("\\b.bmp", why), nullptr);
  const std::string reason = why.Reason;
  TRefusal again;
  // A file of that name exists from here on, yet the first refusal's reason must come back.
  testsupport::WriteFile(dir.Path() / "b.bmp", "");
  EXPECT_EQ(cache.Get("\\b.bmp", again), nullptr);
  EXPECT_EQ(again.Reason, reason);
}

}  // namespace
