/*
 * Shows one team in the quest rankings. Awake saves the outline and shadow each label was designed
 * with, and Init later switches those effects on or off and recolours them, so Awake has to run
 * first. The place decides between a medal and a number, and a match with the player's own team
 * decides the background, sprites and text colours. Both buttons end in the callback given to
 * Init.
 */
#include "social/leaderboards/top_team_quest_item.h"

#include "data/rules/game_utils.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "social/teams/team_data.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(TopTeamQuestItem, bgMe, bgNormal, imgTarget, imgTarget2Star, txtName, Optional(txtScoreUi), txtScores,
                 Optional(txtAssistUi), txtAssists, txtRank, Optional(txtMembers), imgAvatar, imgRank,
                 Optional(imgRankNormal), imgAssist, imgScore, medals, sprScoreNormal, sprScoreMe, btnJoin, btnDetails,
                 colorTextDefault, colorTextMe);

void TopTeamQuestItem::Awake() {
    btnDetails->onClick.Add(this, &TopTeamQuestItem::OnClickBtnDetail);
    btnJoin->onClick.Add(this, &TopTeamQuestItem::OnClickBtnJoin);
    // Saved once, before any effect is switched off: SetOutline and SetShadow write 0 into the
    // label itself, and these copies are the only way back to the designed values.
    for (auto [effect, label] : {std::pair{&name_, txtName}, std::pair{&rank_, txtRank}, std::pair{&score_, txtScores},
                                 std::pair{&assist_, txtAssists}}) {
        effect->label = label;
        effect->outline = label->outlineWidth;
        effect->shadow = label->shadowOffset;
    }
}

// Switching off changes the label's width but not the saved one, so a later call with `on`
// restores it. The colour is set in both cases.
void TopTeamQuestItem::SetOutline(Effects& effect, bool on, Color color) {
    effect.label->outlineWidth = on ? effect.outline : 0;
    effect.label->outlineColor = color;
}

void TopTeamQuestItem::SetShadow(Effects& effect, bool on, Color color) {
    effect.label->shadowOffset = on ? effect.shadow : Vec2{};
    effect.label->shadowColor = color;
}

void TopTeamQuestItem::Init(const GuildQuestRankingData& row, int idx, int countBy, Action onDetail) {
    data = row;
    callBack = std::move(onDetail);
    count_by = countBy;

    SocialResouces::ShowQuestIcon(imgTarget, imgTarget2Star,
                                  GuildQuestManager::GetIconName(static_cast<GuildQuestType>(countBy)), idx == 0);

    txtName->richText = false;
    const auto& teams = SocialManager::dictTeamDatas();
    const auto team = teams.find(data.team_id);
    // The team's data may not be in the cache yet, or may be stored as null; the scores come from
    // the ranking row and are shown regardless.
    if (team == teams.end() || !team->second) {
        txtName->SetText("Loading");
    } else if (imgAvatar) {
        imgAvatar->sprite = SocialResouces::GetTeamAvatarSprite(team->second->avatar_id);
        txtName->SetText(team->second->name);
    }
    txtScores->SetText(Strings::ToString(data.score));
    txtAssists->SetText(Strings::ToString(data.help_score()));
    txtRank->SetText(Strings::ToString(idx + 1));

    // Indexes 0 to 2 show a medal and hide the number, while index 3 shows "4". With fewer medal
    // sprites than that, the image keeps the sprite it had.
    const bool medal = idx < 3;
    if (medal && idx >= 0 && idx < static_cast<int>(medals.size())) imgRank->sprite = medals[idx];
    // The medal image is made transparent rather than inactive.
    imgRank->color = imgRank->color.WithAlpha(medal ? 1.f : 0.f);
    if (imgRankNormal) imgRankNormal->SetActive(false);
    txtRank->SetActive(!medal);
    txtRank->node().SetAnchoredPosition(medal ? Vec2{0, 8} : Vec2{0, 0});

    const auto mine = SocialManager::GetMyTeamData();
    // Without a team there is nothing to match, so no row is highlighted.
    const bool me = mine && mine->id == data.team_id;
    bgMe->SetActive(me);
    bgNormal->SetActive(!me);
    imgScore->sprite = me ? sprScoreMe : sprScoreNormal;
    imgAssist->sprite = me ? sprScoreMe : sprScoreNormal;
    // Both branches set the name's colour and effects, so filling the row with another team undoes
    // an earlier highlight. For other teams only the name loses its outline and shadow; the
    // numbers keep theirs in the default colour.
    if (me) {
        txtName->color = Color::White();
        for (Effects* effect : {&name_, &rank_, &score_, &assist_}) {
            SetOutline(*effect, true, colorTextMe);
            SetShadow(*effect, true, colorTextMe);
        }
    } else {
        txtName->color = UIUtils::HexToColor("8F372E");
        SetOutline(name_, false, colorTextDefault);
        SetShadow(name_, false, colorTextDefault);
        for (Effects* effect : {&rank_, &score_, &assist_}) {
            effect->label->outlineColor = colorTextDefault;
            effect->label->shadowColor = colorTextDefault;
        }
    }
    // Has to follow the colouring above, because it passes on the colours just written to the
    // label.
    if (!medal) {
        SetOutline(rank_, true, rank_.label->outlineColor);
        SetShadow(rank_, true, rank_.label->shadowColor);
    }
}

void TopTeamQuestItem::OnClickBtnDetail() {
    if (!GameUtils::HasInternet()) return UIUtils::NoInternetNotice();
    if (callBack) callBack();
}

void TopTeamQuestItem::OnClickBtnJoin() {
    OnClickBtnDetail();
}
