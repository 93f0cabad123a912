// A scripted run repeats exactly: the physics demo (a falling body whose start
// is drawn from the random source) played twice with one seed gives the same
// state hash and the same screenshot bytes; another seed gives another hash.
// The script's own seed stands when the command line gives none, and a script
// can expect a hash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/e2e/scripted_app.h"
#include "tests/support/runtime_fixture.h"

namespace {

namespace fs = std::filesystem;

std::string HashIn(const std::string& output) {
  const std::string mark = "storybook: state hash ";
  auto at = output.find(mark);
  return at == std::string::npos ? std::string() : output.substr(at + mark.size(), 16);
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class StateHashTest : public testing::Test {
 protected:
  void TearDown() override {
    for (const fs::path& folder : folders_) fs::remove_all(folder);
  }
  struct Run {
    testsupport::AppRun app;
    std::string hash;
    fs::path shots;
  };
  // Plays the physics demo's script in fresh folders; `seed` empty: the script's own.
  Run Play(const std::string& seed) {
    fs::path data = Folder("storybook-hash-data");
    fs::path shots = Folder("storybook-hash-shots");
    std::vector<std::string> extra = {"--hash"};
    if (!seed.empty()) extra.insert(extra.end(), {"--seed", seed});
    testsupport::AppRun app = e2e::PlayScript("physics_demo.json", data, shots, extra);
    return {app, HashIn(app.output), shots};
  }
  fs::path Folder(const std::string& prefix) {
    return folders_.emplace_back(testsupport::MakeTempFolder(prefix));
  }
  std::vector<fs::path> folders_;
};

TEST_F(StateHashTest, TheSameSeedRepeatsTheStateAndTheScreenshotsAndAnotherSeedDoesNot) {
  Run first = Play("5");
  Run again = Play("5");
  Run other = Play("6");
  for (const Run* run : {&first, &again, &other}) {
    ASSERT_EQ(run->app.exitCode, 0) << run->app.output;
    ASSERT_EQ(run->hash.size(), 16u) << run->app.output;
  }
  EXPECT_EQ(first.hash, again.hash);
  EXPECT_NE(first.hash, other.hash);
  for (const char* shot : {"physics_start", "physics_collected", "physics_landed"}) {
    std::string a = Bytes(first.shots / (std::string(shot) + ".png"));
    ASSERT_FALSE(a.empty()) << shot;
    EXPECT_EQ(a, Bytes(again.shots / (std::string(shot) + ".png"))) << shot;
  }
  EXPECT_NE(Bytes(first.shots / "physics_landed.png"), Bytes(other.shots / "physics_landed.png"));

  // The script names seed 7 and its scene: it runs alone and repeats that seed.
  EXPECT_EQ(Play("").hash, Play("7").hash);
}

TEST_F(StateHashTest, AScriptExpectsAHash) {
  fs::path folder = Folder("storybook-hash-script");
  auto write = [&](const std::string& name, const std::string& hash) {
    std::ofstream(folder / name) << R"({"scene": "Physics_Demo", "seed": 3, "steps": [)"
                                 << R"({"wait": 0.5}, {"expect": {"hash": ")" << hash << R"("}}]})";
    return (folder / name).string();
  };
  auto play = [&](const std::string& script) {
    return testsupport::RunApp(
        STORYBOOK_BINARY,
        {"--headless", "--script", script, "--data-dir", Folder("storybook-hash-data").string(),
         "--screenshots", (folder / "shots").string(), "--hash"});
  };
  // A first run with a wrong hash says what the hash is.
  testsupport::AppRun wrong = play(write("wrong.json", "0000000000000000"));
  EXPECT_EQ(wrong.exitCode, 3) << wrong.output;
  EXPECT_NE(wrong.output.find("expected \"0000000000000000\""), std::string::npos) << wrong.output;
  const std::string marker = "the state hash is \"";
  auto at = wrong.output.find(marker);
  ASSERT_NE(at, std::string::npos) << wrong.output;
  const std::string actual = wrong.output.substr(at + marker.size(), 16);

  testsupport::AppRun right = play(write("right.json", actual));
  EXPECT_EQ(right.exitCode, 0) << right.output;
  EXPECT_EQ(HashIn(right.output), actual);
}

}  // namespace
