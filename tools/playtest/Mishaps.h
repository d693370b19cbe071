#pragma once

#include <optional>

class Driver;

/// Ends the process on the spot, as a kill would, before that frame or that step of changing a file (counted from 1;
/// 0 for never). Its last answer has the error "killed" and the progress at the end of the frame before.
void arrangeKill(Driver& driver, long atFrame, long atFileStep);

/// From now on no file can grow beyond `bytes`: a write stops there and fails, as on a full disk. None lifts the limit.
void limitDisk(std::optional<long> bytes);
