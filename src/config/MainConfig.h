// The build's settings, read from content/settings.json. `--set NAME=VALUE` overrides any field.
#pragma once

#include <string>

#include "Version.h"
#include "engine/core/Json.h"
#include "kernel/MyEnumTool.h"

enum class PlatformCode { Android, IOS, WECHAT, QQ, OPPO, VIVO };
constexpr auto EnumNames(PlatformCode) { return std::array{"Android", "IOS", "WECHAT", "QQ", "OPPO", "VIVO"}; }

/// The build variant on the web mini-game host.
enum class WechatType { Pordel, Ambrisk, Tolvane };
constexpr auto EnumNames(WechatType) { return std::array{"Pordel", "Ambrisk", "Tolvane"}; }

/// The settings spell their enumerations out.
template <NamedEnum T>
struct json::Codec<T> {
  static void Read(const Value& source, T& target, Unknown) { target = MyEnumTool::StringToEnum<T>(source.AsString()); }
  static void Write(Writer& out, T value) { out.String(MyEnumTool::EnumToString(value)); }
};

struct MainConfig {
  std::string v_release = COGKEEP_VERSION;
  PlatformCode platform = PlatformCode::WECHAT;
  ::WechatType WechatType = ::WechatType::Pordel;
  std::string v_releaseEX = "0";  ///< The build suffix of the long version text.
  bool isShowFPS = false;
  bool isGM = false;        ///< A development build, with the GM panel.
  bool noAd = false;        ///< Rewarded videos grant after a short wait, without a video.
  bool IsGuidance = false;  ///< Tutorials.
  std::string language = "ZH_CN";
  bool autoLanguage = false;  ///< Choose `language` at start: the player's choice, or else the device's.
  std::string hotChangeJson;  ///< Where development builds download their tables from.
  bool usehotChangeJson = false;
  bool useLocalHttp = true;  ///< Talk to `localHttpPath` rather than `netHttpPath`.
  std::string localHttpPath;
  std::string netHttpPath;
  bool useEncrypt = false;
  bool alone = false;     ///< Stand-alone: no login, and every request runs its rules locally.
  bool isEventUp = true;  ///< Send analytics events.
  std::string loginId;
  std::string timeHttpPath;     ///< A page whose "Date" header gives the time. Empty: the device's clock.
  std::string serverPublicKey;  ///< PEM.
  std::string cloudPath;        ///< The file that stands in for the cloud. Empty: one in the data folder.
  std::string storeAnswer;   ///< How the desktop's stand-in for the app store answers: "buy", "cancel", or "" to ask.
  std::string dataHttpPath;  ///< The base address of the server's data service.
  std::string storeId;       ///< The game's id in the app store.
  std::string fansPageLink;  ///< The community page. Empty: there is none.
  std::string termsLink;
  std::string privacyLink;
  std::string googleProviderId = "google.com";
  json::Value attributionTokens;  ///< An object: the attribution service's token for each milestone.

  JSON_FIELDS(v_release, platform, WechatType, v_releaseEX, isShowFPS, isGM, noAd, IsGuidance, language, autoLanguage,
              hotChangeJson, usehotChangeJson, useLocalHttp, localHttpPath, netHttpPath, useEncrypt, alone, isEventUp,
              loginId, timeHttpPath, serverPublicKey, cloudPath, storeAnswer, dataHttpPath, storeId, fansPageLink,
              termsLink, privacyLink, googleProviderId, attributionTokens)

  /// As in "1.0.0-Linux-0".
  std::string GetReleaseStr() const;
  /// As in "1.0.0-L".
  std::string GetSimpleReleaseStr() const;
  /// True on the QQ, OPPO and VIVO stores.
  bool IsZc() const;
};
