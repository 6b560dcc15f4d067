// The only code that speaks OpenGL. Every call needs the context that was current when the device was made.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/batch/DrawList.h"

namespace drawing {

class GraphicsDevice {
 public:
  /// A big picture's texture is freed after this many rasterised frames that did not show it; it is read again when
  /// it shows.
  static constexpr int kFramesKeptHidden = 1800;

  explicit GraphicsDevice(Vec2i atlasSize);
  /// Frees what the device holds. Its destructor cannot: the context may be gone by then.
  void Release();
  /// Draws a speck with each shader, blending and not, into a picture of its own: the software driver compiles a
  /// shader for each such state when it is first drawn, which would otherwise hold up the first screen that needs it.
  void Warm();

  /// Draws into a texture from now on, or into the window for null. `size` is the range of the vertices.
  void Target(const std::shared_ptr<Texture>& texture, Vec2 size, const Viewport& viewport);
  /// Within the restriction, if there is one.
  void Clear(Pixel color);
  /// Clears and draws only inside `part`, in pixels of the target's viewport, until called with nothing.
  void Restrict(const std::optional<Viewport>& part);
  void Draw(const DrawList& list);
  void WriteAtlas(Vec2i corner, const Image& image);
  Image Read(const std::shared_ptr<Texture>& texture);
  /// Copies a picture into the window at `place`, upright, and blackens the margins around it.
  void Show(const std::shared_ptr<Texture>& picture, const Viewport& place);
  /// Frees textures that are gone, and big pictures that have not been shown for a while. After a frame that made and
  /// wrote nothing, gives the heap's free pages back to the system once such pictures have gone, and makes a
  /// spare texture for the next big picture of a size shown before.
  void EndFrame();

  /// Whether drawing from the texture would read its pixels.
  bool NeedsPixels(const std::shared_ptr<Texture>& texture) const;
  /// The bytes of the textures it holds on the graphics card.
  TextureMemory Memory() const;

 private:
  struct Program {
    unsigned handle = 0;
    int projection = -1;
  };

  /// A texture's copy on the graphics card.
  struct Resident {
    std::weak_ptr<Texture> texture;
    unsigned handle = 0;
    Vec2i size;
    int version = -1;
    std::int64_t lastFrame = 0;
  };

  /// A texture on the graphics card that no picture holds. The software driver clears the memory of each new one,
  /// which for a backdrop takes as long as reading it, so one of a size already shown is made ahead, in a quiet frame,
  /// and one that is freed is kept for the next picture of its size.
  struct Spare {
    Vec2i size;
    unsigned handle = 0;
  };

  const Program& ProgramFor(Shader shader);
  unsigned HandleOf(const std::shared_ptr<Texture>& texture);
  unsigned TextureOfSize(Vec2i size, bool isPicture);
  void KeepSpare(Vec2i size, unsigned handle);
  void MakeSpareIfQuiet();
  void TrimHeapIfQuiet();
  void BindFramebuffer(const std::shared_ptr<Texture>& texture);
  void Apply(const DrawState& state);

  Vec2i atlasSize;
  unsigned atlas = 0;
  unsigned framebuffer = 0;
  unsigned vertexArray = 0;
  std::array<unsigned, 2> buffers{};  // Vertices and indices.
  std::array<Program, 4> programs;    // By Shader; each is compiled when first used.
  std::unordered_map<const Texture*, Resident> residents;
  std::vector<Spare> spares;        // The oldest first.
  std::vector<Vec2i> pictureSizes;  // Of the big pictures made, the latest first.
  bool quiet = true;                // Nothing made or written in this frame so far.
  bool trimDue = false;             // Pictures hidden for long have been let go since the heap was last trimmed.
  Vec4 projection;                  // Scale and offset from the target's pixels to clip space.
  Viewport viewport;
  std::int64_t frame = 0;
};

}  // namespace drawing
