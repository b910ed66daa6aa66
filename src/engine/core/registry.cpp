/*
 * Keeps the component types by name and by C++ type, and searches their fields and methods along
 * the base chain. Add stores a type without resolving its base; the next Find links the base
 * pointers. A derived type may therefore be registered before its base.
 */
#include "engine/core/registry.h"

#include "engine/base/console.h"

namespace engine {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (auto* t = this; t; t = t->base)
        for (auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (auto* t = this; t; t = t->base)
        for (auto& m : t->methods)
            if (m.name == method) return &m;
    return nullptr;
}

// Unlike FindField, which stops at the first match, this visits a name twice when a type and its
// base both declare it.
void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
    for (auto* t = this; t; t = t->base)
        for (auto& f : t->fields)
            fn(f);
}

ComponentRegistry& ComponentRegistry::Get() {
    static ComponentRegistry registry;
    return registry;
}

void ComponentRegistry::Add(TypeInfo info) {
    if (byName_.count(info.name)) {
        Console::Error("REGISTRY: component type \"" + info.name + "\" registered twice");
        return;
    }
    // The TypeInfo stays at one heap address when its unique_ptr moves into byName_, so the raw
    // pointers in byType_ and `base` hold.
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    byType_[owned->type] = owned.get();
    byName_[owned->name] = std::move(owned);
    linked_ = false;
}

void ComponentRegistry::LinkBases() {
    if (linked_) return;
    // Set before the loop, so a missing base is reported once per linking pass and not on every
    // lookup.
    linked_ = true;
    for (auto& [name, info] : byName_) {
        if (info->baseName.empty()) continue;
        auto it = byName_.find(info->baseName);
        if (it == byName_.end()) {
            Console::Error("REGISTRY: base type \"" + info->baseName + "\" of \"" + name +
                           "\" is not registered");
            continue;
        }
        info->base = it->second.get();
    }
}

const TypeInfo* ComponentRegistry::Find(std::string_view name) {
    LinkBases();
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

const TypeInfo* ComponentRegistry::Find(std::type_index type) {
    LinkBases();
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [name, info] : byName_)
        out.push_back(name);
    return out;
}

} // namespace engine
