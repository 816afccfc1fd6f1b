#pragma once

#include "engine/core/Log.h"
#include "engine/injection/Container.h"
#include "engine/ports/ICloudBackend.h"
#include "master/playerdata/remotesettings/BoostsRemoteSettings.h"
#include "master/playerdata/remotesettings/GlobalRemoteSettings.h"

#include <map>
#include <string>
#include <string_view>

namespace quillmoor {

/// Brings the remote values into the shared remote-settings objects, once per launch.
class IRemoteSettingsService {
public:
    virtual ~IRemoteSettingsService() = default;
    /// Done once the remote values are applied, or once fetching has failed for good, in which case the
    /// settings keep their defaults.
    virtual quill::TaskHandle<> FetchSettings() = 0;
};

/// Registers each settings object's values as the remote defaults, fetches without any cache, activates
/// and writes the remote values into the objects. A remote value of the wrong type is not taken: a warning
/// names it and the property keeps its default.
class RemoteSettingsService final : public IRemoteSettingsService {
public:
    static constexpr int DELAY_BETWEEN_FETCHES_MILLISECONDS = 200;
    /// Tries before going on with the defaults; start-up waits on the fetch, so it must end.
    static constexpr int MAX_FETCH_TRIES = 10;

    explicit RemoteSettingsService(quill::Injector& in) : _global(in), _boosts(in), _backend(in), _log(in) {}

    quill::TaskHandle<> FetchSettings() override;

    /// "<class>_<property>", the class without its namespace.
    template <class TSettings>
    static std::string RemoteKey(std::string_view property) {
        const std::string name = quill::TypeName<TSettings>();
        const std::size_t separator = name.rfind("::");
        return (separator == std::string::npos ? name : name.substr(separator + 2)) + "_" +
               std::string{property};
    }

private:
    quill::Task<> Fetch();
    std::map<std::string, quill::DataValue> Defaults();
    void Apply();
    template <class TVisit>
    void ForEachSettings(TVisit&& visit);
    template <class TSettings>
    void ApplyTo(TSettings& settings);

    quill::Injected<GlobalRemoteSettings> _global;
    quill::Injected<BoostsRemoteSettings> _boosts;
    quill::Injected<quill::ICloudBackend> _backend;
    quill::Injected<quill::Log> _log;
    quill::TaskScope _scope;
};

} // namespace quillmoor
