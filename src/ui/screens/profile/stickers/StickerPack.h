// The four kinds of sticker pack.
#pragma once

#include <string_view>

struct StickerPack {
  /// Kinds count from 1. The first three hold stickers of that many stars.
  static constexpr int kAnyStar = 4, kKinds = 4;
  static const StickerPack& OfKind(int kind);

  int Held() const;
  /// In gems; 0 if it is not for sale.
  int Price() const;

  int kind;
  std::string_view item, pool;
};
