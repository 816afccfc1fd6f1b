#pragma once

#include <stdexcept>
#include <string>

namespace quillmoor {

/// Start-up cannot go on without the player's document. `what()` is for the log; `PlayerMessage()` is
/// what the loading screen tells the player.
class UserStateLoadError : public std::runtime_error {
public:
    UserStateLoadError(const std::string& logMessage, std::string playerMessage)
        : std::runtime_error(logMessage), _playerMessage(std::move(playerMessage)) {}

    const std::string& PlayerMessage() const { return _playerMessage; }

private:
    std::string _playerMessage;
};

/// Every try to read the player's document failed; nothing was written, so the save is untouched.
class UserDataUnavailableError final : public UserStateLoadError {
public:
    static constexpr const char* PLAYER_MESSAGE =
        "We couldn't reach your saved game. Please check your connection and try again.";

    explicit UserDataUnavailableError(const std::string& logMessage)
        : UserStateLoadError(logMessage, PLAYER_MESSAGE) {}
};

/// Nobody could be signed in, so there is no document to read.
class NoUserAccountError final : public UserStateLoadError {
public:
    static constexpr const char* PLAYER_MESSAGE =
        "We couldn't sign you in. Please check your connection and try again.";

    explicit NoUserAccountError(const std::string& logMessage)
        : UserStateLoadError(logMessage, PLAYER_MESSAGE) {}
};

} // namespace quillmoor
