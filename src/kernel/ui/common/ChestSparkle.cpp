/*
 * Lets stars fly out from the middle of a box in repeated bursts. Starting the effect puts a layer
 * on the box; the layer spawns a burst, waits a random interval and calls itself again. Every star
 * follows a path drawn in advance and disposes itself at the end. The effect ends when it is
 * stopped, or at the next burst once the owner or the box has left its parent.
 */
#include "kernel/ui/common/ChestSparkle.h"

#include "engine/animation/Tween.h"
#include "engine/core/Random.h"
#include "kernel/ResPath.h"
#include "toolkit/Component.h"
#include "toolkit/Loader.h"

namespace {

constexpr std::string_view kSparkleLayerName = "sparkles";
constexpr float kSmallestSparkleValue = 0.01f;

// Accepts a range given either way round and lifts both ends to the floor: {5, 2} with floor 1
// gives 2 to 5, and {-3, 0} gives 1 to 1.
template <class T>
std::pair<T, T> OrderedAbove(Chest1EffectData::Range<T> range, T floor) {
  return {std::max(std::min(range.min, range.max), floor), std::max({range.min, range.max, floor})};
}

// Without a floor, negative values pass, which lets waves and turns go either way.
float DrawFrom(Chest1EffectData::Range<float> range, float floor = std::numeric_limits<float>::lowest()) {
  const auto [low, high] = OrderedAbove(range, floor);
  return Random::Range(low, high);
}

/// The layer that holds the stars. Disposing it ends the effect, as it owns the timer and the stars own their flights.
class SparkleLayer : public ui::Component {
 public:
  void SpawnChest1Effect() {
    if (!IsChest1EffectAlive()) return Dispose();
    // The floor gives each burst at least one star, even for counts of 0 or below.
    const auto [fewest, most] = OrderedAbove(data.spawnCount, 1);
    for (int count = Random::Range(fewest, most + 1); count > 0; --count) SpawnChest1Star();
    // The interval is kept above 0, so that bursts cannot follow each other without a pause.
    Tween::Start(this, DrawFrom(data.spawnInterval, kSmallestSparkleValue)).OnComplete([this] { SpawnChest1Effect(); });
  }

  Chest1EffectData data;
  Ref<ui::Widget> owner;

 private:
  // The layer's parent is the box, so the last test asks whether the box itself is still attached
  // to something.
  bool IsChest1EffectAlive() const { return owner && owner->Parent() && Parent() && Parent()->Parent(); }

  void SpawnChest1Star() {
    const Ptr<ui::Loader> star = ui::Loader::Create();
    star->SetUrl(ResPath::GetUIKit_Icon("xx_effect"));
    if (star->Picture()) star->SetSize(star->Picture()->size);
    star->SetPivot({0.5f, 0.5f}, /*asAnchor=*/true);
    AddChild(star);

    const std::function<void(float)> showAt = PlanFlight(star);
    // Places the star at once, so that it is not seen unplaced before the tween's first step.
    showAt(0);
    Tween::Start(star, DrawFrom(data.moveDuration, kSmallestSparkleValue), showAt).OnComplete([star] {
      star->Dispose();
    });
  }

  /// Returns what places the star at a share of its flight.
  std::function<void(float)> PlanFlight(Ptr<ui::Widget> star) const {
    constexpr float kStartAlpha = 0.75f;
    const float angle = Random::Range(0.0f, 2 * kPi);
    const Vec2 heading(std::cos(angle), std::sin(angle));
    const Vec2 center = Size() / 2.0f;
    const Vec2 target = center + heading * DrawFrom(data.moveDistance, 0);
    // The wave is at right angles to the heading, so it bends the path sideways.
    const Vec2 wave = Vec2(-heading.y, heading.x) * DrawFrom(data.waveOffset);
    const float startScale = DrawFrom(data.starStartScale, kSmallestSparkleValue);
    const float endScale = DrawFrom(data.starEndScale, kSmallestSparkleValue);
    const float startRotation = Random::Range(0.0f, 360.0f);
    // Despite the field's name, this is the turn over the whole flight, whatever its duration.
    const float turn = DrawFrom(data.rotateSpeed);

    return [=](float share) {
      const float smooth = glm::smoothstep(0.0f, 1.0f, share);
      // With centre (50, 50), target (90, 50) and wave (0, 10), the star is at (70, 60) halfway.
      // The sine is 0 at both ends, so it still lands on the target.
      star->SetPosition(Lerp(center, target, smooth) + wave * std::sin(share * kPi));
      star->SetScale(Vec2(Lerp(startScale, endScale, smooth)));
      star->SetRotation(startRotation + share * turn);
      star->SetAlpha(kStartAlpha * (1 - smooth));
    };
  }
};

}  // namespace

void UI_Utility::Effect_Chest1(Ptr<ui::Component> box, Ptr<ui::Widget> owner, const Chest1EffectData& data) {
  if (!box || !owner) return;
  // Removes a running layer first, so that a second start replaces the effect instead of doubling
  // it.
  StopChest1Effect(box);
  const Ptr<SparkleLayer> layer = ui::Widget::Make<SparkleLayer>();
  layer->name = kSparkleLayerName;
  layer->data = data;
  layer->owner = owner;
  // The layer covers the whole box and must let touches through to it.
  layer->SetTouchable(false);
  layer->SetSize(box->Size());
  box->AddChild(layer);
  // Comes after AddChild, because a layer without a parent takes the effect for ended and disposes
  // itself.
  layer->SpawnChest1Effect();
}

void UI_Utility::StopChest1Effect(Ptr<ui::Component> box) {
  // Finds the layer by the name given at the start; a box without one is left as it is.
  if (const Ptr<ui::Widget> layer = box->FindChild(kSparkleLayerName)) layer->Dispose();
}
