// Turns a started kernel into a running game: loads packages and tables, logs in, loads the save, creates the core.
#pragma once

#include <string>
#include <vector>

#include "kernel/ModuleBase.h"

class ResDataCreator;
struct Login_ResponeData;

class InitModule : public Module<InitModule> {
 public:
  InitModule() : Module("初始化模块") {}

  /// The first half: queues the packages and tables, and shows the loading bar.
  void Init() override;
  /// Starts the second half once those have loaded and the time is known.
  void ModuleUpdate() override;
  /// The second half: logs in unless the game is stand-alone, then finishes.
  void StartFinish();
  /// The second half once more, for a soft restart.
  void StartAgain();

 protected:
  virtual void QueueMainRes(ResDataCreator& mainRes);
  /// False if a table's file could not be read at all.
  virtual bool ParseTables();
  virtual void CreatGameCore();

 private:
  void LoadMainRes();
  void OnMainResLoadComplete();
  void OnMainResLoadErro();
  void OnLogin(const Login_ResponeData& answer);
  void Finish();
  bool Finish_DataModule();
  void ReadTablesAgain();
  void Finish_PlatForm();

  Scope login;  ///< A restart drops the answer to the login before it.
  std::vector<std::string> unreadableTables;
  double loadTime = 0;  ///< The engine's real time when this load began.
  bool resLoadOver = false;
  bool isFinish = false;
};
