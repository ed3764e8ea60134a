/*
 * Draws the entry: its texts and counters, the sprites and colours of four looks, its icon and its
 * small animations. SetupUi fills the numbers from the save and the bound row, SetLook serves the
 * four SetUI methods, and LoadIcon serves both icons with a cached, downloaded or shipped picture.
 * PlayAnimUnLock is the one method here that moves the state, through ResolveState once the
 * padlock has opened.
 */
#include "content/download/download_utils.h"
#include "data/save/data_manager.h"
#include "progression/navigation/navi_item.h"
#include "progression/navigation/ui_navigation.h"
#include "progression/rules/api_item_map_support.h"
#include "server/api/api_handler.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_extension.h"
#include "upgrades/rules/upgrade_utils.h"

using Map = APIItemMapSupport;

void NaviItem::InitUI() {
    HideAllButton();
    StopDownloadImgTask();
    if (txtRestName) I18nExtension::SetTextI18n(txtRestName, Format("REST_NAME_{}", idRest));
    if (const Ref<UINavigation> list = UINavigation::Instance()) itemScale = list->itemScale;
    imgLight->SetActive(false);
    restInfor->SetActive(false);
    ShowPercent(0);
    SetupUi();
}

void NaviItem::SetupUi() {
    txtRestIndex->SetText(std::to_string(indexRest));

    const int stars = Map::GetTotalStarEarn(idRest);
    // With 10 levels of 3 stages the most is 30: 12 stars read 12/30, while 31 read just 31.
    const int mostStars = itemData.num_level * itemData.num_stage;
    txtTotalStars->SetText(stars > mostStars ? std::to_string(stars) : Format("{}/{}", stars, mostStars));

    // Cut to a whole number, so a share of 0.375 gives 37%, two digits, and the group takes the x
    // of posResInfor2.
    const int upgraded = static_cast<int>(UpgradeUtils::CalculateUpgradePercentageRest(idRest, itemData) * 100);
    txtUpgradeMade->SetText(Format("{}%", upgraded));
    const Vec2 place = upgraded <= 9 ? posResInfor1 : upgraded <= 99 ? posResInfor2 : posResInfor3;
    restInforGroup->SetLocalPosition({place.x, restInforGroup->LocalPosition().y});

    const int keys = Map::GetCurrentKeyRest(idRest);
    // Keys or stars, never both: with 5 required, 4 keys show the key counter and 5 the star.
    keyRoot->SetActive(keys < itemData.require_key);
    starRoot->SetActive(keys >= itemData.require_key);
    txtTotalKeys->SetText(Format("{}/{}", keys, itemData.require_key));

    groupDownloading->SetActive(false);
    groupQueue->SetActive(false);
}

// --- Looks, which leave the state and its buttons alone ---

void NaviItem::SetLayoutItem() {
    if (!IsListOpen()) return;
    itemScale = UINavigation::Instance()->itemScale;
    // The highlight is asked first, so a highlighted entry gets the chosen look even while locked.
    if (IsHighlighted()) {
        root->SetLocalScale(itemScale * scaleChoose);
        return SetUIChoose();
    }
    root->SetLocalScale(itemScale);
    if (!IsUnlocked()) return SetUILock();
    Map::RestCanPlayNow(idRest) ? SetUINormal() : SetUINotDownloaded();
}

void NaviItem::SetUIChoose() {
    SetLook(Look::Choose);
}

void NaviItem::SetUINormal() {
    SetLook(Look::Normal);
}

void NaviItem::SetUINotDownloaded() {
    SetLook(Look::NotDownloaded);
}

void NaviItem::SetUILock() {
    SetLook(Look::Lock);
}

void NaviItem::SetLook(Look look) {
    if (!imgHeader) return;
    const bool choose = look == Look::Choose;
    // Chosen and normal are the two open looks; the other two share the locked header and border
    // and leave the header process and bottom sprites as they were.
    const bool open = choose || look == Look::Normal;
    imgHeader->sprite = choose ? headChoose : open ? headNormal : headLock;
    imgBorder->sprite = choose ? borChoose : open ? borNormal : borLock;
    if (open) {
        imgHeaderProcess->sprite = choose ? headerProcessChoose : headerProcessNormal;
        imgBottom->sprite = choose ? spriteBottomChoose : spriteBottomNormal;
    }
    imgLight->SetActive(choose);
    SetInforY(choose ? restInforPosXChoose : restInforPosX);
    SetRootY(choose ? 5 : 0);
    SetShadowColor(choose ? colorChoose : open ? colorNormal : colorLock);
    // NotDownloaded stops here; Lock alone also sets the button's text and hides the info.
    if (look != Look::Lock) return;
    const bool keysAllow = Map::CheckEnoughKeyToUnlockCurrentRest(idRest);
    txtUnlock->SetTerm(keysAllow ? "btn_unlock" : "locked_navigation");
    restInfor->SetActive(false);
}

void NaviItem::SetShadowColor(const std::string& hex) {
    for (const Ref<Text>& label : shadowTextHeader) UIUtils::SetTextShadows(label, hex);
    for (const Ref<Text>& label : shadowTextRestInfor) UIUtils::SetTextShadows(label, hex);
}

void NaviItem::SetRootY(float y) {
    root->SetAnchoredPosition({root->AnchoredPosition().x, y});
}

void NaviItem::SetInforY(float y) {
    restInforGroup->SetAnchoredPosition({restInforGroup->AnchoredPosition().x, y});
}

// --- Icons: a picture from the table's address when it has one, else the one the game ships with ---

void NaviItem::LoadAvatarRest() {
    LoadIcon(itemData.link_down_icon, &NaviItem::cachedIconSprite, Format("map/{}/icon", idRest));
}

void NaviItem::LoadAvatarLockRest() {
    LoadIcon(itemData.link_down_icon_lock, &NaviItem::cachedIconLockedSprite, Format("map/{}/icon_locked", idRest));
}

void NaviItem::LoadIcon(const std::string& address, Sprite NaviItem::* cached, const std::string& builtIn) {
    // The pointer names the member for one of the two icons, so each keeps its own picture.
    if (this->*cached) {
        iconRest->sprite = this->*cached;
        return;
    }
    const Sprite shipped = Sprite::Find(builtIn);
    const Sprite fallback = shipped ? shipped : iconDefault;
    if (address.empty()) {
        iconRest->sprite = fallback;
        return;
    }
    // A placeholder for either icon until the picture arrives.
    iconRest->sprite = iconDefaultLock;
    // One request at a time: an older one could otherwise end later and put its picture over this.
    StopDownloadImgTask();
    downloadTask = DownloadUtils(APIHandler::Instance())
                       .LoadRestaurantResouces(address, Bind([this, cached, fallback](Sprite picture) {
                                                   if (!IsAlive()) return;
                                                   // An empty picture is not cached, so the next call
                                                   // tries the address again.
                                                   if (picture) this->*cached = picture;
                                                   iconRest->sprite = picture ? picture : fallback;
                                               }));
}

// --- Animations ---

void NaviItem::PlayAnimUnLock(Action onComplete) {
    SetUILock();
    // OnClickUnlockRestaurant may have hidden the button, so it is shown again here for as long as
    // the animation runs.
    btnUnlock->SetActive(true);
    imgIconLock->SetActive(false);
    lockAnimRoot->SetActive(true);
    const Action finish = Bind([this, onComplete] {
        if (!IsAlive()) return;
        imgIconLock->SetActive(true);
        lockAnimRoot->SetActive(false);
        btnUnlock->SetActive(false);
        // The save is read again here, so the entry leaves its locked state only if the restaurant
        // is unlocked by now.
        ResolveState(false);
        if (const Ref<UINavigation> list = UINavigation::Instance()) list->ForceHightLightItem(idRest);
        onComplete();
    });
    if (!lockAnim || !lockAnim->HasAnimation("unlock")) return onComplete();
    lockAnim->Initialize(true);
    lockAnim->Play("unlock", false)->completed.Add(this, [finish](TrackEntry&) { finish(); });
}

void NaviItem::OnPlayAnimKeyComplete() {
    keyRoot->SetActive(false);
    starRoot->SetActive(true);
    // The star starts at startPosY, turned by 90, and settles upright at endPosY within a quarter
    // of a second; isPlayAnimKey is true for that time.
    imgStar->node().SetAnchoredPosition({imgStar->node().AnchoredPosition().x, startPosY});
    imgStar->node().SetLocalRotation(90);
    isPlayAnimKey = true;
    Tween::MoveAnchoredY(imgStar->node(), endPosY, 0.25f);
    Tween::Rotate(imgStar->node(), 0, 0.25f).OnComplete(Bind([this] { isPlayAnimKey = false; }));
}

void NaviItem::SetFakeKey() {
    const int keys = DataManager::GetRestaurantKeys(idRest);
    // Shows one key fewer than the save holds: 5 keys read 4/5.
    txtTotalKeys->SetText(Format("{}/{}", keys - 1, keys));
}

void NaviItem::PlayAnimKey(Action onComplete) {
    onComplete();
}
