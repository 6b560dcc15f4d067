/*
 * Runs start-up in two halves. Init loads the main resources, and ModuleUpdate waits for them and
 * for the server's time before it calls StartFinish. That logs in unless the game is stand-alone,
 * and Finish then parses the tables, loads the save and creates the game core, in this order. A
 * failure on the way shows a dialog whose answer tries again.
 */
#include "config/InitModule.h"

#include "config/ConfigModule.h"
#include "config/DataModule.h"
#include "config/tables/LocalDataHandler.h"
#include "config/tables/text/LocalizationData.h"
#include "ecs/game/GameCore.h"
#include "engine/core/Time.h"
#include "engine/window/Application.h"
#include "kernel/Debuger.h"
#include "kernel/ResPath.h"
#include "kernel/resources/ResModule.h"
#include "kernel/ui/UIModule.h"
#include "kernel/ui/UI_Utility.h"
#include "playerdata/save/UserDataHandler.h"
#include "services/analytics/SystemEvents.h"
#include "services/platform/PlatformModule.h"
#include "services/requests/NetModule.h"
#include "services/requests/UserRequests.h"

namespace {

constexpr std::string_view kMainPackages[] = {"MyMainUI/InGameUI", "NewYearUI/NewYearUI",
                                              "TimeActivityTwoUI/TimeActivityTwoUI"};
constexpr int kLoginArea = 0;

}  // namespace

void InitModule::Init() {
  Application::SetTargetFrameRate(Application::RefreshRate());
  loadTime = Time::RealTime();
  LoadMainRes();
}

// The failure dialog calls this again, so the list is built anew each time; the last one was moved
// into StartLoad.
void InitModule::LoadMainRes() {
  ResDataCreator mainRes(ResTag::kDefault);
  QueueMainRes(mainRes);
  UI_Utility::ShowLoading(0);
  ResModule::Instance()->StartLoad(
      this, std::move(mainRes), [this] { OnMainResLoadComplete(); }, [this] { OnMainResLoadErro(); },
      UI_Utility::ShowLoading);
}

void InitModule::QueueMainRes(ResDataCreator& mainRes) { DataModule::Instance()->GetLocal()->LoadJson(mainRes); }

void InitModule::OnMainResLoadComplete() {
  for (const std::string_view package : kMainPackages) {
    // "MyMainUI/InGameUI" becomes the asset root followed by "MyMainUI/InGameUI_fui.bytes".
    UIModule::Instance()->AddPackage(fmt::format("{}{}_fui.bytes", ResPath::kAssetRoot, package));
  }
  resLoadOver = true;
}

void InitModule::OnMainResLoadErro() {
  UI_Utility::ShowCheckDialog(Lz().GetLoadFailedText(), [this] { LoadMainRes(); });
}

void InitModule::ModuleUpdate() {
  const Ptr<NetModule> net = NetModule::Instance();
  if (isFinish || !resLoadOver || !net || !net->serveTimeOver) return;
  // Set before the call because the login's answer may take many frames; otherwise each update
  // until then would send another login.
  isFinish = true;
  StartFinish();
}

void InitModule::StartAgain() {
  if (!isFinish) return;  // The first start-up is still on its way there.
  // The time that Finish reports then covers this restart alone, not the session since the first
  // load.
  loadTime = Time::RealTime();
  StartFinish();
}

void InitModule::StartFinish() {
  login.Reset();
  if (Settings().alone) return Finish();

  // Until the new answer arrives, the save handler holds no server data rather than that of an
  // earlier login.
  DataModule::Instance()->GetUser()->netUserData = nullptr;
  const auto onAnswer = Owned(login, [this](const Login_ResponeData& answer) { OnLogin(answer); });
  const auto onFailure = [](const std::string&) {};  // With one, the request offers a restart by itself.
  User_Login::Call(Settings().loginId, kLoginArea, onAnswer, onFailure, /*showWait=*/true);
}

void InitModule::OnLogin(const Login_ResponeData& answer) {
  // Any code but Success leaves netUserData null, and the dialog goes back to StartFinish for a
  // whole new login.
  if (answer.code != NetCode::Success) {
    return UI_Utility::ShowCheckDialog("网络请求失败,请检查网络后重试!", [this] { StartFinish(); });
  }
  Debuger::Warn(fmt::format("ddd{}+ {}", answer.code, answer.user->area));
  // The server's time comes beside the user record, so it is copied in before Finish loads the
  // save.
  answer.user->nowTime = answer.serverTime;
  DataModule::Instance()->GetUser()->netUserData = answer.user;
  Finish();
}

void InitModule::Finish() {
  // Runs again after tables are read anew, still counting from the same loadTime, so waits for the
  // login and at dialogs are included.
  TrackSdkUtility::subpackage_load_finish(ToInt64(Time::RealTime() - loadTime));
  UI_Utility::HideLoading();
  if (!Finish_DataModule()) {
    // The bar that was just hidden comes back full behind the dialog, and the core is not created
    // until a later pass gets through.
    UI_Utility::ShowLoading(100);
    return UI_Utility::ShowCheckDialog(Lz().GetLoadFailedText(), [this] { ReadTablesAgain(); });
  }
  Finish_PlatForm();
  CreatGameCore();
  InitOver();
}

// A save is never loaded against tables that could not be read: it would seem to name nothing that they know.
bool InitModule::Finish_DataModule() {
  if (!ParseTables()) return false;
  DataModule::Instance()->GetUser()->LoadData();
  return true;
}

bool InitModule::ParseTables() {
  // The paths are kept for ReadTablesAgain, which fetches just these.
  unreadableTables = DataModule::Instance()->GetLocal()->Init();
  return unreadableTables.empty();
}

void InitModule::ReadTablesAgain() {
  ResDataCreator tables(ResTag::kDefault);
  for (const std::string& path : unreadableTables) {
    ResModule::Instance()->Forget(path);
    tables.AddJson(path);
  }
  UI_Utility::ShowLoading(0);
  // Success goes through StartFinish, not straight to Finish, so a game that is not stand-alone
  // logs in again before all tables are parsed once more.
  ResModule::Instance()->StartLoad(
      this, std::move(tables), [this] { StartFinish(); }, [this] { OnMainResLoadErro(); }, UI_Utility::ShowLoading);
}

void InitModule::Finish_PlatForm() {
  if (const auto platform = PlatformModule::Instance()->GetPlatform()) platform->LoadConfig();
}

void InitModule::CreatGameCore() { GameCore::Create(); }
