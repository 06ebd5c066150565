/*
 * Turns both settings on through SettingsManager and touches no audio object itself.
 */
#include "career/som_musica.hpp"

#include "career/settings_manager.hpp"

void SomMusica::on_start() {
    SettingsManager::music(true);
    SettingsManager::sound(1.0f);
}
