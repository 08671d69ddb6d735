/*
 * Checks network time and file transfers against a scripted web instead of a real connection.
 * ScriptedWeb replaces the installed HTTP backend, hands out queued replies in order and keeps the
 * requests for later inspection. Since an empty queue means an unreachable server, the number of
 * queued replies decides both retries and failures. The fixture installs it for each test and puts
 * the default backend back afterwards.
 */
#include <deque>

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/http.h"
#include "framework/framework_test.h"
#include "framework/tools/time_tool.h"
#include "framework/tools/www_tool.h"

namespace quorix {
namespace {

/// A web that gives the queued replies, and after them is unreachable.
class ScriptedWeb : public Http {
public:
    HttpResponse Send(const HttpRequest& request) override {
        // Recorded before the reply is chosen, so failed attempts count as well.
        requests.push_back(request);
        if (replies.empty()) return {.error = "unreachable"};
        const HttpResponse reply = replies.front();
        replies.pop_front();
        return reply;
    }

    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override {
        // The reply is fetched at once and the transfer is done from the start, so a waiting
        // coroutine needs no real delay.
        return std::make_unique<Finished>(Send(request));
    }

    std::deque<HttpResponse> replies;
    std::vector<HttpRequest> requests;

private:
    struct Finished : HttpTransfer {
        explicit Finished(HttpResponse given) : response(std::move(given)) {}
        bool IsDone() override { return true; }
        const HttpResponse& Response() const override { return response; }

        HttpResponse response;
    };
};

class Web : public FrameworkTest {
protected:
    // The backend is shared by the program, so it must not outlive the test that scripted it.
    ~Web() override { Http::InstallDefault(); }

    ScriptedWeb& web = Http::Install<ScriptedWeb>();
};

TEST_F(Web, TheNetworkDateTriesThreeTimesButNotAgainForAReplyWithoutADate) {
    const std::string noon = "Tue, 10 Mar 2026 12:00:00 GMT";
    const HttpResponse dated{.status = 200, .headers = {{"Date", noon}}};
    const HttpResponse garbled{.status = 200, .headers = {{"Date", "noon"}}};
    const HttpResponse undated{.status = 200};
    const HttpResponse lost{.error = "timed out"};
    // Proxies and caches answer with a date of their own.
    const std::string stale = "Thu, 01 Jan 2026 00:00:00 GMT";
    const HttpResponse unchanged{.status = 304, .headers = {{"Date", stale}}};
    const HttpResponse failed{.status = 502, .headers = {{"Date", stale}}, .error = "HTTP status 502"};
    struct Case {
        std::deque<HttpResponse> replies;
        DateTime date;
        size_t attempts;
    };
    // Lost, garbled, failed and unchanged replies use up one of three attempts, whatever date they
    // carry; that is why the stale date never appears. In the second row the good fourth reply is
    // never asked for. A successful reply without a date ends the search after one attempt. Where
    // no date is found the result is the minimum date.
    for (const Case& expected : {Case{{lost, garbled, dated}, DateTime::Parse(noon), 3},
                                 Case{{lost, lost, lost, dated}, DateTime::MinValue(), 3},
                                 Case{{undated, dated}, DateTime::MinValue(), 1},
                                 Case{{failed, unchanged, dated}, DateTime::Parse(noon), 3},
                                 Case{{unchanged, {.status = 304}, unchanged}, DateTime::MinValue(), 3}}) {
        web.replies = expected.replies;
        // Requests add up across the cases, so the count needs a fresh start.
        web.requests.clear();
        EXPECT_EQ(MyTool::GetNetDateTime("http://clock.test/"), expected.date);
        EXPECT_EQ(web.requests.size(), expected.attempts);
    }
}

TEST_F(Web, TheTimeServiceIsReadAndTheDevicesClockStandsInForIt) {
    // The body carries milliseconds after the equals sign: 1773144000123 becomes 1773144000
    // seconds, and the 123 is dropped.
    const HttpResponse reply{.status = 200, .body = "0=1773144000123"};
    const DateTime served = DateTime::FromUnixSeconds(1773144000);
    // The first call passes over two unusable bodies, one too short and one without a number, to
    // the third reply; the second call takes the fourth. The queue is then empty, which forces the
    // device's clock below.
    web.replies = {{.status = 200, .body = "0=17"}, {.status = 200, .body = "0=not a time"}, reply, reply};
    EXPECT_EQ(MyTool::GetNetworkTime(), served);
    EXPECT_EQ(TimeTool::GetDateTimeServer(), served.ToString());

    // Taken before the call, so a time read from the device's clock cannot be earlier.
    const DateTime before = DateTime::Now();
    EXPECT_GE(MyTool::GetNetworkTime(), before);
    EXPECT_TRUE(DateTime::TryParse(TimeTool::GetDateTimeServer()));
}

TEST_F(Web, TransfersPostTheirFormAndReportToTheLog) {
    const std::string path = Application::DataFolder() + "/notes.bin";
    // The explicit length keeps the zero byte; without it the string would end after the first
    // letter.
    const std::string bytes("a\0b", 3);
    WriteFileAtomically(path, bytes);
    web.replies = {{.status = 200}};

    WWWTool& tool = WWWTool::Instance();
    tool.StartCoroutine(tool.UploadFile("http://files.test/", path));
    tool.StartCoroutine(tool.UploadFile("http://files.test/", "missing"));
    ui.Run(0.2f);
    // The missing file fails before anything is sent, so one request and one reply suffice for two
    // uploads.
    ASSERT_EQ(web.requests.size(), 1u);
    using testing::FieldsAre;
    EXPECT_THAT(web.requests[0].form,
                testing::ElementsAre(FieldsAre("fileName", bytes), FieldsAre("name", "notes.bin"),
                                     FieldsAre("buffType", "2")));
    EXPECT_TRUE(WasLogged("文件上传成功 [" + path + "]"));
    EXPECT_TRUE(WasLogged("文件上传失败 [missing]"));

    // No reply is left, so the download meets an unreachable server and must report its failure in
    // the log.
    tool.StartCoroutine(tool.DownloadFile("http://files.test/", "notes.bin"));
    ui.Step();
    EXPECT_TRUE(WasLogged("获取文件[notes.bin]失败"));
}

}  // namespace
}  // namespace quorix
