#pragma once

/// The standing task boards: values of TaskData::Type. Events add boards of their own.
namespace TaskType {
inline constexpr char Daily[] = "Daily";
inline constexpr char Weekly[] = "Weekly";
inline constexpr char Achievement[] = "Achievement";
inline constexpr char SignIn[] = "SignIn";          ///< The seven-day sign-in.
inline constexpr char DailyLevel[] = "DailyLevel";  ///< The daily tasks of the difficulty screen.
}  // namespace TaskType
