#include "ui/common/ReturnScreenByCommand.h"

#include "protocol/CommandCode.h"
#include "protocol/CommandRequestInfo.h"

ReturnScreenByCommand ReturnScreenByCommand::forRequest(const CommandRequestInfo& request)
{
    using namespace CommandCode;
    ReturnScreenByCommand screen;
    const quint8 command = request.command();
    switch (command) {
    case ActivationKeyExchange:
    case KeyExchange:
        screen.className = QStringLiteral("KeyWaitViewController");
        screen.forward = true;
        break;
    case TITLE_UPDATE_SERVICE:
    case fundrequest:
    case savecardaccountrequest:
    case payment:
        screen.className = request.isCardMode() ? QStringLiteral("CardListViewController")
                                                : QStringLiteral("AccountListViewController");
        break;
    case updatephonessuccess:
    case cmdUpdateConfigs:
    case cmdCheckVersion:
        screen.className = QStringLiteral("ConfigurationsListViewController");
        break;
    case merchantconfirmation:
    case pushsinglefield:
    case releasecardaccount:
        screen.className = QStringLiteral("CommandListViewController");
        break;
    case changepassword:
        screen.className = QStringLiteral("AccountListViewController");
        break;
    default:
        screen.className = QStringLiteral("ServicesListViewController");
        break;
    }
    // Their replies push the next step onto the return screen, so it must already stand still.
    screen.animated = command != fundrequest && command != fundrequestverify && command != paymentverify;
    return screen;
}
