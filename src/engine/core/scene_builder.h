#pragma once
// Builds game objects from scene and template files:
//
//   <scene name="Kitchen">
//     <object name="cup" tag="Items" active="true">
//       <RectTransform anchorMin="0.4 0.2" anchorMax="0.5 0.3"/>
//       <Button onClick="cup:PickItem.Pick"/>
//     </object>
//     <instance template="Templates/GuiPanel" name="GuiPanel">
//       <override path="TaskPanel"> <Image color="#FFFFFF80"/> </override>
//     </instance>
//   </scene>
//
// Every error names file and line; what can be built is built. Objects stay out of the
// frame until GoLive, so every field of every object is set before the first Awake.
#include "engine/core/ref.h"
#include "engine/core/registry.h"
#include "engine/io/xml.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

class SceneBuilder : public FieldLoad {
public:
    // Objects, instances and overrides nest at most this deep; a deeper one is reported and
    // left out with everything inside it, so hostile content cannot exhaust the stack.
    static constexpr int kMaxDepth = 256;

    SceneBuilder() = default;

    // Builds the roots of a scene file into `scene` (not yet live). False when the file
    // cannot be read at all.
    bool BuildScene(const std::string& file, Scene& scene);
    // Builds a template instance under `parent` (a root of `scene` when null), not yet live.
    GameObject* BuildTemplate(const std::string& templatePath, GameObject* parent, Scene& scene);
    // Resolves the references of everything built, then wakes the new roots.
    void Finish();

    int errors() const { return errors_; }
    int warnings() const { return warnings_; }
    // Told of each component an element writes to, with that element's "file:line": the
    // content checker maps what was built back to where it is written.
    std::function<void(Component&, const std::string& where)> componentWritten;

    void ResolveLater(std::string path, std::function<void(GameObject*)> apply) override;
    void Error(const std::string& message) override;
    void Warning(const std::string& message) override;

private:
    // The field a reference was written into: setting the field again (an override, or the
    // same field twice) drops what its earlier value still waited for, since the new value
    // may have moved the memory those resolutions would write to.
    struct FieldKey {
        const Component* component = nullptr;
        const FieldInfo* field = nullptr;
        bool operator==(const FieldKey&) const = default;
    };
    struct Pending {
        std::string path;
        std::function<void(GameObject*)> apply;
        std::string where;
        GameObject* scope;
        FieldKey key;
    };
    struct Frame {
        const xml::Document* doc;
        pugi::xml_node node;
        GameObject* scope; // the template root paths are relative to, or null
    };

    GameObject* BuildObject(pugi::xml_node node, GameObject* parent, GameObject* scope, bool scopeIsSelf);
    GameObject* BuildInstance(pugi::xml_node node, GameObject* parent);
    void ResolveAll();
    GameObject* BuildFromTemplate(const std::string& path, GameObject* parent);
    void BuildChildren(pugi::xml_node node, GameObject* target, GameObject* scope, bool overriding);
    void BuildChild(pugi::xml_node child, GameObject* target, GameObject* scope, bool overriding);
    void ApplyComponent(pugi::xml_node node, GameObject* target, bool overriding);
    void ApplyObjectAttributes(pugi::xml_node node, GameObject* target,
                               std::initializer_list<const char*> allowed);
    void SetField(Component& c, const TypeInfo& type, const char* field, const char* value);
    void SetFieldFromElement(Component& c, const TypeInfo& type, pugi::xml_node element);
    // Calls `set` as the field's one writer: earlier resolutions for the field are dropped.
    bool WriteField(Component& c, const FieldInfo& f, const std::function<bool()>& set);
    GameObject* Resolve(const Pending& p) const;
    GameObject* NewObject(const std::string& name, GameObject* parent);
    std::string Where() const;

    Scene* scene_ = nullptr;
    std::vector<Ref<GameObject>> newRoots_; // top objects built, to wake in Finish
    std::string resolvingWhere_;
    FieldKey writing_;
    std::vector<Pending> pending_;
    std::vector<Frame> stack_;
    std::vector<std::string> templateChain_;
    int depth_ = 0;           // objects, instances and overrides open around the element being read
    int hiddenInstances_ = 0; // inactive instances open around the element being read
    int errors_ = 0;
    int warnings_ = 0;
};

// A parsed template file, kept while the process runs.
const xml::Document* LoadTemplateDocument(const std::string& templatePath);

// Places a template (a scene-format file under content/) under `parent`, woken at once.
GameObject* InstantiateTemplate(const std::string& templatePath, GameObject* parent = nullptr);

} // namespace engine
