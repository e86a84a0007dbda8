/*
 * Turns member pointers into the type-erased entries of a ComponentType. FieldTraits picks a
 * field's kind and assignment from the member's C++ type at compile time, and argKind and parseArg
 * do the same for an operation's argument. Each entry is a closure that takes a plain Component&
 * and casts it to T without a check, so a table may be applied only to components of the type it
 * describes. build() moves the collected name and lists out, so one builder makes one type.
 */
#pragma once
// describe<T>("Name").field(...).op(...).build(): the one table of a component type.
//
//   const ComponentType& Blinker::staticType() {
//     static const ComponentType type = describe<Blinker>("Blinker")
//         .field("period", &Blinker::period_)
//         .field("target", &Blinker::target_)
//         .op("Toggle", &Blinker::toggle)
//         .build();
//     return type;
//   }
//
// Field kinds follow the member's C++ type (a member of a settings struct is described as
// .field("settings.speed", &T::settings_, &Settings::speed)); operations take no argument or one
// string, int or float, and an operation returning a Routine starts it as a timed sequence.

#include <charconv>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace cradle {

// Left undefined on purpose of the lookup: a member whose type has no specialization below stops
// the build instead of failing when a scene loads.
template <class M>
struct FieldTraits;

// As in the other traits, std::get throws std::bad_variant_access when the value holds another
// alternative. The caller must therefore match the value to the declared kind first: long long for
// Int, double for Float, and so on.
template <>
struct FieldTraits<int> {
  static constexpr FieldKind kind = FieldKind::Int;
  static std::string assign(int& m, const FieldValue& v) {
    m = static_cast<int>(std::get<long long>(v.v));
    return {};
  }
};
template <>
struct FieldTraits<float> {
  static constexpr FieldKind kind = FieldKind::Float;
  static std::string assign(float& m, const FieldValue& v) {
    m = static_cast<float>(std::get<double>(v.v));
    return {};
  }
};
template <>
struct FieldTraits<double> {
  static constexpr FieldKind kind = FieldKind::Float;
  static std::string assign(double& m, const FieldValue& v) {
    m = std::get<double>(v.v);
    return {};
  }
};
template <>
struct FieldTraits<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
  static std::string assign(bool& m, const FieldValue& v) {
    m = std::get<bool>(v.v);
    return {};
  }
};
template <>
struct FieldTraits<std::string> {
  static constexpr FieldKind kind = FieldKind::String;
  static std::string assign(std::string& m, const FieldValue& v) {
    m = std::get<std::string>(v.v);
    return {};
  }
};
template <>
struct FieldTraits<Vec3> {
  static constexpr FieldKind kind = FieldKind::Vec3;
  static std::string assign(Vec3& m, const FieldValue& v) {
    m = std::get<Vec3>(v.v);
    return {};
  }
};
template <>
struct FieldTraits<ObjectRef> {
  static constexpr FieldKind kind = FieldKind::Object;
  static std::string assign(ObjectRef& m, const FieldValue& v) {
    // The raw pointer converts to a handle here; nullptr gives an empty one.
    m = std::get<GameObject*>(v.v);
    return {};
  }
};
// A component reference arrives as the object that carries the component, and the component is
// looked up here. That object must therefore have its components attached before the reference is
// assigned.
template <class C>
struct FieldTraits<Ref<C>> {
  static constexpr FieldKind kind = FieldKind::Component;
  static std::string assign(Ref<C>& m, const FieldValue& v) {
    GameObject* object = std::get<GameObject*>(v.v);
    if (!object) {
      m = {};
      return {};
    }
    C* found = object->getComponent<C>();
    // The member keeps its earlier value when the object lacks the component; only a null object
    // clears it.
    if (!found) return "no " + C::staticType().name() + " on '" + object->path() + "'";
    m = found;
    return {};
  }
};
template <class E>
struct FieldTraits<std::vector<E>> {
  static constexpr FieldKind kind = FieldKind::List;
  static constexpr FieldKind element = FieldTraits<E>::kind;
  // FieldInfo has room for a single element kind, so a nested list could not be described.
  static_assert(element != FieldKind::List, "lists of lists are not supported");
  static std::string assign(std::vector<E>& m, const FieldValue& v) {
    const auto& list = std::get<FieldValue::List>(v.v);
    // Elements are built in a separate vector and moved in at the end, so one bad element leaves
    // the member as it was. The error is prefixed with its index: a failure in the third element
    // starts with "[2]: ".
    std::vector<E> out(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      std::string err = FieldTraits<E>::assign(out[i], list[i]);
      if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
    }
    m = std::move(out);
    return {};
  }
};

namespace detail {

// Whatever is neither int nor float counts as String, and parseArg then constructs it from the
// text. A parameter type that cannot be made from a string_view, such as bool, does not compile.
template <class A>
ArgKind argKind() {
  if constexpr (std::is_same_v<A, int>)
    return ArgKind::Int;
  else if constexpr (std::is_same_v<A, float>)
    return ArgKind::Float;
  else
    return ArgKind::String;
}

// Converts the textual argument of a call by name; returns an error, empty on success.
template <class A>
std::string parseArg(std::string_view text, A& out) {
  if constexpr (std::is_same_v<A, int> || std::is_same_v<A, float>) {
    // from_chars skips no leading blanks and stops at the first character that does not fit, so
    // the end must be compared too. For an int, "12" gives 12, while "12px" stops after two
    // characters and " 12" at once, and both are errors.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
      return std::string("expects ") + (std::is_same_v<A, int> ? "an integer" : "a number") +
             " argument, got '" + std::string(text) + "'";
    return {};
  } else {
    out = A(text);
    return {};
  }
}

// Only a Routine has an effect here, started on the component itself; a result of another type is
// dropped.
template <class T, class R>
void finish(T& self, R&& result) {
  if constexpr (std::is_same_v<std::decay_t<R>, Routine>) self.startSequence(std::move(result));
}

}  // namespace detail

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(std::string name) : name_(std::move(name)) {}

  template <class M>
  TypeBuilder& field(std::string name, M T::*member) {
    // Int is just a filler for fields that are not lists. A std::vector<float> member gets kind
    // List and element Float.
    FieldKind element = FieldKind::Int;
    if constexpr (FieldTraits<M>::kind == FieldKind::List) element = FieldTraits<M>::element;
    fields_.push_back({std::move(name), FieldTraits<M>::kind, element,
                       [member](Component& c, const FieldValue& v) {
                         // The member pointer is captured by value, so the closure stays valid
                         // after the builder is gone.
                         return FieldTraits<M>::assign(static_cast<T&>(c).*member, v);
                       }});
    return *this;
  }

  // A member of a plain settings object the script holds by value. Its table name is
  // "outer.inner"; a scene file sets it as {"outer": {"inner": value}}.
  template <class S, class M>
  TypeBuilder& field(std::string name, S T::*outer, M S::*inner) {
    FieldKind element = FieldKind::Int;
    if constexpr (FieldTraits<M>::kind == FieldKind::List) element = FieldTraits<M>::element;
    fields_.push_back({std::move(name), FieldTraits<M>::kind, element,
                       [outer, inner](Component& c, const FieldValue& v) {
                         // The operators apply left to right: first the settings object inside the
                         // component, then the member inside that object.
                         return FieldTraits<M>::assign(static_cast<T&>(c).*outer.*inner, v);
                       }});
    return *this;
  }

  template <class R>
  TypeBuilder& op(std::string name, R (T::*fn)()) {
    // Text passed to an operation without a parameter is ignored, and the call reports success.
    ops_.push_back({std::move(name), ArgKind::None, [fn](Component& c, std::string_view) {
                      T& self = static_cast<T&>(c);
                      // The split is needed because a void result cannot be passed to finish as an
                      // argument.
                      if constexpr (std::is_void_v<R>)
                        (self.*fn)();
                      else
                        detail::finish(self, (self.*fn)());
                      return std::string();
                    }});
    return *this;
  }

  // Arg drops const and the reference, so an operation taking const std::string& is parsed into a
  // local std::string and then called with it.
  template <class R, class A>
  TypeBuilder& op(std::string name, R (T::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    ops_.push_back(
        {std::move(name), detail::argKind<Arg>(), [fn](Component& c, std::string_view text) {
           Arg arg{};
           std::string err = detail::parseArg(text, arg);
           // Bad text returns before the operation runs, so the component is left untouched.
           if (!err.empty()) return err;
           T& self = static_cast<T&>(c);
           if constexpr (std::is_void_v<R>)
             (self.*fn)(arg);
           else
             detail::finish(self, (self.*fn)(arg));
           return std::string();
         }});
    return *this;
  }

  ComponentType build() {
    std::function<std::unique_ptr<Component>()> factory;
    // A class without a default constructor, or an abstract one, keeps an empty factory: it can
    // still be described, but creatable() is false and create() gives null.
    if constexpr (std::is_default_constructible_v<T>)
      factory = [] { return std::make_unique<T>(); };
    // A call that T (or a base between it and Component) declares names a member of that
    // class; one only inherited from Component names Component's own empty one.
    using Call = void (Component::*)();
    // A script that declares only update() gets {false, true, false}: &T::update has a type naming
    // T, while the other two still name Component. Each of the three must be accessible and not
    // overloaded in T, or taking its address does not compile.
    const FramePasses passes{!std::is_same_v<decltype(&T::fixedUpdate), Call>,
                             !std::is_same_v<decltype(&T::update), Call>,
                             !std::is_same_v<decltype(&T::lateUpdate), Call>};
    return ComponentType(std::move(name_), std::move(factory), std::move(fields_), std::move(ops_),
                         passes);
  }

 private:
  std::string name_;
  std::vector<FieldInfo> fields_;
  std::vector<OpInfo> ops_;
};

template <class T>
TypeBuilder<T> describe(std::string name) {
  return TypeBuilder<T>(std::move(name));
}

}  // namespace cradle
