/*
 * Overrides the framework button's action to pass `link` to the link service.
 */
#include "career/link_canvas_button.hpp"

#include "platform/services/links.hpp"

void LinkCanvasButton::action() { platform::services::Links::of(engine()).open(link); }
