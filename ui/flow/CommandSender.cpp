/*
 * Holds one process-wide pointer, null until set, which it never deletes.
 */
#include "ui/flow/CommandSender.h"

namespace
{
CommandSender* installed = nullptr;
}

CommandSender* CommandSender::shared()
{
    return installed;
}

void CommandSender::setShared(CommandSender* sender)
{
    installed = sender;
}
