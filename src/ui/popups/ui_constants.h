/*
 * Gives compile-time names to the template paths that windows are opened with. A path handed to
 * `PopupManager` serves three ends: it tells the bundle loader what to load, it begins the
 * window's key in the pool, and its last part names the window in the content lookup and in
 * analytics. Changing a string here therefore changes what loads, what is found open and what is
 * reported. Some paths are also compared by value to treat their windows apart, as `UILoadingTime`
 * and `UIChooseData` are.
 */
#pragma once

// The template path of every window, by which PopupManager opens and pools it.
namespace UIConstants {

// `ShortName` keeps what follows the last slash, here `UIPauseGame`, and the folder plays no part
// in the content lookup or the reports. Two templates with the same last part in different folders
// would share one content entry, so that part has to be unique over the whole list and not just
// within its folder.
inline constexpr char UIPauseGame[] = "Prefabs/UI/GamePlay/UIPauseGame";
// These are character arrays. Comparing one with a `std::string` compares the text, as the manager
// does, but `==` between two of them would compare addresses.
inline constexpr char UILoseHeart[] = "Prefabs/UI/GamePlay/UILoseHeart";
inline constexpr char UINeedMoreCustomer[] = "Prefabs/UI/GamePlay/UINeedMoreCustomer";
inline constexpr char UINeedSecondChance[] = "Prefabs/UI/GamePlay/UINeedSecondChance";
inline constexpr char UINeedMoreTime[] = "Prefabs/UI/GamePlay/UINeedMoreTime";
inline constexpr char UIDontGiveUp[] = "Prefabs/UI/GamePlay/UIDontGiveUp";
inline constexpr char UINoticeLose[] = "Prefabs/UI/GamePlay/UINoticeLose";
inline constexpr char UIRewardCoinGem[] = "Prefabs/UI/GamePlay/UIRewardCoinGem";
inline constexpr char UIUpgradeOffer[] = "Prefabs/UI/GamePlay/UIUpgradeOffer";
inline constexpr char UIDynamicOffersRecommendedBoost[] = "Prefabs/UI/GamePlay/UIDynamicOffersRecommendedBoost";
// A suffix is joined to the path with no separator. `UIBuyBooster` opened with the suffix
// "Gameplay" would get the very key of `UIBuyBoosterGameplay`, and the manager would then take one
// window for the other. Choose suffixes that do not complete another path in this list.
inline constexpr char UIBuyBooster[] = "Prefabs/UI/GamePlay/UIBuyBooster";
inline constexpr char UIBuyBoosterGameplay[] = "Prefabs/UI/GamePlay/UIBuyBoosterGameplay";
// The pool matches whole keys, not their beginnings. Destroying `UIGameWin` leaves an open
// `UIGameWinFx` alone, and each of the variants below has to be closed by its own constant.
inline constexpr char UIGameWin[] = "Prefabs/UI/GamePlay/UIGameWin";
inline constexpr char UIGameWinFx[] = "Prefabs/UI/GamePlay/UIGameWinFx";
inline constexpr char UIGameWinSpecial[] = "Prefabs/UI/GamePlay/UIGameWinSpecial";
inline constexpr char UIGameWinWorldTour[] = "Prefabs/UI/GamePlay/UIGameWinWorldTour";
inline constexpr char UIGameLoseWorldTour[] = "Prefabs/UI/GamePlay/UIGameLoseWorldTour";
inline constexpr char UIGameLose[] = "Prefabs/UI/GamePlay/UIGameLose";
inline constexpr char UIGameLoseSpecial[] = "Prefabs/UI/GamePlay/UIGameLoseSpecial";
inline constexpr char UITimeUp[] = "Prefabs/UI/GamePlay/UITimeUp";

// The folder is no sure guide to where a related window is. `UILevelGoalSpecialEvent` and
// `UILevelGoalWorldTour` are in this folder, while `UILevelGoalEvent` is under `Event`, so use the
// constant and do not build a path from a window's name.
inline constexpr char UILevelGoal[] = "Prefabs/UI/Map/UILevelGoal";
inline constexpr char UITopbarMap[] = "Prefabs/UI/Map/UITopbarMap";
inline constexpr char UISetting[] = "Prefabs/UI/Map/UISetting";
// `UIPopWindows::IsDataChoice` compares the window's whole key with this path, to keep the
// template's sorting order and leave the map buttons as they are. Open it without a suffix: with
// one the key no longer equals the path, and the window is sorted and treated like the others.
inline constexpr char UIChooseData[] = "Prefabs/UI/Map/UIChooseData";
inline constexpr char UIMsgBox[] = "Prefabs/UI/Map/UIMsgBox";
inline constexpr char UICountdownTime[] = "Prefabs/UI/Map/UICountdownTime";
inline constexpr char UIMsgBoxTexture[] = "Prefabs/UI/Map/UIMsgBoxTexture";
inline constexpr char UILogin[] = "Prefabs/UI/Map/UILogin";
inline constexpr char UIPopupChooseLevel[] = "Prefabs/UI/Map/UIPopupChooseLevel";
inline constexpr char UIPopupSelectLevel[] = "Prefabs/UI/Map/UIPopupSelectLevel";
inline constexpr char UIPopupReplayLevel[] = "Prefabs/UI/Map/UIPopupReplayLevel";
// Opened without a suffix, a window has its path as its key. A second opening while the first is
// still in the pool therefore makes no new copy: the same window is shown again with the new
// arguments and callbacks, and the earlier ones are replaced.
inline constexpr char UIStore[] = "Prefabs/UI/Map/UIStore";
inline constexpr char UILollipop[] = "Prefabs/UI/Map/UILollipop";
inline constexpr char UIBuyHeart[] = "Prefabs/UI/Map/UIBuyHeart";
inline constexpr char UIBuyHeartWorldTour[] = "Prefabs/UI/Map/UIBuyHeartWorldTour";
inline constexpr char UIFreeHeart[] = "Prefabs/UI/Map/UIFreeHeart";
inline constexpr char UIStarterPack[] = "Prefabs/UI/Map/UIStarterPack";
inline constexpr char UIBuyFeedBack[] = "Prefabs/UI/Map/UIBuyFeedBack";
inline constexpr char UIStarterPackV2[] = "Prefabs/UI/Map/UIStarterPackV2";
inline constexpr char UIStarterPackV2Collect[] = "Prefabs/UI/Map/UIStarterPackV2Collect";
inline constexpr char UIStarterPackNew[] = "Prefabs/UI/Map/UIStarterPackNew";
inline constexpr char UISpecialOffer[] = "Prefabs/UI/Map/UISpecialOffer";
inline constexpr char UISpecialOfferMissOut[] = "Prefabs/UI/Map/UISpecialOfferMissOut";
inline constexpr char UIStarterPackFail[] = "Prefabs/UI/Map/UIStarterPackFail";
inline constexpr char UIStarterPackFailNew[] = "Prefabs/UI/Map/UIStarterPackFailNew";
inline constexpr char UICoinPack[] = "Prefabs/UI/Map/UICoinPack";
inline constexpr char UIGemPack[] = "Prefabs/UI/Map/UIGemPack";
inline constexpr char UIEmailBox[] = "Prefabs/UI/Map/UIEmailBox";
// Four separate templates, and nothing here chooses between them. Code that opens one has to
// remember which, because looking up `UICanvasMap` does not find a window opened as
// `UICanvasMapIpad`.
inline constexpr char UICanvasMap[] = "Prefabs/UI/Map/UICanvasMap";
inline constexpr char UICanvasMapAB[] = "Prefabs/UI/Map/UICanvasMapAB";
inline constexpr char UICanvasMapIpad[] = "Prefabs/UI/Map/UICanvasMapIpad";
inline constexpr char UICanvasMapIphoneX[] = "Prefabs/UI/Map/UICanvasMapIphoneX";
// The path has to agree letter for letter with the name the template is stored under, so a
// spelling in the string can change only together with the content. The constant's own name is
// free of that tie.
inline constexpr char UIReferal[] = "Prefabs/UI/Map/UIReferal";
inline constexpr char UIRecomentLogin[] = "Prefabs/UI/Map/UIRecomentLogin";
inline constexpr char UILoginOptions[] = "Prefabs/UI/Map/UILoginOptions";
inline constexpr char UIRate[] = "Prefabs/UI/Map/UIRate";
inline constexpr char UILevelLock[] = "Prefabs/UI/Map/UILevelLock";
inline constexpr char UIRequireKeyLevel[] = "Prefabs/UI/Map/UIRequireKeyLevel";
inline constexpr char UIRequireKeyRestaurant[] = "Prefabs/UI/Map/UIRequireKeyRestaurant";
inline constexpr char UINavigation[] = "Prefabs/UI/Map/UINavigation";
inline constexpr char UIRateNew[] = "Prefabs/UI/Map/UIRateNew";
inline constexpr char UIPurchaseCancelled[] = "Prefabs/UI/Map/UIPurchaseCancelled";
inline constexpr char UIPurchaseUnicorn[] = "Prefabs/UI/Map/UIPurchaseUnicorn";
// Distinct from `UIComingSoon` under `WhatNew`: the last parts differ, so the two have separate
// content entries and separate analytics names.
inline constexpr char UIPopupComingSoon[] = "Prefabs/UI/Map/UIPopupComingSoon";
inline constexpr char UIWatchAds[] = "Prefabs/UI/Map/UIWatchAds";
inline constexpr char UIWatchAdsShop[] = "Prefabs/UI/Map/UIWatchAdsShop";
inline constexpr char UIMiniGame[] = "Prefabs/UI/Map/UIMiniGame";
inline constexpr char UISpinWheel[] = "Prefabs/UI/Map/UISpinWheel";
inline constexpr char UISpecialEvent[] = "Prefabs/UI/Map/UISpecialEvent";
inline constexpr char UILevelGoalSpecialEvent[] = "Prefabs/UI/Map/UILevelGoalSpecialEvent";
inline constexpr char UILetter[] = "Prefabs/UI/Map/UILetter";
inline constexpr char UIInfoBoost[] = "Prefabs/UI/Map/UIInfoBoost";
inline constexpr char UIRecipes[] = "Prefabs/UI/Map/UIRecipes";
inline constexpr char UICollectIngredient[] = "Prefabs/UI/Map/UICollectIngredient";
inline constexpr char UICollectEventCL[] = "Prefabs/UI/Map/UICollectEventCL";
inline constexpr char UIStarGiftBoxClaim[] = "Prefabs/UI/Map/UIStarGiftBoxClaim";
inline constexpr char UILevelGoalWorldTour[] = "Prefabs/UI/Map/UILevelGoalWorldTour";
inline constexpr char UIGemSpecialOffer[] = "Prefabs/UI/Map/UIGemSpecialOffer";
inline constexpr char UIGoal[] = "Prefabs/UI/Map/UIGoal";
inline constexpr char UIServerError[] = "Prefabs/UI/Map/UIServerError";
inline constexpr char UIUpdateReward[] = "Prefabs/UI/Map/UIUpdateReward";
inline constexpr char UIAppTracking[] = "Prefabs/UI/Map/UIAppTracking";
inline constexpr char UIEmail[] = "Prefabs/UI/Map/UIEmail";
inline constexpr char UIRestDownloading[] = "Prefabs/UI/Map/UIRestDownloading";
inline constexpr char UINoAds[] = "Prefabs/UI/Map/UINoAds";
// The 2 belongs to the path, so this asks for a template of its own. A suffix never reaches the
// loader, only the key: `UIServerError` opened with the suffix "2" would load the `UIServerError`
// template, yet be pooled under this path.
inline constexpr char UIServerError2[] = "Prefabs/UI/Map/UIServerError2";
inline constexpr char UIUnlockNewRest[] = "Prefabs/UI/Map/UIUnlockNewRest";
inline constexpr char UIEmailGift[] = "Prefabs/UI/Map/UIEmailGift";
inline constexpr char UIEmailGiftConfirm[] = "Prefabs/UI/Map/UIEmailGiftConfirm";
inline constexpr char UIEmailChange[] = "Prefabs/UI/Map/UIEmailChange";
inline constexpr char UILoginAccept[] = "Prefabs/UI/Map/UILoginAccept";
inline constexpr char UINoLevel[] = "Prefabs/UI/Map/UINoLevel";
inline constexpr char UILollipopCapacity[] = "Prefabs/UI/Map/UILollipopCapacity";
inline constexpr char UIPreview[] = "Prefabs/UI/Map/UIPreview";
inline constexpr char UIWaitEvent[] = "Prefabs/UI/Map/UIWaitEvent";
inline constexpr char UIFlavorPack[] = "Prefabs/UI/Map/UIFlavorPack";
inline constexpr char UISpecialOfferV2[] = "Prefabs/UI/Map/UISpecialOfferV2";
inline constexpr char UIDynamicOffer[] = "Prefabs/UI/Map/UIDynamicOffer";
inline constexpr char UIDynamicOfferPurchaser[] = "Prefabs/UI/Map/UIDynamicOfferPurchaser";
inline constexpr char UINoticeEndless[] = "Prefabs/UI/Map/UINoticeEndless";

// Case counts in these strings, and the folders do not follow one style: `social` and `happiness`
// are in lower case, `Upgrade` is not. A path written as `Map/Social/UISocial` would be another
// key and another request to the loader.
inline constexpr char UISocial[] = "Prefabs/UI/Map/social/UISocial";
inline constexpr char UIInviteJoinTeamMsg[] = "Prefabs/UI/Map/social/UIInviteJoinTeamMsg";
inline constexpr char UISocialInvite[] = "Prefabs/UI/Map/social/UISocialInvite";
inline constexpr char UISocialSpeedUp[] = "Prefabs/UI/Map/social/UISocialSpeedUp";
inline constexpr char UISocialSpeedUpHeart[] = "Prefabs/UI/Map/social/UISocialSpeedUpHeart";
inline constexpr char UISocialSpeedUpHeartReset[] = "Prefabs/UI/Map/social/UISocialSpeedUpHeartReset";
inline constexpr char UISocialSpeedUpCoinReset[] = "Prefabs/UI/Map/social/UISocialSpeedUpCoinReset";
inline constexpr char UISocialAvatar[] = "Prefabs/UI/Map/social/UISocialAvatar";
inline constexpr char UISocialSticker[] = "Prefabs/UI/Map/social/UISocialSticker";
inline constexpr char UISocialTopTeam[] = "Prefabs/UI/Map/social/UISocialTopTeam";
inline constexpr char UISocialUnlock[] = "Prefabs/UI/Map/social/UISocialUnlock";
inline constexpr char UISocialTopTeamQuest[] = "Prefabs/UI/Map/social/UISocialTopTeamQuest";
inline constexpr char UIJoinTeam[] = "Prefabs/UI/Map/social/UIJoinTeam";
inline constexpr char UITeamQuestIntro[] = "Prefabs/UI/Map/social/UITeamQuestIntro";
inline constexpr char UIGuildQuestMember[] = "Prefabs/UI/Map/social/UIGuildQuestMember";
inline constexpr char UITeamAbout[] = "Prefabs/UI/Map/social/UITeamAbout";
inline constexpr char UITeamEdit[] = "Prefabs/UI/Map/social/UITeamEdit";
inline constexpr char UITeamDetail[] = "Prefabs/UI/Map/social/UITeamDetail";
inline constexpr char UITeamSearch[] = "Prefabs/UI/Map/social/UITeamSearch";
inline constexpr char UIChooseBoost[] = "Prefabs/UI/Map/social/UIChooseBoost";
inline constexpr char UIChooseRest[] = "Prefabs/UI/Map/social/UIChooseRest";
inline constexpr char UIAskHeart[] = "Prefabs/UI/Map/social/UIAskHeart";
inline constexpr char UIAcceptHeart[] = "Prefabs/UI/Map/social/UIAcceptHeart";
inline constexpr char UISendHeart[] = "Prefabs/UI/Map/social/UISendHeart";
inline constexpr char UITeamQuestIntro2[] = "Prefabs/UI/Map/social/UITeamQuestIntro2";
inline constexpr char UISocialFriend[] = "Prefabs/UI/Map/social/UISocialFriend";

// `GetUIUpgradeOrUIUpgradeIphoneX` looks up just this path with no suffix, so it does not find a
// copy that was opened with one.
inline constexpr char UIUpgrade[] = "Prefabs/UI/Map/Upgrade/UIUpgrade";
inline constexpr char UIUpgradeDeliver[] = "Prefabs/UI/Map/Upgrade/UIUpgradeDeliver";
inline constexpr char UIUpgradeConvert[] = "Prefabs/UI/Map/Upgrade/UIUpgradeConvert";

inline constexpr char UIHappiness[] = "Prefabs/UI/Map/happiness/UIHappiness";
inline constexpr char UIHappinessInput[] = "Prefabs/UI/Map/happiness/UIHappinessInput";
inline constexpr char UIHappinessTimer[] = "Prefabs/UI/Map/happiness/UIHappinessTimer";
inline constexpr char UIHappinessShare[] = "Prefabs/UI/Map/happiness/UIHappinessShare";

inline constexpr char UIInviteNotice[] = "Prefabs/UI/Map/invite/UIInviteNotice";
inline constexpr char UIInviteClaim[] = "Prefabs/UI/Map/invite/UIInviteClaim";
inline constexpr char UIInviteFriend[] = "Prefabs/UI/Map/invite/UIInviteFriend";

inline constexpr char UISmallIAP[] = "Prefabs/UI/Map/iap/UISmallIAP";
inline constexpr char UINewRewardIAP[] = "Prefabs/UI/Map/iap/UINewRewardIAP";

// Other windows with WorldTour in their names are kept elsewhere: `UIGameWinWorldTour` under
// `GamePlay`, `UIBuyHeartWorldTour` directly under `Map` and `UIRewardHeartWorldTour` under
// `InfinityHeart`.
inline constexpr char UIWorldTour[] = "Prefabs/UI/Map/world_tour/UIWorldTour";
inline constexpr char UIRewardClaim[] = "Prefabs/UI/Map/world_tour/UIRewardClaim";

inline constexpr char UIDailyBonus[] = "Prefabs/UI/Map/daily_bonus/UIDailyBonus";
inline constexpr char UIUserProfile[] = "Prefabs/UI/Map/profile/UIUserProfile";
inline constexpr char UIDecorate[] = "Prefabs/UI/Map/decorate/UIDecorate";
inline constexpr char UILanguage[] = "Prefabs/UI/Map/language/UILanguage";
inline constexpr char UIEventPopup[] = "Prefabs/UI/Map/event_popup/UIEventPopup";

inline constexpr char UILoadingScene[] = "Prefabs/UI/Loading/UILoadingScene";
inline constexpr char UILoadingScene2[] = "Prefabs/UI/Loading/UILoadingScene2";
// `PopupManager` compares paths with this one to keep the waiting indicator out of the popup names
// it reports on opening. A key code that the content lists for it is still reported.
// `CreateLoadingTime` and `HideLoadingTime` both build the key from this path and their suffix, so
// indicators with different suffixes can wait side by side.
inline constexpr char UILoadingTime[] = "Prefabs/UI/Loading/UILoadingTime";

inline constexpr char UIInfinity[] = "Prefabs/UI/InfinityHeart/UIInfinity";
inline constexpr char UIRewardHeart[] = "Prefabs/UI/InfinityHeart/UIRewardHeart";
inline constexpr char UIRewardHeartWorldTour[] = "Prefabs/UI/InfinityHeart/UIRewardHeartWorldTour";

inline constexpr char UIAchievement[] = "Prefabs/UI/Achievement/UIAchievement";
inline constexpr char UIDailyQuest[] = "Prefabs/UI/Achievement/UIDailyQuest";
inline constexpr char UIDailyQuestAlert[] = "Prefabs/UI/Achievement/UIDailyQuestAlert";
inline constexpr char UIAlertAchievement[] = "Prefabs/UI/Achievement/UIAlertAchievement";

inline constexpr char UIAlertDailyTask[] = "Prefabs/UI/DailyTask/UIAlertDailyTask";

inline constexpr char UIEvent[] = "Prefabs/UI/Event/UIEvent";
// The constant has a capital B where the path has a small one, and the path is what loads and what
// is reported. `UIKRLeaderBoard` below has the capital in both, so neither string can be derived
// from the other's pattern.
inline constexpr char UIEventLeaderBoard[] = "Prefabs/UI/Event/UIEventLeaderboard";
inline constexpr char UIGoalEndless[] = "Prefabs/UI/Event/UIGoalEndless";
inline constexpr char UIGameLoseEndless[] = "Prefabs/UI/Event/UIGameLoseEndless";
inline constexpr char UIRewardEvent[] = "Prefabs/UI/Event/UIRewardEvent";
inline constexpr char UILevelGoalEvent[] = "Prefabs/UI/Event/UILevelGoalEvent";
inline constexpr char UIQuestEventCT[] = "Prefabs/UI/Event/UIQuestEventCT";
inline constexpr char UILeaderEventCT[] = "Prefabs/UI/Event/UILeaderEventCT";
inline constexpr char UIIntroEventCT[] = "Prefabs/UI/Event/UIIntroEventCT";

inline constexpr char UIKRQuest[] = "Prefabs/UI/KitchenRival/UIKRQuest";
inline constexpr char UIKRLeaderBoard[] = "Prefabs/UI/KitchenRival/UIKRLeaderBoard";
inline constexpr char UIKRFlyItem[] = "Prefabs/UI/KitchenRival/UIKRFlyItem";

inline constexpr char UIDeleteProgress[] = "Prefabs/UI/DeleteAccount/UIDeleteProgress";
inline constexpr char UIDeleteAbout[] = "Prefabs/UI/DeleteAccount/UIDeleteAbout";
inline constexpr char UIDeleteConfirm[] = "Prefabs/UI/DeleteAccount/UIDeleteConfirm";
inline constexpr char UIDeleteSuccess[] = "Prefabs/UI/DeleteAccount/UIDeleteSuccess";

inline constexpr char UIWhatNew[] = "Prefabs/UI/WhatNew/UIWhatNew";
inline constexpr char UIComingSoon[] = "Prefabs/UI/WhatNew/UIComingSoon";

inline constexpr char UIPopupNewVersion[] = "Prefabs/UI/PopupNewVersion/UIPopupNewVersion";
// A window added to this list also needs a content entry under the last part of its path. Without
// one nothing opens and `PopupManager::Open` returns an empty reference, although the opening is
// still reported.
inline constexpr char UIUserTrophy[] = "Prefabs/UI/UserTrophy/UIUserTrophy";

}  // namespace UIConstants
