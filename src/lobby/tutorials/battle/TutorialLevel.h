// The guided battles of the first four stages. Each has the player drag given pieces to given cells, and meanwhile
// lets the board take nothing else.
#pragma once

#include <optional>
#include <string_view>

#include "lobby/tutorials/GuideScript.h"

struct FormatioRoleData;

class TutorialLevel {
 public:
  /// The level, 1 to 4, that the player still has to do in this stage.
  static std::optional<int> DueIn(std::string_view stageId);

  explicit TutorialLevel(int guideLevel);
  TutorialLevel(const TutorialLevel&) = delete;

  /// One fixed step. It does not begin while `mayBegin` is false. True when the level is over.
  bool Advance(bool mayBegin);
  bool HasBegun() const;

 private:
  struct Lesson {
    std::string_view tip;
    int cell;   ///< In `gridList`.
    int piece;  ///< In `roleList`.
    std::string_view event;
    bool merges = false;
  };

  void Level1Guide();
  void Level2Guide();
  void Level3Guide();
  void Level4Guide();

  // These add steps to the script.
  void Teach(const Lesson& lesson);
  void Report(std::string_view event);
  void PointAtFight(std::string_view tip);
  void OfferAfterWave(std::vector<std::string> gears);

  void BeginLesson(const Lesson& lesson);
  static bool IsLearnt(const Lesson& lesson);
  /// The piece that shows the lesson done, or null.
  static std::shared_ptr<FormatioRoleData> LearntPiece(const Lesson& lesson);
  static Ptr<FormatioRoleData> PieceFor(const Lesson& lesson);
  void Send(std::string_view event) const;
  void WaitToBegin();
  void HoldSpeed();
  void ReleaseSpeed();
  void BreakOff();

  const int guideLevel;
  GuideScript script;
  float time = 0;  // Of the wait before it begins.
  bool holdsSpeed;
  std::optional<float> oldspeedScale;
  bool lostItsPiece = false;
  bool isOutrun = false;  ///< The battle stood past the level's start when it was to begin.
};
