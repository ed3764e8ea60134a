/*
 * Fills and styles one restaurant row of the event screen. InitUI does the full setup: InitData
 * finds the restaurant and writes the scores, then the picture, name and lock follow from the id
 * it found. UpdateScoreRuntime repeats just the InitData part, so scores can change without
 * loading the picture again. Choosing a row goes through Style, which does not touch the data.
 */
#include "events/weekly/item_restaurant.h"

#include "content/bundles/asset_bundle_loader.h"
#include "engine/ui/terms.h"
#include "events/weekly/api_event_manager.h"
#include "events/weekly/ui_event.h"
#include "progression/rules/api_item_map_support.h"
#include "social/teams/member_data.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "ui/i18n/i18n_extension.h"

COMPONENT_FIELDS(ItemRestaurant, indexItem, root, bgChoose, bgNormal, objLock, objUnlock, txtRestName, txtRestName2,
                 txtPlayerName, txtHighScorePlayer, txtMeTotalScore, txtTotalScore, txtMeTotalScoreSub,
                 txtTotalScoreSub, iconRestaurant, imgAvatar, imgTitle, imgTitle2, sprTitleNormal, sprTitleChoose,
                 resNameEffectTextColor_Selected, resNameEffectTextColor_Unselected);

namespace {

// Grouped as the player's language writes it; a score of 0 reads "0" on this screen.
std::string Score(int score) {
    return score < 1 ? std::string("0") : Terms::Number(score);
}

}  // namespace

// A row past the event's restaurants, or whose id does not read, stays hidden.
void ItemRestaurant::InitData() {
    const auto& event = APIEventManager::eventModel;
    // Without an event the row is left as it stands, and resID keeps its previous value, which is
    // 0 on a new row.
    if (!event) return;
    resID = event->RestIdAt(indexItem);
    node().SetActive(resID > 0);
    if (resID <= 0) return;

    // best_player is matched to the restaurants by position and may be shorter or hold empty
    // entries. With three restaurants and two entries, indexItem 2 gets the placeholder below.
    const std::optional<ModelBestPlayer> best =
        indexItem < static_cast<int>(event->best_player.size()) ? event->best_player[indexItem] : std::nullopt;
    if (best) {
        txtHighScorePlayer->SetText(Score(best->score));
        const auto user = Strings::TryParseInt(best->user_id);
        const auto avatar = Strings::TryParseInt(best->avatar_id);
        // Both ids arrive as text and must read as numbers before the player is looked up. The
        // avatar id serves only as that check; the picture is asked for with the cached member's
        // own avatar id.
        if (user && avatar) {
            currentUserId = *user;
            const auto cached = SocialManager::dictMemberDatas().find(currentUserId);
            // Name and picture come from the member cache and nothing is fetched for a player who
            // is not in it, so both then stay as they were.
            if (cached != SocialManager::dictMemberDatas().end() && cached->second) {
                const MemberData& member = *cached->second;
                // A copy of the reference lets the callback outlive this row; it tests the image
                // because the picture may arrive late.
                const Ref<Image> image = imgAvatar;
                SocialResouces::GetMemberAvatar(member.id, member.avatar_id, member.avatar_url, [image](Sprite sprite) {
                    if (image) image->sprite = sprite;
                });
                txtPlayerName->SetText(member.name);
            }
        }
    } else {
        currentUserId = 0;
        I18nExtension::SetTextI18n(txtPlayerName, "Event/Best Player");
        txtHighScorePlayer->SetText("0");
        imgAvatar->sprite = SocialResouces::GetDefaultUserAvatar();
    }

    const auto mine = APIEventManager::dicScoreMe.find(Strings::ToString(resID));
    if (mine == APIEventManager::dicScoreMe.end()) {
        txtMeTotalScore->SetText("0");
        return;
    }
    // The label names mislead: txtMeTotalScore shows the player's best score in this restaurant,
    // and txtTotalScore the player's total.
    txtMeTotalScore->SetText(Score(mine->second.best_score));
    txtTotalScore->SetText(Score(mine->second.total_score));
}

void ItemRestaurant::InitUI() {
    InitData();
    // InitData has hidden the row or found no event, so there is no picture or name to load.
    if (resID <= 0) return;
    const Ref<Image> icon = iconRestaurant;
    const int restId = resID;
    AssetBundleLoader::Instance()->LoadAtlasBundle("iconEvent", "BundleEvent", [icon, restId](Atlas atlas) {
        if (!icon) return;
        const Sprite sprite = atlas.GetSprite("bg_res" + Strings::ToString(restId));
        icon->sprite = sprite ? sprite : atlas.GetSprite("bg_default");
    });
    const std::string name = APIItemMapSupport::GetNameRestI18(resID);
    txtRestName->SetText(name);
    const bool playable = APIItemMapSupport::RestCanPlayNow(resID);
    objLock->SetActive(!playable);
    objUnlock->SetActive(playable);
    // The second name label is written only for a locked restaurant.
    if (!playable) txtRestName2->SetText(name);
}

void ItemRestaurant::UpdateScoreRuntime() {
    // Scores are refreshed only while the event screen exists.
    if (root && UIEvent::Instance()) InitData();
}

void ItemRestaurant::OnSetButtonChoose() {
    Style(true);
}

void ItemRestaurant::OnSetButtonNormal() {
    Style(false);
}

void ItemRestaurant::Style(bool chosen) {
    bgChoose->SetActive(chosen);
    bgNormal->SetActive(!chosen);
    // Stops a scale still running from the previous choice; otherwise two tweens could pull the
    // root towards 0.92 and 0.9 at once when rows are switched within 0.18 s.
    scale_.Kill();
    scale_ = Tween::Scale(root, chosen ? Vec2{0.92f, 0.92f} : Vec2{0.9f, 0.9f}, 0.18f)
                 .SetEase(Ease::InOutBack)
                 .SetRealTime();
    // The height is set outright, not added, so choosing the same row twice leaves it at 5 and not
    // at 10.
    root->SetLocalPosition({root->LocalPosition().x, chosen ? 5.0f : 0.0f});
    if (uiEvent) {
        const Color value = chosen ? uiEvent->textColor_Value_Choose : uiEvent->textColor_Value_Normal;
        const Color sub = chosen ? uiEvent->textColor_Choose : uiEvent->textColor_Normal;
        txtTotalScore->color = value;
        txtMeTotalScore->color = value;
        txtTotalScoreSub->color = sub;
        txtMeTotalScoreSub->color = sub;
    }
    // A title sprite that cannot be found leaves the current one in place instead of blanking the
    // image.
    if (const Sprite title = Sprite::Find(chosen ? sprTitleChoose : sprTitleNormal)) imgTitle->sprite = title;
    txtRestName->SetEdgeColor(chosen ? resNameEffectTextColor_Selected : resNameEffectTextColor_Unselected);
}
