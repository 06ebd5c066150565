#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math.hpp"

namespace platform::engine {
class Object;
struct Placement;
}  // namespace platform::engine
namespace platform::ui {
class Button;
class LayoutRect;
class TextLabel;
}  // namespace platform::ui
namespace platform::audio {
class AudioSource;
}

namespace game_core {

/// A view over one interface object of the current screen, found by name once, at
/// construction (active objects only). A view whose object was not found does nothing.
/// `active` reads the visibility last set through the view, not the object's own.
class View {
public:
    platform::engine::Object* object() const { return _object; }
    const platform::engine::Placement* placement() const;
    platform::engine::Vec3 position() const;

    bool active() const { return _active; }
    void active(bool value);

protected:
    View(std::string_view name, std::string_view default_name);
    ~View() = default;

    std::string _name;
    bool _active = false;
    platform::engine::Object* _object = nullptr;
};

/// Common accessor of the views over interface objects: their layout rectangle.
class LaidOutView : public View {
public:
    platform::ui::LayoutRect* rect() const;

protected:
    using View::View;
};

/// Sets the text of its object's label, or of the label on its child "Text".
class TextView : public LaidOutView {
public:
    explicit TextView(std::string_view name = "");
    void text(std::string_view value);

private:
    platform::ui::TextLabel* _label = nullptr;  ///< found on first use (components stay while their object lives)
};

/// A bar (the child "bar", scaled along x from its pivot) with a percentage label.
class BarView : public LaidOutView {
public:
    explicit BarView(std::string_view name = "");
    void text(std::string_view value);
    /// A percentage: 50 scales the bar to half its built width and shows "50%".
    void value(float percent);

private:
    platform::engine::Object* _bar = nullptr;
    platform::engine::Vec3 _barScale{1.0f, 1.0f, 1.0f};
};

/// Whether its interface button accepts presses.
class ButtonView : public LaidOutView {
public:
    explicit ButtonView(std::string_view name = "");
    bool interactable() const { return _interactable; }
    void interactable(bool value);

private:
    bool _interactable = false;
    platform::ui::Button* _button = nullptr;
};

/// A panel to show and hide.
class PanelView : public LaidOutView {
public:
    explicit PanelView(std::string_view name = "");
};

/// A star (the child "star") that is earned or not; hidden once the view is built.
class StarView : public LaidOutView {
public:
    explicit StarView(std::string_view name = "");
    bool activeStar() const { return _activeStar; }
    void activeStar(bool value);

private:
    bool _activeStar = false;
    platform::engine::Object* _star = nullptr;
};

/// The audio source of its object: play or pause it, its volume and pitch.
class SoundView : public View {
public:
    explicit SoundView(std::string_view name = "");
    platform::audio::AudioSource* source() const;

    bool play() const;
    void play(bool value);
    float volume() const;
    void volume(float value);
    float pitch() const;
    void pitch(float value);
};

}  // namespace game_core
