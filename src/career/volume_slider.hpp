#pragma once

#include <functional>

#include "platform/engine/behaviour.hpp"

namespace platform::ui {
class Button;
class Image;
class TextLabel;
}  // namespace platform::ui

/// A volume slider on its track's object: the track's fill shows the volume, the label its
/// percentage. Pressing the track and dragging along it sets the volume where the pointer is;
/// `step` moves it a tenth (the − and + beside it, which the keyboard reaches too). It reads
/// the volume when its screen starts and writes each change through `write`.
class VolumeSlider final : public platform::engine::Behaviour {
public:
    static constexpr float step_size = 0.1f;

    platform::ui::Button* track = nullptr;  ///< on this object; held while the pointer drags it
    platform::ui::Image* fill = nullptr;
    platform::ui::TextLabel* percent = nullptr;
    std::function<float()> read;
    std::function<void(float)> write;

    void on_start() override;
    void on_frame() override;
    /// One tenth up (+1) or down (−1), to the nearest tenth.
    void step(int tenths);
    float value() const { return value_; }

private:
    void set(float value);
    void show();

    float value_ = 1.0f;
};
