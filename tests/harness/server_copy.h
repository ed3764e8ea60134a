#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

/// A save as the sync sends it: each stored map, key by key, without what is never sent. The device's comes from its
/// preferences and the server's from its database, so that a test can see that the server ends with what the device
/// holds.
using SyncedSave = std::map<std::string, std::map<std::string, std::string>>;

/// Starts the managers on that folder, offline, and reads its save and the user id that it logged in as (0 for none).
/// Call it once in a process, as the managers start once.
SyncedSave DeviceSave(const std::string& dataFolder, int& userId);

/// The same, in a process of its own, so that a test can read several folders.
SyncedSave DeviceSaveApart(const std::string& dataFolder, int& userId);

/// The server's copy of a player's save: the categories given, and whatever else the server holds.
SyncedSave ServerSave(const std::string& serverDatabase, int userId, const std::set<std::string>& categories);

/// Each category in which the two differ, with what differs, after dropping the keys given (such as a time that the
/// game beats after the last sync). Empty when the server holds what the device does.
std::vector<std::string> SaveDifferences(SyncedSave onDevice, SyncedSave onServer,
                                         const std::set<std::string>& droppedKeys = {});

/// What differs between the server's copy (in `serverFolder`) of the save of the player that the device in
/// `dataFolder` logged in as and the device's own, in the categories that the device holds. The last-active time is
/// left out: the game beats it every minute that it runs, also after the last sync.
std::vector<std::string> DifferencesFromServer(const std::string& dataFolder, const std::string& serverFolder);
