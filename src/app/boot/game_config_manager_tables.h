#pragma once

// Hands the configuration's manager what it does with the features' tables: what it makes as it wakes, every table's
// load in its order, what a reload clears and the achievements' day. Before the managers are made.
void HandDownFeatureTables();
