#pragma once

// Hands the support listener its listening to logins and save choices, which reaches the events, the level and the
// restaurants. Before the managers are made.
void HandDownSupportListening();
