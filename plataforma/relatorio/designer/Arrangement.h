#pragma once

#include "plataforma/relatorio/Control.h"

#include <QSize>
#include <QString>
#include <array>
#include <vector>

namespace plataforma::relatorio {

// The ways the designer lines up the selected controls, in the order the operator finds them.
enum class Arrangement {
    AlignLeft,
    AlignRight,
    AlignTop,
    AlignBottom,
    AlignHorizontalCentres,
    AlignVerticalCentres,
    SameWidth,
    SameHeight,
    DistributeHorizontally,
    DistributeVertically,
    CentreInLabel,
};

inline constexpr std::array allArrangements{Arrangement::AlignLeft,
                                            Arrangement::AlignRight,
                                            Arrangement::AlignTop,
                                            Arrangement::AlignBottom,
                                            Arrangement::AlignHorizontalCentres,
                                            Arrangement::AlignVerticalCentres,
                                            Arrangement::SameWidth,
                                            Arrangement::SameHeight,
                                            Arrangement::DistributeHorizontally,
                                            Arrangement::DistributeVertically,
                                            Arrangement::CentreInLabel};

// What the operator calls it ("Alinhar à esquerda").
QString arrangementName(Arrangement arrangement);
// How many selected controls it needs to do anything: two to line up, three to distribute, one
// to centre.
int arrangementMinimum(Arrangement arrangement);

// The boxes after the arrangement, in the order given. Edges go to the selection's outermost
// edge, centres to the middle of the selection's bounding box, sizes to the first box's (the
// control selected first); distributing keeps the two outermost boxes and evens the gaps
// between all. Centring moves the boxes together to the middle of the label, which spans
// label from the band's corner, but never past its top or left edge. Thousandths of a
// millimetre.
std::vector<MmBox> arrange(Arrangement arrangement, std::vector<MmBox> boxes, QSize label);

} // namespace plataforma::relatorio
