#pragma once

#include <boost/signals2.hpp>

namespace quill {

/// A synchronous multicast event; all game code runs on the frame loop's thread, so it takes no lock.
template <class Signature>
using Event = typename boost::signals2::signal_type<
    Signature, boost::signals2::keywords::mutex_type<boost::signals2::dummy_mutex>>::type;

/// Keeps one event handler attached for as long as it lives.
using Subscription = boost::signals2::scoped_connection;

} // namespace quill
