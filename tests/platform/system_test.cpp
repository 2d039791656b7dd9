/*
 * Covers links handed to the system, memory readings, the pacing of frames and the settings file.
 * The frame tests measure real time and check lower bounds alone, so a slow machine does not fail
 * them.
 */
#include "platform/system.h"

#include <chrono>
#include <vector>

#include <gmock/gmock.h>

#include "platform/files.h"
#include "platform/settings.h"
#include "platform/temp_folder.h"

namespace tide {
namespace {

TEST(System, OpensOnlyWebAndChatLinks) {
    Settings::Set("links.chat_schemes", "chat talk");
    for (const char* url : {"https://example.com/a?b=1", "HTTP://example.com", "talk://join"}) {
        EXPECT_TRUE(System::OpenLink(url)) << url;
    }
    // "chatter" merely begins with an allowed scheme, and the line break makes even a web address
    // refused. A refused link does not replace the last one opened.
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "chatter://x", "http://a\nb", ""}) {
        EXPECT_FALSE(System::OpenLink(url)) << url;
    }
    EXPECT_EQ(System::LastLink(), "talk://join");
}

TEST(System, TheResidentBytesAreReadAfreshEachTime) {
    const std::int64_t before = System::ResidentBytes();
    EXPECT_NEAR(static_cast<double>(before), static_cast<double>(System::Memory().resident), 4 << 20);
    constexpr std::size_t kTouched = std::size_t{32} << 20;
    // Filling the memory with ones makes its pages resident. Half of the 32 MiB is asked for, as
    // other memory may be given back meanwhile.
    std::vector<char> touched(kTouched, 1);
    EXPECT_GT(System::ResidentBytes(), before + static_cast<std::int64_t>(kTouched / 2));
    EXPECT_EQ(touched.back(), 1);
}

TEST(System, TheFrameCapHoldsFramesBack) {
    System::SetFrameCap(50);
    // Sets the starting point, so its own length is not counted.
    System::WaitForNextFrame();
    double seconds = 0;
    // At 50 frames a second a period is 20 ms. The first wait may be cut short, so six span at
    // least five periods, 0.1 seconds, less a little for rounding.
    for (int i = 0; i < 6; ++i) seconds += System::WaitForNextFrame();
    EXPECT_GE(seconds, 0.099);
    // A minimised game wakes seldom. Each wait counts from when the frame was due, so one wake can be shortened by
    // the lateness of the one before; four waits together still span three whole periods.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 4; ++i) System::WaitForNextFrame(10);
    EXPECT_GE(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.299);
}

TEST(Settings, AFileOverridesTheDefaultsAndItsMistakesNameTheLine) {
    const TempFolder folder;
    const auto overlay = [&](std::string_view text) {
        Files::Write(folder / "my.ini", text);
        Settings::Overlay(folder / "my.ini");
    };
    // Windows line ends, comments and blank lines are accepted. The first = splits the line and
    // spaces are trimmed, so the value is "a=b".
    overlay("# mine\r\n\r\n links.chat_schemes = a=b \r\n");
    EXPECT_EQ(Settings::Get("links.chat_schemes"), "a=b");
    for (const char* text : {"\ntypo = 1", "\nno value"}) {
        EXPECT_THAT([&] { overlay(text); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("my.ini:2")));
    }
}

}  // namespace
}  // namespace tide
