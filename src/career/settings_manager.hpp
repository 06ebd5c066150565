#pragma once

/// The player's settings in the saved-state store: the glove choice, the master volume and the
/// music switch. Static, with no state of its own; each property is a getter and a setter.
class SettingsManager {
public:
    SettingsManager() = delete;

    static int selectedID();
    static void selectedID(int value);

    /// The stored master volume, 0.0 (muted, also when unset) to 1.0.
    static float sound();
    static void sound(float value);

    /// Music on? An unset switch counts as on and is written as on by this read.
    static bool music();
    static void music(bool on);
};
