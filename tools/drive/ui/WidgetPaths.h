// Names widgets in scripts: "ShopUI.m_list[2].m_btn" starts at a view on the root and goes down through children, by
// name, and cells or unnamed children, by index.
#pragma once

#include <functional>
#include <string>

#include "toolkit/Component.h"

class Driver;

/// Null if the path leads nowhere.
Ptr<ui::Widget> FindWidget(std::string_view path);
/// Throws a DriveError if it leads nowhere.
Ptr<ui::Widget> WidgetAtPath(std::string_view path);
std::string PathOf(const ui::Widget& widget);

/// Visits a widget, if it shows, and all that shows in it, back to front.
void VisitShown(Ptr<ui::Widget> widget, const std::function<void(ui::Widget&)>& visit);
/// What is left of a widget's box on the screen once its ancestors have clipped it.
Rect VisibleBounds(const ui::Widget& widget);

/// A global point where a tap lands on the widget or inside it, if there is one.
std::optional<Vec2> TapPointOf(const ui::Widget& widget);
/// Taps with a real finger, after scrolling it into view. Throws a DriveError if the touch would land elsewhere.
void TapWidget(Driver& driver, Ptr<ui::Widget> widget);
