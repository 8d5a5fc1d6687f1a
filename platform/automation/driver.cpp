#include "automation/driver.h"
#include "automation/ops.h"
#include "wm/wm.h"
#include <cstdlib>

namespace platform::automation {

namespace {

std::unique_ptr<Driver>& instance() {
    static std::unique_ptr<Driver> driver;
    return driver;
}

} // namespace

Driver* Driver::the() { return instance().get(); }

bool Driver::start_from_env(std::string& error) {
    const char* path = std::getenv("TILVARA_AUTOMATION");
    if (!path || !*path || instance()) return true;
    // A request arriving while the UI thread waits for input must end that wait.
    auto server = Server::start(path, [] { wm::wake(); });
    if (!server) {
        error = server.error();
        return false;
    }
    instance() = std::make_unique<Driver>(Token {}, std::move(*server));
    return true;
}

void Driver::stop() { instance().reset(); }

void Driver::on_idle() {
    // A window procedure run by a request could wait for input itself; the outer call finishes
    // the queue.
    if (m_in_idle) return;
    m_in_idle = true;
    if (m_pending) {
        m_server->send_reply(m_pending->client, m_pending->line);
        m_pending.reset();
    }
    // A query that set something going (a window procedure that invalidated, say) leaves the
    // rest of the queue for the next idle moment.
    while (wm::idle()) {
        auto request = m_server->take_request();
        if (!request) break;
        Outcome outcome = request->too_long
                              ? Outcome { error_reply("request longer than " +
                                                      std::to_string(Server::kMaxLineLength) + " bytes") }
                              : run_request_line(request->line);
        if (outcome.at_next_idle) {
            m_pending = PendingReply { request->client, outcome.reply.dump() };
            break;
        }
        m_server->send_reply(request->client, outcome.reply.dump());
    }
    m_in_idle = false;
}

bool Driver::has_work() const { return m_pending.has_value() || m_server->has_request(); }

} // namespace platform::automation
