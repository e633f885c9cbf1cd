#pragma once

#include <QString>

#include <optional>

class ReferenceTargetHost;

namespace references {

// Shows what the reference points at in the window (the given host, else the registered one):
// true when found and shown, false when not (logged as an error), none when the text is not a
// reference.
std::optional<bool> open(const QString &ref, ReferenceTargetHost *host = nullptr);

} // namespace references
