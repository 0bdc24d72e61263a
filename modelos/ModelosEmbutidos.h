#pragma once

#include "plataforma/relatorio/format/Object.h"

#include <optional>

namespace modelos {

// The ready-made label layout of a template id, 1 to 23, built through the
// report engine; nothing for any other id.
std::optional<format::Object> modeloEmbutido(int id);

} // namespace modelos
