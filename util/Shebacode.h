#pragma once

#include <QString>

// The national IBAN (Sheba) of an account number, computed locally (ISO 7064 MOD 97-10).
class Shebacode
{
public:
    // The value of a digit text modulo 97, computed in chunks of 9, 7, 7 and the rest. The modulus
    // argument is kept for callers' sake; 97 is always used.
    static int computeRemainBiginteager(const QString& number, int modulus = 97);

    // The two check digits of a 26-character "IR00" + 22-digit text, or
    // "IBAN_LENGTH_MUST_BE_EXACTLY_26_MESSAGE" when the text is not 26 characters long.
    static QString computeIbanCheckDigits(const QString& iban);

    // "IR", check digits and the 22-digit national part (bank code, "0", the four parts padded to 4, 3, 8
    // and 3 digits) of an account number written with "-"; "account number is invalid" when it does not
    // have four parts of 1-4, 1-3, 1-8 and 1-3 digits, or when bankCode (the deployment's three-digit
    // bank code) is not one to three digits.
    static QString getShebaCode(const QString& accountNumber, const QString& bankCode);
};
