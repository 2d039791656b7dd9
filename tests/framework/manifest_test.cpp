/*
 * Feeds hand-written patch manifests to the local bundle services and checks the lookups, the
 * refusals and the choice of variants. Read writes the text into the test's content folder and
 * runs the initialization to its end, so the services load it as they would a real manifest. The
 * last test drives a web request by hand to check its timeout.
 */
#include <gtest/gtest.h>

#include "framework/assets/local_bundle_services.h"
#include "framework/assets/web_request.h"
#include "framework/sample_content.h"
#include "framework/throws.h"
#include "support/framework.h"
#include "support/log_watch.h"

namespace tide {
namespace {

using testing::ElementsAre;

// DependIDs are positions in BundleList, so [2, 0] means ui.en and then ui.bundle. The unknown
// member must be ignored, and the size of 5000000000 needs more than 32 bits.
constexpr std::string_view kByHand = R"({"ResourceVersion": 3, "Unknown": [1], "BundleList": [
    {"BundleName": "ui.bundle", "Hash": "f0", "Version": 4, "Flags": 1, "CollectAssets": ["R/UI/A.png"]},
    {"BundleName": "top.bundle", "Hash": "f1", "Flags": 2, "CollectAssets": ["R/UI/A.txt", "R/v1.0/B"], "DependIDs": [2, 0]},
    {"BundleName": "ui.en", "Hash": "f2", "CRC": "", "SizeBytes": 5000000000, "DLCLabels": ["x"]}],
    "VariantList": [{"BundleName": "ui.bundle", "Variants": ["cn", "en"]}]})";

class ManifestTest : public testing::Test {
protected:
    ManifestTest() { StartFramework(); }

    void Read(LocalBundleServices& services, std::string_view text) {
        content.Write(PatchDefine::PatchManifestFileName, text);
        RunToEnd(services.InitializeAsync(false));
    }

    SampleContent content;
};

TEST_F(ManifestTest, AnswersFromAFileWrittenByHand) {
    LocalBundleServices services;
    // The three leading bytes are a UTF-8 byte order mark, which must not spoil the parsing.
    Read(services, "\xEF\xBB\xBF" + std::string(kByHand));
    // An asset is found with or without its extension. A.png and A.txt share the short form
    // "R/UI/A"; the first bundle keeps it and the second only causes a warning.
    EXPECT_EQ(TakeWarnings("Asset path have existed : R/UI/A"), 1);

    EXPECT_EQ(services.GetAssetBundleName("R/UI/A"), "ui.bundle");
    EXPECT_EQ(services.GetAssetBundleName("R/UI/A.txt"), "top.bundle");
    EXPECT_THAT(services.GetDirectDependencies("top.bundle"), ElementsAre("ui.en", "ui.bundle"));
    const AssetBundleInfo info = services.GetAssetBundleInfo("ui.bundle");
    // The file on disk is named by the hash, not by the bundle name.
    EXPECT_EQ(info.LocalPath, Files::ContentFolder() / "f0");
    EXPECT_EQ(info.Version, 4);
    EXPECT_TRUE(info.IsEncrypted);
    // This bundle has Flags 2, so a nonzero value alone does not mean encrypted; ui.bundle has
    // Flags 1.
    EXPECT_FALSE(services.GetAssetBundleInfo("top.bundle").IsEncrypted);

    // The dot in "R/v1.0/B" belongs to a folder. Cutting the path there as if it began an
    // extension would make "R/v1" a valid location.
    EXPECT_EQ(services.GetAssetBundleName("R/v1"), "");
    EXPECT_EQ(TakeErrors("Not found asset in patch manifest : R/v1"), 1);
    EXPECT_EQ(services.GetAssetBundleInfo("other").LocalPath, "");
    EXPECT_EQ(TakeWarnings("Not found element in patch manifest : other"), 1);
}

TEST_F(ManifestTest, AMissingOrMalformedOneStopsTheBoot) {
    LocalBundleServices services;
    // Nothing has been written to the content folder yet, so the manifest is absent.
    EXPECT_THROW_TEXT(RunToEnd(services.InitializeAsync(false)), "Fatal error : Failed download file : ");
    EXPECT_EQ(TakeWarnings("WebGetRequest : "), 1);

    // A repeated full path is fatal, unlike the shared short form, which only warns. In the
    // circular case the first bundle depends on position 1 and that one on position 0. The two
    // range cases exceed a signed 32-bit and a signed 64-bit number.
    const std::pair<std::string_view, const char*> cases[] = {
        {"null", "Invalid patch manifest"},
        {R"({"BundleList": 5})", "Invalid patch manifest"},
        {R"({"BundleList": [{"BundleName": "a", "DependIDs": [1]}]})", "Invalid depend id : 1 : a"},
        {R"({"BundleList": [{"BundleName": "a", "DependIDs": [-1]}]})", "Invalid depend id : -1 : a"},
        {R"({"BundleList": [{"BundleName": "a"}, {"BundleName": "a"}]})", "Bundle name have existed : a"},
        {R"({"BundleList": [{"CollectAssets": ["A.png", "A.png"]}]})", "Asset path have existed : A.png"},
        {R"({"BundleList": [{"BundleName": "a", "DependIDs": [1]}, {"DependIDs": [0]}]})", "Circular dependency"},
        // Numbers that a member cannot hold are refused, rather than cut to size.
        {R"({"ResourceVersion": 1.5})", "a number is not whole"},
        {R"({"BundleList": [{"BundleName": "a", "DependIDs": [4.4e52]}]})", "a number is not whole"},
        {R"({"BundleList": [{"BundleName": "a", "Version": 3000000000}]})", "a number is out of range"},
        {R"({"BundleList": [{"BundleName": "a", "SizeBytes": 18446744073709551615}]})", "a number is out of range"},
    };
    for (const auto& bad : cases) EXPECT_THROW_TEXT(Read(services, bad.first), bad.second);
    // Cuts the text at every length short of the whole, starting with the empty text, so that no
    // partly written manifest passes as a smaller valid one.
    for (std::size_t length = 0; length < kByHand.size(); ++length) {
        EXPECT_THROW_TEXT(PatchManifest::Deserialize(kByHand.substr(0, length)), "Invalid patch manifest");
    }
    EXPECT_THROW_TEXT(content.AddBundle("a", {{"A.bytes", "a"}}, {"absent"}), "Not found bundle absent");
}

TEST_F(ManifestTest, RulesChooseTheVariant) {
    // A rule is a group of variants and the target chosen for it. The first case shows that letter
    // case and a leading dot do not matter. "default" is accepted outside the group and keeps the
    // base bundle. In the third case the bundle has no variant named in the rule, so it also stays
    // as it is, with the warning counted below.
    const std::pair<VariantRule, const char*> cases[] = {
        {{{".CN", "en"}, ".EN"}, "ui.en"}, {{{"cn"}, "default"}, "ui.bundle"}, {{{"kr"}, "kr"}, "ui.bundle"}};
    for (const auto& [rule, name] : cases) {
        LocalBundleServices services({rule});
        Read(services, kByHand);
        EXPECT_EQ(services.GetAssetBundleInfo("ui.bundle").BundleName, name);
        // Asking again must give the same answer, not apply the rule to its own result.
        EXPECT_EQ(services.GetAssetBundleInfo("ui.bundle").BundleName, name);
    }
    EXPECT_EQ(TakeWarnings("Not found variant in rules : cn"), 1);
    EXPECT_THROW_TEXT(VariantCollector().RegisterVariantRule({{"cn"}, "en"}),
                      "Variant group not contains target variant : en ");
}

TEST_F(ManifestTest, ARequestTimesOutOnlyWhenNothingArrives) {
    HttpRequest sent;
    // The copied request lets the test report progress itself, and returning no answer leaves the
    // request open.
    Http::AnswerLocally("https://slow.test/", [&](const HttpRequest& request) {
        sent = request;
        return std::nullopt;
    });
    WebGetRequest request("https://slow.test/file");
    request.Timeout = 2;
    request.DownLoad();
    // Five seconds pass against a limit of two, but progress arrives every second and restarts the
    // wait. At 5 of 10 bytes the progress is 50.
    for (int second = 1; second <= 5; ++second) {
        StepSeconds(1);
        EXPECT_TRUE(sent.onProgress(second, 10));
        EXPECT_FALSE(request.IsDone());
    }
    EXPECT_EQ(request.DownloadProgress(), 50);

    StepSeconds(2.1);
    EXPECT_TRUE(request.IsDone() && request.HasError());
    EXPECT_EQ(TakeWarnings("Web request timeout : https://slow.test/file"), 1);
    EXPECT_FALSE(request.GetText());
    // The false result tells the sender of late data that the request is over.
    EXPECT_FALSE(sent.onProgress(6, 10));
}

}  // namespace
}  // namespace tide
