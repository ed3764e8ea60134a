#pragma once

// Hands the requests' start what it reads and asks for of the boot and the features: the file of the server's addresses
// and the player's trophies.
void HandDownRequestsStart();
