/*
 * Fills the drop-down with team names and starts a career for its current entry, at opening and
 * again on each later change.
 */
#include "career/dropdown_handler.hpp"

#include <vector>

#include "career/career_start.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/object.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/text_label.hpp"

using platform::ui::Dropdown;

void DropDownHandler::on_start() {
    auto* list = object().get<Dropdown>();
    if (!list) return;
    list->clear_options();
    const state::TeamNames names = state::team_names(engine().store(), Equipas);
    list->add_options(std::vector<std::string>(names.begin(), names.end()));
    // Needs the options in place, because it reads the list's index and caption; the handler below
    // covers only later changes.
    DropdownItemSelected(*list);
    list->on_value_changed.push_back([this](Dropdown& changed) { DropdownItemSelected(changed); });
}

void DropDownHandler::DropdownItemSelected(Dropdown& list) {
    const int index = list.value();
    const std::string name = list.caption();
    if (TextBox) TextBox->text = name;
    career::start_career(engine().store(), index, name);
}
