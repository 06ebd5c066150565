#pragma once

#include <string>

#include "platform/engine/behaviour.hpp"

/// The cross-promotion page: downloads the product list when the screen starts and fills the
/// slots "Product0", "Product1" … among its children, one a line of the list. When the list
/// cannot be downloaded it hides everything but "logo" and "message", which then shows
/// `msgOnFail`. An HTTP error page is not a failure: its text is read as a list.
class ShopController final : public platform::engine::Behaviour {
public:
    std::string url;       ///< the product list's address
    std::string msgOnFail; ///< shown when the list cannot be downloaded

    ShopController();

    void on_start() override;

private:
    platform::engine::Routine GetRequest(std::string uri);
    void ShowProducts(const std::string& data);
};
