// What the generated view classes are made of.
#pragma once

#include <vector>

#include "toolkit/Component.h"
#include "toolkit/Packages.h"

namespace ui {

/// A component's controllers, children and transitions, in the order in which its view declares them.
class Members {
 public:
  explicit Members(std::vector<Object*> objects) : objects(std::move(objects)) {}

  /// Throws if the object is of another kind than the member.
  template <class T>
  void Bind(int index, Ref<T>& member) const {
    member = Cast<T>(objects.at(index)).Get();
  }

 private:
  std::vector<Object*> objects;
};

template <class View>
Ptr<Component> MakeView() {
  return Widget::Make<View>();
}

template <class View>
void RegisterView() {
  RegisterClass(View::URL, &MakeView<View>);
}

/// Null if the item is missing; throws if its class has not been registered.
template <class View>
Ptr<View> CreateView(std::string_view package, std::string_view item) {
  const Ptr<Component> object = CreateObject(package, item);
  return object ? Cast<View>(object) : nullptr;
}

}  // namespace ui
