// All screens in one list, topmost first: the lookups by name and the top-screen question.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

class UILogicBase;

class MasterUI {
 public:
  /// The UI module's list.
  static MasterUI& Instance();

  /// Lists the tree below `rootUI` and gives each screen its `order`.
  void CreatUIList(UILogicBase& rootUI);
  void AddItem(UILogicBase& item);

  /// Warns about a name that no screen has; the other operations pass over it.
  void UI_Show(std::string_view name);
  void UI_Hide(std::string_view name);
  void UI_ALLHide();
  /// Builds or lets go of a screen's view, and nothing else: the screen stays shown or hidden as it was.
  void UI_Load(std::string_view name);
  void UI_UnLoad(std::string_view name);

  Ptr<UILogicBase> GetUI(std::string_view name) const;
  /// The highest shown screen that is no bar or overlay; null or empty if there is none.
  Ptr<UILogicBase> GetNowTopUI() const;
  std::string GetNowTopUIName() const;

  /// Runs each screen's frame.
  void Update();
  /// Of the shown screens that tell how to close them, only the topmost does: the hints below it lie under
  /// its shade, and would offer a way out that the topmost one does not take. Every show, hide, load and unload
  /// of a screen runs it, since only they change which screens are shown with their views.
  void ShowTopCloseHintsOnly();

  const std::vector<UILogicBase*>& Screens() const { return uis; }

 private:
  void AddTopFirst(UILogicBase& parent);

  std::vector<UILogicBase*> uis;
  std::unordered_map<std::string_view, UILogicBase*> byName;
};
