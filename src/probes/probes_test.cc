// The start-up probes' rules, fed with made-up adapter and driver answers.
#include <gtest/gtest.h>

#include "probes/colour_scheme.h"
#include "probes/display_probe.h"
#include "probes/mouse_probe.h"
#include "probes/startup_probes.h"

namespace {

// The inner braces fill AdapterAnswers in its declared order: AL, display code, EGA changed flag,
// BH, equipment AL. The number after them is the expected class.
struct AdapterCase {
  AdapterAnswers answers;
  std::uint8_t adapterClass;
};

class DetectAdapterClassTest : public testing::TestWithParam<AdapterCase> {};

TEST_P(DetectAdapterClassTest, MapsTheAnswers) {
  EXPECT_EQ(DetectAdapterClass(GetParam().answers), GetParam().adapterClass);
}

// With AL at 0x1A only the display code varies; 0x02, 0x06 and 0xFF share class 2, and 0x0A and
// 0x0C share class 4. The last four rows keep code 0x08, which gives 8 when AL is 0x1A, so their
// results 6, 5, 1 and 2 show that the code is ignored without that AL.
INSTANTIATE_TEST_SUITE_P(
    Answers, DetectAdapterClassTest,
    testing::Values(AdapterCase{{0x1A, 0x00, false, 0, 0}, 0}, AdapterCase{{0x1A, 0x01, false, 0, 0}, 1},
                    AdapterCase{{0x1A, 0x02, false, 0, 0}, 2}, AdapterCase{{0x1A, 0x04, false, 0, 0}, 6},
                    AdapterCase{{0x1A, 0x05, false, 0, 0}, 5}, AdapterCase{{0x1A, 0x06, false, 0, 0}, 2},
                    AdapterCase{{0x1A, 0x07, false, 0, 0}, 7}, AdapterCase{{0x1A, 0x08, false, 0, 0}, 8},
                    AdapterCase{{0x1A, 0x0A, false, 0, 0}, 4}, AdapterCase{{0x1A, 0x0B, false, 0, 0}, 3},
                    AdapterCase{{0x1A, 0x0C, false, 0, 0}, 4}, AdapterCase{{0x1A, 0xFF, false, 0, 0}, 2},
                    // No display-combination answer: the EGA query, then the equipment list.
                    AdapterCase{{0x00, 0x08, true, 0, 0}, 6}, AdapterCase{{0x00, 0x08, true, 1, 0}, 5},
                    AdapterCase{{0x00, 0x08, false, 0, 0x30}, 1},
                    AdapterCase{{0x00, 0x08, false, 0, 0x20}, 2}));

// AL is fixed at 0x1A, so the display code counts and the EGA and equipment fields can stay zero.
class FakeVideo : public VideoServices {
 public:
  FakeVideo(std::uint8_t displayCode, std::uint8_t mode, std::uint8_t rows)
      : mode_(mode), code_(displayCode), rows_(rows) {}
  AdapterAnswers QueryAdapter() override { return {0x1A, code_, false, 0, 0}; }
  std::uint8_t CurrentVideoMode() override { return mode_; }
  std::uint8_t ScreenRows() override { return rows_; }
  // Public so that a test can switch the mode after ProbeDisplay has run.
  std::uint8_t mode_;

 private:
  std::uint8_t code_;
  std::uint8_t rows_;
};

struct DisplayCase {
  std::uint8_t displayCode;
  std::uint8_t mode;
  bool colour;
  std::uint16_t segment;
};

class ProbeDisplayTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(ProbeDisplayTest, ChoosesTheSegmentAndTheScheme) {
  // 43 rows differ from the usual 25, so the rows check passes only if the number came from
  // ScreenRows.
  FakeVideo video(GetParam().displayCode, GetParam().mode, 43);
  const auto display = ProbeDisplay(video);
  EXPECT_EQ(display->videoSegment, GetParam().segment);
  EXPECT_EQ(display->rows, 43);
  EXPECT_EQ(display->columns, 80);
  EXPECT_EQ(IsColourDisplay(*display, video), GetParam().colour);
  const auto scheme = InitColourScheme(IsColourDisplay(*display, video));
  EXPECT_EQ(scheme->attributes1to4[0], GetParam().colour ? 0x3B : 0x70);
  EXPECT_EQ(scheme->markChars[0], GetParam().colour ? 0x00 : 0x10);
}

// The segment follows the mode: 7 gives 0xB000, 2 and 3 give 0xB800. Colour depends on both
// inputs: code 0x08 is colour in modes 3 and 7 but not in 2, while codes 0x01, 0x05 and 0x0B are
// not colour even in mode 3.
INSTANTIATE_TEST_SUITE_P(Displays, ProbeDisplayTest,
                         testing::Values(DisplayCase{0x08, 3, true, 0xB800},   // VGA colour
                                         DisplayCase{0x08, 2, false, 0xB800},  // colour card, mode 2
                                         DisplayCase{0x08, 7, true, 0xB000},
                                         DisplayCase{0x07, 7, false, 0xB000},  // VGA mono
                                         DisplayCase{0x01, 3, false, 0xB800},  // MDA
                                         DisplayCase{0x0B, 3, false, 0xB800},  // MCGA mono
                                         DisplayCase{0x05, 3, false, 0xB800},  // EGA mono
                                         DisplayCase{0x00, 3, true, 0xB800},   // no display
                                         DisplayCase{0x02, 3, true, 0xB800}));

TEST(IsColourDisplay, ReadsTheModeAfreshAndHonoursForceMono) {
  FakeVideo video(0x08, 3, 25);
  auto display = ProbeDisplay(video);
  EXPECT_TRUE(IsColourDisplay(*display, video));
  // ProbeDisplay is not run again, so the changed answer must come from asking video for its mode
  // once more.
  video.mode_ = 2;
  EXPECT_FALSE(IsColourDisplay(*display, video));
  // Back to mode 3, which gave colour above, so that only forceMono can account for the second
  // false.
  video.mode_ = 3;
  display->forceMono = 1;
  EXPECT_FALSE(IsColourDisplay(*display, video));
}

// A scripted driver that counts its resets, which shows how far ProbeMouse went before it decided.
class FakeMouse : public MouseServices {
 public:
  FakeMouse(std::uint32_t vector, std::uint8_t firstByte, ResetAnswer answer)
      : vector_(vector), firstByte_(firstByte), answer_(answer) {}
  std::uint32_t InterruptVector() override { return vector_; }
  std::uint8_t FirstByteAtVector() override { return firstByte_; }
  ResetAnswer ResetDriver() override {
    ++resets;
    return answer_;
  }
  int resets = 0;

 private:
  std::uint32_t vector_;
  std::uint8_t firstByte_;
  ResetAnswer answer_;
};

struct MouseCase {
  const char* name;
  std::uint32_t vector;
  std::uint8_t firstByte;
  MouseServices::ResetAnswer answer;
  int resets;
  std::uint8_t buttons;
  std::uint8_t mouseMode;
};

class ProbeMouseTest : public testing::TestWithParam<MouseCase> {};

TEST_P(ProbeMouseTest, FillsMouseAndInputSettings) {
  FakeMouse driver(GetParam().vector, GetParam().firstByte, GetParam().answer);
  MouseInfo mouse;
  InputSettings input;
  // ProbeMouse must run first, since InitInputSettings works from the record it fills.
  ProbeMouse(mouse, driver);
  InitInputSettings(input, mouse, 0);
  EXPECT_EQ(driver.resets, GetParam().resets);
  EXPECT_EQ(mouse.buttons, GetParam().buttons);
  EXPECT_EQ(input.mouseMode, GetParam().mouseMode);
  EXPECT_EQ(input.mouseButtons, GetParam().buttons);
  EXPECT_EQ(mouse.driverInterrupt, GetParam().mouseMode ? 0x33 : 0);
}

// A null vector or a first byte of 0xCF, the IRET opcode, must end the probe without a reset. A
// driver that answers 0 is reset once, one that answers 0xFFFF twice. The button count is the low
// byte of the second number, so 0x0102 gives 2.
INSTANTIATE_TEST_SUITE_P(
    Drivers, ProbeMouseTest,
    testing::Values(MouseCase{"NullVector", 0, 0x55, {0xFFFF, 3}, 0, 0, 0},
                    MouseCase{"BareIret", 0x12345678, 0xCF, {0xFFFF, 3}, 0, 0, 0},
                    MouseCase{"DriverSaysNone", 0x12345678, 0x55, {0, 3}, 1, 0, 0},
                    MouseCase{"ThreeButtons", 0x12345678, 0x55, {0xFFFF, 0x0003}, 2, 3, 2},
                    MouseCase{"LowByteOfBx", 0x12345678, 0x55, {0xFFFF, 0x0102}, 2, 2, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetMouseMode, TakesModes1And2OnlyWithAMouse) {
  MouseInfo mouse;
  mouse.present = 1;
  mouse.buttons = 2;
  InputSettings input;
  SetMouseMode(input, mouse, 1);
  EXPECT_EQ(input.mouseMode, 1);
  EXPECT_EQ(input.mouseButtons, 2);
  // Mode 3 is refused by falling back to 0, not by keeping the earlier mode 1, and the button
  // count stays from the first call.
  SetMouseMode(input, mouse, 3);
  EXPECT_EQ(input.mouseMode, 0);
  EXPECT_EQ(input.mouseButtons, 2);  // not changed
  mouse.present = 0;
  SetMouseMode(input, mouse, 2);
  EXPECT_EQ(input.mouseMode, 0);
}

TEST(RunStartupProbes, OnALinuxConsoleWithoutColour) {
  // Without colour ConsoleVideo reports code 0x07 and mode 7, hence class 7 and segment 0xB000
  // below; a row count of 0 becomes 25.
  ConsoleVideo video(false, 0);
  NoMouseDriver mouse;
  RunStartupProbes(video, mouse, 0);
  const StartupRecords& records = TheStartupRecords();
  EXPECT_EQ(records.display->adapterClass, 7);
  EXPECT_EQ(records.display->videoSegment, 0xB000);
  EXPECT_EQ(records.display->rows, 25);
  EXPECT_EQ(records.colourScheme->attributes5to12[7], 0x08);
  EXPECT_EQ(records.charCaseSets->toUpper('q'), 'Q');
  EXPECT_FALSE(MousePresent(records.mouse));
  EXPECT_EQ(records.input.mouseMode, 0);
}

}  // namespace
