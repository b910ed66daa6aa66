// What the canvas walk puts in the frame's draw list: canvases and objects in draw order,
// canvas groups' alpha, scroll views' clips, outlines, and each kind of graphic's own
// commands. An 800 x 600 overlay canvas has one unit a pixel, its centre at (400, 300).
#include "engine/graphics/canvas_walker.h"

#include "engine/graphics/canvas.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/image.h"
#include "engine/graphics/outline.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/radial_fill.h"
#include "engine/graphics/text.h"
#include "engine/graphics/texture_info.h"
#include "engine/widgets/scroll_rect.h"
#include "ui_fixture.h"

#include <cmath>
#include <cstdio>

using namespace engine;

namespace {

// Rounds each channel to its byte instead of truncating, so a colour read from hex prints as the
// same digits even when the float lies a hair below. Alpha is printed apart with two decimals: 80
// in hex is 128 / 255 = 0.502 and shows as 0.50.
std::string Hex(Color c) {
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    char text[32];
    std::snprintf(text, sizeof text, "%02x%02x%02x %.2f", byte(c.r), byte(c.g), byte(c.b), c.a);
    return text;
}

// One line a command: "clip x y w h", "quad rrggbb alpha", "fan rrggbb alpha points", "text words".
std::vector<std::string> Summary(const DrawList& list) {
    std::vector<std::string> out;
    for (const DrawCommand& command : list.commands()) {
        if (auto* c = std::get_if<ClipCommand>(&command)) {
            char text[64];
            // %g leaves out trailing zeros, so whole pixels read as "800" in the expected lines.
            std::snprintf(text, sizeof text, "clip %g %g %g %g", c->screen.x, c->screen.y, c->screen.width,
                          c->screen.height);
            out.push_back(text);
        } else if (auto* q = std::get_if<QuadCommand>(&command)) {
            out.push_back("quad " + Hex(q->color));
        } else if (auto* f = std::get_if<FanCommand>(&command)) {
            out.push_back("fan " + Hex(f->quad.color) + " " + std::to_string(f->pointCount));
        } else if (auto* t = std::get_if<TextCommand>(&command)) {
            // Only the first line of the text is shown, and the command must have at least one.
            out.push_back("text " + t->lines->front().PlainText());
        }
    }
    return out;
}

// Collects the commands of one kind, in draw order. The pointers lead into the list itself, so
// they are good only until the next Walk clears it.
template <class T> std::vector<const T*> All(const DrawList& list) {
    std::vector<const T*> out;
    for (const DrawCommand& command : list.commands())
        if (auto* c = std::get_if<T>(&command)) out.push_back(c);
    return out;
}

struct CanvasWalkerTest : ui_test::UiTest {
    DrawList list;
    // Clears first because Submit adds to the list. The list stays filled afterwards, so a test
    // can compare the summary and then look at single commands.
    std::vector<std::string> Walk() {
        list.Clear();
        CanvasWalker::Submit(list);
        return Summary(list);
    }
};

using Lines = std::vector<std::string>;

TEST_F(CanvasWalkerTest, CanvasesAndObjectsComeInDrawOrder) {
    // The colours number the objects 1 to 7 in the order they are expected for the camera
    // canvases' first objects and the overlays, so the summary can be read against the scene. The
    // scene lists the canvases in a different order from the one they are drawn in.
    Load(R"(<scene name="Main">
  <object name="Near"><Camera depth="1" rect="0.5 0 0.5 1"/></object>
  <object name="Far"><Camera depth="0"/></object>
  <object name="OverlayTop"><Canvas sortingOrder="5"/>
    <object name="Top"><Image color="#000005"/></object>
  </object>
  <object name="OverlayLow"><Canvas sortingOrder="1"/>
    <object name="Low"><Image color="#000004"/></object>
  </object>
  <object name="NearCanvas"><Canvas renderMode="ScreenSpaceCamera" worldCamera="@Near"/>
    <object name="InNear"><Image color="#000003"/></object>
  </object>
  <object name="FarCanvas"><Canvas renderMode="ScreenSpaceCamera" worldCamera="@Far" sortingOrder="2"/>
    <object name="Parent"><Image color="#000001"/>
      <object name="Child"><Image color="#000002"/></object>
    </object>
    <object name="Hidden" active="false"><Image color="#ffffff"/></object>
    <object name="Off"><Image color="#fffffe" enabled="false"/></object>
    <object name="Clear"><Image color="#ffffff00"/></object>
    <object name="Sibling"><Image color="#000006"/></object>
    <object name="Nested"><Canvas sortingOrder="9"/><Image color="#000007"/></object>
  </object>
</scene>)");
    // Camera canvases come first, by their camera's depth: Far at 0, then Near at 1, whatever
    // their sortingOrder. Overlays follow by sortingOrder, 1 before 5. Within a canvas a parent
    // precedes its children and siblings keep scene order, and the nested canvas opens no clip of
    // its own. The inactive, disabled and fully transparent images leave nothing. Near's clip is
    // the right half of the screen: 0.5 x 800 = 400.
    EXPECT_EQ(Walk(), (Lines{"clip 0 0 800 600", "quad 000001 1.00", "quad 000002 1.00", "quad 000006 1.00",
                             "quad 000007 1.00", "clip 400 0 400 600", "quad 000003 1.00", "clip 0 0 800 600",
                             "quad 000004 1.00", "clip 0 0 800 600", "quad 000005 1.00"}));
    EXPECT_EQ(list.graphicCount(), 7);
    // A camera canvas's world starts at its viewport's corner.
    const auto quads = All<QuadCommand>(list);
    // Index 4 is the image in Near's canvas, after the four quads of Far's.
    EXPECT_EQ(quads[4]->placement.screenOrigin, (Vector2{400, 0}));
    EXPECT_EQ(quads[0]->placement.screenOrigin, (Vector2{0, 0}));
}

// Only a picture an active image shows is meant to be drawn (its decoding starts then):
// a hidden end screen's wait until it shows.
TEST_F(CanvasWalkerTest, OnlyActiveImagesMeanToDrawTheirPictures) {
    FakeTextureInfo textures;
    for (const char* path : {"Images/shown", "Images/later", "Images/off"})
        textures.sizes[path] = {10, 10};
    // Set before Load because pictures are asked for while the scene is being read.
    TextureInfo::SetCurrent(&textures);
    Load(R"(<scene name="Main">
  <object name="C"><Canvas/>
    <object name="Shown"><Image sprite="Images/shown"/></object>
    <object name="End" active="false"><object name="Later"><Image sprite="Images/later"/></object></object>
    <object name="Off"><Image sprite="Images/off" enabled="false"/></object>
  </object>
</scene>)");
    // Asked as the scene is read and again as it opens: which pictures, not how often.
    const auto asked = [&] {
        // A set drops repeats and order, which the test leaves open.
        return std::set<std::string>(textures.willDraw.begin(), textures.willDraw.end());
    };
    EXPECT_EQ(asked(), (std::set<std::string>{"Images/shown"}));
    auto* end = Obj("C")->FindChild("End");
    ASSERT_NE(end, nullptr);
    // Showing the parent is enough for the child's picture to be asked for, while the disabled
    // image's still is not.
    end->SetActive(true);
    EXPECT_EQ(asked(), (std::set<std::string>{"Images/shown", "Images/later"}));
}

// A scene's pictures are asked for as the file is read, so they decode while the rest is
// built; what is placed hidden (an inactive instance of a template, a disabled image) is not,
// though its template's own objects are active.
TEST_F(CanvasWalkerTest, PicturesAreAskedForAsTheSceneIsReadUnlessPlacedHidden) {
    FakeTextureInfo textures;
    for (const char* path : {"Images/first", "Images/panel", "Images/hidden", "Images/off", "Images/built"})
        textures.sizes[path] = {10, 10};
    TextureInfo::SetCurrent(&textures);
    // Both templates have an active root with an enabled image; only the instance lines in the
    // scene differ, and it is the one marked inactive that must keep its picture from being asked
    // for.
    h.WriteContent("Templates/Panel.xml", R"(<object name="Panel"><Image sprite="Images/panel"/></object>)");
    h.WriteContent("Templates/Hidden.xml",
                   R"(<object name="Hidden"><Image sprite="Images/hidden"/></object>)");
    Load(R"(<scene name="Main">
  <object name="C"><Canvas/>
    <object name="First"><Image sprite="Images/first"/></object>
    <instance template="Templates/Panel" name="Shown"/>
    <instance template="Templates/Hidden" name="End" active="false"/>
    <object name="Off"><Image sprite="Images/off" enabled="false"/></object>
    <object name="Built"><Image sprite="Images/built"/></object>
  </object>
</scene>)");
    // Taken straight after Load, with nothing activated in between. "Images/built" comes after the
    // hidden entries in the scene, so skipping those must not stop the ones that follow.
    const std::set<std::string> asked(textures.willDraw.begin(), textures.willDraw.end());
    EXPECT_EQ(asked, (std::set<std::string>{"Images/first", "Images/panel", "Images/built"}));
}

TEST_F(CanvasWalkerTest, CanvasGroupsFadeAsTheirCascadeSays) {
    // Covers each rule of the cascade once: a group above the canvas counts, two groups on one
    // object both multiply, ignoreParentGroups restarts the product, a disabled group is passed
    // over, and a zero hides what is below it.
    Load(R"(<scene name="Main">
  <object name="Holder"><CanvasGroup alpha="0.5"/>
    <object name="C"><Canvas/>
      <object name="Two"><CanvasGroup alpha="0.8"/><CanvasGroup alpha="0.5"/>
        <object name="A"><Image color="#0000a0"/></object>
        <object name="Own"><CanvasGroup alpha="0.6" ignoreParentGroups="true"/>
          <object name="B"><Image color="#0000b0"/><CanvasGroup alpha="0.5"/></object>
        </object>
      </object>
      <object name="Quiet"><CanvasGroup alpha="0.1" enabled="false"/>
        <object name="D"><Image color="#0000d0"/></object>
      </object>
      <object name="Gone"><CanvasGroup alpha="0"/>
        <object name="E"><Image color="#0000e0"/></object>
      </object>
    </object>
  </object>
</scene>)");
    Walk();
    const struct {
        const char* path;
        float alpha;
    } cases[] = {
        {"Holder/C/Two/A", 0.5f * 0.8f * 0.5f},
        {"Holder/C/Two/Own/B", 0.6f * 0.5f}, // the groups above Own do not count
        {"Holder/C/Quiet/D", 0.5f},          // a disabled group does not count
    };
    const auto quads = All<QuadCommand>(list);
    // ASSERT because the loop below pairs quads with cases by index; the cases are in scene order,
    // which is also the draw order.
    ASSERT_EQ(quads.size(), std::size(cases)); // E is fully transparent and not drawn
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The quad must carry exactly the alpha the image itself reports; the product worked out
        // by hand gets a small tolerance for rounding.
        const float cascaded = Obj(cases[i].path)->GetComponent<Image>()->finalColor().a;
        EXPECT_EQ(quads[i]->color.a, cascaded) << cases[i].path;
        EXPECT_NEAR(quads[i]->color.a, cases[i].alpha, 1e-6f) << cases[i].path;
    }
}

// Sizes are centred on (400, 300). Scroll is 200 x 100, so it spans x 300 to 500 and y 250 to 350.
// Inner is 150 x 40 and 50 to the right, so it spans x 375 to 525 and y 280 to 320. Both views
// name a child "Content", so each is referred to by its full path.
const char* kScrollScene = R"(<scene name="Main">
  <object name="C"><Canvas/>
    <object name="Scroll"><RectTransform sizeDelta="200 100"/><Image color="#aa0000"/>
      <ScrollRect content="@C/Scroll/Content" movementType="Unrestricted"/>
      <object name="Content"><RectTransform sizeDelta="400 50"/><Image color="#bb0000"/>
        <object name="Deep"><Image color="#cc0000"/></object>
        <object name="Inner"><RectTransform anchoredPosition="50 0" sizeDelta="150 40"/><Image color="#dd0000"/>
          <ScrollRect content="@C/Scroll/Content/Inner/Content" movementType="Unrestricted"/>
          <object name="Content"><RectTransform sizeDelta="300 300"/><Image color="#ee0000"/></object>
        </object>
      </object>
    </object>
    <object name="After"><Image color="#ff0000"/></object>
  </object>
</scene>)";

TEST_F(CanvasWalkerTest, ScrollViewsClipTheirContentOnly) {
    // The inner clip is the overlap of the two views: x 375 to 500, so 125 wide instead of 150.
    // "After" lies outside the scroll view, so the canvas's clip has to be set again before its
    // quad.
    Load(kScrollScene);
    // The view's own picture is not clipped; its content is, and the inner view narrows it.
    EXPECT_EQ(Walk(),
              (Lines{"clip 0 0 800 600", "quad aa0000 1.00", "clip 300 250 200 100", "quad bb0000 1.00",
                     "quad cc0000 1.00", "quad dd0000 1.00", "clip 375 280 125 40", "quad ee0000 1.00",
                     "clip 0 0 800 600", "quad ff0000 1.00"}));

    // A disabled scroll view clips nothing of its content.
    Obj("C/Scroll")->GetComponent<ScrollRect>()->SetEnabled(false);
    EXPECT_EQ(Walk(), (Lines{"clip 0 0 800 600", "quad aa0000 1.00", "quad bb0000 1.00", "quad cc0000 1.00",
                             "quad dd0000 1.00", "clip 375 280 150 40", "quad ee0000 1.00",
                             "clip 0 0 800 600", "quad ff0000 1.00"}));

    // An inner view moved out of the outer one leaves its content nothing to draw.
    Obj("C/Scroll")->GetComponent<ScrollRect>()->SetEnabled(true);
    // Inner now spans x 625 to 775, clear of the outer view's right edge at 500. With no overlap
    // there is neither a clip nor a quad for its content, but Inner's own picture is still
    // submitted under the outer clip.
    Rt("C/Scroll/Content/Inner")->anchoredPosition = {300, 0};
    EXPECT_EQ(Walk(),
              (Lines{"clip 0 0 800 600", "quad aa0000 1.00", "clip 300 250 200 100", "quad bb0000 1.00",
                     "quad cc0000 1.00", "quad dd0000 1.00", "clip 0 0 800 600", "quad ff0000 1.00"}));
    // The picture inside the inner view is not counted as a graphic either.
    EXPECT_EQ(list.graphicCount(), 5);
}

TEST_F(CanvasWalkerTest, AnOutlineDrawsFourShiftedCopiesWhileItIsEnabled) {
    Load(R"(<scene name="Main">
  <object name="C"><Canvas/>
    <object name="Framed"><RectTransform sizeDelta="100 50"/><Image color="#12345680"/>
      <Outline effectColor="#00000080" effectDistance="2 -3"/>
    </object>
  </object>
</scene>)");
    // The copies come first so that the picture covers them. Their alpha is the outline's times
    // the image's, 0.502 x 0.502 = 0.252, which prints as 0.25.
    const Lines outlined{"clip 0 0 800 600", "quad 000000 0.25", "quad 000000 0.25",
                         "quad 000000 0.25", "quad 000000 0.25", "quad 123456 0.50"};
    EXPECT_EQ(Walk(), outlined);
    const auto quads = All<QuadCommand>(list);
    // The image's own quad is the last of the five, after its copies.
    const Rect own = quads[4]->local;
    // effectDistance with each combination of signs.
    const Vector2 shifts[] = {{2, -3}, {2, 3}, {-2, -3}, {-2, 3}};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ((Vector2{quads[i]->local.x - own.x, quads[i]->local.y - own.y}), shifts[i]) << i;

    // The outline's state is read at each walk, so switching it off or making its colour
    // transparent takes effect with no other call.
    auto* outline = Obj("C/Framed")->GetComponent<Outline>();
    outline->SetEnabled(false);
    EXPECT_EQ(Walk(), (Lines{"clip 0 0 800 600", "quad 123456 0.50"}));
    outline->SetEnabled(true);
    EXPECT_EQ(Walk(), outlined);
    outline->effectColor.a = 0;
    EXPECT_EQ(Walk(), (Lines{"clip 0 0 800 600", "quad 123456 0.50"}));

    // Either may come first: an outline added to a graphic, a graphic added to an outline.
    Destroy(Obj("C/Framed"));
    // A frame has to pass for the destroyed object to be gone before the next walk.
    h.Step();
    auto* late = GameObject::Create("Late", Obj("C"));
    late->AddComponent<Image>()->color = Color(0, 0, 1);
    EXPECT_EQ(Walk(), (Lines{"clip 0 0 800 600", "quad 0000ff 1.00"}));
    late->AddComponent<Outline>()->effectColor = Color(1, 1, 1, 1);
    // The clip, four copies and the image; the second object below adds five more, making 11.
    EXPECT_EQ(Walk().size(), 6u);
    auto* bare = GameObject::Create("Bare", Obj("C"));
    bare->AddComponent<Outline>();
    bare->AddComponent<Image>();
    EXPECT_EQ(Walk().size(), 11u);
}

TEST_F(CanvasWalkerTest, AnImageSubmitsItsPictureItsBarOrItsPie) {
    Load(R"(<scene name="Main"><object name="C"><Canvas/></object></scene>)");
    struct Case {
        const char* name;
        ImageType type;
        FillMethod method;
        float amount;
        int origin;
        // The commands expected after the canvas's own clip.
        Lines want;
        Rect local; // of the quad, when there is one
    };
    // A 100 x 50 image about its centre runs from (-50, -25). A quarter bar is 25 wide and starts
    // at -50, or with origin 1 at 50 - 25 = 25. The half column keeps the full width and 25 of the
    // height. A full pie is drawn as a plain quad, and an empty one submits nothing.
    const Case cases[] = {
        {"plain", ImageType::Simple, FillMethod::Radial360, 1, 0, {"quad ffffff 1.00"}, {-50, -25, 100, 50}},
        {"bar",
         ImageType::Filled,
         FillMethod::Horizontal,
         0.25f,
         0,
         {"quad ffffff 1.00"},
         {-50, -25, 25, 50}},
        {"bar from the right",
         ImageType::Filled,
         FillMethod::Horizontal,
         0.25f,
         1,
         {"quad ffffff 1.00"},
         {25, -25, 25, 50}},
        {"column",
         ImageType::Filled,
         FillMethod::Vertical,
         0.5f,
         0,
         {"quad ffffff 1.00"},
         {-50, -25, 100, 25}},
        // From the bottom clockwise past two corners: the centre, the start, two corners, the end.
        {"pie",
         ImageType::Filled,
         FillMethod::Radial360,
         0.6f,
         0,
         {"fan ffffff 1.00 5"},
         {-50, -25, 100, 50}},
        {"full pie",
         ImageType::Filled,
         FillMethod::Radial90,
         1,
         0,
         {"quad ffffff 1.00"},
         {-50, -25, 100, 50}},
        {"empty pie", ImageType::Filled, FillMethod::Radial180, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        auto* o = GameObject::Create(c.name, Obj("C"));
        o->rectTransform()->sizeDelta = {100, 50};
        auto* image = o->AddComponent<Image>();
        image->type = c.type;
        image->fillMethod = c.method;
        image->fillAmount = c.amount;
        image->fillOrigin = c.origin;
        Lines got = Walk();
        // Guards the erase below, which needs a first element.
        ASSERT_FALSE(got.empty()) << c.name;
        got.erase(got.begin()); // the canvas's clip
        EXPECT_EQ(got, c.want) << c.name;
        // The empty pie counts as a graphic too, although it adds no command.
        EXPECT_EQ(list.graphicCount(), 1) << c.name;
        // The pie submits a fan and the empty pie nothing, so the quad checks apply only where
        // there is one.
        if (auto quads = All<QuadCommand>(list); !quads.empty()) {
            EXPECT_EQ(quads[0]->local, c.local) << c.name;
            EXPECT_EQ(quads[0]->texture, "") << c.name; // no sprite: a plain rectangle
        }
        if (auto fans = All<FanCommand>(list); !fans.empty()) {
            // The fan's points are kept in the list and not in the command, so they are fetched
            // through it. The cases leave the image's fill direction at its default, which the
            // true passed here has to match.
            const auto points = list.FanPoints(*fans[0]);
            const auto want = RadialFillPolygon(c.method, c.origin, true, c.amount);
            EXPECT_EQ(std::vector<Vector2>(points.begin(), points.end()), want) << c.name;
        }
        // Removed before the next case, since each one counts the commands of the whole canvas.
        Destroy(o);
        h.Step();
    }

    // A sprite names its texture and the part of it that shows.
    auto* o = GameObject::Create("Sprite", Obj("C"));
    // The rectangle given to the sprite has to arrive unchanged as the quad's pixels.
    o->AddComponent<Image>()->sprite = Sprite::Create("Images/Test/shape", {8, 0, 48, 64});
    Walk();
    const auto quads = All<QuadCommand>(list);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0]->texture, "Images/Test/shape");
    EXPECT_EQ(quads[0]->pixels, (Rect{8, 0, 48, 64}));
}

TEST_F(CanvasWalkerTest, AnEmitterSubmitsAQuadForEachParticleAndNoOutline) {
    // The emitter starts switched off, so the only particles are those the test emits.
    Load(R"(<scene name="Main"><object name="C"><Canvas/><CanvasGroup alpha="0.5"/>
  <object name="Sparks"><ParticleEmitter emitting="false" startSize="10" endSize="2" startColor="#ff8000"
                                         endColor="#ff000000"/><Outline/></object>
</object></scene>)");
    auto* sparks = Obj("C/Sparks")->GetComponent<ParticleEmitter>();
    // Three particles age by 0.25 seconds, then a fourth is born at age 0, giving two different
    // ages in one list.
    sparks->Emit(3);
    sparks->Simulate(0.25f);
    sparks->Emit(1);
    Walk();
    const auto quads = All<QuadCommand>(list);
    // One quad a particle. Outline copies would add four for each, making 20. The emitter counts
    // as a single graphic however many particles it has.
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(list.graphicCount(), 1);
    for (size_t i = 0; i < quads.size(); ++i) {
        const Particle& p = sparks->particles()[i];
        EXPECT_EQ(quads[i]->color, sparks->ParticleColor(p)) << i;
        const float size = sparks->ParticleSize(p);
        // A particle's position is its centre and a quad's rectangle starts at its corner, hence
        // the half size taken off.
        EXPECT_EQ(quads[i]->local, (Rect{p.position.x - size / 2, p.position.y - size / 2, size, size})) << i;
    }
    EXPECT_NE(quads[0]->local.width, quads[3]->local.width); // the older ones have shrunk
}

TEST_F(CanvasWalkerTest, ATextSubmitsItsLinesFontAndSize) {
    Load(R"(<scene name="Main"><object name="C"><Canvas/><CanvasGroup alpha="0.5"/>
  <object name="Label"><RectTransform sizeDelta="300 60"/>
    <Text text="Brass key" fontSize="20" color="#ff0000cc"/>
    <Outline effectColor="#00ff0080"/>
  </object>
</object></scene>)");
    auto* text = Obj("C/Label")->GetComponent<Text>();
    // Set on the component before the walk, so the command has to pick up the path as it is now.
    text->font.path = "Fonts/Serif";
    EXPECT_EQ(Walk(), (Lines{"clip 0 0 800 600", "text Brass key", "text Brass key", "text Brass key",
                             "text Brass key", "text Brass key"}));
    const auto texts = All<TextCommand>(list);
    // As with images, the four outline copies come first and the text itself is last.
    const TextCommand& own = *texts[4];
    EXPECT_EQ(own.id, text->GetInstanceID());
    EXPECT_EQ(own.font, "Fonts/Serif");
    EXPECT_EQ(own.fontSize, 20);
    // Compares addresses: the command refers to the text's own lines and holds no copy, so the
    // text must outlive the use of the list.
    EXPECT_EQ(own.lines, &text->lines());
    // cc in hex is 204 / 255 = 0.8.
    EXPECT_FLOAT_EQ(own.ownAlpha, 0.8f);                        // the runs keep their colour, relative to it
    EXPECT_EQ(own.color, Color(1, 1, 1, text->finalColor().a)); // the texture fades with the groups
    // The text's 0.8 times the canvas group's 0.5.
    EXPECT_FLOAT_EQ(own.color.a, 0.4f);
    // An outline pass: the outline's colour, its alpha x the text's (0.5 x 0.4).
    EXPECT_EQ(texts[0]->id, own.id);
    // An outline pass carries its colour in full, where the text's own command is white and leaves
    // the colour to its runs.
    EXPECT_NEAR(texts[0]->color.g, 1, 1e-6f);
    EXPECT_NEAR(texts[0]->color.r, 0, 1e-6f);
    // The exact product is 0.502 x 0.4 = 0.2008, so the tolerance is wider here than for the other
    // channels.
    EXPECT_NEAR(texts[0]->color.a, 0.2f, 1e-3f);
}

} // namespace
