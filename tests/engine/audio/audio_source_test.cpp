/*
 * Plays clips through AudioSource and checks its state against time, first with no device open,
 * then with one whose output can be read. SourceOf builds the node and source for both kinds of
 * test. ScopedEnv picks SDL's driver, which has to happen before AudioDevice::Open, as SDL reads
 * these variables when it starts a driver. Loudspeaker relies on that order: its members set the
 * environment, SetUp opens the device and Listen measures what was written.
 */
#include "engine/audio/audio_source.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/audio/audio_device.h"
#include "engine/core/fresh_start.h"
#include "engine/io/resources.h"
#include "harness/engine_test.h"

namespace {

// Sets a variable of SDL's for one test, so that the tests after it find the environment of a launch.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        // Copied into a string, as the pointer from getenv may not survive the setenv below.
        if (const char* before = std::getenv(name)) before_ = before;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (before_) {
            setenv(name_, before_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Not copied, so the name must outlive the object; the callers pass literals.
    const char* name_;
    std::optional<std::string> before_;
};

Ref<AudioSource> SourceOf(std::string_view clip) {
    const Ref<AudioSource> source = Node::Create("source")->AddComponent<AudioSource>();
    source->clip = AudioClip::FromText(clip);
    return source;
}

TEST(AudioSource, KeepsRealTimeThroughAPauseWithoutADevice) {
    // With scaled time stopped, the source can advance by real time alone.
    Clock::SetTimeScale(0);
    const Ref<AudioSource> source = SourceOf("Game_Win");
    source->Play();
    RunFor(1);
    source->Pause();
    RunFor(10);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    EXPECT_NEAR(source->Time(), 1, 0.05);
    // One second has been played already, so this ends 0.2 s before the clip does, and the next
    // 0.4 s passes its end.
    RunFor(source->clip.Length() - 1.2);
    EXPECT_TRUE(source->IsPlaying());
    RunFor(0.4f);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(AudioDevice::IsOpen());
}

TEST(AudioSource, LoopsUntilHiddenAndRestartsWhenShown) {
    const Ref<AudioSource> source = SourceOf("Kitchen_Fry");
    source->loop = source->playOnEnable = true;
    source->Play();
    RunFor(6);
    EXPECT_TRUE(source->IsPlaying());
    source->SetActive(false);
    // On an inactive source neither call starts a sound; the restart below, from time 0, comes
    // with playOnEnable.
    source->Play();
    source->PlayOneShot(source->clip);
    EXPECT_FALSE(source->IsPlaying());
    source->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
}

TEST(AudioSource, ADamagedClipIsSilentAndSoIsAMissingDevice) {
    const ScopedEnv driver("SDL_AUDIODRIVER", "absent");
    Resources::Add(AssetKind::Sound, "broken", "OggS and then nonsense");
    const Ref<AudioSource> source = SourceOf("broken");
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(WasLogged("Cannot decode the sound broken"));
    EXPECT_FALSE(AudioClip::FromBytes("empty", ""));
    EXPECT_THROW(AudioClip::FromText("unknown"), Error);
}

// SDL's sound can start where the mixer then opens no device, and a fresh start stops it as well: kept, it would give
// the next launch the driver of this one.
TEST(AudioDevice, AFailedOpenLeavesTheNextLaunchItsOwnDriver) {
    {
        // The inner block ends before the fresh start, so both variables are restored by then.
        const ScopedEnv driver("SDL_AUDIODRIVER", "disk");
        const ScopedEnv file("SDL_DISKAUDIOFILE", "/no/such/folder/heard.raw");
        EXPECT_FALSE(AudioDevice::Open());
    }
    FreshStart::Run();
    const ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    EXPECT_TRUE(AudioDevice::Open());
    EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
}

// The disk driver writes to a file what a loudspeaker would get.
class Loudspeaker : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(AudioDevice::Open()); }

    // The loudest sample of a quarter of a second, once what was already mixed has gone by.
    int Listen() const {
        // Counted in bytes; samples are 16 bits wide, hence the buffer of kQuarter / 2 of them.
        constexpr size_t kQuarter = AudioDevice::kSampleRate / 4 * AudioDevice::kBytesPerFrame;
        const size_t from = std::filesystem::file_size(path_) + kQuarter;
        while (std::filesystem::file_size(path_) < from + kQuarter)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        std::vector<std::int16_t> samples(kQuarter / 2);
        std::ifstream(path_, std::ios::binary).seekg(from).read(reinterpret_cast<char*>(samples.data()), kQuarter);
        return *std::max_element(samples.begin(), samples.end());
    }

private:
    // Declared before file_, which reads it while being constructed.
    std::string path_ = TestFolder() + "/heard.raw";
    ScopedEnv driver_{"SDL_AUDIODRIVER", "disk"};
    ScopedEnv file_{"SDL_DISKAUDIOFILE", path_};
    ScopedEnv delay_{"SDL_DISKAUDIODELAY", "2"};
};

TEST_F(Loudspeaker, StreamedMusicAndDecodedEffectsObeyPauseVolumeAndStop) {
    for (const char* clip : {"Music_Map", "Kitchen_Fry"}) {
        SCOPED_TRACE(clip);
        const Ref<AudioSource> source = SourceOf(clip);
        source->loop = true;
        source->Play();
        EXPECT_GT(Listen(), 300);
        source->Pause();
        EXPECT_EQ(Listen(), 0);
        source->UnPause();
        EXPECT_GT(Listen(), 300);
        source->SetVolume(0);
        EXPECT_EQ(Listen(), 0);
        source->SetVolume(1);
        DestroyNow(source->node());
        // The device stays open without the source and goes on writing zeros; if the file stopped
        // growing, Listen would never return.
        EXPECT_EQ(Listen(), 0);
    }
}

}  // namespace
