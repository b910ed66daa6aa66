#pragma once
// The find-the-pairs game: the player taps two objects of the same pair one after the other.
// Pair membership is each object's PickItem group; the task panel word of a kind counts two per
// pair ("2 pairs of Candle"). Everything else (clocks, penalty, scoring, the task panel) is the
// find game's. The two objects of a pair carry the same name as their word, so the scene lists
// no objects: when allActiveItems is left empty the game takes every findable object of the
// scene (the objects tagged "Items" with a PickItem).
#include "play/game_logic_find.h"

namespace game {

class PickItem;

class GameLogicFindPair : public GameLogicFind, public PairsLogicService {
public:
    // The live pairs game; GameLogicFind::Instance stays empty in its scenes.
    static inline engine::Ref<GameLogicFindPair> Instance;

    // The object tapped first, waiting for its partner (highlighted), and the one tapped now.
    engine::Ref<engine::GameObject> oldItem;
    engine::Ref<engine::GameObject> newItem;

    void Awake() override;
    void OnDestroy() override;

    // Whole pairs at random: an object drawn brings in every object of its group, also when
    // that passes maxItems. The objects not drawn leave the scene.
    void AddRandomItemsToSelectedItems(int maxItems) override;
    // Deactivates every object of allActiveItems from `index` on that was not chosen and takes
    // it out of allActiveItems.
    void RemoveInactiveItems(int index);

    // A tap on a findable object of the pairs game, after the rules had their word.
    void PickPair(PickItem& item);
    // The found animation of a pair took both objects out of play (the first of the two to
    // get there does it; the second finds nothing left to do).
    void PairLeavesPlay();

    std::string ClassName() const override { return "GameLogicFindPair"; }
    std::string IgnoreClickingName() const override { return "FindPair"; }
    void SetIgnoreClickCounting(bool value) override { ignoreClickCounting = value; }
    bool CountMiss() override { return GameLogicFind::CountMiss(); }
    std::vector<engine::GameObject*> TapCandidates(TapSide side) const override {
        return GameLogicFind::TapCandidates(side);
    }
    bool IsActiveObject(const engine::GameObject* object) const override {
        return GameLogicFind::IsActiveObject(object);
    }
    Kind GameKind() const override { return Kind::Pairs; }

private:
    void CollectFindableObjects();
    void TakeWholeGroup(int group, std::vector<engine::Ref<engine::GameObject>>& chosen) const;
    void StrikePairWord(PickItem& item);
    void Highlight(engine::GameObject* item, bool on) const;
};

} // namespace game
