#pragma once

#include "plataforma/relatorio/designer/ReadyTemplates.h"

#include <vector>

namespace modelos {

// The built-in templates of the catalogue, as the designer offers them ready to open: the same
// 21 in the same lists, grouped under the catalogue's headings, each with a picture of its label
// and the file name that "Salvar" in the catalogue offers.
std::vector<plataforma::relatorio::ReadyTemplate> ModelosProntos();

} // namespace modelos
