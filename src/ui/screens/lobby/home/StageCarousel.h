// The main page's picture of the chosen stage, and the weather over it.
#pragma once

#include "engine/core/Object.h"

class UI_CoverUI;
class UI_StageItem;
struct StageData;

namespace ui {
class List;
}

/// The stage's scene picture, and that of the first enemy to come in it.
struct StagePictures {
  std::string scene, enemy;
};
StagePictures GetStagePictures(const StageData& stage);

class StageCarousel {
 public:
  void Attach(Ptr<UI_CoverUI> view, Owner owner);
  void ShowChosenStage();
  /// Null if the difficulty has no stages.
  Ptr<const StageData> ShownStage() const;

  /// Lets the scene come in. The thunder starts after that.
  void PlayEntrance();
  void UpdateThunder(bool isAudible);

 private:
  void RenderListItem(int index, Ptr<UI_StageItem> item);
  void TurnPage(int by);

  Ref<ui::List> list;
  Ref<UI_StageItem> stageItem;  ///< The chosen stage's cell.
  int chosenIndex = 0;
  bool firstLoad = false;  ///< Still on the way to the chosen stage: the cells passed need no pictures.
  bool animStartOver = false;
  float sceneAnimTime = 0;  ///< Until the next thunder.
};
