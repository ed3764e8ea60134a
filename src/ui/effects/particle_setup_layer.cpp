/*
 * Gives the listed emitters their sorting, at the start from the parent's canvas, or whenever Init
 * is called.
 */
#include "ui/effects/particle_setup_layer.h"

COMPONENT_FIELDS(ParticleSetupLayer, Optional(myParent), Optional(lstParticle));

void ParticleSetupLayer::Start() {
    if (!myParent) return;
    const Canvas& sorting = myParent->SortingCanvas();
    // One above the canvas: order 5 puts the emitters at 6.
    Init(sorting.sortingLayer, sorting.sortingOrder + 1);
}

void ParticleSetupLayer::Init(const std::string& layerName, int order) {
    for (const Ref<Particles>& emitter : lstParticle) {
        if (!emitter) continue;
        if (order >= 0) emitter->sortingOrder = order;
        if (!layerName.empty()) emitter->sortingLayer = layerName;
    }
}
