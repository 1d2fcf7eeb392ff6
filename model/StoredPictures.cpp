/*
 * Loads pictures by stored name and remembers each outcome, good or bad, so that Get calls
 * LoadStoredPicture only for a name it has not met.
 */
#include "model/StoredPictures.h"

#include <optional>

#include "platform/core/BlockFile.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"

bool LoadStoredPicture(const std::filesystem::path& base, std::string_view storedName, plat::TBitmap& into,
                       TRefusal& why) {
  // BadName remains the reason when the name resolves to no path, since LoadFromFile then never
  // runs.
  plat::TFileError error{plat::TFileError::Kind::BadName};
  const std::optional<std::filesystem::path> path =
      base.empty() ? plat::ResolveName(storedName) : plat::ResolveNameIn(base, storedName);
  if (path && into.LoadFromFile(*path, &error)) return true;
  why.Reason = SJ("画像「") + std::string(storedName) + SJ("」を読み込めません（") + error.Reason() + SJ("）");
  return false;
}

const plat::TBitmap* TPictureCache::Get(std::string_view storedName, TRefusal& why) {
  auto known = decoded_.find(storedName);
  if (known == decoded_.end()) {
    TEntry entry;
    if (!LoadStoredPicture(base_, storedName, entry.Picture, entry.Why)) entry.Picture = plat::TBitmap();
    // Map nodes do not move, so pointers handed out earlier survive later insertions.
    known = decoded_.emplace(std::string(storedName), std::move(entry)).first;
  }
  if (known->second.Why.Refused()) {
    why = known->second.Why;
    return nullptr;
  }
  return &known->second.Picture;
}
