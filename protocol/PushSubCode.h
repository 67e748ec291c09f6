#pragma once

#include <QtGlobal>

// The first response field of a pushed purchase (command 116): what the pushed request carries.
namespace PushSubCode
{
enum Value : quint8 {
    pushFullPurchase = 110, // type 8, parameters: response fields 0 to 4 joined by "#"
    pushSingleField = 117,  // type 8, parameters: response field 1
};
}
