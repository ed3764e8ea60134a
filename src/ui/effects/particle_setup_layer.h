#pragma once

#include "engine/engine.h"

// Sorts a set of emitters: just above `myParent`, or where it is told.
class ParticleSetupLayer : public Component {
    COMPONENT(ParticleSetupLayer, Component);

    // An empty layer or a negative order leaves that as it is.
    virtual void Init(const std::string& layerName, int order);

    Ref<Canvas> myParent;
    std::vector<Ref<Particles>> lstParticle;

protected:
    void Start() override;
};
