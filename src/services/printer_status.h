// The exit status with which senrok-print says that no printer is set up
// (no default destination): the lines were dropped, as by a printer that is
// switched off, and nothing went wrong.
#pragma once

namespace senrok {

inline constexpr int kNoPrinterStatus = 3;

}  // namespace senrok
