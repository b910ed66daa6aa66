#pragma once
// The spot-the-difference game: two pictures side by side, each with its own background
// catcher; each difference is an object in both pictures (twins carry the same name, at the
// same place in levelLeft and levelRight), and finding it in either draws a circle round both.
// The task panel shows how many differences are left instead of words. Clocks, penalty and
// scoring are the find game's.
#include "play/differences_service.h"
#include "play/game_logic_find.h"

namespace game {

class PickItem;

class GameLogicDifference : public GameLogicFind, public DifferencesLogicService, public DifferencesService {
public:
    // The live differences game; GameLogicFind::Instance stays empty in its scenes.
    static inline engine::Ref<GameLogicDifference> Instance;

    // --- set in the scene: the twins, index for index; the fixed lists hold right objects ---
    std::vector<engine::Ref<engine::GameObject>> levelRight;
    std::vector<engine::Ref<engine::GameObject>> levelLeft;
    // The circle drawn round a found difference (an inactive object of the scene, copied).
    engine::Ref<engine::GameObject> circle;

    // --- run-time state: the differences still to find, twins at the same positions ---
    std::vector<engine::Ref<engine::GameObject>> selectedItemsRight;
    std::vector<engine::Ref<engine::GameObject>> selectedItemsLeft;
    // Set by the in-scene controls while they scroll the pictures.
    bool levelPanelIsMoving = false;

    static void Describe(engine::Fields<GameLogicDifference>& f);
    void Awake() override;
    void OnDestroy() override;

    using GameLogicFind::AddItems;
    using GameLogicFind::AddRandomItemsToSelectedItems;
    void CreateSelectedItemsList() override;
    // A rule's deactivate: the difference leaves play without a find.
    void DeactivateItem(engine::GameObject* item) override;
    // Puts the right objects and their left twins (the first left object of each name) into play.
    void AddItems(const std::vector<engine::Ref<engine::GameObject>>& items);
    // itemsToFind differences drawn at random from levelRight (every entry can be drawn); each
    // drawn pair leaves levelRight and levelLeft. Fewer are chosen when the lists run out.
    void AddRandomItemsToSelectedItems(std::vector<engine::Ref<engine::GameObject>>& right);
    // Unless drawInactive: the twins not chosen leave the scene.
    void RemoveInactive();
    // The task panel's message for selectedItemsCount; at 0 "Well done!" and isNullItems.
    void ChangeText();
    // One difference fewer: the message, and at the last one didFindLastItem.
    void CheckCountDifference();

    // A tap on a difference (in either picture), after the rules had their word.
    void PickDifference(PickItem& item);
    // The other picture's objects of the same name when `actor` is a difference of one picture
    // (a rule's hide or show fades them along); empty for any other object.
    std::vector<engine::GameObject*> TwinsOf(const engine::GameObject* actor) const;

    // The message for a count: "Well done!" at 0, the keys "1 differences" .. "5 differences",
    // else the count, a space and the localised "differences".
    static std::string CountText(int count);

    engine::GameObject* CircleTemplate() override { return circle.Get(); }
    std::string ClassName() const override { return "GameLogicDifference"; }
    std::string IgnoreClickingName() const override { return "Difference"; }
    void SetIgnoreClickCounting(bool value) override { ignoreClickCounting = value; }
    bool CountMiss() override { return GameLogicFind::CountMiss(); }
    // The differences still to find in the tapped picture (both pictures' for Any).
    std::vector<engine::GameObject*> TapCandidates(TapSide side) const override;
    bool IsActiveObject(const engine::GameObject* object) const override;
    Kind GameKind() const override { return Kind::Differences; }

private:
    // Both pictures' differences as the scene lists them (the draw takes entries out of
    // levelLeft and levelRight).
    std::vector<engine::Ref<engine::GameObject>> allLeft_, allRight_;
    void ShowCount(const std::string& text, bool isKey);
    static engine::GameObject* TakeFirstNamed(std::vector<engine::Ref<engine::GameObject>>& list,
                                              const std::string& name);
};

} // namespace game
