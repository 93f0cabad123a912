// The three audio channels: made once per run under a sound parent kept
// across scene loads, volumes kept in the preference store (50 by default,
// "Geral" 100), sliders connected by the manager, sounds played on the
// default emitters or on given objects that are destroyed later.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_player.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/null_audio_device.h"
#include "engine/content/registry.h"
#include "engine/content/scene_builder.h"
#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/text_label.h"
#include "engine/ui/slider.h"
#include "game/audio/cl_audio_type.h"
#include "game/audio/sc_audio_slider_update.h"
#include "game/audio/si_audio_manger.h"
#include "game/core/game_start.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tests/support/code_scene_source.h"
#include "tests/support/runtime_fixture.h"

using engine::Preferences;
using Storybook::CL_AudioType;
using Storybook::SI_AudioManger;

namespace {

// A scene with a camera, the manager, a label and one slider per channel
// (the narration slider's object switched off when asked).
std::string MenuScene(float cameraX, bool narrationSliderOn = true) {
  // Spliced into the JSON below without quotes, so it has to be the bare word true or false to
  // parse as a boolean.
  std::string narration = narrationSliderOn ? "true" : "false";
  return R"({"objects": [
    {"name": "Main Camera", "transform": {"position": [)" +
         std::to_string(cameraX) + R"(, 2, -10]}, "components": [{"type": "Camera"}]},
    {"name": "Audio", "components": [{"type": "SI_AudioManger"}]},
    {"name": "Music Label", "components": [{"type": "TextLabel"}]},
    {"name": "Music Slider", "components": [{"type": "Slider"},
      {"type": "Sc_AudioSliderUpdate", "NomeTipoAudio": "Musica", "TX_TipoAudio": "Music Label"}]},
    {"name": "Effects Slider", "components": [{"type": "Slider"},
      {"type": "Sc_AudioSliderUpdate", "NomeTipoAudio": "EfeitosSonoros"}]},
    {"name": "Narration Slider", "active": )" +
         narration + R"(, "components": [{"type": "Slider"},
      {"type": "Sc_AudioSliderUpdate", "NomeTipoAudio": "Narracao"}]}
  ]})";
}

// Fixture for the channel tests. A test registers scenes as JSON with AddScene, enters one with
// Load, then acts on the static channels of SI_AudioManger or on the scene's sliders. Results are
// read in two places: the preferences, and the null audio device, which keeps the plays it was
// given and the voices now sounding.
class AudioChannelsTest : public testsupport::RuntimeTest {
 protected:
  // The lengths matter: the click lasts two seconds so that a one-second destruction cuts it
  // short, and the songs last three so that they outlive the few frames a test runs.
  void SetUp() override {
    RuntimeTest::SetUp();
    song_ = engine::AudioClip::FromBytes("sounds/song", audiotest::MakeWav(3.0));
    other_ = engine::AudioClip::FromBytes("sounds/other", audiotest::MakeWav(3.0));
    click_ = engine::AudioClip::FromBytes("sounds/click", audiotest::MakeWav(2.0));
  }
  // Loads scenes given as JSON documents, by name.
  void AddScene(const std::string& name, std::string json) {
    // The runtime takes ownership of the source, so only a raw pointer is kept here. It is created
    // on the first call; later calls add to the same source, which lets one test hold several
    // scenes.
    if (!source_) {
      auto source = std::make_unique<testsupport::CodeSceneSource>();
      source_ = source.get();
      rt().SetSceneSource(std::move(source));
    }
    // The text and name are captured by copy because the builder runs later, when the scene is
    // loaded, after AddScene's own arguments are gone.
    source_->Add(name, [json, name](std::vector<std::unique_ptr<engine::SceneObject>>& roots) {
      ASSERT_TRUE(engine::SceneBuilder::BuildScene(nlohmann::json::parse(json), name, roots));
    });
  }
  // The extra frame lets the new scene's components start before the test looks at them. A failed
  // assertion leaves only this helper; the calling test goes on.
  void Load(const std::string& name) {
    ASSERT_TRUE(rt().LoadScene(name));
    Frames(1);
  }
  engine::NullAudioDevice& device() { return *engine::AudioService::Of(rt()).nullDevice(); }
  // Looks in the active scene at each call, so after a second Load the same path gives the new
  // scene's slider. The path must name an object with a Slider, since neither lookup is checked
  // for null.
  engine::Slider& SliderAt(const std::string& path) {
    return *rt().activeScene().Find(path)->GetComponent<engine::Slider>();
  }
  // Null while the emitter has no player yet: a channel gets one when it first plays or is
  // stopped, not when its volume is set.
  engine::AudioPlayer* PlayerOf(const std::unique_ptr<CL_AudioType>& channel) {
    return channel->_GO_EmitterPadrao->GetComponent<engine::AudioPlayer>();
  }
  // The first sounding voice played from the object at that path, or null when there is none, so
  // the tests also use it to ask whether an object is silent.
  const engine::NullAudioDevice::Voice* VoiceOn(const std::string& path) {
    for (const auto* voice : device().ActiveVoices())
      if (voice->play.objectPath == path) return voice;
    return nullptr;
  }

  // Not owned: the runtime holds the source. Null until the first AddScene.
  testsupport::CodeSceneSource* source_ = nullptr;
  std::shared_ptr<engine::AudioClip> song_, other_, click_;
};

TEST_F(AudioChannelsTest,
       FreshDataFolderReadsFiftyAndGeralHundredAndTheMusicSliderSetsThePlayingVolume) {
  AddScene("Menu", MenuScene(0));
  Load("Menu");
  for (const char* key : {"EfeitosSonoros", "Narracao", "Musica"}) {
    EXPECT_TRUE(Preferences::HasKey(key)) << key;
    EXPECT_EQ(Preferences::GetInt(key), 50) << key;
  }
  // Has to come before the next check, because reading the general volume is what stores its
  // default of 100.
  EXPECT_FALSE(Preferences::HasKey("Geral")) << "written only when first read";
  EXPECT_EQ(CL_AudioType::_GetVolume_Geral(), 100);
  EXPECT_EQ(Preferences::GetInt("Geral"), 100);
  EXPECT_FLOAT_EQ(SliderAt("Music Slider").value(), 50);
  EXPECT_FLOAT_EQ(SliderAt("Effects Slider").value(), 50);

  // With no object given the sound goes to the channel's default emitter; the last argument makes
  // it loop. The stored 50 reaches the device as 50 / 100 = 0.5.
  SI_AudioManger::_Musica->PlayAndKill(song_, nullptr, 0, true);
  ASSERT_NE(VoiceOn("SoundParent/Musica"), nullptr);
  EXPECT_FLOAT_EQ(VoiceOn("SoundParent/Musica")->volume, 0.5f);

  SliderAt("Music Slider").SetValue(30);
  EXPECT_EQ(Preferences::GetInt("Musica"), 30);
  EXPECT_FLOAT_EQ(PlayerOf(SI_AudioManger::_Musica)->volume(), 0.3f);
  EXPECT_FLOAT_EQ(VoiceOn("SoundParent/Musica")->volume, 0.3f)
      << "the playing music changes at once";
  EXPECT_EQ(Preferences::GetInt("EfeitosSonoros"), 50);

  SI_AudioManger::_Musica->PlayAndKill(other_, nullptr, 0, true);
  EXPECT_FLOAT_EQ(device().plays().back().volume, 0.3f) << "the next track plays at 0.3 too";
}

TEST_F(AudioChannelsTest, SettingUpASliderStoresNothingAndItsValueIsCutToAWholeNumber) {
  // Stored before the scene loads, so the manager finds a value and the default of 50 is not used.
  Preferences::SetInt("Musica", 70);
  AddScene("Menu", MenuScene(0));
  Load("Menu");
  engine::Slider& slider = SliderAt("Music Slider");
  EXPECT_FLOAT_EQ(slider.value(), 70) << "shows the stored value";
  EXPECT_TRUE(slider.wholeNumbers);
  EXPECT_FLOAT_EQ(slider.maxValue, 100);
  // A volume set through a channel that has no player yet logs this message, so its absence shows
  // that the slider was filled in without calling the channel.
  EXPECT_FALSE(engine::Log::Contains("Componente não encontrado"))
      << "showing the stored value does not go through the channel";
  rt().activeScene()
      .Find("Music Slider")
      ->GetComponent<Storybook::Sc_AudioSliderUpdate>()
      ->ValueChanged();
  EXPECT_EQ(Preferences::GetInt("Musica"), 70);
  slider.SetWholeNumbers(false);  // a slider changed by hand: the fraction is cut off
  // 30.7 is stored as 30; rounding would have given 31.
  slider.SetValue(30.7f);
  EXPECT_EQ(Preferences::GetInt("Musica"), 30);
}

// A drag moves the slider at every frame: the store is written once the
// slider rests, and a change not yet written is written when the scene goes.
TEST_F(AudioChannelsTest, ADraggedSliderIsWrittenWhenItRestsOrItsSceneGoes) {
  AddScene("Menu", MenuScene(0));
  AddScene("Other", R"({"objects": []})");
  Load("Menu");
  // Opens a second store on the file itself, so it sees only what has reached the disk, while
  // Preferences::GetInt also sees values still waiting to be written. It gives -1 if the key is
  // not in the file.
  auto stored = [&] {
    return engine::PreferenceStore(dataDir() / engine::Preferences::kFileName).GetInt("Musica", -1);
  };
  // Thirty moves, one per frame, so the slider never rests long enough for a write.
  for (int volume = 51; volume <= 80; ++volume) {
    SliderAt("Music Slider").SetValue(static_cast<float>(volume));
    Frames(1);
  }
  EXPECT_EQ(Preferences::GetInt("Musica"), 80);
  EXPECT_EQ(stored(), 50) << "nothing written while the slider moves";
  // The cast drops any part of a frame, so the two added frames make sure the quiet time has
  // passed.
  Frames(static_cast<int>(Storybook::Sc_AudioSliderUpdate::kQuietSeconds / kFrame) + 2);
  EXPECT_EQ(stored(), 80);

  // The load follows at once, with no quiet time in between, so this write comes from the scene
  // going away.
  SliderAt("Music Slider").SetValue(20);
  Load("Other");
  EXPECT_EQ(stored(), 20);
}

TEST_F(AudioChannelsTest, MovingASliderBeforeItsChannelPlayedReportsTheMissingPlayerOnce) {
  AddScene("Menu", MenuScene(0));
  Load("Menu");
  // Drops what the load logged, so the count below covers the slider's move alone.
  engine::Log::Clear();
  SliderAt("Narration Slider").SetValue(80);
  EXPECT_EQ(Preferences::GetInt("Narracao"), 80);
  EXPECT_EQ(engine::Log::Count("Componente não encontrado:engine.AudioPlayer"), 1);
  EXPECT_EQ(SI_AudioManger::_Narracao->_GO_EmitterPadrao->GetComponent<engine::AudioPlayer>(),
            nullptr);
  SI_AudioManger::_Narracao->PlayAndKill(click_);
  EXPECT_FLOAT_EQ(device().plays().back().volume, 0.8f)
      << "the stored value reaches it at its play";
}

TEST_F(AudioChannelsTest, TheGeneralVolumeIsStoredAndShownOnly) {
  AddScene("Menu", MenuScene(0));
  Load("Menu");
  SI_AudioManger::_Musica->PlayAndKill(song_);
  CL_AudioType::SetVolume_Geral(20);
  EXPECT_EQ(Preferences::GetInt("Geral"), 20);
  // Passing true asks for the volume as a fraction: 20 / 100 = 0.2.
  EXPECT_FLOAT_EQ(CL_AudioType::_GetVolume_Geral(true), 0.2f);
  // The general volume is not multiplied into the channels: the device hears of no change and the
  // music stays at its own 0.5.
  EXPECT_TRUE(device().volumeChanges().empty());
  EXPECT_FLOAT_EQ(VoiceOn("SoundParent/Musica")->volume, 0.5f);

  CL_AudioType::AtualizarTextoGeral("Geral ", "%");
  EXPECT_TRUE(engine::Log::Contains("Texto em CL_AudioType Geral = Null"));
  auto& label = rt().CreateObject("Geral Label").AddComponent<engine::TextLabel>();
  CL_AudioType::_TextoGeral = &label;
  CL_AudioType::AtualizarTextoGeral("Geral ", "%", true);
  // The fraction is shown as it is, 0.2 and not 20, even with a percent sign after it.
  EXPECT_EQ(label.text(), "Geral 0.2%");
}

TEST_F(AudioChannelsTest, AChannelLabelShowsTheVolumeWithoutDecimalsUnlessAskedFor) {
  AddScene("Menu", MenuScene(0));
  Load("Menu");
  auto& label = *rt().activeScene().Find("Music Label")->GetComponent<engine::TextLabel>();
  EXPECT_EQ(SI_AudioManger::_Musica->_TextMessage.Get(), &label) << "the slider's label joined";
  SI_AudioManger::_Musica->AtualizarTexto("Musica ", "%");
  EXPECT_EQ(label.text(), "Musica 50%");
  // SetVolume returns the channel, so the calls can be chained; 35 is shown as the fraction 0.35.
  SI_AudioManger::_Musica->SetVolume(35)->AtualizarTexto("", "", true);
  EXPECT_EQ(label.text(), "0.35");
  SI_AudioManger::_Narracao->AtualizarTexto("x", "y");  // no label: nothing
  EXPECT_FALSE(engine::Log::Contains("Texto em CL_AudioType"));
}

TEST_F(AudioChannelsTest, TheDefaultEmitterPlaysOneSoundAtATime) {
  AddScene("Menu", MenuScene(0));
  Load("Menu");
  // A null clip plays nothing and returns null; a real one returns the channel itself.
  EXPECT_EQ(SI_AudioManger::_Musica->PlayAndKill(nullptr), nullptr);
  EXPECT_TRUE(device().plays().empty());
  EXPECT_EQ(SI_AudioManger::_Musica->PlayAndKill(song_, nullptr, 0, true),
            SI_AudioManger::_Musica.get());
  // Paused first, so that the last check proves a new play also lifts the pause.
  PlayerOf(SI_AudioManger::_Musica)->Pause();
  SI_AudioManger::_Musica->PlayAndKill(other_);
  ASSERT_EQ(device().ActiveVoices().size(), 1u) << "the new track replaces the old";
  EXPECT_EQ(device().ActiveVoices()[0]->play.clipName, "other");
  EXPECT_FALSE(device().ActiveVoices()[0]->play.loop);
  EXPECT_TRUE(PlayerOf(SI_AudioManger::_Musica)->isPlaying()) << "resumed, from the start";
}

TEST_F(AudioChannelsTest, PlayingOnAGivenObjectDestroysItLaterAndLeavesItOutOfTheChannel) {
  AddScene("Menu", MenuScene(0));
  Load("Menu");
  engine::SceneObject& pickUp = rt().CreateObject("PickUp");
  // Turns false once the object is destroyed; the plain reference must not be used after that.
  engine::Ref<engine::SceneObject> pickUpRef(&pickUp);
  SI_AudioManger::_EfeitosSonoros->PlayAndKill(click_, &pickUp, 1);
  ASSERT_NE(VoiceOn("PickUp"), nullptr);
  EXPECT_FLOAT_EQ(VoiceOn("PickUp")->volume, 0.5f);
  SI_AudioManger::_EfeitosSonoros->SetVolume(10);
  EXPECT_FLOAT_EQ(VoiceOn("PickUp")->volume, 0.5f) << "not one of the channel's emitters";
  SI_AudioManger::_EfeitosSonoros->Stop();
  EXPECT_NE(VoiceOn("PickUp"), nullptr);
  // The delay of one second is sixty frames: after 59 the object is still there, and the next one
  // removes it.
  Frames(59);
  EXPECT_TRUE(pickUpRef);
  Frames(1);
  EXPECT_FALSE(pickUpRef) << "destroyed one second later";
  EXPECT_EQ(VoiceOn("PickUp"), nullptr) << "its two-second sound is cut";

  engine::SceneObject& now = rt().CreateObject("Now");
  engine::Ref<engine::SceneObject> nowRef(&now);
  SI_AudioManger::_EfeitosSonoros->PlayAndKill(click_, &now, -1);
  EXPECT_NE(VoiceOn("Now"), nullptr);
  Frames(1);
  EXPECT_FALSE(nowRef) << "a negative time destroys it at the end of the frame";
  EXPECT_EQ(VoiceOn("Now"), nullptr);

  engine::SceneObject& kept = rt().CreateObject("Kept");
  SI_AudioManger::_EfeitosSonoros->PlayAndKill(click_, &kept, 0);
  // One second is within the two-second click, so the voice would be missing only if the object
  // had been destroyed.
  Seconds(1);
  EXPECT_NE(VoiceOn("Kept"), nullptr) << "no time, no destruction";
}

TEST_F(AudioChannelsTest, StopAndStopAllSilenceTheDefaultEmitters) {
  AddScene("Menu", MenuScene(0));
  Load("Menu");
  SI_AudioManger::_Musica->PlayAndKill(song_, nullptr, 0, true);
  SI_AudioManger::_EfeitosSonoros->PlayAndKill(click_);
  SI_AudioManger::_Musica->Stop(false);
  EXPECT_EQ(VoiceOn("SoundParent/Musica"), nullptr);
  EXPECT_NE(VoiceOn("SoundParent/EfeitosSonoros"), nullptr);
  engine::Log::Clear();
  // The narration channel has not played, so this also covers a channel whose emitter has no
  // player, and it must log nothing.
  CL_AudioType::StopAll();
  EXPECT_TRUE(device().ActiveVoices().empty());
  EXPECT_NE(PlayerOf(SI_AudioManger::_Narracao), nullptr) << "a silent player is added and stopped";
  EXPECT_TRUE(engine::Log::Entries().empty());
}

TEST_F(AudioChannelsTest, ALaterSceneReusesTheChannelsAndMovesTheSoundParentToItsCamera) {
  AddScene("Menu", MenuScene(0));
  AddScene("Story", MenuScene(25));
  Load("Menu");
  // Kept only to compare addresses after the load, which shows that the channel was reused and not
  // rebuilt.
  CL_AudioType* music = SI_AudioManger::_Musica.get();
  SI_AudioManger::_Musica->PlayAndKill(song_, nullptr, 0, true);
  SliderAt("Music Slider").SetValue(40);
  int loaded = 0;
  // Connected after the first scene has started, so only the second manager's start is counted.
  SI_AudioManger::DoWhenLoaded.Connect([&] { ++loaded; });

  Load("Story");
  EXPECT_EQ(SI_AudioManger::_Musica.get(), music);
  EXPECT_EQ(CL_AudioType::_AllEmitterList.size(), 3u);
  engine::SceneObject* parent = rt().FindObject("SoundParent");
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->childCount(), 3) << "no second set of emitters";
  EXPECT_EQ(parent->scene(), &rt().persistentScene());
  EXPECT_FLOAT_EQ(parent->transform().position().x, 25);
  EXPECT_FLOAT_EQ(SI_AudioManger::_Musica->_GO_EmitterPadrao->transform().position().x, 25)
      << "the emitters move with their parent";
  ASSERT_NE(VoiceOn("SoundParent/Musica"), nullptr) << "the music goes on across the load";
  EXPECT_FLOAT_EQ(SliderAt("Music Slider").value(), 40);
  // This slider belongs to the new scene, yet it moves the voice started in the old one, because
  // both use the same channel.
  SliderAt("Music Slider").SetValue(20);
  EXPECT_FLOAT_EQ(VoiceOn("SoundParent/Musica")->volume, 0.2f);
  EXPECT_EQ(loaded, 1) << "called at the end of every manager start";
}

TEST_F(AudioChannelsTest, SlidersOnSwitchedOffObjectsOrWithoutAChannelStayUnconnected) {
  AddScene("Menu", MenuScene(0, /*narrationSliderOn=*/false));
  Load("Menu");
  engine::Slider& narration = SliderAt("Narration Slider");
  // Switching the object on after the manager has started does not connect its slider, so the 90
  // below never reaches the store.
  rt().activeScene().Find("Narration Slider")->SetActive(true);
  narration.SetValue(90);
  EXPECT_EQ(Preferences::GetInt("Narracao"), 50);

  // Set up before any manager made the channels.
  SI_AudioManger::ResetForNewRun();
  auto& early = rt().CreateObject("Early").AddComponent<Storybook::Sc_AudioSliderUpdate>();
  // Called directly, so the set-up runs at once, while no channels exist.
  early._StartHere();
  EXPECT_TRUE(
      engine::Log::Contains("CL_TipoAudio é null, não existe um CL_TipoAudio com este nome"));
  ASSERT_NE(early.object().GetComponent<engine::Slider>(), nullptr) << "the slider is added";
  early.object().GetComponent<engine::Slider>()->SetValue(12);
  // The slider works but has no channel to pass its 12 to, so the value stored earlier stays.
  EXPECT_EQ(Preferences::GetInt("EfeitosSonoros"), 50);
}

}  // namespace
