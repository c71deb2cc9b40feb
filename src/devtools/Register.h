#pragma once

namespace engine {
class Registry;
}

// Makes this folder's components and assets known to content files.
void RegisterDevtools(engine::Registry& registry);
