#pragma once

// The error texts of the store's refusals, as they reach StoreFailure (and its log line). The
// application picks the message it shows the user by these.
namespace StoreErrors
{
// A read of the file failed (a damaged page, an I/O error, a lock held too long): never "no record".
inline constexpr const char* unreadable = "the store could not be read";
// After a read failure or a value that did not open, nothing more is written.
inline constexpr const char* stopped = "the store stopped after a failure; nothing is written";
// A sealed value that the wrapping key does not open.
inline constexpr const char* sealedValueUnopenable = "a sealed value could not be opened";
// The store holds sealed values and the key at hand does not open them.
inline constexpr const char* wrongWrappingKey = "the store cannot be opened with this wrapping key";
// The store holds sealed values and the keychain has no wrapping key.
inline constexpr const char* missingWrappingKey = "the store's wrapping key is missing";
// The keychain did not answer: it may hold the key, so no new one is made.
inline constexpr const char* keychainUnavailable = "the keychain holding the store's wrapping key does not answer";
inline constexpr const char* wrappingKeyNotKept = "a wrapping key for the store could not be made or kept";
// An empty store file where a journal or a wrapping key says that a store existed.
inline constexpr const char* emptyStoreFile = "the store file is empty but a store existed";
inline constexpr const char* alreadyRunning = "another client is using the store";
inline constexpr const char* folderNotCreated = "the store's folder cannot be created";
inline constexpr const char* folderNotPrivate = "the store's folder cannot be made private";
inline constexpr const char* folderNotWritable = "the store's folder must be writable";
} // namespace StoreErrors
