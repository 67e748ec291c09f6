#pragma once

#include <QString>

#include <map>
#include <optional>

// The source card's CVV2 and expiry date of an interbank card transfer, between its inquiry (106)
// and the transfer itself (102): held in memory only, under the request's tracking code, so the
// request log never keeps them. One per run (the application context names it); a restart forgets
// them, and such a transfer then fails as a failed inquiry does.
class InterbankSecrets
{
public:
    struct Secrets {
        QString cvv2;
        QString expireDate;
    };

    InterbankSecrets() = default;
    InterbankSecrets(const InterbankSecrets&) = delete;
    InterbankSecrets& operator=(const InterbankSecrets&) = delete;
    ~InterbankSecrets();

    // Replaces what the code held. An empty tracking code holds nothing.
    void hold(const QString& trackingCode, const Secrets& secrets);
    std::optional<Secrets> find(const QString& trackingCode) const;
    // Forgets the code's secrets, overwriting the texts first.
    void forget(const QString& trackingCode);
    bool isEmpty() const { return m_held.empty(); }

private:
    std::map<QString, Secrets> m_held;
};
