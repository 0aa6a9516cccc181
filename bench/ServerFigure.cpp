// The start-up chain is some thirty calls, one after another, and the game takes at most one answer a frame. So the
// server never holds the start up as long as it answers each of them within a frame. Each round is a new player's
// first start, through the game's own HTTP client, with the accounts on disk.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "api/Operations.h"
#include "api/ZRMAPIDelegate.h"
#include "bench/Figure.h"
#include "engine/core/MainThread.h"
#include "engine/net/HttpClient.h"
#include "server/Server.h"

namespace {

using namespace api;

constexpr double FrameMilliseconds = 1000.0 / 60;
constexpr int Rounds = 51;

// clang-format off
constexpr std::array StartUpChain{
    getMaintenance, regist, login, getStatus, registPushKey, getNotice, getEventNotice, getEventInfo, chkCampaignEnable,
    getPresent, getTreasure, getZorumaTreasure, getArea, getAreaOnline, getStage, getStageOnline, getStageToolRatio,
    getAreaBoss, getStageBoss, getStageBossToolRatio, getAreaEvent, getStageEvent, getStageEventToolRatio, getTool,
    getToolLevel, getZorumaTool, getSmith, getEnemy, getEnemyTool, getRecommendURL, getChargingItem, getAgreement,
    getSettlement, getSpecifiedCommercialTransactions};
// clang-format on

std::string post(const std::string& url, const std::string& key) {
    // One form serves the whole chain: an operation ignores the fields of the others.
    const std::string form = "nickname=Anne&pushkey=device&lang=ja&key=" + key;
    std::string answer;
    engine::HttpClient::shared().send({url, engine::HttpMethod::Post, {"x-key: " + key}, form},
                                      [&](const engine::HttpResponse& response) { answer = response.body; });
    engine::MainThread::waitForWork();
    engine::MainThread::runPosted();
    return answer;
}

void measure(bench::Report& report, const std::filesystem::path& dataDirectory) {
    const auto [running, error] = server::Server::start({.dataDirectory = dataDirectory});
    if (!running) return report.fail(error);

    std::map<std::string_view, std::vector<double>> times;
    for (int round = 0; round < Rounds; ++round) {
        std::string key;
        for (const Operation& operation : StartUpChain) {
            const std::string url = fmt::format("{}/api/{}", running->url(), operation.name);
            std::string answer;
            times[operation.name].push_back(bench::milliseconds([&] { answer = post(url, key); }));
            const Json root = Json::parse(answer);
            if (!isOK(root)) return report.fail(fmt::format("{} answered {}", operation.name, answer));
            if (operation.id == regist.id) key = root["key"].asString();
        }
    }

    bench::Measurement slowest;
    for (auto& [name, rounds] : times) {
        std::ranges::sort(rounds);
        if (rounds[Rounds / 2] > slowest.value)
            slowest = {fmt::format("slowest of {} start-up calls ({})", times.size(), name), rounds[Rounds / 2]};
    }
    report.atMost(slowest, 1, {"one frame", FrameMilliseconds});
}

const bench::Figure figure("server", [](bench::Report& report) {
    const auto dataDirectory = std::filesystem::temp_directory_path() / fmt::format("zoruma-bench-server-{}", getpid());
    measure(report, dataDirectory);
    std::filesystem::remove_all(dataDirectory);
});

} // namespace
