/*
 * Answers questions about the running app: connection, active scene, the screen's shape, and the
 * characters in what a player types. The answers are worked out anew at each call from the engine
 * and the managers, with nothing kept between calls. The screen tests compare width divided by
 * height, so their limits suit a screen held sideways.
 */
#include "data/config/game_config_manager.h"
#include "data/config/table_global.h"
#include "data/rules/game_utils.h"
#include "engine/core/unicode.h"
#include "foundation/scenes/scene_name.h"
#include "server/network/internet_manager.h"

namespace {

// The most that `GetNotchTouch` reports, in pixels.
constexpr int kWidestNotch = 100;

bool IsEmojiPart(char32_t c) {
    // This sign encloses the character before it and is a mark, not a symbol, so it has to be
    // named. Removing it from a keycap emoji leaves the digit.
    constexpr char32_t kEnclosingKeycap = 0x20E3;
    // Above the basic plane lie also the skin tones, which are in neither category.
    const bool isAstralSign = c > 0xFFFF && !Strings::IsLetter(c) && !Strings::IsDigit(c);
    return Unicode::IsOther(c) || Unicode::IsOtherSymbol(c) || c == kEnclosingKeycap || isAstralSign;
}

}  // namespace

bool GameUtils::HasInternet() {
    // Asks for the instance first, so the answer is no before the manager exists.
    return InternetManager::IsInstanced() && InternetManager::HasInternet();
}

std::string GameUtils::GetAPIUrlForAB(std::string_view apiUrl) {
    const auto config = GameConfigManager::Instance();
    // Empty means "no replacement", whether the tables are not loaded, the experiment is off or
    // the address is not listed.
    if (!config || !config->tableGlobal || !config->tableGlobal->enable_api_server_url_ab) return {};
    const std::string* replacement = config->tableGlobal->apiServerUrlAB.Find(std::string(apiUrl));
    return replacement ? *replacement : "";
}

std::string GameUtils::GetCurrentScene() {
    return Scenes::ActiveName();
}

bool GameUtils::InSceneStartGame() {
    return Scenes::ActiveName() == SceneName::SCENE_START_GAME;
}

bool GameUtils::InSceneMap() {
    return Scenes::ActiveName() == SceneName::SCENE_MAP;
}

bool GameUtils::InSceneDownloadData() {
    return Scenes::ActiveName() == SceneName::SCENE_DOWNLOAD_DATA;
}

bool GameUtils::InSceneGamePlay() {
    // Play runs in the scene that is named blank.
    return Scenes::ActiveName() == SceneName::SCENE_BLANK;
}

float GameUtils::GetScreenRatio() {
    // Both sides are cast because a division of integers would cut 1920 by 1080 down to 1 instead
    // of 1.78.
    return static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
}

bool GameUtils::IsScreenIpad() {
    return GetScreenRatio() < 1.65f;
}

bool GameUtils::IsIphoneX() {
    return !IsScreenIpad();
}

bool GameUtils::IsScreenIpad5_3() {
    // Overlaps `IsScreenIpad`: a ratio of 1.62 passes both tests, 1.66 only this one.
    return GetScreenRatio() > 1.6f && GetScreenRatio() < 1.667f;
}

bool GameUtils::IsScreenIphoneX() {
    return GetScreenRatio() > 1.9f;
}

bool GameUtils::IPhoneX() {
    // Any inset counts, in width or in height, whereas `GetNotchTouch` measures the width alone
    // and may give 0 here.
    return Screen::SafeArea().Size() != Screen::Size();
}

int GameUtils::GetNotchTouch() {
    // A screen 2340 wide with a safe width of 2208 lacks 132, which is cut to 100.
    return std::min(Screen::Width() - static_cast<int>(Screen::SafeArea().Size().x), kWidestNotch);
}

std::string GameUtils::RemoveEmoji(std::string_view text) {
    // Works on code points, since erasing single bytes of the text would break characters of
    // several bytes.
    std::u32string characters = Strings::ToCodePoints(text);
    std::erase_if(characters, IsEmojiPart);
    return Strings::FromCodePoints(characters);
}

bool GameUtils::HasSpecialChars(std::string_view text) {
    // Punctuation counts as special, so "a-b" does; an empty text does not.
    return !AllOf(Strings::ToCodePoints(text),
                  [](char32_t c) { return Strings::IsLetter(c) || Strings::IsDigit(c) || Strings::IsWhiteSpace(c); });
}
