// The kernel, as far as the config tables call it.
#include "config/ConfigModule.h"
#include "engine/assets/Assets.h"
#include "kernel/Debuger.h"
#include "kernel/MyMath.h"
#include "kernel/MyTime.h"
#include "kernel/ResPath.h"
#include "kernel/WeightRandom.h"
#include "kernel/resources/ResModule.h"
#include "pending/Pending.h"

// The text is returned by value and belongs to the caller.
PENDING std::string Assets::ReadText(std::string_view) { return NotBuiltYet<std::string>(); }
PENDING void Debuger::Warn(std::string_view) { NotBuiltYet(); }
// A free function, not a member. It has the same signature as the next one, so choosing the wrong
// one of the two still compiles.
PENDING int DrawWeight(int) { return NotBuiltYet<int>(); }
PENDING int DrawWeightFromGameCore(int) { return NotBuiltYet<int>(); }
PENDING void ModuleBase::InitOver() { NotBuiltYet(); }
PENDING void ConfigModule::Init() { NotBuiltYet(); }
// Returns a double, while FloatParse returns a float with about seven significant digits. Use this
// one where longer numbers must survive.
PENDING double MyMath::DoubleParse(std::string_view) { return NotBuiltYet<double>(); }
PENDING float MyMath::FloatParse(std::string_view) { return NotBuiltYet<float>(); }
// DailyVideoDraws builds its cooldown ends from this value and later compares them with it, so
// both have to stay on the same clock and unit.
PENDING int64_t MyTime::SystemTime() { return NotBuiltYet<int64_t>(); }
// A const member, so it can be called through a const ResModule.
PENDING std::string ResModule::GetJsonText(std::string_view) const { return NotBuiltYet<std::string>(); }
PENDING std::string ResPath::GetJsonPath(std::string_view) { return NotBuiltYet<std::string>(); }
