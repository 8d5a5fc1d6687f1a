// The printers the Print dialog offers and what it reads from its fields.
#include "commdlg/print_settings.h"
#include "commdlg/printer_list.h"
#include <gtest/gtest.h>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <vector>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace platform::commdlg;

namespace {

TEST(PrintSettings, CopiesFromOneTo999) {
    struct Case {
        const char* text;
        std::optional<int> copies;
    };
    const Case cases[] = { { "1", 1 },
                           { " 3 ", 3 },
                           { "999", 999 },
                           { "0", std::nullopt },
                           { "1000", std::nullopt },
                           { "-1", std::nullopt },
                           { "2x", std::nullopt },
                           { "", std::nullopt } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_copies(c.text), c.copies);
    }
}

TEST(PrintSettings, PageSizeFromTheMediaOption) {
    struct Case {
        const char* media;
        double width;
    };
    const Case cases[] = { { "iso_a4_210x297mm", 595.28 },
                           { "A4", 595.28 },
                           { "na_letter_8.5x11in", 612 },
                           { "Letter", 612 },
                           { "", 612 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.media);
        EXPECT_DOUBLE_EQ(page_size_for_media(c.media).width_pt, c.width);
    }
}

TEST(PrinterList, WithoutACupsServerOnlyThePdfPrinterIsOfferedAndIsTheDefault) {
    // libcups reads its server from CUPS_SERVER: a socket that does not exist.
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    auto printers = available_printers(500);
    ASSERT_EQ(printers.size(), 1u);
    EXPECT_EQ(printers[0].name, "PDF file");
    EXPECT_TRUE(printers[0].is_pdf);
    EXPECT_EQ(default_printer_index(printers), 0);
}

// A print server of the test's own on a loopback port that misbehaves in one of three ways.
class BadServer {
  public:
    enum class Kind { Trickles, NeverAnswers, ClosesAtOnce };
    BadServer() {
        m_listen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof addr;
        if (bind(m_listen, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
            listen(m_listen, 8) != 0 || getsockname(m_listen, reinterpret_cast<sockaddr*>(&addr), &size) != 0)
            return;
        m_port = ntohs(addr.sin_port);
        m_thread = std::thread([this] { serve(); });
    }
    ~BadServer() {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
        close(m_listen);
    }
    int port() const { return m_port; }
    // libcups keeps the server it was first given: one port serves every kind in turn.
    void set_kind(Kind kind) { m_kind = kind; }

  private:
    // Serves every connection in turn until told to stop; a trickle is one byte of a reply
    // every 0.3 s, for a minute at most.
    void serve() {
        std::vector<int> held;
        while (!m_stop) {
            pollfd p { m_listen, POLLIN, 0 };
            if (poll(&p, 1, 50) <= 0) continue;
            int fd = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            Kind kind = m_kind;
            if (kind == Kind::ClosesAtOnce) {
                close(fd);
                continue;
            }
            held.push_back(fd);
            if (kind == Kind::NeverAnswers) continue;
            const std::string reply =
                "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: 100000\r\n\r\n" +
                std::string(100000, '\x01');
            auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            for (size_t i = 0;
                 i < reply.size() && !m_stop && m_kind == kind && std::chrono::steady_clock::now() < until;
                 ++i) {
                if (send(fd, &reply[i], 1, MSG_NOSIGNAL) != 1) break;
                for (int slice = 0; slice < 6 && !m_stop; ++slice)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        }
        for (int fd : held)
            close(fd);
    }

    std::atomic<Kind> m_kind { Kind::Trickles };
    int m_listen { -1 };
    int m_port { 0 };
    std::atomic<bool> m_stop { false };
    std::thread m_thread;
};

// The look-up has one deadline for all of it: a server that trickles its reply, one that never
// answers and one that hangs up leave "PDF file" alone, and the program answers again soon.
TEST(PrinterList, AServerThatTricklesStallsOrHangsUpCostsOneShortDeadline) {
    BadServer server;
    ASSERT_NE(server.port(), 0);
    std::string address = "127.0.0.1:" + std::to_string(server.port());
    setenv("CUPS_SERVER", address.c_str(), 1);
    for (auto kind :
         { BadServer::Kind::Trickles, BadServer::Kind::NeverAnswers, BadServer::Kind::ClosesAtOnce }) {
        SCOPED_TRACE(int(kind));
        server.set_kind(kind);
        auto start = std::chrono::steady_clock::now();
        auto printers = available_printers(700);
        auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, std::chrono::seconds(3));
        ASSERT_FALSE(printers.empty());
        EXPECT_EQ(printers.back().name, "PDF file");
    }
    unsetenv("CUPS_SERVER");
}

TEST(PrinterList, CupsDefaultComesFirstThenThePdfPrinter) {
    PrinterInfo a { "office", false, false, "" };
    PrinterInfo b { "garage", false, true, "A4" };
    PrinterInfo pdf { "PDF file", true, false, "" };
    EXPECT_EQ(default_printer_index({ a, b, pdf }), 1);
    EXPECT_EQ(default_printer_index({ a, pdf }), 1);
    EXPECT_EQ(default_printer_index({ pdf }), 0);
}

} // namespace
