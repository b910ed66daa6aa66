/*
 * Describes the recording components to the engine and registers each under the type name that
 * test scenes use. Content can reach two members only: the `cancelStandard` field of FakeRules and
 * the `Pressed` method of BackRecorder; the other descriptions are empty. RegisterFlowFakes has to
 * run on a registry before a scene that names these types is loaded from it.
 */
#include "flow_fakes.h"

#include "engine/core/fields.h"

namespace app_test {

void FakeRules::Describe(engine::Fields<FakeRules>& f) {
    f.field("cancelStandard", &FakeRules::cancelStandard);
}
void FakeLogic::Describe(engine::Fields<FakeLogic>&) {}
void BackRecorder::Describe(engine::Fields<BackRecorder>& f) {
    f.method("Pressed", &BackRecorder::Pressed);
}
void PanelIndicator::Describe(engine::Fields<PanelIndicator>&) {}
void MenuIndicator::Describe(engine::Fields<MenuIndicator>&) {}
void MessagePanel::Describe(engine::Fields<MessagePanel>&) {}
void RatePanel::Describe(engine::Fields<RatePanel>&) {}
void BubbleRecorder::Describe(engine::Fields<BubbleRecorder>&) {}
void CarouselRecorder::Describe(engine::Fields<CarouselRecorder>&) {}

void BackRecorder::OnBackAction(game::BackAction action) {
    // There is no default case, so a value outside these four records nothing, and compilers that
    // check enum switches can point out an action added later.
    switch (action) {
    case game::BackAction::Ok:
        actions.push_back("Ok");
        return;
    case game::BackAction::Cancel:
        actions.push_back("Cancel");
        return;
    case game::BackAction::No:
        actions.push_back("No");
        return;
    case game::BackAction::Close:
        actions.push_back("Close");
        return;
    }
}

// The strings are what scene files refer to, so renaming one means changing the test content that
// uses it.
void RegisterFlowFakes(engine::ComponentRegistry& registry) {
    engine::RegisterComponent<FakeRules>(registry, "FakeRules");
    engine::RegisterComponent<FakeLogic>(registry, "FakeLogic");
    engine::RegisterComponent<BackRecorder>(registry, "BackRecorder");
    engine::RegisterComponent<PanelIndicator>(registry, "PanelIndicator");
    engine::RegisterComponent<MenuIndicator>(registry, "MenuIndicator");
    engine::RegisterComponent<MessagePanel>(registry, "MessagePanel");
    engine::RegisterComponent<RatePanel>(registry, "RatePanel");
    engine::RegisterComponent<BubbleRecorder>(registry, "BubbleRecorder");
    engine::RegisterComponent<CarouselRecorder>(registry, "CarouselRecorder");
}

} // namespace app_test
