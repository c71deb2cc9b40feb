#pragma once

namespace engine {
class Registry;
}

// Makes this folder's components and assets known to content files.
void RegisterLevel(engine::Registry& registry);
