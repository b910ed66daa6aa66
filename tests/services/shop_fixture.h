/*
 * Builds a throwaway game on disk and drives it to the state where a shop can be tested. The
 * constructor writes scenes, a dialog template, the product catalogue and the English texts;
 * nothing is loaded until Start() runs the pre-menu and then the Kitchen, and Open() goes one step
 * further and opens the shop. The scene lookups are static and search whichever scene is current,
 * while the files and the log belong to the harness held here. Platform overrides are shared by
 * the whole process, so they are cleared both before and after each game.
 */
#pragma once
// A small game with a shop (one run each): the pre-menu's application object (with the message dialog), the
// Kitchen holding a shop of four rows and the dialog canvas, a store catalogue of three
// products and the English texts of their keys.
#include "app/app_controller.h"
#include "app/debuger.h"
#include "harness/engine_harness.h"
#include "services/shop_item_script.h"
#include "services/shop_panel_manager.h"

#include "engine/core/game_object.h"
#include "engine/graphics/text.h"
#include "engine/platform/platform_settings.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace services_test {

// Builds the XML of one shop row. References are full paths from the Canvas: for row 1 the icon
// becomes "@Canvas/Shop/Row1/Icon:Image", so a row works only at that place in the scene. Price
// and PurchasedMark name no component because the script holds them as objects to show or hide.
// Row 3 starts inactive, and the name text "editor" lets a test see whether a row was ever filled.
inline std::string Row(int i) {
    const std::string p = "Canvas/Shop/Row" + std::to_string(i);
    return "<object name=\"Row" + std::to_string(i) + "\"" + (i == 3 ? " active=\"false\"" : "") +
           "><Image/><Button onClick=\"" + p +
           ":ShopItemScript.OnClick\"/>"
           "<ShopItemScript IconImage=\"@" +
           p + "/Icon:Image\" Name=\"@" + p + "/Name:Text\" Description=\"@" + p +
           "/Description:Text\" Price=\"@" + p + "/Price\" PurchasedMark=\"@" + p +
           "/Mark\"/>"
           "<object name=\"Icon\"><Image/></object><object name=\"Name\"><Text text=\"editor\"/></object>"
           "<object name=\"Description\"><Text/></object><object name=\"Price\"><Text/></object>"
           "<object name=\"Mark\" active=\"false\"><Text text=\"Owned\"/></object></object>";
}

class ShopGame {
public:
    testing_support::EngineHarness h;

    ShopGame() {
        // Runs before anything is loaded, so a test sets its own overrides after constructing the
        // game; set earlier, they would be lost here.
        engine::PlatformSettings::ClearOverrides();
        h.WriteBuildList({"PreMenu", "MainMenu", "Kitchen", "LoadScreen"});
        h.WriteContent("Scenes/PreMenu.xml", R"(<scene name="PreMenu">
  <object name="AppController">
    <AppController messageDialogTemplate="Templates/Message"/><KivoPlayer/><GUIParameters/><TAGsManager/>
    <KivoPurchasing/><AudioManager/><ADsManager/>
  </object>
</scene>)");
        for (const char* name : {"MainMenu", "LoadScreen"})
            h.WriteContent(std::string("Scenes/") + name + ".xml",
                           std::string("<scene name=\"") + name + "\"><object name=\"Root\"/></scene>");
        std::string rows;
        // Four rows against three products, so that one row is left over.
        for (int i = 0; i < 4; ++i)
            rows += Row(i);
        // The shop starts inactive and has to be opened. The order of shopItemsList is the order
        // in which products are given to rows, so the first product lands in Row0.
        h.WriteContent("Scenes/Kitchen.xml", R"(<scene name="Kitchen"><object name="Canvas"><Canvas/>
  <object name="Shop" active="false">
    <ShopPanelManager ButtonClose="@Canvas/Shop/Close" ButtonRestore="@Canvas/Shop/Restore"
        ActivityIndicator="@Canvas/Shop/Indicator"
        shopItemsList="@Canvas/Shop/Row0:ShopItemScript @Canvas/Shop/Row1:ShopItemScript @Canvas/Shop/Row2:ShopItemScript @Canvas/Shop/Row3:ShopItemScript"/>
    )" + rows + R"(
    <object name="Close"><Button/></object>
    <object name="Restore"><Button/><object name="Label"><Text/></object></object>
    <object name="Indicator" active="false"/>
  </object>
  <object name="DialogCanvas"/>
</object></scene>)");
        h.WriteContent("Templates/Message.xml", R"(<object name="Message">
  <MessageDialog title="@Title:Text" info="@Info:Text"/>
  <object name="Title"><Text/></object><object name="Info"><Text/></object>
</object>)");
        // Titles and descriptions mix text keys with plain words on purpose: "iap_fast" is shown
        // as "Quick Hints", while "Ten looks" has no entry in the texts and is shown as it stands.
        Catalogue(R"(
  <product id="IAP_GoldMaster" type="NonConsumable" price="$9.99" title="iap_gold" description="iap_gold_text"/>
  <product id="IAP_FastHint" type="NonConsumable" price="$1.99" title="iap_fast" description="Plain words"/>
  <product id="IAP_PreviewHintPack" type="Consumable" price="$0.99" title="Ten looks" description="iap_pack_text"/>)");
        h.WriteContent("Resources/Localization/en.xml", R"(<language code="en" name="English">
  <text key="iap_gold">Master's Chest</text><text key="iap_gold_text">Everything</text>
  <text key="iap_fast">Quick Hints</text><text key="iap_pack_text">Ten more looks</text>
  <text key="alert_error">Something went wrong</text>
  <text key="No internet connection!">No internet here</text>
  <text key="shop.cancelled_title">Purchase cancelled</text>
  <text key="shop.cancelled_text">Nothing has changed.</text>
  <text key="shop.failed_text">The store failed.</text>
  <text key="shop.restore_title">Restore purchases</text>
  <text key="shop.restored_text">Yours again.</text>
  <text key="shop.nothing_restored_text">Nothing to restore.</text>
</language>)");
    }
    ~ShopGame() { engine::PlatformSettings::ClearOverrides(); }

    // Takes only the product elements; the root element is added here.
    void Catalogue(const std::string& products) {
        h.WriteContent("Resources/Images/Map/products.xml", "<products>" + products + "</products>");
    }

    // The pre-menu, then the Kitchen with its shop (not opened).
    game::ShopPanelManager& Start() {
        // The pre-menu comes first because it holds the AppController, which is still used once
        // the Kitchen is loaded. EXPECT is used because ASSERT cannot return from a function that
        // has a result, so a failed load carries on to the check below.
        EXPECT_TRUE(h.LoadScene("PreMenu")) << h.Problems();
        h.Step();
        // Switched on before the Kitchen loads, so that the lines the shop writes can be checked
        // with Logged().
        game::Debuger::EnableLog() = true;
        EXPECT_TRUE(h.LoadScene("Kitchen")) << h.Problems();
        h.Step();
        engine::GameObject* shop = At("Shop");
        // The method returns a reference and so has no way to report a missing shop; the exception
        // ends the test with the harness's list of problems.
        if (!shop) throw std::runtime_error("no shop in the Kitchen: " + h.Problems());
        return *shop->GetComponent<game::ShopPanelManager>();
    }
    game::ShopPanelManager& Open() {
        game::ShopPanelManager& shop = Start();
        // Opens the shop by calling its method, with no button tap involved; the frame after it
        // lets the opening take effect.
        shop.OpenShopDialog();
        h.Step();
        return shop;
    }
    // Needs the Kitchen to be loaded, and i from 0 to 3. It also reaches rows that are hidden.
    game::ShopItemScript& RowScript(int i) {
        return *At("Shop/Row" + std::to_string(i))->GetComponent<game::ShopItemScript>();
    }
    // Reads the "Title" or "Info" text of the dialog on show. Without a dialog it returns a fixed
    // marker, so a table of cases can expect "no dialog" in the same way as it expects a text.
    std::string DialogText(const char* part) {
        engine::GameObject* dialog = engine::GameObject::Find("DialogCanvas/Dialog");
        if (!dialog) return "(no dialog)";
        return dialog->FindChild(part)->GetComponent<engine::Text>()->text;
    }
    // An object below the Kitchen's canvas, shown or not.
    static engine::GameObject* At(const std::string& path) {
        // The Canvas is active and is found by name; the rest of the path is followed from there,
        // which is what reaches the shop while it is still hidden.
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        return canvas ? canvas->FindChild(path) : nullptr;
    }
    bool Logged(const std::string& text) { return h.log().Contains(text); }
};

} // namespace services_test
