#pragma once

#include "plataforma/relatorio/Control.h"
#include "plataforma/relatorio/designer/Arrangement.h"

#include <QIcon>

namespace plataforma::relatorio {

// A small picture of each kind of control for the palette, drawn here so that the designer
// needs no icon theme.
QIcon paletteIcon(ControlKind kind);
// The palette's selection arrow.
QIcon selectionIcon();
// Boxes lined up along a guide, for the alignment tool bar.
QIcon arrangementIcon(Arrangement arrangement);

} // namespace plataforma::relatorio
