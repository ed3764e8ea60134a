#include "data/currency/data_currency.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "drive/player.h"
#include "engine/io/files.h"
#include "harness/game_test.h"
#include "server/login/data_login_utils.h"
#include "social/profile/profile_controller.h"
#include "social/profile/profile_manager.h"
#include "social/teams/member_data.h"
#include "social/teams/social_resouces.h"
#include "ui/popups/popup_manager.h"

namespace {

class ProfileRules : public GameTest {
protected:
    Ref<ProfileController> Open() {
        const auto window = PopupManager::Open<ProfileController>(UIConstants::UIUserProfile);
        RunFrames(2);
        return window;
    }
};

}  // namespace

TEST_F(ProfileRules, ANameIsAskedForOnlyWhileThePlayerHasNone) {
    DataManager::SetRestaurantLevels(4, 20);
    for (const auto& [name, login, asked] :
         {std::tuple{"", 0, true}, {"Chef", 0, true}, {"chef", 0, false}, {"Ada", 0, false}, {"Chef", 1, false}}) {
        DataLoginUtils::SetSyncFullName(name);
        DataLoginUtils::SetSyncLoginType(login);
        EXPECT_EQ(ProfileManager::NeedShowChangeProfile(), asked) << name << " " << login;
    }
    DataLoginUtils::SetSyncFullName("");
    DataLoginUtils::SetSyncLoginType(0);
    ProfileManager::SetHaveShowPopup(true);
    EXPECT_FALSE(ProfileManager::NeedShowChangeProfile()) << "once a run";
}

// The field keeps letters, digits and blanks; a short name shows the hint and cannot be confirmed, and an empty one
// is accepted only as the name already stored.
TEST_F(ProfileRules, TheFieldHoldsTheNamingRules) {
    const Ref<ProfileController> window = Open();
    ASSERT_TRUE(window);
    window->inputNameEx->SetText("Al!");
    EXPECT_EQ(window->inputNameEx->GetText(), "Al");
    EXPECT_TRUE(window->IsInvalidInputField(true));
    EXPECT_TRUE(window->redAlertTxt->IsActiveInTree());
    EXPECT_TRUE(window->btnContinueDis->IsActiveSelf());
    DataLoginUtils::SetSyncFullName("Ada");
    window->inputNameEx->SetText("");
    EXPECT_TRUE(window->IsInvalidInputField(false));
    DataLoginUtils::SetSyncFullName("");
    EXPECT_FALSE(window->IsInvalidInputField(false));
    window->inputNameEx->SetText("  Ada Spoon ");
    EXPECT_FALSE(window->IsInvalidInputField(false));
    EXPECT_TRUE(window->btnContinue->IsActiveSelf());
}

// Offline the name is the player's at once and the push is owed; confirming it again counts no change.
TEST_F(ProfileRules, ConfirmingANameSavesItAndOwesThePush) {
    const Ref<ProfileController> window = Open();
    window->inputNameEx->SetText("Ada Spoon");
    window->OnClickBtnContinue();
    RunFrames(2);
    EXPECT_EQ(DataLoginUtils::SyncFullName(), "Ada Spoon");
    EXPECT_EQ(ProfileController::ChangedNameCount(), 1);
    EXPECT_EQ(DataManager::GetDataCurrency()->NameChangedTimes(), 1);
    EXPECT_TRUE(ProfileManager::NeedRetryPushProfileData());
    const Ref<ProfileController> again = Open();
    again->inputNameEx->SetText("Ada Spoon");
    again->OnClickBtnContinue();
    RunFrames(2);
    EXPECT_EQ(ProfileController::ChangedNameCount(), 1);
}

// A second change first tells of the waiting time, in words.
TEST_F(ProfileRules, AChangeAfterTheFirstIsNoticedInWords) {
    const Ref<ProfileController> first = Open();
    first->inputNameEx->SetText("Ada Spoon");
    first->OnClickBtnContinue();
    RunFrames(2);
    PopupManager::Instance()->ClearAllPopWindows();
    RunFrames(2);
    Open();
    Tap("inputNameEx");
    RunFor(1);
    ASSERT_TRUE(Shows("UIMsgBox"));
    for (const Ref<Text>& label : Find("UIMsgBox").GetComponentsInChildren<Text>()) {
        EXPECT_FALSE(drive::LooksUntranslated(label->GetText()))
            << label->node().Path() << " reads " << label->GetText();
    }
}

// The memory cache starts again from nothing past 50 pictures, and a logout empties it; a picture that does not
// decode is never kept, and only the game's own server is asked for pictures.
TEST_F(ProfileRules, PicturesAreCachedWithinTheirLimits) {
    SocialResouces::ClearAvatarCache();
    const Sprite picture = SocialResouces::GetDefaultUserAvatar();
    for (int i = 0; i < 50; ++i) SocialResouces::CacheAvatarDict("/social/p" + Strings::ToString(i), picture);
    EXPECT_EQ(SocialResouces::MemoryCacheSize(), 50u);
    SocialResouces::CacheAvatarDict("/social/p50", picture);
    EXPECT_EQ(SocialResouces::MemoryCacheSize(), 1u);
    SocialResouces::CacheAvatarDict("/social/none", Sprite());
    EXPECT_EQ(SocialResouces::MemoryCacheSize(), 1u);

    Files::Write(SocialResouces::CacheFile("/social/broken"), "not a picture");
    int delivered = 0;
    SocialResouces::LoadFaceBookOrGoogleAvatar(1, "/social/broken", [&delivered](Sprite) { ++delivered; });
    EXPECT_FALSE(Files::Exists(SocialResouces::CacheFile("/social/broken")));
    EXPECT_EQ(delivered, 0);

    for (const auto& [address, allowed] : {std::pair{"/social/1/picture", true},
                                           {"http://example.org/a.png", false},
                                           {"//example.org/a.png", false},
                                           {"file:///etc/passwd", false}}) {
        EXPECT_EQ(SocialResouces::IsAllowedAddress(address), allowed) << address;
    }
}

TEST_F(ProfileRules, AMembersPictureFollowsItsAvatarIdItsIdAndItsAddress) {
    SocialResouces::ClearAvatarCache();
    const Sprite placeholder = Sprite::Find("common/avatar_default");
    const Sprite downloaded = Sprite::Find("common/mascot_wave");
    ASSERT_TRUE(placeholder && downloaded);
    SocialResouces::CacheAvatarDict("/social/7/picture", downloaded);
    struct Case {
        int id, avatarId;
        const char* url;
        std::vector<std::string> shown;
    };
    // A social picture comes after the placeholder; without an address avatar 1 stands in; a player without an id
    // shows the built-in avatar of the id itself.
    for (const Case& c : std::vector<Case>{{7, -1, "/social/7/picture", {"avatar_default", "mascot_wave"}},
                                           {7, -1, "", {"mascot_face"}},
                                           {0, -1, "/social/7/picture", {"avatar_default"}},
                                           {7, 3, "/social/7/picture", {"mascot_cheer"}},
                                           {7, 99, "", {"avatar_default"}}}) {
        MemberData member;
        member.id = c.id;
        member.avatar_id = c.avatarId;
        member.avatar_url = c.url;
        std::vector<std::string> shown;
        SocialResouces::GetMemberAvatar(member, [&shown](Sprite sprite) { shown.push_back(sprite.Name()); });
        EXPECT_EQ(shown, c.shown) << c.id << " " << c.avatarId << " " << c.url;
    }
    // The form by id and address has no test of the id.
    std::vector<std::string> shown;
    SocialResouces::GetMemberAvatar(0, -1, "/social/7/picture",
                                    [&shown](Sprite sprite) { shown.push_back(sprite.Name()); });
    EXPECT_EQ(shown, (std::vector<std::string>{"avatar_default", "mascot_wave"}));
}
