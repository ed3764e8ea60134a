/*
 * Shows one of three result groups for a league change and plays its effect: a badge that drops, a
 * skeleton that cracks, or a badge that fades in. Each outcome takes two calls in order: the On...
 * method picks the group and fills in text and sprites, then the matching Play... method animates
 * them. The Play step locks the close button, and its completion handler unlocks it. Those
 * handlers can run after the panel is gone, so they hold a Ref and test it before touching
 * anything.
 */
#include "social/guild_quest/guild_quest_fx.h"

#include "social/guild_quest/guild_quest_league.h"
#include "ui/i18n/i18n_manager.h"

COMPONENT_FIELDS(GuildQuestFx, btnClose, rankUp, imgRankUp, imgNewRankUp, lightRankUp, txtRankUp, txtRankUpContent,
                 rankDown, skeRankDown, imgRankDown, txtRankDown, txtRankDownContent, rankRemain, imgRankRemain,
                 txtRankRemain, txtRankRemainContent, Optional(rankFxRoot), leagueId);

namespace {

constexpr float kNewBadgeHeight = 277;
constexpr float kDropSeconds = 1.2f;
constexpr float kGlowSeconds = 0.5f;
// Fading past opaque holds the badge fully lit for the last part of the fade.
constexpr float kGlowAlpha = 1.2f;

template <class T>
void SetShown(const Ref<T>& part, bool shown) {
    if (part) part->SetActive(shown);
}

}  // namespace

void GuildQuestFx::Start() {
    btnClose->onClick.Add(this, &GuildQuestFx::OnClickBtnClose);
}

// These strings are lookup keys into the skeleton's data, not text for the player, so they have to
// change together with that data. An id outside 0 to 6 plays "Bronze".
std::string GuildQuestFx::GetAnimName(int league) {
    switch (league) {
        case 0:
            return "Wooden";
        case 1:
            return "Bronze";
        case 2:
            return "Sliver";
        case 3:
            return "Gold";
        case 4:
            return "Emerald";
        case 5:
            return "Ruby";
        case 6:
            return "Royal";
        default:
            return "Bronze";
    }
}

// Compares each group with the one passed in, so a group left on by an earlier result is switched
// off in the same pass.
void GuildQuestFx::ShowOnly(const Ref<Node>& group) {
    for (const Ref<Node>& each : {rankUp, rankDown, rankRemain}) SetShown(each, each == group);
}

// The league's term serves twice: as the name label's own term and, already translated, as the
// NAME parameter of the sentence. An unknown league 9 becomes 0 through Shown and reads
// "Event/ev_gq_group0".
void GuildQuestFx::SetLeagueText(const Ref<Text>& name, const Ref<Text>& content, int league, const char* term) {
    const std::string leagueTerm = Format("Event/ev_gq_group{}", GuildQuestLeagues::Shown(league));
    I18nManager::SetLabelTerm(name, leagueTerm);
    I18nManager::SetLabelTerm(content, term, {{"NAME", I18nManager::GetTextI18n(leagueTerm)}});
}

// The old badge goes on imgRankUp, which stays put, and the new one on imgNewRankUp, which
// PlayRankUp drops onto it. The text names the new league.
void GuildQuestFx::OnRankUp(int newLeagueId, const Sprite& oldIcon, const Sprite& newIcon) {
    ShowOnly(rankUp);
    SetLeagueText(txtRankUp, txtRankUpContent, newLeagueId, "Event/rank_up_text");
    imgRankUp->sprite = oldIcon;
    imgNewRankUp->sprite = newIcon;
}

void GuildQuestFx::PlayRankUp() {
    btnClose->SetInteractable(false);
    SetShown(txtRankUp, false);
    SetShown(txtRankUpContent, false);
    SetShown(imgRankUp, true);
    SetShown(imgNewRankUp, true);
    SetShown(lightRankUp, false);
    // The landing point is the old badge's local position, which marks the same spot for the new
    // badge only while both have the same parent.
    const Vec2 onto = imgRankUp->node().LocalPosition();
    // Only the height changes, x is kept. Setting it on each call lets the effect replay, as the
    // previous drop left the badge at its landing point.
    imgNewRankUp->node().SetAnchoredPosition({imgNewRankUp->node().AnchoredPosition().x, kNewBadgeHeight});
    const Ref<GuildQuestFx> self = this;
    Tween::MoveLocal(imgNewRankUp->node(), onto, kDropSeconds)
        .SetEase(Ease::OutBounce)
        .OnComplete([self] {
            if (!self) return;
            SetShown(self->lightRankUp, true);
            SetShown(self->txtRankUp, true);
            SetShown(self->txtRankUpContent, true);
            SetShown(self->imgNewRankUp, true);
            SetShown(self->imgRankUp, false);
            self->btnClose->SetInteractable(true);
        })
        .SetTarget(this);
}

// Both texts start hidden; PlayAnimRankDown brings back the sentence at its start and the league
// name at its end.
void GuildQuestFx::OnRankDown(int league, const Sprite& icon) {
    ShowOnly(rankDown);
    SetLeagueText(txtRankDown, txtRankDownContent, league, "Event/rank_down_text");
    imgRankDown->sprite = icon;
    SetShown(txtRankDown, false);
    SetShown(txtRankDownContent, false);
}

// The callback runs when the crack ends, or at once if no animation could be started, and in both
// cases before the close button unlocks. It is dropped if the panel is gone by then.
void GuildQuestFx::PlayAnimRankDown(int league, Action done) {
    btnClose->SetInteractable(false);
    SetShown(txtRankDownContent, true);
    // Hidden while the skeleton plays, as the panel first has it, so that the badge shows only once the crack ends.
    SetShown(imgRankDown, false);
    SetShown(skeRankDown, true);
    skeRankDown->freeze = false;
    // Animation and loop are set before Initialize so that they are in place when the skeleton is
    // set up. Play follows it, because the entry it returns carries the completion handler.
    skeRankDown->animation = GetAnimName(league);
    skeRankDown->loop = false;
    skeRankDown->Initialize(true);
    const Ref<GuildQuestFx> self = this;
    const Shared<TrackEntry> entry = skeRankDown->Play(GetAnimName(league), false);
    // Without an entry no completion event will come, so the end state is set here; otherwise the
    // close button would stay locked.
    if (!entry) {
        SetShown(txtRankDown, true);
        SetShown(imgRankDown, true);
        if (done) done();
        btnClose->SetInteractable(true);
        return;
    }
    entry->completed.Add(this, [self, done](TrackEntry&) {
        if (!self) return;
        SetShown(self->txtRankDown, true);
        SetShown(self->imgRankDown, true);
        if (done) done();
        self->btnClose->SetInteractable(true);
    });
}

void GuildQuestFx::OnRankRemain(int league, const Sprite& icon) {
    ShowOnly(rankRemain);
    SetShown(txtRankDown, false);
    SetShown(txtRankDownContent, false);
    SetLeagueText(txtRankRemain, txtRankRemainContent, league, "Event/rank_remain_text");
    imgRankRemain->sprite = icon;
}

void GuildQuestFx::PlayAnimRemain() {
    btnClose->SetInteractable(false);
    SetShown(txtRankRemainContent, true);
    SetShown(imgRankRemain, true);
    SetShown(txtRankRemain, false);
    // Starting from transparent makes a replay fade in again, since the last run left the badge
    // opaque.
    imgRankRemain->color = imgRankRemain->color.WithAlpha(0);
    const Ref<GuildQuestFx> self = this;
    Tween::Fade(imgRankRemain, kGlowAlpha, kGlowSeconds)
        .OnComplete([self] {
            if (!self) return;
            SetShown(self->txtRankRemain, true);
            self->btnClose->SetInteractable(true);
        })
        .SetTarget(this);
}

// Hides the panel without destroying it. No method here turns the node back on, so the caller has
// to do that before the next result.
void GuildQuestFx::OnClickBtnClose() {
    node().SetActive(false);
}
