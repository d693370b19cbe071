#pragma once

/// Which special-bat popup is due or was last shown; kept in the user record.
enum class BatPopupState { Undecided, NoBatDue, NoBatShown, NewBatDue, NewBatShown, RemovedDue, RemovedShown };
