#include <optional>

#include <gmock/gmock.h>

#include "platform/date_time.h"
#include "platform/slot.h"
#include "support/log_watch.h"

namespace tide {
namespace {

/// Gives every test a clean process, and fails it for each logged error that it did not expect.
class CleanSlate final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { m_watch.emplace(); }

    void OnTestEnd(const testing::TestInfo&) override {
        ClearSlots();
        WallClock::FollowMachine();
        for (const std::string& error : m_watch->Errors()) ADD_FAILURE() << "Unexpected error in the log: " << error;
        m_watch.reset();
    }

    std::optional<LogWatch> m_watch;
};

}  // namespace
}  // namespace tide

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new tide::CleanSlate);
    return RUN_ALL_TESTS();
}
