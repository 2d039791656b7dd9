/*
 * Holds plain records for sign-in activities and leaderboards, with a few helpers that read a
 * sign-in activity. Requests carry a BaseInfo or a leaderboard's type id, and most replies are
 * aliases that wrap a payload in ServiceResponse. Several aliases name one and the same struct, so
 * overloads cannot tell them apart, and a field added to one reaches the others.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "publisher/web/service_records.h"

namespace tide {

// The rest of the game service's vocabulary: sign-in and leaderboards, which the game does not ask it for.

struct ClientVersionInfo {
    std::string packageName;
};
// The package name travels in an object of its own, the same nesting that RequestVersionInfo
// builds by hand.
struct VersionRequest {
    BaseInfo baseInfo;
    ClientVersionInfo versionInfo;
};
struct GetDailySignInRequest {
    BaseInfo baseInfo;
};
struct PostDailySignInRequest {
    BaseInfo baseInfo;
    int activityId = 0, signInWeek = 0, signInDay = 0;
    std::string signInType;
};

// The activity's id is text here but an int in PostDailySignInRequest, PlayerSignInStatus and
// SignInResult, so comparing them needs a conversion.
struct ActivityBaseInfo {
    std::string activityId, activityName, activityType;
};
struct ActivityTime {
    // IsSigningInCompleted reads period as the number of signed entries needed; at the default of
    // 0 an activity never counts as completed.
    int id = 0, activityType = 0, startTime = 0, endTime = 0, showTime = 0, showEndTime = 0, period = 0;
};
struct RewardBox {
    int rewardId = 0, rewardCount = 0;
};
struct SubActivity {
    int signInDay = 0, signInWeek = 0;
    std::vector<RewardBox> rewardBoxes;
};
struct SubActivityStatus {
    int signInWeek = 0, signInDay = 0;
    bool signInStatus = false;
};
struct PlayerSignInStatus {
    std::string openId;
    int activityId = 0;
    // An entry may stand for a day not yet signed, so the size of this list is not the number of
    // sign-ins.
    std::vector<SubActivityStatus> subActivityStatus;
    int firstSignInDay = 0, lastSignInDay = 0;
};
struct SignInfo {
    int week = 0, day = 0;
};
struct SignInActivity {
    ActivityTime activityTime;
    std::vector<SubActivity> subActivities;
    PlayerSignInStatus playerSignInStatus;
    std::string signInActivityType, basisOfDay;
    bool ifContinuous = false, ifReissue = false;
    // A pair of week and day, unlike the plain int of the same name in the other records.
    SignInfo signInDay;
};
struct SignInResult {
    int activityId = 0, signInWeek = 0, signInDay = 0;
    std::vector<RewardBox> rewardBoxes;
    bool signInStatus = false;
};
using GetDailySignInResponse = ServiceResponse<std::vector<SignInActivity>>;
using PostDailySignInResponse = ServiceResponse<SignInResult>;

namespace SignInActivityExt {

inline bool CanSignInSubActivity(const SignInActivity* activity, int) {
    return activity != nullptr;
}
inline bool CanSignInTodayActivity(const SignInActivity* activity) {
    return activity != nullptr;
}
inline std::vector<RewardBox> GetRewardBoxes(const SignInActivity*, int) {
    return {};
}
// Counts the status entries whose flag is set. With a period of 7, seven set flags give true and
// six give false. The check for a positive period matters, as 0 flags would otherwise satisfy a
// period of 0. Entries are not compared by day, so two for the same day count twice.
inline bool IsSigningInCompleted(const SignInActivity* activity) {
    return activity && activity->activityTime.period > 0 &&
           std::ranges::count(activity->playerSignInStatus.subActivityStatus, true, &SubActivityStatus::signInStatus) >=
               activity->activityTime.period;
}

}  // namespace SignInActivityExt

struct ScoreRuleVO {
    int order = 0, maxScore = 0, minScore = 0;
};
struct LeaderboardVO {
    std::string gameId, leaderboardTypeId, name;
    int scoreFormat = 0;
    // Both rules are held by value, so one that is not filled in is still there, with zeros.
    ScoreRuleVO rule1, rule2;
    int scoreSubmissionType = 0;
    std::string cron;
    int save = 0, maxSize = 0;
    std::vector<std::string> versionList;
};
struct ScoreVO {
    std::string userId;
    int score = 0, secondScore = 0;
    std::string name, context;
    int no = 0;
    std::string sceneId;
};
struct CreateLeaderboardRequest {
    LeaderboardVO leaderboard;
};
struct CreateLeaderboardResponseVO {
    std::string leaderboardTypeId;
};
struct GetLeaderboardListRequest {
    std::string game;
};
struct GetLeaderboardListResponseVO {
    std::vector<LeaderboardVO> list;
};
struct GetLeaderboardRequest {
    // The paging values are text, while period is a number.
    std::string leaderboardTypeId, sceneId, preNum, pageNum;
    int period = 0;
};
struct GetLeaderboardResponseVO {
    std::string leaderboardId;
    std::vector<ScoreVO> items;
};
struct GetUserRankRequest {
    std::string leaderboardTypeId, userId, sceneId;
    int period = 0;
};
struct UpdateScoreRequest {
    ScoreVO userScore;
    std::string leaderboardTypeId;
};
struct UpdateScoreResponseVO {
    // Wider than the int score in ScoreVO, so copying it there can lose the upper bits.
    std::int64_t currentPlayerScore = 0;
    int no = 0;
};
struct GetVersionListRequest {
    std::string leaderboardTypeId;
};
struct GetVersionListVO {
    std::vector<std::string> versionList;
};
// Also serves as the request for leaving the blacklist and for deleting a rank, through the
// aliases below.
struct AddBlackListRequest {
    std::string leaderboardTypeId, sceneId, userId;
};
// Code and status stand alone here, without the data member that ServiceResponse adds.
struct AddBlackListResponse {
    int code = 0;
    std::string status;
};
struct DeleteUserRankVO {
    std::string sceneId, userId;
};
struct ChangeUserDataRequest {
    std::string leaderboardTypeId, userId, name, context;
};

using SettlementRequest = GetVersionListRequest;
using DelBlackListRequest = AddBlackListRequest;
using DeleteUserRankRequest = AddBlackListRequest;
using DelBlackListResponse = AddBlackListResponse;
using ChangeUserDataResponse = AddBlackListResponse;
using CreateLeaderboardResponse = ServiceResponse<CreateLeaderboardResponseVO>;
using GetLeaderboardListResponse = ServiceResponse<GetLeaderboardListResponseVO>;
using GetLeaderboardResponse = ServiceResponse<GetLeaderboardResponseVO>;
using GetUserRankResponse = ServiceResponse<ScoreVO>;
using UpdateScoreResponse = ServiceResponse<UpdateScoreResponseVO>;
using GetVersionListResponse = ServiceResponse<GetVersionListVO>;
using SettlementResponse = ServiceResponse<std::string>;
using DeleteUserRankResponse = ServiceResponse<DeleteUserRankVO>;

}  // namespace tide
