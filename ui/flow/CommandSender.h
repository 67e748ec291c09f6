#pragma once

class CommandRequestInfo;

// Where the router hands a confirmed request: the application's one message handler. app/ installs
// it once at start-up; tests install their own.
class CommandSender
{
public:
    virtual ~CommandSender() = default;
    virtual bool sendCommand(const CommandRequestInfo& request) = 0;

    // The sender in use, or null (a send then only logs that nothing could be sent).
    static CommandSender* shared();
    static void setShared(CommandSender* sender);
};
