/*
 * Plays two pages in turn and moves them on with a single button. Init starts the first page, a
 * tap on it once complete starts the second, and a tap on that one closes the tips. The button is
 * locked as a page starts and freed by the callback that ends its animation.
 */
#include "social/guild_quest/guild_quest_tips.h"

COMPONENT_FIELDS(GuildLeagueItem, type, txtYourLeague, imgLight, root);
COMPONENT_FIELDS(GuildQuestTips, btnTap, txtTapToContinue, listItem, tut1, bubbleTut1, tut2, bubbleTut2, tut2Panel1,
                 tut2Panel2);

namespace {

constexpr float kItemStagger = 0.2f;
constexpr float kItemGrowSeconds = 0.2f;
constexpr float kPanelGrowSeconds = 0.4f;

void SetShown(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void GuildLeagueItem::UpdateText(int leagueId) {
    const bool mine = leagueId == type;
    SetShown(txtYourLeague, mine);
    SetShown(imgLight, mine);
}

void GuildLeagueItem::PlayAnim(float delay, Action done) {
    if (!root) return;
    // Scaled to nothing before the sequence starts, so that the item does not flash at full size
    // when it is switched on after its delay.
    root->SetLocalScale({0, 0});
    const Ref<Node> grown = root;
    Tween::Sequence()
        .AppendInterval(delay)
        .AppendCallback([grown] {
            if (grown) grown->SetActive(true);
        })
        .Append(Tween::Scale(root, 1, kItemGrowSeconds).SetEase(Ease::OutBack))
        .AppendCallback([done] {
            if (done) done();
        })
        .SetRealTime()
        .SetTarget(root);
}

void GuildQuestTips::Start() {
    btnTap->onClick.Add(this, &GuildQuestTips::OnClickBtnTap);
}

// Resets both pages, so it can be run again for tips already seen. It does not switch on the tips'
// own node, which the closing tap turned off; that is left to the caller.
void GuildQuestTips::Init(int leagueId) {
    const Ref<GuildQuestTips> self = this;
    for (size_t i = 0; i < listItem.size(); ++i) {
        const Ref<GuildLeagueItem>& item = listItem[i];
        if (!item) continue;
        item->UpdateText(leagueId);
        SetShown(item->root, false);
        Action done;
        // Only the last item frees the button, because it finishes last: with five items it starts
        // at 0.8 s and is full size at 1 s.
        if (i + 1 == listItem.size()) {
            done = [self] {
                if (!self) return;
                SetShown(self->bubbleTut1, true);
                SetShown(self->txtTapToContinue, true);
                self->UnLockClick();
            };
        }
        item->PlayAnim(static_cast<float>(i) * kItemStagger, done);
    }
    SetShown(tut1, true);
    SetShown(tut2, false);
    SetShown(txtTapToContinue, false);
    SetShown(bubbleTut1, false);
    LockClick();
}

void GuildQuestTips::OnClickBtnTap() {
    // Has to look at the second page before the code below shows it; the other way round, one tap
    // would open that page and close the tips at once.
    if (tut2 && tut2->IsActiveSelf()) node().SetActive(false);
    SetShown(txtTapToContinue, false);
    if (!tut1 || !tut1->IsActiveSelf()) return;
    SetShown(tut1, false);
    SetShown(tut2, true);
    SetShown(bubbleTut2, false);
    for (const Ref<Node>& panel : {tut2Panel1, tut2Panel2}) {
        if (panel) panel->SetLocalScale({0, 0});
    }
    LockClick();
    const Ref<GuildQuestTips> self = this;
    Tween::Sequence()
        .Append(Tween::Scale(tut2Panel1, 1, kPanelGrowSeconds).SetEase(Ease::OutBack))
        .Append(Tween::Scale(tut2Panel2, 1, kPanelGrowSeconds).SetEase(Ease::OutBack))
        .AppendCallback([self] {
            if (!self) return;
            SetShown(self->txtTapToContinue, true);
            SetShown(self->bubbleTut2, true);
            self->UnLockClick();
        })
        .SetTarget(this);
}

void GuildQuestTips::LockClick() {
    if (btnTap) btnTap->SetInteractable(false);
}

void GuildQuestTips::UnLockClick() {
    if (btnTap) btnTap->SetInteractable(true);
}
