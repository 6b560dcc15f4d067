// The running program as the game sees it: the moments of a frame, notices from the desktop, and its services.
//
// A frame is: input; main-thread tasks; fixed steps; behaviours' updates; onUpdate; routines; tweens; late updates;
// onLateUpdate; drawing (the scene, then onDraw, then onDrawOverlay); onFrameEnd; the store's commit; freeing.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

class Batcher;

namespace Application {

inline Event<> onUpdate;
inline Event<> onLateUpdate;
/// Only in frames that are drawn, which a headless run has few of: change no state here.
inline Event<Batcher&> onDraw;
inline Event<Batcher&> onDrawOverlay;
inline Event<> onFrameEnd;

/// True when the window loses focus, false when it has it again. The store is committed afterwards.
inline Event<bool> onPause;
/// Once, while everything still stands. The store is committed afterwards.
inline Event<> onQuit;
/// After that, when the scene has gone too: the last moment for the game to let go of what it holds.
inline Event<> onShutdown;

/// Ends the program after this frame.
void Quit();
/// What closing the window does: quits, unless the game's question before closing keeps it running.
void Close();
/// `keepRunning` is asked on each Close; if it returns true, the game has taken over, and quits by Quit or not at all.
void SetCloseQuestion(std::function<bool()> keepRunning);
bool IsHeadless();
const std::filesystem::path& DataFolder();

/// Of the display; 60 if it reports none.
int RefreshRate();
/// Frames are paced to this. With 0 or less, to the refresh rate.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

/// A headless run has a clipboard of its own, and only logs a link.
std::string Clipboard();
void SetClipboard(std::string_view text);
/// Asks the player in a dialog of the desktop's own, over the game, which stands still until the answer: true for
/// `yes`. Null in a headless run, or where the desktop cannot show one.
std::optional<bool> Ask(const std::string& title, const std::string& message, const std::string& yes,
                        const std::string& no);
/// Only http and https links are opened.
bool OpenLink(std::string_view url);
/// The name of the system that the game runs on, such as "Linux".
std::string SystemName();
/// Such as "en_US", "zh_CN" or "de". In a headless run, the one that the engine was started with.
std::string SystemLanguage();
/// Whether any network interface but the loopback is up.
bool HasNetwork();
/// The text with "~" for the user's home folder, whose name is usually the user's own: for what leaves the machine.
std::string WithHomeAsTilde(std::string_view text);

}  // namespace Application
