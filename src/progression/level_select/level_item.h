#pragma once

#include "engine/core/fresh_start.h"
#include "engine/engine.h"
#include "ui/reward_boxes/box_types.h"

class ChestAnimation;
class MsgIndicatorController;

// A level's button on the level path. The key box is one too: it stands for the first level that keys have yet to open.
class LevelItem : public Component {
    COMPONENT(LevelItem, Component);

    // --- As a level ---

    // The index counts from 0.
    void InitData(int levelIndex);
    void Redraw(int levelsReached, int chosenLevel);
    void OnTapkButtonLevel();
    // The same press by a script, which leaves the marks of the player's own choice alone.
    void OnClickButtonLevel() { Press(false); }
    void OnClickNoteEndless();
    void HideStar(int index);
    void SetUpStarNormal(int index);
    void SetUpGreyStar(int index);
    void RunAnimUnlockLevel(int index);
    void HideLevelLock() { groupLvlLock->SetActive(false); }

    // --- As the key box ---

    // Shows the key box for the level after the open ones, with its key count and the chest that they open.
    void CheckShowIconGiftBox2(int level);
    void OnClickBtnGift();
    // The claim of the last chest by a tap on the key box, which leads on to the grand opening.
    void CheckCallMiniGame();
    void SetKeyRequire();
    void SetKeyRequireBox();
    void UpdateCurrentKeyRequire();
    void AddKey();
    // Without a chest these do nothing, and do not go on.
    void OffChestWhenPlayRouteFly(Action onCompleted = {});
    void OffChestWhenTutOpenChestClick(Action onCompleted = {});
    void ShowPopupInfor();
    void ShowAnimChestIfCollect();

    int _level = 1;
    // The next tier to play.
    int _tier = 1;
    int _maxTier = 3;
    int _maxLevelPlay = 0;
    int _idRest = 1;
    int _current_key = 0;
    int _key_require = 0;
    ChestType chestType = ChestType::Normal;
    // The slot in its row.
    int indexItem = 0;
    bool isAddToList = false;
    bool isInitEvent = false;
    // The highest level with a star among those drawn: it counts as reached, whatever the saved count says.
    static inline int lvMaxhaveStar = 0;
    static inline const engine::FreshStart::Keep atLaunch{lvMaxhaveStar};

    Ref<Text> txtLevel, txtLvChoose, txtLvLock, txtKeyRequire;
    Ref<Button> btnLevel, btnGiftBox, btnNoteEndless;
    Ref<Node> groupLvlOpen, groupLvlLock, groupIconLock, groupLvNext, groupKeyRequire, bgUnlock, bgChoose,
        flareEffectGo;
    Ref<Node> iconNoteEndless;
    Ref<Image> imgNoteEndless;
    Sprite sprIconNoteNormal, sprIconNoteLock;
    // One for each tier.
    std::vector<Ref<Image>> listStar;
    std::vector<Ref<Node>> listKey;
    Ref<ChestAnimation> chestAnimation;
    Ref<Node> effectChestOpen;
    Vec2 offsetSpawnEffectChestOpen;

private:
    void InitEvent();
    enum class Look { Chosen, Passed, Locked };

    void ReadProgress();
    void OnSetTypeLevel();
    void SetLook(Look look);
    void SetIconLevelLock();
    void SetUpStar();
    void ShowStar(int index, const Sprite& sprite);
    void SetLevelHasKey();
    void Press(bool byPlayer);

    // A level's own gift check: only the key box shows a chest.
    void CheckShowIconGiftBox();
    void SetStatusGiftBox();
    void SetImgGiftBox();
    void UseChest(ChestType type);
    void ShowFakeKeyRequire();
    void OpenLevelScreen();
    void ShowKeys(int keys);
    void HideKeyCount();
    void OpenStagePreview();

    Ref<MsgIndicatorController> msgIndicatorCtrl;
};
