// The publisher's small text files. The first byte picks the reader; the rest is the file. Every reader may throw,
// and the game catches what derives from `std::exception`, so only a crash or a hang is a finding.
#include "publisher/remote/remote_texts.h"

#include <cstdint>
#include <exception>
#include <string_view>

#include "platform/log.h"
#include "publisher/remote/announcements.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tide;
    Log::SetPrintLevel(LogLevel::Error);
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    try {
        switch (data[0] % 7) {
            case 0: CatchCrabText().ReadCrab(text); break;
            case 1: NationalText().ReadNational(text, "wesk"); break;
            case 2: UniversalText().ReadUniversalIndex(text, DateTime(2026, 10, 3, 12, 0, 0)); break;
            case 3: UniversalText().ReadUniversalDetail(text); break;
            case 4:
                for (const AnnouncementIndexSingle& entry : ReadAnnouncementIndex(text)) (void)entry.IsCurrent();
                break;
            case 5: {
                Announcement announcement{.index = {}, .variants = ReadAnnouncementBody(text)};
                announcement.VariantFor("wesk");
                break;
            }
            default: {
                const std::string_view local = text.substr(0, text.find('\n'));
                const std::string_view remote = text.substr(std::min(text.size(), local.size() + 1));
                if (IsVersionText(remote)) IsNewerVersion(remote, local);
                IsNewerVersion(local, remote);
            }
        }
    } catch (const std::exception&) {
    }
    return 0;
}
