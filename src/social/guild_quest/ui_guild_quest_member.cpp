/*
 * Shows the member board and plays the player's climb from the old rank to the new one. Init
 * stores the rows, takes both ranks from GuildQuestManager, scrolls to the old place and locks the
 * page; a second later RunAnim lifts a copy of the old row, scrolls to the new place, settles the
 * copy there and shows the ranks gained. `endIndex` ties the parts together: the row it names is
 * drawn at scale 0 until it is set to -1 and the list is refreshed.
 */
#include "social/guild_quest/ui_guild_quest_member.h"

#include "foundation/events/notification_center.h"
#include "server/login/data_login_utils.h"
#include "social/guild_quest/guild_quest_manager.h"
#include "social/teams/member_data.h"
#include "social/teams/social_manager.h"
#include "social/teams/social_resouces.h"
#include "ui/facade/ui_utils.h"

COMPONENT_FIELDS(GuildQuestMemberItem, txtRank, txtRank2, imgRank, medals, imgRankNormal, txtName, txtScore, imgAvatar);
COMPONENT_FIELDS(UIGuildQuestMember, scrollView, scrollbar, rankUp, txtRankUp, imgArrow, btnComplete, imgLock,
                 timeMoveUp, numberItemVisible);

namespace {

constexpr float kFirstWait = 1;
constexpr float kPulseSeconds = 0.3f;
constexpr float kCountSeconds = 1;
// Measured from the start of the climb, pulses included, so it must not be less than three pulses
// (0.9 s), or the wait after them would turn negative.
constexpr float kScrollAfter = 1.2f;
constexpr float kSettleSeconds = 1;
constexpr float kBelowRow = 0.6f;
constexpr float kLabelFade = 0.15f;
constexpr float kLabelRise = 60;
constexpr float kLabelRiseSeconds = 1;
constexpr const char* kRankColour = "BD5837";

}  // namespace

// The rank shown comes from `index` and not from the row's own rank, which lets RunAnim draw the
// player's row at its old place. `row` must not be null; BuildRow and RunAnim test it first.
void GuildQuestMemberItem::Init(const std::shared_ptr<GuildQuestRankingData>& row, int index) {
    data = row;
    const Ref<UIGuildQuestMember> board = UIGuildQuestMember::Instance();
    // Its place stays empty while the lifted copy travels there.
    node().SetLocalScale(board && index == board->endIndex ? 0.f : 1.f);
    txtRank->SetText(Strings::ToString(index + 1));
    if (txtRank2) txtRank2->SetText(Strings::ToString(index + 1));
    txtScore->SetText(Strings::ToString(row->score));
    // The first three places get a medal, but only as far as there are sprites: with two sprites,
    // index 2 shows the plain rank.
    const bool medal = index < 3 && index < static_cast<int>(medals.size());
    imgRank->SetActive(medal);
    if (medal) imgRank->sprite = medals[index];
    if (imgRankNormal) imgRankNormal->SetActive(!medal);
    txtRank->color = UIUtils::HexToColor(kRankColour);
    txtRank->node().SetAnchoredPosition(medal ? Vec2{0, 8} : Vec2{0, 0});
    // With rich text off, markup inside a member's name is shown as plain characters.
    txtName->richText = false;
    const auto& members = SocialManager::dictMemberDatas();
    const auto member = members.find(row->user_id);
    if (member == members.end() || !member->second) {
        // Stands in until the member data arrives and its notification makes the page reload the
        // list, which runs this again.
        txtName->SetText("Loading");
        return;
    }
    txtName->SetText(member->second->name);
    // The callback may run after the row is gone, so it holds a reference it can test instead of
    // the row itself.
    const Ref<Image> avatar = imgAvatar;
    SocialResouces::GetMemberAvatar(member->second->id, member->second->avatar_id, member->second->avatar_url,
                                    [avatar](const Sprite& sprite) {
                                        if (avatar) avatar->sprite = sprite;
                                    });
}

// Counts up to the score of the row last given to Init, so Init has to come first.
void GuildQuestMemberItem::PlayAnimCount(int fromScore, Action) {
    if (data) UIUtils::OnPlayCountAnimation(fromScore, data->score, kCountSeconds, txtScore);
}

void UIGuildQuestMember::Awake() {
    Base::Awake();
    instance_ = this;
}

void UIGuildQuestMember::Start() {
    Base::Start();
    if (btnComplete) btnComplete->onClick.Add(this, [this] { OnClickBtnComplete(); });
    const Ref<UIGuildQuestMember> self = this;
    NotificationCenter::DefaultCenter()->AddObserver(this, SocialManager::MEMBER_DATA_LOAD, [self] {
        if (self) self->InitOrReloadScrollView();
    });
}

void UIGuildQuestMember::OnDestroy() {
    NotificationCenter::DefaultCenter()->RemoveObserver(this, SocialManager::MEMBER_DATA_LOAD);
    // Stops a climb still under way, so that its steps do not go on without the page.
    sequence_.Kill();
    // Cleared only while it still names this page: another one may have put itself there in its
    // Awake.
    if (instance_.Get() == this) instance_ = nullptr;
    Base::OnDestroy();
}

void UIGuildQuestMember::Init(const GuildQuestRows& rows, bool) {
    if (rows.empty()) return;
    currentRankingData = rows;
    InitOrReloadScrollView();
    totalItem = static_cast<int>(rows.size());
    // Ranks count from 1 and indices from 0: a climb from rank 9 to rank 4 gives 8 here and 3 for
    // `endIndex`.
    startIndex = GuildQuestManager::prevTeamRank - 1;
    endIndex = GuildQuestManager::currentTeamRank() - 1;
    numberItemVisible = 5;
    // Makes the old place the last of the five visible rows: index 8 puts item 4 at the top, so 4
    // to 8 are in view. Near the head of the board the result would be negative and is held at 0.
    scrollView->MoveToItem(std::max(0, startIndex - (numberItemVisible - 1)));
    LockUi();
    const Ref<UIGuildQuestMember> self = this;
    Tween::Delay(kFirstWait,
                 [self] {
                     if (self) self->RunAnim();
                 })
        .SetRealTime()
        .SetTarget(this);
    std::vector<int> ids;
    for (const auto& row : rows) {
        if (row) ids.push_back(row->user_id);
    }
    // Asked for after the board is already up; the observer added in Start redraws the rows when
    // the names come in.
    SocialManager::GetMemberDataList(ids);
}

void UIGuildQuestMember::InitOrReloadScrollView() {
    const Ref<UIGuildQuestMember> self = this;
    scrollView->Reload(static_cast<int>(currentRankingData.size()), [self](int index) {
        if (self) self->BuildRow(index);
    });
}

void UIGuildQuestMember::BuildRow(int index) {
    if (index < 0 || index >= static_cast<int>(currentRankingData.size()) || !currentRankingData[index]) return;
    if (const auto row = scrollView->NewItem<GuildQuestMemberItem>("leader_item")) {
        row->Init(currentRankingData[index], index);
    }
}

void UIGuildQuestMember::RunAnim() {
    const Ref<ListItem> source = scrollView->ShownItem(startIndex);
    // Not in view: nothing moves, and the close button stays free so that the board can still be left.
    if (!source || source->node().ChildCount() == 0) return UnLockUi();
    // Placed under the list's parent and not in the list, so that the copy neither scrolls nor is
    // recycled with the rows.
    const Ref<Node> copy = Instantiate(source->node(), scrollView->node().Parent());
    copy->SetLocalScale(1.f);
    copy->SetPivot({0.5f, 0.5f});
    copy->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // Uses the first child's position, which is why a row without children was turned away above.
    copy->SetPosition(source->node().Child(0)->Position());
    // The original is hidden so that the row is not seen twice, once in the list and once as the
    // copy.
    source->node().SetActive(false);
    // The old place now holds another member: the copy is drawn again as the player's own row, which a copy's
    // fields do not carry, at its old rank, so that it is the player's score that counts up.
    const Ref<GuildQuestMemberItem> lifted = copy->GetComponent<GuildQuestMemberItem>();
    if (lifted && endIndex >= 0 && endIndex < static_cast<int>(currentRankingData.size()) &&
        currentRankingData[endIndex]) {
        // Init writes the final score, so the count from the previous score has to start after it.
        // Where the two places differ, passing `startIndex` also avoids the scale 0 that Init
        // gives to the row at `endIndex`.
        lifted->Init(currentRankingData[endIndex], startIndex);
        lifted->PlayAnimCount(GuildQuestManager::prevTeamScore);
    }
    const Ref<UIGuildQuestMember> self = this;
    // The new place comes into view: the scrollbar, which moves the list, goes to 1 - endIndex / totalItem.
    const float from = scrollbar ? scrollbar->Value() : 1.f;
    // With 20 rows and index 3 this is 1 - 3/20 = 0.85; a value of 1 stands for the head of the
    // board.
    const float to = 1.f - static_cast<float>(endIndex) / static_cast<float>(std::max(1, totalItem));
    const int liftedIndex = startIndex;
    // One sequence on real time: the pulse, then at 1.2 s the scroll to the new place, then the settling.
    sequence_ = Tween::Sequence()
                    .Append(Tween::Scale(copy, 1.2f, kPulseSeconds))
                    .Append(Tween::Scale(copy, 1.1f, kPulseSeconds))
                    .Append(Tween::Scale(copy, 1.2f, kPulseSeconds))
                    .AppendInterval(kScrollAfter - 3 * kPulseSeconds)
                    .Append(Tween::Value(from, to, timeMoveUp,
                                         [self, liftedIndex](float at) {
                                             if (!self) return;
                                             if (self->scrollbar) self->scrollbar->SetValue(at);
                                             // The lifted row's place stays empty under its copy.
                                             if (const auto left = self->scrollView->ShownItem(liftedIndex)) {
                                                 // Repeated on every step, because the moving list
                                                 // may give that place a rebuilt item that is visible
                                                 // again.
                                                 left->node().SetActive(false);
                                             }
                                         }))
                    .AppendCallback([self, copy] {
                        if (!self || !copy) return;
                        // Looked up only after the scroll, since the new place may have had no
                        // item before it came into view.
                        const Ref<ListItem> place = self->scrollView->ShownItem(self->endIndex);
                        // Aims a little below the row's content. If the new place is still not
                        // shown, the copy keeps its own height and only shrinks.
                        const float y = place && place->node().ChildCount() > 0
                                            ? place->node().Child(0)->Position().y - kBelowRow
                                            : copy->Position().y;
                        // Built here and not as part of the outer sequence, because the height to
                        // settle at is known only now.
                        Tween::Sequence()
                            .Append(Tween::MoveY(copy, y, kSettleSeconds))
                            .Append(Tween::Scale(copy, 1.f, kPulseSeconds))
                            .AppendCallback([self, copy] {
                                if (copy) copy->SetActive(false);
                                if (!self) return;
                                // No row has index -1, so the refresh on the next line draws the
                                // player's real row at full scale where the copy has just
                                // vanished.
                                self->endIndex = -1;
                                self->scrollView->RefreshShownItems();
                                // The gain is worked out as the call is made, before
                                // ResetPrevRankValue runs below: from rank 9 to rank 4 the label
                                // reads "+5".
                                self->PlayAnimRankUp(
                                    GuildQuestManager::prevTeamRank - GuildQuestManager::currentTeamRank(), [self] {
                                        if (self) self->UnLockUi();
                                    });
                                GuildQuestManager::ResetPrevRankValue();
                            })
                            .SetRealTime()
                            .SetTarget(self);
                    })
                    .SetRealTime()
                    .SetTarget(this);
}

void UIGuildQuestMember::PlayAnimRankUp(int gain, Action done) {
    rankUp->SetActive(true);
    txtRankUp->SetText("+" + Strings::ToString(gain));
    // Both parts are made transparent first, so that the label, already switched on, fades in from
    // nothing.
    txtRankUp->color = txtRankUp->color.WithAlpha(0);
    imgArrow->color = imgArrow->color.WithAlpha(0);
    const Ref<UIGuildQuestMember> self = this;
    Tween::Fade(txtRankUp, 1, kLabelFade).SetTarget(this);
    Tween::Fade(imgArrow, 1, kLabelFade).SetTarget(this);
    Tween::MoveLocalY(rankUp, rankUp->LocalPosition().y + kLabelRise, kLabelRiseSeconds)
        .OnComplete([self, done] {
            if (!self) return;
            Tween::Fade(self->txtRankUp, 0, kLabelFade).SetTarget(self);
            // Text and arrow fade over the same time, so the end of the arrow's fade stands for
            // both and `done` runs once.
            Tween::Fade(self->imgArrow, 0, kLabelFade)
                .OnComplete([self, done] {
                    if (done) done();
                    // Tested again after `done`, which is the caller's code and could have closed
                    // the page.
                    if (self) self->rankUp->SetActive(false);
                })
                .SetTarget(self);
        })
        .SetTarget(this);
}

void UIGuildQuestMember::LockUi() {
    if (imgLock) imgLock->SetActive(true);
}

void UIGuildQuestMember::UnLockUi() {
    if (imgLock) imgLock->SetActive(false);
}

void UIGuildQuestMember::OnClickBtnComplete() {
    OnClickBtnClose();
}
