#pragma once

#include "modelos/Construtor.h"

#include <optional>

namespace modelos {

// The ready-made label layout of a template id, 1 to 23, as typed report
// settings; nothing for any other id.
std::optional<modelos::Relatorio> modeloEmbutido(int id);

} // namespace modelos
