#pragma once

#include "plataforma/relatorio/format/Object.h"

namespace plataforma::relatorio {

// The layout the main window's report holds before any template is loaded:
// five columns on A4 in inches, bound to the label pipeline, with five empty
// bands, so it prints nothing.
format::Object startingLayout();

} // namespace plataforma::relatorio
