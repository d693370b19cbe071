#pragma once

/// Why play has stopped.
enum class PaginationMenuType { OverChange = 0, Wicket = 1, InningsEnd = 2, MatchEnd = 3 };
