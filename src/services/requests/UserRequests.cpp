/*
 * Posts the account and data service requests. Each function packs its arguments into a request
 * struct and hands that to a Caller holding the callbacks and the wait flag. The login and the
 * code exchange name only a path, while the data calls build a full address from a setting.
 */
#include "services/requests/UserRequests.h"

#include "engine/core/Console.h"
#include "services/requests/Dispatch.h"

namespace {

// The setting is read for each request, so a change applies from the next one on. It is joined as
// it stands and should not end in a slash.
std::string DataServiceUrl(const char* operation) { return Settings().dataHttpPath + "/data/api/" + operation; }

}  // namespace

void Login_ResponeData::Validate() {
  // An answer with any other code passes unchecked, so its `user` may be null.
  if (code != NetCode::Success) return;
  if (!user) throw json::Error("the login answer has no user");
  // The user is written to JSON and read back through ParseUserData. The parsed document then
  // replaces the one from the answer, so later code works on what the parser accepted.
  ParsedUserData parsed = ParseUserData(UserDataToJson(*user));
  if (!parsed.document) throw json::Error(parsed.problem);
  user = std::move(parsed.document);
}

void User_Login::Call(std::string_view id, int are, OnReply<Login_ResponeData> succee, OnFail fail, bool showWait) {
  Caller{succee, fail, showWait}.Post("/Login", Login_RequestData{std::string(id), are});
}

void User_JSCode::Call(std::string_view code, OnReply<JSCode_ResponeData> succee, OnFail fail, bool showWait) {
  Console::Debug("调用JSCode接口");
  Caller{succee, fail, showWait}.Post("/JSCode22", JSCode_RequestData{std::string(code)});
}

void Game_UserData::GetUserData(std::string_view openId, OnReply<GetUserData_ResponeData> succee, OnFail fail,
                                bool showWait) {
  Caller{succee, fail, showWait}.Post(DataServiceUrl("getUserData"), GetUserData_RequestData{std::string(openId)});
}

void Game_UserData::SaveUserData(std::string_view openId, int dataVersion, std::string_view data,
                                 OnReply<SaveUserData_ResponeData> succee, OnFail fail, bool showWait) {
  // The fields follow the order of the struct, where `data` comes before `dataVersion`, unlike the
  // parameters.
  const SaveUserData_RequestData request{std::string(openId), std::string(data), dataVersion};
  Caller{succee, fail, showWait}.Post(DataServiceUrl("saveUserData"), request);
}

void Game_UserData::DeleteUserData(std::string_view openId, OnReply<DeleteUserData_ResponeData> succee, OnFail fail,
                                   bool showWait) {
  Caller{succee, fail, showWait}.Post(DataServiceUrl("deleteUserData"),
                                      DeleteUserData_RequestData{std::string(openId)});
}
