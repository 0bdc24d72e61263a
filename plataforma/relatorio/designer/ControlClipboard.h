#pragma once

#include "plataforma/relatorio/Band.h"
#include "plataforma/relatorio/format/Object.h"

#include <QObject>
#include <QPoint>
#include <vector>

namespace plataforma::relatorio {

// A control as it was copied: its whole object, pictures and all, and the band it came from.
struct CopiedControl {
    format::Object object;
    BandKind band;
};

// The controls the operator copied last, for pasting into any band of any template opened in
// this run of the program; the system clipboard keeps the operator's texts.
class ControlClipboard : public QObject {
    Q_OBJECT

public:
    static ControlClipboard& instance();

    const std::vector<CopiedControl>& contents() const { return m_contents; }
    bool isEmpty() const { return m_contents.empty(); }
    void put(std::vector<CopiedControl> controls);

signals:
    void changed();

private:
    ControlClipboard() = default;

    std::vector<CopiedControl> m_contents;
};

// Pasted copies move a step right and down while any of them would cover a control of the
// band exactly where it lies (the original, an earlier paste), so that each paste shows; then
// the group is kept off the band's top and left edges, and within its height where it fits.
// Gives the shift for the copies' boxes.
QPoint pasteOffset(const std::vector<MmBox>& pasted, const std::vector<MmBox>& inBand,
                   int bandHeight, int step);

// The name the operator sees for a control of that object name: without the "pp" in front.
QString userNameFor(const QString& objectName);

} // namespace plataforma::relatorio
