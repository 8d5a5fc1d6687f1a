#include "automation/server.h"
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

using platform::automation::Server;
using namespace std::chrono_literals;

// A connection as a test client holds it.
class Client {
  public:
    explicit Client(const std::string& path) {
        m_fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
        m_connected = connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~Client() { close(m_fd); }
    bool connected() const { return m_connected; }
    void send_text(std::string_view text) {
        while (!text.empty()) {
            ssize_t n = send(m_fd, text.data(), text.size(), MSG_NOSIGNAL);
            if (n <= 0) return;
            text.remove_prefix(static_cast<size_t>(n));
        }
    }
    void shut_sending() { shutdown(m_fd, SHUT_WR); }
    // The next line, or nothing when none comes within the time-out or the server closed.
    std::optional<std::string> line(std::chrono::milliseconds timeout = 5s) {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (auto nl = m_buffer.find('\n'); nl != std::string::npos) {
                std::string l = m_buffer.substr(0, nl);
                m_buffer.erase(0, nl + 1);
                return l;
            }
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd p { m_fd, POLLIN, 0 };
            if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            char buffer[4096];
            ssize_t n = recv(m_fd, buffer, sizeof buffer, 0);
            if (n <= 0) return std::nullopt;
            m_buffer.append(buffer, static_cast<size_t>(n));
        }
    }

  private:
    int m_fd { -1 };
    bool m_connected { false };
    std::string m_buffer;
};

class ServerTest : public testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/tlv-server-test-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        m_path = m_dir + "/automation.sock";
    }
    void TearDown() override {
        m_server.reset();
        std::filesystem::remove_all(m_dir);
    }

    void start() {
        auto server = Server::start(m_path, [this] { ++m_wakes; });
        ASSERT_TRUE(server.ok()) << server.error();
        m_server = std::move(*server);
    }

    // What the UI thread does: wait for a request to arrive.
    std::optional<Server::Incoming> next_request(std::chrono::milliseconds timeout = 5s) {
        auto deadline = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (auto r = m_server->take_request()) return r;
            std::this_thread::sleep_for(1ms);
        }
        return std::nullopt;
    }

    // Answers each request with its own text reversed, so that a reply shows which request it
    // belongs to.
    void answer(const Server::Incoming& r) {
        m_server->send_reply(r.client, std::string(r.line.rbegin(), r.line.rend()));
    }

    std::string m_dir;
    std::string m_path;
    std::unique_ptr<Server> m_server;
    std::atomic<int> m_wakes { 0 };
};

TEST_F(ServerTest, MakesAPrivateSocketAndRemovesItWhenStopped) {
    start();
    struct stat st;
    ASSERT_EQ(lstat(m_path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    m_server.reset();
    EXPECT_NE(lstat(m_path.c_str(), &st), 0);
}

TEST_F(ServerTest, ReplacesAStaleSocketButNoOtherFile) {
    {
        // A socket file whose server has gone.
        int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", m_path.c_str());
        ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        close(fd);
    }
    start();
    Client c(m_path);
    EXPECT_TRUE(c.connected());

    // A second server on a live socket would steal it from the first.
    EXPECT_FALSE(Server::start(m_path, {}).ok());
    m_server.reset();

    std::ofstream(m_path) << "precious";
    auto refused = Server::start(m_path, {});
    EXPECT_FALSE(refused.ok());
    std::ifstream in(m_path);
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "precious");

    EXPECT_FALSE(Server::start(m_dir + "/" + std::string(200, 'x'), {}).ok());
}

TEST_F(ServerTest, TakesLinesInOrderHoweverTheyArriveAndRepliesInOrder) {
    start();
    Client c(m_path);
    ASSERT_TRUE(c.connected());
    c.send_text("one\ntw");
    std::this_thread::sleep_for(20ms); // let the server see the half line on its own
    c.send_text("o\r\n\n   \nthree\n");
    std::vector<std::string> lines;
    while (lines.size() < 3) {
        auto r = next_request();
        ASSERT_TRUE(r.has_value()) << "got only " << lines.size() << " requests";
        EXPECT_FALSE(r->too_long);
        lines.push_back(r->line);
        answer(*r);
    }
    EXPECT_EQ(lines, (std::vector<std::string> { "one", "two", "three" }));
    EXPECT_FALSE(m_server->has_request()); // the blank lines were no requests
    EXPECT_GT(m_wakes.load(), 0);
    EXPECT_EQ(c.line(), "eno");
    EXPECT_EQ(c.line(), "owt");
    EXPECT_EQ(c.line(), "eerht");
}

TEST_F(ServerTest, ServesOneClientAtATime) {
    start();
    auto first = std::make_unique<Client>(m_path);
    ASSERT_TRUE(first->connected());
    first->send_text("first\n");
    auto r1 = next_request();
    ASSERT_TRUE(r1.has_value());

    // The second connection waits in the backlog; its request is not read yet.
    Client second(m_path);
    ASSERT_TRUE(second.connected());
    second.send_text("second\n");
    EXPECT_FALSE(next_request(100ms).has_value());

    first.reset();
    auto r2 = next_request();
    ASSERT_TRUE(r2.has_value());
    EXPECT_EQ(r2->line, "second");
    EXPECT_NE(r2->client, r1->client);
    // The reply the first client never waited for is not handed to the second.
    answer(*r1);
    answer(*r2);
    EXPECT_EQ(second.line(), "dnoces");
}

TEST_F(ServerTest, AnswersAClientThatStoppedSending) {
    start();
    Client c(m_path);
    ASSERT_TRUE(c.connected());
    c.send_text("ping\n");
    c.shut_sending();
    auto r = next_request();
    ASSERT_TRUE(r.has_value());
    std::this_thread::sleep_for(20ms); // the server has seen the end of the input by now
    answer(*r);
    EXPECT_EQ(c.line(), "gnip");
    // Then it closes, and the next client is served.
    EXPECT_EQ(c.line(), std::nullopt);
    Client next(m_path);
    next.send_text("again\n");
    EXPECT_TRUE(next_request().has_value());
}

TEST_F(ServerTest, RefusesAnOverlongLineAndCarriesOn) {
    start();
    Client c(m_path);
    ASSERT_TRUE(c.connected());
    std::thread writer([&] {
        c.send_text(std::string(Server::kMaxLineLength + 100'000, 'x'));
        c.send_text("\nnext\n");
    });
    auto r1 = next_request();
    auto r2 = next_request();
    writer.join();
    ASSERT_TRUE(r1.has_value());
    EXPECT_TRUE(r1->too_long);
    EXPECT_TRUE(r1->line.empty());
    ASSERT_TRUE(r2.has_value());
    EXPECT_FALSE(r2->too_long);
    EXPECT_EQ(r2->line, "next");
}

// A client that asks and never reads: its replies pile up only to a bound, then it is dropped
// and the next client is served.
TEST_F(ServerTest, DropsAClientThatLeavesItsRepliesUnread) {
    start();
    Client greedy(m_path);
    ASSERT_TRUE(greedy.connected());
    const std::string reply(64 * 1024, 'r');
    const size_t requests = 3 * Server::kMaxPendingOutput / reply.size();
    std::thread writer([&] {
        for (size_t i = 0; i < requests; ++i)
            greedy.send_text("ask\n");
    });
    for (size_t i = 0; i < requests; ++i) {
        auto r = next_request();
        if (!r) break; // dropped: what it sent since is gone with it
        m_server->send_reply(r->client, reply);
    }
    writer.join();

    Client next(m_path);
    ASSERT_TRUE(next.connected());
    next.send_text("again\n");
    auto r = next_request();
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->line, "again");
    answer(*r);
    EXPECT_EQ(next.line(), "niaga");
}

TEST_F(ServerTest, StopsWhileAClientIsConnected) {
    start();
    Client c(m_path);
    ASSERT_TRUE(c.connected());
    c.send_text("unanswered\n");
    ASSERT_TRUE(next_request().has_value());
    m_server.reset(); // must not wait for the client
    EXPECT_EQ(c.line(), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(m_path));
}

} // namespace
