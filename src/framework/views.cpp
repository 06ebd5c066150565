/*
 * Wraps named interface objects so that callers can set text, bars, buttons, stars and sound
 * without checking that each object exists. The View constructor looks the object up once by name,
 * and derived views fetch the child or component they need, at construction or on use. Calls skip
 * null pointers, so an absent object or part leaves them without effect. The object pointer is
 * never refreshed, so a view must not be used after its object is gone.
 */
#include "framework/views.hpp"

#include <cmath>

#include "framework/number_format.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/engine/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/layout_rect.hpp"
#include "platform/ui/text_label.hpp"

namespace game_core {

using platform::engine::Engine;
using platform::engine::Object;
using platform::ui::TextLabel;

// --- View ------------------------------------------------------------------------------------

View::View(std::string_view name, std::string_view default_name)
    : _name(name.empty() ? default_name : name), _object(Engine::current().find(_name)) {}

const platform::engine::Placement* View::placement() const { return _object ? &_object->placement : nullptr; }

// A missing object gives a default Vec3, which looks like a real position; object() tells the two
// apart.
platform::engine::Vec3 View::position() const { return _object ? _object->world_position() : platform::engine::Vec3{}; }

void View::active(bool value) {
    // Recorded even when there is no object, so active() still reports the last request.
    _active = value;
    if (_object) _object->set_active(value);
}

platform::ui::LayoutRect* LaidOutView::rect() const {
    return _object ? _object->get<platform::ui::LayoutRect>() : nullptr;
}

// --- TextView --------------------------------------------------------------------------------

TextView::TextView(std::string_view name) : LaidOutView(name, "Text") {}

void TextView::text(std::string_view value) {
    if (!_object) return;
    // Once a label is found, later calls skip the search; while there is none, each call searches
    // again.
    if (!_label) {
        _label = _object->get<TextLabel>();
        // The child is tried only when the object itself has no label; otherwise the conditional
        // yields null and the label already found stays.
        if (Object* child = _label ? nullptr : _object->child("Text")) _label = child->get<TextLabel>();
    }
    if (_label) _label->text = value;
}

// --- BarView ---------------------------------------------------------------------------------

BarView::BarView(std::string_view name) : LaidOutView(name, "healthBar") {
    if (!_object) return;
    _bar = _object->child("bar");
    // Taken before value() writes to the scale, so each percentage applies to the built width and
    // not to the last one shown.
    if (_bar) _barScale = _bar->placement.scale;
}

void BarView::text(std::string_view value) {
    if (!_object) return;
    if (auto* label = _object->get<TextLabel>()) label->text = value;
}

void BarView::value(float percent) {
    if (!_bar) return;
    // With a built x scale of 2, 50 percent gives 2 * 50 * 0.01 = 1. The percentage isn't clamped
    // here, so its range is up to the caller.
    _bar->placement.scale = {_barScale.x * percent * 0.01f, 1.0f, 1.0f};
    text(format_fixed(percent, 1, 0) + "%");
}

// --- ButtonView ------------------------------------------------------------------------------

ButtonView::ButtonView(std::string_view name) : LaidOutView(name, "button") {
    if (_object) _button = _object->get<platform::ui::Button>();
}

void ButtonView::interactable(bool value) {
    _interactable = value;
    if (_button) _button->interactable = value;
}

// --- PanelView -------------------------------------------------------------------------------

PanelView::PanelView(std::string_view name) : LaidOutView(name, "PanelMenu") {}

// --- StarView --------------------------------------------------------------------------------

StarView::StarView(std::string_view name) : LaidOutView(name, "star_1") {
    if (_object) _star = _object->child("star");
    // Goes through the setter so that the flag and the star object agree from the start.
    activeStar(_activeStar);
}

void StarView::activeStar(bool value) {
    _activeStar = value;
    if (_star) _star->set_active(value);
}

// --- SoundView -------------------------------------------------------------------------------

SoundView::SoundView(std::string_view name) : View(name, "music") {}

platform::audio::AudioSource* SoundView::source() const {
    return _object ? _object->get<platform::audio::AudioSource>() : nullptr;
}

bool SoundView::play() const {
    const auto* s = source();
    return s && s->is_playing();
}

void SoundView::play(bool value) {
    auto* s = source();
    if (!s) return;
    if (!value) {
        // Paused, not stopped, so that a later play(true) can resume it.
        s->pause();
        return;
    }
    s->resume();
    // A source that still isn't playing after resume() had nothing to continue, so it is started
    // instead.
    if (!s->is_playing()) s->play();
}

float SoundView::volume() const {
    const auto* s = source();
    // 0 stands for a missing source as well as for a silent one.
    return s ? s->volume() : 0.0f;
}

void SoundView::volume(float value) {
    if (auto* s = source()) s->set_volume(value);
}

float SoundView::pitch() const {
    const auto* s = source();
    return s ? s->pitch() : 0.0f;
}

void SoundView::pitch(float value) {
    if (auto* s = source()) s->set_pitch(value);
}

}  // namespace game_core
