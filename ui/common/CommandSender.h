#pragma once

class CommandRequestInfo;

// Where the router hands a confirmed request: the application's one message handler. app/ hands it to
// the run's router (AppRouter::setCommandSender) once the transport is made; tests hand their own.
class CommandSender
{
public:
    virtual ~CommandSender() = default;
    virtual bool sendCommand(const CommandRequestInfo& request) = 0;
};
