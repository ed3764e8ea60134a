#pragma once

#include <string_view>

// The notes of claims that wait for the server's word: of a mail's gift, a team quest's, a tournament's and its
// join's, a rival race's, a team gift's, an event popup's, an invite's and a referral's reward, and of the gems held
// for a team's founding; with them, the forced data sets applied here. Each belongs to the account that made it, not to
// the device: a logout holds the account's notes aside on the device, and they come back when it signs in here again,
// so that they are asked again and paid once, into that account and no other. A pull of the save keeps them.
namespace AccountNotes {

// Whether the preference is one of the notes.
bool IsNote(std::string_view key);
// The account signs out: its notes go aside, and no answer that arrives for them afterwards finds them.
void HoldAside();
// The device now speaks as this account: the notes of another account go aside, and this one's come back. Notes of a
// save from before they were kept by account are the signed-in account's.
void Follow(int userId);
// The account was deleted: nothing can be paid to it any more.
void Forget();

}  // namespace AccountNotes
