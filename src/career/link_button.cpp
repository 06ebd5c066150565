/*
 * Hands `link`, as it stands at the press, to the link service.
 */
#include "career/link_button.hpp"

#include "platform/services/links.hpp"

void LinkButton::action() { platform::services::Links::of(engine()).open(link); }
