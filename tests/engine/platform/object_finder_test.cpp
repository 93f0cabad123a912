// Objects a script names by what they are: a board of cards dealt at random,
// items falling down lanes, and the descriptions a script may not write.
#include "engine/platform/headless/object_finder.h"

#include <gtest/gtest.h>

#include "engine/platform/headless/live_script_ports.h"
#include "engine/platform/headless/script_runner.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/input.h"
#include "tests/engine/render/render_fixture.h"

namespace {

using nlohmann::json;

// Lets a test put a small scene together, ask for an object in the script's own JSON and compare
// the answer as plain text.
class ObjectFinderTest : public rendertest::RenderTest {
 protected:
  // Each call makes a new Sprite over a plain white picture, so two cards dealt "sock_1" share a
  // name but not a Sprite object. The twin cases hold only when pictures are matched by name.
  std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
    return std::make_shared<engine::Sprite>(rendertest::SolidSprite(rendertest::kWhite)->picture(),
                                            name);
  }

  // Cards in board order, each showing its picture on itself.
  engine::SceneObject& Board(const std::vector<std::string>& pictures) {
    engine::SceneObject& board = rt().CreateObject("Board");
    // The index goes into the name, so an expected "Card_3" means the fourth picture in the list.
    for (std::size_t i = 0; i < pictures.size(); ++i)
      rt().CreateObject("Card_" + std::to_string(i), &board)
          .AddComponent<engine::Image>()
          .SetSprite(Picture(pictures[i]));
    return board;
  }

  // A falling item at a height, drawing its picture on a child as the game's do.
  engine::SceneObject& Item(engine::SceneObject& lane, const std::string& picture, float y) {
    engine::SceneObject& item = rt().CreateObject("Item", &lane);
    item.transform().SetPosition({0, y, 0});
    // The picture sits on the child while the tests expect the item's name, so a search has to
    // look below the item for the sprite and still answer with the item.
    rt().CreateObject("Figure", &item)
        .AddComponent<engine::SpriteRenderer>()
        .SetSprite(Picture(picture));
    return item;
  }

  // Folds the three outcomes into one string: the object's name, "nothing" when the description is
  // valid but fits no object, or "malformed: " with the reader's reason. No object in these tests
  // may bear such a text as its name.
  std::string Found(const char* description) {
    std::string problem;
    std::optional<engine::ObjectName> name =
        engine::ReadObjectName(json::parse(description), problem);
    if (!name) return "malformed: " + problem;
    engine::SceneObject* found = engine::FindNamedObject(rt(), service(), *name);
    return found ? found->name() : "nothing";
  }
};

TEST_F(ObjectFinderTest, ACardIsFoundByItsPictureItsTwinOrAnotherCardsPicture) {
  // Glove lies at 0 and 4 and sock_1 at 1 and 3, while sock_2 at 2 and sock_3 at 5 are single.
  engine::SceneObject& board = Board({"glove", "sock_1", "sock_2", "sock_1", "glove", "sock_3"});
  // A hidden card is no twin: only what a reader sees counts.
  rt().CreateObject("Hidden", &board).AddComponent<engine::Image>().SetSprite(Picture("sock_3"));
  // The hidden card was created last, so it is the board's last child. Left active, it would give
  // Card_5 a twin, and the sock_3 twin case would no longer find nothing.
  board.children().back()->SetActive(false);
  // Matches are counted in board order, whatever the order of a list in the description: sock_2
  // and sock_3 have no twin, so that list falls to Card_1. Cards with a twin are 0, 1, 3 and 4,
  // which makes the second one Card_1. The nested description first finds Card_1, and the other
  // card with its picture is Card_3. A parent that does not exist, such as Shelf, is passed over.
  struct Case {
    const char* description;
    const char* found;
  } cases[] = {
      {R"({"under": "Board", "sprite": "sock_1"})", "Card_1"},
      {R"({"under": "Board", "sprite": "sock_1", "nth": 2})", "Card_3"},
      {R"({"under": "Board", "sprite": "sock_1", "nth": 3})", "nothing"},
      {R"({"under": "Board", "name": ["Card_4", "Card_5"]})", "Card_4"},
      {R"({"under": "Board", "sprite": ["sock_2", "sock_3", "sock_1"], "twin": true})", "Card_1"},
      {R"({"under": "Board", "sprite": "sock_3", "twin": true})", "nothing"},
      {R"({"under": "Board", "twin": true, "nth": 2})", "Card_1"},
      // The card matching another is never that card itself.
      {R"({"under": "Board", "sameSpriteAs": "Board/Card_3"})", "Card_1"},
      {R"({"under": "Board", "sameSpriteAs": {"under": "Board", "sprite": "sock_1", "twin": true}})",
       "Card_3"},
      {R"({"under": "Board", "sameSpriteAs": "Board/Card_2"})", "nothing"},
      {R"({"under": "Board", "otherSpriteThan": "Board/Card_0"})", "Card_1"},
      {R"({"under": "Board", "sameSpriteAs": "Board/Missing"})", "nothing"},
      {R"({"under": ["Shelf", "Board"], "sprite": "glove"})", "Card_0"},
      {R"({"under": "Board/Card_0"})", "nothing"},
  };
  for (const Case& c : cases) EXPECT_EQ(Found(c.description), c.found) << c.description;
}

TEST_F(ObjectFinderTest, TheLowestItemOfSeveralLanesIsCountedFromTheBottomOfTheScreen) {
  rt().CreateObject("Camera").AddComponent<engine::Camera>();
  engine::SceneObject& left = rt().CreateObject("Left");
  engine::SceneObject& right = rt().CreateObject("Right");
  // The items are made out of height order, at 2, -1, 0 and -3, so creation order cannot pass for
  // order by height.
  Item(left, "blue", 2).SetName("Blue high");
  Item(right, "red", -1).SetName("Red low");
  Item(left, "blue", 0).SetName("Blue middle");
  engine::SceneObject& gone = Item(right, "red", -3);
  gone.SetName("Red taken");
  // No frame runs between this and the searches, so a destroyed item has to be left out at once.
  // At -3 it would otherwise be the lowest.
  rt().Destroy(gone);
  // From the bottom the remaining heights are -1, 0 and 2, counted across both lanes together: Red
  // low, Blue middle, Blue high.
  EXPECT_EQ(Found(R"({"under": ["Left", "Right"], "lowest": true})"), "Red low");
  EXPECT_EQ(Found(R"({"under": ["Left", "Right"], "lowest": true, "nth": 2})"), "Blue middle");
  EXPECT_EQ(Found(R"({"under": ["Left", "Right"], "sprite": "blue", "lowest": true})"),
            "Blue middle");
  // Without "lowest" the lanes' own order counts, so the first child of Left wins although it is
  // the highest item.
  EXPECT_EQ(Found(R"({"under": ["Left", "Right"]})"), "Blue high");
}

// The scene stays empty because these descriptions are refused while being read, before a search.
// The last case nests five descriptions, A to E, to pass the depth limit.
TEST_F(ObjectFinderTest, AMalformedDescriptionSaysWhatIsWrong) {
  struct Case {
    const char* description;
    const char* problem;
  } cases[] = {
      {R"({"sprite": "sock_1"})", "\"under\" is a path or a list of paths"},
      {R"({"under": []})", "\"under\" is a path or a list of paths"},
      {R"({"under": "Board", "sprites": "sock_1"})", "not \"sprites\""},
      {R"({"under": "Board", "nth": 0})", "\"nth\" is a whole number from 1"},
      {R"({"under": "Board", "twin": "yes"})", "\"twin\" is true or false"},
      {R"({"under": "Board", "name": [1]})", "\"name\" is a text or a list of texts"},
      {R"({"under": "Board", "sameSpriteAs": 3})", "\"sameSpriteAs\": an object is named"},
      {R"({"under": "A", "sameSpriteAs": {"under": "B", "sameSpriteAs": {"under": "C",
           "sameSpriteAs": {"under": "D", "sameSpriteAs": {"under": "E"}}}}})",
       "nest at most"},
  };
  for (const Case& c : cases)
    EXPECT_NE(Found(c.description).find(c.problem), std::string::npos)
        << c.description << " gave " << Found(c.description);
}

// A component that deals a card a few frames after the scene starts.
struct LateDealer : engine::Component {
  std::shared_ptr<engine::Sprite> picture;
  int frames = 0;
  void OnFrame() override {
    // Comparing for equality deals the card once, on the fifth call; later calls return here too.
    if (++frames != 5) return;
    engine::SceneObject& card = engine::Runtime::Current().CreateObject("Dealt", &object());
    auto& image = card.AddComponent<engine::Image>();
    image.SetSprite(picture);
    card.transform().SetRect({});
  }
};

TEST_F(ObjectFinderTest, AScriptWaitsForADealtCardThenTapsIt) {
  engine::SceneObject& canvas = MakeCanvas();
  engine::SceneObject& board = MakeRect(canvas, "Board", {0, 0}, {1, 1}, {0, 0});
  board.AddComponent<LateDealer>().picture = Picture("sock_2");
  engine::LiveScriptPorts ports(rt(), service());
  engine::ScriptRunner runner(rt(), ports, kFrame, dataDir() / "shots");
  // The first step proves that the card is absent at the start, so the wait that follows really
  // has something to wait for.
  ASSERT_TRUE(runner.LoadJson(json::parse(R"([
    {"expect": {"object": {"under": "Canvas/Board", "sprite": "sock_2"}, "exists": false}},
    {"waitUntil": {"object": {"under": "Canvas/Board", "sprite": "sock_2"}, "exists": true},
     "timeout": 1},
    {"tap": {"under": "Canvas/Board", "sprite": "sock_2"}}
  ])")));
  EXPECT_TRUE(runner.Run()) << runner.error();
  // The deal comes on the fifth frame and a tap takes two, a press and a release, so a limit of 8
  // shows that the wait ended as soon as the card was there.
  EXPECT_LE(runner.framesRun(), 8);
  // The dealt card fills the middle of the screen.
  EXPECT_FLOAT_EQ(engine::Input::pointerPosition().x, kWidth / 2.0f);
  EXPECT_FLOAT_EQ(engine::Input::pointerPosition().y, kHeight / 2.0f);
  // Loading succeeds because the target is looked up only when its step runs; the failure comes
  // from Run.
  ASSERT_TRUE(
      runner.LoadJson(json::parse(R"([{"tap": {"under": "Canvas/Board", "sprite": "sock_9"}}])")));
  EXPECT_FALSE(runner.Run());
  // The message prints the description as parsed JSON, whose keys are sorted, so "sprite" stands
  // before "under" although the script wrote them the other way round.
  EXPECT_NE(
      runner.error().find(R"(no drawn object fits {"sprite":"sock_9","under":"Canvas/Board"})"),
      std::string::npos)
      << runner.error();
}

}  // namespace
