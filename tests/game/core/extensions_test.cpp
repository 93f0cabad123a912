// The extension groups over objects, nodes, components, enumerations, lists,
// texts and vectors.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "game/core/extensions/component_ext.h"
#include "game/core/extensions/enum_ext.h"
#include "game/core/extensions/go_ext.h"
#include "game/core/extensions/icollection_ext.h"
#include "game/core/extensions/list_ext.h"
#include "game/core/extensions/string_ext.h"
#include "game/core/extensions/tr_ext.h"
#include "game/core/extensions/vector2_ext.h"
#include "game/core/game_state.h"
#include "game/core/time_scale.h"
#include "tests/support/runtime_fixture.h"

namespace Extensions {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::Vec3;

// Checks the helper groups against a small object tree and reads the results back from the runtime
// and the message log. The fixture builds a fresh tree for each of its tests and empties the log
// last, so a test can count messages from zero. Marker is an empty component that matters only by
// being present or absent. Helpers with a delayed effect are followed by stepped frames, while the
// enumeration and collection tests need no scene and work on plain values.
class Marker : public engine::Component {};

class ExtensionsTest : public testsupport::RuntimeTest {
 protected:
  // Root (at 10, 0, 0) with children A, B, C; A has A1 and a switched-off A2.
  void SetUp() override {
    RuntimeTest::SetUp();
    root_ = &rt().CreateObject("Root");
    // Root stands off the origin so that world and local positions differ: a child at world x 1
    // has local x 1 - 10 = -9, which the position test relies on.
    root_->transform().SetPosition({10, 0, 0});
    a_ = &rt().CreateObject("A", root_);
    rt().CreateObject("A1", a_);
    // A2 is switched off to tell the accessors apart: _Neto still reaches it by index, while
    // _TR::_ChdAll leaves it out.
    rt().CreateObject("A2", a_).SetActive(false);
    b_ = &rt().CreateObject("B", root_);
    // B alone carries a Marker at the start, so lookups on Root and A exercise the missing case.
    b_->AddComponent<Marker>();
    rt().CreateObject("C", root_);
    // Clearing comes after the tree is built, so Entries()[0] is the first message of the test
    // itself.
    engine::Log::Clear();
  }
  static std::vector<std::string> Names(const std::vector<engine::Transform*>& nodes) {
    std::vector<std::string> out;
    for (const engine::Transform* t : nodes) out.push_back(t->object().name());
    return out;
  }
  SceneObject* root_ = nullptr;
  SceneObject* a_ = nullptr;
  SceneObject* b_ = nullptr;
};

TEST_F(ExtensionsTest, GetMFindsAddsOrLogsTheFullTypeName) {
  EXPECT_EQ(_GO::GetM<Marker>(*b_), b_->GetComponent<Marker>());

  // Each failed lookup returns null and adds one entry, with the object's path as context. The
  // namespace Core stays in the logged name, written with a dot.
  EXPECT_EQ(_GO::GetM<Core::_GameState>(*root_), nullptr);
  ASSERT_EQ(engine::Log::Entries().size(), 1u);
  EXPECT_EQ(engine::Log::Entries()[0].message, "Componente não encontrado:Core._GameState");
  EXPECT_EQ(engine::Log::Entries()[0].context, "Root");
  EXPECT_EQ(_GO::GetM<Storybook::TimeScale>(*root_), nullptr);
  EXPECT_EQ(engine::Log::Entries()[1].message, "Componente não encontrado:TimeScale")
      << "the game's own namespace is not part of the name";

  // With true as second argument a missing component is attached and returned. No message is
  // added, so the count below stays at the two earlier failures.
  Storybook::TimeScale* added = _GO::GetM<Storybook::TimeScale>(*root_, true);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(root_->GetComponent<Storybook::TimeScale>(), added);
  EXPECT_EQ(engine::Log::Entries().size(), 2u);
}

TEST_F(ExtensionsTest, GetCMakesADetachedInstanceOrLogsUnlessSilenced) {
  EXPECT_EQ(_GO::GetC<Marker>(*b_), b_->GetComponent<Marker>());

  // Unlike GetM, true here creates an instance that belongs to no object, so a later GetComponent
  // on Root still finds nothing.
  Marker* detached = _GO::GetC<Marker>(*root_, true);
  ASSERT_NE(detached, nullptr);
  EXPECT_EQ(root_->GetComponent<Marker>(), nullptr) << "the new instance is not attached";
  EXPECT_TRUE(engine::Log::Entries().empty());

  // The third argument only silences the message; the result is null either way. The same call
  // without it logs exactly one entry.
  EXPECT_EQ(_GO::GetC<Marker>(*root_, false, true), nullptr);
  EXPECT_TRUE(engine::Log::Entries().empty());
  EXPECT_EQ(_GO::GetC<Marker>(*root_), nullptr);
  ASSERT_EQ(engine::Log::Entries().size(), 1u);
  EXPECT_EQ(engine::Log::Entries()[0].message, "Erro em GetComponent");
  EXPECT_EQ(engine::Log::Entries()[0].context, "Root");
}

TEST_F(ExtensionsTest, ChildAccessors) {
  EXPECT_EQ(Names(_GO::_ChdAll(*root_)), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(_GO::_Chd(*root_, 1), b_);
  // The first index picks A among Root's children, the second picks A2 among A's children.
  EXPECT_EQ(_GO::_Neto(*root_, 0, 1)->name(), "A2");

  EXPECT_EQ(_GO::_ChdNull<Marker>(*root_, 1), b_->GetComponent<Marker>());
  EXPECT_EQ(_GO::_ChdNull<Marker>(*root_, 0), nullptr);
  EXPECT_EQ(_GO::_ChdNull<Marker>(*root_, 9), nullptr) << "out of range reads as absent";
  // Two of the three calls fail: child 0 exists but has no Marker, and child 9 does not exist.
  // Both give the same message, and its context is the parent, not the child.
  EXPECT_EQ(engine::Log::Count("Erro no Get do filho, está nulo"), 2);
  EXPECT_EQ(engine::Log::Entries()[0].context, "Root");

  // Itself, then its switched-on descendants depth first.
  EXPECT_EQ(Names(_TR::_ChdAll(root_->transform())),
            (std::vector<std::string>{"Root", "A", "A1", "B", "C"}));
}

TEST_F(ExtensionsTest, ComponentGroupLooksAtItsOwnObject) {
  Marker& marker = *b_->GetComponent<Marker>();
  EXPECT_EQ(_Component::_Get<Marker>(marker), &marker);
  EXPECT_EQ(_Component::_Get<Storybook::TimeScale>(marker), nullptr);
  EXPECT_TRUE(engine::Log::Contains("Erro em GetComponent"));
  EXPECT_EQ(engine::Log::Entries().back().context, "Root/B");

  Marker& onRoot = root_->AddComponent<Marker>();
  EXPECT_EQ(_Component::_Chd(onRoot), &a_->transform());
  EXPECT_EQ(_Component::_Chd(onRoot, 2)->object().name(), "C");
  // This marker sits on B, which has no children, so even the default index 0 gives null and a
  // message.
  EXPECT_EQ(_Component::_Chd(marker), nullptr);
  EXPECT_EQ(engine::Log::Entries().back().message, "Este componente não possui filho");
  EXPECT_EQ(engine::Log::Entries().back().context, "Root/B");
}

TEST_F(ExtensionsTest, NamesWithoutTheCopySuffix) {
  struct Case {
    const char* name;
    const char* plain;
    bool isBola;
  };
  // The suffix is removed wherever it occurs, in one pass that does not look at its own result: in
  // "((Clone)Clone)" the inner match goes, and the "(Clone)" formed by the remains is kept. The
  // name check is case-sensitive, so "bola" does not match "Bola".
  const Case cases[] = {{"Bola", "Bola", true},
                        {"Bola(Clone)", "Bola", true},
                        {"Bola(Clone)(Clone)", "Bola", true},
                        {"bola(Clone)", "bola", false},
                        {"Bo(Clone)la", "Bola", true},
                        {"((Clone)Clone)", "(Clone)", false}};
  for (const Case& c : cases) {
    SceneObject& o = rt().CreateObject(c.name);
    EXPECT_EQ(_GO::NameSC(o), c.plain) << c.name;
    EXPECT_EQ(_GO::NameSCCheck(o, "Bola"), c.isBola) << c.name;
  }
}

TEST_F(ExtensionsTest, DestroyMeNowOrAfterSeconds) {
  // A Ref reads as false once its object is gone, so the test can ask about objects after their
  // removal.
  engine::Ref<SceneObject> now = &rt().CreateObject("Now");
  engine::Ref<SceneObject> later = &rt().CreateObject("Later");
  engine::Ref<SceneObject> negative = &rt().CreateObject("Negative");
  _GO::_DestroyMe(*now);
  _GO::_DestroyMe(*later, 1.5f);
  // A negative delay acts like none: the object is gone after the next frame.
  _GO::_DestroyMe(*negative, -1.0f);
  EXPECT_TRUE(now) << "removed at the end of the frame";
  Frames(1);
  EXPECT_FALSE(now);
  EXPECT_FALSE(negative);
  // After 1.4 seconds the 1.5 second delay is still running; another 0.2 brings the total to at
  // least 1.6 and passes it.
  Seconds(1.4);
  EXPECT_TRUE(later);
  Seconds(0.2);
  EXPECT_FALSE(later);
}

TEST_F(ExtensionsTest, ApagarFilhosRemovesEveryChildButNotTheNode) {
  // A null node is accepted and ignored.
  _TR::ApagarFilhos(nullptr);
  _TR::ApagarFilhos(&b_->transform());  // no children: nothing
  engine::Ref<SceneObject> a = a_;
  _TR::ApagarFilhos(&root_->transform());
  Frames(1);
  EXPECT_FALSE(a);
  EXPECT_EQ(root_->childCount(), 0);
  EXPECT_NE(rt().FindObject("Root"), nullptr);
}

TEST_F(ExtensionsTest, PositionsAreComputedWithoutMovingTheNode) {
  engine::Transform& node = a_->transform();
  node.SetPosition({1, 2, 3});
  // An empty optional keeps the node's own coordinate: (1, 2, 3) with only y given as 5 becomes
  // (1, 5, 3).
  EXPECT_EQ(_TR::_SetPos(node, std::nullopt, 5.0f), Vec3(1, 5, 3));
  EXPECT_EQ(_TR::_SetPos(node, 7.0f, std::nullopt, 0.0f), Vec3(7, 2, 0));
  EXPECT_EQ(_TR::_SetPos(node), Vec3(1, 2, 3));
  EXPECT_EQ(_TR::_SumPos(node, {1, -1, 0.5f}), Vec3(2, 1, 3.5f));
  EXPECT_EQ(node.position(), Vec3(1, 2, 3));
  EXPECT_EQ(node.localPosition(), Vec3(-9, 2, 3)) << "world positions, under a moved parent";
}

// Declared out of value order on purpose for the test: sorted by value the entries are Low (-1),
// Middle (5), High (10).
enum class Sparse { Middle = 5, Low = -1, High = 10 };
enum class Dense { Zero, One, Two };

TEST(EnumExtension, PositionInAscendingValueOrder) {
  engine::Registry::Instance().Enum<Sparse>(
      "Sparse", {{"Middle", Sparse::Middle}, {"Low", Sparse::Low}, {"High", Sparse::High}});
  // The first argument only supplies the type. High is passed, yet position 0 gives Low, the
  // smallest value.
  EXPECT_EQ(_Enum::_eGet<Sparse>(Sparse::High, 0), Sparse::Low);
  EXPECT_EQ(_Enum::_eGet<Sparse>(Sparse::Low, 1), Sparse::Middle);
  EXPECT_EQ(_Enum::_eGet<Sparse>(2), Sparse::High);
  EXPECT_EQ(_Enum::_eGet<Dense>(Dense::Zero, 2), Dense::Two) << "unregistered: 0, 1, 2, ...";
}

TEST(CollectionExtensions, EmptinessRandomPicksTextsAndAngles) {
  const std::vector<int>* absent = nullptr;
  const std::vector<int> none;
  const std::vector<int> some{4, 5, 6};
  EXPECT_TRUE(_ICollection::_Null0(absent));
  EXPECT_TRUE(_ICollection::_Null0(&none));
  EXPECT_TRUE(_ICollection::_Null0(none));
  EXPECT_FALSE(_ICollection::_Null0(&some));
  EXPECT_FALSE(_ICollection::_Null0(some));

  engine::Random::Seed(7);
  std::set<int> drawn;
  // With 200 draws from three elements the set shows that the first and last can both be picked
  // and nothing else appears.
  for (int i = 0; i < 200; ++i) drawn.insert(_List::_GetRandomElement(some));
  EXPECT_EQ(drawn, (std::set<int>{4, 5, 6}));
  engine::Log::Clear();
  // With nothing to pick, the result is a default value, 0 for int.
  EXPECT_EQ(_List::_GetRandomElement(none), 0);
  EXPECT_EQ(engine::Log::Entries().size(), 1u) << "an empty list is logged, not a crash";

  EXPECT_EQ(_String::Bold("Olá"), "<b>Olá</b>");

  struct Angle {
    Vec2 from, to;
    float degrees;
  };
  const Angle angles[] = {{{0, 0}, {1, 0}, 0},
                          {{0, 0}, {0, 1}, 90},
                          {{1, 1}, {0, 1}, 180},
                          {{0, 0}, {0, -2}, -90},
                          {{2, 2}, {3, 3}, 45}};
  // The angle is that of the direction from one point to the other: (1, 1) to (0, 1) points along
  // (-1, 0), so 180. Downward gives -90, not 270. The leading {9, 9} has no influence on the
  // result.
  for (const Angle& a : angles)
    EXPECT_NEAR(_Vector2::_RealAngle({9, 9}, a.from, a.to), a.degrees, 1e-4f);
}

}  // namespace
}  // namespace Extensions
