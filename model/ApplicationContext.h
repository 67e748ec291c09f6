#pragma once

class AppRouter;
class Bundle;
class Clock;
class DeviceIdentifier;
class InterbankSecrets;
class Keychain;
class RecordStore;
class ResourceSource;
class StoreFailure;
struct EditionSettings;

// The one set of shared services of a run: what the edition is, its dictionaries, the object store,
// the keychain, the clock, the device identifier, the bundle, what a failed store does, and the
// screens' router. app/ builds
// it once at launch (ApplicationServices) and hands it to what needs it: store classes, requests and
// replies, screens and routers take it at construction. Tests build one the same way.
//
// A plain set of references: it owns nothing, and everything it names outlives it.
struct ApplicationContext {
    const EditionSettings& settings;
    ResourceSource& texts;
    RecordStore& store;
    Keychain& keychain;
    const Clock& clock;
    const DeviceIdentifier& device;
    const Bundle& bundle;
    const StoreFailure& storeFailure;
    // The screens' one router over the window's navigation stack (ui/flow/AppRouter.h); null in a run
    // without screens (the floors below them, tools). The floors below only pass it on.
    AppRouter* router = nullptr;
    // The CVV2 and expiry of interbank transfers between inquiry and transfer, in memory only; a
    // context without one holds nothing (such a transfer then fails as after a restart).
    InterbankSecrets* interbankSecrets = nullptr;
};
