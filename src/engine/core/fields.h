/*
 * Builds the TypeInfo tables through which text reaches C++ members and methods. FieldCodec
 * chooses by member type how text is parsed and how references are re-pointed, and Fields wraps
 * the codec calls in lambdas that hold just a member pointer and take the component as an
 * argument. RegisterComponent ties them together: it fills a local TypeInfo, lets T::Describe add
 * to it through Fields, and moves the result into the registry. The work that needs no template
 * arguments is done by the fieldio functions.
 */
#pragma once
// Fields<T>: how a component type declares what scene files may set and call.
//
//   void PickItem::Describe(Fields<PickItem>& f) {
//       f.field("itemName", &PickItem::itemName)
//        .field("type", &PickItem::type, {{"passive", ItemType::passive}, {"active", ItemType::active}})
//        .method("Pick", &PickItem::Pick);
//   }
//
// and its folder's registration function lists it (game::RegisterPlayTypes):
//
//   engine::RegisterComponent<PickItem>(registry, "PickItem");
//
// Include this header only where types are described; it is not for other headers.
#include "engine/base/math_types.h"
#include "engine/base/resource_path.h"
#include "engine/base/value_parse.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/registry.h"
#include "engine/core/routine.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace fieldio {
bool SetObjectRef(Ref<GameObject>& ref, std::string_view text, FieldLoad& load);
bool SetComponentRef(RefBase& ref, std::string_view text, FieldLoad& load, const std::type_info& type,
                     Component* (*find)(GameObject*));
bool SetResource(ResourcePath& res, std::string_view text, FieldLoad& load);
bool SetEvent(Event& event, std::string_view text, FieldLoad& load);
void RemapRef(RefBase& ref, const RefRemap& remap);
void RemapEvent(Event& event, const RefRemap& remap);
void StartBoundRoutine(Component& owner, Routine routine);
} // namespace fieldio

// How one kind of member is read from text, copied and re-pointed.
template <class M, class = void> struct FieldCodec;

// Base for the codecs of values that hold no object references. With hasRefs false, Fields::field
// leaves the remap function of the field unset.
template <class M> struct PlainCodec {
    static void Remap(M&, const RefRemap&) {}
    static constexpr bool hasRefs = false;
};

template <> struct FieldCodec<bool> : PlainCodec<bool> {
    static constexpr const char* expected = "true or false";
    static bool Set(bool& m, std::string_view t, FieldLoad&) { return ParseBool(t, m); }
};
template <> struct FieldCodec<int> : PlainCodec<int> {
    static constexpr const char* expected = "a whole number";
    static bool Set(int& m, std::string_view t, FieldLoad&) { return ParseInt(t, m); }
};
template <> struct FieldCodec<float> : PlainCodec<float> {
    static constexpr const char* expected = "a number";
    static bool Set(float& m, std::string_view t, FieldLoad&) { return ParseFloat(t, m); }
};
template <> struct FieldCodec<std::string> : PlainCodec<std::string> {
    static constexpr const char* expected = "a text";
    // The text is taken as it stands, without trimming, so spaces at its ends are kept and an
    // empty text is a valid value.
    static bool Set(std::string& m, std::string_view t, FieldLoad&) {
        m = std::string(t);
        return true;
    }
};
template <> struct FieldCodec<Vector2> : PlainCodec<Vector2> {
    static constexpr const char* expected = "two numbers \"x y\"";
    static bool Set(Vector2& m, std::string_view t, FieldLoad&) { return ParseVector2(t, m); }
};
template <> struct FieldCodec<Vector3> : PlainCodec<Vector3> {
    static constexpr const char* expected = "numbers \"x y z\"";
    static bool Set(Vector3& m, std::string_view t, FieldLoad&) { return ParseVector3(t, m); }
};
template <> struct FieldCodec<Color> : PlainCodec<Color> {
    static constexpr const char* expected = "a colour \"#RRGGBB\", \"#RRGGBBAA\" or \"r g b [a]\"";
    static bool Set(Color& m, std::string_view t, FieldLoad&) { return ParseColor(t, m); }
};
template <> struct FieldCodec<ResourcePath> : PlainCodec<ResourcePath> {
    static constexpr const char* expected = "a resource path";
    static bool Set(ResourcePath& m, std::string_view t, FieldLoad& l) {
        return fieldio::SetResource(m, t, l);
    }
};
template <> struct FieldCodec<Event> {
    static constexpr const char* expected = "bindings \"object:Component.Method\" separated by \";\"";
    static constexpr bool hasRefs = true;
    static bool Set(Event& m, std::string_view t, FieldLoad& l) { return fieldio::SetEvent(m, t, l); }
    static void Remap(Event& m, const RefRemap& r) { fieldio::RemapEvent(m, r); }
};
template <> struct FieldCodec<Ref<GameObject>> {
    static constexpr const char* expected = "an object reference \"@path\"";
    static constexpr bool hasRefs = true;
    static bool Set(Ref<GameObject>& m, std::string_view t, FieldLoad& l) {
        return fieldio::SetObjectRef(m, t, l);
    }
    static void Remap(Ref<GameObject>& m, const RefRemap& r) { fieldio::RemapRef(m, r); }
};
// Set passes typeid(C) and a pointer to Find, so that one ordinary function, SetComponentRef, can
// serve every component type: Find does the typed lookup and the type is there to name in an
// error.
template <class C> struct FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
    static constexpr const char* expected = "a component reference \"@path\" or \"@path:Type\"";
    static constexpr bool hasRefs = true;
    static Component* Find(GameObject* g);
    static bool Set(Ref<C>& m, std::string_view t, FieldLoad& l) {
        return fieldio::SetComponentRef(m, t, l, typeid(C), &Find);
    }
    static void Remap(Ref<C>& m, const RefRemap& r) { fieldio::RemapRef(m, r); }
};
template <class X> struct FieldCodec<std::vector<X>> {
    static constexpr const char* expected = FieldCodec<X>::expected;
    static constexpr bool hasRefs = FieldCodec<X>::hasRefs;
    static bool SetItems(std::vector<X>& m, const std::vector<std::string>& items, FieldLoad& l) {
        // The vector gets its final size before the first item is read. Reference codecs hand the
        // address of m[i] to ResolveLater, and growing the vector item by item would leave those
        // addresses dangling. For the same reason it must not be resized before the references are
        // resolved.
        m.assign(items.size(), X{});
        bool ok = true;
        // Set stands before "&& ok", so a bad item does not stop the later ones from being read;
        // the result is false if one of them failed.
        for (size_t i = 0; i < items.size(); ++i)
            ok = FieldCodec<X>::Set(m[i], items[i], l) && ok;
        return ok;
    }
    // Reads a whole list from one text. SetItems can also be called directly with ready-made
    // items, which lets a string item contain spaces.
    static bool Set(std::vector<X>& m, std::string_view t, FieldLoad& l) {
        if constexpr (std::is_same_v<X, std::string>)
            return SetItems(m, SplitWhitespace(t), l);
        else
            return SetItems(m, SplitWords(t), l);
    }
    static void Remap(std::vector<X>& m, const RefRemap& r) {
        for (auto& x : m)
            FieldCodec<X>::Remap(x, r);
    }
};

template <class C>
Component* FieldCodec<Ref<C>, std::enable_if_t<std::is_base_of_v<Component, C>>>::Find(GameObject* g) {
    return g ? g->template GetComponent<C>() : nullptr;
}

template <class T> class Fields {
public:
    explicit Fields(TypeInfo& info) : info_(info) {}

    template <class M, class C> Fields& field(const char* name, M C::*member) {
        // C is deduced from the class that declares the member, so for an inherited member it is
        // the base and not T. That is why it is a parameter of its own and is checked here.
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the described type");
        using Codec = FieldCodec<M>;
        FieldInfo f;
        f.name = name;
        f.expected = Codec::expected;
        f.set = [member](Component& c, std::string_view text, FieldLoad& load) {
            return Codec::Set(Self(c).*member, text, load);
        };
        // The list codec is the one with SetItems, so setItems stays empty for single values.
        if constexpr (requires(M & m, const std::vector<std::string>& v, FieldLoad& l) {
                          Codec::SetItems(m, v, l);
                      })
            f.setItems = [member](Component& c, const std::vector<std::string>& items, FieldLoad& load) {
                return Codec::SetItems(Self(c).*member, items, load);
            };
        // Copies the member as it is. A copied reference still points at the original's target
        // until remap is run on the copy.
        f.copy = [member](Component& dst, const Component& src) {
            Self(dst).*member = static_cast<const T&>(src).*member;
        };
        if constexpr (Codec::hasRefs)
            f.remap = [member](Component& c, const RefRemap& r) { Codec::Remap(Self(c).*member, r); };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    // An enumeration read by member name.
    template <class E, class C>
    Fields& field(const char* name, E C::*member, std::vector<std::pair<const char*, E>> names) {
        static_assert(std::is_enum_v<E>);
        FieldInfo f;
        f.name = name;
        f.expected = "one of";
        // For the names passive and active the text becomes "one of passive active".
        for (auto& [n, v] : names)
            f.expected += std::string(" ") + n;
        // The lambda keeps its own copy of the list but not of the characters, so the names must
        // be string literals or live as long as the registry. Matching is case-sensitive, and a
        // text that matches none leaves the member unchanged.
        f.set = [member, names](Component& c, std::string_view text, FieldLoad&) {
            auto t = Trim(text);
            for (auto& [n, v] : names)
                if (t == n) return (Self(c).*member = v), true;
            return false;
        };
        f.copy = [member](Component& dst, const Component& src) {
            Self(dst).*member = static_cast<const T&>(src).*member;
        };
        info_.fields.push_back(std::move(f));
        return *this;
    }

    template <class R, class C> Fields& method(const char* name, R (C::*fn)()) {
        MethodInfo m;
        m.name = name;
        // The argument text is not looked at, so this call cannot fail and expected stays unset.
        m.call = [fn](Component& c, std::string_view) {
            Invoke<R>(c, [&] { return (Self(c).*fn)(); });
            return true;
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

    // Handles a method with one parameter. Arg drops const and reference, so a method taking const
    // std::string& is given a local std::string parsed from the text.
    template <class R, class C, class A> Fields& method(const char* name, R (C::*fn)(A)) {
        using Arg = std::remove_cvref_t<A>;
        MethodInfo m;
        m.name = name;
        m.expected = FieldCodec<Arg>::expected;
        m.call = [fn](Component& c, std::string_view text) {
            Arg value{};
            NullLoad load;
            // A text that cannot be read returns false before the method runs; Event::Invoke then
            // reports it together with expected.
            if (!FieldCodec<Arg>::Set(value, text, load)) return false;
            Invoke<R>(c, [&] { return (Self(c).*fn)(value); });
            return true;
        };
        info_.methods.push_back(std::move(m));
        return *this;
    }

private:
    // The cast is unchecked, so the component passed in must be a T. Event::Invoke ensures this by
    // finding it with GetComponent on the same TypeInfo.
    static T& Self(Component& c) { return static_cast<T&>(c); }
    template <class R, class F> static void Invoke(Component& c, F&& call) {
        // A method that returns a Routine has only produced it at this point; it is handed to the
        // component to be started. Other results are dropped.
        if constexpr (std::is_same_v<R, Routine>)
            fieldio::StartBoundRoutine(c, call());
        else
            call();
    }
    // The loader used while a method argument is parsed. No later resolving step follows a call,
    // so apply runs at once with null, while the local value it refers to still exists.
    struct NullLoad : FieldLoad {
        void ResolveLater(std::string, std::function<void(GameObject*)> apply) override { apply(nullptr); }
        void Error(const std::string&) override {}
        void Warning(const std::string&) override {}
    };
    TypeInfo& info_;
};

namespace fieldio {
void AddEnabledField(TypeInfo& info);
} // namespace fieldio

// Registers T under `name` (and, when given, as derived from the registered `baseName`, whose
// fields apply too). Registering a type again changes nothing, so every test program and run
// may call its registration functions as often as it likes.
template <class T>
void RegisterComponent(ComponentRegistry& registry, const char* name, const char* baseName = "") {
    // The test is by C++ type, so registering the same T under a second name keeps the first name.
    if (registry.Contains(std::type_index(typeid(T)))) return;
    TypeInfo info;
    info.name = name;
    info.baseName = baseName;
    info.type = std::type_index(typeid(T));
    info.create = [] { return std::make_unique<T>(); };
    // The dynamic_cast also accepts types derived from T, so a lookup by a base type finds a
    // derived component.
    info.isInstance = [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; };
    Fields<T> f(info);
    // Describe is optional: a type without one that accepts Fields<T>& is registered with no
    // fields or methods of its own.
    if constexpr (requires(Fields<T> & fl) { T::Describe(fl); }) T::Describe(f);
    // A type with a base name is skipped because the fields of the registered base apply to it
    // too, and "enabled" would come from there.
    if constexpr (std::is_base_of_v<Behaviour, T>)
        if (info.baseName.empty()) fieldio::AddEnabledField(info);
    // The Fields object still refers to info, so nothing may be described through it after this
    // move.
    registry.Add(std::move(info));
}

// The same on the process's registry.
template <class T> void RegisterComponent(const char* name, const char* baseName = "") {
    RegisterComponent<T>(ComponentRegistry::Get(), name, baseName);
}

} // namespace engine
