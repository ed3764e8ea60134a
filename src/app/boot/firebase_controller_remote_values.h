#pragma once

// Hands the remote configuration's service the reading of every value after a fetch, which knows the features that take
// them. Before the managers are made.
void HandDownRemoteValues();
