#pragma once
// The component registry: every component type that scene files may name declares its
// fields and bindable methods once (see fields.h) and registers under its type name, from its
// folder's registration function (engine::RegisterEngineTypes, game::RegisterGameTypes).
//
// The registry is process-wide on purpose: it says what the program contains, not what a run
// did. It is filled before the first run and reads the same for every run after; nothing of a
// run is kept in it.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Object;

// What a field's parser may ask of the file being read.
class FieldLoad {
public:
    virtual ~FieldLoad() = default;
    // Resolves an object path ("LevelCanvas/Back/cup", "." for the template root) once
    // every object of the file exists; `apply` receives null when nothing matched, after
    // the error was reported.
    virtual void ResolveLater(std::string path, std::function<void(GameObject*)> apply) = 0;
    virtual void Error(const std::string& message) = 0;
    virtual void Warning(const std::string& message) = 0;
};

using RefRemap = std::function<Object*(Object*)>;

struct FieldInfo {
    std::string name;
    std::string expected; // the form a value must take, for error lines
    // Sets the field from one attribute value; false when the text does not parse.
    std::function<bool(Component&, std::string_view, FieldLoad&)> set;
    // Sets a list field from the items of a child element; empty for scalar fields.
    std::function<bool(Component&, const std::vector<std::string>&, FieldLoad&)> setItems;
    std::function<void(Component&, const Component&)> copy;
    // Points references at their copies after Instantiate; empty for plain values.
    std::function<void(Component&, const RefRemap&)> remap;
};

struct MethodInfo {
    std::string name;
    std::string expected; // the argument's form, empty for methods without one
    // Calls the method; false when the argument does not parse.
    std::function<bool(Component&, std::string_view argument)> call;
};

struct TypeInfo {
    std::string name;
    std::string baseName;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::function<bool(const Component*)> isInstance;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    const TypeInfo* base = nullptr;

    // Own fields first, then the base type's.
    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

class ComponentRegistry {
public:
    static ComponentRegistry& Get();
    // Adds a type; a second type under a name already taken is refused with an error line.
    void Add(TypeInfo info);
    bool Contains(std::type_index type) const { return byType_.count(type) != 0; }
    // Null when the name is not registered.
    const TypeInfo* Find(std::string_view name);
    const TypeInfo* Find(std::type_index type);
    template <class T> const TypeInfo* Of() { return Find(std::type_index(typeid(T))); }
    std::vector<std::string> Names() const;

private:
    void LinkBases();
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
    bool linked_ = false;
};

} // namespace engine
