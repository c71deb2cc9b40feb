#pragma once

// Which side of a level that has an inside and an outside is on show.
enum class ModeType { None, OutSide, InSide };
