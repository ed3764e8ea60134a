#pragma once

// Hands the login what it gives the features (the profile, the daily quests, the invites, the weekly event and the
// account), and the save choice and the logout, which reload the map and reset the features. Before the managers are
// made.
void HandDownLogin();
