#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date_time.h"

namespace tide {

/// One entry of "notice_index".
struct AnnouncementIndexSingle {
    DateTime StartTime;
    DateTime EndTime;
    int Id = 0;
    /// The name of its body's file.
    std::string NoticeIndex;

    bool IsCurrent() const { return StartTime <= DateTime::Now() && DateTime::Now() <= EndTime; }
};

/// An announcement as one channel sees it.
struct AnnoucementInfoSingle {
    /// May name several, as in "wesk,tap".
    std::string Channel;
    std::string Title;
    std::string Context;
};

struct Announcement {
    AnnouncementIndexSingle index;
    std::vector<AnnoucementInfoSingle> variants;

    /// The first that names the channel, or else the default one; null when it has neither, and is not for this player.
    const AnnoucementInfoSingle* VariantFor(std::string_view channel) const;
};

/// Both throw when the text is not what it should be. Member names are matched in any case.
std::vector<AnnouncementIndexSingle> ReadAnnouncementIndex(std::string_view json);
std::vector<AnnoucementInfoSingle> ReadAnnouncementBody(std::string_view json);

/// What stands in for a body, or for all announcements, that could not be had.
std::vector<AnnoucementInfoSingle> DefaultAnnouncementBody();
Announcement DefaultAnnouncement();

}  // namespace tide
