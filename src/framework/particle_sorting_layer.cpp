/*
 * Copies the layer and order to the emitter once, at start; later changes to these fields do not
 * reach it.
 */
#include "framework/particle_sorting_layer.hpp"

#include "platform/engine/object.hpp"
#include "platform/log/log.hpp"
#include "platform/render/particles.hpp"

namespace game_core {

void particleSortingLayer::on_start() {
    auto* emitter = object().get<platform::render::ParticleEmitter>();
    if (!emitter) {
        platform::log::warning("{} has no particle effect to put in layer {}", object().name(), layerName);
        // Leaving here keeps the null emitter from being written to.
        return;
    }
    emitter->sorting_layer = layerName;
    emitter->sorting_order = order;
}

}  // namespace game_core
