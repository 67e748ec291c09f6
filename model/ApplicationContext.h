#pragma once

class Bundle;
class Clock;
class DeviceIdentifier;
class Keychain;
class RecordStore;
class ResourceSource;
class StoreFailure;
struct EditionSettings;

// The one set of shared services of a run: what the edition is, its dictionaries, the object store,
// the keychain, the clock, the device identifier, the bundle, and what a failed store does. app/ builds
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
};
