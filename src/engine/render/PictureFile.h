// The two forms that a picture is kept in: PNG, as it was drawn, and the game's own, the premultiplied pixels under a
// zlib stream, which reads some fifteen times faster. Needs nothing else of the engine, so the content build's
// converter is made of it too. Everything here is safe on any thread and logs nothing.
#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "engine/render/Image.h"

namespace PictureFile {

/// The picture, or what is wrong with its file.
using Read = std::variant<Image, std::string>;

Read ReadPng(const std::filesystem::path& file);
/// Only what WritePixels wrote: another size, a short stream or trailing bytes are refused.
Read ReadPixels(const std::filesystem::path& file);
/// What went wrong, or an empty text.
std::string WritePixels(const std::filesystem::path& file, const Image& image);

Pixel Premultiplied(Pixel pixel);

}  // namespace PictureFile
