#pragma once

#include <functional>

class HalvoraAppDelegate;

// The client's whole run, as the program runs it: the application, the refusal of a broken deployment
// setting, the services and the router, the launch, the quit path (aboutToQuit saves the store; SIGTERM
// and SIGINT take that path too) and the main loop. Returns the program's exit code.
namespace ClientRun
{
// `launched`, when given, runs once the launch is done and before the main loop starts.
int run(int argc, char** argv, const std::function<void(HalvoraAppDelegate&)>& launched = {});
} // namespace ClientRun
