#pragma once
// One action of a rule: what to do, to which actor, after which delay, with the numbers
// and texts the action reads.
#include "rules/rule_read_error.h"

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace game {

class GPAction {
public:
    enum class ActType {
        AT_None,
        AT_Completed,
        AT_CheckCompleted,
        AT_Hide,
        AT_Show,
        AT_SwitchOn,
        AT_SwitchOff,
        AT_Start,
        AT_Stop,
        AT_Activate,
        AT_Deactivate,
        AT_SetHint,
        AT_ClearHint,
        AT_SetExtraHint,
        AT_ClearExtraHint,
        AT_RemoveItem,
        AT_RepoUncollect,
        AT_ToRepo,
        AT_RepoClear,
        AT_MoveBy,
        AT_Rotate,
        AT_OpenTarget,
        AT_SetFlag,
        AT_SetPersistentFlag,
        AT_ClearFlag,
        AT_InitialZoom,
        AT_ZoomRect,
        AT_ZoomOut,
        AT_ZoomToObject,
        AT_RunRule,
        AT_PlaySoundFile,
        AT_PlayBackSound,
        AT_ScrollToItem,
        AT_ScrollToPoint,
        AT_Opacity,
        AT_StopSceneTimer,
        AT_ModifyEmitter,
        AT_ScriptingMode,
        AT_ExitScriptingMode,
        AT_LockLocation,
        AT_UnlockLocation,
        AT_MessageOnMap,
        AT_RepoUncollectAll,
    };
    enum class SoundType { ST_None, ST_Missed, ST_Error, ST_Found, ST_Completed };

    static const std::vector<std::string> actsTextCodes;
    static const std::vector<std::string> soundsTextCodes;

    // -1 means that the content gave no duration.
    static constexpr float defaultDuration = -1;
    static constexpr float defaultHideDuration = 0.25f;
    static constexpr float defaultShowDuration = 0.25f;
    static constexpr float defaultMoveDuration = 1;
    static constexpr float defaultZoomDuration = 1;

    ActType type = ActType::AT_None;
    std::optional<std::string> actorId;
    SoundType sound = SoundType::ST_None;
    float delay = 0;
    float actDuration = defaultDuration;
    float x = 0, y = 0, width = 0, height = 0, angle = 0, alpha = 0;
    std::string file;
    std::string peKey;
    float peValue = 0;
    std::string message;
    bool marked = false;
    // Where the rule file writes the action (0 when it was not read from one).
    int line = 0;

    GPAction() = default;
    GPAction(ActType t, std::optional<std::string> actId, SoundType s, float dl);

    // Reads an action, elseaction or else element; nullopt, with `error` filled in, when a
    // number attribute does not read as a number. A number beyond what a float holds reads
    // as not given and is added to `outOfRange`.
    static std::optional<GPAction> FromNode(pugi::xml_node actionNode, RuleReadError* error,
                                            std::vector<RuleReadError>* outOfRange = nullptr);

    static const std::string& Keyword(ActType t) { return actsTextCodes[static_cast<int>(t)]; }
    std::string Description() const;

private:
    bool ReadNumbers(pugi::xml_node node, RuleReadError* error, std::vector<RuleReadError>* outOfRange);
};

} // namespace game
