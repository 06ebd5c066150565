/*
 * Builds a new request on each call, so no two loads share one object.
 */
#include "services/ad_requests.hpp"

#include "services/ad_units.hpp"

namespace services {

platform::services::AdRequest keyword_request() {
    platform::services::AdRequest request;
    request.keywords.insert(ad_units::keyword);
    return request;
}

}  // namespace services
