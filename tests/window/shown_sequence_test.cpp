// The screens a pupil meets, driven through random sequences of actions at the scales of common
// screens (1.6 and 2): every frame the window shows is the whole frame drawn anew at that scale,
// byte for byte, whatever the frames before it showed, and the words it shows stand one font
// space apart.
#include <gtest/gtest.h>

#include <tuple>

#include "platform/application.h"
#include "platform/input_event.h"
#include "platform/scaling.h"
#include "shell/setup_form.h"
#include "tests/support/sweep.h"
#include "tests/window/random_pupil.h"
#include "tests/window/shown_program.h"
#include "tests/window/word_spacing.h"

namespace window_test {
namespace {

using test_support::ScreenSize;

// Actions of the random pupil per type and scale; RYSENKA_SWEEP_DRAWS makes it a long run.
const int kActions = test_support::SweepDraws(120);

class ShownSequence : public ShownProgram, public testing::WithParamInterface<TypeAtScale> {};

TEST_P(ShownSequence, EveryFrameIsTheWholeFrameDrawnAnew) {
  const auto [type, size] = GetParam();
  StartToMenu(size);
  ChooseType(type);
  shell::SetupForm& setup = platform::App().FormOf<shell::SetupForm>();
  ASSERT_TRUE(setup.Visible());
  // The name typed, mended and moved about in, as pupils do.
  driver_->Type("Novak");
  driver_->KeyDown(platform::kKeyLeft);
  driver_->KeyDown(platform::kKeyLeft);
  driver_->Type("á");
  driver_->KeyDown(platform::kKeyBack);
  driver_->KeyDown(platform::kKeyBack);
  driver_->Type("va");
  driver_->KeyDown(platform::kKeyHome);
  driver_->KeyDown(platform::kKeyDelete);
  driver_->Type("N");
  driver_->KeyDown(platform::kKeyEnd);
  driver_->Type("ová Eliška");
  driver_->Click(setup.ICislo[2]);
  driver_->Advance(700);
  driver_->Click(setup.picPokracuj);
  driver_->Advance(300);
  ASSERT_FALSE(setup.Visible()) << "the exercise screen is in front";

  RandomPupil pupil(*driver_, static_cast<std::uint32_t>(type * 31 + size.width));
  for (int i = 0; i < kActions; ++i) {
    pupil.Act();
    ExpectWordsOneFontSpaceApart(Front(), platform::ShownScale());
  }
}

INSTANTIATE_TEST_SUITE_P(EveryType, ShownSequence,
                         testing::Combine(testing::Range(1, 21), testing::ValuesIn(kScaledScreens)),
                         TypeAtScaleName);

}  // namespace
}  // namespace window_test
