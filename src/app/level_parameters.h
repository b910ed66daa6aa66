#pragma once
// What the registry knows of one location: its resource folder, its place on the game map,
// and its score, time and item numbers. Fixed once read.
#include <cstdint>
#include <string>

namespace game {

class LevelParameters {
public:
    LevelParameters(std::int32_t levelIndex, std::string folderName, std::int32_t baseScore,
                    std::int32_t baseTime, std::int32_t itemScore, std::int32_t itemsToFind,
                    bool drawInactive);
    // What a lookup of an unregistered name answers: index and numbers -1, no folder.
    static LevelParameters Placeholder();

    // Folder of the location's resources under "Images/".
    const std::string& FolderName() const { return folderName_; }
    // 0-based position on the game map (level number - 2).
    std::int32_t LevelIndex() const { return levelIndex_; }
    std::int32_t BaseScore() const { return baseScore_; }
    // Score per found item; -1 when the level file gives none.
    std::int32_t ItemScore() const { return itemScore_; }
    bool DrawInactive() const { return drawInactive_; }
    // Reference time in seconds.
    std::int32_t BaseTime() const { return baseTime_; }
    // Negative when the level file gives none (-2 for a pairs location).
    std::int32_t ItemsToFind() const { return itemsToFind_; }

private:
    std::string folderName_;
    std::int32_t levelIndex_;
    std::int32_t baseScore_;
    std::int32_t itemScore_;
    bool drawInactive_;
    std::int32_t baseTime_;
    std::int32_t itemsToFind_;
};

} // namespace game
