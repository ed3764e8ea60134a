#pragma once

// What every kind of connection shares: the frame's poll and the switch that cuts them all.
namespace engine::Network {

// Switching off fails the running requests, drops the sockets and refuses new ones, as a pulled cable would.
void SetEnabled(bool enabled);
bool IsEnabled();
// Whether the game server might be reached: the switch is on, a server is set, and it is on this machine or the
// machine has a network.
bool IsReachable();

// Moves every transfer on and runs the callbacks. One of the frame's steps.
void Poll();

// While held, requests that were sent wait to connect, so that the first picture does not wait for the network
// library and the connections. Their time-outs run from when they were sent, as ever, and the switch still fails them.
void SetHeld(bool held);
bool IsHeld();

// A virtual clock outruns any real server, so under it Poll holds the frame while an answer is awaited, and a request
// ends in the frame after it was sent. A peer that stays silent for this many real seconds is waited for no longer,
// and its time-out then runs in virtual time.
void SetPatience(double realSeconds);
double Patience();

}  // namespace engine::Network
