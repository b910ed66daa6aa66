// One script object: made from its template, given its picture, text or frames, animated from
// its own element and placed in the panel.
#include "scripts/setup_loadscreen_scene_manager.h"

#include "app/debuger.h"
#include "app/help_functions.h"
#include "objects/animated_item_controller.h"

#include "engine/base/value_parse.h"
#include "engine/core/game_object.h"
#include "engine/core/rect_transform.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/text.h"
#include "engine/io/player_prefs.h"
#include "engine/io/resources.h"
#include "engine/io/xml.h"

namespace game {

using engine::xml::Attr;
using engine::xml::HasAttr;
using Kind = SetupLoadscreenSceneManager::Kind;

namespace {
std::string WithoutSuffix(std::string value, const char* suffix) {
    if (value.ends_with(suffix)) value.resize(value.size() - std::string_view(suffix).size());
    return value;
}
std::string WithoutPicture(std::string value) {
    return WithoutSuffix(WithoutSuffix(std::move(value), ".png"), ".jpg");
}
// "a/b" gives "b", a name without a slash comes back whole, and a path ending in a slash gives "".
std::string LastSegment(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
// What the callers parse is the answer of GetVarFromGamemap, not the raw attribute.
std::string Var(pugi::xml_node node, const char* name) {
    return HelpFunctions::GetVarFromGamemap(Attr(node, name));
}
// The fallback serves both a missing attribute and one that does not read as a number.
float Number(pugi::xml_node node, const char* name, float fallback) {
    if (!HasAttr(node, name)) return fallback;
    return engine::xml::ParseInvariantFloat(Var(node, name)).value_or(fallback);
}
int Integer(pugi::xml_node node, const char* name, int fallback) {
    if (!HasAttr(node, name)) return fallback;
    return engine::xml::ParseDecimalInteger(Var(node, name)).value_or(fallback);
}

// The words are searched for anywhere in the text, so their order and separators don't matter. An
// axis that is not named is centred: "right" gives MiddleRight and "" gives MiddleCenter.
engine::TextAnchor Anchoring(const std::string& alignment) {
    using A = engine::TextAnchor;
    const int column = alignment.find("right") != std::string::npos  ? 2
                       : alignment.find("left") != std::string::npos ? 0
                                                                     : 1;
    const int row = alignment.find("bottom") != std::string::npos ? 2
                    : alignment.find("top") != std::string::npos  ? 0
                                                                  : 1;
    constexpr A anchors[3][3] = {{A::UpperLeft, A::UpperCenter, A::UpperRight},
                                 {A::MiddleLeft, A::MiddleCenter, A::MiddleRight},
                                 {A::LowerLeft, A::LowerCenter, A::LowerRight}};
    return anchors[row][column];
}

// Insets the rectangle's edges from its anchor box.
void Inset(engine::RectTransform* rect, float left, float bottom, float right, float top) {
    // Offsets are measured towards the right and top, so insets on those two sides change sign: 10
    // from the right and 5 from the top become (-10, -5).
    rect->SetOffsetMin({left, bottom});
    rect->SetOffsetMax({-right, -top});
}
} // namespace

// The pair is tested before the single attributes, otherwise a picture with text would be taken
// for a plain picture. `animation` counts only when neither of the others is there.
Kind SetupLoadscreenSceneManager::KindOf(pugi::xml_node node) {
    const bool image = HasAttr(node, "image");
    const bool text = HasAttr(node, "text");
    if (image && text) return Kind::ImageWithText;
    if (image) return Kind::Image;
    if (text) return Kind::Text;
    if (HasAttr(node, "animation")) return Kind::Animation;
    return Kind::None;
}

bool SetupLoadscreenSceneManager::IsTitlePicture(const std::string& imageName) {
    const std::string name = LastSegment(WithoutPicture(imageName));
    return name == "name-en_lcl" || name == "title_lcl" || name == "text_startscript_en_lcl";
}

// Frame animations share the picture template because their frames are shown by its Image. Title
// pictures fall back to that template when the panel has none of their own, and a null result
// makes the caller skip the object.
engine::GameObject* SetupLoadscreenSceneManager::TemplateFor(Kind kind, pugi::xml_node node) const {
    switch (kind) {
    case Kind::ImageWithText:
        return imageWithTextTemplate.Get();
    case Kind::Text:
        return textTemplate.Get();
    case Kind::Image:
        if (nameImageTemplate && IsTitlePicture(Attr(node, "image"))) return nameImageTemplate.Get();
        return imageTemplate.Get();
    case Kind::Animation:
        return imageTemplate.Get();
    case Kind::None:
        break;
    }
    return nullptr;
}

// A '#' anywhere marks a script variable: "#bg#" looks up "bg" in the level file's `vars`. The
// resulting name is tried under Images/ first and then in the script's folder; if neither exists
// it is returned as it is.
std::string SetupLoadscreenSceneManager::ImagePath(const std::string& value) const {
    std::string name = WithoutPicture(value);
    if (name.find('#') != std::string::npos) {
        std::string var = name;
        std::erase(var, '#');
        name = GetScriptVar(var);
    }
    if (engine::Resources::Exists("Images/" + name)) return "Images/" + name;
    if (engine::Resources::Exists("Images/" + folderName + name)) return "Images/" + folderName + name;
    return name;
}

// Without a '#', the key is the file name alone: "texts/intro.txt" gives "intro". A variable's
// value is used whole, with no folder or suffix taken off here.
std::string SetupLoadscreenSceneManager::TextKey(const std::string& value) const {
    if (value.find('#') != std::string::npos) {
        std::string var = value;
        std::erase(var, '#');
        return GetScriptVar(var);
    }
    const std::string name = LastSegment(value);
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Builds the object in a fixed order: copy the template under the panel, hand the animation its
// element, fill in the content, activate, initialize, then place and scale. It returns null only
// when there is no template, after logging the object's index.
engine::GameObject* SetupLoadscreenSceneManager::CreateNewImageAndText(pugi::xml_node node, Kind kind,
                                                                       int index) {
    engine::GameObject* original = TemplateFor(kind, node);
    if (!original) {
        Debuger::LogError("SetupLoadscreenSceneManager : " + filepath +
                          " - the panel has no template for <object> " + std::to_string(index));
        return nullptr;
    }
    engine::GameObject* object = engine::Instantiate(original, gameObject());
    object->rectTransform()->anchoredPosition = {0, 0};
    auto* animation = object->GetComponent<AnimatedItemController>();
    if (animation) {
        // The animation gets the document together with the node, because a pugi node is only a
        // handle into its document and is valid no longer than that document.
        animation->xmlNode = node;
        animation->xmlSource = script_;
        animation->objectIndex = index;
        animation->isImage = kind == Kind::Image || kind == Kind::Animation;
        animation->isText = kind == Kind::Text;
        animation->isImageWithText = kind == Kind::ImageWithText;
    }
    switch (kind) {
    case Kind::ImageWithText:
        SetUpPicture(object, node);
        SetUpText(object, node, false);
        Debuger::Log("==type==2===");
        break;
    case Kind::Text:
        SetUpText(object, node, true);
        break;
    case Kind::Image:
        SetUpPicture(object, node);
        Debuger::Log("==type==0===");
        break;
    case Kind::Animation:
        SetUpFrames(object, node);
        Debuger::Log("==type==4===");
        break;
    case Kind::None:
        break;
    }
    object->SetActive(true);
    if (animation) animation->Initialize();
    // Placing comes after the content because an element without its own width and height is sized
    // by its picture, which SetUpPicture or SetUpFrames has just set to native size.
    Place(object, node);
    const float scale = Number(node, "scale", 1);
    // Scaling is done last, so the anchors above are worked out from the unscaled size.
    object->rectTransform()->localScale = {scale, scale, 1};
    // A missing key reads as 100, so the first text object built on a fresh store starts the
    // delay. Storing 10000 at once keeps later text objects, and later runs, from starting it
    // again.
    if (kind == Kind::Text && engine::PlayerPrefs::GetInt("IsFirstGoToGame", 100) == 100) {
        engine::PlayerPrefs::SetInt("IsFirstGoToGame", 10000);
        engine::PlayerPrefs::Save();
        StartRoutine(FirstLaunchDelay());
    }
    return object;
}

void SetupLoadscreenSceneManager::SetUpPicture(engine::GameObject* object, pugi::xml_node node) {
    const std::string path = ImagePath(Attr(node, "image"));
    object->SetName(LastSegment(path));
    auto* image = object->GetComponent<engine::Image>();
    if (!image) return;
    // If the sprite doesn't load, the template's own picture stays and sets the native size below.
    // An `alpha` attribute replaces the template's whole colour with white at that alpha; without
    // one the template's colour is kept.
    if (auto sprite = engine::Sprite::Load(path)) image->sprite = sprite;
    if (HasAttr(node, "alpha")) image->color = engine::Color{1, 1, 1, Number(node, "alpha", 1)};
    image->SetNativeSize();
}

void SetupLoadscreenSceneManager::SetUpText(engine::GameObject* object, pugi::xml_node node, bool ownEdges) {
    auto* text = object->GetComponentInChildren<engine::Text>(true);
    if (!text) return;
    const std::string key = TextKey(Attr(node, "text"));
    // A text object is named after its key; a picture with text keeps the picture's name given by
    // SetUpPicture.
    if (ownEdges) object->SetName(key);
    engine::Color color;
    // Any alpha in `textcolor` is overridden with 1; opacity comes from the `alpha` attribute
    // through the CanvasGroup. A colour that does not parse leaves the template's colour.
    if (HasAttr(node, "textcolor") && engine::ParseColor(Attr(node, "textcolor"), color)) {
        color.a = 1;
        text->color = color;
    }
    if (HasAttr(node, "alpha"))
        if (auto* group = text->GetComponent<engine::CanvasGroup>()) group->alpha = Number(node, "alpha", 1);
    text->resizeTextMaxSize = Integer(node, "fontsize", defaultFontSize);
    text->text = HelpFunctions::GetText(key, Attr(node, "highlightTextColor"));
    text->alignment = Anchoring(Attr(node, "alignment"));
    if (HasAttr(node, "fontname")) text->font = engine::ResourcePath{"Fonts/" + Var(node, "fontname")};
    // A picture's text sits inside the picture; a text object's own edges are inset when it is placed.
    if (!ownEdges)
        Inset(text->rectTransform(), static_cast<float>(Integer(node, "textoffsetleft", 0)),
              static_cast<float>(Integer(node, "textoffsetbottom", 0)),
              static_cast<float>(Integer(node, "textoffsetright", 0)),
              static_cast<float>(Integer(node, "textoffsettop", 0)));
}

// Reads a frame list from the folder and fills the animation's sprites and delays. The result is
// false when nothing can be played; the caller does not use it, so the object then stays with the
// template's picture.
bool SetupLoadscreenSceneManager::SetUpFrames(engine::GameObject* object, pugi::xml_node node) {
    std::string folder = WithoutPicture(Attr(node, "animation"));
    // The prefix is taken off (7 characters) and put back, so "a/fire" and "Images/a/fire" lead to
    // the same folder. Its frame list is then "Images/a/fire/fire".
    if (folder.starts_with("Images/")) folder = folder.substr(7);
    folder = "Images/" + folder;
    object->SetName(LastSegment(folder));
    auto* image = object->GetComponent<engine::Image>();
    auto* animation = object->GetComponent<AnimatedItemController>();
    engine::xml::Document description;
    const std::string path = folder + "/" + LastSegment(folder);
    if (!description.LoadResource(path)) {
        Debuger::LogError("SetupLoadscreenSceneManager : " + filepath + " - the frame animation " + path +
                          " is missing or does not read");
        return false;
    }
    for (pugi::xml_node frame : engine::xml::ElementsByTag(description.root().parent(), "Frame")) {
        // The frame's name and delay as attributes or as child elements.
        const auto read = [frame](const char* field) {
            // An attribute wins over a child element of the same name.
            return HasAttr(frame, field) ? Attr(frame, field) : std::string(frame.child_value(field));
        };
        auto sprite = engine::Sprite::Load(folder + "/" + WithoutPicture(read("FrameName")));
        // A frame whose sprite does not load is skipped with its delay, so the two lists keep
        // equal lengths and an index means the same frame in both. A delay that does not read
        // counts as 0.
        if (!sprite || !animation) continue;
        animation->animationSpritesList.push_back(sprite);
        animation->frameDelayList.push_back(engine::xml::ParseDecimalInteger(read("FrameDelay")).value_or(0));
    }
    if (!animation || animation->animationSpritesList.empty()) return false;
    // Replaces the script index written by CreateNewImageAndText, which is why that method fills
    // its fields before it calls this one.
    animation->objectIndex = 0;
    if (image) {
        // The first frame is shown until the animation changes it, and it gives SetNativeSize the
        // size that Place works from.
        image->sprite = animation->animationSpritesList.front();
        if (HasAttr(node, "alpha")) image->color = engine::Color{1, 1, 1, Number(node, "alpha", 1)};
        image->SetNativeSize();
    }
    return true;
}

// Turns pixel sizes and offsets into anchor fractions of the panel, so the object keeps its share
// of the panel when the panel's size changes.
void SetupLoadscreenSceneManager::Place(engine::GameObject* object, pugi::xml_node node) {
    engine::RectTransform* rect = object->rectTransform();
    const float W = Number(node, "width", 0);
    const float H = Number(node, "height", 0);
    // Both numbers are needed to replace the picture's size. The aligned cases below reckon with
    // these attributes directly, so they need them in the element; only the default position uses
    // the measured size.
    if (W != 0 && H != 0) rect->SetSize({W, H});
    const engine::Vector2 size = rect->size();
    const engine::Vector2 panel = rectTransform()->size();
    // A panel without a size counts as 1 by 1, which keeps the divisions below away from zero.
    const float Wp = panel.x > 0 ? panel.x : 1;
    const float Hp = panel.y > 0 ? panel.y : 1;
    const auto bottom = static_cast<float>(Integer(node, "offsetbottom", 0));
    const auto left = static_cast<float>(Integer(node, "offsetleft", 0));
    const auto right = static_cast<float>(Integer(node, "offsetright", 0));
    const std::string align = Attr(node, "alignobject");
    // The default is the top left corner: an object of 200 by 100 in a panel of 1000 by 500 gets
    // anchors from (0, 0.8) to (0.2, 1).
    engine::Vector2 low{0, (Hp - size.y) / Hp};
    engine::Vector2 high{size.x / Wp, 1};
    // The values are compared whole, so "right,down" is not "down,right" and keeps the default
    // corner.
    if (align == "down") {
        // A band over the full width: height 100 and bottom offset 50 in a panel 500 high reach
        // from 0.1 to 0.3.
        low = {0, bottom / Hp};
        high = {1, (H + bottom) / Hp};
    } else if (align == "up") {
        low = {0, (Hp - H) / Hp};
        high = {1, 1};
    } else if (align == "down,right") {
        // The right offset moves both edges inwards: width 200 and offset 50 in a panel 1000 wide
        // reach from 0.75 to 0.95.
        low = {(Wp - W - right) / Wp, bottom / Hp};
        high = {(Wp - right) / Wp, (H + bottom) / Hp};
    } else if (align == "down,left") {
        low = {left / Wp, bottom / Hp};
        high = {(W + left) / Wp, (H + bottom) / Hp};
    }
    rect->pivot = {0.5f, 0.5f};
    rect->anchorMin = low;
    rect->anchorMax = high;
    // With no offset and no extra size the rectangle fills its anchor box exactly. This also
    // undoes what SetSize did to the rectangle above; that size lives on only in the anchors.
    rect->anchoredPosition = {0, 0};
    rect->sizeDelta = {0, 0};
    // The insets have to follow the zeroing above, which would wipe them out. The text of a
    // picture is a separate rectangle and was already inset in SetUpText.
    if (KindOf(node) == Kind::Text)
        Inset(rect, static_cast<float>(Integer(node, "textoffsetleft", 0)),
              static_cast<float>(Integer(node, "textoffsetbottom", 0)),
              static_cast<float>(Integer(node, "textoffsetright", 0)),
              static_cast<float>(Integer(node, "textoffsettop", 0)));
}

} // namespace game
