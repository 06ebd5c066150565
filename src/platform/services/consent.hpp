#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform::engine {
class Engine;
}

namespace platform::services {

/// The parameters of a consent information update.
struct ConsentRequestParameters {
    bool tag_for_under_age_of_consent = false;
};

/// The consent status as the SDK reports it.
enum class ConsentStatus { unknown = 0, not_required = 1, required = 2, obtained = 3 };

/// A form error's text, or none.
using FormError = std::optional<std::string>;

/// A consent form delivered by the SDK.
class ConsentForm {
public:
    virtual ~ConsentForm() = default;
    /// Shows the form; `dismissed` runs once the player has closed it.
    virtual void show(std::function<void(FormError)> dismissed) = 0;
};

/// The consent SDK as the game uses it; callbacks arrive later, between frames.
class ConsentSdk {
public:
    virtual ~ConsentSdk() = default;
    virtual void update(const ConsentRequestParameters& parameters, std::function<void(FormError)> done) = 0;
    virtual ConsentStatus status() const = 0;
    virtual void load_form(std::function<void(std::shared_ptr<ConsentForm>, FormError)> done) = 0;
};

/// The engine's consent SDK (`Consent::of(engine).sdk()`): a scripted one that answers nothing
/// until a test says so, unless the app hands it the desktop's.
class Consent {
public:
    Consent();
    static Consent& of(engine::Engine& engine);

    void use(std::unique_ptr<ConsentSdk> sdk) { sdk_ = std::move(sdk); }
    ConsentSdk& sdk() { return *sdk_; }

private:
    std::unique_ptr<ConsentSdk> sdk_;
};

}  // namespace platform::services
