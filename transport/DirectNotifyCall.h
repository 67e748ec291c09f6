#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <optional>

// The SOAP 1.1 call DirectNotify: what is posted to the bank's notification service, and how the reply
// message is read from its answer.
struct DirectNotifyCall {
    QUrl url;
    // Content-Type, SOAPAction and Content-Length, in that order.
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The call posting one command message. Every inserted value is XML-escaped, so a value can never
    // change the envelope's structure; Base64 text and digits come out unchanged.
    static DirectNotifyCall make(const QUrl& url, const QString& serviceNamespace, const QString& messageBody,
                                 const QString& senderNumber, const QString& receiverNumber);

    // The reply message: the text between the first "<DirectNotifyResult>" and the next
    // "</DirectNotifyResult>" of the answer read as UTF-8, with its XML entities decoded. Nothing when
    // either tag is missing.
    static std::optional<QString> extractResult(const QByteArray& answer);

    // &, <, >, " and ' as XML entities.
    static QString xmlEscape(const QString& text);
    // The five named entities and decimal or hexadecimal character references decoded; anything else
    // (an unknown or unterminated entity, a reference to no valid character) is kept as it stands.
    static QString xmlUnescape(const QString& text);
};
