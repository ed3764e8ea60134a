// Switched-off bodies of the features in this folder that are not built yet.

namespace Gameplay {}  // namespace Gameplay
