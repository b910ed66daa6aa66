/*
 * Turns field text into object and component references, resource paths and event targets, and
 * re-points references after a copy. Names of objects are not looked up here: they go to
 * load.ResolveLater with a callback that fills in the reference. A false result means the text has
 * the wrong form, while a well-formed text with an unknown component or method is reported through
 * load.Error.
 */
#include "engine/core/fields.h"

#include "engine/core/game_object.h"
#include "engine/io/resources.h"

namespace engine::fieldio {

namespace {
bool IsNullText(std::string_view t) {
    return t.empty() || t == "null" || t == "none";
}

std::string TypeNameOf(const std::type_info& type) {
    auto* info = ComponentRegistry::Get().Find(std::type_index(type));
    return info ? info->name : type.name();
}
} // namespace

bool SetObjectRef(Ref<GameObject>& ref, std::string_view text, FieldLoad& load) {
    auto t = Trim(text);
    if (IsNullText(t)) {
        ref.Reset();
        return true;
    }
    if (t.front() != '@' || t.size() < 2) return false;
    // The callback keeps the address of ref, so the field must stay where it is until the loader
    // has resolved the name. "@cup" asks for "cup".
    load.ResolveLater(std::string(t.substr(1)), [&ref](GameObject* g) { ref = g; });
    return true;
}

bool SetComponentRef(RefBase& ref, std::string_view text, FieldLoad& load, const std::type_info& type,
                     Component* (*find)(GameObject*)) {
    auto t = Trim(text);
    if (IsNullText(t)) {
        ref.ResetObject(nullptr);
        return true;
    }
    if (t.front() != '@' || t.size() < 2) return false;
    auto path = t.substr(1);
    // The component is chosen by the field's own type through find, so "@cup:PickItem" and "@cup"
    // both ask for the object "cup".
    if (auto colon = path.rfind(':'); colon != std::string_view::npos) path = path.substr(0, colon);
    std::string wanted = std::string(path);
    load.ResolveLater(wanted, [&ref, &load, &type, find, wanted](GameObject* g) {
        if (!g) return;
        Component* c = find(g);
        if (!c) load.Error("object \"" + wanted + "\" has no " + TypeNameOf(type) + " component");
        ref.ResetObject(c);
    });
    return true;
}

bool SetResource(ResourcePath& res, std::string_view text, FieldLoad& load) {
    auto t = std::string(Trim(text));
    res.path = t;
    if (t.empty()) return true;
    if (!Resources::IsSafePath(t)) {
        res.path.clear();
        return false;
    }
    // A missing file is only a warning and the path stays set, unlike a path that IsSafePath
    // refuses, which is cleared.
    if (!Resources::Exists(t)) load.Warning("resource \"" + t + "\" was not found under Resources");
    return true;
}

bool SetEvent(Event& event, std::string_view text, FieldLoad& load) {
    event.targets.clear();
    bool ok = true;
    size_t start = 0;
    // With <= an empty text or a trailing ";" gives one last empty piece, which is skipped: for
    // "a:B.C;" start goes 0, 6, 7 and the loop ends at size 6.
    while (start <= text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string_view::npos) end = text.size();
        auto piece = Trim(text.substr(start, end - start));
        start = end + 1;
        if (piece.empty()) continue;
        auto binding = ParseBinding(piece);
        if (!binding) {
            ok = false;
            continue;
        }
        auto* type = ComponentRegistry::Get().Find(binding->component);
        if (!type) {
            load.Error("binding \"" + std::string(piece) + "\" names the unknown component type \"" +
                       binding->component + "\"");
            continue;
        }
        if (!type->FindMethod(binding->method)) {
            load.Error("binding \"" + std::string(piece) + "\": " + binding->component +
                       " has no bindable method \"" + binding->method + "\"");
            continue;
        }
        event.targets.push_back(
            {{}, binding->component, binding->method, binding->argument, std::string(piece)});
        // An index is captured because a later push_back may move the targets in memory. Entries
        // must therefore keep their positions until the names are resolved.
        size_t index = event.targets.size() - 1;
        load.ResolveLater(binding->object,
                          [&event, index](GameObject* g) { event.targets[index].object = g; });
    }
    return ok;
}

void RemapRef(RefBase& ref, const RefRemap& remap) {
    if (auto* o = ref.GetObject()) ref.ResetObject(remap(o));
}

void RemapEvent(Event& event, const RefRemap& remap) {
    for (auto& t : event.targets)
        RemapRef(t.object, remap);
}

void StartBoundRoutine(Component& owner, Routine routine) {
    owner.StartRoutine(std::move(routine));
}

// Expects info to describe a Behaviour, since the casts below are unchecked; RegisterComponent
// tests this before calling.
void AddEnabledField(TypeInfo& info) {
    FieldInfo f;
    f.name = "enabled";
    f.expected = FieldCodec<bool>::expected;
    f.set = [](Component& c, std::string_view text, FieldLoad&) {
        bool v = true;
        if (!ParseBool(text, v)) return false;
        static_cast<Behaviour&>(c).InitEnabled(v);
        return true;
    };
    f.copy = [](Component& dst, const Component& src) {
        static_cast<Behaviour&>(dst).InitEnabled(static_cast<const Behaviour&>(src).enabled());
    };
    info.fields.push_back(std::move(f));
}

} // namespace engine::fieldio
