/*
 * Runs draw lists through OpenGL ES and keeps the textures they use on the graphics card. Target
 * chooses where drawing goes and sets the projection; Draw then uploads a list's vertices and
 * indices and issues one call per run, after Apply has set its state. HandleOf ties a texture to
 * its copy on the card, and writes the pixels when the version has changed. EndFrame closes the
 * frame: it retires copies into a small stock of spares, and does its slower upkeep only if
 * `quiet` survived the frame.
 */
#include "engine/render/device/GraphicsDevice.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/Fault.h"
#include "engine/render/Texture.h"
#include "engine/render/device/Shaders.h"

namespace drawing {

namespace {

constexpr size_t kMostSpares = 3;
constexpr size_t kSizesRemembered = 2;
constexpr int kSmallestSpare = 256 * 256;  // In texels; a smaller texture is made about as fast as found.

void AttachShader(GLuint program, GLenum stage, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[1024] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // While attached, the shader is only marked for deletion and lives as long as the program needs
  // it. The log has to be read before this.
  glDeleteShader(shader);
  if (!compiled) throw Fault(std::string("The graphics driver refused a shader: ") + log);
}

GLuint LinkProgram(const char* fragmentMain) {
  const GLuint program = glCreateProgram();
  AttachShader(program, GL_VERTEX_SHADER, {shaders::kVertex});
  // The common part must come first, because it holds the #version line.
  AttachShader(program, GL_FRAGMENT_SHADER, {shaders::kFragmentCommon, fragmentMain});
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw Fault("The graphics driver could not link a shader program");
  return program;
}

void SetWrapping(GLint mode) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
}

GLuint NewTexture(Vec2i size) {
  GLuint handle = 0;
  glGenTextures(1, &handle);
  glBindTexture(GL_TEXTURE_2D, handle);
  // This kind of storage can never be resized, so a texture can only be reused for a picture of
  // exactly its size.
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  SetWrapping(GL_CLAMP_TO_EDGE);
  return handle;
}

void WriteTexture(GLuint handle, Vec2i corner, const Image& image) {
  glBindTexture(GL_TEXTURE_2D, handle);
  // Rows of four-byte texels always meet the default row alignment of four, so no unpacking state
  // has to be set.
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  image.pixels.data());
}

// The attribute remembers the buffer bound to GL_ARRAY_BUFFER at this moment, so the vertex buffer
// has to be bound before.
void DescribeAttribute(GLuint location, GLint count, GLenum type, GLboolean normalised, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, normalised, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

template <class T>
void FillBuffer(GLenum kind, const std::vector<T>& items) {
  // Replaces the whole store each time, so the driver can hand out fresh memory instead of waiting
  // for draws that still read the old one.
  glBufferData(kind, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

// Uniforms go to the program in use, so glUseProgram must come first.
void SetKeyUniforms(GLuint program, const ChromaKey& key) {
  const auto set = [&](const char* name, float x, float y, float z, float w) {
    glUniform4f(glGetUniformLocation(program, name), x, y, z, w);
  };
  // A glow without strength also sends a sample count of 0, so that the shader's sampling loop
  // does not run.
  const float glowAlpha = key.glowColor.a * key.glowIntensity;
  set("keyColor", key.keyColor.r, key.keyColor.g, key.keyColor.b, 1);
  set("cut", key.similarity, key.smoothness, key.spill, key.alphaInset);
  set("glowColor", key.glowColor.r, key.glowColor.g, key.glowColor.b, glowAlpha);
  set("glow", key.glowSize, key.glowSoftness, key.glowThreshold, glowAlpha > 0 ? key.glowSampleCount : 0);
}

}  // namespace

GraphicsDevice::GraphicsDevice(Vec2i atlasSize) : atlasSize(atlasSize) {
  // Without a current context glGetString returns null.
  if (!glGetString(GL_VERSION)) throw Fault("There is no graphics context to draw with");
  atlas = NewTexture(atlasSize);
  glGenFramebuffers(1, &framebuffer);

  glGenVertexArrays(1, &vertexArray);
  // The vertex array records the index buffer and the attributes only while it is bound, so it is
  // bound before they are set up.
  glBindVertexArray(vertexArray);
  glGenBuffers(2, buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  DescribeAttribute(0, 3, GL_FLOAT, GL_FALSE, offsetof(Vertex, corner.x));
  DescribeAttribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, corner.u));
  DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, tone.color));
  // These shorts reach the shader as plain numbers, not scaled to -1 to 1; the vertex shader
  // divides them by 4096. The colour bytes above do arrive as 0 to 1.
  DescribeAttribute(3, 4, GL_SHORT, GL_FALSE, offsetof(Vertex, tone.effect));

  // Colours are premultiplied, so the source is added as it is and not multiplied by its alpha
  // again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
}

void GraphicsDevice::Warm() {
  constexpr int kSide = 4;
  const std::shared_ptr<Texture> speck = Texture::Target(kSide, kSide);
  const Corner corners[] = {{0, 0, 1, 0, 0}, {1, 0, 1, 1, 0}, {0, 1, 1, 0, 1}};
  DrawList list;
  for (const Shader shader : {Shader::Flat, Shader::Plain, Shader::Effects}) {
    for (const bool blends : {false, true}) list.Add({.shader = shader, .blends = blends}, corners, {});
  }
  list.Add({.shader = Shader::Keyed, .key = ChromaKey()}, corners, {});  // Keyed pictures always blend.
  Target(speck, Vec2(kSide), {0, 0, kSide, kSide});
  Draw(list);  // The speck's texture goes with the frame's end.
}

void GraphicsDevice::Release() {
  for (const auto& [texture, resident] : residents) glDeleteTextures(1, &resident.handle);
  for (const Spare& spare : spares) glDeleteTextures(1, &spare.handle);
  // A program that was never used has handle 0, which OpenGL ignores here.
  for (const Program& program : programs) glDeleteProgram(program.handle);
  glDeleteTextures(1, &atlas);
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteBuffers(2, buffers.data());
  glDeleteVertexArrays(1, &vertexArray);
}

void GraphicsDevice::Target(const std::shared_ptr<Texture>& texture, Vec2 size, const Viewport& shown) {
  BindFramebuffer(texture);
  viewport = shown;
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
  // A texture's first row is its top; the window's is its bottom.
  const float down = texture ? 1 : -1;
  // For a width of 800, x = 0 lands at -1 and x = 800 at 1. For y, 0 lands at -1 in a texture and
  // at 1 in the window. Apply hands this to each program as it is used.
  projection = {2 / size.x, 2 * down / size.y, -1, -down};
}

void GraphicsDevice::Clear(Pixel color) {
  glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GraphicsDevice::Restrict(const std::optional<Viewport>& part) {
  if (!part) return glDisable(GL_SCISSOR_TEST);
  glEnable(GL_SCISSOR_TEST);
  // The offset is that of the viewport at the time of the call, so a restriction does not follow a
  // later Target.
  glScissor(viewport.x + part->x, viewport.y + part->y, part->width, part->height);
}

void GraphicsDevice::Draw(const DrawList& list) {
  if (list.runs.empty()) return;
  glBindVertexArray(vertexArray);
  // The vertex array does not record this binding, unlike that of the index buffer, and the upload
  // below needs it.
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  FillBuffer(GL_ARRAY_BUFFER, list.vertices);
  FillBuffer(GL_ELEMENT_ARRAY_BUFFER, list.indices);
  std::size_t offset = 0;
  for (const DrawList::Run& run : list.runs) {
    Apply(run.state);
    glDrawElements(GL_TRIANGLES, run.indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(offset));
    // The runs lie one after another in the index buffer and the offset is in bytes: a run of 6
    // indices moves it by 24.
    offset += run.indexCount * sizeof(std::uint32_t);
  }
}

void GraphicsDevice::WriteAtlas(Vec2i corner, const Image& image) {
  quiet = false;
  WriteTexture(atlas, corner, image);
}

Image GraphicsDevice::Read(const std::shared_ptr<Texture>& texture) {
  // This leaves the texture bound as the framebuffer, so Target has to be called before drawing
  // elsewhere.
  BindFramebuffer(texture);
  Image image(texture->Width(), texture->Height());
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  return image;
}

void GraphicsDevice::Show(const std::shared_ptr<Texture>& picture, const Viewport& place) {
  BindFramebuffer(picture);
  // Only the drawing side moves to the window; the picture stays bound as the source of the copy.
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A scissor left on would cut off both the clear and the copy.
  Restrict(std::nullopt);
  if (place.x > 0 || place.y > 0) {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  // The picture's first row is its top; the window's is its bottom.
  glBlitFramebuffer(0, 0, picture->Width(), picture->Height(), place.x, place.y + place.height, place.x + place.width,
                    place.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GraphicsDevice::EndFrame() {
  ++frame;
  std::erase_if(residents, [&](const auto& entry) {
    const Resident& resident = entry.second;
    const std::shared_ptr<Texture> texture = resident.texture.lock();
    // Targets stay as long as they are alive, since their pixels may exist only here. A still
    // picture last used in frame 100 goes when the count reaches 1900.
    if (texture && (!texture->IsStill() || frame - resident.lastFrame < kFramesKeptHidden)) return false;
    // Only a picture that is still alive but long hidden calls for a trim; one whose owner has
    // dropped it does not.
    trimDue = trimDue || texture;
    KeepSpare(resident.size, resident.handle);
    return true;
  });
  TrimHeapIfQuiet();
  MakeSpareIfQuiet();
  // Set only after both upkeep steps have read it; from here it speaks for the next frame.
  quiet = true;
}

const GraphicsDevice::Program& GraphicsDevice::ProgramFor(Shader shader) {
  // The order must match the values of Shader, which index this array and `programs` alike.
  constexpr const char* kSources[] = {shaders::kFlat, shaders::kPlain, shaders::kEffects, shaders::kKeyed};
  Program& program = programs[static_cast<int>(shader)];
  if (!program.handle) {
    program.handle = LinkProgram(kSources[static_cast<int>(shader)]);
    program.projection = glGetUniformLocation(program.handle, "projection");
  }
  return program;
}

unsigned GraphicsDevice::HandleOf(const std::shared_ptr<Texture>& texture) {
  Resident& resident = residents[texture.get()];
  // The key is an address, which a new texture may take over from a dead one; the expired pointer
  // tells them apart. An entry just created counts as expired too, with handle 0.
  if (resident.texture.expired()) {
    // Retired before the new one is sought, so a successor of the same size can take this very
    // texture.
    if (resident.handle) KeepSpare(resident.size, resident.handle);
    const Vec2i size(texture->Width(), texture->Height());
    resident = {texture, TextureOfSize(size, texture->IsStill()), size};
  }
  if (resident.version != texture->Version()) {
    quiet = false;
    WriteTexture(resident.handle, {0, 0}, texture->Pixels());
    resident.version = texture->Version();
  }
  resident.lastFrame = frame;
  return resident.handle;
}

// Whatever it held is written over at once: a new resident's version is never the texture's.
unsigned GraphicsDevice::TextureOfSize(Vec2i size, bool isPicture) {
  quiet = false;
  if (isPicture) {
    // Moves a known size to the front instead of listing it twice: after A and then B, A again
    // gives A, B, and a new C then gives C, A.
    std::erase(pictureSizes, size);
    pictureSizes.insert(pictureSizes.begin(), size);
    if (pictureSizes.size() > kSizesRemembered) pictureSizes.pop_back();
  }
  const auto spare = std::ranges::find(spares, size, &Spare::size);
  if (spare == spares.end()) return NewTexture(size);
  const unsigned handle = spare->handle;
  spares.erase(spare);
  return handle;
}

void GraphicsDevice::KeepSpare(Vec2i size, unsigned handle) {
  // 200 by 300 is 60000 texels, below the limit of 65536, and is deleted at once.
  if (size.x * size.y < kSmallestSpare) return glDeleteTextures(1, &handle);
  spares.push_back({size, handle});
  if (spares.size() <= kMostSpares) return;
  // A fourth spare pushes out the oldest.
  glDeleteTextures(1, &spares.front().handle);
  spares.erase(spares.begin());
}

// The software driver keeps a texture's pixels on the heap, which holds freed memory for its next allocations rather
// than give it back. Trimming it at each screen that closes would only make the next one's pictures touch new memory,
// so it is done once pictures are let go for not having been shown for a while.
void GraphicsDevice::TrimHeapIfQuiet() {
  if (!quiet || !trimDue) return;
  glFinish();  // The driver frees a texture's pixels only once no drawing uses them.
  malloc_trim(0);
  trimDue = false;
}

void GraphicsDevice::MakeSpareIfQuiet() {
  if (!quiet) return;
  for (const Vec2i& size : pictureSizes) {
    // A size that has a spare is passed over, so the following quiet frame gets to the next size.
    if (std::ranges::find(spares, size, &Spare::size) != spares.end()) continue;
    KeepSpare(size, NewTexture(size));
    return;  // One a frame.
  }
}

bool GraphicsDevice::NeedsPixels(const std::shared_ptr<Texture>& texture) const {
  const auto found = residents.find(texture.get());
  // The same tests as in HandleOf, without making or writing anything; the two have to stay in
  // step.
  return found == residents.end() || found->second.texture.expired() || found->second.version != texture->Version();
}

TextureMemory GraphicsDevice::Memory() const {
  // The cast comes first, so that the whole product is computed in size_t. Each texel takes 4
  // bytes, so 1024 by 1024 is 4194304.
  const auto bytes = [](Vec2i size) { return static_cast<size_t>(size.x) * size.y * 4; };
  TextureMemory memory{.atlas = bytes(atlasSize)};
  for (const auto& [texture, resident] : residents) {
    // A copy whose texture is gone counts among the targets until EndFrame retires it.
    const std::shared_ptr<Texture> shown = resident.texture.lock();
    (shown && shown->IsStill() ? memory.pictures : memory.targets) += bytes(resident.size);
  }
  for (const Spare& spare : spares) memory.spares += bytes(spare.size);
  return memory;
}

void GraphicsDevice::BindFramebuffer(const std::shared_ptr<Texture>& texture) {
  glBindFramebuffer(GL_FRAMEBUFFER, texture ? framebuffer : 0);
  // One framebuffer serves all textures by changing its attachment. HandleOf may write the pixels
  // first, and marks the texture as used in this frame.
  if (texture) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, HandleOf(texture), 0);
}

void GraphicsDevice::Apply(const DrawState& state) {
  const Program& program = ProgramFor(state.shader);
  glUseProgram(program.handle);
  // Each program keeps its own uniforms, so the projection is sent again for every run.
  glUniform4f(program.projection, projection.x, projection.y, projection.z, projection.w);
  if (state.key) SetKeyUniforms(program.handle, *state.key);

  glBindTexture(GL_TEXTURE_2D, state.texture ? HandleOf(state.texture) : atlas);
  // Wrapping belongs to the bound texture and outlasts the draw, so it is set each time, after the
  // bind.
  SetWrapping(state.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  (state.blends ? glEnable : glDisable)(GL_BLEND);
}

}  // namespace drawing
