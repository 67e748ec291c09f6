#pragma once

#include <QString>

#include <functional>

// For the start-up benchmark and the install check: when the environment sets
// HALVORA_EXIT_AFTER_FIRST_PAINT, the client quits through its normal quit path once a window has
// painted its first screen, after one line on standard error naming that screen and the resource
// folder it read ("first screen painted: <class> from <resource folder>") and one naming the modules
// folder it would load from ("modules from <folder>").
//
// It watches from before the launch: whatever runs the event loop during the launch (a nested wait)
// may deliver the first paint before the launch returns, and a watcher installed after it would
// never see a first paint at all.
namespace FirstPaintExit
{
bool requested();
// Watches every client window, whose screens come from the resource folder `resourceRoot`, and
// calls `quit` after the lines.
void watch(const QString& resourceRoot, std::function<void()> quit);
} // namespace FirstPaintExit
