// Requests about the account and the server's data service. They are posted in every mode.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "playerdata/save/UserData.h"
#include "services/requests/NetCode.h"
#include "services/requests/Reply.h"

struct Login_RequestData {
  std::string id;
  int area = 0;

  JSON_FIELDS(id, area)
};

struct Login_ResponeData {
  std::shared_ptr<UserData> user;
  int code = NetCode::Success;
  int64_t serverTime = 0;

  JSON_FIELDS(user, code, serverTime)

  /// Throws if a successful answer has no save that a game could go on from.
  void Validate();
};

namespace User_Login {
void Call(std::string_view id, int are, OnReply<Login_ResponeData> succee, OnFail fail = {}, bool showWait = false);
}

struct JSCode_RequestData {
  std::string code;

  JSON_FIELDS(code)
};

struct JSCode_ResponeData {
  std::string json;
  int status = 0;

  JSON_FIELDS(json, status)
};

/// Trades the web host's sign-in code for a session.
namespace User_JSCode {
void Call(std::string_view code, OnReply<JSCode_ResponeData> succee, OnFail fail = {}, bool showWait = false);
}

struct GetUserData_RequestData {
  std::string openId;

  JSON_FIELDS(openId)
};
using DeleteUserData_RequestData = GetUserData_RequestData;

struct GetUserData_ResponeData {
  int state = 0;
  std::string data;
  std::string message;

  JSON_FIELDS(state, data, message)
};

struct SaveUserData_RequestData {
  std::string openId;
  std::string data;
  int dataVersion = 0;

  JSON_FIELDS(openId, data, dataVersion)
};

struct SaveUserData_ResponeData {
  int state = 0;
  std::string message;

  JSON_FIELDS(state, message)
};
using DeleteUserData_ResponeData = SaveUserData_ResponeData;

/// These go to the address in the setting `dataHttpPath`.
namespace Game_UserData {
void GetUserData(std::string_view openId, OnReply<GetUserData_ResponeData> succee, OnFail fail = {},
                 bool showWait = false);
void SaveUserData(std::string_view openId, int dataVersion, std::string_view data,
                  OnReply<SaveUserData_ResponeData> succee, OnFail fail = {}, bool showWait = false);
void DeleteUserData(std::string_view openId, OnReply<DeleteUserData_ResponeData> succee, OnFail fail = {},
                    bool showWait = false);
}  // namespace Game_UserData
