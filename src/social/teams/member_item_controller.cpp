/*
 * Draws one member row and sets off the player's own. Awake must run before Init: it records each
 * label's outline and shadow as laid out, and Init switches them off and on from that record. Init
 * writes both outcomes of its choices, so the same row can be filled again for another member. The
 * last step picks between stars and quest points, depending on whether a team quest is running.
 */
#include "social/teams/member_item_controller.h"

#include "server/login/data_login_utils.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/guild_quest/guild_quest_ranking_data.h"
#include "social/teams/member_data.h"
#include "social/teams/social_resouces.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(MemberItemController, txtRank, txtName, txtLeader, txtHelpPoints, txtStars, Optional(txtScoreEvent),
                 Optional(imgBG), imgLeader, imgRank, imgAssist, imgScore, imgStar, Optional(imgTarget), imgTarget2Star,
                 Optional(moderatorBanner), Optional(scoreEventRoot), Optional(starRoot), Optional(btnAction), medals,
                 sprBgNormal, sprBgMe, sprScoreNormal, sprScoreMe, colorScoreNomal, colorScoreMe);

namespace {

// Heights of the name within the row: raised to make room for a leader's or moderator's banner, or
// near the middle line without one.
constexpr float kNameWithBanner = 20;
constexpr float kNameAlone = 2;
constexpr const char* kOtherName = "8F372E";

// Parts declared Optional may be absent from a layout; those are passed over.
template <class T>
void SetShown(const Ref<T>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void MemberItemController::Awake() {
    if (btnAction) {
        if (btnAction)
            btnAction->onClick.Add(this, [this] {
                if (onClickCallBack) onClickCallBack();
            });
    }
    const std::pair<Effects*, Ref<Text>> labels[] = {{&name_, txtName},         {&leader_, txtLeader},
                                                     {&rank_, txtRank},         {&score_, txtScoreEvent},
                                                     {&assist_, txtHelpPoints}, {&star_, txtStars}};
    for (auto [effect, label] : labels) {
        effect->label = label;
        if (!label) continue;
        // Taken before Init can set them to 0; read later, the laid-out values would be lost.
        effect->outline = label->outlineWidth;
        effect->shadow = label->shadowOffset;
    }
}

// Off writes zeros but leaves the record alone: an outline laid out as 2 goes to 0 and comes back
// as 2.
void MemberItemController::SetEffects(Effects& effect, bool on, Color color) {
    if (!effect.label) return;
    effect.label->outlineWidth = on ? effect.outline : 0;
    effect.label->outlineColor = color;
    effect.label->shadowOffset = on ? effect.shadow : Vec2{};
    effect.label->shadowColor = color;
}

void MemberItemController::Init(const std::shared_ptr<MemberData>& data, int rank, bool leader, bool moderator) {
    memberData = data;
    if (!data) return;
    txtHelpPoints->SetText(Strings::ToString(data->help_point()));
    // Another player's name is shown as typed, tags and all.
    txtName->richText = false;
    txtName->SetText(data->name);
    txtRank->SetText(Strings::ToString(rank + 1));
    txtStars->SetText(Strings::ToString(data->star));

    // The place must have a sprite as well. With three medals rank 2 shows medals[2] and no
    // number; with only two it shows the number 3.
    const bool medal = rank >= 0 && rank < 3 && rank < static_cast<int>(medals.size());
    if (medal) imgRank->sprite = medals[rank];
    // Without a medal the old sprite stays in place and is merely made transparent.
    imgRank->color = imgRank->color.WithAlpha(medal ? 1.f : 0.f);
    txtRank->SetActive(!medal);

    SetShown(imgLeader, leader);
    // An owner who is also a moderator gets the leader's mark only.
    SetShown(moderatorBanner, moderator && !leader);

    const bool me = data->id == DataLoginUtils::SyncUserId();
    if (imgBG) imgBG->sprite = me ? sprBgMe : sprBgNormal;
    for (const Ref<Image>& pill : {imgStar, imgScore, imgAssist}) pill->sprite = me ? sprScoreMe : sprScoreNormal;
    if (me) {
        for (const Ref<Text>& label : {txtName, txtLeader}) label->color = Color::White();
        for (Effects* effect : {&name_, &leader_, &rank_, &score_, &assist_, &star_}) {
            SetEffects(*effect, true, colorScoreMe);
        }
    } else {
        for (const Ref<Text>& label : {txtName, txtLeader}) label->color = UIUtils::HexToColor(kOtherName);
        // Name and leader label lose their effects on other players' rows. The number labels below
        // are only recoloured and keep their outline, so it is never zeroed for them.
        SetEffects(name_, false, colorScoreNomal);
        SetEffects(leader_, false, colorScoreNomal);
        for (Effects* effect : {&rank_, &score_, &assist_, &star_}) {
            if (!effect->label) continue;
            effect->label->outlineColor = colorScoreNomal;
            effect->label->shadowColor = colorScoreNomal;
        }
    }
    const Vec2 at = txtName->node().AnchoredPosition();
    txtName->node().SetAnchoredPosition({at.x, leader || moderator ? kNameWithBanner : kNameAlone});

    DrawQuestScore(rank);
}

void MemberItemController::DrawQuestScore(int rank) {
    const auto quest = GuildQuestManager::currentGuildQuest;
    // Points and stars take turns: exactly one of the two roots is asked to show.
    SetShown(scoreEventRoot, static_cast<bool>(quest));
    SetShown(starRoot, !quest);
    if (!quest) return;
    // Only a row of this quest's board counts: a score that came with the member record is another board's.
    const int score = memberData->rankingData ? memberData->rankingData->score : 0;
    if (txtScoreEvent) txtScoreEvent->SetText(Strings::ToString(score));
    const std::string icon = GuildQuestManager::GetIconName(quest->count_by);
    // The first place, rank 0, is passed on to the icon choice.
    SocialResouces::ShowQuestIcon(imgTarget, imgTarget2Star, icon, rank == 0);
}
