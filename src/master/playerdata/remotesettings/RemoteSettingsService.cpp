/*
 * Fetches remote values and copies them into the two shared settings objects, using Boost.Describe
 * and mp11 to walk their public properties at compile time. `FetchSettings` starts the `Fetch`
 * coroutine, which registers the objects' current values as defaults, fetches, activates and only
 * then calls `Apply`. `Defaults` and `ApplyTo` both build their keys with `RemoteKey`, so a value
 * is read back under the key it was registered with. When the tries run out, `Apply` is never
 * reached and the objects stay as they were.
 */
#include "master/playerdata/remotesettings/RemoteSettingsService.h"

#include "engine/content/Record.h"
#include "engine/tasks/Waits.h"

#include <boost/mp11.hpp>
#include <cmath>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace quillmoor {

namespace {

/// The range of a 64-bit integer as doubles: both bounds are powers of two, so they are exact.
constexpr double INT64_LOWEST = -9223372036854775808.0;
// This is 2^63, one past the largest 64-bit integer, so values are compared with `<` and not `<=`.
constexpr double INT64_BEYOND_HIGHEST = 9223372036854775808.0;

// Property types that `ApplyTo` can fill. `FromRemote` and `ExpectedKind` treat whatever is not
// bool, integral or double as text, so they rely on this list; `float`, for example, is not in it.
template <class T>
constexpr bool IS_REMOTE_TYPE =
    std::is_same_v<T, bool> || std::is_same_v<T, std::int16_t> || std::is_same_v<T, std::int32_t> ||
    std::is_same_v<T, std::int64_t> || std::is_same_v<T, double> || std::is_same_v<T, std::string>;

/// The remote value as the property's type, or nothing when it is of another kind.
template <class T>
std::optional<T> FromRemote(const quill::DataValue& value) {
    // Bool is tested first because `std::is_integral_v<bool>` is true; in the integer branch a
    // bool property would accept numbers.
    if constexpr (std::is_same_v<T, bool>) {
        if (value.IsBool()) {
            return value.AsBool();
        }
    } else if constexpr (std::is_integral_v<T>) {
        if (value.IsInteger()) {
            return static_cast<T>(value.AsInteger());
        }
        // A number written with a point counts when it is whole and a 64-bit integer can hold it;
        // converting one beyond that range has no defined result.
        if (value.IsNumber() && std::trunc(value.AsNumber()) == value.AsNumber() &&
            value.AsNumber() >= INT64_LOWEST && value.AsNumber() < INT64_BEYOND_HIGHEST) {
            // 12.0 gets here and becomes 12, while 12.5 fails the `trunc` test. NaN is unequal to
            // itself and infinity lies outside the range, so both end as nothing.
            return static_cast<T>(static_cast<std::int64_t>(value.AsNumber()));
        }
    } else if constexpr (std::is_same_v<T, double>) {
        if (value.IsNumber()) {
            return value.AsNumber();
        }
    } else {
        if (value.IsString()) {
            return value.AsString();
        }
    }
    return std::nullopt;
}

// Words for the warning in `ApplyTo`; the branches must follow the same order as those in
// `FromRemote`.
template <class T>
std::string_view ExpectedKind() {
    if constexpr (std::is_same_v<T, bool>) {
        return "true or false";
    } else if constexpr (std::is_integral_v<T>) {
        return "a whole number";
    } else if constexpr (std::is_same_v<T, double>) {
        return "a number";
    } else {
        return "a text";
    }
}

template <class TSettings>
using PropertiesOf = boost::describe::describe_members<TSettings, boost::describe::mod_public>;

} // namespace

// A settings object has to be visited here to get both its defaults registered and its remote
// values applied. The visitor must be generic, since the objects differ in type.
template <class TVisit>
void RemoteSettingsService::ForEachSettings(TVisit&& visit) {
    visit(*_global);
    visit(*_boosts);
}

quill::TaskHandle<> RemoteSettingsService::FetchSettings() {
    return _scope.Run(Fetch());
}

std::map<std::string, quill::DataValue> RemoteSettingsService::Defaults() {
    std::map<std::string, quill::DataValue> defaults;
    ForEachSettings([&defaults](auto& settings) {
        using Settings = std::remove_cvref_t<decltype(settings)>;
        boost::mp11::mp_for_each<PropertiesOf<Settings>>([&](auto property) {
            // Takes the value the property holds now, for example 12 under
            // "BoostsRemoteSettings_LineBoostMinLevel".
            defaults[RemoteKey<Settings>(property.name)] = quill::WriteData(settings.*property.pointer);
        });
    });
    return defaults;
}

quill::Task<> RemoteSettingsService::Fetch() {
    quill::IRemoteConfig& config = _backend->RemoteConfig();
    for (int tries = 1;; ++tries) {
        // C++ forbids `co_await` inside a catch handler, so the error text is carried out in this
        // variable and the delay comes after the try block. Declared within the loop, it starts
        // empty on each try.
        std::optional<std::string> failure;
        bool fetchUnsuccessful = false;
        try {
            co_await config.SetDefaults(Defaults()).Wait();
            const quill::CloudOperation<> fetch = config.Fetch(std::chrono::seconds{0});
            co_await quill::WaitUntil([fetch] { return fetch.IsDone(); });
            // A fetch that ends without success is told apart from an error raised while awaiting it.
            fetchUnsuccessful = fetch.Failed();
            if (fetchUnsuccessful) {
                failure = "the fetch did not end successfully";
            } else {
                co_await config.Activate().Wait();
            }
        } catch (const std::exception& error) {
            failure = error.what();
        }
        // `Apply` runs outside the try block, so an exception from it leaves the coroutine instead
        // of counting as a failed fetch.
        if (!failure) {
            Apply();
            co_return;
        }
        // Checked before the delay, so the tenth failure returns at once: ten tries have nine
        // pauses of 200 ms between them.
        if (tries >= MAX_FETCH_TRIES) {
            _log->Warning("Failed to fetch remote settings {} times! Going on with the default settings.",
                          MAX_FETCH_TRIES);
            co_return;
        }
        if (fetchUnsuccessful) {
            _log->Warning("Failed to fetch remote settings! trying again.");
        } else {
            _log->Warning("Failed to fetch remote settings with exception {}! trying again.", *failure);
        }
        co_await quill::Delay(quill::Milliseconds{DELAY_BETWEEN_FETCHES_MILLISECONDS});
    }
}

void RemoteSettingsService::Apply() {
    ForEachSettings([this](auto& settings) { ApplyTo(settings); });
}

template <class TSettings>
void RemoteSettingsService::ApplyTo(TSettings& settings) {
    const quill::IRemoteConfig& config = _backend->RemoteConfig();
    boost::mp11::mp_for_each<PropertiesOf<TSettings>>([&](auto property) {
        using Value = std::remove_cvref_t<decltype(settings.*property.pointer)>;
        // The discarded branch is not instantiated, so an unsupported property type still compiles
        // and is reported at run time.
        if constexpr (!IS_REMOTE_TYPE<Value>) {
            _log->Error("type :{} is not supported as remote config parameter", quill::TypeName<Value>());
        } else {
            const std::string key = RemoteKey<TSettings>(property.name);
            const quill::DataValue remote = config.GetValue(key);
            if (std::optional<Value> value = FromRemote<Value>(remote)) {
                // Asked only once the kind fits: the text "abc" converts for
                // `MinimumClientVersion` but is refused here.
                if (const std::optional<std::string> refusal =
                        settings.RefuseRemoteValue(property.name, remote)) {
                    _log->Warning("Remote value of {} is {}, {}; keeping {}", key, quill::PrintData(remote),
                                  *refusal, quill::PrintData(quill::WriteData(settings.*property.pointer)));
                    // Leaves only the lambda for this property; the walk goes on with the next
                    // one.
                    return;
                }
                settings.*property.pointer = std::move(*value);
                return;
            }
            _log->Warning("Remote value of {} is {}, not {}; keeping {}", key,
                          remote.IsNull() ? std::string{"missing"} : quill::PrintData(remote),
                          ExpectedKind<Value>(),
                          quill::PrintData(quill::WriteData(settings.*property.pointer)));
        }
    });
}

} // namespace quillmoor
