/*
 * Plays sounds through an AudioManager made from its template and reads the result from the scene,
 * where each sound has a node of its own name with an AudioSource on it. The tests let time run
 * and then look at that source's volume, its position in the clip, or whether it plays. The
 * fixture gives the manager its clips and the shipped table before each test; the title screen's
 * AudioController is tested apart, at the end.
 */
#include "ui/audio/audio_manager.h"

#include "content/bundles/asset_bundle_loader.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "harness/engine_test.h"
#include "level/play/gameplay_manager.h"
#include "ui/audio/audio_controller.h"

namespace {

TableAudio::Lists ShippedTable() {
    return ParseJson<TableAudio::Lists>(Files::Read(SourcePath("assets/tables/table_audio.json")));
}

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The clips are listed under their own names before the table is handed over, so a request
        // finds them without a bundle being loaded.
        for (const std::string& name : Resources::List(AssetKind::Sound))
            audio->list_clip_basic[name] = AudioClip::Find(name);
        audio->GetPathAudioFromJson(ShippedTable());
    }

    // Empty unless the sound has a source that is switched on.
    static Ref<AudioSource> Source(std::string_view name) {
        const Ref<Node> player = Scenes::FindNode(name);
        return player ? player->GetComponent<AudioSource>() : nullptr;
    }
    static bool Plays(std::string_view name) { return Source(name) && Source(name)->IsPlaying(); }

    Ref<AudioManager> audio = Templates::Instantiate("Managers/AudioManager")->GetComponent<AudioManager>();
};

TEST(Sounds, EveryNameHasAClipOfItsOwn) {
    std::set<std::string> heard;
    for (TypeAudio type : EnumValues<TypeAudio>()) {
        if (type == TypeAudio::None) continue;
        const Asset clip = Resources::Find(AssetKind::Sound, EnumName(type));
        ASSERT_TRUE(clip) << EnumName(type);
        // The set holds the contents of the clips, so two names with the same sound in them fail
        // here.
        EXPECT_TRUE(heard.insert(clip.Read()).second) << EnumName(type);
    }
    // The number is fixed on purpose: a sound added to or taken from TypeAudio has to be changed
    // here too.
    EXPECT_EQ(Count(heard), 71);
    for (const auto& [list, names] : ShippedTable()) {
        for (const std::string& name : names) EXPECT_GT(AudioClip::Find(name).Length(), 0) << list << ": " << name;
    }
}

TEST_F(AudioManagerTest, OneSourceRestartsOrIsLeftAlone) {
    audio->PlayMusicNormal(TypeAudio::Game_Win);
    RunFor(1);
    // After one second this call leaves the running sound alone, while PlayMusicNormal takes the
    // same source back to 0.
    audio->PlayMusicNormal2(TypeAudio::Game_Win);
    EXPECT_GT(Source("Game_Win")->Time(), 0.9);
    audio->PlayMusicNormal(TypeAudio::Game_Win);
    EXPECT_EQ(Source("Game_Win")->Time(), 0);
    audio->PlayMusicNormal(TypeAudio::None, "no such clip");
    // Still the one source of Game_Win: the repeats reused it and the unknown clip made none.
    EXPECT_EQ(audio->AudioParent->ChildCount(), 1);
}

TEST_F(AudioManagerTest, EachKindOfSoundHasItsOwnVolume) {
    AudioConstant::SetVolumeMusic(0);
    AudioConstant::SetVolumeSoundCus(0.2f);
    audio->PlayMusicNormal(TypeAudio::Music_Map);
    audio->PlaySoundBtn();
    audio->PlayMusicNormalCus(TypeAudio::Happy_Male1);
    // At volume 0 the music isn't started at all, and the button and the customer keep their own
    // volumes.
    EXPECT_FALSE(Plays("Music_Map"));
    EXPECT_FLOAT_EQ(Source("Sound_Click_Button")->Volume(), 0.65f);
    EXPECT_FLOAT_EQ(Source("Happy_Male1")->Volume(), 0.2f);
}

TEST_F(AudioManagerTest, PauseHoldsEvenAcrossAReloadOfTheTable) {
    audio->PlayMusicNormal(TypeAudio::Music_Map);
    // The reload comes while the music plays, and the pause must still find the source that was
    // started before it.
    audio->GetPathAudioFromJson(ShippedTable());
    audio->PauseAllMusic();
    // Music asked for during a pause stays silent, but a button still sounds.
    audio->PlayMusicNormal(TypeAudio::Combo3);
    audio->PlaySoundBtn();
    EXPECT_FALSE(Plays("Music_Map"));
    EXPECT_FALSE(Plays("Combo3"));
    EXPECT_TRUE(Plays("Sound_Click_Button"));
    audio->UnPauseAllMusic(false);
    EXPECT_TRUE(Plays("Music_Map"));
}

TEST_F(AudioManagerTest, ResumingFadesTheLevelsMusicInButNotOverAMute) {
    audio->UnPauseAllMusic(true);
    RunFor(1);
    const Ref<AudioSource> music = Source("Music_Bg_GamePlay");
    // One second in, the fade is under way: no longer silent, not yet at half.
    EXPECT_GT(music->Volume(), 0);
    EXPECT_LT(music->Volume(), 0.5f);
    audio->PauseAllMusic();
    // Muted during the pause, so the fade that follows has to stay at 0 and not climb to its usual
    // level.
    AudioConstant::SetVolumeMusic(0);
    audio->UnPauseAllMusic(true);
    RunFor(5);
    EXPECT_EQ(music->Volume(), 0);
}

TEST_F(AudioManagerTest, ACookingLoopRunsForTheLongerRequestAndWaitsOutAPause) {
    // Measures on the game's clock, and gives up after 20 seconds so that an endless loop fails
    // the test.
    const auto secondsUntilSilent = [] {
        const double from = Clock::Time();
        EXPECT_TRUE(RunUntil([] { return !Plays("Kitchen_Fry"); }, 20));
        return Clock::Time() - from;
    };
    audio->PlaySoundCooking("Kitchen_Fry", 5);
    RunFor(1);
    // One second into a loop of 5, a request for 3 would end at 4, before the running one. The
    // longer one wins, which leaves 4 seconds.
    audio->PlaySoundCooking("Kitchen_Fry", 3);
    EXPECT_NEAR(secondsUntilSilent(), 4, 0.1);

    audio->ResetMusicGamePlay();
    audio->PlaySoundCooking("Kitchen_Fry", 5);
    RunFor(4);
    // Asked for at 4 seconds, this one outlasts the single second that is left. The 10 seconds of
    // pause don't count, so all 8 remain afterwards.
    audio->PlaySoundCooking("Kitchen_Fry", 8);
    audio->PauseAllMusic();
    RunFor(10);
    audio->UnPauseAllMusic(true);
    EXPECT_NEAR(secondsUntilSilent(), 8, 0.1);
    audio->PlaySoundCooking("Kitchen_Fry", 10);
    EXPECT_NEAR(secondsUntilSilent(), 8, 0.1);
}

TEST_F(AudioManagerTest, AfterALevelsEndTheFirstOverlappingRequestStartsTheTimerAnew) {
    audio->PlaySoundCooking("Kitchen_Fry", 5);
    ASSERT_TRUE(RunUntil([] { return !Plays("Kitchen_Fry"); }, 20));
    audio->ResetMusicGamePlay();
    audio->PlaySoundCooking("Kitchen_Fry", 5);
    RunFor(1);
    // The request time that the end zeroed makes the running timer look spent, so the shorter request takes over.
    audio->PlaySoundCooking("Kitchen_Fry", 3);
    // The shorter request came at 1 second and ends at 1 + 3 = 4: the loop still sounds at 3.9 and
    // is silent at 4.1, well before the 5 of the first request.
    RunFor(2.9f);
    EXPECT_TRUE(Plays("Kitchen_Fry"));
    RunFor(0.2f);
    EXPECT_FALSE(Plays("Kitchen_Fry"));
}

TEST_F(AudioManagerTest, TheCommonMapMusicPlaysOnUntilARestaurantHasItsOwn) {
    // The loader answers at once for a restaurant whose clips are held.
    Node::Create("loader")->AddComponent<AssetBundleLoader>();
    audio->Cache_RestID = Gameplay::GameplayManager::CurrentRestaurant;
    audio->list_clip_game_play["Music_Bg_GamePlay"] = AudioClip::Find("Music_Bg_GamePlay");
    // Half a second passes first, so a position of 0 can only mean that PlayMusicMap began the
    // clip anew.
    const auto restarts = [&] {
        RunFor(0.5f);
        audio->PlayMusicMap();
        return Source("Music_Map")->Time() == 0;
    };
    EXPECT_TRUE(restarts());
    EXPECT_FALSE(restarts());
    // The restaurant's own clip goes under the same key, so the source keeps the name Music_Map
    // and only its clip changes.
    audio->list_clip_game_play["Music_Map"] = AudioClip::Find("Upgrade_BGM");
    EXPECT_TRUE(restarts());
    EXPECT_EQ(Source("Music_Map")->clip.Name(), "Upgrade_BGM");
    audio->list_clip_game_play.erase("Music_Map");
    EXPECT_TRUE(restarts());
    EXPECT_FALSE(restarts());
    // After a reset or a forced stop, the next request starts the same music from its beginning.
    audio->ResetMusicMap();
    EXPECT_TRUE(restarts());
    audio->StopAllMusicForce();
    EXPECT_TRUE(restarts());
}

TEST(AudioController, FadesItsMusicInOnce) {
    Templates::Instantiate("Managers/AudioController");
    const Ref<AudioController> title = AudioController::Instance();
    title->PlayMusic();
    RunFor(0.5f);
    // A second request halfway must not start the fade over, which would put the volume back below
    // 0.8.
    title->PlayMusic();
    EXPECT_FLOAT_EQ(title->audioMusic->Volume(), 0.8f);
    title->StopMusic();
    EXPECT_FALSE(title->audioMusic->IsPlaying());
}

}  // namespace
