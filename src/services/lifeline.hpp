#pragma once

#include <memory>
#include <utility>

namespace services {

/// Kept by a behaviour that hands callbacks to an SDK: a callback guarded by it does nothing
/// once the behaviour is gone, since the SDK may answer after its screen has unloaded.
class Lifeline {
public:
    template <typename Callback>
    auto guard(Callback callback) const {
        return [alive = std::weak_ptr<const int>(token_), callback = std::move(callback)](auto&&... args) {
            if (alive.lock()) callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const int> token_ = std::make_shared<const int>(0);
};

}  // namespace services
