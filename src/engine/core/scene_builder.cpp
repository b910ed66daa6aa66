/*
 * Turns scene and template XML into objects, components and field values. The Build methods
 * recurse through the elements, while stack_ holds the open ones to give errors a place and object
 * paths a scope. Fields that refer to objects are queued and resolved after the tree is built, so
 * they may name objects written further on. Finish must come last, as it wakes the top objects
 * gathered on the way. Most mistakes are counted and reported, and building goes on with the rest.
 */
#include "engine/core/scene_builder.h"

#include "engine/base/console.h"
#include "engine/base/value_parse.h"
#include "engine/core/content_errors.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/core/scene.h"
#include "engine/core/scene_manager.h"
#include "engine/io/resources.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {
// False means the file was not found or read. Malformed XML still gives true, so callers must test
// ok() as well.
bool LoadContentDocument(xml::Document& doc, const std::string& path) {
    auto file = Resources::LocateContent(path, {".xml"});
    auto text = file ? Resources::ReadFile(*file) : std::nullopt;
    if (!text) return false;
    doc.Parse(std::move(*text), path + ".xml");
    return true;
}

// Joins the names for an error message: name and tag become "name, tag".
std::string AllowedList(std::initializer_list<const char*> allowed) {
    std::string out;
    for (auto* a : allowed)
        out += (out.empty() ? "" : ", ") + std::string(a);
    return out;
}
} // namespace

namespace {
// Templates read in this run, by path: a run on other content reads its own.
struct TemplateCache {
    std::map<std::string, std::unique_ptr<xml::Document>> documents;
};
} // namespace

const xml::Document* LoadTemplateDocument(const std::string& templatePath) {
    auto& cache = Run<TemplateCache>().documents;
    auto it = cache.find(templatePath);
    if (it != cache.end()) return it->second.get();
    auto doc = std::make_unique<xml::Document>();
    // A missing file is not cached, so the next call looks for it again. One with an XML error is
    // cached, and the caller finds the error through ok().
    if (!LoadContentDocument(*doc, templatePath)) return nullptr;
    return cache.emplace(templatePath, std::move(doc)).first->second.get();
}

std::string SceneBuilder::Where() const {
    // Takes precedence while references are resolved, when the element that wrote them is no
    // longer on the stack.
    if (!resolvingWhere_.empty()) return resolvingWhere_;
    if (stack_.empty()) return "";
    return stack_.back().doc->Where(stack_.back().node);
}

void SceneBuilder::Error(const std::string& message) {
    ++errors_;
    ContentErrors::Report(Where() + ": " + message);
}

void SceneBuilder::Warning(const std::string& message) {
    ++warnings_;
    Console::Warning(Where() + ": " + message);
}

void SceneBuilder::ResolveLater(std::string path, std::function<void(GameObject*)> apply) {
    // The place is stored as text now, because the element will have been popped by the time the
    // reference is resolved. Outside WriteField the key is empty, so no later field write drops
    // the entry.
    pending_.push_back({std::move(path), std::move(apply), Where(),
                        stack_.empty() ? nullptr : stack_.back().scope, writing_});
}

bool SceneBuilder::WriteField(Component& c, const FieldInfo& f, const std::function<bool()>& set) {
    const FieldKey key{&c, &f};
    // Must run before set, which may queue new entries under the same key. If a template wrote
    // "cup" and an override writes "plate", only "plate" is left to resolve.
    std::erase_if(pending_, [&](const Pending& p) { return p.key == key; });
    writing_ = key;
    bool ok = set();
    writing_ = {};
    return ok;
}

bool SceneBuilder::BuildScene(const std::string& file, Scene& scene) {
    scene_ = &scene;
    xml::Document doc;
    if (!LoadContentDocument(doc, file)) {
        // Reported directly because the stack is still empty and Error would have no place to
        // name.
        ++errors_;
        ContentErrors::Report(file + ".xml: the scene file was not found under " +
                              Resources::ContentRoot().string());
        return false;
    }
    if (!doc.ok()) {
        ++errors_;
        ContentErrors::Report(doc.path() + ":" + std::to_string(doc.errorLine()) +
                              ": XML error: " + doc.error());
        return false;
    }
    pugi::xml_node root = doc.root();
    // Scene files have no scope, so their paths are looked up from the scene's roots.
    stack_.push_back({&doc, root, nullptr});
    // A wrong root name is reported, but its children are still built. The result is then true,
    // and errors() tells the difference.
    if (std::string_view(root.name()) != "scene")
        Error("the root element must be <scene>, not <" + std::string(root.name()) + ">");
    for (auto a : root.attributes())
        if (std::string_view(a.name()) != "name")
            Error("unknown attribute \"" + std::string(a.name()) + "\" on <scene> (expected name)");
    for (auto child : root.children()) {
        if (child.type() != pugi::node_element) continue;
        stack_.push_back({&doc, child, nullptr});
        std::string_view kind = child.name();
        ++depth_;
        if (kind == "object")
            BuildObject(child, nullptr, nullptr, false);
        else if (kind == "instance")
            BuildInstance(child, nullptr);
        else
            Error("unknown element <" + std::string(kind) +
                  "> at the top of a scene (expected <object> or <instance>)");
        --depth_;
        stack_.pop_back();
    }
    // References are resolved while the document still lives: their messages quote it.
    ResolveAll();
    stack_.pop_back();
    return true;
}

GameObject* SceneBuilder::BuildTemplate(const std::string& templatePath, GameObject* parent, Scene& scene) {
    scene_ = &scene;
    ++depth_;
    GameObject* g = BuildFromTemplate(templatePath, parent);
    --depth_;
    // Sets the references but wakes nothing; the caller still has to call Finish.
    ResolveAll();
    return g;
}

GameObject* SceneBuilder::NewObject(const std::string& name, GameObject* parent) {
    std::unique_ptr<GameObject> obj(new GameObject(name));
    GameObject* raw = obj.get();
    // The parent's scene wins over the one being built, so a child is in the same scene as its
    // parent.
    raw->scene_ = parent ? parent->scene_ : scene_;
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
    if (parent)
        parent->children_.push_back(std::move(obj));
    else
        scene_->roots_.push_back(std::move(obj));
    // An object under a parent that is not live is woken along with that parent. One placed under
    // a live parent has nothing above it left to wake, so it is listed itself.
    if (!parent || parent->live_) newRoots_.push_back(Ref<GameObject>(raw));
    return raw;
}

void SceneBuilder::ApplyObjectAttributes(pugi::xml_node node, GameObject* target,
                                         std::initializer_list<const char*> allowed) {
    for (auto a : node.attributes()) {
        std::string_view n = a.name();
        if (std::find_if(allowed.begin(), allowed.end(), [&](const char* s) { return n == s; }) ==
            allowed.end()) {
            Error("unknown attribute \"" + std::string(n) + "\" on <" + node.name() + "> (expected " +
                  AllowedList(allowed) + ")");
            // Only the unknown attribute is skipped; the others still apply.
            continue;
        }
        // The allowed "template" and "path" attributes match none of these tests, since the
        // callers read them.
        if (n == "name") target->SetName(a.value());
        if (n == "tag") target->SetTag(a.value());
        if (n == "active") {
            bool active = true;
            if (!ParseBool(a.value(), active)) {
                Error("active=\"" + std::string(a.value()) + "\" is not true or false");
                continue;
            }
            target->SetActive(active);
        }
    }
}

GameObject* SceneBuilder::BuildObject(pugi::xml_node node, GameObject* parent, GameObject* scope,
                                      bool scopeIsSelf) {
    GameObject* g = NewObject(xml::Attr(node, "name", "GameObject"), parent);
    // A template's top object is the scope for everything inside it, so its paths work wherever
    // the template is placed.
    if (scopeIsSelf) scope = g;
    // The frame was pushed before the object existed, so a template's scope can only be filled in
    // now.
    stack_.back().scope = scope;
    ApplyObjectAttributes(node, g, {"name", "tag", "active"});
    BuildChildren(node, g, scope, false);
    return g;
}

GameObject* SceneBuilder::BuildInstance(pugi::xml_node node, GameObject* parent) {
    std::string path = xml::Attr(node, "template");
    if (path.empty()) {
        Error("<instance> needs a template attribute");
        return nullptr;
    }
    // This is the scope of the file that places the instance, not of the template. References
    // written in the instance's overrides are therefore looked up from the outside.
    GameObject* scope = stack_.back().scope;
    // An instance placed inactive hides all it holds: nothing of it is loaded ahead.
    bool active = true;
    // Read ahead because the attribute is applied only after the template is built, too late to
    // hold back its prefetching. A bad value counts as not hidden here and is reported by
    // ApplyObjectAttributes.
    const bool hidden = ParseBool(xml::Attr(node, "active", "true").c_str(), active) && !active;
    // Adds 1 or 0, so a visible instance inside a hidden one still counts as hidden.
    hiddenInstances_ += hidden;
    GameObject* g = BuildFromTemplate(path, parent);
    hiddenInstances_ -= hidden;
    if (!g) return nullptr;
    // Applied after the template's own attributes, so these win: a template named "Panel" placed
    // with the name "Left" ends up as "Left".
    ApplyObjectAttributes(node, g, {"template", "name", "tag", "active"});
    BuildChildren(node, g, scope, true);
    return g;
}

GameObject* SceneBuilder::BuildFromTemplate(const std::string& path, GameObject* parent) {
    // The chain holds only templates still being built. Placing one twice side by side is allowed,
    // but A placing B placing A is refused before it recurses forever.
    if (std::find(templateChain_.begin(), templateChain_.end(), path) != templateChain_.end()) {
        Error("template \"" + path + "\" places itself");
        return nullptr;
    }
    const xml::Document* doc = LoadTemplateDocument(path);
    if (!doc) {
        Error("template \"" + path + "\" was not found under " + Resources::ContentRoot().string());
        return nullptr;
    }
    if (!doc->ok()) {
        Error("template " + doc->path() + ":" + std::to_string(doc->errorLine()) +
              ": XML error: " + doc->error());
        return nullptr;
    }
    pugi::xml_node top = doc->root();
    // The object may be the document's root or sit inside a template element. With no object
    // inside, top becomes empty and the next test reports it.
    if (std::string_view(top.name()) == "template") top = top.child("object");
    if (!top || std::string_view(top.name()) != "object") {
        Error("template \"" + path + "\" must hold one <object>");
        return nullptr;
    }
    templateChain_.push_back(path);
    // Names the template's own document, so errors inside it point to that file and not to the one
    // placing it.
    stack_.push_back({doc, top, nullptr});
    GameObject* g = BuildObject(top, parent, nullptr, true);
    stack_.pop_back();
    templateChain_.pop_back();
    return g;
}

void SceneBuilder::BuildChildren(pugi::xml_node node, GameObject* target, GameObject* scope,
                                 bool overriding) {
    for (auto child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        stack_.push_back({stack_.back().doc, child, scope});
        std::string_view kind = child.name();
        const bool nests = kind == "object" || kind == "instance" || kind == "override";
        // An object at level 256 is still built, and an object, instance or override inside it is
        // refused. Its components are applied, since they open no further level.
        if (nests && depth_ >= kMaxDepth)
            Error("<" + std::string(kind) + "> nests deeper than " + std::to_string(kMaxDepth) +
                  " levels; it and everything inside it are left out");
        else if (nests)
            BuildChild(child, target, scope, overriding);
        else
            ApplyComponent(child, target, overriding);
        stack_.pop_back();
    }
}

void SceneBuilder::BuildChild(pugi::xml_node child, GameObject* target, GameObject* scope, bool overriding) {
    ++depth_;
    std::string_view kind = child.name();
    if (kind == "object") {
        BuildObject(child, target, scope, false);
    } else if (kind == "instance") {
        BuildInstance(child, target);
    } else if (!overriding) {
        // Only three kinds of element get here, so what is neither object nor instance is an
        // override.
        Error("<override> belongs inside an <instance>");
    } else if (GameObject* t = target->FindChild(xml::Attr(child, "path"))) {
        ApplyObjectAttributes(child, t, {"path", "name", "tag", "active"});
        // Overriding stays on, so components inside change existing ones and nested override paths
        // start from this object.
        BuildChildren(child, t, scope, true);
    } else {
        Error("override path \"" + xml::Attr(child, "path") + "\" matches nothing in the template");
    }
    --depth_;
}

void SceneBuilder::ApplyComponent(pugi::xml_node node, GameObject* target, bool overriding) {
    std::string typeName = node.name();
    const TypeInfo* type = ComponentRegistry::Get().Find(typeName);
    if (!type) {
        Error("unknown element <" + typeName + ">: not a registered component type");
        return;
    }
    Component* c = nullptr;
    // Takes the one the object already has, in an override or not, and adds one only if there is
    // none.
    if (typeName == "RectTransform")
        c = target->rectTransform();
    else if (overriding)
        c = target->GetComponent(*type);
    // An override may thus add a component the template lacks. Outside overrides, two elements of
    // the same type add two components.
    if (!c) c = target->AddComponent(*type);
    if (!c) {
        Error("component <" + typeName + "> cannot be created");
        return;
    }
    if (componentWritten) componentWritten(*c, Where());
    // Attributes go first, so a child element for the same field replaces the attribute's value.
    for (auto a : node.attributes())
        SetField(*c, *type, a.name(), a.value());
    for (auto e : node.children()) {
        if (e.type() != pugi::node_element) continue;
        // Gives errors the field element's own line and keeps the scope for references it queues.
        stack_.push_back({stack_.back().doc, e, stack_.back().scope});
        SetFieldFromElement(*c, *type, e);
        stack_.pop_back();
    }
    // Comes after the fields are set, so loading sees their final values for this element. The
    // object's own active attribute has been applied by now too.
    if (hiddenInstances_ == 0 && target->activeInHierarchy() && c->IsEnabledSelf()) c->Prefetch();
}

void SceneBuilder::SetField(Component& c, const TypeInfo& type, const char* field, const char* value) {
    const FieldInfo* f = type.FindField(field);
    if (!f) {
        Error(type.name + " has no field \"" + field + "\"");
        return;
    }
    // A refused value is reported and the remaining fields are still set.
    if (!WriteField(c, *f, [&] { return f->set(c, value, *this); }))
        Error(type.name + "." + field + ": \"" + value + "\" is not " + f->expected);
}

void SceneBuilder::SetFieldFromElement(Component& c, const TypeInfo& type, pugi::xml_node element) {
    const FieldInfo* f = type.FindField(element.name());
    if (!f) {
        Error(type.name + " has no field \"" + element.name() + "\"");
        return;
    }
    std::vector<std::string> items;
    for (auto item : element.children("item"))
        items.push_back(xml::InnerText(item));
    // Without item children, the element's whole text is the single value.
    if (items.empty()) {
        std::string text = xml::InnerText(element);
        if (!WriteField(c, *f, [&] { return f->set(c, text, *this); }))
            Error(type.name + "." + f->name + ": \"" + text + "\" is not " + f->expected);
        return;
    }
    // Empty for fields that cannot take a list.
    if (!f->setItems) {
        Error(type.name + "." + f->name + " takes one value, not a list of <item>");
        return;
    }
    if (!WriteField(c, *f, [&] { return f->setItems(c, items, *this); }))
        Error(type.name + "." + f->name + ": an item is not " + f->expected);
}

namespace {
GameObject* FromRoots(const std::vector<std::unique_ptr<GameObject>>& roots, std::string_view path) {
    auto slash = path.find('/');
    auto first = path.substr(0, slash);
    // "shelf/cup/handle" splits into "shelf" and "cup/handle". Without a slash, the whole path is
    // the root's name and rest is empty.
    auto rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto& r : roots) {
        if (r->name() != first) continue;
        // If the rest is not found under this root, later roots of the same name are tried.
        if (GameObject* g = rest.empty() ? r.get() : r->FindChild(rest)) return g;
    }
    return nullptr;
}

// Searches depth first: an object comes before its descendants, and its whole subtree before its
// next sibling.
GameObject* ByName(const std::vector<std::unique_ptr<GameObject>>& list, std::string_view name) {
    for (auto& o : list) {
        if (o->name() == name) return o.get();
        if (auto* g = ByName(o->children(), name)) return g;
    }
    return nullptr;
}
} // namespace

// Tries the narrowest place first: the path from the template's top object, then from the roots of
// the scene and of the persistent scene. A bare name is finally searched for at any depth.
GameObject* SceneBuilder::Resolve(const Pending& p) const {
    std::string_view path = p.path;
    // A leading slash skips the scope, so "/cup" inside a template means a root named "cup".
    bool anchored = !path.empty() && path.front() == '/';
    if (anchored) path.remove_prefix(1);
    if (p.scope && !anchored) {
        // "." or an empty path refers to the template's top object itself.
        if (path == "." || path.empty()) return p.scope;
        if (auto* g = p.scope->FindChild(path)) return g;
    }
    auto* engine = Engine::Current();
    std::vector<const std::vector<std::unique_ptr<GameObject>>*> lists{&scene_->roots()};
    if (engine) lists.push_back(&engine->scenes().persistentScene().roots());
    for (auto* roots : lists)
        if (auto* g = FromRoots(*roots, path)) return g;
    // Paths with a slash must match exactly; only bare names go on to the deep search.
    if (anchored || path.find('/') != std::string_view::npos) return nullptr;
    // The template's own objects come first, so two instances that each hold an "Icon" find their
    // own.
    if (p.scope)
        if (auto* g = ByName(p.scope->children(), path)) return g;
    for (auto* roots : lists)
        if (auto* g = ByName(*roots, path)) return g;
    return nullptr;
}

void SceneBuilder::ResolveAll() {
    // Moved out because apply may queue more references, which would disturb the loop. Those wait
    // for the next ResolveAll.
    auto pending = std::move(pending_);
    pending_.clear();
    for (auto& p : pending) {
        resolvingWhere_ = p.where;
        GameObject* g = Resolve(p);
        if (!g) Error("no object \"" + p.path + "\" for a reference");
        // Called with null when nothing was found, so apply must accept it.
        p.apply(g);
    }
    // Left set, it would give later errors the place of the last reference.
    resolvingWhere_.clear();
}

void SceneBuilder::Finish() {
    // Picks up references queued since the last pass, before any object wakes.
    ResolveAll();
    auto roots = std::move(newRoots_);
    newRoots_.clear();
    // Waking one root may destroy another, so each is checked through its Ref just before use.
    for (auto& r : roots)
        if (GameObject* g = r.Get()) {
            // NewObject copied the parent's active state when the object was made, and it may have
            // changed since. It is refreshed before GoLive so that the object wakes in the right
            // state.
            if (g->parent()) g->RefreshActive(g->parent()->activeInHierarchy());
            g->GoLive();
        }
}

GameObject* InstantiateTemplate(const std::string& templatePath, GameObject* parent) {
    auto* engine = Engine::Current();
    if (!engine) return nullptr;
    SceneBuilder builder;
    // Without a parent, or with one in no scene, the object goes to the active scene.
    Scene& scene = parent && parent->scene() ? *parent->scene() : engine->scenes().GetActiveScene();
    GameObject* g = builder.BuildTemplate(templatePath, parent, scene);
    builder.Finish();
    return g;
}

} // namespace engine
