/*
 * Draws one row of the league board and answers taps on it. Init stores the row data and the
 * owning controller, then UpdateUi draws either a league header or a team line and finishes with
 * the highlight for the player's own team. League art and the current quest come from the
 * controller, which may be null; the league backgrounds then keep the sprites they had. The gift
 * button opens a reward bubble through the controller, while a tap on the row fetches that team
 * and opens its detail window.
 */
#include "social/guild_quest/guild_quest_item.h"

#include "content/bundles/resource_manager.h"
#include "data/rules/game_utils.h"
#include "server/api/api_handler.h"
#include "social/guild_quest/guild_quest_controller.h"
#include "social/guild_quest/guild_quest_league.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/teams/api.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/team_data.h"
#include "social/teams/team_detail_controller.h"
#include "ui/facade/ui_utils.h"
#include "ui/i18n/i18n_manager.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/tips/tip_text.h"

COMPONENT_FIELDS(GuildQuestItem, groupHeader, txtTitleGroup, bgTop, groupScore, txtName, txtRank, txtScore, imgAvatar,
                 imgRank, imgUp, imgDown, rankBg, bgTop2, bgMid, bgBot, bgMe, bgNormal, iconTarget, iconTarget2Star,
                 btnGift, lstGiftBox, Optional(btnTap), colorTextDefault, colorTextMe);

namespace {

// Where a row's gift bubble points from.
constexpr Vec2 kGiftBubbleOffset{-2.08f, 0.76f};
constexpr float kRankHeightWithBadge = 5;

template <class T>
void SetShown(const Ref<T>& part, bool shown) {
    if (part) part->SetActive(shown);
}

// Unknown leagues read as league 0, and a list too short for the league gives an empty sprite
// instead of reading past its end: with three sprites, league 5 yields Sprite{}.
Sprite LeagueSprite(const std::vector<Sprite>& sprites, int league) {
    const int shown = GuildQuestLeagues::Shown(league);
    return shown < static_cast<int>(sprites.size()) ? sprites[shown] : Sprite{};
}

// An id of 0 stands for having no team.
int MyTeamId() {
    const auto team = SocialManager::GetMyTeamData2();
    return team ? team->id : 0;
}

}  // namespace

void GuildQuestItem::Awake() {
    btnGift->onClick.Add(this, &GuildQuestItem::OnClickBtnReward);
    if (btnTap) btnTap->onClick.Add(this, &GuildQuestItem::OnClickBtnTap);
    // The outline and shadow set on each label are remembered here, before any drawing, because
    // SetEffects overwrites them with zero and needs the originals to switch them back on.
    // DrawOwnTeam works through these label references, so Awake has to run before UpdateUi.
    for (auto [effect, label] :
         {std::pair{&name_, txtName}, std::pair{&rank_, txtRank}, std::pair{&score_, txtScore}}) {
        effect->label = label;
        effect->outline = label->outlineWidth;
        effect->shadow = label->shadowOffset;
    }
}

// Only stores the data; the row looks the same until UpdateUi is called.
void GuildQuestItem::Init(const std::shared_ptr<GuildQuestRankingData>& row, Ref<GuildQuestController> tab) {
    currentData = row;
    controller = tab;
}

void GuildQuestItem::UpdateUi() {
    if (!currentData) return;
    GuildQuestRankingData& row = *currentData;
    // A gift needs both points and rewards, so a team with a score of 0 shows none even when its
    // place has rewards.
    SetShown(btnGift, row.score > 0 && row.HasRewards());
    // The arrows are cleared up front because the header branch never touches them, and a row that
    // showed a team before could keep one lit.
    SetShown(imgUp, false);
    SetShown(imgDown, false);
    // A row flagged is_first is purely a league header: its title and top art are set and DrawTeam
    // is skipped.
    if (row.is_first == 1) {
        SetShown(groupScore, false);
        SetShown(groupHeader, true);
        I18nManager::SetLabelTerm(txtTitleGroup,
                                  Format("Event/ev_gq_group{}", GuildQuestLeagues::Shown(row.league_id)));
        if (controller && bgTop) bgTop->sprite = LeagueSprite(controller->listSprTop, row.league_id);
    } else {
        DrawTeam(row);
    }
    // The second test keeps a header from being highlighted should it carry the player's own team
    // id.
    DrawOwnTeam(row.team_id == MyTeamId() && row.is_first != 1);
}

void GuildQuestItem::DrawTeam(GuildQuestRankingData& row) {
    // Places 1 to 3 show a badge in place of the number, so rank 2 takes rankBg[1]. For other
    // ranks, such as 4 or 0, the number is shown and the badge is made transparent, not
    // deactivated.
    const bool badge = row.rank >= 1 && row.rank < 4;
    if (badge) {
        imgRank->color = imgRank->color.WithAlpha(1);
        if (row.rank - 1 < static_cast<int>(rankBg.size())) imgRank->sprite = rankBg[row.rank - 1];
        txtRank->SetActive(false);
        txtRank->node().SetAnchoredPosition({txtRank->node().AnchoredPosition().x, kRankHeightWithBadge});
    } else {
        txtRank->SetActive(true);
        txtRank->node().SetAnchoredPosition({0, 0});
        txtRank->color = Color::White();
        imgRank->color = imgRank->color.WithAlpha(0);
    }
    const std::vector<Sprite>* top = controller ? &controller->listSprTop : nullptr;
    // The two flags are independent: is_first2 adds the league's top art, while is_last swaps the
    // middle background for the bottom one. A row with both flags gets top and bottom art.
    SetShown(bgTop2, row.is_first2 == 1);
    if (row.is_first2 == 1 && top && bgTop2) bgTop2->sprite = LeagueSprite(*top, row.league_id);
    SetShown(bgBot, row.is_last == 1);
    SetShown(bgMid, row.is_last != 1);
    if (controller) {
        if (row.is_last == 1 && bgBot) bgBot->sprite = LeagueSprite(controller->listSprBot, row.league_id);
        if (row.is_last != 1 && bgMid) bgMid->sprite = LeagueSprite(controller->listSprMid, row.league_id);
    }
    SetShown(groupScore, true);
    SetShown(groupHeader, false);
    txtScore->SetText(Strings::ToString(row.score));
    txtRank->SetText(Strings::ToString(row.rank));
    // Any other value of up_rank leaves both arrows off.
    SetShown(imgUp, row.up_rank == 1);
    SetShown(imgDown, row.up_rank == -1);

    // With rich text off, formatting tags inside a team name are shown as typed and cannot restyle
    // the label.
    txtName->richText = false;
    const auto& teams = SocialManager::dictTeamDatas();
    const auto team = teams.find(row.team_id);
    // The team may not be in the dictionary yet. Nothing here waits for it, so "Loading" stays
    // until a later UpdateUi finds the team.
    if (team == teams.end() || !team->second) {
        txtName->SetText("Loading");
    } else if (imgAvatar) {
        txtName->SetText(team->second->name);
        imgAvatar->sprite = SocialResouces::GetTeamAvatarSprite(team->second->avatar_id);
    }
    SetChest(row.score > 0 && row.HasRewards());
    DrawGoalIcon(row.rank);
}

// All boxes go off first so that a reused row never shows two. The gift id is an index into
// lstGiftBox; one outside the list leaves the button visible with no box. Without a gift the
// button itself is left as UpdateUi set it.
void GuildQuestItem::SetChest(bool hasGift) {
    SetOffListAnimGiftBox();
    if (!hasGift || !currentData) return;
    SetShown(btnGift, true);
    const int gift = currentData->gift_id;
    if (gift >= 0 && gift < static_cast<int>(lstGiftBox.size())) SetShown(lstGiftBox[gift], true);
}

void GuildQuestItem::SetOffListAnimGiftBox() {
    for (const Ref<Node>& box : lstGiftBox) SetShown(box, false);
}

void GuildQuestItem::DrawGoalIcon(int rank) {
    const auto quest = controller ? controller->currentGuildQuest : nullptr;
    // With no controller or no current quest the type is None, for which GetIconName gives
    // "guild_coin".
    const std::string icon = GuildQuestManager::GetIconName(quest ? quest->count_by : GuildQuestType::None);
    // The images are copied into locals so that the atlas callback does not depend on the row,
    // which may be destroyed before the atlas arrives.
    const Ref<Image> target = iconTarget;
    const Ref<Image> target2 = iconTarget2Star;
    ResourceManager::LoadCommonAtlas([target, target2, icon, rank](Atlas atlas) {
        if (!target || !target2 || !atlas) return;
        target->sprite = atlas.GetSprite(icon);
        // Exactly one of the two images ends up active. In a star quest rank 1 uses the second
        // image with "guild_star1", while rank 2 uses the first with "guild_star". Coins use the
        // second image at every rank.
        if (icon == "guild_star" && rank == 1) {
            target2->SetActive(true);
            target2->sprite = atlas.GetSprite("guild_star1");
            target->SetActive(false);
        } else if (icon == "guild_coin") {
            target->SetActive(false);
            target2->SetActive(true);
            target2->sprite = atlas.GetSprite("guild_coin");
        } else {
            target2->SetActive(false);
            target->SetActive(true);
        }
    });
}

// Switching on restores the outline and shadow saved in Awake, switching off sets them to zero.
// The colours are applied either way.
void GuildQuestItem::SetEffects(Effects& effect, bool on, Color color) {
    effect.label->outlineWidth = on ? effect.outline : 0;
    effect.label->outlineColor = color;
    effect.label->shadowOffset = on ? effect.shadow : Vec2{};
    effect.label->shadowColor = color;
}

void GuildQuestItem::DrawOwnTeam(bool mine) {
    SetShown(bgMe, mine);
    SetShown(bgNormal, !mine);
    if (mine) {
        txtName->color = Color::White();
        for (Effects* effect : {&name_, &score_, &rank_}) SetEffects(*effect, true, colorTextMe);
        return;
    }
    // For other teams the name loses its outline and shadow, while score and rank only have theirs
    // recoloured and keep the current size.
    txtName->color = colorTextDefault;
    SetEffects(name_, false, colorTextDefault);
    for (Effects* effect : {&score_, &rank_}) {
        effect->label->outlineColor = colorTextDefault;
        effect->label->shadowColor = colorTextDefault;
    }
}

void GuildQuestItem::OnClickBtnReward() {
    if (!currentData || !controller) return;
    const auto& items = currentData->GetRewards();
    // Missing rewards are passed on as an empty list, so the bubble is still requested.
    controller->ShowRewardBubble(currentData->team_id, btnGift->node().Position() + kGiftBubbleOffset,
                                 items ? *items : std::vector<GameRewardItem>{}, currentData->has_all_boost);
}

// A read-only look at another team of the group: its record and members, without the ways to join.
void GuildQuestItem::OnClickBtnTap() {
    // Comes before the checks below, so that a tap closes an open bubble even on a row without a
    // team or when offline.
    if (controller) controller->HideRewardBubble();
    if (!currentData || currentData->team_id <= 0) return;
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    UIUtils::ShowLoadIndicator(5);
    const Ref<GuildQuestItem> self = this;
    API::FetchTeamInfo(
        currentData->team_id, [self](const std::shared_ptr<TeamData>& team,
                                     const std::optional<std::vector<std::shared_ptr<MemberData>>>& members) {
            // The indicator is hidden before the result is examined, so a failed request clears it
            // too.
            UIUtils::HideLoadIndicator();
            if (!team || !members) {
                // The row is needed only as the anchor for the error tip. The success path below
                // uses just the fetched data, so the window opens even if the row has since been
                // destroyed.
                if (self && self->btnTap)
                    TipText::Create(self->btnTap->node(), TipDirection::Up, "Social/UNEXPECTED_ERROR_MSG");
                return;
            }
            PopupManager::Instance()->OpenPopupWindows(UIConstants::UITeamDetail,
                                                       [team, members](Ref<UIPopWindows> window) {
                                                           if (const auto detail = window.As<TeamDetailController>()) {
                                                               detail->SetData(team, *members, -1);
                                                               // Called after SetData so that hiding the buttons
                                                               // has the last word.
                                                               detail->HideAllButtons();
                                                           }
                                                       });
        });
}
