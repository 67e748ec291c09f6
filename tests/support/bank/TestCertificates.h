#pragma once

#include <QString>

#include <memory>

#include "platform/net/TlsCredentials.h"

// The made-up certificates the build generates into its test-certificates folder.
namespace TestCertificates
{
QString dir();
QString path(const QString& fileName);

// The passphrase the build generated the PKCS#12 files with: the one in this edition's deployment file.
QString passphrase();

enum class ClientIdentity { none, modern, legacy };
// The client's four anchors with the chosen client identity (wkMobile.p12, wkMobile-legacy.p12).
std::shared_ptr<const TlsCredentials> clientCredentials(ClientIdentity identity = ClientIdentity::modern);
} // namespace TestCertificates
