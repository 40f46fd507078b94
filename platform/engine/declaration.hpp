/*
 * Turns typed C++ members and methods into the untyped tables of a ComponentType. A declared field
 * becomes a lambda that casts the Component to T and passes the JSON value to the FieldTraits
 * specialisation picked by the member's type; a declared operation becomes a function pointer that
 * unpacks an Arg and calls the method. Declarations write through a reference, so the
 * ComponentType must outlive the Declaration, and its ops must stay sorted for find_op's binary
 * search.
 */
#pragma once
// What a component class declares once: its scene fields and its named operations.
//
//   void 叉车::declare(Declaration<叉车>& d) {
//     d.field("序号", &叉车::序号);
//     d.op<&叉车::去卸货>("去卸货");
//   }

#include <algorithm>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/component.hpp"
#include "platform/engine/handles.hpp"
#include "platform/engine/scene_object.hpp"

namespace platform::engine {

// A template (an object tree from the resource store) named by its resource path.
struct TemplateRef {
  std::string path;
  explicit operator bool() const { return !path.empty(); }
};

// What a field assignment may ask of the loader.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // "/a/b" from the scene's roots; "a/b" from the component's own object; "." is that object.
  virtual SceneObject* resolve_path(std::string_view path) = 0;
  virtual void error(std::string message) = 0;
};

// The unnamed second parameter lets a specialisation apply by condition, through enable_if. The
// general template has no body, so declaring a field of an unsupported type fails to compile
// instead of failing when a scene loads.
template <class F, class = void>
struct FieldTraits;

namespace detail {
bool assign_object(ObjectRef& out, const Json& value, FieldContext& ctx);
std::string describe(const Json& value);
bool read_vec(const Json& value, float* out, int n, FieldContext& ctx);
bool read_colour(const Json& value, glm::vec4& out, FieldContext& ctx);
}  // namespace detail

template <>
struct FieldTraits<bool> {
  static constexpr std::string_view kind = "bool";
  static bool assign(bool& out, const Json& v, FieldContext& ctx) {
    if (!v.is_boolean())
      return ctx.error("expected true or false, got " + detail::describe(v)), false;
    out = v.get<bool>();
    return true;
  }
};

template <class I>
struct FieldTraits<I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool>>> {
  static constexpr std::string_view kind = "integer";
  static bool assign(I& out, const Json& v, FieldContext& ctx) {
    if (!v.is_number_integer())
      return ctx.error("expected an integer, got " + detail::describe(v)), false;
    // Reading at 64 bits first lets the range check see the number as written: 3000000000 for a
    // 32-bit signed field is reported, not wrapped to -1294967296.
    auto value = v.get<std::int64_t>();
    if (value < std::numeric_limits<I>::min() || value > std::numeric_limits<I>::max())
      return ctx.error("integer " + std::to_string(value) + " is out of range"), false;
    out = static_cast<I>(value);
    return true;
  }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr std::string_view kind = "integer";
  static bool assign(E& out, const Json& v, FieldContext& ctx) {
    std::underlying_type_t<E> raw{};
    // The underlying type's trait does the checks. Its result is not compared with the
    // enumerators, so a component may receive a value that has no name.
    if (!FieldTraits<std::underlying_type_t<E>>::assign(raw, v, ctx)) return false;
    out = static_cast<E>(raw);
    return true;
  }
};

template <class F>
struct FieldTraits<F, std::enable_if_t<std::is_floating_point_v<F>>> {
  static constexpr std::string_view kind = "number";
  static bool assign(F& out, const Json& v, FieldContext& ctx) {
    if (!v.is_number()) return ctx.error("expected a number, got " + detail::describe(v)), false;
    out = v.get<F>();
    return true;
  }
};

template <>
struct FieldTraits<std::string> {
  static constexpr std::string_view kind = "string";
  static bool assign(std::string& out, const Json& v, FieldContext& ctx) {
    if (!v.is_string()) return ctx.error("expected a string, got " + detail::describe(v)), false;
    out = v.get<std::string>();
    return true;
  }
};

template <>
struct FieldTraits<glm::vec2> {
  static constexpr std::string_view kind = "[x, y]";
  static bool assign(glm::vec2& out, const Json& v, FieldContext& ctx) {
    return detail::read_vec(v, &out.x, 2, ctx);
  }
};

template <>
struct FieldTraits<glm::vec3> {
  static constexpr std::string_view kind = "[x, y, z]";
  static bool assign(glm::vec3& out, const Json& v, FieldContext& ctx) {
    return detail::read_vec(v, &out.x, 3, ctx);
  }
};

// Colours: "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1.
template <>
struct FieldTraits<glm::vec4> {
  static constexpr std::string_view kind = "colour";
  static bool assign(glm::vec4& out, const Json& v, FieldContext& ctx) {
    return detail::read_colour(v, out, ctx);
  }
};

template <>
struct FieldTraits<TemplateRef> {
  static constexpr std::string_view kind = "template path";
  static bool assign(TemplateRef& out, const Json& v, FieldContext& ctx) {
    // Null clears the path and counts as success. A string is stored as it stands; whether such a
    // template exists is not checked here.
    if (v.is_null()) return out = {}, true;
    if (!v.is_string())
      return ctx.error("expected a template path, got " + detail::describe(v)), false;
    out.path = v.get<std::string>();
    return true;
  }
};

template <>
struct FieldTraits<ObjectRef> {
  static constexpr std::string_view kind = "object";
  static bool assign(ObjectRef& out, const Json& v, FieldContext& ctx) {
    return detail::assign_object(out, v, ctx);
  }
};

template <class T>
struct FieldTraits<Ref<T>> {
  static constexpr std::string_view kind = "component";
  static bool assign(Ref<T>& out, const Json& v, FieldContext& ctx) {
    ObjectRef object;
    if (!detail::assign_object(object, v, ctx)) return false;
    // An empty reference is a valid value: it clears the field, and must be caught before the
    // lookup below dereferences it.
    if (!object) return out = {}, true;
    T* component = object->template get<T>();
    if (!component)
      return ctx.error("object \"" + object->path() + "\" has no component of the field's kind"),
             false;
    out = Ref<T>(component);
    return true;
  }
};

template <class E>
struct FieldTraits<std::vector<E>> {
  static constexpr std::string_view kind = "list";
  static bool assign(std::vector<E>& out, const Json& v, FieldContext& ctx) {
    if (!v.is_array()) return ctx.error("expected a list, got " + detail::describe(v)), false;
    std::vector<E> items;
    bool ok = true;
    for (const auto& item : v) {
      E element{};
      // Assign stands left of && so that it runs for each item even after a failure, and one load
      // can report several bad items. A bad item keeps its place: [1, "x", 3] for a list of int
      // gives 1, 0, 3 and returns false.
      ok = FieldTraits<E>::assign(element, item, ctx) && ok;
      items.push_back(std::move(element));
    }
    out = std::move(items);
    return ok;
  }
};

template <class T>
class Declaration {
 public:
  explicit Declaration(ComponentType& type) : type_(type) {}

  // A member of T or of one of its bases (a component that holds a plain struct's fields).
  template <class F, class Holder>
    requires std::is_base_of_v<Holder, T>
  Declaration& field(std::string_view name, F Holder::*member) {
    // Holder is deduced from the member pointer, since a pointer to an inherited member carries
    // the base's type. The static_cast is unchecked: the binding may only be applied to a
    // component that really is a T.
    type_.fields.push_back({std::string(name), FieldTraits<F>::kind,
                            [member](Component& c, const Json& v, FieldContext& ctx) {
                              return FieldTraits<F>::assign(static_cast<T&>(c).*member, v, ctx);
                            }});
    return *this;
  }

  template <auto Method>
  Declaration& op(std::string_view name) {
    OpBinding binding{intern_op(name), kind_of_method(Method), &thunk<Method>};
    // Insertion at the lower bound keeps ids ascending: with 2, 5 and 9 present, 7 goes before 9.
    // An id already there is overwritten, so the last declaration of a name wins.
    auto it = std::lower_bound(type_.ops.begin(), type_.ops.end(), binding.id,
                               [](const OpBinding& b, OpId id) { return b.id < id; });
    if (it != type_.ops.end() && it->id == binding.id)
      *it = binding;
    else
      type_.ops.insert(it, binding);
    return *this;
  }

 private:
  // These overloads deduce the parameter from the method's type. A const method or one with two
  // parameters matches neither, so op rejects it at compile time.
  template <class C, class R>
  static constexpr ArgKind kind_of_method(R (C::*)()) {
    return ArgKind::none;
  }
  template <class C, class R, class A>
  static constexpr ArgKind kind_of_method(R (C::*)(A)) {
    return arg_kind_of<A>();
  }

  // Method is a template argument, not a captured value, so each method gets its own plain
  // function, which OpBinding::call can point to.
  template <auto Method>
  static void thunk(Component& self, const Arg& arg) {
    call_method(static_cast<T&>(self), Method, arg);
  }
  template <class C, class R>
  static void call_method(T& self, R (C::*method)(), const Arg&) {
    (self.*method)();
  }
  template <class C, class R, class A>
  static void call_method(T& self, R (C::*method)(A), const Arg& arg) {
    using U = std::remove_cvref_t<A>;
    // std::get throws when the Arg holds another type, which is why Engine::call compares kinds
    // first. A string_view parameter looks into the Arg's own string, so a method that keeps the
    // text must copy it. An enum travels as its underlying integer.
    if constexpr (std::is_same_v<U, std::string_view>)
      (self.*method)(std::get<std::string>(arg));
    else if constexpr (std::is_enum_v<U>)
      (self.*method)(static_cast<U>(std::get<std::underlying_type_t<U>>(arg)));
    else
      (self.*method)(std::get<U>(arg));
  }

  ComponentType& type_;
};

}  // namespace platform::engine
