/*
 * Runs the HTTP client against a loopback server whose answers come from a fixed table of paths.
 * Requests are asynchronous, so the tests send one and then step the engine until its handler has
 * run or the pending count has dropped, or wait a set time. The server's own list of requests
 * shows what really reached it, including the hops of a redirect.
 */
#include "io/Http.h"

#include <map>

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using Reply = LoopbackServer::Reply;
using testing::ElementsAre;

constexpr std::size_t kMebibyte = 1 << 20;

class Http : public EngineTest {
protected:
    // The handler shares ownership of the answer, so a reply that comes after the stepping has
    // given up still writes to live memory. The caller then gets a default response.
    HttpResponse fetch(const HttpRequest& request) {
        const auto answer = std::make_shared<std::optional<HttpResponse>>();
        http().send(request, [answer](const HttpResponse& response) { *answer = response; });
        EXPECT_TRUE(LoopbackServer::stepUntil([&] { return answer->has_value(); }));
        return answer->value_or(HttpResponse{});
    }

    // Must stay above replies: members are initialised in order, and the /to-file entry copies it.
    const std::string secret = "file://" + makeFile("secret", "not for the game");
    // /largest is exactly 8 MiB and /too-large one byte more, which pins the limit from both
    // sides.
    const std::map<std::string, Reply> replies{
        {"/list?type=1", {.body = std::string("a\0b", 3)}},
        {"/moved", {.status = 302, .location = "/list?type=1"}},
        {"/largest", {.body = std::string(8 * kMebibyte, 'x')}},
        {"/too-large", {.body = std::string(8 * kMebibyte + 1, 'x')}},
        {"/endless", {.body = std::string(kMebibyte, 'x'), .manner = Reply::Manner::Endless}},
        {"/cut-short", {.body = "half", .manner = Reply::Manner::CutShort}},
        {"/silent", {.manner = Reply::Manner::Silent}},
        {"/gone", {.body = "an error page", .status = 404}},
        {"/circle", {.status = 302, .location = "/circle"}},
        {"/to-file", {.status = 302, .location = secret}},
    };
    LoopbackServer server{[this](const std::string& path) { return replies.at(path); }};
};

TEST_F(Http, GetsPostsAndFollowsRedirects) {
    const HttpResponse moved = fetch({.url = server.url("/moved"), .tag = "apps"});
    EXPECT_TRUE(moved.succeeded);
    EXPECT_EQ(moved.status, 200);
    EXPECT_EQ(moved.tag, "apps");
    EXPECT_EQ(moved.body, std::string("a\0b", 3));

    // No handler is passed, so the pending count is what tells that the request is over.
    http().send({.method = HttpRequest::Method::Post, .url = server.url("/list?type=1")});
    EXPECT_TRUE(LoopbackServer::stepUntil([] { return http().getPendingCount() == 0; }));
    EXPECT_THAT(server.getRequests(), ElementsAre("GET /moved", "GET /list?type=1", "POST /list?type=1"));
    EXPECT_EQ(fetch({.url = server.url("/largest")}).body.size(), 8 * kMebibyte);
}

TEST_F(Http, WhatIsUnsafeUnfinishedOrTooLargeFailsWithoutABody) {
    // The last address has a zero byte after a good one. Cut off there, as a C string would be, it
    // would fetch /list and succeed.
    Texts urls = {secret, "", "http://", server.url("/list?type=1") + std::string(1, '\0') + "more"};
    for (const char* path : {"/gone", "/cut-short", "/too-large", "/endless", "/circle", "/to-file"}) {
        urls.push_back(server.url(path));
    }
    for (const std::string& url : urls) {
        const HttpResponse response = fetch({.url = url});
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.body.size(), 0u) << url;
        EXPECT_NE(response.error, "") << url;
    }
}

TEST_F(Http, ACallerThatRetriesAtOnceAsksOnceASecond) {
    std::vector<Ticks> failures;
    const HttpClient::Handler retry = [&](const HttpResponse&) {
        failures.push_back(director().now());
        if (failures.size() < 3) http().send({.url = secret}, retry);
    };
    const Ticks start = director().now();
    http().send({.url = secret}, retry);
    wait(5);
    // Each failure is delivered a full second after its own send, although the handler sends again
    // at once.
    EXPECT_THAT(failures, ElementsAre(start + toTicks(1), start + toTicks(2), start + toTicks(3)));
}

TEST_F(Http, AServerThatNeverAnswersHoldsUpNeitherFramesNorOtherRequests) {
    http().send({.url = server.url("/silent")});
    EXPECT_TRUE(LoopbackServer::stepUntil([&] { return !server.getRequests().empty(); }));
    wait(10);
    EXPECT_TRUE(fetch({.url = server.url("/moved")}).succeeded);
    // The one still pending is the request to /silent.
    EXPECT_EQ(http().getPendingCount(), 1);
}

}  // namespace
}  // namespace engine
