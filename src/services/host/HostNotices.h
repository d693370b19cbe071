#pragma once

/// Starts passing the host's notices (store, ads, sign-in, links, notifications) to the game. Called once at launch;
/// whatever the host said before that is delivered afterwards, in order.
void listenToHostNotices();
