#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace platform::services {

/// An SDK event: every handler attached runs, in the order attached, each time it is raised.
/// Attaching the same handler twice makes it run twice, as the SDKs' events do.
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    /// Attaches a handler; the number returned detaches it again.
    std::size_t operator+=(Handler handler) {
        handlers_.push_back({++last_id_, std::move(handler)});
        return last_id_;
    }
    void remove(std::size_t id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }

    void raise(Args... args) const {
        // A copy: a handler may attach or detach others, or end the object that raises.
        const auto handlers = handlers_;
        for (const auto& [id, handler] : handlers) handler(args...);
    }

private:
    std::vector<std::pair<std::size_t, Handler>> handlers_;
    std::size_t last_id_ = 0;
};

}  // namespace platform::services
