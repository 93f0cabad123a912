// Registration: a type describes itself next to its class and a list adds it;
// a taken name, a taken type or a missing base is refused with both names and
// the first registration kept; a repeated list is a quiet no-op.
#include <gtest/gtest.h>

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "tests/support/runtime_fixture.h"

using namespace engine;

namespace {

// The registry is one instance for the whole process, so the test types carry names starting with
// "Registry" to keep clear of other registered types.
class Lamp : public Component {
 public:
  bool lit = false;
  int brightness = 0;
  void Toggle() { lit = !lit; }
  static void Describe(ComponentType<Lamp>& type) {
    type.Name("RegistryLamp")
        .Field("lit", &Lamp::lit)
        .Field("brightness", &Lamp::brightness)
        .Operation("Toggle", &Lamp::Toggle);
  }
};

// Describes only its own field. The lamp's fields and its operation come through Inherits, which
// needs Lamp to be registered already.
class ColourLamp : public Lamp {
 public:
  float hue = 0;
  static void Describe(ComponentType<ColourLamp>& type) {
    type.Name("RegistryColourLamp").Inherits<Lamp>().Field("hue", &ColourLamp::hue);
  }
};

// Another class claiming the lamp's name.
class Impostor : public Component {
 public:
  int other = 0;
  static void Describe(ComponentType<Impostor>& type) {
    type.Name("RegistryLamp").Field("other", &Impostor::other);
  }
};

// Has no Describe and is not registered anywhere here, which makes it the missing base for the
// class below.
class Orphan : public Component {};
class OrphanChild : public Orphan {
 public:
  static void Describe(ComponentType<OrphanChild>& type) {
    type.Name("RegistryOrphanChild").Inherits<Orphan>();
  }
};

// Describe is there but sets no name, so adding the type must fail at that point.
class Unnamed : public Component {
 public:
  static void Describe(ComponentType<Unnamed>&) {}
};

class Tune : public Record {
 public:
  int tempo = 0;
  static void Describe(RecordType<Tune>& type) {
    type.Name("RegistryTune").Field("tempo", &Tune::tempo);
  }
};

// The log is cleared after the base set-up, so the tests can count exact entries without those
// left from earlier. Echo is off because errors are expected, and is turned on again for the tests
// that follow.
class RegistryTest : public testsupport::RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    Log::SetEcho(false);
    Log::Clear();
  }
  void TearDown() override {
    Log::SetEcho(true);
    RuntimeTest::TearDown();
  }
};

TEST_F(RegistryTest, AListAddsDescribedTypesWithTheirBasesFieldsAndARepeatIsQuiet) {
  Registry& reg = Registry::Instance();
  // The order matters: Lamp comes before ColourLamp, which inherits from it. The extra parentheses
  // keep the commas of the template list from splitting the macro's argument.
  EXPECT_TRUE((reg.Add<Lamp, ColourLamp, Tune>()));
  EXPECT_TRUE((reg.Add<Lamp, ColourLamp, Tune>()));  // the app and a test may both run a list
  EXPECT_TRUE(Log::Entries().empty());

  const auto* colour = reg.FindComponent("RegistryColourLamp");
  ASSERT_NE(colour, nullptr);
  EXPECT_EQ(colour->base, "RegistryLamp");
  EXPECT_NE(colour->FindField("brightness"), nullptr);
  EXPECT_NE(colour->FindField("hue"), nullptr);
  EXPECT_NE(colour->FindOperation("Toggle"), nullptr);
  // Lookup by C++ type and by name must lead to the same entry, so the pointers themselves are
  // compared.
  EXPECT_EQ(reg.FindComponent(typeid(ColourLamp)), colour);
  EXPECT_EQ(TypeNames::Of(typeid(ColourLamp)), "RegistryColourLamp");
  ASSERT_NE(reg.FindRecord("RegistryTune"), nullptr);
  EXPECT_NE(reg.FindRecord("RegistryTune")->FindField("tempo"), nullptr);

  auto made = colour->make();
  // The operation was described on Lamp but is found through the derived type and run on a
  // ColourLamp, which shows that inherited entries work on the real object.
  colour->FindOperation("Toggle")->invoke(*made, {});
  EXPECT_TRUE(static_cast<ColourLamp&>(*made).lit);
}

TEST_F(RegistryTest, ATakenNameOrTypeOrAMissingBaseIsRefusedNamingBoth) {
  Registry& reg = Registry::Instance();
  // The first registration that the refusals below run into. If another test in this process has
  // already added it, this is a no-op that still returns true.
  ASSERT_TRUE(reg.Add<Lamp>());

  struct Case {
    const char* what;
    std::function<bool()> add;
    std::vector<std::string> named;
  };
  // The chained form returns a builder instead of a result, so those two cases look in the
  // registry afterwards to see whether anything was stored. "Orphan," is matched with its comma
  // because "Orphan" alone would also be found inside "OrphanChild".
  const std::vector<Case> cases = {
      {"name taken by another class",
       [&] { return reg.Add<Impostor>(); },
       {"'RegistryLamp'", "Lamp", "Impostor"}},
      {"same class under a second name",
       [&] {
         reg.Component<Lamp>("RegistryLampAgain").Field("lit", &Lamp::lit);
         return reg.FindComponent("RegistryLampAgain") != nullptr;
       },
       {"Lamp", "'RegistryLamp'", "'RegistryLampAgain'"}},
      {"chained name taken",
       [&] {
         // The Field call runs even though the name was refused, and must not slip its field into
         // the lamp's entry.
         reg.Component<Impostor>("RegistryLamp").Field("other", &Impostor::other);
         return reg.FindComponent("RegistryLamp")->FindField("other") != nullptr;
       },
       {"'RegistryLamp'", "Lamp", "Impostor"}},
      {"base not registered",
       [&] { return reg.Add<OrphanChild>(); },
       {"'RegistryOrphanChild'", "OrphanChild", "Orphan,"}},
      {"no name", [&] { return reg.Add<Unnamed>(); }, {"Unnamed", "no Name"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Log::Clear();
    EXPECT_FALSE(c.add());
    // Exactly one entry: a refusal must not set off follow-up errors, for instance from the
    // chained Field calls.
    ASSERT_EQ(Log::Entries().size(), 1u);
    EXPECT_EQ(Log::Entries()[0].level, LogLevel::Error);
    for (const std::string& part : c.named) EXPECT_TRUE(Log::Contains(part)) << part;
  }

  // The first registration is untouched.
  const auto* lamp = reg.FindComponent("RegistryLamp");
  EXPECT_EQ(lamp->type, std::type_index(typeid(Lamp)));
  EXPECT_NE(lamp->FindField("brightness"), nullptr);
  EXPECT_EQ(lamp->FindField("other"), nullptr);
  EXPECT_EQ(reg.FindComponent("RegistryOrphanChild"), nullptr);
  EXPECT_EQ(TypeNames::Of(typeid(Lamp)), "RegistryLamp");
}

}  // namespace
