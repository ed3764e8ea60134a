#pragma once

#include "engine/engine.h"

// Watches the network, and whenever it comes up makes sure that the game server really answers.
class InternetReachabilityVerifier : public Component {
    COMPONENT(InternetReachabilityVerifier, Component);

    NESTED_ENUM(Status, Offline = 0, PendingVerification = 1, Error = 2, Mismatch = 3, NetVerified = 4);

    // Offline from the moment that the network goes, before the event says so.
    Status GetStatus() const;

    Event<Status> statusChanged;

protected:
    void Start() override;

private:
    Routine Watch_CRT();
    Routine Probe_CRT();
    void SetStatus(Status status);

    Status status_ = Status::Offline;
};
