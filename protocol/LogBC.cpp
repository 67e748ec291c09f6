#include "protocol/LogBC.h"

#include "protocol/CommandCode.h"
#include "protocol/InterbankTransfer.h"
#include "protocol/TrackingCode.h"
#include "util/DateHelper.h"

#include <QDebug>

#include <algorithm>

namespace
{

QString currentCompactDateTime(const Clock& clock)
{
    // One reading of the clock, turned into local time once: date and time of the same instant, also
    // at midnight.
    const QDateTime now = clock.now().toLocalTime();
    const QString date = DateHelper::convertGregorianDateToPersianDate(now.date());
    const QTime time = now.time();
    if (!time.isValid())
        return QString(date).remove(QLatin1Char('/')) + time.toString(QStringLiteral("HHmmss"));
    // The date's digits and the time as HHmmss written into one string: every request logged costs
    // this, and a time format is parsed anew on each use.
    QString text(date.size() + 6, Qt::Uninitialized);
    QChar* out = text.data();
    for (const QChar c : date) {
        if (c != QLatin1Char('/'))
            *out++ = c;
    }
    for (const int part : {time.hour(), time.minute(), time.second()}) {
        *out++ = QChar(u'0' + part / 10);
        *out++ = QChar(u'0' + part % 10);
    }
    text.truncate(out - text.constData());
    return text;
}

} // namespace

// One-byte fields are stored as byte arrays, where an empty array means that nothing was set. The
// cast keeps values above 127 intact where char is signed, and bytes after the first are ignored.
quint8 LogBC::byteOf(const QByteArray& value, quint8 absent)
{
    return value.isEmpty() ? absent : static_cast<quint8>(value.at(0));
}

LogInfoPtr LogBC::logRequest(const std::shared_ptr<const CommandRequestInfo>& request)
{
    return request ? logRequest(*request) : nullptr;
}

LogInfoPtr LogBC::logRequest(const CommandRequestInfo& request)
{
    if (request.trackingCode().isEmpty())
        return nullptr;
    LogInfoPtr entry = getLogInfoByTrackNumber(request.trackingCode());
    if (request.command() == CommandCode::rereadresponse)
        return entry; // asks again for the reply of a logged entry; the entry stays as it is
    const bool inserted = !entry;
    if (inserted) {
        entry = insertWithNextId<LogInfo>(LogInfo::F::logInfoId);
        if (!entry) {
            qWarning("error is %s %s", "InsertFailed", "the log entry could not be created");
            return nullptr;
        }
    }
    entry->setTrackingCode(request.trackingCode());
    entry->setCommand(request.command());
    entry->setType(request.type());
    entry->setAccountNumber(request.accountNumber());
    entry->setCardNumber(request.cardNumber());
    // The parameters of a password change are the new password: a secret the log does not keep.
    // An interbank transfer's CVV2 and expiry date are secrets too: their places stay blank.
    entry->setParameters(request.command() == CommandCode::changepassword
                             ? QString(QLatin1String(""))
                             : InterbankTransfer::withoutCardSecrets(request).parameters());
    entry->setDestinationType(request.destinationType());
    entry->setInformation(request.informations());
    entry->setPaymentType(request.paymentType());
    entry->setResponse(QLatin1String(""));
    entry->setResult(QByteArray());
    entry->setReceivedDate(currentCompactDateTime(app().clock));
    if (request.command() == CommandCode::savecardaccountrequest)
        entry->setDescriptionField(request.type() == RequestType::accountMode ? request.accountTitle()
                                                                              : request.cardTitle());
    if (!saveCurrentContext()) {
        // Not logged, so not sent: a later save must not write it as a request waiting for its reply.
        if (inserted)
            managedObjectContext()->remove(entry);
        return nullptr;
    }
    return entry;
}

QList<LogInfoPtr> LogBC::logInfoList()
{
    QList<LogInfoPtr> entries = fetchAll<LogInfo>();
    const auto byId = [](const LogInfoPtr& a, const LogInfoPtr& b) { return a->logInfoId() < b->logInfoId(); };
    // Ids are given in the order entries are made, so the store's order is nearly always already
    // theirs: looking costs one pass, a sort of a long log far more.
    if (!std::is_sorted(entries.cbegin(), entries.cend(), byId))
        std::stable_sort(entries.begin(), entries.end(), byId);
    return entries;
}

QList<LogRow> LogBC::logRows()
{
    ObjectContext* context = managedObjectContext();
    ObjectContext::RowsResult read = context->fetchRows(requestFor<LogInfo>(), LogRow::attributes());
    if (!read.ok) {
        logFetchError(read.error);
        return {};
    }
    QList<LogRow> rows;
    rows.reserve(read.rows.size());
    for (StoredRow& row : read.rows)
        rows.append(LogRow(std::move(row)));
    const auto byId = [](const LogRow& a, const LogRow& b) { return a.logInfoId() < b.logInfoId(); };
    // As logInfoList(): nearly always in id order already.
    if (!std::is_sorted(rows.cbegin(), rows.cend(), byId))
        std::stable_sort(rows.begin(), rows.end(), byId);
    return rows;
}

LogInfoPtr LogBC::logInfoOf(const LogRow& row)
{
    if (row.entry())
        return row.entry()->isDeleted() ? nullptr : row.entry();
    // A row id freed by a deletion may be another entry's by now: the tracking code tells.
    LogInfoPtr entry = std::dynamic_pointer_cast<LogInfo>(managedObjectContext()->record(row.storedRow()));
    return entry && entry->trackingCode() == row.trackingCode() ? entry : nullptr;
}

QList<LogInfoPtr> LogBC::logInfosOf(const QList<LogRow>& rows)
{
    QList<StoredRow> read;
    read.reserve(rows.size());
    for (const LogRow& row : rows)
        read.append(row.entry() ? StoredRow() : row.storedRow());
    const ObjectContext::FetchResult result = managedObjectContext()->records(read);
    if (!result.ok) {
        logFetchError(result.error);
        return {};
    }
    QList<LogInfoPtr> entries;
    entries.reserve(rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const LogRow& row = rows[i];
        if (const LogInfoPtr& entry = row.entry()) {
            if (!entry->isDeleted())
                entries.append(entry);
        } else if (LogInfoPtr entry = std::dynamic_pointer_cast<LogInfo>(result.objects.value(i));
                   entry && entry->trackingCode() == row.trackingCode()) {
            entries.append(std::move(entry)); // as logInfoOf: the tracking code tells
        }
    }
    return entries;
}

QList<LogInfoPtr> LogBC::get3LastEvoucherlogInfoList()
{
    QList<LogInfoPtr> entries =
        fetch<LogInfo>(requestFor<LogInfo>().where(LogInfo::F::command, StoredObject::oneByte(CommandCode::evoucher)));
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LogInfoPtr& a, const LogInfoPtr& b) { return a->logInfoId() < b->logInfoId(); });
    return entries.mid(std::max<qsizetype>(0, entries.size() - 3));
}

LogInfoPtr LogBC::getLogInfoByLogId(qint32 logInfoId)
{
    return fetchLast<LogInfo>(requestFor<LogInfo>().where(LogInfo::F::logInfoId, qint64(logInfoId)));
}

LogInfoPtr LogBC::getLogInfoByTrackNumber(const QString& trackingCode)
{
    if (trackingCode.isEmpty())
        return nullptr;
    return fetchLast<LogInfo>(requestFor<LogInfo>().where(LogInfo::F::trackingCode, trackingCode));
}

LogInfoPtr LogBC::logResponse(const CommandResponseInfo& reply)
{
    // The entry the reply was matched to as it was read, while its tracking code is still the reply's:
    // one look-up less for every reply.
    LogInfoPtr entry = reply.matchedEntry();
    if (!entry || entry->isDeleted() || entry->trackingCode() != reply.trackingCode())
        entry = getLogInfoByTrackNumber(reply.trackingCode());
    if (!entry)
        return nullptr;
    entry->setResult(reply.result());
    entry->setResponse(reply.response());
    entry->setReceivedDate(reply.responseDateTime());
    if (!saveCurrentContext())
        return nullptr;
    return entry;
}

// A null entry gives a default record, not a null pointer. Blanked card secrets stay blank here;
// InterbankTransfer::restoreCardSecrets() can put them back.
std::shared_ptr<CommandRequestInfo> LogBC::getCommandRequestInfoByLogInfo(const LogInfoPtr& entry)
{
    auto request = std::make_shared<CommandRequestInfo>();
    if (!entry)
        return request;
    request->setTrackingCode(entry->trackingCode());
    request->setCommand(byteOf(entry->command(), 0));
    request->setType(byteOf(entry->type(), request->type()));
    request->setAccountNumber(entry->accountNumber());
    request->setCardNumber(entry->cardNumber());
    request->setParameters(entry->parameters());
    request->setDestinationType(entry->destinationType());
    request->setInformations(entry->information());
    request->setPaymentType(byteOf(entry->paymentType(), request->paymentType()));
    // Reads the command and type just set on the request, so this step has to follow those
    // setters.
    if (request->command() == CommandCode::savecardaccountrequest) {
        if (request->type() == RequestType::accountMode)
            request->setAccountTitle(entry->descriptionField());
        else
            request->setCardTitle(entry->descriptionField());
    }
    return request;
}

std::shared_ptr<CommandRequestInfo> LogBC::getCommandRequestInfoByLogRow(const LogRow& row)
{
    auto request = std::make_shared<CommandRequestInfo>();
    if (row.isNull())
        return request;
    request->setCommand(byteOf(row.command(), 0));
    request->setType(byteOf(row.type(), request->type()));
    request->setParameters(row.parameters());
    return request;
}

std::shared_ptr<CommandResponseInfo> LogBC::getCommandResponseInfoByLogInfo(const LogInfoPtr& entry)
{
    auto reply = std::make_shared<CommandResponseInfo>();
    if (!entry)
        return reply;
    reply->setCommand(byteOf(entry->command(), 0));
    reply->setResponse(entry->response());
    // An entry without a reply and one whose stored result byte is 0 both give 0 here.
    reply->setResult(byteOf(entry->result(), 0));
    reply->setResponseDateTime(entry->receivedDate());
    return reply;
}

QString LogBC::getNewTrackingCode()
{
    QString code = TrackingCode::draw(app().clock);
    // The code is taken only once logRequest() has stored an entry with it. If 170000000012345 is
    // in the log, 170000000012346 is tried next.
    while (getLogInfoByTrackNumber(code)) {
        const QString next = TrackingCode::next(code);
        // next() returns its argument when it cannot advance; without this exit the loop would not
        // end.
        if (next == code)
            break;
        code = next;
    }
    return code;
}
