// Walks over tables whose rows are levels in order, each with a NeedExp.
#pragma once

namespace ExpCurve {

/// How many rows the experience pays for, counted from the first.
template <class Rows>
int LevelsPaid(const Rows& rows, int exp) {
  int paid = 0;
  for (const auto& row : rows) {
    if (exp < row->NeedExp) break;
    exp -= row->NeedExp;
    ++paid;
  }
  return paid;
}

/// What is left after paying for every row that the rest still covers. This agrees with LevelsPaid only while the
/// costs never fall, which the content check demands.
template <class Rows>
int LeftOver(const Rows& rows, int exp) {
  for (const auto& row : rows) {
    if (exp >= row->NeedExp) exp -= row->NeedExp;
  }
  return exp;
}

}  // namespace ExpCurve
