/*
 * Runs the offer of a gift for an e-mail address and pays it once the server says yes.
 * CanAutoPopupEmailMap and CanAutoPopupReward return steps of a chain that lead on to nextAction,
 * at once or later. SendEmail posts the address, SetData accepts a deep link and raises
 * openByDeepLink, and the reward step then asks the server or pays through ShowGiftBox. Progress
 * lives in the save under the EMAIL_ keys, while openByDeepLink is held in memory.
 */
#include "social/mail/email_gift_code_manager.h"

#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "data/save/data_common.h"
#include "data/save/data_manager.h"
#include "level/play/gameplay_manager.h"
#include "server/api/api_handler.h"
#include "social/mail/gift_code_requests.h"
#include "ui/facade/gift_box_args.h"
#include "ui/facade/ui_utils.h"
#include "ui/popups/popup_manager.h"
#include "ui/popups/ui_constants.h"
#include "ui/reward_popup/game_reward_controller.h"

namespace {

DataCommon& Common() {
    return *DataManager::GetDataModel().common;
}

const TableGlobal& Global() {
    return *GameConfigManager::Instance()->tableGlobal;
}

// A launch from the e-mail's link hands it over before the tables load: their built-in limits hold until then.
const TableGlobal& Limits() {
    static const TableGlobal builtIn;
    const Ref<GameConfigManager> config = GameConfigManager::Instance();
    return config && config->tableGlobal ? *config->tableGlobal : builtIn;
}

// Needs the config tables loaded, since Global dereferences them; SetData may run earlier and goes
// through Limits instead.
bool IsOn() {
    return Global().enable_email_gift_code != 0;
}

bool IsWord(char32_t c) {
    return c == '_' || Strings::IsLetter(c) || Strings::IsDigit(c);
}

bool IsNameStart(char32_t c) {
    // The range test comes first because std::isalnum is defined only for values that fit an
    // unsigned char, and EOF. It also keeps the first part of a name to ASCII.
    return c == '_' || c == '-' || (c < 128 && std::isalnum(int(c)));
}

// Splits at the dots; an empty part fails the address.
std::optional<std::vector<std::u32string>> Parts(std::u32string_view text) {
    // Starting with one empty part makes text without a dot a single part, and makes empty text
    // fail. "a..b" gives "a", "" and "b", and fails on the middle one.
    std::vector<std::u32string> parts(1);
    for (const char32_t c : text) {
        if (c == '.') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    if (AnyOf(parts, [](const std::u32string& part) { return part.empty(); })) return std::nullopt;
    return parts;
}

}  // namespace

bool EmailGiftCodeManager::IsValidAddress(std::string_view address) {
    std::u32string text = Strings::ToCodePoints(address);
    while (!text.empty() && Strings::IsWhiteSpace(text.front())) text.erase(text.begin());
    while (!text.empty() && Strings::IsWhiteSpace(text.back())) text.pop_back();
    const auto at = text.find(U'@');
    if (at == std::u32string::npos || text.find(U'@', at + 1) != std::u32string::npos) return false;
    const auto name = Parts(std::u32string_view(text).substr(0, at));
    const auto domain = Parts(std::u32string_view(text).substr(at + 1));
    if (!name || !domain || domain->size() < 2) return false;
    // A hyphen may stand only in the first part of the name: "a-b.c" passes, while "a.b-c" fails
    // in the loop below, as IsWord does not take it.
    if (!std::all_of(name->front().begin(), name->front().end(), IsNameStart)) return false;
    for (size_t i = 1; i < name->size(); ++i) {
        if (!std::all_of((*name)[i].begin(), (*name)[i].end(), IsWord)) return false;
    }
    for (const std::u32string& part : *domain) {
        if (!std::all_of(part.begin(), part.end(), IsWord)) return false;
    }
    return domain->back().size() >= 2 && domain->back().size() <= 5;
}

bool EmailGiftCodeManager::IsEmailInputed() {
    return Common().GetInt(EMAIL_INPUT) == 1;
}

bool EmailGiftCodeManager::HasUnClaimReward() {
    return Common().GetInt(EMAIL_REWARD) == 1;
}

bool EmailGiftCodeManager::WasRewardPaid() {
    return Common().GetInt(EMAIL_PAID) == 1;
}

void EmailGiftCodeManager::SetUnClaimReward(bool waiting) {
    Common().SetInt(EMAIL_REWARD, waiting ? 1 : 0);
}

// Asking has an effect: a yes is noted in the save at once, so the next ask gets a no. A caller
// that hears true has to open the window then.
bool EmailGiftCodeManager::CanAutoPopupEmail() {
    if (!IsOn() || Common().GetInt(EMAIL_SHOW_KEY) == 1 || IsEmailInputed()) return false;
    Common().SetInt(EMAIL_SHOW_KEY, 1);
    return true;
}

void EmailGiftCodeManager::OpenPopupEmail(const Action& onHide) {
    PopupManager::Instance()->OpenPopupWindows(UIConstants::UIEmailGift, {}, {}, {}, onHide);
}

Action EmailGiftCodeManager::CanAutoPopupEmailMap(const Action& nextAction) {
    return [nextAction] {
        // The checks run when the step runs, not when the chain is built. The stored day has no
        // time, so it counts from midnight: closed on the 1st with an interval of 3, the offer is
        // due from the start of the 4th. Without a readable day it is not due.
        const std::optional<DateTime> closed = DateTime::TryParseExact(Common().GetString(EMAIL_TIME), "yyyy/MM/dd");
        const int interval = Common().GetInt(EMAIL_DONT_SHOW) == 1 ? Global().email_gift_code_interval2
                                                                   : Global().email_gift_code_interval;
        const bool due =
            IsOn() && !IsEmailInputed() && Common().GetInt(EMAIL_SHOW_KEY) != 0 &&
            Gameplay::GameplayManager::PreviousGameplayState != Gameplay::PREVIOUS_GAMEPLAY_STATE::_COUNT && closed &&
            (DateTime::Now() - *closed).TotalDays() >= interval;
        if (!due) return nextAction();
        OpenPopupEmail(nextAction);
    };
}

Action EmailGiftCodeManager::CanAutoPopupReward(const Action& nextAction) {
    return [nextAction] {
        if (!IsOn()) return nextAction();
        // A yes that is already in the save is paid without asking the server again, so this test
        // stands before the others that could end the step.
        if (HasUnClaimReward()) return ShowGiftBox(nextAction);
        if (WasRewardPaid()) {
            openByDeepLink = false;
            return nextAction();
        }
        if (openByDeepLink) {
            // Lowered before the request goes out, so that one link makes the chain wait for one
            // answer; later runs ask in the background.
            openByDeepLink = false;
            // The player may have left the map by the time the answer comes, and the rest of the
            // chain is then not run in another scene.
            const auto goOnInMap = [nextAction] {
                if (GameUtils::InSceneMap()) nextAction();
            };
            return APIHandler::SendPost(
                APIGiftCodeClaimSuccess(),
                [nextAction, goOnInMap](const std::shared_ptr<APIResultBase>& result) {
                    if (!result || !result->IsSucessRequest()) return goOnInMap();
                    // Off the map no box is shown; the yes is stored, and the next run of this
                    // step pays it.
                    if (!GameUtils::InSceneMap()) return SetUnClaimReward(true);
                    ShowGiftBox(nextAction);
                },
                [goOnInMap](int64_t, const std::string&) { goOnInMap(); });
        }
        // Without a link the chain does not wait. A yes only raises the flag, and the box comes
        // with a later run of the step.
        APIHandler::SendPost(APIGiftCodeClaimSuccess(), [](const std::shared_ptr<APIResultBase>& result) {
            if (result && result->IsSucessRequest()) SetUnClaimReward(true);
        });
        nextAction();
    };
}

void EmailGiftCodeManager::ShowGiftBox(const Action& nextAction) {
    const GameRewards rewards{{Global().email_gift_code_reward}};
    const Json analytics = {{"change_type", "EMAIL_GIFT_CODE_CLAIM"}, {"location", "MAP"}};
    // The flag goes down in the frame that pays, so that a quit while the box plays neither loses nor repeats it.
    SetUnClaimReward(false);
    Common().SetInt(EMAIL_PAID, 1);
    GameUtils::SaveGameRewards(rewards, true, analytics, CURRENCY_CHANGE_TYPE::EARNED);
    const auto box = UIUtils::CreateGiftBox({.routeSetup = Qavi::Tools::RouteSetup::From({0, 1}, 0.5f),
                                             .gameReward = rewards,
                                             .onClaimCb = nextAction,
                                             .addImmediately = false,
                                             .analyticDatas = analytics});
    if (box) {
        box->SetTexTitle("email_gift_code_reward_title");
    } else if (nextAction) {
        // The reward is saved by now and only its show is missing, so the chain goes on instead of
        // stopping here.
        nextAction();
    }
}

void EmailGiftCodeManager::SendEmail(const std::string& email, bool resetClaim,
                                     Callback<bool, const std::string&> onFinish) {
    APIHandler::SendPost(
        APIGiftCodeSendEmail(email, resetClaim),
        [onFinish](const std::shared_ptr<APIResultBase>& result) {
            const auto sent = std::dynamic_pointer_cast<APIGiftCodeSendEmailResult>(result);
            // Any other status says nothing, and the window's indicator runs out by itself.
            if (sent && sent->IsSucessRequest()) onFinish(true, sent->show_msg);
        },
        [onFinish](int64_t, const std::string&) { onFinish(false, {}); });
}

void EmailGiftCodeManager::SetData(const std::string& email, const std::string& giftCode) {
    // Both limits are inclusive, so a text exactly as long as its limit passes. Any failed check
    // leaves openByDeepLink as it was and tells the caller nothing.
    if (giftCode.empty() || Strings::Length(giftCode) > Limits().email_gift_code_code_lenght) return;
    if (email.empty() || Strings::Length(email) > Limits().email_gift_code_email_lenght) return;
    if (!IsValidAddress(email)) return;
    // The code and the address stay out of the save: the server's own link has confirmed them already.
    openByDeepLink = true;
}
