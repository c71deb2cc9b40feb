#pragma once

namespace Vexa::Data {

enum class RoleStatus { Alive, Die, Dying };

}  // namespace Vexa::Data
