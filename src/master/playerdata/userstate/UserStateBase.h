#pragma once

#include "engine/content/Record.h"
#include "engine/injection/Container.h"
#include "master/playerdata/userstate/IUserStateService.h"

#include <utility>

namespace quillmoor {

/// A shared state section: its stored record `TData` and the way back to the user document.
/// A mutator only changes memory; the caller writes with `Sync` when it is done.
template <class TData>
class UserStateBase : public UserStateSection, public TData {
public:
    /// Takes over every stored property of the loaded section, then lets the section complete itself.
    void InitRemoteData(const TData& loaded) {
        static_cast<TData&>(*this) = loaded;
        InternalInit();
    }

    /// Writes the whole section into its field of the user document, without waiting.
    void Sync() { _userStateService->SyncUserState(*this); }

    quill::DataValue ToDocument() const override {
        return quill::WriteData(static_cast<const TData&>(*this),
                                quill::WriteOptions{quill::EnumStyle::Number});
    }

protected:
    explicit UserStateBase(quill::Injector& in, TData defaults = {})
        : TData(std::move(defaults)), _userStateService(in) {}

    /// Runs after loading.
    virtual void InternalInit() {}

private:
    quill::Injected<IUserStateService> _userStateService;
};

} // namespace quillmoor
