#pragma once

#include <optional>
#include <utility>

#include "platform/engine/routine.hpp"

namespace platform::services {

/// An SDK call that finishes later with a result; a routine can wait for it.
template <typename Result>
class SdkCall final : public engine::Operation {
public:
    bool done() const override { return result_.has_value(); }
    /// The first result given stands; later ones are ignored.
    void finish(Result result) {
        if (!result_) result_ = std::move(result);
    }
    const Result& result() const { return *result_; }

private:
    std::optional<Result> result_;
};

}  // namespace platform::services
