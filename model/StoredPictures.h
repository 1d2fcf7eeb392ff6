#pragma once
// Pictures named by a scenario. A stored name is CP932 with "\" separators behind a leading "\"
// ("\image\units\a.bmp") and is resolved inside a base folder, never outside it (".." and drives
// are refused). Both programs load them this way: the game from its current directory, the editor
// from the folder it started in.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include "model/Refusal.h"
#include "platform/core/Bitmap.h"

// Loads base followed by the stored name into the picture (an empty base: the current
// directory). A name of a folder or of anything else that is no plain file loads nothing. On a
// failure the picture is unchanged and why says which picture failed and why
// ("画像「\image\a.bmp」を読み込めません（ファイルがありません）").
bool LoadStoredPicture(const std::filesystem::path& base, std::string_view storedName, plat::TBitmap& into,
                       TRefusal& why);

// The pictures of one load, each stored name decoded once however many times it is asked for; a
// name that failed fails again at once with the same reason.
class TPictureCache {
public:
  explicit TPictureCache(std::filesystem::path base = {}) : base_(std::move(base)) {}
  // The decoded picture of the stored name, or nullptr with the reason in why. The pointer stays
  // valid while the cache lives.
  const plat::TBitmap* Get(std::string_view storedName, TRefusal& why);

private:
  struct TEntry {
    plat::TBitmap Picture;
    TRefusal Why;
  };
  std::filesystem::path base_;
  std::map<std::string, TEntry, std::less<>> decoded_;
};
