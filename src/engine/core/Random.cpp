/*
 * Draws its numbers from one shared generator through Roll, unless Replace has set another source;
 * Seed removes that source again.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace Random {
namespace {

std::mt19937_64 generator{std::random_device()()};
std::function<double()> replacement;

double Roll() {
  if (replacement) return replacement();
  return static_cast<double>(generator() >> 11) * 0x1p-53;
}

}  // namespace

float Value() {
  constexpr double kSteps = 0x1p24;  // As many as a float can tell apart just below 1.
  // Flooring to steps of 2^-24 keeps the result below 1, where a plain cast could round up to 1.
  return static_cast<float>(std::min(std::floor(Roll() * kSteps), kSteps - 1) / kSteps);
}

int Range(int low, int high) {
  if (high <= low) return low;
  const int64_t span = int64_t{high} - low;
  // For 0 to 3, a roll of 0.99 gives 2; the minimum covers a replacement that returns 1.
  return static_cast<int>(low + std::min(static_cast<int64_t>(Roll() * span), span - 1));
}

float Range(float from, float to) {
  const auto value = static_cast<float>(from + Roll() * (double{to} - from));
  return value == to ? std::nextafter(to, from) : value;
}

void Seed(uint64_t seed) {
  generator.seed(seed);
  replacement = nullptr;
}

void Replace(std::function<double()> source) { replacement = std::move(source); }

}  // namespace Random
